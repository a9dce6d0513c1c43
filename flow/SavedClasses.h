#pragma once

namespace flow {
// Registers the saved classes of this layer and of the layers below it that can sit under a
// base-class member, so that files keep each object's class. Safe to call more than once.
void RegisterSavedClasses();
}  // namespace flow

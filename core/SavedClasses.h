#pragma once

namespace core {
// Registers the saved classes of this layer that can sit under a base-class member, so that
// files keep each object's class. Safe to call more than once.
void RegisterSavedClasses();
}  // namespace core

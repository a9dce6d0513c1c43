#include "flow/SavedClasses.h"

#include "core/SavedClasses.h"

namespace flow {

// The user file's classes are roots held by their own type: nothing to register here.
void RegisterSavedClasses() { core::RegisterSavedClasses(); }

}  // namespace flow

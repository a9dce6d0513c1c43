#include "tribes/SavedClasses.h"

#include "military/SavedClasses.h"

namespace tribes {

// The side files' classes are roots held by their own type: nothing to register here.
void RegisterSavedClasses() { military::RegisterSavedClasses(); }

}  // namespace tribes

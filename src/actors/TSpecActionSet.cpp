// The event flags' global (characters subsystem).
#include "actors/TSpecActionSet.h"

namespace orvel {

TSpecActionSet *SpecActionSet = nullptr;

} // namespace orvel

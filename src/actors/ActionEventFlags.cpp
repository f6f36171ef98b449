// The event flags' global (characters subsystem).
#include "actors/ActionEventFlags.h"

namespace orvel {

TSpecActionSet *SpecActionSet = nullptr;

} // namespace orvel

// The minigames' host.
#include "minigames/SportHost.h"

namespace orvel {

namespace {

SportHost *gSportHost = nullptr;

} // namespace

void SetSportHost(SportHost *host) { gSportHost = host; }

SportHost *SportHostOf() { return gSportHost; }

} // namespace orvel

// The minigames' host.
#include "minigames/SportHost.h"

#include "base/Installed.h"

namespace orvel {

namespace {

base::Installed<SportHost> gSportHost { "SportHost" };

} // namespace

void SetSportHost(SportHost *host) { gSportHost.Set(host); }

SportHost *SportHostOf() { return &gSportHost.Get(); }

} // namespace orvel

// The installed auto-play host.
#include "features/autoplay/AutoPlayHost.h"

namespace orvel {

namespace {
AutoPlayHost gIdleAutoPlayHost;
AutoPlayHost *gAutoPlayHost = nullptr;
} // namespace

void SetAutoPlayHost(AutoPlayHost *host) { gAutoPlayHost = host; }
AutoPlayHost &AutoHost() { return gAutoPlayHost != nullptr ? *gAutoPlayHost : gIdleAutoPlayHost; }

} // namespace orvel

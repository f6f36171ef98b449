// The social host the wiring installs.
#include "features/social/SocialHost.h"

namespace orvel {

namespace {
SocialHost *gSocialHost = nullptr;
}

void SetSocialHost(SocialHost *host) { gSocialHost = host; }
SocialHost *Social() { return gSocialHost; }

} // namespace orvel

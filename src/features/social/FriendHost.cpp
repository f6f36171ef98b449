// The social host the wiring installs.
#include "features/social/FriendHost.h"

namespace orvel {

namespace {
FriendHost *gFriendHost = nullptr;
}

void SetFriendHost(FriendHost *host) { gFriendHost = host; }
FriendHost *Friends() { return gFriendHost; }

} // namespace orvel

// The social host the wiring installs.
#include "features/social/FriendHost.h"

#include "base/Installed.h"

namespace orvel {

namespace {
base::Installed<FriendHost> gFriendHost { "FriendHost" };
}

void SetFriendHost(FriendHost *host) { gFriendHost.Set(host); }
FriendHost *Friends() { return &gFriendHost.Get(); }

} // namespace orvel

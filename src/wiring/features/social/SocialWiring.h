// The social windows' glue: the host, the friend table's stand-in, the window classes and
// the received routes.
#pragma once

namespace orvel {

class SocialHost;
class SocialFriendSource;

namespace net {
class ReceiveRegistry;
}

SocialHost &ShellSocialHostInstance();
SocialFriendSource &ShellSocialFriendsInstance();
void RegisterSocialClasses();
void ForgetSocialWindows();
void RegisterSocialReceive(net::ReceiveRegistry &registry);

} // namespace orvel

// The received messages of the friend list, the mail windows and the ranking windows
// (friends, mail, rankings and social).
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterFriendMailReceive(net::ReceiveRegistry &registry);

} // namespace orvel

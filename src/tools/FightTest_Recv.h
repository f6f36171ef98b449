// What the battle and item test windows take from the received messages (developer
// tools): the item pair result 23/82, and after the battle's own handlers, the hiding of
// the test lists at the local player's battle end (11/0) and the sit switch's reset (50/7).
// Also their lines of the state dump.
#pragma once

#include <string>

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

void RegisterFightTestReceive(net::ReceiveRegistry &registry);
// The hide steps of the local player's battle end: the pose, action and skill lists.
void HideFightTestLists();
std::string DescribeFightTest();

} // namespace orvel

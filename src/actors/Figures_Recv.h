// The received messages of the figures (characters subsystem): the attribute messages of
// kind 8 and the robot form's messages, registered once at start-up by the shell.
#pragma once

#include <cstdint>

namespace orvel::net {
class BodyReader;
class ReceiveDispatcher;
} // namespace orvel::net

namespace orvel {

class THuman;
class TFollowNpc;

// One attribute record: code, sign byte (2 negates), value, extra and, when the body
// holds one more byte, the quiet flag. Applied to the character after it is read whole.
void ApplyAttrRecord(net::BodyReader &body, THuman &character, bool only36);

// 8/1, 8/2 (a partner slot 1..10 first), 8/4, 8/5; 23/232, 23/239, 88/10; and the map
// change's step of the local player's partners and light show.
void RegisterFigureRoutes(net::ReceiveDispatcher &dispatcher);

// The change lights hold the player's input while they play.
bool RobotStyleHoldsInput();
// The robot style window's step of the in-game frame.
void RobotStyleStep();
// The local player's active partner, nullptr when none follows.
const TFollowNpc *LocalActivePartner();

} // namespace orvel

// The sample game's robot style items (the sample maker): the style ticket, the 30
// robot parts of the five styles with the nine between them, and the robot records their
// keys name. No real game data.
#pragma once

#include <vector>

#include "data/ItemRecord.h"
#include "data/TFRobot.h"

namespace orvel {

inline constexpr std::uint16_t SampleStyleTicket = 34031;

// Items 34031 and 19001..19039 (robot parts: kind 18, word 22 the robot key 1..39).
std::vector<rItemRec> SampleRobotItems();
// Robot records 1..39, each with the body picture 2001 of the set "002".
std::vector<rRobotRec> SampleRobots();

} // namespace orvel

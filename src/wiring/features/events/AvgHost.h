// The story-scene player's host in the running client, and its manager object.
#pragma once

#include <cstdint>

namespace orvel::wiring::events {

// The answer a chosen line of a cut-scene question gives: "3" and the line's number (from
// 1) read back as a number and kept in the choice byte, so line 1 gives 31 and line 10's
// 310 wraps to 54, which no condition asks for (the closed box's 40 stays apart).
std::uint8_t ChoiceAnswerCode(std::int32_t line);

// Registers the factory of "TAvgManage" (made at creation step e11 over the main window).
void InstallAvgManage();

// The map NPC in slot 1..100 becomes the chosen target and the player acts on it as after
// a click; false when the slot holds none.
bool InteractWithMapNpc(int slot);

} // namespace orvel::wiring::events

// The story-scene player's host in the running client, and its manager object.
#pragma once

namespace orvel::wiring::events {

// Registers the factory of "TAvgManage" (made at creation step e11 over the main window).
void InstallAvgManage();

// The map NPC in slot 1..100 becomes the chosen target and the player acts on it as after
// a click; false when the slot holds none.
bool InteractWithMapNpc(int slot);

} // namespace orvel::wiring::events

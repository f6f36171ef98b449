// The story-scene player's host in the running client, and its manager object.
#pragma once

namespace orvel::wiring::events {

// Registers the factory of "TAvgManage" (made at creation step e11 over the main window).
void InstallAvgManage();

} // namespace orvel::wiring::events

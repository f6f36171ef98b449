// The host of the event calendar and the quest windows in the running client.
#pragma once

namespace orvel::wiring::events {

void InstallQuestWindowHost();
void UninstallQuestWindowHost();

} // namespace orvel::wiring::events

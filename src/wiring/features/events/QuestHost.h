// The quest log's and the fee window's host in the running client.
#pragma once

namespace orvel::wiring::events {

void InstallQuestHost();
void UninstallQuestHost();

} // namespace orvel::wiring::events

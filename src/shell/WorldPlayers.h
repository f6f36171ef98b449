// The world player registry in the running client (client shell): its manager object,
// the links of the player handlers, and the own character as the record of kind 3 gave
// it until the local player object takes it.
#pragma once

#include <string>

namespace orvel {

// Registers the registry's manager factory and fills the player handlers' links.
void InstallWorldPlayers();

// The own character's name from its record; empty before the record.
std::string OwnCharacterName();

} // namespace orvel

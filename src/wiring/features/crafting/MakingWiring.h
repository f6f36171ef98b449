// The making windows' glue (wiring): their host, their opening from a used house piece or
// the developer panel, and the fields the send builder reads of them.
#pragma once

#include <cstdint>
#include <string>

#include "net/Kestu_Connect_Send_Services.h"

namespace orvel {

void InstallMakingHost(bool on);
// The formula tree of the piece 1..130 the player uses, which becomes the utensil worked at.
void OpenMakingTree(std::uint16_t piece);
// The formula window, while shown, counts its materials again.
void CraftingRefreshMaterials();
// The formula window's 64/1 body and its points purchase (23/152).
std::string CraftingMakeRequest();
net::MakeRequest CraftingMakeFields();

} // namespace orvel

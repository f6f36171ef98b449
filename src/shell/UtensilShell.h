// The house utensils in the running client (client shell): the one utensil manager, its
// answers to the send builder, its received routes, and what the main window's routines
// ask of it.
#pragma once

#include <string_view>

namespace orvel {

namespace net {
class ReceiveDispatcher;
}

class TUtensilManage;
class UtensilHost;
class TFItem;
class TFCompound2;

// The program's one utensil manager (main thread only) and its view of the house.
TUtensilManage &Utensils();
UtensilHost &UtensilShellHouse();

// The item and recipe tables; the send builder's furniture and house families point here.
void BindUtensils(const TFItem *items, const TFCompound2 *recipes);

// The world entry: the house and crafting state reset, the local player owning the requests.
void ResetUtensilsForEntry();
// The house's floor tiles and wall strips of the area the player stands in (each frame).
void DrawHouseFloorsAndWalls();
// Moving, taking the house back or pausing would stop the player's own running order.
bool CraftingInTheWay();
// The four-button question whether to stop it ("Moving will stop crafting").
void AskStopCrafting(std::string_view text);
// The same question for pausing ("Crafting, do you want to pause?").
void AskPauseCrafting();

void RegisterUtensilShellRoutes(net::ReceiveDispatcher &receiver);
// Registers "TUtensilManage" for the main window's creation.
void InstallUtensilFactory();

} // namespace orvel

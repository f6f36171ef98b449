// The received routes of the house objects and the item-use notices (item model): 23/72,
// 23/89, 23/179, 65/11, 65/13 and 81/1, registered once at start-up.
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

class TThingManage;
class TUtensilManage;
class TPillarManage;
class TGdThingInSpecFloor;

struct HouseObjects {
	TThingManage &things;
	TUtensilManage &utensils;
	TPillarManage &pillars;
	TGdThingInSpecFloor &floorThing;
};

void RegisterHouseObjectRoutes(net::ReceiveRegistry &registry, const HouseObjects &objects);

} // namespace orvel

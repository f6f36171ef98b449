// The house objects' received routes.
#include "items/HouseObjectRoutes.h"

#include "items/Kestu_PillarManage.h"
#include "items/Kestu_FloorThing.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

// Binds six message codes to the house object managers, each handler passing the body reader on to
// one method. The handlers capture the managers themselves, not the HouseObjects bundle, so the
// managers must outlive the registry's use of them.
void RegisterHouseObjectRoutes(net::ReceiveRegistry &registry, const HouseObjects &objects)
{
	TThingManage &t = objects.things;
	TUtensilManage &u = objects.utensils;
	TPillarManage &p = objects.pillars;
	TGdThingInSpecFloor &f = objects.floorThing;
	// This message acts by its arrival alone; its body is not read.
	registry.Register(23, 72, [&u](net::BodyReader &) { u.RevInvestPrompt(); });
	registry.Register(23, 89, [&t](net::BodyReader &body) { t.RevAnnounceUsed(body); });
	registry.Register(23, 179, [&t](net::BodyReader &body) { t.RevRenameReply(body); });
	registry.Register(65, 11, [&p](net::BodyReader &body) { p.RevPillarData(body); });
	registry.Register(65, 13, [&p](net::BodyReader &body) { p.RevPillarUpdate(body); });
	registry.Register(81, 1, [&f](net::BodyReader &body) { f.RevThing(body); });
}

} // namespace orvel

// Installs the glue of the travel windows at the main window's start-up steps.
#include "wiring/features/travel/Install.h"

#include <memory>

#include "data/DataTables.h"
#include "features/sceneevents/Yorva_DupMis.h"
#include "features/travel/Elko_Menu.h"
#include "features/travel/Fivra_StarSystem.h"
#include "features/travel/TGodFeatherForm.h"
#include "features/travel/TMagicMap.h"
#include "features/travel/TRuvo_SceneExpForm.h"
#include "features/travel/TSightSeeForm.h"
#include "features/travel/TPlaceManage.h"
#include "features/travel/TRelateTblMng.h"
#include "features/travel/TravelSteps.h"
#include "features/travel/Yorva_Menu.h"
#include "features/travel/Travel_Recv.h"
#include "features/travel/Wenki_LookForGroupForm.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "rules/RouteWalk.h"
#include "rules/Rules_Recv.h"
#include "shell/Managers.h"
#include "shell/StartupWiring.h"
#include "wiring/features/travel/StarSkyWiring.h"
#include "wiring/features/travel/TravelHost.h"
#include "wiring/features/travel/TravelRoomWiring.h"
#include "wiring/features/travel/TravelWindows.h"
#include "wiring/features/travel/WaymarkWiring.h"
#include "wiring/features/travel/GuideBookWiring.h"

namespace orvel::wiring::travel {

namespace {

// The route table reads its door files as it is made; scenes are looked up in the scene table.
class RouteTableObject final : public ManagerObject {
public:
	// The lookup reads FSceneData at each call rather than keeping it, so the table follows
	// whatever scene table is current; without one it gets 0.
	RouteTableObject()
	    : table_(std::make_unique<TRelateTblMng>(
	          [](std::uint16_t scene) { return FSceneData != nullptr ? FSceneData->IndexOfId(scene) : std::uint16_t { 0 }; }))
	{
		// Published before the files are read, so code reached during loading already finds this
		// table through the global.
		RelateTblMng = table_.get();
		table_->LoadTables();
	}
	~RouteTableObject() override
	{
		// If a newer table has taken over the global, it must survive the end of this older one.
		if (RelateTblMng == table_.get()) RelateTblMng = nullptr;
	}
	RouteTableObject(const RouteTableObject &) = delete;
	RouteTableObject &operator=(const RouteTableObject &) = delete;

private:
	std::unique_ptr<TRelateTblMng> table_;
};

// 88/12 carries either the stored route or the teleport destination list; a body laid out
// as the list alone fills the list, any other the route.
void RegisterRouteOrDestinations(net::ReceiveRegistry &registry)
{
	registry.Register(static_cast<std::uint8_t>(RulesRecvKind::Route), static_cast<std::uint8_t>(RouteSub::Route), [](net::BodyReader &body) {
		// A body that fits both layouts goes to the route, and so does one that fits neither. A
		// destination list that arrives while GPS2Form is null is dropped, not passed on to the
		// route.
		if (TGPS2Form::FitsDestinationList(body.Payload()) && !TPlayerRoute::FitsRouteLayout(body)) {
			if (GPS2Form != nullptr) GPS2Form->RevDestinationList(body.Payload());
			return;
		}
		PlayerRoute().RevRoute(body);
	});
}

// Detaching walks these names to withdraw their factories, so a factory set directly in the attach
// step needs its name here. The star sky's own is withdrawn by InstallStarSky(false).
constexpr const char *kTravelManagers[] = { "TRelateTblMng", "TPlaceManage" };

} // namespace

// Only queues steps; nothing is installed until the start-up code runs them. Whatever the attach
// step sets, the detach step takes back.
void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetTravelHost(&TravelWiringHost());
		SetTravelRoomHost(&TravelRoomWiringHost());
		SetManagerFactory("TRelateTblMng", [] { return std::make_unique<RouteTableObject>(); });
		SetManagerFactory("TPlaceManage", [] { return std::make_unique<GlobalObject<TPlaceManage>>(PlaceManage); });
		InstallStarSky(true);
		InstallWaymark(true);
		InstallGuideBook(true);
		// PlaceManage is tested at each call because the factory above makes it later; a place
		// reported before then is dropped.
		SetPlaceRegistrar([](std::uint16_t mapNo, std::uint16_t sceneIndex) {
			if (PlaceManage != nullptr) PlaceManage->AddPlace(mapNo, sceneIndex);
		});
	});
	wiring.detach.push_back([](TForm1 &) {
		SetTravelHost(nullptr);
		SetTravelRoomHost(nullptr);
		SetPlaceRegistrar({});
		InstallStarSky(false);
		InstallWaymark(false);
		InstallGuideBook(false);
		// An empty factory replaces the one set on attaching.
		for (const char *name : kTravelManagers) SetManagerFactory(name, {});
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterTravelRoutes(receiver.Registry());
		RegisterGuideBookRoutes(receiver.Registry());
		RegisterLookForGroupRoutes(receiver.Registry());
		RegisterInstanceRoutes(receiver.Registry());
		RegisterGpsRoutes(receiver.Registry());
		RegisterRouteOrDestinations(receiver.Registry());
		RegisterMagicMapRoutes(receiver.Registry());
		RegisterFeatherRoutes(receiver.Registry());
		RegisterStarSkyRoutes(receiver.Registry());
		RegisterSightseeingRoutes(receiver.Registry());
		RegisterSceneExpRoutes(receiver.Registry());
		// The map-change step hangs on the same receiver as the routes, so it is added here and
		// not on attaching.
		receiver.AddMapChangeStep(TravelMapChanged);
	});
	wiring.windowClasses.push_back(RegisterTravelWindowClasses);
	wiring.windowClasses.push_back(RegisterStarSkyWindowClasses);
}

} // namespace orvel::wiring::travel

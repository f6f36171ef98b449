// The scene map and its effects in the running client (wiring).
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

#include "actors/Kestu_HumManage.h"
#include "base/Log.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "data/DataTables.h"
#include "features/battleorg/TTimeEffectStatusForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/Kestu_GdThing.h"
#include "items/Kestu_UtensilManage.h"
#include "minigames/Conundrum.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Forms.h"
#include "rules/MapNumberRules.h"
#include "shell/CharacterStart.h"
#include "shell/DevPanel.h"
#include "shell/InputGates.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellFightManage.h"
#include "shell/ShellRules.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WindowGroups.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "world/EffectLight.h"
#include "world/Ground.h"
#include "world/Hobra_Door.h"
#include "world/Hobra_Swm.h"
#include "world/Jarvo_CloudFloat.h"
#include "world/Lorvi_SceneEffect.h"
#include "world/Morla_Effect.h"
#include "world/WorldPics.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {

namespace {

// One world object kept by the manager set under its class name.
template <typename T> class WorldObject final : public ManagerObject {
public:
	template <typename... Args>
	explicit WorldObject(Args &&...args)
	    : Value(std::forward<Args>(args)...)
	{
	}
	T Value;
};

// The global map; returning to login renews it in place.
class SceneMapObject final : public ManagerObject {
public:
	SceneMapObject(const THobra_WmgData *ground, const THobra_WmgData *wem)
	    : ground_(ground)
	    , wem_(wem)
	{
		Renew();
	}
	void Renew()
	{
		Map.reset();
		Map = std::make_unique<TMap>(AppPath, ground_, wem_);
		SetSceneMap(Map.get());
	}
	std::unique_ptr<TMap> Map;

private:
	const THobra_WmgData *ground_;
	const THobra_WmgData *wem_;
};

// The login background; entering the world frees it and returning to login makes another.
class LoginBackgroundObject final : public ManagerObject {
public:
	LoginBackgroundObject()
	    : Ground(std::make_unique<TGround>(AppPath))
	{
	}
	std::unique_ptr<TGround> Ground;
};

constexpr std::int32_t kSceneCell = 20;

// The player's values come from the local player; the screen point is kept here for the
// scrolling.
class ShellMapHost final : public MapHost {
public:
	MapPoint PlayerMapPos() const override { return { LocalPlayer().MapX, LocalPlayer().MapY }; }
	MapPoint PlayerScreenPos() const override { return { LocalPlayer().ScreenX, LocalPlayer().ScreenY }; }
	void SetPlayerScreenPos(MapPoint p) override
	{
		LocalPlayer().ScreenX = p.X;
		LocalPlayer().ScreenY = p.Y;
	}
	// The step the player takes this frame (the view follows it before the step lands).
	MapPoint PlayerMovement() const override { return { LocalPlayer().StepX, LocalPlayer().StepY }; }
	void SetPlayerMovement(MapPoint m) override
	{
		LocalPlayer().StepX = m.X;
		LocalPlayer().StepY = m.Y;
	}
	// A passenger (seats 2 to 4 of a vehicle) rides with its driver, the team leader.
	std::optional<MapPoint> DriverMovement() const override
	{
		const TPlayer &player = LocalPlayer();
		if (player.VehicleState != 2 || player.TeamPosition < 2 || player.TeamPosition > 4 || HumManage == nullptr)
			return std::nullopt;
		const std::int32_t slot = HumManage->IndexOfId(player.TeamLeaderId);
		const TPlayers *driver = slot != 0 ? Players.At(slot) : nullptr;
		if (driver == nullptr || driver->VehicleState != 2 || driver->TeamPosition != 1) return std::nullopt;
		return MapPoint { driver->StepX, driver->StepY };
	}
	std::uint8_t BattlePhase() const override { return BattleControlPhase(); }
	bool PlayerChristmas() const override { return LocalPlayer().ChristmasFlag != 0; }
	bool PlayerCeremony() const override { return LocalPlayer().CeremonyFlag != 0; }
	bool PlayerViewShake() const override { return LocalPlayer().ViewShake != 0; }
	std::int32_t PlayerShakeCounter() const override { return LocalPlayer().ShakeCounter; }
	void SetPlayerShakeCounter(std::int32_t counter) override { LocalPlayer().ShakeCounter = counter; }
	void ResetBattlesSinceReload() override { LocalPlayer().BattlesSinceReload = 0; }
	bool HouseHasUtensil(std::int32_t item) const override
	{
		return item > 0 && item <= 65535 && Utensils().IndexOfId(static_cast<std::uint16_t>(item)) != 0;
	}
	bool TextEditorFocused() const override { return FocusIsTextBox(MainInputDevice()); }
	bool AnyElementFocused() const override
	{
		const TJarvo_HInputDevice *router = MainInputDevice();
		return router != nullptr && router->FFocusedObject != nullptr;
	}
	std::uint16_t PlayerMapNumber() const override { return LocalPlayer().MapNo; }
	std::uint8_t PlayerHouseArea() const override { return LocalPlayer().HouseArea; }
	bool PlayerSkyView(bool IgnoreState) const override
	{
		return IsSkyMap(LocalPlayer().MapNo, IgnoreState, false) && LocalPlayerRobotOrFlying();
	}
	std::uint8_t PlayerFightState() const override
	{
		return LocalFightState();
	}
	void ReportRobotForm() override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(23, 132, 0);
	}
	std::optional<std::uint8_t> SceneClass(std::uint16_t scene) const override
	{
		if (const rSceneRec *rec = Scene(scene)) return rec->Class;
		return std::nullopt;
	}
	std::optional<std::uint8_t> SceneEffectCode(std::uint16_t scene) const override
	{
		if (const rSceneRec *rec = Scene(scene)) return rec->Effect;
		return std::nullopt;
	}
	std::string SceneName(std::uint16_t scene) const override
	{
		const rSceneRec *rec = Scene(scene);
		return rec != nullptr ? rec->Name : std::string();
	}
	bool IsHouseMap(std::uint16_t map) const override { return orvel::IsHouseMap(map); }
	bool IsOrdinaryHouseArea(std::uint8_t area) const override { return orvel::IsOrdinaryHouseArea(area); }
	bool IsCastleEditMap(std::uint16_t map) const override { return orvel::IsCastleEditMap(map); }
	bool IsBgm0040Map(std::uint16_t map) const override
	{
		return map == 10118 || map == 11250 || map == 11550 || map == 13000;
	}
	std::uint8_t MinigameNumber() const override
	{
		return SportGameNo();
	}
	bool QuizShown() const override { return QuizWindowShown(); }
	std::uint32_t DeveloperTint() const override
	{
		const TDevPanel *panel = DevPanel();
		return panel != nullptr ? panel->ScrollTint() : 0;
	}
	bool ContentInstalled(int level) const override
	{
		return level >= 1 && level <= 3 && ExpansionFlags[static_cast<std::size_t>(level - 1)] != 0;
	}
	void ShowNotice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void HideSceneWindows() override
	{
		if (TAllFormManager *forms = AllFormManager()) forms->HideSceneWindows();
	}
	void StopMusic() override { orvel::StopMusic(); }
	void HideStructureHotKey() override
	{
		if (Windows().Visible("StructChg_HotKey")) Windows().Hide("StructChg_HotKey");
	}
	void PlaceTimedEffectEntries(std::uint8_t kind, MapPoint at, bool shown) override
	{
		if (TimeEffectStatusForm == nullptr) return;
		for (TEffectIcon *icon : TimeEffectStatusForm->Icons)
			if (icon != nullptr && icon->Tag == kind) {
				icon->SetPosition(at.X, at.Y);
				icon->Visible = shown;
			}
	}
	// A landed bag shows the item it brought, when the slot still holds one.
	bool ShowGroundItem(std::int32_t slot) override
	{
		TGdThing *thing = Items().Ground().At(slot);
		if (thing == nullptr) return false;
		thing->Settled = true;
		return true;
	}

	// ---- The event manager, the cut-scene player and the city, as with none of them.
	std::uint8_t HouseLook(std::uint8_t area) const override
	{
		return EventManage != nullptr && area < 8 ? EventManage->HouseLooks[area] : 0;
	}
	std::uint8_t Map10500Look() const override { return EventManage != nullptr ? EventManage->Map10500Look : 0; }
	std::optional<MapPoint> CutSceneOrigin() const override
	{
		const std::uint8_t mode = FCtrl != nullptr ? FCtrl->DisplayMode : 0;
		if (!Movie || (mode != 1 && mode != 3 && mode != 4)) return std::nullopt;
		return MapPoint { Movie->Ground.ViewX + Movie->ShakeX, Movie->Ground.ViewY + Movie->ShakeY };
	}
	// The tint of a step of fade kind 9 while it is on.
	std::optional<std::uint32_t> CutSceneTint() const override
	{
		if (!Movie || Movie->TintOwn == 0 || Movie->CurrentStep < 0
		    || static_cast<std::size_t>(Movie->CurrentStep) >= Movie->Effects.Steps.size())
			return std::nullopt;
		const TStepEffect &e = Movie->Effects.Steps[static_cast<std::size_t>(Movie->CurrentStep)];
		return (static_cast<std::uint32_t>(e.TintAlpha) << 24) | (static_cast<std::uint32_t>(e.TintRed) << 16)
		    | (static_cast<std::uint32_t>(e.TintGreen) << 8) | e.TintBlue;
	}
	std::optional<std::pair<std::int32_t, std::int32_t>> CityBuildingValues(std::int32_t slot) const override
	{
		return CityBuildingDurability(slot);
	}
	// The character manager's shared picture drawn over structure 21490: its list of shared
	// pictures names shadows, figures and icons but none for this structure (searched the
	// manager's shared pictures and "21490"), so nothing is drawn over it.
	std::int32_t SharedStructurePicture() const override { return -1; }

private:
	static const rSceneRec *Scene(std::uint16_t scene)
	{
		if (FSceneData == nullptr || FSceneData->IndexOfId(scene) == 0) return nullptr;
		return &FSceneData->GetSceneRecord(scene);
	}
};

ShellMapHost gShellMapHost;
std::unique_ptr<CachePics> gCachePics;
ManagerSet *gSceneManagers = nullptr;

// The scene's global of that name and class; nullptr when there is none.
template <typename Object> Object *SceneGlobal(std::string_view name)
{
	if (gSceneManagers == nullptr) return nullptr;
	// Figures and frames ask every tick; the answer holds while the globals are unchanged.
	thread_local struct {
		std::uint64_t generation = 0;
		std::string name;
		Object *object = nullptr;
	} kept;
	const std::uint64_t generation = gSceneManagers->Generation();
	if (kept.generation == generation && kept.name == name) return kept.object;
	kept.object = gSceneManagers->FindAs<Object>(name);
	kept.generation = generation;
	kept.name = std::string(name);
	return kept.object;
}

template <typename T> T *SceneObject(std::string_view name)
{
	auto *object = SceneGlobal<WorldObject<T>>(name);
	return object != nullptr ? &object->Value : nullptr;
}

const THobra_WmgData *ScenePack(std::string_view name)
{
	if (gSceneManagers == nullptr) return nullptr;
	const auto *pack = gSceneManagers->FindAs<WmgPackObject>(name);
	return pack != nullptr ? &pack->Pack : nullptr;
}

std::unique_ptr<TGround> &GroundHolder()
{
	static std::unique_ptr<TGround> none;
	if (auto *object = SceneGlobal<LoginBackgroundObject>("TGround")) return object->Ground;
	none.reset();
	return none;
}

// The cloud layer runs only while the local player's speed-changed flag (`MoveMode`) is
// clear; kind 3 resets the speed, which sets it, before its cloud set-up.
bool CloudsRun() { return LocalPlayer().MoveMode == 0; }


// The doors of the scene's event data with their lights, as the event manager loaded them.
std::span<const SceneDoorLight> SceneDoorList()
{
	static std::vector<SceneDoorLight> doors;
	doors.clear();
	if (EventManage == nullptr) return {};
	const TEventCatalogue &scene = EventManage->Scene;
	for (int slot = 1; slot <= scene.DoorCount; ++slot)
		if (const TDoor *door = scene.Door(slot))
			doors.push_back({ door->LightKind, door->LightX, door->LightY });
	return doors;
}

// A map change of the local player waits for the map-change steps.
bool gSceneChangePending = false;

} // namespace

void SetUpClouds()
{
	TMap *map = SceneMap();
	TJarvo_CloudManage *clouds = CloudLayer();
	if (map != nullptr && clouds != nullptr && CloudsRun()) clouds->SetupForMap(*map);
}

TSwmData *SceneElements() { return SceneObject<TSwmData>("TSwmData"); }
TEffectLight *EventPicture() { return SceneObject<TEffectLight>("TEffectLight"); }

void InstallWorldScene(TForm1 &form, ManagerSet &managers)
{
	gSceneManagers = &managers;
	SetMapHost(&gShellMapHost);
	if (form.PicCache) {
		gCachePics = std::make_unique<CachePics>(*form.PicCache, form.BackBuffer.data());
		SetWorldPics(gCachePics.get());
	}
	SetManagerFactory(
	    "TMap", [] { return std::make_unique<SceneMapObject>(ScenePack("GroundPack"), ScenePack("WemPack")); });
	SetManagerFactory("TGround", [] { return std::make_unique<LoginBackgroundObject>(); });
	SetManagerFactory("TLorvi_EffectManage", [] {
		auto object = std::make_unique<WorldObject<TLorvi_EffectManage>>();
		SetEffectManage(&object->Value);
		return object;
	});
	SetManagerFactory("TJarvo_CloudManage", [] { return std::make_unique<WorldObject<TJarvo_CloudManage>>(); });
	SetManagerFactory("THobra_Door", [] {
		auto object = std::make_unique<WorldObject<THobra_Door>>();
		SetDoorLights(&object->Value);
		return object;
	});
	SetManagerFactory("TMorla_EffectManage", [] { return std::make_unique<WorldObject<TMorla_EffectManage>>(); });
	SetManagerFactory("TEffectLight", [] { return std::make_unique<WorldObject<TEffectLight>>(); });
	SetManagerFactory("TSwmData", [] {
		auto object = std::make_unique<WorldObject<TSwmData>>();
		if (const THobra_WmgData *pack = ScenePack("SwmPack")) object->Value.LoadAll(*pack);
		return object;
	});
}

void UninstallWorldScene()
{
	for (const char *name : { "TMap", "TGround", "TLorvi_EffectManage", "TJarvo_CloudManage", "THobra_Door",
	         "TMorla_EffectManage", "TEffectLight", "TSwmData" })
		SetManagerFactory(name, {});
	SetSceneMap(nullptr);
	SetEffectManage(nullptr);
	SetDoorLights(nullptr);
	SetWorldPics(nullptr);
	gCachePics.reset();
	SetMapHost(nullptr);
	gSceneManagers = nullptr;
}

void RegisterWorldSceneRoutes(net::ReceiveDispatcher &receiver)
{
	// The own record places the player (after the world entry loaded its map): the view
	// centred on it until the local player object does that itself; the speed reset is the
	// character's; then the clouds.
	receiver.Registry().AddHook(3, net::HookStage::After, [](net::BodyReader &) {
		CenterMapOnPlayer();
		LoadSceneDoorLights();
		SetUpClouds();
	});
	// The local player entering another map is the scene change: the map-change steps, then
	// the reports that release the held queue on the server's side.
	receiver.Registry().AddHook(12, net::HookStage::After, [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		const std::uint16_t map = body.ReadU16();
		const std::uint16_t x = body.ReadU16();
		const std::uint16_t y = body.ReadU16();
		// Another character's entry holds nothing: no scene change would release it.
		if (id != static_cast<std::int32_t>(LocalPlayer().Id)) return;
		if (FCtrl != nullptr) FCtrl->HoldFlag = 1;
		// The same map again is no scene change: the same number, drawn on the map it chooses
		// (two houses share one map; a minigame may have drawn another meanwhile).
		const TMap *scene = SceneMap();
		if (EventManage == nullptr || (scene != nullptr && LocalPlayer().MapNo == map && scene->MapNo == SceneMapOf(map).Map))
			return;
		EventManage->NewMapNo = map;
		EventManage->NewX = x;
		EventManage->NewY = y;
		gSceneChangePending = true;
		if (net::FConnect != nullptr) net::FConnect->AfterMapChange();
	});
	receiver.AddMapChangeStep([] {
		if (TLorvi_EffectManage *effects = EffectManage()) effects->ClearBribes();
	});
	receiver.AddMapChangeStep(ClearBattleControlPhase);
	// The scene change: the map its number draws on, the player placed, the scene's events.
	receiver.AddMapChangeStep([] {
		if (!gSceneChangePending || EventManage == nullptr) return;
		gSceneChangePending = false;
		EventManage->OnSceneChanged();
		// Entering a house loads its fixed decoration pictures into the cache.
		Utensils().PreloadDecorPictures();
		LoadSceneDoorLights();
	});
}

void CenterMapOnPlayer()
{
	TMap *map = SceneMap();
	if (map == nullptr) return;
	TPlayer &player = LocalPlayer();
	map->CenterView(player.MapX, player.MapY);
	// The player's screen point is its map point less the new view.
	player.ScreenX = player.MapX - map->ViewLeft;
	player.ScreenY = player.MapY - map->ViewTop;
}

void LoadSceneDoorLights()
{
	if (THobra_Door *doors = DoorLights()) doors->LoadSceneDoors(SceneDoorList());
}

void RenewSceneMap()
{
	if (gSceneManagers == nullptr) return;
	if (auto *object = gSceneManagers->FindAs<SceneMapObject>("TMap")) object->Renew();
}

void FreeLoginBackground() { GroundHolder().reset(); }

void RenewLoginBackground()
{
	std::unique_ptr<TGround> &ground = GroundHolder();
	if (gSceneManagers == nullptr || gSceneManagers->FindAs<LoginBackgroundObject>("TGround") == nullptr) return;
	const std::int32_t next = ground ? ground->PicNo + 1 : 1;
	ground.reset();
	try {
		ground = std::make_unique<TGround>(AppPath);
	} catch (const std::exception &e) {
		// The file was there at start; the screens go on without their background.
		base::LogError(std::string("the login background could not be made again: ") + e.what());
		return;
	}
	ground->PicNo = next;
}

void AdvanceLoginBackground()
{
	if (GroundHolder()) ++GroundHolder()->PicNo;
}

void DrawLoginBackground()
{
	if (GroundHolder()) GroundHolder()->Draw();
}

TGround *LoginBackground() { return GroundHolder().get(); }

void MapKeyScroll()
{
	if (TMap *map = SceneMap()) map->KeyScroll();
}

void MapCastleDragScroll()
{
	TMap *map = SceneMap();
	if (map == nullptr) return;
	if (const std::optional<ScreenPoint> d = CastleEditPanStep()) map->CastleDragScroll({ d->X, d->Y });
}

// The castle editor's cell marks end the ground pass on castle-editing maps.
void DrawMapGround()
{
	if (TMap *map = SceneMap()) map->DrawGround();
	DrawCastleCellMarks();
}

void WeatherPass1()
{
	if (TLorvi_EffectManage *effects = EffectManage()) effects->DrawPass1(0);
}

void WeatherPass2()
{
	if (TLorvi_EffectManage *effects = EffectManage()) effects->DrawPass2(0);
}

void TickFallingBags()
{
	if (TLorvi_EffectManage *effects = EffectManage()) effects->TickBribes();
}

void DescribeFallingBags(std::string &out)
{
	if (const TLorvi_EffectManage *effects = EffectManage()) {
		for (std::int32_t i = 1; i <= 200; ++i)
			if (const TSceneParticle *bag = effects->Bag(i))
				out += "falling-bag " + std::to_string(bag->GroundSlot) + " " + std::to_string(bag->X) + ","
				    + std::to_string(bag->Y) + (bag->Active != 0 ? "" : " queued") + "\n";
	}
	const TGdThingManage &ground = Items().Ground();
	for (int i = 1; i < TGdThingManage::kEntries; ++i)
		if (const TGdThing *thing = ground.At(i); thing != nullptr && !thing->Settled)
			out += "ground-item-hidden " + std::to_string(i) + "\n";
}

void DescribeMapGround(std::string &out)
{
	if (const TMap *map = SceneMap())
		out += "map-drawn " + std::to_string(map->MapNo) + " ground " + std::to_string(map->GroundCoverage()) + "\n";
}

void DescribeSceneMap(std::string &out)
{
	if (const TMap *map = SceneMap())
		out += "map-view " + std::to_string(map->ViewLeft) + "," + std::to_string(map->ViewTop) + "\n";
	if (const TJarvo_CloudManage *clouds = CloudLayer()) out += "clouds " + std::to_string(clouds->CloudCount) + "\n";
	if (const THobra_Door *doors = DoorLights()) out += "door-lights " + std::to_string(doors->Count) + "\n";
	if (TLorvi_EffectManage *effects = EffectManage()) {
		const auto &snow = effects->Pool(ParticleClass::TSnow);
		const auto falling
		    = std::count_if(snow.begin(), snow.end(), [](const TSceneParticle &p) { return p.Active != 0; });
		out += "snow " + std::to_string(falling) + "\n";
	}
}

TJarvo_CloudManage *CloudLayer() { return SceneObject<TJarvo_CloudManage>("Jarvo_CloudManage"); }
TMorla_EffectManage *Fireworks() { return SceneObject<TMorla_EffectManage>("TMorla_EffectManage"); }

void DrawCloudLayer()
{
	if (!CloudsRun()) return;
	if (TJarvo_CloudManage *clouds = CloudLayer()) clouds->Draw();
}

void DrawDoorLights()
{
	if (THobra_Door *doors = DoorLights()) doors->DrawLights();
}

void FireworksStep()
{
	if (auto *fireworks = SceneObject<TMorla_EffectManage>("TMorla_EffectManage")) fireworks->Tick();
}

void DrawMapDebugOverlays()
{
	if (TMap *map = SceneMap()) {
		map->DrawCellOverlay();
		map->DrawRegionOverlay();
		map->DrawGroundObjLabels();
		map->DrawSoundAreaOverlay();
	}
}

void ToggleMapDebugOverlay()
{
	if (TMap *map = SceneMap()) map->DevOverlay = !map->DevOverlay;
}

bool MapDebugOverlayOn() { return SceneMap() != nullptr && SceneMap()->DevOverlay; }

MapPoint MapView()
{
	const TMap *map = SceneMap();
	return map != nullptr ? MapPoint { map->ViewLeft, map->ViewTop } : MapPoint {};
}

MapPoint MapOrigin()
{
	const TMap *map = SceneMap();
	return map != nullptr ? MapPoint { map->OffsetX, map->OffsetY } : MapPoint {};
}

std::int32_t MapAttrAt(std::int32_t CellX, std::int32_t CellY)
{
	const TMap *map = SceneMap();
	return map != nullptr ? map->Cell(CellX + 1, CellY + 1) : 0;
}

std::int32_t MapAttrAtPlayer()
{
	const TMap *map = SceneMap();
	if (map == nullptr) return 0;
	const MapPoint p = gShellMapHost.PlayerMapPos();
	return map->Cell((p.X - map->OffsetX) / kSceneCell + 1, (p.Y - map->OffsetY) / kSceneCell + 1);
}

std::int32_t SoundAreaAt(std::int32_t CellX, std::int32_t CellY)
{
	const TMap *map = SceneMap();
	return map != nullptr ? map->SoundAreaAt(CellX, CellY) : 0;
}

const TMapSoundArea *SoundArea(std::int32_t Area)
{
	const TMap *map = SceneMap();
	if (map == nullptr || Area < 1 || Area > static_cast<std::int32_t>(map->SoundAreas.size())) return nullptr;
	return &map->SoundAreas[static_cast<std::size_t>(Area - 1)];
}

bool LoadSceneMap(std::string_view FileName, bool KeepBigPics)
{
	TMap *map = SceneMap();
	return map != nullptr && map->LoadMap(FileName, KeepBigPics);
}

std::function<std::unique_ptr<TFightGround>()> BattleSceneMapMaker()
{
	return [dir = std::string(AppPath), ground = ScenePack("GroundPack"), wem = ScenePack("WemPack")] {
		return std::make_unique<TFightGround>(dir, ground, wem);
	};
}

MapPoint BattleSceneMapSize(std::string_view EntryName) { return TMap::EntrySize(ScenePack("GroundPack"), EntryName); }

std::unique_ptr<TMap> MakeMovieSceneMap()
{
	return std::make_unique<TMap>(AppPath, ScenePack("GroundPack"), ScenePack("WemPack"));
}

void ReloadSceneBigPictures()
{
	TMap *map = SceneMap();
	if (map == nullptr) return;
	map->PreloadBackPics();
	map->IndexBackPics();
}

void SetMapViewPos(std::int32_t Left, std::int32_t Top)
{
	if (TMap *map = SceneMap()) map->SetViewPos(Left, Top);
}

void MapScrollKeyDown(std::uint16_t Key)
{
	if (TMap *map = SceneMap()) map->KeyDown(Key);
}

void MapScrollKeyUp(std::uint16_t Key)
{
	if (TMap *map = SceneMap()) map->KeyUp(Key);
}

void SetCloudLevel(std::int32_t Level)
{
	if (TJarvo_CloudManage *clouds = CloudLayer()) clouds->Level = static_cast<std::uint8_t>(Level);
}

} // namespace orvel

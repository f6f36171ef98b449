// The event manager: the pack and the scene, the scene change and music, the triggers,
// the per-frame work and the route walkers.
#include "features/sceneevents/Doska_EventManage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "actors/Kestu_HumManage.h"
#include "base/Installed.h"
#include "actors/Kestu_Player.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFSceneData.h"
#include "features/sceneevents/EventHost.h"
#include "features/sceneevents/EventSceneConversion.h"
#include "features/sceneevents/SceneMapChoice.h"
#include "features/sceneevents/Yorva_DupMis.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "platform/Files.h"
#include "rules/MapNumberRules.h"
#include "rules/MotionRules.h"

namespace orvel {

TEventManage *EventManage = nullptr;

namespace {

base::Installed<EventHost> gEventHost { "EventHost" };

// The NPC click refusals: windows whose being shown stops the click silently.
constexpr const char *kClickBlockingWindows[] = { "TMoneyAccountForm", "TThingSaleForm", "TINNAnsForm",
	"TINNAskForm", "TINNFNpcForm", "TDoska_AnnounceForm", "TDoska_LeaveWordForm", "THobra_WareMenu",
	"TJarvo_NPCUpgradeForm", "TJarvo_WeddingFriendList", "TJarvo_CoupleList", "THobra_SaleMenu", "TShiBaDoMain",
	"TZello_BackGround", "TZello_ZMChessBackGrd", "TCirva_BankItemForm", "TZello_InnForm", "TConundrumGame" };

// The scene change hides the garage, the four stage sub-windows, the stage menu, the stage
// help, the stage window and the automatic play's go-home window.
constexpr const char *kSceneChangeWindows[] = { "TZello_GarageForm", "TFaspo_Stage_Info_BattleSubForm",
	"TFaspo_Stage_DupSubForm", "TFaspo_Stage_MissionSubForm", "TFaspo_Stage_Info_TeleportSubForm", "TFaspo_MenuForm",
	"TFaspo_HelpModeForm", "TFaspo_StageForm", "TAutoPlayGoHomeSaveForm" };

} // namespace

void SetEventHost(EventHost *host) { gEventHost.Set(host); }
void SetEventHostFallback(EventHost *host) { gEventHost.SetFallback(host); }
EventHost &EventHosts() { return gEventHost.Get(); }

// Both the partner's id and its slot must be set, and slot 0 means none. The result can still be
// null when the named slot is empty, so callers test it.
TFollowNpc *ActivePartnerOf(TPlayer &P)
{
	if (P.ActivePartnerId == 0 || P.ActivePartner == 0 || P.ActivePartner >= TBasePlayer::PartnerSlotCount) return nullptr;
	return P.PartnerSlot[P.ActivePartner].get();
}

std::uint32_t PartnerNpcId(const TFollowNpc &Partner)
{
	if (FNpc == nullptr || Partner.NpcTableIndex == 0) return 0;
	return FNpc->RecordAt(Partner.NpcTableIndex).Id;
}

// Two ids match when they lead to the same base NPC, where an NPC without a base counts as its
// own. If 20002 has base 20001 and 20001 has none, both come to 20001 and match. An id missing
// from the table comes to 0 and matches nothing, not even itself.
bool SameCharacter(std::uint32_t NpcA, std::uint32_t NpcB)
{
	if (FNpc == nullptr || NpcA == 0 || NpcB == 0 || NpcA > 65535 || NpcB > 65535) return false;
	const auto base = [](std::uint32_t id) -> std::uint32_t {
		if (FNpc->IndexOfId(static_cast<std::uint16_t>(id)) == 0) return 0;
		const std::uint16_t b = FNpc->GetNpcRecord(static_cast<std::uint16_t>(id)).BaseNpcId;
		return b != 0 ? b : id;
	};
	const std::uint32_t a = base(NpcA);
	return a != 0 && a == base(NpcB);
}

// Slot 0 is refused although LoadSceneEvents creates an entry there, so a trigger or chase number
// of 0 reads as "no NPC".
TMapNpc *EventMapNpc(std::int32_t Slot)
{
	if (Slot < 1 || Slot > MaxMapNpcs) return nullptr;
	return MapNpc.At(Slot);
}

// Code 1 is (0, -10), and the codes go round in eighths from there: 3 is (10, 0), 5 is (0, 10) and
// 7 is (-10, 0). A diagonal moves 10 on both axes. Any other code gives (0, 0) with Valid false,
// so callers can tell it from a real direction.
void DirectionPoint(std::int32_t Code, std::int32_t &Dx, std::int32_t &Dy, bool &Valid)
{
	static constexpr std::int32_t kDx[] = { 0, 10, 10, 10, 0, -10, -10, -10 };
	static constexpr std::int32_t kDy[] = { -10, -10, 0, 10, 10, 10, 0, -10 };
	Valid = Code >= 1 && Code <= 8;
	Dx = Valid ? kDx[Code - 1] : 0;
	Dy = Valid ? kDy[Code - 1] : 0;
}

// The layout is packed by hand, low byte first, so it doesn't depend on how the compiler pads the
// struct. It must stay the mirror of FromBytes. A Value of 0x01020304 fills bytes 9 to 12 with 04,
// 03, 02, 01.
void rEventResult::ToBytes(std::uint8_t (&out)[15]) const
{
	out[0] = Extra1;
	out[1] = static_cast<std::uint8_t>(Extra2);
	out[2] = static_cast<std::uint8_t>(Extra2 >> 8);
	out[3] = VoiceKey;
	out[4] = Kind;
	out[5] = Op;
	out[6] = static_cast<std::uint8_t>(P1);
	out[7] = static_cast<std::uint8_t>(P1 >> 8);
	out[8] = P2;
	const auto v = static_cast<std::uint32_t>(Value);
	for (int i = 0; i < 4; ++i)
		out[9 + i] = static_cast<std::uint8_t>(v >> (8 * i));
	out[13] = static_cast<std::uint8_t>(P3);
	out[14] = static_cast<std::uint8_t>(P3 >> 8);
}

// Reads exactly 15 bytes and has no length to check against, so the caller must supply that many.
rEventResult rEventResult::FromBytes(const std::uint8_t *in)
{
	rEventResult r;
	r.Extra1 = in[0];
	r.Extra2 = static_cast<std::uint16_t>(in[1] | (in[2] << 8));
	r.VoiceKey = in[3];
	r.Kind = in[4];
	r.Op = in[5];
	r.P1 = static_cast<std::uint16_t>(in[6] | (in[7] << 8));
	r.P2 = in[8];
	// Each byte is widened to unsigned before its shift, since a top byte of 0x80 or more shifted
	// by 24 wouldn't fit a signed int. Four bytes of FF come back as -1.
	r.Value = static_cast<std::int32_t>(static_cast<std::uint32_t>(in[9]) | (static_cast<std::uint32_t>(in[10]) << 8)
	    | (static_cast<std::uint32_t>(in[11]) << 16) | (static_cast<std::uint32_t>(in[12]) << 24));
	r.P3 = static_cast<std::uint16_t>(in[13] | (in[14] << 8));
	return r;
}

TEventManage::TEventManage(bool LoadPack)
{
	if (LoadPack) LoadEventIndex();
}

// ---- The pack and the scene. ----

void TEventManage::LoadEventIndex()
{
	// The pack lies under the game folder, as every other data file does.
	const std::optional<std::string> bytes = platform::TryReadGameFile("Data\\Eve.Emg");
	// A missing pack is reported but doesn't stop construction; the manager then exists with no
	// pack opened.
	if (!bytes) {
		EventHosts().MessageBox("have notEve.Emg?download update");
		return;
	}
	if (Pack.Open(*bytes) == TEventPack::OpenResult::Empty) EventHosts().MessageBox("Eve.EmgNo info... Download update");
}

void TEventManage::LoadEventFile(std::string_view Name)
{
	// This number is later stored as the scene of NPC and door triggers. A name that doesn't start
	// with digits gives 0.
	EventFileNo = static_cast<std::uint16_t>(std::strtoul(std::string(Name).c_str(), nullptr, 10));
	std::optional<std::span<const std::uint8_t>> entry = Pack.Find(Name);
	if (!entry) {
		// The number changes along with the entry, so that triggers name the scene whose events
		// are really loaded rather than the one that was asked for.
		EventFileNo = 12003;
		entry = Pack.Find("12003");
	}
	if (!entry) {
		EventHosts().MessageBox("erg missing" + std::string(Name) + ".eve" + "In <procedure TEventManage.LoadEventFile>");
		return;
	}
	try {
		if (!ConvertSceneEvents(*entry, Scene)) EventHosts().MessageBox("Open EveMrg Error!!");
		// The waymarks take the doors' positions as the scene file gives them. LoadSceneEvents
		// adds the map origin to the doors only after this method has returned.
		for (std::int32_t slot = 1; slot <= 300; ++slot)
			if (const TDoor *door = Scene.Door(slot)) EventHosts().PlaceWaymark(door->Left, door->Top);
	} catch (const std::exception &e) {
		// The exception ends here, so LoadSceneEvents carries on with whatever part of the scene
		// had been converted.
		EventHosts().MessageBox(std::string(e.what()) + "In <procedure TEventManage.LoadEventFile>");
	}
}

// Takes the old scene down and must run before the next one is loaded: the loops use the old
// scene's counts, which Scene.Clear would lose. That is why the clear comes after them.
void TEventManage::ResetSceneEvents()
{
	// Counts from 0 because LoadSceneEvents also makes an entry in slot 0.
	for (std::int32_t i = 0; i <= std::min(Scene.NpcCount, MaxMapNpcs); ++i)
		MapNpc.Free(i);
	MapNpc.Count = 0;
	// The approach wait is each map NPC's own; the next scene's NPCs start without one.
	ProximityTime.fill(0);
	// The roles, then the doors and the mines, free the events they name.
	const auto freeOwner = [this](auto &owner) {
		// The event numbers belong to the owner, so the events are freed first and the owner after
		// them. A wrong number is reported, and the owner is released all the same.
		if (!owner) return;
		if (!Scene.FreeOwnedEvents(owner->EventNos, owner->EventCount)) EventHosts().MessageBox("Wrong number");
		owner.reset();
	};
	for (std::int32_t i = 0; i <= std::min(Scene.NpcCount, 100); ++i)
		freeOwner(Scene.Roles[static_cast<std::size_t>(i)]);
	for (std::size_t i = 0; i <= std::min<std::size_t>(Scene.DoorCount, 300); ++i)
		freeOwner(Scene.Doors[i]);
	for (std::size_t i = 0; i <= std::min<std::size_t>(Scene.MineCount, 30); ++i)
		freeOwner(Scene.Mines[i]);
	Scene.Clear();
	// TriggerObject points into a role or door released just above, so it can't outlive them.
	TriggerObject = nullptr;
	TriggerIndex = 0;
	NpcLine.clear();
	PlayerLine.clear();
}

std::string TEventManage::EventFileNameOf(std::uint16_t M) const { return SceneMapOf(M).EventFile; }

// Gathers what the choice of map depends on: the player's house area, the base map of an instance
// and the base map the host knows for the place. Without a player or an instance manager, the
// value concerned is 0.
SceneMapChoice SceneMapOf(std::uint16_t M)
{
	const std::uint8_t area = Player != nullptr ? Player->HouseArea : 0;
	const std::uint16_t instanceBase = DupMisManage != nullptr ? DupMisManage->BaseMapOf(M) : 0;
	return ChooseSceneMap(M, area, instanceBase, EventHosts().PlaceBaseMapOf(M));
}

// Fills the scene for the player's current map. The map change has to come first, because roles,
// doors and mines are all moved by the map origin the host reports. The old scene must already
// have been reset.
void TEventManage::LoadSceneEvents()
{
	EventHost &host = EventHosts();
	host.HideTitlePicture();
	host.StopSceneSounds();
	Scene.EventSlotOf.fill(0);
	LoadEventFile(EventFileNameOf(Player != nullptr ? Player->MapNo : 0));
	FlatNpcList.fill(0);
	// Slot 0 takes code 1500 and scene NPC i takes 1500 + i, so an NPC's code gives back its slot.
	MapNpc.Make(0).MapObjectCode = 1500;
	ChaseNpc = 0;
	const std::int32_t count = std::min(Scene.NpcCount, MaxMapNpcs);
	for (std::int32_t i = 1; i <= count; ++i)
		ConvertRole(i);
	MapNpc.Count = count;
	// Doors come from the file in scene coordinates, while Holds is asked with the player's map
	// coordinates. With an origin of 2000, a door at 100 moves to 2100. The shift changes the door
	// in place, so it may run only once per load.
	const std::int32_t ox = host.MapOriginX(), oy = host.MapOriginY();
	for (int s = 1; s <= Scene.DoorCount; ++s) {
		TDoor *door = Scene.Door(s);
		if (door == nullptr) continue;
		door->Left += ox;
		door->Top += oy;
	}
	// Called once the doors have their map coordinates.
	host.RefreshDoorLights();
	for (int s = 1; s <= Scene.MineCount; ++s)
		if (TMine *mine = Scene.Mines[static_cast<std::size_t>(s)].get()) {
			mine->Left += ox;
			mine->Top += oy;
		}
}

// One scene NPC placed from its role.
void TEventManage::ConvertRole(std::int32_t i)
{
	const TRole *r = Scene.Role(i);
	if (r == nullptr) return;
	EventHost &host = EventHosts();
	TMapNpc &npc = MapNpc.Make(i);
	npc.MapObjectCode = 1500 + i;
	npc.SetNpc(r->Id);
	npc.ResetSpeed();
	npc.MapX = r->HomeX + host.MapOriginX();
	npc.MapY = r->HomeY + host.MapOriginY();
	// The walk target starts as the NPC's own place, so it has nowhere to walk until a movement
	// kind below gives it a goal.
	npc.WalkTargetX = npc.MapX;
	npc.WalkTargetY = npc.MapY;
	npc.ScreenX = npc.MapX - host.ViewX();
	npc.ScreenY = npc.MapY - host.ViewY();
	npc.NpcLookByte = r->LookByte;
	// A riding NPC sits on its mount, drawn at its place, and its motions are ridden ones.
	npc.Mounted = r->MountFlag;
	if (r->MountFlag != 0) {
		npc.Horse = std::make_unique<THorse>();
		npc.Horse->SetNpc(r->MountWord);
	}
	// A role with an area gets facing 4 whatever its own facing says.
	const std::uint8_t facing = r->HasArea() ? 4 : r->Facing;
	npc.SetMotion(8);
	// MotionGroup gives the motion without its direction, so the facing is added to a clean base
	// rather than to a direction already in it.
	npc.Motion = static_cast<std::uint8_t>(THuman::MotionGroup(npc.Motion) + facing);
	npc.Speed = MoveSpeedOf(r->SpeedByte, 0.16);
	npc.WalkMode = r->MoveKind;
	npc.WalkSubMode = r->MoveByte2;
	npc.PauseMs = r->WanderWord;
	npc.NpcParamA = r->AreaW;
	npc.NpcParamB = r->AreaH;
	// StateA wins when both are set, and with neither the NPC keeps the state it has. State 2
	// matters later: it bars the standing branch below and keeps ScanTriggers from starting the
	// NPC's event by nearness.
	npc.CountdownState = r->StateA != 0 ? 2 : (r->StateB != 0 ? 1 : npc.CountdownState);
	// NPC 38021 is drawn at half its width under its own scale state, as the visitor is.
	if (r->Id == 38021) {
		npc.DrawScaleX = 5;
		npc.ScaleStateByte = 172;
	}
	if (r->MoveKind == 3) {
		// For this kind the first waypoint is a corner and gets the map origin, while the second
		// holds the width and height of the range and so is taken as it is.
		npc.WanderOriginX = r->Waypoints[1].X + host.MapOriginX();
		npc.WanderOriginY = r->Waypoints[1].Y + host.MapOriginY();
		npc.WanderRangeX = r->Waypoints[2].X;
		npc.WanderRangeY = r->Waypoints[2].Y;
		npc.WalkTargetX = npc.WanderOriginX;
		npc.WalkTargetY = npc.WanderOriginY;
		// Point 1 stays the corner, so every pass of the wanderer returns there.
		npc.RouteAt(1) = { npc.WanderOriginX, npc.WanderOriginY };
		npc.ScatterWanderPoints();
		npc.RouteLength = 30;
	} else if (r->MoveKind == 4) {
		// Routes count from 1 and stop at 30 points. Each pause is stored under the same index as
		// its point, so the two lists must be filled together.
		const int n = std::min<int>(r->WaypointCount, 30);
		npc.RouteLength = n;
		npc.RouteIndex = 0;
		for (int k = 1; k <= n; ++k) {
			npc.RouteAt(static_cast<std::size_t>(k)) = { r->Waypoints[static_cast<std::size_t>(k)].X + host.MapOriginX(),
				r->Waypoints[static_cast<std::size_t>(k)].Y + host.MapOriginY() };
			npc.RoutePause.at(static_cast<std::size_t>(k)) = r->StopValues[static_cast<std::size_t>(k)];
		}
	} else if (r->MoveKind == 1 && npc.CountdownState != 2) {
		npc.Standing = 1;
		npc.MarkNpcCells();
		// The scene's standing NPCs do not all breathe in step: each starts its stand at a
		// frame of its own.
		if (const Trole_show *base = FindSpriteSet("001"))
			if (const std::uint8_t frames = base->StepFrameCount(npc.LookNo + 1000, npc.Motion, false, 0); frames != 0)
				npc.FrameNo = static_cast<std::uint8_t>(std::clamp(host.RandomBelow(frames), 0, frames - 1));
	}
	if (FNpc != nullptr && FNpc->GetNpcType(r->Id) == 10) {
		// Appended after the last entry; the zero after it ends the list.
		constexpr auto last = static_cast<std::size_t>(MaxMapNpcs);
		// Entry 0 is never filled here; the list starts at 1. When no place is free, the NPC is
		// left out of the list.
		std::size_t end = 1;
		while (end <= last && FlatNpcList[end] != 0) ++end;
		if (end <= last) FlatNpcList[end] = static_cast<std::uint8_t>(i);
	}
}

// Moves the player to NewMapNo in a fixed order: clear what refers to the old scene, change the
// map, place the player with the new origin, then reset and reload the events. The partners are
// placed once the new scene stands.
void TEventManage::OnSceneChanged()
{
	EventHost &host = EventHosts();
	if (Player != nullptr) {
		// One message covers all five flags, so the loop stops at the first one that is set.
		for (std::uint16_t flag : { 78, 76, 77, 339, 340 })
			if (Player->GetMarkFlag(flag) != 0) {
				host.Send(24, 5);
				break;
			}
	}
	if (HumManage != nullptr) {
		// The pointed and chosen entries hold indexes into the old scene; left active, they could
		// pick an unrelated NPC of the new one.
		HumManage->Pointed.Active = 0;
		HumManage->Chosen.Active = 0;
	}
	for (const char *window : kSceneChangeWindows)
		host.HideWindow(window);
	// With a map number below 10000 or no player, only the tidying above takes place and the scene
	// stays as it is.
	if (NewMapNo < 10000 || Player == nullptr) return;
	// The player keeps the requested number even when the map drawn is another: ChangeMap gets
	// scene.Map, which can be the base of an instance or house.
	Player->MapNo = NewMapNo;
	const SceneMapChoice scene = SceneMapOf(NewMapNo);
	const std::int32_t x = scene.FixedPoint ? kStrongholdX : NewX;
	const std::int32_t y = scene.FixedPoint ? kStrongholdY : NewY;
	host.ChangeMap(scene.Map, x, y);
	// The origin is read after the map change, since it belongs to the new map. With an origin of
	// 400 and x of 250 the player stands at 650, which is cell 32.
	const std::int32_t mapX = host.MapOriginX() + x, mapY = host.MapOriginY() + y;
	Player->PlaceAt(mapX, mapY);
	Player->CellX = mapX / 20;
	Player->CellY = mapY / 20;
	// Door slots are numbered per scene. Keeping the old slot would make CheckDoors take the new
	// scene's door of the same number for one already entered.
	PlayerDoor = 0;
	Player->ResetSpeed();
	Player->StopAutoWalk();
	host.ClearMapCamps();
	host.HideDialogueBox();
	if (scene.SharedHouse) host.SetUpHouseObjects();
	ResetSceneEvents();
	LoadSceneEvents();
	Player->PlaceWithPartners(Player->MapX, Player->MapY);
	Player->Mining = 0;
	LastMapChangeTick = platform::TickCount();
	if (TFollowNpc *partner = ActivePartnerOf(*Player)) partner->WalkStarted = 0;
}

// ---- Triggers. ----

void TEventManage::ClickNpc()
{
	EventHost &host = EventHosts();
	if (Player == nullptr) return;
	if (Player->Fishing != 0) return host.Notice("Fishing now", 2000);
	// A click on the very NPC being collected from is let through; one on another NPC gets the
	// notice.
	if (Player->Collecting != 0 && (HumManage == nullptr || HumManage->Chosen.Index != Player->CollectNpc))
		return host.Notice("Collecting now", 2000);
	if (Player->Mining != 0) return host.Notice("Mining now", 2000);
	if (host.WindowShown("TJarvo_ReFillForm") || host.PlayerActionState() == 2 || host.InnRestPending()) return;
	if (host.MinigameRunning() || StarEventFlag != 0) return;
	for (const char *window : kClickBlockingWindows)
		if (host.WindowShown(window)) return;
	NpcLine.clear();
	PlayerLine.clear();
	// A request is already waiting for Update to send it, so further clicks add nothing.
	if (NextResultDue == 1) return;
	if (EventRunning == 1 && !host.InFight() && WaitingServer == 0) {
		// Nothing is sent from here. Update sends 20/6 once walkers, the server and an open
		// question no longer hold it back.
		NextResultDue = 1;
		return;
	}
	if (WaitingServer == 1 || host.InFight()) return;
	if (HumManage == nullptr || HumManage->Chosen.Active == 0 || HumManage->Chosen.Kind != 3) return;
	const std::int32_t i = HumManage->Chosen.Index;
	TMapNpc *npc = EventMapNpc(i);
	const TRole *role = Scene.Role(i);
	if (npc == nullptr || role == nullptr || role->EventCount == 0) return;
	if (role->HasArea()) {
		// An NPC with an area also needs the player to have no stall open and to be near: 169
		// pixels away on an axis still passes, 170 doesn't.
		const bool stall = Player->ItemStallOpen != 0 || Player->PetStallOpen != 0 || Player->UtensilStallOpen != 0;
		// Only a standing NPC takes the click, not one riding or walking.
		if (npc->MotionForState() != 8 || stall || std::abs(npc->MapX - Player->MapX) >= 170
		    || std::abs(npc->MapY - Player->MapY) >= 170)
			return;
	}
	// NPC 38010 would first react to the click on its own; no message or file of the game
	// says how, so its event starts like any other.
	TriggerScene = EventFileNo;
	TriggerNpc = static_cast<std::uint16_t>(i);
	// Kind 1 marks a start by click; ScanTriggers uses 2 for a start by nearness.
	TriggerKind = 1;
	TriggerIndex = i;
	TriggerObject = role;
	ClickConsumed = 1;
	EventRunning = 1;
	TriggerMapNo = Player->MapNo;
	// The NPC clicked is the player's own active partner standing in the scene: the
	// following partner hides while it talks, and the end of the event shows it again.
	if (TFollowNpc *partner = ActivePartnerOf(*Player); partner != nullptr && SameCharacter(npc->Id, PartnerNpcId(*partner))) {
		partner->Shown = 0;
		PartnerHidden = 1;
	}
	host.HideBattleWindows();
	// Sent last, when the trigger fields and EventRunning already describe the event.
	host.Send(20, 1);
}

// Records the door as the running event's trigger but sends nothing. The callers set
// DoorTriggerKind, and ClickDoor and CheckDoors also send 20/4.
void TEventManage::StartDoor(std::uint16_t s)
{
	CurrentDoor = s;
	DoorScene = EventFileNo;
	TriggerDoor = s;
	TriggerObject = Scene.Door(s);
	EventRunning = 1;
}

bool TEventManage::ClickDoor(std::int32_t ScreenX, std::int32_t ScreenY)
{
	EventHost &host = EventHosts();
	// The click comes in screen coordinates and the doors lie in map coordinates, so the view's
	// position is added first.
	const std::int32_t x = ScreenX + host.ViewX(), y = ScreenY + host.ViewY();
	for (int s = 1; s <= Scene.DoorCount; ++s) {
		const TDoor *door = Scene.Door(s);
		if (door == nullptr || !door->Holds(x, y) || door->EventCount == 0) continue;
		// A door without a suitable event is passed over, so another door lying under the same
		// point can still take the click. The first one that fits wins.
		if (!Scene.AnyEvent(door->EventNos, door->EventCount, true)) continue;
		StartDoor(static_cast<std::uint16_t>(s));
		DoorTriggerKind = 4;
		host.Send(20, 4);
		ClickConsumed = 1;
		return true;
	}
	return false;
}

// Prepares the door's event without a message, unlike a click or a walk-in.
void TEventManage::EnterDoor(std::uint16_t Slot)
{
	if (Scene.Door(Slot) == nullptr) return;
	StartDoor(Slot);
	DoorTriggerKind = 4;
}

// The record must hold the 15 bytes that FromBytes reads. It replaces the current result before
// the results run.
void TEventManage::RunSavedResult(const std::uint8_t *Record)
{
	CurrentResult = rEventResult::FromBytes(Record);
	Inter_RunResults();
}

// A plain question that changes nothing: it ignores PlayerDoor, so it stays true for as long as
// the player stands on the door.
bool TEventManage::IsOnEventDoor() const
{
	if (HumManage == nullptr || HumManage->SceneReady == 0 || Scene.DoorCount < 1 || Player == nullptr) return false;
	for (int s = 1; s <= Scene.DoorCount; ++s)
		if (const TDoor *door = Scene.Door(s); door != nullptr && door->EventCount != 0 && door->Holds(Player->MapX, Player->MapY))
			return true;
	return false;
}

void TEventManage::ScanTriggers()
{
	EventHost &host = EventHosts();
	if (Player == nullptr) return;
	// A scan runs after 200 ms, or sooner once the player has moved 21 pixels, counted as across
	// plus down: 11 and 10 are enough. This keeps a fast walker from crossing a door between two
	// scans. A scan caused by movement leaves the timer alone.
	const bool due = IsTimeElapsedMs(200, LastScanTime);
	const std::int32_t moved = std::abs(Player->MapX - LastScanX) + std::abs(Player->MapY - LastScanY);
	if (!due && moved < 21) return;
	if (due) LastScanTime = platform::Now();
	LastScanX = Player->MapX;
	LastScanY = Player->MapY;
	// Taken once for both checks below. EventRunning is read again after CheckDoors, so a door
	// that has just started an event keeps the NPCs from starting a second one.
	const bool quiet = Player->InStoryScene == 0 && WaitingServer == 0 && !host.InFight();
	if (EventEnding == 0 && EventRunning == 0 && quiet) CheckDoors();
	if (EventRunning == 0 && quiet && HumManage != nullptr && HumManage->SceneReady != 0 && Scene.NpcCount != 0) {
		// The reach is a square around the player, doubled when MoveMode is set.
		const std::int32_t reach = Player->MoveMode != 0 ? 40 : 20;
		for (std::int32_t i = 1; i <= std::min(Scene.NpcCount, MaxMapNpcs); ++i) {
			TMapNpc *npc = EventMapNpc(i);
			const TRole *role = Scene.Role(i);
			if (npc == nullptr || role == nullptr || npc->CountdownState == 4 || npc->CountdownState == 2) continue;
			if (role->HasArea() || role->EventCount == 0) continue;
			if (std::abs(npc->MapX - Player->MapX) > reach || std::abs(npc->MapY - Player->MapY) > reach) continue;
			// The wait is kept per NPC, so one that has just had its turn doesn't hold back its
			// neighbour.
			if (!IsTimeElapsedMs(6000, ProximityTime[static_cast<std::size_t>(i)])) continue;
			if (!Scene.AnyEvent(role->EventNos, role->EventCount, false)) continue;
			TriggerScene = EventFileNo;
			TriggerNpc = static_cast<std::uint16_t>(i);
			TriggerKind = 2;
			TriggerIndex = i;
			TriggerObject = role;
			EventRunning = 1;
			host.Send(20, 2);
			// At most one NPC starts an event in a scan, the one with the lowest slot that passes
			// all the tests.
			break;
		}
	}
	if (ChaseActive != 0 && WaitingServer == 0) {
		// A ChaseNpc of 0 finds no NPC, so the chase is called off just below.
		TMapNpc *npc = EventMapNpc(ChaseNpc);
		const TRole *role = Scene.Role(ChaseNpc);
		if (ChaseNpc < 0 || npc == nullptr || role == nullptr) {
			ChaseNpc = 0;
			ChaseActive = 0;
			return;
		}
		const std::int32_t hx = role->HomeX + host.MapOriginX(), hy = role->HomeY + host.MapOriginY();
		// The home position is set as the target again on each scan until the NPC stands exactly
		// on it. Then the chase ends and the NPC turns to its role's facing.
		npc->SetWalkTarget(hx, hy);
		if (npc->MapX == hx && npc->MapY == hy) {
			ChaseActive = 0;
			npc->Motion = static_cast<std::uint8_t>(THuman::MotionGroup(npc->Motion) + role->Facing);
		}
	}
}

// A door fires on entering, not on standing: PlayerDoor remembers the slot that fired last and is
// cleared once the player is off all event doors. Stepping off and on again therefore fires it
// anew.
void TEventManage::CheckDoors()
{
	EventHost &host = EventHosts();
	if (Player == nullptr || Player->AutoWalking != 0) return;
	// A spa trip under way: its doors wait until the player has arrived on the spa's map.
	if (const std::uint16_t spa = host.SpaDestinationMap(); spa != 0) {
		if (Player->MapNo != spa) return;
		// The trip ends here, and the doors are checked in this same call.
		host.ClearSpaDestination();
	}
	if (HumManage == nullptr || HumManage->SceneReady == 0 || Scene.DoorCount == 0) {
		PlayerDoor = 0;
		return;
	}
	bool onDoor = false;
	for (int s = 1; s <= Scene.DoorCount; ++s) {
		const TDoor *door = Scene.Door(s);
		if (door == nullptr || door->EventCount == 0 || !door->Holds(Player->MapX, Player->MapY)) continue;
		onDoor = true;
		// Standing on the door that already fired doesn't end the search, since a second door may
		// overlap it.
		if (PlayerDoor == s) continue;
		StartDoor(static_cast<std::uint16_t>(s));
		PlayerDoor = static_cast<std::uint16_t>(s);
		DoorTriggerKind = 8;
		host.Send(20, 4);
		host.HideBattleWindows();
		if (door->LightKind != 0) host.SetCursorInfoKind(10);
		// The cursor takes the walk cursor first, then hold-to-walk ends: the walk-in stops
		// a walk the held button was leading.
		host.SetScreenCursor(0);
		host.ClearWalkCursorFlag();
		// The previous map is forgotten: the next title shows, and the event's end takes
		// the map as changed.
		TitleMap = 0;
		TriggerMapNo = 0;
		return;
	}
	if (!onDoor) PlayerDoor = 0;
}

// Runs the exchange of results: it holds the next request while a cut scene, a treasure, walking
// NPCs, the server or an open question needs time, then sends it once.
void TEventManage::Update()
{
	EventHost &host = EventHosts();
	const std::uint8_t movie = host.MovieState();
	// A story scene shown by results goes on asking for them (each story-scene result asks
	// for the next); only a cut scene, which runs its own events and asks again when it
	// ends, holds the exchange.
	if ((movie != 0 && movie != 2) || host.StoryCutScenePlaying()) return;
	UpdateTreasure();
	// The flag is read after UpdateTreasure, so a treasure that ends in this frame no longer holds
	// the exchange.
	if (TreasureFlag != 0) return;
	if (NextResultDue != 0 && RouteActive != 0) {
		int seen = 0;
		for (std::size_t k = 1; k <= 10 && seen < WalkerCount; ++k) {
			TEventWalker &w = Walkers[k];
			if (w.InUse == 0) continue;
			++seen;
			TMapNpc *npc = EventMapNpc(w.Npc);
			const TRole *role = Scene.Role(w.Npc);
			if (npc == nullptr || role == nullptr || w.Route < 0 || w.Route > 10) continue;
			const TRoleRoute &route = role->Routes[static_cast<std::size_t>(w.Route)];
			// Points count from 1, so the route's count is also the index of its last point: 4
			// points end at Points[4]. The limit of 10 keeps the index within the route.
			const TRoutePoint &last = route.Points[std::min<std::size_t>(route.Count, 10)];
			if (npc->MapX == last.X && npc->MapY == last.Y) {
				npc->Speed = MoveSpeedOf(w.Speed, 0.16);
				if (w.EndKind == 3) npc->SetCountdown(65535000);
				RemoveWalker(static_cast<std::int32_t>(k));
			}
		}
		// Clearing also resets RouteActive, so the test that follows lets the next request go out
		// in the frame in which the last walker arrives.
		if (WalkerCount == 0) ClearWalkers();
		if (RouteActive != 0) return;
	}
	if (NextResultDue == 1 && WaitingServer == 0 && QuestionOpen == 0 && StarEventFlag == 0) {
		// The flag is cleared before sending, so one click or result leads to a single request.
		NextResultDue = 0;
		host.Send(20, 6);
	}
}

// Takes the first free of ten places and returns its number from 1, or 0 when all are taken. It
// doesn't set RouteActive, without which Update ignores the walkers.
std::int32_t TEventManage::AddRouteWalker(std::uint16_t Npc, std::uint8_t Speed, std::uint8_t Kind, std::int32_t Route)
{
	for (std::size_t k = 1; k <= 10; ++k) {
		if (Walkers[k].Npc != 0) continue;
		Walkers[k] = { Npc, Speed, Route, Kind, 1, 0 };
		if (WalkerCount < 10) ++WalkerCount;
		return static_cast<std::int32_t>(k);
	}
	return 0;
}

// Removing an empty place does nothing, so the count can't be lowered twice for one walker.
void TEventManage::RemoveWalker(std::int32_t Index)
{
	if (Index < 0 || Index > 10 || Walkers[static_cast<std::size_t>(Index)].InUse == 0) return;
	Walkers[static_cast<std::size_t>(Index)] = {};
	if (WalkerCount > 0) --WalkerCount;
}

std::int32_t TEventManage::FindWalker(std::uint16_t Npc) const
{
	int freeSeen = 0;
	for (std::size_t k = 1; k <= 10 && freeSeen < WalkerCount; ++k) {
		if (Walkers[k].Npc == Npc && Walkers[k].InUse != 0) return static_cast<std::int32_t>(k);
		if (Walkers[k].InUse == 0) ++freeSeen;
	}
	return 0;
}

void TEventManage::ClearWalkers()
{
	RouteActive = 0;
	WalkerCount = 0;
	Walkers.fill({});
}

// All three values must match a row, and 0 means there is no variant. In scene 12265, NPC 14548
// gives 2 for key 3 and 1 for key 4.
std::uint8_t TEventManage::VoiceVariant(std::uint16_t Scene, std::uint32_t NpcId, std::uint8_t VoiceKey)
{
	struct Row {
		std::uint16_t scene;
		std::uint32_t npc;
		std::uint8_t key, value;
	};
	static constexpr Row kRows[] = { { 12172, 14081, 1, 2 }, { 12265, 14548, 3, 2 }, { 12265, 14548, 4, 1 },
		{ 12284, 14552, 2, 1 }, { 12454, 14081, 7, 1 }, { 12508, 65535, 9, 1 }, { 60001, 14162, 1, 1 } };
	for (const Row &r : kRows)
		if (r.scene == Scene && r.npc == NpcId && r.key == VoiceKey) return r.value;
	return 0;
}

// Sends only while a battlefield exists and the watched id is the player's own; a WatchedId of 0
// is ruled out first.
void TEventManage::OnBattleTalkClick()
{
	if (EventHosts().BattleFieldExists() && WatchedId != 0 && Player != nullptr
	    && WatchedId == static_cast<std::int32_t>(Player->Id))
		EventHosts().Send(86, 2);
}

// The NPC's id is tested first, then its slot in the scene, and the door last. The cases below are
// slot numbers, not NPC ids. An empty text means that no notice applies.
std::string TEventManage::RefusalNoticeText() const
{
	const TMapNpc *npc = EventMapNpc(TriggerNpc);
	if (npc != nullptr && npc->Id == 15162) return "Sun/Wed/Fri evening events are held 7 to 9 PM";
	switch (TriggerNpc) {
	case 4: return "Group PVP on Sun 7:00 to 9:00 PM";
	case 3: return "Chaos Arena on Wed 7:00 to 9:00 PM";
	case 5: return "Ring Battle on Fri 7:00 to 9:00 PM";
	case 14: return "Redeem reward after Friday event is over";
	default: break;
	}
	if (TriggerDoor == 8) return "Sun/Wed/Fri evening events are held 7 to 9 PM";
	return {};
}

} // namespace orvel

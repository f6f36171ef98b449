// The player's city's host in the running client (composition root): the local player,
// the notice windows, the chat box, the send queue and the tables; the city manager's
// factory and the local player's building placement manager it works on.
#include <array>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "data/DataTables.h"
#include "data/TFBuilding.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "features/village/CityHost.h"
#include "features/village/Yorva_Architecture.h"
#include "features/village/Yorva_Inhabitants.h"
#include "features/village/Yorva_Road.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_Village.h"
#include "features/village/Yorva_WorldVillage.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/HudShell.h"
#include "hud/HudWindows.h"
#include "hud/Zello_MainBtnForm.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "rules/EquipChecks.h"
#include "rules/ItemSetRules.h"
#include "rules/PlayerSmallHandlers.h"
#include "rules/RuleActors.h"
#include "shell/Managers.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/village/VillageWiring.h"
#include "world/FrameClock.h"
#include "world/IdKinds.h"
#include "world/Kestu_Map.h"
#include "features/guild/TownRecordForm.h"
#include "features/guild/CityShopForms.h"
#include "features/guild/StructChgHotKey.h"

namespace orvel {

namespace {

// Hosts the player's city: it carries the city manager's questions, events and messages to the
// player, map, windows and connection, and owns the placement grid the city stands on. The
// factory's object publishes its city in gCity; WiredCity hands it out after renewing its tables,
// elements and grid. Events go first to WiredCityHost::Event, and those it does not handle go on
// to CityWindowEvent. The grid is made on first request and replaced by RenewArchitecture, so
// pointers to it must not be kept across that call.
TStructManage *gCity = nullptr;

// Declared ahead because the host's Event passes on what it does not handle itself. It answers
// true for an event it knows, even if the window concerned does not exist.
bool CityWindowEvent(CityEvent E, std::int32_t Value);

// Most of what the host reaches may be absent, such as the player before entry or a window not yet
// made. Questions then get a neutral answer and orders do nothing, so the city need not check for
// itself. The exceptions are the named dialogue boxes, whose absence throws.
class WiredCityHost final : public CityHost {
public:
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::uint16_t PlayerMap() const override { return Player != nullptr ? Player->MapNo : 0; }
	std::int32_t PlayerX() const override { return Player != nullptr ? Player->MapX : 0; }
	std::int32_t PlayerY() const override { return Player != nullptr ? Player->MapY : 0; }
	void PutPlayer(std::int32_t X, std::int32_t Y) override
	{
		if (Player == nullptr) return;
		// Walking stops first, so the old route does not carry on from the new place; then the
		// view and the player with the partners move to the same point.
		Player->StopWalking(0);
		if (TMap *map = SceneMap()) map->CenterView(X, Y);
		Player->PlaceWithPartners(X, Y);
	}
	// The city's fire flag: set while the fire brigade is out on the roads.
	bool FireBrigadeOut() const override { return fireBrigade_; }
	void SetFireBrigadeOut(bool Out) override { fireBrigade_ = Out; }
	void SetRoadWalkTarget(std::int32_t X, std::int32_t Y) override
	{
		// The city's walk target for the roads is the point where the fire starts.
		if (TRoadManage *roads = WiredRoads()) roads->SetFireStart(X, Y);
	}
	void SetProtection(bool Active, bool Second) override
	{
		protection_ = Active;
		protectionSecond_ = Second;
	}
	void SetProtectionSecond(bool Second) override { protectionSecond_ = Second; }
	// A copy of both flags, which CityProtectionFlags hands to code outside the city.
	CityProtection Protection() const { return { protection_, protectionSecond_ }; }
	// The robot-base pictures show unless the player's mode byte (5) hides them.
	// No message or Part sets that byte to 5: searched "mode byte", "robot-base", the player's
	// fields; the visitor's mode (0 to 4) and the sprite sets' program-wide mode are others.
	std::uint8_t PlayerMode() const override { return 0; }
	bool PlayerLocked() const override { return Player != nullptr && Player->ActionLock != 0; }
	bool PlayerFighting() const override { return Player != nullptr && Player->FightState != 0; }
	bool CityAttacked() const override { return PlayerSmall().CityAttacked != 0; }
	std::int32_t PlayerMapKind() const override
	{
		// The kind is derived from the player's id, not from the map the player is on.
		return Player != nullptr ? IdKindOf(static_cast<std::int32_t>(Player->Id)) : 0;
	}
	void Confirm(CityQuestionBox Box, std::string_view Text, std::function<void()> OnOk,
	    std::function<void()> OnCancel) override
	{
		// The main question does nothing when its box is missing, while the three others go
		// through NamedTalkBox, which throws. Whichever box is used, the callbacks are moved into
		// it.
		switch (Box) {
		case CityQuestionBox::Main:
			return AskCityQuestion(Text, std::move(OnOk), std::move(OnCancel));
		case CityQuestionBox::Strategy:
			return AskInCityBox(kStrategyDialog, Text, std::move(OnOk), std::move(OnCancel));
		case CityQuestionBox::Demolish:
			return AskInCityBox(kSecondDialogue, Text, std::move(OnOk), std::move(OnCancel));
		case CityQuestionBox::MoveForPoints:
			return AskInCityBox(kMoveForPointsDialog, Text, std::move(OnOk), std::move(OnCancel));
		}
	}
	void ChooseBuilding(std::string_view First, std::string_view Second, std::function<void(int)> OnChoose) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (box == nullptr) return;
		// Ask uses this same box with the player as speaker, so the speaker is taken away before
		// the choices appear.
		box->SetSpeaker(nullptr, false, false);
		// The choices travel as one string in which each line ends with a carriage return.
		box->ShowChoices("Select building", std::string(First) + "\r" + std::string(Second) + "\r",
		    [box, choose = std::move(OnChoose)](std::int32_t k) {
			    // The list counts its lines from 0.
			    box->Hide();
			    // The caller counts from 1: the first line, k = 0, is reported as 1 and the second
			    // as 2. The box is already hidden by now, so a question that choose opens in it
			    // stays open.
			    choose(k + 1);
		    },
		    [] {}, false);
	}
	void AskAction(std::string_view Text, std::string_view OkPicture, std::function<void()> OnOk,
	    std::function<void()> OnMove) override
	{
		TJarvo_TalkMsgFormPlus *box = &NamedTalkBox(kStrategyDialog);
		// An empty OnMove gives the plain question. Otherwise a third callback is passed along and
		// the close button takes the picture for moving the building.
		if (!OnMove) {
			box->ShowMessage(Text, false, std::move(OnOk), nullptr);
		} else {
			box->ShowMessage3(Text, false, std::move(OnOk), nullptr, std::move(OnMove));
			SetTalkButtonPicture(box->CloseButton, "Btn_MoveBuild");
		}
		SetTalkButtonPicture(box->OkButton, OkPicture);
	}
	void SendChangeText(std::string Body) override
	{
		if (StructChgInfo == nullptr) return;
		// The text must be in place before the send, which takes no body of its own;
		// CityChangeText hands this text out. Without the window neither happens.
		StructChgInfo->OutText = std::move(Body);
		SendCityMessage(kCityKind, 7);
	}
	bool PlayerArrived() const override
	{
		// Both must hold: the player is not marked as standing, and the route is used up, as with
		// index 12 on a route of length 12.
		return Player != nullptr && Player->Standing == 0 && Player->RouteIndex >= Player->RouteLength;
	}
	// The character manager's world-village mode byte: on, as nothing ever clears it.
	// No message or Part sets or clears it: searched "world-village mode", "village mode", the
	// character manager's fields and the kind-92 and village messages.
	bool WorldVillageMode() const override { return true; }
	bool TeleportBlocked() const override { return IsTeleportBlocked(); }
	bool InTeam() const override { return Player != nullptr && Player->TeamState != 0; }
	std::int32_t TotalLevel() const override
	{
		return Player != nullptr ? orvel::TotalLevel(Player->Level, Player->GetAttr(attr::Rebirth)) : 0;
	}
	bool InCastleSiegeBattle() const override
	{
		// States 0 and 4 rule out a siege before the battle field is asked at all.
		const std::uint8_t state = LocalFightState();
		return state != 0 && state != 4 && FightField != nullptr && FightField->IsCastleSiegeBattle();
	}
	void StopWalking() override
	{
		if (Player != nullptr) Player->StopWalking(0);
	}
	void WalkTowardsPointer() override
	{
		if (Player == nullptr) return;
		// The walk target is set to the player's own position after this call; set before it, the
		// values could be overwritten by the new walk.
		Player->WalkToPointer();
		Player->WalkTargetX = Player->MapX;
		Player->WalkTargetY = Player->MapY;
	}
	void Ask(std::string_view Text, std::function<void()> OnOk) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		// The player is the speaker shown in the box, so without a player no question is asked.
		if (box == nullptr || Player == nullptr) return;
		const TCharacterTalkFigure speaker = PlayerSpeaker(*Player);
		box->SetSpeaker(&speaker, true, true);
		box->ShowMessage(Text, false, std::move(OnOk), nullptr);
	}
	// The guard grows to the building's level unless its record has no base statistics to
	// grow from (`THuman.GrowStatsToLevel`), when it keeps its own level.
	std::int32_t GrownGuardLevel(std::uint16_t NpcId, std::int32_t Level) override
	{
		// Level 0 asks for the record's own level. Without the table there is nothing to compare
		// with, and Level comes back unchanged.
		if (FNpc == nullptr || Level == 0) return FNpc != nullptr ? FNpc->GetNpcRecord(NpcId).Level : Level;
		const rNpcRec &r = FNpc->GetNpcRecord(NpcId);
		std::int64_t sum = 0;
		for (const auto v : r.BaseStats)
			sum += v;
		// With a record level of 40 and a building level of 60 the answer is 60, or 40 when the
		// base statistics add up to 0.
		return sum != 0 ? Level : r.Level;
	}
	// Without the event manager the city counts as being in stage 1.
	std::uint8_t CityStage() const override { return EventManage != nullptr ? EventManage->CityStage : 1; }
	void SetCityStage(std::uint8_t Stage) override
	{
		if (EventManage != nullptr) EventManage->CityStage = Stage;
	}
	// The stage's ground picture becomes the map's background with its size; the map frame
	// hides, its picture being the old ground.
	void LoadGround(std::string_view Name) override
	{
		TMap *map = SceneMap();
		TJarvo_CachePicDB *cache = GetPicCache();
		if (map == nullptr || cache == nullptr || map->BackPics.empty()) return;
		// The cache is asked first, then the archives, then the cache again for the index of what
		// was loaded.
		std::int32_t index = cache->FindJpgPic(Name);
		if (index == -1) {
			cache->LoadPicFromArchives(Name, 1, 0, true);
			index = cache->FindJpgPic(Name);
		}
		// A picture that cannot be found leaves the old ground, its size and the map frame
		// untouched.
		if (index == -1) return;
		// Index, width and height change together, as the map's size has to match the picture
		// shown.
		map->BackPicIndex[0] = index;
		map->Width = cache->GetJpgPicWidth(index);
		map->Height = cache->GetJpgPicHeight(index);
		if (MainMapFrame != nullptr) MainMapFrame->HideMap();
	}
	std::int32_t ActiveArmyUnits(int Slot) const override
	{
		// Army slots run from 1 to 3, and an inactive army counts as 0 units whatever its Forces
		// say.
		if (VillageStrategicMap == nullptr || Slot < 1 || Slot > 3) return 0;
		const ArmySlot &a = VillageStrategicMap->Armies[static_cast<std::size_t>(Slot)];
		return a.Active != 0 ? a.Forces : 0;
	}
	// A full world offers robbing built cities.
	bool VillageFlagged(std::int32_t Village) const override
	{
		// The order matters: the village number is checked before it is used to look up the owner
		// and to index Built. The city must also have an owner and a Built value of exactly 1.
		const TWorldVillageManage *v = WorldVillageManage;
		return v != nullptr && v->VillageCount >= kMaxVillages && TWorldVillageManage::IsValidVillage(Village)
		    && v->GetOwnerId(Village) != 0 && v->Built[static_cast<std::size_t>(Village)] == 1;
	}
	std::string OwnerName(std::int32_t PlayerId) const override
	{
		return WorldVillageManage != nullptr ? WorldVillageManage->GetOwnerName(PlayerId) : std::string();
	}
	void Notice(std::string_view Text, std::int32_t DurationMs) override { ShowNoticeText(Text, DurationMs); }
	void Notice2(std::string_view Text, std::int32_t DurationMs) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice) box->ShowText(Text, DurationMs, false, false);
	}
	void ChatLine(std::string_view Text) override { HudAddSystemLine(Text, 0); }
	void TownLog(std::string_view Text, double Time) override
	{
		if (TownRecordForm == nullptr) return;
		TownRecordForm->AddTownMessage(Text, Time);
		// Marked after the line is added, so the mark stands for a line already in the log.
		TownRecordForm->MarkNew();
	}
	void AddTownTax(std::int32_t Tax) override
	{
		if (TownRecordForm != nullptr) TownRecordForm->TaxTotal += Tax;
	}
	void AddTownPopulation(std::int32_t People) override
	{
		if (TownRecordForm != nullptr) TownRecordForm->PopulationTotal += People;
	}
	void PlaySound(std::string_view File) override { PlaySoundEffect(File); }
	void Send(std::uint8_t Kind, std::uint8_t Sub) override { SendCityMessage(Kind, Sub); }
	void Event(CityEvent E, std::int32_t Value) override
	{
		// Fetched once for all the road cases, and null while there is no road manager. The
		// inhabitants' managers are fetched in their own cases, under the same rule that an absent
		// one means no work.
		TRoadManage *roads = WiredRoads();
		switch (E) {
		case CityEvent::RefreshRoads:
			if (roads != nullptr) roads->RespawnWalkers();
			break;
		case CityEvent::RebuildRoadNetwork:
			if (roads != nullptr) roads->RequestRefresh(0);
			break;
		case CityEvent::RemoveRoadPiece:
			if (roads != nullptr) roads->RemoveRoad(Value);
			break;
		// Roads and air units are reset independently, so one missing manager does not keep the
		// other from its reset.
		case CityEvent::ResetRoadsAndAir:
			if (roads != nullptr) roads->Reset();
			if (TAirManage *air = WiredAirUnits()) air->Reset();
			break;
		case CityEvent::RefreshFarmers:
			if (TFarmerManage *farmers = WiredFarmers()) farmers->Rebuild();
			break;
		case CityEvent::AddFarmer:
			if (TFarmerManage *farmers = WiredFarmers()) farmers->AddFarm(Value);
			break;
		case CityEvent::RemoveFarmer:
			if (TFarmerManage *farmers = WiredFarmers()) farmers->RemoveFarm(Value);
			break;
		case CityEvent::AddAirWorker:
			if (TAirManage *air = WiredAirUnits()) air->AddDock(Value);
			break;
		case CityEvent::RemoveAirWorker:
			if (TAirManage *air = WiredAirUnits()) air->RemoveDock(Value);
			break;
		case CityEvent::AddStudent:
			if (TStudentManage *students = WiredStudents()) students->SpawnStudents(Value);
			break;
		case CityEvent::RemoveStudent:
			if (TStudentManage *students = WiredStudents()) students->RemoveStudentsOf(Value);
			break;
		case CityEvent::ResetStudents:
			if (TStudentManage *students = WiredStudents()) students->ClearAll();
			break;
		// Both events share one path; the bar gets 1 with a city and 0 without.
		case CityEvent::ArrangeWithCity:
		case CityEvent::ArrangeWithoutCity:
			if (TZello_MainBtnForm *bar = HudWindows().MainBtnForm)
				bar->ArrangeButtons(E == CityEvent::ArrangeWithCity ? 1 : 0);
			break;
		case CityEvent::HideEquipWindow:
			if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
			break;
		case CityEvent::ListIncomingAttacks:
			if (VillageStrategicMap != nullptr) {
				VillageStrategicMap->ListIncomingToChat();
				VillageStrategicMap->ListBaseAttacksToChat();
			}
			break;
		case CityEvent::HideStrategicMap:
			if (VillageStrategicMap != nullptr && VillageStrategicMap->Visible) VillageStrategicMap->Hide();
			break;
		case CityEvent::RefreshPublicBuilding:
			PlacePublicBuilding();
			break;
		// Value is narrowed to a byte here, so it has to fit in 0 to 255. The owner is taken from
		// the current city, not from the event.
		case CityEvent::SetBuiltByOwner:
			if (WorldVillageManage != nullptr && gCity != nullptr)
				WorldVillageManage->SetBuiltByOwner(gCity->OwnerId, static_cast<std::uint8_t>(Value));
			break;
		// The rest concerns the building windows. An event unknown there too is dropped, as the
		// answer is not looked at.
		default:
			CityWindowEvent(E, Value);
			break;
		}
	}
	void Forward(CityRoute Route, net::BodyReader &Body) override
	{
		// Route has a single value, so at most one of these lines reads the body. If the target
		// window does not exist, the body stays unread.
		if (Route == CityRoute::CityAttack) PlayerSmall().RevCityAttack(Body);
		if (Route == CityRoute::Shop && ShopInfoForm != nullptr) ShopInfoForm->ShowResult(Body);
		if (Route == CityRoute::Sale && ShopSaleForm != nullptr) ShopSaleForm->ShowResult(Body);
		if (Route == CityRoute::Roads) ReceiveRoadMessage(Body);
		if (Route == CityRoute::AutoRepairState && SelectedStructForm != nullptr) SelectedStructForm->SetAutoRepairState(Body);
		if (Route == CityRoute::ProtectState && SelectedStructForm != nullptr) SelectedStructForm->SetProtectState(Body);
		if (Route == CityRoute::Cards) ReceiveVillageCardMessage(Body);
	}
	bool ActionWindowShown() const override { return StructChgForm != nullptr && StructChgForm->Visible; }
	void AskBuy(std::string_view Text) override
	{
		// The callbacks look up the window when a button is pressed, not when the question is
		// asked, so a window destroyed in between is not touched if its global is null.
		AskCityQuestion(Text, [] {
			if (StructChgForm != nullptr) StructChgForm->ConfirmBuy();
		}, [] {
			if (StructChgForm != nullptr) StructChgForm->DeclineBuy();
		});
	}
	void DrawTextBox(
	    std::int32_t X, std::int32_t Y, std::int32_t Width, std::uint32_t Colour, std::string_view Text) override
	{
		TKilpa_Chinese::DrawTextBox(X, Y, 0, Colour, 0, Width, 12, Text);
	}
	void DrawHintLine(std::int32_t X, std::int32_t Y, std::string_view Text) override
	{
		TKilpa_Chinese::DrawTextLine(X, Y, 2, 0xFFFFFF, 0, 176, 18, Text);
	}
	std::int32_t ViewLeft() const override { return SceneMap() != nullptr ? SceneMap()->ViewLeft : 0; }
	std::int32_t ViewTop() const override { return SceneMap() != nullptr ? SceneMap()->ViewTop : 0; }
	std::int32_t TaskWindowSlot() const override
	{
		// Slot 0 means that no task window is showing; a hidden window's old building does not
		// count.
		return StructChgInfo != nullptr && StructChgInfo->Visible ? StructChgInfo->Building : 0;
	}
	std::string ItemName(std::uint16_t Id) const override
	{
		return FItem != nullptr ? FItem->GetItemName(Id) : std::string();
	}
	std::string NpcName(std::uint16_t Id) const override
	{
		return FNpc != nullptr ? FNpc->GetNpcName(Id) : std::string();
	}
	std::uint16_t CityCardItem(std::uint16_t Card) const override { return CityCardItemId(Card); }
	std::string ResourceText(std::int32_t Id) const override
	{
		// Only these two ids have a text; any other gives an empty one. The texts are written as
		// byte escapes, so the source file's encoding does not affect them.
		if (Id == 65171) return "\xBC\x57\xA5\x5B";
		if (Id == 65172) return "\xB4\xEE\xA4\xD6";
		return {};
	}
	double Now() const override { return platform::Now(); }
	std::uint32_t FrameTick() const override { return FrameClock; }

private:
	bool fireBrigade_ = false;
	// These flags live in the one static host, so they outlast a city manager and hold until they
	// are set again.
	bool protection_ = false, protectionSecond_ = false;
};

// Whether the selected-building window shows the building at a position.
bool SelectedIsAt(const TStructManage &City, std::int32_t Position)
{
	// Slot 0 means that no building stands there. Without the check, an empty position would match
	// a window whose SelectedSlot is 0.
	const std::uint16_t slot = City.SlotOfPos(Position);
	return slot != 0 && SelectedStructForm != nullptr && SelectedStructForm->SelectedSlot == slot;
}

// The building windows follow the city's changes.
bool CityWindowEvent(CityEvent E, std::int32_t Value)
{
	// Read straight from gCity, so the links stay as WiredCity last set them.
	TStructManage *city = gCity;
	switch (E) {
	case CityEvent::HideChangeWindow:
		if (StructChgForm != nullptr && StructChgForm->Visible) StructChgForm->Hide();
		return true;
	case CityEvent::HideProductionAndBar:
		if (StructProduceForm != nullptr) StructProduceForm->Hide();
		if (StructBottomForm != nullptr) StructBottomForm->Hide();
		return true;
	case CityEvent::SelectSlot:
		if (SelectedStructForm != nullptr) SelectedStructForm->SelectedSlot = Value;
		return true;
	case CityEvent::ShowTaskInfo:
		if (StructChgInfo != nullptr) {
			// Value is already a slot here, whereas ShowTaskWindow gets a position and has to
			// convert it.
			StructChgInfo->Building = Value;
			StructChgInfo->Show();
		}
		return true;
	case CityEvent::ShowTaskWindow:
		// A started task shows again only for the building the player has selected.
		if (StructChgInfo != nullptr && city != nullptr && SelectedIsAt(*city, Value)) {
			StructChgInfo->Building = city->SlotOfPos(Value);
			StructChgInfo->Show();
		}
		return true;
	case CityEvent::HideTaskWindow:
		// Value 0 hides the window whatever it shows; otherwise it must show that building, so an
		// event for slot 7 leaves a window on slot 9 open.
		if (StructChgInfo != nullptr && (Value == 0 || StructChgInfo->Building == Value)) StructChgInfo->Hide();
		return true;
	case CityEvent::LoadProduction:
		if (StructProduceForm == nullptr || city == nullptr) return true;
		// Position 0, or one without a record, has no products, so the window hides and does not
		// keep an older list.
		if (const rPlacedBuildingRec *r = Value != 0 ? city->RecordAt(Value) : nullptr)
			StructProduceForm->LoadProducts({ r->Id }, Value);
		else
			StructProduceForm->Hide();
		return true;
	case CityEvent::ReopenProduction:
		// Only the selected building's own list, or one whose locked product the new level frees.
		if (SelectedStructForm != nullptr && city != nullptr) {
			const rPlacedBuildingRec *r = city->RecordAt(Value);
			if (SelectedIsAt(*city, Value) || (r != nullptr && SelectedStructForm->IsUnlockedBy(r->Id, r->Level)))
				SelectedStructForm->ReopenProduction();
		}
		return true;
	case CityEvent::TrainAt:
		if (SelectedStructForm != nullptr) {
			// The slot is set before the list reopens, as ReopenProduction takes no building and
			// works from the window's own state.
			SelectedStructForm->SelectedSlot = Value;
			SelectedStructForm->ReopenProduction();
		}
		if (StructChgForm != nullptr) {
			// A target left from an earlier use is cleared before the window turns to the new
			// building and shows.
			StructChgForm->ClearTarget();
			StructChgForm->Building = Value;
			StructChgForm->Show();
		}
		return true;
	case CityEvent::RefreshSpecials:
	// Both events lead to the same refresh.
	case CityEvent::RestartSpecials:
		if (SelectedStructForm != nullptr) SelectedStructForm->RefreshSpecials();
		return true;
	case CityEvent::RefreshBuyButton:
		if (StructChgForm != nullptr && StructChgForm->Visible) StructChgForm->RefreshBuyButton();
		return true;
	case CityEvent::ShowBuyButton:
		if (StructChgForm != nullptr) StructChgForm->BuyButton->Visible = true;
		return true;
	case CityEvent::LayoutSelectedButtons:
		if (SelectedStructForm != nullptr) {
			SelectedStructForm->ShowToggles();
			SelectedStructForm->DecideButtons();
		}
		return true;
	case CityEvent::ClearCityWindows:
		if (SelectedStructForm != nullptr) SelectedStructForm->ClearSelection();
		// The windows are of different classes, so the list holds them by their common base; any
		// of them may be missing.
		for (TJarvo_GrBasic *w : std::initializer_list<TJarvo_GrBasic *> { StructProduceForm, StructBottomForm,
		         StructChgForm, StructChgInfo })
			if (w != nullptr) w->Hide();
		return true;
	case CityEvent::SetRebuildFlag:
		if (StructChg_HotKey != nullptr) StructChg_HotKey->OverhaulAvailable = static_cast<std::uint8_t>(Value);
		return true;
	case CityEvent::ShowHotKeyBar:
		if (StructChg_HotKey != nullptr) StructChg_HotKey->Show();
		return true;
	case CityEvent::PointSoldierWindow:
		if (MakeSoldierForm == nullptr) return true;
		// A slot only points the window at a building and does not show it; 0 hides it.
		if (Value != 0)
			MakeSoldierForm->Building = Value;
		else if (MakeSoldierForm->Visible)
			MakeSoldierForm->Hide();
		return true;
	case CityEvent::HideSoldierInfo:
		Windows().Hide("SoldierInfoForm");
		return true;
	case CityEvent::ShowSoldierInfo:
		// The soldier information gives way to the production and soldier windows and appears only
		// while neither is visible.
		if (!(StructProduceForm != nullptr && StructProduceForm->Visible) && !(MakeSoldierForm != nullptr && MakeSoldierForm->Visible))
			Windows().Show("SoldierInfoForm");
		return true;
	default:
		return false;
	}
}

// Static, so the pointer that each city manager holds stays valid for that manager's whole life.
WiredCityHost gCityHost;
// The local player's building placement manager; every world entry makes a fresh one.
std::unique_ptr<TArchitectureMng> gArchitecture;

// The placement manager with the scene elements the caller looked up.
TArchitectureMng &ArchitectureWith(TSwmData *elements)
{
	// Made on first request, so callers need not check for null or care whether a world entry has
	// happened yet. A grid made here is set up with SetUpForPlayer, one made by RenewArchitecture
	// with SetUpForEntry.
	if (!gArchitecture) {
		gArchitecture = std::make_unique<TArchitectureMng>();
		gArchitecture->SetUpForPlayer(FItem);
	}
	// The tables load after the managers are made.
	gArchitecture->SetLooks(FBuilding, elements);
	// The item table is set again on each call, since it may have been null when the grid was
	// made.
	gArchitecture->SetItemTable(FItem);
	return *gArchitecture;
}

// For callers that have not looked up the scene elements; WiredCity has, and calls
// ArchitectureWith directly.
TArchitectureMng &Architecture() { return ArchitectureWith(SceneElements()); }

class CityManagerObject final : public ManagerObject {
public:
	CityManagerObject()
	{
		// Host and grid are set before the city is published, so code that finds it through gCity
		// finds it ready to use.
		city.SetHost(&gCityHost);
		city.SetGrid(&Architecture());
		gCity = &city;
	}
	~CityManagerObject() override
	{
		// Only the city still published is withdrawn. If a newer manager has already taken gCity,
		// destroying this one must leave that entry alone.
		if (gCity == &city) gCity = nullptr;
	}
	TStructManage city;
};

} // namespace

TStructManage *WiredCity()
{
	if (gCity != nullptr) {
		// Asked many times a frame: the elements are looked up once for both.
		TSwmData *elements = SceneElements();
		// Renewed on each request because the tables load after the managers are made and the grid
		// is replaced at world entry.
		gCity->SetTables(FBuilding, FNpc);
		gCity->SetMutableBuildings(FBuilding);
		gCity->SetElements(elements);
		gCity->SetGrid(&ArchitectureWith(elements));
	}
	return gCity;
}

// Gives the city as last linked, without the renewal WiredCity does, so its tables or grid may be
// older.
TStructManage *WiredCityBuildings() { return gCity; }

CityProtection CityProtectionFlags() { return gCityHost.Protection(); }

std::optional<std::pair<std::int32_t, std::int32_t>> CityBuildingDurability(std::int32_t Slot)
{
	TStructManage *city = WiredCity();
	const TGdStruct *s = city != nullptr ? city->StructAt(Slot) : nullptr;
	// The slot leads to the structure, its position to the record. A BuildingId of 0 marks an
	// empty slot, which ends in no value.
	const rPlacedBuildingRec *r = s != nullptr && s->BuildingId != 0 ? city->RecordAt(s->Position) : nullptr;
	if (r == nullptr || FBuilding == nullptr) return std::nullopt;
	// The current durability comes first, then the full one, for which the building's cost at its
	// level serves: 300 left of a cost of 500 gives {300, 500}.
	return std::pair<std::int32_t, std::int32_t> { r->Durability, FBuilding->GetBuildingCost(r->Id, r->Level) };
}

void SendCityMessage(std::uint8_t Kind, std::uint8_t Sub)
{
	// Without a connection the message is dropped, and the caller is not told.
	if (net::FConnect != nullptr) net::FConnect->SendMessage(Kind, Sub, 0);
}

void SetTalkButtonPicture(TJarvo_FixedButton *Button, std::string_view Picture)
{
	if (Button == nullptr) return;
	// The button's own place and size are passed back in, so only the picture is meant to change.
	Button->Setup(Picture, Button->Left, Button->Top, Button->Width, Button->Height, true, 0, 0, Button->Width,
	    Button->Height);
}

void AskCityQuestion(std::string_view Text, std::function<void()> OnOk, std::function<void()> OnCancel)
{
	// When the main dialogue is missing, neither callback runs, so callers must not count on an
	// answer.
	if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) box->ShowMessage(Text, false, std::move(OnOk), std::move(OnCancel));
}

TJarvo_TalkMsgFormPlus &NamedTalkBox(std::string_view Global)
{
	// The window creation makes every box these questions use; a missing one is a wiring fault.
	auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(Global));
	// The cast also gives null for a window of another class under that name, so that case throws
	// as well.
	if (box == nullptr) throw std::logic_error("the dialogue box " + std::string(Global) + " was never made");
	return *box;
}

void AskInCityBox(std::string_view Global, std::string_view Text, std::function<void()> OnOk,
    std::function<void()> OnCancel)
{
	// Throws if the box does not exist, unlike AskCityQuestion, which then does nothing.
	NamedTalkBox(Global).ShowMessage(Text, false, std::move(OnOk), std::move(OnCancel));
}

// Reads the same OutText as CityChangeText, which SendChangeText fills in, so the latest text
// written there serves both.
std::string CityCompletionText() { return StructChgInfo != nullptr ? StructChgInfo->OutText : std::string(); }
std::string CityBuyText() { return StructChgForm != nullptr ? StructChgForm->BuyBody : std::string(); }
std::string CityChangeText() { return StructChgInfo != nullptr ? StructChgInfo->OutText : std::string(); }

std::string CityRequestBody() { return gCity != nullptr ? gCity->RequestBody : std::string(); }

void ResetCityForEntry()
{
	if (TStructManage *city = WiredCity()) {
		// City and grid are emptied together, so that no placement stays behind for a city that
		// has been reset. With no city manager the grid is left alone.
		city->ResetCity();
		Architecture().Clear();
	}
}

// Never null, as the grid is made when there is none, but the pointer goes stale at the next
// RenewArchitecture.
TArchitectureMng *WiredArchitecture() { return &Architecture(); }

std::vector<GridPoint> CityWalkPath(std::int32_t FromX, std::int32_t FromY, std::int32_t ToX, std::int32_t ToY)
{
	TArchitectureMng &m = Architecture();
	const TDiamondGrid &g = m.Grid();
	constexpr int kMost = 70;
	// One entry more than the longest path, because the path is read from index 1 and entry 0 is
	// left out.
	std::array<GridPoint, kMost + 1> path {};
	int count = 0;
	// The search works relative to the grid's origin, so OX and OY are taken off both ends: X 800
	// with an OX of 300 goes in as 500.
	m.FindPath({ FromX - g.OX, FromY - g.OY }, { ToX - g.OX, ToY - g.OY }, 1, kMost, count, path, m.CityFloor());
	// A count outside 1 to 70 gives an empty path, which also keeps the copy below within the
	// array.
	if (count <= 0 || count > kMost) return {};
	m.CellsToPixels(path, count);
	// A count of 3 returns entries 1, 2 and 3, by now turned from cells into pixels.
	return { path.begin() + 1, path.begin() + 1 + count };
}

void RenewArchitecture()
{
	// The assignment destroys the old grid, so every pointer to it is stale from here on.
	gArchitecture = std::make_unique<TArchitectureMng>();
	gArchitecture->SetUpForEntry(FItem);
	// The city still points to the destroyed grid and gets the new one at once. The roads need no
	// such step, as LinkedRoads renews their link on each use.
	if (gCity != nullptr) gCity->SetGrid(&Architecture());
}

void InstallCityManagerFactory()
{
	// This only installs; the factory is taken out again by setting a null one under the same
	// name.
	SetManagerFactory("TStructManage", [] { return std::make_unique<CityManagerObject>(); });
}

} // namespace orvel

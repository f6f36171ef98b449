// The building windows of the player's city in the running client (composition root): their
// host, their classes and the building items.
#include <memory>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFBuilding.h"
#include "features/guild/CityShopForms.h"
#include "features/guild/StructChgHotKey.h"
#include "features/village/Drobi_VillageCardManage.h"
#include "features/village/MillForm.h"
#include "features/village/SoldierInfoForm.h"
#include "features/village/VillageCardForm.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_Road.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_Village.h"
#include "items/Kestu_ThingLists.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "items/Kestu_ThingManage.h"
#include "minigames/TSportManage.h"
#include "rules/PlayerSmallHandlers.h"
#include "shell/ItemShell.h"
#include "shell/WindowDirectory.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {

namespace {

// The mill window on the mill at a city position.
void OpenMillAt(int Position)
{
	// City positions count from 1, so 0 is refused like one above MaxPos. Slot has to be set
	// before Open, which is not told the mill's position.
	if (MillForm == nullptr || Position < 1 || Position > TStructManage::MaxPos) return;
	MillForm->Slot = static_cast<std::uint8_t>(Position);
	MillForm->Open();
}

// A window that is missing or hidden gives an empty rectangle, so a caller can ask for the bounds
// without first checking whether the window is open.
TRect BoundsWhenShown(std::string_view Global)
{
	const TJarvo_GrBasic *w = Windows().Find(Global);
	if (w == nullptr || !w->Visible) return {};
	return w->GetScreenBounds();
}

// Nothing is stored in this host. The city, the player and the windows are looked up at each call,
// so the answers stay right when one of them is made later or goes away.
class WiredCityWindowHost final : public CityWindowHost {
public:
	TStructManage *City() const override { return WiredCity(); }
	bool OnCityMap() const override { return Player != nullptr && IsCityMapNo(Player->MapNo); }
	bool PlayerInBattle() const override { return Player != nullptr && Player->FightState != 0; }
	bool MinigameRunning() const override { return SportGameNo() != 0; }
	bool CityAttacked() const override { return PlayerSmall().CityAttacked != 0; }
	void Notice(std::string_view Text, std::int32_t DurationMs) override { ShowNoticeText(Text, DurationMs); }
	void Send(std::uint8_t Kind, std::uint8_t Sub) override { SendCityMessage(Kind, Sub); }
	void Ask(std::string_view Text, std::function<void()> OnOk, std::function<void()> OnCancel) override
	{
		AskCityQuestion(Text, std::move(OnOk), std::move(OnCancel));
	}
	void HideQuestion() override
	{
		// The main dialogue is shared, so this closes whatever it shows at the time, even if the
		// text did not come from a city window.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue; box != nullptr && box->Visible) box->Hide();
	}
	void PlaySound(std::string_view File) override { PlaySoundEffect(File); }
	void BringStrategicMapToFront() override
	{
		// The map is only raised when it is already visible; this call never opens it.
		if (VillageStrategicMap != nullptr && VillageStrategicMap->Visible) VillageStrategicMap->SetActive(true);
	}
	void StartCityPlacement(std::uint16_t Id, int Position) override
	{
		if (VillageStrategicMap != nullptr) VillageStrategicMap->StartCityPlacement(Id, static_cast<std::uint8_t>(Position));
	}
	TRect SoldierInfoBounds() const override { return BoundsWhenShown("SoldierInfoForm"); }
	TRect SoldierMakingBounds() const override { return BoundsWhenShown("MakeSoldierForm"); }
	void OpenShopInfo() override { Windows().Show("ShopInfoForm"); }
	void OpenMill(int Position) override { OpenMillAt(Position); }
	void ShowHotKeyBarFor(std::int32_t X, std::int32_t Y, int Position) override
	{
		TStructManage *city = WiredCity();
		// The bar is placed by the building's size as well as the given point, so a position
		// without a building leaves the bar as it was.
		const TGdStruct *s = city != nullptr ? city->StructOfPos(Position) : nullptr;
		if (StructChg_HotKey == nullptr || s == nullptr) return;
		StructChg_HotKey->ShowFor(X, Y, static_cast<std::uint8_t>(Position), s->Width, s->Height);
	}
	// The troop menu takes the building; the strategic map opens for its attack.
	void OpenAttackFrom(std::uint16_t Id) override
	{
		// The source building is set even when the strategic map is missing. OpenedForAttack is
		// set before Show, so the map already knows its purpose when it appears.
		if (SendSoldierMenu != nullptr) SendSoldierMenu->SetSourceBuilding(Id);
		if (VillageStrategicMap == nullptr) return;
		VillageStrategicMap->OpenedForAttack = 1;
		VillageStrategicMap->Show();
	}
	const TFormula *Formulas() const override { return Formula; }
	// Looks for a bag slot that holds either of the two item ids, can be used and is not locked.
	// The use and lock checks run only for a matching id. With a locked 34215 in slot 4 and a
	// free, usable 34291 in slot 9, the search passes slot 4 and returns true at slot 9.
	bool HasManifesto() const override
	{
		TThingManage &things = Items().Things();
		for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot) {
			const std::uint16_t id = Items().Lists().Bag(slot).ItemId;
			if ((id == 34215 || id == 34291) && things.CanUseSlot(slot) && things.CheckSlotLock(slot, false, 0) == 0)
				return true;
		}
		return false;
	}
};

WiredCityWindowHost gCityWindowHost;

// The structure action bar's view of the city, its windows and the player.
class WiredStructActionHost final : public StructActionHost {
public:
	// A missing city or an unused slot gives a blank record with Id 0 and not an error. The braces
	// fill ActionBarRecord by position, so their order must follow the order of its fields.
	ActionBarRecord Record(int Slot) const override
	{
		const TStructManage *city = WiredCity();
		const rPlacedBuildingRec *r = city != nullptr ? city->RecordAt(Slot) : nullptr;
		if (r == nullptr) return {};
		return { r->Id, r->X, r->Y, r->Level, r->Variant, r->State, r->Durability, r->Fire };
	}
	bool HasLook(int Slot) const override
	{
		const TStructManage *city = WiredCity();
		const rPlacedBuildingRec *r = city != nullptr ? city->RecordAt(Slot) : nullptr;
		// The record can only be non-null when the city is, so the city needs no check of its own
		// here.
		return r != nullptr && city->LookElement(city->LookOf(r->Id, 0, r->Variant)) != nullptr;
	}
	// IndexOfId gives 0 for an id that the table does not have, so 0 is never a valid index here.
	bool InTable(std::uint16_t Id) const override { return Table() != nullptr && Table()->IndexOfId(Id) != 0; }
	// The table check comes first, so an unknown id gives level 0 and its record is never asked
	// for.
	int MaxLevel(std::uint16_t Id) const override { return InTable(Id) ? Table()->GetBuildingRecord(Id).MaxLevel : 0; }
	std::int32_t FullDurability(std::uint16_t Id, int Level) const override
	{
		// Full durability is the figure that GetBuildingCost gives for this id and level; the
		// table is not asked for a separate durability value.
		return Table() != nullptr ? Table()->GetBuildingCost(Id, Level) : 0;
	}
	std::int32_t Stat(std::uint16_t Id, int Kind, int Level) const override
	{
		return Table() != nullptr ? Table()->GetBuildingStat(Id, Kind, Level) : 0;
	}
	double Gold() const override { return WiredCity() != nullptr ? WiredCity()->Gold : 0; }
	double Ore() const override { return WiredCity() != nullptr ? WiredCity()->Ore : 0; }
	// What the action bar calls food is the city's Grain.
	double Food() const override { return WiredCity() != nullptr ? WiredCity()->Grain : 0; }
	// Gives the city position that a task entry works on, or 0 for no task. Entries count from 1
	// and index Tasks directly, so element 0 is not read. An entry with Id 0 is empty, and its
	// Position is ignored even if an old value is still there.
	int TaskSlot(int Entry) const override
	{
		const TStructManage *city = WiredCity();
		if (city == nullptr || Entry < 1 || Entry > TStructManage::MaxTasks) return 0;
		const rStructTaskRec &t = city->Tasks[static_cast<std::size_t>(Entry)];
		return t.Id != 0 ? t.Position : 0;
	}
	bool TroopTaskQueued() const override { return WiredCity() != nullptr && WiredCity()->HasTroopTask(); }
	// The bar's cancel flag is stored in the city's FireReachable, so code that reads or sets that
	// field shares it with SetCancelFireFlag.
	bool CancelFireFlag() const override { return WiredCity() != nullptr && WiredCity()->FireReachable != 0; }
	void SetCancelFireFlag(bool On) override
	{
		if (TStructManage *city = WiredCity()) city->FireReachable = On ? 1 : 0;
	}
	bool InArea(int Slot, int CornerX, int CornerY, int Range) const override
	{
		return WiredCity() != nullptr && WiredCity()->FootprintInRange(Slot, { CornerX, CornerY }, Range);
	}
	bool ChangeWindowShown() const override { return StructChgForm != nullptr && StructChgForm->Visible; }
	bool StrategicMapShown() const override { return VillageStrategicMap != nullptr && VillageStrategicMap->Visible; }
	bool SearchButtonShown() const override
	{
		return SelectedStructForm != nullptr && SelectedStructForm->SearchButton->Visible;
	}
	// Walking is read as the opposite of Standing: only the value 0 counts as walking.
	bool PlayerWalking() const override { return Player != nullptr && Player->Standing == 0; }
	bool CityAttacked() const override { return PlayerSmall().CityAttacked != 0; }
	bool CityInBattle() override { return WiredCity() != nullptr && WiredCity()->IsCityInBattle(); }
	std::int32_t ViewLeft() const override { return WiredCity() != nullptr ? WiredCity()->Host()->ViewLeft() : 0; }
	std::int32_t ViewTop() const override { return WiredCity() != nullptr ? WiredCity()->Host()->ViewTop() : 0; }
	void OpenChange(int Mode) override
	{
		if (SelectedStructForm == nullptr) return;
		// Both windows get the building and the action, but only StructChgForm is shown here. The
		// cast gives the two pointers one type, which the braced list needs. The fields are set
		// before Show, so the window opens on the right building.
		for (TStructChgForm *w : { StructChgForm, static_cast<TStructChgForm *>(StructChgInfo) })
			if (w != nullptr) {
				w->Building = SelectedStructForm->SelectedSlot;
				w->Action = static_cast<std::uint8_t>(Mode);
			}
		if (StructChgForm != nullptr) StructChgForm->Show();
	}
	// Turns the panel's selected slot into a city position. These are different numbers: if slot 7
	// holds a building at position 12, the result is 12. No city, no panel or no building gives 0.
	int SelectedSlot() const override
	{
		const TStructManage *city = WiredCity();
		const TGdStruct *s = city != nullptr && SelectedStructForm != nullptr ? city->StructAt(SelectedStructForm->SelectedSlot) : nullptr;
		return s != nullptr ? s->Position : 0;
	}
	void OpenTrade() override
	{
		if (ShopInfoForm != nullptr) ShopInfoForm->Open();
	}
	void OpenSally() override
	{
		if (SimulateForm != nullptr) SimulateForm->Show();
	}
	void OpenMill(int Slot) override { OpenMillAt(Slot); }
	// The fire brigade sets out: the city's fire flag, and the walkers again so that it
	// takes the road from its station.
	void SetCeaseFire() override
	{
		TStructManage *city = WiredCity();
		// The flag is set before the walkers are made again, so the brigade already counts as out
		// when they respawn.
		if (city != nullptr && city->Host() != nullptr) city->Host()->SetFireBrigadeOut(true);
		if (TRoadManage *roads = WiredRoads()) roads->RespawnWalkers();
	}
	void SendCity(std::uint8_t Sub, std::string Body) override
	{
		// SendCityMessage takes only the kind and the sub number, so the body has to be waiting in
		// the city's RequestBody before the call. A new body replaces the one left there.
		if (TStructManage *city = WiredCity()) city->RequestBody = std::move(Body);
		SendCityMessage(kCityKind, Sub);
	}
	void Ask(std::string_view Text, std::function<void()> OnOk) override { AskCityQuestion(Text, std::move(OnOk), nullptr); }
	void Notice(std::string_view Text, std::int32_t DurationMs) override { ShowNoticeText(Text, DurationMs); }

private:
	// The building table belongs to the city, so it is null while there is no city. Each user in
	// this class has to check for that before asking it anything.
	static const TFBuilding *Table() { return WiredCity() != nullptr ? WiredCity()->Buildings() : nullptr; }
};

WiredStructActionHost gStructActionHost;

// The city card window's view of the player, the bag and the city.
class WiredVillageCardHost final : public VillageCardHost {
public:
	bool StrategicMapExists() const override { return VillageStrategicMap != nullptr; }
	bool OnCityMap() const override { return Player != nullptr && IsCityMapNo(Player->MapNo); }
	bool PlayerInBattle() const override { return Player != nullptr && Player->FightState != 0; }
	bool OwnCity() const override
	{
		const TStructManage *city = WiredCity();
		// The player's id is cast to the signed type of OwnerId, so that the two are compared as
		// the same type.
		return city != nullptr && Player != nullptr && city->OwnerId == static_cast<std::int32_t>(Player->Id);
	}
	bool FortLevel2() const override { return WiredCity() != nullptr && WiredCity()->CheckFortLevel2(false); }
	std::uint16_t BagItem(int Slot) const override
	{
		// Slots count from 1 to kBagSlots. One outside that range reads as item 0, the same as no
		// item, and does not reach the list.
		return Slot >= 1 && Slot <= TPlayerItems::kBagSlots ? Items().Lists().Bag(Slot).ItemId : 0;
	}
	std::uint8_t CellState(int Slot) const override
	{
		return Slot >= 1 && Slot <= TPlayerItems::kBagSlots ? Items().Lists().SlotState(Slot).LockCode : 0;
	}
	void SetCellState(int Slot, std::uint8_t State) override
	{
		// A slot outside the bag is ignored here, to match CellState, which gives 0 for it.
		if (Slot >= 1 && Slot <= TPlayerItems::kBagSlots) Items().Lists().SlotState(Slot).LockCode = State;
	}
	void UseCard(int Slot) override
	{
		if (TDrobi_VillageCardManage *cards = WiredVillageCards()) cards->UseCard(Slot);
	}
	void Notice(std::string_view Text, std::int32_t DurationMs) override { ShowNoticeText(Text, DurationMs); }
	std::int32_t Picture(std::string_view Name) override
	{
		std::int32_t index = UiPicIndex(Name);
		// An index of -1 means that the picture is not known yet. It is then loaded from the
		// archives and looked up once more. The result is still -1 if there is no cache or the
		// load did not bring it in, so callers have to allow for that.
		if (index == -1) {
			if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFromArchives(Name, 0, 0, true);
			index = UiPicIndex(Name);
		}
		return index;
	}
};

WiredVillageCardHost gVillageCardHost;

} // namespace

void RegisterCityWindowClasses()
{
	// The three hosts are set before the classes are registered, so a window made from these
	// classes finds its host in place. The host objects are static and outlive the windows'
	// registration.
	SetCityWindowHost(&gCityWindowHost);
	SetStructActionHost(&gStructActionHost);
	SetVillageCardHost(&gVillageCardHost);
	RegisterWindowClassFor("TStructChg_HotKey", StructChg_HotKey);
	RegisterWindowClassFor("TStructChgForm", StructChgForm);
	RegisterWindowClassFor("TStructChgInfo", StructChgInfo);
	RegisterWindowClassFor("TSelectedStructForm", SelectedStructForm);
	RegisterWindowClassFor("TStructProduceForm", StructProduceForm);
	RegisterWindowClassFor("TStructBottomForm", StructBottomForm);
	RegisterWindowClassFor("TMakeStructForm", MakeStructForm);
	RegisterWindowClassFor("TSendSoldierMenu", SendSoldierMenu);
	RegisterWindowClassFor("TMakeSoldierForm", MakeSoldierForm);
	RegisterWindowClassFor("TMillForm", MillForm);
	RegisterWindowClassFor("TSoldierInfoForm", SoldierInfoForm);
	RegisterWindowClassFor("TVillageCardForm", VillageCardForm);
	RegisterWindowClassFor("TSimulateForm", SimulateForm);
}

// The building information pop-up beside the placement bar, the selected building panel
// and the production list while the pointer rests on a building there.
void CityBuildingInfoHover(TJarvo_GrBasic *Under)
{
	if (PopInfoForm == nullptr) return;
	// The pointer may rest on a control inside a window, so the comparisons below use the root
	// window.
	const TJarvo_GrBasic *window = Under != nullptr ? Under->GetRoot() : nullptr;
	const TJarvo_HInputDevice *input = MainInputDevice();
	BuildingAt at;
	if (window != nullptr && input != nullptr) {
		const std::int32_t x = input->X, y = input->Y;
		if (window == StructBottomForm) {
			at.InPicture = StructBottomForm->InPictureRect(x, y);
			at.Id = StructBottomForm->Entry.Id;
		} else if (window == SelectedStructForm) {
			at.InPicture = SelectedStructForm->InInfoRect(x, y);
			at.Id = SelectedStructForm->SelectedBuildingId();
		} else if (window == StructProduceForm) {
			// The production list gives an id only for the entry under the pointer, so a non-zero
			// id already means that the pointer is on an entry. The other two windows need a
			// separate rectangle test.
			at.Id = StructProduceForm->EntryIdAt(x, y);
			at.InPicture = at.Id != 0;
		}
		// The box stands beside the window by that window's width, beside the selected
		// building's window 40 pixels lower.
		at.X = window->Left;
		// A selected building window with Top 200 gives 240, while the other windows keep their
		// own Top.
		at.Y = window->Top + (window == SelectedStructForm ? 40 : 0);
		at.W = window->Width;
	}
	// The call is also made with Id 0 while the pop-up still holds a building, so that it learns
	// that the pointer has left. When both ids are 0 the pop-up is left alone, and whatever else
	// it shows is not disturbed.
	if (at.Id != 0 || PopInfoForm->CurrentBuildingId != 0) PopInfoForm->ShowBuildingInfo(at);
}

// The result only tells that the window exists and was given the slot. It does not tell whether
// the slot holds a card.
bool OpenVillageCard(int Slot)
{
	if (VillageCardForm == nullptr) return false;
	VillageCardForm->OpenCard(Slot);
	return true;
}

// Arming only records the mode and the bag slot in the city; nothing is used or sent here. Modes
// other than 5 and 6, and slots outside 1 to 50, are refused before either field changes, so an
// item armed earlier stays armed.
bool ArmCityItem(int Slot, int Mode)
{
	TStructManage *city = WiredCity();
	if (city == nullptr || Slot < 1 || Slot > 50 || (Mode != 5 && Mode != 6)) return false;
	city->ItemMode = static_cast<std::uint8_t>(Mode);
	city->ItemSlot = static_cast<std::uint8_t>(Slot);
	return true;
}

} // namespace orvel

// The house objects and the information pop-ups in the running client.
#include "features/housing/HousingStart.h"
#include "features/housing/TMorla_MaidManager.h"
#include "features/travel/Elko_Vehicles.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "shell/HouseObjectsShell.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/mall/EggInfoForm.h"
#include "features/skills/ChangeRoleName.h"
#include "features/social/PotoBookForm.h"
#include "features/travel/Fivra_StarSystem.h"
#include "features/skills/SkillNpcViewForm.h"
#include "features/skills/SkillStudyForm.h"
#include "features/skills/SkillTreeViewForm.h"
#include "features/trade/Cirva_UtensilStallForm.h"
#include "features/trade/PiggyForm.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/Kilpa_texmgr.h"
#include "features/housing/Zello_Furniture.h"
#include "items/HouseObjectRoutes.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_FloorThing.h"
#include "items/Kestu_PillarManage.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "items/UtensilPerson.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "items/windows/Niska_BtnForm.h"
#include "items/windows/Zello_GarageForm.h"
#include "login/Jarvo_SelectServer.h"
#include "net/Kestu_Connect_Recv.h"
#include "rules/EquipChecks.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "rules/InterfaceHooks.h"
#include "rules/MapNumberRules.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Browser.h"
#include "shell/Kestu_Game.h"
#include "shell/HouseObjectsShell.h"
#include "shell/ItemShell.h"
#include "shell/Managers.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"
#include "wiring/features/crafting/CraftingWiring.h"
#include "wiring/items/ContainerItems.h"
#include "wiring/features/crafting/MakingWiring.h"
#include "wiring/features/mall/MallWiring.h"
#include "wiring/features/travel/TravelWindows.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// The local player as the utensils see it; the housing and crafting windows a piece opens
// are their own, the rest are opened by name through the window directory (a class
// without a window does nothing).
class ShellUtensilPerson final : public UtensilPerson {
public:
	std::int32_t MapX() const override { return LocalPlayer().MapX; }
	std::int32_t MapY() const override { return LocalPlayer().MapY; }
	std::int32_t Gold() const override { return LocalPlayer().Gold; }
	std::uint16_t SeatPiece() const override { return LocalPlayer().SittingUtensil; }
	std::uint8_t Seat() const override { return LocalPlayer().UtensilSeat; }
	std::uint16_t BathPiece() const override { return LocalPlayer().Bathing != 0 ? LocalPlayer().UtensilInUse : 0; }
	std::vector<std::pair<std::uint16_t, std::uint8_t>> OthersSeated() const override
	{
		std::vector<std::pair<std::uint16_t, std::uint8_t>> seats;
		if (HumManage == nullptr) return seats;
		for (std::int32_t slot = 1; slot <= HumManage->PlayerCount && slot <= MaxOtherPlayers; ++slot)
			if (const TPlayers *p = Players.At(slot); p != nullptr && p->UtensilInUse != 0)
				seats.emplace_back(p->UtensilInUse, p->UtensilSeat);
		return seats;
	}
	bool StallOpen() const override
	{
		const TPlayer &me = LocalPlayer();
		return me.ItemStallOpen != 0 || me.PetStallOpen != 0 || me.UtensilStallOpen != 0;
	}
	std::uint8_t RidingPetSlot() const override
	{
		return LocalPlayer().RidePet != nullptr ? LocalPlayer().RidePetSlot : 0;
	}
	void OrderPetRest(std::uint8_t slot) override { OrderPartnerPet(slot, 1); }
	std::uint16_t SeatPieceOf(std::int32_t playerId) const override
	{
		if (HumManage == nullptr || playerId <= 0) return 0;
		const std::int32_t slot = HumManage->IndexOfId(static_cast<std::uint32_t>(playerId));
		const TPlayers *p = slot > 0 && slot <= MaxOtherPlayers ? Players.At(slot) : nullptr;
		return p != nullptr ? p->UtensilInUse : 0;
	}
	int TeamState() const override { return LocalPlayer().TeamState; }
	bool Riding() const override { return LocalPlayer().RidingFlag != 0; }
	bool Walking() const override { return LocalPlayer().MouseWalking != 0; }
	bool PerformingAction() const override { return LocalPlayer().ActionLock != 0; }
	int MapKind() const override { return IdKindOf(static_cast<std::int32_t>(LocalPlayer().Id)); }
	bool CraftSettingUp() const override { return Utensils().Player().CraftRequestPending != 0; }
	bool CraftRunning() const override { return !Utensils().AllCraftEntriesFree(); }
	bool CraftPartnerAssigned() const override { return Utensils().Player().CraftWorkerKind != 0; }
	bool MaidBusy() const override { return MaidManager != nullptr && MaidManager->Busy(); }
	bool ItemActionLocked(int action) override { return IsItemActionLocked(action, true, 0); }
	void EndMaidTalk() override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().Talk2;
		if (box == nullptr || !box->Visible) return;
		if (MaidManager != nullptr) MaidManager->Active = 0;
		box->Hide();
	}
	bool PianoPlaying() const override { return LocalPlayer().PlayingPiano != 0; }
	bool Unattended() const override { return Form1 != nullptr && Form1->UnattendedMode == 2; }
	void SetPianoPlaying(bool on) override { LocalPlayer().PlayingPiano = on ? 1 : 0; }
	bool UseUtensil(std::uint16_t fur, std::uint8_t seat) override { return LocalPlayer().UseUtensil(fur, seat); }
	void ShowHouseWindow(std::string_view className, std::uint16_t utensilId) override
	{
		if (OpenHousingWindow(className, utensilId)) return;
		if (className == "TwasherForm" && CraftingOpenWasher(utensilId)) return;
		if (className == "TBalanceForm" && CraftingOpenBalance(utensilId)) return;
		if (className == "TZello_MakeThingForm") return OpenMakingTree(utensilId);
		// The car case shows once the server's 62/51 answers.
		if (className == "TUseCarCaseForm") {
			if (UseCarCaseForm != nullptr) UseCarCaseForm->UtensilNo = utensilId;
			return;
		}
		if (className == "TPiggyForm" && PiggyForm != nullptr) return OpenPiggyBank(utensilId);
		if (className == "TForm2") {
			if (Form2 != nullptr) Form2->ShowWebsite(Form1 != nullptr && Form1->ScreenMode == 1);
			return;
		}
		if (className == "TJarvo_SelectServer") {
			if (login::Jarvo_SelectServer != nullptr) login::Jarvo_SelectServer->AskIntroVideo();
			return;
		}
		if (className == "TPotoBookForm") return OpenPhotoBook();
		// The star sky through the notebook's star entry.
		if (className == "Fivra_StarSystem") {
			if (StarSystem != nullptr) StarSystem->SkyOnly = 1;
			if (NoteBook != nullptr) NoteBook->BookClick(3);
			return;
		}
		std::string name(className);
		if (name.size() > 1 && name[0] == 'T') name.erase(0, 1);
		if (name == "Zello_GarageForm" && Zello_GarageForm != nullptr) Zello_GarageForm->Refresh();
		Windows().Show(name);
	}
	void HideHouseWindow(std::string_view className) override
	{
		std::string name(className);
		if (name.size() > 1 && name[0] == 'T') name.erase(0, 1);
		Windows().Hide(name);
	}
	void PlaySound(std::string_view file) override { Items().Host().PlaySound(file); }
	void StopMusic() override { UtensilShellHouse().StopMusic(); }
	std::int32_t ViewLeft() const override { return MapView().X; }
	std::int32_t ViewTop() const override { return MapView().Y; }
	std::int32_t PointerX() const override { return MainInputDevice() != nullptr ? MainInputDevice()->X : 0; }
	std::int32_t PointerY() const override { return MainInputDevice() != nullptr ? MainInputDevice()->Y : 0; }

private:
	static void OpenPhotoBook()
	{
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
		if (PotoBookForm != nullptr) PotoBookForm->OpenFromItem();
	}
	// The piggy or tiger bank by the item of the piece used.
	static void OpenPiggyBank(std::uint16_t utensilNo)
	{
		std::int32_t item = 0;
		TUtensilManage &u = Utensils();
		for (int slot = 1; slot <= TUtensilManage::kSlots; ++slot)
			if (u.Utensil(slot).ItemId != 0 && u.Utensil(slot).FurnitureNo == utensilNo) item = u.Utensil(slot).ItemId;
		PiggyForm->Mode = item == 39448 ? 2 : 1;
		PiggyForm->UtensilNo = static_cast<std::uint8_t>(utensilNo & 0xFF);
		PiggyForm->Show();
	}
};

class ShellSpecialFloor final : public SpecialFloorHost {
public:
	std::int32_t PlayerId() const override { return static_cast<std::int32_t>(LocalPlayer().Id); }
	int HouseArea() const override { return LocalPlayer().HouseArea; }
	bool OwnHouse() const override { return Utensils().InOwnHouse(); }
	bool InHouseMap() const override { return IsHouseMap(LocalPlayer().MapNo); }
	std::int32_t PlayerX() const override { return LocalPlayer().MapX; }
	std::int32_t PlayerY() const override { return LocalPlayer().MapY; }
	int MapKind() const override { return IdKindOf(static_cast<std::int32_t>(LocalPlayer().Id)); }
	bool PickUpFlag() const override { return pickUp; }
	void ClearPickUpFlag() override { pickUp = false; }
	bool BagHasCellFor(std::uint16_t itemId) const override { return Items().Things().FindFreeGridCell(itemId) != 0; }
	// The item light flies from the item's place to the player.
	void ShowItemGain(std::uint16_t itemId, std::int32_t screenX, std::int32_t screenY) override
	{
		if (EventManage != nullptr) EventManage->ShowTreasureLight(screenX, screenY, 1, itemId);
	}
	std::int32_t ViewLeft() const override { return MapView().X; }
	std::int32_t ViewTop() const override { return MapView().Y; }
	std::int32_t ItemIcon(std::uint16_t itemId) const override
	{
		return FItem != nullptr ? FItem->GetItemPicIndex(itemId) : -1;
	}
	void DrawIcon(std::int32_t pic, std::int32_t x, std::int32_t y, int addLevel) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr || pic < 0) return;
		if (addLevel == 0)
			cache->DrawPicToBuffer(pic, x, y, nullptr);
		else
			cache->DrawPicPartAdd(pic, x, y, TRect { 0, 0, cache->GetPicWidth(pic), cache->GetPicHeight(pic) },
			    static_cast<std::uint8_t>(addLevel));
	}
	bool pickUp = true;
};

// What the pop-ups read of the player and the status window.
class ShellPopInfoFacts final : public PopInfoFacts {
public:
	int CountedSkillGrade(std::uint16_t skillId) const override
	{
		if (FSkill == nullptr || Player == nullptr) return 0;
		const std::uint16_t index = FSkill->IndexOfId(skillId);
		if (index == 0) return 0;
		const auto &rec = FSkill->RecordAt(index);
		const int grade = rec.Key <= 500 ? Player->LearnedSkills[rec.Key][0] : 0;
		return grade > 0 && grade <= rec.MaxGrade ? grade : 0;
	}
	// The character the status window shows: the player, or the partner of its partner number.
	bool ShownIsPlayer() const override { return Jarvo_EquipForm2 == nullptr || Jarvo_EquipForm2->PartnerNo == 0; }
	std::uint32_t ShownNpc() const override
	{
		if (ShownIsPlayer() || Player == nullptr) return 0;
		const std::size_t no = Jarvo_EquipForm2->PartnerNo;
		const TFollowNpc *f = no < Player->PartnerSlot.size() ? Player->PartnerSlot[no].get() : nullptr;
		return f != nullptr ? f->Id : 0; // a partner's id is its NPC id
	}
	// The bottles' points (23/173), the memory drive's amount (104/2) and the puppet count (23/178).
	std::int64_t StoredAmount(std::uint16_t itemId) const override { return wiring::items::ContainerStoredAmount(itemId); }
	bool CanEquip(std::uint16_t item) const override { return MallCanTryOn(item); }
	bool PreviewHumanShown() const override { return previewHuman_.Id != 0; }
	// Follower slot 0 never holds a partner: it is the blank figure.
	void ResetPreviewHuman() override
	{
		if (Player != nullptr) previewHuman_.CopyFrom(*Player->PartnerSlot[0]);
	}
	void SetPreviewHuman(std::uint16_t npc, std::int32_t x, std::int32_t y) override
	{
		previewHuman_.SetNpc(npc);
		previewHuman_.ScreenX = previewHuman_.MapX = x;
		previewHuman_.ScreenY = previewHuman_.MapY = y;
	}
	void DrawPreviewHuman() override { previewHuman_.DrawFigure(1, 1, 0, 255); }
	bool EggInfoShown() const override { return EggInfoForm != nullptr && EggInfoForm->Visible; }

private:
	THuman previewHuman_ { -1 };
};

// What the skill pop-ups read of the player and its followers. The skill windows' own state
// answers as a closed window does until those windows land; the player record holds no
// skill-form kind yet, so the fire variant (0) is taken.
class ShellSkillInfoFacts final : public SkillInfoFacts {
public:
	SkillProgress PlayerSkill(int key) const override
	{
		if (Player == nullptr || key < 0 || key > 500) return {};
		const auto &entry = Player->LearnedSkills[static_cast<std::size_t>(key)];
		std::uint32_t exp = 0;
		for (int i = 0; i < 4; ++i)
			exp |= static_cast<std::uint32_t>(entry[static_cast<std::size_t>(1 + i)]) << (8 * i);
		return { entry[0], static_cast<std::int32_t>(exp) };
	}
	void SetPlayerSkillExp(int key, std::int32_t exp) override
	{
		if (Player == nullptr || key < 0 || key > 500) return;
		auto &entry = Player->LearnedSkills[static_cast<std::size_t>(key)];
		const auto bits = static_cast<std::uint32_t>(exp);
		for (int i = 0; i < 4; ++i)
			entry[static_cast<std::size_t>(1 + i)] = static_cast<std::uint8_t>(bits >> (8 * i));
	}
	std::uint16_t FollowerNpc(int slot) const override
	{
		const TFollowNpc *f = Follower(slot);
		return f != nullptr ? static_cast<std::uint16_t>(f->Id) : 0;
	}
	SkillProgress PartnerSkill(int slot, int skillSlot) const override
	{
		const TFollowNpc *f = Follower(slot);
		if (f == nullptr || skillSlot < 0 || skillSlot > 6) return {};
		const auto s = static_cast<std::size_t>(skillSlot);
		return { f->SkillLearned[s], static_cast<std::int32_t>(f->SkillExp[s]) };
	}
	void SetPartnerSkillExp(int slot, int skillSlot, std::int32_t exp) override
	{
		TFollowNpc *f = Follower(slot);
		if (f == nullptr || skillSlot < 0 || skillSlot > 6) return;
		f->SkillExp[static_cast<std::size_t>(skillSlot)] = static_cast<std::uint32_t>(exp);
	}
	int PartnerSlotById(std::uint16_t npc) const override
	{
		return Player != nullptr ? Player->PartnerSlotById(npc) : 0;
	}
	// The skill windows' variant follows the player's element, as the study window maps it.
	std::uint8_t SkillFormKind() const override { return Player != nullptr ? Player->Element : 0; }
	bool ForgetMode() const override { return SkillTreeViewForm != nullptr && SkillTreeViewForm->ForgetMode == 1; }
	// The cell's Tag 1..5 indexes the shown ids.
	std::uint16_t PartnerStudySkillId(int index) const override
	{
		if (SkillNpcStudyForm == nullptr || index < 0 || index > 5) return 0;
		return SkillNpcStudyForm->StudyIds[static_cast<std::size_t>(index)];
	}
	int PartnerGrades(int row, int slot) const override
	{
		if (SkillNpcViewForm == nullptr || row < 0 || row > 50 || slot < 0 || slot > 6) return 0;
		return SkillNpcViewForm->PartnerGrades[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot)];
	}
	std::int32_t SkillExpOfEntry(int entry) const override
	{
		return SkillTreeViewForm != nullptr ? SkillTreeViewForm->SkillExpOfEntry(entry) : 0;
	}
	std::int32_t PartnerSkillExpOfEntry(int entry) const override
	{
		return SkillNpcViewForm != nullptr ? SkillNpcViewForm->PartnerSkillExpOfEntry(entry) : 0;
	}

private:
	static TFollowNpc *Follower(int slot)
	{
		if (Player == nullptr || slot < 1 || slot > 10) return nullptr;
		TFollowNpc *f = Player->PartnerSlot[static_cast<std::size_t>(slot)].get();
		return f != nullptr && f->PartnerInUse == 1 ? f : nullptr;
	}
};

struct HouseObjectParts {
	ShellUtensilPerson person;
	ShellSpecialFloor floor;
	ShellPopInfoFacts facts;
	ShellSkillInfoFacts skillFacts;
	TPillarManage pillars { Utensils(), nullptr, Items().Host(), UtensilShellHouse() };
	TGdThingInSpecFloor floorThing { Items().Host(), floor };
	HouseObjectParts()
	{
		Utensils().SetPerson(&person);
		Utensils().SetPillars(&pillars);
		Utensils().Drag = &Items().Drag(0);
		pillars.Drag = &Items().Drag(0);
		pillars.PlayerMapPoint = [] { return HousePoint { LocalPlayer().MapX, LocalPlayer().MapY }; };
		SetPopInfoFacts(&facts);
		SetSkillInfoFacts(&skillFacts);
		Utensils().GoodsHovered = [](const TStallInFurItem &goods) {
			if (PopInfoForm != nullptr) PopInfoForm->ShowGoodsInfo(&goods);
		};
	}
};

HouseObjectParts &Parts()
{
	static HouseObjectParts parts;
	return parts;
}

class PillarManagerRef final : public ManagerObject {
public:
	TPillarManage &Object = Pillars();
};

bool gPointerOverWindow = false;

bool InOrdinaryHouse() { return IsHouseMap(LocalPlayer().MapNo) && IsOrdinaryArea(LocalPlayer().HouseArea); }

} // namespace

TPillarManage &Pillars() { return Parts().pillars; }
TGdThingInSpecFloor &FloorThing() { return Parts().floorThing; }

void InstallHouseObjectsFactory()
{
	SetManagerFactory("TPillarManage", [] {
		Pillars().SetItemTable(FItem);
		return std::make_unique<PillarManagerRef>();
	});
}

void RegisterHouseObjectShellRoutes(net::ReceiveDispatcher &receiver)
{
	HouseObjectParts &p = Parts();
	Items().Things().RenameAnswer = [](int selector) { RenameCardAnswer(static_cast<std::uint8_t>(selector)); };
	RegisterHouseObjectRoutes(receiver.Registry(), { Items().Things(), Utensils(), p.pillars, p.floorThing });
}

void DrawPillars()
{
	if (!InOrdinaryHouse()) return;
	// The house scene draws the pillars cell by cell; here they only take their places.
	Pillars().PlaceOnScreen();
	if (TJarvo_HInputDevice *router = MainInputDevice()) PaintHousePieces(*router);
}

// The pillar manager's frame pass in the scene: the house grid draws the pillars cell by
// cell; the wall row of the upper room is drawn here.
void DrawPillarWallRow()
{
	if (!InOrdinaryHouse()) return;
	Pillars().DrawWallRow();
}

void PillarLateStep()
{
	if (!InOrdinaryHouse() || LocalFightState() != 0) return;
	if (TJarvo_HInputDevice *router = MainInputDevice()) {
		if (THomePillar *hit = Pillars().TrackPointer(router->X, router->Y)) router->FStopObject = hit;
	}
}

void SpecialFloorThingsStep(TJarvo_HInputDevice &router) { FloorThing().Update(router); }

void DrawSpecialFloorThingLabel()
{
	const TPlayer &local = LocalPlayer();
	if (!Parts().floor.PickUpFlag() || FItem == nullptr || !IsHouseMap(local.MapNo)
	    || SpecialFloorMapOfHouseArea(local.HouseArea) == 0)
		return;
	std::uint16_t item = 0;
	std::int32_t x = 0, y = 0;
	if (!FloorThing().Shown(item, x, y)) return;
	const std::string name = FItem->GetItemName(item);
	const auto width = static_cast<std::int32_t>(8 * name.size());
	TKilpa_Chinese::DrawTextBox(x - MapView().X - width / 2, y - MapView().Y + 15, 2, 65535, 0, width, 12, name);
}
void ClearSpecialFloorThings() { FloorThing().Clear(); }
void ResetPillarPlacing() { Pillars().EditMode = 0; }
void ClearGarageGrid()
{
	if (Zello_GarageForm != nullptr) Zello_GarageForm->Grid.Clear();
}

bool PillarEditing() { return Pillars().EditMode != 0; }
std::uint8_t PillarEditMode() { return Pillars().EditMode; }

bool PillarUnderPointer()
{
	const TJarvo_HInputDevice *router = MainInputDevice();
	return router != nullptr && dynamic_cast<const THomePillar *>(router->FStopObject) != nullptr;
}

// A press in editing: mode 1 places a pillar at the pointer's corner, modes 2 and 3 take
// the pillar under the pointer (removed, or picked up to be moved).
void PillarLeftDown(const WorldArgs &args)
{
	TPillarManage &p = Pillars();
	if (p.EditMode == 1) {
		p.PlaceAtPointer(args.X, args.Y);
		return;
	}
	if (TJarvo_HInputDevice *router = MainInputDevice())
		if (auto *pillar = dynamic_cast<THomePillar *>(router->FStopObject)) p.PillarPressed(*pillar, args.X, args.Y);
}

// The release ends a pillar's drag on the pillar manager's drop callback.
void PillarLeftUp(const WorldArgs &args)
{
	TJarvo_DragItem &drag = Items().Drag(0);
	if (dynamic_cast<THomePillar *>(drag.Source) != nullptr) drag.MouseUp(args.Shift, args.X, args.Y);
}

// A right click on the floor leaves editing.
void PillarRightClick(const WorldArgs &) { Pillars().SetEditMode(0); }

void SetPillarEditMode(std::uint8_t mode) { Pillars().SetEditMode(mode); }

void PopupHoverDone(TJarvo_GrBasic *under)
{
	// The scene's objects take the pointer before the windows do: the next frame's goods
	// learn from this one whether a window element ended up under it.
	const bool mapObject = dynamic_cast<const TJarvo_itemObject *>(under) != nullptr && under->Parent == nullptr;
	gPointerOverWindow = under != nullptr && !mapObject;
	// The utensil stall window's icon of the chosen utensil describes nothing: the box keeps
	// what it showed.
	if (Cirva_UtensilStallForm != nullptr && under == Cirva_UtensilStallForm->CurrentImage) return;
	ShowInfoOf(under);
}

namespace {

TGdUtensil *PieceOf(std::int32_t id)
{
	if (id < 1 || id > TUtensilManage::kSlots) return nullptr;
	TUtensilManage &u = Utensils();
	const std::uint16_t slot = u.IndexOfId(static_cast<std::uint16_t>(id));
	return slot != 0 ? &u.Utensil(slot) : nullptr;
}

} // namespace

std::int32_t HouseFloorUtensil(std::int32_t slot)
{
	if (slot < 1 || slot > TUtensilManage::kSlots) return 0;
	const TGdUtensil &u = Utensils().Utensil(slot);
	return u.ItemId != 0 ? u.FurnitureNo : 0;
}

void DrawHousePiece(std::int32_t id, std::int32_t passA, std::int32_t passB)
{
	if (TGdUtensil *u = PieceOf(id)) u->DrawPiece(passA, passB);
}

// The piece the house's hit test settled on this frame. The windows are painted after the
// house and cover its label.
bool HousePieceHovered(std::int32_t id)
{
	const TGdUtensil *u = PieceOf(id);
	const TJarvo_HInputDevice *router = MainInputDevice();
	return u != nullptr && u->Hover != 0 && router != nullptr && router->FStopObject == u;
}

void DrawHousePieceLabel(std::int32_t id)
{
	if (TGdUtensil *u = PieceOf(id)) u->DrawLabel();
}

bool DrawHouseGoodsLabel(std::int32_t id)
{
	TGdUtensil *u = PieceOf(id);
	const TJarvo_HInputDevice *router = MainInputDevice();
	return u != nullptr && router != nullptr && u->DrawGoodsLabel(router->FStopObject);
}

// The house pass's drag step: whatever is dragged, the pillars take their pointer tests and
// the wall pillar under the pointer is found, then a dragged piece or item icon finds the
// cell it would take.
void PreviewHouseDrag()
{
	TJarvo_DragItem &drag = Items().Drag(0);
	drag.WallSnap = false;
	drag.TargetShown = false;
	const TJarvo_HInputDevice *router = MainInputDevice();
	if (!drag.Visible || drag.Source == nullptr || router == nullptr) return;
	drag.UpdatePointedPillar(Pillars(), router->X, router->Y, UiPicOpaqueAt);
	drag.SnapToHouse(Pillars(), router->X);
}

void PaintHousePieces(TJarvo_HInputDevice &router)
{
	// Goods under an open window at the end of the last frame take no pointer.
	Utensils().ResolveHover(router, MapView().X, MapView().Y, gPointerOverWindow);
}

} // namespace orvel

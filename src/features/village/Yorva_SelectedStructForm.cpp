// The selected building panel of the player's city.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/TFBuilding.h"
#include "features/village/CityGrid.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_Village.h"
#include "net/BodyReader.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/UiServices.h"
#include "world/Hobra_Swm.h"

namespace orvel {

// Shows the selected building of the player's city with its level, durability and action buttons,
// and passes clicks on to the city's other windows. SelectedSlot is the shared state: nearly every
// method resolves it afresh through SelectedBuildingId, so a building that has disappeared reads
// as 0. RefreshSpecials gathers the shortcut buildings into SpecialIds, FillSlots shows two of
// them from StripPos on, and SlotClick turns an icon into the selection. Each Draw decides again
// which buttons apply. The two toggles only send requests; their look follows the flags the server
// sends back.
TSelectedStructForm *SelectedStructForm = nullptr;

namespace {

// Null while there are no city windows, so callers have to check the result or rely on a non-zero
// SelectedBuildingId.
TStructManage *SelectedCity() { return CityWindows() != nullptr ? CityWindows()->City() : nullptr; }

// Starts hidden, as DecideButtons brings up the ones that apply; the tag is the action number that
// DoAction receives.
TJarvo_panel *ActionPanel(TJarvo_GrBasic *Parent, std::string_view Pic, std::string_view Hint, int Tag)
{
	auto *b = Make<TJarvo_panel>(Parent);
	b->Setup(Pic, 0, 150, 35, 34, true, 0, 0, 35, 34);
	b->SetHint(Hint);
	b->Tag = Tag;
	b->Visible = false;
	return b;
}

TJarvo_FixedButton *ToggleButton(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::string_view Hint)
{
	auto *b = Make<TJarvo_FixedButton>(Parent);
	b->Setup(Pic, X, 90, 36, 21, true, 0, 0, 36, 21);
	if (!Hint.empty()) b->SetHint(Hint);
	b->Visible = false;
	return b;
}

// The place in this list fixes the place on the strip: 99 stands third and so lands in SpecialIds
// entry 3.
constexpr std::array<std::uint16_t, 5> kSpecialOrder { 105, 106, 99, 100, 113 };

} // namespace

TSelectedStructForm::TSelectedStructForm()
{
	ClassText = "TSelectedStructForm";
	Movable = false;
	EscapeCloses = false;
	Setup("Form_SelectedStruct", ScreenWidth - 140, 0, 140, 193, true, 0, 0, 140, 193);
	PixelHitTest = false;
	Visible = false;
	ShowInHideUI = true; // the panel stays while a question box hides the interface
	UpgradeButton = ActionPanel(this, "Btn_StructUp", "Upgrade", 6);
	RepairButton = ActionPanel(this, "Btn_StructRepair", "Repair", 5);
	TradeButton = ActionPanel(this, "Btn_StructShop", "trade", 8);
	SearchButton = ActionPanel(this, "Btn_Search", "Search", 10);
	MillButton = ActionPanel(this, "Btn_StructMill", "Mill", 11);
	for (TJarvo_panel *b : { UpgradeButton, RepairButton, TradeButton, SearchButton, MillButton })
		b->OnMouseUpTag = [this](std::int32_t Tag) { DoAction(Tag); };
	StripLeft = Make<TJarvo_FixedButton>(this);
	StripLeft->Setup("Btn_ArrowL_1", 12, 16, 17, 27, true, 0, 0, 17, 27);
	StripLeft->OnMouseUp = [this] { ScrollLeft(); };
	StripRight = Make<TJarvo_FixedButton>(this);
	StripRight->Setup("Btn_ArrowR_1", 120, 16, 17, 27, true, 0, 0, 17, 27);
	StripRight->OnMouseUp = [this] { ScrollRight(); };
	StripLeft->Visible = StripRight->Visible = false;
	for (int k = 1; k <= 2; ++k) {
		auto *b = Make<TJarvo_FixedButton>(this);
		// The two icons sit 40 pixels apart, at 35 and 75; the picture stays empty until
		// AddSlotIcon names one.
		b->Setup("", 35 + 40 * (k - 1), 12, 36, 36, true, 0, 0, 36, 36);
		b->Visible = false;
		b->OnMouseUpTag = [this](std::int32_t Tag) { SlotClick(static_cast<std::uint16_t>(Tag)); };
		SlotButtons[static_cast<std::size_t>(k)] = b;
	}
	AutoRepairButton = ToggleButton(this, "btn_AutoRepair", 5, "Auto repair after battle");
	AutoRepairOnButton = ToggleButton(this, "btn_AutoRepair1", 5, "Auto repair after battle");
	ProtectButton = ToggleButton(this, "Btn_Shelter", 100, "Security off");
	ProtectOnButton = ToggleButton(this, "btn_AutoRepair1", 100, "");
	AutoRepairButton->OnMouseUp = AutoRepairOnButton->OnMouseUp = [this] { ToggleAutoRepair(); };
	ProtectButton->OnMouseUp = ProtectOnButton->OnMouseUp = [this] { ToggleProtect(); };
	ClearSelection();
}

TSelectedStructForm::~TSelectedStructForm()
{
	// Clears the global only if it still points here, so destroying another instance does not drop
	// the current panel.
	if (SelectedStructForm == this) SelectedStructForm = nullptr;
}

void TSelectedStructForm::ClearSelection()
{
	SelectedSlot = 0;
	BuildingPic = -1;
	BuildingSrc = BuildingDst = {};
}

// A non-zero result proves that the city, the structure in SelectedSlot and its placed record all
// exist. Other methods dereference those three without further checks on the strength of it, so
// keep every test here. An empty slot, a slot out of range or a structure without a record gives
// 0.
std::uint16_t TSelectedStructForm::SelectedBuildingId() const
{
	const TStructManage *city = SelectedCity();
	if (city == nullptr || SelectedSlot < 1 || SelectedSlot > TStructManage::MaxPos) return 0;
	const TGdStruct *s = city->StructAt(SelectedSlot);
	const rPlacedBuildingRec *r = s != nullptr && s->BuildingId != 0 ? city->RecordAt(s->Position) : nullptr;
	return r != nullptr ? r->Id : 0;
}

bool TSelectedStructForm::InInfoRect(std::int32_t X, std::int32_t Y) const
{
	// The right and bottom edges lie outside the rectangle.
	return X >= Left + InfoRect.Left && X < Left + InfoRect.Right && Y >= Top + InfoRect.Top
	    && Y < Top + InfoRect.Bottom;
}

void TSelectedStructForm::ReopenProduction()
{
	const TStructManage *city = SelectedCity();
	const std::uint16_t id = SelectedBuildingId();
	if (id == 0 || StructProduceForm == nullptr) return;
	StructProduceForm->Show();
	// The structure slot and the city position are different numbers; products are loaded by
	// position.
	StructProduceForm->LoadProducts({ id }, city->StructAt(SelectedSlot)->Position);
}

void TSelectedStructForm::RefreshSpecials()
{
	const TStructManage *city = SelectedCity();
	for (int k = 1; k <= 2; ++k) {
		SlotButtons[static_cast<std::size_t>(k)]->PicIndex = -1;
		SlotButtons[static_cast<std::size_t>(k)]->Tag = 0;
		SlotButtons[static_cast<std::size_t>(k)]->Visible = false;
	}
	SpecialIds = {};
	if (city != nullptr)
		for (int p = 1; p <= TStructManage::MaxPos; ++p) {
			const rPlacedBuildingRec *r = city->RecordAt(p);
			// Records in state 2 get no shortcut; DrawInfo shows the same state as level 0.
			if (r == nullptr || r->State == 2) continue;
			const auto it = std::find(kSpecialOrder.begin(), kSpecialOrder.end(), r->Id);
			// Entry 0 of SpecialIds is unused, hence the + 1: building 106 at index 1 goes to
			// entry 2. Several buildings with one id write the same entry and so give one icon.
			if (it != kSpecialOrder.end()) SpecialIds[static_cast<std::size_t>(it - kSpecialOrder.begin()) + 1] = r->Id;
			// Once all five entries are set, the remaining positions cannot add anything.
			if (std::all_of(SpecialIds.begin() + 1, SpecialIds.end(), [](std::uint16_t v) { return v != 0; })) break;
		}
	RecountSpecials();
	// A selection whose building is gone is dropped, and the production window closes along with
	// it.
	if (SelectedBuildingId() == 0) {
		SelectedSlot = 0;
		if (StructProduceForm != nullptr) StructProduceForm->Hide();
	}
}

int TSelectedStructForm::SetCount() const
{
	return static_cast<int>(std::count_if(SpecialIds.begin() + 1, SpecialIds.end(), [](std::uint16_t v) { return v != 0; }));
}

void TSelectedStructForm::RecountSpecials()
{
	StripCount = static_cast<std::uint8_t>(SetCount());
	// Two icons fit without scrolling, so the arrows appear from three on.
	StripLeft->Visible = StripRight->Visible = StripCount > 2;
	StripPos = 1;
	FillSlots();
}

void TSelectedStructForm::FillSlots()
{
	for (int k = 1; k <= 2; ++k) {
		SlotButtons[static_cast<std::size_t>(k)]->Tag = 0;
		SlotButtons[static_cast<std::size_t>(k)]->Visible = false;
	}
	int skipped = 0, filled = 0;
	for (int e = 1; e <= 5 && filled < 2; ++e) {
		const std::uint16_t id = SpecialIds[static_cast<std::size_t>(e)];
		if (id == 0) continue;
		// StripPos counts from 1 over the present ids only: with 105, 99 and 113 present and
		// StripPos 2, 105 is passed over and 99 and 113 are shown.
		if (skipped < StripPos - 1) {
			++skipped;
			continue;
		}
		AddSlotIcon(id);
		++filled;
	}
}

void TSelectedStructForm::AddSlotIcon(std::uint16_t Id)
{
	for (int k = 1; k <= 2; ++k) {
		TJarvo_FixedButton *b = SlotButtons[static_cast<std::size_t>(k)];
		// Tag 0 marks a free button, which is why FillSlots clears both tags first. When both are
		// taken the icon is dropped.
		if (b->Tag != 0) continue;
		b->PicName = "Icon_B" + std::to_string(Id);
		b->PicIndex = UiPicIndex(b->PicName);
		b->Visible = true;
		b->Tag = Id;
		return;
	}
}

// At the last position of three or more the strip wraps round to the first one.
void TSelectedStructForm::FillWrapped(int Present)
{
	FillSlots();
	// With three present and StripPos 3, FillSlots fills just the first button, and the second
	// gets the first present id. With fewer than three there is no wrap.
	if (StripPos != Present || Present < 3) return;
	for (int e = 1; e <= 5; ++e)
		if (SpecialIds[static_cast<std::size_t>(e)] != 0) {
			AddSlotIcon(SpecialIds[static_cast<std::size_t>(e)]);
			return;
		}
}

void TSelectedStructForm::ScrollRight()
{
	const int n = SetCount();
	// Stepping past the last position returns to the first: from 3 of 3 to 1.
	if (++StripPos > n) StripPos = 1;
	FillWrapped(n);
}

void TSelectedStructForm::ScrollLeft()
{
	const int n = SetCount();
	// The mirror of ScrollRight: from position 1 the strip goes to the last one.
	if (StripPos <= 1)
		StripPos = static_cast<std::uint8_t>(n);
	else
		--StripPos;
	FillWrapped(n);
}

void TSelectedStructForm::SlotClick(std::uint16_t Id)
{
	TStructManage *city = SelectedCity();
	CityWindowHost *h = CityWindows();
	if (city == nullptr || h == nullptr || !h->OnCityMap()) return;
	const TFBuilding *b = city->Buildings();
	if (b == nullptr || b->IndexOfId(Id) == 0) return;
	// The lowest slot wins when the city has several buildings with this id. The selection is set
	// before the prerequisite check, so it changes even if the click stops there.
	for (int slot = 1; slot <= TStructManage::MaxPos; ++slot)
		if (const TGdStruct *s = city->StructAt(slot); s != nullptr && s->BuildingId == Id) {
			SelectedSlot = slot;
			break;
		}
	if (!city->CheckPrerequisites(Id, false, 0)) return;
	const std::uint8_t variant = TFBuilding::IsBuilding118(Id) ? 0 : 1;
	city->PlaceRec = { Id, 0, variant };
	// Without a look element for the building the click ends here and no window opens or closes.
	if (city->LookElement(city->LookOf(Id, 0, variant)) == nullptr) return;
	const TGdStruct *s = city->StructAt(SelectedSlot);
	const int position = s != nullptr ? s->Position : 0;
	// Without a task for this building its products are listed; with one, the StructChgInfo window
	// opens for the slot. Each branch hides the other window, so the two do not stand open
	// together.
	if (city->FindTask(Id, position) == 0) {
		if (StructProduceForm != nullptr) {
			StructProduceForm->Show();
			StructProduceForm->LoadProducts({ Id }, position);
		}
		if (StructChgInfo != nullptr) StructChgInfo->Hide();
	} else {
		if (StructProduceForm != nullptr) StructProduceForm->Hide();
		if (StructChgInfo != nullptr) {
			StructChgInfo->Building = SelectedSlot;
			StructChgInfo->Show();
		}
	}
}

void TSelectedStructForm::ClearLockedProducts()
{
	LockedCount = 0;
	LockedProducts = {};
}

// Returns the entry that holds the id. An id already listed gives its existing entry and is not
// added twice; 0 means all 15 entries are taken.
int TSelectedStructForm::AddLockedProduct(std::uint16_t Id)
{
	for (int k = 1; k <= LockedCount; ++k)
		if (LockedProducts[static_cast<std::size_t>(k)] == Id) return k;
	for (int k = 1; k <= 15; ++k)
		if (LockedProducts[static_cast<std::size_t>(k)] == 0) {
			LockedProducts[static_cast<std::size_t>(k)] = Id;
			// Entries are filled from the front, so the newest index is also the count.
			LockedCount = k;
			return k;
		}
	return 0;
}

bool TSelectedStructForm::IsUnlockedBy(std::uint16_t Id, int Level) const
{
	const TStructManage *city = SelectedCity();
	const TFBuilding *b = city != nullptr ? city->Buildings() : nullptr;
	if (Id == 0 || LockedCount == 0 || b == nullptr) return false;
	for (int k = 1; k <= 15; ++k) {
		const std::uint16_t product = LockedProducts[static_cast<std::size_t>(k)];
		if (product == 0 || b->IndexOfId(product) == 0) continue;
		const rBuildingRec &r = b->GetBuildingRecord(product);
		// One matching requirement is enough: a product whose Prereq2 is this building with
		// PrereqLevel2 of 3 counts at level 3 but not at 2, whatever its other requirements say.
		if ((r.Producer == Id && r.PrereqLevel1 <= Level) || (r.Prereq2 == Id && r.PrereqLevel2 <= Level)
		    || (r.Prereq3 == Id && r.PrereqLevel3 <= Level))
			return true;
	}
	return false;
}

namespace {

// The flags byte sits at wire offset 7, counted from the kind byte.
bool OptionBit(const net::BodyReader &Body, std::uint8_t Bit) { return (Body.U8(7) & Bit) != 0; }

} // namespace

void TSelectedStructForm::SetAutoRepairState(const net::BodyReader &Body)
{
	if (OptionBit(Body, 2)) {
		// The lit button lies over the plain one and may show only where that one does, because
		// ShowToggles has already applied the level rule to it.
		if (AutoRepairButton->Visible) AutoRepairOnButton->Visible = true;
		AutoRepairOnButton->Blinking = true;
		AutoRepairOnButton->Setup("Btn_AutoRepair1", 5, 90, 36, 21, true, 0, 0, 36, 21);
		AutoRepairButton->SetHint("Repair buildings after battle");
		// Remembered apart from the button's visibility, so ShowToggles can bring the lit state
		// back when the building is selected again.
		AutoRepairOn = 1;
	} else {
		AutoRepairOnButton->Visible = false;
		AutoRepairOnButton->Blinking = false;
		AutoRepairButton->SetHint("Auto repair after battle");
		AutoRepairOn = 0;
	}
}

void TSelectedStructForm::SetProtectState(const net::BodyReader &Body)
{
	// Independent of the auto repair bit: a flags byte of 6 turns both toggles on, 4 only this
	// one.
	if (OptionBit(Body, 4)) {
		if (ProtectButton->Visible) ProtectOnButton->Visible = true;
		ProtectOnButton->Blinking = true;
		ProtectButton->SetHint("Protect");
		ProtectOn = 1;
	} else {
		ProtectOnButton->Visible = false;
		ProtectOnButton->Blinking = false;
		ProtectButton->SetHint("Security off");
		ProtectOn = 0;
	}
}

void TSelectedStructForm::ToggleAutoRepair()
{
	TStructManage *city = SelectedCity();
	if (city == nullptr || CityWindows() == nullptr) return;
	// Only the request goes out here; the button changes when SetAutoRepairState reads the new
	// flags. Both toggles use the same kind and sub-code and differ just in this byte, 3 here and
	// 4 for protection.
	city->RequestBody = std::string(1, '\x03');
	CityWindows()->Send(kCityKind, 32);
}

void TSelectedStructForm::ToggleProtect()
{
	TStructManage *city = SelectedCity();
	if (city == nullptr || CityWindows() == nullptr) return;
	// An ore stock of exactly 500 is enough; below that the player gets a notice and nothing is
	// sent.
	if (city->Ore < 500) {
		CityWindows()->Notice("Low resource to protect", 2000);
		return;
	}
	city->RequestBody = std::string(1, '\x04');
	CityWindows()->Send(kCityKind, 32);
}

void TSelectedStructForm::ShowToggles()
{
	const TStructManage *city = SelectedCity();
	const std::uint16_t id = SelectedBuildingId();
	const rPlacedBuildingRec *r = id != 0 ? city->RecordAt(city->StructAt(SelectedSlot)->Position) : nullptr;
	// Buildings other than 130 count as level 0, which hides all four toggle buttons. Building 130
	// offers auto repair at level 2 and protection as well from level 3.
	const int level = r != nullptr && id == 130 ? r->Level : 0;
	AutoRepairButton->Visible = level >= 2;
	AutoRepairOnButton->Visible = level >= 2 && AutoRepairOn != 0;
	ProtectButton->Visible = level >= 3;
	ProtectOnButton->Visible = level >= 3 && ProtectOn != 0;
	if (level >= 2) AutoRepairButton->SetHint(AutoRepairOn != 0 ? "Repair buildings after battle" : "Auto repair after battle");
	if (level >= 3) ProtectButton->SetHint(ProtectOn != 0 ? "Protect" : "Security off");
}

void TSelectedStructForm::DecideButtons()
{
	const TStructManage *city = SelectedCity();
	const std::uint16_t id = SelectedBuildingId();
	// Hidden before the early return below, so that no button is left over from the previous
	// selection.
	for (TJarvo_panel *b : { UpgradeButton, RepairButton, TradeButton, SearchButton, MillButton })
		b->Visible = false;
	const TFBuilding *tb = city != nullptr ? city->Buildings() : nullptr;
	if (id == 0 || tb == nullptr || tb->IndexOfId(id) == 0) return;
	const rPlacedBuildingRec *r = city->RecordAt(city->StructAt(SelectedSlot)->Position);
	const rBuildingRec &rec = tb->GetBuildingRecord(id);
	// Building 120 cannot be upgraded while the city has a troop task, the same condition that
	// makes DoAction refuse.
	UpgradeButton->Visible
	    = r->State != 6 && r->Level < rec.MaxLevel && !(TFBuilding::IsBuilding120(id) && city->HasTroopTask());
	// State 5 rules repair out. Otherwise a damaged building can be repaired, and one at full
	// durability only with a Fire value from 1 to 97, which leaves out the letters 'b' (98) and
	// 'c' (99) that the fire brigade works with.
	if (r->State == 5)
		RepairButton->Visible = false;
	else if (r->Durability >= tb->GetBuildingCost(id, r->Level))
		RepairButton->Visible = r->Fire >= 1 && r->Fire <= 97;
	else
		RepairButton->Visible = true;
	TradeButton->Visible = id == 108;
	const int index = tb->IndexOfId(id);
	// Search needs the maximum level and Upgrade a level below it, so the two never show together.
	SearchButton->Visible = tb->IsAvailable(index) && r->State != 10 && r->Level == rec.MaxLevel;
	MillButton->Visible = id == 147;
	LayoutButtons();
}

void TSelectedStructForm::LayoutButtons()
{
	const std::array<TJarvo_panel *, 5> order { UpgradeButton, RepairButton, TradeButton, SearchButton, MillButton };
	const int enabled = static_cast<int>(std::count_if(order.begin(), order.end(), [](TJarvo_panel *b) { return b->Visible; }));
	const bool upperSearch = enabled >= 4;
	const int count = std::min(3, enabled);
	// Centres the row: one button stands at 53, two at 33 and 77, three at 13, 57 and 101. The
	// step of 44 is the button width of 35 plus a gap of 9.
	std::int32_t x = 53 - 20 * (count - 1);
	for (TJarvo_panel *b : order) {
		if (!b->Visible) continue;
		if (upperSearch && b == SearchButton) {
			b->Left = x - 44;
			b->Top = 106;
			continue;
		}
		b->Left = x;
		b->Top = 150;
		x += 44;
	}
}

void TSelectedStructForm::DoAction(int Tag)
{
	if (Tag != 5 && Tag != 6 && Tag != 8 && Tag != 10 && Tag != 11) return;
	TStructManage *city = SelectedCity();
	CityWindowHost *h = CityWindows();
	const std::uint16_t id = SelectedBuildingId();
	// A non-zero id also guarantees the city, its structure and its record, which are used
	// unchecked below.
	if (id == 0 || h == nullptr) return;
	const int position = city->StructAt(SelectedSlot)->Position;
	const rPlacedBuildingRec *r = city->RecordAt(position);
	const TFBuilding *b = city->Buildings();
	// Only a building in state 1 accepts an action; any other state gets the notice instead.
	if (r->State != 1 || (TFBuilding::IsBuilding120(id) && city->HasTroopTask())) {
		h->Notice("Crafting now", 1000);
		return;
	}
	// The visible buttons can lag behind the city's data, so the limits are tested again: level 4
	// of 5 may go up, level 5 may not.
	if (Tag == 6 && (b == nullptr || b->IndexOfId(id) == 0 || r->Level + 1 > b->GetBuildingRecord(id).MaxLevel)) return;
	if (Tag == 5 && (b == nullptr || r->Durability >= b->GetBuildingCost(id, r->Level))) return;
	// Trade ends here: the shop opens, and neither the change windows nor a pending placement are
	// touched.
	if (Tag == 8) {
		h->OpenShopInfo();
		return;
	}
	if (Tag == 11) h->OpenMill(position);
	if (StructChgForm != nullptr) {
		StructChgForm->Building = SelectedSlot;
		StructChgForm->Action = static_cast<std::uint8_t>(Tag);
		StructChgForm->Show();
	}
	if (StructChgInfo != nullptr) {
		StructChgInfo->Building = SelectedSlot;
		StructChgInfo->Action = static_cast<std::uint8_t>(Tag);
	}
	city->CancelPlacement();
}

void TSelectedStructForm::Paint(TJarvo_HInputDevice &Input)
{
	const CityWindowHost *h = CityWindows();
	// Paint governs the panel's own visibility: it hides off the city map, in battle or during a
	// minigame, and shows itself again afterwards. Hiding the panel elsewhere therefore lasts only
	// until the next Paint on the city map.
	const bool away = h == nullptr || !h->OnCityMap() || h->PlayerInBattle() || h->MinigameRunning();
	if (away) {
		if (Visible) Hide();
		return;
	}
	if (!Visible) Show();
	TJarvo_FixedForm::Paint(Input);
}

void TSelectedStructForm::Show()
{
	TJarvo_FixedForm::Show();
	// Cleared so that buttons of an earlier selection do not flash up; DecideButtons restores the
	// right ones during the next draw.
	UpgradeButton->Visible = RepairButton->Visible = TradeButton->Visible = false;
	if (CityWindows() != nullptr) CityWindows()->BringStrategicMapToFront();
	StripPos = 1;
}

void TSelectedStructForm::DrawInfo()
{
	TStructManage *city = SelectedCity();
	const std::uint16_t id = SelectedBuildingId();
	if (id == 0) {
		ClearSelection();
		UpgradeButton->Visible = RepairButton->Visible = TradeButton->Visible = SearchButton->Visible = false;
		// Called without a selection too, because id 0 counts as level 0 and so hides the toggles.
		ShowToggles();
		return;
	}
	ShowToggles();
	const rPlacedBuildingRec *r = city->RecordAt(city->StructAt(SelectedSlot)->Position);
	city->GetFittedPicture(id, r->Level, r->Variant, 80, 80, BuildingPic, BuildingSrc, BuildingDst);
	if (BuildingPic != -1) {
		// The fitted rectangle is relative to an 80 by 80 box whose corner lies 27 right of and 70
		// below the panel's corner.
		const TRect dest { Left + 27 + BuildingDst.Left, Top + 70 + BuildingDst.Top, Left + 27 + BuildingDst.Right,
			Top + 70 + BuildingDst.Bottom };
		UiStretchPic(BuildingPic, dest, BuildingSrc);
	}
	UiTextLine(Left + 5, Top + 62, 2, 0, 0xFFFFFF, city->BuildingName(id));
	UiTextBox(Left + 5, Top + 72, 2, 0, 0xFFFFFF, 120, 12, levelText_.Of(r->State == 2 ? 0 : r->Level));
	if (id == 101 || id == 102) {
		const std::string &ore
		    = oreText_.Of((r->Level - 1) * 500 + 1000 - static_cast<std::int64_t>(std::trunc(r->Ore)));
		// Centres the number by moving it 6 pixels left per character, so four characters start 24
		// pixels before the middle point.
		UiTextLine(Left + Width / 2 + 20 - 6 * static_cast<std::int32_t>(ore.size()), Top + 130, 2, 0, 0xFFFFFF, ore);
	}
	// Decided anew at each draw, so the buttons follow changes of level, state, fire or durability
	// without any notification.
	DecideButtons();
}

void TSelectedStructForm::DrawDurability()
{
	TStructManage *city = SelectedCity();
	const std::uint16_t id = SelectedBuildingId();
	const TFBuilding *b = city != nullptr ? city->Buildings() : nullptr;
	if (id == 0 || b == nullptr || b->IndexOfId(id) == 0) return;
	TGdStruct *s = city->StructAt(SelectedSlot);
	const rPlacedBuildingRec *r = city->RecordAt(s->Position);
	std::int32_t current = r->Durability, maximum = b->GetBuildingCost(id, r->Level);
	// Buildings with the block flag show guard hit points, worked out from level and durability,
	// in place of the durability itself.
	if (b->HasBlockFlag(id)) {
		std::int32_t maxHp = 0, hp = 0;
		city->GetGuardHp(id, r->Level, maxHp, hp, r->Durability);
		current = hp;
		maximum = maxHp;
	}
	const std::string &text = durabilityText_.Of(current, maximum);
	// The full bar is 40 pixels wide: 150 of 300 gives about 20. The minimum keeps an excess value
	// inside the bar, and the added 0.01 avoids a division by zero when the maximum is 0.
	const std::int32_t bar = RoundCost(std::min(current, maximum) * 40.0 / (maximum + 0.01));
	const std::int32_t back = s->Element.RailIcon, fill = s->Element.HpIcon;
	if (back != -1) UiDrawPic(back, Left + 95, Top + 65);
	if (fill != -1 && bar > 0) UiDrawPicPart(fill, Left + 95, Top + 65, 0, 0, bar, 4);
	// The digits end 5 pixels short of the 800-pixel surface, wherever the window stands.
	DrawMainInfoFraction(795 - 8 * static_cast<std::int32_t>(text.size()), Top + 75, current, maximum);
}

void TSelectedStructForm::Draw()
{
	TJarvo_GrBasic::Draw();
	// Looked up once and kept; while the picture is not found the lookup repeats at each draw.
	if (DigitsPic == -1) DigitsPic = UiPicIndex("Num_MainInfo");
	DrawInfo();
	DrawDurability();
	TStructManage *city = SelectedCity();
	const std::uint16_t id = SelectedBuildingId();
	if (id == 0 || city == nullptr || CityWindows() == nullptr) return;
	// While Training[0] is set and building 133 is selected, the soldier window is reopened at the
	// next draw whenever it has been closed.
	if (TFBuilding::IsBuilding133(id) && city->Training[0] != 0 && MakeSoldierForm != nullptr && !MakeSoldierForm->Visible)
		MakeSoldierForm->Show();
	const TGdStruct *s = city->StructAt(SelectedSlot);
	const rPlacedBuildingRec *r = city->RecordAt(s->Position);
	if (const CityGrid *g = city->Grid(); g != nullptr) {
		// Worked out from the building's cell at each draw, so the hot key bar stays with the
		// building when its place on the screen changes.
		const ScreenPoint at = g->CellPixel(r->X, r->Y);
		CityWindows()->ShowHotKeyBarFor(at.X, at.Y, s->Position);
	}
}

} // namespace orvel

// The compounding window: its widgets, placing items, the skill controls, the frame's
// drawing with the light and the result flights, showing and hiding.
#include "features/crafting/CompoundForm.h"

#include "base/Installed.h"
#include <algorithm>

#include "data/TFItem.h"
#include "features/crafting/CompoundHost.h"
#include "features/crafting/CraftingWindows.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/StoreWindows.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_TextBytes.h"
#include "ui/UiServices.h"
#include "world/Kestu_Light.h"

namespace orvel {

// Lets the player place bag items as up to three materials, a book and an additive, and animates
// the mixing and its results. SelectItemForUse sorts a clicked item into one of these places;
// stacks take a detour through the count window and come back by AddMaterial. A placed item keeps
// its bag slot under lock::Compound until its icon is emptied, and SlotNo 0 marks a free icon.
// Draw runs the animation: Lights[0] is the idle or request light, while Lights[1] and Lights[2]
// carry the results of the two Channels to their cells. Hide releases locks and hidden cells
// again.
TZello_CompoundForm *Zello_CompoundForm = nullptr;

namespace {

base::Installed<CompoundHost> gCompoundHost { "CompoundHost" };

constexpr std::int32_t kCompoundLightX = 228, kCompoundLightY = 116;
constexpr std::int32_t kCompoundBurstX = 260, kCompoundBurstY = 130;
constexpr std::uint16_t kSkillMixSkill = 15902;
constexpr std::uint16_t kMiddleSkill = 15998, kHighSkill = 15999;

TComImage *CompoundIcon(TJarvo_GrBasic *parent, const char *name, std::int32_t x, std::int32_t y, std::int32_t w)
{
	auto *icon = new TComImage(parent);
	icon->Setup("", x, y, w, 32);
	icon->ClassText = name;
	icon->SetPlace(1, 255);
	icon->DragEnabled = 0;
	// The same empty state that EmptyIcon restores later.
	icon->PicIndex = -1;
	return icon;
}

void SetButtonPicture(TJarvo_FixedButton &b, std::string_view pic)
{
	// Setup takes the whole geometry, so the button's own place and size are passed back in to
	// change just the picture.
	b.Setup(pic, b.Left, b.Top, b.Width, b.Height, true, 0, 0, b.Width, b.Height);
}

bool LearnedSkill(std::uint16_t id)
{
	const CompoundHost *h = CompoundHostOf();
	return h->SkillLearned(id);
}

THobra_EquipImage *EquipCell(int cell)
{
	// These cells belong to the separate equipment window, which may not exist; callers must
	// expect nullptr.
	if (Jarvo_EquipForm2 == nullptr || !IsBagSlot(cell)) return nullptr;
	return Jarvo_EquipForm2->Cells[static_cast<std::size_t>(cell)];
}

void SetEquipCellShown(int cell, bool shown)
{
	if (THobra_EquipImage *c = EquipCell(cell)) c->Visible = shown;
}

} // namespace

void SetCompoundHost(CompoundHost *host) { gCompoundHost.Set(host); }
// Takes the address of a reference, which is why the callers here use the result without a null
// test.
CompoundHost *CompoundHostOf() { return &gCompoundHost.Get(); }

TZello_CompoundForm::TZello_CompoundForm()
{
	ClassText = "TZello_CompoundForm";
	Setup("Form_Compound_1", (ScreenWidth - 279) / 2, (ScreenHeight - 418) / 2, 279, 418);
	Visible = false;
	BackPic = UiPicIndex("Form_Compound_1");
	BackPicSkill = UiPicIndex("Form_Compound_1_1");
	CloseSmallButton = CraftButton(this, "Btn_Close_S_1", 257, 24, 18, 18);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	CloseButton = CraftButton(this, "Btn_Close_2", 150, 389, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	MixButton = CraftButton(this, "Btn_DoMix", 68, 389, 67, 25);
	MixButton->OnMouseUp = [this] { DoMixClick(); };
	SkillMixButton = CraftButton(this, "Btn_DoSkillMix", 108, 389, 67, 25);
	SkillMixButton->OnMouseUp = [this] { DoSkillMixClick(); };
	SkillMixButton->Visible = false;
	LayoutCells(17, 47);
	for (int i = 1; i <= 50; ++i) {
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		cell.OnMouseDownTag = [this](std::int32_t tag) { CellChanged(tag); };
		cell.OnMouseUpTag = [this](std::int32_t tag) { SelectItemForUse(tag); };
		cell.OnRightMouseUpTag = [this](std::int32_t tag) { CellRightClick(tag); };
	}
	for (int k = 1; k <= 3; ++k) {
		// Entry 0 is a filler, so the material number 1..3 is the index, as in Materials itself.
		static constexpr std::int32_t kMaterialTops[] = { 0, 215, 281, 348 };
		Materials[static_cast<std::size_t>(k)]
		    = CompoundIcon(this, k == 1 ? "CompoundItem_Main" : "CompoundItem_Sub", 198, kMaterialTops[k], 66);
		Materials[static_cast<std::size_t>(k)]->OnRightMouseUp = [this, k] { RemoveMaterial(k); };
	}
	BookIcon = CompoundIcon(this, "ItemImage", 233, 122, 32);
	BookIcon->OnRightMouseUp = [this] { ClearBook(); };
	AdditiveIcon = CompoundIcon(this, "ItemImage", 233, 159, 32);
	AdditiveIcon->OnRightMouseUp = [this] { ClearAdditive(); };
	CheckBox = CraftButton(this, "btn_UnCheck_1", 21, 50, 16, 16);
	CheckBox->OnMouseUp = [this] { ToggleMiddleAlchemy(); };
	CheckLabel = new TJarvo_Editor(this);
	CheckLabel->Setup("", 38, 53, 150, 10);
	CheckLabel->SetFontSize(0);
	CheckLabel->ReadOnly = true;
	CheckLabel->SetText("Use adv. alchemy");
	ChooserButton = CraftButton(this, "Btn_CompSk_1", 56, 47, 43, 20);
	ChooserButton->OnMouseDown = [this] { ToggleChooser(); };
	for (int k = 1; k <= 3; ++k) {
		// The entries stack upwards from the chooser button at 47: level 1 at 25, level 2 at 5 and
		// level 3 at -15, which reaches above the window's top edge.
		static constexpr std::int32_t kEntryTops[] = { 0, 25, 5, -15 };
		auto *entry = CraftButton(this, ("Btn_CompSk_" + std::to_string(k)).c_str(), 56, kEntryTops[k], 43, 20);
		entry->Tag = k;
		entry->OnMouseUpTag = [this](std::int32_t tag) { ChooseSkillLevel(tag); };
		entry->Visible = false;
		ChooserEntries[static_cast<std::size_t>(k)] = entry;
	}
	CheckBox->Visible = CheckLabel->Visible = ChooserButton->Visible = false;
	FramePic = UiPicIndex("Icon_RoleSelectFrame");
	SkillIconPic = UiPicIndex("Icon_UseCompoundSkill");
	GreyPic = UiPicIndex("grayblock_2");
	for (auto &light : Lights)
		light = std::make_unique<TLight>();
	ownedCountMenu_ = std::make_unique<TRuvo_Compound_2Menu>(*this);
	// A plain pointer for use; ownedCountMenu_ keeps the ownership.
	CountMenu = ownedCountMenu_.get();
	// This call and ResetResults use the lights and the material icons, so both must come after
	// those are created.
	StartIdleLight();
	ResetResults();
	Zello_CompoundForm = this;
}

TZello_CompoundForm::~TZello_CompoundForm()
{
	// The pointer is left alone if another window has registered itself since.
	if (Zello_CompoundForm == this) Zello_CompoundForm = nullptr;
}

// ---- Placing.

bool TZello_CompoundForm::SlotUsable(int Slot)
{
	TThingManage *things = CraftThings();
	// A slot that fails this check is refused without a notice from this method; the one below
	// tells the player.
	if (things == nullptr || things->CheckSlotLock(Slot, true, 0) != 0) return false;
	if (!things->CanUseSlot(Slot)) {
		CraftNotice("Locked, can't use item", 2000);
		return false;
	}
	return true;
}

// True means the item is refused and the player has already been told, so callers simply return.
// Classes 52 and 54 are refused outright, while equipment depends on its Flags: class 5 with Flags
// 28 is refused, but class 11 with Flags 28 is not, since that class has its own list of 8, 24 and
// 31.
bool TZello_CompoundForm::RefusedWithLimitingAdditive(std::uint16_t M)
{
	const TFItem *items = CraftItems();
	const rItemRec &r = items->GetItemRecord(M);
	const bool equipClass = (r.Class >= 1 && r.Class <= 10) || (r.Class >= 12 && r.Class <= 16) || r.Class == 28;
	const bool refused = r.Class == 52 || r.Class == 54 || (equipClass && (r.Flags == 24 || r.Flags == 28 || r.Flags == 31))
	    || (r.Class == 11 && (r.Flags == 8 || r.Flags == 24 || r.Flags == 31)) || (r.Class == 16 && r.Kind == 17)
	    || TFItem::IsItem22127Or24093(M);
	if (!refused) return false;
	CraftNotice("#r" + items->GetItemName(M) + "/#r" + "\xA4\xA3\xA5\x69\xA5\x48\xB7\x66\xB0\x74#r"
	        + items->GetItemName(kLimitingAdditive) + "/#r\xA8\xCF\xA5\xCE",
	    2000);
	return true;
}

void TZello_CompoundForm::SelectItemForUse(int Slot)
{
	TZello_ItemGridForm::SelectItemForUse(Slot);
	const TFItem *items = CraftItems();
	const THobra_EquipImage *cell = EquipCell(Slot);
	// The button must be released over the cell where it was pressed. The item is read from the
	// equipment window's cell, so nothing can be placed while that window does not exist.
	if (PressedCell != Slot || cell == nullptr || items == nullptr || cell->ItemId == 0 || cell->HolderKind != 1) return;
	const std::uint16_t item = cell->ItemId;
	if (items->IndexOfId(item) == 0) return;
	// The clash is tested from both sides, so the order of placing does not matter: the limiting
	// additive is checked against the materials already in, and any other item against a limiting
	// additive already in.
	if (item == kLimitingAdditive) {
		for (int k = 1; k <= 3; ++k) {
			const int slot = Materials[static_cast<std::size_t>(k)]->SlotNo;
			if (slot != 0 && RefusedWithLimitingAdditive(BagThing(slot).ItemId)) return;
		}
	} else if (AdditiveIcon->ItemId != 0) {
		const THobra_EquipImage *held = EquipCell(AdditiveIcon->SlotNo);
		if (held != nullptr && held->ItemId == kLimitingAdditive && RefusedWithLimitingAdditive(item)) return;
	}
	// Additives and books are sorted out before the insert class is asked, so they never reach the
	// material cases below.
	if (IsCompoundAdditive(item)) {
		if (SlotUsable(Slot)) PlaceAdditive(Slot);
		return;
	}
	if (items->GetSubKind141Grade(item) != 0) {
		if (!SlotUsable(Slot)) return;
		// PlaceBook does not release the former book's slot, so it has to be freed first.
		ClearBook();
		PlaceBook(Slot);
		return;
	}
	switch (items->GetInsertClass(item)) {
	case 0: {
		if (!SlotUsable(Slot)) return;
		const int count = BagThing(Slot).Count;
		// A stack asks for the number of pieces first; a single piece goes in at once.
		if (count > 1 && CountMenu != nullptr) CountMenu->OpenForSlot(Slot);
		else AddMaterial(Slot, count);
		return;
	}
	case 2: return CraftNotice("Can't combine big items", 2000);
	case 3: return CraftNotice("Wrong item to compound", 2000);
	case 4: return CraftNotice("Can't compound with 0", 2000);
	case 1:
	case 255: return CraftNotice(TFItem::IsItem22152Group(item) ? "Use gem interface to insert it" : "Can't compound", 2000);
	default: return;
	}
}

void TZello_CompoundForm::CellRightClick(int Cell)
{
	// Cells without the compounding lock are ignored, so locks held for other purposes are not
	// touched by a right click.
	if (!IsBagSlot(Cell) || BagThing(Cell).ItemId == 0 || SlotLock(Cell) != lock::Compound) return;
	for (int k = 1; k <= 3; ++k)
		if (Materials[static_cast<std::size_t>(k)]->SlotNo == Cell) return ClearMaterial(k);
	if (AdditiveIcon->SlotNo == Cell) return ClearAdditive();
	if (BookIcon->SlotNo == Cell) ClearBook();
}

void TZello_CompoundForm::RemoveMaterial(int k)
{
	if (k >= 1 && k <= 3 && Materials[static_cast<std::size_t>(k)]->SlotNo != 0) ClearMaterial(k);
}

// Returns 0 when all three places are taken; AddMaterial then places nothing and returns false.
int TZello_CompoundForm::FirstFreeMaterialSlot() const
{
	for (int k = 1; k <= 3; ++k)
		if (Materials[static_cast<std::size_t>(k)]->SlotNo == 0) return k;
	return 0;
}

bool TZello_CompoundForm::AddMaterial(int Slot, int Count)
{
	const int k = FirstFreeMaterialSlot();
	if (k == 0 || !IsBagSlot(Slot)) return false;
	PutMaterial(Slot, k, Count);
	return true;
}

namespace {

// The icon shows the bag item of the slot with `pieces` placed.
void HoldInIcon(TComImage &icon, int slot, int pieces)
{
	// The icon's size is saved and put back around ShowThingInCell, so the 66 pixel wide material
	// icons keep their layout. Count is written after that call, so it holds the pieces placed: 5
	// out of a stack of 20 stays 5.
	const std::int32_t w = icon.Width, h = icon.Height;
	ShowThingInCell(icon, BagThing(slot), slot, CraftItems(), CellFields::Full);
	icon.SetSize(w, h);
	icon.SlotNo = slot;
	icon.Count = pieces;
	icon.HasHint = true;
}

} // namespace

void TZello_CompoundForm::PutMaterial(int Slot, int k, int Count)
{
	SetSlotLock(Slot, lock::Compound);
	HoldInIcon(*Materials[static_cast<std::size_t>(k)], Slot, Count);
}

void TZello_CompoundForm::PlaceAdditive(int Slot)
{
	// Frees the former additive by scanning the bag for a locked one. This must come before the
	// new lock, or the loop would release the slot just chosen. Moving from slot 7 to slot 12
	// unlocks 7, then locks 12.
	for (int i = 1; i <= 50; ++i)
		if (IsCompoundAdditive(BagThing(i).ItemId) && SlotLock(i) == lock::Compound) SetSlotLock(i, 0);
	SetSlotLock(Slot, lock::Compound);
	HoldInIcon(*AdditiveIcon, Slot, 1);
}

void TZello_CompoundForm::PlaceBook(int Slot)
{
	SetSlotLock(Slot, lock::Compound);
	HoldInIcon(*BookIcon, Slot, 1);
}

namespace {

void EmptyIcon(TComImage &icon)
{
	// The lock goes first, while SlotNo still names the slot; once it is zeroed the slot could no
	// longer be found from the icon.
	ReleaseSlotLock(icon.SlotNo, lock::Compound);
	const std::int32_t w = icon.Width, h = icon.Height;
	// Slot 0 stands in for an empty thing, and the fields that other methods test are then reset
	// one by one.
	ShowThingInCell(icon, BagThing(0), 0, CraftItems(), CellFields::Full);
	icon.SetSize(w, h);
	icon.ItemId = 0;
	icon.SlotNo = 0;
	icon.Count = 0;
	icon.AttrA = 0;
	icon.PicIndex = -1;
	icon.Hint.clear();
	icon.HasHint = false;
}

} // namespace

void TZello_CompoundForm::ClearMaterial(int k)
{
	if (k >= 1 && k <= 3) EmptyIcon(*Materials[static_cast<std::size_t>(k)]);
}

void TZello_CompoundForm::ClearAdditive() { EmptyIcon(*AdditiveIcon); }
void TZello_CompoundForm::ClearBook() { EmptyIcon(*BookIcon); }

void TZello_CompoundForm::ClearMaterials()
{
	for (int k = 1; k <= 3; ++k)
		if (Materials[static_cast<std::size_t>(k)]->SlotNo != 0) ClearMaterial(k);
}

void TZello_CompoundForm::ClearCompoundLocks()
{
	// Goes over the whole bag instead of the icons, so a lock that no icon points to any more is
	// released too.
	for (int i = 1; i <= 50; ++i)
		ReleaseSlotLock(i, lock::Compound);
}

std::uint8_t TZello_CompoundForm::PlacedCountOfSlot(int Slot) const
{
	// The book and the additive are not counted; a slot that holds one of them gives 0.
	for (int k = 1; k <= 3; ++k)
		if (Materials[static_cast<std::size_t>(k)]->SlotNo == Slot)
			return static_cast<std::uint8_t>(Materials[static_cast<std::size_t>(k)]->Count);
	return 0;
}

void TZello_CompoundForm::ToggleVisible()
{
	if (Visible) Hide();
	else Show();
}

void TZello_CompoundForm::ResetResults()
{
	CurrentChannel = 1;
	// This forgets which equipment cells are hidden, so they must be shown again beforehand, as
	// Hide does through ShowCellAgain.
	Channels = {};
	ClearMaterials();
	FlightsStarted = false;
	HiddenCount = 0;
}

// ---- Skill controls.

void TZello_CompoundForm::ToggleMiddleAlchemy()
{
	// The flag and the check box picture change together; Show sets the picture from the flag
	// again.
	MiddleUse = !MiddleUse;
	SetButtonPicture(*CheckBox, MiddleUse ? "btn_Check_1" : "btn_UnCheck_1");
}

void TZello_CompoundForm::ChooseSkillLevel(int k)
{
	if (k < 1 || k > 3) return;
	SetButtonPicture(*ChooserButton, "Btn_CompSk_" + std::to_string(k));
	// The entries themselves disappear when SetChooserVisible next runs and finds the chooser
	// closed.
	ChooserOpen = false;
	Level = static_cast<std::uint8_t>(k);
}

void TZello_CompoundForm::ReadAlchemySkills()
{
	// Keeps the two answers for UpdateSkillControls, which reads them on each draw without asking
	// the host.
	Knows15998 = LearnedSkill(kMiddleSkill);
	Knows15999 = LearnedSkill(kHighSkill);
}

void TZello_CompoundForm::UpdateSkillControls()
{
	// Both skills give the level chooser, 15998 alone gives the check box, and any other case
	// gives neither. Hiding a control also resets its choice, so the two never apply at once.
	if (Knows15998 && Knows15999) {
		SetChooserVisible(true);
		SetMiddleAlchemyVisible(false);
	} else if (Knows15998) {
		SetMiddleAlchemyVisible(true);
		SetChooserVisible(false);
	} else {
		SetMiddleAlchemyVisible(false);
		SetChooserVisible(false);
	}
}

void TZello_CompoundForm::SetMiddleAlchemyVisible(bool Show)
{
	if (!Show) {
		// A hidden check box must not leave its option switched on.
		MiddleUse = false;
		CheckBox->Visible = CheckLabel->Visible = false;
		return;
	}
	CheckBox->Visible = CheckLabel->Visible = true;
	std::string text = "\xA8\xCF\xA5\xCE\xA8\xCF\xA5\xCE\xA4\xA4\xB6\xA5\xC1\xE5\xAA\xF7\xB3\x4E";
	if (const auto name = CompoundHostOf()->SkillName(kMiddleSkill)) text = "\xA8\xCF\xA5\xCE" + *name;
	// Cut to 24 bytes without splitting a double-byte character.
	std::int32_t cut = std::min<std::int32_t>(24, uitext::Length(text));
	// If byte 24 falls between the two bytes of a character, the cut moves back to 23.
	while (cut > 0 && !uitext::CharEndsAtOrStart(text, cut))
		--cut;
	text.resize(static_cast<std::size_t>(cut));
	// This runs on each draw while the box is shown, so the text is set just when it differs.
	if (CheckLabel->Text != text) CheckLabel->SetText(text);
}

void TZello_CompoundForm::SetChooserVisible(bool Show)
{
	if (!Show) {
		ChooserButton->Visible = false;
		for (int k = 1; k <= 3; ++k)
			ChooserEntries[static_cast<std::size_t>(k)]->Visible = false;
		// Level 0 means that no level applies; showing the chooser again starts from level 1.
		Level = 0;
		ChooserOpen = false;
		return;
	}
	ChooserButton->Visible = true;
	const TPoint at = ChooserButton->GetScreenPos();
	// Besides setting visibility this method paints, so it belongs inside a draw.
	UiDrawPic(SkillIconPic, at.X - 38, at.Y + 1);
	if (Level != 2 && Level != 3) Level = 1;
	const std::string pic = "Btn_CompSk_" + std::to_string(Level);
	if (ChooserButton->PicName != pic) SetButtonPicture(*ChooserButton, pic);
	if (!ChooserOpen) {
		for (int k = 1; k <= 3; ++k)
			ChooserEntries[static_cast<std::size_t>(k)]->Visible = false;
		return;
	}
	const TPoint first = ChooserEntries[1]->GetScreenPos();
	UiDrawPic(FramePic, first.X - 3, first.Y - 43);
	for (int k = 1; k <= 3; ++k)
		ChooserEntries[static_cast<std::size_t>(k)]->Visible = true;
	const ItemWindowHost *h = CraftWindowHost();
	// The list closes once the pointer leaves it. The entries were made visible just above and are
	// hidden at the next call.
	if (h != nullptr && !IsPointInChooser(h->PointerX(), h->PointerY())) ChooserOpen = false;
}

bool TZello_CompoundForm::IsPointInChooser(std::int32_t X, std::int32_t Y) const
{
	const TPoint at = GetScreenPos();
	const std::int32_t x = X - at.X, y = Y - at.Y;
	// The area is the button and the three entries with a small margin: x from 56 - 2 to 56 + 43 +
	// 2, y from -15 - 2 down to the button's lower edge at 47 + 20.
	return x >= 54 && x <= 101 && y >= -17 && y <= 67;
}

// ---- Lights, showing and hiding.

void TZello_CompoundForm::StartIdleLight()
{
	const TPoint at = GetScreenPos();
	// The idle and the request light share Lights[0], so starting one replaces the other.
	Lights[0]->Start("Compounding", 200, 1, 1, 24, 1, at.X + kCompoundLightX, at.Y + kCompoundLightY, 255, true, 0, 0, 0, 0.36);
	Lights[0]->Active = 1;
}

void TZello_CompoundForm::StartRequestLight(std::int32_t interval)
{
	const TPoint at = GetScreenPos();
	Lights[0]->Start(
	    "Compounding", interval, 1, 24, 24, 2, at.X + kCompoundBurstX, at.Y + kCompoundBurstY, 255, true, 0, 0, 0, 0.36);
	Lights[0]->Active = 1;
}

// Ends a flight early: the real cell appears at once and the light stops. Cell is zeroed last
// because it is needed to find the hidden cell.
void TZello_CompoundForm::ShowCellAgain(int channel)
{
	Channel &c = Channels[static_cast<std::size_t>(channel)];
	SetEquipCellShown(c.Cell, true);
	Lights[static_cast<std::size_t>(channel)]->Active = 0;
	c.Cell = 0;
}

void TZello_CompoundForm::Show()
{
	// While compounding is locked the window does not open, and no state is touched.
	if (CompoundHost *h = CompoundHostOf(); h->CompoundingLocked()) return;
	TZello_ItemGridForm::Show();
	LoadOptions();
	ReadAlchemySkills();
	// Comes after LoadOptions, so the picture matches the flag as it stands then.
	SetButtonPicture(*CheckBox, MiddleUse ? "btn_Check_1" : "btn_UnCheck_1");
	ResetResults();
}

void TZello_CompoundForm::Hide()
{
	SaveOptions();
	ClearMaterials();
	// Catches locks that are left after the materials are cleared.
	ClearCompoundLocks();
	ClearAdditive();
	ClearBook();
	StartIdleLight();
	// A result still in flight would otherwise leave its equipment cell hidden after the window is
	// closed.
	for (int channel = 1; channel <= 2; ++channel)
		if (Channels[static_cast<std::size_t>(channel)].Cell != 0) ShowCellAgain(channel);
	// Closed along with its owner, so that its OK cannot add a material to a hidden window.
	if (CountMenu != nullptr) CountMenu->Hide();
	TZello_ItemGridForm::Hide();
}

void TZello_CompoundForm::RefreshMaterials()
{
	for (int k = 1; k <= 3; ++k) {
		TComImage &icon = *Materials[static_cast<std::size_t>(k)];
		if (icon.SlotNo == 0) continue;
		const TThing &thing = BagThing(icon.SlotNo);
		// The bag can change while an item is placed; when the slot has run empty, the icon is
		// emptied and its lock released.
		if (thing.ItemId == 0 || thing.Count == 0) {
			ClearMaterial(k);
			continue;
		}
		// The icon and its tooltip follow the item, keeping the pieces placed.
		HoldInIcon(icon, icon.SlotNo, icon.Count);
	}
}

void TZello_CompoundForm::DrawFlights()
{
	// Stays true when no flight is active, so FlightsStarted is also dropped if nothing took off.
	bool allArrived = true;
	for (int channel = 1; channel <= 2; ++channel) {
		TLight &light = *Lights[static_cast<std::size_t>(channel)];
		if (light.Active == 0) continue;
		light.Update();
		light.Draw(false);
		if (light.Arrived) {
			Channel &c = Channels[static_cast<std::size_t>(channel)];
			// The flying picture has landed, so the real cell takes its place; Cell may be zeroed
			// only after that.
			SetEquipCellShown(c.Cell, true);
			light.Active = 0;
			c.Cell = 0;
			if (HiddenCount > 0) --HiddenCount;
		} else {
			allArrived = false;
		}
	}
	if (allArrived) FlightsStarted = false;
}

void TZello_CompoundForm::Draw()
{
	const bool skillMix = LearnedSkill(kSkillMixSkill);
	// The skill is asked on each draw. With it the three buttons stand 81 pixels apart at 27, 108
	// and 189; without it the remaining two move in to 68 and 150.
	PicIndex = skillMix ? BackPicSkill : BackPic;
	MixButton->Left = skillMix ? 27 : 68;
	CloseButton->Left = skillMix ? 189 : 150;
	SkillMixButton->Visible = skillMix;
	// Done before the grid is drawn, so items that have left the bag are already gone from the
	// icons in this frame.
	RefreshMaterials();
	TZello_ItemGridForm::Draw();
	UpdateSkillControls();
	TLight &light0 = *Lights[0];
	if (light0.Active != 0) {
		const TPoint at = GetScreenPos();
		// The light has screen coordinates, so it is moved along with the window here.
		light0.X = at.X + kCompoundLightX;
		light0.Y = at.Y + kCompoundLightY;
		light0.Update();
		light0.Draw(false);
		// A light that has run out is replaced by the idle one, so Lights[0] does not stay dark.
		if (light0.Active == 0) StartIdleLight();
	}
	const TFItem *items = CraftItems();
	// The results take off when a light in move mode 2 reaches step 5. Restarting the idle light
	// after the loop replaces that light, and clearing ItemId keeps a result from taking off
	// twice.
	if (light0.FrameStep == 5 && light0.MoveMode == 2 && items != nullptr) {
		const TPoint at = GetScreenPos();
		for (int channel = 1; channel <= 2; ++channel) {
			Channel &c = Channels[static_cast<std::size_t>(channel)];
			if (c.ItemId == 0) continue;
			const std::uint16_t index = items->IndexOfId(c.ItemId);
			// An item the table does not know ends the frame's drawing here; its channel
			// and hidden cell stay until the next result or the window's Hide.
			if (index == 0) return;
			if (!IsBagSlot(c.Cell)) {
				// A result without a valid bag cell has nowhere to fly, so its channel is wiped
				// and no light starts.
				c = {};
				continue;
			}
			std::string pic = std::to_string(items->IconNumber(index, 0));
			// Pictures are looked up by the icon number as text; 1000 is used when that picture is
			// not found.
			if (UiPicIndex(pic) < 0) pic = "1000";
			const TPoint target = Cells[c.Cell]->GetScreenPos();
			// The target is worked out once at take-off, from the cell's place at that moment.
			Lights[static_cast<std::size_t>(channel)]->Start(pic, 0, 1, 1, 1, 3, at.X + 260, at.Y + 70, 255, false, 0,
			    target.X + 16, target.Y + 32, 0.18);
			Lights[static_cast<std::size_t>(channel)]->Active = 1;
			// Cell is kept, because DrawFlights needs it to show the right cell on landing.
			c.ItemId = 0;
		}
		StartIdleLight();
		FlightsStarted = true;
	}
	DrawFlights();
	// Covers results that have no flight: a channel that still has an item but no active light
	// gets its cell shown and is wiped. HiddenCount is tested first so that it cannot fall below
	// zero.
	if (FlightsStarted && light0.FrameStep == 0) {
		bool holding = false;
		for (int channel = 1; channel <= 2; ++channel) {
			Channel &c = Channels[static_cast<std::size_t>(channel)];
			if (Lights[static_cast<std::size_t>(channel)]->Active != 0 || c.ItemId == 0) continue;
			SetEquipCellShown(c.Cell, true);
			if (HiddenCount > 0) --HiddenCount;
			c = {};
		}
		for (int channel = 1; channel <= 2; ++channel)
			holding = holding || Channels[static_cast<std::size_t>(channel)].ItemId != 0;
		if (!holding) FlightsStarted = false;
	}
	const TPoint at = GetScreenPos();
	for (int i = 1; i <= 50 && items != nullptr; ++i) {
		const THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		// The items left after this test are neither empty, nor additives, nor of insert class 0,
		// and they are greyed. This comes after the grid's drawing, so the grey lies over the
		// icons.
		if (cell.ItemId == 0 || IsCompoundAdditive(cell.ItemId) || items->GetInsertClass(cell.ItemId) == 0) continue;
		UiDrawPic(GreyPic, at.X + cell.Left, at.Y + cell.Top);
	}
}

std::string TZello_CompoundForm::Describe() const
{
	std::string out = "compound";
	for (int k = 1; k <= 3; ++k) {
		const TComImage &icon = *Materials[static_cast<std::size_t>(k)];
		// A material reads as slot x pieces: m1=7x5 is five pieces from bag slot 7, and an emptied
		// icon gives 0x0.
		out += " m" + std::to_string(k) + "=" + std::to_string(icon.SlotNo) + "x" + std::to_string(icon.Count);
	}
	out += " book=" + std::to_string(BookIcon->SlotNo) + " additive=" + std::to_string(AdditiveIcon->SlotNo);
	out += " channel=" + std::to_string(CurrentChannel) + " hidden=" + std::to_string(HiddenCount);
	for (int channel = 1; channel <= 2; ++channel)
		if (Lights[static_cast<std::size_t>(channel)]->Active != 0)
			out += " flight" + std::to_string(channel) + "->" + std::to_string(Channels[static_cast<std::size_t>(channel)].Cell);
	return out;
}

} // namespace orvel

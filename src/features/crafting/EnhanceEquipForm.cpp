// The forging window: its widgets, the choice of item and material, and the forge action.
#include "features/crafting/EnhanceEquipForm.h"

#include <random>

#include "data/TFItem.h"
#include "features/crafting/CraftingHost.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/ForgeRules.h"
#include "features/crafting/PointForgeForm.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

bool MaterialChosenByUse = false;
TEnhanceEquipForm *EnhanceEquipForm = nullptr;

namespace {

constexpr std::int32_t kForgeWidth = 364, kForgeHeight = 530;
// The bag cell mark of the item in the forging slot.
constexpr std::uint8_t kForgeMark = 5;

TBagSlotState *SlotStateOf(int slot)
{
	TPlayerItems *lists = ItemWindows().Lists;
	return lists != nullptr && IsBagSlot(slot) ? &lists->SlotState(slot) : nullptr;
}

void SetForgeMark(int slot, std::uint8_t mark)
{
	if (TBagSlotState *state = SlotStateOf(slot)) state->BusyMarks[3] = mark;
}

} // namespace

TEnhanceImage::TEnhanceImage(TJarvo_GrBasic *AParent)
    : THobra_EquipImage(AParent)
{
	CountColour = 1;
}

bool TEnhanceImage::CanForge() const
{
	const TFItem *items = CraftItems();
	if (items == nullptr || ItemId <= 0 || ItemId > 0xFFFF) return false;
	const ForgeCheck check = CheckForgeItem(*items, static_cast<std::uint16_t>(ItemId), ForgeLevel);
	if (check.Refused && !check.Why.Text.empty()) CraftNotice(check.Why.Text, check.Why.Ms);
	return !check.Refused;
}

TEnhanceEquipForm::TEnhanceEquipForm()
{
	ClassText = "TEnhanceEquipForm";
	Setup("Form_EncEquip", (ScreenWidth - kForgeWidth) / 2, (ScreenHeight - kForgeHeight) / 2, kForgeWidth, kForgeHeight);
	Visible = false;
	for (std::size_t b = 0; b < ForgeButtons.size(); ++b) {
		ForgeButtons[b] = CraftButton(this, "Btn_Strengthen", 66, 501, 67, 25);
		ForgeButtons[b]->OnMouseUp = [this] { ForgeClick(); };
		ForgeButtons[b]->Visible = b == 0;
	}
	for (TJarvo_FixedButton *b :
	    { CraftButton(this, "Btn_Close_s_1", 342, 23, 18, 18), CraftButton(this, "Btn_Leave_1", 232, 501, 67, 25) }) {
		b->SetHint("[ESC]");
		b->OnMouseUp = [this] { Hide(); };
	}
	CraftButton(this, "btn_UsePoint", 149, 501, 67, 25)->OnMouseUp = [this] { UsePointClick(); };
	CraftButton(this, "Btn_ArrowL_1", 128, 255, 17, 27)->OnMouseUp = [this] { PrevPageClick(); };
	CraftButton(this, "Btn_ArrowR_1", 225, 255, 17, 27)->OnMouseUp = [this] { NextPageClick(); };
	for (std::size_t i = 0; i < RowPanels.size(); ++i) {
		auto *panel = new TZello_MiniPetInfo(this);
		panel->Setup("", 20, 86 + 34 * static_cast<std::int32_t>(i % 5), 0, 0);
		panel->Visible = false;
		panel->FigureOffset = { 10, 2 };
		panel->BarsOrigin = { 0, 0 };
		panel->SetLevelDigitColor(1);
		RowPanels[i] = panel;
	}
	RowList = new TZello_ImgListItem(this);
	RowList->SetLineHeight(33);
	RowList->SetBounds(20, 67, 124, 198);
	RowList->FontColor = 0;
	RowList->PixelHitTest = false;
	const TFItem *items = CraftItems();
	for (std::uint8_t m = 1; m <= 8; ++m) {
		auto *icon = HeldItemIcon(this, 0, 450, 30);
		const std::uint16_t id = kForgeMaterialOfMode[m];
		icon->ItemId = id;
		if (items != nullptr && items->IndexOfId(id) != 0) {
			icon->PicIndex = items->GetItemPicIndex(id);
			icon->Hint = items->GetItemName(id);
			icon->HasHint = true;
		}
		icon->OnMouseUp = [this, m] { MaterialClick(m); };
		MaterialIcons[m] = icon;
		FramePictures[m] = -1;
	}
	for (std::size_t r = 0; r < Grid.size(); ++r)
		for (std::size_t c = 1; c <= 6; ++c) {
			auto *icon = new TEnhanceImage(this);
			icon->Setup("", 0, 0, 30, 30, true, 0, 0, 30, 30);
			icon->Tag = static_cast<std::int32_t>(r * 6 + c);
			icon->DragEnabled = 0;
			icon->Visible = false;
			icon->OnMouseUp = [this, tag = icon->Tag] { ChooseTargetClick(tag); };
			icon->OnRightMouseUp = [this, tag = icon->Tag] { ClearTargetIfSame(tag); };
			Grid[r][c] = icon;
		}
	Target = new TEnhanceImage(this);
	Target->Setup("", 221, 347, 30, 30);
	Target->DragEnabled = 0;
	Target->OnRightMouseUp = [this] { ClearTarget(); };
	EnhanceEquipForm = this;
}

TEnhanceEquipForm::~TEnhanceEquipForm()
{
	if (EnhanceEquipForm == this) EnhanceEquipForm = nullptr;
}

void TEnhanceEquipForm::Show()
{
	TJarvo_Form::Show();
	if (const CraftingHost *h = CraftingHostOf(); h->InterServer()) {
		CraftNotice("Doesn't work on Interserver", 2000);
		Hide();
		return;
	}
	ResetForging();
	static std::minstd_rand random { 73 };
	for (std::size_t i = 1; i < FlameCounters.size(); ++i)
		FlameCounters[i] = static_cast<std::uint8_t>(random() % 12);
	firePicture_ = UiPicIndex("PotentialFire1");
	smallFirePicture_ = UiPicIndex("PotentialFire2");
	markPicture_ = UiPicIndex("Icon_PotentialMark_1");
}

void TEnhanceEquipForm::ResetForging()
{
	RequestText.clear();
	MaterialSlot = 0;
	FlameCounters = {};
	ShownLevel = 0;
	ClearTarget();
	MaterialIconClicked = false;
	TargetInBag = false;
	MaterialId = 0;
}

void TEnhanceEquipForm::ClearTarget()
{
	Target->AssignEquip(EmptyEquip, CraftItems());
	Target->Count = 0;
	Target->ClearOwner();
	SetForgeMark(TargetBagSlot, 0);
}

TEnhanceImage *TEnhanceEquipForm::GridIconOfTag(int Tag) const
{
	for (const auto &row : Grid)
		for (std::size_t c = 1; c <= 6; ++c)
			if (row[c]->Tag == Tag) return row[c];
	return nullptr;
}

void TEnhanceEquipForm::ClearTargetIfSame(int Tag)
{
	const TEnhanceImage *icon = GridIconOfTag(Tag);
	if (icon == nullptr || icon->Owner != Target->Owner || icon->Position != Target->Position) return;
	Target->AssignEquip(EmptyEquip, CraftItems());
	Target->Count = 0;
	Target->ClearOwner();
}

const TEquip *TEnhanceEquipForm::WornOf(std::uint8_t owner, std::uint8_t position) const
{
	const CraftingHost *h = CraftingHostOf();
	return owner <= 10 && position <= 6 ? h->Worn(owner, position) : nullptr;
}

bool TEnhanceEquipForm::SetAsidePointForging(bool &reopen)
{
	reopen = false;
	TWenki_UsePointEncForm *point = Wenki_UsePointEncForm;
	if (point == nullptr || !point->Visible) return true;
	if (point->Running) return CraftNotice("Stop upgrade", 2000), false;
	point->Hide();
	reopen = true;
	return true;
}

void TEnhanceEquipForm::ChooseTargetClick(int Tag)
{
	bool reopen = false;
	if (!SetAsidePointForging(reopen)) return;
	ChooseTarget(Tag);
	if (reopen) UsePointClick();
}

void TEnhanceEquipForm::ChooseTarget(int Tag)
{
	if (TargetInBag) {
		SetForgeMark(TargetBagSlot, 0);
		TargetInBag = false;
	}
	const TEnhanceImage *icon = GridIconOfTag(Tag);
	if (icon == nullptr || !icon->CanForge()) return;
	const TEquip *worn = WornOf(icon->Owner, icon->Position);
	Target->AssignEquip(worn != nullptr ? *worn : EmptyEquip, CraftItems());
	Target->SetOwner(icon->Owner, icon->Position);
}

void TEnhanceEquipForm::DropBagItem(int Slot, std::uint16_t ItemId)
{
	if (CraftPlayerInBattle()) return CraftNotice("Not available in battle", 1000);
	bool reopen = false;
	if (!SetAsidePointForging(reopen)) return;
	PlaceBagItem(Slot, ItemId);
	if (reopen) UsePointClick();
}

void TEnhanceEquipForm::PlaceBagItem(int Slot, std::uint16_t ItemId)
{
	if (FindBagSlot(ItemId) == 0) return;
	const bool refused = !BagItemPlaceable(Slot, ItemId);
	TargetInBag = true;
	if (refused) {
		CraftNotice("Unable to forge", 1000);
		// A worn target stays the target.
		for (const auto &row : Grid)
			for (std::size_t c = 1; c <= 6; ++c)
				if (row[c]->ServiceMark == kForgeMark) TargetInBag = false;
		return;
	}
	SetForgeMark(TargetBagSlot, 0);
	SetForgeMark(Slot, kForgeMark);
	TargetBagSlot = static_cast<std::uint8_t>(Slot);
	ShowBagItem(*Target, Slot);
	Target->Position = static_cast<std::uint8_t>(Slot);
	Target->Owner = 0;
	Target->Visible = true;
}

void TEnhanceEquipForm::MaterialClick(std::uint8_t Mode)
{
	MaterialIconClicked = true;
	MaterialMode = Mode;
	ForgeClick();
}

bool TEnhanceEquipForm::PartnerMayForge(std::uint8_t owner, std::string_view cageText) const
{
	const CraftingHost *h = CraftingHostOf();
	if (owner > 10) return false;
	const CraftPartner partner = h->Partner(owner);
	if (!partner.Known) return false;
	if (partner.InCage) return CraftNotice(cageText, 2000), false;
	return true;
}

void TEnhanceEquipForm::ForgeClick()
{
	if (MaterialMode >= 1 && MaterialMode <= 8) MaterialId = kForgeMaterialOfMode[MaterialMode];
	TThingManage *things = CraftThings();
	const TFItem *items = CraftItems();
	int slot = 0;
	for (int s = 1; s <= 50 && slot == 0 && things != nullptr; ++s) {
		const TThing &thing = BagThing(s);
		if (thing.ItemId != MaterialId || thing.Count == 0) continue;
		if (things->CheckSlotLock(s, true, 0) == 0 && things->CanUseSlot(s)) slot = s;
	}
	if (!TargetInBag && !MaterialChosenByUse && !MaterialIconClicked && slot == 0) return;
	MaterialChosenByUse = false;
	MaterialIconClicked = false;
	if (slot == 0 || items == nullptr || items->IndexOfId(BagThing(slot).ItemId) == 0) return;
	if (!TargetInBag && Target->Owner != 0 && !PartnerMayForge(Target->Owner, "Can't use. Pet in cage.")) return;
	const auto id = static_cast<std::uint16_t>(Target->ItemId);
	if (Target->ForgeLevel > 9) return CraftNotice(ForgedToMaxText(items->GetItemName(id)), 2000);
	MaterialSlot = static_cast<std::uint8_t>(slot);
	const bool untradeable = Target->ForgeLevel != 0
	    || (Target->ModelItemId != 0 && id != 34194 && Target->ModelItemId != id) || Target->SocketItemId != 0
	    || (items->GetItemFlags(id) & 2) != 0;
	if (untradeable) return SendForgeRequest();
	ItemWindowHost *h = CraftWindowHost();
	if (h == nullptr) return;
	h->Confirm("Forged equipment #Rcan't be traded/#R.\nForge " + items->GetItemName(id) + "?", 5000,
	    [this] { SendForgeRequest(); }, [] {});
}

void TEnhanceEquipForm::SendForgeRequest()
{
	if (CraftPlayerInBattle()) return CraftNotice("Can't use here", 1000);
	const TFItem *items = CraftItems();
	const TThing &material = BagThing(MaterialSlot);
	if (items == nullptr || material.ItemId == 0 || items->IndexOfId(material.ItemId) == 0
	    || material.ItemId != MaterialId)
		return;
	const std::uint8_t owner = TargetInBag ? 0 : Target->Owner;
	const std::uint8_t place = Target->Position;
	if (owner != 0 && !PartnerMayForge(owner, "Cant upgrade pet in cage")) return;
	if (!Target->CanForge()) return;
	if (Wenki_UsePointEncForm != nullptr && Wenki_UsePointEncForm->Busy()) return CraftNotice("Stop forging first", 2000);
	if (TargetInBag) {
		RequestText = { static_cast<char>(MaterialSlot), static_cast<char>(place) };
		CraftSend(23, 153);
	} else {
		RequestText = { static_cast<char>(MaterialSlot), static_cast<char>(owner), static_cast<char>(place) };
		CraftSend(23, 135);
	}
	RequestText.clear();
}

void TEnhanceEquipForm::UsePointClick()
{
	if (CraftPlayerInBattle()) return CraftNotice("Can't use here", 1000);
	const std::uint8_t owner = TargetInBag ? 0 : Target->Owner;
	if (owner != 0 && !PartnerMayForge(owner, "Cant upgrade pet in cage")) return;
	if (!Target->CanForge() || Wenki_UsePointEncForm == nullptr) return;
	Wenki_UsePointEncForm->OpenForItem(owner, Target->Position, TargetInBag);
}

void TEnhanceEquipForm::PrevPageClick()
{
	if (Page <= 1) return;
	--Page;
	RefreshPage();
}

void TEnhanceEquipForm::NextPageClick()
{
	if (Page >= PageCount) return;
	++Page;
	RefreshPage();
}

void TEnhanceEquipForm::HandleForgeSuccess() { CraftSound("sound\\SEB0300.wav"); }

void TEnhanceEquipForm::HandleForgeFailure()
{
	CraftNotice("Forge eq failed", 2000);
	// The failure sound follows the notice after a short pause on the main loop's clock.
	CraftSound("sound\\wav1607.wav", 50);
}

std::string TEnhanceEquipForm::Describe() const
{
	return "forge target " + std::to_string(Target->ItemId) + " owner " + std::to_string(Target->Owner) + " place "
	    + std::to_string(Target->Position) + " bag " + std::to_string(TargetInBag ? 1 : 0) + " level "
	    + std::to_string(ShownLevel) + " mode " + std::to_string(MaterialMode);
}

} // namespace orvel

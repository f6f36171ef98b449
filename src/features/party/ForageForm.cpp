// Partner foraging.
#include "features/party/ForageForm.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/DamagedSave.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "platform/Files.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the foraging window, which sends one partner out for up to three items, one search at a
// time. ShowForItem locks the bag cell, picks a partner and loads the saved list; dropped items
// change that list, and OK saves it and starts the first search. Each RevFound clears the finished
// slot and sends the next search, until nothing is left and Reset releases the cell and the
// partner. Items holds what is still to be sent, while Slots holds what is shown, so a slot keeps
// its picture during its own search.
TForageForm *ForageForm = nullptr;

namespace {

constexpr std::uint8_t kForageLock = 12;
constexpr std::int32_t kForageSlotX[4] = { 0, 39, 78, 117 };
// Left edges of the drop areas, each 28 wide, relative to the form. Entry 0 is unused, since slots
// count from 1 and SlotAtPointer returns 0 for a miss.
constexpr std::int32_t kForageDropLeft[4] = { 0, 41, 81, 121 };
constexpr const char *kForageSound = "sound\\wav0152.wav";

void ForageNotice(std::string_view text, int ms)
{
	Party()->Notice(text, ms);
}

bool ForageStackable(std::uint16_t item) { return FItem != nullptr && FItem->IsStackable(item); }
bool ForageFlagTwo(std::uint16_t item) { return FItem != nullptr && (FItem->GetItemFlags(item) & 2) != 0; }

// The item's icon number for the player's body type, as a picture name.
std::int32_t ForageIcon(std::uint16_t item)
{
	if (FItem == nullptr || item == 0 || FItem->IndexOfId(item) == 0) return -1;
	return UiPicIndex(std::to_string(GetItemIconNo(FItem->IndexOfId(item), 0)));
}

} // namespace

TForageImg::TForageImg(TJarvo_GrBasic *AParent)
    : TJarvo_Component(AParent)
{
	ClassText = "SelectUitem";
	PixelHitTest = false;
	FontColor = 0;
}

void TForageImg::Draw()
{
	if (!Visible || PicIndex == -1) return;
	const TPoint s = GetScreenPos();
	UiDrawPic(PicIndex, s.X, s.Y);
}

void TForageImg::Clear()
{
	// Draw skips only -1, so this is what makes the slot empty on screen; 0 would still be drawn.
	PicIndex = -1;
	ItemId = 0;
	Count = 0;
	SetHint("");
}

TForageForm::TForageForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
    , Searcher(std::make_unique<THuman>(-2))
{
	ClassText = "TForageForm";
	Setup("Form_pickup", 200, 30, 188, 213, true, 0, 0, 188, 213);
	Visible = false;
	PixelHitTest = false;
	Dockable = false;
	PartyButton(this, "Btn_OK_2", 35, 172, 39, 20)->OnMouseUp = [this] { OkClick(); };
	auto *cancel = PartyButton(this, "Btn_Cancel_3", 75, 172, 39, 20);
	cancel->ReleaseSound = true;
	cancel->OnMouseUp = [this] { CancelClick(); };
	PartyButton(this, "Btn_Close_2", 115, 172, 39, 20)->OnMouseUp = [this] { CloseClick(); };
	for (std::size_t i = 1; i <= 3; ++i) {
		auto *slot = Make<TForageImg>(this);
		slot->Setup("", kForageSlotX[i], 124, 30, 30, true, 0, 0, 30, 30);
		slot->Tag = static_cast<std::int32_t>(i);
		slot->OnRightMouseUp = [this] { RemoveItemAtPointer(); };
		Slots[i] = slot;
	}
}

TForageForm::~TForageForm() = default;

// A partner may go if it is not ridden, has no stall mark, and is neither the express partner nor
// the active one. SendNextSearch passes false for testForaging, because its partner is already
// marked from the search before.
bool TForageForm::MayGo(const TFollowNpc &p, bool testForaging)
{
	if (p.NpcType != 1 || p.Ridden != 0 || p.StallMark != 0) return false;
	if (testForaging && p.Foraging != 0) return false;
	const PartyHost *h = Party();
	const std::uint32_t express = h->ExpressPartnerNpc();
	if (express != 0 && p.Id == express) return false;
	return Player == nullptr || Player->ActivePartnerId == 0 || p.Id != Player->ActivePartnerId;
}

TFollowNpc *TForageForm::SearcherPartner() const
{
	TFollowNpc *p = PartnerInSlot(PartnerSlot);
	return p != nullptr && Searcher->Id != 0 && p->Id == Searcher->Id ? p : nullptr;
}

void TForageForm::TakeSearcher(std::uint8_t slot)
{
	const TFollowNpc *p = PartnerInSlot(slot);
	if (p == nullptr) return;
	PartnerSlot = slot;
	Searcher->CopyFrom(*p);
	Searcher->Motion = 11;
	Searcher->SetNpc(p->Id);
	// Set again last, because the searcher is later matched with the party by this id, whatever
	// the calls above left in it.
	Searcher->Id = p->Id;
}

// Takes the first partner in number order that may go. If none may, Searcher stays as it was, so
// callers zero its Id first and test it afterwards.
void TForageForm::PickPartner()
{
	for (int n = 1; n <= 10; ++n) {
		const std::uint8_t s = PartnerSlotOfNo(n);
		const TFollowNpc *p = PartnerInSlot(s);
		if (p != nullptr && MayGo(*p)) return TakeSearcher(s);
	}
}

void TForageForm::ShowForItem(std::uint8_t Bag)
{
	PartyHost *h = Party();
	if (Bag < 1 || Bag > 50) return;
	if (Foraging != 0) return ForageNotice("Can't add duplicate", 2000);
	if (WindowHeld != 0) return ForageNotice("Dogbone selected", 2000);
	h->SetCellLock(Bag, kForageLock);
	const PartyEquipWindow e = h->EquipWindow();
	// Sits left of the equipment window if there is room, else right of it: with a width of 188
	// and that window at 150, 200 wide, Left becomes 350.
	Left = e.left - Width >= 0 ? e.left - Width : e.left + e.width;
	Top = e.top;
	Show();
	// Must be set before Reset can run below, because Reset releases the cell lock through
	// BagSlot.
	BagSlot = Bag;
	Searcher->Id = 0;
	WindowHeld = 1;
	PickPartner();
	if (Searcher->Id == 0) {
		Hide();
		Reset();
		return ForageNotice("No partner to send", 2000);
	}
	Queued = 0;
	SendCount = 0;
	LoadForageFile();
	ShowSavedItems();
}

void TForageForm::ShowSavedItems()
{
	for (std::size_t i = 1; i <= 3; ++i) {
		TForageImg &slot = *Slots[i];
		slot.ItemId = SavedItems[i];
		slot.PicIndex = ForageIcon(SavedItems[i]);
		slot.SetHint(ItemName(SavedItems[i]));
		slot.SetSize(20, 20);
		Items[i] = SavedItems[i];
	}
}

// Gives the slot whose drop area holds the pointer, or 0. An offset of 85 from the form's left
// edge is slot 2, which spans 81 to 109; 75 falls in the gap.
std::size_t TForageForm::SlotAtPointer() const
{
	const TPoint s = GetScreenPos();
	const TPoint m = PartyPointer();
	if (m.Y < s.Y + 121 || m.Y > s.Y + 149) return 0;
	for (std::size_t i = 1; i <= 3; ++i)
		if (m.X >= s.X + kForageDropLeft[i] && m.X <= s.X + kForageDropLeft[i] + 28) return i;
	return 0;
}

// Records the item's id and count in the slot under the pointer. The range test on Bag must come
// before the calls that use it as a cell number, and a drop outside the slots is ignored without a
// notice.
void TForageForm::DropItem(std::uint8_t Bag, std::int32_t ItemId)
{
	PartyHost *h = Party();
	if (Foraging != 0) return ForageNotice("Item selected for search", 2000);
	bool held = false;
	for (int s = 1; s <= 50 && !held; ++s)
		held = ItemId != 0 && h->BagItem(s) == ItemId;
	if (!held || Bag < 1 || Bag > 50) return;
	const auto item = static_cast<std::uint16_t>(ItemId);
	if (!ForageStackable(h->BagItem(Bag))) return ForageNotice("Can't place this", 2000);
	if (FItem == nullptr || FItem->IndexOfId(item) == 0) return ForageNotice("Can't place", 1000);
	if (h->CheckSlotLock(Bag, true, 0) != 0) return;
	if (!h->CanUseSlot(Bag)) return ForageNotice("Can't place", 1000);
	if (ForageFlagTwo(item)) return ForageNotice("Can't place", 1000);
	const std::size_t at = SlotAtPointer();
	if (at == 0) return;
	TForageImg &slot = *Slots[at];
	slot.ItemId = item;
	slot.Count = h->BagCount(Bag);
	slot.SetHint(ItemName(item));
	slot.SetSize(30, 30);
	slot.PicIndex = ForageIcon(item);
	Items[at] = item;
}

void TForageForm::ClearSlot(std::size_t slot)
{
	if (slot < 1 || slot > 3) return;
	Slots[slot]->Clear();
	Items[slot] = 0;
}

void TForageForm::ClearSlots()
{
	for (std::size_t i = 1; i <= 3; ++i)
		ClearSlot(i);
}

void TForageForm::RemoveItemAtPointer()
{
	// The list is fixed while a partner is out. A pointer outside the slots gives 0, which
	// ClearSlot ignores.
	if (Foraging == 0) ClearSlot(SlotAtPointer());
}

void TForageForm::RightMouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::RightMouseDown(Shift, X, Y);
	RemoveItemAtPointer();
}

void TForageForm::OkClick()
{
	PartyHost *h = Party();
	if (Foraging != 0) return Hide();
	if (BagSlot == 0 || PartnerSlot == 0) return;
	if (!h->CanUseSlot(BagSlot)) return CloseClick();
	if (SearcherPartner() == nullptr) {
		Hide();
		Reset();
		return ForageNotice("No partner to send", 1000);
	}
	// The choice is made afresh, since the partner picked when the window opened may have become
	// active or ridden by now.
	Searcher->Id = 0;
	PickPartner();
	if (Searcher->Id == 0) {
		Hide();
		Reset();
		return ForageNotice("No partner to send", 2000);
	}
	// Saved before sending, because SendNextSearch zeroes the entry it sends and the file would
	// lose that item.
	SaveForageFile();
	SendNextSearch();
	Hide();
}

// Finds the searcher again by id, since its slot may have changed, then sends the first item that
// qualifies and returns. CurrentItem stays 0 when nothing was sent, which RevFound tests.
void TForageForm::SendNextSearch()
{
	PartyHost *h = Party();
	CurrentItem = 0;
	std::uint8_t found = 0;
	for (int n = 1; n <= 10 && found == 0; ++n) {
		const std::uint8_t s = PartnerSlotOfNo(n);
		const TFollowNpc *p = PartnerInSlot(s);
		if (p != nullptr && Searcher->Id != 0 && p->Id == Searcher->Id && MayGo(*p, false)) found = s;
	}
	if (found == 0) {
		ForageNotice(Searcher->Name + " is not in your party", 1000);
		return CancelClick();
	}
	TakeSearcher(found);
	bool any = false;
	for (std::size_t i = 1; i <= 3; ++i)
		any = any || Items[i] != 0;
	if (!any) return Reset();
	for (std::size_t i = 1; i <= 3; ++i) {
		const std::uint16_t item = Items[i];
		if (item == 0 || !ForageStackable(item) || ForageFlagTwo(item)) continue;
		h->SetCellLock(BagSlot, kForageLock);
		if (TFollowNpc *p = PartnerInSlot(PartnerSlot)) p->Foraging = 1;
		CurrentItem = item;
		// Counted before Items[i] is zeroed, so the current item is included: three valid items
		// give 3, then 2, then 1.
		Queued = 0;
		for (std::size_t k = 1; k <= 3; ++k)
			Queued = static_cast<std::uint8_t>(Queued + (Items[k] != 0 ? 1 : 0));
		++SendCount;
		h->Send(23, 88, 0);
		Foraging = 1;
		h->PlaySound(kForageSound);
		ForageNotice(Searcher->Name + " went out to search for " + ItemName(item), 1000);
		LastSlot = static_cast<std::uint8_t>(i);
		Items[i] = 0;
		return;
	}
}

void TForageForm::CancelClick()
{
	if (Foraging != 0)
		Party()->Send(23, 91, 0);
	Reset();
	Hide();
}

// During a search this only hides the window and the search goes on; CancelClick is the one that
// ends it.
void TForageForm::CloseClick()
{
	if (Foraging != 0) return Hide();
	Reset();
}

void TForageForm::Reset()
{
	PartyHost *h = Party();
	Items = {};
	Foraging = 0;
	WindowHeld = 0;
	ClearSlots();
	// The cell is released only while it still has this window's lock code, so a lock set for
	// another purpose survives. BagSlot and PartnerSlot are needed here and are zeroed afterwards.
	if (BagSlot >= 1 && BagSlot <= 50 && h->CellLock(BagSlot) == kForageLock) {
		h->SetCellLock(BagSlot, 0);
		h->SetCellBusy(BagSlot, false);
	}
	if (TFollowNpc *p = PartnerInSlot(PartnerSlot)) p->Foraging = 0;
	BagSlot = 0;
	PartnerSlot = 0;
	CurrentItem = 0;
	Searcher->Id = 0;
	Hide();
}

// The item id is in bytes 1 and 2, low byte first: 0x34 then 0x12 gives 0x1234, or 4660. Byte 0 is
// not read.
void TForageForm::RevFound(std::string_view Payload)
{
	if (Payload.size() < 4) return;
	const auto item = static_cast<std::uint16_t>(
	    static_cast<std::uint8_t>(Payload[1]) | (static_cast<std::uint8_t>(Payload[2]) << 8));
	const auto count = static_cast<std::uint8_t>(Payload[3]);
	ForageNotice(Searcher->Name + " found " + std::to_string(count) + "pcs " + ItemName(item), 2000);
	// Has to come before the next send, which moves LastSlot on to another slot.
	ClearSlot(LastSlot);
	SendNextSearch();
	// Covers a list whose remaining items all fail the tests in SendNextSearch: its loop then ends
	// without a send or a reset.
	if (CurrentItem == 0) Reset();
}

void TForageForm::RevStopped(std::string_view Payload)
{
	if (Payload.size() < 4) return;
	const auto bag = static_cast<std::uint8_t>(Payload[1]);
	const auto partner = static_cast<std::uint8_t>(Payload[2]);
	const auto reason = static_cast<std::uint8_t>(Payload[3]);
	// A cell or partner out of range skips only its own step: the run still ends.
	if (PartyHost *h = Party(); bag >= 1 && bag <= 50 && h->CellLock(bag) == kForageLock) {
		h->SetCellLock(bag, 0);
		h->SetCellBusy(bag, false);
	}
	if (TFollowNpc *p = PartnerInSlot(partner)) p->Foraging = 0;
	Reset();
	Hide();
	ForageNotice(reason == 1 ? "No partner" : "Canceled", 2000);
}

void TForageForm::RevDogboneBusy(std::string_view Payload)
{
	if (Payload.size() < 2) return;
	const auto bag = static_cast<std::uint8_t>(Payload[1]);
	if (bag < 1 || bag > 50) return;
	Party()->SetCellBusy(bag, true);
}

// Gives an empty text until a search was sent or while the window is hidden before that; SendCount
// outlives Reset, so the line remains after a run ends.
std::string DescribeForage()
{
	const TForageForm *f = ForageForm;
	if (f == nullptr || (f->SendCount == 0 && !f->Visible)) return {};
	return "forage queued " + std::to_string(f->Queued) + " sends " + std::to_string(f->SendCount) + " item "
	    + std::to_string(f->CurrentItem) + " foraging " + std::to_string(f->Foraging) + " partner "
	    + std::to_string(f->PartnerSlot) + "\n";
}

void TForageForm::SaveForageFile()
{
	if (Player == nullptr) return;
	// A failed write shows nothing but its log line: the run goes on without the record.
	platform::SaveGameFileLater(ForageFileName(Player->Id), EncodeForageFile(Items),
	    [] { ForageNotice(kSaveFailedText, kSaveFailedMs); });
}

// Without a file SavedItems keeps its earlier values. A damaged file is logged, and the entries
// that could be read are still used.
void TForageForm::LoadForageFile()
{
	if (Player == nullptr) return;
	const std::string name = ForageFileName(Player->Id);
	if (const auto bytes = platform::TryReadGameFile(name)) {
		std::string damage;
		SavedItems = DecodeForageFile(*bytes, &damage);
		if (!damage.empty()) base::LogDamagedSave(name, damage);
	}
}

void TForageForm::Draw()
{
	TJarvo_Form::Draw();
	PartyHost *h = Party();
	const TPoint s = GetScreenPos();
	if (Searcher->Id != 0) {
		// Changes only the form's own copy, so the partner in the party keeps its motion.
		Searcher->Motion = Foraging != 0 ? 3 : 11;
		h->DrawRoleAction1000(*Searcher, s.X + 100, s.Y + 100);
	}
	UiTextBox(s.X + 70, s.Y + 40, 0, FontColor, 0, Width, 15, Searcher->Name);
}

} // namespace orvel

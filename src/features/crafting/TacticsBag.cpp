// The tactics bags: the table of their contents, the kind-99 messages and the bag windows.
#include "features/crafting/TacticsBag.h"

#include "base/Installed.h"
#include <utility>

#include "actors/TEquip.h"
#include "data/TFItem.h"
#include "items/Jarvo_item.h"
#include "features/crafting/CraftingWindows.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the numbered bags in small windows and keeps their contents in one table. PutIn and
// TakeOut check an action and send a request but leave the table as it is; HandleMessage changes
// it when the answer comes. Paint calls Refresh, which reads the table again and hides a window
// whose bag is gone. Place decides whether a window means a carried or a worn bag. For a worn one
// the shown character's values are saved before the request, so that ReportWorn can report the
// change after the answer.
TRuvo_TacticsBagManage *Ruvo_TacticsBagManage = nullptr;

namespace {

base::Installed<TacticsBagHost> gTacticsBagHost { "TacticsBagHost" };

constexpr std::uint8_t kTacticsHolder = 48;
constexpr std::uint8_t kTacticsKind = 99;

bool InBattleRefused()
{
	const ItemWindowHost *h = CraftWindowHost();
	if (h == nullptr || !h->Player().InBattle) return false;
	CraftNotice("Can't use here", 1300);
	return true;
}

int ShownPartner()
{
	const TacticsBagHost *h = TacticsBagHostOf();
	return h->ShownPartnerSlot();
}

const TEquip *ShownWorn(int position)
{
	const TacticsBagHost *h = TacticsBagHostOf();
	return h->ShownWorn(position);
}

// The windows reach their manager through its global: the window handler may outlive it.
std::uint16_t BagContent(int bag, int entry)
{
	return Ruvo_TacticsBagManage != nullptr ? Ruvo_TacticsBagManage->Content(bag, entry) : 0;
}

void SendBagRequest(std::uint8_t sub, std::string parameter)
{
	if (Ruvo_TacticsBagManage != nullptr) Ruvo_TacticsBagManage->Send(sub, std::move(parameter));
}

TRuvo_TacticsBagForm *BagWindow(int index)
{
	return Ruvo_TacticsBagManage != nullptr && index >= 0 && index <= 6
	    ? Ruvo_TacticsBagManage->Windows[static_cast<std::size_t>(index)]
	    : nullptr;
}

// The bag n (1..6) whose positions hold the position; 0 for none.
int BagOfPosition(int position) { return position >= 1 && position <= 30 ? (position - 1) / 5 + 1 : 0; }

} // namespace

void SetTacticsBagHost(TacticsBagHost *host) { gTacticsBagHost.Set(host); }
TacticsBagHost *TacticsBagHostOf() { return &gTacticsBagHost.Get(); }

TRuvo_TacticsBagForm::TRuvo_TacticsBagForm(int index)
{
	ClassText = "TRuvo_TacticsBagForm";
	Tag = index;
	// Window 0 stands centred; the six numbered ones form two columns of three, 426 by 396 in all,
	// so that they do not cover each other. Index 5 goes in the right column, 132 below the top
	// row.
	std::int32_t left = (ScreenWidth - 213) / 2, top = (ScreenHeight - 132) / 2;
	if (index >= 1 && index <= 3) left = (ScreenWidth - 426) / 2, top = (ScreenHeight - 396) / 2 + (index - 1) * 132;
	if (index >= 4) left = (ScreenWidth - 426) / 2 + 213, top = (ScreenHeight - 396) / 2 + (index - 4) * 132;
	Setup("Form_TBag_1", left, top, 213, 132);
	Visible = false;
	CloseSmallButton = CraftButton(this, "Btn_Close_S_1", 191, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	CloseButton = CraftButton(this, "Btn_Close_2", 117, 103, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	FitButton = CraftButton(this, "Btn_UnFitEquip_1", 36, 103, 67, 25);
	FitButton->OnMouseUp = [this] { FitButtonClick(); };
	for (int k = 1; k <= 5; ++k) {
		auto *icon = new THobra_EquipImage(this);
		icon->ClassText = "ItemImage";
		icon->SetPlace(kTacticsHolder, 255);
		icon->Setup("", 25 + (k - 1) * 34, 57, 32, 32, true, 0, 0, 32, 32);
		// In a numbered bag the tag is the table position that TakeOut sends: bag 3, entry 2 gives
		// (3 - 1) * 5 + 2 = 12.
		icon->Tag = index == 0 ? k : (index - 1) * 5 + k;
		icon->OnMouseDown = [] {
			// A bag's items leave only through a take-out: its drags end without effect.
			if (TJarvo_DragItem *drag = ItemWindows().Drag) drag->OnDrop = [](TJarvo_DragItem &, TJarvo_GrBasic *) {};
		};
		icon->OnRightMouseDownTag = [this](std::int32_t tag) { TakeOut(tag); };
		Icons[static_cast<std::size_t>(k)] = icon;
	}
	BadgePic = UiPicIndex("Form_TBag_3");
}

// A carried bag must still lie in its slot and carry this window's number, or another bag moved
// there would show under the wrong window. For a worn bag only the item type is checked.
std::uint16_t TRuvo_TacticsBagForm::BagItem() const
{
	if (Worn()) {
		// Place 57 means equipment position 7, so positions 7 to 11 are places 57 to 61.
		const TEquip *e = ShownWorn(Place - 50);
		return e != nullptr && TFItem::IsTacticsBag(e->ItemId) ? e->ItemId : 0;
	}
	const TThing &t = BagThing(Place);
	return TFItem::IsTacticsBag(t.ItemId) && t.AttrH == Index() ? t.ItemId : 0;
}

std::uint8_t TRuvo_TacticsBagForm::BagNumber() const
{
	if (Worn()) {
		const TEquip *e = ShownWorn(Place - 50);
		return e != nullptr ? e->AttrH : 0;
	}
	return BagThing(Place).AttrH;
}

void TRuvo_TacticsBagForm::OpenForSlot(int APlace)
{
	Place = static_cast<std::uint8_t>(APlace);
	TJarvo_FixedForm::Show();
}

// Sends the request only after the local checks; the item stays in its slot until sub 3 arrives in
// HandleMessage. Some refusals are silent, such as a Count larger than the stack.
void TRuvo_TacticsBagForm::PutIn(int Slot, int Position, int Count)
{
	if (InBattleRefused() || Position > 30 || !IsBagSlot(Slot)) return;
	LastSlot = static_cast<std::uint8_t>(Slot);
	LastPosition = static_cast<std::uint8_t>(Position);
	LastCount = static_cast<std::uint8_t>(Count);
	const TThing &thing = BagThing(Slot);
	const TFItem *items = CraftItems();
	if (items == nullptr || thing.Count < Count) return;
	const std::string refused = items->GetItemName(thing.ItemId) + " cant put in";
	if (TFItem::IsTacticsBag(thing.ItemId)) return CraftNotice(refused, 1500);
	// Items with a nonzero variant exclude one another, even when their variants differ: one per
	// bag, and for a worn bag none at equipment positions 7 to 11 either.
	if (TFItem::GetItem25175Variant(thing.ItemId) != 0) {
		const std::uint8_t bag = BagNumber();
		const std::uint16_t bagItem = Worn() ? (ShownWorn(Place - 50) != nullptr ? ShownWorn(Place - 50)->ItemId : 0)
		                                     : BagThing(Place).ItemId;
		// The search stops at this bag's size, and a bag without a number skips it, having no
		// entries in the table.
		const int size = TFItem::GetTacticsBagSize(bagItem);
		bool same = false;
		for (int k = 1; bag >= 1 && bag <= 6 && k <= size; ++k)
			same = same || TFItem::GetItem25175Variant(BagContent(bag, k)) != 0;
		for (int position = 7; Worn() && position <= 11; ++position) {
			const TEquip *e = ShownWorn(position);
			same = same || (e != nullptr && TFItem::GetItem25175Variant(e->ItemId) != 0);
		}
		if (same) return CraftNotice("Can't place, same item", 2000);
	}
	const rItemRec &r = items->GetItemRecord(thing.ItemId);
	if (r.Kind != 17 || r.UseCount != 0 || r.BodyReq != 0 || r.NpcWord != 0) return CraftNotice(refused, 1500);
	if (Worn())
		TacticsBagHostOf()->SaveShownValues();
	const int partner = Worn() ? ShownPartner() : 0;
	SendBagRequest(3, { static_cast<char>(Slot), static_cast<char>(Position), static_cast<char>(Place), static_cast<char>(partner) });
}

void TRuvo_TacticsBagForm::TakeOut(int Position)
{
	if (InBattleRefused() || Position < 1 || Position > 30) return;
	const TThingManage *things = CraftThings();
	if (things == nullptr || things->FindFreeGridCell(10001) == 0) return CraftNotice("No inventory space", 1000);
	if (Worn()) {
		int held = 0;
		for (int k = 1; k <= 5; ++k)
			held += BagContent(Index(), k) != 0 ? 1 : 0;
		// Taking the last item out of a worn bag needs two free slots. With one item held and one
		// slot free it is refused; with two held, the cell found above is enough.
		if (held < 2 && things->CountFreeSlots() < 2) return CraftNotice("No inventory space", 1000);
		TacticsBagHostOf()->SaveShownValues();
	}
	const int partner = Worn() ? ShownPartner() : 0;
	SendBagRequest(4, { static_cast<char>(Position), static_cast<char>(partner) });
}

void TRuvo_TacticsBagForm::FitButtonClick()
{
	TacticsBagHost *h = TacticsBagHostOf();
	if (Worn()) {
		h->TakeOffAtIcon(EquipIcon);
		EquipIcon = 0;
		Hide();
		return;
	}
	const int slot = Place;
	if (!IsBagSlot(slot)) return;
	TThingManage *things = CraftThings();
	// The number is copied first, because AttrH may be zeroed below. A bag with nothing in the
	// table gives up its number before it is worn; one that holds something keeps it, as the
	// number is the link to its entries.
	const std::uint8_t bag = BagThing(slot).AttrH;
	if (TRuvo_TacticsBagForm *window = BagWindow(bag)) window->Hide();
	bool holds = false;
	for (int k = 1; bag >= 1 && bag <= 6 && k <= 5; ++k)
		holds = holds || BagContent(bag, k) != 0;
	if (!holds && things != nullptr) things->Lists().Bag(slot).AttrH = 0;
	h->WearFromSlot(slot);
}

// Rebuilds the icons from the table on each paint, so a change made by a message shows without a
// call to the window.
void TRuvo_TacticsBagForm::Refresh()
{
	const std::uint16_t bag = BagItem();
	if (bag == 0) return Hide();
	const std::string fit = Worn() ? "Btn_UnFitEquip_1" : "Btn_FitEquip_1";
	if (FitButton->PicName != fit) FitButton->Setup(fit, 36, 103, 67, 25, true, 0, 0, 67, 25);
	// The small bag shows three icons at 59, 93 and 127, where the larger one has its entries 2 to
	// 4.
	const bool small = bag == 25155;
	const std::string back = small ? "Form_TBag_2" : "Form_TBag_1";
	if (PicName != back) Setup(back, Left, Top, Width, Height);
	const TFItem *items = CraftItems();
	for (int k = 1; k <= 5; ++k) {
		THobra_EquipImage &icon = *Icons[static_cast<std::size_t>(k)];
		icon.Left = (small ? 59 : 25) + (k - 1) * 34;
		icon.Visible = !small || k <= 3;
		// Each icon is blanked before the table is read, or an item taken out would stay on show.
		icon.AssignEquip(TEquip {}, items);
		icon.ItemId = 0;
		icon.Count = 0;
		icon.PicIndex = -1;
		icon.HasHint = false;
		const std::uint16_t id = Index() >= 1 ? BagContent(Index(), k) : 0;
		if (id == 0 || items == nullptr) continue;
		TEquip held;
		held.ItemId = id;
		held.PicIndex = -1;
		icon.AssignEquip(held, items);
		// The constructor set place 255; a filled icon of a numbered bag carries its table
		// position instead.
		icon.SetPlace(kTacticsHolder, static_cast<std::uint8_t>(icon.Tag));
		icon.Count = 1;
		icon.Hint = items->GetItemName(id);
		icon.HasHint = true;
		icon.ItemId = id;
	}
}

void TRuvo_TacticsBagForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	Refresh();
	// Refresh may just have hidden the window, hence the second test of Visible.
	if (Visible) TJarvo_FixedForm::Paint(Input);
}

void TRuvo_TacticsBagForm::Draw()
{
	TJarvo_FixedForm::Draw();
	if (BagItem() == 25193 && BadgePic >= 0) {
		const TPoint at = GetScreenPos();
		UiDrawPic(BadgePic, at.X + 35, at.Y + 5);
	}
}

// Place is kept, because ReportWorn still reads it after the window has closed.
void TRuvo_TacticsBagForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// Every close of a numbered bag tells the server, a window already hidden too.
	if (Index() >= 1) SendBagRequest(6, { static_cast<char>(Index()) });
	EquipIcon = 0;
}

std::string TRuvo_TacticsBagForm::Describe() const
{
	std::string out = "tactics-bag " + std::to_string(Index()) + " place " + std::to_string(Place);
	for (int k = 1; k <= 5; ++k)
		if (Icons[static_cast<std::size_t>(k)]->Visible) out += " " + std::to_string(Icons[static_cast<std::size_t>(k)]->ItemId);
	return out;
}

// The windows keep their addresses when TakeWindows hands them over, so the pointers in Windows
// hold as long as the new owner keeps them. A second manager does not replace the global one.
TRuvo_TacticsBagManage::TRuvo_TacticsBagManage()
{
	for (int i = 0; i <= 6; ++i) {
		owned_.push_back(std::make_unique<TRuvo_TacticsBagForm>(i));
		Windows[static_cast<std::size_t>(i)] = owned_.back().get();
	}
	if (Ruvo_TacticsBagManage == nullptr) Ruvo_TacticsBagManage = this;
}

TRuvo_TacticsBagManage::~TRuvo_TacticsBagManage()
{
	if (Ruvo_TacticsBagManage == this) Ruvo_TacticsBagManage = nullptr;
}

std::uint16_t TRuvo_TacticsBagManage::Content(int bag, int entry) const
{
	if (bag < 1 || bag > 6 || entry < 1 || entry > 5) return 0;
	// Bag 2, entry 3 is (2 - 1) * 5 + 3 = 8; index 0 belongs to no bag.
	return Table[static_cast<std::size_t>((bag - 1) * 5 + entry)];
}

void TRuvo_TacticsBagManage::Send(std::uint8_t sub, std::string parameter)
{
	// The parameter must be in place before CraftSend and be read during that call, since it is
	// emptied right after.
	SendParameter = std::move(parameter);
	CraftSend(kTacticsKind, sub, 0);
	SendParameter.clear();
}

// Reports only when the bag's window has a worn place, above 50; the contents of a carried bag do
// not bear on the shown character.
void TRuvo_TacticsBagManage::ReportWorn(int bag, std::uint16_t item, std::uint8_t mode)
{
	if (bag < 0 || bag > 6 || Windows[static_cast<std::size_t>(bag)] == nullptr) return;
	if (Windows[static_cast<std::size_t>(bag)]->Place <= 50) return;
	TacticsBagHostOf()->ReportShownChange(item, mode);
}

void TRuvo_TacticsBagManage::HandleMessage(net::BodyReader &body)
{
	const TFItem *items = CraftItems();
	TThingManage *things = CraftThings();
	if (items == nullptr || things == nullptr) return;
	switch (body.SubCode()) {
	case 0:
		// Records are three bytes, position then id. A Length() of 9 gives records at 2 and 5 and
		// leaves the incomplete tail unread. Positions not listed keep their contents, and unknown
		// ids are skipped.
		for (std::size_t at = 2; at + 3 <= body.Length(); at += 3) {
			const std::uint8_t position = body.U8(at);
			const std::uint16_t id = body.U16(at + 1);
			if (position <= kPositions && items->IndexOfId(id) != 0) Table[position] = id;
		}
		return;
	case 3: {
		const int slot = body.U8(2), position = body.U8(3), bag = body.U8(4);
		if (!IsBagSlot(slot) || position > kPositions || bag > 6) return;
		// The id is copied before DecBagItem changes the slot, because the table and the report
		// both need it.
		const std::uint16_t id = BagThing(slot).ItemId;
		Table[static_cast<std::size_t>(position)] = id;
		things->Lists().DecBagItem(slot, 1);
		return ReportWorn(bag, id, 1);
	}
	case 4: {
		const int position = body.U8(2);
		if (position > kPositions) return;
		const std::uint16_t id = Table[static_cast<std::size_t>(position)];
		Table[static_cast<std::size_t>(position)] = 0;
		// The message names no bag, so it is worked out from the position: 12 gives (12 - 1) / 5 +
		// 1 = 3.
		return ReportWorn(BagOfPosition(position), id, 2);
	}
	case 5: {
		const int slot = body.U8(2), bag = body.U8(3);
		if (!IsBagSlot(slot) || bag < 1 || bag > 6) return;
		const TThing &t = BagThing(slot);
		// The item must already carry this bag number, which sub 10 can set; otherwise nothing
		// opens.
		if (TFItem::IsTacticsBag(t.ItemId) && t.AttrH == bag) Windows[static_cast<std::size_t>(bag)]->OpenForSlot(slot);
		return;
	}
	case 6: {
		const int bag = body.U8(2);
		if (bag >= 1 && bag <= 6) Windows[static_cast<std::size_t>(bag)]->Hide();
		return;
	}
	case 10: {
		const int slot = body.U8(2), bag = body.U8(3);
		if (!IsBagSlot(slot) || bag > 6) return;
		// Bag 0 is accepted here and takes the number off the item.
		if (TFItem::IsTacticsBag(BagThing(slot).ItemId)) things->Lists().Bag(slot).AttrH = static_cast<std::uint8_t>(bag);
		return;
	}
	default:
		return;
	}
}

} // namespace orvel

// The player trade window.
#include "features/trade/Zello_TradeItemForm.h"

#include <string>

#include "data/TFItem.h"
#include "features/trade/MoneyCommon.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Zello_ItemGrid.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Builds an offer out of bag stacks and steps it through confirmation to the trade or the cancel.
// A press and release on a bag cell runs CellMouseDown, CellMouseUp, OfferSlot, AddSlotToOffer and
// PlaceInOffer, which copy the stack into the offer and lock its slot; the stack itself stays in
// the bag. OwnCells, OwnOffer, OfferSourceSlot, OfferCount and the slot's lock code describe the
// same offer and must change together. OkClick freezes the offer through Confirmed, TradeClick
// confirms it, and CloseTrade resets the whole state for the next partner.
TZello_TradeItemForm *Zello_TradeItemForm = nullptr;

namespace {

constexpr TColor kTradeWhite = 0xFFFFFF;
constexpr std::uint16_t kTradeBoundItem = 34232, kTradeModelExempt = 34194;

void TradeNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

TGridSize TradeSizeOf(std::uint16_t id) { return TZello_ItemGrid().GetItemSize(id, ItemWindows().Items); }

// The limit is the offer grid, not the bag: a 5 x 5 piece fits ten bag rows but could never find
// an anchor in four.
bool TradeTooBig(std::uint16_t id)
{
	const TGridSize s = TradeSizeOf(id);
	return s.Width > 5 || s.Height > 4;
}

TJarvo_Editor *TradeFieldEditor(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    bool digits, std::string_view text)
{
	TJarvo_Editor *e = MoneyEditor(parent, x, y, w, h, digits, digits ? 9 : 0, text);
	e->FontColor = kTradeWhite;
	if (digits) e->SetAlignment(2);
	return e;
}

void TradeShowOfferIcon(THobra_EquipImage &icon, const TThing &thing, int cell)
{
	const TFItem *items = ItemWindows().Items;
	ShowThingInCell(icon, thing, cell, items, CellFields::Full);
	// The other party's items arrive without a picture of their own.
	if (icon.ItemId != 0 && icon.PicIndex < 0) icon.PicIndex = ItemIconOf(icon.ItemId);
	icon.HolderIndex = static_cast<std::uint8_t>(cell);
}

} // namespace

// Tries the anchors row by row from the top left and takes the first whose whole rectangle is
// free. With only cell 1 taken, a 2 x 2 item fails at 1 and gets 2, covering 2, 3, 7 and 8; anchor
// 5 is passed over because column 4 + 2 exceeds 5. The span needs an entry more than the grid has
// cells, 21 for four rows, as index 0 is unused; a shorter one, or a size below 1, gives 0.
int FirstFitAnchor(std::span<const std::int32_t> cells, int rows, int w, int h)
{
	const int count = rows * 5;
	if (w < 1 || h < 1 || static_cast<int>(cells.size()) <= count) return 0;
	for (int k = 1; k <= count; ++k) {
		const int column = (k - 1) % 5, row = (k - 1) / 5;
		if (column + w > 5 || row + h > rows) continue;
		bool free = true;
		for (int y = 0; y < h && free; ++y)
			for (int x = 0; x < w && free; ++x)
				free = cells[static_cast<std::size_t>(k + y * 5 + x)] == 0;
		if (free) return k;
	}
	return 0;
}

TZello_TradeItemForm::TZello_TradeItemForm()
{
	ClassText = "TZello_TradeItemForm";
	Setup("Form_TradeItem_1", (ScreenWidth - 394) / 2, (ScreenHeight - 442) / 2, 394, 442);
	Visible = false;
	PixelHitTest = false; // the whole rectangle takes the clicks, not only the picture's drawn pixels
	LayoutCells(209, 59);
	for (int i = 1; i <= 50; ++i) {
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		// The offer takes whole stacks by a press and a release; nothing is dragged away.
		cell.OnMouseDown = nullptr;
		cell.OnMouseDownTag = [this](std::int32_t tag) { CellMouseDown(tag); };
		cell.OnMouseUpTag = [this](std::int32_t tag) { CellMouseUp(tag); };
	}
	// Icon 0 is made but hidden, so an icon's index equals its cell number. Cells lie 34 apart, 32
	// for the picture and 2 for the gap: icon 7 of the partner grid is in column 1, row 1, at 57,
	// 106.
	const auto offerGrid = [this](std::array<THobra_EquipImage *, 21> &icons, std::int32_t left, std::int32_t top) {
		for (int k = 0; k <= 20; ++k) {
			auto *icon = new THobra_EquipImage(this);
			icon->ClassText = "ItemImage";
			icon->Tag = k;
			icon->DragEnabled = 0;
			if (k == 0) {
				icon->Visible = false;
			} else {
				icon->Setup("", left + 34 * ((k - 1) % 5), top + 34 * ((k - 1) / 5), 32, 32, true, 0, 0, 32, 32);
			}
			icons[static_cast<std::size_t>(k)] = icon;
		}
	};
	offerGrid(PartnerIcons, 23, 72);
	offerGrid(OwnIcons, 24, 239);
	// A right release takes a stack back out of the own offer; the partner's icons get no such
	// handler.
	for (int k = 1; k <= 20; ++k)
		OwnIcons[static_cast<std::size_t>(k)]->OnRightMouseUpTag = [this](std::int32_t tag) {
			OfferCellRightMouseUp(tag);
		};
	PartnerNameEditor = TradeFieldEditor(this, 65, 50, 120, 20, false, "");
	PartnerNameEditor->ReadOnly = true;
	PartnerGoldEditor = TradeFieldEditor(this, 90, 209, 70, 24, true, "0");
	PartnerGoldEditor->ReadOnly = true;
	OwnGoldEditor = TradeFieldEditor(this, 108, 380, 83, 24, true, "0");
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 372, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseTrade(); };
	OkGrayPicture = UiPicIndex("btn_ok_gray");
	TradeGrayPicture = UiPicIndex("btn_trade_gray");
	OkButton = MoneyButton(this, "Btn_ok_s", 85, 413, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	TradeButton = MoneyButton(this, "Btn_Trade_2", 166, 413, 67, 25);
	TradeButton->OnMouseUp = [this] { TradeClick(); };
	// Draw brings this button up once OK has been pressed and the partner's offer is there.
	TradeButton->Visible = false;
	CloseButton = MoneyButton(this, "Btn_close_2", 247, 413, 67, 25);
	CloseButton->OnMouseUp = [this] { CloseTrade(); };
	// The first window built becomes the global one; the destructor clears the pointer only if it
	// still names this window.
	if (Zello_TradeItemForm == nullptr) Zello_TradeItemForm = this;
}

TZello_TradeItemForm::~TZello_TradeItemForm()
{
	if (Zello_TradeItemForm == this) Zello_TradeItemForm = nullptr;
}

// Passes on only the sub-code, so the callers fill OfferString (2) or Action (3) before they call
// it.
void TZello_TradeItemForm::Send(std::uint8_t sub)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(25, sub, 0);
}

void TZello_TradeItemForm::OpenTrade(std::int32_t partnerId)
{
	StoreWindowHost *s = StoreHost();
	std::string name;
	bool stall = false;
	// A partner not found on the map leaves the window closed and PartnerId as it was.
	if (!s->MapPlayer(partnerId, name, stall)) return;
	PartnerId = partnerId;
	SetFieldText(*PartnerNameEditor, name);
	ShowTrade();
}

void TZello_TradeItemForm::ShowTrade()
{
	// Zeroed before RefreshCells, which may count it down. The offers themselves are not cleared
	// here; that is CloseTrade's work.
	LockShadow = 0;
	RefreshCells();
	RefreshOwnOffer();
	RefreshPartnerOffer();
	CellPressed = 0;
	TZello_ItemGridForm::Show();
}

void TZello_TradeItemForm::CellMouseDown(int slot)
{
	const ItemWindowContext &c = ItemWindows();
	// Set before the checks, so a refused press still reaches CellMouseUp, which repeats the tests
	// itself. PressPending is set only when each check here has passed.
	CellPressed = 1;
	if (Confirmed == 1 || c.Lists == nullptr || c.Items == nullptr || c.Things == nullptr || slot < 1 || slot > 50)
		return;
	const TThing &thing = c.Lists->Bag(slot);
	if (TradeTooBig(thing.ItemId)) return TradeNotice("Can't sell directly, too big!", 2000);
	if (c.Items->IsOversized(thing.ItemId) || c.Items->IsToolOrFurniture(thing.ItemId))
		return TradeNotice("Not an item", 2000);
	if (c.Things->CheckSlotLock(slot, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(slot)) return TradeNotice("Locked, can't use item", 2000);
	if (thing.ItemId == kTradeBoundItem && thing.AttrC != 0) return TradeNotice("Can't trade this", 2000);
	PressPending = 1;
	PressedSlot = slot;
	RefreshPartnerOffer();
	RefreshOwnOffer();
}

void TZello_TradeItemForm::CellMouseUp(int slot)
{
	const ItemWindowContext &c = ItemWindows();
	if (CellPressed != 1) return;
	CellPressed = 0;
	if (Confirmed != 0 || c.Lists == nullptr || c.Items == nullptr || c.Things == nullptr || slot < 1 || slot > 50)
		return;
	const TThing &thing = c.Lists->Bag(slot);
	const std::uint16_t id = thing.ItemId;
	// Silent, because the press has already told the player why.
	if (TradeTooBig(id) || c.Items->IsOversized(id) || c.Items->IsToolOrFurniture(id)) return;
	if (c.Things->CheckSlotLock(slot, false, kTradeLock) != 0 || !c.Things->CanUseSlot(slot)) return;
	// Items flagged kNoSendFlag, and forged or socketed ones, pass only when they carry a content
	// item. OfferSlot repeats the flag test but not the forge and socket test, so that one rests
	// on this method.
	const bool noSend = (c.Items->GetItemFlags(id) & kNoSendFlag) != 0;
	if ((id == kTradeBoundItem && thing.AttrC != 0) || (noSend && thing.ContentItemId == 0)
	    || ((thing.ForgeLevel != 0 || thing.SocketItemId != 0) && thing.ContentItemId == 0))
		return TradeNotice("Can't trade this", 2000);
	if (TFItem::IsTacticsBag(id) && thing.AttrH != 0) {
		StoreHost()->DialogueText("Clear and close " + thing.GetName(c.Items), 1500);
		return;
	}
	// An item that wears another item's model is refused without a notice, except item 34194.
	if (thing.ModelItemId != 0 && thing.ModelItemId != id && id != kTradeModelExempt) return;
	SelectItemForUse(slot);
	if (id != 0 && thing.Count != 0) {
		// Twenty cells hold at most twenty stacks, so with LockShadow at 0 the twenty-first stops
		// here.
		if (OfferCount + LockShadow >= 20) return;
		if (c.Items->GetItemRecord(id).Lock != 0) return;
		// A stack already on offer is only redrawn. Left clicks never withdraw it;
		// OfferCellRightMouseUp does.
		if (c.Lists->SlotState(slot).LockCode == kTradeLock) {
			RefreshCells();
			RefreshPartnerOffer();
			RefreshOwnOffer();
			return;
		}
		// Pressing slot 3 and releasing over slot 8 offers nothing when both hold the same item
		// id.
		if (PressPending == 1 && slot != PressedSlot && PressedSlot >= 1 && PressedSlot <= 50
		    && c.Lists->Bag(PressedSlot).ItemId == id)
			return;
		PressPending = 0;
		PressedSlot = 0;
		OfferSlot(slot);
	}
	RefreshCells();
	RefreshOwnOffer();
}

// Checks the slot afresh and adds two refusals the release lacks: class 53 items, and magic
// bottles whose AttrB is not 0. The pending press ends here even when the grid had no room.
void TZello_TradeItemForm::OfferSlot(int slot)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr || c.Items == nullptr || c.Things == nullptr || slot < 1 || slot > 50) return;
	const TThing &thing = c.Lists->Bag(slot);
	const std::uint16_t id = thing.ItemId;
	if (TradeTooBig(id)) return TradeNotice("Can't sell directly, too big!", 2000);
	if (c.Items->IsOversized(id) || c.Items->IsToolOrFurniture(id) || c.Items->IsClass53(id))
		return TradeNotice("Not an item", 2000);
	if (c.Items->GetMagicBottleKind(id) != 0 && thing.AttrB != 0)
		return TradeNotice(thing.GetName(c.Items) + "Can't trade used item!", 2000);
	if (c.Things->CheckSlotLock(slot, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(slot)) return TradeNotice("Locked, can't use item", 2000);
	if ((c.Items->GetItemFlags(id) & kNoSendFlag) != 0 && thing.ContentItemId == 0) return;
	if (id == 0 || thing.Count == 0) return;
	AddSlotToOffer(slot);
	PressPending = 0;
	PressedSlot = 0;
	RefreshPartnerOffer();
	RefreshOwnOffer();
}

void TZello_TradeItemForm::AddSlotToOffer(int slot)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr || slot < 1 || slot > 50) return;
	const TThing &thing = c.Lists->Bag(slot);
	// Any lock code bars the slot, so one stack cannot enter the offer twice.
	if (thing.ItemId == 0 || thing.Count == 0 || c.Lists->SlotState(slot).LockCode != 0) return;
	PlaceInOffer(slot);
	// PlaceInOffer reports through PlacedAnchor; at 0 nothing was marked, and the slot stays
	// unlocked and uncounted. Otherwise the copy, source slot, lock and count are written
	// together, since OfferCellRightMouseUp undoes them as a set.
	if (PlacedAnchor != 0) {
		TItemInstance fields = thing.Instance();
		// Only the offered copy loses these four fields; the bag's stack keeps them.
		fields.AttrE = fields.AttrF = fields.AttrG = fields.AttrH = 0;
		TThing &offered = OwnOffer[static_cast<std::size_t>(PlacedAnchor)];
		offered.Clear();
		offered.AddItem(c.Items, nullptr, 0, thing.ItemId, thing.Count, fields);
		offered.PicIndex = thing.PicIndex;
		OfferSourceSlot[static_cast<std::size_t>(PlacedAnchor)] = slot;
		c.Lists->SlotState(slot).LockCode = kTradeLock;
		++OfferCount;
	}
	RefreshCells();
	RefreshPartnerOffer();
	RefreshOwnOffer();
}

void TZello_TradeItemForm::PlaceInOffer(int slot)
{
	const ItemWindowContext &c = ItemWindows();
	// Cleared first, so that each early return below reads as "no place" and not as the anchor of
	// the previous stack.
	PlacedAnchor = 0;
	if (c.Lists == nullptr || c.Items == nullptr || c.Things == nullptr || slot < 1 || slot > 50) return;
	const std::uint16_t id = c.Lists->Bag(slot).ItemId;
	if (TradeTooBig(id)) return TradeNotice("Can't sell directly, too big!", 2000);
	if (c.Items->IsOversized(id) || c.Items->IsToolOrFurniture(id)) return TradeNotice("Not an item", 2000);
	if (c.Things->CheckSlotLock(slot, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(slot)) return TradeNotice("Locked, can't use item", 2000);
	const TGridSize size = TradeSizeOf(id);
	PlacedAnchor = FirstFitAnchor(OwnCells, 4, size.Width, size.Height);
	if (PlacedAnchor == 0) return;
	// Each covered cell stores the anchor, so a click on any part of an item finds its stack. A 2
	// x 2 item on an empty grid writes 1 into cells 1, 2, 6 and 7. FirstFitAnchor has already kept
	// the rectangle inside the grid.
	for (int y = 0; y < size.Height; ++y)
		for (int x = 0; x < size.Width; ++x)
			OwnCells[static_cast<std::size_t>(PlacedAnchor + y * 5 + x)] = PlacedAnchor;
}

void TZello_TradeItemForm::OfferCellRightMouseUp(int cell)
{
	const ItemWindowContext &c = ItemWindows();
	if (Confirmed != 0 || cell < 1 || cell > 20 || c.Lists == nullptr) return;
	RefreshCells();
	// Goes from the clicked cell to the anchor and from there to the bag slot: cell 7 of a 2 x 2
	// item anchored at 1 reads 1, then OfferSourceSlot[1]. An empty cell gives source 0 and
	// changes nothing.
	const int anchor = OwnCells[static_cast<std::size_t>(cell)];
	const int source = anchor >= 1 && anchor <= 20 ? OfferSourceSlot[static_cast<std::size_t>(anchor)] : 0;
	if (source >= 1 && source <= 50 && c.Lists->SlotState(source).LockCode == kTradeLock) {
		c.Lists->SlotState(source).LockCode = 0;
		OfferSourceSlot[static_cast<std::size_t>(anchor)] = 0;
		TThing &offered = OwnOffer[static_cast<std::size_t>(anchor)];
		offered.DecCount(offered.Count);
		// The size can still be read from the bag, because offering a stack never removes it.
		const TGridSize size = TradeSizeOf(c.Lists->Bag(source).ItemId);
		for (int y = 0; y < size.Height; ++y)
			for (int x = 0; x < size.Width; ++x) {
				const int k = anchor + y * 5 + x;
				if (k >= 1 && k <= 20) OwnCells[static_cast<std::size_t>(k)] = 0;
			}
		--OfferCount;
	}
	RefreshCells();
	RefreshPartnerOffer();
	RefreshOwnOffer();
}

void TZello_TradeItemForm::OkClick()
{
	if (OwnGoldEditor->Text.empty()) OwnGoldEditor->SetText("0");
	// Text that does not parse as a number counts as 0 gold.
	const std::int64_t gold = DecimalOf(OwnGoldEditor->Text).value_or(0);
	StoreWindowHost *s = StoreHost();
	if (gold > s->Player().Gold) return TradeNotice("Not enough gold", 1200);
	// The list holds bag slots, not offer cells, in anchor order: slot 12 at anchor 1 and slot 3
	// at anchor 4 give 12, 3. An empty offer is still sent, so gold alone can be traded.
	OfferString.clear();
	for (int k = 1; k <= 20; ++k)
		if (OwnOffer[static_cast<std::size_t>(k)].ItemId != 0)
			OfferString.push_back(static_cast<std::uint8_t>(OfferSourceSlot[static_cast<std::size_t>(k)]));
	Send(2);
	// From here on the bag cells and the own offer ignore clicks until CloseTrade sets this back
	// to 0.
	Confirmed = 1;
	OkButton->Visible = false;
}

void TZello_TradeItemForm::TradeClick()
{
	StoreWindowHost *s = StoreHost();
	if (s->Minigame() != 0) return TradeNotice("Disabled for now", 2000);
	// Space is tested before anything is sent, so a refused click leaves the trade open and can be
	// repeated.
	if (!CanFitPartnerOffer()) return TradeNotice("Can't trade, inventory full", 2000);
	Action = 1;
	Send(3);
	OkButton->Visible = false;
	TradeButton->Visible = false;
	PartnerCells.fill(0);
	OwnCells.fill(0);
}

// Packs the partner's stacks one after another into a scratch map of the bag, each by first fit,
// and fails at the first without a place. The bag itself is not touched. The player's own offered
// stacks still count as taken, since they have not left the bag.
bool TZello_TradeItemForm::CanFitPartnerOffer() const
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr) return false;
	std::array<std::int32_t, 51> bag {};
	for (int s = 1; s <= 50; ++s) {
		const TThing &thing = c.Lists->Bag(s);
		if (thing.ItemId == 0 || thing.Count == 0) continue;
		const TGridSize size = TradeSizeOf(thing.ItemId);
		const int column = (s - 1) % 5, row = (s - 1) / 5;
		// Clipped at the right and bottom edges: a two-wide item at slot 10 marks only 10, not
		// slot 11 in the next row.
		for (int y = 0; y < size.Height && row + y < 10; ++y)
			for (int x = 0; x < size.Width && column + x < 5; ++x)
				bag[static_cast<std::size_t>(s + y * 5 + x)] = s;
	}
	for (int k = 1; k <= 20; ++k) {
		const TThing &offered = PartnerOffer[static_cast<std::size_t>(k)];
		if (offered.ItemId == 0 || offered.Count == 0) continue;
		const TGridSize size = TradeSizeOf(offered.ItemId);
		const int anchor = FirstFitAnchor(bag, 10, size.Width, size.Height);
		if (anchor == 0) return false;
		// Marked at once, so the next stack cannot claim the same cells.
		for (int y = 0; y < size.Height; ++y)
			for (int x = 0; x < size.Width; ++x)
				bag[static_cast<std::size_t>(anchor + y * 5 + x)] = anchor;
	}
	return true;
}

void TZello_TradeItemForm::RefreshOwnOffer()
{
	for (int k = 1; k <= 20; ++k) {
		TradeShowOfferIcon(*OwnIcons[static_cast<std::size_t>(k)], OwnOffer[static_cast<std::size_t>(k)], k);
		// Set again after each showing, so no offer icon is left draggable.
		OwnIcons[static_cast<std::size_t>(k)]->DragEnabled = 0;
	}
}

void TZello_TradeItemForm::RefreshPartnerOffer()
{
	for (int k = 1; k <= 20; ++k) {
		TradeShowOfferIcon(*PartnerIcons[static_cast<std::size_t>(k)], PartnerOffer[static_cast<std::size_t>(k)], k);
		PartnerIcons[static_cast<std::size_t>(k)]->DragEnabled = 0;
	}
}

void TZello_TradeItemForm::FinishDrop()
{
	RefreshCells();
	RefreshOwnOffer();
}

void TZello_TradeItemForm::Draw()
{
	// Tested on each draw, so it does not matter whether the partner's offer or the own OK comes
	// first.
	if (PartnerOfferArrived == 1 && !OkButton->Visible) TradeButton->Visible = true;
	// The icons are filled from the bag and the offers before the base draws them, so a change
	// made elsewhere shows at the next draw.
	RefreshCells();
	RefreshPartnerOffer();
	RefreshOwnOffer();
	TZello_ItemGridForm::Draw();
	const TPoint at = GetScreenPos();
	// Drawn after the base, which paints the window, at the place the hidden button leaves empty.
	if (!OkButton->Visible && OkGrayPicture >= 0) UiDrawPic(OkGrayPicture, at.X + OkButton->Left, at.Y + OkButton->Top);
	if (!TradeButton->Visible && TradeGrayPicture >= 0)
		UiDrawPic(TradeGrayPicture, at.X + TradeButton->Left, at.Y + TradeButton->Top);
}

void TZello_TradeItemForm::RefreshCells()
{
	TZello_ItemGridForm::RefreshCells();
	for (int i = 1; i <= 50; ++i) {
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		cell.DragEnabled = 0;
		if (cell.LockCode == kTradeLock && (cell.MarkA != 0 || cell.MarkB != 0 || cell.MarkC != 0)) {
			// This clears the code on the icon only; the bag slot's own lock stays.
			cell.LockCode = 0;
			--LockShadow;
		}
	}
}

// Sends the cancel in each case, then puts the window back to its opening state. Hide comes last
// and releases nothing itself, so the lock loop has to run here.
void TZello_TradeItemForm::CloseTrade()
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Drag != nullptr) c.Drag->Clear();
	StoreHost()->NormalCursor();
	PartnerOfferArrived = 0;
	Action = 2;
	Send(3);
	SetFieldText(*PartnerNameEditor, "");
	SetFieldText(*PartnerGoldEditor, "0");
	OwnGoldEditor->SetText("0");
	Confirmed = 0;
	OkButton->Visible = true;
	TradeButton->Visible = false;
	// Walks the whole bag instead of OfferSourceSlot, so a slot with the trade lock is freed even
	// if the offer no longer names it.
	if (c.Lists != nullptr)
		for (int s = 1; s <= 50; ++s)
			if (c.Lists->SlotState(s).LockCode == kTradeLock) c.Lists->SlotState(s).LockCode = 0;
	for (int k = 1; k <= 20; ++k) {
		OwnOffer[static_cast<std::size_t>(k)].Clear();
		OwnIcons[static_cast<std::size_t>(k)]->LockCode = 0;
		PartnerOffer[static_cast<std::size_t>(k)].Clear();
	}
	OwnOffer[0].Clear();
	PartnerOffer[0].Clear();
	OfferSourceSlot.fill(0);
	PlacedAnchor = PressPending = PressedSlot = LockShadow = OfferCount = 0;
	PartnerCells.fill(0);
	OwnCells.fill(0);
	PartnerId = 0;
	Hide();
}

} // namespace orvel

// The stall case window: the entry's cells, the owner's requests and the server's answers.
#include "features/housing/Morla_StallCaseForm.h"

#include <algorithm>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "features/housing/Cirva_BuyitemFOrm.h"
#include "features/housing/Cirva_StallItemInFurForm.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Morla_IceBoxForm.h"
#include "items/Gd_Utensil.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "rules/MapNumberRules.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows one of the player's stall entries spread over five cells and lets the owner stock it,
// reprice it or take pieces back. Offer, ChangePrice and TakeBack check the request, build its
// bytes and pass them to SendOp, leaving the entry itself untouched. RevStallCase applies the
// server's answers to the player's entries, the goods standing in the house and an open purchase
// window. UtensilId and Entry say which piece and entry the window is on, and hiding the window
// resets both.
TMorla_StallCaseForm *Morla_StallCaseForm = nullptr;

namespace {

constexpr int kMostPieces = 250, kPiecesPerCell = 50;
constexpr std::int32_t kHighestStallPrice = 9999999;

// The range test comes before the cast, since an id above 65535 would be cut down to some other
// item's number.
bool IsStallCasePiece(const HousingContext &c, std::uint16_t utensilId)
{
	const TGdUtensil *p = PieceById(c, utensilId);
	return p != nullptr && p->ItemId > 0 && p->ItemId <= 0xFFFF
	    && c.Items->GetSubKindNGrade(static_cast<std::uint16_t>(p->ItemId)) == 3;
}

// Nine bytes in the order EntryBytes writes them; the two must change together. The caller checks
// r.ok() before using the result.
TStallEntryRec ReadEntry(base::ByteReader &r)
{
	TStallEntryRec e;
	e.UtensilId = r.ReadU8();
	e.Place = r.ReadU8();
	e.ItemNo = r.ReadU16();
	e.Count = r.ReadU8();
	e.UnitPrice = r.ReadI32();
	return e;
}

std::string EntryBytes(const TStallEntryRec &e)
{
	return base::ByteWriter().U8(e.UtensilId).U8(e.Place).U16(e.ItemNo).U8(e.Count).I32(e.UnitPrice).Take();
}

// The bound on place keeps a number from the server or from stored goods inside Goods.
void ClearPlaceFlag(const HousingContext &c, std::uint16_t utensilId, std::uint8_t place)
{
	if (TGdUtensil *p = PieceById(c, utensilId); p != nullptr && place <= 10) p->Goods[place] = 0;
}

} // namespace

TMorla_StallCaseForm::TMorla_StallCaseForm()
{
	ClassText = "TMorla_StallCaseForm";
	Setup("Form_StallCase_1", (ScreenWidth - 232) / 2, (ScreenHeight - 181) / 2, 232, 181);
	Visible = false;
	CloseSmall = HousingButton(this, "Btn_Close_s_1", 182, 26, 18, 18);
	Close = HousingButton(this, "btn_close_1", 87, 147, 56, 20);
	for (TJarvo_FixedButton *b : { CloseSmall, Close }) {
		b->HasHint = true;
		b->Hint = "[ESC]";
		b->OnMouseUp = [this] { Hide(); };
	}
	SetPrice = HousingButton(this, "Btn_setup_1", 162, 78, 39, 20);
	SetPrice->OnMouseUp = [this] { SetPriceClick(); };
	for (int i = 1; i <= 5; ++i) {
		auto *cell = new THobra_EquipImage(this);
		cell->Setup("", 32 + (i - 1) * 34, 105, 30, 30);
		cell->FontColor = 0;
		cell->Tag = i;
		cell->ClassText = "StallCase";
		cell->SetPlace(26, static_cast<std::uint8_t>(i));
		cell->OnRightMouseDownTag = [this](std::int32_t tag) { TakeBack(tag); };
		Cells[static_cast<std::size_t>(i)] = cell;
	}
	Init();
}

TMorla_StallCaseForm::~TMorla_StallCaseForm()
{
	if (Morla_StallCaseForm == this) Morla_StallCaseForm = nullptr;
}

void TMorla_StallCaseForm::ClearCell(int cell) { ShowItemInCell(*Cells[static_cast<std::size_t>(cell)], 0, 0); }

// Drops the selected piece and entry as well as the pictures, so both have to be set again before
// the window can send requests.
void TMorla_StallCaseForm::Init()
{
	UtensilId = Entry = 0;
	ItemNo = 0;
	UnitPrice = 0;
	RequestText.clear();
	for (int i = 1; i <= 5; ++i)
		ClearCell(i);
}

void TMorla_StallCaseForm::Show()
{
	Refresh();
	TJarvo_FixedForm::Show();
}

void TMorla_StallCaseForm::Hide()
{
	// The price prompt in mode 2 belongs to this window, so it closes along with it; in other
	// modes it stays open.
	if (Cirva_StallItemInFurForm != nullptr && Cirva_StallItemInFurForm->Visible && Cirva_StallItemInFurForm->Mode == 2)
		Cirva_StallItemInFurForm->Hide();
	TJarvo_FixedForm::Hide();
	Init();
}

void TMorla_StallCaseForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const HousingContext &c = HousingWindows();
	const TPoint at = GetScreenPos();
	const std::string name = c.Items != nullptr && ItemNo != 0 ? c.Items->GetItemName(ItemNo) : std::string();
	UiTextBox(at.X + 62, at.Y + 61, 0, FontColor, 0, 230, 18, name);
	UiTextBox(at.X + 62, at.Y + 81, 0, FontColor, 0, 230, 18, std::to_string(UnitPrice));
}

// Cells are cleared first, so a missing or empty entry leaves a blank window. A count of 120 fills
// the cells with 50, 50 and 20, and the last two stay empty.
void TMorla_StallCaseForm::Refresh()
{
	for (int i = 1; i <= 5; ++i)
		ClearCell(i);
	const HousingContext &c = HousingWindows();
	if (c.Utensils == nullptr || Entry < 0 || Entry > 4) return;
	const TStallEntryRec &e = c.Utensils->Player().StallEntries[static_cast<std::size_t>(Entry)];
	if (e.ItemNo == 0) return;
	int left = e.Count;
	for (int i = 1; i <= 5 && left > 0; ++i) {
		const int share = std::min(left, kPiecesPerCell);
		ShowItemInCell(*Cells[static_cast<std::size_t>(i)], e.ItemNo, share);
		left -= share;
	}
}

// RequestText holds the body just for the length of the Send call, which is itself passed the
// operation but no body.
void TMorla_StallCaseForm::SendOp(std::uint8_t op, std::string body)
{
	RequestText = std::move(body);
	HousingWindows().Host->Send(62, 58, op);
	RequestText.clear();
}

// With a price, asks for the stack to be put on sale at that price (operation 1); without one,
// adds it to the entry shown (operation 2), which must already have a price and hold the same
// item.
void TMorla_StallCaseForm::Offer(int invSlot, bool withPrice, std::int32_t price)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || c.Bag == nullptr || c.Things == nullptr || invSlot < 1 || invSlot > 50 || UtensilId == 0) return;
	const TThing &t = c.Bag->Bag(invSlot);
	if (t.ItemId == 0 || c.Items->IndexOfId(t.ItemId) == 0) return;
	const std::uint8_t cls = c.Items->GetItemClass(t.ItemId);
	if (cls != 23 && cls != 32) return c.Host->Notice("Can't store this", 1000);
	if ((c.Items->GetItemFlags(t.ItemId) & 2) != 0) return c.Host->Notice("Can't send this", 2000);
	if (c.Things->CheckSlotLock(invSlot, false, 0) != 0) return;
	if (!c.Things->CanUseSlot(invSlot)) return c.Host->Notice("Locked, can't use item", 1000);
	// Both operations begin with the piece and the bag slot.
	const auto head
	    = base::ByteWriter().U8(static_cast<std::uint8_t>(UtensilId)).U8(static_cast<std::uint8_t>(invSlot));
	if (withPrice) {
		// A price outside 1 to 9999999 sends nothing and gives no notice.
		if (price >= 1 && price <= kHighestStallPrice) SendOp(1, base::ByteWriter(head).I32(price).Take());
		return;
	}
	if (UnitPrice == 0 || Entry == 0) return;
	if (t.ItemId != ItemNo) return c.Host->Notice("Not supported item type", 1000);
	const int stock
	    = Entry >= 0 && Entry <= 4 ? c.Utensils->Player().StallEntries[static_cast<std::size_t>(Entry)].Count : 0;
	// Non-zero when the stack would take the entry past 250: stock 230 and a stack of 40 give 20.
	// That number is then added as a last byte; a stack that fits goes without it.
	const int extra = stock + t.Count > kMostPieces ? kMostPieces - stock : 0;
	base::ByteWriter w(head);
	w.U8(static_cast<std::uint8_t>(Entry));
	if (extra != 0) w.U8(static_cast<std::uint8_t>(extra));
	SendOp(2, w.Take());
}

void TMorla_StallCaseForm::ChangePrice(std::int32_t newPrice)
{
	const HousingContext &c = HousingWindows();
	if (c.Utensils == nullptr || Entry < 0 || Entry > 4) return;
	// An unchanged price sends nothing.
	if (newPrice == c.Utensils->Player().StallEntries[static_cast<std::size_t>(Entry)].UnitPrice) return;
	SendOp(4,
	    base::ByteWriter()
	        .U8(static_cast<std::uint8_t>(UtensilId))
	        .U8(static_cast<std::uint8_t>(Entry))
	        .I32(newPrice)
	        .Take());
}

// Takes back what the pressed cell shows, not the whole entry: with 120 pieces in stock, a press
// on cell 3 asks for 20.
void TMorla_StallCaseForm::TakeBack(int cell)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || UtensilId == 0 || Entry == 0 || cell < 1 || cell > 5) return;
	const THobra_EquipImage &it = *Cells[static_cast<std::size_t>(cell)];
	if (it.ItemId == 0 || it.Count == 0) return;
	if (!BagHasRoomFor(c, static_cast<std::uint16_t>(it.ItemId)))
		return c.Host->Notice("Not enough inv space to recycle", 1000);
	SendOp(3,
	    base::ByteWriter()
	        .U8(static_cast<std::uint8_t>(UtensilId))
	        .U8(static_cast<std::uint8_t>(Entry))
	        .U8(static_cast<std::uint8_t>(it.Count))
	        .Take());
}

void TMorla_StallCaseForm::SetPriceClick()
{
	if (UtensilId == 0 || Entry == 0 || ItemNo == 0 || Cirva_StallItemInFurForm == nullptr) return;
	TCirva_StallItemInFurForm &prompt = *Cirva_StallItemInFurForm;
	prompt.UtensilId = static_cast<std::uint16_t>(UtensilId);
	// No bag stack is involved in repricing, hence slot 0.
	prompt.InvSlot = 0;
	prompt.Show();
	// The price text and both modes are set after Show, so they hold whatever Show does to them.
	// Mode 2 is also what Hide looks for.
	prompt.Price->SetText(std::to_string(UnitPrice));
	prompt.Mode = 2;
	prompt.SubMode = 1;
}

// Operation 1 gives an entry's new state, operation 2 a sale from it. Either may concern another
// player's stall, so the owner's number decides whether this player's entries change. An entry
// number above 4 or a short payload is dropped before anything is written.
void TMorla_StallCaseForm::RevStallCase(std::string_view payload)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready()) return;
	base::ByteReader r(payload);
	r.ReadU8();
	const std::uint8_t op = r.ReadU8();
	const std::int32_t owner = r.ReadI32();
	const bool mine = owner == c.Host->PlayerId();
	auto &entries = c.Utensils->Player().StallEntries;
	auto &goods = c.Utensils->MachineGoods;
	const bool onHouse = IsHouseMap(c.Host->MapNo());
	if (op == 1) {
		const std::uint8_t e = r.ReadU8();
		const TStallEntryRec now = ReadEntry(r);
		if (!r.ok() || e > 4) return;
		// The old state has to be copied before the goods and entries below are overwritten, as
		// the price and count notices compare against it. Away from a house map it stays blank,
		// and the owner then gets no price notice.
		TStallEntryRec before;
		if (onHouse && mine && entries[e].UtensilId != 0) before = entries[e];
		if (onHouse && !mine) {
			const TStallInFurItem &g = *goods[e];
			before = { static_cast<std::uint8_t>(g.FurnitureNo), g.Position, static_cast<std::uint16_t>(g.ItemId),
				g.Count, g.Price };
		}
		if (onHouse && now.ItemNo != 0 && IsStallCasePiece(c, now.UtensilId))
			c.Utensils->PlaceMachineGoods(e, EntryBytes(now));
		if (onHouse && now.ItemNo == 0) {
			// Piece and place come from the stored entry, so this runs before the owner's branch
			// replaces it.
			ClearPlaceFlag(c, entries[e].UtensilId, entries[e].Place);
			goods[e]->Clear();
		}
		if (mine) {
			Entry = e;
			ItemNo = now.ItemNo;
			UnitPrice = now.UnitPrice;
			if (before.UnitPrice != 0 && before.UnitPrice != now.UnitPrice)
				c.Host->Notice("Price change" + std::to_string(now.UnitPrice), 1000);
			entries[e] = now;
			Refresh();
			// Hide also runs Init, so an emptied entry leaves the window with nothing selected.
			if (now.Count == 0) Hide();
			return;
		}
		// For other players, just a purchase window open on this very piece and place is affected.
		TCirva_BuyitemFOrm *buy = Cirva_BuyitemFOrm;
		if (buy == nullptr || !buy->Visible || buy->Mode != 2 || buy->UtensilId != now.UtensilId
		    || buy->Place != now.Place)
			return;
		// Each change is told in turn; the last notice is the one left showing.
		if (before.UnitPrice != now.UnitPrice) {
			c.Host->Notice("Price change" + std::to_string(now.UnitPrice), 1000);
			buy->Hide();
		}
		if (before.Count != now.Count) {
			c.Host->Notice("Sale qty changed" + std::to_string(now.Count), 1000);
			buy->Available = now.Count;
		}
		if (now.Count == 0) {
			c.Host->Notice("Owner disposed item", 1000);
			buy->Hide();
		}
		return;
	}
	if (op != 2) return;
	const std::uint16_t e = r.ReadU16();
	const std::uint8_t sold = r.ReadU8();
	const std::uint16_t piece = r.ReadU16();
	if (!r.ok() || e > 4) return;
	TStallEntryRec &own = entries[e];
	if (onHouse) {
		if (IsStallCasePiece(c, piece)) {
			TStallInFurItem &g = *goods[e];
			// Selling the last pieces empties the goods: 5 left and 5 sold ends here, 5 left and 3
			// sold leaves 2 below. The place flag is cleared before g.Clear() because it needs
			// g.Position.
			if (g.Count <= sold) {
				if (mine) own = {};
				ClearPlaceFlag(c, piece, g.Position);
				g.Clear();
			} else {
				// The owner's count is lowered by at most itself, so 3 left and 5 sold gives 0
				// instead of wrapping round to 254.
				if (mine) own.Count = static_cast<std::uint8_t>(own.Count - std::min(own.Count, sold));
				g.Count = static_cast<std::uint8_t>(g.Count - sold);
			}
		}
	} else if (mine) {
		// Away from the house there are no goods to update, so the owner's entry alone is lowered,
		// and blanked once it reaches 0.
		own.Count = static_cast<std::uint8_t>(own.Count - std::min(own.Count, sold));
		if (own.Count == 0) own = {};
	}
	// Redraws when the window is on the piece that sold; one on another piece is left alone.
	if (mine && UtensilId == piece) Refresh();
}

} // namespace orvel

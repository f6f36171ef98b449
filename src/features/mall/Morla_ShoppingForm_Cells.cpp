// The mall window's item cells: the eight-cell pages of the catalogue tabs and of the
// saved list, the two front-page rows, and the item texts under the cells.
#include <algorithm>
#include <string>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallCells.h"
#include "features/mall/MallHost.h"
#include "features/mall/MallWindows.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingIndexItemForm.h"
#include "text/Big5Cut.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_HintBox.h"

namespace orvel {

namespace {

// Draws the offers of the open mall page from the manager's lists, the current page number, the
// mode and the tab. On the list pages, CurrentItemsOfPage first gathers the offers worth showing
// into places 1 to 8, each is drawn as a cell with picture, badges, prices and counts, and a
// second pass writes the item texts. Tab 1 goes another way: two centred rows of up to five
// smaller cells, each row paged by its own length. Badges share a few fixed spots in a cell, so
// the drawing helpers depend on each other's offsets and early returns.
constexpr TColor kCellGreen = 0x00FF00, kCellWhite = 0xFFFFFF, kCellRed = 0x0000FF;

void CellPic(std::string_view name, std::int32_t x, std::int32_t y) { UiDrawPic(UiPicIndex(name), x, y); }

void CellBox(std::int32_t x, std::int32_t y, TColor color, std::string_view text)
{
	UiTextBox(x, y, 0, color, 0, 144, 15, text);
}

// A decimal number whose box ends at x + 8: its first digit at x - 8 x (length - 1).
void CellPrice(std::int32_t value, std::int32_t x, std::int32_t y)
{
	// Right-aligns by moving the start 8 pixels left for each further digit: at x = 200, 1250
	// starts at 176 and 12 at 192, and both boxes end at 208.
	const std::string text = std::to_string(value);
	const auto length = static_cast<std::int32_t>(text.size());
	UiTextBox(x - 8 * (length - 1), y, 0, kCellWhite, 0, 8 * length, 12, text);
}

// Pictures are named for 2 to 20 and for 50; other counts, 1 among them, give an empty name.
std::string QuantityPicture(std::int32_t q)
{
	if (q >= 2 && q <= 20) return "Icon_Quantity" + std::to_string(q);
	if (q == 50) return "Icon_Quantity50";
	return {};
}

} // namespace

bool IsSendOneItem(std::uint16_t item)
{
	// These ids count even when the item table is not loaded; other items are recognised by sub
	// kind 159.
	if (item == 35033 || item == 35058 || item == 35067) return true;
	return FItem != nullptr && FItem->GetItemSubKind(item) == 159;
}

// The weekly top offer is place 4 of the points showcase, and only when its category is 9. Pieces
// must match too, so the same item in another pack size does not get the mark. The points section
// is asked whatever mode is open.
bool MatchesWeekTop(const MallOffer &entry)
{
	if (Morla_ShoppingManager == nullptr) return false;
	const MallOffer *top = Morla_ShoppingManager->PointsSection.List(MallListKind::Showcase).At(4);
	return top != nullptr && top->Category == 9 && top->ItemId == entry.ItemId && top->Pieces == entry.Pieces;
}

void DrawExtraBadges(const MallOffer &entry, TPoint a)
{
	// At most one extra badge is drawn: the listed items come first, then the weekly top, then the
	// buy-two mark, each returning before the next.
	switch (entry.ItemId) {
	case 34461:
	case 34546:
	case 34564:
	case 34565:
	case 34591:
	case 34594: return CellPic("Icon_TimeLimit", a.X + 141, a.Y + 34);
	default: break;
	}
	if (MatchesWeekTop(entry)) return CellPic("Icon_WeekTop1", a.X + 141, a.Y + 34);
	if (entry.BuyTwoMark == 0) return;
	if (entry.PricePercent == 0 && entry.Badge == 0)
		CellPic("Icon_Buy2SendOne", a.X + 133, a.Y + 18);
	else
		CellPic("Icon_Buy2SendOne", a.X + 141, a.Y + 34);
}

void DrawCellBadge(const MallOffer &entry, TPoint a, std::int32_t dy, std::uint8_t mode)
{
	// The caller chooses dy, so that the badge can move up when a second one is to stand below it.
	const std::int32_t x = a.X + 133, y = a.Y + dy;
	switch (entry.Badge) {
	case 1:
		// Two items carry both badges, stacked around y: with dy = 18 the first is 8 and the
		// second 28 below the anchor.
		if (entry.ItemId == 34602 || entry.ItemId == 34622) {
			CellPic("Icon_New", x, y - 10);
			CellPic("Icon_TimeLimit", a.X + 143, y + 10);
		} else {
			CellPic("Icon_New", x, y);
		}
		return;
	case 2: return CellPic("Icon_Hot", x, y);
	case 3: return CellPic("Icon_TimeLimit", x, y);
	case 4:
		CellPic("Icon_Limit", x, y);
		// Laid over the cell from its corner, in mode 2 only; the saved list, drawn as mode 6,
		// shows the limit badge without it.
		if (mode == 2 && entry.Stock == 0) CellPic("Icon_SoldOut", a.X, a.Y);
		return;
	case 5:
		if (mode != 4) CellPic("Icon_ReducePrice", x, y);
		return;
	case 6: return CellPic("Icon_OnSaleMark2", x, y);
	case 7: return CellPic("Icon_OverCharge", x, y);
	default: return;
	}
}

void DrawCellPriceBlock(const MallOffer &entry, TPoint a, std::int32_t dy, std::uint8_t mode)
{
	const std::int32_t price = MallPriceOfMode(entry, mode);
	// Modes 3 and 4 have their own currency picture. Elsewhere a price of 1 is shown as a sale,
	// except for two items that keep the normal price picture.
	if (mode == 3)
		CellPic("Icon_Shop_Bonus", a.X + 71, a.Y + 35);
	else if (mode == 4)
		CellPic("Icon_Shop_Gold", a.X + 71, a.Y + 35);
	else if (price == 1 && entry.ItemId != 34369 && entry.ItemId != 34560)
		CellPic("Icon_OnSale", a.X + 71, a.Y + 35);
	else
		CellPic("Icon_Shop_Price", a.X + 71, a.Y + 35);
	DrawCellPrices(entry, a, dy, mode);
}

void DrawCellPrices(const MallOffer &entry, TPoint a, std::int32_t dy, std::uint8_t mode)
{
	const std::int32_t price = MallPriceOfMode(entry, mode);
	CellPrice(price, a.X + 120, a.Y + 35);
	// A percent of 100 or more means no reduction, so the single price line is enough. Below that,
	// the old price is crossed out and the reduced one goes 14 pixels lower.
	if (entry.PricePercent >= 100) return;
	CellPic("Icon_NotThis", a.X + 96, a.Y + 37);
	CellPic("Icon_OnSale", a.X + 71, a.Y + 49);
	CellPrice(MallUnitPrice(price, entry.PricePercent), a.X + 120, a.Y + 49);
	// The percent mark uses the same spot as the cell badge, so an offer that has a badge goes
	// without it.
	if (entry.Badge != 0) return;
	// Only whole tens from 10 to 90 have a picture of their own: 80 gives Icon_Abate_8, while 75
	// gets the general sale mark.
	const bool tens = entry.PricePercent >= 10 && entry.PricePercent <= 90 && entry.PricePercent % 10 == 0;
	CellPic(tens ? "Icon_Abate_" + std::to_string(entry.PricePercent / 10) : "Icon_OnSaleMark", a.X + 133, a.Y + dy);
}

void DrawCellNameAndCounts(const MallOffer &entry, TPoint a, bool layoutB, std::int32_t playerLevel)
{
	if (FItem == nullptr) return;
	// For an item that contains another, the use count and required level are read from the
	// contained one, while name, stacking and pieces stay those of the offer itself.
	const std::uint16_t contained = FItem->GetContainedItemId(entry.ItemId);
	const std::uint16_t shown = contained != 0 ? contained : entry.ItemId;
	const std::int32_t u = FItem->HasUseCount(shown) ? FItem->GetItemRecord(shown).UseCount : 0;
	const std::int32_t q = entry.Pieces;
	const bool stackable = FItem->IsStackable(entry.ItemId);
	const std::string name = FItem->GetItemName(entry.ItemId);
	const std::string uses = "(" + std::to_string(u) + "use)", pcs = "(" + std::to_string(q) + "pcs)";
	// The first layout also warns in red when the player's level is below the requirement. The
	// second has no such warning, but has room for uses and pieces side by side.
	if (!layoutB) {
		if (stackable) {
			CellPic(QuantityPicture(q), a.X + 34, a.Y + 45);
			CellBox(a.X + 71, a.Y + 20, kCellWhite, pcs);
		}
		CellBox(a.X + 71, a.Y + 4, kCellGreen, name);
		if (u >= 1) CellBox(a.X + 71, a.Y + 20, kCellWhite, uses);
		const std::int32_t req = FItem->GetItemReqLevel(shown);
		if (req > playerLevel) UiTextLine(a.X + 6, a.Y + 65, 1, kCellRed, 0, "Req. LV:" + std::to_string(req));
		return;
	}
	CellBox(a.X + 71, a.Y + 4, kCellGreen, name);
	if (u >= 1) {
		CellBox(a.X + 71, a.Y + 20, kCellWhite, uses);
		if (stackable) {
			// Next to a use count only packs of 5 and 10 get a quantity picture, the 5 placed 9
			// pixels further right; the piece count moves to +109 to clear the uses at +71.
			if (q == 5) CellPic("Icon_Quantity5", a.X + 43, a.Y + 45);
			if (q == 10) CellPic("Icon_Quantity10", a.X + 34, a.Y + 45);
			CellBox(a.X + 109, a.Y + 20, kCellWhite, pcs);
		}
	} else if (stackable) {
		CellPic(QuantityPicture(q), a.X + 34, a.Y + 45);
		CellBox(a.X + 71, a.Y + 20, kCellWhite, pcs);
	}
}

void DrawCellItemText(const MallOffer &entry, TPoint at, const TRect &textRect, MallTextUse use)
{
	if (FItem == nullptr) return;
	const std::string text = BuildMallItemText(*FItem, entry.ItemId, use);
	// The length is in bytes, so 28 holds 14 double-byte Big5 characters. A longer text is cut to
	// 26 by CutBig5, which leaves room for the two dots.
	if (text.size() <= 28) {
		UiTextBox(at.X, at.Y, 0, kCellWhite, 0, 225, 17, text);
		return;
	}
	UiTextBox(at.X, at.Y, 0, kCellWhite, 0, 225, 17, CutBig5(text, 26) + "..");
	const MallHost *h = Mall();
	const TPoint p = h->Pointer();
	// Only a shortened text opens the hint box with the full wording; one that fits has returned
	// above.
	if (p.X >= textRect.Left && p.X < textRect.Right && p.Y >= textRect.Top && p.Y < textRect.Bottom)
		DrawTextHintBoxEx(at.X, at.Y, text, 28, 16, 0xFF0000, 0xF98B3D, 0xFFFFFF);
}

// Fills cells from index 1 and returns how many are in use; cells[0] stays empty, so that indexes
// match the button and rectangle arrays.
std::int32_t TMorla_ShoppingForm::CurrentItemsOfPage(std::array<MallOffer, 9> &cells, bool savedPage)
{
	cells = {};
	TMorla_ShoppingManager *m = Morla_ShoppingManager;
	if (m == nullptr) return 0;
	// A page number below 1 is read as page 1, which keeps the first index at 1 or more.
	const std::int32_t p = std::max(m->Page, 1);
	std::int32_t k = 0;
	if (savedPage) {
		const auto count = static_cast<std::int32_t>(m->SavedOrder.size());
		// Runs from the last saved entry back, over at most 32 entries. With 20 saved, page 3
		// covers c = 17 to 20, which are SavedAt(3) down to SavedAt(0).
		for (std::int32_t c = 8 * (p - 1) + 1; k < 8 && c <= 32 && count - c >= 0; ++c) {
			const MallOffer *o = m->SavedAt(count - c);
			if (o == nullptr || o->ItemId == 0 || o->Valid == 0 || o->PointPrice == 0) continue;
			cells[static_cast<std::size_t>(++k)] = *o;
		}
		return k;
	}
	const MallSection *s = m->SectionOfMode(Mode);
	// Tab 1 yields nothing here because its two rows read their lists themselves.
	if (s == nullptr || Tab < 2 || Tab > 7) return 0;
	const MallList &l = s->List(MallListOfTab(Tab));
	// Page 2 covers places 9 to 16, cut off at the list's capacity, which keeps the unchecked
	// At(c) inside the list. Entries that are empty, not valid or without a price in this mode are
	// passed over, and the following ones move up.
	for (std::int32_t c = 8 * (p - 1) + 1; k < 8 && c <= 8 * p && c <= l.Capacity; ++c) {
		const MallOffer &o = *l.At(c);
		if (o.ItemId == 0 || o.Valid == 0 || MallPriceOfMode(o, Mode) == 0) continue;
		cells[static_cast<std::size_t>(++k)] = o;
	}
	return k;
}

void TMorla_ShoppingForm::DrawPageCell(const MallOffer &entry, std::int32_t k, std::int32_t mode, bool savedPage)
{
	// Places 1 to 4 form the left column and 5 to 8 the right, with rows 106 apart: place 6 lies
	// at Left + 337, Top + 194.
	const std::int32_t ox = Left + (k <= 4 ? 88 : 337), oy = Top + 88 + 106 * ((k - 1) % 4);
	// Buttons appear only along with a drawn cell, so a short page shows none for its unused
	// places.
	BuyButtons[static_cast<std::size_t>(k)]->Visible = true;
	GiftButtons[static_cast<std::size_t>(k)]->Visible = true;
	CellPic("Icon_ShoppingItem", ox + 4, oy + 6);
	MallDrawOfferPicture(entry, ox + 4, oy + 6, 60);
	const TPoint a { ox - 2, oy + 2 };
	const MallHost *h = Mall();
	const auto cellMode = static_cast<std::uint8_t>(mode);
	// The send-one badge needs the offer to be running, a matching item, and mode 2 or the saved
	// list. It stands where the normal badge would be, which is therefore left out.
	const bool sendOne = cellMode == (savedPage ? 6 : 2)
	    && MallTwoForOne(*h) && IsSendOneItem(entry.ItemId);
	if (sendOne) CellPic("Icon_SendOne", a.X + 133, a.Y + 18);
	// Raises the badge by 10 when a weekly top or buy-two mark is due, since that one goes lower
	// down at +34.
	const std::int32_t dy = MatchesWeekTop(entry) || entry.BuyTwoMark != 0 ? 8 : 18;
	if (!sendOne) DrawCellBadge(entry, a, dy, cellMode);
	DrawCellPriceBlock(entry, a, dy, cellMode);
	DrawExtraBadges(entry, a);
	const std::uint8_t c = entry.Category;
	// Category 7 takes the second layout on the saved list only.
	const bool layoutB = c == 2 || c == 3 || c == 4 || c == 6 || (savedPage && c == 7);
	DrawCellNameAndCounts(entry, a, layoutB, h->PlayerLevel());
}

void TMorla_ShoppingForm::DrawPageTexts(bool savedPage)
{
	std::array<MallOffer, 9> cells;
	// Gathers the page again by the same rules, so text k belongs to the cell k drawn before it.
	const std::int32_t n = CurrentItemsOfPage(cells, savedPage);
	for (std::int32_t k = 1; k <= n; ++k) {
		const std::int32_t ox = Left + (k <= 4 ? 88 : 337), oy = Top + 88 + 106 * ((k - 1) % 4);
		DrawCellItemText(cells[static_cast<std::size_t>(k)], { ox + 5, oy + 74 }, NameRects[static_cast<std::size_t>(k)],
		    MallTextUse::Page);
	}
}

void TMorla_ShoppingForm::DrawCatalogPage()
{
	if (Tab == 1) {
		DrawShowcaseRow();
		DrawNewListRow();
		return;
	}
	std::array<MallOffer, 9> cells;
	const std::int32_t n = CurrentItemsOfPage(cells, false);
	for (std::int32_t k = 1; k <= n; ++k)
		DrawPageCell(cells[static_cast<std::size_t>(k)], k, Mode, false);
	// Texts come after the whole loop, so a hint box opened over one cell is not painted over by
	// the next.
	DrawPageTexts(false);
}

void TMorla_ShoppingForm::DrawSavedListPage()
{
	std::array<MallOffer, 9> cells;
	const std::int32_t n = CurrentItemsOfPage(cells, true);
	for (std::int32_t k = 1; k <= n; ++k)
		DrawPageCell(cells[static_cast<std::size_t>(k)], k, 6, true);
	DrawPageTexts(true);
}

void TMorla_ShoppingForm::DrawRowCell(const MallOffer &entry, std::int32_t ox, std::int32_t oy, bool showcase,
    std::int32_t indexInList)
{
	CellPic("Icon_ShoppingItem", ox + 4, oy + 6);
	MallDrawOfferPicture(entry, ox + 4, oy + 6, 60);
	const TPoint a { ox - 2, oy + 2 };
	const std::int32_t price = MallPriceOfMode(entry, Mode);
	if (showcase && Mode == 2) {
		if (indexInList == 5 && price == 1) CellPic("Icon_OneDollar", 482, 408);
		if (indexInList == 4 && entry.Category == 9) CellPic("Icon_WeekTop", 385, 408);
	}
	// A reduction outranks the currency: any percent below 100 shows the sale picture, even in
	// modes 3 and 4.
	std::string_view currency = "Icon_Shop_Price";
	if (entry.PricePercent < 100)
		currency = "Icon_OnSale";
	else if (Mode == 3)
		currency = "Icon_Shop_Bonus";
	else if (Mode == 4)
		currency = "Icon_Shop_Gold";
	else if (showcase && indexInList == 5)
		currency = "Icon_OnSale";
	CellPic(currency, a.X + 66, a.Y + 5);
	// The front page has room for one price, so the reduced one is shown without the crossed-out
	// original.
	const std::string shown = std::to_string(MallUnitPrice(price, entry.PricePercent));
	UiTextBox(a.X + 68, a.Y + 20, 0, kCellWhite, 0, 8 * static_cast<std::int32_t>(shown.size()), 12, shown);
	if (FItem != nullptr) {
		UiTextLine(a.X + 6, a.Y + 66, 1, kCellWhite, 0, FItem->GetItemName(entry.ItemId));
		const std::uint16_t contained = FItem->GetContainedItemId(entry.ItemId);
		const std::uint16_t item = contained != 0 ? contained : entry.ItemId;
		const std::int32_t u = FItem->HasUseCount(item) ? FItem->GetItemRecord(item).UseCount : 0;
		const bool stackable = FItem->IsStackable(entry.ItemId);
		const std::uint8_t c = entry.Category;
		// The categories differ from those of the list pages: 7 and 8 count here, 6 does not.
		const bool layoutB = c == 2 || c == 3 || c == 4 || c == 7 || c == 8;
		const std::int32_t q = entry.Pieces;
		if (u >= 1) UiTextBox(a.X + 68, a.Y + 40, 0, kCellWhite, 0, 144, 15, std::to_string(u) + "use");
		if (!layoutB || u == 0) {
			if (stackable) CellPic(QuantityPicture(q), a.X + 34, a.Y + 45);
		} else if (stackable) {
			if (q == 5) CellPic("Icon_Quantity5", a.X + 43, a.Y + 45);
			if (q == 10 || q == 50) CellPic(QuantityPicture(q), a.X + 34, a.Y + 45);
		}
		const MallHost *h = Mall();
		const TPoint p = h->Pointer();
		// The hint stays away while that window is open, even with the pointer over the cell.
		const bool indexShown = Wenki_ShoppingIndexItemForm != nullptr && Wenki_ShoppingIndexItemForm->Visible;
		if (!indexShown && p.X >= a.X && p.X < ox + 64 && p.Y >= a.Y && p.Y < oy + 66) {
			const std::string text = BuildMallItemText(*FItem, entry.ItemId, MallTextUse::Front);
			DrawTextHintBoxEx(a.X + 5, a.Y + 74, text, 28, 16, 0xFF0000, 0xF98B3D, 0xFFFFFF);
		}
	}
}

namespace {

// Serves both rows. The cell method is passed in as a member pointer because it is private and
// this function is not a member.
void DrawMallRow(TMorla_ShoppingForm &f, MallListKind kind, std::int32_t top, bool showcase,
    void (TMorla_ShoppingForm::*cell)(const MallOffer &, std::int32_t, std::int32_t, bool, std::int32_t))
{
	MallSection *s = Morla_ShoppingManager != nullptr ? Morla_ShoppingManager->SectionOfMode(f.Mode) : nullptr;
	if (f.Tab != 1 || s == nullptr) return;
	const MallList &l = s->List(kind);
	const std::int32_t c = l.Count;
	if (c == 0) return;
	std::int32_t p = std::max(Morla_ShoppingManager->Page, 1);
	std::int32_t n = std::min(c - 5 * (p - 1), 5);
	// A row with fewer pages than the page number asks for stays on its own last page. With 12
	// entries, page 4 gives n = -3, so p becomes 3 and n becomes 2.
	if (n < 1) {
		p = (c + 4) / 5;
		n = c - 5 * (p - 1);
	}
	// Centres n cells of 95 in a width of 487: five cells leave a margin of 6, two leave 148.
	const std::int32_t g = (487 - 95 * n) / 2;
	std::int32_t j = 0;
	for (std::int32_t e = 5 * (p - 1) + 1; e <= 5 * (p - 1) + 5 && e <= 60; ++e) {
		const MallOffer *o = l.At(e);
		// A skipped entry does not advance j, so the cells stay together; the cell still gets the
		// list index e, by which places 4 and 5 of the showcase are recognised.
		if (o == nullptr || o->ItemId == 0 || o->Valid == 0 || MallPriceOfMode(*o, f.Mode) == 0) continue;
		++j;
		(f.*cell)(*o, f.Left + 90 + g + 95 * (j - 1), f.Top + top, showcase, e);
	}
}

} // namespace

void TMorla_ShoppingForm::DrawShowcaseRow()
{
	DrawMallRow(*this, MallListKind::Showcase, 417, true, &TMorla_ShoppingForm::DrawRowCell);
}

void TMorla_ShoppingForm::DrawNewListRow()
{
	DrawMallRow(*this, MallListKind::New, 304, false, &TMorla_ShoppingForm::DrawRowCell);
}

} // namespace orvel

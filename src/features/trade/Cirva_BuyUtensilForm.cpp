// The utensil stall purchase window.
#include "features/trade/Cirva_BuyUtensilForm.h"

#include <algorithm>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/TFItem.h"
#include "features/trade/Cirva_UtensilStallForm.h"
#include "features/trade/MoneyCommon.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows up to three goods of a utensil stall, lets the buyer pick them and sends the purchase.
// RevStallGoods reads the server's answer, lays out the window and fills the positions; Show then
// clears the choice and maps the occupied bag cells. Each pick reserves room in CellMap, so
// several picks have to fit the bag together, and unpicking frees that room. BuyClick packs the
// picked slots and counts into BuyBody and sends 23/68. Hide resets goods and reservations, so
// whatever the request needs is gathered before it.
TCirva_BuyUtensilForm *Cirva_BuyUtensilForm = nullptr;

namespace {

constexpr std::size_t kUtensilGoodsAt = 18, kUtensilGoodsRecord = 15;

void BuyUtensilNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

struct Footprint {
	int w = 1, h = 1;
};

// An unknown item, or a missing item table, counts as one cell, and a recorded size below 1 is
// raised to 1, so a footprint covers at least its start cell.
Footprint FootprintOf(std::uint16_t id)
{
	const TFItem *items = ItemWindows().Items;
	if (items == nullptr || items->IndexOfId(id) == 0) return {};
	const rItemRec &r = items->GetItemRecord(id);
	return { std::max<int>(1, r.BagCellsAcross), std::max<int>(1, r.BagCellsDown) };
}

// Marks (or frees) the cells of a w x h footprint from a start cell, inside the grid.
void MarkCells(std::array<std::uint8_t, 51> &cells, int start, Footprint f, std::uint8_t value)
{
	if (start < 1 || start > 50) return;
	// Cells are numbered 1 to 50 in rows of five, with index 0 unused. Start 7 is row 1, column 1,
	// so a 2 x 2 footprint covers 7, 8, 12 and 13.
	const int row = (start - 1) / 5, column = (start - 1) % 5;
	for (int y = row; y < row + f.h && y < 10; ++y)
		for (int x = column; x < column + f.w && x < 5; ++x)
			cells[static_cast<std::size_t>(y * 5 + x + 1)] = value;
}

struct UtensilLayout {
	const char *picture;
	std::int32_t width, buy, close, smallClose, total;
};
constexpr UtensilLayout kUtensilLayouts[4] { {}, { "Form_Buy1Utensil_1", 211, 39, 111, 189, 124 },
	{ "Form_Buy2Utensil_1", 392, 124, 205, 370, 212 }, { "Form_Buy3Utensil_1", 572, 214, 295, 550, 302 } };

TJarvo_Editor *UtensilField(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, TColor colour)
{
	TJarvo_Editor *e = MoneyEditor(parent, x, y, w, 15, true, 9, "0");
	e->FontColor = colour;
	e->SetAlignment(2);
	e->ReadOnly = true;
	return e;
}

} // namespace

// Tries start cells row by row and returns the first where the whole footprint is free, or 0 when
// there is none. With cell 1 taken, a 2 x 1 item gets cell 2.
int FirstFreeFootprint(const std::array<std::uint8_t, 51> &cells, int w, int h)
{
	for (int s = 1; s <= 50; ++s) {
		const int row = (s - 1) / 5, column = (s - 1) % 5;
		// A footprint may not run over the edge: a width of 2 cannot start at cell 5, since column
		// 4 + 2 is more than 5. This also keeps the index below within the map.
		if (column + w > 5 || row + h > 10) continue;
		bool free = true;
		for (int y = row; y < row + h && free; ++y)
			for (int x = column; x < column + w && free; ++x)
				free = cells[static_cast<std::size_t>(y * 5 + x + 1)] == 0;
		if (free) return s;
	}
	return 0;
}

TCirva_BuyUtensilForm::TCirva_BuyUtensilForm()
{
	ClassText = "TCirva_BuyUtensilForm";
	Setup("Form_Buy3Utensil_1", 171, 92, 572, 416);
	Visible = false;
	for (int i = 1; i <= 3; ++i) {
		const auto p = static_cast<std::size_t>(i);
		auto *image = new TStallUtensil(this);
		image->ClassText = "BeStallUtenSil";
		image->Setup("", 120 + 204 * (i - 1), 162, 32, 32);
		// The tag is the position from 1 to 3, and it is how the shared mouse handlers know which
		// picture was hit.
		image->Tag = i;
		image->OnMouseDownTag = [this](std::int32_t tag) { ItemMouseDown(tag); };
		image->OnMouseUpTag = [this](std::int32_t tag) { ItemClick(tag); };
		PositionImages[p] = image;
		PriceEditors[p] = UtensilField(this, 56 + 181 * (i - 1), 337, 70, 0xFFFF);
		PriceEditors[p]->SetText("");
		PositionPanels[p] = MoneyPicture(this, "", 23 + 181 * (i - 1), 229, 170, 100);
		auto *memo = new TJarvo_Memo(PositionPanels[p]);
		memo->StyleText = "UtensilStallMemo";
		memo->SetBounds(5, 5, 170, 100);
		memo->FontColor = 0xFFFFFF;
		memo->ReadOnly = true;
		PositionMemos[p] = memo;
	}
	TotalEditor = UtensilField(this, 302, 362, 75, 0xFFFFFF);
	GoldEditor = UtensilField(this, 322, 426, 80, 0);
	// Stays hidden, though Draw keeps writing the player's gold into it.
	GoldEditor->Visible = false;
	BuyButton = MoneyButton(this, "Btn_ok_2", 214, 388, 67, 25);
	BuyButton->OnMouseUp = [this] { BuyClick(); };
	CloseButton = MoneyButton(this, "Btn_CLose_2", 295, 388, 67, 25);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	SmallCloseButton = MoneyButton(this, "btn_close_s_1", 550, 23, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { CloseClick(); };
	if (Cirva_BuyUtensilForm == nullptr) Cirva_BuyUtensilForm = this;
}

TCirva_BuyUtensilForm::~TCirva_BuyUtensilForm()
{
	if (Cirva_BuyUtensilForm == this) Cirva_BuyUtensilForm = nullptr;
}

void TCirva_BuyUtensilForm::Layout(int n)
{
	// A count without its own picture (none, or more than three) takes the one-good window.
	if (UiPicIndex("Form_Buy" + std::to_string(n) + "Utensil_1") < 0) n = 1;
	// Guards the table index, as a picture could exist for a number that kUtensilLayouts does not
	// cover.
	if (n < 1 || n > 3) return;
	const UtensilLayout &l = kUtensilLayouts[n];
	Setup(l.picture, 171, 92, l.width, 416);
	BuyButton->Left = l.buy;
	CloseButton->Left = l.close;
	SmallCloseButton->Left = l.smallClose;
	TotalEditor->Left = l.total;
}

void TCirva_BuyUtensilForm::RevStallGoods(net::BodyReader &body)
{
	SellerId = body.I32(2);
	// Signed arithmetic lets a body shorter than the 18-byte head give zero or less instead of
	// wrapping. Records lie 15 bytes apart and the division is by 14; three full ones still give
	// 45 / 14 = 3.
	const std::int64_t n = (static_cast<std::int64_t>(body.Length()) - static_cast<std::int64_t>(kUtensilGoodsAt)) / 14;
	Layout(static_cast<int>(n));
	ShownCount = 0;
	// Three positions at most, whatever the body's length claims.
	for (int i = 1; i <= 3; ++i) {
		const auto p = static_cast<std::size_t>(i);
		PriceEditors[p]->SetText("");
		PositionImages[p]->SellerSlot = 0;
		// Positions past the count lose their price and seller slot here; their pictures and texts
		// are emptied by ResetForm when the window hides.
		if (i > n) continue;
		const std::size_t at = kUtensilGoodsAt + kUtensilGoodsRecord * (p - 1);
		const std::uint8_t slot = body.U8(at);
		const std::uint16_t id = body.U16(at + 1);
		const std::uint8_t count = body.U8(at + 3);
		const std::uint8_t wear = body.U8(at + 4);
		const std::int32_t price = body.I32(at + 5);
		const std::uint32_t useValue = body.U32(at + 9);
		const std::uint16_t extra = body.U16(at + 13);
		PositionImages[p]->SellerSlot = slot;
		PriceEditors[p]->SetText(std::to_string(price));
		++ShownCount;
		ShowStallItem(id, count, ShownCount, useValue, extra, wear);
	}
	Show();
	SellerTitle.clear();
	// Index 0 means the seller is not among the known players, and the title then stays empty.
	if (HumManage != nullptr) {
		const std::int32_t index = HumManage->IndexOfId(static_cast<std::uint32_t>(SellerId));
		if (const TPlayers *seller = index != 0 ? Players.At(index) : nullptr) SellerTitle = seller->StallTitle;
	}
}

void TCirva_BuyUtensilForm::ShowStallItem(
    std::uint16_t id, int count, int position, std::uint32_t useValue, std::uint16_t extra, std::uint8_t wear)
{
	if (position < 1 || position > 3) return;
	const auto p = static_cast<std::size_t>(position);
	TStallUtensil &image = *PositionImages[p];
	TJarvo_Memo &memo = *PositionMemos[p];
	memo.Clear(false);
	const TFItem *items = ItemWindows().Items;
	// An id of 0 is also how ResetForm empties a position. The memo is already cleared by then, so
	// no old description remains.
	if (id == 0 || items == nullptr || items->IndexOfId(id) == 0) {
		image.Empty();
		return;
	}
	const Footprint f = FootprintOf(id);
	image.ItemId = id;
	image.Count = count;
	image.Hint = items->GetItemName(id);
	image.UseValue = useValue;
	image.ExtraWord = extra;
	// The item pop-up counts the charges from what the icon carries.
	image.CarryA = static_cast<std::int32_t>(useValue);
	image.CarryB = extra;
	image.Damage = wear;
	image.AttrA = image.ForgeLevel = 0;
	image.PicIndex = ItemIconOf(id);
	image.Width = FootprintPixels(f.w);
	image.Height = FootprintPixels(f.h);
	// The picture's size follows the footprint, so it is centred anew on x 109, 290 or 471 instead
	// of keeping a fixed left edge.
	image.CentreOn(109 + 181 * (position - 1), 137);
	memo.AddLine(image.Hint);
	memo.AddLine(items->GetItemRecord(id).Description);
}

void TCirva_BuyUtensilForm::Show()
{
	TJarvo_FixedForm::Show();
	// ClearChoice wipes CellMap, so it has to run before MarkBagCells; the other way round the bag
	// would look empty and every pick would seem to fit.
	ClearChoice();
	MarkBagCells();
}

void TCirva_BuyUtensilForm::Hide()
{
	TJarvo_FixedForm::Hide();
	ResetForm();
}

void TCirva_BuyUtensilForm::CloseClick()
{
	ResetForm();
	Hide();
}

void TCirva_BuyUtensilForm::ClearChoice()
{
	for (int i = 1; i <= 3; ++i) {
		const auto p = static_cast<std::size_t>(i);
		PositionImages[p]->Selected = false;
		PositionImages[p]->Hint.clear();
		ReservedCells[p] = 0;
	}
	CellMap = {};
	// Disarming here means that releasing a button pressed before the window opened does not pick
	// anything.
	ClickArmed = false;
}

// Takes the bag as it stands at the call. Each item marks its full footprint from its start cell;
// entries with no id or no count are skipped.
void TCirva_BuyUtensilForm::MarkBagCells()
{
	const TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr) return;
	for (int s = 1; s <= 50; ++s) {
		const TThing &t = lists->Bag(s);
		if (t.ItemId != 0 && t.Count != 0) MarkCells(CellMap, s, FootprintOf(t.ItemId), 1);
	}
}

void TCirva_BuyUtensilForm::MarkFootprint(std::uint16_t id, int start, bool set)
{
	MarkCells(CellMap, start, FootprintOf(id), set ? 1 : 0);
}

void TCirva_BuyUtensilForm::ResetForm()
{
	for (int i = 1; i <= 3; ++i) {
		const auto p = static_cast<std::size_t>(i);
		ShowStallItem(0, 0, i, 0, 0, 0);
		PriceEditors[p]->SetText("");
		PositionImages[p]->Selected = false;
		ReservedCells[p] = 0;
	}
	CellMap = {};
	SellerTitle.clear();
}

void TCirva_BuyUtensilForm::ItemMouseDown(int) { ClickArmed = true; }

void TCirva_BuyUtensilForm::ItemClick(int tag)
{
	// A release counts only after a press on one of the pictures, and one press serves one
	// release.
	if (!ClickArmed || tag < 1 || tag > 3) return;
	ClickArmed = false;
	const auto p = static_cast<std::size_t>(tag);
	TStallUtensil &image = *PositionImages[p];
	const auto id = static_cast<std::uint16_t>(image.ItemId);
	if (id == 0) return;
	if (image.Selected) {
		image.Selected = false;
		// Frees exactly the cells reserved at the pick, which is why the start cell is kept in
		// ReservedCells until now.
		MarkFootprint(id, ReservedCells[p], false);
		ReservedCells[p] = 0;
		return;
	}
	const Footprint f = FootprintOf(id);
	// Earlier picks are already in the map. In an empty bag three 2 x 2 goods get start cells 1, 3
	// and 11, because cells 5 and 10 are too near the edge and the others before 11 are taken.
	const int c = FirstFreeFootprint(CellMap, f.w, f.h);
	if (c == 0) return BuyUtensilNotice("Inv. is full", 1200);
	image.Selected = true;
	MarkFootprint(id, c, true);
	ReservedCells[p] = c;
}

// The price is read back from the field's text, where RevStallGoods put it; text that is not a
// number adds nothing. A price of 100 with a count of 5 costs 500.
std::int64_t TCirva_BuyUtensilForm::ChoiceCost() const
{
	std::int64_t total = 0;
	for (std::size_t i = 1; i <= 3; ++i)
		if (PositionImages[i]->Selected)
			total += DecimalOf(PriceEditors[i]->Text).value_or(0) * PositionImages[i]->Count;
	return total;
}

void TCirva_BuyUtensilForm::BuyClick()
{
	const StoreWindowHost *s = StoreHost();
	if (s->Minigame() != 0) return BuyUtensilNotice("Disabled for now", 1200);
	BuyBody.clear();
	std::string pairs;
	for (std::size_t i = 1; i <= 3; ++i) {
		if (!PositionImages[i]->Selected) continue;
		// Each good adds two bytes, the seller's slot and the count, both cut to their low byte.
		pairs.push_back(static_cast<char>(PositionImages[i]->SellerSlot & 0xFF));
		pairs.push_back(static_cast<char>(PositionImages[i]->Count & 0xFF));
	}
	if (pairs.empty()) return BuyUtensilNotice("Select furniture", 1500);
	// A missing player is refused with the same notice as too little gold.
	if (Player == nullptr || Player->Gold < ChoiceCost()) return BuyUtensilNotice("Not enough gold", 1200);
	BuyBody = std::string { 23, 68 };
	const auto id = static_cast<std::uint32_t>(SellerId);
	// The seller id goes in low byte first: 0x01020304 becomes 04 03 02 01. With two goods the
	// body is 2 + 4 + 4 = 10 bytes.
	for (int b = 0; b < 4; ++b)
		BuyBody.push_back(static_cast<char>((id >> (8 * b)) & 0xFF));
	BuyBody += pairs;
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(23, 68, 0);
	// Hide resets the positions but does not touch BuyBody, so the request stays available
	// afterwards.
	Hide();
}

void TCirva_BuyUtensilForm::Draw()
{
	if (!Visible) return;
	TJarvo_GrBasic::Draw();
	const TPoint at = GetScreenPos();
	// Drawn after the base pass, so the tint lies over the position's picture and text.
	for (int i = 1; i <= 3; ++i)
		if (PositionImages[static_cast<std::size_t>(i)]->Selected)
			UiBlendRectHalf(MainSurface(), at.X + 19 + 182 * (i - 1), at.Y + 49, 176, 280, 0x00E0F8);
	// The total shown adds the prices alone; the purchase is checked against price x count.
	std::int64_t shown = 0;
	for (std::size_t i = 1; i <= 3; ++i)
		if (!PriceEditors[i]->Text.empty() && PositionImages[i]->Selected)
			shown += DecimalOf(PriceEditors[i]->Text).value_or(0);
	TotalEditor->SetText(std::to_string(shown));
	GoldEditor->SetText(std::to_string(Player != nullptr ? Player->Gold : 0));
}

} // namespace orvel

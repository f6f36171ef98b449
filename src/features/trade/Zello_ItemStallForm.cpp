// The item stall keeping window: its making, tabs, rows and drawing.
#include "features/trade/Zello_ItemStallForm.h"

#include "base/Installed.h"
#include <cstdio>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/TFItem.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/StallHost.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player prepare a stall of up to five goods from the bag, with five more supply rows on
// a second tab that need a house furnishing. A click on a bag cell passes CellClick's checks, then
// the thing is copied into the tab's first free row and its bag slot gets that tab's lock code;
// taking the row off undoes both. A row's image, price, mode and bulk mark lie in parallel arrays
// indexed 1 to 5. While the player's stall is open, putting on, taking off and bulk marking are
// refused and grey pictures replace the buttons. Draw first brings the rows in line with the bag
// through RefreshRows, then settles which controls show.
TZello_ItemStallForm *Zello_ItemStallForm = nullptr;

namespace {

constexpr TColor kStallWhite = 0xFFFFFF;

// The part of a sign picture to cut out for the preview: x and y are the corner inside the
// picture, not a place on the window.
struct SignPreview {
	const char *picture;
	std::int32_t x, y, w, h;
};
// Indexed by the sign number, 1 to 6. Entry 0 is empty with a null picture name, so loops start at
// 1 and Draw tests the range first.
constexpr SignPreview kSignPreviews[7] { {}, { "Icon_ThingStall_L_1", 40, 60, 140, 140 },
	{ "Icon_ThingStall_R_1", 127, 60, 140, 140 }, { "Icon_ThingStall_L_2", 50, 68, 145, 145 },
	{ "Icon_ThingStall_R_2", 114, 68, 145, 145 }, { "Icon_ThingStall_L_3", 35, 61, 150, 150 },
	{ "Icon_ThingStall_R_3", 126, 61, 150, 150 } };

base::Installed<StallHost> gStallHost { "StallHost" };

// With no window host installed the text is dropped, so checks can report a refusal without
// testing for a host themselves.
void StallNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

// Copies the traits shown for a piece on sale. Several fields change name on the way, such as
// Damage to Wear, ExpireTime to StartTime and AttrD to ElementBonus. The count and the bag slot
// are not part of it; FillRow hands them over beside it.
StallGoods GoodsOfThing(const TThing &t)
{
	StallGoods g;
	g.ItemId = t.ItemId;
	g.Wear = t.Damage;
	g.Attr = t.AttrA;
	g.ForgeLevel = t.ForgeLevel;
	g.SocketItem = t.SocketItemId;
	g.StartTime = t.ExpireTime;
	g.UpgradeLevel = t.PlusLevel;
	g.ElementBonus = t.AttrD;
	g.ModelItem = t.ModelItemId;
	g.ContentItem = t.ContentItemId;
	return g;
}

// Rows are 34 pixels apart, so row 3 sits at y 91 + 34 * 2 = 159. The row number goes into Tag,
// which the click handlers get back as their argument.
TZello_SelectImage *RowImage(TJarvo_GrBasic *parent, const char *classText, int row, const StallCardTerms *card)
{
	auto *image = new TZello_SelectImage(parent);
	image->ClassText = classText;
	image->Setup("", 24, 91 + 34 * (row - 1), 32, 32, true, 0, 0, 32, 32);
	image->Tag = row;
	image->CardTerms = card; // only the goods rows name the card's terms
	return image;
}

// Starts at "0", the text that Draw and Paint later take to mean a row with nothing on sale.
TJarvo_Editor *RowPrice(TJarvo_GrBasic *parent, int row)
{
	TJarvo_Editor *e = MoneyEditor(parent, 96, 99 + 34 * (row - 1), 70, 15, true, 7, "0");
	e->FontColor = kStallWhite;
	e->SetAlignment(2);
	return e;
}

} // namespace

void SetStallHost(StallHost *host) { gStallHost.Set(host); }
// Takes the address of what Get returns, so SupplyFurniture uses the pointer without a null test.
StallHost *StallHosts() { return &gStallHost.Get(); }

TZello_ItemStallForm::TZello_ItemStallForm()
{
	ClassText = "TZello_ItemStallForm";
	Setup("Form_KeepItemStall_1", (ScreenWidth - 387) / 2, (ScreenHeight - 454) / 2, 387, 454);
	Visible = false;
	LayoutCells(199, 79);
	for (int i = 1; i <= 50; ++i) {
		// Cells are numbered from 1 like the bag slots, and entry 0 is passed over; the tag a cell
		// hands to CellClick is then used directly as a bag slot.
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		// Goods go onto the rows by a click; nothing is dragged away.
		cell.OnMouseDown = nullptr;
		cell.OnDblClickTag = nullptr;
		cell.OnMouseUpTag = [this](std::int32_t tag) { CellClick(tag); };
		cell.OnRightMouseUpTag = [this](std::int32_t tag) { CellRightClick(tag); };
	}
	SmallCloseButton = MoneyButton(this, "Btn_Close_s_1", 365, 23, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { CloseClick(); };
	CloseButton = MoneyButton(this, "Btn_Close_2", 243, 425, 67, 25);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	OpenButton = MoneyButton(this, "Btn_ok_2", 81, 425, 67, 25);
	OpenButton->OnMouseUp = [this] { OpenStallClick(); };
	StopButton = MoneyButton(this, "Btn_stop_2", 162, 425, 67, 25);
	StopButton->OnMouseUp = [this] { StopStallClick(); };
	ChangeNameButton = MoneyButton(this, "Btn_ChangVenderName", 198, 55, 48, 21);
	ChangeNameButton->Hint = "Change name";
	ChangeNameButton->OnMouseUp = [this] { ChangeNameClick(); };
	NameEditor = MoneyEditor(this, 247, 55, 119, 17, false, 0, "Private Shop");
	NameEditor->FontColor = kStallWhite;
	SignPrevButton = MoneyButton(this, "Btn_ArrowL_1", 18, 338, 27, 17);
	SignPrevButton->OnMouseUp = [this] { PrevSignClick(); };
	SignNextButton = MoneyButton(this, "Btn_ArrowR_1", 180, 338, 27, 17);
	SignNextButton->OnMouseUp = [this] { NextSignClick(); };
	VendingTabButton = MoneyButton(this, "Btn_Vending_Tab", 24, 71, 63, 20);
	VendingTabButton->OnMouseUp = [this] { VendingTabClick(); };
	SupplyTabButton = MoneyButton(this, "Btn_VendSupply_Tab", 74, 71, 63, 20);
	SupplyTabButton->OnMouseUp = [this] { SupplyTabClick(); };
	// A second button with the same picture and place as SupplyTabButton. The tab methods show one
	// of the two at a time, and this one is the held down face of the supply tab.
	SupplyTabButtonDown = MoneyButton(this, "Btn_VendSupply_Tab", 74, 71, 63, 20);
	SupplyTabButtonDown->OnMouseUp = [this] { SupplyTabClick(); };
	for (int row = 1; row <= 5; ++row) {
		const auto r = static_cast<std::size_t>(row);
		// Both tabs' controls are made at the same coordinates, so a row has two full sets lying
		// on each other. The tab methods must hide one set whenever they show the other.
		for (const bool supply : { false, true }) {
			TZello_SelectImage *image = RowImage(this, supply ? "SupplyItemImage" : "VenderItemImage", row, supply ? nullptr : &Card);
			image->OnRightMouseUpTag = [this, supply](std::int32_t tag) {
				supply ? TakeOffSupplyRow(tag) : TakeOffVendingRow(tag);
			};
			// The two faces of a row's sale mode share one place, and only one is meant to be
			// visible. Pressing a face switches to the other mode: the whole stack face calls
			// SetPerPieceMode, and the single piece face calls SetWholeStackMode.
			TJarvo_FixedButton *whole = MoneyButton(this, "btn_total", 60, 98 + 34 * (row - 1), 44, 18);
			TJarvo_FixedButton *piece = MoneyButton(this, "btn_single", 60, 98 + 34 * (row - 1), 44, 18);
			whole->Tag = piece->Tag = row;
			whole->Visible = false;
			whole->OnMouseDownTag = [this](std::int32_t tag) { SetPerPieceMode(tag); };
			piece->OnMouseDownTag = [this](std::int32_t tag) { SetWholeStackMode(tag); };
			TJarvo_FixedButton *bulk = MoneyButton(this, "btn_buysame_1", 173, 99 + 34 * (row - 1), 21, 18);
			bulk->Tag = row;
			bulk->Hint = "Sell in bulk";
			bulk->OnMouseUpTag = [this, supply](std::int32_t tag) { supply ? SupplyBulkClick(tag) : BulkClick(tag); };
			(supply ? SupplyImages : VendingImages)[r] = image;
			(supply ? SupplyPrices : VendingPrices)[r] = RowPrice(this, row);
			(supply ? SupplyWholeFaces : VendingWholeFaces)[r] = whole;
			(supply ? SupplyPieceFaces : VendingPieceFaces)[r] = piece;
			(supply ? SupplyBulkButtons : VendingBulkButtons)[r] = bulk;
		}
	}
	// Picture indexes are looked up once here because Draw uses them on each call.
	OpenGreyFace = UiPicIndex("btn_ok_gray");
	StopGreyFace = UiPicIndex("btn_stop_gray");
	WholeGreyFace = UiPicIndex("btn_totalgray");
	PieceGreyFace = UiPicIndex("btn_singlegray");
	BulkGreyFace = UiPicIndex("btn_buysame_gray");
	BulkGreyLitFace = UiPicIndex("btn_buysame_gray_2");
	SupplyCover = UiPicIndex("VendingSupplyBG_Gray");
	for (int s = 1; s <= 6; ++s)
		SignPictures[static_cast<std::size_t>(s)] = UiPicIndex(kSignPreviews[s].picture);
	// Must come after the row loop, since it sets visibility through the row arrays that the loop
	// fills.
	VendingTabClick();
	// The first window made becomes the global one; a later one leaves it alone. The destructor
	// clears the pointer only when it names the window being destroyed.
	if (Zello_ItemStallForm == nullptr) Zello_ItemStallForm = this;
}

TZello_ItemStallForm::~TZello_ItemStallForm()
{
	if (Zello_ItemStallForm == this) Zello_ItemStallForm = nullptr;
}

// No player counts as a closed stall, so the window then behaves as while preparing.
bool TZello_ItemStallForm::StallOpen() const { return Player != nullptr && Player->ItemStallOpen != 0; }

bool TZello_ItemStallForm::SupplyFurniture() const
{
	StallHost *h = StallHosts();
	return h->SupplyFurniture();
}

void TZello_ItemStallForm::SupplyMissingNotice(int ms)
{
	// Without the item table the notice still appears, just with an empty name.
	const TFItem *items = ItemWindows().Items;
	const std::string name = items != nullptr ? items->GetItemName(kSupplyFurnitureItem) : std::string {};
	StallNotice(CutBig5(CutBig5("Place in House " + name, 28) + " to access this", 42), ms);
}

void TZello_ItemStallForm::Show()
{
	// An open stall keeps its rows, and only the title and the tab are set. Otherwise the rows
	// start anew through ResetStall, which must run before the player's own title and sign are put
	// in. A sign of 0 means none is set on the player, and LoadStallName is used instead.
	if (StallOpen()) {
		if (!Player->StallTitle.empty()) NameEditor->SetText(Player->StallTitle);
		VendingTabClick();
	} else {
		ResetStall();
		if (Player != nullptr && !Player->StallTitle.empty()) NameEditor->SetText(Player->StallTitle);
		if (Player != nullptr && Player->StallSign != 0)
			Sign = Player->StallSign;
		else
			LoadStallName();
	}
	TZello_ItemGridForm::Show();
	const StoreWindowHost *s = StoreHost();
	// Tested after the base Show, so the window is opened first and then closed again with the
	// notice.
	if (s->Player().InterServer) {
		StallNotice("Doesn't work on Interserver", 2000);
		Hide();
	}
}

void TZello_ItemStallForm::Hide() { TZello_ItemGridForm::Hide(); }

void TZello_ItemStallForm::ShowModeFace(bool supply, int row)
{
	const auto r = static_cast<std::size_t>(row);
	// Mode 2 is the whole stack. Anything else, including the 0 that ClearSupplyRow leaves, shows
	// the single piece face.
	const std::int32_t mode = (supply ? SupplyModes : VendingModes)[r];
	(supply ? SupplyWholeFaces : VendingWholeFaces)[r]->Visible = mode == 2;
	(supply ? SupplyPieceFaces : VendingPieceFaces)[r]->Visible = mode != 2;
}

void TZello_ItemStallForm::VendingTabClick()
{
	VendingTabButton->Visible = SupplyTabButton->Visible = true;
	SupplyTabButtonDown->Visible = false;
	// The shown tab's button stays held down.
	VendingTabButton->Sticky = true;
	SupplyTabButton->Sticky = false;
	Tab = 0;
	const bool open = StallOpen();
	for (std::size_t r = 1; r <= 5; ++r) {
		VendingImages[r]->Visible = VendingPrices[r]->Visible = true;
		VendingWholeFaces[r]->Visible = VendingPieceFaces[r]->Visible = false;
		// With an open stall the mode faces stay hidden, since Draw paints their grey pictures
		// instead.
		if (!open) {
			VendingBulkButtons[r]->Visible = true;
			ShowModeFace(false, static_cast<int>(r));
		}
		SupplyImages[r]->Visible = SupplyPrices[r]->Visible = SupplyBulkButtons[r]->Visible = false;
		SupplyWholeFaces[r]->Visible = SupplyPieceFaces[r]->Visible = false;
	}
}

void TZello_ItemStallForm::SupplyTabClick()
{
	VendingTabButton->Visible = true;
	VendingTabButton->Sticky = false;
	// The usual button gives way to its held down twin; VendingTabClick swaps them back.
	SupplyTabButton->Visible = false;
	SupplyTabButtonDown->Visible = SupplyTabButtonDown->Sticky = true;
	Tab = 1;
	const bool open = StallOpen();
	for (std::size_t r = 1; r <= 5; ++r) {
		VendingImages[r]->Visible = VendingPrices[r]->Visible = VendingBulkButtons[r]->Visible = false;
		VendingWholeFaces[r]->Visible = VendingPieceFaces[r]->Visible = false;
		SupplyImages[r]->Visible = SupplyPrices[r]->Visible = true;
		SupplyWholeFaces[r]->Visible = SupplyPieceFaces[r]->Visible = false;
		if (!open) {
			SupplyBulkButtons[r]->Visible = true;
			ShowModeFace(true, static_cast<int>(r));
		}
	}
	// The tab changes even without the furnishing. The player gets the notice, and Draw then lays
	// the cover over the rows and hides their controls.
	if (!SupplyFurniture()) SupplyMissingNotice(2000);
}

void TZello_ItemStallForm::CellClick(int c)
{
	const ItemWindowContext &w = ItemWindows();
	// Slots run from 1 to 50. An open stall refuses new goods, so what is on sale can't change
	// through a click.
	if (StallOpen() || c < 1 || c > 50 || w.Things == nullptr || w.Lists == nullptr || w.Items == nullptr) return;
	if (w.Things->CheckSlotLock(c, true, 0) != 0) return;
	if (Tab == 1 && !SupplyFurniture()) return;
	if (!w.Things->CanUseSlot(c)) return StallNotice("Locked, can't use item", 2000);
	const TThing &thing = w.Lists->Bag(c);
	const std::uint16_t id = thing.ItemId;
	if (id == 34232 && thing.AttrC != 0) return StallNotice("Can't trade this", 2000);
	if (TFItem::IsTacticsBag(id) && thing.AttrH != 0) {
		StoreHost()->DialogueText("Clear and close " + thing.GetName(w.Items), 1500);
		return;
	}
	// An empty slot ends here without a notice; the tests below all need a real item.
	if (id == 0) return;
	// Rule 1 and rule -1 both refuse and differ only in the notice; any other value lets the thing
	// go on to the next tests.
	if (const int rule = w.Items->StallSaleRule(id); rule == 1)
		return StallNotice("Can't trade this", 2000);
	else if (rule == -1)
		return StallNotice("Can't sell it on stall", 2000);
	// A forged or socketed thing is refused unless it also carries a content item. For example
	// ForgeLevel 3 with ContentItemId 0 stops here, while the same thing with a content item
	// passes.
	if ((thing.ForgeLevel != 0 || thing.SocketItemId != 0) && thing.ContentItemId == 0)
		return StallNotice("Can't trade this", 2000);
	// A model item that differs from the thing's own id bars the sale, except for item 34234 - 40,
	// that is 34194. A model equal to the id, or none, passes.
	if (thing.ModelItemId != 0 && thing.ModelItemId != id && id != 34194) return StallNotice("Can't trade this", 2000);
	if (w.Items->GetMagicBottleKind(id) != 0 && thing.AttrB != 0)
		return StallNotice(Cells[static_cast<std::size_t>(c)]->Hint + "Can't trade used item!", 2000);
	if (thing.AttrE == 1) return StallNotice("Item locked. Please contact support", 2000);
	// An id the item table doesn't know is ignored without a notice.
	if (w.Items->IndexOfId(id) == 0) return;
	if (Tab == 1)
		PutOnSupplyRow(c);
	else
		PutOnVendingRow(c);
}

// Used both to put a thing on and to refresh a row, so a count changed in the bag reaches the row
// on the next refresh. The price, mode and bulk mark are left as they are.
void TZello_ItemStallForm::FillRow(bool supply, int row, const TThing &thing, int bagSlot)
{
	(supply ? SupplyImages : VendingImages)[static_cast<std::size_t>(row)]->SetItem(
	    static_cast<std::uint16_t>(bagSlot), thing.ItemId, thing.Count, GoodsOfThing(thing), 0);
}

void TZello_ItemStallForm::PutOnVendingRow(int s)
{
	const ItemWindowContext &w = ItemWindows();
	// Tests the slot and the stall again, so the method doesn't rely on CellClick having done so.
	if (StallOpen() || s < 1 || s > 50 || w.Lists == nullptr || w.Lists->Bag(s).ItemId == 0) return;
	const int r = FirstFreeVendingRow();
	// With all five rows taken the click does nothing, and the slot stays unlocked.
	if (r == 0) return;
	FillRow(false, r, w.Lists->Bag(s), s);
	VendingPrices[static_cast<std::size_t>(r)]->SetText("0");
	// The lock code ties the slot to this tab: CellRightClick looks for it to find goods it may
	// take off, and Release removes it only when it still matches.
	w.Lists->SlotState(s).LockCode = kVendingLock;
}

void TZello_ItemStallForm::PutOnSupplyRow(int s)
{
	const ItemWindowContext &w = ItemWindows();
	if (StallOpen() || s < 1 || s > 50 || w.Lists == nullptr || w.Lists->Bag(s).ItemId == 0) return;
	if (!SupplyFurniture()) return SupplyMissingNotice(1000);
	const int r = FirstFreeSupplyRow();
	if (r == 0) return;
	FillRow(true, r, w.Lists->Bag(s), s);
	SupplyPrices[static_cast<std::size_t>(r)]->SetText("0");
	w.Lists->SlotState(s).LockCode = kSupplyLock;
}

int TZello_ItemStallForm::FirstFreeVendingRow() const
{
	// ItemId 0 marks a free row. The result 0 means that all five are taken, which works because
	// rows count from 1.
	for (int r = 1; r <= 5; ++r)
		if (VendingImages[static_cast<std::size_t>(r)]->ItemId == 0) return r;
	return 0;
}

int TZello_ItemStallForm::FirstFreeSupplyRow() const
{
	for (int r = 1; r <= 5; ++r)
		if (SupplyImages[static_cast<std::size_t>(r)]->ItemId == 0) return r;
	return 0;
}

void TZello_ItemStallForm::CellRightClick(int c)
{
	const ItemWindowContext &w = ItemWindows();
	if (StallOpen() || c < 1 || c > 50 || w.Lists == nullptr || w.Lists->Bag(c).ItemId == 0) return;
	const std::uint8_t lock = w.Lists->SlotState(c).LockCode;
	const bool supply = Tab == 1;
	// Only goods of the shown tab can be taken off here. A slot locked by the other tab, or for
	// some other reason, is left alone.
	if (lock != (supply ? kSupplyLock : kVendingLock)) return;
	for (int r = 1; r <= 5; ++r)
		if ((supply ? SupplyImages : VendingImages)[static_cast<std::size_t>(r)]->Slot == c)
			return supply ? TakeOffSupplyRow(r) : TakeOffVendingRow(r);
}

void TZello_ItemStallForm::Release(int bagSlot, std::uint8_t lock)
{
	TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr || bagSlot < 1 || bagSlot > 50) return;
	// A lock with another code belongs to some other use of the slot and must survive.
	if (lists->SlotState(bagSlot).LockCode == lock) lists->SlotState(bagSlot).LockCode = 0;
}

void TZello_ItemStallForm::TakeOffVendingRow(int r)
{
	if (StallOpen() || r < 1 || r > 5) return;
	const auto i = static_cast<std::size_t>(r);
	// The slot is read before Clear, because Release needs it to unlock the right bag slot.
	const int slot = VendingImages[i]->Slot;
	if (slot == 0) return;
	Release(slot, kVendingLock);
	VendingImages[i]->Clear();
	VendingPrices[i]->SetText("0");
	// The mark is 1, so this call only switches it off: ToggleBulk returns before its item check
	// and its question, and the emptied image doesn't matter.
	if (VendingBulk[i] == 1) BulkClick(r);
}

void TZello_ItemStallForm::TakeOffSupplyRow(int r)
{
	if (StallOpen() || r < 1 || r > 5) return;
	const auto i = static_cast<std::size_t>(r);
	const int slot = SupplyImages[i]->Slot;
	if (slot == 0) return;
	Release(slot, kSupplyLock);
	SupplyImages[i]->Clear();
	SupplyPrices[i]->SetText("0");
	if (SupplyBulk[i] == 1) SupplyBulkClick(r);
}

// Puts a supply row back to its starting state, including the read-only flag that Draw sets under
// the supply cover. It works with an open stall too, and leaves the bag slot's lock untouched, so
// unlocking is a separate step.
void TZello_ItemStallForm::ClearSupplyRow(int r)
{
	if (r < 1 || r > 5) return;
	const auto i = static_cast<std::size_t>(r);
	SupplyPrices[i]->SetText("0");
	SupplyPrices[i]->ReadOnly = false;
	SupplyImages[i]->Clear();
	SupplyBulkButtons[i]->PicIndex = UiPicIndex("btn_buysame_1");
	SupplyBulk[i] = 0;
	SupplyPieceFaces[i]->Visible = true;
	SupplyWholeFaces[i]->Visible = false;
	SupplyModes[i] = 0;
}

void TZello_ItemStallForm::SetPerPieceMode(int row)
{
	if (row < 1 || row > 5) return;
	const auto i = static_cast<std::size_t>(row);
	// The faces carry just a row number, so the shown tab decides which set of rows the press
	// changes.
	const bool supply = Tab == 1;
	(supply ? SupplyPieceFaces : VendingPieceFaces)[i]->Visible = true;
	(supply ? SupplyWholeFaces : VendingWholeFaces)[i]->Visible = false;
	(supply ? SupplyModes : VendingModes)[i] = 1;
}

void TZello_ItemStallForm::SetWholeStackMode(int row)
{
	if (row < 1 || row > 5) return;
	const auto i = static_cast<std::size_t>(row);
	const bool supply = Tab == 1;
	(supply ? SupplyPieceFaces : VendingPieceFaces)[i]->Visible = false;
	(supply ? SupplyWholeFaces : VendingWholeFaces)[i]->Visible = true;
	(supply ? SupplyModes : VendingModes)[i] = 2;
}

bool TZello_ItemStallForm::BulkAllowed(int row, bool supply)
{
	const TFItem *items = ItemWindows().Items;
	const std::uint16_t id
	    = static_cast<std::uint16_t>((supply ? SupplyImages : VendingImages)[static_cast<std::size_t>(row)]->ItemId);
	// An empty row is refused silently; a thing that is equipment, a robot part or not stackable
	// gets a notice.
	if (id == 0 || items == nullptr) return false;
	if (items->IsEquipment(id) || items->IsRobotPart(id) || !items->IsStackable(id)) {
		StallNotice("Can't buy this", 2000);
		return false;
	}
	return true;
}

void TZello_ItemStallForm::BulkClick(int row)
{
	if (StallOpen() || row < 1 || row > 5) return;
	ToggleBulk(row, false);
}

void TZello_ItemStallForm::SupplyBulkClick(int row)
{
	if (StallOpen() || row < 1 || row > 5 || !SupplyFurniture()) return;
	ToggleBulk(row, true);
}

// A row's bulk mark: off at once, on after the question.
void TZello_ItemStallForm::ToggleBulk(int row, bool supply)
{
	std::array<std::uint8_t, 6> &marks = supply ? SupplyBulk : VendingBulk;
	std::array<TJarvo_FixedButton *, 6> &buttons = supply ? SupplyBulkButtons : VendingBulkButtons;
	const auto i = static_cast<std::size_t>(row);
	if (marks[i] == 1) {
		buttons[i]->PicIndex = UiPicIndex("btn_buysame_1");
		marks[i] = 0;
		return;
	}
	if (!BulkAllowed(row, supply)) return;
	// The answer comes through a callback, so the row is kept in a member and read again there.
	// The callback also holds references to this window's arrays, so the window must still exist
	// when it runs.
	PendingBulkRow = static_cast<std::uint8_t>(row);
	if (ItemWindowHost *h = ItemWindows().Host)
		h->Ask(
		    "Sell same items in bulk?",
		    [this, &marks, &buttons] {
			    const auto p = static_cast<std::size_t>(PendingBulkRow);
			    if (p < 1 || p > 5) return;
			    buttons[p]->PicIndex = UiPicIndex("btn_buysame_2");
			    marks[p] = 1;
		    },
		    [] { });
}

// The signs form a ring from 1 to 6. Going back from 1, or from the unset 0, gives 6; going
// forward from 6 or 0 gives 1.
void TZello_ItemStallForm::PrevSignClick() { Sign = Sign < 2 ? 6 : static_cast<std::uint8_t>(Sign - 1); }

void TZello_ItemStallForm::NextSignClick() { Sign = Sign >= 6 ? 1 : static_cast<std::uint8_t>(Sign + 1); }

// Used by RefreshRows for an open stall, where TakeOffVendingRow would return at once. It leaves
// the slot's lock and the bulk mark alone; the price "0" makes Draw and Paint skip the row.
void TZello_ItemStallForm::EmptyRow(bool supply, int row)
{
	const auto i = static_cast<std::size_t>(row);
	(supply ? SupplyImages : VendingImages)[i]->Clear();
	(supply ? SupplyPrices : VendingPrices)[i]->SetText("0");
}

void TZello_ItemStallForm::RefreshRows()
{
	const TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr) return;
	const bool open = StallOpen();
	for (int r = 1; r <= 5; ++r) {
		const auto i = static_cast<std::size_t>(r);
		// The slot must be within the bag before it is used to read a thing.
		if (const int slot = VendingImages[i]->Slot; slot >= 1 && slot <= 50) {
			const TThing &thing = lists->Bag(slot);
			const bool gone = thing.ItemId == 0 || thing.Count == 0;
			// While preparing, a thing that left the bag is taken off fully, with its lock and
			// bulk mark. With an open stall the row is just emptied.
			if (!open && VendingImages[i]->ItemId != 0) {
				if (gone)
					TakeOffVendingRow(r);
				else
					FillRow(false, r, thing, slot);
			} else if (open) {
				if (gone)
					EmptyRow(false, r);
				else
					FillRow(false, r, thing, slot);
			}
		}
		// Supply rows follow the bag only while preparing; an open stall leaves them as they are.
		if (const int slot = SupplyImages[i]->Slot; !open && slot >= 1 && slot <= 50 && SupplyImages[i]->ItemId != 0) {
			const TThing &thing = lists->Bag(slot);
			if (thing.ItemId == 0 || thing.Count == 0)
				TakeOffSupplyRow(r);
			else
				FillRow(true, r, thing, slot);
		}
	}
	ChangeNameButton->Visible = open;
}

void TZello_ItemStallForm::Draw()
{
	if (!Visible) return;
	TZello_ItemGridForm::Draw();
	RefreshRows();
	const TPoint at = GetScreenPos();
	// Holds the widest 32-bit value: "-2147483648" is 11 characters plus the closing zero.
	char takings[16];
	std::snprintf(takings, sizeof takings, "%10d", static_cast<int>(Takings));
	UiTextBox(at.X + 70, at.Y + 404, 0, kStallWhite, 0, 180, 20, takings);
	if (Sign >= 1 && Sign <= 6) {
		const SignPreview &p = kSignPreviews[Sign];
		// The preview is centred on the point 114, 348 of the window. Sign 1 is 140 by 140, so its
		// corner lands at 44, 278; for sign 3, 145 / 2 gives 72 and the corner is 42, 276.
		UiDrawPicPart(SignPictures[Sign], at.X + 114 - p.w / 2, at.Y + 348 - p.h / 2, p.x, p.y, p.w, p.h);
	}
	const bool open = StallOpen();
	// Only one of the two buttons works at a time. The hidden one still gives its Left and Top, so
	// its grey picture lies exactly where it was.
	OpenButton->Visible = !open;
	StopButton->Visible = open;
	if (open)
		UiDrawPic(OpenGreyFace, at.X + OpenButton->Left, at.Y + OpenButton->Top);
	else
		UiDrawPic(StopGreyFace, at.X + StopButton->Left, at.Y + StopButton->Top);
	const bool supplyTab = Tab == 1;
	// While preparing, the shown tab's rows are put right every frame: an open stall hid
	// their buttons, and the supply cover hides the supply rows.
	for (std::size_t r = 1; r <= 5; ++r) {
		if (open) {
			VendingBulkButtons[r]->Visible = SupplyBulkButtons[r]->Visible = false;
			VendingWholeFaces[r]->Visible = VendingPieceFaces[r]->Visible = false;
			SupplyWholeFaces[r]->Visible = SupplyPieceFaces[r]->Visible = false;
		} else if (supplyTab) {
			SupplyImages[r]->Visible = SupplyPrices[r]->Visible = true;
			ShowModeFace(true, static_cast<int>(r));
			SupplyBulkButtons[r]->Visible = true;
		}
	}
	// Must follow the loop above, which has just made the supply rows visible again. The prices
	// are also made read-only, and the return keeps the code below from showing the bulk buttons
	// over the cover.
	if (supplyTab && !SupplyFurniture()) {
		UiDrawPic(SupplyCover, at.X + 24, at.Y + 90);
		for (std::size_t r = 1; r <= 5; ++r) {
			SupplyImages[r]->Visible = SupplyBulkButtons[r]->Visible = false;
			SupplyPrices[r]->Visible = false;
			SupplyPrices[r]->ReadOnly = true;
			SupplyWholeFaces[r]->Visible = SupplyPieceFaces[r]->Visible = false;
		}
		return;
	}
	if (!open) {
		for (std::size_t r = 1; r <= 5; ++r)
			(supplyTab ? SupplyBulkButtons : VendingBulkButtons)[r]->Visible = true;
		return;
	}
	for (int row = 1; row <= 5; ++row) {
		const auto r = static_cast<std::size_t>(row);
		const TJarvo_Editor &price = *(supplyTab ? SupplyPrices : VendingPrices)[r];
		// A price of "0" marks a row with nothing on sale, so it gets no grey pictures. The test
		// compares text, not a number.
		if (price.Text == "0") continue;
		const std::int32_t mode = (supplyTab ? SupplyModes : VendingModes)[r];
		// The same 34 pixel step as the controls: row 3 gives 68, so its mode picture is drawn 168
		// below the window's top.
		const std::int32_t y = 34 * (row - 1);
		if (mode == 2) UiDrawPic(WholeGreyFace, at.X + 61, at.Y + 100 + y);
		if (mode == 1) UiDrawPic(PieceGreyFace, at.X + 61, at.Y + 100 + y);
		const bool bulk = (supplyTab ? SupplyBulk : VendingBulk)[r] != 0;
		UiDrawPic(bulk ? BulkGreyLitFace : BulkGreyFace, at.X + 173, at.Y + 99 + y);
	}
}

void TZello_ItemStallForm::Paint(TJarvo_HInputDevice &Input)
{
	TZello_ItemGridForm::Paint(Input);
	// The hint is the active window's: one drawn behind another window would show through.
	if (!Visible || !StallOpen() || Handler == nullptr || Handler->ActiveWindow != this) return;
	const TPoint at = GetScreenPos();
	const bool supplyTab = Tab == 1;
	for (std::size_t r = 1; r <= 5; ++r) {
		// The button is hidden while the stall is open, but its position and size still give the
		// area of the grey picture drawn in its place.
		const TJarvo_FixedButton &b = *(supplyTab ? SupplyBulkButtons : VendingBulkButtons)[r];
		if ((supplyTab ? SupplyBulk : VendingBulk)[r] == 0 || (supplyTab ? SupplyPrices : VendingPrices)[r]->Text == "0")
			continue;
		const std::int32_t x = at.X + b.Left, y = at.Y + b.Top;
		// The right and bottom edges are outside: a 21 wide button at x 100 answers to 100 up to
		// 120.
		if (Input.X >= x && Input.X < x + b.Width && Input.Y >= y && Input.Y < y + b.Height)
			DrawTextHintBox(Input.X + 30, Input.Y + 5, "Bulk sale is on", 16711680, 16354109, 16777215);
	}
}

} // namespace orvel

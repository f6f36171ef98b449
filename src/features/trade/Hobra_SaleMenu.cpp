// The consignment sale window.
#include "features/trade/Hobra_SaleMenu.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/TFItem.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Two windows for consignment selling: one moves gold and ticked items between the bag and the
// sale box, the other shows a listing of ten rows and asks for the ticked ones. A click leaves its
// data in a member or an edit box, and the send call names only the message, so the data must be
// ready before the call. Both windows share one request byte, and while it is not zero their
// requests are held back. Cells and rows are numbered from 1; place 0 of each array holds a hidden
// filler.
THobra_SaleMenu *Hobra_SaleMenu = nullptr;
THobra_SaleNetMenu *Hobra_SaleNetMenu = nullptr;

namespace {

// The first cap bounds the arrows of the box amount, the second those of the gold amount.
constexpr std::int64_t kSaleBoxGoldCap = 2000000000, kSaleTypedGoldCap = 9999999;

void SaleNotice(std::string_view text, int ms)
{
	Money()->Notice(text, ms);
}

THobra_SaleCell *MakeSaleCell(THobra_SaleMenu *menu, int n, std::int32_t x, std::int32_t y)
{
	auto *cell = new THobra_SaleCell(menu);
	cell->ClassText = "ItemImage";
	cell->Tag = n;
	cell->DragEnabled = 0;
	// Cell 0 gets no size or place; it exists so that a cell's number is also its index in the
	// array.
	if (n == 0) cell->Visible = false;
	else cell->Setup("", x, y, 36, 36, true, 0, 0, 32, 32);
	return cell;
}

TJarvo_Editor *SaleAmountEditor(TJarvo_GrBasic *parent, std::int32_t x)
{
	TJarvo_Editor *e = MoneyEditor(parent, x, 118, 95, 24, true, 7, "0");
	e->SetAlignment(2);
	return e;
}

// Steps an amount by one within 0 and the cap. An empty box counts as 0 unless emptyStays is set,
// and unreadable text counts as 0 too. A result out of range leaves the text alone: "0" stepped
// down would be -1, so it stays "0".
void SaleStep(TJarvo_Editor *e, int by, std::int64_t cap, bool emptyStays)
{
	if (e->Text.empty()) {
		if (emptyStays) return;
		e->SetText("0");
	}
	const std::int64_t next = DecimalOf(e->Text).value_or(0) + by;
	if (next >= 0 && next <= cap) e->SetText(std::to_string(next));
}

void SaleShowIn(THobra_SaleCell &cell, const TThing &thing, int n)
{
	ShowThingInCell(cell, thing, n, ItemWindows().Items, CellFields::Short);
	cell.Width = cell.Height = 36;
	// An emptied cell loses its tick, so MoveItems cannot later select a place whose item has
	// gone.
	if (thing.ItemId == 0 || thing.Count == 0) cell.Ticked = 0;
}

} // namespace

// Returns a reference to the one byte, so a test and a set by either window meet the same value.
// It starts at 0, which means free; the requests here set it to 1, 2 or 3.
std::uint8_t &SaleRequestByte()
{
	static std::uint8_t pending = 0;
	return pending;
}

void THobra_SaleCell::Draw()
{
	THobra_EquipImage::Draw();
	// The green wash is drawn after the picture so that it lies over it.
	if (Ticked == 0 || !Visible) return;
	const TPoint at = GetScreenPos();
	UiFillRectAlpha(MainSurface(), at.X, at.Y, 32, 32, 0x00FF00, 80);
}

THobra_SaleMenu::THobra_SaleMenu()
{
	ClassText = "THobra_SaleMenu";
	Setup("Form_Sale", 191, 78, 441, 474);
	Visible = false;
	// The close buttons are placed from Width and Height, so Setup has to run first: here Left is
	// 441 - 23 = 418.
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", Width - 23, 5, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	CloseButton = MoneyButton(this, "Btn_Close_1", (Width - 62) / 2, Height - 44, 70, 25);
	CloseButton->SetHint("[ESC]");
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	GoldToBoxButton = MoneyButton(this, "btn_Bank_Gold_L", 208, 86, 27, 22);
	GoldToBoxButton->OnMouseUp = [this] { GoldToBoxClick(); };
	GoldFromBoxButton = MoneyButton(this, "btn_Bank_Gold_R", 208, 119, 27, 22);
	GoldFromBoxButton->OnMouseUp = [this] { GoldFromBoxClick(); };
	ItemsToBoxButton = MoneyButton(this, "btn_Bank_Gold_L", 208, 221, 27, 22);
	ItemsToBoxButton->OnMouseUp = [this] { ItemsToBoxClick(); };
	ItemsFromBoxButton = MoneyButton(this, "btn_Bank_Gold_R", 208, 256, 27, 22);
	ItemsFromBoxButton->OnMouseUp = [this] { ItemsFromBoxClick(); };
	BoxAmountEditor = SaleAmountEditor(this, 73);
	GoldAmountEditor = SaleAmountEditor(this, 290);
	BoxAmountUp = MoneyButton(this, "arrow_up1", 61, 120, 9, 10);
	BoxAmountUp->OnMouseUp = [this] { BoxAmountUpClick(); };
	BoxAmountDown = MoneyButton(this, "arrow_dw1", 61, 134, 9, 10);
	BoxAmountDown->OnMouseUp = [this] { BoxAmountDownClick(); };
	GoldAmountUp = MoneyButton(this, "arrow_up1", 278, 119, 9, 10);
	GoldAmountUp->OnMouseUp = [this] { GoldAmountUpClick(); };
	GoldAmountDown = MoneyButton(this, "arrow_dw1", 278, 133, 9, 10);
	GoldAmountDown->OnMouseUp = [this] { GoldAmountDownClick(); };
	SendSaleButton = MoneyButton(this, "icon_SendSale", 82, 319, 70, 25);
	SendSaleButton->OnMouseUp = [this] { SendSaleClick(); };
	SaleLinkButton = MoneyButton(this, "icon_SaleLink", 33, 375, 70, 25);
	SaleLinkButton->OnMouseUp = [] {
		if (MoneyHost *h = Money()) h->ShowSaleNet();
	};
	SaleManageButton = MoneyButton(this, "icon_SaleManage", 132, 375, 70, 25);
	SaleManageButton->OnMouseUp = [this] { SaleManageClick(); };
	for (int n = 0; n <= 50; ++n) {
		// Five columns, 36 pixels apart: cell 7 is in column 1 and row 1, counted from 0, so it
		// sits at (278, 232).
		THobra_SaleCell *cell = MakeSaleCell(this, n, 242 + ((n - 1) % 5) * 36, 196 + ((n - 1) / 5) * 36);
		cell->SetPlace(1, 255);
		cell->OnMouseDownTag = [this](std::int32_t tag) { TickBagCell(tag); };
		BagCells[static_cast<std::size_t>(n)] = cell;
	}
	for (int n = 0; n <= 10; ++n) {
		// The same grid with two rows, here 35 pixels apart: cell 6 sits at (24, 251).
		THobra_SaleCell *cell = MakeSaleCell(this, n, 24 + ((n - 1) % 5) * 36, 216 + ((n - 1) / 5) * 35);
		cell->OnMouseDownTag = [this](std::int32_t tag) { TickBoxCell(tag); };
		BoxCells[static_cast<std::size_t>(n)] = cell;
	}
	if (Hobra_SaleMenu == nullptr) Hobra_SaleMenu = this;
}

THobra_SaleMenu::~THobra_SaleMenu()
{
	if (Hobra_SaleMenu == this) Hobra_SaleMenu = nullptr;
}

// Gate for the requests of this window. A level below 20 is refused with a notice, a pending
// request silently. The host must exist, as it is used without a test.
bool THobra_SaleMenu::MaySend()
{
	MoneyHost *h = Money();
	if (h->TotalLevel() < 20) return SaleNotice("Can't use until LV20", 2000), false;
	return SaleRequestByte() == 0;
}

// Gathers the numbers of the ticked cells in Selection and sends only if there are some: ticks on
// 3 and 7 give {3, 7}. The ticks are left on; RefreshCells removes them once the cells are empty.
void THobra_SaleMenu::MoveItems(const std::array<THobra_SaleCell *, 51> &cells, int count, std::uint8_t sub)
{
	if (!MaySend()) return;
	Selection.clear();
	for (int n = 1; n <= count; ++n)
		if (cells[static_cast<std::size_t>(n)]->Ticked != 0) Selection.push_back(static_cast<std::uint8_t>(n));
	if (Selection.empty()) return;
	Money()->Send(23, sub, 0);
}

void THobra_SaleMenu::ItemsToBoxClick() { MoveItems(BagCells, 50, 40); }

void THobra_SaleMenu::ItemsFromBoxClick()
{
	// MoveItems takes an array of the bag's size, so the box's cells are copied to its front. The
	// places after 10 stay null, and the count of 10 keeps the loop away from them.
	std::array<THobra_SaleCell *, 51> box {};
	for (int n = 0; n <= 10; ++n)
		box[static_cast<std::size_t>(n)] = BoxCells[static_cast<std::size_t>(n)];
	MoveItems(box, 10, 41);
}

void THobra_SaleMenu::MoveGold(TJarvo_Editor *editor, std::uint8_t sub)
{
	if (!MaySend()) return;
	if (editor->Text.empty()) editor->SetText("0");
	if (DecimalOf(editor->Text).value_or(0) <= 0) return;
	Money()->Send(26, sub, 0);
	// Reset only after the send, because the amount is not an argument of the call and would
	// otherwise already be gone.
	editor->SetText("0");
}

void THobra_SaleMenu::GoldToBoxClick() { MoveGold(GoldAmountEditor, 3); }
void THobra_SaleMenu::GoldFromBoxClick() { MoveGold(BoxAmountEditor, 4); }
void THobra_SaleMenu::BoxAmountUpClick() { SaleStep(BoxAmountEditor, 1, kSaleBoxGoldCap, false); }
// The one arrow that leaves an empty box empty; the other three of this window first write "0".
void THobra_SaleMenu::BoxAmountDownClick() { SaleStep(BoxAmountEditor, -1, kSaleBoxGoldCap, true); }
void THobra_SaleMenu::GoldAmountUpClick() { SaleStep(GoldAmountEditor, 1, kSaleTypedGoldCap, false); }
void THobra_SaleMenu::GoldAmountDownClick() { SaleStep(GoldAmountEditor, -1, kSaleTypedGoldCap, false); }

void THobra_SaleMenu::SendSaleClick()
{
	if (!MaySend()) return;
	// Set before the send, so that another click is refused by MaySend while the byte stays set.
	SaleRequestByte() = 1;
	Money()->Send(23, 44, 0);
}

void THobra_SaleMenu::SaleManageClick()
{
	if (!MaySend()) return;
	SaleRequestByte() = 2;
	Money()->Send(23, 42, 0);
}

void THobra_SaleMenu::TickBagCell(int cell)
{
	const ItemWindowContext &c = ItemWindows();
	if (cell < 1 || cell > 50 || c.Lists == nullptr || c.Items == nullptr) return;
	const std::uint16_t id = c.Lists->Bag(cell).ItemId;
	if (id == 0) return;
	// Bit 0, 1 or 5 of the flags is enough to refuse the item: flags of 0x20 are refused, while
	// 0x04 passes this test.
	if ((c.Items->GetItemFlags(id) & 0x23) != 0 || c.Items->IsClass53(id)) return SaleNotice("Can't be sold", 2000);
	BagCells[static_cast<std::size_t>(cell)]->Ticked ^= 1;
}

void THobra_SaleMenu::TickBoxCell(int cell)
{
	const ItemWindowContext &c = ItemWindows();
	if (cell < 1 || cell > 10 || c.Lists == nullptr) return;
	const TThing *thing = c.Lists->List(TThingList::Sale, cell);
	// A box place may have no thing at all, which counts as empty. Items already in the box are
	// not tested for being sellable.
	if (thing != nullptr && thing->ItemId != 0) BoxCells[static_cast<std::size_t>(cell)]->Ticked ^= 1;
}

void THobra_SaleMenu::CloseClick()
{
	// The listing goes away with this window, while closing the listing alone leaves this one open
	// and does not release the event hold.
	if (Hobra_SaleNetMenu != nullptr) Hobra_SaleNetMenu->Hide();
	Hide();
	Money()->ReleaseEventHold();
}

void THobra_SaleMenu::RevWebsiteResult(net::BodyReader &body)
{
	// Other results bring no notice.
	if (body.U8(2) == 1) SaleNotice("Can't load website", 2000);
}

void THobra_SaleMenu::RefreshCells()
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr) return;
	for (int n = 1; n <= 50; ++n)
		SaleShowIn(*BagCells[static_cast<std::size_t>(n)], c.Lists->Bag(n), n);
	for (int n = 1; n <= 10; ++n) {
		const TThing *thing = c.Lists->List(TThingList::Sale, n);
		// A missing thing is shown as an empty one, which also clears the cell's tick. The
		// conditional yields a temporary, and the reference keeps it alive until the end of this
		// pass.
		const TThing &shown = thing != nullptr ? *thing : TThing {};
		THobra_SaleCell &cell = *BoxCells[static_cast<std::size_t>(n)];
		SaleShowIn(cell, shown, n);
		// The box's cells also carry the value and the word their pop-up reads.
		cell.CarryA = shown.AttrB;
		cell.CarryB = shown.AttrC;
	}
}

void THobra_SaleMenu::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	// Cells are filled again from the lists on each visible paint, before they are drawn, so a
	// moved item shows without any further call.
	RefreshCells();
	TJarvo_Form::Paint(Input);
}

void THobra_SaleMenu::Draw()
{
	TJarvo_panel::Draw();
	const auto rightAligned = [this](std::int32_t right, std::int64_t value) {
		const std::string text = std::to_string(value);
		// Each character is taken as 8 pixels wide, so "1234" with its right edge at 382 starts at
		// 350.
		UiTextLine(Left + right - 8 * static_cast<std::int32_t>(text.size()), Top + 90, 0, FontColor, 0, text);
	};
	rightAligned(382, Money()->Gold());
	rightAligned(166, Player != nullptr ? Player->TradeMoney : 0);
}

void THobra_SaleMenu::SetFontColor(TColor color)
{
	TJarvo_Form::SetFontColor(color);
	for (int n = 1; n <= 50; ++n)
		BagCells[static_cast<std::size_t>(n)]->SetFontColor(color);
	for (int n = 1; n <= 10; ++n)
		BoxCells[static_cast<std::size_t>(n)]->SetFontColor(color);
}

// ---- The web sale listing.

THobra_SaleNetMenu::THobra_SaleNetMenu()
{
	ClassText = "THobra_SaleNetMenu";
	Setup("Form_SaleNet", 191, 78, 234, 387);
	Visible = false;
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", Width - 23, 5, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	CloseButton = MoneyButton(this, "Btn_Close_1", 133, 344, 70, 25);
	CloseButton->SetHint("[ESC]");
	CloseButton->OnMouseUp = [this] { Hide(); };
	GetButton = MoneyButton(this, "icon_Get", 32, 344, 70, 25);
	GetButton->OnMouseUp = [this] { GetClick(); };
	AmountEditor = MoneyEditor(this, 73, 118, 96, 24, true, 7, "0");
	AmountEditor->SetAlignment(2);
	AmountUp = MoneyButton(this, "arrow_up1", 61, 119, 9, 10);
	AmountUp->OnMouseUp = [this] { AmountUpClick(); };
	AmountDown = MoneyButton(this, "arrow_dw1", 61, 133, 9, 10);
	AmountDown->OnMouseUp = [this] { AmountDownClick(); };
	// These indexes must be known before ClearRows below, which gives each row the unticked
	// picture.
	CheckPicture = UiPicIndex("icon_Check");
	UncheckPicture = UiPicIndex("icon_unCheck");
	ForSalePicture = UiPicIndex("icon_ForSale");
	CompetePicture = UiPicIndex("icon_Compete");
	for (int n = 0; n <= 10; ++n) {
		// Rows are 59 pixels apart, room for the 32-pixel icon, the 23-pixel tick box under it and
		// a gap of 4. Row 7 has its icon at (65, 271) and its box at (65, 303).
		const std::int32_t x = 30 + ((n - 1) % 5) * 35, y = 212 + ((n - 1) / 5) * 59;
		auto *icon = new THobra_ItemImage(this);
		icon->ClassText = "ItemImage";
		icon->Tag = n;
		icon->DragEnabled = 0;
		auto *box = new THobra_ItemImage(this);
		box->ClassText = "ItemImage";
		box->Tag = n;
		box->DragEnabled = 0;
		if (n == 0) {
			icon->Visible = box->Visible = false;
		} else {
			icon->Setup("", x, y, 32, 32, true, 0, 0, 32, 32);
			box->Setup("", x, y + 32, 23, 23, true, 0, 0, 23, 23);
			box->OnMouseDownTag = [this](std::int32_t tag) { Tick(tag); };
		}
		ItemIcons[static_cast<std::size_t>(n)] = icon;
		TickBoxes[static_cast<std::size_t>(n)] = box;
	}
	// Needs all icons and tick boxes to exist, since it writes to both.
	ClearRows();
	if (Hobra_SaleNetMenu == nullptr) Hobra_SaleNetMenu = this;
}

THobra_SaleNetMenu::~THobra_SaleNetMenu()
{
	if (Hobra_SaleNetMenu == this) Hobra_SaleNetMenu = nullptr;
}

// Changes state and picture together, so they cannot disagree. A row on sale or competing gets no
// tick picture; Paint draws a badge on its icon instead.
void THobra_SaleNetMenu::SetTick(int row, std::uint8_t state)
{
	TickState[static_cast<std::size_t>(row)] = state;
	THobra_ItemImage &box = *TickBoxes[static_cast<std::size_t>(row)];
	box.PicIndex = state == kTicked ? CheckPicture : state == kUnticked ? UncheckPicture : -1;
}

void THobra_SaleNetMenu::ClearRow(int row)
{
	if (row < 1 || row > 10) return;
	THobra_ItemImage &icon = *ItemIcons[static_cast<std::size_t>(row)];
	icon.ItemId = 0;
	icon.PicIndex = -1;
	icon.Count = 0;
	icon.Damage = icon.AttrA = icon.ForgeLevel = 0;
	SetTick(row, kUnticked);
}

void THobra_SaleNetMenu::ClearRows()
{
	for (int row = 1; row <= 10; ++row)
		ClearRow(row);
}

void THobra_SaleNetMenu::RevWebList(net::BodyReader &body)
{
	// Cleared first, so rows the message does not name end up empty and unticked.
	ClearRows();
	ListedAmount = body.I32(2);
	// Records of 8 bytes follow the amount at bytes 2 to 5. A body of 22 bytes holds (22 - 6) / 8
	// = 2, and a partial record at the end is ignored. The length test keeps the subtraction from
	// going below zero.
	const std::size_t records = body.Length() >= 6 ? (body.Length() - 6) / 8 : 0;
	for (std::size_t k = 0; k < records; ++k) {
		const std::size_t at = 6 + 8 * k;
		const int row = body.U8(at);
		// A row outside the list ends the reading, and the list stays hidden.
		if (row < 1 || row > 10) return;
		THobra_ItemImage &icon = *ItemIcons[static_cast<std::size_t>(row)];
		// With an id of 0 the row keeps its cleared icon, but its state is still set below.
		if (const std::uint16_t id = body.U16(at + 1); id != 0) {
			icon.ItemId = id;
			icon.PicIndex = ItemIconOf(id);
			icon.Count = body.U8(at + 3);
			icon.Damage = body.U8(at + 4);
			icon.AttrA = body.U8(at + 5);
			icon.ForgeLevel = body.U8(at + 6);
		}
		const std::uint8_t state = body.U8(at + 7);
		// Any state other than on sale or competing becomes unticked, so a tick comes only from
		// the player.
		SetTick(row, state == kOnSale || state == kCompeting ? state : std::uint8_t { kUnticked });
	}
	Show();
}

void THobra_SaleNetMenu::Tick(int row)
{
	if (row < 1 || row > 10) return;
	const std::uint8_t state = TickState[static_cast<std::size_t>(row)];
	// Rows on sale and empty rows cannot be ticked. A competing row can, and the tick then
	// replaces that state.
	if (state == kOnSale || ItemIcons[static_cast<std::size_t>(row)]->ItemId == 0) return;
	SetTick(row, state == kTicked ? kUnticked : kTicked);
}

void THobra_SaleNetMenu::GetClick()
{
	if (SaleRequestByte() != 0) return;
	if (AmountEditor->Text.empty()) AmountEditor->SetText("0");
	const auto amount = static_cast<std::uint32_t>(DecimalOf(AmountEditor->Text).value_or(0));
	Request.clear();
	// The amount goes first, low byte first, then one byte for each ticked row. An amount of 1000
	// with rows 2 and 5 gives E8 03 00 00 02 05.
	for (int b = 0; b < 4; ++b)
		Request.push_back(static_cast<char>((amount >> (8 * b)) & 0xFF));
	for (int row = 1; row <= 10; ++row)
		if (TickState[static_cast<std::size_t>(row)] == kTicked) {
			Request.push_back(static_cast<char>(row));
			// The tick comes off as the row is written, so the next request starts without it.
			SetTick(row, kUnticked);
		}
	// Holds back further requests from both windows while it stays set.
	SaleRequestByte() = 3;
	Money()->Send(23, 43, 0);
	AmountEditor->SetText("0");
}

void THobra_SaleNetMenu::AmountUpClick()
{
	if (AmountEditor->Text.empty()) AmountEditor->SetText("0");
	// Text that cannot be read counts as 0, so the step up gives 1.
	const std::int64_t v = DecimalOf(AmountEditor->Text).value_or(0);
	AmountEditor->SetText(std::to_string(v + 1 < kSaleTypedGoldCap ? v + 1 : v));
}

void THobra_SaleNetMenu::AmountDownClick()
{
	if (AmountEditor->Text.empty()) AmountEditor->SetText("0");
	const std::int64_t v = DecimalOf(AmountEditor->Text).value_or(0);
	// The lower value is taken only while it is above zero: 5 becomes 4 and 0 stays, so the step
	// cannot make the amount negative.
	AmountEditor->SetText(std::to_string(v - 1 > 0 ? v - 1 : v));
}

void THobra_SaleNetMenu::Paint(TJarvo_HInputDevice &Input)
{
	// Runs before the badges so that they lie over the icons. Visible is tested only afterwards,
	// so the base paint also runs for a hidden window.
	TJarvo_Form::Paint(Input);
	if (!Visible) return;
	for (int row = 1; row <= 10; ++row) {
		const std::uint8_t state = TickState[static_cast<std::size_t>(row)];
		const std::int32_t pic = state == kOnSale ? ForSalePicture : state == kCompeting ? CompetePicture : -1;
		const THobra_ItemImage &icon = *ItemIcons[static_cast<std::size_t>(row)];
		// Icon positions are relative to the window, hence the added Left and Top. A state without
		// a badge has -1 and is skipped.
		if (pic >= 0) UiDrawPic(pic, Left + icon.Left, Top + icon.Top);
	}
}

void THobra_SaleNetMenu::Draw()
{
	TJarvo_panel::Draw();
	const std::string text = std::to_string(ListedAmount);
	// Right-aligned at 166 with 8 pixels for each character: "500" starts at 142.
	UiTextLine(Left + 166 - 8 * static_cast<std::int32_t>(text.size()), Top + 90, 0, FontColor, 0, text);
}

void THobra_SaleNetMenu::SetFontColor(TColor color)
{
	TJarvo_Form::SetFontColor(color);
	for (int row = 1; row <= 10; ++row) {
		TickBoxes[static_cast<std::size_t>(row)]->SetFontColor(color);
		ItemIcons[static_cast<std::size_t>(row)]->SetFontColor(color);
	}
}

} // namespace orvel

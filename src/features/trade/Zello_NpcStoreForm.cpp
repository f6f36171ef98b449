// The NPC store and the sell-to-NPC window.
#include "features/trade/Zello_NpcStoreForm.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/LookItemRules.h"
#include "data/TFItem.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "rules/ItemEffectText.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"

namespace orvel {

// Each pointer is set by the first form constructed and cleared by that same form's destructor; a
// second instance does not replace it.
TZello_NpcStoreForm *Zello_NpcStoreForm = nullptr;
TZello_SaleToNpcForm *Zello_SaleToNpcForm = nullptr;

namespace {

// The low byte is red and the next one green, so 255 + 256 * 255 gives full red and green, which
// is yellow.
constexpr TColor kStoreWhite = 0xFFFFFF, kStoreYellow = 255 + 256 * 255;
constexpr std::uint8_t kStoreCartMax = 10, kStoreStackBelow = 50;

void StoreNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

// An unknown item costs 0, as it does when no item table is loaded.
std::int32_t StorePriceOf(std::uint16_t id)
{
	const TFItem *items = ItemWindows().Items;
	return items != nullptr && items->IndexOfId(id) != 0 ? items->GetItemRecord(id).Price : 0;
}

// Twelve columns of 8 pixels: "1500" has four digits and starts 64 pixels to the right of x0, so
// numbers of up to twelve digits end at the same edge.
void StoreRightAligned(std::int32_t x0, std::int32_t y, TColor color, std::int64_t value)
{
	const std::string text = std::to_string(value);
	const std::int32_t x = x0 + (12 - static_cast<std::int32_t>(text.size())) * 8;
	UiTextLine(x, y, 0, color, 0, text);
}

} // namespace

// What the player can pay, in coins; a bar counts as 50. With 120 coins and 3 bars this is 270.
// Widening before the multiplication keeps large amounts from overflowing. The sale window shows
// the same figure.
std::int64_t StorePayment()
{
	const TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr) return 0;
	return lists->CountBagItem(TZello_NpcStoreForm::kCoin) + 50 * static_cast<std::int64_t>(lists->CountBagItem(TZello_NpcStoreForm::kBar));
}

// The effects come first, then the level limit for equipment in an equipment store. An item with
// neither shows its description instead.
std::string StoreAttributeLine(const TFItem &items, std::uint16_t id, bool equipmentStore)
{
	const rItemRec &rec = items.GetItemRecord(id);
	std::string line = ItemEffectsText(RecordEffects(rec), kStoreEffectStyle);
	if (equipmentStore && items.IsEquipment(id)) {
		if (!line.empty()) line += ", ";
		line += "Level limit:" + std::to_string(rec.ReqLevel);
	}
	return line.empty() ? rec.Description : line;
}

// ---- The store.

TZello_NpcStoreForm::TZello_NpcStoreForm()
{
	ClassText = "TZello_NpcStoreForm";
	Setup("Form_ThingStore_1", (ScreenWidth - 409) / 2, (ScreenHeight - 525) / 2, 409, 525);
	Visible = false;
	PixelHitTest = false; // the whole rectangle takes the clicks, not only the picture's drawn pixels
	// Both backgrounds are looked up once here, and SetStoreKind switches between them.
	EquipPicture = UiPicIndex("Form_EquipStore_1");
	GoodsPicture = UiPicIndex("Form_ThingStore_1");
	CatalogueList = new TZello_ImgListItem(this);
	CatalogueList->SetBounds(21, 71, 419, 299);
	CatalogueList->SetLineHeight(57);
	CatalogueList->RowGap = 2;
	CatalogueList->OnMouseDown = [this] { ListMouseDown(); };
	// The Ctrl key is read at the moment of selection and passed on, so ListSelect itself does not
	// ask for it.
	CatalogueList->OnSelect = [this](std::int32_t row) {
		const MoneyHost *h = Money();
		ListSelect(row, h->CtrlHeld());
	};
	// Cells are numbered 1 to 10 to match CartRow, and the tag hands that number to the
	// right-click handler. Cell 0 exists but stays hidden.
	for (int i = 0; i <= 10; ++i) {
		auto *icon = new THobra_EquipImage(this);
		icon->ClassText = "NpcStoreSelectedItem";
		icon->Tag = i;
		icon->DragEnabled = 0;
		if (i == 0) icon->Visible = false;
		else icon->Setup("", 96 + 34 * (i - 1), 393, 32, 32, true, 0, 0, 32, 32);
		icon->OnRightMouseUpTag = [this](std::int32_t tag) { CartRightMouseUp(tag); };
		CartIcons[static_cast<std::size_t>(i)] = icon;
	}
	OkButton = MoneyButton(this, "Btn_Ok_2", 161, 475, 67, 25);
	OkButton->OnMouseUp = [this] { BuyClick(); };
	CloseButton = MoneyButton(this, "Btn_Close_2", 240, 475, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	CloseSmallButton = MoneyButton(this, "Btn_Close_S_1", 435, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	if (Zello_NpcStoreForm == nullptr) Zello_NpcStoreForm = this;
}

TZello_NpcStoreForm::~TZello_NpcStoreForm()
{
	if (Zello_NpcStoreForm == this) Zello_NpcStoreForm = nullptr;
}

void TZello_NpcStoreForm::ClearCatalogue()
{
	CatalogueList->Clear();
	CatalogueIds.fill(0);
	CatalogueCount = 0;
}

// Kind 1 is the equipment store and kind 2 the goods store. Another value empties the catalogue
// and leaves the kind and picture as they were.
void TZello_NpcStoreForm::SetStoreKind(std::uint8_t kind)
{
	ClearCatalogue();
	Total = 0;
	if (kind != 1 && kind != 2) return;
	const std::int32_t left = kind == 1 ? 64 : 96;
	PicIndex = kind == 1 ? EquipPicture : GoodsPicture;
	// The cart row sits at a different place in each picture: cell 10 is at 64 + 306 = 370 for
	// kind 1 and at 96 + 306 = 402 for kind 2.
	for (int i = 1; i <= 10; ++i)
		CartIcons[static_cast<std::size_t>(i)]->Left = left + 34 * (i - 1);
	StoreKind = kind;
}

// Unknown ids are skipped without leaving a gap, so the list rows and CatalogueIds stay in step.
void TZello_NpcStoreForm::AddCatalogueItem(std::uint16_t id)
{
	const TFItem *items = ItemWindows().Items;
	// The catalogue is the store record's ten entries at most.
	if (items == nullptr || items->IndexOfId(id) == 0 || CatalogueCount >= 10) return;
	const rItemRec &rec = items->GetItemRecord(id);
	TTreeNodeRec row;
	InitTreeNodeRec(row);
	row.Pictures[0].PicIndex = ItemIconOf(id);
	row.Pictures[0].Number = 0;
	row.Pictures[0].X = 6;
	row.Pictures[0].BoxWidth = row.Pictures[0].BoxHeight = 32;
	const auto text = [](TNodeText &t, std::string s, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
		t.Text = std::move(s);
		t.X = x;
		t.Y = y;
		t.BoxWidth = w;
		t.BoxHeight = h;
		t.Color = kStoreWhite;
	};
	text(row.Texts[0], rec.Name, 60, 0, 90, 56);
	text(row.Texts[1], std::to_string(rec.Price), 346, 0, 61, 56);
	// This depends on StoreKind, so the kind has to be set before items are added.
	text(row.Texts[2], StoreAttributeLine(*items, id, StoreKind == 1), 173, 3, 170, 17);
	CatalogueList->AddRecordItem(" ", {}, std::to_string(id));
	// The line is added blank and then given its pictures and texts; the new line is the last one.
	CatalogueList->SetRecord(row, CatalogueList->GetCount() - 1);
	// Ids are stored from index 1 while list rows count from 0, so list row 0 is CatalogueIds[1].
	CatalogueIds[++CatalogueCount] = id;
}

void TZello_NpcStoreForm::Show()
{
	// A window that is already up returns here and does not go through ResetCart.
	if (Visible) return;
	TJarvo_FixedForm::Show();
	ResetCart();
}

void TZello_NpcStoreForm::ResetCart()
{
	for (int i = 1; i <= 10; ++i) {
		THobra_EquipImage &icon = *CartIcons[static_cast<std::size_t>(i)];
		icon.ItemId = 0;
		icon.PicIndex = -1;
		icon.Count = 0;
		icon.ModelItemId = 0;
	}
	// A 0 in CartRow marks a free cell; otherwise it holds the catalogue row, counted from 1.
	CartRow.fill(0);
	CartCount = 0;
	Total = 0;
	CurrentRow = ListArmed = 0;
	PurchaseString.clear();
}

// Arms one selection. ListSelect uses the mark up at once, so a selection that no mouse press came
// before adds nothing to the cart.
void TZello_NpcStoreForm::ListMouseDown() { ListArmed = 1; }

void TZello_NpcStoreForm::ListSelect(std::int32_t row, bool ctrl)
{
	if (ListArmed != 1) return;
	ListArmed = 0;
	if (row < 0 || row >= CatalogueCount) return;
	const std::uint16_t id = CatalogueIds[static_cast<std::size_t>(row + 1)];
	// AddToCart writes CurrentRow into the cart cell, so it is set before either kind adds the
	// item.
	CurrentRow = static_cast<std::uint8_t>(row + 1);
	if (StoreKind == 1) {
		// Equipment goes in one piece at a time, one cell each; a quantity can be asked for in the
		// goods store only.
		if (CartCount < kStoreCartMax) AddToCart(id, 1);
		return;
	}
	if (StoreKind != 2) return;
	MoneyHost *h = Money();
	h->HidePurchasePrompt();
	if (ctrl) {
		h->AskQuantity(id, StorePriceOf(id), [this, id](int n) {
			// The answer must fit the cell's one-byte count. A 0 passes here but AddToCart drops
			// it.
			if (n >= 0 && n <= 255) AddToCart(id, n);
		});
		return;
	}
	AddToCart(id, 1);
}

// Finds a cell, fills it and raises Total. Equipment takes the first free cell. Goods first try a
// stack of the same item and then a free cell. When no cell is found, nothing changes.
void TZello_NpcStoreForm::AddToCart(std::uint16_t id, int n)
{
	const TFItem *items = ItemWindows().Items;
	if (items == nullptr || items->IndexOfId(id) == 0 || n <= 0) return;
	int slot = 0;
	if (StoreKind == 1) {
		if (CartCount >= kStoreCartMax) return;
		for (int i = 1; i <= 10 && slot == 0; ++i)
			if (CartRow[static_cast<std::size_t>(i)] == 0) slot = i;
	} else if (StoreKind == 2) {
		if (n > kStoreStackBelow) return;
		for (int i = 1; i <= 10 && slot == 0; ++i) {
			const THobra_EquipImage &icon = *CartIcons[static_cast<std::size_t>(i)];
			// The joined stack must stay below 50: 20 and 29 make 49 and share a cell, while 20
			// and 30 would make 50 and take a new one.
			if (CartRow[static_cast<std::size_t>(i)] != 0 && icon.ItemId == id && icon.Count + n < kStoreStackBelow) slot = i;
		}
		for (int i = 1; i <= 10 && slot == 0; ++i)
			if (CartRow[static_cast<std::size_t>(i)] == 0) slot = i;
	}
	if (slot == 0) return;
	THobra_EquipImage &icon = *CartIcons[static_cast<std::size_t>(slot)];
	// A count of 0 means a fresh cell. Joining an existing stack leaves CartCount and the cell's
	// catalogue row alone.
	if (icon.Count == 0) {
		++CartCount;
		CartRow[static_cast<std::size_t>(slot)] = CurrentRow;
		icon.ItemId = id;
		icon.PicIndex = ItemIconOf(id);
	}
	icon.Count = static_cast<std::uint8_t>(icon.Count + n);
	Total += static_cast<std::int64_t>(StorePriceOf(id)) * n;
}

// Removes the whole stack of the cell, not one piece. The item is looked up before anything
// changes, so Total drops by the same price that AddToCart added.
void TZello_NpcStoreForm::CartRightMouseUp(int slot)
{
	const TFItem *items = ItemWindows().Items;
	if (slot < 1 || slot > 10 || CartCount == 0 || CartRow[static_cast<std::size_t>(slot)] == 0) return;
	THobra_EquipImage &icon = *CartIcons[static_cast<std::size_t>(slot)];
	if (items == nullptr || items->IndexOfId(icon.ItemId) == 0) return;
	Total -= static_cast<std::int64_t>(icon.Count) * StorePriceOf(icon.ItemId);
	--CartCount;
	CartRow[static_cast<std::size_t>(slot)] = 0;
	icon.ItemId = 0;
	icon.PicIndex = -1;
	icon.Count = 0;
	icon.ModelItemId = 0;
}

void TZello_NpcStoreForm::BuyClick()
{
	const ItemWindowContext &c = ItemWindows();
	if ((StoreKind != 1 && StoreKind != 2) || CartCount == 0 || c.Host == nullptr || c.Items == nullptr) return;
	bool discount = false;
	// The discount needs the item in the bag and its sub kind to be 135.
	if (c.Things != nullptr && c.Lists != nullptr)
		if (const int slot = c.Things->FindItemSlot(kDiscountItem, false, 0); slot >= 1 && slot <= 50)
			discount = c.Items->GetItemSubKind(c.Lists->Bag(slot).ItemId) == 135;
	const std::int64_t payment = StorePayment();
	// With the discount half the total is enough, rounded down: for a total of 101 a payment of 50
	// passes.
	if (payment < (discount ? Total / 2 : Total))
		return StoreNotice("\xA8\xAD\xA4W\xAA\xBA" + c.Items->GetItemName(kCoin) + "\xBC\xC6\xB6q\xA4\xA3\xA8\xAC", 2000);
	// The string is the number of cells followed by a catalogue row and a count for each. Five of
	// row 3 and two of row 1 give 2, 3, 5, 1, 2. Gaps in the cart are skipped.
	PurchaseString.assign(1, static_cast<char>(CartCount));
	int listed = 0;
	for (int i = 1; i <= 10 && listed < CartCount; ++i) {
		if (CartRow[static_cast<std::size_t>(i)] == 0) continue;
		PurchaseString.push_back(static_cast<char>(CartRow[static_cast<std::size_t>(i)]));
		PurchaseString.push_back(static_cast<char>(CartIcons[static_cast<std::size_t>(i)]->Count));
		++listed;
	}
	if (discount)
		StoreHost()->SecondNotice("\xA7\x41\xAB\x47\xA5\x58" + c.Items->GetItemName(kDiscountItem) + "\xA4\x6A\xA6\xBD\xB1\xC4\xC1\xCA",
		    2000, {});
	// The purchase goes out before Hide, because Hide also answers the NPC's talk.
	c.Host->Send(27, 1, 0);
	Hide();
}

void TZello_NpcStoreForm::Hide()
{
	Money()->HidePurchasePrompt();
	// Every closing answers the NPC's pending talk.
	if (EventManage != nullptr) EventManage->AnswerClose();
	TJarvo_FixedForm::Hide();
}

void TZello_NpcStoreForm::Draw()
{
	// Nothing is drawn until a store kind has been chosen.
	if (StoreKind == 0) return;
	TJarvo_FixedForm::Draw();
	StoreRightAligned(Left + 48, Top + 432, kStoreWhite, Total);
	StoreRightAligned(Left + 48, Top + 454, kStoreYellow, StorePayment());
}

// Style 1 opens the equipment store and other styles the goods store. The kind comes first, as it
// empties the catalogue and decides the attribute texts; ids beyond the tenth known item are
// dropped.
void TZello_NpcStoreForm::OpenFromEvent(std::uint8_t style, std::span<const std::uint16_t> ids)
{
	SetStoreKind(style == 1 ? 1 : 2);
	for (std::uint16_t id : ids)
		AddCatalogueItem(id);
	Show();
}

// ---- Selling to an NPC.

TZello_SaleToNpcForm::TZello_SaleToNpcForm()
{
	ClassText = "TZello_SaleToNpcForm";
	Setup("Form_SaleThing_1", (ScreenWidth - 241) / 2, (ScreenHeight - 505) / 2, 241, 505);
	Visible = false;
	PixelHitTest = false;
	LayoutCells(22, 50);
	for (int i = 1; i <= 50; ++i) {
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		// Selling marks a cell on mouse up, so the press handler set up with the grid is taken
		// off.
		cell.OnMouseDown = nullptr;
		cell.OnMouseUpTag = [this](std::int32_t tag) { CellMouseUp(tag); };
		cell.OnRightMouseDownTag = [this](std::int32_t tag) { CellRightMouseDown(tag); };
	}
	OkButton = MoneyButton(this, "Btn_Ok_s", 37, 452, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CloseButton = MoneyButton(this, "Btn_Close_2", 107, 452, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 184, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	SetSaleKind(0);
	if (Zello_SaleToNpcForm == nullptr) Zello_SaleToNpcForm = this;
}

TZello_SaleToNpcForm::~TZello_SaleToNpcForm()
{
	if (Zello_SaleToNpcForm == this) Zello_SaleToNpcForm = nullptr;
}

// The kind picks the sale rule in CellMouseUp and is sent as the last byte by OkClick. Values
// above 1 are ignored.
void TZello_SaleToNpcForm::SetSaleKind(std::uint8_t kind)
{
	if (kind > 1) return;
	SaleKind = kind;
	ResetSale();
}

// Clears the message and the count only. The slot locks are given back by ReleaseSelection, which
// needs the count still standing.
void TZello_SaleToNpcForm::ResetSale()
{
	SaleString.clear();
	MarkedCount = 0;
}

void TZello_SaleToNpcForm::Show() { TZello_ItemGridForm::Show(); }

// Closing without a sale gives the marked slots back, so the goods can be used again.
void TZello_SaleToNpcForm::Hide()
{
	TZello_ItemGridForm::Hide();
	Money()->ReleaseEventHold();
	ReleaseSelection();
}

// A click toggles the mark. The item's rule, chosen by the sale kind, and CanUseSlot can refuse
// first. A slot locked with some other code is left alone, so another window's lock is not
// overwritten.
void TZello_SaleToNpcForm::CellMouseUp(int slot)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr || c.Items == nullptr || c.Things == nullptr || slot < 1 || slot > 50) return;
	const std::uint16_t id = c.Lists->Bag(slot).ItemId;
	if (id == 0 || c.Items->IndexOfId(id) == 0) return;
	const int rule = SaleKind == 0 ? c.Items->NpcSaleRuleA(id) : c.Items->NpcSaleRuleB(id);
	if (rule == 1) return StoreNotice("Can't be sold to NPC", 2000);
	if (rule == -1) return StoreNotice("NPC cant accept this", 2000);
	if (!c.Things->CanUseSlot(slot)) return StoreNotice("Can't trade, item is selected", 2000);
	const std::uint8_t lock = c.Lists->SlotState(slot).LockCode;
	if (lock == 0) {
		SetMarked(slot, true);
		++MarkedCount;
	} else if (lock == kSaleLock) {
		SetMarked(slot, false);
		if (MarkedCount > 0) --MarkedCount;
	}
}

// The lock code is what marks a slot for sale; OkClick, SaleValue and ReleaseSelection find the
// slots by it. Dragging is switched off with it so marked goods stay where they are. MarkedCount
// is left to the callers.
void TZello_SaleToNpcForm::SetMarked(int slot, bool marked)
{
	TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr || slot < 1 || slot > 50) return;
	lists->SlotState(slot).LockCode = marked ? kSaleLock : 0;
	// The equipment window's cell is the one this window's cells copy every frame.
	const std::uint8_t drag = marked ? 0 : 1;
	if (Jarvo_EquipForm2 != nullptr && Jarvo_EquipForm2->Cells[static_cast<std::size_t>(slot)] != nullptr)
		Jarvo_EquipForm2->Cells[static_cast<std::size_t>(slot)]->DragEnabled = drag;
	Cells[static_cast<std::size_t>(slot)]->DragEnabled = drag;
}

// A right click can only take a mark away.
void TZello_SaleToNpcForm::CellRightMouseDown(int slot)
{
	TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr || slot < 1 || slot > 50) return;
	if (lists->SlotState(slot).LockCode != kSaleLock) return;
	SetMarked(slot, false);
	if (MarkedCount > 0) --MarkedCount;
}

// The string starts with 27 and 2, then the marked slots in rising order, then the sale kind:
// slots 3 and 8 with kind 0 give 27, 2, 3, 8, 0.
void TZello_SaleToNpcForm::OkClick()
{
	const ItemWindowContext &c = ItemWindows();
	if (MarkedCount == 0 || c.Lists == nullptr || c.Host == nullptr) return;
	SaleString = { static_cast<char>(27), static_cast<char>(2) };
	int listed = 0;
	for (int slot = 1; slot <= 50 && listed < MarkedCount; ++slot) {
		if (c.Lists->Bag(slot).ItemId == 0 || c.Lists->SlotState(slot).LockCode != kSaleLock) continue;
		SaleString.push_back(static_cast<char>(slot));
		++listed;
	}
	SaleString.push_back(static_cast<char>(SaleKind));
	c.Host->Send(27, 2, 0);
	// Only after the string is built and sent, since the locks released here are what the loop
	// looked for.
	ReleaseSelection();
}

// Goes through the bag and unmarks slots until as many as MarkedCount are released, then sets the
// count to 0. Without item lists the count alone is reset.
void TZello_SaleToNpcForm::ReleaseSelection()
{
	TPlayerItems *lists = ItemWindows().Lists;
	if (MarkedCount == 0 || lists == nullptr) {
		MarkedCount = 0;
		return;
	}
	int released = 0;
	for (int slot = 1; slot <= 50 && released < MarkedCount; ++slot) {
		if (lists->SlotState(slot).LockCode != kSaleLock) continue;
		SetMarked(slot, false);
		++released;
	}
	MarkedCount = 0;
}

// Adds count times sale price over the marked slots: 3 pieces at 20 and 10 at 5 make 110.
std::int64_t TZello_SaleToNpcForm::SaleValue() const
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr || c.Items == nullptr) return 0;
	std::int64_t value = 0;
	int counted = 0;
	for (int slot = 1; slot <= 50 && counted < MarkedCount; ++slot) {
		const TThing &t = c.Lists->Bag(slot);
		if (t.ItemId == 0 || c.Lists->SlotState(slot).LockCode != kSaleLock) continue;
		// Counted before the table lookup, so an item missing from the table adds no value but
		// still counts toward the end of the loop.
		++counted;
		if (c.Items->IndexOfId(t.ItemId) == 0) continue;
		value += static_cast<std::int64_t>(t.Count) * c.Items->GetItemRecord(t.ItemId).SalePrice;
	}
	return value;
}

void TZello_SaleToNpcForm::Draw()
{
	TZello_ItemGridForm::Draw();
	const auto field = [this](std::int32_t y, TColor color, std::int64_t v) {
		std::string text = std::to_string(v);
		// Padded with spaces to ten characters, so "110" gets seven in front; longer numbers are
		// drawn whole.
		if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
		UiTextLine(Left + 94, Top + y, 0, color, 0, text);
	};
	// Worked out again on each draw, so the sum follows the marks without being stored.
	field(401, kStoreWhite, SaleValue());
	field(425, kStoreYellow, StorePayment());
}

} // namespace orvel

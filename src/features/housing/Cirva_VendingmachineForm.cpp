// The vending machine window: the rows rebuilt from the goods, the visitor's purchase, the
// owner's stop of a sale and the stocking checks of a bag stack dropped on it.
#include "features/housing/Cirva_VendingmachineForm.h"

#include <string>

#include "data/TFItem.h"
#include "features/housing/Cirva_BuyitemFOrm.h"
#include "features/housing/Cirva_StallItemInFurForm.h"
#include "features/housing/FurnitureGoodsText.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Zello_Furniture.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "ui/UiServices.h"

namespace orvel {

// Each draw rebuilds the rows from the machine that UtensilId names, so that id has to be set
// before the window is shown. The list's clicks come back as row numbers from 0, which become
// places from 1 in SelectedPlace. A visitor's choice fills the purchase prompt, the owner's right
// click leads through a timed question to request 62/25, and a dropped bag stack fills the sale
// prompt. The goods themselves are not changed here.
TCirva_VendingmachineForm *Cirva_VendingmachineForm = nullptr;

namespace {

constexpr std::uint16_t kDepotLimitedItem = 39019;
constexpr int kStopSellingAskMs = 5000;

// The vending goods in a place of the machine (1..5), or nullptr.
TStallInFurItem *GoodsIn(const HousingContext &c, const TGdUtensil &m, int place)
{
	// A place holds a number into CounterGoods, not the goods: with Goods[3] at 7 the answer is
	// CounterGoods[7]. 0 marks an empty place, and the limits 1 to 20 keep a stray number from
	// indexing outside the goods. The place itself is not checked, so callers pass 1 to 5.
	const std::uint8_t n = m.Goods[static_cast<std::size_t>(place)];
	return n >= 1 && n <= 20 ? c.Utensils->CounterGoods[n].get() : nullptr;
}

} // namespace

TCirva_VendingmachineForm::TCirva_VendingmachineForm()
{
	ClassText = "TCirva_VendingmachineForm";
	// Centred on the screen: at 800 by 600 the window's corner lies at (196, 87).
	Setup("Form_Vendingmachine_1", (ScreenWidth - 408) / 2, (ScreenHeight - 425) / 2, 408, 425);
	PixelHitTest = false;
	Visible = false;
	CloseSmall = HousingButton(this, "Btn_Close_S_1", 359, 26, 18, 18);
	CloseSmall->OnMouseUp = [this] { Hide(); };
	Close = HousingButton(this, "Btn_Close_1", 177, 385, 56, 20);
	Close->OnMouseUp = [this] { Hide(); };
	Rows = new TCirva_VendingItem(this);
	// The height fits five rows exactly: 5 * 56 for the rows and 4 * 3 for the gaps make 292. A
	// change of LineHeight or RowGap has to be carried over to it.
	Rows->SetBounds(26, 82, 353, 292);
	Rows->LineHeight = 56;
	Rows->RowGap = 3;
	Rows->FontColor = 0;
	Rows->SelectColor = 0xF0CAA6;
	// The hovered row and the chosen one under a half-transparent fill.
	Rows->BlendHover = Rows->ShowMark = Rows->BlendMark = true;
	Rows->OnSelect = [this](std::int32_t row) { ListSelect(row); };
	Rows->OnRightClick = [this](std::int32_t row) { ListRightClick(row); };
}

TCirva_VendingmachineForm::~TCirva_VendingmachineForm()
{
	// Cleared only when it points to this window, so destroying another instance leaves the global
	// alone.
	if (Cirva_VendingmachineForm == this) Cirva_VendingmachineForm = nullptr;
}

void TCirva_VendingmachineForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const HousingContext &c = HousingWindows();
	// Away from the ordinary house floor the window closes itself here, and the rows are not
	// rebuilt.
	if (!OnOrdinaryHouseFloor(c)) {
		Visible = false;
		return;
	}
	BuildRows();
}

void TCirva_VendingmachineForm::BuildRows()
{
	// Cleared before the checks, so a machine that is gone or not valid shows an empty list
	// instead of the last frame's goods.
	Rows->Clear();
	const HousingContext &c = HousingWindows();
	if (!c.Ready()) return;
	const TGdUtensil *machine = PieceById(c, UtensilId);
	// The upper limit matters because the id is cast to 16 bits below: 65537 would otherwise pass
	// as item 1.
	if (machine == nullptr || machine->ItemId <= 0 || machine->ItemId > 0xFFFF) return;
	const TFItem &items = *c.Items;
	if (items.GetSubKindOGrade(static_cast<std::uint16_t>(machine->ItemId)) == 0) return;
	const double now = c.Host->Now();
	for (int p = 1; p <= 5; ++p) {
		const TStallInFurItem *goods
		    = machine->Goods[static_cast<std::size_t>(p)] != 0 ? GoodsIn(c, *machine, p) : nullptr;
		IconItem[static_cast<std::size_t>(p)] = goods != nullptr ? goods->ItemId : 0;
		if (machine->Goods[static_cast<std::size_t>(p)] == 0) {
			// An empty place still takes a blank row, because the click handlers compute the place
			// as row + 1. With places 1 and 3 stocked and 2 empty, place 3 stays on row 2.
			Rows->AddRecordItem(" ");
			continue;
		}
		if (goods == nullptr || goods->ItemId == 0) continue;
		const auto id = static_cast<std::uint16_t>(goods->ItemId);
		const GoodsItemData data = GoodsItemData::From(goods->Item.Bytes);
		TTreeNodeRec rec;
		InitTreeNodeRec(rec);
		TNodePicture &pic = rec.Pictures[0];
		pic.PicIndex = ItemIcon(items, id);
		pic.PicWidth = pic.PicHeight = 32;
		pic.BoxWidth = 32;
		pic.BoxHeight = 56;
		pic.HAlign = pic.VAlign = 3;
		pic.Number = goods->Count;
		pic.ShowNumber = true;
		const auto text
		    = [&rec](int i, std::string value, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
			      TNodeText &t = rec.Texts[static_cast<std::size_t>(i)];
			      t.Text = CutBig5(value, NodeTextMax);
			      t.X = x, t.Y = y, t.BoxWidth = w, t.BoxHeight = h;
			      t.HAlign = t.VAlign = 3;
		      };
		// With the 32 pixel picture the three boxes fill the row's width of 353: name 35 to 107,
		// description 110 to 289, price 292 to 353, with 3 pixels between neighbours.
		text(0, items.GetItemName(id) + GoodsNameSuffix(items, data), 35, 0, 72, 56);
		text(1, GoodsDescription(items, data, now), 110, 3, 179, 53);
		text(2, std::to_string(goods->Price), 292, 0, 61, 56);
		// The row is added blank first, since SetRecord needs an existing index; the new row is
		// the last one, GetCount() - 1.
		Rows->AddRecordItem(" ");
		Rows->SetRecord(rec, Rows->GetCount() - 1);
	}
}

void TCirva_VendingmachineForm::ListSelect(std::int32_t row)
{
	HousingContext &c = HousingWindows();
	// The owner's left click does nothing; rows 0 to 4 stand for places 1 to 5.
	if (!c.Ready() || OwnsHouse(c) || row < 0 || row > 4) return;
	SelectedPlace = static_cast<std::uint8_t>(row + 1);
	const TGdUtensil *machine = PieceById(c, UtensilId);
	const TStallInFurItem *goods = machine != nullptr ? GoodsIn(c, *machine, SelectedPlace) : nullptr;
	if (goods == nullptr || goods->ItemId == 0 || Cirva_BuyitemFOrm == nullptr) return;
	const TFItem &items = *c.Items;
	const auto id = static_cast<std::uint16_t>(goods->ItemId);
	const GoodsItemData data = GoodsItemData::From(goods->Item.Bytes);
	const std::uint8_t kind = items.GetItemKind(id);
	TCirva_BuyitemFOrm &buy = *Cirva_BuyitemFOrm;
	buy.ItemName = items.GetItemName(id);
	// Only kinds 1 to 5 show their upgrade, and only above zero: an Upgrade of 3 appends "+3".
	if (kind >= 1 && kind <= 5 && data.Upgrade > 0) buy.ItemName += "+" + std::to_string(data.Upgrade);
	buy.UtensilId = UtensilId;
	buy.ItemNo = id;
	buy.SellerSlot = goods->SellerSlot;
	buy.Available = goods->Count;
	buy.UnitPrice = goods->Price;
	buy.Place = goods->Position;
	buy.GoodNo = static_cast<std::uint8_t>(goods->GoodsNo);
	buy.Show();
	// Set after Show, so 1 is the mode that stands whatever Show does with the field.
	buy.Mode = 1;
}

void TCirva_VendingmachineForm::ListRightClick(std::int32_t row)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || !OwnsHouse(c) || row < 0 || row > 4) return;
	SelectedPlace = static_cast<std::uint8_t>(row + 1);
	const TGdUtensil *machine = PieceById(c, UtensilId);
	// A blank row belongs to a place numbered 0, so a right click on it asks nothing.
	if (machine == nullptr || machine->Goods[SelectedPlace] == 0) return;
	// The answer comes later and the callback captures only the window, which must outlive the
	// question. StopSellingConfirmed therefore looks up the machine and the place again.
	c.Host->AskTimed(
	    "Stop selling this item?", kStopSellingAskMs, [this] { StopSellingConfirmed(); }, [] {});
}

void TCirva_VendingmachineForm::StopSellingConfirmed()
{
	HousingContext &c = HousingWindows();
	const TGdUtensil *machine = c.Ready() ? PieceById(c, UtensilId) : nullptr;
	if (machine == nullptr || SelectedPlace < 1 || SelectedPlace > 10) return;
	const std::uint8_t n = machine->Goods[SelectedPlace];
	// The body is two bytes, the goods number and a zero: goods 7 give 07 00. The braces build the
	// string from single characters, so the zero counts towards its length. It has to be in
	// RequestText before Send, which is passed only the codes.
	c.Utensils->RequestText = std::string { static_cast<char>(n), '\0' };
	c.Host->Send(62, 25, 0);
}

void TCirva_VendingmachineForm::StockFromBag(int bagSlot, std::int32_t pointerY)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || c.Bag == nullptr || c.Things == nullptr || bagSlot < 1 || bagSlot > 50) return;
	HousingHost &h = *c.Host;
	const TThing &thing = c.Bag->Bag(bagSlot);
	const std::uint16_t id = thing.ItemId;
	int place = 0;
	// Height of the drop below the window's top edge. The places are bands of 60 pixels from 80
	// on, so 205 falls in place 3 (200 to 260). On a shared edge such as 140 the upper place wins,
	// as the loop stops at its first match; outside 80 to 380 the place stays 0.
	const std::int32_t below = pointerY - GetScreenPos().Y;
	for (int i = 1; i <= 5 && place == 0; ++i)
		if (below >= 80 + 60 * (i - 1) && below <= 80 + 60 * i) place = i;
	const TFItem &items = *c.Items;
	// The checks run in order and the first that fails ends the drop, so a visitor with an
	// unsellable item reads this notice and not the one about ownership.
	if ((items.GetItemFlags(id) & 2) != 0) return h.Notice("Can't sell this", 2000);
	if (!OwnsHouse(c)) return h.Notice("Not the owner, can't set on sale", 1000);
	const TGdUtensil *machine = PieceById(c, UtensilId);
	if (machine == nullptr) return;
	const std::uint8_t grade = items.GetSubKindOGrade(static_cast<std::uint16_t>(machine->ItemId));
	bool full = true;
	for (int p = 1; p <= 5; ++p)
		full = full && machine->Goods[static_cast<std::size_t>(p)] != 0;
	if ((grade == 1 || grade == 2) && full) return h.Notice("It's full, can't add", 1000);
	if (items.IsMultiCell(id)) return h.Notice("Item is too big to sell", 1000);
	// A locked slot ends the drop without a notice from this method.
	if (c.Things->CheckSlotLock(bagSlot, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(bagSlot)) return h.Notice("Locked, can't use item", 1000);
	// A forged thing or one with a model item is refused; kTicketItem is the one exception.
	if ((thing.ForgeLevel != 0 || thing.ModelItemId != 0) && id != kTicketItem)
		return h.Notice("Can't sell this", 2000);
	// The kept-furniture records (62/41) have room for 40 pieces.
	if (id == kDepotLimitedItem && !c.Utensils->CupboardHasRoom())
		return h.Notice("Can't keep any more furniture", 1500);
	if (Cirva_StallItemInFurForm == nullptr) return;
	TCirva_StallItemInFurForm &prompt = *Cirva_StallItemInFurForm;
	// The place under the pointer is passed on only when it is empty. A drop on an occupied place
	// or beside the bands passes 0.
	prompt.MachinePlace
	    = place != 0 && machine->Goods[static_cast<std::size_t>(place)] == 0 ? static_cast<std::uint8_t>(place) : 0;
	prompt.UtensilId = UtensilId;
	prompt.ItemNo = id;
	prompt.InvSlot = static_cast<std::uint8_t>(bagSlot);
	prompt.Count = thing.Count;
	prompt.Show();
	prompt.Mode = 1;
}

} // namespace orvel

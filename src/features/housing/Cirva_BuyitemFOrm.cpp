// The purchase window of goods sold from furniture: the quantity limits and the request.
#include "features/housing/Cirva_BuyitemFOrm.h"

#include <algorithm>

#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "features/housing/FurnitureGoodsText.h"
#include "features/housing/HousingHost.h"
#include "items/Gd_Utensil.h"
#include "items/Kestu_UtensilManage.h"
#include "ui/UiServices.h"

namespace orvel {

// Sells one good from a piece of furniture: Draw shows price, stock and total while keeping the
// typed quantity in its limits, and OkClick checks bag space and gold before sending the request.
// Mode picks the goods list, the room check, the end of the request body and the message number,
// so these have to agree. UtensilId and Place lead to the good itself, while the shown name, price
// and stock are fields filled from outside the class.
TCirva_BuyitemFOrm *Cirva_BuyitemFOrm = nullptr;

namespace {

// From this unit price on, ClampQuantity allows one piece per purchase.
constexpr std::int32_t kOneAtATimePrice = 9999999;

} // namespace

TCirva_BuyitemFOrm::TCirva_BuyitemFOrm()
{
	ClassText = "TCirva_BuyitemFOrm";
	Setup("Form_BuyItemInHome_1", (ScreenWidth - 223) / 2, (ScreenHeight - 223) / 2, 223, 223);
	PixelHitTest = false;
	Visible = false;
	Close = HousingButton(this, "Btn_Close_2", 115, 193, 67, 25);
	Close->OnMouseUp = [this] { Hide(); };
	OK = HousingButton(this, "Btn_OK_2", 40, 193, 67, 25);
	OK->OnMouseUp = [this] { OkClick(); };
	Quantity = new TJarvo_Editor(this);
	Quantity->Setup("", 65, 140, 104, 14);
	Quantity->FontColor = Quantity->FontColor2 = 0xFFFFFF;
	Quantity->SetAlignment(2);
	Quantity->CharFilter = 1;
	Quantity->PixelHitTest = false;
	Quantity->SetMaxLength(3);
	Quantity->PasteAllowed = false;
	Quantity->SetText("0");
}

TCirva_BuyitemFOrm::~TCirva_BuyitemFOrm()
{
	if (Cirva_BuyitemFOrm == this) Cirva_BuyitemFOrm = nullptr;
}

void TCirva_BuyitemFOrm::Show()
{
	TJarvo_FixedForm::Show();
	Quantity->SetText("0");
	// Mode falls back to 0 with every Show, so a caller that wants Mode 1 or 2 has to set it
	// afterwards.
	Mode = 0;
}

void TCirva_BuyitemFOrm::ClampQuantity()
{
	// An empty field is left alone, so the player can clear it and type a new number.
	if (Quantity->Text.empty()) return;
	std::int64_t q = EditorNumber(Quantity->Text);
	if (UnitPrice >= kOneAtATimePrice && q > 1) q = 1;
	// The limits apply one after another: 80 typed with 60 in stock becomes 60 and then 50. With
	// no stock the result is 0.
	if (q > Available) q = Available;
	if (q > 50) q = 50;
	if (q < 1) q = 0;
	if (std::to_string(q) != Quantity->Text) Quantity->SetText(std::to_string(q));
}

void TCirva_BuyitemFOrm::Draw()
{
	TJarvo_FixedForm::Draw();
	// Tested on every draw, so the window disappears by itself once the player is no longer on an
	// ordinary house floor.
	if (!OnOrdinaryHouseFloor(HousingWindows())) {
		Visible = false;
		return;
	}
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 125, at.Y + 67, 0, 0xFFFFFF, 0, 200, 18, std::to_string(UnitPrice));
	UiTextBox(at.X + 28, at.Y + 50, 0, 0xFFFFFF, 0, 200, 18, ItemName);
	UiTextBox(at.X + 110, at.Y + 92, 0, 0xFFFFFF, 0, 200, 18, std::to_string(Available));
	if (Quantity->Text.empty()) return;
	// Limits the number first, so the total below is for the quantity that can be bought.
	ClampQuantity();
	UiTextBox(at.X + 125, at.Y + 165, 0, 0xFFFFFF, 0, 200, 18,
	    std::to_string(EditorNumber(Quantity->Text) * static_cast<std::int64_t>(UnitPrice)));
}

const TStallInFurItem *TCirva_BuyitemFOrm::Goods() const
{
	const HousingContext &c = HousingWindows();
	const TGdUtensil *piece = PieceById(c, UtensilId);
	if (piece == nullptr || Place > 10) return nullptr;
	const std::size_t n = piece->Goods[Place];
	// Place 0 to 10 gives a number into the goods list; number 0 means no good, and one past the
	// list's end gives null.
	const auto in = [n](const auto &list) { return n >= 1 && n < list.size() ? list[n].get() : nullptr; };
	return Mode == 0 ? in(c.Utensils->SaleGoods)
	    : Mode == 1  ? in(c.Utensils->CounterGoods)
	                 : in(c.Utensils->MachineGoods);
}

void TCirva_BuyitemFOrm::OkClick()
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || Quantity->Text.empty()) return;
	const TGdUtensil *piece = PieceById(c, UtensilId);
	const TStallInFurItem *goods = Goods();
	// The item number has to fit 16 bits, as it is narrowed just below.
	if (piece == nullptr || goods == nullptr || piece->ItemId <= 0 || piece->ItemId > 0xFFFF) return;
	const TFItem &items = *c.Items;
	const auto pieceItem = static_cast<std::uint16_t>(piece->ItemId);
	const bool checksRoom = (Mode == 0 && items.GetSubKindNGrade(pieceItem) == 1)
	    || (Mode == 1 && items.GetSubKindOGrade(pieceItem) != 0)
	    || (Mode == 2 && items.GetSubKindNGrade(pieceItem) == 3);
	if (checksRoom && goods->ItemId != 0 && !BagHasRoomFor(c, static_cast<std::uint16_t>(goods->ItemId)))
		return c.Host->Notice("Inv. is full", 2000);
	const std::int64_t quantity = EditorNumber(Quantity->Text);
	// The product is taken in 64 bits, since 50 pieces at a high price would overflow 32.
	if (quantity * UnitPrice > c.Host->Gold()) return c.Host->Notice("Low on gold", 2000);
	const GoodsItemData data = GoodsItemData::From(goods->Item.Bytes);
	base::ByteWriter w;
	// Owner, good number and quantity take 7 bytes. Mode 2 adds the 4-byte price, 11 in all; the
	// other modes add item number and value, 13 in all.
	w.I32(c.Utensils->OwnerId).U16(GoodNo).U8(static_cast<std::uint8_t>(quantity));
	if (Mode == 2)
		w.I32(goods->Price);
	else
		w.U16(data.ItemNo).U32(data.Value6);
	c.Utensils->RequestText = w.Take();
	c.Host->Send(62, Mode == 0 ? 23 : Mode == 1 ? 26 : 59, 0);
	Hide();
}

} // namespace orvel

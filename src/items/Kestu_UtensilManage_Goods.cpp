// Goods offered on sales furniture: the goods a piece shows, their place and hit test, their
// picture on the piece with the drag and hover highlights, the hovered goods' label and
// pop-up, and the owner's question that stops selling them (62/22).
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/ItemHost.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Shows the goods offered on furniture and answers the mouse on them. GoodsOf turns a piece's slot
// numbers into goods, with one rule for drawing and another for the pointer. DrawGoods works out
// the screen anchor that Paint and MouseDown rely on, so goods need a draw before they can be hit
// correctly. The grade of the offering piece, 1 for sale furniture and 3 for machines, decides
// what a click or right click does, and a press hands the goods to the manager's shared drag item.
constexpr const char *kUnitPrice = "\xB3\xE6\xBB\xF9"; // "單價" in Big5
constexpr TColor kLabelColour = 65280;

// Goes from the goods to the offering piece's slot, then to its item id and grade. A break in that
// chain gives 0, which Click treats as nothing to open.
std::uint8_t OfferingGrade(const TUtensilManage &m, const TStallInFurItem &goods)
{
	const TFItem *items = m.ItemTable();
	if (items == nullptr) return 0;
	const std::uint16_t slot = m.IndexOfId(goods.FurnitureNo);
	if (slot == 0) return 0;
	const std::int32_t piece = m.Utensil(slot).ItemId;
	return piece > 0 && piece <= 65535 ? items->GetSubKindNGrade(static_cast<std::uint16_t>(piece)) : 0;
}

// The piece that offers the goods is on the drag item.
bool OfferingPieceDragged(const TStallInFurItem &goods)
{
	const TJarvo_DragItem *drag = goods.Owner != nullptr ? goods.Owner->Drag : nullptr;
	if (drag == nullptr || !drag->Visible) return false;
	const auto *piece = dynamic_cast<const TGdUtensil *>(drag->Source);
	return piece != nullptr && piece->FurnitureNo == goods.FurnitureNo;
}

} // namespace

// Width is measured on the text with the forge mark, which Shown leaves out. A 5 byte name with
// plus 3, forge 2 and count 10 has 5 + 2 + 2 + 5 = 14 characters, so Width is 112.
GoodsLabel GoodsLabelText(const TFItem &items, std::uint16_t itemId, const TItemInstance &fields, int count)
{
	const rItemRec &rec = items.GetItemRecord(itemId);
	const std::uint8_t kind = rec.Kind;
	const std::string upgrade
	    = kind >= 1 && kind <= 5 && fields.PlusLevel != 0 ? "+" + std::to_string(fields.PlusLevel) : std::string();
	const std::string forge = kind >= 1 && kind <= 6 && fields.ForgeLevel != 0 && fields.Damage < 250
	    ? "+" + std::to_string(fields.ForgeLevel)
	    : std::string();
	const std::string tail = " x " + std::to_string(count);
	const std::string whole = rec.Name + upgrade + forge + tail;
	return { rec.Name + upgrade + tail, 8 * static_cast<std::int32_t>(whole.size()) };
}

// Slots count from 1, and each holds an index into SaleGoods or MachineGoods; 0 or an index past
// the list is skipped. The pointer rule accepts sale goods by the other grade and leaves out
// 39057, so what can be hit may differ from what is drawn. The returned pointers are borrowed from
// the lists and must not outlive their entries.
std::vector<TStallInFurItem *> TUtensilManage::GoodsOf(const TGdUtensil &u, bool pointerRule)
{
	std::vector<TStallInFurItem *> goods;
	if (items_ == nullptr || u.ItemId <= 0 || u.ItemId > 65535) return goods;
	const auto id = static_cast<std::uint16_t>(u.ItemId);
	const auto take = [&](auto &list, int slots) {
		for (int p = 1; p <= slots; ++p) {
			const std::size_t s = u.Goods[static_cast<std::size_t>(p)];
			if (s >= 1 && s < list.size()) goods.push_back(list[s].get());
		}
	};
	const std::uint8_t grade = items_->GetSubKindNGrade(id);
	const bool sales = pointerRule ? id != 39057 && items_->GetSubKindOGrade(id) == 0 : grade == 1;
	if (sales) take(SaleGoods, 5);
	if (grade == 3) take(MachineGoods, 2);
	return goods;
}

std::vector<TStallInFurItem *> TUtensilManage::GoodsOn(const TGdUtensil &u) { return GoodsOf(u, false); }

std::vector<TStallInFurItem *> TUtensilManage::PointerGoodsOn(const TGdUtensil &u) { return GoodsOf(u, true); }

void TStallInFurItem::Paint(TJarvo_HInputDevice &Input)
{
	if (VisibleByte == 0 || ItemId == 0) {
		Hover = 0;
		return;
	}
	SetPosition(AnchorX - PicWidth / 2, AnchorY - PicHeight / 2 + 15);
	SetSize(PicWidth, PicHeight);
	MouseInside = Input.X >= Left && Input.X < Left + Width && Input.Y >= Top && Input.Y < Top + Height;
	if (MouseInside) Input.FStopObject = this;
	Hover = MouseInside ? 1 : 0;
	Focused = Input.FFocusedObject == this;
}

// ScreenX and ScreenY are map positions despite their names; taking off the view corner gives the
// anchor. While the offering piece is dragged, the goods show as a glow without their solid
// picture.
void TStallInFurItem::DrawGoods(std::int32_t viewX, std::int32_t viewY)
{
	if (ItemId == 0 || VisibleByte == 0 || PicIndex < 0) return;
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	AnchorX = ScreenX - viewX;
	AnchorY = ScreenY - viewY;
	const std::int32_t x = AnchorX - PicWidth / 2, y = AnchorY - PicHeight / 2 + 15;
	const TRect src { 0, 0, PicWidth, PicHeight };
	if (OfferingPieceDragged(*this)) {
		cache->DrawPicRectAdd(PicIndex, x, y, 20, src);
		return;
	}
	cache->DrawPicRect(PicIndex, x, y, src, true, true);
	if (Hover != 0) cache->DrawPicRectAdd(PicIndex, x, y, 15, src);
}

void TStallInFurItem::DrawLabel(std::int32_t viewX, std::int32_t viewY)
{
	if (Hover == 0 || ItemId <= 0 || ItemId > 65535 || Owner == nullptr || Owner->ItemTable() == nullptr) return;
	const TFItem &items = *Owner->ItemTable();
	const auto id = static_cast<std::uint16_t>(ItemId);
	// Index 0 means the item table has no record for this id, so there is no name to show.
	if (items.IndexOfId(id) == 0) return;
	const GoodsLabel label = GoodsLabelText(items, id, Item.Instance(), Count);
	const std::int32_t left = ScreenX - label.Width / 2 - viewX;
	const std::int32_t top = ScreenY - items.GetItemRecord(id).HouseSize[0] * 30 - viewY;
	UiTextBox(left, top - 20, 1, kLabelColour, 0, 200, 16, label.Shown);
	UiTextBox(left, top, 1, kLabelColour, 0, 200, 16, kUnitPrice + std::to_string(Price));
	// The item information box beside the goods is the wiring's to fill.
	if (!Owner->GoodsHovered) throw std::logic_error("nothing installed: GoodsHovered");
	Owner->GoodsHovered(*this);
}

// Asks first and sends from the answer's callback. By then the piece may have changed, so owner
// and grade are tested again, and just grade 1 goes through. The callback holds this, so the goods
// object must still exist when the answer comes.
void TStallInFurItem::RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_itemObject::RightMouseUp(Shift, X, Y);
	if (ItemId == 0 || Owner == nullptr || !Owner->InOwnHouse()) return;
	if (OfferingGrade(*Owner, *this) == 3) return;
	Owner->Host().Ask(
	    "Stop selling this item?",
	    [this] {
		    if (Owner == nullptr || OfferingGrade(*Owner, *this) != 1) return;
		    // The request body has to be in place before Send; it carries the low 16 bits of
		    // GoodsNo.
		    Owner->RequestText = base::ByteWriter().U16(static_cast<std::uint16_t>(GoodsNo)).Take();
		    Owner->Host().Send(62, 22, 0);
	    },
	    [] {});
}

void TStallInFurItem::Click()
{
	if (ItemId == 0 || Owner == nullptr || Owner->ItemTable() == nullptr) return;
	TJarvo_GrBasic::Click();
	const std::uint8_t grade = OfferingGrade(*Owner, *this);
	if (ItemId < 0 || ItemId > 65535 || (grade != 1 && grade != 3)) return;
	const TFItem &items = *Owner->ItemTable();
	const auto id = static_cast<std::uint16_t>(ItemId);
	GoodsWindowFill fill;
	fill.FurnitureNo = FurnitureNo;
	fill.ItemId = ItemId;
	fill.Price = Price;
	fill.GoodsNo = GoodsNo;
	if (Owner->InOwnHouse()) {
		// The owner edits a machine's goods; a click on goods of sale furniture does nothing.
		if (grade == 3) Owner->House().ShowGoodsWindow(true, fill);
		// The owner's window gets just the four fields filled so far; name, flag, count, extra and
		// mode are added below for visitors.
		return;
	}
	const std::uint8_t kind = items.GetItemKind(id);
	const std::uint8_t plus = Item.Instance().PlusLevel;
	fill.Name = items.GetItemName(id) + (kind >= 1 && kind <= 5 && plus != 0 ? "+" + std::to_string(plus) : std::string());
	fill.Flag = GoodsFlag;
	fill.Count = Count;
	fill.Extra = GoodsExtra;
	fill.Mode = grade == 1 ? 0 : 2;
	Owner->House().ShowGoodsWindow(false, fill);
}

// Fills the shared drag item, replacing what it held before. The grab point is kept relative to
// the anchor: a press at X 410 with AnchorX 400 gives GrabX 10.
void TStallInFurItem::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_itemObject::MouseDown(Shift, X, Y);
	if (Owner == nullptr || Owner->Drag == nullptr || ItemId == 0) return;
	TJarvo_DragItem &drag = *Owner->Drag;
	GrabX = X - AnchorX;
	GrabY = Y - AnchorY;
	drag.Source = this;
	drag.PicIndex = PicIndex;
	drag.ItemId = ItemId;
	drag.Hint = Hint;
	drag.Tag = GoodsNo;
	drag.Left = Left;
	drag.Top = Top;
	drag.Width = Width;
	drag.Height = Height;
	drag.SrcX = 0;
	drag.SrcY = 0;
	drag.SrcW = PicWidth;
	drag.SrcH = PicHeight;
	drag.GrabX = GrabX;
	drag.GrabY = GrabY;
	drag.Dragging = true;
	drag.Visible = true;
	TUtensilManage &m = *Owner;
	// Captures the manager rather than the goods, so a drop still works if the goods object is
	// gone, but the manager must outlive the drag item's handler.
	drag.OnDrop = [&m](TJarvo_DragItem &d, TJarvo_GrBasic *target) { m.DropItem(d, target); };
	// Hidden last, once the drag item has its picture and rectangle and can stand in for the
	// goods.
	Hide();
}

} // namespace orvel

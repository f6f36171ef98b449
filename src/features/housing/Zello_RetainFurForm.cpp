// The furniture depot window and the adornment holder.
#include "features/housing/Zello_RetainFurForm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/TFItem.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Zello_Furniture.h"
#include "items/Gd_Utensil.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "rules/MapNumberRules.h"
#include "ui/UiServices.h"

namespace orvel {

// Lists the pieces kept in the house depot and starts a drag when one is picked. Show runs
// RefreshList, which collects the table slots of stored pieces, and BuildRows turns them into rows
// that carry their slot number as data. PickUp reads that number back, loads the shared drag item
// and hides the window; the drop then goes to the utensil manager. The adornment form is only a
// hidden holder.
TZello_RetainFurForm *Zello_RetainFurForm = nullptr;
TZello_HomeAdornForm *Zello_HomeAdornForm = nullptr;

namespace {

constexpr std::int32_t kIconBox = 34;

} // namespace

DepotIconSize FitDepotIcon(std::int32_t w, std::int32_t h)
{
	if (w <= kIconBox && h <= kIconBox) return { w, h };
	// The side further from 34 sets the scale, and the limit of 1 below prevents enlarging. A 51 x
	// 34 icon scales by 34/51 to 34 x 23.
	double r = std::abs(h - kIconBox) > std::abs(w - kIconBox) ? double(kIconBox) / h : double(kIconBox) / w;
	r = std::min(r, 1.0);
	// Halves go to the even neighbour.
	return { static_cast<std::int32_t>(std::nearbyint(w * r)), static_cast<std::int32_t>(std::nearbyint(h * r)) };
}

TZello_RetainFurForm::TZello_RetainFurForm()
{
	ClassText = "TZello_RetainFurForm";
	Setup("Form_MakeThing_1", (ScreenWidth - 288) / 2, 50, 288, 449);
	Visible = false;
	TitlePic = UiPicIndex("Icon_BringUpFurTitle_1");
	HintPic = UiPicIndex("Icon_DepotHint");
	Close = HousingButton(this, "Btn_Close_1", 103, 427, 88, 25);
	CloseSmall = HousingButton(this, "Btn_Close_s_1", 265, 24, 17, 17);
	Close->OnMouseUp = CloseSmall->OnMouseUp = [this] { Hide(); };
	Rows = new TZello_ImgListItem(this);
	// The row height first: the bounds count the rows shown from it.
	Rows->LineHeight = 32;
	Rows->SetBounds(22, 79, 225, 338);
	Rows->SetSelectPicture("Icon_BlueNet32x32_1");
	Rows->FontColor = 0xFFFFFF;
	Rows->SelectColor = 166 | 202 << 8 | 240 << 16;
	Rows->OnSelect = [this](std::int32_t row) { PickUp(row); };
	ArrowUp = HousingButton(this, "Btn_ArrowUp_3", 255, 73, 17, 17);
	ArrowUp->OnMouseUp = [this] { Rows->ScrollUp(); };
	ArrowDown = HousingButton(this, "Btn_ArrowDn_3", 255, 400, 17, 17);
	ArrowDown->OnMouseUp = [this] { Rows->ScrollDown(); };
	// The bar fills the column between the arrows.
	ScrollBar = HousingScrollBar(this, 255, 73 + 17, 400 - (73 + 17), 11, 17, 16);
	Rows->SetScrollBar(ScrollBar);
}

TZello_RetainFurForm::~TZello_RetainFurForm()
{
	// The global is cleared only while it still points here, so destroying an old window does not
	// drop a newer one.
	if (Zello_RetainFurForm == this) Zello_RetainFurForm = nullptr;
}

void TZello_RetainFurForm::Show()
{
	// The base Show comes first because BuildRows does nothing while the window is not visible.
	TJarvo_FixedForm::Show();
	RefreshList();
}

void TZello_RetainFurForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	if (TitlePic >= 0) UiDrawPic(TitlePic, at.X + 35, at.Y);
	if (HintPic >= 0) UiDrawPic(HintPic, at.X + 15, at.Y + 45);
}

void TZello_RetainFurForm::RefreshList()
{
	const HousingContext &c = HousingWindows();
	if (!c.Ready() || !OwnsHouse(c)) return;
	// Clearing first matters: a 0 ends the list, so leftovers of a longer list would otherwise
	// show as rows.
	DepotSlots.fill(0);
	const TZello_FurnitureMng &m = c.Utensils->Furniture();
	// Entries start at 1. Stored pieces in slots 4 and 9 give DepotSlots[1] = 4, [2] = 9 and [3] =
	// 0.
	std::size_t n = 1;
	for (int s = 1; s <= TZello_FurnitureMng::kPieces; ++s)
		if (m.Record(s).ItemId() != 0 && m.Record(s).Stored() == 1) DepotSlots[n++] = static_cast<std::uint8_t>(s);
	BuildRows();
}

void TZello_RetainFurForm::BuildRows()
{
	if (!Visible) return;
	Rows->Clear();
	const HousingContext &c = HousingWindows();
	if (!c.Ready()) return;
	const TFItem &items = *c.Items;
	for (std::size_t i = 1; i < DepotSlots.size() && DepotSlots[i] != 0; ++i) {
		const std::uint16_t id = c.Utensils->Furniture().Record(DepotSlots[i]).ItemId();
		// An unknown item gets no row, so a row's number need not match its place in DepotSlots;
		// the slot is kept in the row's data instead.
		if (items.IndexOfId(id) == 0) continue;
		TTreeNodeRec rec;
		InitTreeNodeRec(rec);
		TNodePicture &pic = rec.Pictures[0];
		pic.PicIndex = ItemIcon(items, id);
		pic.BoxWidth = pic.BoxHeight = kIconBox;
		pic.PicWidth = UiPicWidth(pic.PicIndex);
		pic.PicHeight = UiPicHeight(pic.PicIndex);
		if (items.IsMultiCell(id)) {
			const rItemRec &r = items.GetItemRecord(id);
			// A size of 0 bag cells counts as 1.
			const std::int32_t w = FootprintPixels(std::max<int>(1, r.BagCellsAcross));
			const std::int32_t h = FootprintPixels(std::max<int>(1, r.BagCellsDown));
			const DepotIconSize drawn = FitDepotIcon(w, h);
			// Cuts the middle w x h out of the picture, and must run before PicWidth and PicHeight
			// are overwritten with the drawn size. For a 100 x 100 picture with w 60 and h 30 the
			// cut is 20, 35, 80, 65, drawn at 34 x 17.
			pic.SrcRect
			    = { (pic.PicWidth - w) / 2, (pic.PicHeight - h) / 2, (pic.PicWidth + w) / 2, (pic.PicHeight + h) / 2 };
			pic.PicWidth = drawn.W;
			pic.PicHeight = drawn.H;
		}
		TNodeText &t = rec.Texts[0];
		t.Text = items.GetItemName(id).substr(0, NodeTextMax);
		t.X = 75, t.Y = 3, t.BoxWidth = 115, t.BoxHeight = 30;
		// The row must exist before SetRecord can fill it as the last one.
		Rows->AddRecordItem(" ", {}, std::to_string(DepotSlots[i]));
		Rows->SetRecord(rec, Rows->GetCount() - 1);
	}
}

// Starts the drag without touching the table: the piece keeps its slot and stored mark here. If
// the house, its owner or the drag item is no longer right the window closes; a bad or emptied
// slot just leaves it open.
void TZello_RetainFurForm::PickUp(std::int32_t row)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || !IsHouseMap(c.Host->MapNo()) || !OwnsHouse(c) || c.Drag == nullptr) return Hide();
	const std::string data = Rows->GetData(row);
	const auto slot = static_cast<std::uint16_t>(EditorNumber(data));
	if (slot < 1 || slot > TZello_FurnitureMng::kPieces) return;
	const rPlacedFurnitureRec &record = c.Utensils->Furniture().Record(slot);
	if (record.ItemId() == 0) return;
	// The carrier is a member, made once and reused, because the drag item keeps a pointer to it
	// after this method returns.
	if (!Carrier) Carrier = std::make_unique<TGdUtensil>(0, c.Utensils);
	TGdUtensil &piece = *Carrier;
	piece.ItemId = record.ItemId();
	piece.FurnitureNo = slot;
	piece.PicIndex = c.Items->GetItemPicIndex(record.ItemId());
	TJarvo_DragItem &drag = *c.Drag;
	TUtensilManage &u = *c.Utensils;
	drag.Source = &piece;
	drag.PicIndex = piece.PicIndex;
	drag.ItemId = piece.ItemId;
	drag.Tag = slot;
	drag.Width = UiPicWidth(piece.PicIndex);
	drag.Height = UiPicHeight(piece.PicIndex);
	drag.SrcX = drag.SrcY = 0;
	drag.SrcW = drag.Width;
	drag.SrcH = drag.Height;
	// The picture is held by its middle: 64 wide with the pointer at 300 gives GrabX 32 and Left
	// 268.
	drag.GrabX = drag.Width / 2;
	drag.GrabY = drag.Height / 2;
	drag.Left = c.Host->PointerX() - drag.GrabX;
	drag.Top = c.Host->PointerY() - drag.GrabY;
	drag.TargetCell = {};
	// The drag starts with the facing the piece was stored with.
	drag.WallSide = record.Facing();
	drag.Dragging = true;
	drag.Visible = true;
	// The manager is captured by reference and so must outlive the drag.
	drag.OnDrop = [&u](TJarvo_DragItem &d, TJarvo_GrBasic *target) { u.DropItem(d, target); };
	Hide();
}

TZello_HomeAdornForm::TZello_HomeAdornForm()
{
	ClassText = "TZello_HomeAdornForm";
	Visible = false;
}

TZello_HomeAdornForm::~TZello_HomeAdornForm()
{
	// As with the depot window, a newer holder stays registered.
	if (Zello_HomeAdornForm == this) Zello_HomeAdornForm = nullptr;
}

} // namespace orvel

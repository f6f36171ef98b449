// The strategic map's cell flags: placing, the hover captions and the click.
#include "features/village/OccupyImage.h"

#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_WorldVillage.h"
#include "gfx/Kilpa_texmgr.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Ties one flag picture to a world cell and draws and answers clicks for it. SetCell stores the
// cell and the places derived from it, Paint tests the pointer and then calls Draw, and both Draw
// and Click look the cell up again in the world village manager. No reservation data is kept here,
// so a changed record shows at the next frame or click. The flag starts hidden, and Paint does
// nothing while it stays so.
TOccupyImage::TOccupyImage(TVillageStrategicMap *Owner)
    : owner_(Owner)
{
	ClassText = "TOccupyImage";
	SetupPicture("Icon_OccupyFlag", 0, 0, 79, 63, false, 0, 0);
	FlagPic = PicIndex;
	SubTownPic = UiPicIndex("Icon_OccupySubTown");
	Visible = false;
}

void TOccupyImage::SetCell(int X, int Y)
{
	CellX = X;
	CellY = Y;
	MapLeft = static_cast<std::uint16_t>((X - 1) * 80);
	MapTop = static_cast<std::uint16_t>((Y - 1) * 64);
	// Cells are 80 by 64 pixels, counted from 1. Cell (3, 2) has its corner at (160, 64), which is
	// 10 by 4 scroll units; its row is 4, but its column is 14, the last of the cell's five.
	ScrollCol = static_cast<std::uint16_t>(5 * X - 1);
	ScrollRow = static_cast<std::uint16_t>(4 * (Y - 1));
}

OccupyCellInfo TOccupyImage::CellInfo() const
{
	const TWorldVillageManage *w = WorldVillageManage;
	if (w == nullptr || !TWorldVillageManage::IsOnMap(CellX, CellY)) return {};
	const rLandReserveRec &r = w->LandReservations[static_cast<std::size_t>(CellX)][static_cast<std::size_t>(CellY)];
	if (r.ReserverId == 0) return {};
	return { true, r.ReserverName, std::to_string(CellX), std::to_string(CellY) };
}

void TOccupyImage::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	Hovered = PtIn(Input.X, Input.Y);
	// Hovered must be set before Draw, which uses it to decide on the highlight and the captions.
	if (Hovered) Input.FStopObject = this;
	MouseInside = Hovered;
	Pressed = Input.FFocusedObject == this;
	Draw();
}

void TOccupyImage::Draw()
{
	UiDrawPic(PicIndex, Left, Top);
	if (!Hovered) return;
	if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && PicIndex >= 0)
		cache->DrawPicPartAdd(PicIndex, Left, Top, { 0, 0, Width, Height }, 30);
	const OccupyCellInfo info = CellInfo();
	if (!info.Shown || owner_ == nullptr) return;
	// The captions sit at fixed places of the owner's window, not beside the flag, so without an
	// owner there is nowhere to put them.
	const TPoint o = owner_->GetScreenPos();
	UiTextBox(o.X + 517, o.Y + 303, 0, kWhite, 0, 200, 12, info.Name);
	UiTextBox(o.X + 600, o.Y + 386, 0, kWhite, 0, 200, 12, info.X);
	UiTextBox(o.X + 667, o.Y + 386, 0, kWhite, 0, 200, 12, info.Y);
}

// The player's own reservation mark stands for the city-placing mode and its chosen cell:
// only there a free cell founds a city and an open one is colonized.
void TOccupyImage::Click()
{
	TWorldVillageManage *w = WorldVillageManage;
	if (w == nullptr || !TWorldVillageManage::IsOnMap(CellX, CellY)) return;
	const std::uint8_t state = w->LandReservations[static_cast<std::size_t>(CellX)][static_cast<std::size_t>(CellY)].Kind;
	const VillagePlayerMarks &m = w->Marks;
	// This branch returns for every state, so the player's own marked cell never opens the menu
	// below.
	if (m.HasReservation != 0 && m.ReservationX == CellX && m.ReservationY == CellY) {
		if (state == 1) w->AskBuildCity(CellX, CellY);
		if (state == 3) w->AskColonize(CellX, CellY);
		return;
	}
	if (state == 2 && owner_ != nullptr) owner_->ReservationPopup(CellX, CellY);
}

} // namespace orvel

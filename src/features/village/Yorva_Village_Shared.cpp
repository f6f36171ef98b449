// Routines the city windows and the city manager share (village subsystem).
#include "features/village/Yorva_Village_Shared.h"

#include "features/village/Yorva_Village.h"
#include "world/WorldPics.h"

namespace orvel {

// Goes from the slot to its struct and from there to the placed record; both must be occupied, so
// a struct whose record has been emptied also gives 0.
int StructRecordOfSlot(const TStructManage &City, int Slot)
{
	if (Slot < 1 || Slot > 100) return 0;
	const TGdStruct *s = City.StructAt(Slot);
	if (s == nullptr || s->BuildingId == 0) return 0;
	const rPlacedBuildingRec *r = City.RecordAt(s->Position);
	return r != nullptr && r->Id != 0 ? s->Position : 0;
}

int PicBoxSide(int Mode) { return Mode == 1 ? 80 : (Mode == 2 || Mode == 3 ? 60 : 0); }

TRect PicInBoxRect(std::int32_t X, std::int32_t Y, const TRect &FitRect, int Mode)
{
	const int side = PicBoxSide(Mode);
	const std::int32_t w = FitRect.Right - FitRect.Left, h = FitRect.Bottom - FitRect.Top;
	// Half of the leftover room on each side: a 50-wide fit in the 80 box moves right by 15. A fit
	// larger than the box gives a negative shift and overhangs evenly.
	const std::int32_t dx = (side - w) / 2, dy = (side - h) / 2;
	return { FitRect.Left + X + dx, FitRect.Top + Y + dy, FitRect.Right + X + dx, FitRect.Bottom + Y + dy };
}

void DrawPicInBox(
    std::int32_t Pic, std::int32_t X, std::int32_t Y, const TRect &FitRect, const TRect &SrcRect, int Mode)
{
	if (Pic == -1) return;
	WorldPics &pics = GetWorldPics();
	// An all-zero source means the whole picture, unscaled; FitRect and Mode then play no part.
	if (SrcRect.Left == 0 && SrcRect.Top == 0 && SrcRect.Right == 0 && SrcRect.Bottom == 0) {
		pics.DrawPicKeyed(Pic, X, Y);
		return;
	}
	const TRect to = PicInBoxRect(X, Y, FitRect, Mode);
	const std::int32_t srcWidth = SrcRect.Right - SrcRect.Left;
	if (srcWidth <= 0) return;
	// The scale comes from the widths alone: a 120-wide source going into 60 is drawn at 50
	// percent. The division drops fractions, which is why srcWidth must be positive here.
	const auto percent = static_cast<std::uint16_t>((to.Right - to.Left) * 100 / srcWidth);
	pics.DrawPicScaled(Pic, to.Left, to.Top, SrcRect, percent);
}

namespace {
void PlayCity(TStructManage &City, const char *file)
{
	// A city without a host stays silent.
	if (City.Host() != nullptr) City.Host()->PlaySound(file);
}
} // namespace

void PlayRefuseSound(TStructManage &City) { PlayCity(City, "sound\\wav0154.wav"); }
void PlayPressSound(TStructManage &City) { PlayCity(City, "sound\\wav0151.wav"); }
void PlayCompleteSound(TStructManage &City) { PlayCity(City, "sound\\wav0202.wav"); }
void PlayAcceptSound(TStructManage &City) { PlayCity(City, "sound\\wav0200.wav"); }
void PlayCitySound(TStructManage &City) { PlayCity(City, "sound\\wav0201.wav"); }

} // namespace orvel

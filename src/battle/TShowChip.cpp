// The cell marker pictures of the battle grid.
#include "battle/TShowChip.h"

#include <cstddef>

#include "battle/TFightField.h"

namespace orvel {

namespace {

// Kinds 7, 8 and 12 have no picture.
constexpr std::array<std::string_view, TShowChip::KindCount> kChipNames { "none", "move", "MeEnter", "EnemyEnter",
	"CenterEnter", "Escape", "river", "", "", "Erase", "NpcBottom", "Target", "", "Pilot", "TargetGrid" };

// Not owned here; it must outlive each TShowChip built from it, as they keep the pointer.
ChipPictures *gMarkerPictures = nullptr;

} // namespace

ChipPictures *MarkerPictures() { return gMarkerPictures; }
void SetMarkerPictures(ChipPictures *Pictures) { gMarkerPictures = Pictures; }

TShowChip::TShowChip(ChipPictures *Pictures)
    : pictures_(Pictures)
{
	pics_.fill(-1);
	if (pictures_ == nullptr) return;
	// Lookup happens here alone, so a picture still missing after the load request stays -1 for
	// this object's lifetime.
	for (std::size_t k = 0; k < kChipNames.size(); ++k) {
		const std::string_view name = kChipNames[k];
		if (name.empty()) continue;
		std::int32_t pic = pictures_->PicIndex(name);
		if (pic == -1) {
			pictures_->LoadFromArchives(name);
			pic = pictures_->PicIndex(name);
		}
		pics_[k] = pic;
	}
}

std::int32_t TShowChip::Picture(std::int32_t Kind) const
{
	// Checked on both sides, so a negative kind gives -1 instead of indexing outside the array.
	return Kind >= 0 && Kind < KindCount ? pics_[static_cast<std::size_t>(Kind)] : -1;
}

void TShowChip::DrawPicture(std::int32_t X, std::int32_t Y, std::int32_t Pic) const
{
	if (FightField == nullptr || pictures_ == nullptr || Pic == -1) return;
	// Field coordinates become screen coordinates by taking off the view offset.
	pictures_->DrawToBuffer(Pic, X - FightField->ScrollX, Y - FightField->ScrollY);
}

// Does not ask Hidden; a caller that wants the grid switch to apply must test it first.
void TShowChip::DrawChip(std::int32_t X, std::int32_t Y, std::int32_t Kind) const
{
	DrawPicture(X, Y, Picture(Kind));
}

void TShowChip::DrawGridChip(std::int32_t X, std::int32_t Y) const
{
	if (Hidden()) return;
	DrawPicture(X, Y, pics_[0]);
}

} // namespace orvel

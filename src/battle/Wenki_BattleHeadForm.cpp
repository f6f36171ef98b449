// The character head window.
#include "battle/Wenki_BattleHeadForm.h"

#include <utility>

#include "actors/Kestu_Human.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "ui/UiServices.h"

namespace orvel {

// Draws a framed portrait box on behalf of other windows. SetCharacter stores the character and
// reads the portrait's first frame to size the box; UpdateHead later draws from those stored
// fields at the current Left and Top, and draws nothing while PicNo is 0. Both pick the sprite set
// through HeadSpriteSet, so the portrait measured is the one drawn. Preview only carries motion,
// position, colours and body type into the sprite drawing.
TWenki_BattleHeadForm *Wenki_BattleHeadForm = nullptr;

namespace {

// Holds kinds 1 to 3 only: kind 4 has no frame and kind 5 names its picture directly, so neither
// may index this table.
constexpr const char *kHeadFramePics[] = { "", "FriendFrame_1", "EnemyFrame_1", "EnemyFrame_2" };
constexpr const char *kHeadBackPics[]
    = { "", "test_bkpic_1", "BattleHeadBack_1", "sky_pic_2", "sky_pic_2", "BattleHeadBack_1" };
constexpr std::int32_t kHeadMotion = 35;

// The sprite set that draws a portrait; nullptr when none does. A player's portrait
// numbers (4601, 4641 and on; 5601, 5641) lie in the head model sets of the two body
// families, not in their body sets.
Trole_show *HeadSpriteSet(std::int32_t picNo, bool useSpriteSet)
{
	if (!useSpriteSet) return SpriteSetForPicture(picNo);
	const std::int32_t thousands = picNo / 1000;
	// 4601 / 1000 is 4 and takes "004f", 5641 gives 5 and takes "005f"; other thousands have no
	// head set.
	if (thousands != 4 && thousands != 5) return nullptr;
	return RoleShowForPicNo(picNo, thousands == 4 ? "004f" : "005f");
}

void DrawHeadPic(const char *name, std::int32_t x, std::int32_t y)
{
	const std::int32_t pic = UiPicIndex(name);
	if (pic >= 0) UiDrawPic(pic, x, y);
}

} // namespace

TWenki_BattleHeadForm::TWenki_BattleHeadForm()
    : Preview(std::make_unique<THuman>(-2))
{
	ClassText = "TWenki_BattleHeadForm";
	Setup("", 300, 300, 126, 150);
}

TWenki_BattleHeadForm::~TWenki_BattleHeadForm()
{
	if (Wenki_BattleHeadForm == this) Wenki_BattleHeadForm = nullptr;
}

std::int32_t TWenki_BattleHeadForm::NormalisedFrameKind(std::int32_t kind)
{
	if (kind < 2) return 1;
	// 0 and negatives have become 1 above, 6 becomes 3 here, and 2, 4 and 5 pass unchanged, so the
	// result stays within the six background entries.
	if (kind >= 3 && kind != 4 && kind != 5) return 3;
	return kind;
}

bool TWenki_BattleHeadForm::SetCharacter(
    std::int32_t picNo, std::int32_t frameKind, std::string name, const LookDigits &looks, bool useSpriteSet)
{
	if (picNo <= 0) return false;
	// From here the new character is stored even if the result is false; the box then keeps its
	// former size.
	PicNo = picNo;
	FrameKind = frameKind;
	Name = std::move(name);
	Looks = looks;
	UseSpriteSet = useSpriteSet ? 1 : 0;
	Preview->Motion = kHeadMotion;
	Trole_show *set = HeadSpriteSet(picNo, useSpriteSet);
	if (set == nullptr) return false;
	// The sprite files keep no frame names: the portrait is the motion's first frame when
	// it holds a picture.
	if (!set->ReadFrame(picNo, 0, kHeadMotion) || set->CurrentFrame.HasPicture == 0) return false;
	// UpdateHead takes the 26 off again: a frame 90 high gives a box of 116 and a portrait area of
	// 90.
	SetSize(106, set->FrameHeight + 26);
	return true;
}

void TWenki_BattleHeadForm::UpdateHead(bool dim)
{
	if (PicNo == 0) return;
	const std::int32_t L = Left, T = Top, W = Width, H = Height;
	Preview->ScreenX = L + 63 - (118 - (W - 6)) / 2;
	Preview->ScreenY = T + 96 - (118 - (H - 26) - 1);
	Preview->PartColour2 = Looks;
	// Preview is reused, so the body type of an earlier sprite set portrait is cleared first.
	Preview->BodyType = 0;
	const std::int32_t kind = NormalisedFrameKind(FrameKind);
	if (kind >= 1 && kind <= 3)
		DrawHeadPic(kHeadFramePics[kind], L - 1, T - 13);
	else if (kind == 5)
		DrawHeadPic("EnemyFrame_2", L - 1, T - 13);
	const std::int32_t back = UiPicIndex(kHeadBackPics[kind]);
	if (back >= 0) UiDrawPicPart(back, L + 3, T + 10, 0, 0, W - 3, H - 26);
	if (Trole_show *set = HeadSpriteSet(PicNo, UseSpriteSet != 0)) {
		if (UseSpriteSet != 0) Preview->BodyType = PicNo / 1000 == 4 ? 3 : 4;
		std::uint8_t frameCount = 0, frame = 0;
		set->Draw(PicNo, Preview->Motion, frameCount, frame, *Preview, 1, 255, 1, 255, 0, false, 0, 0);
	}
	if (kind == 3) DrawBorder();
	// Centres the name at 8 pixels a character: 5 characters in a width of 106 start at 33.
	UiTextBox(L + (W - 8 * static_cast<std::int32_t>(Name.size())) / 2, T + H - 14, 2, 0, 0xFFFFFF, 80, 24, Name);
	// The veil ends at T + H - 16, above the name at T + H - 14, which stays bright.
	if (dim) UiFillRectAlpha(MainSurface(), L + 3, T + 10, W - 6, H - 26, 0x0A0A0A, 100);
}

void TWenki_BattleHeadForm::DrawBorder()
{
	const std::int32_t L = Left, T = Top, W = Width, H = Height;
	const std::int32_t up = UiPicIndex("MiniMap_UpBound"), low = UiPicIndex("120Head_LowBound");
	const std::int32_t right = UiPicIndex("MiniMap_RightBound"), left = UiPicIndex("MiniMap_LeftBound");
	for (std::int32_t i = 1; up >= 0 && i <= W / 5 - 3; ++i)
		UiDrawPic(up, L + 10 + 5 * (i - 1), T + 7);
	if (low >= 0) {
		for (std::int32_t i = 1; i <= (W - 22) / 8; ++i)
			UiDrawPic(low, L + 11 + 8 * (i - 1), T + H - 16);
		// Whole tiles rarely fill the edge, so one more is set against the right end, overlapping
		// the last.
		UiDrawPic(low, L + W - 18, T + H - 16);
	}
	const std::int32_t n = H / 5 - 4;
	for (std::int32_t i = 1; right >= 0 && i <= n; ++i)
		UiDrawPic(right, L + W - 3, T + 10 + 5 * (i - 1));
	for (std::int32_t i = 1; left >= 0 && i <= n - 1; ++i)
		UiDrawPic(left, L, T + 11 + 5 * (i - 1));
	DrawHeadPic("MiniMap_LeftUp", L, T + 6);
	DrawHeadPic("120Head_LeftDown", L, T + H - 16);
	DrawHeadPic("120Head_RightDown", L + W - 11, T + H - 16);
	DrawHeadPic("MiniMap_RightUp", L + W - 34, T + 3);
}

} // namespace orvel

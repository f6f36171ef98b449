// The prompts and goal marks over the battle field (battle engine): the view button and its
// "Click to attack", the "Select target" note at the pointer, the goal target marks on
// fighters and structures, the angle icons and the fighters' front parts.
#include <string_view>

#include "battle/TFightField.h"
#include "battle/TFightManage.h"

namespace orvel {

namespace {

// The button picture holds three frames stacked vertically, so one frame is a third of its height.
constexpr std::int32_t kViewButtonFrames = 3;
constexpr std::int32_t kGoalMarkFrames = 2;
constexpr std::int32_t kWhite = 16777215;
constexpr std::int32_t kAngleFrames = 4;
// The order matters: DrawFighterIcon stores name k at entry k + 1, so icon 1 is Icon_Angle_B and
// icon 4 is Icon_Angle_Y.
constexpr std::string_view kAngleIconNames[] = { "Icon_Angle_B", "Icon_Angle_R", "Icon_Angle_G", "Icon_Angle_Y" };

} // namespace

// Over the fighter's name label, where its figure is drawn: its step offsets and lift count.
ScreenPoint TFightField::HeadPoint(std::int32_t Slot)
{
	if (Slot < 1 || Slot >= FieldSlots) return {};
	TFightHum &f = Fighter(Slot);
	return { f.ScrollOffsetX() + f.PosX, f.LiftY() + f.PosY - f.LabelHeight - 55 };
}

bool TFightField::AttackPromptShown() const
{
	// DrawViewButton and DrawAttackPrompt share this test, so the button and its text appear and
	// vanish together.
	if (ActingSlot < 1 || RoundState[4] == 0 || TurnFlags[0] != 0 || PromptOff != 0) return false;
	if (PromptSlot < 1 || PromptSlot >= FieldSlots) return false;
	const TFightHum &f = Fighter(PromptSlot);
	return f.Id != 0 && f.Active != 0;
}

void TFightField::DrawViewButton()
{
	if (!AttackPromptShown()) return;
	// The lookup is repeated on each draw while the index is -1, so a picture that becomes
	// available later is picked up.
	if (PicViewButton == -1) PicViewButton = host_.PicIndex("Btn_View_3");
	if (PicViewButton == -1) return;
	const std::int32_t w = host_.PicWidth(PicViewButton), h = host_.PicHeight(PicViewButton) / kViewButtonFrames;
	const ScreenPoint head = HeadPoint(PromptSlot);
	const TFightHum &f = Fighter(PromptSlot);
	// The remainder keeps the source rectangle inside the sheet however far the counter has run:
	// frame 7 shows row 1.
	host_.DrawPic(PicViewButton, head.X - w / 2, head.Y + GetCellLift(f.CellX, f.CellY),
	    { 0, (ViewButtonFrame % kViewButtonFrames) * h, w, h });
}

void TFightField::DrawAttackPrompt()
{
	if (!AttackPromptShown()) return;
	if (PicViewButton == -1) PicViewButton = host_.PicIndex("Btn_View_3");
	const std::int32_t w = host_.PicWidth(PicViewButton), h = host_.PicHeight(PicViewButton) / kViewButtonFrames;
	const ScreenPoint head = HeadPoint(PromptSlot);
	host_.DrawText("Click to attack", head.X - w / 2 - 45, head.Y + 25 - h, kWhite);
}

void TFightField::DrawTargetPrompt()
{
	if (!host_.TargetLockOn() && !host_.TownTargetOn()) return;
	// A ground that is not running suppresses the note, while having no ground at all does not.
	const FieldGround *g = host_.Ground();
	if (g != nullptr && !g->Running) return;
	const ScreenPoint p = host_.Pointer();
	host_.DrawText("Select target", p.X - 25, p.Y + 32, kWhite);
}

void TFightField::DrawFighterGoalMark(std::int32_t Slot)
{
	if (Slot < 1 || Slot >= FieldSlots) return;
	if (PicGoalTarget == -1) PicGoalTarget = host_.PicIndex("Win_Target");
	if (PicGoalTarget == -1) return;
	const TFightHum &f = Fighter(Slot);
	const std::int32_t w = host_.PicWidth(PicGoalTarget), h = host_.PicHeight(PicGoalTarget) / kGoalMarkFrames;
	ScreenPoint head = HeadPoint(Slot);
	// These few ids get their mark lower down, since a larger Y is further down the screen.
	// Fighters of kind 1 or 2 are left out even if their id matches.
	if (f.Kind != 1 && f.Kind != 2) {
		if (f.Id == 20297 || f.Id == 20306) head.Y += 140;
		if (f.Id == 20520) head.Y += 60;
	}
	// The two frames are stacked: GoalTargetFrame 5 gives 5 % 2 = 1, the lower half of the
	// picture.
	host_.DrawPic(PicGoalTarget, head.X - w / 2, head.Y, { 0, (GoalTargetFrame % kGoalMarkFrames) * h, w, h });
}

void TFightField::DrawElementGoalMarks()
{
	if (PicGoalTarget == -1) PicGoalTarget = host_.PicIndex("Win_Target");
	if (PicGoalTarget == -1) return;
	const FieldGround *g = host_.Ground();
	// The ground's view offsets, as every structure position on the field.
	const std::int32_t offX = g != nullptr ? g->ViewLeft - 1664 : 0, offY = g != nullptr ? g->ViewTop - 832 : 0;
	const std::int32_t w = host_.PicWidth(PicGoalTarget), h = host_.PicHeight(PicGoalTarget) / kGoalMarkFrames;
	// Elements count from 1. The second bound keeps a large ElementCount from reading past the
	// array.
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (e.Present == 0 || e.Broken != 0 || e.Hidden != 0 || !IsDestroyTarget(i)) continue;
		const ScreenPoint p = CellToScreen(e.CellX, e.CellY);
		// Centres the mark on the element's width and puts its lower edge at HeightOffset, so the
		// mark stands above that line whatever its height.
		host_.DrawPic(PicGoalTarget, p.X - offX - ScrollX + e.Width / 2 - w / 2,
		    p.Y - offY - ScrollY + e.HeightOffset - h, { 0, (GoalTargetFrame % kGoalMarkFrames) * h, w, h });
	}
}

void TFightField::DrawFighterIcon(std::int32_t Slot, std::int32_t Icon)
{
	const std::uint8_t state = host_.PlayerBattleState();
	// With MarksActingOnly on, the icon is shown for the acting fighter alone.
	if (state == 0 || Slot < 1 || (MarksActingOnly() && Slot != ActingSlot)) return;
	if (Slot > 100 || Icon < 1 || Icon > 4) return;
	// The lookup happens once, and a missing icon stays -1 afterwards. The frame size is taken
	// from icon 1 alone, so the other three must have the same dimensions.
	if (!AngleIconsLoaded) {
		for (std::size_t k = 0; k < 4; ++k)
			AngleIcons[k + 1] = host_.PicIndex(kAngleIconNames[k]);
		if (AngleIcons[1] != -1) {
			AngleWidth = host_.PicWidth(AngleIcons[1]);
			AngleFrameHeight = host_.PicHeight(AngleIcons[1]) / kAngleFrames;
		}
		AngleIconsLoaded = true;
	}
	const std::int32_t pic = AngleIcons[static_cast<std::size_t>(Icon)];
	if (pic == -1) return;
	const ScreenPoint head = HeadPoint(Slot);
	const std::int32_t frame = AngleFrame % kAngleFrames;
	host_.DrawPic(pic, head.X - EffectWidth / 2, head.Y, { 0, frame * AngleFrameHeight, AngleWidth, AngleFrameHeight });
}

void TFightField::MirrorManagerState()
{
	// Without a manager the last mirrored values stay as they are.
	if (FightManage == nullptr) return;
	ManagerMirror = { FightManage->SelectedSlot, FightManage->ChosenSlot, FightManage->ApplyTargetNo };
}

void TFightField::DrawForeground()
{
	const FieldGround *g = host_.Ground();
	// A stopped ground skips the whole pass, including the mode text and the mission status at the
	// end.
	if (g != nullptr && !g->Running) return;
	for (std::int32_t s = NextActiveSlot(0); s < FieldSlots; s = NextActiveSlot(s)) {
		TFightHum &f = Fighter(s);
		if (f.Hidden != 0 || IsFighterHidden(s)) continue;
		f.Draw();
	}
	if (host_.HangingMode()) host_.DrawText("Hanging mode", 600, 515, kWhite);
	host_.DrawInstanceMissionStatus();
}

} // namespace orvel

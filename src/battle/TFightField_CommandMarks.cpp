// The marks over the fighters while commands are given (battle engine): the commanding
// fighter's cell mark, the warning of the final seconds ("E119"), the done mark
// ("Battle_Acted"), the retreat and waiting icons, the preview of the chosen skill's area and
// the frames that animate them.
#include "battle/TFightField.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/BattleCommandPorts.h"
#include "battle/TAttack.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "data/TFSkill.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

constexpr double kMarkFrameMs = 100;
constexpr std::int32_t kMarkFrames = 6;
// "E119" and the three icons are strips of four frames.
constexpr std::int32_t kMarkerStripMs = 100;
constexpr std::uint8_t kMarkerStripFrames = 4;

std::uint32_t MarksPlayerId() { return Player != nullptr ? Player->Id : 0; }

} // namespace

void TFightField::StepMarkFrame()
{
	if (ActingSlot == 0) return;
	const double now = FighterNowMs();
	if (now - MarkFrameStamp < kMarkFrameMs) return;
	MarkFrame = static_cast<std::uint8_t>(MarkFrame >= kMarkFrames - 1 ? 0 : MarkFrame + 1);
	MarkFrameStamp = now;
}

void TFightField::StepMarkerStrips()
{
	if (!IsTimeElapsedMs(kMarkerStripMs, EffectTick)) return;
	EffectFrame = static_cast<std::uint8_t>((EffectFrame + 1) % kMarkerStripFrames);
	WaitMarkFrame = static_cast<std::uint8_t>((WaitMarkFrame + 1) % kMarkerStripFrames);
	EffectTick = platform::Now();
}

// Frame Frame of a strip whose frames lie one under the other, W x H each.
void TFightField::DrawMarkPicture(std::int32_t Pic, TFightHum &F, bool Warning, std::int32_t W, std::int32_t H,
    std::uint8_t Frame)
{
	if (Pic == -1) return;
	const std::int32_t lift = GetCellLift(F.CellX, F.CellY);
	std::int32_t x = F.PosX - W / 2;
	std::int32_t y = 0;
	// Over the fighter's name label; the icons follow the fighter's scroll offset and lift,
	// which hold the view's already, and rise by the cell's lift once more.
	if (Warning) {
		x += 20 + F.DrawX - F.PosX - ScrollX;
		y = F.PosY - F.LabelHeight - ScrollY + (F.DrawY - F.PosY) + lift;
	} else {
		x += F.ScrollOffsetX();
		y = F.LiftY() + F.PosY - F.LabelHeight - 55 + lift;
	}
	host_.DrawPic(Pic, x, y, { 0, Frame * H, W, H });
}

void TFightField::DrawWaitIcon(std::int32_t Pic, TFightHum &F)
{
	DrawMarkPicture(Pic, F, false, ThinkWidth, ThinkFrameHeight, WaitMarkFrame);
}

void TFightField::DrawActingMark()
{
	if (host_.PlayerBattleState() == 4 || ActingSlot < 1 || ActingSlot > 100 || Countdown == -1) return;
	const TFightHum &a = Fighter(ActingSlot);
	if (a.Active == 0 || a.Commanded != 0 || a.NoSelectMark != 0) return;
	if (!IsCityWarBattle() && a.Side != OwnSide) return;
	DrawCellMarker(a.CellX, a.CellY, 1);
}

void TFightField::DrawWarnMarks()
{
	if (FinalSeconds == 0) return;
	for (std::int32_t s = 0; s <= 100; ++s) {
		TFightHum &f = Fighter(s);
		if (const TAttack *act = Actions != nullptr ? Actions->Action(s) : nullptr; act != nullptr && act->Kind == 38) continue;
		const bool kind = f.Kind == 1 || f.Kind == 2 || f.Kind == 4 || f.Kind == 9 || f.Kind == 13 || f.Kind == 15
		    || f.Kind == 24 || f.Kind == 32;
		if (f.WaitsNextTurn != 0 || !kind || f.Hp <= 0 || (f.ControlA >= 1 && f.ControlA <= 100) || f.Joined != 0)
			continue;
		DrawMarkPicture(PicEffect, f, true, EffectWidth, EffectFrameHeight, EffectFrame);
	}
}

void TFightField::DrawDoneMarks()
{
	if (ResultsArrived != 0) return;
	for (std::int32_t s = NextCommandedSlot(-1); s < FieldSlots; s = NextCommandedSlot(s)) {
		TFightHum &f = Fighter(s);
		if (f.Hp == 0 || f.Id == 0) continue;
		if ((f.Side == 1 || f.Side == 2) && f.Side != OwnSide) continue;
		if (f.Side == 4 && OwnSide != 2) continue;
		if (PicActed != -1) DrawMarkPicture(PicActed, f, true, host_.PicWidth(PicActed), host_.PicHeight(PicActed), 0);
	}
}

void TFightField::DrawRetreatMarks()
{
	if (!IsWarBattle()) return;
	for (std::int32_t s = 0; s <= 100; ++s) {
		TFightHum &f = Fighter(s);
		if (f.Hp == 0 || f.Id == 0 || !IsControlledNpc(s) || !CommandPorts().SoldierOrderedBack(s)) continue;
		DrawWaitIcon(PicRetreat, f);
	}
}

void TFightField::DrawWaitMarks()
{
	const std::int32_t own = IndexOfPlayer(static_cast<std::int32_t>(MarksPlayerId()));
	if (own == 0 || CommandPhase == 0 || ResultsArrived != 0) return;
	const std::uint8_t side = Fighter(own).Side;
	const std::uint32_t me = MarksPlayerId();
	// On a castle map the own side shows no thinking marks.
	const bool castleMap = FightManage != nullptr && FightManage->Host().OnCastleMap();
	for (std::int32_t s = 0; s <= 100; ++s) {
		TFightHum &f = Fighter(s);
		if (f.Hp == 0 || f.Id == 0 || f.NoSelectMark != 0 || f.WalkPending != 0) continue;
		if (IsControlledNpc(s) && CommandPorts().SoldierOrderedBack(s)) continue;
		if (f.Side == side && f.Commanded != 0) continue;
		// The other side is waited for; the own side's fighters still think over their commands.
		if (f.Side != side) {
			if (f.Kind == 1 || f.Kind == 2 || f.Kind == 4 || f.Kind == 24)
				DrawWaitIcon(PicWait, f);
			continue;
		}
		const bool mine = f.Kind == 1 || ((f.Kind == 4 || f.Kind == 24) && f.OwnerId == me);
		if (castleMap || mine || IsSpecialNpcFighter(f) || (!f.IsPlayer() && f.Kind != 4 && f.Kind != 24 && LocalSide == side))
			continue;
		DrawWaitIcon(PicThink, f);
	}
}

void TFightField::DrawSkillAreaPreview()
{
	AreaPreviewShown = 0;
	if (ActingSlot < 1 || ActingSlot > 100 || FSkill == nullptr) return;
	const TFightHum &a = Fighter(ActingSlot);
	if (a.ChosenSkill == 0 || IsSkill60021Group(a.ChosenSkill) || a.Commanded != 0) return;
	const std::int32_t index = FSkill->IndexOfId(a.ChosenSkill);
	if (index < 1) return;
	GridCell aim = MouseToCell(false, true);
	if (ViewOnly()) {
		const TFightManage *m = FightManage;
		if (m == nullptr || m->SelectedValid == 0 || m->SelectedSlot < 1 || m->SelectedSlot > 100
		    || Fighter(m->SelectedSlot).Active == 0)
			return;
		aim = { Fighter(m->SelectedSlot).CellX, Fighter(m->SelectedSlot).CellY };
	}
	if (!IsCellInGrid(aim.X, aim.Y)) return;
	if (!IsCellInSkillArea(*this, a.BodySize, a.CellX, a.CellY, aim.X, aim.Y, a.ChosenSkill, a.SkillLevelOf(a.ChosenSkill, false))) return;
	if (CollectSkillTargets(2, a.CellX, a.CellY, aim.X, aim.Y, a.SkillLevelOf(a.ChosenSkill, false), ActingSlot, index)) AreaPreviewShown = 1;
}

void TFightField::DrawFighterCellMarks()
{
	if (ActingSlot < 1 || ActingSlot > 100 || Fighter(ActingSlot).Walking != 0) return;
	for (std::int32_t s = NextNoSelectMarkSlot(0); s < FieldSlots; s = NextNoSelectMarkSlot(s)) {
		const TFightHum &f = Fighter(s);
		DrawCellMarker(f.CellX, f.CellY, f.NoSelectMark);
	}
}

} // namespace orvel

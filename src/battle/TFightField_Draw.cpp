// The battle field's own overlays in every frame: the round counter, the side banner, the
// marked cells, the enemy timer and the war result overlay (battle engine). The layers of the
// ground, the fighters and the battle manager are drawn by their owners around these.
#include <cstdint>
#include <cstring>
#include <string>

#include "battle/TFightField.h"
#include "battle/TNumber.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"

namespace orvel {

namespace {

constexpr std::int32_t kBannerRestY = 275;
constexpr std::int32_t kResultStepMs = 450;
constexpr std::int32_t kResultLastStepsMs = 1000;
constexpr std::string_view kEndMusic = "sound\\test_battleend_1.wav";
constexpr std::string_view kEndEffect = "sound\\test_battleend_2.wav";

std::int32_t DigitCount(std::int32_t n)
{
	std::int32_t d = 1;
	for (n = n < 0 ? -n : n; n >= 10; n /= 10)
		++d;
	return d;
}

} // namespace

std::int32_t TFightField::SidePicture(std::int32_t Side) const
{
	if (Side == 1) return IsCastleSiegeBattle() ? PicAttackSide : PicMySide;
	if (Side == 2) return IsCastleSiegeBattle() ? PicDefendSide : PicEnemySide;
	return -1;
}

std::int32_t TFightField::CurrentSidePicture() const
{
	if (!IsCastleSiegeBattle()) {
		const std::int32_t own = IndexOfPlayer(host_.PlayerId());
		const std::uint8_t state = host_.PlayerBattleState();
		if (own != 0 && state != 0 && state != 4) return Fighter(own).Side == TurnSide ? PicMySide : PicEnemySide;
	}
	return SidePicture(TurnSide);
}

void TFightField::Draw()
{
	if (ResultRunning != 0) {
		DrawWarResult();
		return;
	}
	const FieldGround *g = host_.Ground();
	Weather->DrawWave();
	if (host_.TargetLockOn() || host_.TownTargetOn()) host_.SetBaseCursor(7);
	// The ground and scene layers of the structures.
	DrawGroundObjects();
	ClearElementMarks();
	MarkElementsUnderMouse();
	DrawRuins();
	DrawRoads();
	DrawFloors();
	DrawGridOverlay();
	if (host_.PlayerBattleState() != 4) {
		DrawTrapCells();
		DrawRangeMarkers();
	}
	DrawCollapsedCells();
	DrawReactionLightsBelow();
	DrawActionLightsBelow();
	DrawAfterImages();
	DrawFighterEffects();
	DrawLayers();
	DrawStatusMotions();
	DrawActionLightsAbove();
	DrawReactionLightsAbove();
	DrawFighterBars();
	PlayDueActionSounds();
	PlayDueReactionSounds();
	DrawFighterNumbers();
	if (host_.PlayerBattleState() != 4) {
		DrawActingMark();
		DrawFighterCellMarks();
		DrawSkillAreaPreview();
	}
	DrawItemFlights();
	DrawVeil();
	// A side view would also draw an info label for every shown fighter of the other sides,
	// but what that label holds is nowhere known, so only the own side is settled here.
	if (SideView != 0 && OwnSide == 0) {
		for (std::int32_t s = 1; s < FieldSlots; ++s)
			if (Fighter(s).Id == static_cast<std::uint32_t>(host_.PlayerId())) OwnSide = Fighter(s).Side;
	}
	if (!host_.DragScrolling()) DrawPathPreview();
	MirrorManagerState();
	DrawExplosions();
	DrawHoveredInfo();
	if (HoverTipSlot > 0 && HoverTipSlot < FieldSlots) Fighter(HoverTipSlot).DrawInfoTip();
	// The warning and done marks lie under the view button, the waiting icons over it.
	DrawWarnMarks();
	DrawDoneMarks();
	DrawViewButton();
	DrawWaitMarks();
	DrawRetreatMarks();
	if (g == nullptr || g->Running) DrawRounds();
	DrawElementGoalMarks();
	DrawSideBanner();
	DrawTurnCountdown();
	DrawSkillBanner();
	DrawWeather();
	RunBattleClock();
}

void TFightField::DrawTurnCountdown() { orvel::DrawTurnCountdown(Countdown, FieldViewW, FieldViewH); }

void TFightField::DrawRounds()
{
	const std::int32_t x = 360, y = host_.CommandBarPartnerFrames() > 1 ? 60 : 10;
	host_.DrawPic(PicRoundHead, x, y, {});
	const std::int32_t head = PicRoundHead != -1 ? host_.PicWidth(PicRoundHead) : 0;
	host_.DrawNumber(Round, x + head + 6, y + 3);
	host_.DrawPic(PicRoundEnd, x + head + 13 + 18 * DigitCount(Round), y, {});
}

void TFightField::DrawSideBanner()
{
	if (SideBanner.Running == 0 || IsCityWarBattle()) return;
	const std::int32_t pic = CurrentSidePicture();
	if (pic == -1) return;
	const std::int32_t w = host_.PicWidth(pic);
	std::int32_t &x = SideBanner.X;
	if (x + w / 2 - 10 <= 400) {
		x += 100;
	} else {
		if (SideBanner.Pause < 254) ++SideBanner.Pause;
		if (SideBanner.Pause > 10) x += 100;
	}
	if (x > 1000) x = 1000;
	const bool fromRight = pic == PicMySide || pic == PicDefendSide;
	host_.DrawPic(pic, fromRight ? 800 - x - w / 2 - 50 : x, SideBanner.Y, {});
	if (x > 900) SideBanner = Banner { 0, 0, 0, kBannerRestY };
}

void TFightField::DrawTrapCells()
{
	// Cells the server closed carry the "Erase" mark until the battle ends. Few cells are
	// closed, so the grid is searched for them in the order of its cells (column by column).
	const auto &cells = TrapGrid.Cells;
	const std::uint8_t *const begin = cells.data(), *const end = begin + cells.size();
	for (const std::uint8_t *at = begin; at < end; ++at) {
		at = static_cast<const std::uint8_t *>(std::memchr(at, 1, static_cast<std::size_t>(end - at)));
		if (at == nullptr) break;
		const auto i = static_cast<std::int32_t>(at - begin);
		const std::int32_t x = i / GridRows, y = i % GridRows;
		const ScreenPoint p = CellToScreen(x, y);
		host_.DrawPic(PicTrap, p.X - ScrollX, p.Y - ScrollY + GetCellLift(x, y), {});
	}
}

void TFightField::DrawEnemyTimer()
{
	const FieldGround *g = host_.Ground();
	if (g != nullptr && !g->Running) return;
	if (CommandTimeLeft != -1 || TimerShown == 0 || RoundState[4] == 0 || EnemyTimeLeft < 0) return;
	const std::string text = "Enemy time left: " + std::to_string(EnemyTimeLeft);
	const std::int32_t y = host_.CommandBarPartnerFrames() > 1 ? 92 : 45;
	host_.DrawText(text, 415 - 3 * static_cast<std::int32_t>(text.size()), y, 16777215);
}

void TFightField::DrawWarResult()
{
	if (ResultStarted == 0) {
		// Shown once as the overlay starts.
		host_.ShowResultWindow(true);
		host_.SetBattleInterfaceShown(false);
		host_.PlayMusic(kEndMusic);
		CommandTick = platform::Now();
		ResultStarted = 1;
	}
	host_.DimScreen(175);
	const std::int32_t wait = EndCountdown >= 0 && EndCountdown <= 2 ? kResultLastStepsMs : kResultStepMs;
	if (IsTimeElapsedMs(wait, CommandTick)) {
		--EndCountdown;
		CommandTick = platform::Now();
		if (EndCountdown == 3) {
			host_.PlaySound(kEndEffect);
			host_.SetResultValue(1, ResultValues[0]);
		}
		if (EndCountdown == 2) host_.SetResultValue(2, ResultValues[1]);
	}
	if (EndCountdown < 1) {
		ResultRunning = 0;
		ResultStarted = 0;
		host_.SetBattleInterfaceShown(true);
		host_.ShowResultWindow(false);
	}
}

} // namespace orvel

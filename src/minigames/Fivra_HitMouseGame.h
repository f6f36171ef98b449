// The whack game Fivra_THitMouseGame (minigames; game 3): creatures (mice, rabbits or
// turtles by the start value) and bombs rise out of seven holes; a hammer click on a
// creature scores one, on a bomb costs three. After a countdown the 40 seconds run faster
// as they go; 30 points win, sent 3 s after the time is up.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

class Fivra_THitMouseGame : public TBaseSport {
public:
	static constexpr std::uint8_t kGame = 3;
	explicit Fivra_THitMouseGame(std::uint16_t CreatureKind);

	std::int32_t TimeLeft = 40;
	double StepTime = 0, SwingTime = 0;
	std::uint8_t State = 0; // 0 countdown, 1 playing, 2 time up, 3 over
	std::uint8_t SwingPhase = 0;
	bool EffectOn = false, Running = false;
	std::int32_t Score = 0;
	std::int32_t BackgroundPic = -1, HolePic = -1, HitEffectPic = -1, CreaturePic = -1, CreatureHitPic = -1,
	             BombPic = -1, BlastPic = -1, TimeLabelPic = -1, ScoreLabelPic = -1;
	std::int32_t CreatureFrameH = 0, CreatureW = 0, HitW = 0, HitFrameH = 0, BombFrameH = 0, BombW = 0;
	// Holes 1..7.
	std::array<std::uint8_t, 8> HoleState {}, Occupant {}, Level {}, HitFrame {};
	std::array<std::int32_t, 8> StayTime {}, RiseStep {};
	std::array<double, 8> HoleTime {};
	std::array<SportRect, 8> HolePos {}; // Left, Top only
	std::int32_t PreCount = 4;
	std::uint8_t Family = 1; // 0 mice, 1 rabbits, 2 turtles

	void UpdateFrame();
	void DrawFrame();
	void Quit(std::uint8_t Won);
	void MouseUp(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	bool PointOnOccupant(std::uint8_t AOccupant, std::uint8_t ALevel, int hole, std::int32_t X, std::int32_t Y) const;
	void SetDifficulty();
	void SpawnStep();

private:
	void ClockStep();
	void HoleStep();
	void SwingStep();
	void CountdownStep();
	void StartHole(int hole);
	void DrawFrameOf(std::int32_t pic, std::int32_t w, std::int32_t frameH, int n, std::int32_t x, std::int32_t y);
	SportHost &host_;
};

void RegisterHitMouseGame(SportRegistry &games);

} // namespace orvel

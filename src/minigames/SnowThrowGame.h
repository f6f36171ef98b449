// The snowball fight TSnowThrowGame (minigames; game 31, explained as 32 on the pillow-fight
// stages 11000 and 12000): three against three across a diagonal. The player holds the
// button on the own figure, drags it within the own half and lets go to throw; allies and
// enemies wind up, walk and throw at random. All enemies out wins, the own figure out loses.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/Fivra_ThrowGame.h"

namespace orvel {

class SportRegistry;

namespace snowgame {

struct TBall {
	std::int32_t X = 0, Y = 0, StartX = 0, StartY = 0, TargetX = 0, TargetY = 0, Height = 0;
	std::uint8_t State = 0; // 0 free, 1 flying, 2 hit effect, 3 splash effect
	double ThrowTime = 0, DescentTime = 0;
	bool Descending = false;
	std::uint8_t Side = 0, Thrower = 0;
};

// The own half a dragged figure or a walking ally stays in: for a y the x range.
std::int32_t OwnMinX(std::int32_t y);
std::int32_t OwnMaxX(std::int32_t y);

} // namespace snowgame

class TSnowThrowGame : public TBaseSport {
public:
	static constexpr std::uint8_t kGame = 31, kPillowWindow = 32;

	TSnowThrowGame();

	std::array<throwgame::TFighter, 4> OwnFigures {}, EnemyFigures {}; // 1..3
	std::array<std::int32_t, 11> CountdownPics {}; // 1..5 "Start", 6..10 "Ready"
	std::uint8_t OwnCount = 0, EnemyCount = 0;
	std::uint8_t State = 0; // 0 over, 1 ready, 2 countdown, 3 playing
	std::int32_t Countdown = 0;
	double CountdownTime = 0;
	std::int32_t HeartPic = -1, BackgroundPic = -1, BallPic = -1, HitEffectPic = -1, SplashEffectPic = -1,
	             PowerBarPic = -1;
	std::uint8_t PlayerIndex = 0;
	bool AllyAIOn = false, Holding = false;
	std::uint8_t Charge = 0;
	double ChargeTime = 0;
	std::int32_t GrabX = 0, GrabY = 0;
	std::array<snowgame::TBall, 51> Balls {}; // 1..50
	std::uint8_t BallsInAir = 0, NextBall = 0;
	std::array<std::uint8_t, 56> DrawOrder {};
	double EndTime = 0;
	std::uint32_t PlayerId = 0;
	std::int32_t StageKind = 0;
	bool Won = false, Running = false, MusicStarted = false;

	void Reset(std::uint16_t AStageKind, std::uint8_t StartByte, std::uint8_t CostumeByte);
	void StartCountdown();
	void Quit(std::uint8_t AWon);
	void UpdateFrame();
	void DrawFrame();
	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;

	void ThrowBall(std::uint8_t Thrower, std::uint8_t Side, std::uint8_t Strength);
	bool BallHitsFigure(const snowgame::TBall &ball, const throwgame::TFighter &figure) const;
	void AIWalkTarget(std::uint8_t Side, throwgame::TFighter &figure);
	static int OwnSlot(int i) { return i; }
	static int EnemySlot(int i) { return 10 + i; }

private:
	bool SetupOwnTeam(std::uint8_t CostumeByte);
	void SetupEnemyTeam();
	void DressUp(SportFigure &look) const;
	void ChargeStep();
	void ReleaseStep();
	void HitStep();
	void Hit(std::size_t slot, throwgame::TFighter &figure, bool enemy, int index);
	void RunAI(std::uint8_t Side);
	void AIThrow(int i, std::uint8_t Side);
	void AIWalk(int i, std::uint8_t Side);
	void RecoverOwnTeam();
	void FlyBalls();
	void LandBalls();
	void SortDrawOrder();
	void EndCheck();
	throwgame::TFighter &Fighter(std::uint8_t side, int i) { return side == 1 ? OwnFigures[i] : EnemyFigures[i]; }
	int SlotOf(std::uint8_t side, int i) const { return side == 1 ? OwnSlot(i) : EnemySlot(i); }

	SportHost &host_;
	bool decided_ = false;
};

void RegisterSnowThrowGame(SportRegistry &games);

} // namespace orvel

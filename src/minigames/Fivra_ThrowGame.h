// The ball-throwing team game Fivra_TThrowGame (minigames; game 1): up to four against four
// on a side view; the player walks the own figure by pressing in the own area and throws by
// holding the button on it. Allies and enemies wind up, walk and throw at random. A ball
// costs a figure of the other side a heart; all enemies out wins, the own figure out loses.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

namespace throwgame {

struct TBall {
	std::int32_t X = 0, Y = 0, TargetX = 0, TargetY = 0, DX = 0, DY = 0, Height = 0, Length = 0;
	std::uint8_t State = 0; // 0 free, 1 flying, 2 hit effect, 3 landing effect
	double TimeX = 0, TimeY = 0;
	std::uint8_t Side = 0, Thrower = 0;
};

// A figure of either side: its screen position, its drawing and its behaviour.
struct TFighter {
	std::int32_t X = 0, Y = 0, WalkTargetX = 0, WalkTargetY = 0;
	std::uint8_t Motion = 0, HeldFrame = 255, Costume = 0;
	std::uint8_t State = 0, Hearts = 3, Action = 0;
	double StunTime = 0, AITime = 0, ThrowTime = 0, WalkTimeX = 0, WalkTimeY = 0;
	std::int32_t WalkDX = 0, WalkDY = 0, AIInterval = 1000;
	// The skill-motion fields the snowball fight keeps (Look.SkillPose set): the base
	// motion, the frame range code and the animation flag.
	std::uint8_t BaseMotion = 0, FrameRange = 0;
	bool Animated = false;
	SportFigure Look {};
	// Shows a motion as both the motion and the base motion.
	void Pose(std::uint8_t motion)
	{
		Motion = motion;
		BaseMotion = motion;
	}
};

// One step of a walk or a flight: each axis has its own step time, the axis with the
// larger distance moves by its full step, the other in proportion; both stop at the target.
void MoveToward(double now, std::int32_t &x, std::int32_t &y, double speed, double &timeX, double &timeY,
    std::int32_t dx, std::int32_t dy, std::int32_t targetX, std::int32_t targetY);
// A walk has arrived when the remaining distance on its longer axis (x when even) is below 1.
bool WalkArrived(const TFighter &figure);
// The motions of a walk: to the left, to the right, and the stand of each side.
struct WalkPoses {
	std::uint8_t left, right, ownStand, enemyStand;
};
// Starts the walk to the figure's chosen target (its state goes from 0 to 2).
void StartWalk(SportHost &host, TFighter &figure);
// One step of a started walk; on arrival the figure stands again (state 0) and the answer is true.
bool StepWalk(SportHost &host, TFighter &figure, bool own, const WalkPoses &poses);
// The nearest integer, halves to even.
std::int32_t RoundEven(double value);
// At least ms since the timer, which then restarts.
bool TimePassed(const SportHost &host, double &timer, double ms);
// A figure of the two ball games: lying once out of hearts (held on frame 1 once lyingAt
// says so), drawn with its hearts above it.
void DrawFighter(SportHost &host, int slot, TFighter &figure, std::uint8_t down, bool byFrameCount, std::int32_t heart);
// The charge bar beside a figure: the frame, and a filling 2 pixels a step.
void DrawPowerBar(SportHost &host, std::int32_t pic, const TFighter &figure, std::uint8_t charge);

} // namespace throwgame

class Fivra_TThrowGame : public TBaseSport {
public:
	static constexpr std::uint8_t kGame = 1;

	Fivra_TThrowGame();

	std::array<throwgame::TFighter, 5> OwnFigures {}, EnemyFigures {}; // 1..4
	std::uint8_t OwnCount = 0, EnemyCount = 0;
	std::uint8_t State = 0; // 0 not running or decided, 1 playing
	std::int32_t HeartPic = -1, BallPic = -1, HitEffectPic = -1, LandEffectPic = -1, PowerBarPic = -1;
	std::array<std::int32_t, 3> LayerPics { -1, -1, -1 };
	std::array<std::int32_t, 2> LayerY {};
	std::uint8_t PlayerIndex = 0;
	SportRect OwnArea { 500, 430, 800, 550 }, EnemyArea { 0, 430, 300, 550 };
	bool AllyAIOn = false, Pressed = false, Released = false, ThrowPose = false;
	std::uint8_t Charge = 0;
	double ChargeTime = 0, PoseTime = 0, PlayerWalkTimeX = 0, PlayerWalkTimeY = 0;
	std::int32_t PressX = 0, PressY = 0, PlayerWalkDX = 0, PlayerWalkDY = 0;
	std::array<throwgame::TBall, 51> Balls {}; // 1..50
	std::uint8_t BallsInAir = 0, NextBall = 0;
	std::array<std::uint8_t, 58> DrawOrder {};
	std::uint8_t DrawCount = 0;
	double EndTime = 0;
	std::uint32_t PlayerId = 0, EnemyNpcId = 0;
	bool Won = false, Running = false, MusicStarted = false;

	void Reset(std::uint16_t AEnemyNpcId, std::uint8_t StartByte, std::uint8_t Stage);
	void Quit(std::uint8_t AWon);
	void UpdateFrame();
	void DrawFrame();
	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;

	void ThrowBall(std::uint8_t Thrower, std::uint8_t Side, std::uint8_t Strength);
	bool BallHitsFigure(const throwgame::TBall &ball, const throwgame::TFighter &figure) const;
	// The figure slots the host draws: own 1..4, enemies 11..14.
	static int OwnSlot(int i) { return i; }
	static int EnemySlot(int i) { return 10 + i; }

private:
	bool SetupOwnTeam(std::uint8_t Stage);
	void SetupEnemyTeam();
	void LoadStage(std::uint8_t Stage);
	void SetBallTarget(throwgame::TBall &ball);
	void ChargeStep();
	void ReleaseStep();
	void ThrowPoseStep();
	void WalkStep();
	void HitStep();
	void Hit(throwgame::TBall &ball, throwgame::TFighter &figure, bool enemy);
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

void RegisterThrowGame(SportRegistry &games);

} // namespace orvel

// The ski obstacle race TSport_ObstacleRace (minigames; game 43): a skier at the bottom of
// a scrolling road follows the pointer sideways past snowmen, stones and trees. A crash or
// leaving the road costs a life and the speed; the finish after 14,820 pixels wins, the
// lives or the 40 seconds running out lose.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

namespace ski {

// The skier (kind 1) or an obstacle: 2 walking snowman, 3 standing snowman, 4 stone,
// 5 tree, 6 second tree; 0 empty.
struct TObstacleRace_Object {
	std::uint8_t Kind = 0;
	std::array<std::int32_t, 9> Pics {}; // 1..8
	SportRect DrawRect {}, HitRect {};
	std::uint8_t Frame = 0;
	std::int32_t CentreX = 0, CentreY = 0, Width = 0, Height = 0;
	std::uint8_t Drift = 0;
	bool EffectOn = false;
	std::uint8_t ChaseSteps = 0;
	bool Visible = true;
	std::uint8_t Pose = 0; // 0 inactive, 1 riding, 5..8 the skier's fall
	double AnimTime = 0;

	void Setup(SportHost &host, std::uint8_t AKind, std::int32_t X, std::int32_t Y);
	void Place(std::int32_t X, std::int32_t Y, std::int32_t AHeight, std::int32_t AWidth);
};

// The corners of box, each moved inset inwards, that lie in area: 1 top left, 2 bottom
// left, 4 top right, 8 bottom right.
std::uint8_t RectCornersInRect(const SportRect &area, const SportRect &box, std::int32_t inset);

// Free x draws for a new obstacle before that spawn is skipped.
inline constexpr int kSpawnTries = 50;

} // namespace ski

class TSport_ObstacleRace : public TBaseSport {
public:
	static constexpr std::uint8_t kGame = 43;
	TSport_ObstacleRace();

	SportRect RoadRect { 170, 0, 590, 600 };
	std::int32_t BackgroundPic = -1, StartPic = -1, EndPic = -1, LifePic = -1, DigitsPic = -1, RoadPic = -1;
	std::uint8_t State = 0; // 0 waiting, 1 countdown, 2 racing, 3 lost, 4 won
	double Now = 0, CountTime = 0, EndTime = 0, StepTime = 0, PaceTime = 0, SpawnTime = 0, CrashTime = 0,
	       SpeedUpTime = 0;
	std::int32_t Countdown = 3, Marker = 550, SkierX = 338, SkierY = 488, ScreenHeight = 600, RoadHeight = 0;
	std::int32_t Distance = 0, StartY = 500, EndY = 0, StartShowLimit = 540, EndShowLimit = 72;
	std::uint8_t TimeLeft = 40, Lives = 3;
	std::int32_t Speed = 10;
	ski::TObstacleRace_Object Skier;
	std::array<ski::TObstacleRace_Object, 7> Obstacles {}; // 1..6

	void Reset();
	void Finish(std::uint8_t Won);
	void Abandon() { Finish(0); }
	void UpdateFrame();
	void DrawFrame();
	void Spawn();
	static int EffectSlot(int object, std::uint8_t kind) { return 500 + 10 * object + kind; }

private:
	bool TimePassed(double &timer, double ms);
	void CrashAndSpeedStep();
	void Steer();
	void Collide();
	void MoveObstacles();
	void StepSkierFrame();
	void DrawObject(const ski::TObstacleRace_Object &object);
	void DrawEffect(int slot, ski::TObstacleRace_Object &object);

	SportHost &host_;
};

void RegisterObstacleRaceGame(SportRegistry &games);

} // namespace orvel

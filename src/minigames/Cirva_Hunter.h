// The shooting galleries (minigames): the hunting game TSport_Hunter (game 4) and, on the
// same frame, the robot game TSport_Robot (game 23, SportRobot.h). Targets appear, wander,
// and after ten wanderings charge at the player; one that arrives attacks for a life. The
// player shoots with the mouse: 50 hit points off everything under the pointer. Thirty time
// units of 50 frames survived win; three lives lost lose. The result goes out once.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;
struct SportRow;

namespace gallery {

// An animal or a robot, in screen pixels.
struct TRole {
	std::uint32_t Npc = 0;
	std::int32_t Kind = 0; // tally index 0..
	double Speed = 0.1;
	std::int32_t X = 0, Y = 0, TargetX = 0, TargetY = 0;
	std::uint8_t Motion = 0, Zoom = 10;
	bool Arrived = false, Pointed = false;
	double MoveClock = 0;
	bool Dead = false;
	std::int32_t Removal = 0, FullHp = 50, Hp = 50, Wander = 10, Attack = 5;
	bool Charging = false;
	// Robots: the motion the thruster last started for, and a felled robot no longer drawn.
	std::int32_t LastMotion = 0;
	bool Hidden = false;
};

// THuman.FaceTarget's eight facings (0 up, 2 left, 4 down, 6 right, odd the diagonals);
// the current facing when the target is the position.
std::uint8_t FacingToward(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty, std::uint8_t current);

// One move step of elapsed ms at the role's speed; true when it jumped onto the target.
// The larger axis moves by the step, the other in proportion.
enum class MoveResult { AtTarget, Jumped, Stepped };
MoveResult StepToTarget(TRole &role, double now);

// The four-frame hit flash of "S10151" (100 by 100 frames, added at level 25): one frame a
// call at (x, y) until the fifth call ends it.
void StepHitFlash(SportHost &host, std::int32_t pic, std::int32_t &frame, bool &shown, std::int32_t x, std::int32_t y);

} // namespace gallery

class TShootingGallery : public TBaseSport {
public:
	std::array<std::unique_ptr<gallery::TRole>, 51> Roles {}; // 1..50
	std::int32_t SightX = 0, SightY = 0, ShotX = 0, ShotY = 0, ShotFrame = 0;
	bool ShotShown = false;
	std::int32_t RoleCount = 0, FrameCount = 0;
	std::vector<std::int32_t> Tallies;
	std::int32_t TimeLeft = 30, Score = 0, EndDelay = 100;
	bool Ending = false, Started = false, Alarm = false, ResultSent = false;
	std::int32_t Lives = 3;
	std::int32_t ShakeX = 0, ShakeY = 0;
	std::uint8_t ShakePhase = 0;
	std::int32_t HeartPic = -1, SightPic = -1, ScoreLabelPic = -1, TimeLabelPic = -1, LifeLabelPic = -1, BarPic = -1,
	             DigitPic = -1;

	void Start();
	void Process();
	void Draw();
	void Quit();
	void GameMouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y);
	void GameMouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y);
	void ShakeStep();
	// The spawn period: every max(40, 65 - count) frames while fewer than 50 came.
	std::int32_t SpawnPeriod() const { return std::max(40, 65 - RoleCount); }

protected:
	TShootingGallery(std::uint8_t game, std::size_t kinds, std::int32_t endDelay);
	~TShootingGallery() override;

	// What the two galleries do their own way.
	virtual void Place(std::size_t slot, bool counted) = 0;
	virtual void Fell(std::size_t slot) = 0;
	virtual void WanderTarget(gallery::TRole &role) = 0;
	virtual void MoveRole(std::size_t slot) = 0;
	virtual void DrawStage(std::int32_t ox, std::int32_t oy) = 0;
	virtual void DrawRole(std::size_t slot, std::int32_t ox, std::int32_t oy) = 0;
	virtual void DrawShot(std::int32_t ox, std::int32_t oy) = 0;
	virtual void StartShot() = 0;
	virtual std::int32_t RemovalPeriod() const = 0;
	virtual void ChargeTarget(gallery::TRole &role) = 0;

	void UpdateRoles();
	// The hit-point bar over a role and its figure, which notes whether the pointer lies on it.
	void DrawBarAndFigure(std::size_t slot, std::int32_t ox, std::int32_t oy);
	// One attack tick every 10 frames: the first costs a life, the fifth ends the attack.
	void AttackTick(gallery::TRole &role, std::uint8_t restZoom);
	SportFigure FigureOf(const gallery::TRole &role, std::int32_t ox, std::int32_t oy) const;

	SportHost &host_;
	std::uint8_t game_;
};

class TSport_Hunter : public TShootingGallery {
public:
	static constexpr std::uint8_t kGame = 4;
	TSport_Hunter();

	std::int32_t BackgroundPic = -1, BackPic = -1, FrontPic = -1, ShotPic = -1, AttackPic = -1;

	void MoveToTarget(gallery::TRole &role);
	static const std::array<std::uint32_t, 7> kKindDraw;

protected:
	void Place(std::size_t slot, bool counted) override;
	void Fell(std::size_t slot) override;
	void WanderTarget(gallery::TRole &role) override;
	void MoveRole(std::size_t slot) override;
	void DrawStage(std::int32_t ox, std::int32_t oy) override;
	void DrawRole(std::size_t slot, std::int32_t ox, std::int32_t oy) override;
	void DrawShot(std::int32_t ox, std::int32_t oy) override;
	void StartShot() override;
	std::int32_t RemovalPeriod() const override { return 50; }
	void ChargeTarget(gallery::TRole &role) override;
};

void RegisterHunterGame(SportRegistry &games);
// A gallery's row: the start button, leave, exit, the mouse and the frame hooks.
void RegisterGalleryRow(SportRegistry &games, std::uint8_t game, SportRow row);

} // namespace orvel

// The robot shooting game.
#include "minigames/SportRobot.h"

#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

namespace {

// Runs the flying robots of a shooting gallery: places them, moves and turns them toward a target,
// draws them with thruster flames and blows them up. Place picks an entry of the tables below, and
// that index stays in the role's Kind, by which Fell keeps its tally. Movement happens while
// drawing: DrawRole calls MoveRole, whose FaceTarget sets a motion from 72 up, and
// DrawWithThruster picks the flame by that motion. The shot is separate and follows the pointer.
struct RobotKind {
	double speed;
	std::int32_t hp;
};
constexpr std::array<RobotKind, 8> kRobotKinds { { { 0.10, 50 }, { 0.12, 50 }, { 0.16, 50 }, { 0.18, 50 }, { 0.14, 50 },
	{ 0.18, 50 }, { 0.28, 250 }, { 0.18, 250 } } };
constexpr std::size_t kFastEntry = 6; // 17012
constexpr std::uint8_t kRobotStand = 20, kRobotFallen = 80, kRobotRest = 8, kRobotAttackZoom = 15;

struct Thruster {
	std::string_view effect;
	std::int32_t dx, dy;
	bool before;
};
// Indexed by Motion - 72, so the order must match the directions FacingToward returns. An entry
// with before set has its flame drawn first, under the robot.
constexpr std::array<Thruster, 8> kThrusters { { { "s10250u", 5, 65, false }, { "s10250lu", 30, 60, false },
	{ "s10250l", 30, 50, false }, { "s10250ld", 15, 50, true }, { "s10250d", 5, 65, true },
	{ "s10250rd", -20, 45, true }, { "s10250r", -30, 50, false }, { "s10250ru", -30, 60, false } } };

} // namespace

// Random(7) over eight entries: the last, 17013, never comes.
const std::array<std::uint32_t, 8> TSport_Robot::kKinds { 17002, 17003, 17028, 17029, 17008, 17009, 17012, 17013 };

TSport_Robot::TSport_Robot(std::uint16_t AStage)
    : TShootingGallery(kGame, kKinds.size(), 50)
    , Stage(AStage)
{
	// DrawStage makes the same choice: this background goes through DrawJpgPic and the cockpit's
	// through DrawPic, so the two tests must change together.
	if (Stage != kCockpitStage) {
		BackgroundPic = SportFindJpgPicOrFile(host_, "Bgp10007");
		OverlayPic = SportFindPicOrFile(host_, "shootrobot2");
	} else {
		BackgroundPic = SportFindPicOrFile(host_, "shootrobot");
		OverlayPic = SportFindPicOrFile(host_, "shootrobot1");
	}
	CrackPic = SportFindPicOrFile(host_, "attbroke");
}

void TSport_Robot::WanderTarget(gallery::TRole &r)
{
	r.TargetX = 50 + host_.Random(750);
	r.TargetY = 50 + host_.Random(450);
}

void TSport_Robot::ChargeTarget(gallery::TRole &r)
{
	r.TargetX = 400;
	r.TargetY = 500;
}

void TSport_Robot::Place(std::size_t slot, bool counted)
{
	auto r = std::make_unique<gallery::TRole>();
	std::size_t kind = static_cast<std::size_t>(host_.Random(7));
	// FastCount rises only for counted robots of this entry. The fourth one takes it to 4, which
	// is set back to 3, and the robot becomes entry 0 instead.
	if (counted && kind == kFastEntry && ++FastCount > 3) {
		FastCount = 3;
		kind = 0;
	}
	r->Kind = static_cast<std::int32_t>(kind);
	r->Npc = kKinds[kind];
	r->Speed = kRobotKinds[kind].speed;
	r->FullHp = r->Hp = kRobotKinds[kind].hp;
	r->Zoom = kRobotRest;
	r->X = 50 + host_.Random(750);
	r->Y = 100 + host_.Random(400);
	r->MoveClock = host_.Now();
	WanderTarget(*r);
	host_.ForgetFigure(static_cast<int>(slot));
	Roles[slot] = std::move(r);
}

void TSport_Robot::Fell(std::size_t slot)
{
	gallery::TRole &r = *Roles[slot];
	r.Dead = true;
	r.Removal = 10;
	host_.SetLightFrame(ExplosionSlot(slot, 1), 0);
	host_.SetLightFrame(ExplosionSlot(slot, 2), 1);
	r.Hidden = false;
	r.Motion = kRobotFallen;
	host_.PlaySound("sound\\SEB0053.wav");
	++Tallies[static_cast<std::size_t>(r.Kind)];
}

void TSport_Robot::MoveToTarget(gallery::TRole &r)
{
	const gallery::MoveResult moved = gallery::StepToTarget(r, host_.Now());
	if (moved == gallery::MoveResult::AtTarget) {
		r.Motion = kRobotStand;
		r.Arrived = true;
	} else if (moved == gallery::MoveResult::Jumped && r.Y <= 300) {
		// Robots fly above the line but settle on it.
		r.Y = 300;
		// Without this FaceTarget would turn the robot toward a height it has given up.
		r.TargetY = 300;
		r.Arrived = true;
	}
}

void TSport_Robot::FaceTarget(gallery::TRole &r)
{
	// At the target the motion is left alone, which keeps the standing motion MoveToTarget has
	// just set.
	if (r.X == r.TargetX && r.Y == r.TargetY) return;
	r.Motion = static_cast<std::uint8_t>(72 + gallery::FacingToward(r.X, r.Y, r.TargetX, r.TargetY, 0));
}

void TSport_Robot::MoveRole(std::size_t slot)
{
	gallery::TRole &r = *Roles[slot];
	// Once the game is ending the robots stay where they are but still face their targets.
	if (!Ending) MoveToTarget(r);
	FaceTarget(r);
}

void TSport_Robot::DrawWithThruster(std::size_t slot, std::int32_t ox, std::int32_t oy)
{
	gallery::TRole &r = *Roles[slot];
	if (r.Motion < 72 || r.Motion > 79) {
		DrawBarAndFigure(slot, ox, oy);
		return;
	}
	const int light = ThrusterSlot(slot, r.Motion);
	if (r.LastMotion != r.Motion) {
		r.LastMotion = r.Motion;
		host_.SetLightFrame(light, 0);
	} else if (host_.LightFinished(light)) {
		// A repeat goes on from frame 1, while a change of motion starts the new flame at frame 0.
		host_.SetLightFrame(light, 1);
	}
	const Thruster &t = kThrusters[static_cast<std::size_t>(r.Motion - 72)];
	const auto flame = [&] { host_.DrawLight(light, t.effect, 8, 0, 100, r.X + ox + t.dx, r.Y + oy + t.dy); };
	if (t.before) flame();
	DrawBarAndFigure(slot, ox, oy);
	if (!t.before) flame();
}

void TSport_Robot::DrawStage(std::int32_t ox, std::int32_t oy)
{
	if (Stage != kCockpitStage) {
		if (BackgroundPic != -1) host_.DrawJpgPic(BackgroundPic, 0, 0);
	} else if (BackgroundPic != -1) {
		host_.DrawPic(BackgroundPic, ox, oy);
	}
}

void TSport_Robot::DrawRole(std::size_t slot, std::int32_t ox, std::int32_t oy)
{
	gallery::TRole &r = *Roles[slot];
	if (!r.Dead) {
		MoveRole(slot);
	} else {
		host_.DrawLight(ExplosionSlot(slot, 1), "s10082", 12, 0, 50, r.X, r.Y);
		host_.DrawLight(ExplosionSlot(slot, 2), "S10130", 10, 1, 80, r.X, r.Y + 50);
		r.Hidden = true;
	}
	if (r.Hidden) return;
	DrawWithThruster(slot, ox, oy);
	if (!r.Arrived || !r.Charging) return;
	// A charging robot that has arrived attacks. It has already been drawn above, so the new zoom
	// and motion show from the next frame on, and the overlay and crack lie over it.
	r.Zoom = kRobotAttackZoom;
	r.Motion = kRobotStand;
	if (OverlayPic != -1) host_.DrawPicAlpha(OverlayPic, ox, oy, 50, {});
	host_.DrawPic(CrackPic, 200 + ox, 160 + oy);
	AttackTick(r, kRobotRest);
}

void TSport_Robot::StartShot()
{
	ShotShown = true;
	ShotDrawn = false;
	host_.SetLightFrame(kShotLight, 0);
}

void TSport_Robot::DrawShot(std::int32_t, std::int32_t)
{
	if (!ShotShown) return;
	// ShotDrawn keeps a shot from ending before it has been drawn once, whatever LightFinished
	// says right after the restart.
	if (ShotDrawn && host_.LightFinished(kShotLight)) {
		host_.SetLightFrame(kShotLight, 0);
		ShotShown = false;
		return;
	}
	ShotDrawn = true;
	host_.DrawLight(kShotLight, "s10151", 12, 0, 100, host_.PointerX(), host_.PointerY() + 21);
}

void RegisterRobotGame(SportRegistry &games)
{
	SportRow row;
	row.endHidesExplain = false;
	// The start's W value becomes the stage and so decides which pictures are loaded.
	row.create = [](const SportStart &s) { return std::make_unique<TSport_Robot>(s.W); };
	row.startLayout
	    = SportFixedLayout({ .Picture = "Robotgame_Exp_Form", .Left = 206, .Top = 59, .Width = 388, .Height = 512 });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 700, 40 };
	RegisterGalleryRow(games, TSport_Robot::kGame, std::move(row));
}

} // namespace orvel

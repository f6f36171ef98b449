// The missile defence game.
#include "minigames/Tuskel_KBoom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

// Plays a shooting round in which missiles grow as they come closer, and clicks burst them or wear
// down the robot. Draw is the motor: after the ready countdown it advances FrameCount, sways the
// robot, steps and launches missiles and shakes the view, so the pace follows the drawing rate.
// MouseDown relies on PointerOver from the latest Draw to know whether a click meets the robot. A
// missile left alone through its last stage adds a hit; four hits or an empty clock lose, and
// bringing the robot's HP below 1 wins.
TSport_KBoom *KBoom = nullptr;

namespace {

constexpr std::string_view kBoomExplain = "Fivra_GameExplain";
constexpr int kBoomRobotSlot = 0;
// Effect slots: the robot's death blast and burst, its muzzle flash, the hit flash, then
// each missile record's blast and burst.
constexpr int kBoomDeathBlast = 0, kBoomDeathBurst = 1, kBoomMuzzle = 2, kBoomFlash = 3;
// Record 0 gets slots 4 and 5, record 1 gets 6 and 7, so no two lights share a slot.
int BoomBlastSlot(std::size_t m) { return 4 + 2 * static_cast<int>(m); }
int BoomBurstSlot(std::size_t m) { return 5 + 2 * static_cast<int>(m); }

// One flight stage: the sideways step for drift 1 (fast) or drift 2 (slow), the vertical step and
// the new size. From left 400, top 300, stage 2 with drift 1 gives left 380, top 290, right 442,
// bottom 354.
struct BoomMove {
	std::int32_t fast, slow, dy, w, h;
};
// Indexed by stage. StepMissiles raises the stage before it looks here, so entry 2 is the first
// one applied; Launch itself gives the rectangle the 54 by 52 size of stage 1.
constexpr BoomMove kBoomMoves[14] = { {}, { 0, 0, 0, 54, 52 }, { -20, -5, -10, 62, 64 }, { -25, -5, -15, 72, 74 },
	{ -30, -10, -15, 88, 88 }, { -30, -10, -10, 98, 100 }, { -30, -10, -5, 116, 118 }, { -30, -10, 5, 132, 132 },
	{ -30, -10, 5, 152, 154 }, { -30, -10, 10, 172, 174 }, { -30, -10, 10, 172, 174 }, { -30, -10, 10, 172, 174 },
	{ -30, -10, 10, 172, 174 }, { -30, -10, 10, 172, 174 } };
// Both columns add up to 0, so a full round of seven shakes cancels itself out in the robot's
// position.
constexpr std::int32_t kBoomShake[7][2] = { { 15, -15 }, { -15, 15 }, { 15, 6 }, { -15, -15 }, { -15, 0 }, { 15, 15 },
	{ 0, -6 } };
constexpr const char *kBoomBombs[14] = { "", "bomb1", "bomb1_5", "bomb2", "bomb3", "bomb3_5", "bomb4", "bomb5",
	"bomb5_5", "bomb6", "bomb7", "bomb7_5", "bomb8", "bomb9" };

std::int32_t BoomNear(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }


} // namespace

TSport_KBoom::TSport_KBoom()
    : host_(*SportHostOf())
{
	KBoom = this;
	BackPic = SportFindJpgPicOrFile(host_, "bgp10044");
	TitlePic = SportFindPic(host_, "Game_mis1");
	BrokePic = SportFindPic(host_, "attbroke");
	HPBarPic = SportFindPic(host_, "Missile_HP");
	HPFramePic = SportFindPic(host_, "Missile_Targ_B");
	AimPic = SportFindPic(host_, "Missile_Targ");
	for (std::size_t s = 1; s <= 13; ++s)
		BombPics[s] = SportFindPic(host_, kBoomBombs[s]);
	TimePic = SportFindArchivePic(host_, "MiniGame_Time_1");
	HeartPic = SportFindArchivePic(host_, "Heart");
	SportLoadCountPictures(host_, CountPics);
	DigitPic = host_.FindPic("Num_White5_1");
	host_.PrepareExplainWindow(26);
	host_.StopMusic();
	CountTime = host_.Now();
}

TSport_KBoom::~TSport_KBoom()
{
	if (KBoom == this) KBoom = nullptr;
	SportCloseExplainGame();
}

void TSport_KBoom::Start()
{
	SportMusicAfterPause(host_);
}

void TSport_KBoom::MouseMove(std::uint8_t, std::int32_t X, std::int32_t Y)
{
	AimX = X;
	AimY = Y;
}

void TSport_KBoom::MouseDown(std::uint8_t, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (Over) return;
	// This is the answer DrawFigure gave at the last drawing; Draw sets it to false once the
	// robot's HP is gone.
	if (Bot.PointerOver) {
		ShotX = X;
		ShotY = Y;
		Flashing = true;
		host_.PlaySound("sound\\SEB0057.wav");
		Damage = host_.Random(2) + 1;
		Bot.HP -= Damage;
		if (Bot.HP < 1 && !Over) {
			host_.PlaySound("sound\\SEB0053.wav");
			EndTime = host_.Now();
			Bot.Destroyed = 1;
		}
	}
	// There is no early exit: one click bursts every missile under it, even when it has also
	// struck the robot.
	for (Missile &m : Missiles)
		// Right and bottom edges lie outside, so the empty rectangle of an unused record
		// holds no point.
		if (m.Exploded == 0 && m.Rect.Contains(X, Y)) {
			host_.PlaySound("sound\\SEB0054.wav");
			m.Exploded = 1;
		}
}

void TSport_KBoom::Sway()
{
	const std::int32_t out = SwayDir == 1 ? 2 : -2;
	if (!SwayBack) {
		Bot.X += out;
		// The 61st step out turns at once and takes the first step back in the same call. The sway
		// thus reaches 120 pixels and is back at its start after 121 calls.
		if (++SwaySteps > 60) SwayBack = true;
	}
	if (SwayBack) {
		Bot.X -= out;
		if (--SwaySteps == 0) {
			SwayBack = false;
			SwayDir = 0;
		}
	}
}

void TSport_KBoom::Launch()
{
	// Each launch takes the next record, so a newer missile draws under the older ones; once
	// all records are used the launches that fall due are skipped.
	if (Launched < 0 || static_cast<std::size_t>(Launched) >= Missiles.size()) return;
	Missile &m = Missiles[static_cast<std::size_t>(Launched)];
	m.Drift = host_.Random(2) + 1;
	m.Stage = 1;
	const std::int32_t x = Bot.X, y = Bot.Y;
	// Drift 1 starts on the left of the robot and drift 2 on the right; Draw puts the muzzle flash
	// on the same side.
	m.Rect = m.Drift == 1 ? SportRect { x - 54, y - 152, x, y - 100 } : SportRect { x + 20, y - 152, x + 74, y - 100 };
	++Launched;
	host_.PlaySound("sound\\SEB0065.wav");
	Bot.Firing = 1;
}

void TSport_KBoom::StepMissiles()
{
	for (Missile &m : Missiles) {
		if (m.Stage <= 0 || m.Exploded != 0) continue;
		// From stage 1 it takes 13 steps to pass stage 13. At one step in five frames, a missile
		// launched at frame 30 hits at frame 95.
		if (++m.Stage > 13) {
			m.Stage = 0;
			m.Exploded = 1;
			if (Hits < 3) host_.PlaySound("sound\\SEB0075.wav");
			// Hits still holds the count before this hit, so 3 means the fourth and last one,
			// which fixes EndTime.
			if (Hits == 3 && !Over) {
				host_.PlaySound("sound\\SEB0076.wav");
				EndTime = host_.Now();
			}
			// The limit keeps Hits, and with it the index into HitPos, at 4 or less; a later
			// missile bursts without counting.
			if (Hits < 4) {
				HitMarkFrame = ShakeFrame = FrameCount;
				++Hits;
				HitPos[static_cast<std::size_t>(Hits)] = { m.Rect.Left, m.Rect.Top };
			}
			continue;
		}
		const BoomMove &mv = kBoomMoves[m.Stage];
		m.Rect.Left += m.Drift == 1 ? mv.fast : mv.slow;
		m.Rect.Top += mv.dy;
		m.Rect.Right = m.Rect.Left + mv.w;
		m.Rect.Bottom = m.Rect.Top + mv.h;
	}
}

void TSport_KBoom::Shake()
{
	ShakeX = kBoomShake[ShakeStep][0];
	ShakeY = kBoomShake[ShakeStep][1];
	ShakeStep = (ShakeStep + 1) % 7;
	Bot.X += ShakeX;
	Bot.Y += ShakeY;
}

void TSport_KBoom::End(std::uint8_t result) { SportMissileEnd(host_, result, EndTime, ResultSent); }

void TSport_KBoom::Draw()
{
	host_.DrawJpgPic(BackPic, ShakeX - 18, ShakeY - 40);
	host_.DrawPic(TitlePic, 0, 0);
	if (!Started) return;
	if (!SportReadyCountdown(host_, CountPics, CountdownDone, CountFrame, CountTime, StartTime)) return;
	host_.SetCursorKind(99);
	if (!host_.WindowVisible(kBoomExplain)) host_.ShowWindow(kBoomExplain);
	host_.DrawPic(TimePic, 345, 25);
	SportDrawDigitStrip(host_, DigitPic, 445, 25, TimeLeft);
	if (!Over && Bot.Destroyed == 0) {
		NowTime = host_.Now();
		// At 49.5 seconds rounding gives 50, so the clock reaches 0 there.
		TimeLeft = 50 - BoomNear((NowTime - StartTime) / 1000);
		++FrameCount;
		if (TimeLeft < 1) {
			TimeLeft = 0;
			EndTime = host_.Now();
		}
		if (SwayDir == 0)
			SwayDir = host_.Random(2) + 1;
		else
			Sway();
		if (FrameCount % 5 == 0) StepMissiles();
		if ((TimeLeft > 10 && FrameCount % 30 == 0) || (TimeLeft < 11 && FrameCount % 15 == 0)) Launch();
		if (ShakeFrame != 0) {
			Shake();
			// A hit at frame 200 shakes up to frame 249, which is 50 shakes. 0 can stand for no
			// shaking because FrameCount is already above 0 when a hit stores it.
			if ((FrameCount - ShakeFrame + 1) % 50 == 0) ShakeFrame = 0;
		}
	}
	host_.DrawPicRect(HPFramePic, 280, 100, { 0, 0, host_.PicWidth(HPFramePic), 21 }, true);
	// The bar keeps a width of at least 0 once the hit points fall below 0.
	const std::int32_t bar = std::max(0, Bot.HP * host_.PicWidth(HPBarPic) / Bot.MaxHP);
	host_.DrawPicRect(HPBarPic, 282, 100, { 0, 0, bar, 21 }, true);
	for (std::int32_t i = 1; i <= 4 - Hits; ++i)
		host_.DrawPic(HeartPic, 35 * i + 20, 100);
	if (Bot.HP > 0) {
		Bot.PointerOver = host_.DrawFigure(kBoomRobotSlot, { false, 0, 0, Bot.X, Bot.Y, 12, 10, 17013, 300, 300 });
	} else {
		Bot.PointerOver = false;
		host_.DrawLight(kBoomDeathBlast, "s10082", 12, 0, 50, Bot.X, Bot.Y);
		host_.DrawLight(kBoomDeathBurst, "S10130", 10, 1, 80, Bot.X, Bot.Y);
		if (host_.LightFinished(kBoomDeathBlast) && host_.LightFinished(kBoomDeathBurst)) Bot.Destroyed = 1;
	}
	// The index drops inside the test, so the unsigned count ends at 0 without wrapping.
	for (std::size_t i = Missiles.size(); i-- > 0;) {
		const Missile &m = Missiles[i];
		// Tested before Stage, since a missile burst by a click keeps the stage it had reached.
		if (m.Exploded != 0) {
			const std::int32_t cx = BoomNear((m.Rect.Left + m.Rect.Right) / 2.0);
			const std::int32_t cy = BoomNear((m.Rect.Top + m.Rect.Bottom) / 2.0);
			host_.DrawLight(BoomBlastSlot(i), "s10082", 12, 0, 50, cx, cy);
			host_.DrawLight(BoomBurstSlot(i), "S10130", 10, 1, 80, cx, cy);
		} else if (m.Stage > 0) {
			host_.DrawPic(BombPics[static_cast<std::size_t>(m.Stage)], m.Rect.Left + ShakeX, m.Rect.Top + ShakeY);
		}
	}
	if (Bot.Firing != 0) {
		if (host_.LightFinished(kBoomMuzzle)) {
			host_.RewindLight(kBoomMuzzle);
			Bot.Firing = 0;
		}
		const std::int32_t latest = Launched > 0 ? Missiles[static_cast<std::size_t>(Launched - 1)].Drift : 0;
		if (latest == 1) host_.DrawLight(kBoomMuzzle, "s10151", 12, 0, 100, Bot.X - 45, Bot.Y - 20);
		if (latest == 2) host_.DrawLight(kBoomMuzzle, "s10151", 12, 0, 100, Bot.X + 45, Bot.Y - 20);
	}
	if (HitMarkFrame != 0 && Hits > 0) {
		const auto &at = HitPos[static_cast<std::size_t>(Hits)];
		host_.DrawPic(BrokePic, at[0] - 50, at[1]);
		if ((FrameCount - HitMarkFrame + 1) % 100 == 0) HitMarkFrame = 0;
	}
	// Win and loss do not meet: once Over is set MouseDown returns at once, and a destroyed robot
	// stops the clock and the missiles.
	if (Bot.Destroyed == 1) {
		Over = true;
		Win();
	}
	if (TimeLeft != 0 && Hits == 4) {
		Over = true;
		Lose();
	} else if (TimeLeft == 0) {
		Over = true;
		Lose();
	}
	host_.DrawPic(AimPic, AimX - 52, AimY - 48);
	if (Flashing) {
		if (host_.LightFinished(kBoomFlash)) {
			host_.RewindLight(kBoomFlash);
			Flashing = false;
		}
		host_.DrawLight(kBoomFlash, "s10082", 12, 0, 100, ShotX, ShotY + 21);
	}
}

void RegisterKBoomGame(SportRegistry &games)
{
	SportRow row;
	row.endHidesExplain = false;
	row.create = [](const SportStart &) { return std::make_unique<TSport_KBoom>(); };
	row.hiddenAtEnd = { "Fivra_GameStartForm" };
	row.startButton = [](TBaseSport &g) {
		auto &game = static_cast<TSport_KBoom &>(g);
		game.Started = true;
		game.Start();
	};
	// Leaving counts as a loss. The exit entry copies this one, so leave has to be set before it.
	row.leave = SportCall(&TSport_KBoom::Lose);
	row.mouseDown = SportMouseDown();
	row.mouseMove = SportMouseMove();
	row.draw = SportCall(&TSport_KBoom::Draw);
	row.describe = [](const TBaseSport &g) {
		const auto &k = static_cast<const TSport_KBoom &>(g);
		const auto exploded = std::count_if(
		    k.Missiles.begin(), k.Missiles.end(), [](const TSport_KBoom::Missile &m) { return m.Exploded != 0; });
		return "started " + std::to_string(k.Started ? 1 : 0) + " hp " + std::to_string(k.Bot.HP) + " hits "
		    + std::to_string(k.Hits) + " time " + std::to_string(k.TimeLeft) + " launched " + std::to_string(k.Launched)
		    + " exploded " + std::to_string(exploded) + " frames " + std::to_string(k.FrameCount) + " robot "
		    + std::to_string(k.Bot.X) + ","
		    + std::to_string(k.Bot.Y);
	};
	row.startLayout = SportFixedLayout({ .Picture = "Form_Exp_TuskelBoom", .Left = 206, .Top = 59, .Width = 388,
	    .Height = 512 });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 700, 40 };
	row.exit = row.leave;
	games.Register(26, std::move(row));
}

} // namespace orvel

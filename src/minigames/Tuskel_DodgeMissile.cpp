// The missile dodging game.
#include "minigames/Tuskel_DodgeMissile.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

// Runs the play from Draw: no update step is registered, so the clock, the missiles and the figure
// move on as frames are drawn, once the ready countdown is done. MouseMove just stores the aim,
// and Move walks the figure towards it. StepMissiles and HandleMessage change the same missile
// records and lives, and both use Struck for a touch. A dead player or a TimeLeft of 0 makes Draw
// set Over, which stops these steps, and ask for the result.
TSport_DodgeMissile *DodgeMissile = nullptr;

namespace {

constexpr int kDodgeFigureSlot = 0;
constexpr int kDodgeDeathSlot = 0;
int DodgeBlastSlot(std::size_t m) { return 1 + static_cast<int>(m); }

std::int32_t DodgeNear(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// Reads four bytes, lowest first, and takes bytes past the end as 0: 44, 1, 0, 0 gives 300.
std::int32_t DodgeI32(std::span<const std::uint8_t> b, std::size_t at)
{
	std::uint32_t v = 0;
	for (std::size_t i = 0; i < 4; ++i)
		v |= static_cast<std::uint32_t>(at + i < b.size() ? b[at + i] : 0) << (8 * i);
	return static_cast<std::int32_t>(v);
}

} // namespace

TSport_DodgeMissile::TSport_DodgeMissile()
    : host_(*SportHostOf())
{
	DodgeMissile = this;
	BackPic = SportFindJpgPic(host_, "bgp10044");
	BombPic = SportFindPicOrFile(host_, "bomb1");
	TimePic = SportFindArchivePic(host_, "MiniGame_Time_1");
	HeartPic = SportFindArchivePic(host_, "Heart");
	SportLoadCountPictures(host_, CountPics);
	DigitPic = host_.FindPic("Num_White5_1");
	host_.PrepareExplainWindow(27);
	host_.StopMusic();
	CountTime = host_.Now();
}

TSport_DodgeMissile::~TSport_DodgeMissile()
{
	if (DodgeMissile == this) DodgeMissile = nullptr;
	SportCloseExplainGame();
}

void TSport_DodgeMissile::Start() { SportMusicAfterPause(host_); }

void TSport_DodgeMissile::MouseMove(std::uint8_t, std::int32_t X, std::int32_t Y)
{
	AimX = X;
	AimY = Y;
}

void TSport_DodgeMissile::Struck(Missile &m)
{
	host_.PlaySound("Sound\\SEB0051.wav");
	const std::uint8_t body = host_.PlayerBodyType();
	if (body == 4) host_.PlaySound("Sound\\SEB0221.wav");
	if (body == 3) host_.PlaySound("Sound\\SEB0156.wav");
	Player.Motion = 44;
	StunTime = host_.Now();
	m.Hit = 1;
}

void TSport_DodgeMissile::StepMissiles()
{
	for (std::size_t i = 1; i <= 20; ++i) {
		Missile &m = Missiles[i];
		// A record is reused when its missile is not yet placed, has left at the bottom or has
		// hit. The new place is at least 52 pixels above the top edge, so the missile falls into
		// view.
		if (m.Rect.Bottom == 0 || m.Rect.Bottom >= 600 || m.Hit == 1) {
			m.Rect.Left = host_.Random(750);
			m.Rect.Top = -52 - host_.Random(600);
			m.Rect.Right = m.Rect.Left + 52;
			m.Rect.Bottom = m.Rect.Top + 52;
			m.Speed = host_.Random(5) + 3;
			m.Hit = 0;
		}
		const std::int32_t x = Player.X, y = Player.Y;
		// The touch test uses three points of the figure, not its outline: for a player at 500,
		// 550 they are 510, 500, then 500, 470 and 490, 500.
		const std::int32_t points[3][2] = { { x + 10, y - 50 }, { x, y - 80 }, { x - 10, y - 50 } };
		bool touched = false;
		for (const auto &p : points)
			touched = touched || m.Rect.Contains(p[0], p[1]);
		if (touched) {
			Struck(m);
			// Testing for exactly 0 sets EndTime once, even when a second missile touches in the
			// same step and takes Lives to -1.
			if (--Player.Lives == 0) {
				Player.Dead = 1;
				EndTime = host_.Now();
			}
		}
		m.Rect.Top += m.Speed;
		m.Rect.Bottom += m.Speed;
	}
}

void TSport_DodgeMissile::Move()
{
	if (Player.X == AimX) {
		Player.Motion = 12;
	} else if (Player.X < AimX) {
		// The limit stops the figure on the aim: from 498 towards 500 it moves 2, not 4, and so
		// does not swing back and forth.
		Player.X = std::min(Player.X + 4, AimX);
		Player.Motion = 6;
	} else {
		Player.X = std::max(Player.X - 4, AimX);
		Player.Motion = 2;
	}
}

void TSport_DodgeMissile::End(std::uint8_t result)
{
	// Draw comes here in each frame after the end until SportMissileEnd returns true; with Started
	// cleared, Draw then stops after the background and the figure.
	if (SportMissileEnd(host_, result, EndTime, ResultSent)) Started = false;
}

void TSport_DodgeMissile::Draw()
{
	host_.DrawJpgPic(BackPic, -18, -40);
	host_.DrawFigure(kDodgeFigureSlot, { true, 0, 0, Player.X, Player.Y, Player.Motion, 10, 0, 300, 300 });
	if (!Started) return;
	if (!host_.WindowVisible("Fivra_GameExplain")) host_.ShowWindow("Fivra_GameExplain");
	if (SportReadyCountdown(host_, CountPics, CountdownDone, CountFrame, CountTime, StartTime)) {
		host_.DrawPic(TimePic, 345, 25);
		SportDrawDigitStrip(host_, DigitPic, 445, 25, TimeLeft);
		if (!Over) {
			NowTime = host_.Now();
			// Rounding to the nearest second makes 29.5 seconds count as 30, which brings the
			// clock to 0.
			TimeLeft = 30 - DodgeNear((NowTime - StartTime) / 1000);
			if (TimeLeft < 1) {
				TimeLeft = 0;
				EndTime = host_.Now();
			}
			// Missiles move a fixed distance per step, so cutting the pause from 60 to 12 ms makes
			// them up to five times as fast in the last ten seconds.
			if (SportElapsed(host_, StepTime, TimeLeft > 10 ? 60 : 12)) {
				StepMissiles();
				StepTime = host_.Now();
			}
			if (SportElapsed(host_, StunTime, 500)) Move();
		}
		for (std::int32_t i = 1; i <= Player.Lives; ++i)
			host_.DrawPic(HeartPic, 35 * i + 20, 100);
		for (std::size_t i = 20; i >= 1; --i) {
			Missile &m = Missiles[i];
			// The centre is copied because the next StepMissiles sends the struck record back
			// above the screen while its blast still plays here.
			if (m.Hit == 1) {
				m.BlastX = DodgeNear((m.Rect.Left + m.Rect.Right) / 2.0);
				m.BlastY = DodgeNear((m.Rect.Top + m.Rect.Bottom) / 2.0);
				m.Exploding = 1;
			}
			if (m.Exploding == 1) {
				host_.DrawLight(DodgeBlastSlot(i), "S10130", 12, 0, 50, m.BlastX, m.BlastY);
				if (host_.LightFinished(DodgeBlastSlot(i))) {
					host_.RewindLight(DodgeBlastSlot(i));
					m.Exploding = 0;
				}
			}
			if (m.Hit == 0) host_.DrawPic(BombPic, m.Rect.Left, m.Rect.Top);
		}
		if (Player.Lives < 1) {
			Player.Motion = 84;
			host_.DrawLight(kDodgeDeathSlot, "S10130", 10, 1, 80, Player.X, Player.Y);
		}
	}
	if (Player.Dead == 1) {
		Over = true;
		Lose();
	} else if (TimeLeft == 0) {
		Over = true;
		Win();
	}
}

void TSport_DodgeMissile::HandleMessage(std::span<const std::uint8_t> Body)
{
	// Offsets count from the kind byte, which the body here leaves out.
	const auto at = [&Body](std::size_t offset) -> std::uint8_t {
		// Offset 2 is therefore Body[1]. DodgeI32 below takes indexes into Body instead, so its 3
		// stands for offset 4. Missing bytes read as 0.
		return offset >= 1 && offset - 1 < Body.size() ? Body[offset - 1] : 0;
	};
	const std::uint8_t op = at(2);
	const std::uint8_t k = at(3);
	const bool missileOp = op == 1 || op == 3 || op == 4;
	// Operation 2 carries the time in this byte, so the range is checked just for the operations
	// that use it as a missile number.
	if (missileOp && (k < 1 || k > 20)) return;
	const auto place = [&](Missile &m) {
		m.Rect.Left = DodgeI32(Body, 3);
		m.Rect.Top = DodgeI32(Body, 7);
		m.Rect.Right = m.Rect.Left + 52;
		m.Rect.Bottom = m.Rect.Top + 52;
		m.Speed = at(12);
	};
	switch (op) {
	case 1:
		place(Missiles[k]);
		Player.Lives = at(13);
		TimeLeft = at(14);
		break;
	case 2:
		TimeLeft = at(3);
		break;
	case 3:
		place(Missiles[k]);
		Missiles[k].Hit = 0;
		break;
	case 4:
		Struck(Missiles[k]);
		Player.Lives = at(4);
		if (Player.Lives == 0) {
			Player.Dead = 1;
			EndTime = host_.Now();
		}
		break;
	case 5:
		for (std::size_t i = 1; i <= 20; ++i) {
			Missiles[i].Rect.Top += Missiles[i].Speed;
			Missiles[i].Rect.Bottom += Missiles[i].Speed;
		}
		break;
	default:
		break;
	}
}

void RegisterDodgeMissileGame(SportRegistry &games)
{
	SportRow row;
	row.endHidesExplain = false;
	row.create = [](const SportStart &) { return std::make_unique<TSport_DodgeMissile>(); };
	row.hiddenAtEnd = { "Fivra_GameStartForm" };
	row.startButton = [](TBaseSport &g) {
		auto &game = static_cast<TSport_DodgeMissile &>(g);
		game.Started = true;
		game.Start();
	};
	// Leaving counts as a loss. The exit entry copies this one, so leave has to be set before it.
	row.leave = SportCall(&TSport_DodgeMissile::Lose);
	row.mouseDown = SportMouseDown();
	row.mouseMove = SportMouseMove();
	row.draw = SportCall(&TSport_DodgeMissile::Draw);
	row.receive = [](TBaseSport &g, std::span<const std::uint8_t> body) {
		static_cast<TSport_DodgeMissile &>(g).HandleMessage(body);
	};
	row.describe = [](const TBaseSport &g) {
		const auto &d = static_cast<const TSport_DodgeMissile &>(g);
		return "started " + std::to_string(d.Started ? 1 : 0) + " lives " + std::to_string(d.Player.Lives) + " time "
		    + std::to_string(d.TimeLeft) + " x " + std::to_string(d.Player.X) + " motion "
		    + std::to_string(d.Player.Motion);
	};
	row.startLayout = SportFixedLayout({ .Picture = "Robotgame_Exp_Form", .Left = 206, .Top = 59, .Width = 388,
	    .Height = 512 });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 700, 40 };
	row.exit = row.leave;
	games.Register(27, std::move(row));
}

} // namespace orvel

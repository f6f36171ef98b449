// The snowball fight.
#include "minigames/SnowThrowGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

namespace {

constexpr std::string_view kSnowExplain = "Fivra_GameExplain";
constexpr std::uint8_t kSnowOwnStand = 9, kSnowEnemyStand = 13, kSnowOwnWindUp = 34, kSnowEnemyWindUp = 36,
                       kSnowOwnStun = 30, kSnowEnemyStun = 32, kSnowOwnDown = 27, kSnowEnemyDown = 26,
                       kSnowWalkLeft = 64, kSnowWalkRight = 65;
// The frame range code of a standing figure.
constexpr std::uint8_t kSnowFrameRange = 4;
constexpr std::uint16_t kSnowPillowStage = 11000, kSnowPillowStage2 = 12000;

} // namespace

namespace snowgame {

std::int32_t OwnMinX(std::int32_t y) { return y < 531 ? 1190 - 2 * y : 2 * y - 930; }
std::int32_t OwnMaxX(std::int32_t y) { return std::min(2 * y + 190, 800); }

} // namespace snowgame

TSnowThrowGame::TSnowThrowGame()
    : host_(*SportHostOf())
{
	SportLoadCountPictures(host_, CountdownPics);
	HeartPic = SportFindArchivePic(host_, "Icon_Heart");
	HitEffectPic = SplashEffectPic = SportFindArchivePic(host_, "S1015801");
	PowerBarPic = SportFindArchivePic(host_, "Str_Bar");
	const double now = host_.Now();
	for (int i = 1; i <= 3; ++i)
		OwnFigures[static_cast<std::size_t>(i)].AITime = EnemyFigures[static_cast<std::size_t>(i)].AITime = now;
	host_.PrepareExplainWindow(kGame);
}

void TSnowThrowGame::Reset(std::uint16_t AStageKind, std::uint8_t, std::uint8_t CostumeByte)
{
	PlayerId = host_.PlayerId();
	StageKind = AStageKind;
	if (!SetupOwnTeam(CostumeByte)) {
		Quit(0);
		return;
	}
	SetupEnemyTeam();
	const bool pillow = StageKind == kSnowPillowStage || StageKind == kSnowPillowStage2;
	BackgroundPic = SportFindJpgPic(host_, pillow ? "59065" : "59064");
	BallPic = SportFindArchivePic(host_, pillow ? "4305" : "3794");
	State = 1;
}

void TSnowThrowGame::DressUp(SportFigure &look) const
{
	look.ClearLooks = true;
	look.Looks = {};
	if (StageKind == kSnowPillowStage) {
		look.Looks[2] = 21001;
	} else {
		look.Looks[2] = 21000;
		look.Looks[4] = 23003;
		look.Looks[5] = 24000;
	}
}

bool TSnowThrowGame::SetupOwnTeam(std::uint8_t CostumeByte)
{
	if (!host_.PlayerExists()) return false;
	OwnCount = 3;
	const bool second = StageKind == kSnowPillowStage2;
	const std::array<std::uint32_t, 2> allies
	    = second ? std::array<std::uint32_t, 2> { 14108, 12053 } : std::array<std::uint32_t, 2> { 12002, 12004 };
	for (int i = 1; i <= 3; ++i) {
		throwgame::TFighter &f = OwnFigures[static_cast<std::size_t>(i)];
		if (i == 1) {
			f.Look.CopyOfPlayer = true;
			f.Look.UndoTransform = true;
		} else {
			f.Look.Npc = f.Look.CharacterId = allies[static_cast<std::size_t>(i - 2)];
		}
		f.X = f.WalkTargetX = 600 - 25 * (i - 1);
		f.Y = f.WalkTargetY = 450 + 25 * (i - 1);
		f.Pose(kSnowOwnStand);
		f.HeldFrame = 255;
		f.Look.SkillPose = f.Animated = true;
		f.FrameRange = static_cast<std::uint8_t>(host_.FigureFrame(OwnSlot(i)).Current + kSnowFrameRange);
		DressUp(f.Look);
		f.Costume = (i == 1 && CostumeByte == 50) ? 2 : 1;
	}
	PlayerIndex = 1;
	AllyAIOn = true;
	return true;
}

void TSnowThrowGame::SetupEnemyTeam()
{
	EnemyCount = OwnCount;
	const bool second = StageKind == kSnowPillowStage2;
	const std::array<std::uint32_t, 3> npcs = second ? std::array<std::uint32_t, 3> { 12057, 14276, 14272 }
	                                                 : std::array<std::uint32_t, 3> { 12009, 12007, 12015 };
	for (int i = 1; i <= EnemyCount; ++i) {
		throwgame::TFighter &f = EnemyFigures[static_cast<std::size_t>(i)];
		f.Look.Npc = f.Look.CharacterId = npcs[static_cast<std::size_t>(i - 1)];
		f.X = f.WalkTargetX = 200 - 25 * (i - 1);
		f.Y = f.WalkTargetY = 100 + 25 * (i - 1);
		f.Pose(kSnowEnemyStand);
		f.HeldFrame = 255;
		f.Look.SkillPose = f.Animated = true;
		f.FrameRange = kSnowFrameRange;
		f.Costume = 1;
		DressUp(f.Look);
	}
}

void TSnowThrowGame::StartCountdown()
{
	State = 2;
	Countdown = 10;
	CountdownTime = host_.Now();
}

void TSnowThrowGame::Quit(std::uint8_t AWon) { SportResultAfterPause(host_, AWon, { std::string(kSnowExplain) }); }

void TSnowThrowGame::MouseDown(std::uint8_t Button, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (!Running || State != 3 || Button != kSportLeftButton || PlayerIndex == 0) return;
	throwgame::TFighter &p = OwnFigures[PlayerIndex];
	if (p.State != 0) return;
	const std::int32_t height = host_.FigureFrameSize(OwnSlot(PlayerIndex), p.Look).Height;
	if (X < p.X - 25 || X > p.X + 30 || Y < p.Y - height + 10 || Y > p.Y + 10) return;
	p.State = 1;
	ChargeTime = host_.Now();
	Charge = 0;
	Holding = true;
	GrabX = X - p.X;
	GrabY = Y - p.Y;
}

void TSnowThrowGame::MouseMove(std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (!Running || State != 3 || !Holding) return;
	throwgame::TFighter &p = OwnFigures[PlayerIndex];
	p.Y = std::clamp(Y - GrabY, 250, 600);
	p.X = std::clamp(X - GrabX, snowgame::OwnMinX(p.Y), snowgame::OwnMaxX(p.Y));
	p.WalkTargetX = p.X;
	p.WalkTargetY = p.Y;
}

void TSnowThrowGame::MouseUp(std::uint8_t, std::uint8_t, std::int32_t, std::int32_t)
{
	if (!Holding) return;
	Holding = false;
	host_.SetFigureFrame(OwnSlot(PlayerIndex), 4);
	OwnFigures[PlayerIndex].HeldFrame = 255;
}

void TSnowThrowGame::ChargeStep()
{
	throwgame::TFighter &p = OwnFigures[PlayerIndex];
	if (p.Hearts == 0 || !Holding) return;
	p.Pose(kSnowOwnWindUp);
	p.HeldFrame = 4;
	if (Charge < 15 && throwgame::TimePassed(host_, ChargeTime, Charge <= 8 ? 40 : 20)) ++Charge;
}

void TSnowThrowGame::ReleaseStep()
{
	throwgame::TFighter &p = OwnFigures[PlayerIndex];
	if (p.Hearts == 0 || Holding || p.State != 1) return;
	p.Motion = kSnowOwnWindUp;
	p.HeldFrame = 255;
	if (host_.FigureFrame(OwnSlot(PlayerIndex)).Current != 5) return;
	ThrowBall(PlayerIndex, 1, Charge);
	p.Pose(kSnowOwnStand);
	p.State = 0;
	Charge = 0;
}

void TSnowThrowGame::ThrowBall(std::uint8_t Thrower, std::uint8_t Side, std::uint8_t Strength)
{
	if (State == 0 || BallsInAir >= 51) return;
	snowgame::TBall &b = Balls[static_cast<std::size_t>(NextBall + 1)];
	const throwgame::TFighter &t = Fighter(Side, Thrower);
	b = {};
	b.X = b.StartX = Side == 1 ? t.X - 10 : t.X + 10;
	b.Y = b.StartY = t.Y;
	b.Height = 65;
	b.Side = Side;
	b.Thrower = Thrower;
	const std::int32_t d = Strength + 3;
	const std::int32_t dir = Side == 1 ? -1 : 1;
	b.TargetX = b.StartX + dir * (40 * d + 10);
	b.TargetY = b.StartY + dir * 24 * d;
	b.State = 1;
	b.ThrowTime = host_.Now();
	NextBall = static_cast<std::uint8_t>(NextBall + 1 >= 50 ? 0 : NextBall + 1);
	++BallsInAir;
	SportSoundAfterPause(host_, "Sound\\Wav1608.Wav");
}

void TSnowThrowGame::FlyBalls()
{
	const double now = host_.Now();
	for (std::size_t s = 1; s <= 50; ++s) {
		snowgame::TBall &b = Balls[s];
		if (b.State != 1) continue;
		const double t = now - b.ThrowTime;
		const std::int32_t dir = b.Side == 1 ? -1 : 1;
		b.X = b.StartX + dir * throwgame::RoundEven(0.6 * t);
		b.Y = b.StartY + dir * throwgame::RoundEven(0.36 * t);
		if (!b.Descending && dir * (b.TargetX - b.X) < 101) {
			b.Descending = true;
			b.DescentTime = now;
		}
		if (b.Descending) b.Height = 65 - throwgame::RoundEven(30 * (now - b.DescentTime) / 100);
	}
}

void TSnowThrowGame::LandBalls()
{
	for (std::size_t s = 1; s <= 50; ++s) {
		snowgame::TBall &b = Balls[s];
		if (b.State != 1 || !(b.Side == 1 ? b.X <= b.TargetX : b.X >= b.TargetX)) continue;
		SportSoundAfterPause(host_, "Sound\\SEB0051.Wav");
		host_.StartPicLight(static_cast<int>(s), SplashEffectPic, 10, 1, 9, 9, b.X, b.Y, 30);
		b.X = b.Y = b.StartX = b.StartY = b.TargetX = b.TargetY = 0;
		b.State = 3;
		if (BallsInAir > 0) --BallsInAir;
	}
}

bool TSnowThrowGame::BallHitsFigure(const snowgame::TBall &b, const throwgame::TFighter &f) const
{
	const std::int32_t by = b.Y - b.Height;
	if (b.Side == 1) return b.X >= f.X - 20 && b.X <= f.X + 20 && by >= f.Y - 65 && by <= f.Y - 5;
	return b.X >= f.X - 40 && b.X <= f.X + 15 && by >= f.Y - 70 && by <= f.Y;
}

void TSnowThrowGame::Hit(std::size_t slot, throwgame::TFighter &f, bool enemy, int index)
{
	snowgame::TBall &b = Balls[slot];
	if (f.Hearts > 0) --f.Hearts;
	const int figureSlot = enemy ? EnemySlot(index) : OwnSlot(index);
	if (f.Hearts > 0) {
		f.Pose(enemy ? kSnowEnemyStun : kSnowOwnStun);
		f.HeldFrame = 4;
	} else {
		f.Motion = enemy ? kSnowEnemyDown : kSnowOwnDown;
		f.Animated = false;
		host_.SetFigureFrame(figureSlot, 0);
		f.HeldFrame = 255;
	}
	f.State = (!enemy && f.Hearts == 0) ? 4 : 3;
	if (!enemy && index == PlayerIndex) Holding = false;
	f.StunTime = host_.Now();
	b.State = 2;
	host_.StartPicLight(static_cast<int>(slot), HitEffectPic, 5, 4, 9, 6, b.X, b.Y - 50, 30);
	if (BallsInAir > 0) --BallsInAir;
	SportSoundAfterPause(host_, "Sound\\SEB0036.Wav");
}

void TSnowThrowGame::HitStep()
{
	for (std::size_t s = 1; s <= 50; ++s) {
		const snowgame::TBall &b = Balls[s];
		if (b.State != 1 || b.Descending) continue;
		const bool againstEnemies = b.Side == 1;
		const int count = againstEnemies ? EnemyCount : OwnCount;
		for (int i = 1; i <= count; ++i) {
			throwgame::TFighter &f
			    = againstEnemies ? EnemyFigures[static_cast<std::size_t>(i)] : OwnFigures[static_cast<std::size_t>(i)];
			if (f.State == 3 || f.Hearts == 0 || !BallHitsFigure(b, f)) continue;
			Hit(s, f, againstEnemies, i);
			break;
		}
	}
}

void TSnowThrowGame::RunAI(std::uint8_t Side)
{
	const int count = Side == 1 ? OwnCount : EnemyCount;
	for (int i = 1; i <= count; ++i) {
		if (Side == 1 && i == PlayerIndex) continue;
		throwgame::TFighter &f = Fighter(Side, i);
		if (f.Hearts == 0) continue;
		if (f.State == 3) {
			if (SportElapsed(host_, f.StunTime, 1000)) {
				f.Pose(Side == 1 ? kSnowOwnStand : kSnowEnemyStand);
				f.FrameRange = kSnowFrameRange;
				f.Animated = true;
				f.HeldFrame = 255;
				f.State = 0;
				f.AIInterval = host_.Random(500);
				f.AITime = host_.Now();
			}
			continue;
		}
		if (f.State == 0)
			f.Action
			    = throwgame::TimePassed(host_, f.AITime, f.AIInterval) ? static_cast<std::uint8_t>(host_.Random(7)) : 5;
		if (f.Action == 1 || f.Action == 4 || f.Action == 6)
			AIThrow(i, Side);
		else if (f.Action == 2 || f.Action == 3)
			AIWalk(i, Side);
	}
}

void TSnowThrowGame::AIThrow(int i, std::uint8_t Side)
{
	throwgame::TFighter &f = Fighter(Side, i);
	const std::uint8_t windUp = Side == 1 ? kSnowOwnWindUp : kSnowEnemyWindUp;
	if (f.State == 0) {
		f.Pose(windUp);
		f.HeldFrame = 4;
		f.State = 1;
		f.ThrowTime = host_.Now();
	} else if (f.State == 1) {
		if (!throwgame::TimePassed(host_, f.ThrowTime, 500)) return;
		f.State = 6;
		f.Motion = windUp;
		f.HeldFrame = 5;
		const int strength = Side == 1 ? host_.Random(11) + 5 : host_.Random(11) + 6;
		ThrowBall(static_cast<std::uint8_t>(i), Side, static_cast<std::uint8_t>(strength));
	} else if (f.State == 6) {
		if (host_.FigureFrame(SlotOf(Side, i)).Current != 5 || !throwgame::TimePassed(host_, f.ThrowTime, 500)) return;
		f.Pose(Side == 1 ? kSnowOwnStand : kSnowEnemyStand);
		f.HeldFrame = 255;
		f.State = 0;
		f.AIInterval = host_.Random(1000);
		f.AITime = host_.Now();
	}
}

void TSnowThrowGame::AIWalkTarget(std::uint8_t Side, throwgame::TFighter &f)
{
	std::int32_t minX = 0, maxX = 0, y = 0;
	if (Side == 1) {
		y = 250 + host_.Random(350);
		minX = snowgame::OwnMinX(y);
		maxX = snowgame::OwnMaxX(y);
	} else {
		y = 20 + host_.Random(480);
		maxX = y >= 220 ? 1070 - 2 * y : 2 * y + 190;
		minX = std::max(2 * y - 930, 0);
	}
	// Random(0) answers 0: at y 250 the own half is the one point x 690.
	f.WalkTargetX = minX + host_.Random(maxX - minX);
	f.WalkTargetY = y;
}

void TSnowThrowGame::AIWalk(int i, std::uint8_t Side)
{
	throwgame::TFighter &f = Fighter(Side, i);
	if (f.State == 0) {
		AIWalkTarget(Side, f);
		throwgame::StartWalk(host_, f);
	} else if (f.State == 2
	    && throwgame::StepWalk(host_, f, Side == 1, { kSnowWalkLeft, kSnowWalkRight, kSnowOwnStand, kSnowEnemyStand })) {
		f.FrameRange = kSnowFrameRange;
		f.AIInterval = host_.Random(800);
		f.AITime = host_.Now();
	}
}

void TSnowThrowGame::RecoverOwnTeam()
{
	for (int i = 1; i <= OwnCount; ++i) {
		throwgame::TFighter &f = OwnFigures[static_cast<std::size_t>(i)];
		if (f.State != 3 || !SportElapsed(host_, f.StunTime, 1000)) continue;
		f.Pose(kSnowOwnStand);
		f.FrameRange = kSnowFrameRange;
		f.HeldFrame = 255;
		f.State = 0;
	}
}

void TSnowThrowGame::SortDrawOrder()
{
	std::array<std::int32_t, 56> keys {};
	for (std::size_t n = 0; n < 56; ++n) {
		DrawOrder[n] = static_cast<std::uint8_t>(n + 1);
		if (n < 3)
			keys[n] = OwnFigures[n + 1].Y;
		else if (n < 6)
			keys[n] = EnemyFigures[n - 2].Y;
		else
			keys[n] = Balls[n - 5].TargetY;
	}
	for (std::size_t i = 0; i < 56; ++i)
		for (std::size_t j = i + 1; j < 56; ++j)
			if (keys[i] > keys[j]) {
				std::swap(keys[i], keys[j]);
				std::swap(DrawOrder[i], DrawOrder[j]);
			}
}

void TSnowThrowGame::EndCheck()
{
	if (State != 0) {
		if (OwnFigures[PlayerIndex].Hearts == 0) {
			Won = false;
		} else {
			for (int i = 1; i <= 3; ++i)
				if (EnemyFigures[static_cast<std::size_t>(i)].Hearts != 0) return;
			Won = true;
		}
		EndTime = host_.Now();
		State = 0;
		decided_ = true;
		host_.StopMusic();
		SportSoundAfterPause(host_, Won ? "sound\\wav0150.wav" : "sound\\wav1607.wav");
	} else if (decided_ && throwgame::TimePassed(host_, EndTime, 3000)) {
		// Repeated every 3 s until the server ends the game.
		Quit(Won ? 1 : 0);
	}
}

void TSnowThrowGame::UpdateFrame()
{
	if (!Running || PlayerIndex == 0) return;
	if (!host_.WindowVisible(kSnowExplain)) host_.ShowWindow(kSnowExplain);
	if (State == 2) {
		if (throwgame::TimePassed(host_, CountdownTime, 100) && --Countdown <= 0) State = 3;
		return;
	}
	if (!MusicStarted) {
		MusicStarted = true;
		SportMusicAfterPause(host_);
	}
	ChargeStep();
	ReleaseStep();
	HitStep();
	if (AllyAIOn) RunAI(1);
	RunAI(2);
	RecoverOwnTeam();
	FlyBalls();
	LandBalls();
	SortDrawOrder();
	EndCheck();
}

void TSnowThrowGame::DrawFrame()
{
	if (BackgroundPic != -1) host_.DrawJpgPic(BackgroundPic, -525, -382);
	if (State == 2) {
		if (Countdown >= 1 && Countdown <= 10)
			host_.DrawPic(CountdownPics[static_cast<std::size_t>(Countdown)], 303, 258);
		return;
	}
	if (PlayerIndex == 0) return;
	for (std::uint8_t e : DrawOrder) {
		if (e >= 1 && e <= 3) {
			throwgame::DrawFighter(host_, OwnSlot(e), OwnFigures[e], kSnowOwnDown, true, HeartPic);
		} else if (e >= 4 && e <= 6) {
			throwgame::DrawFighter(
			    host_, EnemySlot(e - 3), EnemyFigures[static_cast<std::size_t>(e - 3)], kSnowEnemyDown, true, HeartPic);
		} else if (e >= 7) {
			snowgame::TBall &b = Balls[static_cast<std::size_t>(e - 6)];
			if (b.State == 1) {
				host_.DrawPic(BallPic, b.X, b.Y - b.Height);
				host_.DrawPicAlpha(BallPic, b.X, b.Y, 100, {});
			} else if ((b.State == 2 || b.State == 3) && host_.DrawPicLight(e - 6)) {
				b.State = 0;
			}
		}
	}
	if (Holding) throwgame::DrawPowerBar(host_, PowerBarPic, OwnFigures[PlayerIndex], Charge);
	if (State == 0) host_.DrawBigWord(400, 300, Won ? "You Win" : "You Lose", 80);
}

void RegisterSnowThrowGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TSnowThrowGame>(); };
	row.setup = [](TBaseSport &g, const SportStart &s) { static_cast<TSnowThrowGame &>(g).Reset(s.W, s.B5, s.B6); };
	row.startWindow = [](const SportStart &s) {
		return s.W == kSnowPillowStage || s.W == kSnowPillowStage2 ? TSnowThrowGame::kPillowWindow
		                                                           : TSnowThrowGame::kGame;
	};
	row.startButton = [](TBaseSport &g) {
		auto &snow = static_cast<TSnowThrowGame &>(g);
		snow.StartCountdown();
		snow.Running = true;
	};
	row.leave = [](TBaseSport &g) { static_cast<TSnowThrowGame &>(g).Quit(0); };
	row.exit = row.leave;
	row.exitButton = SportExitButton { "SnowGame_Exit_Btn", 700, 20 };
	row.mouseDown = SportMouseDown();
	row.mouseUp = SportMouseUp();
	row.mouseMove = SportMouseMove();
	row.update = SportCall(&TSnowThrowGame::UpdateFrame);
	row.draw = SportCall(&TSnowThrowGame::DrawFrame);
	row.describe = [](const TBaseSport &g) {
		const auto &t = static_cast<const TSnowThrowGame &>(g);
		std::string hearts;
		for (int i = 1; i <= 3; ++i)
			hearts += std::to_string(t.EnemyFigures[static_cast<std::size_t>(i)].Hearts);
		return "state " + std::to_string(t.State) + " stage " + std::to_string(t.StageKind) + " own "
		    + std::to_string(t.OwnFigures[1].Hearts) + " enemies " + hearts;
	};
	SportRow pillow;
	pillow.objectOf = TSnowThrowGame::kGame;
	pillow.startButton = row.startButton;
	pillow.leave = row.leave;
	// Number 32 has no end row: its end hides nothing.
	pillow.endHidesStart = pillow.endHidesExplain = false;
	const SportStartLayout look { .Left = 206, .Top = 59, .Width = 388, .Height = 512 };
	SportStartLayout snowLook = look, pillowLook = look;
	snowLook.Picture = "Form_Exp_SnowGame";
	pillowLook.Picture = "Form_Exp_PillowGame";
	row.startLayout = SportFixedLayout(snowLook);
	pillow.startLayout = SportFixedLayout(pillowLook);
	games.Register(TSnowThrowGame::kGame, std::move(row));
	games.Register(TSnowThrowGame::kPillowWindow, std::move(pillow));
}

} // namespace orvel

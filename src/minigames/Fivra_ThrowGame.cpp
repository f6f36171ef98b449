// The ball-throwing team game.
#include "minigames/Fivra_ThrowGame.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

namespace {

constexpr std::string_view kThrowExplain = "Fivra_GameExplain";
constexpr std::uint8_t kThrowOwnStand = 16, kThrowEnemyStand = 17, kThrowOwnDown = 26, kThrowEnemyDown = 27,
                       kThrowOwnStun = 30, kThrowEnemyStun = 31, kThrowOwnWindUp = 34, kThrowEnemyWindUp = 35,
                       kThrowWalkLeft = 64, kThrowWalkRight = 65;

void ThrowStepAxis(std::int32_t &v, std::int32_t target, std::int32_t step)
{
	if (v < target)
		v = std::min(v + step, target);
	else if (v > target)
		v = std::max(v - step, target);
}

} // namespace

namespace throwgame {

std::int32_t RoundEven(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

bool WalkArrived(const TFighter &f)
{
	return f.WalkDX >= f.WalkDY ? std::abs(f.X - f.WalkTargetX) < 1 : std::abs(f.Y - f.WalkTargetY) < 1;
}

void StartWalk(SportHost &host, TFighter &f)
{
	f.WalkDX = std::abs(f.X - f.WalkTargetX);
	f.WalkDY = std::abs(f.Y - f.WalkTargetY);
	f.State = 2;
	f.WalkTimeX = f.WalkTimeY = host.Now();
}

bool StepWalk(SportHost &host, TFighter &f, bool own, const WalkPoses &poses)
{
	MoveToward(host.Now(), f.X, f.Y, 0.3, f.WalkTimeX, f.WalkTimeY, f.WalkDX, f.WalkDY, f.WalkTargetX, f.WalkTargetY);
	f.Motion = f.X > f.WalkTargetX ? poses.left : poses.right;
	f.HeldFrame = 255;
	if (!WalkArrived(f)) return false;
	f.State = 0;
	f.Motion = own ? poses.ownStand : poses.enemyStand;
	return true;
}

bool TimePassed(const SportHost &host, double &timer, double ms)
{
	if (!SportElapsed(host, timer, ms)) return false;
	timer = host.Now();
	return true;
}

void DrawFighter(SportHost &host, int slot, TFighter &f, std::uint8_t down, bool byFrameCount, std::int32_t heart)
{
	if (f.Hearts == 0) f.Motion = down;
	const SportFigureFrame frame = host.FigureFrame(slot);
	if (f.Motion == down && (byFrameCount ? frame.Count : frame.Current) == 1) f.HeldFrame = 1;
	SportFigure look = f.Look;
	look.X = look.MapX = f.X;
	look.Y = look.MapY = f.Y;
	look.Motion = f.Motion;
	look.HeldFrame = f.HeldFrame;
	look.Costume = f.Costume;
	look.Animated = f.Animated;
	look.BaseMotion = f.BaseMotion;
	look.FrameRange = f.FrameRange;
	host.DrawFigure(slot, look);
	// The drawing drops the skill-motion fields once the base motion is not the one shown.
	if (look.SkillPose && f.BaseMotion != f.Motion) {
		f.Animated = false;
		f.BaseMotion = f.FrameRange = 0;
	}
	static constexpr std::array<std::int32_t, 3> kHeartX { -15, 0, 15 };
	for (std::size_t k = 0; k < f.Hearts && k < 3; ++k)
		host.DrawPic(heart, f.X + kHeartX[k], f.Y - 90);
}

void DrawPowerBar(SportHost &host, std::int32_t pic, const TFighter &f, std::uint8_t charge)
{
	const std::int32_t c = 2 * charge;
	host.DrawPicRect(pic, f.X + 20, f.Y - 20 - c, { 6, 30 - c, 12, 30 }, true);
	host.DrawPicRect(pic, f.X + 20, f.Y - 50, { 0, 0, 6, 30 }, true);
}

void MoveToward(double now, std::int32_t &x, std::int32_t &y, double speed, double &timeX, double &timeY,
    std::int32_t dx, std::int32_t dy, std::int32_t targetX, std::int32_t targetY)
{
	const std::int32_t s = throwgame::RoundEven((now - timeX) * speed);
	timeX = now;
	const std::int32_t t = throwgame::RoundEven((now - timeY) * speed);
	timeY = now;
	std::int32_t mx = s, my = t;
	if (dx >= dy)
		my = throwgame::RoundEven(dy / (dx + 0.0001) * t);
	else
		mx = throwgame::RoundEven(dx / (dy + 0.0001) * s);
	ThrowStepAxis(x, targetX, mx);
	ThrowStepAxis(y, targetY, my);
}

} // namespace throwgame

Fivra_TThrowGame::Fivra_TThrowGame()
    : host_(*SportHostOf())
{
	const double now = host_.Now();
	for (int i = 1; i <= 4; ++i) {
		OwnFigures[i].AITime = EnemyFigures[i].AITime = now;
	}
	host_.PrepareExplainWindow(kGame);
	SportStopMusicAfterPause(host_);
}

void Fivra_TThrowGame::Reset(std::uint16_t AEnemyNpcId, std::uint8_t, std::uint8_t Stage)
{
	PlayerId = host_.PlayerId();
	EnemyNpcId = AEnemyNpcId;
	if (!SetupOwnTeam(Stage)) {
		Quit(0);
		return;
	}
	SetupEnemyTeam();
	LoadStage(Stage);
	HeartPic = SportFindArchivePic(host_, "Icon_Heart");
	BallPic = SportFindArchivePic(host_, "Icon_Element_3_1");
	HitEffectPic = SportFindArchivePic(host_, "S10203");
	LandEffectPic = SportFindArchivePic(host_, "S10004");
	PowerBarPic = SportFindArchivePic(host_, "Str_Bar");
	State = 1;
}

bool Fivra_TThrowGame::SetupOwnTeam(std::uint8_t Stage)
{
	if (!host_.PlayerExists()) return false;
	const SportTeam team = host_.PlayerTeam();
	throwgame::TFighter &own = OwnFigures[1];
	own.Look.CopyOfPlayer = true;
	if (!team.InTeam) {
		OwnCount = 4;
		own.Look.UndoTransform = true;
		for (int i = 2; i <= 4; ++i)
			OwnFigures[i].Look.Npc = OwnFigures[i].Look.CharacterId = EnemyNpcId;
		AllyAIOn = true;
	} else {
		OwnCount = static_cast<std::uint8_t>(1 + std::min<std::size_t>(team.Members.size(), 3));
		for (int i = 2; i <= OwnCount; ++i)
			OwnFigures[i].Look.CopyOfId = team.Members[static_cast<std::size_t>(i - 2)];
		AllyAIOn = false;
	}
	for (int i = 1; i <= OwnCount; ++i) {
		throwgame::TFighter &f = OwnFigures[i];
		f.X = f.WalkTargetX = 600 + 25 * (i - 1);
		f.Y = f.WalkTargetY = 450 + 25 * (i - 1);
		f.Motion = kThrowOwnStand;
		f.HeldFrame = 255;
		f.Costume = (i == 1 && Stage == 50) ? 2 : 1;
		const bool local = i == 1 || f.Look.CopyOfId == PlayerId;
		if (local && PlayerIndex == 0) PlayerIndex = static_cast<std::uint8_t>(i);
	}
	return true;
}

void Fivra_TThrowGame::SetupEnemyTeam()
{
	EnemyCount = OwnCount;
	for (int i = 1; i <= EnemyCount; ++i) {
		throwgame::TFighter &f = EnemyFigures[i];
		f.Look.Npc = f.Look.CharacterId = EnemyNpcId;
		f.X = f.WalkTargetX = 200 - 25 * (i - 1);
		f.Y = f.WalkTargetY = 450 + 25 * (i - 1);
		f.Motion = kThrowEnemyStand;
		f.HeldFrame = 255;
		f.Costume = 1;
	}
}

void Fivra_TThrowGame::LoadStage(std::uint8_t Stage)
{
	const SportSceneLayers layers = host_.SceneLayers(static_cast<std::uint16_t>(59000 + Stage));
	// No map key: the cache's own look-up already loads a picture the archives hold, untinted,
	// so a load with the key would only follow a picture found nowhere.
	LayerPics[0] = SportFindArchivePic(host_, std::to_string(layers.Pics[0]));
	LayerPics[1] = SportFindArchivePic(host_, std::to_string(layers.Pics[1]));
	LayerPics[2] = SportFindJpgPic(host_, std::to_string(layers.Pics[2]));
	LayerY = { layers.LayerY[0], layers.LayerY[1] };
}

void Fivra_TThrowGame::Quit(std::uint8_t AWon) { SportResultAfterPause(host_, AWon, { std::string(kThrowExplain) }); }

void Fivra_TThrowGame::MouseDown(std::uint8_t Button, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (Button != kSportLeftButton || PlayerIndex == 0) return;
	throwgame::TFighter &p = OwnFigures[PlayerIndex];
	if (p.State != 0) return;
	const std::int32_t label = host_.FigureFrameSize(OwnSlot(PlayerIndex), p.Look).Height;
	if (X >= p.X - 20 && X <= p.X + 20 && Y >= p.Y - label + 30 && Y <= p.Y) {
		p.State = 1;
		ChargeTime = host_.Now();
		Charge = 0;
	} else if (X >= OwnArea.Left && X <= OwnArea.Right && Y >= OwnArea.Top && Y <= OwnArea.Bottom) {
		p.State = 2;
	}
	Pressed = true;
	Released = false;
	PressX = X;
	PressY = Y;
}

void Fivra_TThrowGame::MouseUp(std::uint8_t Button, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (PlayerIndex == 0) return;
	if (OwnFigures[PlayerIndex].State != 0) {
		Pressed = false;
		Released = true;
	} else if (Button == kSportLeftButton) {
		Pressed = false;
		Released = true;
		PressX = X;
		PressY = Y;
	}
}

void Fivra_TThrowGame::ChargeStep()
{
	throwgame::TFighter &p = OwnFigures[PlayerIndex];
	if (p.Hearts == 0 || p.State != 1 || !Pressed) return;
	p.Motion = kThrowOwnWindUp;
	p.HeldFrame = 0;
	if (Charge < 15 && throwgame::TimePassed(host_, ChargeTime, Charge <= 8 ? 60 : 30)) ++Charge;
}

void Fivra_TThrowGame::ReleaseStep()
{
	throwgame::TFighter &p = OwnFigures[PlayerIndex];
	if (p.Hearts == 0) return;
	if (Released && p.State == 1) {
		p.Motion = kThrowOwnWindUp;
		p.HeldFrame = 255;
		if (host_.FigureFrame(OwnSlot(PlayerIndex)).Current == 3) {
			ThrowBall(PlayerIndex, 1, Charge);
			p.HeldFrame = 3;
			ThrowPose = true;
			Charge = 0;
			p.State = 0;
			PoseTime = host_.Now();
		}
	} else if (!Released && Pressed && p.State == 2) {
		p.WalkTargetX = PressX;
		p.WalkTargetY = PressY;
		PlayerWalkDX = std::abs(p.X - PressX);
		PlayerWalkDY = std::abs(p.Y - PressY);
		p.State = 5;
		PlayerWalkTimeX = PlayerWalkTimeY = host_.Now();
	}
}

void Fivra_TThrowGame::ThrowPoseStep()
{
	throwgame::TFighter &p = OwnFigures[PlayerIndex];
	// A figure that fell during its pose stays lying.
	if (p.Hearts == 0) return;
	if (p.State == 2 || p.State == 5) {
		ThrowPose = false;
		return;
	}
	if (!ThrowPose) return;
	p.Motion = kThrowOwnWindUp;
	if (!throwgame::TimePassed(host_, PoseTime, 100)) return;
	const std::uint8_t frame = host_.FigureFrame(OwnSlot(PlayerIndex)).Current;
	if (frame >= 1 && frame <= 3) {
		p.HeldFrame = static_cast<std::uint8_t>(frame - 1);
	} else if (frame == 0) {
		p.Motion = kThrowOwnStand;
		p.HeldFrame = 255;
		p.State = 0;
		ThrowPose = false;
	}
}

void Fivra_TThrowGame::WalkStep()
{
	throwgame::TFighter &p = OwnFigures[PlayerIndex];
	if (p.Hearts == 0 || p.State != 5) return;
	throwgame::MoveToward(host_.Now(), p.X, p.Y, 0.3, PlayerWalkTimeX, PlayerWalkTimeY, PlayerWalkDX, PlayerWalkDY,
	    p.WalkTargetX, p.WalkTargetY);
	p.Motion = p.X > p.WalkTargetX ? kThrowWalkLeft : kThrowWalkRight;
	p.HeldFrame = 255;
	const bool arrived
	    = PlayerWalkDX >= PlayerWalkDY ? std::abs(p.X - p.WalkTargetX) < 1 : std::abs(p.Y - p.WalkTargetY) < 1;
	if (!arrived) return;
	p.State = 0;
	p.Motion = kThrowOwnStand;
	if (Pressed && !Released) p.State = 1;
}

void Fivra_TThrowGame::ThrowBall(std::uint8_t Thrower, std::uint8_t Side, std::uint8_t Strength)
{
	if (State == 0 || BallsInAir >= 51) return;
	throwgame::TBall &b = Balls[static_cast<std::size_t>(NextBall + 1)];
	const throwgame::TFighter &t = Fighter(Side, Thrower);
	b = {};
	b.X = Side == 1 ? t.X - 30 : t.X + 30;
	b.Y = t.Y - 50;
	b.Side = Side;
	b.Thrower = Thrower;
	const std::int32_t f = Strength <= 5 ? 15 : Strength <= 10 ? 25 : 40;
	const auto straight = [&](std::int32_t dir) {
		b.TargetX = b.X + dir * (230 + f * Strength);
		b.TargetY = b.Y + 50;
	};
	if (Side == 1 && Thrower == PlayerIndex) {
		straight(-1);
	} else if (Side == 1) {
		if (host_.Random(3) == 1) {
			const throwgame::TFighter &e = EnemyFigures[static_cast<std::size_t>(host_.Random(EnemyCount) + 1)];
			b.TargetX = e.X;
			b.TargetY = e.Y;
		} else {
			straight(-1);
		}
	} else {
		if (host_.Random(3) <= 1) {
			const throwgame::TFighter &o = OwnFigures[static_cast<std::size_t>(host_.Random(OwnCount) + 1)];
			b.TargetX = o.X;
			b.TargetY = o.Y;
		} else {
			straight(1);
		}
	}
	b.DX = std::abs(b.X - b.TargetX);
	b.DY = std::abs(b.Y - b.TargetY);
	b.Length = throwgame::RoundEven(std::sqrt(double(b.DX) * b.DX + double(b.DY) * b.DY));
	b.State = 1;
	b.TimeX = b.TimeY = host_.Now();
	NextBall = static_cast<std::uint8_t>(NextBall + 1 >= 50 ? 0 : NextBall + 1);
	++BallsInAir;
	host_.PlaySound("Sound\\Wav1608.Wav");
}

bool Fivra_TThrowGame::BallHitsFigure(const throwgame::TBall &b, const throwgame::TFighter &f) const
{
	const bool rowOk = b.TargetY >= f.Y - 15 && b.TargetY <= f.Y + 15;
	const bool standOk = b.Side == 1 ? (f.X >= b.TargetX - 20 && f.X <= b.TargetX + 70)
	                                 : (f.X >= b.TargetX - 70 && f.X <= b.TargetX + 20);
	const bool xOk = b.X >= f.X - 20 && b.X <= f.X + 20;
	const bool yOk = b.Y >= f.Y - 70 && b.Y <= f.Y + 15;
	return rowOk && standOk && xOk && yOk;
}

void Fivra_TThrowGame::Hit(throwgame::TBall &b, throwgame::TFighter &f, bool enemy)
{
	if (f.Hearts > 0) --f.Hearts;
	f.State = 3;
	f.StunTime = host_.Now();
	f.Motion = enemy ? kThrowEnemyStun : kThrowOwnStun;
	if (f.Hearts == 0) {
		f.Motion = enemy ? kThrowEnemyDown : kThrowOwnDown;
		f.HeldFrame = 255;
	}
	// Every figure the ball hits in one pass starts its effect again and lowers the count.
	b.State = 2;
	host_.StartPicLight(static_cast<int>(&b - Balls.data()), HitEffectPic, 70, 1, 7, 7, b.X + 10, b.Y, 30);
	if (BallsInAir > 0) --BallsInAir;
	host_.PlaySound("Sound\\SEB0036.Wav");
}

void Fivra_TThrowGame::HitStep()
{
	for (std::size_t s = 1; s <= 50; ++s) {
		throwgame::TBall &b = Balls[s];
		if (b.State != 1) continue;
		const bool againstEnemies = b.Side == 1;
		const int count = againstEnemies ? EnemyCount : OwnCount;
		for (int i = 1; i <= count; ++i) {
			throwgame::TFighter &f = againstEnemies ? EnemyFigures[i] : OwnFigures[i];
			if (f.State == 3 || f.Hearts == 0) continue;
			if (BallHitsFigure(b, f)) Hit(b, f, againstEnemies);
		}
	}
}

void Fivra_TThrowGame::RunAI(std::uint8_t Side)
{
	const int count = Side == 1 ? OwnCount : EnemyCount;
	const std::uint8_t stand = Side == 1 ? kThrowOwnStand : kThrowEnemyStand;
	for (int i = 1; i <= count; ++i) {
		if (Side == 1 && i == PlayerIndex) continue;
		throwgame::TFighter &f = Fighter(Side, i);
		if (f.Hearts == 0 || f.Costume == 0) continue;
		if (f.State == 3) {
			if (SportElapsed(host_, f.StunTime, 1000)) {
				f.State = 0;
				f.AITime = host_.Now();
				f.AIInterval = 500 + host_.Random(500);
				f.Motion = stand;
			}
			continue;
		}
		if (f.State == 0)
			f.Action
			    = throwgame::TimePassed(host_, f.AITime, f.AIInterval) ? static_cast<std::uint8_t>(host_.Random(7)) : 5;
		if (f.Action == 1 || f.Action == 6)
			AIThrow(i, Side);
		else if (f.Action == 2 || f.Action == 3)
			AIWalk(i, Side);
	}
}

void Fivra_TThrowGame::AIThrow(int i, std::uint8_t Side)
{
	throwgame::TFighter &f = Fighter(Side, i);
	const std::uint8_t windUp = Side == 1 ? kThrowOwnWindUp : kThrowEnemyWindUp,
	                   stand = Side == 1 ? kThrowOwnStand : kThrowEnemyStand;
	if (f.State == 0) {
		f.Motion = windUp;
		f.HeldFrame = 0;
		f.State = 1;
		f.ThrowTime = host_.Now();
	} else if (f.State == 1) {
		if (!throwgame::TimePassed(host_, f.ThrowTime, 1000)) return;
		f.State = 6;
		f.Motion = windUp;
		f.HeldFrame = 255;
	} else if (f.State == 6) {
		if (host_.FigureFrame(SlotOf(Side, i)).Current != 3) return;
		ThrowBall(static_cast<std::uint8_t>(i), Side, static_cast<std::uint8_t>(host_.Random(16)));
		f.Motion = stand;
		f.HeldFrame = 255;
		f.State = 0;
		f.AIInterval = 1000 + host_.Random(1000);
		f.AITime = host_.Now();
	}
}

void Fivra_TThrowGame::AIWalk(int i, std::uint8_t Side)
{
	throwgame::TFighter &f = Fighter(Side, i);
	const SportRect &area = Side == 1 ? OwnArea : EnemyArea;
	if (f.State == 0) {
		f.WalkTargetX = area.Left + host_.Random(area.Right - area.Left);
		f.WalkTargetY = area.Top + host_.Random(area.Bottom - area.Top);
		throwgame::StartWalk(host_, f);
	} else if (f.State == 2
	    && throwgame::StepWalk(host_, f, Side == 1, { kThrowWalkLeft, kThrowWalkRight, kThrowOwnStand, kThrowEnemyStand })) {
		f.AIInterval = 1000 + host_.Random(1000);
		f.AITime = host_.Now();
	}
}

void Fivra_TThrowGame::RecoverOwnTeam()
{
	for (int i = 1; i <= OwnCount; ++i) {
		throwgame::TFighter &f = OwnFigures[i];
		if (f.State != 3 || !SportElapsed(host_, f.StunTime, 1000)) continue;
		f.Motion = kThrowOwnStand;
		f.HeldFrame = 255;
		f.State = 0;
	}
}

void Fivra_TThrowGame::FlyBalls()
{
	for (std::size_t s = 1; s <= 50; ++s) {
		throwgame::TBall &b = Balls[s];
		if (b.State != 1) continue;
		throwgame::MoveToward(host_.Now(), b.X, b.Y, 0.5, b.TimeX, b.TimeY, b.DX, b.DY, b.TargetX, b.TargetY);
		const double ddx = b.X - b.TargetX, ddy = b.Y - b.TargetY;
		const std::int32_t d = throwgame::RoundEven(std::sqrt(ddx * ddx + ddy * ddy));
		const std::int32_t h = throwgame::RoundEven(360 * (0.5 - std::abs(d / (b.Length + 0.001) - 0.5)));
		b.Height = throwgame::RoundEven(2 * (h - 0.003 * h * h));
	}
}

void Fivra_TThrowGame::LandBalls()
{
	for (std::size_t s = 1; s <= 50; ++s) {
		throwgame::TBall &b = Balls[s];
		if (b.State != 1) continue;
		if (!(b.Side == 1 ? b.X <= b.TargetX : b.X >= b.TargetX)) continue;
		host_.PlaySound("Sound\\SEB0051.Wav");
		host_.StartPicLight(static_cast<int>(s), LandEffectPic, 70, 1, 12, 12, b.X + 10, b.Y + 100, 30);
		b.X = b.Y = b.TargetX = b.TargetY = 0;
		b.State = 3;
		if (BallsInAir > 0) --BallsInAir;
	}
}

void Fivra_TThrowGame::SortDrawOrder()
{
	std::array<std::int32_t, 58> keys {};
	DrawCount = 0;
	for (int i = 1; i <= OwnCount; ++i) {
		DrawOrder[DrawCount] = static_cast<std::uint8_t>(i);
		keys[DrawCount++] = OwnFigures[i].Y;
	}
	for (int i = 1; i <= EnemyCount; ++i) {
		DrawOrder[DrawCount] = static_cast<std::uint8_t>(4 + i);
		keys[DrawCount++] = EnemyFigures[i].Y;
	}
	for (int s = 1; s <= 50; ++s) {
		DrawOrder[DrawCount] = static_cast<std::uint8_t>(8 + s);
		keys[DrawCount++] = Balls[static_cast<std::size_t>(s)].TargetY;
	}
	for (std::size_t i = 0; i < DrawCount; ++i)
		for (std::size_t j = i + 1; j < DrawCount; ++j)
			if (keys[i] > keys[j]) {
				std::swap(keys[i], keys[j]);
				std::swap(DrawOrder[i], DrawOrder[j]);
			}
}

void Fivra_TThrowGame::EndCheck()
{
	if (State == 1) {
		if (OwnFigures[PlayerIndex].Hearts == 0) {
			Won = false;
		} else {
			for (int i = 1; i <= EnemyCount; ++i)
				if (EnemyFigures[i].Hearts != 0) return;
			Won = true;
		}
		EndTime = host_.Now();
		State = 0;
		decided_ = true;
	} else if (decided_ && throwgame::TimePassed(host_, EndTime, 3000)) {
		// Repeated every 3 s until the server ends the game.
		Quit(Won ? 1 : 0);
	}
}

void Fivra_TThrowGame::UpdateFrame()
{
	if (!Running || PlayerIndex == 0) return;
	if (!MusicStarted) {
		MusicStarted = true;
		host_.After(kSportPauseMs, [] {
			SportHostOf()->PlayMusic("Sound\\BGM0018.wav");
		});
	}
	if (!host_.WindowVisible(kThrowExplain)) host_.ShowWindow(kThrowExplain);
	ChargeStep();
	ReleaseStep();
	ThrowPoseStep();
	WalkStep();
	HitStep();
	RunAI(2);
	if (AllyAIOn) RunAI(1);
	RecoverOwnTeam();
	FlyBalls();
	LandBalls();
	SortDrawOrder();
	EndCheck();
}

void Fivra_TThrowGame::DrawFrame()
{
	if (LayerPics[2] != -1) host_.DrawJpgPic(LayerPics[2], -432, -232);
	for (int k : { 1, 0 }) {
		const std::int32_t pic = LayerPics[static_cast<std::size_t>(k)];
		if (pic == -1) continue;
		host_.DrawPicRect(
		    pic, 0, LayerY[static_cast<std::size_t>(k)] - 232, { 432, 0, 1232, host_.PicHeight(pic) }, true);
	}
	for (std::size_t n = 0; n < DrawCount; ++n) {
		const int e = DrawOrder[n];
		if (e >= 1 && e <= 4) {
			throwgame::DrawFighter(
			    host_, OwnSlot(e), OwnFigures[static_cast<std::size_t>(e)], kThrowOwnDown, false, HeartPic);
		} else if (e >= 5 && e <= 8) {
			throwgame::DrawFighter(host_, EnemySlot(e - 4), EnemyFigures[static_cast<std::size_t>(e - 4)],
			    kThrowEnemyDown, false, HeartPic);
		} else if (e >= 9) {
			throwgame::TBall &b = Balls[static_cast<std::size_t>(e - 8)];
			if (b.State == 1)
				host_.DrawPic(BallPic, b.X, b.Y - b.Height);
			else if ((b.State == 2 || b.State == 3) && host_.DrawPicLight(e - 8))
				b.State = 0;
		}
	}
	if (PlayerIndex != 0 && OwnFigures[PlayerIndex].State == 1)
		throwgame::DrawPowerBar(host_, PowerBarPic, OwnFigures[PlayerIndex], Charge);
}

void RegisterThrowGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<Fivra_TThrowGame>(); };
	row.setup = [](TBaseSport &g, const SportStart &s) { static_cast<Fivra_TThrowGame &>(g).Reset(s.W, s.B5, s.B6); };
	row.startButton = [](TBaseSport &g) { static_cast<Fivra_TThrowGame &>(g).Running = true; };
	row.leave = [](TBaseSport &g) { static_cast<Fivra_TThrowGame &>(g).Quit(0); };
	row.exit = row.leave;
	row.startLayout = SportFixedLayout({ .Picture = "Throw_Exp_Form",
	    .Left = 225,
	    .Top = 60,
	    .Width = 388,
	    .Height = 507,
	    .StartLeft = 122,
	    .LeaveLeft = 210,
	    .ButtonTop = 465,
	    .ButtonWidth = 56,
	    .ButtonHeight = 20,
	    .CrossLeft = 338,
	    .CrossTop = 26,
	    .CrossWidth = 18,
	    .CrossHeight = 18 });
	row.exitButton = SportExitButton { "ThrowGame_Exit_Btn", 700, 20 };
	row.mouseDown = SportMouseDown();
	row.mouseUp = SportMouseUp();
	row.mouseMove = SportMouseMove();
	row.click = [](TBaseSport &) {};
	row.dblClick = [](TBaseSport &) {};
	row.update = SportCall(&Fivra_TThrowGame::UpdateFrame);
	row.draw = SportCall(&Fivra_TThrowGame::DrawFrame);
	row.describe = [](const TBaseSport &g) {
		const auto &t = static_cast<const Fivra_TThrowGame &>(g);
		const auto hearts = [](const auto &figures, int count) {
			std::string digits;
			for (int i = 1; i <= count; ++i)
				digits += std::to_string(figures[static_cast<std::size_t>(i)].Hearts);
			return digits;
		};
		// The own side's hearts show the rivals' hits, the enemies' hearts the player's.
		return "state " + std::to_string(t.State) + " own " + std::to_string(t.OwnCount) + " enemies "
		    + hearts(t.EnemyFigures, t.EnemyCount) + " balls " + std::to_string(t.BallsInAir) + " hearts "
		    + hearts(t.OwnFigures, t.OwnCount);
	};
	games.Register(Fivra_TThrowGame::kGame, std::move(row));
}

} // namespace orvel

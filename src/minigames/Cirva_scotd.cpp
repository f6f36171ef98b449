// The brawl.
#include "minigames/Cirva_scotd.h"

#include <string>

#include "minigames/Cirva_Hunter.h"
#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

namespace {

// Runs a side-view brawl as counters and motion codes stepped once a frame, for one fighter and
// twenty enemies in slots 1 to 20. Process is the logic step: mouse steering, then the fighter's
// strike, walk and jump, then enemy contact, spawning and falling, and last the end of the game.
// Keys and clicks only start a move by setting a motion, a flag and a counter, which Process runs
// down. Draw also changes state: it gives the fighter the idle motion and walks the enemies.
constexpr std::string_view kBrawlStart = "Fivra_GameStartForm";
constexpr std::string_view kBrawlExplain = "Fivra_GameExplain";
constexpr std::uint16_t kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeySpace = 32, kKeyQ = 81;
constexpr std::array<std::string_view, 4> kStrikeSounds { "sound\\SEB0027.wav", "sound\\SEB0018.wav",
	"sound\\SEB0033.wav", "sound\\SEB0039.wav" };

// Left and right of a motion the game turns: L and R with their lying, jumping and hurt pairs.
std::uint8_t Turned(std::uint8_t motion, std::uint8_t left, std::uint8_t right)
{
	// A motion in neither list comes back unchanged, and Draw relies on that: Turned(9, 36, 37)
	// gives 36, but a felled enemy's 26 stays 26.
	if (brawl::FacesLeft(motion)) return left;
	if (brawl::FacesRight(motion)) return right;
	return motion;
}

} // namespace

namespace brawl {

// Walking 64, jumping 36, striking 34, lying 26 and hurt 30 are not in this list, so callers that
// can meet them test them separately.
bool FacesLeft(std::uint8_t m) { return m == 2 || m == 8 || m == 9 || m == 10 || m == 38; }
bool FacesRight(std::uint8_t m) { return m == 6 || m == 12 || m == 13 || m == 14 || m == 39; }

} // namespace brawl

// The row is registered with endHidesExplain false, so the explain window is taken down here.
TSport_scotd::~TSport_scotd()
{
	SportHostOf()->HideWindow(kBrawlExplain);
}

TSport_scotd::TSport_scotd(std::uint16_t AEnemyNpc, std::int32_t AStartingLives, std::uint16_t ACostume)
    : EnemyNpc(AEnemyNpc)
    , StartingLives(AStartingLives)
    , Costume(ACostume)
    , Lives(AStartingLives)
    , host_(*SportHostOf())
{
	host_.PrepareExplainWindow(kGame);
	SportStopMusicAfterPause(host_);
	HeartPic = SportFindArchivePic(host_, "icon_heart");
	BackgroundPic = SportFindJpgPic(host_, "59082");
	MiddlePic = SportFindArchivePic(host_, "59087");
	FrontPic = SportFindArchivePic(host_, "59090");
	HitPic = SportFindArchivePic(host_, "S10151");
	ShadowPic = SportFindArchivePic(host_, "Shadow_B");
	Fighter = std::make_unique<brawl::TScotd_role>();
	Fighter->X = 150;
	Fighter->Y = kGround;
}

void TSport_scotd::Send(std::uint8_t result)
{
	ResultSent = true;
	if (SportManage != nullptr) SportManage->SendResult(result);
}

void TSport_scotd::Start()
{
	// The callback captures nothing and asks for the host again, so it does not depend on this
	// game object still existing after the pause.
	host_.After(kSportPauseMs, [] {
		SportHostOf()->PlayMusic("sound\\BGM0015.wav");
	});
}

void TSport_scotd::Quit()
{
	// An empty Fighter is what stops play: Process, KeyDown and GameMouseDown return at once, and
	// Draw stops after the scenery and hearts.
	Fighter.reset();
	for (auto &e : Enemies)
		e.reset();
	ResultSent = true;
	SportResultAfterPause(host_, 0, { std::string(kBrawlStart) });
}

SportFigure TSport_scotd::LookOf(const brawl::TScotd_role &r, bool fighter) const
{
	SportFigure f;
	if (fighter) {
		f.CopyOfPlayer = true;
		f.HandItem = Costume;
	} else {
		f.Npc = f.CharacterId = EnemyNpc;
	}
	f.X = f.MapX = r.X;
	f.Y = f.MapY = r.Y;
	f.Motion = r.Motion;
	f.HeldFrame = r.HeldFrame;
	return f;
}

SportSize TSport_scotd::FighterSize() { return host_.FigureFrameSize(kFighterSlot, LookOf(*Fighter, true)); }

void TSport_scotd::SetMotion(brawl::TScotd_role &r, std::uint8_t action)
{
	// THuman.SetMotion: the action turned the way the figure faces.
	const bool right
	    = brawl::FacesRight(r.Motion) || (r.Motion >= 26 && r.Motion <= 39 && r.Motion % 2 == 1) || r.Motion == 65;
	r.ActionCode = action;
	// Action 8 has the pair 9 and 13; other actions use neighbouring codes, so action 30 gives 30
	// facing left and 31 facing right.
	if (action == 8)
		r.Motion = right ? 13 : 9;
	else
		r.Motion = static_cast<std::uint8_t>(action + (right ? 1 : 0));
}

void TSport_scotd::Process()
{
	if (!Started || !Fighter) return;
	// Steering runs before UpdateRole, so a walk or strike it starts already counts in this frame.
	if (Steering) SteerByMouse();
	++FrameCount;
	UpdateRole();
	UpdateEnemies();
	if (Lives > 0 && Kills < 20) return;
	if (Lives <= 0) {
		const std::uint8_t m = Fighter->Motion;
		if (brawl::FacesLeft(m) || m == 30 || m == 36)
			Fighter->Motion = 26;
		else if (brawl::FacesRight(m) || m == 31 || m == 37)
			Fighter->Motion = 27;
		// UpdateRole does nothing at zero lives, so JumpStep would never bring down a fighter who
		// lost the last life in the air.
		Fighter->Y = kGround;
	}
	if (++EndDelay < 100) return;
	EndDelay = 0;
	// Both outcomes are copied into the callback because Lives and Kills are reset below, before
	// the pause is over.
	const bool lost = Lives <= 0, won = Kills >= 20;
	ResultSent = true;
	host_.After(kSportPauseMs, [lost, won] {
		SportHostOf()->StopMusic();
		if (SportManage == nullptr) return;
		if (lost) SportManage->SendResult(0);
		if (won) SportManage->SendResult(1);
	});
	// The game runs on with full lives until the server ends it.
	Lives = StartingLives;
	Kills = 0;
}

void TSport_scotd::UpdateRole()
{
	if (Lives <= 0) return;
	// The strike is tested before AttackStep counts down, so a strike started with 15 is tested on
	// fifteen frames, the last one included.
	StrikeEnemies();
	if (Fighter->Y >= kGround) Fighter->Y = kGround;
	WalkStep();
	JumpStep(*Fighter);
	AttackStep();
	brawl::TScotd_role &f = *Fighter;
	// Refilling the counter here gives the next hit a full 100 frames of protection. The hurt pose
	// takes 50, so protection outlasts it by another 50.
	if (f.Invulnerable && --f.InvulnerableCounter <= 0) {
		f.InvulnerableCounter = 100;
		f.Invulnerable = false;
	}
	if (f.Hurt && --f.HurtCounter <= 0) {
		f.HurtCounter = 50;
		f.Hurt = false;
	}
}

void TSport_scotd::WalkStep()
{
	brawl::TScotd_role &f = *Fighter;
	const std::uint8_t m = f.Motion;
	// The edge is tested before the step, so a fighter at X 710 can still end at 722. On open
	// ground one key press gives five steps, 60 pixels.
	if (f.Walking && (m == 65 || m == 37 || m == 35) && f.X <= kWidth - kEdge) {
		f.X += 12;
		--f.WalkCounter;
	} else if (f.Walking && (m == 64 || m == 36 || m == 34) && f.X >= kEdge) {
		f.X -= 12;
		--f.WalkCounter;
	}
	if (f.WalkCounter != 0) return;
	if (f.Motion == 65) f.Motion = 6;
	if (f.Motion == 64) f.Motion = 2;
	f.Walking = false;
}

void TSport_scotd::JumpStep(brawl::TScotd_role &r)
{
	if (!r.Jumping) return;
	// WalkStep has already run this frame, so a key press in the air yields one 12-pixel step.
	// Steering renews the walk each frame and keeps the fighter moving.
	r.Walking = false;
	r.WalkCounter = 0;
	// A jump starts at 50: counts 50 to 26 rise 125 pixels and counts 25 to 1 fall the same. An
	// enemy dropping in starts at 20 and so only falls.
	r.Y += r.JumpCounter >= 26 ? -5 : 5;
	const std::int32_t c = r.JumpCounter;
	r.HeldFrame = c >= 30 ? 0 : c >= 25 ? 1 : c >= 20 ? 2 : 3;
	if (--r.JumpCounter > 0) return;
	r.Jumping = false;
	r.HeldFrame = 255;
	// A strike still under way keeps 34 or 35 on landing; AttackStep restores the standing motion
	// when it ends.
	if (r.Motion == 36) r.Motion = 2;
	if (r.Motion == 37) r.Motion = 6;
}

void TSport_scotd::AttackStep()
{
	brawl::TScotd_role &f = *Fighter;
	if (Lives <= 0 || !f.Attacking || --f.AttackCounter > 0) return;
	f.Attacking = false;
	if (f.Motion == 34) f.Motion = 2;
	if (f.Motion == 35) f.Motion = 6;
	if (f.Jumping && f.Motion == 2) f.Motion = 36;
	if (f.Jumping && f.Motion == 6) f.Motion = 37;
}

void TSport_scotd::StrikeEnemies()
{
	brawl::TScotd_role &f = *Fighter;
	if (Lives <= 0 || !f.Attacking) return;
	const SportSize size = FighterSize();
	const std::int32_t fw = size.Width, fh = size.Height;
	const bool left = f.Motion == 2 || f.Motion == 34, right = f.Motion == 6 || f.Motion == 35;
	for (std::int32_t i = 1; i <= EnemyCount; ++i) {
		auto &slot = Enemies[static_cast<std::size_t>(i)];
		if (!slot || slot->Dead) continue;
		brawl::TScotd_role &e = *slot;
		// The reach follows the current frame size. With a frame 60 wide and the fighter at 400, a
		// left strike covers X between 325 and 430, a right one between 400 and 475.
		const bool felled = left ? (f.Y - fh <= e.Y && e.Y <= f.Y + fh / 2 && f.X - fw - 15 < e.X && e.X < f.X + fw / 2)
		                         : right && (f.Y - fh <= e.Y && e.Y <= f.Y && f.X < e.X && e.X < f.X + fw + 15);
		if (!felled) continue;
		SportSoundAfterPause(host_, "Sound\\SEB0156.wav");
		// Marking the enemy dead at once keeps later frames of the same strike from counting it
		// again.
		e.Dead = true;
		e.Walking = e.Jumping = false;
		// Lies facing its own way.
		e.Motion = (brawl::FacesRight(e.Motion) || e.Motion == 37 || e.Motion == 27) ? 27 : 26;
		if (++Kills == 10) ++Lives;
		const std::int32_t ew = host_.FigureFrameSize(i, LookOf(e, false)).Width;
		HitX = left ? (f.X - fw + e.X - ew) / 2 : (e.X + f.X) / 2;
		HitY = f.Y - fh;
		HitShown = true;
	}
}

void TSport_scotd::UpdateEnemies()
{
	// Contact is checked before spawning, so a new enemy cannot cost a life in the frame it
	// appears.
	CheckContact();
	// The first enemy comes at frame 50 and the twentieth at frame 1000. EnemyCount never falls,
	// even when a slot is emptied, so the loops must skip empty slots.
	if (FrameCount % 50 == 0 && EnemyCount < 20) {
		auto e = std::make_unique<brawl::TScotd_role>();
		e->X = kEdge + host_.Random(kWidth - 2 * kEdge);
		e->Y = kGround - host_.Random(kHeight / 3);
		e->Jumping = true;
		e->JumpCounter = 20;
		e->Removal = 3;
		e->WalkCounter = 0;
		e->InvulnerableCounter = e->HurtCounter = 0;
		Enemies[static_cast<std::size_t>(++EnemyCount)] = std::move(e);
	}
	for (std::int32_t i = 1; i <= EnemyCount; ++i) {
		auto &slot = Enemies[static_cast<std::size_t>(i)];
		if (!slot) continue;
		brawl::TScotd_role &e = *slot;
		JumpStep(e);
		// After its drop-in an enemy sinks 6 pixels a frame. From 498 it would reach 504, and the
		// clamp below puts it on exactly 500, which the jump test needs.
		if (!e.Jumping && e.Y < kGround) e.Y += 6;
		if (e.Y > kGround) e.Y = kGround;
		if (FrameCount % 50 != 0) continue;
		if (e.Y == kGround && !e.Dead && host_.Random(100) > 50) {
			e.Jumping = true;
			e.JumpCounter = 50;
		}
		e.WalkDirection = 1 + host_.Random(2);
		// Removal goes down only on every fiftieth frame: an enemy felled at frame 120 is counted
		// at 150 and 200 and removed at 250. The reset must stay the last step, as e refers into
		// the slot.
		if (e.Dead && --e.Removal <= 0) {
			slot.reset();
			host_.ForgetFigure(i);
		}
	}
}

void TSport_scotd::CheckContact()
{
	brawl::TScotd_role &f = *Fighter;
	const SportSize size = FighterSize();
	const std::int32_t fw = size.Width, fh = size.Height;
	for (std::int32_t i = 1; i <= EnemyCount; ++i) {
		const auto &slot = Enemies[static_cast<std::size_t>(i)];
		if (!slot || slot->Dead) continue;
		const brawl::TScotd_role &e = *slot;
		// Protection is tested inside the loop, so two enemies touching the fighter in one frame
		// cost one life. After the last life it no longer runs down, which holds Lives at zero.
		if (!(f.X - fw / 2 < e.X && e.X < f.X + fw / 2) || f.Attacking || f.Invulnerable) continue;
		if (!(f.Y - fh / 2 < e.Y && e.Y < f.Y + fh / 2) || f.ActionCode == 26) continue;
		--Lives;
		SetMotion(f, 30);
		f.Invulnerable = f.Hurt = true;
		SportBodySound(host_, kSportHurtSounds);
	}
}

void TSport_scotd::Walk(bool right)
{
	brawl::TScotd_role &f = *Fighter;
	if (right ? f.X > kWidth - kEdge : f.X < kEdge) return;
	// In the air the jump motion stays, and WalkStep then moves the way that motion faces.
	if (!f.Jumping) f.Motion = right ? 65 : 64;
	f.Walking = true;
	f.WalkCounter = 5;
}

void TSport_scotd::CutWalk(bool lying)
{
	brawl::TScotd_role &f = *Fighter;
	// Only a jump passes lying as true and so gets a lying fighter up first; a strike leaves 26
	// and 27 alone.
	if (f.Motion == 64 || (lying && f.Motion == 26)) f.Motion = 2;
	if (f.Motion == 65 || (lying && f.Motion == 27)) f.Motion = 6;
	f.Walking = false;
	f.WalkCounter = 0;
}

void TSport_scotd::StartJump()
{
	brawl::TScotd_role &f = *Fighter;
	if (f.Jumping) return;
	CutWalk(true);
	f.Motion = Turned(f.Motion, 36, 37);
	f.Jumping = true;
	f.JumpCounter = 50;
}

void TSport_scotd::StartStrike(bool soundByBody)
{
	brawl::TScotd_role &f = *Fighter;
	if (f.Attacking) return;
	CutWalk(false);
	f.Attacking = true;
	f.AttackCounter = 15;
	if (brawl::FacesLeft(f.Motion) || f.Motion == 36)
		f.Motion = 34;
	else if (brawl::FacesRight(f.Motion) || f.Motion == 37)
		f.Motion = 35;
	if (soundByBody) {
		SportBodySound(host_, kStrikeSounds);
		return;
	}
	// The key strike's sound by the hand item; the costume the game puts there has none.
	std::string_view file;
	if (Costume == 0)
		file = kStrikeSounds[0];
	else if (Costume == 10048)
		file = kStrikeSounds[1];
	else if (Costume == 12001)
		file = kStrikeSounds[2];
	else if (Costume == 18051)
		file = kStrikeSounds[3];
	if (!file.empty()) SportSoundAfterPause(host_, file);
}

void TSport_scotd::KeyDown(std::uint16_t Key)
{
	if (!Fighter || Lives <= 0) return;
	brawl::TScotd_role &f = *Fighter;
	switch (Key) {
	case kKeyLeft:
		Walk(false);
		break;
	case kKeyRight:
		Walk(true);
		break;
	case kKeyQ:
		Send(0);
		break;
	case kKeyUp:
		StartJump();
		break;
	case kKeySpace:
		if (!f.Jumping) Steering = false;
		host_.ClearChatInput();
		StartStrike(false);
		break;
	case kKeyDown:
		f.Motion = Turned(f.Motion, 26, 27);
		break;
	default:
		break;
	}
}

void TSport_scotd::GameMouseDown(std::uint8_t Button, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (!Fighter || Lives <= 0) return;
	Steering = true;
	MouseButton = Button;
	if (Button == kSportLeftButton) {
		MouseX = X;
		MouseY = Y;
	} else if (Button == 1 && !Fighter->Jumping) {
		StartJump();
	}
}

void TSport_scotd::SteerByMouse()
{
	if (Lives <= 0) return;
	const std::int32_t fw = FighterSize().Width, sx = Fighter->X;
	// With a frame 60 wide, a fighter at 300 and a click at 500, the walk goes on to 444, where
	// the click is less than a frame away and the strike starts.
	if (sx + fw < MouseX && Fighter->X <= kWidth - kEdge) Walk(true);
	if (sx - fw > MouseX && Fighter->X >= kEdge) Walk(false);
	if (sx - fw < MouseX && MouseX < sx + fw) {
		Steering = false;
		StartStrike(true);
	}
}

void TSport_scotd::DrawShadow(const brawl::TScotd_role &r)
{
	// During a jump the shadow stays on the ground line instead of rising with the figure.
	host_.DrawPicAlpha(ShadowPic, r.X - 15, r.Jumping ? kGround - 4 : r.Y - 4, 90, { 49, 88, 80, 105 });
}

void TSport_scotd::Draw()
{
	if (BackgroundPic != -1) host_.DrawJpgPic(BackgroundPic, 0, -45);
	if (MiddlePic != -1) host_.DrawPic(MiddlePic, 0, 180);
	if (FrontPic != -1) host_.DrawPic(FrontPic, 0, -45);
	for (std::int32_t i = 1; i <= Lives; ++i)
		host_.StretchPic(HeartPic, { 100 + 40 * i, 50, 130 + 40 * i, 75 });
	if (Started && !host_.WindowVisible(kBrawlExplain)) host_.ShowWindow(kBrawlExplain);
	if (!Fighter) return;
	brawl::TScotd_role &f = *Fighter;
	host_.DrawFigure(kFighterSlot, LookOf(f, true));
	DrawShadow(f);
	// Lying motions are left out, or the down key's pose would be replaced at the next draw.
	if (Lives > 0 && !f.Jumping && !f.Attacking && !f.Hurt && !f.Walking && f.Motion != 26 && f.Motion != 27)
		SetMotion(f, 8);
	for (std::int32_t i = 1; i <= EnemyCount; ++i) {
		auto &slot = Enemies[static_cast<std::size_t>(i)];
		if (!slot) continue;
		brawl::TScotd_role &e = *slot;
		// Enemies walk here and not in Process, 3 pixels for each draw, and turn round at the
		// edges.
		if (!e.Dead && e.WalkDirection == 2) {
			e.X += 3;
			e.Motion = 6;
			if (e.X >= kWidth - kEdge) e.WalkDirection = 1;
		} else if (!e.Dead && e.WalkDirection == 1) {
			e.X -= 3;
			e.Motion = 2;
			if (e.X <= kEdge) e.WalkDirection = 2;
		}
		if (!e.Jumping) {
			if (!e.Dead) e.Motion = Turned(e.Motion == 36 ? 2 : e.Motion == 37 ? 6 : e.Motion, 2, 6);
		} else {
			e.Motion = Turned(e.Motion, 36, 37);
		}
		DrawShadow(e);
		host_.DrawFigure(i, LookOf(e, false));
	}
	// A new hit during a flash moves it but does not restart its frames, since StrikeEnemies
	// leaves HitFrame alone.
	gallery::StepHitFlash(host_, HitPic, HitFrame, HitShown, HitX, HitY);
	if (Kills >= 20) host_.DrawBigWord(400, 200, "You Win", 65);
	if (Lives < 1) host_.DrawBigWord(400, 200, "You Lose", 65);
}

void RegisterBrawlGame(SportRegistry &games)
{
	SportRow row;
	row.endHidesExplain = false;
	row.create = [](const SportStart &s) {
		// B5 lowers the starting lives: 0 gives five, 2 gives three.
		return std::make_unique<TSport_scotd>(s.W, 5 - static_cast<std::int32_t>(s.B5), 18032);
	};
	row.startButton = [](TBaseSport &g) {
		auto &b = static_cast<TSport_scotd &>(g);
		b.Started = true;
		b.Start();
	};
	row.leave = [](TBaseSport &g) { static_cast<TSport_scotd &>(g).Quit(); };
	row.exit = row.leave;
	row.startLayout = SportFixedLayout({ .Picture = "MiniGame_Explan_Form",
	    .StartLeft = 144,
	    .LeaveLeft = 209,
	    .ButtonTop = 488,
	    .ButtonWidth = 56,
	    .ButtonHeight = 20,
	    .CrossLeft = 359,
	    .CrossTop = 26,
	    .CrossWidth = 18,
	    .CrossHeight = 18 });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 700, 20 };
	row.mouseDown = [](TBaseSport &g, std::uint8_t b, std::uint8_t s, std::int32_t x, std::int32_t y) {
		static_cast<TSport_scotd &>(g).GameMouseDown(b, s, x, y);
	};
	// The brawl's keys come through the manager's key-down, not the shell's steering keys.
	row.keyDown = [](TBaseSport &g, std::uint16_t key, std::uint8_t) { static_cast<TSport_scotd &>(g).KeyDown(key); };
	row.update = SportCall(&TSport_scotd::Process);
	row.draw = SportCall(&TSport_scotd::Draw);
	row.describe = [](const TBaseSport &g) {
		const auto &b = static_cast<const TSport_scotd &>(g);
		return "lives " + std::to_string(b.Lives) + " kills " + std::to_string(b.Kills) + " enemies "
		    + std::to_string(b.EnemyCount) + (b.Fighter ? " x " + std::to_string(b.Fighter->X) : "")
		    + (b.ResultSent ? " sent" : "");
	};
	games.Register(TSport_scotd::kGame, std::move(row));
}

} // namespace orvel

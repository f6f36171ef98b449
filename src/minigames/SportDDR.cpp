// The arrow-key dance game.
#include "minigames/SportDDR.h"

#include <cstdlib>
#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Runs an arrow-key rhythm game with four lanes of sliding arrows. FrameUpdate moves the arrows,
// charges missed ones, ends the round and spawns new arrows, while KeyDown judges a key press
// against the four lanes between frames. Both go through CDDR_Run::Judge and share JudgedCount,
// which each of them must set back to 0 when done. FrameDraw paints the state and reports the
// result 3 s after the end.
TCDDR_Form *CDDR_Form = nullptr;

namespace {

constexpr std::uint8_t kDDRGame = 40;
constexpr std::string_view kDDRWindow = "CDDR_Form";
constexpr std::string_view kDDRStart = "Fivra_GameStartForm";
constexpr std::string_view kDDRExplain = "Fivra_GameExplain";
// The zone's bounds are exclusive. An arrow that starts at 750 and moves 5 a frame can be hit from
// 180 down to 90, which is 19 frames.
constexpr std::int32_t kZoneLeft = 85, kZoneRight = 185, kMissX = 10;
constexpr double kLitMs = 50;
// The lane order is up, right, down, left, and must match kLaneKeys and kSpawnY. Lanes 0 and 1
// share the upper row, 2 and 3 the lower.
constexpr const char *kArrowNames[4] = { "DDR_Top", "DDR_Right", "DDR_Down", "DDR_Left" };
constexpr std::int32_t kSpawnY[4] = { 506, 506, 589, 589 };

} // namespace

namespace ddr {

// Cuts the current frame out of the strip, then advances and wraps. The frame advances even when
// there is no picture.
void TTobj::Draw()
{
	if (!Active) return;
	SrcRect = { 0, Frame * FrameH, FrameW, (Frame + 1) * FrameH };
	SportHost *host = SportHostOf();
	if (Pic != -1) host->DrawPicRect(Pic, X - OffX, Y - OffY, SrcRect, true);
	if (++Frame > LastFrame) Frame = 0;
}

// Takes the first inactive slot; when all 11 are in use the arrow is silently left out. Pic is not
// set here, because CDDR_Run::Draw assigns it before painting.
void CDDR_Run::Spawn(std::int32_t X, std::int32_t Y, std::int32_t Pic, std::int32_t Speed)
{
	SportHost *host = SportHostOf();
	for (TTobj &a : Arrows) {
		if (a.Active) continue;
		a.X = X;
		a.Y = Y;
		a.FrameW = host->PicWidth(Pic);
		a.FrameH = host->PicHeight(Pic);
		a.OffX = a.FrameW / 2;
		a.OffY = a.FrameH;
		a.Frame = a.LastFrame = 0;
		a.Speed = Speed;
		a.Active = true;
		return;
	}
}

void CDDR_Run::Move()
{
	for (TTobj &a : Arrows) {
		if (!a.Active) continue;
		a.X -= a.Speed;
		if (a.X < 1) a.Active = false;
	}
}

void CDDR_Run::Draw(CDDR_Chack &game, int lane)
{
	const double now = game.Host().Now();
	for (TTobj &a : Arrows) {
		// Leaves the lit picture in place for kLitMs after a hit; otherwise the lane's plain
		// picture is set again on every draw.
		if (a.HitTime == 0 || now - a.HitTime >= kLitMs) a.Pic = game.ArrowPics[static_cast<std::size_t>(lane)];
		a.Draw();
	}
}

// For lanes 0 to 3, every active arrow in the zone is judged against the key. KeyDown passes the
// same key to all four lanes, so pressing 39 while a lane 2 arrow is in the zone costs a life and
// removes that arrow.
void CDDR_Run::Judge(CDDR_Chack &game, std::uint16_t Key, int lane)
{
	for (TTobj &a : Arrows) {
		if (!a.Active) continue;
		if (lane == 4) {
			// JudgedCount lets only one miss be charged per frame across all lanes. An arrow
			// moving by 5 is caught here at X 5, before Move would drop it at 0.
			if (a.X < kMissX && game.JudgedCount == 0) {
				--game.Lives;
				++game.JudgedCount;
				a.Active = false;
			}
			continue;
		}
		if (a.X <= kZoneLeft || a.X >= kZoneRight) continue;
		++game.JudgedCount;
		if (Key == CDDR_Chack::kLaneKeys[lane]) {
			++game.Score;
			game.SoundAfterPause("sound\\wav0152.wav");
			a.Pic = game.LitArrowPics[static_cast<std::size_t>(lane)];
			a.HitTime = game.Host().Now();
		} else {
			--game.Lives;
			game.SoundAfterPause("sound\\wav1609.wav");
			a.Active = false;
		}
	}
}

CDDR_Chack::CDDR_Chack()
    : host_(*SportHostOf())
{
	// The pacer only measures the distance between spawns; it starts at the X where arrows appear.
	Pacer.X = 750;
	Pacer.Y = 150;
	StepTime = host_.Now();
	for (std::size_t lane = 0; lane < 4; ++lane) {
		ArrowPics[lane] = SportFindArchivePic(host_, kArrowNames[lane]);
		LitArrowPics[lane] = SportFindArchivePic(host_, std::string(kArrowNames[lane]) + "_N");
	}
	ScorePic = SportFindArchivePic(host_, "MiniGame_Score_1");
	TimePic = SportFindArchivePic(host_, "MiniGame_Time_1");
	HeartPic = SportFindPic(host_, "icon_heart");
	BackgroundPic = SportFindJpgPic(host_, host_.PlayerBodyType() == 3 ? "JRole10255" : "JRole10256");
	LinePic = SportFindArchivePic(host_, "DDR_Line");
	LifePic = SportFindArchivePic(host_, "MiniGame_Life_1");
}

CDDR_Chack::~CDDR_Chack()
{
	// The host may be gone when the program ends with a game running.
	SportHost *host = SportHostOf();
	host->HideWindow(kDDRExplain);
	host->HideWindow(kDDRWindow);
}

void CDDR_Chack::SoundAfterPause(std::string_view file)
{
	// The name is copied because the view may not outlive the delay. The callback does not capture
	// the game, so it can still run after the game is freed.
	host_.After(kSportPauseMs, [name = std::string(file)] {
		SportHostOf()->PlaySound(name);
	});
}

void CDDR_Chack::Quit()
{
	// Lets the give-up be sent only once, however often the exit is clicked.
	if (leaving_) return;
	leaving_ = true;
	SportResultAfterPause(host_, 0, { std::string(kDDRStart), std::string(kDDRWindow) });
}

// Called on every frame from 3 s after the end until the server's end frees the game.
void CDDR_Chack::Finish(std::uint8_t AResult)
{
	SportResultAfterPause(host_, AResult, { std::string(kDDRExplain) });
}

// Countdown goes from 4 to 3, 2, 1, 0 and -1, one step a second. Once it is negative the wait is
// skipped, so play starts on the next frame, and StepTime set at the end begins the round's first
// second.
void CDDR_Chack::CountdownStep()
{
	if (State != 2) return;
	if (!SportElapsed(host_, StepTime, 1000) && Countdown >= 0) return;
	if (Countdown < 0) {
		State = 3;
		host_.After(kSportPauseMs, [] {
			SportHostOf()->PlayMusic("sound\\BGM0049.wav");
		});
	}
	--Countdown;
	if (Countdown > 0)
		host_.PlaySound("sound\\wav0145.wav");
	else if (Countdown == 0)
		host_.PlaySound("sound\\wav1610.wav");
	StepTime = host_.Now();
}

void CDDR_Chack::SpawnStep()
{
	// No new arrows come in the last seconds of the round.
	if (TimeLeft < 5) return;
	const int r = host_.Random(30);
	// Rolls 0 to 3 give lanes 0 to 3 and 26 to 29 give lanes 3 to 0, so each lane has 2 chances in
	// 30. The other rolls spawn nothing.
	const int lane = r < 4 ? r : (r >= 26 ? 29 - r : -1);
	if (lane < 0) return;
	const std::int32_t pic = ArrowPics[static_cast<std::size_t>(lane)];
	// With a picture 60 wide the pacer must be more than 80 away from the last spawn, which is 17
	// frames at 5 a frame, or longer if it turns around. 0 means no spawn yet; the pacer itself
	// never gets below 25.
	if (LastSpawnX != 0 && std::abs(Pacer.X - LastSpawnX) <= host_.PicWidth(pic) + 20) return;
	Lanes[static_cast<std::size_t>(lane)].Spawn(750, kSpawnY[lane], pic, 5);
	LastSpawnX = Pacer.X;
}

void CDDR_Chack::FrameUpdate()
{
	// A given-up game plays on, its window shown again, until the server's end frees it.
	if (host_.WindowVisible(kDDRStart)) return;
	if (!host_.WindowVisible(kDDRWindow)) host_.ShowWindow(kDDRWindow);
	CountdownStep();
	if (State != 3) return;
	Pacer.X += PacerDir * 5;
	if (Pacer.X < 30) PacerDir = 1;
	if (Pacer.X > 770) PacerDir = -1;
	// All lanes move before the miss check, and JudgedCount is cleared only after the last lane so
	// that the one-miss limit covers them all.
	for (CDDR_Run &lane : Lanes)
		lane.Move();
	for (CDDR_Run &lane : Lanes)
		lane.Judge(*this, 0, 4);
	JudgedCount = 0;
	if (Lives <= 0 || TimeLeft == 0) {
		State = 0;
		EndTime = host_.Now();
	}
	const double now = host_.Now();
	// A hit arrow stays active while lit and is removed here. Clearing HitTime lets the slot be
	// used again with its plain picture.
	for (CDDR_Run &lane : Lanes)
		for (TTobj &a : lane.Arrows)
			if (a.HitTime != 0 && now - a.HitTime >= kLitMs) {
				a.Active = false;
				a.HitTime = 0;
			}
	if (State == 3 && TimeLeft > 0 && SportElapsed(host_, StepTime, 1000)) {
		--TimeLeft;
		StepTime = host_.Now();
	}
	SpawnStep();
}

void CDDR_Chack::KeyDown(std::uint16_t Key, std::uint8_t)
{
	// Once time or lives run out, keys change nothing, so the outcome on screen cannot differ from
	// the result sent.
	if (Key < 37 || Key > 40 || TimeLeft <= 0 || Lives <= 0) return;
	for (int lane = 0; lane < 4; ++lane)
		Lanes[static_cast<std::size_t>(lane)].Judge(*this, Key, lane);
	// No arrow was in the zone in any lane, so the key press itself costs a life.
	if (JudgedCount == 0) {
		--Lives;
		SoundAfterPause("sound\\wav1609.wav");
	}
	JudgedCount = 0;
}

void CDDR_Chack::FrameDraw()
{
	host_.DrawJpgPic(BackgroundPic, 0, -50);
	host_.DrawPic(LinePic, 1, 434);
	for (std::int32_t i = 1; i <= Lives; ++i)
		host_.StretchPic(HeartPic, { 50 + 40 * i, 10, 80 + 40 * i, 35 });
	if (State == 3)
		for (int lane = 0; lane < 4; ++lane)
			Lanes[static_cast<std::size_t>(lane)].Draw(*this, lane);
	host_.DrawPic(ScorePic, 630, 10);
	host_.DrawNumber(740, 13, Score, "Num_White5_1", 3);
	host_.DrawPic(TimePic, 330, 10);
	host_.DrawNumber(430, 13, TimeLeft, "Num_White5_1", 3);
	host_.DrawPic(LifePic, 15, 10);
	if (State == 2) {
		if (Countdown >= 1 && Countdown <= 3)
			host_.DrawNumber(400, 300, Countdown, "Num_YellowRed10_2", 5);
		else if (Countdown == 0)
			host_.DrawBigWord(400, 300, "Go", 80);
	}
	if (State == 0) {
		host_.DrawBigWord(400, 300, Lives <= 0 ? "Game Over" : "You Win", 80);
		if (SportElapsed(host_, EndTime, 3000)) {
			Result = Lives > 0 ? 1 : 0;
			Finish(Result);
		}
	}
}

} // namespace ddr

TCDDR_Form::TCDDR_Form()
{
	ClassText = "CDDR_Form";
	Visible = false;
	Setup("", 230, 30, 832, 640);
	ExitButton = new TJarvo_FixedButton(this);
	ExitButton->Setup("Hunting_Exit_Btn", 740, 637, 57, 26, true, 0, 0, 57, 26);
	ExitButton->SetHint("Close");
	ExitButton->OnMouseUp = [] {
		// The game is looked up at click time, since the window can exist without a running game.
		if (auto *game = SportManage != nullptr ? SportManage->GameAs<CDDR_Chack>(kDDRGame) : nullptr) game->Quit();
	};
}

// There is no setup step, so each round relies on the field defaults and constructor of a newly
// created game.
void RegisterDDRGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<CDDR_Chack>(); };
	row.hiddenAtEnd = { std::string(kDDRWindow) };
	row.startButton = [](TBaseSport &) {
		SportHostOf()->ShowWindow(kDDRWindow);
	};
	row.leave = SportCall(&CDDR_Chack::Quit);
	row.startLayout = SportFixedLayout({ .Picture = "MiniGame_DDR_Form", .Width = 388, .Height = 512, .CrossTop = 24,
	    .CrossWidth = 18, .CrossHeight = 18 });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
	row.exit = row.leave;
	row.keyDown = [](TBaseSport &g, std::uint16_t key, std::uint8_t shift) { static_cast<CDDR_Chack &>(g).KeyDown(key, shift); };
	row.update = SportCall(&CDDR_Chack::FrameUpdate);
	row.draw = SportCall(&CDDR_Chack::FrameDraw);
	row.describe = [](const TBaseSport &g) {
		const auto &d = static_cast<const CDDR_Chack &>(g);
		return "state " + std::to_string(d.State) + " time " + std::to_string(d.TimeLeft) + " score "
		    + std::to_string(d.Score) + " lives " + std::to_string(d.Lives);
	};
	games.Register(kDDRGame, std::move(row));
}

} // namespace orvel

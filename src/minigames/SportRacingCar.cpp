// The racing game.
#include "minigames/SportRacingCar.h"

#include <algorithm>
#include <string>

#include "minigames/RacingRow.h"
#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Runs a road race as a frame-driven state machine, with the drawing, clock and spawn helpers it
// is built on. Each frame Update moves the run on (countdown, items, steering, spawning, crash
// test, distance), then Draw paints it and, once a finished race has been shown long enough,
// reports the result through Quit. The steps work through shared fields: Speed scrolls the road
// and shifts the items, CrashTime decides when the car stands, crawls or runs again, and
// CountdownTime times first the countdown and then the seconds left. Pictures must be loaded
// before Init, which measures the finish picture.
TSport_RacingCar_Form *Sport_RacingCar_Form = nullptr;

namespace {

constexpr std::uint8_t kRacingGame = 34;
constexpr std::string_view kRacingWindow = "Sport_RacingCar_Form";
// The crash and slow times both count from CrashTime: the car stands for 2200 ms, then drives at
// half speed until 3900 ms, which makes 1700 ms of slow driving.
constexpr std::int32_t kCrashMs = 2200, kSlowMs = 3900, kSpawnMs = 1500, kResultMs = 2500;
constexpr int kProgressFigure = 0;

struct ItemLook {
	const char *picture; // frame pictures: name + 1..4, or the one picture four times
	bool numbered;
	const char *effect;
	std::uint8_t frames;
	std::uint16_t interval;
};
constexpr ItemLook kItemLooks[5] = { { "", false, "", 0, 0 }, { "CarPlayer_", true, "S10130", 12, 50 },
	{ "CarEnemy1_", true, "S10136", 13, 150 }, { "CarEnemy2_", true, "S10136", 13, 150 },
	{ "RacingStone", false, "S10338", 7, 50 } };

bool PtIn(const SportRect &r, std::int32_t x, std::int32_t y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

} // namespace

bool HasElapsed(const SportHost &host, std::int32_t Ms, double Since) { return host.Now() - Since >= Ms; }

bool IsWithin(const SportHost &host, std::int32_t Ms, double Since)
{
	return host.Now() > Since && !HasElapsed(host, Ms, Since);
}

// A result of 15 means all of B's corners lie in A, and 0 means none does. CheckCrash needs the
// first for the road and takes anything but the second as a hit on an item.
std::uint8_t RectCornerHits(const SportRect &A, const SportRect &B, std::uint8_t Inset)
{
	const SportRect r { A.Left + Inset, A.Top + Inset, A.Right - Inset, A.Bottom - Inset };
	const std::int32_t l = B.Left + Inset, t = B.Top + Inset, rt = B.Right - Inset, b = B.Bottom - Inset;
	std::uint8_t hits = 0;
	if (PtIn(r, l, t)) hits |= 1;
	if (PtIn(r, l, b)) hits |= 2;
	if (PtIn(r, rt, t)) hits |= 4;
	if (PtIn(r, rt, b)) hits |= 8;
	return hits;
}

void RacingDrawLivesAndTime(SportHost &host, std::int32_t lifePic, std::int32_t lives, std::int32_t digitsPic,
    std::int32_t timeLeft)
{
	for (std::int32_t i = 1; i <= lives; ++i)
		host.DrawPic(lifePic, 701 + 31 * (i - 1), 70);
	SportDrawDigitStrip(host, digitsPic, 725, 162 + host.PicHeight(digitsPic) / 10, timeLeft);
}

// The local player's copy as its role sprite, motion 4 at frame 0; only body types 3 and
// 4 have the sprites.
void RacingDrawProgressFigure(SportHost &host, std::int32_t y)
{
	const std::uint8_t body = host.PlayerBodyType();
	if (body != 3 && body != 4) return;
	SportFigure progress;
	progress.CopyOfPlayer = true;
	host.DrawRoleSprite(kProgressFigure, progress, 40, y, { 0, 0, 4601, 5601 }, 4, 0);
}

void RacingDrawCountdown(SportHost &host, std::int32_t countdown)
{
	if (countdown == 0)
		host.DrawBigWord(400, 300, "Go", 80);
	else if (countdown >= 1 && countdown <= 3)
		host.DrawNumber(400, 300, countdown, "Num_YellowRed10_2", 5);
}

void RacingDrawEndWord(SportHost &host, std::uint8_t state, std::uint8_t lives)
{
	if (state == 3) host.DrawBigWord(400, 300, lives > 0 ? "You Lose" : "Game Over", 80);
	if (state == 4) host.DrawBigWord(400, 300, "You Win", 80);
}

// Two separate rolls from 1 to 100: the first decides whether to place an item, the second which.
// With the odds { 60, 30, 25, 41 } and no stone out, 1 to 25 gives kind 2, 26 to 41 kind 4 and 42
// to 100 kind 3. With a stone out, 1 to 29 gives kind 2 and the rest 7 - 4 = 3, so a second stone
// can't come.
std::uint8_t RacingSpawnKind(SportHost &host, const RacingSpawnOdds &odds, std::uint8_t blocker, bool blocked)
{
	if (host.Random(100) + 1 > odds.chance) return 0;
	const int r = host.Random(100) + 1;
	if (blocked) return r < odds.blockedTwo ? 2 : static_cast<std::uint8_t>(7 - blocker);
	return r <= odds.two ? 2 : (r <= odds.four ? 4 : 3);
}

void RacingClockStep(SportHost &host, std::uint8_t &timeLeft, double &lastTick)
{
	if (timeLeft > 0 && HasElapsed(host, 1000, lastTick)) {
		--timeLeft;
		lastTick = host.Now();
	}
}

void RacingCrash(SportHost &host, TSport_RacingCar_MoveItem &player, std::uint8_t &lives)
{
	host.PlaySound("Sound\\SEB0054.wav");
	player.Active = 0;
	player.EffectOn = 1;
	if (lives > 0) --lives;
}

TJarvo_FixedButton *RacingExitButton(TJarvo_FixedForm &form, std::function<void()> leave)
{
	auto *button = new TJarvo_FixedButton(&form);
	button->Setup("Hunting_Exit_Btn", 720, 540, 57, 26, true, 0, 0, 57, 26);
	button->Tag = 6;
	button->SetHint("Close");
	button->OnMouseDown = std::move(leave);
	return button;
}

TSport_RacingCar_MoveItem::TSport_RacingCar_MoveItem(std::uint8_t AKind, std::int32_t X, std::int32_t Y, int effectSlot)
    : EffectSlot(effectSlot)
{
	if (AKind != 0) Setup(AKind, X, Y);
}

// Turns a slot into a live item but leaves Active alone, so SpawnItem has to set it for a slot
// whose last item was hit. The size is the widest and tallest of the four frames, which keeps the
// bounds steady during the animation.
void TSport_RacingCar_MoveItem::Setup(std::uint8_t AKind, std::int32_t X, std::int32_t Y)
{
	Kind = AKind;
	Frame = 1;
	EffectOn = HomingSteps = 0;
	Width = Height = 0;
	SportHost *host = SportHostOf();
	if (Kind >= 1 && Kind <= 4) {
		const ItemLook &look = kItemLooks[Kind];
		for (std::size_t f = 0; f < FramePics.size(); ++f) {
			const std::string name = std::string(look.picture) + (look.numbered ? std::to_string(f + 1) : "");
			FramePics[f] = SportFindArchivePic(*host, name);
			Width = std::max(Width, host->PicWidth(FramePics[f]));
			Height = std::max(Height, host->PicHeight(FramePics[f]));
		}
		// A fresh crash effect.
		host->RewindLight(EffectSlot);
	}
	// The item's own speed up the road, which MoveItems takes off the scroll: at Speed 30 an enemy
	// car comes down 10 pixels a frame and a stone 30.
	ItemSpeed = Kind == 4 ? 0 : 20;
	SetBounds(X, Y, Width, Height);
	Free = 0;
}

void TSport_RacingCar_MoveItem::SetBounds(std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H)
{
	if (W != 0 && H != 0) {
		Width = W;
		Height = H;
	}
	Bounds = { X, Y, X + Width, Y + Height };
	CenterX = Bounds.Left + Width / 2;
	CenterY = Bounds.Top + Height / 2;
}

void TSport_RacingCar_MoveItem::NextFrame()
{
	if (Free != 0 || Kind < 1 || Kind > 3) return;
	Frame = static_cast<std::uint8_t>(Frame >= 4 ? 1 : Frame + 1);
}

void TSport_RacingCar_MoveItem::Draw()
{
	SportHost *host = SportHostOf();
	if (Free != 0 || Kind < 1 || Kind > 4 || Active == 0) return;
	if (Frame == 0) Frame = 1;
	const std::int32_t pic = FramePics[static_cast<std::size_t>(std::min<std::uint8_t>(Frame, 4) - 1)];
	if (pic != -1) host->DrawPic(pic, Bounds.Left, Bounds.Top);
}

void TSport_RacingCar_MoveItem::DrawEffect()
{
	SportHost *host = SportHostOf();
	// Free and Active aren't asked here, so an item that was hit still plays its effect at the
	// spot where it stopped.
	if (EffectOn == 0 || !HasEffect()) return;
	const ItemLook &look = kItemLooks[Kind];
	host->DrawLight(EffectSlot, look.effect, look.frames, 0, look.interval, CenterX, CenterY);
	if (host->LightFinished(EffectSlot)) {
		EffectOn = 0;
		host->RewindLight(EffectSlot);
	}
}

TSport_RacingCar::TSport_RacingCar()
    : RacingRun(550, 60, 0, 30)
    , Car(0, 0, 0, 0)
    , Items { TSport_RacingCar_MoveItem(0, 0, 0, 1), TSport_RacingCar_MoveItem(0, 0, 0, 2),
	    TSport_RacingCar_MoveItem(0, 0, 0, 3), TSport_RacingCar_MoveItem(0, 0, 0, 4) }
    , host_(*SportHostOf())
{
	RoadBGPic = SportFindJpgPic(host_, "RacingCar_RoadBG");
	StartPic = SportFindArchivePic(host_, "RacingCar_START");
	EndPic = SportFindArchivePic(host_, "RacingCar_END");
	LifePic = SportFindArchivePic(host_, "RacingLife");
	DigitsPic = SportFindArchivePic(host_, "Num_YellowRed10_4");
	RoadPic = SportFindArchivePic(host_, "RacingCar_Road_1");
	Init();
	SpawnTime = 0;
	RoadPicHeight = host_.PicHeight(RoadPic);
	Car.Setup(1, CarX, CarY);
	SportStopMusicAfterPause(host_);
}

TSport_RacingCar::~TSport_RacingCar() = default;

void TSport_RacingCar::Init()
{
	State = 0;
	Distance = 550;
	CarX = kStartX;
	CarY = kStartY;
	Lives = 3;
	Countdown = 3;
	TimeLeft = 30;
	Speed = 30;
	CountdownTime = host_.Now();
	StartY = 60;
	EndY = -host_.PicHeight(EndPic);
	// With the values set above this is 550 - 540 / 30 = 532, and the next line gives 350 / 30 +
	// 50 = 61 in whole numbers. Both divide by Speed, so it must be set first.
	StartShowLimit = 550 - (ScreenHeight - 60) / Speed;
	EndShowLimit = 350 / Speed + 50;
	CrashTime = 0;
}

// The end calls this on every frame from 2.5 s after it until the server's end.
void TSport_RacingCar::Quit(std::uint8_t Won)
{
	SportResultAfterPause(
	    host_, Won, { std::string(kRacingWindow), "Fivra_GameStartForm", "Fivra_GameExplain" });
}

void TSport_RacingCar::CountdownStep()
{
	if (State != 1) return;
	SportCountdownTick(host_, Countdown, CountdownTime, [this] {
		State = 2;
		RoadScroll = -67;
		DistanceTime = SpawnTime = host_.Now();
	});
}

void TSport_RacingCar::ClockStep() { RacingClockStep(host_, TimeLeft, CountdownTime); }

// Moves the car's centre toward the pointer by 6 pixels a frame, or 10 when it is far off, and
// cuts a step that would overshoot. With h 30, the pointer at 400 and CarX 368, the step to 374
// puts the centre at 404, so CarX becomes 370. The road's edges don't stop the car; crossing them
// is a crash in CheckCrash.
void TSport_RacingCar::Steer()
{
	const std::int32_t h = Car.Width / 2;
	const std::int32_t P = host_.PointerX();
	if (State == 2 && IsWithin(host_, kCrashMs, CrashTime)) {
		if (CarX != kStartX || CarY != kStartY) {
			CarX = kStartX;
			CarY = kStartY;
			Car.SetBounds(CarX, CarY, 0, 0);
		}
		return;
	}
	if (CarX + h < P) {
		CarX += 6;
		if (CarX + 80 < P) CarX += 4;
		if (P <= CarX + h) CarX = P - h;
	}
	if (P < CarX + h) {
		CarX -= 6;
		if (P < CarX - 80) CarX -= 4;
		if (P >= CarX + h) CarX = P - h;
	}
	Car.SetBounds(CarX, CarY, 0, 0);
}

// SpawnTime moves on only when an item is placed. Once 1500 ms have passed, a missed roll, a lack
// of free slots or a crowded road therefore just means another try on the next frame.
void TSport_RacingCar::SpawnItem()
{
	if (!HasElapsed(host_, kSpawnMs, SpawnTime)) return;
	bool stoneOnRoad = false;
	TSport_RacingCar_MoveItem *slot = RacingFreeSlot(Items, 4, stoneOnRoad);
	if (slot == nullptr) return;
	const std::uint8_t kind = RacingSpawnKind(host_, { 60, 30, 25, 41 }, 4, stoneOnRoad);
	if (kind == 0) return;
	TSport_RacingCar_MoveItem probe(kind, 0, 0, slot->EffectSlot);
	if (!RacingChooseX(host_, RoadRect, Items, slot, probe, -probe.Height)) return;
	slot->Setup(kind, probe.Bounds.Left, -probe.Height);
	slot->Active = 1;
	SpawnTime = host_.Now();
}

void TSport_RacingCar::MoveItems()
{
	for (TSport_RacingCar_MoveItem &item : Items) {
		if (item.Free != 0) continue;
		if (item.Kind == 4 && Speed == 0) continue;
		item.NextFrame();
		// A Speed below 20 makes the enemy cars pull away upward: by 20 pixels a frame while the
		// player stands and by 5 at Speed 15.
		item.SetBounds(item.Bounds.Left, item.Bounds.Top + Speed - item.ItemSpeed, 0, 0);
		if (item.Bounds.Top > item.Height + ScreenHeight || item.Bounds.Bottom < -item.Height) item.Free = 1;
		RacingHomeIn(item, Car, 30);
	}
}

// Recovery comes before the crash test. A frame that raises the speed returns without testing, and
// an inactive car isn't tested at all, so one contact costs one life and not one per frame.
void TSport_RacingCar::CheckCrash()
{
	if (State == 2 && HasElapsed(host_, kCrashMs, CrashTime)) {
		Car.Active = 1;
		if (Speed == 0) {
			Speed = 15;
			return;
		}
	}
	if (Speed == 15 && HasElapsed(host_, kSlowMs, CrashTime)) {
		Speed = 30;
		return;
	}
	if (Car.Active == 0) return;
	bool crash = RectCornerHits(RoadRect, Car.Bounds, 0) != 15;
	for (TSport_RacingCar_MoveItem &item : Items) {
		if (crash) break;
		if (item.Kind < 2 || item.Kind > 4 || item.Active == 0 || !item.HasEffect() || item.Free != 0) continue;
		if (RectCornerHits(item.Bounds, Car.Bounds, 2) == 0) continue;
		item.Active = 0;
		item.EffectOn = 1;
		item.Free = 1;
		host_.PlaySound(item.Kind == 4 ? "Sound\\SEB0015.wav" : "Sound\\SEB0054.wav");
		crash = true;
	}
	if (!crash) return;
	RacingCrash(host_, Car, Lives);
	Speed = 0;
	CrashTime = host_.Now();
}

void TSport_RacingCar::Update()
{
	Car.NextFrame();
	CountdownStep();
	if (State >= 2) MoveItems();
	if (State == 2) {
		ClockStep();
		// A crashed car stands (speed 0) but is still parked on the start spot.
		if (Speed != 0 || IsWithin(host_, kCrashMs, CrashTime)) Steer();
		SpawnItem();
		CheckCrash();
		if (StartY < ScreenHeight + 60) StartY += Speed;
		if (Distance <= EndShowLimit) EndY += Speed;
		// Speed is tested first because it divides. For a car 100 high at Speed 30, (100 + 488 -
		// 350) / 30 + 50 is 57, so the road stops from Distance 56 on while the finish picture
		// still comes down.
		if (Speed > 0 && (Car.Height + kStartY - 350) / Speed + 50 > Distance) {
			// the road stands still over the last stretch
		} else {
			RoadScroll += Speed;
			if (RoadScroll > RoadPicHeight) RoadScroll = -67;
		}
		if (Distance < 51) {
			State = 4;
			Speed = 0;
		} else if (HasElapsed(host_, 60 - Speed, DistanceTime)) {
			// Steps are at least 30 ms apart at Speed 30 and 45 ms at Speed 15. The way from 550
			// to 50 is 500 steps, so it takes 15 of the 30 seconds at best. A standing car gains
			// nothing, yet its step clock is renewed, so the stop isn't made up later.
			if (Speed > 0) --Distance;
			DistanceTime = host_.Now();
		}
		// Tested after the finish, so running out of lives or time in the finishing frame counts
		// as a loss.
		if (Lives == 0 || TimeLeft == 0) State = 3;
		EndTime = host_.Now();
	}
	if (State == 4 && CarY > -2 * Car.Height) CarY -= 40;
	Car.SetBounds(CarX, CarY, 0, 0);
}

void TSport_RacingCar::Draw()
{
	host_.DrawJpgPic(RoadBGPic, 0, 0);
	RacingDrawLivesAndTime(host_, LifePic, Lives, DigitsPic, TimeLeft);
	// Guards the division below when the road picture has no height. The extra copy above
	// RoadScroll fills the top of the screen as the road moves down.
	if (RoadPicHeight >= 1) {
		host_.DrawPic(RoadPic, 75, RoadScroll - RoadPicHeight);
		for (std::int32_t i = 0; i <= ScreenHeight / RoadPicHeight; ++i)
			host_.DrawPic(RoadPic, 75, RoadScroll + i * RoadPicHeight);
	}
	if (Distance > StartShowLimit) host_.DrawPic(StartPic, 184, StartY);
	if (Distance < EndShowLimit) host_.DrawPic(EndPic, 171, EndY);
	RacingDrawProgressFigure(host_, Distance);
	if (State == 1) RacingDrawCountdown(host_, Countdown);
	Car.Draw();
	for (TSport_RacingCar_MoveItem &item : Items) {
		if (item.Kind < 2 || item.Kind > 4) continue;
		if (item.FramePics[0] < 1) item.Free = 1;
		item.Draw();
	}
	RacingDrawEffectsAndEnd(host_, Car, Items, State, Lives);
	if ((State == 3 || State == 4) && HasElapsed(host_, kResultMs, EndTime)) Quit(State == 4 ? 1 : 0);
}

TSport_RacingCar_Form::TSport_RacingCar_Form()
{
	ClassText = "TSport_RacingCar_Form";
	Visible = false;
	// Looks the game up when pressed instead of keeping a pointer to it, so a press with no
	// manager or no running race does nothing.
	ExitButton = RacingExitButton(*this, [] {
		if (auto *game = SportManage != nullptr ? SportManage->GameAs<TSport_RacingCar>(kRacingGame) : nullptr)
			game->Leave();
	});
}

void RegisterRacingCarGame(SportRegistry &games)
{
	games.Register(kRacingGame, RacingRow<TSport_RacingCar>(kRacingWindow, "RacingCar_Exp_Form"));
}

} // namespace orvel

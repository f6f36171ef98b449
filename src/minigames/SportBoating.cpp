// The boating game.
#include "minigames/SportBoating.h"

#include <algorithm>
#include <string>
#include <vector>

#include "minigames/RacingRow.h"
#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Runs the river race on shared racing helpers: Update steps countdown, items, steering, spawning,
// crashes and distance, and Draw paints the result and also reports the end to the host. The river
// and items move up by Speed while the boat stays near the top, so a crash, a restart and the
// finish all work through SetSpeed. One item class serves the player's boat and the four reusable
// item slots; Free marks a slot that can be taken again. Timers hold host times and are compared
// with the current one, so phases such as crash, drift and spin overlap without extra states.
TSport_Boating_Form *Sport_Boating_Form = nullptr;

namespace {

constexpr std::uint8_t kBoatingGame = 45;
constexpr std::string_view kBoatingWindow = "Sport_Boating_Form";
constexpr std::uint32_t kBoatItem = 48010;
constexpr std::int32_t kBoatW = 72, kBoatH = 66;
constexpr std::int32_t kCrashMs = 1900, kRestartMs = 3300, kSpeedUpMs = 2500, kDriftMs = 600;
constexpr std::int32_t kSpinMs = 900;
constexpr std::int32_t kGoalDistance = 550;
// Figure slots: 0 the progress figure, 1 the boat's rider, 2..5 the boatmen.
constexpr int kBoatFigure = 1;

struct BoatLook {
	const char *picture;
	bool numbered;
	const char *effect;
	std::uint8_t frames;
	std::uint16_t interval;
};
// Indexed by Kind, so row 0 is filler. A numbered picture gets the suffixes 1 to 4 for its frames;
// kind 4 loads the same picture into all four.
constexpr BoatLook kBoatLooks[5] = { { "", false, "", 0, 0 }, { "", false, "S10151", 5, 150 },
	{ "", false, "S10158", 9, 100 }, { "WhirlPool_", true, "S10168", 10, 100 },
	{ "BoatingStone", false, "S10338", 7, 50 } };

constexpr std::uint32_t kBoatmen[4] = { 14626, 17450, 20022, 17369 };
constexpr std::uint32_t kOddBoatman = 17369;

bool PlainBoatman(std::uint32_t npc) { return npc == 14626 || npc == 17450 || npc == 20022; }

} // namespace

TSport_BoatingGame *RunningBoatingGame()
{
	return SportManage != nullptr ? SportManage->GameAs<TSport_BoatingGame>(kBoatingGame) : nullptr;
}

TSport_Boating_MoveItem::TSport_Boating_MoveItem(int effectSlot, int figureSlot)
    : TSport_RacingCar_MoveItem(0, 0, 0, effectSlot)
    , FigureSlot(figureSlot)
{
}

// Resets a slot for reuse, including the spin, since SetFacing does nothing while Spinning is set.
// It leaves Active alone; the caller switches the item on.
void TSport_Boating_MoveItem::Setup(std::uint8_t AKind, std::int32_t X, std::int32_t Y)
{
	SportHost *host = SportHostOf();
	Kind = AKind;
	Frame = 1;
	EffectOn = HomingSteps = 0;
	Spinning = 0;
	KnockStrength = 0;
	Width = Height = 0;
	FramePics = { -1, -1, -1, -1 };
	if ((Kind == 1 || Kind == 2)) {
		if (Kind == 2) {
			const int r = host->Random(100);
			// Four equal shares of 25: 0 to 24 gives the first boatman, 75 and up the last. The
			// min keeps the index inside the table.
			Npc = kBoatmen[std::min(r / 25, 3)];
		}
		// A fresh rider on a fresh boat.
		host->ForgetFigure(FigureSlot);
		OnBoat = true;
		Width = kBoatW;
		Height = kBoatH;
	} else if ((Kind == 3 || Kind == 4)) {
		const BoatLook &look = kBoatLooks[Kind];
		for (std::size_t f = 0; f < FramePics.size(); ++f) {
			const std::string name = std::string(look.picture) + (look.numbered ? std::to_string(f + 1) : "");
			FramePics[f] = SportFindArchivePic(*host, name);
			Width = std::max(Width, host->PicWidth(FramePics[f]));
			Height = std::max(Height, host->PicHeight(FramePics[f]));
		}
	}
	ItemSpeed = Kind == 2 ? 18 : 0;
	if (Kind >= 1 && Kind <= 4) host->RewindLight(EffectSlot);
	// With Free set, SetBounds stores the place and returns before it compares centres; otherwise
	// the jump from the slot's last place would count as a turn.
	Free = 1; // no facing from the old place
	SetBounds(X, Y, Width, Height);
	Free = 0;
	SetFacing(2);
	FrameTime = host->Now();
}

void TSport_Boating_MoveItem::SetBounds(std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H)
{
	const std::int32_t old = CenterX;
	TSport_RacingCar_MoveItem::SetBounds(X, Y, W, H);
	if (Free != 0) return;
	PrevCenterX = old;
	// Direction comes from the centre before and after the move: 374 to 368 gives 1 (left), and a
	// call that leaves the centre where it was gives 2 (straight).
	SetFacing(CenterX < old ? 1 : (CenterX == old ? 2 : 3));
}

void TSport_Boating_MoveItem::SetFacing(std::uint8_t Dir)
{
	// While spinning, SpinStep owns Motion and the figure's position; setting them here would pull
	// the knocked rider back to the item's centre.
	if ((Kind != 1 && Kind != 2) || Spinning != 0) return;
	FigureX = CenterX;
	FigureY = CenterY;
	const TSport_BoatingGame *game = RunningBoatingGame();
	const bool racing = game != nullptr && game->State == 2;
	const bool odd = Kind == 2 && Npc == kOddBoatman;
	if (Kind == 1)
		Motion = racing && Dir == 1 ? 49 : (racing && Dir == 3 ? 51 : 50);
	else if (odd)
		Motion = racing && Dir == 1 ? 51 : (racing && Dir == 3 ? 53 : 52);
	else
		Motion = racing && Dir == 1 ? 3 : (racing && Dir == 3 ? 5 : 4);
}

// Runs from both NextFrame and Draw, so the push can apply twice in a frame, while the turning
// motion is held to one step per 50 ms. After 900 ms it frees the slot, so callers must test Free
// again.
void TSport_Boating_MoveItem::SpinStep()
{
	SportHost *host = SportHostOf();
	if (Spinning == 0) return;
	const double now = host->Now();
	if (now - KnockTime < kSpinMs) {
		if (now - KnockTime >= 100) host->PlaySound("Sound\\SEB0077.wav");
		if (now - SpinTime >= 50) {
			const std::uint8_t low = PlainBoatman(Npc) ? 1 : (Npc == kOddBoatman ? 48 : 1);
			const std::uint8_t high = PlainBoatman(Npc) ? 17 : (Npc == kOddBoatman ? 55 : 7);
			// Walks low to high and wraps, and a motion from outside the range starts at low: for
			// the odd boatman 55 is followed by 48.
			Motion = Motion >= high || Motion < low ? low : static_cast<std::uint8_t>(Motion + 1);
			SpinTime = now;
		}
		FigureX += PushX;
		FigureY += PushY;
		return;
	}
	KnockStrength = 0;
	Spinning = 0;
	Active = 0;
	Free = 1;
}

void TSport_Boating_MoveItem::NextFrame()
{
	if (Free != 0) return;
	if (Frame == 0) Frame = 1;
	if (Spinning != 0) SpinStep();
	SportHost *host = SportHostOf();
	if (Kind == 3 && host->Now() - FrameTime >= 300) {
		Frame = static_cast<std::uint8_t>(Frame >= 4 ? 1 : Frame + 1);
		if (FramePics[static_cast<std::size_t>(Frame - 1)] == -1) Frame = 1;
		FrameTime = host->Now();
	}
}

void TSport_Boating_MoveItem::Draw()
{
	SportHost *host = SportHostOf();
	if (Free != 0 || Active == 0 || Kind < 1 || Kind > 4) return;
	if (Kind == 1 || Kind == 2) {
		if (Spinning != 0) SpinStep();
		SportFigure rider;
		rider.CopyOfPlayer = Kind == 1;
		rider.Npc = rider.CharacterId = Kind == 2 ? Npc : 0;
		rider.X = FigureX;
		rider.Y = FigureY;
		rider.MapX = FigureX;
		rider.MapY = FigureY;
		rider.Motion = Motion;
		rider.VehicleItem = OnBoat ? kBoatItem : 0;
		host->DrawFigure(FigureSlot, rider);
		return;
	}
	const std::int32_t pic = FramePics[static_cast<std::size_t>(std::clamp<std::uint8_t>(Frame, 1, 4) - 1)];
	if (pic > 0) host->DrawPic(pic, Bounds.Left, Bounds.Top);
}

// Doesn't look at Free, because a whirlpool or rock is freed the moment it is hit and its effect
// must still play at the old centre. The rewind makes the next use start from the first frame.
void TSport_Boating_MoveItem::DrawEffect()
{
	SportHost *host = SportHostOf();
	if (EffectOn == 0 || Kind < 1 || Kind > 4) return;
	const BoatLook &look = kBoatLooks[Kind];
	host->DrawLight(EffectSlot, look.effect, look.frames, 0, look.interval, CenterX, CenterY);
	if (host->LightFinished(EffectSlot)) {
		EffectOn = 0;
		host->RewindLight(EffectSlot);
	}
}

// Splits the item into nine cells and pushes it away from those the overlap hits: left cells push
// right, top cells push down. With Strength 25 the unit is 25 / 4 = 6, so a hit in the top left
// cell alone gives a push of 6, 6. Without a vertical part it goes up by one unit.
void TSport_Boating_MoveItem::Knock(std::int32_t Strength, const SportRect &ItemRect, const SportRect &BoatRect)
{
	SportHost *host = SportHostOf();
	Spinning = 1;
	KnockTime = SpinTime = host->Now();
	KnockStrength = Strength;
	// Off the boat: the rider is drawn without it from now on.
	OnBoat = false;
	host->ForgetFigure(FigureSlot);
	const SportRect overlap { std::max(ItemRect.Left, BoatRect.Left), std::max(ItemRect.Top, BoatRect.Top),
		std::min(ItemRect.Right, BoatRect.Right), std::min(ItemRect.Bottom, BoatRect.Bottom) };
	const std::int32_t cw = (ItemRect.Right - ItemRect.Left) / 3, ch = (ItemRect.Bottom - ItemRect.Top) / 3;
	std::int32_t xSign = 0, ySign = 0;
	for (std::int32_t col = 0; col < 3; ++col)
		for (std::int32_t row = 0; row < 3; ++row) {
			const SportRect cell { ItemRect.Left + col * cw, ItemRect.Top + row * ch, ItemRect.Left + (col + 1) * cw,
				ItemRect.Top + (row + 1) * ch };
			if (RectCornerHits(cell, overlap, 0) == 0) continue;
			xSign += col == 0 ? 1 : (col == 2 ? -1 : 0);
			ySign += row == 0 ? 1 : (row == 2 ? -1 : 0);
		}
	const std::int32_t u = KnockStrength / 4;
	PushX = xSign * u;
	PushY = ySign * u;
	if (PushY == 0) PushY = -u;
}

// The boat and the four items get separate effect and figure slots, because Setup and Knock reset
// the host's figure by slot and would otherwise disturb each other's riders.
TSport_BoatingGame::TSport_BoatingGame()
    : RacingRun(50, 150, 56, 25)
    , Boat(0, kBoatFigure)
    , Items { TSport_Boating_MoveItem(1, 2), TSport_Boating_MoveItem(2, 3), TSport_Boating_MoveItem(3, 4),
	    TSport_Boating_MoveItem(4, 5) }
    , host_(*SportHostOf())
{
	BackgroundPic = SportFindJpgPic(host_, "BoatingGameBG");
	StartPic = SportFindArchivePic(host_, "RacingCar_START");
	GoalPic = SportFindArchivePic(host_, "Boating_Goal");
	LifePic = SportFindArchivePic(host_, "RacingLife");
	DigitsPic = SportFindArchivePic(host_, "Num_YellowRed10_4");
	RiverPic = SportFindArchivePic(host_, "Boating_River_1");
	RiverPicHeight = host_.PicHeight(RiverPic);
	GoalY = ScreenHeight + host_.PicHeight(GoalPic);
	RiverWrap = ScreenHeight;
	CountdownTime = host_.Now();
	SetSpeed(25);
	Boat.Setup(1, BoatX, BoatY);
	SportStopMusicAfterPause(host_);
}

TSport_BoatingGame::~TSport_BoatingGame() = default;

void TSport_BoatingGame::SetSpeed(std::int32_t V)
{
	Speed = V;
	// The faster the river, the later the goal appears: 550 - 350 / 25 = 536, but 541 at speed 37.
	// Speed 0 keeps the last limit, which also avoids dividing by zero.
	if (V > 0) GoalShowLimit = kGoalDistance - 350 / V;
}

// The end calls this on every frame from 2.5 s after it until the server's end.
void TSport_BoatingGame::Quit(std::uint8_t Won)
{
	SportResultAfterPause(host_, Won, { std::string(kBoatingWindow), "Fivra_GameStartForm", "Fivra_GameExplain" });
}

void TSport_BoatingGame::CountdownStep()
{
	if (State != 1) return;
	SportCountdownTick(host_, Countdown, CountdownTime, [this] {
		State = 2;
		RiverScroll = RiverWrap;
		// The timers start with the race, so the first item comes no sooner than 1.2 seconds in
		// and the first speed-up after 2.5.
		DistanceTime = SpawnTime = SpeedUpTime = host_.Now();
	});
}

// The first case that applies wins: after a crash the boat is held on the start spot, in a drift
// the pointer is ignored, and otherwise the boat's middle follows the pointer. The banks don't
// stop it; CheckCrash deals with them.
void TSport_BoatingGame::Steer()
{
	const std::int32_t P = host_.PointerX();
	if (State == 2 && IsWithin(host_, kCrashMs, CrashTime)) {
		if (BoatX != kStartX || BoatY != kStartY) {
			BoatX = kStartX;
			BoatY = kStartY;
			PlaceBoat();
		}
		return;
	}
	if (State == 2 && Speed >= 26 && BoatY < ScreenHeight / 6 + 45) BoatY += 2;
	if (State == 2 && DriftTime != 0) {
		if (!HasElapsed(host_, kDriftMs, DriftTime)) {
			// 0 before the first drift counts as not chosen.
			if (DriftDir == 2 || DriftDir == 0) DriftDir = host_.Random(2) == 1 ? 1 : 3;
			BoatX += DriftDir == 1 ? -(Speed / 5) : Speed / 5;
			PlaceBoat();
			return;
		}
		DriftTime = 0;
		DriftDir = 2;
	}
	std::int32_t k = 1;
	if (P != LastPointerX) {
		const std::int32_t moved = std::abs(P - LastPointerX);
		// A quick pointer move raises k to 2 or 3 for that frame: after a jump of 200 a distant
		// pointer is chased by 6 + 4 * 3 = 18 instead of 10.
		k += (moved > 80 ? 1 : 0) + (moved > 160 ? 1 : 0);
	}
	const std::int32_t h = Boat.Width / 2;
	if (BoatX + h < P) {
		BoatX += 6;
		if (P > BoatX + 80) BoatX += 4 * k;
		if (P <= BoatX + h) BoatX = P - h;
		LastPointerX = P;
		if (P >= BoatX + h) {
			PlaceBoat();
			return;
		}
	} else if (P < BoatX + h) {
		BoatX -= 6;
		if (P < BoatX - 80) BoatX -= 4 * k;
		if (P >= BoatX + h) BoatX = P - h;
	}
	LastPointerX = P;
	PlaceBoat();
}

// SpawnTime is renewed when an item is placed or while the boat is out. If no slot, kind or place
// is found it stays as it is, so the next frame tries again.
void TSport_BoatingGame::SpawnItem()
{
	if (!HasElapsed(host_, 1200, SpawnTime)) return;
	if (Boat.Active == 0) {
		SpawnTime = host_.Now();
		return;
	}
	bool whirlpool = false;
	TSport_Boating_MoveItem *slot = RacingFreeSlot(Items, 3, whirlpool);
	if (slot == nullptr) return;
	const std::uint8_t kind = RacingSpawnKind(host_, { 75, 70, 45, 75 }, 3, whirlpool);
	if (kind == 0) return;
	// The probe is set up first because the place depends on the item's size; the real slot
	// changes only once a place is found.
	TSport_Boating_MoveItem probe(slot->EffectSlot, slot->FigureSlot);
	probe.Setup(kind, 0, ScreenHeight);
	if (!RacingChooseX(host_, RiverRect, Items, slot, probe, ScreenHeight)) return;
	slot->Setup(kind, probe.Bounds.Left, ScreenHeight);
	slot->Active = 1;
	SpawnTime = host_.Now();
}

void TSport_BoatingGame::MoveItems()
{
	for (TSport_Boating_MoveItem &item : Items) {
		if (item.Free != 0) continue;
		if (item.Kind == 4 && Speed == 0) continue;
		item.NextFrame();
		// NextFrame may just have ended a spin and freed the item.
		if (item.Free != 0) continue;
		// A boatman has a speed of his own, 18: at river speed 25 he rises by 3 a frame where a
		// rock rises by 12, and while the river stands he moves down by 9.
		item.SetBounds(item.Bounds.Left, item.Bounds.Top - (Speed - item.ItemSpeed) / 2, 0, 0);
		// A new item starts with its top at the lower edge, so its bottom is already one height
		// below; the limit of two heights keeps it alive.
		if (item.Bounds.Top < -item.Height || item.Bounds.Bottom > ScreenHeight + 2 * item.Height) item.Free = 1;
		RacingHomeIn(item, Boat, 25);
	}
}

// Steps the speed back up before testing for hits: 0 after a crash, 12 at 1.9 seconds, 25 at 3.3,
// then 37 after another 2.5. No hits are tested while the boat is inactive, and at most one item
// is handled per frame.
void TSport_BoatingGame::CheckCrash()
{
	if (State == 2 && HasElapsed(host_, kCrashMs, CrashTime)) {
		if (Boat.Active == 0) {
			Boat.Active = 1;
			BoatY = kStartY;
		}
		if (Speed == 0) {
			SetSpeed(12);
			return;
		}
	}
	if (Speed < 25 && HasElapsed(host_, kRestartMs, CrashTime)) {
		SetSpeed(25);
		SpeedUpTime = host_.Now();
		return;
	}
	if (Speed >= 25 && Speed < 37 && HasElapsed(host_, kSpeedUpMs, SpeedUpTime)) SetSpeed(Speed + 12);
	if (Boat.Active == 0) return;
	// The bank test passes only on exactly 15, while the item test below takes any result but 0 as
	// a hit.
	bool crash = RectCornerHits(RiverRect, Boat.Bounds, 0) != 15;
	for (TSport_Boating_MoveItem &item : Items) {
		if (crash) break;
		if (item.Kind < 2 || item.Kind > 4 || item.Active == 0 || item.Free != 0) continue;
		SportRect test = item.Bounds;
		// An item whose centre is above the boat's is tested with a smaller box: a boatman of 72
		// by 66 loses 7 on each side and 13 at the bottom, so a near miss behind him isn't a
		// crash.
		if (item.CenterY < Boat.CenterY) {
			test.Left += item.Width / 10;
			test.Right -= item.Width / 10;
			test.Bottom -= item.Height / 5;
		}
		if (RectCornerHits(test, Boat.Bounds, 0) == 0) continue;
		item.EffectOn = 1;
		if (item.Kind == 3) {
			DriftTime = host_.Now();
			item.Active = 0;
			item.Free = 1;
			host_.PlaySound("Sound\\SEB0280.wav");
		} else if (item.Kind == 4) {
			item.Active = 0;
			item.Free = 1;
			host_.PlaySound("Sound\\SEB0065.wav");
			crash = true;
		} else {
			// Knock needs the speed at the moment of impact, so it must come before SetSpeed(0)
			// below.
			item.Knock(Speed, test, Boat.Bounds);
			host_.PlaySound("Sound\\Wav9932.wav");
			crash = true;
		}
		break;
	}
	if (!crash) return;
	RacingCrash(host_, Boat, Lives);
	SetSpeed(0);
	CrashTime = host_.Now();
}

void TSport_BoatingGame::Update()
{
	Boat.NextFrame();
	CountdownStep();
	if (State >= 2) MoveItems();
	if (State == 2) {
		RacingClockStep(host_, TimeLeft, CountdownTime);
		// A crashed boat stands (speed 0) but is still parked on the start spot.
		if (Speed != 0 || IsWithin(host_, kCrashMs, CrashTime)) Steer();
		SpawnItem();
		CheckCrash();
		if (StartY > -200) StartY -= Speed;
		if (Distance >= GoalShowLimit && GoalY > 350) GoalY -= Speed;
		// Once the goal has risen to 350 the river stops and the boat itself moves down by Speed;
		// reaching 351 wins.
		if (!GoalReached()) {
			RiverScroll -= Speed / 2;
			if (RiverScroll <= RiverWrap) RiverScroll = RiverWrap + RiverPicHeight;
		} else {
			BoatY += Speed;
		}
		if (Distance < kGoalDistance) {
			if (GoalReached() && BoatY >= 351 && Speed >= 1 && Boat.Active != 0) {
				State = 4;
			} else if (HasElapsed(host_, 110, DistanceTime)) {
				// Each 110 ms adds 1 at speed 12, 2 at 25 and 3 at 37. At 25 alone, 550 would take
				// 30.25 seconds, so the top speed is needed to finish in 30.
				Distance += (Speed > 0 ? 1 : 0) + (Speed >= 25 ? 1 : 0) + (Speed == 37 ? 1 : 0);
				DistanceTime = host_.Now();
			}
		} else {
			State = 4;
		}
		// Tested only if the race is still on, so a finish in the same frame as the last second or
		// life counts as a win.
		if (State == 2 && (Lives == 0 || TimeLeft == 0)) State = 3;
		// Renewed on each racing frame, so it ends up holding the moment the race stopped; Draw
		// counts its 2.5 seconds from there.
		EndTime = host_.Now();
	}
	if (State == 4) {
		SetSpeed(0);
		if (BoatY < Boat.Height + ScreenHeight) BoatY += 37;
	}
	PlaceBoat();
}

void TSport_BoatingGame::Draw()
{
	host_.DrawJpgPic(BackgroundPic, 0, 0);
	RacingDrawLivesAndTime(host_, LifePic, Lives, DigitsPic, TimeLeft);
	if (RiverPicHeight >= 1)
		for (std::int32_t i = 0; i <= ScreenHeight / RiverPicHeight + 1; ++i)
			host_.DrawPic(RiverPic, 69, RiverScroll - i * RiverPicHeight);
	if (Distance < StartShowLimit) host_.DrawPic(StartPic, 184, StartY);
	if (Distance >= GoalShowLimit) host_.DrawPic(GoalPic, 184, GoalY);
	RacingDrawProgressFigure(host_, Distance);
	if (State == 1) RacingDrawCountdown(host_, Countdown);
	Boat.Draw();
	std::vector<TSport_Boating_MoveItem *> live;
	for (TSport_Boating_MoveItem &item : Items) {
		if (item.Free != 0 || item.Kind < 2 || item.Kind > 4) continue;
		// An item without a picture would be an unseen obstacle, so its slot is given back.
		if (item.Kind >= 3 && item.FramePics[0] <= 0) {
			item.Free = 1;
			continue;
		}
		live.push_back(&item);
	}
	// One pass into ascending kind, one that puts neighbouring boatmen lower first; drawn
	// from the last, so the lower boatman comes last.
	for (std::size_t i = 1; i < live.size(); ++i)
		if (live[i - 1]->Kind > live[i]->Kind) std::swap(live[i - 1], live[i]);
	for (std::size_t i = 1; i < live.size(); ++i)
		if (live[i - 1]->Kind == 2 && live[i]->Kind == 2 && live[i - 1]->CenterY < live[i]->CenterY)
			std::swap(live[i - 1], live[i]);
	for (std::size_t i = live.size(); i-- > 0;)
		live[i]->Draw();
	RacingDrawEffectsAndEnd(host_, Boat, Items, State, Lives);
	if ((State == 3 || State == 4) && HasElapsed(host_, 2500, EndTime)) Quit(State == 4 ? 1 : 0);
}

TSport_Boating_Form::TSport_Boating_Form()
{
	ClassText = "TSport_Boating_Form";
	Visible = false;
	ExitButton = RacingExitButton(*this, [] {
		// The game is looked up at the click, not stored, so the button does nothing when none is
		// running.
		if (TSport_BoatingGame *game = RunningBoatingGame()) game->Leave();
	});
}

void RegisterBoatingGame(SportRegistry &games)
{
	// RunningBoatingGame finds the game under this same number, so both must keep using
	// kBoatingGame.
	games.Register(kBoatingGame, RacingRow<TSport_BoatingGame>(kBoatingWindow, "BoatingGame_Exp_Form"));
}

} // namespace orvel

// The beer bar.
#include "minigames/SportBeer.h"

#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

namespace {

// Runs the game as a state machine: the start button takes it from ready to countdown, UpdateFrame
// steps the countdown and the play, and EndCheck closes it so that UpdateFrame can report the
// result. Input handlers change the lane or pose and add mugs, while movement and scoring wait for
// the next frame. In a playing frame CollisionStep marks mugs and customers first, then
// CustomerStep and MugStep act on the marks, so a hit is scored before EndCheck looks. Customers
// and mugs sit in fixed arrays used from slot 1, where State 0 means empty.
constexpr std::string_view kBeerStart = "Fivra_GameStartForm";
constexpr std::string_view kBeerExplain = "Fivra_GameExplain";
// Lanes run from 1 to 4, so index 0 is filler. A barkeeper row lies 100 below the customer row of
// its lane; SpawnMug takes 60 off the one and adds 40 to the other, which puts full and empty mugs
// at the same height (138 in lane 1). Change both tables together.
constexpr std::array<std::int32_t, 5> kBarkeeperLaneY { 0, 198, 315, 430, 547 };
constexpr std::array<std::int32_t, 5> kCustomerLaneY { 0, 98, 215, 330, 447 };
constexpr std::uint16_t kBeerUp = 38, kBeerDown = 40, kBeerSpace = 32;
constexpr std::uint8_t kBeerStand = 12, kBeerPour = 42;
constexpr int kBarkeeperSlot = 0;

} // namespace

namespace beer {

// The boxes are one lane high: a lane 1 mug at 138 fits its customer's 98 to 166 but not lane 2's
// 215 to 283. In mode 1 a mug and a customer close by 6 + 2 = 8 a frame, less than the 30 wide
// box, so they can't jump past each other between two tests.
bool Touches(const TBarItem &mug, std::int32_t x0, std::int32_t y0, int mode)
{
	const std::int32_t y = mug.Y - mug.Lift;
	if (mode == 1) return mug.X >= x0 && mug.X <= x0 + 30 && y >= y0 && y <= y0 + 68;
	return mug.X >= x0 - 50 && mug.X <= x0 + 15 && y >= y0 - 70 && y <= y0;
}

// Play starts with four customers already placed; with 30 seconds on the clock, further waves come
// at roughly 9, 15, 21 and 26 seconds, 20 customers in all and below SpawnCustomer's limit of 30.
std::int32_t WavePeriod(std::int32_t timeLeft) { return timeLeft >= 21 ? 9000 : timeLeft >= 9 ? 6000 : 5000; }

} // namespace beer

TSportBeer::TSportBeer()
    : host_(*SportHostOf())
{
	SportLoadCountPictures(host_, CountdownPics);
	ScoreLabelPic = SportFindArchivePic(host_, "MiniGame_Score_1");
	LifeIconPic = SportFindArchivePic(host_, "4547");
	TimeLabelPic = SportFindArchivePic(host_, "MiniGame_Time_1");
	LifeLabelPic = SportFindArchivePic(host_, "MiniGame_Life_1");
	BackgroundPic = SportFindJpgPic(host_, "59067");
	EmptyMugPic = SportFindArchivePic(host_, "4548");
	FullMugPic = SportFindArchivePic(host_, "4549");
	for (std::size_t k = 1; k <= 3; ++k)
		for (std::size_t p = 0; p < 2; ++p)
			CustomerPics[k][p]
			    = SportFindArchivePic(host_, "Customer" + std::to_string(k) + "_" + std::to_string(p + 1));
	for (std::uint8_t lane = 1; lane <= 4; ++lane)
		SpawnCustomer(lane);
	static constexpr std::array<std::array<std::int32_t, 2>, 4> kBands { { { 80, 220 }, { 221, 336 }, { 337, 452 },
		{ 453, 590 } } };
	// Rectangles 1 to 4 are the counter side of the lanes and start a pour; 5 to 8 cover the same
	// four bands further right and just move the barkeeper. MouseDown relies on this offset of 4.
	for (std::size_t i = 0; i < 4; ++i) {
		TouchRects[i + 1] = { 420, kBands[i][0], 575, kBands[i][1] };
		TouchRects[i + 5] = { 576, kBands[i][0], 745, kBands[i][1] };
	}
	host_.PrepareExplainWindow(kGame);
}

void TSportBeer::StartCountdown()
{
	State = 2;
	Countdown = 10;
	CountdownTime = host_.Now();
}

void TSportBeer::Quit(std::uint8_t AWon) { SportResultAfterPause(host_, AWon, { std::string(kBeerExplain) }); }

void TSportBeer::Abandon() { SportResultAfterPause(host_, 0, { std::string(kBeerStart) }); }

void TSportBeer::SpawnCustomer(std::uint8_t ALane)
{
	// CustomerCount only goes up, so a slot isn't used again after its customer has left; once 30
	// have come, further calls do nothing.
	if (CustomerCount >= 30 || ALane < 1 || ALane > 4) return;
	++CustomerCount;
	beer::TBarItem &c = Customers[CustomerCount];
	c = {};
	c.X = 100;
	c.Kind = static_cast<std::uint8_t>(host_.Random(3) + 1);
	c.Y = kCustomerLaneY[ALane];
	c.State = 1;
	BobTime[CustomerCount] = host_.Now();
}

// Adds a full mug (Kind 1) at the barkeeper or an empty one at the given customer. The barkeeper's
// place is read from BarkeeperY, not Lane, so BarkeeperY must be current when a full mug is made.
void TSportBeer::SpawnMug(std::uint8_t Kind, const beer::TBarItem *customer)
{
	if (State == 0 || MugsInPlay >= 51) return;
	beer::TBarItem &m = Mugs[static_cast<std::size_t>(NextMug + 1)];
	m = {};
	m.Kind = Kind;
	if (Kind == 1) {
		m.X = kBarkeeperX - 60;
		m.Y = BarkeeperY - 60;
	} else if (customer != nullptr) {
		m.X = customer->X + 30;
		m.Y = customer->Y + 40;
	}
	m.FloorY = m.Y + 50;
	m.State = 1;
	// NextMug runs from 0 to 49 and the slot is one higher, so after slot 50 the next mug goes
	// into slot 1.
	NextMug = static_cast<std::uint8_t>(NextMug + 1 >= 50 ? 0 : NextMug + 1);
	++MugsInPlay;
}

// PourState 6 with PourTime starts a 100 ms timer, after which UpdateFrame puts the barkeeper back
// into the standing pose.
void TSportBeer::Pour()
{
	BarkeeperMotion = kBeerPour;
	BarkeeperHeld = 3;
	PourState = 6;
	PourTime = host_.Now();
	SpawnMug(1, nullptr);
	SportSoundAfterPause(host_, "sound\\Seb0023.wav");
}

void TSportBeer::KeyDown(std::uint16_t Key)
{
	if (State != 3) return;
	if (Key == kBeerUp && Lane > 1) --Lane;
	if (Key == kBeerDown && Lane < 4) ++Lane;
	if (Key == kBeerSpace) {
		BarkeeperMotion = kBeerPour;
		BarkeeperHeld = 1;
	}
}

void TSportBeer::KeyUp(std::uint16_t Key)
{
	// The mug leaves on release, so the repeated key-down events of a held key only renew the pose
	// and add no mugs.
	if (State == 3 && Key == kBeerSpace) Pour();
}

void TSportBeer::MouseDown(std::uint8_t, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (State != 3) return;
	for (std::size_t i = 1; i <= 8; ++i) {
		if (!TouchRects[i].Contains(X, Y)) continue;
		Lane = static_cast<std::uint8_t>(i <= 4 ? i : i - 4);
		if (i <= 4) {
			// UpdateFrame would set this from Lane only on the next frame; a press and release
			// between two frames would otherwise pour in the old lane.
			BarkeeperY = kBarkeeperLaneY[Lane];
			BarkeeperMotion = kBeerPour;
			BarkeeperHeld = 1;
		}
		return;
	}
}

void TSportBeer::MouseUp(std::uint8_t, std::uint8_t, std::int32_t, std::int32_t)
{
	// The pose doubles as the armed flag: Pour changes the held frame to 3, so a second release
	// pours nothing, and a press on rectangles 5 to 8 doesn't arm it.
	if (State == 3 && BarkeeperMotion == kBeerPour && BarkeeperHeld == 1) Pour();
}

void TSportBeer::CollisionStep()
{
	for (std::size_t s = 1; s <= 50; ++s) {
		beer::TBarItem &m = Mugs[s];
		if (m.State != 1 || m.Falling) continue;
		if (m.Kind == 1) {
			// A full mug passes customers already on their way back (State 2) and stops at the
			// first waiting one it touches, lowest slot first, so one mug serves one customer.
			for (std::size_t c = 1; c <= CustomerCount; ++c) {
				beer::TBarItem &customer = Customers[c];
				if (customer.State != 1 || !beer::Touches(m, customer.X, customer.Y, 1)) continue;
				customer.State = 2;
				ServedTime[c] = host_.Now();
				m.State = 2;
				SportSoundAfterPause(host_, "Sound\\SEB0036.Wav");
				break;
			}
		} else if (beer::Touches(m, kBarkeeperX, BarkeeperY, 2)) {
			m.State = 2;
			SportSoundAfterPause(host_, "Sound\\SEB0036.Wav");
		}
	}
}

// Works in passes: new wave, arrivals and departures, movement, returned mugs. Arrival is tested
// before moving, so a customer who steps onto 550 still has the next frame's CollisionStep, where
// a mug can turn him back before the life is lost.
void TSportBeer::CustomerStep()
{
	if (SportElapsed(host_, WaveTime, beer::WavePeriod(TimeLeft))) {
		for (std::uint8_t lane = 1; lane <= 4; ++lane)
			SpawnCustomer(lane);
		WaveTime = host_.Now();
	}
	for (std::size_t c = 1; c <= 30; ++c) {
		beer::TBarItem &customer = Customers[c];
		if (customer.State == 1 && customer.X >= 550) {
			// Lives is unsigned and several losses can fall into one frame; without the guard it
			// would wrap from 0 to 255 and EndCheck would miss the end.
			if (Lives > 0) --Lives;
			SportSoundAfterPause(host_, "sound\\seb0036.wav");
			customer.State = 0;
		} else if (customer.State == 2 && customer.X < 61) {
			Score += 8;
			customer.State = 0;
		}
	}
	for (std::size_t c = 1; c <= 30; ++c) {
		beer::TBarItem &customer = Customers[c];
		if (customer.State == 1) {
			customer.X += 2;
			if (SportElapsed(host_, BobTime[c], 150)) {
				customer.Bob = 1 - customer.Bob;
				BobTime[c] = host_.Now();
			}
		} else if (customer.State == 2) {
			customer.X -= 3;
		}
	}
	for (std::size_t c = 1; c <= 30; ++c) {
		beer::TBarItem &customer = Customers[c];
		// A served customer who hasn't left within 3.5 seconds turns round, walks in again and
		// sends an empty mug, so he needs serving once more.
		if (customer.State != 2 || !SportElapsed(host_, ServedTime[c], 3500)) continue;
		customer.State = 1;
		SpawnMug(2, &customer);
	}
}

// First frees and scores the mugs CollisionStep marked, then moves the rest. A mug past its end is
// set Falling, which takes it out of the collision tests, and costs a life when it lands: FloorY
// is 50 lower, so at 8 a frame that is the seventh step.
void TSportBeer::MugStep()
{
	for (std::size_t s = 1; s <= 50; ++s) {
		beer::TBarItem &m = Mugs[s];
		if (m.State != 2) continue;
		if (MugsInPlay > 0) --MugsInPlay;
		Score += m.Kind == 1 ? 1 : 2;
		m.State = 0;
	}
	for (std::size_t s = 1; s <= 50; ++s) {
		beer::TBarItem &m = Mugs[s];
		if (m.State != 1) continue;
		if (m.Falling) {
			m.Y += 8;
			if (m.Y < m.FloorY) continue;
			if (MugsInPlay > 0) --MugsInPlay;
			m.State = 0;
			if (Lives > 0) --Lives;
			SportSoundAfterPause(host_, "sound\\wav9931.wav");
		} else if (m.Kind == 1) {
			m.X -= 6;
			if (m.X <= 39) m.Falling = true;
		} else {
			m.X += 3;
			if (m.X >= 570) m.Falling = true;
		}
	}
}

void TSportBeer::EndCheck()
{
	if (Lives != 0 && TimeLeft != 0) return;
	EndTime = host_.Now();
	State = 0;
	decided_ = true;
	host_.StopMusic();
	// Sixty points don't end the game early, and running out of lives loses whatever the score is.
	Won = Lives > 0 && Score >= 60;
	SportSoundAfterPause(host_, Won ? "sound\\wav0150.wav" : "sound\\wav1607.wav");
}

void TSportBeer::UpdateFrame()
{
	if (!Running) return;
	if (!host_.WindowVisible(kBeerExplain)) host_.ShowWindow(kBeerExplain);
	if (State == 2) {
		if (SportElapsed(host_, CountdownTime, 100)) {
			CountdownTime = host_.Now();
			if (--Countdown <= 0) {
				State = 3;
				// Both clocks start with play, so time spent on the ready screen and in the
				// countdown shortens neither the first second nor the first wave.
				ClockTime = WaveTime = host_.Now();
			}
		}
	} else if (State == 3) {
		if (!MusicStarted) {
			MusicStarted = true;
			SportMusicAfterPause(host_);
		}
		if (SportElapsed(host_, ClockTime, 1000)) {
			--TimeLeft;
			ClockTime = host_.Now();
		}
		CollisionStep();
		BarkeeperY = kBarkeeperLaneY[Lane];
		if (PourState == 6 && SportElapsed(host_, PourTime, 100)) {
			PourState = 0;
			BarkeeperMotion = kBeerStand;
			BarkeeperHeld = 255;
		}
		CustomerStep();
		MugStep();
		EndCheck();
	} else if (State == 0 && decided_ && SportElapsed(host_, EndTime, 3000)) {
		// Repeated every 3 s until the server ends the game.
		EndTime = host_.Now();
		Quit(Won ? 1 : 0);
	}
}

void TSportBeer::DrawFrame()
{
	host_.DrawJpgPic(BackgroundPic, 0, 0);
	if (State == 2) {
		if (Countdown >= 1 && Countdown <= 10)
			host_.DrawPic(CountdownPics[static_cast<std::size_t>(Countdown)], 303, 258);
		return;
	}
	host_.DrawPic(ScoreLabelPic, 630, 10);
	host_.DrawNumber(740, 13, Score, "Num_White5_1", 3);
	host_.DrawPic(TimeLabelPic, 330, 10);
	host_.DrawNumber(430, 13, TimeLeft, "Num_White5_1", 3);
	if (LifeLabelPic != -1) host_.DrawPic(LifeLabelPic, 15, 10);
	for (std::int32_t k = 1; k <= Lives; ++k)
		host_.StretchPic(LifeIconPic, { 40 * k + 50, 10, 40 * k + 80, 35 });
	SportFigure keeper;
	keeper.CopyOfPlayer = true;
	keeper.UndoTransform = true;
	keeper.ClearLooks = true;
	keeper.Looks[2] = 21000;
	keeper.Looks[4] = 23003;
	keeper.Looks[5] = 24000;
	keeper.Costume = 1;
	keeper.X = kBarkeeperX;
	keeper.Y = BarkeeperY;
	keeper.MapX = keeper.MapY = 1;
	keeper.Motion = BarkeeperMotion;
	keeper.HeldFrame = BarkeeperHeld;
	host_.DrawFigure(kBarkeeperSlot, keeper);
	for (std::size_t c = 1; c <= 30; ++c) {
		const beer::TBarItem &customer = Customers[c];
		if ((customer.State == 1 || customer.State == 2) && customer.Kind >= 1 && customer.Kind <= 3)
			host_.DrawPic(CustomerPics[customer.Kind][customer.State - 1u], customer.X, customer.Y + customer.Bob);
	}
	for (std::size_t s = 1; s <= 50; ++s) {
		const beer::TBarItem &m = Mugs[s];
		if (m.State == 1) host_.DrawPic(m.Kind == 1 ? FullMugPic : EmptyMugPic, m.X, m.Y - m.Lift);
	}
	if (State == 0) host_.DrawBigWord(400, 300, Won ? "You Win" : "You Lose", 80);
}

void RegisterBeerGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TSportBeer>(); };
	row.startButton = [](TBaseSport &g) {
		auto &b = static_cast<TSportBeer &>(g);
		b.StartCountdown();
		// UpdateFrame returns at once until Running is set, so the countdown can't advance before
		// the start button.
		b.Running = true;
	};
	row.leave = SportCall(&TSportBeer::Abandon);
	row.exit = row.leave;
	row.startLayout = SportFixedLayout({ .Picture = "Beer_Exp_Form" });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 40 };
	row.mouseDown = SportMouseDown();
	row.mouseUp = SportMouseUp();
	row.keyDown = [](TBaseSport &g, std::uint16_t key, std::uint8_t) { static_cast<TSportBeer &>(g).KeyDown(key); };
	row.keyUp = [](TBaseSport &g, std::uint16_t key, std::uint8_t) { static_cast<TSportBeer &>(g).KeyUp(key); };
	row.update = SportCall(&TSportBeer::UpdateFrame);
	row.draw = SportCall(&TSportBeer::DrawFrame);
	row.describe = [](const TBaseSport &g) {
		const auto &b = static_cast<const TSportBeer &>(g);
		return "state " + std::to_string(b.State) + " time " + std::to_string(b.TimeLeft) + " lives "
		    + std::to_string(b.Lives) + " score " + std::to_string(b.Score) + " lane " + std::to_string(b.Lane)
		    + " mugs " + std::to_string(b.MugsInPlay);
	};
	games.Register(TSportBeer::kGame, std::move(row));
}

} // namespace orvel

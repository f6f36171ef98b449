// The memory game.
#include "minigames/TSport_MemoryGame.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

// Runs the number-memory game as one object that Update and Paint drive by turns. NewTurn picks
// the numbers and their spots, Update runs the countdown and the turn's clock, ClickCircle judges
// the clicks, and Paint both draws and moves the game on to its next turn or its end. State links
// them: 2 leads to 3 in Update, and Paint turns that into 1 for a turn's outcome, then 2 through
// RestartTurn or 0 at the end. Units is filled from index 1, with ValueCount, PlacedCount and
// NextIndex each one past the last entry dealt with.
TSport_MemoryGame *MemoryGame = nullptr;
TMemoryGameForm *MemoryGameForm = nullptr;

namespace {

constexpr std::string_view kMemoryWindow = "MemoryGameForm";
constexpr std::string_view kMemoryStart = "Fivra_GameStartForm";
constexpr std::string_view kMemoryExplain = "Fivra_GameExplain";


} // namespace

// NewTurn can run here without RestartTurn because the field defaults already describe a fresh
// turn: counters at 1, State 2, Countdown 4.
TSport_MemoryGame::TSport_MemoryGame()
    : host_(*SportHostOf())
{
	MemoryGame = this;
	host_.PrepareExplainWindow(15);
	SecondTicks = host_.Now();
	NewTurn();
	BgPic = SportFindArchivePic(host_, "Gaum_BG1");
	CirclePic = SportFindArchivePic(host_, "little_circle");
	MissPic = SportFindArchivePic(host_, "Icon_X_1");
	GoodPic = SportFindArchivePic(host_, "Icon_O_1");
	ScorePic = SportFindArchivePic(host_, "MiniGame_Score_1");
	TimePic = SportFindArchivePic(host_, "MiniGame_Time_1");
	HeartPic = SportFindPicOrFile(host_, "icon_heart");
	if (HeartPic == -1) HeartPic = SportFindPicOrFile(host_, "icon_heart");
	HintPic = host_.FindPic("Icon_MemoryHint");
	SportStopMusicAfterPause(host_);
	// The music waits for the end of the first countdown. RestartTurn leaves this flag alone, so
	// later turns do not start it again.
	MusicDue = true;
}

TSport_MemoryGame::~TSport_MemoryGame()
{
	// Cleared only if it still points here, so a game created before this one is destroyed keeps
	// its pointer.
	if (MemoryGame == this) MemoryGame = nullptr;
	SportHost *host = SportHostOf();
	host->HideWindow(kMemoryExplain);
	host->HideWindow(kMemoryWindow);
}

// Expects ValueCount and PlacedCount to be 1. Level 1 gives units = 3: slots 1 to 3 are filled and
// both counters end at 4, provided a spot is found for each number.
void TSport_MemoryGame::NewTurn()
{
	const int units = Level + 2;
	while (ValueCount <= units) {
		const auto candidate = static_cast<std::uint8_t>(host_.Random(9) + 1);
		bool taken = false;
		// The check includes the slot being filled, which still holds last turn's value, so a slot
		// is not given the same number twice running before the sort.
		for (int i = 1; i <= ValueCount; ++i)
			taken = taken || Units[static_cast<std::size_t>(i)].Value == candidate;
		if (!taken) Units[static_cast<std::size_t>(ValueCount++)].Value = candidate;
	}
	// Sorted ascending so that a unit's index is also its place in the click order: 7, 2, 5 become
	// 2, 5, 7, and ClickCircle need only compare the index hit with NextIndex.
	for (bool swapped = true; swapped;) {
		swapped = false;
		for (int i = 1; i + 1 < ValueCount; ++i) {
			auto &a = Units[static_cast<std::size_t>(i)].Value, &b = Units[static_cast<std::size_t>(i + 1)].Value;
			if (a > b) {
				std::swap(a, b);
				swapped = true;
			}
		}
	}
	// The limit of 500 tries ends the loop even when the spots drawn keep colliding.
	for (int tries = 0; PlacedCount <= units && tries < 500; ++tries) {
		const std::int32_t x = 201 + host_.Random(362), y = 101 + host_.Random(263);
		bool near = false;
		for (int i = 1; i <= PlacedCount; ++i) {
			const TSport_UnitMemoryGame &u = Units[static_cast<std::size_t>(i)];
			// Two circles collide only if they are close on both axes. With one at (300, 200), a
			// draw of (330, 230) is refused, while (340, 230) passes because 40 is not below 38.
			near = near || (std::abs(x - u.X) < 38 && std::abs(y - u.Y) < 37);
		}
		if (near) continue;
		Units[PlacedCount].X = x;
		Units[PlacedCount].Y = y;
		++PlacedCount;
	}
}

// Score, Level and Lives carry over. The Shown flags are still true from the last turn, which
// blocks clicks until Paint clears them after the reveal.
void TSport_MemoryGame::RestartTurn()
{
	ValueCount = NextIndex = PlacedCount = 1;
	Revealing = RevealAllDue = true;
	State = 2;
	Countdown = 4;
	SecondTicks = host_.Now();
	TimeLeft = 10;
	NewTurn();
}

void TSport_MemoryGame::Update()
{
	if (host_.WindowVisible(kMemoryStart)) return;
	if (!host_.WindowVisible(kMemoryWindow)) host_.ShowWindow(kMemoryWindow);
	// Countdown goes 4, 3, 2, 1, 0, -1 at one step a second, so play begins about five seconds
	// after the turn is set up. At -1 the next call switches to State 3 without waiting another
	// second.
	if (State == 2 && (Countdown < 0 || SportElapsed(host_, SecondTicks, 1000))) {
		if (Countdown < 0) {
			State = 3;
			RevealTicks = host_.Now();
			if (MusicDue) {
				SportMusicAfterPause(host_);
				MusicDue = false;
			}
		}
		--Countdown;
		if (Countdown > 0) host_.PlaySound("sound\\wav0145.wav");
		if (Countdown == 0) host_.PlaySound("sound\\wav1610.wav");
		// Also restarts the second when play begins, so the first of the ten seconds is a full
		// one.
		SecondTicks = host_.Now();
	}
	if (State == 3) {
		// Paint answers MissShown by setting State to 1, which keeps this branch from taking a
		// second life for the same timeout.
		if (TimeLeft == 0) {
			--Lives;
			MissShown = MissSoundDue = true;
		}
		if (SportElapsed(host_, SecondTicks, 1000)) {
			--TimeLeft;
			SecondTicks = host_.Now();
		}
	}
}

void TSport_MemoryGame::ClickCircle(std::uint8_t Button, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (Button != kSportLeftButton) return;
	int hit = 0;
	for (int i = 1; i < PlacedCount && hit == 0; ++i) {
		const TSport_UnitMemoryGame &u = Units[static_cast<std::size_t>(i)];
		// The edges count as inside, so circles exactly 38 apart share a column; the lower index
		// wins there.
		if (X >= u.X && X <= u.X + 38 && Y >= u.Y && Y <= u.Y + 37) hit = i;
	}
	if (hit != 0 && !Units[static_cast<std::size_t>(hit)].Shown && !MissShown) {
		if (hit == NextIndex) {
			host_.PlaySound("sound\\wav1611.wav");
			++NextIndex;
		} else {
			--Lives;
			MissShown = MissSoundDue = true;
		}
		Units[static_cast<std::size_t>(hit)].Shown = true;
	}
	if (NextIndex == ValueCount) {
		NextIndex = 1;
		++Score;
		// Every four good turns add a number: a score of 3 gives level 1, 4 gives level 2 with
		// four numbers. The cap of 7 keeps Level + 2 within index 9, the last one in Units.
		Level = static_cast<std::uint8_t>(std::min(Score / 4 + 1, 7));
		host_.PlaySound("sound\\wav0152.wav");
		TurnDone = true;
		TurnDoneTicks = host_.Now();
	}
	if (Score >= 12) {
		EndTicks = host_.Now();
		Won = true;
	}
}

void TSport_MemoryGame::Paint()
{
	host_.DrawPic(HintPic, 323, 66);
	host_.DrawPic(BgPic, 200, 100);
	for (std::int32_t i = 1; i <= Lives; ++i) {
		HeartRect = { 40 * i + 50, 10, 40 * i + 80, 35 };
		host_.StretchPic(HeartPic, HeartRect);
	}
	// The reveal ends inside this block, so without CirclePic the Shown flags stay set and no
	// circle takes a click.
	if ((State == 1 || State == 3) && CirclePic != -1) {
		const auto number = [this](const TSport_UnitMemoryGame &u) {
			host_.DrawNumber(u.X + 18, u.Y + 10, u.Value, "Num_White5_1", 10);
		};
		if (!Revealing) {
			for (int i = 1; i < PlacedCount; ++i)
				host_.DrawPic(CirclePic, Units[static_cast<std::size_t>(i)].X, Units[static_cast<std::size_t>(i)].Y);
			for (int i = 1; i < ValueCount; ++i)
				if (Units[static_cast<std::size_t>(i)].Shown) number(Units[static_cast<std::size_t>(i)]);
		} else if (SportElapsed(host_, RevealTicks, 1000)) {
			Revealing = false;
			for (int i = 1; i < ValueCount; ++i)
				Units[static_cast<std::size_t>(i)].Shown = false;
		} else {
			for (int i = 1; i < ValueCount; ++i)
				number(Units[static_cast<std::size_t>(i)]);
		}
	}
	host_.DrawPic(ScorePic, 630, 10);
	host_.DrawNumber(740, 13, Score, "Num_White5_1", 3);
	host_.DrawPic(TimePic, 330, 10);
	host_.DrawNumber(430, 13, TimeLeft, "Num_White5_1", 3);
	if (State == 2) {
		if (Countdown == 0) host_.DrawBigWord(400, 300, "Go", 80);
		if (Countdown >= 1 && Countdown <= 3) host_.DrawNumber(400, 300, Countdown, "Num_YellowRed10_2", 5);
	}
	// A winning click has already started EndTicks, so of its 5000 ms the first 2500 go to this
	// mark and the rest to "You Win".
	if (TurnDone) {
		State = 1;
		if (!SportElapsed(host_, TurnDoneTicks, 2500)) {
			host_.DrawPic(GoodPic, 339, 250);
		} else if (Won) {
			State = 0;
			TurnDone = false;
		} else {
			TurnDone = false;
			RestartTurn();
		}
	}
	if (MissShown) {
		State = 1;
		// Runs once per miss and starts MissTicks, which the tests below rely on: the cross for
		// 1.5 s, then the numbers uncovered until 3 s, then a new turn or the end.
		if (MissSoundDue) {
			host_.PlaySound("sound\\wav1607.wav");
			MissSoundDue = false;
			MissTicks = host_.Now();
		}
		if (!SportElapsed(host_, MissTicks, 1500)) {
			host_.DrawPic(MissPic, 353, 250);
		} else if (RevealAllDue) {
			RevealAllDue = false;
			for (int i = 1; i < ValueCount; ++i)
				Units[static_cast<std::size_t>(i)].Shown = true;
		}
		if (SportElapsed(host_, MissTicks, 3000)) {
			if (Lives == 0) {
				Lives = -1;
				State = 0;
				EndTicks = host_.Now();
				Won = Score >= 12;
			} else if (!Won) {
				RestartTurn();
			}
			MissShown = false;
		}
	}
	if (State == 0) {
		host_.DrawBigWord(400, 300, Won ? "You Win" : "You Lose", 80);
		// Sent again every frame until the server's end frees the game.
		if (SportElapsed(host_, EndTicks, 5000)) Finish(Won ? 1 : 0);
	}
}

void TSport_MemoryGame::Finish(std::uint8_t Result)
{
	SportResultWhileRunning(host_, Result, { std::string(kMemoryExplain) });
}

void TSport_MemoryGame::Quit()
{
	SportResultAfterPause(host_, 0, { std::string(kMemoryStart), std::string(kMemoryExplain) });
}

TMemoryGameForm::TMemoryGameForm()
    : TSportExitOnlyForm("TMemoryGameForm", 800)
{
}

void TMemoryGameForm::ExitClick()
{
	if (MemoryGame != nullptr) MemoryGame->Quit();
}

void RegisterMemoryGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TSport_MemoryGame>(); };
	row.hiddenAtEnd = { std::string(kMemoryWindow), std::string(kMemoryExplain), std::string(kMemoryStart) };
	row.startButton = [](TBaseSport &) {
		SportHostOf()->ShowWindow(kMemoryWindow);
	};
	row.leave = SportCall(&TSport_MemoryGame::Quit);
	row.mouseDown = [](TBaseSport &g, std::uint8_t b, std::uint8_t s, std::int32_t x, std::int32_t y) {
		static_cast<TSport_MemoryGame &>(g).ClickCircle(b, s, x, y);
	};
	row.mouseMove = SportMouseMove();
	row.update = SportCall(&TSport_MemoryGame::Update);
	row.draw = SportCall(&TSport_MemoryGame::Paint);
	row.describe = [](const TBaseSport &g) {
		const auto &m = static_cast<const TSport_MemoryGame &>(g);
		return "state " + std::to_string(m.State) + " score " + std::to_string(m.Score) + " lives "
		    + std::to_string(m.Lives);
	};
	row.startLayout = SportFixedLayout({ .Picture = "MemGame_Exp", .Left = 235, .Width = 388, .Height = 512,
	    .StartPicture = "Btn_Start_1", .LeavePicture = "Btn_Leave_1", .CrossPicture = "btn_close_s_3", .CrossTop = 24,
	    .CrossWidth = 18, .CrossHeight = 18 });
	// These match the starting value of Lives and the winning score in ClickCircle; a change there
	// needs a change here.
	row.startTexts = SportFixedTexts({ { .Full = "3", .X = 180, .Y = 200, .WindowRelative = true, .Colour = kSportRed },
	    { .Full = "12", .X = 170, .Y = 418, .WindowRelative = true, .Colour = kSportRed } });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
	row.exit = row.leave;
	games.Register(15, std::move(row));
}

} // namespace orvel

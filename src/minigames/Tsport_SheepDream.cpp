// The sheep-dream hammer game.
#include "minigames/Tsport_SheepDream.h"

#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

// Plays a timed striking game through three entry points: Update moves the clock and the sheep,
// Draw paints the state, and MouseDown judges a strike. Update does nothing until the start button
// sets Running and calls Start. It hands the current sheep to Step until Over is set, then counts
// down five seconds before it sends the result. MouseDown and Step share Hit: the first strike on
// a sheep settles it, and Step takes a life for one of odd kind that left unstruck.
Tsport_SheepDream *SheepDream = nullptr;

namespace {

constexpr std::string_view kDreamExplain = "Fivra_GameExplain";
constexpr std::string_view kDreamStart = "Fivra_GameStartForm";
constexpr int kDreamSleeperSlot = 0;
constexpr int kDreamLightSlot = 0;
constexpr SportRect kDreamTargets[] = { { 307, 234, 417, 331 }, { 443, 199, 515, 256 }, { 482, 255, 507, 315 } };


} // namespace

Tsport_SheepDream::Tsport_SheepDream(std::uint8_t ALevel)
    : host_(*SportHostOf())
{
	SheepDream = this;
	host_.PrepareExplainWindow(5);
	// A level other than 1 plays as 2: the pictures exist for those two only.
	Level = ALevel == 1 ? 1 : 2;
	SportStopMusicAfterPause(host_);
	BackPic = SportFindJpgPic(host_, "10371");
	LowerPic = SportFindArchivePic(host_, "59500");
	UpperPic = SportFindArchivePic(host_, "59501");
	FramePic = SportFindArchivePic(host_, "SheepGameBG_2");
	LightPic = SportFindArchivePic(host_, "S10151");
	LifePic = SportFindArchivePic(host_, Level == 1 ? "sheepDreamLife" : "sheepDreamLife_" + std::to_string(Level));
	// Picture 1 is the sleeper, 2 to 5 are the sheep of level 1 and 6 to 9 those of level 2. Each
	// holds two frames one above the other, so half its height is one frame.
	for (std::size_t i = 1; i <= 9; ++i) {
		Pics[i] = SportFindArchivePic(host_, i == 1 ? std::string("Sleepbabo") : "SheepDream_" + std::to_string(i));
		PicWidths[i] = host_.PicWidth(Pics[i]);
		PicHalfHeights[i] = host_.PicHeight(Pics[i]) / 2;
	}
	HammerPic = SportFindArchivePic(host_, "Hammer_1");
	HammerWidth = host_.PicWidth(HammerPic);
	HammerFrameHeight = host_.PicHeight(HammerPic) / 3;
	ScorePic = SportFindArchivePic(host_, "MiniGame_Score_1");
	LifeLabelPic = SportFindArchivePic(host_, "MiniGame_Life_1");
	TimePic = SportFindArchivePic(host_, "MiniGame_Time_1");
	DigitPic = host_.FindPic("Num_White5_1");
}

Tsport_SheepDream::~Tsport_SheepDream()
{
	if (SheepDream == this) SheepDream = nullptr;
	SportCloseExplainGame();
}

void Tsport_SheepDream::Start()
{
	SportMusicAfterPause(host_);
	// The first second has to count from the start button; with the initial 0 the first Update
	// could take a second off at once.
	SecondStart = host_.Now();
	SleeperPosed = false;
}

void Tsport_SheepDream::Quit()
{
	SportResultAfterPause(host_, 0, { std::string(kDreamStart) });
}

bool Tsport_SheepDream::LightFinished() const { return SportElapsed(host_, LightStart, 12 * 70); }

void Tsport_SheepDream::Update()
{
	if (!Running) return;
	if (Drop > 0) Drop -= 20;
	if (SportElapsed(host_, SecondStart, 1000)) {
		SecondStart = host_.Now();
		if (Over) {
			// EndCount runs from 5 to 0, one per second, so the closing word stays up for about
			// five seconds. Lives then decides the result: running out of time with a life left
			// wins.
			if (--EndCount > 0) return;
			if (Lives > 0) {
				SportResultAfterPause(host_, 1, { std::string(kDreamStart) });
			} else {
				Quit();
			}
			return;
		}
		--TimeLeft;
	}
	if (!Over && (TimeLeft <= 0 || Lives <= 0)) {
		Over = true;
		EndCount = 5;
		return;
	}
	if (!Over) Step();
	if (LightOn && LightFinished()) LightOn = false;
}

void Tsport_SheepDream::Step()
{
	++HammerTicks;
	++SheepTicks;
	// A strike sets HammerTicks to 0: ticks 1 to 3 keep frame 0, 4 to 7 show frame 1, 8 to 10 show
	// frame 2, and from 11 on the hammer rests on frame 0 again.
	HammerFrame = HammerTicks > 10 ? 0 : HammerTicks > 7 ? 2 : HammerTicks > 3 ? 1 : 0;
	// Sheep change faster as time runs down: after 25 ticks with 30 seconds left, 23 with 15 left
	// (15 / 6 gives 2) and 21 with 1 left.
	const std::int32_t limit = 25 - (30 - TimeLeft) / 6;
	if (SheepTicks < limit) return;
	// This judges the sheep that is leaving, so it must come before the new kind is drawn. Kinds 4
	// and 5 fold to 0 and 1; the odd ones are those to strike.
	if (!Hit && SheepKind % 4 % 2 == 1) --Lives;
	SheepKind = host_.Random(6);
	SheepTicks = 0;
	Hit = false;
	Drop = 100;
}

void Tsport_SheepDream::MouseDown(std::uint8_t, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	// A click counts while the hammer shows frame 0, so one that comes during frames 1 and 2 of a
	// swing is dropped.
	if (Over || !Running || HammerFrame != 0) return;
	bool inside = false;
	for (const SportRect &r : kDreamTargets)
		inside = inside || r.Contains(X, Y);
	if (!inside) return;
	host_.PlaySound("sound\\SEB0027.wav");
	HammerTicks = 0;
	HammerFrame = 0;
	LightStart = host_.Now();
	host_.RewindLight(kDreamLightSlot);
	LightOn = true;
	// Further strikes on the same sheep replay the hammer and the light but change neither score
	// nor lives.
	if (!Hit) {
		if (SheepKind % 4 % 2 == 0)
			--Lives;
		else
			++Score;
	}
	Hit = true;
}

void Tsport_SheepDream::Draw()
{
	host_.DrawJpgPic(BackPic, -50, -50);
	host_.DrawPic(LowerPic, -50, 130);
	host_.DrawPic(UpperPic, -50, -100);
	host_.DrawPic(FramePic, 200, 130);
	for (std::int32_t i = 1; i <= Lives; ++i)
		host_.StretchPic(LifePic, { 76 * i, 15, 76 * i + 66, 77 });
	host_.DrawPic(ScorePic, 630, 25);
	host_.DrawPic(LifeLabelPic, 15, 25);
	host_.DrawPic(TimePic, 345, 25);
	SportDrawDigitStrip(host_, DigitPic, 730, 25, Score);
	SportDrawDigitStrip(host_, DigitPic, 445, 25, TimeLeft);
	const std::string_view word = Lives > 0 ? "You Win" : "You Lose";
	if (Over) host_.DrawBigWord(400, 200, word, 65);
	if (!Running) return;
	if (!host_.WindowVisible(kDreamExplain)) host_.ShowWindow(kDreamExplain);
	SportFigure sleeper { false, 0, 0, 515, 500, 26, 20, Level == 1 ? 17448u : 17450u, 475, 550 };
	// Play starts the sleeping motion on its frame 1; from there it animates.
	if (!SleeperPosed) {
		sleeper.HeldFrame = 1;
		SleeperPosed = true;
	}
	if (!Over || Lives > 0) {
		const std::int32_t frame = host_.Now() - SecondStart > 500 ? 1 : 0;
		const std::int32_t x = Level == 1 ? 425 : 405, y = Level == 1 ? 470 : 480;
		host_.DrawPicRect(Pics[1], x, y, { 0, frame * PicHalfHeights[1], PicWidths[1], (frame + 1) * PicHalfHeights[1] }, true);
	} else {
		// The lost sleeper is set on frame 0 of motion 28 in every frame: it holds still.
		sleeper.Motion = 28;
		sleeper.HeldFrame = 0;
	}
	host_.DrawFigure(kDreamSleeperSlot, sleeper);
	// Level 2 with kind 5 gives 4 + 2 + 1 = 7, the second sheep picture of that level.
	const std::size_t sheep = static_cast<std::size_t>((Level - 1) * 4 + 2 + SheepKind % 4);
	const std::int32_t frame = Hit ? 1 : 0;
	host_.DrawPicRect(Pics[sheep], 300, 220 - Drop,
	    { 0, frame * PicHalfHeights[sheep], PicWidths[sheep], (frame + 1) * PicHalfHeights[sheep] }, true);
	host_.DrawPicRect(HammerPic, 375, 200, { 0, HammerFrame * HammerFrameHeight, HammerWidth, (HammerFrame + 1) * HammerFrameHeight }, true);
	if (Over) host_.DrawBigWord(400, 200, word, 65);
	if (LightOn && !LightFinished()) host_.DrawLight(kDreamLightSlot, "S10151", 12, 1, 70, 365, 285);
}

void RegisterSheepDreamGame(SportRegistry &games)
{
	SportRow row;
	row.endHidesExplain = false;
	row.create = [](const SportStart &s) { return std::make_unique<Tsport_SheepDream>(s.B5); };
	row.hiddenAtEnd = { "Fivra_GameStartForm" };
	row.startButton = [](TBaseSport &g) {
		SportHostOf()->SetCursorKind(13);
		auto &game = static_cast<Tsport_SheepDream &>(g);
		game.Running = true;
		game.Start();
	};
	row.leave = SportCall(&Tsport_SheepDream::Quit);
	row.mouseDown = SportMouseDown();
	row.update = SportCall(&Tsport_SheepDream::Update);
	row.draw = SportCall(&Tsport_SheepDream::Draw);
	row.describe = [](const TBaseSport &g) {
		const auto &d = static_cast<const Tsport_SheepDream &>(g);
		return "running " + std::to_string(d.Running ? 1 : 0) + " lives " + std::to_string(d.Lives) + " score "
		    + std::to_string(d.Score) + " time " + std::to_string(d.TimeLeft);
	};
	row.startLayout = [](const TBaseSport *g) {
		// With no game yet, or one of another class, the cast gives null and the picture of level
		// 2 is used.
		const auto *dream = dynamic_cast<const Tsport_SheepDream *>(g);
		const bool sheep = dream != nullptr && dream->Level == 1;
		return std::optional<SportStartLayout>({ .Picture = sheep ? "Sheep_Exp_Form" : "Pig_Exp_Form", .Height = 507,
		    .CrossTop = 26 });
	};
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 700, 500 };
	// This copies leave, so leave must be set first.
	row.exit = row.leave;
	games.Register(5, std::move(row));
}

} // namespace orvel

// The whack game.
#include "minigames/Fivra_HitMouseGame.h"

#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

namespace {

// Runs the hole game as a set of small timers that UpdateFrame advances once per call, while
// DrawFrame only reads the result. Each hole has its own state, level and timestamp; SpawnStep
// fills idle holes, HoleStep moves them on, and MouseUp ends an appearance early and changes the
// score. State gates it all: the countdown hands over to play, play to a pause after time up, and
// then the outcome is sent once. Nothing advances until the start button sets Running.
// RegisterHitMouseGame ties these methods to the sport manager's callbacks.
constexpr std::string_view kWhackExplain = "Fivra_GameExplain";
// Index 0 is a filler so that holes can be numbered 1 to 7; the constructor takes 50 off both
// coordinates, which puts hole 1 at 250, 150.
constexpr std::array<std::int32_t, 8> kHoleX { 0, 300, 500, 200, 400, 600, 300, 500 };
constexpr std::array<std::int32_t, 8> kHoleY { 0, 200, 200, 350, 350, 350, 500, 500 };

struct Family {
	std::string_view creature, hit, bomb;
	std::int32_t creatureX, creatureY, bombY, hitX, hitY;
};
// Indexed by Family, so the order must stay mice, rabbits, turtles. The bomb has no x offset here
// because DrawFrame uses 30 for every family.
constexpr std::array<Family, 3> kFamilies { {
	{ "Mouse_1", "Mouse_2", "Bomb_1", 16, -42, -51, 16, -45 },
	{ "Rabit_1", "Rabit_2", "RabitBomb", 30, -42, -51, 25, -27 },
	{ "HiTurtle_1", "HiTurtle_2", "TurtleBomb", 14, -49, -53, 14, -46 },
} };

// Offsets from the hole picture's left and top corner; a negative y lies above the hole.
struct Box {
	std::int32_t x1, x2, y1, y2;
};
// Per level 1..5: the creature's and the bomb's boxes around the hole picture.
constexpr std::array<Box, 5> kCreatureBox { { { 33, 75, 22, 48 }, { 33, 75, 14, 48 }, { 33, 75, 8, 48 },
	{ 26, 83, -14, 48 }, { 26, 83, -28, 48 } } };
// The lower edge stays at 48 while the upper edge climbs with the level, so the clickable area
// grows as the bomb rises.
constexpr std::array<Box, 5> kBombBox { { { 38, 79, 32, 48 }, { 30, 88, 7, 48 }, { 30, 88, -12, 48 },
	{ 30, 88, -18, 48 }, { 30, 88, -23, 48 } } };

} // namespace

Fivra_THitMouseGame::Fivra_THitMouseGame(std::uint16_t CreatureKind)
    : host_(*SportHostOf())
{
	// Must come first: the find helper and the picture names below depend on Family. Any start
	// value not listed gives rabbits.
	Family = (CreatureKind == 19039 || CreatureKind == 11000) ? 0 : CreatureKind == 17928 ? 2 : 1;
	const double now = host_.Now();
	StepTime = now;
	for (int h = 1; h <= 7; ++h) {
		HoleTime[static_cast<std::size_t>(h)] = now;
		Occupant[static_cast<std::size_t>(h)] = 1;
		HolePos[static_cast<std::size_t>(h)]
		    = { kHoleX[static_cast<std::size_t>(h)] - 50, kHoleY[static_cast<std::size_t>(h)] - 50, 0, 0 };
	}
	const auto &family = kFamilies[Family];
	const auto find = [this](std::string_view name) {
		std::int32_t index = SportFindArchivePic(host_, name);
		// Only the rabbit family has this second lookup; for the others a picture missing from the
		// archives stays -1.
		if (index == -1 && Family == 1) index = SportFindPicOrFile(host_, name);
		return index;
	};
	BackgroundPic = SportFindJpgPic(host_, "HitMouse");
	HolePic = find("Hole");
	HitEffectPic = find("S10416");
	CreaturePic = find(family.creature);
	host_.LoadPicFromArchives(family.hit);
	CreatureHitPic = find(family.hit);
	BombPic = find(family.bomb);
	BlastPic = find("Bomb_2");
	TimeLabelPic = find("MiniGame_Time_1");
	ScoreLabelPic = find("MiniGame_Score_1");
	// Each strip stacks five frames, one per level, so a frame is a fifth of the picture's height.
	CreatureFrameH = host_.PicHeight(CreaturePic) / 5;
	CreatureW = host_.PicWidth(CreaturePic);
	HitW = host_.PicWidth(CreatureHitPic);
	HitFrameH = host_.PicHeight(CreatureHitPic) / 5;
	BombFrameH = host_.PicHeight(BombPic) / 5;
	BombW = host_.PicWidth(BombPic);
	SportStopMusicAfterPause(host_);
	host_.PrepareExplainWindow(kGame);
	host_.SetCursorKind(13);
}

// Sends on every call: the exit button in any state, and the outcome at the end even after
// a leave (the game plays on until the server ends it).
void Fivra_THitMouseGame::Quit(std::uint8_t Won)
{
	SportResultAfterPause(host_, Won, { std::string(kWhackExplain) });
	host_.SetCursorKind(0);
}

void Fivra_THitMouseGame::ClockStep()
{
	if (State != 1 || !SportElapsed(host_, StepTime, 1000)) return;
	--TimeLeft;
	// Restarting from the present time means a late frame takes off one second and does not catch
	// up. The last value also marks when time ran out, which UpdateFrame measures its three
	// seconds from.
	StepTime = host_.Now();
	if (TimeLeft <= 0) State = 2;
}

void Fivra_THitMouseGame::SetDifficulty()
{
	const std::int32_t stay = TimeLeft > 30 ? 600 : TimeLeft > 20 ? 500 : TimeLeft > 10 ? 400 : 300;
	for (int h = 1; h <= 7; ++h) {
		StayTime[static_cast<std::size_t>(h)] = stay;
		// A full rise takes five steps and so about as long as the stay: at TimeLeft 25 the stay
		// is 500 and each step 100.
		RiseStep[static_cast<std::size_t>(h)] = stay / 5;
	}
}

// Level is not set here: every path back to state 0 leaves it at 0, and a new path must do the
// same. HoleTime is also kept, so a hole idle for longer than RiseStep reaches level 1 in the same
// UpdateFrame.
void Fivra_THitMouseGame::StartHole(int hole)
{
	Occupant[static_cast<std::size_t>(hole)] = host_.Random(101) < 76 ? 1 : 0;
	HoleState[static_cast<std::size_t>(hole)] = 1;
}

void Fivra_THitMouseGame::SpawnStep()
{
	if (State != 1) return;
	int busy = 0;
	for (int h = 1; h <= 7; ++h)
		busy += HoleState[static_cast<std::size_t>(h)] != 0;
	const int limit = TimeLeft >= 40 ? 2 : TimeLeft >= 20 ? 3 : 4;
	const int starts = TimeLeft >= 40 ? 1 : TimeLeft >= 20 ? 2 : 3;
	// The limit is tested once, before any start. At TimeLeft 30 with two holes busy, two more may
	// start, giving four.
	if (busy >= limit) return;
	int started = 0;
	// A draw that lands on a busy hole uses up a try, which bounds the loop but may start fewer
	// holes than wanted.
	for (int tries = 0; tries < 7 && started < starts; ++tries) {
		const int k = host_.Random(7) + 1;
		if (HoleState[static_cast<std::size_t>(k)] != 0) continue;
		StartHole(k);
		++started;
	}
}

// The states run 1 rising, 3 fully up, 2 sinking, then 0 idle; 4 is a struck creature playing its
// hit frames. This runs in every game state, so holes still finish after time is up.
void Fivra_THitMouseGame::HoleStep()
{
	const double now = host_.Now();
	for (std::size_t h = 1; h <= 7; ++h) {
		switch (HoleState[h]) {
		case 1:
			if (!SportElapsed(host_, HoleTime[h], RiseStep[h])) break;
			if (++Level[h] >= 5) HoleState[h] = 3;
			HoleTime[h] = now;
			break;
		case 3:
			if (SportElapsed(host_, HoleTime[h], StayTime[h])) HoleState[h] = 2;
			break;
		case 2:
			if (!SportElapsed(host_, HoleTime[h], RiseStep[h])) break;
			// Level is unsigned, so without the test a 0 would wrap to 255.
			if (Level[h] > 0) --Level[h];
			if (Level[h] == 0) HoleState[h] = 0;
			HoleTime[h] = now;
			break;
		case 4:
			if (Occupant[h] == 0) {
				HoleState[h] = 0;
				HitFrame[h] = 0;
				HoleTime[h] = now;
			} else if (SportElapsed(host_, HoleTime[h], 200)) {
				HoleTime[h] = now;
				if (++HitFrame[h] >= 5) {
					HitFrame[h] = 0;
					HoleState[h] = 0;
				}
			}
			break;
		default:
			break;
		}
	}
}

// A swing goes from phase 2 to 1 to 0, at least 50 ms each, with its own cursor. MouseUp accepts a
// click only in phase 0, so a miss also costs the whole swing.
void Fivra_THitMouseGame::SwingStep()
{
	if (SwingPhase == 0) {
		host_.SetCursorKind(13);
	} else if (SwingPhase == 2) {
		host_.SetCursorKind(14);
		if (SportElapsed(host_, SwingTime, 50)) {
			SwingPhase = 1;
			SwingTime = host_.Now();
		}
	} else {
		host_.SetCursorKind(15);
		if (SportElapsed(host_, SwingTime, 50)) SwingPhase = 0;
	}
}

// PreCount falls from 4 to -1, with 3, 2, 1 and then "Go" on screen. StepTime dates from
// construction, so after more than a second in the start window the first running frame already
// shows 3.
void Fivra_THitMouseGame::CountdownStep()
{
	if (State != 0) return;
	if (PreCount >= 0 && SportElapsed(host_, StepTime, 1000)) {
		--PreCount;
		StepTime = host_.Now();
		if (PreCount >= 1 && PreCount <= 3)
			host_.PlaySound("Sound\\Wav1605.wav");
		else if (PreCount == 0)
			host_.PlaySound("Sound\\Wav1610.wav");
	}
	if (PreCount < 0) {
		State = 1;
		SportMusicAfterPause(host_);
	}
}

void Fivra_THitMouseGame::UpdateFrame()
{
	if (!Running) return;
	if (!host_.WindowVisible(kWhackExplain)) host_.ShowWindow(kWhackExplain);
	ClockStep();
	SetDifficulty();
	SpawnStep();
	HoleStep();
	SwingStep();
	CountdownStep();
	// State 3 follows at once so that the outcome is sent from here a single time. A score of 30
	// wins, 29 does not.
	if (State == 2 && SportElapsed(host_, StepTime, 3000)) {
		Quit(Score >= 30 ? 1 : 0);
		State = 3;
	}
}

bool Fivra_THitMouseGame::PointOnOccupant(
    std::uint8_t AOccupant, std::uint8_t ALevel, int hole, std::int32_t X, std::int32_t Y) const
{
	// Rejecting level 0 also protects the table index ALevel - 1 below.
	if (ALevel < 1 || ALevel > 5 || hole < 1 || hole > 7) return false;
	const SportRect &pos = HolePos[static_cast<std::size_t>(hole)];
	// Turtles, but not their bombs, have the box moved up by 20: at level 3 in hole 1 it spans y
	// 138 to 178.
	const std::int32_t t = (AOccupant == 1 && Family == 2) ? 20 : 0;
	const Box &b = (AOccupant == 1 ? kCreatureBox : kBombBox)[ALevel - 1u];
	return X >= pos.Left + b.x1 && X <= pos.Left + b.x2 && Y >= pos.Top + b.y1 - t && Y <= pos.Top + b.y2 - t;
}

void Fivra_THitMouseGame::MouseUp(std::uint8_t, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (State != 1 || SwingPhase != 0) return;
	SwingTime = host_.Now();
	SwingPhase = 2;
	// The first hole hit takes the click and the loop returns, so one swing scores at most once.
	for (std::size_t h = 1; h <= 7; ++h) {
		if (HoleState[h] < 1 || HoleState[h] > 3 || !PointOnOccupant(Occupant[h], Level[h], static_cast<int>(h), X, Y))
			continue;
		const SportRect &pos = HolePos[h];
		if (Occupant[h] == 0) {
			HoleState[h] = 0;
			Level[h] = 0;
			host_.StartPicLight(0, BlastPic, 100, 1, 4, 4, pos.Left + 60, pos.Top + 50, 255);
			// The score stops at zero: a bomb at score 2 leaves 0.
			Score = std::max(0, Score - 3);
			host_.PlaySound("Sound\\SEB0008.wav");
			HoleTime[h] = host_.Now();
		} else {
			HoleState[h] = 4;
			// Must be read before Level is cleared. A creature hit at level 5 starts on hit frame
			// 1, one at level 1 on frame 5, so a lower creature plays fewer frames.
			HitFrame[h] = static_cast<std::uint8_t>(6 - Level[h]);
			Level[h] = 0;
			host_.StartPicLight(0, HitEffectPic, 70, 4, 9, 9, X, Y + 60, 30);
			++Score;
			host_.PlaySound("Sound\\Wav1611.wav");
		}
		EffectOn = true;
		return;
	}
}

// Frames count from 1: with frameH 90, n = 3 copies rows 180 to 270.
void Fivra_THitMouseGame::DrawFrameOf(
    std::int32_t pic, std::int32_t w, std::int32_t frameH, int n, std::int32_t x, std::int32_t y)
{
	host_.DrawPicRect(pic, x, y, { 0, (n - 1) * frameH, w, n * frameH }, true);
}

void Fivra_THitMouseGame::DrawFrame()
{
	if (State == 3) return;
	host_.DrawJpgPic(BackgroundPic, 0, 0);
	const auto &family = kFamilies[Family];
	// All holes are drawn before any occupant, so a hole picture cannot cover a creature in
	// another hole.
	for (std::size_t h = 1; h <= 7; ++h)
		host_.DrawPic(HolePic, HolePos[h].Left, HolePos[h].Top);
	for (std::size_t h = 1; h <= 7; ++h) {
		const std::int32_t x = HolePos[h].Left, y = HolePos[h].Top;
		if (HoleState[h] >= 1 && HoleState[h] <= 3 && Level[h] > 0) {
			if (Occupant[h] == 1)
				DrawFrameOf(
				    CreaturePic, CreatureW, CreatureFrameH, Level[h], x + family.creatureX, y + family.creatureY);
			else
				DrawFrameOf(BombPic, BombW, BombFrameH, Level[h], x + 30, y + family.bombY);
		} else if (HoleState[h] == 4 && HitFrame[h] > 0) {
			DrawFrameOf(CreatureHitPic, HitW, HitFrameH, HitFrame[h], x + family.hitX, y + family.hitY);
		}
	}
	if (EffectOn && host_.DrawPicLight(0)) EffectOn = false;
	host_.DrawPic(TimeLabelPic, 330, 10);
	host_.DrawNumber(430, 13, TimeLeft, "Num_White5_1", 3);
	host_.DrawPic(ScoreLabelPic, 630, 10);
	host_.DrawNumber(740, 13, Score, "Num_White5_1", 3);
	if (State == 0 && PreCount >= 1 && PreCount <= 3) host_.DrawNumber(400, 300, PreCount, "Num_YellowRed10_2", 5);
	if (State == 0 && PreCount == 0) host_.DrawBigWord(400, 300, "Go", 80);
}

void RegisterHitMouseGame(SportRegistry &games)
{
	SportRow row;
	row.endHidesStart = false;
	row.create = [](const SportStart &s) { return std::make_unique<Fivra_THitMouseGame>(s.W); };
	// The cast is unchecked, so the manager must pass this row only its own game.
	row.startButton = [](TBaseSport &g) { static_cast<Fivra_THitMouseGame &>(g).Running = true; };
	row.leave = [](TBaseSport &g) { static_cast<Fivra_THitMouseGame &>(g).Quit(0); };
	row.exit = row.leave;
	// A null game makes the cast give null and the result empty, in which case the start window
	// keeps its present look.
	row.startLayout = [](const TBaseSport *g) -> std::optional<SportStartLayout> {
		const auto *w = dynamic_cast<const Fivra_THitMouseGame *>(g);
		if (w == nullptr || w->Family > 2) return std::nullopt;
		if (w->Family == 0)
			return SportStartLayout { .Picture = "HitMouse_Exp_Form", .Width = 388, .Height = 512, .Centred = true };
		return SportStartLayout { .Picture = w->Family == 1 ? "HitRabit_Exp_Form" : "HitTurtle_Exp_Form",
			.Left = 245,
			.Top = 60,
			.Width = 331,
			.Height = 483,
			.StartLeft = 96,
			.LeaveLeft = 175,
			.ButtonTop = 445,
			.ButtonWidth = 56,
			.ButtonHeight = 20,
			.CrossLeft = 281,
			.CrossTop = 26,
			.CrossWidth = 18,
			.CrossHeight = 18 };
	};
	row.startTexts = [](const TBaseSport *g) {
		const auto *w = dynamic_cast<const Fivra_THitMouseGame *>(g);
		std::vector<SportStartText> texts;
		// Window-relative: with the window at 245, 60 the picture lands at 307, 474.
		if (w != nullptr && (w->Family == 1 || w->Family == 2))
			texts.push_back({ .X = 62, .Y = 414, .WindowRelative = true, .Picture = "HitMouse_40s" });
		return texts;
	};
	row.exitButton = SportExitButton { "HitMouse_Exit_Btn", 700, 500 };
	row.mouseUp = SportMouseUp();
	row.mouseMove = SportMouseMove();
	row.update = SportCall(&Fivra_THitMouseGame::UpdateFrame);
	row.draw = SportCall(&Fivra_THitMouseGame::DrawFrame);
	row.describe = [](const TBaseSport &g) {
		const auto &w = static_cast<const Fivra_THitMouseGame &>(g);
		return "state " + std::to_string(w.State) + " time " + std::to_string(w.TimeLeft) + " score "
		    + std::to_string(w.Score);
	};
	// The row is moved away here, so it must be complete by now.
	games.Register(Fivra_THitMouseGame::kGame, std::move(row));
}

} // namespace orvel

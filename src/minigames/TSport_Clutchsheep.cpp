// The sheep-penning game.
#include "minigames/TSport_Clutchsheep.h"

#include <cmath>
#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Plays a game in which sheep are dragged into pens of their own kind against a clock. The form
// holds the sheep, the pens and the mouse handling, while the game object holds level, clock and
// counts; they reach each other through these two globals, and either may be null. Update runs the
// clock and moves the sheep. Draw also advances the game: it scrolls the pens and moves from a
// finished level to the next. State is 2 during the countdown, 3 in play, 1 after a finished level
// and 0 when the game is over.
TSport_Clutchsheep *ClutchSheep = nullptr;
TClutchsheepForm *ClutchsheepForm = nullptr;

namespace {

constexpr std::string_view kSheepWindow = "ClutchsheepForm";
// The order must match kClutchPictures, since one index serves both. kSheep1 to kSheep3 must stay
// adjacent because Draw adds a sheep's kind to kSheep1.
enum ClutchPic : std::size_t { kBg1, kBg2, kBg3, kBg4, kDiv, kTime, kDone, kSheep1, kSheep2, kSheep3, kBlack, kLogo };
constexpr const char *kClutchPictures[12] = { "background1", "background2", "background3", "background4", "div",
	"MiniGame_Time_1", "Icon_O_1", "sheep1", "sheep2", "sheep3", "black", "sheeptimelogo" };

// A number a..b from the one random source.
std::int32_t SheepRandom(std::int32_t a, std::int32_t b)
{
	SportHost *host = SportHostOf();
	return a + host->Random(b - a + 1);
}

// Moves x by one pixel and y by at most two, carrying the fraction of the slope in acc. From 0,0
// towards 100,50 with acc 0, the first call gives x 1 and acc 0.5; the second has slope 50/99, so
// acc passes 1 and y moves to 1.
void StepToward(std::int32_t &x, std::int32_t &y, std::int32_t tx, std::int32_t ty, double &acc)
{
	// The tiny divisor stands in for a zero distance when x is already on target, which makes the
	// slope huge and lets y go on alone.
	const double s = std::abs(static_cast<double>(ty - y) / (tx != x ? static_cast<double>(tx - x) : 1e-10));
	if (x != tx) x += tx > x ? 1 : -1;
	const auto toward = [&](std::int32_t n) {
		// The minimum keeps y from stepping past the target.
		if (ty > y) y += std::min(n, ty - y);
		if (ty < y) y -= std::min(n, y - ty);
	};
	const double whole = std::floor(s);
	// Only a slope of at most 1 is cast. With x on target it can be 1e10 or more, which does not
	// fit 32 bits.
	toward(s <= 1 ? static_cast<std::int32_t>(whole) : 1);
	acc += s - whole;
	if (acc > 1) {
		toward(1);
		acc -= 1;
	}
}

} // namespace

Tmaterial::Tmaterial(TJarvo_GrBasic *AParent)
    : TJarvo_Component(AParent)
{
	ClassText = "Tmaterial";
}

// Takes screen coordinates and subtracts the parent's corner: with the parent at 230,30, the point
// 300,200 becomes 70,170. It also passes on the source rectangle, so Draw calls it after changing
// SrcY.
void Tmaterial::PlaceAt(std::int32_t AX, std::int32_t AY)
{
	// The widgets keep their screen places wherever the window is.
	const TJarvo_GrBasic *parent = Parent;
	const std::int32_t dx = parent != nullptr ? parent->Left : 0, dy = parent != nullptr ? parent->Top : 0;
	Setup("sheep", AX - dx, AY - dy, 85, 57, true, SrcX, SrcY, SrcW, SrcH);
}

TClutchsheepForm::TClutchsheepForm()
{
	ClassText = "TClutchsheepForm";
	Setup("", 230, 30, 800, 600, true, 0, 0, 223, 223);
	SetBorder(75, 90, 80, 53);
	Visible = false;
	// Sheep and PenSheep share one index, which is also the widget's Tag. The loops that show,
	// move and draw sheep begin at 1, so slot 0 stays out of play.
	for (std::int32_t i = 0; i <= 20; ++i) {
		const auto k = static_cast<std::size_t>(i);
		PenSheep[k].Index = i;
		PenSheep[k].Kind = i % 3;
		auto *sheep = new Tmaterial(this);
		sheep->Kind = i % 3;
		sheep->X = SheepRandom(100, 449);
		sheep->Y = SheepRandom(100, 349);
		sheep->TargetX = SheepRandom(100, 449);
		sheep->TargetY = SheepRandom(100, 319);
		sheep->SrcX = sheep->Kind * 85;
		sheep->PlaceAt(sheep->X, sheep->Y);
		sheep->Visible = false;
		sheep->Tag = i;
		sheep->OnMouseDownTag = [this](std::int32_t tag) { SheepMouseDown(tag); };
		sheep->OnMouseUpTag = [this](std::int32_t tag) { SheepMouseUp(tag); };
		Sheep[k] = sheep;
	}
	ResetPens();
	ExitButton = new TJarvo_FixedButton(this);
	ExitButton->Setup("Hunting_Exit_Btn", 700, 500, 61, 30, true, 0, 0, 61, 30);
	ExitButton->SetHint("Close");
	ExitButton->Tag = 6;
	ExitButton->OnMouseDown = [this] { ExitClick(); };
}

void TClutchsheepForm::ResetPens()
{
	// The pens span 100 to 248, 248 to 396, 396 to 544 and 544 to 692. Sheep kinds are 0 to 2, so
	// no sheep matches the fourth pen.
	for (std::int32_t j = 0; j < 4; ++j)
		Pens[static_cast<std::size_t>(j)] = { 100 + 148 * j, 100 + 148 * (j + 1), j, j };
}

// Makes sheep 1 to count loose and catchable again, with 20 as the limit. Only the coordinates
// change here; a widget moves at its next PlaceAt.
void TClutchsheepForm::RenewSheep(std::int32_t count)
{
	for (std::int32_t i = 1; i <= count && i <= 20; ++i) {
		Tmaterial &s = *Sheep[static_cast<std::size_t>(i)];
		s.Visible = true;
		s.Free = s.Catchable = true;
		s.Penned = s.Escaping = s.Grabbed = false;
		s.X = SheepRandom(100, 449);
		s.Y = SheepRandom(100, 349);
		s.TargetX = SheepRandom(100, 449);
		s.TargetY = SheepRandom(100, 319);
	}
}

// Sets out the four sheep of the first level. Targets, Catchable and Grabbed keep their values;
// after a game closed through Leave, RenewSheep has already reset them.
void TClutchsheepForm::PlaceFirstSheep()
{
	for (std::int32_t i = 1; i <= 4; ++i) {
		Tmaterial &s = *Sheep[static_cast<std::size_t>(i)];
		s.Visible = true;
		s.Free = true;
		s.Escaping = s.Penned = false;
		s.X = SheepRandom(100, 449);
		s.Y = SheepRandom(100, 319);
	}
}

void TClutchsheepForm::ExitClick()
{
	if (ClutchSheep != nullptr) ClutchSheep->Leave();
}

void TClutchsheepForm::SheepMouseDown(std::int32_t Tag)
{
	// No sheep can be grabbed until the countdown has dropped below 0. A penned sheep is not
	// catchable, but an escaping one still is.
	if (ClutchSheep == nullptr || ClutchSheep->Countdown >= 0 || Tag < 0 || Tag > 20) return;
	Tmaterial &s = *Sheep[static_cast<std::size_t>(Tag)];
	if (s.Catchable) s.Grabbed = true;
}

void TClutchsheepForm::SheepMouseUp(std::int32_t Tag)
{
	if (ClutchSheep == nullptr || Tag < 0 || Tag > 20) return;
	Tmaterial &s = *Sheep[static_cast<std::size_t>(Tag)];
	if (!s.Grabbed) return;
	// Adds back the 15 and 30 that Update subtracts, which gives the pointer's place: a pointer at
	// 300,450 holds the sheep at 285,420 and drops it at 300,450.
	const std::int32_t dropX = s.X + 15, dropY = s.Y + 30;
	// Only the widget's shown place is limited to the field. The drop test below uses the real
	// release point.
	std::int32_t shownX = s.X, shownY = s.Y;
	if (dropX < 100) shownX = 100;
	if (dropX > 542) shownX = 542;
	if (dropY < 100) shownY = 100;
	if (dropY > 567) shownY = 350;
	s.PlaceAt(shownX, shownY);
	s.Grabbed = false;
	// A release outside the pen strip changes neither Free nor Escaping, so the sheep goes on as
	// it did before the grab.
	if (dropX >= 100 && dropX <= 544 && dropY >= 420 && dropY <= 567) PenSheepAt(s, dropX, dropY);
	TSport_Clutchsheep &game = *ClutchSheep;
	if (game.Level > 5) game.Level = 5;
	// PennedCount starts at 0 on each level, so this means the level's whole flock: 12 sheep on
	// level 3. The 20 of level 5 end the game.
	if (game.PennedCount == 4 * game.Level) {
		game.LevelDone = true;
		SportHost *host = SportHostOf();
		game.LevelDoneTime = host->Now();
		host->PlaySound("sound\\wav0152.wav");
		if (game.PennedCount == 20) {
			game.AllDone = true;
			host->PlaySound("sound\\wav0150.wav");
		}
	}
}

void TClutchsheepForm::PenSheepAt(Tmaterial &s, std::int32_t dropX, std::int32_t dropY)
{
	s.Grabbed = false;
	SportHost *host = SportHostOf();
	for (const Tboom &pen : Pens) {
		// Pen edges belong to neither neighbour: with the pens at rest, a drop at x 248 misses
		// both the first and the second pen and the sheep escapes.
		if (pen.Kind != s.Kind || dropX <= pen.Left || dropX >= pen.Right || dropY < 420 || dropY >= 567) continue;
		// The widget is hidden because Draw paints a penned sheep from its PenSheep record
		// instead.
		s.Visible = false;
		s.Free = s.Catchable = false;
		s.Penned = true;
		Tsheepbmp &p = PenSheep[static_cast<std::size_t>(s.Tag)];
		p.X = dropX;
		p.Y = dropY;
		// An offset of at most 59 keeps the 85 pixel wide sheep inside the 148 pixel wide pen, as
		// 59 + 85 is 144.
		p.TargetX = pen.Left + SheepRandom(0, 59);
		p.TargetY = SheepRandom(420, 484);
		host->PlaySound("sound\\wav1611.wav");
		if (ClutchSheep != nullptr) ++ClutchSheep->PennedCount;
		return;
	}
	host->PlaySound("sound\\wav1515.wav");
	// Clearing Free takes the sheep away from MoveSheep, and Escaping hands it to RunAway.
	s.Free = false;
	s.Escaping = true;
}

void TClutchsheepForm::MoveSheep(std::int32_t count)
{
	for (std::int32_t i = 1; i <= count && i <= 20; ++i) {
		Tmaterial &s = *Sheep[static_cast<std::size_t>(i)];
		if (s.Free) {
			// Each axis draws a new target by itself as soon as it arrives, so the sheep keep
			// wandering.
			if (s.X == s.TargetX) s.TargetX = SheepRandom(100, 449);
			if (s.Y == s.TargetY) s.TargetY = SheepRandom(100, 349);
			StepToward(s.X, s.Y, s.TargetX, s.TargetY, s.StepAcc);
		} else if (s.Penned) {
			Tsheepbmp &p = PenSheep[static_cast<std::size_t>(i)];
			// Penned sheep take two steps a call. New targets use the pen's present Left, so the
			// sheep follow a scrolling pen.
			for (int twice = 0; twice < 2; ++twice)
				for (const Tboom &pen : Pens) {
					if (pen.Kind != p.Kind) continue;
					if (p.X == p.TargetX) p.TargetX = pen.Left + SheepRandom(0, 59);
					if (p.Y == p.TargetY) p.TargetY = SheepRandom(420, 484);
					StepToward(p.X, p.Y, p.TargetX, p.TargetY, p.StepAcc);
				}
		}
	}
}

// Runs the sheep sideways by 5 pixels a call, turning at the field's edges, and frees it when the
// count reaches 200. Direction and count belong to the form, so sheep escaping together share
// them: two of them use up the 200 steps in about half the calls, and only the one that completes
// the count is freed then.
void TClutchsheepForm::RunAway(Tmaterial &s)
{
	if (EscapeDir == 1) {
		if (s.X >= 101) {
			s.X -= 5;
			s.Y = SheepRandom(250, 259);
			++EscapeSteps;
		} else {
			EscapeDir = 2;
		}
	}
	if (EscapeDir == 2) {
		if (s.X < 450) {
			s.X += 5;
			s.Y = SheepRandom(250, 259);
			++EscapeSteps;
		} else {
			EscapeDir = 1;
		}
	}
	if (EscapeSteps >= 200) {
		s.Escaping = false;
		s.Free = true;
		EscapeSteps = 0;
	}
}

void TClutchsheepForm::MovePen(Tboom &pen, std::int32_t mode)
{
	// Carries the penned sheep of this kind along when their pen jumps to the other side;
	// otherwise they would have to walk across the whole field. At the left end all start at -48
	// and spread out through their targets.
	const auto regroup = [this, &pen](std::int32_t base) {
		for (std::size_t i = 1; i <= 20; ++i)
			if (Sheep[i]->Penned && PenSheep[i].Kind == pen.Kind) {
				PenSheep[i].X = base == -48 ? -48 : base + SheepRandom(0, 59);
				PenSheep[i].TargetX = base + SheepRandom(0, 59);
			}
	};
	// Mode 1 slides the pen left and the other mode right, one pixel a call. The wrap is tested
	// before the move, so a pen sent to 544 ends the call at 543.
	if (mode == 1) {
		if (pen.Right < 100) {
			pen.Left = 544;
			pen.Right = 692;
			regroup(544);
		}
		--pen.Left;
		--pen.Right;
	} else {
		if (pen.Left > 544) {
			pen.Left = -48;
			pen.Right = 100;
			regroup(-48);
		}
		++pen.Left;
		++pen.Right;
	}
}

TSport_Clutchsheep::TSport_Clutchsheep()
    : host_(*SportHostOf())
{
	ClutchSheep = this;
	// The same number the row is registered under below.
	host_.PrepareExplainWindow(21);
	LoadPictures();
	SecondTime = AnimTime = host_.Now();
	if (ClutchsheepForm != nullptr) {
		ClutchsheepForm->PlaceFirstSheep();
		ClutchsheepForm->ResetPens();
	}
}

TSport_Clutchsheep::~TSport_Clutchsheep()
{
	// Cleared only if it still points here, so that a newer game's pointer survives.
	if (ClutchSheep == this) ClutchSheep = nullptr;
	SportHost *host = SportHostOf();
	host->HideWindow("Fivra_GameExplain");
	host->HideWindow(kSheepWindow);
	// The form outlives the game, so its sheep are hidden, not destroyed.
	if (ClutchsheepForm != nullptr)
		for (Tmaterial *s : ClutchsheepForm->Sheep) {
			s->Visible = false;
			s->Free = true;
		}
}

void TSport_Clutchsheep::LoadPictures()
{
	// Update calls this again each time, so a picture not found yet is retried, while one with a
	// positive handle is not looked up again.
	for (std::size_t i = 0; i < Pics.size(); ++i)
		if (Pics[i] <= 0) Pics[i] = SportFindArchivePic(host_, kClutchPictures[i]);
}

void TSport_Clutchsheep::NextLevel()
{
	++Level;
	State = 2;
	// Draw shows nothing for 4, so the first second passes without a number; then come 3, 2, 1 and
	// "Go".
	Countdown = 4;
	SecondTime = host_.Now();
	TimeLeft = 30;
	Target += 4;
	PennedCount = 0;
	ScrollPos = 0;
	if (Level <= 5 && ClutchsheepForm != nullptr) {
		ClutchsheepForm->RenewSheep(4 * Level);
		ClutchsheepForm->ResetPens();
	}
}

void TSport_Clutchsheep::Update()
{
	// The countdown and the clock stand still while the start window is open, though the sheep
	// below keep moving.
	if (!host_.WindowVisible("Fivra_GameStartForm")) {
		if (!host_.WindowVisible(kSheepWindow)) host_.ShowWindow(kSheepWindow);
		// Once the countdown has reached -1, the next call does not wait for a second: it switches
		// to State 3 and restarts SecondTime for the game clock.
		if (State == 2 && (SportElapsed(host_, SecondTime, 1000) || Countdown < 0)) {
			if (Countdown < 0) State = 3;
			--Countdown;
			SecondTime = host_.Now();
			if (Countdown > 0) host_.PlaySound("sound\\wav0145.wav");
			if (Countdown == 0) host_.PlaySound("sound\\wav1610.wav");
		}
		if (State == 3) {
			// Tested before the decrement, so the game is lost on the call after TimeLeft reaches
			// 0.
			if (TimeLeft == 0) {
				State = 0;
				host_.PlaySound("sound\\wav1607.wav");
			}
			if (SportElapsed(host_, SecondTime, 1000)) {
				--TimeLeft;
				SecondTime = host_.Now();
			}
		}
	}
	if (ClutchsheepForm != nullptr) {
		TClutchsheepForm &form = *ClutchsheepForm;
		// Comes before the grab handling, so the pointer's place overrides any step a held sheep
		// has just taken.
		form.MoveSheep(4 * Level);
		for (std::int32_t i = 1; i <= 4 * Level && i <= 20; ++i) {
			Tmaterial &s = *form.Sheep[static_cast<std::size_t>(i)];
			if (s.Escaping) form.RunAway(s);
			if (s.Grabbed) {
				s.X = host_.PointerX() - 15;
				s.Y = host_.PointerY() - 30;
				// Places a held sheep on every update, since Draw repositions widgets only every
				// 70 ms.
				s.PlaceAt(s.X, s.Y);
			}
		}
	}
	LoadPictures();
}

void TSport_Clutchsheep::DrawPens()
{
	// The pens stand still on the first three levels and scroll from level 4 on.
	if (Level < 4) {
		host_.DrawPic(Pics[kBg4], 100, 420);
		return;
	}
	// A 592 wide section slides over the picture, from 0 up to 592 in mode 1 and back down in mode
	// 2. At ScrollPos 593 the section would end at 1185 or start at -1, so the mode flips.
	std::int32_t from = ScrollMode == 1 ? ScrollPos : 592 - ScrollPos;
	if (ScrollMode == 1 && ScrollPos + 592 > 1184) {
		ScrollMode = 2;
		ScrollPos = 0;
		from = 592;
	} else if (ScrollMode == 2 && from < 0) {
		ScrollMode = 1;
		ScrollPos = 0;
		from = 0;
	}
	host_.DrawPicRect(Pics[kBg2], 100, 420, { from, 0, from + 592, 147 }, true);
	++ScrollPos;
	// The pens move one pixel per draw, the same as the picture and in the same direction, so the
	// drop areas stay in step with it.
	if (ClutchsheepForm != nullptr)
		for (Tboom &pen : ClutchsheepForm->Pens)
			ClutchsheepForm->MovePen(pen, ScrollMode);
}

void TSport_Clutchsheep::Draw()
{
	DrawPens();
	host_.DrawPic(Pics[kBg1], 100, 100);
	TClutchsheepForm *form = ClutchsheepForm;
	const std::int32_t count = std::min(4 * Level, 20);
	if (SportElapsed(host_, AnimTime, 70)) {
		AnimTime = host_.Now();
		// The jump from 500 to 0 goes from even to even, so the two frames keep alternating.
		if (AnimFrame >= 500) AnimFrame = 0;
		if (form != nullptr)
			for (std::int32_t i = 1; i <= count; ++i) {
				Tmaterial &s = *form->Sheep[static_cast<std::size_t>(i)];
				if (!s.Free && !s.Escaping) continue;
				// A widget's two frames lie one above the other, 57 apart, while the penned
				// pictures below have theirs side by side, 85 apart.
				s.SrcY = AnimFrame % 2 == 0 ? 0 : 57;
				s.PlaceAt(s.X, s.Y);
			}
		++AnimFrame;
	}
	if (form != nullptr)
		for (std::int32_t i = 1; i <= count; ++i) {
			if (!form->Sheep[static_cast<std::size_t>(i)]->Penned) continue;
			const Tsheepbmp &p = form->PenSheep[static_cast<std::size_t>(i)];
			const std::int32_t sx = AnimFrame % 2 == 0 ? 0 : 85;
			host_.DrawPicRect(Pics[kSheep1 + static_cast<std::size_t>(p.Kind)], p.X, p.Y, { sx, 0, sx + 85, 57 }, true);
		}
	// These come after the penned sheep and so lie over them where they overlap.
	host_.DrawPic(Pics[kBg3], 542, 100);
	host_.DrawPic(Pics[kBlack], 0, 0);
	host_.DrawPic(Pics[kTime], 550, 100);
	host_.DrawNumber(650, 103, TimeLeft, "Num_White5_1", 3);
	host_.DrawNumber(660, 200, Target, "Num_White5_1", 3);
	host_.DrawPic(Pics[kDiv], 620, 195);
	host_.DrawNumber(600, 200, PennedCount, "Num_White5_1", 3);
	host_.DrawPic(Pics[kLogo], 540, 190);
	if (State == 2) {
		if (Countdown == 0) host_.DrawBigWord(620, 300, "Go", 80);
		if (Countdown >= 1 && Countdown <= 3) host_.DrawNumber(620, 300, Countdown, "Num_YellowRed10_2", 5);
	}
	// SheepMouseUp only sets the flags; the change of level happens here. State 1 stops the clock
	// while the done picture shows for 2.5 seconds, then NextLevel begins the countdown.
	if (LevelDone) {
		State = 1;
		if (AllDone) {
			State = 0;
			LevelDone = false;
		} else if (!SportElapsed(host_, LevelDoneTime, 2500)) {
			host_.DrawPic(Pics[kDone], 400, 250);
		} else {
			LevelDone = false;
			NextLevel();
		}
	}
	// Both a win and a loss end in State 0, and AllDone tells them apart. After a win the twenty
	// sheep are already hidden, as penning hid each one.
	if (State == 0) {
		if (!AllDone && form != nullptr)
			for (Tmaterial *s : form->Sheep)
				s->Visible = false;
		host_.DrawBigWord(400, 300, AllDone ? "You Win" : "You Lose", 80);
	}
}

void TSport_Clutchsheep::Leave()
{
	host_.StopMusic();
	// SendResult does not free this object, so the members used below are still valid.
	if (SportManage != nullptr) SportManage->SendResult(0);
	host_.HideWindow("Fivra_GameStartForm");
	host_.HideWindow("Fivra_GameExplain");
	if (ClutchsheepForm != nullptr) ClutchsheepForm->RenewSheep(4 * Level);
}

void RegisterClutchsheepGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TSport_Clutchsheep>(); };
	row.hiddenAtEnd = { std::string(kSheepWindow), "Fivra_GameExplain", "Fivra_GameStartForm" };
	row.startButton = [](TBaseSport &) {
		SportHostOf()->ShowWindow(kSheepWindow);
	};
	// SportCall casts without a check, so the class named here must be the one create makes.
	row.leave = SportCall(&TSport_Clutchsheep::Leave);
	// The sheep take the mouse through their window; the manager's calls end in the base.
	row.mouseDown = [](TBaseSport &g, std::uint8_t b, std::uint8_t s, std::int32_t x, std::int32_t y) {
		// The qualified name calls the base version even where the game overrides it.
		g.TBaseSport::MouseDown(b, s, x, y);
	};
	row.mouseMove = [](TBaseSport &g, std::uint8_t s, std::int32_t x, std::int32_t y) {
		g.TBaseSport::MouseMove(s, x, y);
	};
	row.update = SportCall(&TSport_Clutchsheep::Update);
	row.draw = SportCall(&TSport_Clutchsheep::Draw);
	row.describe = [](const TBaseSport &g) {
		const auto &c = static_cast<const TSport_Clutchsheep &>(g);
		return "state " + std::to_string(c.State) + " level " + std::to_string(c.Level) + " penned "
		    + std::to_string(c.PennedCount) + " time " + std::to_string(c.TimeLeft);
	};
	row.startLayout = SportFixedLayout({ .Picture = "background5", .Left = 235, .StartLeft = 107, .LeaveLeft = 216,
	    .ButtonTop = 440, .ButtonWidth = 56, .ButtonHeight = 20, .StartPicture = "Btn_Start_1",
	    .LeavePicture = "Btn_Leave_1", .CrossPicture = "btn_close_s_3", .CrossLeft = 359, .CrossTop = 26,
	    .CrossWidth = 18, .CrossHeight = 18 });
	row.startTexts = SportFixedTexts({ { .Full = "3", .X = 380, .Y = 347, .Colour = kSportBlue },
	    { .Full = "12", .X = 313, .Y = 406, .WindowRelative = true, .Colour = kSportBlue } });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
	// Copies the routine, so it must come after row.leave has been set.
	row.exit = row.leave;
	games.Register(21, std::move(row));
}

} // namespace orvel

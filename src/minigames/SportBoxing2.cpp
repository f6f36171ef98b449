// The punching game.
#include "minigames/SportBoxing2.h"

#include <algorithm>
#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Plays the punching game without payment, and holds the digit and score board drawing that
// TSportBoxing uses too. The mouse handlers raise Started and Punching, BarStep turns the bar's
// place into a strength, and DrawFight shows the punch, counts it and works out what is left of
// 800. DrawEnd then runs the closing animation and sends 1 or 0. Because counting and ending
// happen while drawing, DrawHook's order of calls is part of the rules. One object plays one game:
// GameOver is set and not cleared again here.
TBoxingForm2 *BoxingForm2 = nullptr;

namespace {

constexpr std::uint8_t kBoxingGame = 35;
constexpr std::string_view kBoxingWindow = "BoxingForm2";
constexpr std::string_view kBoxingStart = "Fivra_GameStartForm";
constexpr std::int32_t kGoal = 800;
constexpr std::int32_t kBoxerX = 241, kBoxerY = 312, kMonsterX = 171, kMonsterY = 208;

void SetPic(TPic &pic, std::string_view name, std::int32_t w, std::int32_t h, std::int32_t frameH, std::int32_t last)
{
	pic.SetPicName(name);
	pic.SetFrames(w, h, frameH, last);
}

} // namespace

namespace boxing2 {

TBoxingNum::TBoxingNum()
{
	for (TPic &d : Digits)
		SetPic(d, "BoxingNumber", 21, 31, 31, 11);
}

// Draws three digits and a fixed fourth cell, frame 11. 309 gives frames 3, 0, 9, 11; thousands
// are dropped, -1 gives frame 10 three times, and other negatives count as 0. With digits 21 wide
// the cells start 15, 41, 67 and 93 right of X.
void TBoxingNum::Draw(std::int32_t X, std::int32_t Y, std::int32_t Value)
{
	const std::int32_t w = Digits[0].Width;
	const std::int32_t v = Value < 0 ? 0 : Value;
	const std::array<std::int32_t, 4> frames = Value == -1 ? std::array<std::int32_t, 4> { 10, 10, 10, 11 }
	                                                       : std::array<std::int32_t, 4> { v / 100 % 10, v / 10 % 10, v % 10, 11 };
	for (std::size_t k = 0; k < Digits.size(); ++k) {
		const auto n = static_cast<std::int32_t>(k);
		Digits[k].DrawFrame(X + 15 + 5 * n + n * w, Y, frames[k]);
	}
}

TBoxingGrade::TBoxingGrade()
{
	SetPic(LeftPic, "left", 88, 30, 30, 0);
	SetPic(FirstPic, "1st", 73, 31, 31, 0);
	SetPic(SecondPic, "2nd", 73, 31, 31, 0);
	SetPic(ThirdPic, "3rd", 73, 31, 31, 0);
}

// A score of -1 marks a punch not yet made, which TBoxingNum draws blank, unlike a scored 0.
void TBoxingGrade::Reset()
{
	Left = kGoal;
	Scores = { -1, -1, -1 };
}

void TBoxingGrade::Draw()
{
	constexpr std::int32_t x0 = 136;
	// With pictures 31 high the rows fall at 64, 105 and 146; the remaining points stand beside
	// the first row.
	const std::int32_t y1 = FirstPic.FrameHeight + 33;
	const std::int32_t y2 = SecondPic.FrameHeight + y1 + 10;
	const std::int32_t y3 = 2 * ThirdPic.FrameHeight + y1 + 20;
	const std::int32_t w = FirstPic.Width;
	FirstPic.Draw(x0, y1);
	Numbers[0].Draw(x0 + w, y1, Scores[0]);
	SecondPic.Draw(x0, y2);
	Numbers[1].Draw(x0 + w, y2, Scores[1]);
	ThirdPic.Draw(x0, y3);
	Numbers[2].Draw(x0 + w, y3, Scores[2]);
	if (Left < 0) Left = 0;
	LeftPic.Draw(x0 + 4 * w, y1);
	Numbers[3].Draw(x0 + 5 * w + 15, y1, Left);
}

} // namespace boxing2

TSportBoxing2::TSportBoxing2()
    : host_(*SportHostOf())
{
	BackgroundPic = SportFindJpgPic(host_, "BoxingBackground");
	SetPic(BarFrame, "StrengthBarFrame", 575, 65, 65, 0);
	SetPic(Bar, "BoxingBar", kBarWidth, 19, 19, 0);
	SetPic(Monster, "BoxingGameMonst", 417, 305, 305, 3);
	SetPic(Boxer, "BoxingGameBoxer", 339, 201, 201, 1);
	Boxer.SetTick(60);
	SetPic(BoxerGlow, "BoxingGameBoxer", 339, 201, 201, 0);
	BoxerGlow.SetTick(60);
	SetPic(LosePic, "BoxerLose", 237, 85, 85, 0);
	SetPic(KoPic, "BoxerKo", 157, 108, 108, 0);
}

TSportBoxing2::~TSportBoxing2()
{
	// The host may be gone when the program ends with a game running.
	SportHost *host = SportHostOf();
	host->HideWindow("Fivra_GameExplain");
	host->HideWindow(kBoxingWindow);
}

// Growing is 0 in a new object, so this should run before the bar moves; the row's setup, the
// start button and a starting click each call it.
void TSportBoxing2::Reset()
{
	Growing = 1;
	BarLength = Punches = BarSteps = Strength = EndStage = HitFrames = 0;
	Punching = StrengthTaken = PointerOverTarget = 0;
	ResultY = 30;
	Grade.Reset();
}

// Each call gives the game up again; the game plays on until the server's end frees it.
void TSportBoxing2::Quit()
{
	SportResultAfterPause(host_, 0, { std::string(kBoxingStart), std::string(kBoxingWindow) });
}

void TSportBoxing2::Update()
{
	// A given-up game plays on, its window shown again, until the server's end frees it.
	if (!host_.WindowVisible(kBoxingStart) && !host_.WindowVisible(kBoxingWindow)) host_.ShowWindow(kBoxingWindow);
	if (Started == 1) BarStep();
}

// BarSteps, not the drawn length, gives the strength. Four steps up show 120, while six down from
// the full 284 show 104 at the same count of 4; both are worth 120 plus the random part.
void TSportBoxing2::BarStep()
{
	if (GameOver == 1) return;
	// The bar stands still during a punch, and StrengthTaken keeps the random part from being
	// drawn anew on later updates.
	if (Punching == 1) {
		if (StrengthTaken == 0) {
			StrengthTaken = 1;
			Strength = host_.Random(10) + BarSteps * 30;
		}
		return;
	}
	if (Growing == 1) {
		++BarSteps;
		if (BarLength + 30 > kBarWidth) {
			BarLength = kBarWidth;
			Growing = 0;
		} else {
			BarLength += 30;
		}
	} else {
		--BarSteps;
		if (BarLength - 30 < 0) {
			BarLength = 0;
			Growing = 1;
			BarSteps = 0;
		} else {
			BarLength -= 30;
		}
	}
	Bar.SetSrcRect(BarLength, Bar.FrameHeight);
}

void TSportBoxing2::MouseMove(std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (Punching == 1 || GameOver == 1) return;
	PointerOverTarget = BoxingForm2 != nullptr && BoxingForm2->OverBoxer(X, Y) ? 1 : 0;
}

void TSportBoxing2::MouseDown(std::uint8_t, std::uint8_t, std::int32_t, std::int32_t)
{
	if (host_.WindowVisible(kBoxingStart)) return;
	// The start button sets Started itself; this branch starts a game that has not been begun that
	// way, and the same click does not punch.
	if (Started != 1) {
		Reset();
		Started = 1;
		SportMusicAfterPause(host_);
	} else if (PointerOverTarget == 1 && StrengthTaken == 0 && Punching == 0 && GameOver == 0) {
		Punching = 1;
	}
}

void TSportBoxing2::DrawMonster(std::int32_t shake)
{
	const std::int32_t frame = Punches == 1 ? 1 : (Punches == 2 || Punches == 3 ? 2 : 0);
	Monster.DrawFrame(kMonsterX + shake, kMonsterY, frame);
}

void TSportBoxing2::DrawGlow()
{
	if (PointerOverTarget == 1) BoxerGlow.DrawFrameAdd(kBoxerX, kBoxerY, 20, 0);
}

void TSportBoxing2::DrawFight()
{
	if (Punching == 0) {
		// Runs in the first draw after a punch has ended; StrengthTaken is cleared below, so the
		// punch counts once. The score and Left are then rewritten with the same values on each
		// idle draw.
		if (StrengthTaken == 1) ++Punches;
		DrawMonster(0);
		Boxer.DrawFrame(kBoxerX, kBoxerY, 0);
		DrawGlow();
		auto &s = Grade.Scores;
		if (Punches >= 1 && Punches <= 3) s[static_cast<std::size_t>(Punches - 1)] = Strength;
		if (Punches == 1) Grade.Left = kGoal - s[0];
		if (Punches == 2) Grade.Left = kGoal - s[0] - s[1];
		// Three strong punches can pass 800, and DrawEnd takes exactly 0 as the win.
		if (Punches == 3) Grade.Left = std::max(0, kGoal - s[0] - s[1] - s[2]);
		StrengthTaken = 0;
		HitFrames = 0;
		return;
	}
	if (Boxer.Frame == 0) {
		DrawMonster(0);
		Boxer.Play(kBoxerX, kBoxerY, true);
		DrawGlow();
		return;
	}
	const std::int32_t shake = host_.Random(2) == 1 ? host_.Random(3) : -host_.Random(3);
	Monster.DrawFrame(kMonsterX + shake, kMonsterY, 3);
	Boxer.DrawFrame(kBoxerX, kBoxerY, 1);
	if (HitFrames <= 7) {
		++HitFrames;
		return;
	}
	host_.PlaySound(Strength <= 100 ? "Sound\\SEB0024.wav" : (Strength < 300 ? "Sound\\SEB0026.wav" : "Sound\\SEB0052.wav"));
	// A punch starts from frame 0; left at another frame, the next one would go straight to the
	// hit picture.
	Boxer.Frame = 0;
	Punching = 0;
	if (Punches >= 2) {
		GameOver = 1;
		PointerOverTarget = 0;
	}
}

void TSportBoxing2::DrawEnd()
{
	if (GameOver != 1) return;
	Won = Grade.Left == 0 ? 1 : 0;
	TPic &pic = Won == 1 ? KoPic : LosePic;
	const std::int32_t x = Won == 1 ? 316 : 281;
	switch (EndStage) {
	case 0:
		// GameOver comes one draw before the third punch is counted; until then nothing is shown,
		// since Left is not final.
		if (Punches == 3) EndStage = 1;
		break;
	case 1:
		if (ResultY + 10 <= 370)
			ResultY += 10;
		else
			EndStage = 2;
		break;
	case 2:
		if (ResultY - 10 >= 330)
			ResultY -= 10;
		else
			EndStage = 3;
		break;
	case 3:
		// From 330 this leg moves three times, to 360, because 360 + 20 is over 370.
		if (ResultY + 20 <= 370)
			ResultY += 10;
		else
			EndStage = 4;
		break;
	default:
		break;
	}
	if (EndStage == 0) return;
	pic.Draw(x, ResultY);
	if (EndStage >= 4 && EndStage < 50) ++EndStage;
	// Every frame until the server's end frees the game.
	if (EndStage >= 50 && SportManage != nullptr) SportManage->SendResult(Won);
}

void TSportBoxing2::DrawHook()
{
	host_.DrawJpgPic(BackgroundPic, 106, 30);
	BarFrame.Draw(107, 511);
	Bar.Draw(256, 525);
	// Has to come before Grade.Draw and DrawEnd, which show and judge the scores and Left that
	// this call updates.
	DrawFight();
	Grade.Draw();
	DrawEnd();
}

TBoxingForm2::TBoxingForm2()
{
	ClassText = "TBoxingForm2";
	Visible = false;
	Setup("", 230, 30, 583, 600, true, 0, 0, 223, 223);
	ExitButton = new TJarvo_FixedButton(this);
	ExitButton->Setup("Hunting_Exit_Btn", 500, 560, 57, 26, true, 0, 0, 57, 26);
	ExitButton->Tag = 6;
	ExitButton->SetHint("Close");
	ExitButton->OnMouseDown = [] {
		if (auto *game = SportManage != nullptr ? SportManage->GameAs<TSportBoxing2>(kBoxingGame) : nullptr) game->Quit();
	};
	HitButton = new TJarvo_FixedButton(this);
	SportFindArchivePic(*SportHostOf(), "BoxingGameBoxer");
	HitButton->Setup("BoxingGameBoxer", 25, 337, 339, 201, true, 0, 0, 339, 201);
	// Stays hidden: OverBoxer uses its picture and place for the hit test, and DrawFight draws the
	// boxer.
	HitButton->Visible = false;
}

bool TBoxingForm2::OverBoxer(std::int32_t X, std::int32_t Y) { return HitButton->PtIn(X, Y); }

void RegisterBoxing2Game(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TSportBoxing2>(); };
	row.setup = [](TBaseSport &g, const SportStart &) { static_cast<TSportBoxing2 &>(g).Reset(); };
	row.stopsMusic = true;
	row.hiddenAtEnd = { std::string(kBoxingWindow) };
	row.startButton = [](TBaseSport &g) {
		auto &game = static_cast<TSportBoxing2 &>(g);
		SportHost *host = SportHostOf();
		host->ShowWindow(kBoxingWindow);
		// Reset leaves Started alone, so it is set on its own; from then on each Update moves the
		// bar.
		game.Reset();
		game.Started = 1;
		SportMusicAfterPause(*host);
	};
	row.leave = SportCall(&TSportBoxing2::Quit);
	row.startLayout = SportFixedLayout({ .Picture = "Boxing_Exp_Form" });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
	row.exit = row.leave;
	row.mouseDown = SportMouseDown();
	row.mouseMove = SportMouseMove();
	row.update = SportCall(&TSportBoxing2::Update);
	row.draw = SportCall(&TSportBoxing2::DrawHook);
	row.describe = [](const TBaseSport &g) {
		const auto &b = static_cast<const TSportBoxing2 &>(g);
		return "started " + std::to_string(b.Started) + " punches " + std::to_string(b.Punches) + " left "
		    + std::to_string(b.Grade.Left) + " over " + std::to_string(b.GameOver);
	};
	games.Register(kBoxingGame, std::move(row));
}

} // namespace orvel

// The punching machine.
#include "minigames/SportBoxing.h"

#include <string>
#include <utility>

#include "minigames/MachineHost.h"
#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Runs the paid punching machine: a click asks for payment, a sweeping meter sets the force of
// three punches, and the result is sent and its prize shown. Input just raises flags; Update moves
// the meter and fixes the score of a punch, while Draw plays the punch, counts it and steps the
// result. Game state thus moves on inside the drawing calls, and their order matters. Dialogue
// callbacks look the running game up again through RunningBoxing and test for null, since an
// answer may come after the game has ended.
TBoxingForm *BoxingForm = nullptr;

namespace {

constexpr std::string_view kBoxWindow = "BoxingForm";
constexpr std::string_view kBoxStart = "Fivra_GameStartForm";
constexpr std::string_view kBoxExplain = "Fivra_GameExplain";
constexpr std::int32_t kPunchBoxerX = 241, kPunchBoxerY = 312, kPunchMonsterX = 171, kPunchMonsterY = 208;
// "After the result: consolation prize: [ " as the machine says it.
constexpr std::string_view kForfeitHead = "\xB9\x43\xC0\xB8\xA7\x50\xA9\x77\xB5\xB2\xAA\x47\xAB\xE1\xA1\x47";
constexpr std::string_view kForfeitPrize = "\xB1\x6F\xA6\x77\xBC\xA2\xBC\xFA\xA1\x47[ ";

TSportBoxing *RunningBoxing()
{
	return SportManage != nullptr ? SportManage->GameAs<TSportBoxing>(TSportBoxing::kGame) : nullptr;
}

void SetUpPic(TPic &pic, std::string_view name, std::int32_t width, std::int32_t frameHeight, std::int32_t lastFrame)
{
	pic.SetPicName(name);
	pic.SetFrames(width, frameHeight, frameHeight, lastFrame);
}

} // namespace

TSportBoxing::TSportBoxing()
    : host_(*SportHostOf())
{
	Background = SportFindJpgPic(host_, "BoxingBackground");
	SetUpPic(BarFrame, "StrengthBarFrame", 575, 65, 0);
	SetUpPic(Bar, "BoxingBar", 284, 19, 0);
	SetUpPic(Monster, "BoxingGameMonst", 417, 305, 3);
	SetUpPic(Boxer, "BoxingGameBoxer", 339, 201, 1);
	SetUpPic(BoxerGlow, "BoxingGameBoxer", 339, 201, 1);
	SetUpPic(LosePic, "BoxerLose", 237, 85, 0);
	SetUpPic(KoPic, "BoxerKo", 157, 108, 0);
	// The first punch after the start shows no guard frames.
	Boxer.SetTick(60);
	BoxerGlow.SetTick(60);
	Reset();
	PlayResult = 0;
	Points = -1;
	Bar.SetSrcRect(0, 19);
	host_.Send(34, 1, 0);
}

TSportBoxing::~TSportBoxing()
{
	SportHost *host = SportHostOf();
	host->HideWindow(kBoxExplain);
	host->HideWindow(kBoxWindow);
}

// Readies a new play but leaves Playing, Finished, PayKind, Points and PlayResult alone: Pay sets
// Playing after this call, and DrawResult clears Finished when a play ends.
void TSportBoxing::Reset()
{
	Forfeit = HoverPunch = Hit = Scored = false;
	RewardText.clear();
	Rising = true;
	Punches = Steps = Score = ShakeCount = Strength = ResultPhase = 0;
	ResultY = 30;
	Grade.Reset();
}

void TSportBoxing::Quit()
{
	// Every leave sends the result again: the windows come back until the server's end.
	SportResultAfterPause(host_, 0, { std::string(kBoxStart), std::string(kBoxWindow) });
}

void TSportBoxing::Update()
{
	// Until the server's end, also after the leave.
	if (!host_.WindowVisible(kBoxStart) && !host_.WindowVisible(kBoxWindow)) host_.ShowWindow(kBoxWindow);
	if (Playing) StepMeter();
}

// Steps counts the moves from the empty end, 0 to 10, and Strength is the drawn width. Rising,
// nine moves reach 270 and the tenth would be 300, so it stops at 284 with Steps 10. Falling goes
// 254, 224 and so on to 14, then 0.
void TSportBoxing::StepMeter()
{
	if (Finished) return;
	if (!Hit) {
		if (Rising) {
			++Steps;
			if (Strength + 30 > 284) {
				Strength = 284;
				Rising = false;
			} else {
				Strength += 30;
			}
		} else {
			--Steps;
			if (Strength - 30 < 0) {
				Strength = 0;
				Rising = true;
				Steps = 0;
			} else {
				Strength -= 30;
			}
		}
		Bar.SetSrcRect(Strength, 19);
	} else if (!Scored) {
		// Scored makes the random part be drawn once per punch, however many updates pass while
		// the punch is shown. Three punches at Steps 9 bring 3 * 270 = 810 before the random
		// parts, enough for the 800.
		Scored = true;
		Score = host_.Random(10) + Steps * 30;
	}
}

void TSportBoxing::HandleMouseMove(std::int32_t x, std::int32_t y)
{
	if (Hit || Finished) return;
	HoverPunch = BoxingForm != nullptr && BoxingForm->PunchArea != nullptr && BoxingForm->PunchArea->PtIn(x, y);
}

void TSportBoxing::HandleMouseDown(std::int32_t, std::int32_t)
{
	if (host_.WindowVisible(kBoxStart)) return;
	if (!Playing) return MachineAskPayment(Payment());
	// The position is not looked at: HoverPunch from the last mouse move decides. Testing Scored
	// as well as Hit blocks a click between the end of one punch and the draw that counts it.
	if (HoverPunch && !Scored && !Hit && !Finished) Hit = true;
}

void TSportBoxing::DrawMonster(std::int32_t n)
{
	Monster.DrawFrame(kPunchMonsterX, kPunchMonsterY, n == 1 ? 1 : n == 2 || n == 3 ? 2 : 0);
}

void TSportBoxing::DrawGlow()
{
	if (HoverPunch) BoxerGlow.DrawFrameAdd(kPunchBoxerX, kPunchBoxerY, 20, 0);
}

void TSportBoxing::DrawFight()
{
	if (!Hit) {
		// A set Scored with Hit cleared means a punch has just ended, so it is counted here once;
		// the flag is dropped at the end of this branch.
		if (Scored) ++Punches;
		DrawMonster(Punches);
		Boxer.DrawFrame(kPunchBoxerX, kPunchBoxerY, 0);
		DrawGlow();
		if (Punches >= 1 && Punches <= 3) Grade.Scores[static_cast<std::size_t>(Punches - 1)] = Score;
		if (Punches >= 1 && Punches <= 3) {
			std::int32_t left = 800;
			for (std::int32_t i = 0; i < Punches; ++i)
				left -= Grade.Scores[static_cast<std::size_t>(i)];
			// Two punches cannot use up 800, so just the third needs the floor at 0: 300 + 300 +
			// 270 would give -70.
			Grade.Left = Punches == 3 && left < 0 ? 0 : left;
		}
		Scored = false;
		ShakeCount = 0;
		return;
	}
	if (Boxer.IsAtFirstFrame()) {
		DrawMonster(Punches);
		Boxer.Play(kPunchBoxerX, kPunchBoxerY, true);
		DrawGlow();
	}
	if (!Boxer.IsFinished()) return;
	const std::int32_t dx = host_.Random(2) == 1 ? host_.Random(3) : -host_.Random(3);
	Monster.DrawFrame(kPunchMonsterX + dx, kPunchMonsterY, 3);
	Boxer.DrawFrame(kPunchBoxerX, kPunchBoxerY, 1);
	if (ShakeCount <= 7) {
		++ShakeCount;
		return;
	}
	host_.PlaySound(Score <= 100 ? "Sound\\SEB0024.wav" : Score < 300 ? "Sound\\SEB0026.wav" : "Sound\\SEB0052.wav");
	Boxer.Frame = 0;
	Hit = false;
	// Punches still lacks the punch just shown, so 2 here means the third has landed.
	if (Punches >= 2) {
		Finished = true;
		HoverPunch = false;
	}
}

void TSportBoxing::DrawResult()
{
	if (!Finished) return;
	const bool ko = Grade.Left == 0;
	// Finished is set one draw before the third punch is counted, so the outcome waits until
	// Punches is 3 and Left is final. PlayResult is set before the send, because the call itself
	// names just the game.
	if (ResultPhase == 0 && Punches == 3) {
		PlayResult = ko ? 1 : 0;
		host_.Send(71, kGame, 0);
		ResultPhase = 1;
	}
	// The picture drops from 30 to 370, bounces up to 330 and settles at 360: the last leg stops
	// when ResultY + 20 passes 370.
	if (ResultPhase == 1) {
		if (ResultY + 10 <= 370)
			ResultY += 10;
		else
			ResultPhase = 2;
	} else if (ResultPhase == 2) {
		if (ResultY - 10 >= 330)
			ResultY -= 10;
		else
			ResultPhase = 3;
	} else if (ResultPhase == 3) {
		if (ResultY + 20 <= 370)
			ResultY += 10;
		else
			ResultPhase = 4;
	}
	(ko ? KoPic : LosePic).Draw((ko ? 210 : 175) + 106, ResultY);
	if (ResultPhase == 4) {
		// RewardText is filled by ReceiveReward, so the server's answer has to arrive while the
		// picture is still moving; until then the text is empty.
		MachineHostOf()->NoticeNow(RewardText, 3500);
		host_.PlaySound("sound\\wav0152.wav");
		ResultPhase = 5;
	} else if (ResultPhase >= 5 && ResultPhase < 50) {
		++ResultPhase;
	} else if (ResultPhase == 50) {
		RewardText.clear();
		Finished = Playing = false;
		MachineAskPlayAgain(Payment(), PayKind);
	}
}

void TSportBoxing::Draw()
{
	host_.DrawJpgPic(Background, 106, 30);
	BarFrame.Draw(107, 511);
	Bar.Draw(256, 525);
	DrawFight();
	Grade.Draw();
	DrawResult();
}

MachinePayment TSportBoxing::Payment() const
{
	return { kPrice, "Tokens per game is ", "Tokens per game is ", true,
		[](std::uint8_t kind) {
		    if (TSportBoxing *g = RunningBoxing()) g->Pay(kind);
		},
		Points };
}

void TSportBoxing::Pay(std::uint8_t kind)
{
	if (!MachineCanPay(Payment(), kind)) return;
	Reset();
	PayKind = kind;
	Playing = true;
	host_.PlayMusic(kSportMusic);
}

void TSportBoxing::ReceivePlayAnswer(std::uint8_t operation)
{
	if (operation != 2) return;
	Playing = false;
	MachineHostOf()->NoticeNow("Insufficient points!", 1300);
}

void TSportBoxing::ReceiveReward(std::uint8_t operation, std::uint32_t itemId)
{
	MachineHost *m = MachineHostOf();
	const std::string name = MachinePrizeName(*m, itemId);
	// Points left over give one wording, a knock-out the other. DrawResult shows the text later;
	// after a forfeit the notice and the leave happen here instead.
	RewardText = (Grade.Left != 0 ? "Reward : " : "Redeem : ") + name;
	if (operation != 4 || !Forfeit) return;
	m->NoticeNow(std::string(kForfeitHead) + "\r" + std::string(kForfeitPrize) + name + " ]", 3500);
	host_.PlaySound("sound\\wav0152.wav");
	Quit();
}

void TSportBoxing::ExitClick()
{
	MachineHost *m = MachineHostOf();
	const bool tokens = PayKind == 2 || PayKind == 3;
	if (!Playing) return Quit();
	// The three punches are over and the result is running, so the button does nothing until
	// DrawResult clears Playing.
	if (Punches == 3) return;
	// A punch is counted after its animation, so leaving during the first one still lands here and
	// sends no forfeit.
	if (Punches == 0) {
		m->Ask("Jarvo_TalkMsgFormPlus18",
		    std::string("Want to leave?\n") + (tokens ? "\"No tokens loss\"" : "\"No points loss\""), [] {
			    if (TSportBoxing *g = RunningBoxing()) g->Quit();
		    });
		return;
	}
	m->Ask("Jarvo_TalkMsgFormPlus18",
	    std::string("Want to leave? Result may vary and ")
	        + (tokens ? "\"Tokens get deducted\"" : "\"Points get deducted\""),
	    [] {
		    if (TSportBoxing *g = RunningBoxing()) g->ConfirmForfeit();
	    });
}

void TSportBoxing::ConfirmForfeit()
{
	// The window stays open for now: ReceiveReward sees Forfeit and calls Quit when the prize
	// arrives.
	PlayResult = 2;
	Forfeit = true;
	host_.Send(71, kGame, 0);
}

TBoxingForm::TBoxingForm()
{
	ClassText = "TBoxingForm";
	Visible = false;
	Setup("", 230, 30, 583, 600);
	CloseButton = new TJarvo_FixedButton(this);
	CloseButton->Setup("Hunting_Exit_Btn", 500, 560, 57, 26);
	CloseButton->Tag = 6;
	CloseButton->SetHint("Close");
	CloseButton->OnMouseDown = [] {
		if (TSportBoxing *g = RunningBoxing()) g->ExitClick();
	};
	SportFindArchivePic(*SportHostOf(), "BoxingGameBoxer");
	PunchArea = new TJarvo_FixedButton(this);
	PunchArea->Setup("BoxingGameBoxer", 25, 337, 339, 201);
	PunchArea->Visible = false;
}

void RegisterBoxingGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TSportBoxing>(); };
	row.setup = [](TBaseSport &g, const SportStart &) { static_cast<TSportBoxing &>(g).Reset(); };
	row.stopsMusic = true;
	row.hiddenAtEnd = { std::string(kBoxWindow) };
	row.startButton = [](TBaseSport &) {
		SportHostOf()->ShowWindow(kBoxWindow);
	};
	row.leave = SportCall(&TSportBoxing::Quit);
	row.startLayout = SportFixedLayout(SportWideButtonsLayout("Boxing_Exp_Form", 475));
	// These texts repeat kPrice and the 800 that Grade starts from; a change there must be made
	// here too.
	row.startTexts = SportFixedTexts({ { .Full = "30", .X = 440, .Y = 171, .Colour = kSportBlue },
	    { .Full = "800", .X = 510, .Y = 249, .Colour = kSportBlue } });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
	row.exit = row.leave;
	row.update = SportCall(&TSportBoxing::Update);
	row.draw = SportCall(&TSportBoxing::Draw);
	row.mouseDown = [](TBaseSport &g, std::uint8_t, std::uint8_t, std::int32_t x, std::int32_t y) {
		static_cast<TSportBoxing &>(g).HandleMouseDown(x, y);
	};
	row.mouseMove = [](TBaseSport &g, std::uint8_t, std::int32_t x, std::int32_t y) {
		static_cast<TSportBoxing &>(g).HandleMouseMove(x, y);
	};
	row.describe = [](const TBaseSport &g) {
		const auto &b = static_cast<const TSportBoxing &>(g);
		return "playing " + std::to_string(b.Playing ? 1 : 0) + " pay " + std::to_string(b.PayKind) + " points "
		    + std::to_string(b.Points) + " punches " + std::to_string(b.Punches) + " left "
		    + std::to_string(b.Grade.Left) + " result " + std::to_string(b.PlayResult) + " reward " + b.RewardText;
	};
	games.Register(TSportBoxing::kGame, std::move(row));
}

} // namespace orvel

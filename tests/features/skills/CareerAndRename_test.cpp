// The job change window's checks and answers, the rename window's checks at OK and at the
// confirmation and its answers, the battle-royale state and the notice strip's flags.
#include <gtest/gtest.h>

#include "SkillsTestSupport.h"
#include "features/skills/CareerForm.h"
#include "features/skills/ChangeRoleName.h"
#include "features/skills/ShopSysMsgForm.h"
#include "features/skills/SkillsStart.h"
#include "features/skills/TBrManage.h"
#include "hud/Jarvo_InputBar.h"
#include "support/NeutralActorWorld.h"
#include "support/NeutralHudWorld.h"

namespace orvel {
namespace {

// Drives the job change and rename windows with clicks and hand-made answer bytes, and reads the
// outcome back from the recording host as notices, questions and sends. A fixture hands its window
// to the handler, then the tests change the player's fields to reach a given check. A question
// waits until the test runs its stored ok callback, which stands for the confirmation. RenameTest
// also carries the battle-royale, notice strip and blink tests, which need just its player, host
// and handler.
class CareerTest : public test::SkillsTest {
protected:
	CareerTest() { handler.AddWindow(career = new TCareerForm()); }
	TCareerForm *career = nullptr;
};

TEST_F(CareerTest, TheQuestionSaysTheLevelAfterTheChange)
{
	// Both samples take 119 off the level: 130 becomes 11 and, below, 125 becomes 6.
	EXPECT_EQ(CareerChangeQuestion(7, 130),
	    "becomesBerserkLV reduces to11\rCant change job\rWant to switch to Berserk?");
	EXPECT_NE(CareerChangeQuestion(10, 125).find("LV reduces to6\r"), std::string::npos);
	EXPECT_EQ(JobSuitOfJob(8), 21191);
	// A job without a suit gives 0 rather than an item id.
	EXPECT_EQ(JobSuitOfJob(3), 0);
}

TEST_F(CareerTest, AModelWearsTheSuitsWholeLookCodeOfItsBodyType)
{
	// The suit's look codes by group and body type: only the second group's counts.
	rItemRec suit;
	suit.Id = 21192;
	suit.Name = "Suit";
	suit.Kind = 3;
	// The body type counts from 1 while the array counts from 0: body 2 reads LookCodes[1][1],
	// which is 222222222, so its digits are 2. The other groups hold fives, so reading the wrong
	// group shows up as a 5.
	for (std::size_t g = 0; g < 4; ++g)
		for (std::size_t b = 0; b < 4; ++b)
			suit.LookCodes[g][b] = g == 1 ? static_cast<std::int32_t>(111111111 * (b + 1)) : 555555555;
	test::WriteTable(folder.Dir(), TFItem::Spec, std::vector<rItemRec> { suit });
	ASSERT_TRUE(itemTable.ReadFile());
	struct Case {
		std::uint8_t body;
		std::uint8_t digit; // of the 9 look digits 9..17; 0 none written
	};
	for (const Case &c : { Case { 1, 1 }, Case { 2, 2 }, Case { 4, 4 }, Case { 0, 0 } }) {
		TShowModel model;
		model.Kind = KindLocalPlayer;
		model.BodyType = c.body;
		// Cleared first, so that a digit the suit does not write reads 0.
		model.PartColour2.fill(0);
		model.PutOnLookItem(21192);
		// Body type 0 still gets the item into its slot; it is the look digits that stay
		// unwritten.
		EXPECT_EQ(model.LookSlotAt(3).ItemId, 21192) << "body " << int(c.body);
		for (std::size_t i = 0; i < model.PartColour2.size(); ++i)
			EXPECT_EQ(model.PartColour2[i], i >= 9 && i <= 17 ? c.digit : 0)
			    << "body " << int(c.body) << " digit " << i;
	}
}

// The checks run one after another: a job must be chosen, then no points may be left in attribute
// 38, and then the question comes. Each step below clears just the obstacle before it, so a
// changed order gives a different notice.
TEST_F(CareerTest, OkChecksInTheirOrderPerMode)
{
	ShowCareerForm(0);
	EXPECT_TRUE(career->Visible);
	// Cells count from 1, so in mode 0 the models stand for jobs 7 to 10.
	for (std::uint8_t c = 1; c <= 4; ++c)
		EXPECT_EQ(career->Models[c]->Job, 6 + c);
	career->OkClick();
	EXPECT_EQ(host.LastNotice(), "Haven't selected job");
	career->ChosenJob = 9;
	player->AttrValues[38] = 3;
	career->OkClick();
	EXPECT_EQ(host.LastNotice(), "Distribute all stat points first");
	player->AttrValues[38] = 0;
	player->Level = 130;
	career->OkClick();
	ASSERT_EQ(host.questions.size(), 1u);
	EXPECT_NE(host.questions[0].text.find("LV reduces to11"), std::string::npos);
	EXPECT_TRUE(host.questions[0].speakerIsPlayer);
	// Running the callback is the player's yes: it sends 79/1 and closes the window.
	host.questions[0].ok();
	EXPECT_EQ(host.sends, (std::vector<std::pair<int, int>> { { 79, 1 } }));
	EXPECT_FALSE(career->Visible);

	// The switch mode checks the items first; the mirror and the suit are not in the bag.
	player->Job = 8;
	ShowCareerForm(1);
	career->OkClick();
	EXPECT_EQ(host.LastNotice(), "#RJob suit/#R is not in your #Rinventory/#R");
}

TEST_F(CareerTest, TheChosenModelAndThePlayersFigureHoldTheirPoseTheOthersDoNot)
{
	test::NeutralActorWorld world;
	// The world is a local of this test, so the pointer is set back to null at the end, before the
	// object goes.
	SetActorWorld(&world);
	EXPECT_EQ(career->PlayerFigure->SkillMotionOn, 1); // held from the start
	ShowCareerForm(0);
	career->ClickCell(2);
	ASSERT_EQ(career->SelectedCell, 2);
	// All four models start with the same stale held pose. Drawing must release three of them and
	// must replace the 9 of the chosen one as well.
	for (std::size_t c = 1; c <= 4; ++c) {
		career->Models[c]->FrameNo = 3;
		career->Models[c]->SkillMotionOn = 1;
		career->Models[c]->MotionDataNo = 9;
	}
	career->PlayerFigure->Motion = 11;
	career->PlayerFigure->FrameNo = 2;
	career->Draw();
	struct Held {
		std::uint8_t on, motion, end;
		bool operator==(const Held &) const = default;
	};
	const auto held = [](const THuman &f) { return Held { f.SkillMotionOn, f.SkillMotion, f.MotionDataNo }; };
	// The player's figure is held in the motion it was given, 11, while the models stand in 13. A
	// released model has its end frame back at 0 but keeps 13 as its motion.
	EXPECT_EQ(held(*career->PlayerFigure), (Held { 1, 11, 6 }));
	for (std::size_t c = 1; c <= 4; ++c)
		EXPECT_EQ(held(*career->Models[c]), (c == 2 ? Held { 1, 13, 7 } : Held { 0, 13, 0 })) << "model " << c;
	SetActorWorld(nullptr);
}

TEST_F(CareerTest, CellsSelectAndClearAndTheCurrentJobCannotBeChosenInSwitchMode)
{
	player->Job = 8;
	ShowCareerForm(1);
	// Cell 2 is job 6 + 2 = 8, so the click is refused with a notice and the selection stays 0.
	career->ClickCell(2); // Warrior, the player's job
	EXPECT_EQ(career->SelectedCell, 0);
	EXPECT_NE(host.LastNotice().find("Warrior"), std::string::npos);
	career->ClickCell(3);
	EXPECT_EQ(career->SelectedCell, 3);
	// A second click on the selected cell takes the selection back.
	career->ClickCell(3);
	EXPECT_EQ(career->SelectedCell, 0);
}

TEST_F(CareerTest, TheServersAnswersAreNotices)
{
	// The lengths are given because an answer may hold a zero byte, at which a plain C string
	// would end. The second byte decides: 1 brings the notice, while 0 or a payload cut off before
	// it stays silent.
	career->ApplyResult(std::string("\x02\x01", 2));
	EXPECT_EQ(host.LastNotice(), "Cant apply, not enough space");
	host.notices.clear();
	career->ApplyResult(std::string("\x02\x00", 2));
	career->ApplyResult(std::string("\x02", 1));
	EXPECT_TRUE(host.notices.empty());
	// The last two bytes are the old and the new job: 7 reads as Berserk and 0x0A, job 10, as
	// Envoy.
	career->SwitchResult(std::string("\x03\x01\x07\x0A", 4));
	EXPECT_EQ(host.LastNotice().rfind("Already #RBerserk/#RTrans to#REnvoy/#R", 0), 0u);
}

class RenameTest : public test::SkillsTest {
protected:
	RenameTest() { handler.AddWindow(rename = new TChangeRoleName()); }
	TChangeRoleName *rename = nullptr;
};

TEST_F(RenameTest, NamesAreCheckedAtOkAndAgainAtTheConfirmation)
{
	struct Case {
		std::string name;
		std::string notice;
	};
	// The limit is on bytes, not characters: ten pass and eleven are refused, so a two-byte
	// character uses up two of the ten.
	const Case cases[] = {
		{ "", "No name" },
		{ "Elevenchars", "Name is too long" },
		{ "\xA8\x67\xBE\xD4\xA4\x68\xA8\x67\xBE\xD4\xA4", "Name is too long" }, // 11 bytes
		{ "badname", "Don't swear!" },
		{ "gmHero", "Don't swear!" },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		rename->NameEditor->SetText(c.name);
		rename->OkClick();
		EXPECT_EQ(host.LastNotice(), c.notice) << c.name;
	}
	EXPECT_TRUE(host.questions.empty());
	// Three two-byte characters and four letters, 6 + 4 = 10, the longest name that passes.
	rename->NameEditor->SetText("\xA8\x67\xBE\xD4\xA4\x68Tenx"); // ten bytes
	rename->OkClick();
	ASSERT_EQ(host.questions.size(), 1u);
	EXPECT_EQ(host.questions[0].text, "Change name to #R\xA8\x67\xBE\xD4\xA4\x68Tenx/#R ?");
	// The text changes while the question is open. The callback reads the editor again, so the
	// name accepted at OK does not slip a later one through.
	rename->NameEditor->SetText("badder");
	host.questions[0].ok();
	EXPECT_EQ(host.LastNotice(), "Don't swear!");
	EXPECT_TRUE(host.sends.empty());
	rename->NameEditor->SetText("Hero2");
	// The same callback runs a second time, now with a good name, and this time sends 10/3.
	host.questions[0].ok();
	EXPECT_EQ(host.sends, (std::vector<std::pair<int, int>> { { 10, 3 } }));
}

TEST_F(RenameTest, TheWindowDrawsThePlayersFigureAndItsCharacterImage)
{
	test::NeutralActorWorld world;
	SetActorWorld(&world);
	player->PictureFormA = 1; // a display form the window's figure does not take
	player->Motion = 5;
	struct Case {
		const char *what;
		bool fails;
	};
	for (const Case &c : { Case { "drawn", false }, Case { "a failing image is left out", true } }) {
		// Emptied for each case, because the comparison below expects exactly one image request
		// per drawing.
		host.roleImages.clear();
		host.roleImageFails = c.fails;
		rename->Show();
		rename->Draw();
		// The figure and the image are placed in screen coordinates, so the window's own position
		// is added to their offsets.
		const TPoint at = rename->GetScreenPos();
		const THuman &figure = *rename->Figure;
		EXPECT_EQ(figure.MapObjectCode, -2) << c.what;
		EXPECT_EQ(figure.ActionCode, 8) << c.what;
		EXPECT_EQ(figure.Motion, 11) << c.what;
		EXPECT_EQ(figure.PictureFormA, 0) << c.what;
		EXPECT_EQ(figure.ScreenX, at.X + 293) << c.what;
		EXPECT_EQ(figure.ScreenY, at.Y + 176) << c.what;
		// The request is recorded even when the image fails, and the figure's fields come out the
		// same in both cases.
		EXPECT_EQ(host.roleImages,
		    (std::vector<test::RecordingSkillsHost::RoleImage> { { at.X + 115, at.Y + 150, 0, 48, -2 } }))
		    << c.what;
	}
	SetActorWorld(nullptr);
}

TEST_F(RenameTest, TheAnswerClosesOnlyOnSuccessAndCancelKeepsTheText)
{
	RenameCardAnswer(1);
	EXPECT_TRUE(rename->Visible);
	rename->NameEditor->SetText("Taken");
	// The second byte is the result: 1 refuses the name and leaves the window and its text for
	// another try.
	rename->RenameResult(std::string("\x04\x01", 2));
	EXPECT_EQ(host.LastNotice(), "Name in use, enter another!");
	EXPECT_TRUE(rename->Visible);
	EXPECT_EQ(rename->NameEditor->Text, "Taken");
	rename->CancelClick();
	EXPECT_FALSE(rename->Visible);
	RenameCardAnswer(1);
	EXPECT_EQ(rename->NameEditor->Text, "Taken");
	// Result 0 is the success: the window closes, its text is emptied and the equipment window is
	// hidden too.
	rename->RenameResult(std::string("\x04\x00", 2));
	EXPECT_EQ(host.LastNotice(), "Name changed");
	EXPECT_FALSE(rename->Visible);
	EXPECT_EQ(rename->NameEditor->Text, "");
	EXPECT_EQ(host.hidden, (std::vector<std::string> { "TJarvo_EquipForm2" }));
	RenameCardAnswer(2);
	EXPECT_EQ(host.LastNotice(), "Name changed");
}

TEST_F(RenameTest, TheBattleRoyaleRunsOnlyOnItsMap)
{
	TBrManage br;
	struct Case {
		std::uint8_t active;
		std::uint16_t map;
		bool here;
	};
	// Both conditions are needed, the active flag and map 10072. The first case lacks the flag,
	// the last one the map.
	for (const Case &c : { Case { 0, 10072, false }, Case { 1, 10072, true }, Case { 1, 10001, false } }) {
		br.Active = c.active;
		player->MapNo = c.map;
		EXPECT_EQ(br.IsActiveHere(), c.here) << int(c.active) << " " << c.map;
		EXPECT_EQ(br.IsActiveHereForFight(), c.here);
		EXPECT_FALSE(br.IsOpponent(9999)); // not in the table of other players
		// The player is not his own opponent, even in the case where the battle runs here.
		EXPECT_FALSE(br.IsOpponent(player->Id));
	}
}

TEST_F(RenameTest, TheNoticeStripIsAHiddenOverlayThatNeverTakesThePointer)
{
	auto *strip = new TShopSysMsgForm();
	handler.AddWindow(strip);
	EXPECT_FALSE(strip->Visible);
	EXPECT_TRUE(strip->Messages.empty());
	EXPECT_EQ(strip->Left, 265);
	// The strip reaches the right edge at 800, which makes it 535 wide.
	EXPECT_EQ(strip->Left + strip->Width, 800);
	EXPECT_EQ(strip->Height, 20);
	EXPECT_TRUE(strip->TopMost);
	EXPECT_FALSE(strip->EscapeCloses);
	EXPECT_EQ(strip->CharWidth, 8);
	EXPECT_EQ(strip->StepInterval, 40u);
	// Made visible first, so the refusal below cannot come from the strip being hidden.
	strip->Visible = true;
	EXPECT_FALSE(strip->PtIn(300, 60)); // no picture under the pixel test
}

TEST_F(RenameTest, TheNoticeBlinkStopsOnceNothingUnreadIsLeft)
{
	auto *bar = new TJarvo_InputBar();
	handler.AddWindow(bar);
	bar->StartNoticeBlink();
	// An update with something unread leaves the running blink alone; the next one, with nothing
	// unread, ends it.
	host.unread = true;
	UpdateUnreadBlink();
	EXPECT_TRUE(bar->Blinking);
	host.unread = false;
	UpdateUnreadBlink();
	EXPECT_FALSE(bar->Blinking);
}

} // namespace
} // namespace orvel

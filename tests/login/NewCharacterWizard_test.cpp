// The new-character wizard shown directly (nothing in the client opens it): its page flow,
// its refusals, the password check order, the colour digits and codes, the stat limits, the
// model arrows' wraps and the requests it asks the connection for.
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "data/DataTables.h"
#include "login/NewCharacterWizard.h"
#include "login/RoleImage.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel::login::testing {
namespace {

// Sets of a given number of actions; draws nothing.
class CountingRoleDrawer final : public RoleSpriteDrawer {
public:
	void Draw(const RoleSpriteDraw &, const RoleColourDigits &, std::int32_t, std::int32_t) override { }
	// The last model of a set is its count less one: 3 for "001", 2 for "004h" and 1 for "005h".
	// The arrow test expects just these numbers as wrap targets, so a changed count has to be
	// changed there too.
	std::uint32_t ActionCount(std::string_view set) const override
	{
		if (set == "001") return 4;
		if (set == "004h") return 3;
		if (set == "005h") return 2;
		return 0;
	}
};

class WizardTest : public LoginTest {
protected:
	// The record has to be written to disk before ReadFile, which fills the table that the
	// program-wide FNpc then points at. "Guard" is the name the refusal test types in.
	void SetUp() override
	{
		LoginTest::SetUp();
		std::vector<rNpcRec> records(1);
		records[0].Id = 10001;
		records[0].Name = "Guard";
		test::WriteTable(dir, TFNpc::Spec, records);
		ASSERT_TRUE(npcs.ReadFile());
		FNpc = &npcs;
		SetRoleSpriteDrawer(&drawer);
	}
	// Both program-wide pointers aim at members of this fixture, so they are cleared before the
	// object dies; otherwise the next test would start with dangling pointers.
	void TearDown() override
	{
		SetRoleSpriteDrawer(nullptr);
		FNpc = nullptr;
		LoginTest::TearDown();
	}
	// Shown, the name taken as accepted (nothing in the client sets it), on the page given.
	void ToPage(std::int32_t page)
	{
		// Show puts the wizard back on page 0, which is where the loop below starts counting. The
		// name goes in afterwards because the choices, the name box among them, are reset on a new
		// show.
		wizard.Show();
		wizard.NameBox->SetText("Hero");
		wizard.NameAccepted = 1;
		for (std::int32_t p = 0; p < page; ++p) {
			// Page 2 refuses to turn while points are left. One point to each of the six stats
			// takes FreePoints from 6 to 0, so ToPage(3) gets through and leaves every stat at 1.
			if (p == 2)
				for (std::size_t k = 0; k < TPulvi_mansel::StatCount; ++k)
					wizard.StatGiveClick(k);
			wizard.NextClick();
		}
		// A fatal assertion in a helper returns from the helper alone; the calling test still runs
		// on with the wrong page.
		ASSERT_EQ(wizard.Page, page);
	}
	// Boxes 0 and 1 hold the password and its repeat, 2 and 3 the deletion password and its
	// repeat.
	void FillPasswords(std::string_view a, std::string_view b, std::string_view c, std::string_view d)
	{
		wizard.PasswordBoxes[0]->Text = a;
		wizard.PasswordBoxes[1]->Text = b;
		wizard.PasswordBoxes[2]->Text = c;
		wizard.PasswordBoxes[3]->Text = d;
	}
	// Returns the notices gathered since the start of the test, not since the last call, so later
	// expectations have to count the earlier ones. The duration of each is checked on the way,
	// with EXPECT because ASSERT cannot be used in a function that returns a value.
	std::vector<std::string> NoticeTexts() const
	{
		std::vector<std::string> texts;
		for (const auto &[text, ms] : host.notices) {
			EXPECT_EQ(ms, 2000) << text;
			texts.push_back(text);
		}
		return texts;
	}

	// Members are destroyed in reverse order, so the wizard goes before the drawer and the table
	// it may use.
	TFNpc npcs;
	CountingRoleDrawer drawer;
	TPulvi_mansel wizard;
};

TEST_F(WizardTest, CreatedHiddenWithTheFirstChoicesHeldDown)
{
	EXPECT_FALSE(wizard.Visible);
	EXPECT_EQ(wizard.Page, 0);
	EXPECT_EQ(wizard.FreePoints, 6);
	// The first style button is held down while the number is still 0. A reset sets the number to
	// 1, and a click on row k sets k + 1.
	EXPECT_EQ(wizard.Style, 0);
	EXPECT_EQ(wizard.Preview->Figure.bodyType, 1);
	EXPECT_TRUE(wizard.ModelButtons[0]->Sticky);
	EXPECT_TRUE(wizard.PartButtons[0]->Sticky);
	EXPECT_TRUE(wizard.StyleButtons[0]->Sticky);
	EXPECT_FALSE(wizard.ModelButtons[4]->Visible);
	for (TJarvo_GrBasic *widget :
	    std::initializer_list<TJarvo_GrBasic *> { wizard.PartButtons[0], wizard.ZoomButton, wizard.DefaultButton,
	        wizard.ColourArrows[0], wizard.StyleButtons[0], wizard.StatGiveButtons[0], wizard.PasswordBoxes[0] })
		EXPECT_FALSE(widget->Visible) << widget->PicName;
	EXPECT_EQ(wizard.ColourCode1, 444444444);
	// The last three figures come from digits 24..26, which the first model sets to 2; the rest
	// stand at the default 4.
	EXPECT_EQ(wizard.ColourCode2, 444444222);
}

// Without NameAccepted a passing name gives a request instead of a page turn, so the page and the
// background stay where they are however often Next is clicked.
TEST_F(WizardTest, TheNameIsCheckedOnPageZeroAndAskedForWithTheCreationWindowsName)
{
	wizard.Show();
	EXPECT_TRUE(wizard.Visible);
	EXPECT_TRUE(wizard.NameBox->Visible);
	wizard.NextClick();
	// An NPC's name in its own letter case, and a name the filter refuses.
	for (const char *refused : { "Guard", "Badword" }) {
		wizard.NameBox->SetText(refused);
		wizard.NextClick();
	}
	EXPECT_EQ(NoticeTexts(),
	    (std::vector<std::string> { "Enter a name", "Name contains illegal words", "Name contains illegal words" }));
	// Refused names must stop before the connection: three clicks, three notices, no body sent.
	EXPECT_TRUE(sink.bodies.empty());

	// A passing name asks the server each time and stays: nothing accepts it here. The body
	// is the creation window's.
	creation.NameEditor->SetText("Other");
	// Differs from the record "Guard" in one letter's case and passes, so the NPC names are
	// compared case-sensitively.
	wizard.NameBox->SetText("guard");
	wizard.NextClick();
	wizard.NextClick();
	EXPECT_EQ(sink.bodies.size(), 2u);
	EXPECT_EQ(LastSent(), test::ToHex(std::string("\x09\x02", 2) + "Other"));
	EXPECT_EQ(wizard.Page, 0);
	EXPECT_EQ(host.backgroundSteps, 0);
	EXPECT_EQ(host.notices.size(), 3u);
}

TEST_F(WizardTest, NextWalksThePagesAndTheFinishAsksForTheCreation)
{
	ToPage(1);
	// The background moves one step for each page turned forward: 1 here, 3 on page 3 and 4 after
	// the finish. Refused clicks add none.
	EXPECT_EQ(host.backgroundSteps, 1);
	EXPECT_EQ(wizard.RoleName, "Hero");
	EXPECT_EQ(wizard.PicName, "form_NewRole_2");
	EXPECT_FALSE(wizard.NameBox->Visible);
	EXPECT_TRUE(wizard.PartButtons[4]->Visible);
	EXPECT_TRUE(wizard.Preview->Visible);
	wizard.NextClick();
	EXPECT_EQ(wizard.Page, 2);
	EXPECT_EQ(wizard.PicName, "form_NewRole_4");
	EXPECT_TRUE(wizard.StatTakeButtons[5]->Visible);
	EXPECT_FALSE(wizard.PartButtons[0]->Visible);
	// One point spent leaves five, so Next is refused; the five given to stat 1 below bring the
	// rest to 0. The points need not be spread over the stats.
	wizard.StatGiveClick(0);
	wizard.NextClick();
	EXPECT_EQ(NoticeTexts(), std::vector<std::string> { "Stats pts not spent" });
	EXPECT_EQ(wizard.Page, 2);
	for (int i = 0; i < 5; ++i)
		wizard.StatGiveClick(1);
	wizard.NextClick();
	EXPECT_EQ(wizard.Page, 3);
	EXPECT_EQ(wizard.PicName, "form_NewRole_5");
	EXPECT_FALSE(wizard.Preview->Visible);
	EXPECT_TRUE(wizard.PasswordBoxes[3]->Visible);
	EXPECT_EQ(host.backgroundSteps, 3);

	// All four empty: nothing at all.
	wizard.NextClick();
	// The count is still the one from the stat refusal: four empty boxes hold the page without a
	// notice.
	EXPECT_EQ(host.notices.size(), 1u);
	EXPECT_EQ(wizard.Page, 3);
	EXPECT_TRUE(sink.bodies.empty());

	FillPasswords("abc123", "abc123", "xyz789", "xyz789");
	// The name box is hidden on this page but is read again at the finish, so RoleName changes
	// from "Hero" to "Heroine".
	wizard.NameBox->SetText("Heroine");
	wizard.NextClick();
	EXPECT_EQ(wizard.Page, 4);
	EXPECT_FALSE(wizard.Visible);
	EXPECT_EQ(wizard.RoleName, "Heroine");
	EXPECT_EQ(host.backgroundSteps, 4);
	ASSERT_EQ(sink.bodies.size(), 1u);
	// LastSent gives hex with a space between bytes, so five characters are the first two bytes of
	// the request.
	EXPECT_EQ(LastSent().substr(0, 5), "09 01");
	EXPECT_EQ(wizard.ColourCode1, 444444444);
	EXPECT_EQ(wizard.ColourCode2, 444444222); // "Boy" sets digits 24..26 to 2
}

TEST_F(WizardTest, ThePasswordChecksApplyInTheirOrder)
{
	// The refusal has three outcomes: no value lets the wizard go on, an empty text refuses
	// silently, and other text is refused with that notice.
	struct Case {
		std::array<std::string_view, 4> boxes;
		std::optional<std::string_view> refusal;
	};
	// Each row breaks an earlier rule than the one below could report. Four empty boxes come
	// first, then a mismatch in either pair, then an empty pair, then the lengths. So "abc"
	// against "" is a mismatch although "abc" is also too short. Lengths 6 to 10 pass; 5 and 11 do
	// not.
	const Case cases[] = {
		{ { "", "", "", "" }, std::string_view {} },
		{ { "abcdef", "", "", "" }, "Pass not match" },
		{ { "abcdef", "abcdeg", "", "" }, "Pass not match" },
		{ { "abcdef", "abcdef", "abc", "" }, "Pass not match" },
		{ { "", "", "abcdef", "abcdef" }, "Set pass field empty" },
		{ { "abcdef", "abcdef", "", "" }, "Set del pass empty" },
		{ { "abcde", "abcde", "abcde", "abcde" }, "Passwords must be 6+ chars" },
		{ { "abcdef", "abcdef", "abc", "abc" }, "Passwords must be 6+ chars" },
		{ { "abcdefghijk", "abcdefghijk", "abcdef", "abcdef" }, "Passwords can't exceed 10 ch" },
		{ { "abcdef", "abcdef", "abcdefghij", "abcdefghij" }, std::nullopt },
	};
	for (const Case &c : cases)
		EXPECT_EQ(WizardPasswordRefusal(c.boxes), c.refusal)
		    << c.boxes[0] << "|" << c.boxes[1] << "|" << c.boxes[2] << "|" << c.boxes[3];

	// Through the window: the notice shows and the page stays.
	ToPage(3);
	FillPasswords("abcde", "abcde", "abcde", "abcde");
	wizard.NextClick();
	// The single notice also shows that ToPage(3) walked the pages without a refusal.
	EXPECT_EQ(NoticeTexts(), std::vector<std::string> { "Passwords must be 6+ chars" });
	EXPECT_EQ(wizard.Page, 3);
	EXPECT_TRUE(sink.bodies.empty());
}

TEST_F(WizardTest, EnterInThePasswordBoxesStepsOnAndTheLastOneRunsNext)
{
	ToPage(3);
	EXPECT_EQ(wizard.CurrentBox, 0u);
	// Moves the current box to 2, so one step reaches 3, the last. The next step runs Next with
	// the filled boxes and returns the current box to 0.
	wizard.BoxClick(2);
	wizard.NextBox();
	EXPECT_EQ(wizard.CurrentBox, 3u);
	FillPasswords("abcdef", "abcdef", "ghijkl", "ghijkl");
	wizard.NextBox();
	EXPECT_EQ(wizard.CurrentBox, 0u);
	EXPECT_EQ(wizard.Page, 4);
	EXPECT_EQ(LastSent().substr(0, 5), "09 01");
}

TEST_F(WizardTest, ColourCodesFollowTheModelAndTheColourParts)
{
	ToPage(1);
	// "Boy" (held down) keeps digits 24..26 at 2; the fifth part shows them.
	wizard.ColourPartClick(4);
	// The sliders hold the levels of the current part. The parts 0 to 3 start at digits 3, 6, 9
	// and 12, but the fifth starts at 24.
	EXPECT_EQ(wizard.Sliders, (std::array<std::int32_t, 3> { 2, 2, 2 }));
	EXPECT_TRUE(wizard.PartButtons[4]->Sticky);
	EXPECT_FALSE(wizard.PartButtons[0]->Sticky);
	// Levels stop at 0 and 9.
	for (int i = 0; i < 4; ++i)
		wizard.LowerRed();
	for (int i = 0; i < 9; ++i)
		wizard.RaiseBlue();
	wizard.RaiseGreen();
	// From 2, 2, 2: four steps down stop red at 0 after two, nine steps up stop blue at 9 after
	// seven, and green goes to 3.
	EXPECT_EQ(wizard.Sliders, (std::array<std::int32_t, 3> { 0, 3, 9 }));
	// Another part loads its own levels; coming back loads the stored ones.
	wizard.ColourPartClick(1);
	EXPECT_EQ(wizard.Sliders, (std::array<std::int32_t, 3> { 4, 4, 4 }));
	wizard.RaiseRed();
	wizard.ColourPartClick(4);
	EXPECT_EQ(wizard.Sliders, (std::array<std::int32_t, 3> { 0, 3, 9 }));
	// A reference into the live figure, so the checks after the reset and after the model change
	// read the current digits.
	const RoleColourDigits &digits = wizard.Preview->Figure.digits;
	EXPECT_EQ(digits[6], 5);
	EXPECT_EQ(digits[24], 0);
	EXPECT_EQ(digits[26], 9);

	// Default: every digit 4 but 24..26 under "Boy"; the current part stays.
	wizard.ResetColours();
	EXPECT_EQ(wizard.CurrentPart, 4u);
	// The reset sets the sliders to 4 directly and does not load them from the part's digits: red
	// reads 4 while digit 24 is 2.
	EXPECT_EQ(wizard.Sliders, (std::array<std::int32_t, 3> { 4, 4, 4 }));
	EXPECT_EQ(digits[24], 2);
	EXPECT_EQ(digits[6], 4);

	// Back to page 0 and another model: both codes 444444444 until a colour changes.
	wizard.BackClick();
	// Choosing a model rewrites digits 24..26 too: leaving the first model takes them from 2 back
	// to 4.
	wizard.ModelButtonClick(1);
	EXPECT_EQ(wizard.Preview->Figure.bodyType, 2);
	EXPECT_EQ(digits[24], 4);
	wizard.NameAccepted = 1; // page 0 cleared it
	wizard.NextClick();
	wizard.ColourPartClick(0);
	wizard.RaiseRed(); // digit 3
	wizard.ColourPartClick(3);
	wizard.LowerBlue(); // digit 14
	wizard.NextClick();
	for (std::size_t k = 0; k < TPulvi_mansel::StatCount; ++k)
		wizard.StatGiveClick(k);
	wizard.NextClick();
	FillPasswords("abcdef", "abcdef", "ghijkl", "ghijkl");
	wizard.NextClick();
	EXPECT_EQ(wizard.Page, 4);
	// Digit 3 went from 4 to 5 and is the fourth figure of the first code. Digit 14 went from 4 to
	// 3 and is the sixth figure of the second, which starts at digit 9.
	EXPECT_EQ(wizard.ColourCode1, 444544444);
	EXPECT_EQ(wizard.ColourCode2, 444443444);
}

// The given points and FreePoints add up to 6 throughout. The seventh give finds no free point and
// changes nothing.
TEST_F(WizardTest, StatPointsStayWithinTheSixToGive)
{
	ToPage(2);
	for (int i = 0; i < 7; ++i)
		wizard.StatGiveClick(0);
	EXPECT_EQ(wizard.StatPoints[0], 6);
	EXPECT_EQ(wizard.FreePoints, 0);
	// Stat 3 has nothing to take. The points are unsigned bytes, so a step below 0 would wrap to
	// 255 and also hand out a free point.
	wizard.StatTakeClick(3);
	EXPECT_EQ(wizard.StatPoints[3], 0);
	EXPECT_EQ(wizard.FreePoints, 0);
	for (int i = 0; i < 2; ++i)
		wizard.StatTakeClick(0);
	wizard.StatGiveClick(5);
	EXPECT_EQ(wizard.StatPoints[0], 4);
	EXPECT_EQ(wizard.StatPoints[5], 1);
	// Two taken from the six of stat 0 free two points, and one goes to stat 5: 4 + 1 + 1 = 6.
	EXPECT_EQ(wizard.FreePoints, 1);
	// Out of range rows change nothing.
	wizard.StatGiveClick(6);
	wizard.StatTakeClick(6);
	// One point was still free, so a give for row 6 that was not turned away would show here as 0.
	EXPECT_EQ(wizard.FreePoints, 1);

	wizard.StyleClick(2);
	EXPECT_EQ(wizard.Style, 3);
	EXPECT_TRUE(wizard.StyleButtons[2]->Sticky);
	EXPECT_FALSE(wizard.StyleButtons[0]->Sticky);
	EXPECT_EQ(wizard.StyleButtons[1]->Hint, "Recovery and assist");
}

TEST_F(WizardTest, TheModelArrowsWrapOverTheirSpriteSets)
{
	wizard.Show();
	struct Case {
		std::size_t model; // the model button
		std::uint8_t bodyType;
		bool head; // the head model steps, else the body model
		int last; // the set's actions - 1
	};
	for (const Case c : { Case { 2, 3, true, 2 }, Case { 3, 4, true, 1 }, Case { 4, 0, false, 3 } }) {
		// The click also puts both models back to 0. Each round leaves its model at 1, and the
		// next round's first step counts on starting from 0.
		wizard.ModelButtonClick(c.model);
		RoleFigure &figure = wizard.Preview->Figure;
		ASSERT_EQ(figure.bodyType, c.bodyType);
		// Reads the figure at each call, so the value follows the arrows.
		const auto value = [&] { return c.head ? int { figure.headModel } : int { figure.bodyModel }; };
		// The right arrow steps down and the left one up. With the three actions of "004h" the
		// values run 0, 2, 0, 1.
		wizard.RightArrowClick();
		EXPECT_EQ(value(), c.last) << int { c.bodyType };
		wizard.LeftArrowClick();
		EXPECT_EQ(value(), 0) << int { c.bodyType };
		wizard.LeftArrowClick();
		EXPECT_EQ(value(), c.last == 0 ? 0 : 1) << int { c.bodyType };
		// The model that the body type does not step must stay untouched.
		EXPECT_EQ(c.head ? figure.bodyModel : figure.headModel, 0);
	}
	// Body types 1 and 2 have no models to step.
	wizard.ModelButtonClick(0);
	wizard.LeftArrowClick();
	wizard.RightArrowClick();
	EXPECT_EQ(wizard.Preview->Figure.headModel, 0);
	EXPECT_EQ(wizard.Preview->Figure.bodyModel, 0);
	// A set that is not loaded keeps the model at 0.
	SetRoleSpriteDrawer(nullptr);
	// The drawer was removed after the wizard was built, so the action count is asked for at the
	// click and not kept from construction.
	wizard.ModelButtonClick(2);
	wizard.RightArrowClick();
	EXPECT_EQ(wizard.Preview->Figure.headModel, 0);
}

TEST_F(WizardTest, ZoomSurvivesLeavingThePageAResetAndANewShow)
{
	ToPage(1);
	wizard.ZoomClick();
	EXPECT_EQ(wizard.PicName, "form_NewRole_3");
	EXPECT_EQ(wizard.ZoomButton->PicName, "btn_ZoomOut");
	EXPECT_FALSE(wizard.Preview->Visible);
	// Zooming swaps the page picture and hides the preview. Leaving page 1 and returning has to
	// rebuild that look from Zoomed, not from the defaults of the page.
	wizard.NextClick();
	wizard.BackClick();
	EXPECT_EQ(wizard.PicName, "form_NewRole_3");
	EXPECT_FALSE(wizard.Preview->Visible);
	wizard.ResetChoices();
	wizard.Hide();
	ToPage(1);
	// The reset, the hiding and the new show all leave Zoomed at 1, so page 1 opens zoomed.
	EXPECT_EQ(wizard.Zoomed, 1);
	EXPECT_EQ(wizard.PicName, "form_NewRole_3");
	wizard.ZoomClick();
	EXPECT_EQ(wizard.PicName, "form_NewRole_2");
	EXPECT_EQ(wizard.ZoomButton->PicName, "btn_ZoomIn");
	EXPECT_TRUE(wizard.Preview->Visible);
}

TEST_F(WizardTest, CancelStepsBackAndLeavesFromPageZero)
{
	ToPage(1);
	wizard.ModelButtonClick(2); // kept across page 0
	wizard.ColourPartClick(2);
	wizard.RaiseRed();
	wizard.BackClick();
	EXPECT_EQ(wizard.Page, 0);
	// Going back withdraws the acceptance, so the name needs accepting again before Next turns the
	// page, though its text is kept.
	EXPECT_EQ(wizard.NameAccepted, 0);
	EXPECT_EQ(wizard.PicName, "form_NewRole_1");
	EXPECT_EQ(wizard.Preview->Figure.bodyType, 3);
	EXPECT_EQ(wizard.Preview->Figure.digits[9], 4); // the colours reset
	EXPECT_EQ(wizard.NameBox->Text, "Hero");
	EXPECT_TRUE(wizard.NameBox->Visible);
	EXPECT_FALSE(wizard.PartButtons[0]->Visible);
	EXPECT_TRUE(sink.bodies.empty());

	// Hidden first, so that its being visible below can be put down to BackClick.
	characters.Hide();
	wizard.BackClick();
	EXPECT_FALSE(wizard.Visible);
	EXPECT_EQ(wizard.Page, 0);
	EXPECT_EQ(LastSent(), "3F 03");
	EXPECT_TRUE(characters.Visible);
	EXPECT_EQ(characters.Door.State, 1);
}

TEST_F(WizardTest, TheDrawingPassShowsTheFirstFourModelsOnPageZeroOnly)
{
	wizard.Show();
	// Show alone leaves the model buttons hidden; the drawing pass sets their visibility from the
	// page. A test that clicks one by pointer has to draw a frame first.
	EXPECT_FALSE(wizard.ModelButtons[2]->Visible);
	wizard.Draw();
	for (std::size_t k = 0; k < 4; ++k)
		EXPECT_TRUE(wizard.ModelButtons[k]->Visible) << k;
	EXPECT_FALSE(wizard.ModelButtons[4]->Visible);
	wizard.NameBox->SetText("Hero");
	wizard.NameAccepted = 1;
	wizard.NextClick();
	wizard.Draw();
	for (std::size_t k = 0; k < 4; ++k)
		EXPECT_FALSE(wizard.ModelButtons[k]->Visible) << k;
}

TEST_F(WizardTest, ShowAndTheWorldEntryResetTheChoices)
{
	ToPage(3);
	wizard.ZoomClick();
	FillPasswords("abcdef", "x", "y", "z");
	wizard.StyleClick(3);
	wizard.ModelButtonClick(3);
	// Takes no argument and still reaches this fixture's wizard. It clears the choices and boxes
	// but leaves the page and RoleName alone.
	ResetNewCharacterWizard();
	EXPECT_EQ(wizard.Page, 3); // the page is not touched
	EXPECT_EQ(wizard.NameBox->Text, "");
	for (TJarvo_Editor *box : wizard.PasswordBoxes)
		EXPECT_EQ(box->Text, "");
	EXPECT_EQ(wizard.Preview->Figure.bodyType, 1);
	EXPECT_TRUE(wizard.ModelButtons[0]->Sticky);
	EXPECT_FALSE(wizard.ModelButtons[3]->Sticky);
	EXPECT_EQ(wizard.Style, 1);
	EXPECT_EQ(wizard.FreePoints, 6);
	EXPECT_EQ(wizard.StatPoints, (std::array<std::uint8_t, 6> {}));
	EXPECT_EQ(wizard.CurrentPart, 0u);
	// The first model is chosen again, so its 2s return as well.
	EXPECT_EQ(wizard.Preview->Figure.digits[24], 2);
	EXPECT_EQ(wizard.RoleName, "Hero");

	wizard.Show();
	EXPECT_EQ(wizard.Page, 0);
	EXPECT_EQ(wizard.PicName, "form_NewRole_1");
}

} // namespace
} // namespace orvel::login::testing

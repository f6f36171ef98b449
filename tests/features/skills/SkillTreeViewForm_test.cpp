// The skill tree view: the line file and what its lines draw, the page and sheet rules,
// the cell layout; and forgetting a skill with a forget card.
#include <gtest/gtest.h>

#include "SkillsTestSupport.h"
#include "data/TFSkillMenu.h"
#include "features/skills/SkillTreeViewForm.h"
#include "net/Kestu_Connect_Send_Assorted.h"
#include "support/FixtureSkillLines.h"

namespace orvel {
namespace {

using test::SkMenuLineRecord;

// Records fill Lines from index 1. A record of kind 0 still takes its place and is counted, a
// partial record at the end is dropped, and reading stops at 1000. Places after the last record
// keep kind 0.
TEST(SkMenuLineFile, RecordsKeepTheirPlacesAndTheCountIsBounded)
{
	struct Case {
		const char *what;
		std::string bytes;
		std::int32_t count;
		std::int32_t kindOfLine2, kindOfLine3;
	};
	std::string many;
	// The running number goes into the third field, so the records differ while their kind stays
	// the same.
	for (int n = 0; n < 1005; ++n)
		many += SkMenuLineRecord(4, 1, n, 0, 1, 1, 0);
	const Case cases[] = {
		{ "kind 0 in the middle", SkMenuLineRecord(1, 1, 0, 0, 1, 1, 0) + SkMenuLineRecord(0, 9, 9, 9, 1, 1, 0)
		      + SkMenuLineRecord(3, 2, 5, 6, 1, 1, 1), 3, 0, 3 },
		{ "a tail shorter than a record", SkMenuLineRecord(1, 1, 0, 0, 1, 1, 0) + SkMenuLineRecord(2, 1, 0, 0, 1, 1, 0) + "1234567",
		    2, 2, 0 },
		{ "over a thousand records", many, 1000, 4, 4 },
		{ "empty", "", 0, 0, 0 },
	};
	for (const Case &c : cases) {
		const SkMenuLineTable t = ParseSkMenuLines(c.bytes);
		EXPECT_EQ(t.LineCount, c.count) << c.what;
		EXPECT_EQ(t.Lines[3].Kind, c.kindOfLine3) << c.what;
		EXPECT_EQ(t.Lines[2].Kind, c.kindOfLine2) << c.what;
	}
	// Checks the fields one by one: -5 must keep its sign, and 600 needs more than one byte.
	const SkMenuLineTable t = ParseSkMenuLines(SkMenuLineRecord(3, 2, -5, 600, 4, 6, 2));
	EXPECT_EQ(t.Lines[1], (rSkMenuLineRec { 3, 2, -5, 600, 4, 6, 2 }));
}

// A run repeats its piece every 10 pixels, down for kind 2 and right for kind 3, while a label
// repeats in place. Forget mode takes the pictures ending in d, and a vertical run with arrow 1
// then loses its arrowhead. The order of the pieces counts as well: with arrow 2 the head comes
// right after the first piece.
TEST(SkMenuLineFile, LinesDrawTheirPiecesAndTheArrowheadOfTheirMode)
{
	using P = SkMenuLinePiece;
	struct Case {
		const char *what;
		rSkMenuLineRec line;
		bool forget;
		std::vector<P> pieces;
		// The line's Arrow after the call. The out-of-range 5 is set to 0 in the record itself,
		// even for a kind that draws nothing, while valid values stay.
		std::uint8_t arrowAfter;
	};
	const Case cases[] = {
		{ "vertical run, arrow 1", { 2, 3, 100, 40, 1, 1, 1 }, false,
		    { { "Icon_Arrow_9", 100, 40 }, { "Icon_Arrow_9", 100, 50 }, { "Icon_Arrow_9", 100, 60 },
		        { "Icon_Arrow_2", 100, 45 } },
		    1 },
		{ "vertical run, arrow 1 in forget mode", { 2, 2, 100, 40, 1, 1, 1 }, true,
		    { { "Icon_Arrow_9d", 100, 40 }, { "Icon_Arrow_9d", 100, 50 } }, 1 },
		{ "horizontal run, arrow 2 in forget mode", { 3, 2, 10, 20, 1, 1, 2 }, true,
		    { { "Icon_Arrow_10d", 10, 20 }, { "Icon_Arrow_3d", 10, 20 }, { "Icon_Arrow_10d", 20, 20 } }, 2 },
		{ "horizontal run, arrow 1", { 3, 1, 10, 20, 1, 1, 1 }, false,
		    { { "Icon_Arrow_10", 10, 20 }, { "Icon_Arrow_1", 15, 20 } }, 1 },
		{ "vertical run, arrow 2 in forget mode", { 2, 1, 7, 30, 1, 1, 2 }, true,
		    { { "Icon_Arrow_9d", 7, 30 }, { "Icon_Arrow_4d", 7, 25 } }, 2 },
		{ "arrow 5 is reset", { 2, 1, 7, 30, 1, 1, 5 }, false, { { "Icon_Arrow_9", 7, 30 } }, 0 },
		{ "a label, same in both modes", { 4, 2, 7, 30, 1, 1, 1 }, true,
		    { { "Icon_SkMenuSkill", 7, 30 }, { "Icon_SkMenuSkill", 7, 30 } }, 1 },
		{ "forget mode's single arrow picture", { 1, 1, 0, 0, 1, 1, 0 }, true, { { "Icon_Arrow_StdL", 0, 0 } }, 0 },
		{ "an unknown kind", { 11, 2, 7, 30, 1, 1, 0 }, false, {}, 0 },
		{ "an unknown kind's arrow 5 is reset too", { 11, 2, 7, 30, 1, 1, 5 }, false, {}, 0 },
		{ "a run from the edge of the range stays at it", { 2, 2, 0, 2147483640, 1, 1, 1 }, false,
		    { { "Icon_Arrow_9", 0, 2147483640 }, { "Icon_Arrow_9", 0, 2147483647 }, { "Icon_Arrow_2", 0, 2147483645 } },
		    1 },
	};
	for (const Case &c : cases) {
		// The call may change the line, and the cases are const, so it works on a copy.
		rSkMenuLineRec line = c.line;
		EXPECT_EQ(SkMenuLinePieces(line, c.forget), c.pieces) << c.what;
		EXPECT_EQ(line.Arrow, c.arrowAfter) << c.what;
	}
}

class SkillTreeViewTest : public test::SkillsTest {
protected:
	// Words 2 to 5 are row, column, sheet and element, word 6 the owner and word 7 a requirement.
	// Words 9 to 12 give a second place as row, column, sheet and page. Storm's 3, 2, 1, 2 thus
	// means row 3, column 2, sheet 1 of page 2.
	SkillTreeViewTest()
	{
		SkillMenuEntries = {};
		// Page 1 sheet 1: Fireball and the lowered 12406; Frost needs Mend; page 2 sheet 1 by
		// words 9..12: Storm; a partner's skill (owner word).
		const auto entry = [](std::size_t e, std::uint16_t skill, std::array<std::uint16_t, 14> w) {
			// Overwrites whatever the list holds at position 1, so the lists below carry a 0
			// there.
			w[1] = skill;
			SkillMenuEntries[e].Words = w;
		};
		entry(1, 12101, { 0, 0, 1, 1, 1, 1 });
		entry(2, 12406, { 0, 0, 1, 2, 1, 1 });
		entry(3, 12102, { 0, 0, 2, 1, 1, 1, 0, 12103 });
		entry(4, 12105, { 0, 0, 0, 0, 0, 1, 0, 0, 0, 3, 2, 1, 2 });
		entry(5, 12104, { 0, 0, 1, 3, 1, 1, 12009 });
		SkillMenuEntryCount = 5;
		player->Kind = KindLocalPlayer;
		player->Element = 1;
		// Mend is Frost's requirement. With grade 0 here, Frost is learned on an unlearned
		// requirement, the case that separates the layout from the grade pass.
		player->LearnedSkills[103][0] = 0;
		handler.AddWindow(form = new TSkillTreeViewForm());
	}
	std::string Dump() const { return test::Described(*form); }
	test::ScopedSkillMenuEntries entries;
	TSkillTreeViewForm *form = nullptr;
};

// The partner's skill in entry 5 would stand at 116,73 on this sheet but is left out because of
// its owner word. Storm has no first place, so it appears on page 2 alone.
TEST_F(SkillTreeViewTest, PagesPlaceTheirEntriesAndTheGradePassShowsEveryLearnedSkill)
{
	form->Show();
	form->RefreshGrades();
	EXPECT_EQ(Dump(),
	    "skill-tree-view mode 0 page 1 sheet 1/4 picture Form_SkFormFire lines 0\n"
	    "skill-tree-view-cell 12101 at 36,73 learned 2\n"
	    "skill-tree-view-cell 12406 at 76,90\n" // 17 lower; not learned
	    "skill-tree-view-cell 12102 at 36,107 learned 2\n"); // its requirement is not learned
	EXPECT_EQ(form->IconCells[1]->PicName, "Icon_sk101s_g");
	EXPECT_EQ(form->LearnedCells[1]->PicName, "BtnSk12101");
	// Laying out again hides Frost's button, which the earlier RefreshGrades had shown. The layout
	// looks at requirements and the grade pass only at the skill's own grade, so the pass has to
	// follow each layout.
	form->LayoutCells();
	EXPECT_FALSE(form->LearnedCells[3]->Visible); // the layout alone hides it
	form->SelectPage(2);
	form->RefreshGrades();
	EXPECT_EQ(Dump(),
	    "skill-tree-view mode 0 page 2 sheet 1/1 picture Form_SkFormFire lines 0\n"
	    "skill-tree-view-cell 12105 at 76,141 learned 2\n");
}

// The cell is 30 wide. The offset is half the difference in width, rounded toward zero and
// negative for narrower and wider pictures alike: 21 gives 9 / 2 = 4, so -4, and 40 gives -5. A
// missing picture counts as width 0, hence -15.
TEST_F(SkillTreeViewTest, ALowerCellsNamePictureStartsHalfItsWidthsDifferenceLeftOfTheCell)
{
	struct Case {
		std::uint16_t skill;
		std::int32_t width; // 0: no picture
		std::int32_t offset;
	};
	const Case cases[] = {
		{ 1, 30, 0 },
		{ 2, 20, -5 },
		{ 3, 40, -5 },
		{ 4, 21, -4 },
		{ 5, 39, -4 },
		{ 6, 0, -15 },
	};
	TSkillTreeView &cell = *form->LearnedCells[1];
	for (const Case &c : cases) {
		if (c.width != 0) SolidPic("SkName" + std::to_string(c.skill), c.width, 4, 0xFFFF);
		// A value no case expects, so an offset left untouched would be noticed.
		cell.NameOffsetX = 99;
		cell.SetNamePicture(c.skill);
		EXPECT_EQ(cell.NameOffsetX, c.offset) << "width " << c.width;
	}
}

// The steps run on one form, and the sheet carries over. Choosing page 1 again keeps it: from 4,
// two ups give 2. Choosing page 5 again starts over, so the up click in the last step finds sheet
// 1, where a kept 3 would have become 2.
TEST_F(SkillTreeViewTest, SheetsStayWithinTheirPage)
{
	struct Step {
		std::uint8_t page;
		int downs, ups;
		std::uint8_t sheet;
	};
	// Choosing a page other than 1 starts it on sheet 1.
	const Step steps[] = { { 1, 5, 0, 4 }, { 1, 0, 2, 2 }, { 1, 0, 3, 1 }, { 3, 1, 0, 1 }, { 5, 4, 0, 3 }, { 5, 0, 1, 1 } };
	form->Show();
	for (const Step &s : steps) {
		form->SelectPage(s.page);
		for (int i = 0; i < s.downs; ++i)
			form->SheetDownClick();
		for (int i = 0; i < s.ups; ++i)
			form->SheetUpClick();
		EXPECT_EQ(form->Sheet, s.sheet) << "page " << int(s.page);
		// Ties the expected numbers to the form's own limit: 4 sheets on page 1, 1 on page 3 and 3
		// on page 5.
		EXPECT_LE(form->Sheet, TSkillTreeViewForm::SheetsOfPage(s.page));
	}
	form->SelectPage(1);
	form->SheetDownClick();
	form->SelectPage(3); // another page goes back to sheet 1
	EXPECT_EQ(form->Sheet, 1);
}

// Neighbouring buttons overlap by 26 pixels: button 1 covers 138 to 224 and button 2 starts at
// 198. At x 200 the answer therefore depends on which page is shown, 2 in the first case and 1 in
// the last.
TEST_F(SkillTreeViewTest, TheShownPageMarkTakesTheClicksOverItsNeighboursButtons)
{
	form->Show();
	// Page n's button spans x 138 + 60 (n - 1) .. +86: x 200 is on buttons 1 and 2, x 270 on 2 and 3.
	struct Case {
		std::uint8_t shown;
		std::int32_t x;
		std::uint8_t page;
	};
	const Case cases[] = {
		{ 2, 200, 2 }, // the mark of page 2 over the right of button 1
		{ 3, 270, 3 },
		{ 2, 150, 1 }, // button 1 alone
		{ 1, 200, 1 }, // mark 1 over the left of button 2
	};
	for (const Case &c : cases) {
		form->SelectPage(c.shown);
		// Where the page is expected not to change, a click that hit nothing would pass too, so
		// the mark must be there first.
		ASSERT_TRUE(form->PageMarks[c.shown]->Visible);
		ClickAt(form->Left + c.x, form->Top + 20);
		EXPECT_EQ(form->Page, c.page) << "page " << int(c.shown) << " shown, x " << c.x;
	}
}

// Exactly one sound, the release one, means that pressing is silent. The mark of the page already
// shown sounds as well, though the page does not change.
TEST_F(SkillTreeViewTest, PageMarksAndButtonsSoundOnReleaseAndNeverTakeTheFocus)
{
	form->Show();
	struct Case {
		std::int32_t x;
		std::uint8_t page;
	};
	// With page 2 shown, x 150 is on button 1 alone and x 200 on the mark of page 2.
	for (const Case c : { Case{ 150, 1 }, Case{ 200, 2 } }) {
		// The first case ends on page 1, so page 2 is chosen again. The sounds are cleared after
		// that, leaving those of the click.
		form->SelectPage(2);
		sounds.clear();
		ClickAt(form->Left + c.x, form->Top + 20);
		ASSERT_EQ(form->Page, c.page) << "x " << c.x;
		ASSERT_EQ(sounds.size(), 1u) << "x " << c.x;
		EXPECT_EQ(sounds[0].first, std::string(ReleaseSoundFile)) << "x " << c.x;
	}
	for (std::uint8_t n = 1; n <= 6; ++n) {
		EXPECT_FALSE(form->PageMarks[n]->FocusCandidate) << "mark " << int(n);
		EXPECT_FALSE(form->PageButtons[n]->FocusCandidate) << "button " << int(n);
	}
}

// Forget mode decides the picture before the element is looked at. Show picks it anew each time,
// even on a form that is already visible.
TEST_F(SkillTreeViewTest, TheBackgroundFollowsModeAndElement)
{
	form->ForgetMode = 1;
	form->Show();
	EXPECT_EQ(form->PicName, "Form_SkillDec");
	form->ForgetMode = 0;
	player->Element = 2;
	form->Show();
	EXPECT_EQ(form->PicName, "Form_SkFormWater");
	EXPECT_EQ(form->Page, 1);
	EXPECT_EQ(form->Sheet, 1);
}

// ---- Forgetting. ----

class ForgetTest : public test::SkillsTest {
protected:
	// Grades here add up at 1000 a step: grade 1 needs 1,000, grade 2 needs 3,000 and grade 5
	// needs 15,000. Blaze requires Flame, so it can block forgetting Flame, and Punch is the basic
	// skill.
	ForgetTest()
	{
		const auto skill = [](std::uint16_t id, const char *name, std::uint16_t key,
		                       const std::function<void(rSkillRec &)> &more = {}) {
			return test::SkillsTestSkill(id, name, 1, key, 0, [&more](rSkillRec &r) {
				r.SePerGrade = 1000;
				if (more) more(r);
			});
		};
		const std::vector<rSkillRec> skills {
			skill(15001, "Flame", 201),
			skill(15002, "Blaze", 202, [](rSkillRec &r) { r.Prereq2 = 15001; }),
			skill(15003, "Punch", 203, [](rSkillRec &r) { r.Basic = 1; }),
			skill(14014, "Wisdom", 204),
		};
		test::WriteTable(folder.Dir(), TFSkill::Spec, skills);
		EXPECT_TRUE(table.ReadFile());
		FSkill = &table;
		SetSkill(201, 5, 15000); // grade 5 holds 15,000
		// Punch gets some experience, so its refusal comes from being basic and not from having
		// nothing to forget.
		SetSkill(203, 1, 10);
		handler.AddWindow(form = new TSkillTreeViewForm());
		// TryForget does nothing outside this mode.
		form->ForgetMode = 1;
	}
	void SetSkill(std::uint16_t key, std::uint8_t grade, std::uint32_t exp)
	{
		auto &e = player->LearnedSkills[key];
		e[0] = grade;
		for (std::size_t i = 0; i < 4; ++i)
			e[1 + i] = static_cast<std::uint8_t>(exp >> (8 * i));
	}
	std::int32_t Index(std::uint16_t id) const { return table.IndexOfId(id); }
	TFSkill table;
	TSkillTreeViewForm *form = nullptr;
};

// The full bag in the basic skill case shows that the basic test precedes the space test. Of the
// cards, 34414 is preferred, then 34421, then 34408, wherever they lie, and a locked card counts
// as absent.
TEST_F(ForgetTest, TheChecksRefuseInOrderAndTheCardKindIsChosen)
{
	struct Case {
		const char *what;
		std::vector<std::pair<int, std::uint16_t>> cards; // slot, item
		int locked;
		bool full;
		std::uint16_t skill;
		// Blaze's experience at grade 0. An amount of 5 already makes it a learned dependent of
		// Flame, though its grade is still 0.
		std::uint32_t blazeExp;
		std::uint8_t mode;
		const char *notice;
		// The slot left in the form: a card's slot when accepted, 0 when refused, and 99 when
		// TryForget returned before touching it.
		std::uint8_t cardSlot;
	};
	const Case cases[] = {
		{ "kinds 1 and 3", { { 4, 34408 }, { 9, 34421 } }, 0, false, 15001, 0, 1, "", 9 },
		{ "all three kinds", { { 4, 34408 }, { 7, 34414 }, { 9, 34421 } }, 0, false, 15001, 0, 1, "", 7 },
		{ "the only card is locked", { { 4, 34408 } }, 4, false, 15001, 0, 1, "Can't forget skill, no card", 0 },
		{ "no free cell", { { 4, 34408 } }, 0, true, 15001, 0, 1, "No inventory space", 0 },
		{ "a basic skill", { { 4, 34408 } }, 0, true, 15003, 0, 1, "Can't forget basic skill", 0 },
		{ "a dependent skill learned", { { 4, 34408 } }, 0, false, 15001, 5, 1, "Forget related skill first", 0 },
		{ "no experience in it", { { 4, 34408 } }, 0, false, 15002, 0, 1, "", 0 },
		{ "not in forget mode: nothing changes", { { 4, 34408 } }, 0, true, 15003, 0, 0, "", 99 },
	};
	for (const Case &c : cases) {
		host.bag = {};
		for (const auto &[slot, item] : c.cards)
			host.bag[static_cast<std::size_t>(slot)] = { item, 0 };
		host.lockedSlot = c.locked;
		host.bagFull = c.full;
		host.notices.clear();
		host.questions.clear();
		SetSkill(202, 0, c.blazeExp);
		form->ForgetMode = c.mode;
		// Telling "set to 0" from "not touched" needs a start value that is neither 0 nor a slot
		// used here.
		form->CardSlot = 99;
		form->TryForget(Index(c.skill), 3);
		EXPECT_EQ(host.LastNotice(), c.notice) << c.what;
		EXPECT_EQ(form->CardSlot, c.cardSlot) << c.what;
		// A question appears just where a card was chosen. The skill without experience ends with
		// neither a notice nor a question.
		EXPECT_EQ(host.questions.size(), c.cardSlot != 0 && c.cardSlot != 99 ? 1u : 0u) << c.what;
	}
	EXPECT_EQ(host.sends.size(), 0u);
}

// Nothing is sent until the second answer. That answer also marks cell 3, the number given to
// TryForget, on both its icon and its button, and the mark is what skips the first question next
// time.
TEST_F(ForgetTest, TheQuestionsLeadTo9408AndAMarkedCellSkipsTheFirst)
{
	host.bag[4] = { 34408, 0 };
	form->TryForget(Index(15001), 3);
	ASSERT_EQ(host.questions.size(), 1u);
	EXPECT_EQ(host.questions[0].text, "Want to forget-Flame");
	host.questions[0].ok();
	ASSERT_EQ(host.questions.size(), 2u);
	// 2,000 lies between the 1,000 of grade 1 and the 3,000 of grade 2.
	EXPECT_EQ(host.questions[1].text, "Skill Level5->1Forget"); // 13,000 taken leaves 2,000
	EXPECT_FALSE(host.questions[0].secondBox);
	EXPECT_TRUE(host.questions[1].secondBox) << "the first question's box is cleared after its answer";
	EXPECT_TRUE(host.sends.empty());
	host.questions[1].ok();
	EXPECT_EQ(host.sends, (std::vector<std::pair<int, int>> { { 94, 8 } }));
	EXPECT_EQ(form->IconCells[3]->Marked, 1);
	EXPECT_EQ(form->LearnedCells[3]->Marked, 1);
	// The host records just the pair of codes, so the body is encoded here from the form's fields.
	// 0x5E is 94, and the record index takes four bytes, low byte first.
	const std::string body = net::EncodeSkillTreeStudy({ form->CardSlot, 0, form->ForgetSkillIndex });
	const std::string expected = std::string("\x5e\x08\x04", 3) + static_cast<char>(Index(15001)) + std::string(3, '\0');
	EXPECT_EQ(body, expected); // 7 bytes: the card's slot and the skill's record index

	form->TryForget(Index(15001), 3); // marked: straight to the grade question
	ASSERT_EQ(host.questions.size(), 3u);
	EXPECT_EQ(host.questions[2].text, "Skill Level5->1Forget");
	form->ClearForgetMarks();
	form->TryForget(Index(15001), 3);
	EXPECT_EQ(host.questions.back().text, "Want to forget-Flame");
}

// The basic amount is 13,000. Bonus 2 makes it 13,000 x 1.2 = 15,600, and a card value is
// subtracted: 13,000 - 3,000 = 10,000. The upper limit is the experience held. The result is
// signed because a large card value takes it below 0.
TEST_F(ForgetTest, TheTakenExperienceFollowsTheBonusSkillAndTheCardsValue)
{
	struct Case {
		const char *what;
		std::uint8_t bonus;
		std::uint16_t value;
		std::uint32_t exp;
		std::int64_t taken;
	};
	const Case cases[] = {
		{ "bonus 0, card 0", 0, 0, 20000, 13000 },
		{ "less than that held", 0, 0, 5000, 5000 },
		{ "bonus 2", 2, 0, 20000, 15600 },
		{ "a card value", 0, 3000, 20000, 10000 },
		{ "a card worth more than all", 0, 20000, 20000, -7000 }, // not limited below
	};
	for (const Case &c : cases)
		EXPECT_EQ(ForgetTakenExp(c.bonus, c.value, c.exp), c.taken) << c.what;
}

// The experience stays at 15,000, so the grade would go from 5 to 5 and there is nothing to ask
// about. The first answer sends the request itself.
TEST_F(ForgetTest, AnUnchangedGradeSendsWithoutTheSecondQuestion)
{
	host.bag[4] = { 34408, 13000 }; // worth all 13,000: nothing taken
	form->TryForget(Index(15001), 3);
	host.questions[0].ok();
	EXPECT_EQ(host.questions.size(), 1u);
	EXPECT_EQ(host.sends, (std::vector<std::pair<int, int>> { { 94, 8 } }));
}

// Taking a negative amount adds it: 15,000 + 7,000 = 22,000, past the 21,000 of grade 6 and short
// of the 28,000 of grade 7. A rise counts as a changed grade, so the second question comes before
// anything is sent.
TEST_F(ForgetTest, ACardWorthMoreThanTheTakenAmountAsksAboutAHigherGrade)
{
	host.bag[4] = { 34408, 20000 }; // takes -7,000: 22,000 is grade 6
	form->TryForget(Index(15001), 3);
	host.questions[0].ok();
	ASSERT_EQ(host.questions.size(), 2u);
	EXPECT_EQ(host.questions[1].text, "Skill Level5->6Forget");
	EXPECT_TRUE(host.sends.empty());
}

} // namespace
} // namespace orvel

// The partner skill tree view: the partner kind arrows and backgrounds, the 15/34 grade
// table, the partner page's cells and grades, and a partner forgetting a skill.
#include <gtest/gtest.h>

#include "SkillsTestSupport.h"
#include "features/skills/SkillNpcViewForm.h"
#include "features/skills/SkillTreeViewForm.h"

namespace orvel {
namespace {

// Kind 9 of the table is 12009 (line 3), the fixture's first partner: Claw, Lick, Guard.
class PartnerViewTest : public test::SkillsTest {
protected:
	PartnerViewTest()
	{
		const auto entry = [](std::size_t e, std::uint16_t skill, std::uint16_t column, std::uint16_t kind) {
			auto &w = SkillMenuEntries[e].Words;
			w[1] = skill;
			w[2] = 1;
			w[3] = column;
			w[4] = 1;
			w[5] = 3;
			w[6] = 12009;
			w[9] = kind;
		};
		entry(1, 21001, 1, 0); // learned by the partner
		entry(2, 12104, 2, 1); // the partner has it at its maximum
		entry(3, 12101, 3, 2); // a skill of the player
		entry(4, 21087, 4, 1); // the kind does not have it: skipped
		SkillMenuEntryCount = 4;
		player->Kind = KindLocalPlayer;
		handler.AddWindow(view = new TSkillTreeViewForm());
		handler.AddWindow(form = new TSkillNpcViewForm());
	}
	void ShowKind(std::uint8_t index)
	{
		view->SelectPartnerPage();
		while (form->PartnerIndex != index)
			form->NextPartnerClick();
	}
	test::ScopedSkillMenuEntries entries;
	TSkillTreeViewForm *view = nullptr;
	TSkillNpcViewForm *form = nullptr;
};

TEST_F(PartnerViewTest, TheArrowsWrapAndTheBackgroundNamesTheKind)
{
	view->Show();
	view->SelectPartnerPage();
	EXPECT_FALSE(view->Visible);
	EXPECT_TRUE(form->Visible);
	EXPECT_EQ(form->Page, 6);
	EXPECT_EQ(form->PicName, "Form_SKillNpc011");
	form->PrevPartnerClick();
	EXPECT_EQ(form->PartnerIndex, 15);
	EXPECT_EQ(form->PicName, "Form_SKillNpc151");
	form->NextPartnerClick();
	EXPECT_EQ(form->PartnerIndex, 1);
	view->ForgetMode = 1;
	form->NextPartnerClick();
	EXPECT_EQ(form->PicName, "Form_SKillNpc021Dec");
	form->SheetDownClick();
	EXPECT_EQ(form->Sheet, 1);
	form->SelectPage(3); // back to the player's window on page 3
	EXPECT_FALSE(form->Visible);
	EXPECT_TRUE(view->Visible);
	EXPECT_EQ(view->Page, 3);
}

TEST_F(PartnerViewTest, FifteenThirtyFourFillsTheGradesOfWholeRecords)
{
	const std::string one = std::string("\x22\x01", 2) + std::string("\x07\x01\x02\x03\x04\x05\x06", 7);
	const std::string two = std::string("\x09\x06\x05\x04\x03\x02\x01", 7);
	struct Case {
		const char *what;
		std::string payload; // from the sub-code on
		std::int32_t class7slot1, class9slot1;
	};
	const Case cases[] = {
		{ "one record (10 bytes)", one, 1, 0 },
		{ "two records (17 bytes)", one + two, 1, 6 },
		{ "a record cut short (16 bytes)", one + two.substr(0, 6), 1, 0 },
		{ "the flag not 1", std::string("\x22\x02", 2) + two, 0, 0 },
		{ "a class above 50 stops", one + std::string("\x33\x01\x01\x01\x01\x01\x01", 7) + two, 1, 0 },
	};
	for (const Case &c : cases) {
		form->PartnerGrades = {};
		form->RevPartnerGrades(c.payload);
		EXPECT_EQ(form->PartnerGrades[7][1], c.class7slot1) << c.what;
		EXPECT_EQ(form->PartnerGrades[9][1], c.class9slot1) << c.what;
	}
}

TEST_F(PartnerViewTest, ThePartnerPageShowsItsKindsSkillsWithTheirGrades)
{
	ShowKind(9);
	form->RefreshGrades(); // copies the partner's grades into the table
	form->LayoutCells();
	form->RefreshGrades();
	EXPECT_EQ(test::Described(*form),
	    "partner-tree-view page 6 kind 9 picture Form_SKillNpc091 name \"Buddy\"\n"
	    "partner-tree-view-cell 21001 at 36,73 learned 3\n"
	    "partner-tree-view-cell 12104 at 76,73 learned 0\n" // its maximum stands in the table
	    "partner-tree-view-cell 12101 at 116,73 learned 2\n");
	EXPECT_EQ(form->PartnerGrades[0][3], 10);
	form->NextPartnerClick();
	EXPECT_EQ(form->PartnerName(), ""); // kind 12057: no partner, no NPC record
}

TEST_F(PartnerViewTest, APartnerForgetsWithTheCardAndTheKindsOwnPartner)
{
	view->ForgetMode = 1;
	host.bag[5] = { 34414, 0 };
	ShowKind(1);
	form->TryForget(skillTable.IndexOfId(21001), 1);
	EXPECT_EQ(host.LastNotice(), "Partner is not in team");
	ShowKind(9);
	player->PartnerAt(1).SkillExp[1] = 50;
	form->TryForget(skillTable.IndexOfId(21001), 1);
	ASSERT_EQ(host.questions.size(), 1u);
	EXPECT_EQ(host.questions[0].text, "Want to forget-Claw");
	EXPECT_EQ(form->PartnerSlot, 1);
	EXPECT_EQ(form->PartnerSkillSlot, 1);
	EXPECT_EQ(form->CardSlot, 5);
	host.questions[0].ok();
	// Claw has no experience per grade, so any amount left reads as its maximum grade.
	ASSERT_EQ(host.questions.size(), 2u);
	EXPECT_EQ(host.questions[1].text, "Skill Level3->10Forget");
	host.questions[1].ok();
	EXPECT_EQ(host.sends, (std::vector<std::pair<int, int>> { { 94, 9 } }));
	EXPECT_EQ(form->IconCells[1]->Marked, 1);
}

TEST_F(PartnerViewTest, ACardWorthMoreThanTheTakenAmountAsksAboutAHigherGrade)
{
	// Claw with 1,000 experience per grade: 15,000 is grade 5, 22,000 grade 6.
	const std::vector<rSkillRec> skills {
		test::SkillsTestSkill(21001, "Claw", 1, 0, 0, [](rSkillRec &r) { r.SePerGrade = 1000; }),
		test::SkillsTestSkill(12104, "Guard", 13, 104, 0, [](rSkillRec &r) { r.Class = 9; }),
	};
	test::WriteTable(folder.Dir(), TFSkill::Spec, skills);
	ASSERT_TRUE(skillTable.ReadFile());
	view->ForgetMode = 1;
	host.bag[5] = { 34414, 20000 }; // takes 13,000 - 20,000 = -7,000
	ShowKind(9);
	player->PartnerAt(1).SkillLearned[1] = 5;
	player->PartnerAt(1).SkillExp[1] = 15000;
	form->TryForget(skillTable.IndexOfId(21001), 1);
	ASSERT_EQ(host.questions.size(), 1u);
	host.questions[0].ok();
	ASSERT_EQ(host.questions.size(), 2u);
	EXPECT_EQ(host.questions[1].text, "Skill Level5->6Forget");
}

} // namespace
} // namespace orvel

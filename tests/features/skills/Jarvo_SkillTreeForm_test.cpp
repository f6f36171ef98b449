// The player's element skill tree and the partner skill tree and list: page refusals, the
// learning and raising costs, prerequisites, refunds, special partner skills and the list's
// SP test.
#include <gtest/gtest.h>

#include "SkillsTestSupport.h"
#include "features/skills/Jarvo_SkillTreeForm.h"
#include "hud/Jarvo_SkillButton.h"
#include "world/FrameClock.h"

namespace orvel {
namespace {

// Checks how skill points are spent, refused and given back in the player's element tree and in
// the partner windows. The fixture writes a small skill table of its own, opens the tree with a
// chosen element and number of points, and presses nodes; the tests then read points, grades and
// notices. Raised levels stay pending in the window until it is closed or opened anew.
// PartnerTreeTest builds on the same skills and adds an NPC table that says which skills a partner
// kind holds.
class ElementTreeTest : public test::SkillsTest {
protected:
	ElementTreeTest()
	{
		// A prerequisite of 0 means none. The 4 passed on is the SP cost, which returns in the
		// node description and in the partner list's SP test.
		const auto tree = [](std::uint16_t id, const char *name, std::uint8_t cost, std::uint16_t prereq = 0) {
			return test::SkillsTestSkill(id, name, 1, 0, 4, [cost, prereq](rSkillRec &r) {
				r.LearnCost = cost;
				r.Prereq1 = prereq;
				r.TargetCount = 8;
			});
		};
		const std::vector<rSkillRec> skills { tree(11001, "Drop", 3), tree(11003, "Wave", 2, 11001),
			tree(13011, "Gust", 1), tree(13012, "Breeze", 1), tree(13014, "Gale", 1, 13012), tree(10001, "Stone", 2),
			tree(14026, "Mystery", 0), tree(10016, "Quake", 1), tree(21001, "Claw", 1), tree(21002, "Lick", 1) };
		test::WriteTable(treeFolder.Dir(), TFSkill::Spec, skills);
		EXPECT_TRUE(treeSkills.ReadFile());
		// The global points at a member of the fixture, so it is good just as long as the test
		// runs.
		FSkill = &treeSkills;
		player->Kind = KindLocalPlayer;
		handler.AddWindow(form = new TJarvo_SkillTreeForm());
	}
	void Open(std::uint8_t element, std::int32_t points)
	{
		// Element and points are set before Show, which takes its page and its SkillPoints from
		// them.
		player->Element = element;
		player->AttrValues[38] = points;
		form->Show();
	}
	TJarvo_TreeNodeBtn &Node(int page, int index) { return *form->Nodes[static_cast<std::size_t>(page)][static_cast<std::size_t>(index)]; }
	// A node's number is its page times 100 plus its index: node 6 of page 3 is 306.
	void Learn(int page, int index) { form->LearnNode(page * 100 + index); }

	test::TableFolder treeFolder;
	TFSkill treeSkills;
	TJarvo_SkillTreeForm *form = nullptr;
};

TEST_F(ElementTreeTest, OpensOnThePlayersElementAndRefusesTheOpposedPage)
{
	struct Case {
		std::uint8_t element;
		int opens, refused;
		const char *refusal;
	};
	// Element n opens page n - 1, and the refused page lies two further on, wrapping after four.
	// Element 3 opens page 2 and is refused (2 + 2) % 4 = 0.
	const Case cases[] = {
		{ 1, 0, 2, "Can't learn fire skill" },
		{ 2, 1, 3, "Can't learn wind skill" },
		{ 3, 2, 0, "Can't learn Earth skill" },
		{ 4, 3, 1, "Can't learn this skill" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(int(c.element));
		Open(c.element, 0);
		EXPECT_EQ(form->Page, c.opens);
		EXPECT_TRUE(Node(c.opens, 0).Visible);
		// Cleared after opening, so the notice checked next comes from the page change.
		host.notices.clear();
		form->SelectElementPage(c.refused);
		EXPECT_EQ(host.LastNotice(), c.refusal);
		EXPECT_EQ(form->Page, c.opens);
	}
	Open(7, 0); // no element of the four: the first page
	EXPECT_EQ(form->Page, 0);
}

TEST_F(ElementTreeTest, LearningCostsAndRaising)
{
	struct Case {
		const char *name;
		std::uint8_t element;
		std::int32_t points;
		int learns; // presses on water node 0 (learn cost 3)
		std::int32_t pointsLeft;
		std::uint8_t grade;
		const char *notice;
	};
	// Water is page 1, the own page of element 2. Learning there takes 3 points, and 2 * 3 = 6 for
	// element 3, so 5 points are too few. Three presses on the own page take 3 + 1 + 1 = 5 and
	// reach grade 3.
	const Case cases[] = {
		{ "own page: the learning cost", 2, 10, 1, 7, 1, "" },
		{ "another page: twice the cost", 3, 10, 1, 4, 1, "" },
		{ "raising costs one point", 2, 5, 3, 0, 3, "" },
		{ "too few points to learn", 3, 5, 1, 5, 0, "Need to learn 6Skill Point" },
		{ "no point left to raise", 2, 3, 2, 0, 1, "Not enough points" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// Opening again drops the levels of the case before, so each case starts at grade 0.
		Open(c.element, c.points);
		form->SelectElementPage(1);
		host.notices.clear();
		for (int i = 0; i < c.learns; ++i)
			Learn(1, 0);
		EXPECT_EQ(form->SkillPoints, c.pointsLeft);
		EXPECT_EQ(Node(1, 0).Grade(), c.grade);
		EXPECT_EQ(host.LastNotice(), c.notice);
	}
	// Ten grades take 3 + 9 = 12 of the 50 points, so the eleventh press is refused for the grade
	// and not for want of points.
	Open(2, 50);
	for (int i = 0; i < 10; ++i)
		Learn(1, 0);
	Learn(1, 0);
	EXPECT_EQ(host.LastNotice(), "Reached max LV");
	EXPECT_EQ(Node(1, 0).Grade(), 10);
}

TEST_F(ElementTreeTest, PrerequisitesAndTheWindNodeWithTwoParents)
{
	Open(2, 20);
	Learn(1, 1); // Wave needs Drop
	EXPECT_EQ(host.LastNotice(), "Learn Drop");
	EXPECT_EQ(Node(1, 1).Grade(), 0);
	Learn(1, 0);
	Learn(1, 1);
	EXPECT_EQ(Node(1, 1).Grade(), 1);

	Open(4, 20);
	Learn(3, 6);
	EXPECT_EQ(host.LastNotice(), "Learn Breeze, or Gust");
	for (const int parent : { 4, 5 }) {
		SCOPED_TRACE(parent);
		Open(4, 20);
		// One pending level on either parent is enough. It is written straight into the node, and
		// Grade counts it like a learned one.
		Node(3, parent).PendingLevels = 1; // Breeze and Gust have parents of their own
		Learn(3, 6);
		EXPECT_EQ(Node(3, 6).Grade(), 1);
	}
	EXPECT_NE(Node(3, 6).Description.find(".First learnBreeze or Gust"), std::string::npos);
}

TEST_F(ElementTreeTest, DecorativeNodeAndTheGeneralPage)
{
	Open(1, 20);
	TJarvo_TreeNodeBtn &decor = Node(0, 15);
	EXPECT_EQ(decor.SkillId, 14026);
	EXPECT_TRUE(decor.Description.empty());
	// The node's learning cost is 0 in the table, so price would not stop it; it must stay at
	// grade 0 all the same.
	Learn(0, 15);
	EXPECT_EQ(decor.Grade(), 0);
	EXPECT_EQ(form->SkillPoints, 20);
	ASSERT_EQ(form->Nodes[4].size(), 62u);
	for (const TJarvo_TreeNodeBtn *n : form->Nodes[4]) {
		EXPECT_TRUE(n->Sticky);
		EXPECT_FALSE(n->HasHint);
	}
	// The numbers come from the record: learning cost 2, one point per further level, SP cost 4.
	EXPECT_EQ(Node(0, 0).Description, "Learn first2pts, needed per LV1pts, canAttackAll, consume SP4pts, press to upgrade.");
}

TEST_F(ElementTreeTest, CancelRefundsOnlyTheShownPageAndTheNextOpeningStartsAfresh)
{
	Open(2, 20);
	form->SelectElementPage(0);
	// Page 0 is not the water player's own, so Stone's cost of 2 is doubled.
	Learn(0, 0); // Stone: 4 points off the water player's page
	form->SelectElementPage(1);
	Learn(1, 0); // Drop: 3
	Learn(1, 0); // raised: 1
	EXPECT_EQ(form->SkillPoints, 12);
	// 20 - 4 - 3 - 1 leaves 12. Closing returns the 4 points spent on the shown page, giving 16,
	// and Stone keeps its pending grade on the hidden page until the next opening.
	form->CloseClick();
	EXPECT_EQ(form->SkillPoints, 16);
	EXPECT_FALSE(form->Visible);
	EXPECT_EQ(Node(0, 0).Grade(), 1);
	EXPECT_EQ(Node(1, 0).Grade(), 0);
	Open(2, 20);
	EXPECT_EQ(form->SkillPoints, 20);
	EXPECT_EQ(Node(0, 0).Grade(), 0);
}

TEST_F(ElementTreeTest, OkIsRefusedOnOneMap)
{
	// The refusal must leave the window open, so that the choice can still be confirmed on another
	// map.
	Open(2, 5);
	player->MapNo = 10701;
	form->OkClick();
	EXPECT_EQ(host.LastNotice(), "Temporarily unavailable here");
	EXPECT_TRUE(form->Visible);
	player->MapNo = 1;
	form->OkClick();
	EXPECT_FALSE(form->Visible);
}

TEST_F(ElementTreeTest, TheLevelUpIconStepsOnTheFrameClockOnlyWhilePointsRemain)
{
	Open(2, 3);
	form->Blink.Last = 1000;
	struct Step {
		std::uint32_t clock;
		std::uint8_t frame;
	};
	// Every 100 ms of the frame's clock a frame on, after the fifth back to the first; a
	// frame drawn twice at one time does not step.
	const Step steps[] = { { 1100, 0 }, { 1101, 1 }, { 1101, 1 }, { 1250, 2 }, { 1400, 3 }, { 1550, 4 }, { 1700, 0 } };
	// The step needs more than 100 ms since the last one: 1100 - 1000 is exactly 100 and does
	// nothing, 1101 steps. The time of a step becomes the new start, so the second draw at 1101
	// has 0 ms behind it.
	for (const Step &s : steps) {
		FrameClock = s.clock;
		form->Draw();
		EXPECT_EQ(form->Blink.Frame, s.frame) << s.clock;
	}
	form->SkillPoints = 0; // spent: the icon is not drawn and stands still
	FrameClock = 5000;
	form->Draw();
	EXPECT_EQ(form->Blink.Frame, 0);
	// The clock is a global, so it is put back for the tests that follow.
	FrameClock = 0;
}

class PartnerTreeTest : public ElementTreeTest {
protected:
	PartnerTreeTest()
	{
		// Buddy holds Claw, Lick and the special Quake.
		std::vector<rNpcRec> npcs(2);
		npcs[0].Id = 12009;
		// Six places per record, with 0 for an empty one.
		npcs[0].Skills = { 21001, 21002, 10016, 0, 0, 0 };
		npcs[1].Id = 12011;
		npcs[1].Skills = { 21001, 21002, 0, 0, 0, 0 };
		test::WriteTable(treeFolder.Dir(), TFNpc::Spec, npcs);
		EXPECT_TRUE(partnerNpcs.ReadFile());
		FNpc = &partnerNpcs;
		handler.AddWindow(tree = new TJarvo_NPCSkillTreeForm());
		handler.AddWindow(list = new TJarvo_NPCSkillForm());
	}
	TFollowNpc &Partner(std::size_t slot) { return *player->PartnerSlot[slot]; }

	TFNpc partnerNpcs;
	TJarvo_NPCSkillTreeForm *tree = nullptr;
	TJarvo_NPCSkillForm *list = nullptr;
};

TEST_F(PartnerTreeTest, SpecialSkillsNeedAnUnlockItem)
{
	struct Case {
		std::uint16_t worn;
		std::int32_t shown;
	};
	for (const Case c : { Case { 0, 14026 }, Case { 23088, 10016 } }) {
		SCOPED_TRACE(c.worn);
		// The item worn in slot 6 decides: with 23088 the special skill 10016 shows, without it
		// the decorative 14026 takes its place.
		Partner(1).LookSlotAt(6).ItemId = c.worn;
		Partner(1).AttrValues[38] = 5;
		tree->Show();
		tree->ShowPartner(Partner(1));
		EXPECT_EQ(tree->Nodes[3]->SkillId, c.shown);
		tree->RaiseNode(3); // neither the decorative nor the special skill rises
		EXPECT_EQ(tree->SkillPoints, 5);
		EXPECT_EQ(tree->Nodes[3]->Description.find("Learn first"), std::string::npos);
		list->Fill(&Partner(1));
		// The tree counts its nodes from 1 and the list its skills from 0, so node 3 and entry 2
		// are the same skill.
		EXPECT_EQ(list->SkillIds[2], c.shown);
	}
}

TEST_F(PartnerTreeTest, RaisingAndItsRefusals)
{
	// A single point: the first raise spends it and the second is refused.
	Partner(2).AttrValues[38] = 1;
	tree->Show();
	tree->ShowPartner(Partner(2));
	EXPECT_TRUE(tree->Nodes[3]->Unavailable); // a record of two skills
	EXPECT_FALSE(tree->Nodes[3]->HasHint);
	tree->OkClick(); // nothing raised yet: the window stays
	EXPECT_TRUE(tree->Visible);
	tree->RaiseNode(2);
	EXPECT_EQ(tree->Nodes[2]->Grade(), 1);
	tree->RaiseNode(2);
	EXPECT_EQ(host.LastNotice(), "Not enough points");
	// No points are left here, yet the notice speaks of the maximum, so the grade is tested before
	// the points.
	tree->Nodes[1]->Level = 10;
	tree->RaiseNode(1);
	EXPECT_EQ(host.LastNotice(), "Reached max LV");
	tree->OkClick();
	EXPECT_FALSE(tree->Visible);
}

TEST_F(PartnerTreeTest, RefreshReadsOnlyThePartnerStillThere)
{
	// Must pass quietly while there is no partner to read.
	tree->RefreshPartner(); // no partner given yet
	Partner(2).AttrValues[38] = 4;
	tree->ShowPartner(Partner(2));
	Partner(2).AttrValues[38] = 7;
	tree->RefreshPartner();
	EXPECT_EQ(tree->SkillPoints, 7);
	// An Id of 0 marks the empty slot. The window then keeps the 7 it last read instead of taking
	// the 9.
	Partner(2).Id = 0; // the partner left
	Partner(2).AttrValues[38] = 9;
	tree->RefreshPartner();
	EXPECT_EQ(tree->SkillPoints, 7);
}

TEST_F(PartnerTreeTest, TheListDisablesSkillsBeyondThePartnersSp)
{
	Partner(2).Sp = 3; // both skills cost 4
	list->Fill(&Partner(2));
	EXPECT_EQ(list->SkillIds[0], 21001);
	EXPECT_TRUE(list->SkillButtons[0]->Disabled);
	// SP equal to the cost is enough: 3 disables a skill that costs 4, while 4 allows it.
	Partner(2).Sp = 4;
	list->Fill(&Partner(2));
	EXPECT_FALSE(list->SkillButtons[1]->Disabled);
	EXPECT_EQ(list->SkillIds[2], 0);
	list->Visible = true;
	list->ChooseSkill(0); // outside a battle the list only hides
	EXPECT_FALSE(list->Visible);
}

} // namespace
} // namespace orvel

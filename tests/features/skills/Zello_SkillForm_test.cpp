// The skill window: the pages of the player and the partners, the line texts, the grade
// progress text, the page numbers, the owner ring and the skill use in and out of battle.
#include <gtest/gtest.h>

#include "SkillsTestSupport.h"
#include "battle/Zello_BattleMainForm.h"
#include "features/skills/Zello_SkillForm.h"

namespace orvel {
namespace {

// The tests call the window's methods directly instead of clicking. Owner is set first, SelectPage
// then builds the lines for that owner, LineOf turns a skill id into a row and UseSkill takes that
// row. Results are read from the form's fields, from the recording host and, in battle, from the
// fake world.
class SkillFormTest : public test::SkillsTest {
protected:
	// The window is made in the constructor's body, when the tables, the player and the host of
	// SkillsTest already exist.
	SkillFormTest() { handler.AddWindow(form = new TZello_SkillForm()); }
	std::vector<std::uint16_t> Lines() const
	{
		std::vector<std::uint16_t> ids;
		for (std::int32_t i = 0; i < form->SkillList->GetCount(); ++i)
			ids.push_back(form->LineSkill(i));
		return ids;
	}
	// Gives -1 when the page does not list the skill, so a case must name the page on which its
	// skill stands, or UseSkill gets no real row.
	std::int32_t LineOf(std::uint16_t id) const
	{
		for (std::int32_t i = 0; i < form->SkillList->GetCount(); ++i)
			if (form->LineSkill(i) == id) return i;
		return -1;
	}
	std::string TextOf(std::uint16_t id) const
	{
		const std::int32_t i = LineOf(id);
		// A missing line gives an empty text, so the comparison fails with a readable message
		// instead of indexing with -1.
		return i < 0 ? std::string() : form->SkillList->Records[static_cast<std::size_t>(i)].Texts[0].Text;
	}
	TZello_SkillForm *form = nullptr;
};

TEST_F(SkillFormTest, PagesSortThePlayersSkillsByCategory)
{
	player->LookSlotAt(2).ItemId = 777; // grants 12103, which the player has learned
	player->EquipSlotAt(3).ItemId = 778; // grants 12107
	// The same ring a second time: 12107 must still take one line.
	player->EquipSlotAt(4).ItemId = 778;
	struct Case {
		std::int32_t page;
		std::vector<std::uint16_t> lines;
	};
	// 12107 is of category 7 but stands on page 1, because it comes from a worn item and is not
	// learned. 12103 is granted too, yet being learned it keeps its place on page 3, where
	// categories 6 and 7 meet. The unlearned 12108 is on no page.
	const Case cases[] = {
		{ 1, { 10001, 12107, 12101, 12105 } }, // basic attack, worn skills once, category 1
		{ 2, { 12102 } },
		{ 3, { 60021, 10008, 12103, 17011 } }, // the two fixed lines first
		{ 4, { 12104 } }, // the passive only here
	};
	for (const Case &c : cases) {
		form->SelectPage(c.page);
		EXPECT_EQ(Lines(), c.lines) << "page " << c.page;
		EXPECT_EQ(form->EntryCount, c.lines.size());
	}
}

TEST_F(SkillFormTest, APartnersPagesListItsNpcSkillsPassivesIncluded)
{
	// Owner is the partner's number and not its NPC id, and it has to be set before SelectPage,
	// which builds the lines from it.
	form->Owner = 1;
	form->SelectPage(1);
	EXPECT_EQ(Lines(), (std::vector<std::uint16_t> { 10001, 21001 }));
	form->SelectPage(3);
	EXPECT_EQ(Lines(), (std::vector<std::uint16_t> { 60021, 10008, 21002 }));
	form->SelectPage(4);
	EXPECT_EQ(Lines(), (std::vector<std::uint16_t> { 12104 }));
	// A partner number nobody carries falls back to the player's skills.
	form->Owner = 9;
	// Page 2 tells the two apart: 12102 is a skill of the player alone, so its line can only come
	// from the fallback.
	form->SelectPage(2);
	EXPECT_EQ(Lines(), (std::vector<std::uint16_t> { 12102 }));
}

TEST_F(SkillFormTest, LineTextsRightAlignTheCostInTwentyFiveColumns)
{
	form->SelectPage(1);
	EXPECT_EQ(TextOf(10001), "Basic Attack" + std::string(17, ' '));
	// The name, the gap and the cost make up the width: 8 + 12 + 5 = 25 here, and 5 + 12 + 8 = 25
	// for the percentage cost below.
	EXPECT_EQ(TextOf(12101), "Fireball" + std::string(25 - 8 - 5, ' ') + "12 SP");
	form->SelectPage(2);
	EXPECT_EQ(TextOf(12102), "Frost" + std::string(25 - 5 - 8, ' ') + "5% MaxSP");
	form->SelectPage(3);
	// A skill without a cost is padded to the full width all the same: 4 + 21 = 25.
	EXPECT_EQ(TextOf(60021), "Wait" + std::string(21, ' '));
	// The name has 24 letters and the cost 5, which is more than 25. Nothing is cut then; the gap
	// simply shrinks to none.
	EXPECT_EQ(SkillCostLine("AVeryLongSkillNameOfMany", "10 SP", 25), "AVeryLongSkillNameOfMany10 SP");
}

TEST_F(SkillFormTest, ProgressTextNeverReadsAHundredBelowTheLastGrade)
{
	// While the second argument is false, 100 and even 250 read as 99.00, so the player never sees
	// a full hundred before the last grade. The number is padded to six places, which keeps the
	// texts equally long. With true the number is ignored, as the 40 below shows.
	EXPECT_EQ(SkillProgressText(100, false), " 99.00%");
	EXPECT_EQ(SkillProgressText(250, false), " 99.00%");
	EXPECT_EQ(SkillProgressText(12.5, false), " 12.50%");
	EXPECT_EQ(SkillProgressText(0, false), "  0.00%");
	EXPECT_EQ(SkillProgressText(40, true), "Maxed");
}

TEST_F(SkillFormTest, PageNumbersCountSevenLinesAPage)
{
	EXPECT_EQ(SkillListPages(1, 0), std::make_pair(1, 1));
	EXPECT_EQ(SkillListPages(7, 0), std::make_pair(1, 1));
	EXPECT_EQ(SkillListPages(8, 0), std::make_pair(1, 2));
	EXPECT_EQ(SkillListPages(14, 7), std::make_pair(2, 2));
}

TEST_F(SkillFormTest, OwnerArrowsRingThroughThePlayerAndThePartners)
{
	// 2 steps forward through 0, 1, 2 and back to 0; 1 steps backward, so from the player it goes
	// straight to the last partner.
	form->CycleOwner(2);
	EXPECT_EQ(form->Owner, 1);
	form->CycleOwner(2);
	EXPECT_EQ(form->Owner, 2);
	form->CycleOwner(2);
	EXPECT_EQ(form->Owner, 0);
	form->CycleOwner(1);
	EXPECT_EQ(form->Owner, 2);
	// Set by hand, so that the 0 below shows ResetOwner clearing it together with Owner.
	form->SavedTop = 3;
	form->ResetOwner();
	EXPECT_EQ(form->Owner, 0);
	EXPECT_EQ(form->SavedTop, 0);
}

TEST_F(SkillFormTest, OutsideBattleOnlyACharacterSkillWaitsForItsTarget)
{
	// Learned here so that 12107 gets a line on page 3; its 500 SP are far above the player's 100.
	player->LearnedSkills[107][0] = 1; // 12107, 500 SP
	struct Case {
		std::uint8_t owner;
		std::int32_t page;
		std::uint16_t skill;
		std::string notice;
		bool pending;
	};
	const Case cases[] = {
		{ 0, 4, 12104, "Can't use passive skill", false },
		{ 0, 1, 12105, "Low energy", false }, // the player has energy 0
		{ 0, 3, 12107, "Low SP", false },
		{ 0, 3, 17011, "Can only use in battle", false },
		{ 0, 1, 12101, "", false }, // category 1 does nothing outside battle
		{ 0, 3, 12103, "", true }, // category 6
		{ 1, 4, 12104, "", false }, // a partner's passive is not refused, nor used
		{ 1, 3, 21002, "", true },
	};
	for (const Case &c : cases) {
		// Without this, LastNotice would still give the refusal of an earlier case where none is
		// expected.
		host.notices.clear();
		form->Owner = c.owner;
		form->SelectPage(c.page);
		// A use that waits for its target hides the window, so it is shown again for each case;
		// otherwise the Visible check below could pass on an old state.
		form->Show();
		form->UseSkill(LineOf(c.skill));
		EXPECT_EQ(host.LastNotice(), c.notice) << c.skill;
		// The case of the partner's passive follows a pending one, so this also checks that an
		// earlier pending skill does not survive into the next use.
		EXPECT_EQ(form->SkillTargetPending(), c.pending) << c.skill;
		if (c.pending) {
			EXPECT_EQ(form->PendingActor, c.owner == 0 ? 0 : 1);
			EXPECT_FALSE(form->Visible);
			// 15 is the mode while a skill waits for its target; cancelling puts it back to 0, as
			// a later test checks.
			EXPECT_EQ(host.cursorModes.back(), 15);
			EXPECT_EQ(world.cursor, 7);
		}
	}
}

TEST_F(SkillFormTest, OutsideBattleTheUsersOwnEnergyMeetsTheRequirement)
{
	player->LearnedSkills[109][0] = 1; // 12108: category 6, needs energy 2
	// Buddy holds 12108 in his fourth skill slot.
	std::vector<rNpcRec> npcs(1);
	// The new table holds Buddy alone, which is enough because the cases use owners 0 and 1 only.
	// It is read into the same object, so FNpc stays valid.
	npcs[0].Id = 12009;
	npcs[0].Name = "Buddy";
	npcs[0].Skills = { 21001, 21002, 12104, 12108, 0, 0 };
	test::WriteTable(folder.Dir(), TFNpc::Spec, npcs);
	ASSERT_TRUE(npcTable.ReadFile());
	// Index 4 is the grade of the fourth skill, Skills[3], as grades count from 1.
	player->PartnerAt(1).SkillLearned[4] = 1;
	// 12108 costs 30 SP and the fixture gives partners 20, so without this the partner's cases
	// would end in "Low SP" and not test the energy at all.
	player->PartnerAt(1).Sp = player->PartnerAt(1).MaxSp = 100;
	struct Case {
		std::uint8_t owner;
		std::int32_t energy;
		std::int32_t page;
		std::uint16_t skill;
		std::string notice;
		bool pending;
	};
	// The values lie right at the edge: 12108 needs 2, so 1 is refused and 2 is accepted, for the
	// player and for the partner alike.
	const Case cases[] = {
		{ 0, 0, 1, 12105, "Low energy", false },
		{ 0, 3, 1, 12105, "", false }, // met; category 1 does nothing outside battle
		{ 0, 1, 3, 12108, "Low energy", false },
		{ 0, 2, 3, 12108, "", true },
		{ 1, 1, 3, 12108, "Low energy", false },
		{ 1, 2, 3, 12108, "", true },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		// The cast gives both branches the common type THuman, which the conditional expression
		// needs.
		THuman &actor = c.owner == 0 ? static_cast<THuman &>(*player) : player->PartnerAt(1);
		// The other character's energy must not count.
		player->AttrValues[66] = c.owner == 0 ? c.energy : 200;
		player->PartnerAt(1).AttrValues[66] = c.owner == 0 ? 200 : c.energy;
		// Makes sure that the value written to AttrValues comes back from GetAttr unchanged;
		// otherwise the case would test another energy than it names.
		ASSERT_EQ(actor.GetAttr(66), c.energy);
		form->Owner = c.owner;
		form->SelectPage(c.page);
		form->Show();
		form->UseSkill(LineOf(c.skill));
		EXPECT_EQ(host.LastNotice(), c.notice) << int(c.owner) << " " << c.skill << " energy " << c.energy;
		EXPECT_EQ(form->SkillTargetPending(), c.pending) << int(c.owner) << " " << c.skill << " energy " << c.energy;
	}
}

TEST_F(SkillFormTest, OnTheTargetClickAMetEnergyRequirementSkipsTheSpTest)
{
	player->LearnedSkills[109][0] = 1; // 12108: 30 SP, needs energy 2
	struct Case {
		std::int32_t energy;
		std::uint16_t sp;
		bool sent;
	};
	const Case cases[] = {
		{ 2, 0, true },
		{ 0, 100, true },
		{ 0, 0, false }, // neither: "Low SP" and the use is cancelled
	};
	for (const Case &c : cases) {
		host.sends.clear();
		host.notices.clear();
		// The use starts with enough of both, since the case before may have left them at 0 and
		// the skill would then be refused before it could wait for a target.
		player->AttrValues[66] = 2;
		player->Sp = 100;
		form->SelectPage(3);
		form->UseSkill(LineOf(12108));
		ASSERT_TRUE(form->SkillTargetPending());
		// The values change between the choice and the click, so only the test made on the click
		// can decide the outcome.
		player->AttrValues[66] = c.energy;
		player->Sp = c.sp;
		form->UseSkillOnTarget(2, 7001, 0);
		EXPECT_EQ(host.sends.size(), c.sent ? 1u : 0u) << c.energy << " " << c.sp;
		// A use that was sent leaves the skill pending for a further target; a refused one drops
		// it.
		EXPECT_EQ(form->SkillTargetPending(), c.sent) << c.energy << " " << c.sp;
		EXPECT_EQ(host.LastNotice(), c.sent ? "" : "Low SP") << c.energy << " " << c.sp;
	}
}

TEST_F(SkillFormTest, APendingSkillIsSentOnEachClickedCharacterButNotOnItsUser)
{
	form->SelectPage(3);
	form->UseSkill(LineOf(12103));
	ASSERT_TRUE(form->SkillTargetPending());
	// A click on the user gives a notice and sends nothing, but it does not end the waiting: the
	// two clicks that follow are still sent.
	form->UseSkillOnTarget(2, player->Id, 0);
	EXPECT_EQ(host.LastNotice(), "\xB5\x4C\xAA\x6B\xB9\xEF\xA6\xDB\xA4\x76\xA8\xCF\xA5\xCE");
	EXPECT_TRUE(host.sends.empty());
	form->UseSkillOnTarget(2, 7001, 0);
	form->UseSkillOnTarget(4, 12009, 7001);
	EXPECT_EQ(host.sends, (std::vector<std::pair<int, int>> { { 51, 1 }, { 51, 1 } }));
	// The fields keep the last click only, while both clicks were sent.
	EXPECT_EQ(form->PendingTargetKind, 4);
	EXPECT_EQ(form->PendingTargetId, 12009u);
	EXPECT_EQ(form->PendingOwnerId, 7001u);
	form->CancelSkillTarget();
	EXPECT_FALSE(form->SkillTargetPending());
	EXPECT_EQ(host.cursorModes.back(), 0);
	// With nothing pending a click elsewhere leaves the pointer's mode as it is.
	const std::size_t modes = host.cursorModes.size();
	form->DropPendingSkillTarget();
	EXPECT_EQ(host.cursorModes.size(), modes);
	// A partner's category-6 skill may not go on the partner itself.
	form->Owner = 1;
	form->SelectPage(3);
	form->UseSkill(LineOf(21002));
	// The NPC id is the same as in the click that was sent above. The owner makes the difference:
	// 7001 there, the player here, which means Buddy himself.
	form->UseSkillOnTarget(4, 12009, player->Id);
	EXPECT_EQ(host.sends.size(), 2u);
}

TEST_F(SkillFormTest, InBattleTheSealsAndTheLinkedFighterDecideBeforeTheField)
{
	world.field = true;
	world.acting = 1;
	player->FightState = 1;
	struct Case {
		std::uint8_t status;
		std::int32_t page;
		std::uint16_t skill;
		std::string notice;
		bool chosen;
	};
	// Status 178 stops 12103 but lets category 1 through, while 181 stops 12101, which costs 12
	// SP, and lets the free 10008 through. The passive is refused without any seal.
	const Case cases[] = {
		{ 0, 1, 12101, "", true },
		{ 178, 1, 12101, "", true }, // category 1 under the seal
		{ 178, 3, 12103, "Can't use when sealed", false },
		{ 181, 1, 12101, "Can't use when sealed", false }, // costs SP
		{ 181, 3, 10008, "", true },
		{ 0, 4, 12104, "Can't use passive skill", false },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		// A skill chosen in the case before would otherwise count as chosen in this one.
		world.chosen.clear();
		world.F(1).StatusByte1 = c.status;
		form->SelectPage(c.page);
		form->UseSkill(LineOf(c.skill));
		EXPECT_EQ(host.LastNotice(), c.notice) << c.skill << " " << int(c.status);
		EXPECT_EQ(!world.chosen.empty(), c.chosen) << c.skill << " " << int(c.status);
	}
}

TEST_F(SkillFormTest, InBattleSkill21087GoesAtOnceToTheLinkedFightersCell)
{
	world.field = true;
	world.acting = 1;
	player->FightState = 1;
	player->LearnedSkills[108][0] = 1;
	world.F(1).OwnerId = 12001; // linked to the fighter in slot 2
	form->SelectPage(3);
	form->UseSkill(LineOf(21087));
	EXPECT_EQ(world.chosen, (std::vector<std::uint16_t> { 21087 }));
	// Checked with ASSERT, because the next line reads element 0.
	ASSERT_EQ(world.cellSends.size(), 1u);
	EXPECT_EQ(world.cellSends[0], (std::pair<std::uint8_t, std::uint8_t> { 2, 10 }));
	// Without a linked fighter it is chosen as any other skill, and the window hides.
	world.chosen.clear();
	world.F(1).OwnerId = 0;
	// Shown again first, so that the last check proves this use hid the window.
	form->Show();
	form->UseSkill(LineOf(21087));
	EXPECT_EQ(world.chosen, (std::vector<std::uint16_t> { 21087 }));
	// Still the one send from the first use: without a link no cell is sent at once.
	EXPECT_EQ(world.cellSends.size(), 1u);
	EXPECT_FALSE(form->Visible);
}

} // namespace
} // namespace orvel

// The skill study window: where the offered cells stand, the walk to the skill to study
// next, the study rules in their order and the 23/146 request.
#include <gtest/gtest.h>

#include "SkillsTestSupport.h"
#include "features/skills/SkillStudyForm.h"
#include "features/skills/SkillsStart.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {
namespace {

// Follows an offer of skills from the message to the study request, for the player's window and
// for the partners'. RevStudyList takes the offered ids into cells, UpdateCells works out which
// skill each cell shows for study now, and StudyClick runs the refusals before it sends the cell
// number with the skill id. The shown skill can differ from the offered one, since an unfinished
// requirement comes first. Cells and menu entries are counted from 1.
TEST(SkillStudyCells, PlacesKeepTheirStepUpToThreeAndFitTheWindowBeyond)
{
	EXPECT_EQ(StudyCellPlaces(256, 28, 1), (std::pair<std::int32_t, std::int32_t> { 114, 90 }));
	EXPECT_EQ(StudyCellPlaces(256, 28, 2), (std::pair<std::int32_t, std::int32_t> { 74, 90 }));
	EXPECT_EQ(StudyCellPlaces(256, 28, 3), (std::pair<std::int32_t, std::int32_t> { 34, 90 }));
	for (const std::int32_t n : { 4, 5 }) {
		const auto [first, step] = StudyCellPlaces(256, 28, n);
		EXPECT_GE(first, 0) << n;
		EXPECT_LE(first + step * (n - 1) + 28, 256) << n;
		EXPECT_GT(step, 28) << n; // the cells do not overlap
	}
}

class SkillStudyTest : public test::SkillsTest {
protected:
	SkillStudyTest()
	{
		// The key is separate from the id and indexes the player's learned grades, so 16002 is
		// graded through key 202.
		const auto skill = [](std::uint16_t id, std::uint16_t key, std::uint16_t need1, std::uint16_t need2 = 0) {
			return test::SkillsTestSkill(id, "Skill", 1, key, 0, [=](rSkillRec &r) {
				r.Prereq1 = need1;
				r.Prereq2 = need2;
				r.MaxGrade = 10;
			});
		};
		const std::vector<rSkillRec> skills {
			skill(16001, 201, 16002), // needs 16002, which needs 16003
			skill(16002, 202, 16003),
			skill(16003, 203, 0),
			skill(14011, 204, 16003), // never replaced by its requirement
			skill(16010, 205, 13708), // 13708 is 12710 for a water player
			skill(13708, 206, 0),
			skill(12710, 207, 0),
			skill(16020, 208, 16021), // a requirement cycle
			skill(16021, 209, 16020),
			skill(16030, 210, 16003, 16002), // a second requirement stops the walk
			skill(12515, 211, 0),
			skill(12412, 212, 0),
		};
		test::WriteTable(folder.Dir(), TFSkill::Spec, skills);
		EXPECT_TRUE(table.ReadFile());
		FSkill = &table;
		player->Kind = KindLocalPlayer;
		player->Element = 1;
		// The menu table is a global, so it is emptied before the fixture fills it.
		SkillMenuEntries = {};
		std::size_t e = 1;
		// The order fixes the entry numbers that StudyClick is given later: 16001 is entry 1,
		// 16003 entry 3, 12515 entry 7 and 12412 entry 8. Entry 0 stays empty, which is why the
		// count is e - 1.
		for (const std::uint16_t id : { 16001, 16002, 16003, 14011, 16010, 16030, 12515, 12412 })
			SkillMenuEntries[e++].Words[1] = id;
		SkillMenuEntryCount = static_cast<std::uint16_t>(e - 1);
		handler.AddWindow(form = new TSkillStudyForm());
	}
	void Grade(std::uint16_t key, std::uint8_t g) { player->LearnedSkills[key][0] = g; }
	// 23/251 from its sub-code on.
	static std::string List(std::initializer_list<std::uint16_t> ids, int count = -1)
	{
		// 0xFB is the sub-code 251. Ids follow with the low byte first: 16001 is 0x3E81 and goes
		// in as 81 3E.
		std::string b { '\xFB', static_cast<char>(count < 0 ? static_cast<int>(ids.size()) : count) };
		for (const std::uint16_t id : ids) {
			b += static_cast<char>(id & 0xFF);
			b += static_cast<char>(id >> 8);
		}
		return b;
	}
	TFSkill table;
	test::ScopedSkillMenuEntries entries;
	TSkillStudyForm *form = nullptr;
};

TEST_F(SkillStudyTest, TheWalkFollowsUnfinishedFirstRequirements)
{
	struct Case {
		const char *what;
		std::uint16_t offered;
		std::uint8_t element, grade16002, grade16003, grade12710;
		std::uint16_t shown;
	};
	// A requirement is finished at grade 10. With 16002 and 16003 both at 3, the walk goes from
	// 16001 through 16002 to 16003; with 16003 at 10 it stops at 16002. For 13708, the water
	// player's finished 12710 counts, so 16010 itself shows, while the fire player's 13708 is
	// still at 0.
	const Case cases[] = {
		{ "both requirements unfinished", 16001, 1, 3, 3, 0, 16003 },
		{ "the first requirement unfinished", 16001, 1, 3, 10, 0, 16002 },
		{ "the chain finished", 16001, 1, 10, 10, 0, 16001 },
		{ "14011 is never replaced", 14011, 1, 0, 0, 0, 14011 },
		{ "13708 for a fire player", 16010, 1, 0, 0, 10, 13708 },
		{ "13708 as 12710 for a water player", 16010, 2, 0, 0, 10, 16010 },
		{ "a cycle ends the walk", 16020, 1, 0, 0, 0, 16020 },
		{ "a second requirement stops it", 16030, 1, 0, 0, 0, 16030 },
		{ "an unknown skill", 17777, 1, 0, 0, 0, 0 },
	};
	for (const Case &c : cases) {
		// Element and grades are set anew for each case, so nothing carries over from the one
		// before.
		player->Element = c.element;
		Grade(202, c.grade16002);
		Grade(203, c.grade16003);
		Grade(207, c.grade12710);
		const std::uint16_t shown = TSkillStudyForm::NextStudySkill(c.offered);
		// Either skill of the cycle will do; what counts is that the walk comes to an end.
		if (std::string(c.what) == "a cycle ends the walk")
			EXPECT_TRUE(shown == 16020 || shown == 16021) << c.what;
		else
			EXPECT_EQ(shown, c.shown) << c.what;
	}
}

TEST_F(SkillStudyTest, TwoFiftyOneShowsTheOfferedCellsAndTheStudyableButton)
{
	net::ReceiveRegistry registry;
	RegisterSkillsRoutes(registry);
	// 16002 is unfinished and 16003 has no grade yet, so the cell that offers 16001 must show
	// 16003, the same as its neighbour.
	Grade(202, 3);
	const std::string body = List({ 16001, 16003 }, 5); // five told, two there
	net::BodyReader reader(23, body);
	registry.SubSlot(23, 251)->handler(reader);
	EXPECT_TRUE(form->Visible);
	form->UpdateCells();
	EXPECT_EQ(test::Described(*form),
	    "skill-study-cell 1 offered 16001 shows 16003 at 74,87 studyable\n"
	    "skill-study-cell 2 offered 16003 shows 16003 at 164,87 studyable\n");
	EXPECT_EQ(form->StudyIconCells[1]->Tag, 3); // the entry of the shown skill
	// Finishing 16003 moves the cell on to 16002 at the next update, with no new list from the
	// server.
	Grade(203, 10);
	form->UpdateCells();
	EXPECT_EQ(form->StudyIds[1], 16002);
	EXPECT_TRUE(form->StudyCells[1]->Visible);
	form->RevStudyList(List({}));
	EXPECT_FALSE(form->StudyCells[1]->Visible);
}

TEST_F(SkillStudyTest, StudyChecksRunInOrderAndTheRequestCarriesTheCell)
{
	struct Case {
		const char *what;
		std::int32_t entry;
		bool full;
		std::uint8_t fight;
		std::int32_t strength, intelligence;
		std::uint8_t grade;
		const char *notice;
	};
	// Entry 7 is the closed skill, and the first two cases show that the bag and the battle are
	// tested before it. For entry 8 a lead of exactly 100 is enough: 150 - 60 = 90 is refused, 160
	// - 60 = 100 passes.
	const Case cases[] = {
		{ "a full bag before the closed skill", 7, true, 0, 0, 0, 0, "Make sure to have 1 slot" },
		{ "in battle", 7, false, 1, 0, 0, 0, "Can't use here" },
		{ "the closed skill", 7, false, 0, 0, 0, 0, "Zabri is closed" },
		{ "strength 150 against intelligence 60", 8, false, 0, 150, 60, 0,
		    "STR must be higher than INT by 100 to learn this skill" },
		{ "strength 160 against intelligence 60", 8, false, 0, 160, 60, 0, "" },
		{ "an unfinished requirement", 1, false, 0, 0, 0, 0, "Learn [Skill] to get this" },
		{ "maxed", 3, false, 0, 0, 0, 10, "Reached max grade" },
		{ "no entry", 0, false, 0, 0, 0, 0, "" },
	};
	form->RevStudyList(List({ 16001, 12412 }));
	// Set by hand so that 16003, entry 3, stands in a cell for the maxed case.
	form->StudyIds[1] = 16003;
	for (const Case &c : cases) {
		host.notices.clear();
		host.sends.clear();
		host.bagFull = c.full;
		player->FightState = c.fight;
		player->AttrValues[28] = c.strength;
		player->AttrValues[27] = c.intelligence;
		Grade(203, c.grade);
		form->StudyClick(c.entry);
		EXPECT_EQ(host.LastNotice(), c.notice) << c.what;
	}
	// The sends are emptied at the start of each case, so this speaks for the last one, where
	// there is no entry to study.
	EXPECT_EQ(host.sends.empty(), true);
	player->AttrValues[28] = 160;
	form->StudyClick(8);
	EXPECT_EQ(host.sends, (std::vector<std::pair<int, int>> { { 23, 146 } }));
	// 12412 is 0x307C, so it goes out low byte first as 7C 30.
	EXPECT_EQ(form->SendText, std::string("\x01\x02\x00\x7C\x30", 5)); // cell 2, 12412: with kind and sub, 7 bytes
	host.sends.clear();
	form->StudyClick(2); // 16002 is in no cell
	EXPECT_TRUE(host.sends.empty());
}

TEST_F(SkillStudyTest, CloseHoldsTheEventOutsideBattle)
{
	form->RevStudyList(List({ 16003 }));
	// In battle the close is ignored and holds nothing, which is why a single hold is counted at
	// the end.
	player->FightState = 1;
	form->CloseClick();
	EXPECT_TRUE(form->Visible);
	player->FightState = 0;
	form->CloseClick();
	EXPECT_FALSE(form->Visible);
	EXPECT_EQ(host.holds, 1);
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

// Partner 1 (kind 12009: Claw, Lick, Guard) and partner 2 (kind 12011: Claw).
class PartnerStudyTest : public test::SkillsTest {
protected:
	PartnerStudyTest()
	{
		// Lick needs Claw first, Guard is marked basic, and Howl belongs to neither partner's
		// kind.
		const std::vector<rSkillRec> skills {
			test::SkillsTestSkill(21001, "Claw", 1, 0),
			test::SkillsTestSkill(21002, "Lick", 1, 0, 0, [](rSkillRec &r) { r.Prereq1 = 21001; }),
			test::SkillsTestSkill(12104, "Guard", 1, 0, 0, [](rSkillRec &r) { r.Basic = 1; }),
			test::SkillsTestSkill(21009, "Howl", 1, 0),
		};
		test::WriteTable(folder.Dir(), TFSkill::Spec, skills);
		EXPECT_TRUE(table.ReadFile());
		FSkill = &table;
		player->ActivePartner = 1;
		handler.AddWindow(form = new TSkillNpcStudyForm());
	}
	static std::string List(std::initializer_list<std::uint16_t> ids)
	{
		// The same layout as the player's list, under sub-code 0xFC, which is 252.
		std::string b { '\xFC', static_cast<char>(ids.size()) };
		for (const std::uint16_t id : ids) {
			b += static_cast<char>(id & 0xFF);
			b += static_cast<char>(id >> 8);
		}
		return b;
	}
	TFSkill table;
	TSkillNpcStudyForm *form = nullptr;
};

TEST_F(PartnerStudyTest, TwoFiftyTwoShowsThePartnersSkillToStudyNext)
{
	net::ReceiveRegistry registry;
	RegisterSkillsRoutes(registry);
	const std::string body = List({ 21002, 12104, 21009 });
	net::BodyReader reader(23, body);
	registry.SubSlot(23, 252)->handler(reader);
	EXPECT_TRUE(form->Visible);
	// Taken before UpdateCells runs, so the grade still belongs to the offered Lick and not to the
	// Claw that replaces it.
	EXPECT_EQ(form->StudyCells[1]->Grade, 1); // the active partner's Lick
	form->UpdateCells();
	EXPECT_EQ(test::Described(*form),
	    "partner-study-cell 1 offered 21002 shows 21001 at 34,87 studyable\n" // Claw at 3 of 10 first
	    "partner-study-cell 2 offered 12104 shows 12104 at 124,87\n" // a basic skill has no button
	    "partner-study-cell 3 offered 21009 shows 21009 at 214,87\n"); // no partner's kind has it
	// Skill slot 1 is Claw. Once it is at 10 the requirement is met and the cell shows Lick
	// itself.
	player->PartnerAt(1).SkillLearned[1] = 10;
	form->UpdateCells();
	EXPECT_EQ(form->StudyIds[1], 21002);
	// Built byte by byte, so the zero count stays in the string.
	form->RevStudyList(std::string { '\xFC', 0 });
	EXPECT_TRUE(form->Visible); // shown even for an empty list
}

TEST_F(PartnerStudyTest, StudyAsksForThePartnersCellUnlessAbsentOrMaxed)
{
	form->RevStudyList(List({ 21002, 21009, 21001 }));
	// Set by hand: cell 3 then shows Claw, which both partners have at different grades.
	form->StudyIds[3] = 21001;
	player->PartnerAt(2).SkillLearned[1] = 10; // partner 2's Claw; partner 1 comes first
	struct Case {
		const char *what;
		std::int32_t cell;
		bool full;
		const char *notice;
		bool sent;
	};
	// Cell 2 is Howl, which no partner has. Cell 3 is sent because partner 1's Claw stands at 3;
	// going by partner 2's 10 would refuse it as maxed.
	const Case cases[] = {
		{ "no cell", 0, false, "", false },
		{ "a full bag", 1, true, "Make sure to have 1 slot", false },
		{ "no partner has it", 2, false, "Partner absent", false },
		{ "the first partner's grade", 3, false, "", true },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		host.sends.clear();
		host.bagFull = c.full;
		form->StudyClick(c.cell);
		EXPECT_EQ(host.LastNotice(), c.notice) << c.what;
		EXPECT_EQ(!host.sends.empty(), c.sent) << c.what;
	}
	// Only the absent partner's notice holds the input while it shows.
	EXPECT_EQ(host.modalNotices, std::vector<std::string> { "Partner absent" });
	// 21001 is 0x5209, sent as 09 52 after the cell number.
	EXPECT_EQ(form->SendText, std::string("\x02\x03\x00\x09\x52", 5)); // cell 3, 21001: 7 bytes in all
	EXPECT_EQ(host.sends, (std::vector<std::pair<int, int>> { { 23, 149 } }));
	// With the first partner's Claw at its maximum too, the same click is refused.
	player->PartnerAt(1).SkillLearned[1] = 10;
	form->StudyClick(3);
	EXPECT_EQ(host.LastNotice(), "Reached max grade");
}

TEST_F(PartnerStudyTest, OnlyThePlayersWindowCaptionsItsCellsWithTheSkillsName)
{
	test::RecordedTexts texts(back.data());
	auto *mine = new TSkillStudyForm();
	handler.AddWindow(mine);
	struct Case {
		const char *what;
		TSkillStudyForm *window;
		bool named;
	};
	// The partners' window is held through the player's window type, so one loop can drive both.
	const Case cases[] = { { "the player's", mine, true }, { "the partners'", form, false } };
	for (const Case &c : cases) {
		// Both are hidden first, so a caption found in the frame belongs to the window of this
		// case.
		mine->Hide();
		form->Hide();
		c.window->RevStudyList(List({ 21001 }));
		ASSERT_TRUE(c.window->Visible) << c.what;
		(void)TakeDrawnTexts();
		Frame();
		EXPECT_EQ(test::RecordedTexts::Drew("Claw"), c.named) << c.what;
	}
}

} // namespace
} // namespace orvel

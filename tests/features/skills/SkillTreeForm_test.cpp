// The element skill tree: which entries a sheet lays out, the cell states from the
// player's grades, the sheet arrows, the learn request and its refusals, 23/244; and the
// skill grade panel's needed experience and lines.
#include <gtest/gtest.h>

#include "SkillsTestSupport.h"
#include "data/TFSkillMenu.h"
#include "features/skills/SkillTreeForm.h"
#include "features/skills/SkillsStart.h"
#include "features/skills/Wenki_SkillMissionInfo.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {
namespace {

// One menu entry in readable form. SetEntries copies the fields into words 1 to 5, 7 and 8 of the
// raw entry; a need left at 0 stands for no requirement.
struct TreeEntrySpec {
	std::uint16_t skill;
	std::uint16_t row, column, sheet, element;
	std::uint16_t need1 = 0, need2 = 0;
};

class SkillTreeTest : public test::SkillsTest {
protected:
	SkillTreeTest()
	{
		// Fireball (key 101) alone; Frost (102) needs Fireball; Mend (103) needs Fireball and
		// Guard; Storm (105) is on sheet 2; Rally (17011) is a water skill.
		SetEntries({
		    { 12101, 1, 1, 1, 1 },
		    { 12102, 2, 1, 1, 1, 12101 },
		    { 12103, 3, 2, 1, 1, 12101, 12104 },
		    { 12105, 1, 1, 2, 1 },
		    { 17011, 1, 3, 1, 2 },
		});
		player->Kind = KindLocalPlayer;
		player->Element = 1;
		// Byte 0 of a LearnedSkills entry is the grade. Zeroing it here means a test starts from
		// nothing learned and raises just the grades it names.
		for (const std::uint16_t key : { 101, 102, 103, 104, 105, 106 })
			player->LearnedSkills[key][0] = 0;
		handler.AddWindow(form = new TSkillTreeForm());
	}
	// Replaces the whole global menu table, so a test can call it again to drop the constructor's
	// entries. Words that a spec does not cover stay 0.
	static void SetEntries(const std::vector<TreeEntrySpec> &specs)
	{
		SkillMenuEntries = {};
		// Entries are numbered from 1 and slot 0 stays blank. Five specs fill slots 1 to 5 with a
		// count of 5, so the count is also the last used number.
		std::size_t e = 1;
		for (const TreeEntrySpec &s : specs) {
			auto &w = SkillMenuEntries[e++].Words;
			w[1] = s.skill;
			w[2] = s.row;
			w[3] = s.column;
			w[4] = s.sheet;
			w[5] = s.element;
			w[7] = s.need1;
			w[8] = s.need2;
		}
		SkillMenuEntryCount = static_cast<std::uint16_t>(specs.size());
	}
	void Grade(std::uint16_t key, std::uint8_t g) { player->LearnedSkills[key][0] = g; }
	std::string Dump() const { return test::Described(*form); }

	test::ScopedSkillMenuEntries entries;
	TSkillTreeForm *form = nullptr;
};

// Both filters are at work: 12105 drops out by its sheet and 17011 by its element. Changing the
// element and reopening must also clear the earlier cells, since the second dump lists the water
// skill alone.
TEST_F(SkillTreeTest, ASheetLaysOutTheEntriesOfItsNumberAndThePlayersElement)
{
	form->OpenTree();
	form->RefreshCells();
	// A column is 40 pixels wide and a row 34 high, starting from 36,73. Row 3, column 2 therefore
	// lands at 36 + 40 = 76 and 73 + 2 x 34 = 141.
	EXPECT_EQ(Dump(),
	    "skill-tree sheet 1/4 picture Form_SKillFireS1\n"
	    "skill-tree-cell 12101 at 36,73 grade 0 icon blink\n"
	    "skill-tree-cell 12102 at 36,107 grade 0\n"
	    "skill-tree-cell 12103 at 76,141 grade 0\n");
	EXPECT_EQ(form->IconCells[1]->PicName, "con_sk31_g"); // the motion number, not the icon number 101
	EXPECT_EQ(form->LearnedCells[1]->PicName, "BtnSk12101");
	EXPECT_EQ(form->IconCells[1]->Hint, "Fireball");

	player->Element = 2;
	form->OpenTree();
	form->RefreshCells();
	EXPECT_EQ(Dump(),
	    "skill-tree sheet 1/4 picture Form_SKillWaterS1\n"
	    "skill-tree-cell 17011 at 116,73 grade 0 icon blink\n");
}

// A blinking icon marks a skill that can be raised now: below grade 10, with its requirements at
// 10. At 10 the glow replaces the blink. Mend stays plain with Guard at 9, because both of its
// requirements have to be maxed.
TEST_F(SkillTreeTest, CellStatesFollowTheGradesOfTheSkillAndItsRequirements)
{
	struct Case {
		const char *what;
		std::uint8_t fireball, frost, guard;
		const char *fireballCell, *frostCell, *mendCell;
	};
	const Case cases[] = {
		{ "nothing learned", 0, 0, 0, "grade 0 icon blink", "grade 0", "grade 0" },
		{ "requirement learned, not maxed", 3, 0, 0, "grade 3 learned 3 icon blink", "grade 0", "grade 0" },
		{ "requirement maxed", 10, 0, 0, "grade 10 learned 10 glow", "grade 0 icon blink", "grade 0" },
		{ "raised on a maxed requirement", 10, 4, 0, "grade 10 learned 10 glow", "grade 4 learned 4 icon blink",
		    "grade 0" },
		{ "one of two requirements maxed", 10, 10, 9, "grade 10 learned 10 glow", "grade 10 learned 10 glow",
		    "grade 0" },
		{ "both requirements maxed", 10, 10, 10, "grade 10 learned 10 glow", "grade 10 learned 10 glow",
		    "grade 0 icon blink" },
	};
	// The same form serves all the cases, so each pass also checks that states from the previous
	// grades are gone, such as Fireball's blink once it reaches 10.
	for (const Case &c : cases) {
		Grade(101, c.fireball);
		Grade(102, c.frost);
		Grade(104, c.guard);
		form->OpenTree();
		form->RefreshCells();
		form->RefreshCells(); // a second frame keeps what the first showed
		const std::string dump = Dump();
		// The closing newline makes the match exact. Without it the expected "grade 0" would also
		// be found in "grade 0 icon blink", and a wrong blink would pass.
		EXPECT_NE(dump.find("12101 at 36,73 " + std::string(c.fireballCell) + "\n"), std::string::npos) << c.what << dump;
		EXPECT_NE(dump.find("12102 at 36,107 " + std::string(c.frostCell) + "\n"), std::string::npos) << c.what << dump;
		EXPECT_NE(dump.find("12103 at 76,141 " + std::string(c.mendCell) + "\n"), std::string::npos) << c.what << dump;
	}
}

// Frost holds grade 2 while Fireball is at 3 of 10. The learned button still appears, but with
// Grade 0 and no icon, so the requirement governs the number shown and not the button.
TEST_F(SkillTreeTest, ALearnedSkillOnUnmaxedRequirementsShowsItsButtonWithoutAGrade)
{
	Grade(101, 3);
	Grade(102, 2);
	form->OpenTree();
	form->RefreshCells();
	EXPECT_TRUE(form->LearnedCells[2]->Visible);
	EXPECT_EQ(form->LearnedCells[2]->Grade, 0);
	EXPECT_FALSE(form->IconCells[2]->Visible);
}

// Up lowers the sheet number and down raises it, and a click past either end changes nothing. The
// picture depends on the arrow last used, not on the sheet: sheet 3 reached by going up shows the
// S1 picture.
TEST_F(SkillTreeTest, TheSheetStaysWithinOneToFourAndThePictureFollowsTheArrow)
{
	form->OpenTree();
	form->SheetUpClick();
	EXPECT_EQ(form->Sheet, 1);
	EXPECT_EQ(form->PicName, "Form_SKillFireS1");
	form->SheetDownClick();
	EXPECT_EQ(form->Sheet, 2);
	EXPECT_EQ(form->PicName, "Form_SKillFireS2");
	// 12105 has no requirement, yet no blink is listed: the arrow lays the sheet out again, and
	// the icon state waits for RefreshCells, which has not run here.
	EXPECT_EQ(Dump(), "skill-tree sheet 2/4 picture Form_SKillFireS2\nskill-tree-cell 12105 at 36,73 grade 0\n");
	// Three clicks from sheet 2 give 3, 4 and 4.
	form->SheetDownClick();
	form->SheetDownClick();
	form->SheetDownClick();
	EXPECT_EQ(form->Sheet, 4);
	form->SheetUpClick();
	EXPECT_EQ(form->Sheet, 3);
	EXPECT_EQ(form->PicName, "Form_SKillFireS1");
}

// Sixty entries match, ten beyond the cells a sheet fills. Cell 50 must hold entry 50, and the
// surplus must not spill into cell 0, whose Tag stays 0.
TEST_F(SkillTreeTest, AMatchingSheetShowsItsFirstFiftyEntries)
{
	std::vector<TreeEntrySpec> many;
	for (std::uint16_t i = 0; i < 60; ++i)
		many.push_back({ 12101, static_cast<std::uint16_t>(1 + i / 10), static_cast<std::uint16_t>(1 + i % 10), 1, 1 });
	SetEntries(many);
	form->OpenTree();
	EXPECT_EQ(form->IconCells[50]->Tag, 50);
	EXPECT_EQ(form->IconCells[0]->Tag, 0);
}

// The battle case uses the closed skill's entry, which has a refusal of its own, so its notice
// proves that the battle test comes first.
TEST_F(SkillTreeTest, LearnAsksTheServerUnlessABattleTheClosedSkillOrTheMaximumRefuses)
{
	SetEntries({ { 12101, 1, 1, 1, 1 }, { 12515, 1, 2, 1, 1 } });
	struct Case {
		const char *what;
		std::uint8_t fight, grade;
		std::int32_t entry;
		const char *notice;
	};
	const Case cases[] = {
		{ "in battle, before every other test", 1, 10, 2, "Can't use here" },
		{ "the closed skill", 0, 0, 2, "Zabri is closed" },
		{ "maxed", 0, 10, 1, "Reached max grade" },
		{ "learnable", 0, 9, 1, "" },
	};
	for (const Case &c : cases) {
		// Everything recorded is cleared per case, so after the loop the sends and Body are those
		// of the last case. The learnable case has to stay last for the checks below.
		host.notices.clear();
		host.sends.clear();
		form->Body.clear();
		player->FightState = c.fight;
		Grade(101, c.grade);
		form->LearnClick(c.entry);
		EXPECT_EQ(host.LastNotice(), c.notice) << c.what;
		// A request goes out exactly when there is no notice.
		EXPECT_EQ(host.sends.empty(), *c.notice != '\0') << c.what;
	}
	EXPECT_EQ(host.sends, (std::vector<std::pair<int, int>> { { 23, 139 } }));
	// The length is given because the text ends in a zero byte, which would otherwise be dropped
	// from the string.
	EXPECT_EQ(form->Body, std::string("\x01\x01\x00", 3)); // with kind and sub-code, 5 bytes
	// 0x0102 is 258, far beyond the two entries. The count stays at the one send left from the
	// loop.
	form->LearnClick(0x0102);
	EXPECT_EQ(host.sends.size(), 1u); // no such entry
}

// The picture is all zero pixels, so a hit test that looked at pixels would let this point through
// to whatever lies below.
TEST_F(SkillTreeTest, TheWindowTakesClicksOnItsPicturesClearPixelsToo)
{
	form->PicIndex = AddPic("clear tree", 557, 502, std::vector<std::uint16_t>(std::size_t(557) * 502, 0));
	EXPECT_TRUE(form->PtIn(form->Left + 3, form->Top + 3));
}

TEST_F(SkillTreeTest, TwoFortyFourOpensTheTreeOnItsFirstSheet)
{
	net::ReceiveRegistry registry;
	RegisterSkillsRoutes(registry);
	// The form is left hidden and on sheet 2 first, so the handler has to both show it and reset
	// the sheet and picture.
	form->OpenTree();
	form->SheetDownClick();
	form->Hide();
	// The first byte, 0xF4, is 244, the sub-code whose slot is looked up below.
	net::BodyReader reader(23, std::string_view("\xF4\x07", 2));
	registry.SubSlot(23, 244)->handler(reader);
	EXPECT_TRUE(form->Visible);
	EXPECT_EQ(form->Sheet, 1);
	EXPECT_EQ(form->PicName, "Form_SKillFireS1");
}

// ---- The grade panel. ----

class SkillGradeTest : public test::SkillsTest {
protected:
	// Builds a skill table with a maximum grade of 5 throughout, one record per growth mode or
	// source to be tested, and passes it through a file so the real reader loads it.
	SkillGradeTest()
	{
		// The arguments are the fields that decide the needed experience and the source lines. A
		// Source of 0 means none, 100123 gives teacher 123, and 13002 gives quest mark 13001.
		const auto skill = [](std::uint16_t id, std::uint16_t key, std::uint8_t mode, std::uint32_t perGrade,
		                       std::uint8_t basic, std::uint32_t source) {
			return test::SkillsTestSkill(id, "Skill", 1, key, 0, [=](rSkillRec &r) {
				r.GrowthMode = mode;
				r.SePerGrade = perGrade;
				r.Basic = basic;
				r.Source = source;
				r.MaxGrade = 5;
			});
		};
		const std::vector<rSkillRec> skills {
			skill(13001, 201, 0, 100, 1, 0),
			skill(13002, 202, 0, 0, 0, 0),
			skill(13003, 203, 0, 0, 1, 0),
			skill(13004, 204, 1, 100, 1, 0),
			skill(13005, 205, 2, 100, 1, 0),
			skill(13006, 206, 7, 100, 1, 0),
			skill(13007, 207, 0, 100, 1, 100123),
			skill(13008, 208, 0, 100, 1, 13002), // quest mark 13001
		};
		test::WriteTable(folder.Dir(), TFSkill::Spec, skills);
		EXPECT_TRUE(table.ReadFile());
		// ShowSkillInfo receives just an index, so the table has to be reachable through this
		// global pointer.
		FSkill = &table;
		handler.AddWindow(panel = new TWenki_SkillMissionInfo());
	}
	TFSkill table;
	TWenki_SkillMissionInfo *panel = nullptr;
};

// With 100 a grade, mode 0 needs 100 x 3 = 300 for grade 3 and has a floor of 200 at grade 2. Mode
// 1 sums: 100 x (1 + 2 + 3) = 600, floor 300. A mode 0 skill with nothing per grade takes the
// formula amount of 1000 and has no floor.
TEST_F(SkillGradeTest, TheNeededExperienceFollowsTheGrowthMode)
{
	struct Case {
		const char *what;
		std::uint16_t skill;
		std::uint8_t grade;
		std::uint32_t exp;
		std::int64_t needed;
		std::uint32_t stored;
	};
	const Case cases[] = {
		{ "per grade, above the floor", 13001, 2, 250, 50, 250 },
		{ "per grade, below the floor raises it", 13001, 2, 150, 100, 200 },
		{ "formula, basic 0 at grade 0 adds 20", 13002, 0, 10, 1000 - 10 + 20, 10 },
		{ "formula, basic 0 above grade 0", 13002, 1, 10, 1000 - 10, 10 },
		{ "formula, basic 1 at grade 0", 13003, 0, 10, 1000 - 10, 10 },
		{ "summed", 13004, 2, 310, 600 - 310, 310 },
		{ "summed, below the floor", 13004, 2, 100, 300, 300 },
		{ "scaled without a calculator", 13005, 1, 0, 200 - 100, 100 }, // factor 1 a grade
		{ "other mode", 13006, 2, 10, 0, 10 },
	};
	for (const Case &c : cases) {
		// SkillExpNeeded raises this variable to the floor of the current grade, so both the
		// result and the variable are checked.
		std::uint32_t exp = c.exp;
		EXPECT_EQ(SkillExpNeeded(table, table.GetSkillRecord(c.skill), c.grade, exp, 1000), c.needed) << c.what;
		EXPECT_EQ(exp, c.stored) << c.what;
	}
}

TEST_F(SkillGradeTest, ThePanelShowsGradeNeedAndTheTeachingNpc)
{
	player->LearnedSkills[207][0] = 2;
	// Experience sits in bytes 1 to 4, low byte first. 150 and the raised 200 both fit in byte 1.
	player->LearnedSkills[207][1] = 150; // below the floor of grade 2 (200)
	ShowSkillInfo(table.IndexOfId(13007));
	EXPECT_TRUE(panel->Visible);
	EXPECT_EQ(panel->TeacherNpc, 123);
	const std::vector<std::string> lines = panel->InfoLines();
	ASSERT_EQ(lines.size(), 6u);
	EXPECT_EQ(lines[0], "[ Skill ]");
	EXPECT_EQ(lines[1], "Grade: 2/5");
	EXPECT_EQ(lines[2], "Next grade:3");
	// Counted after the raise to the floor: 300 - 200 = 100, not 300 - 150.
	EXPECT_EQ(lines[3], "Required SE:100");
	EXPECT_EQ(lines[4], "Learn from NPC:");
	EXPECT_EQ(player->LearnedSkills[207][1], 200);

	// The lines are built from the player's present grade at each call, so the panel needs no
	// reopening.
	player->LearnedSkills[207][0] = 5;
	EXPECT_EQ(panel->InfoLines()[2], "Reached max grade");
}

TEST_F(SkillGradeTest, AtTheMaximumGradeTheStoredExperienceIsStillRaisedToTheFloor)
{
	struct Case {
		const char *what;
		std::uint16_t skill, key;
		std::uint32_t exp, stored;
	};
	const Case cases[] = {
		{ "per grade, below 5 x 100", 13001, 201, 150, 500 },
		{ "per grade, above", 13001, 201, 700, 700 },
		{ "summed, below 100 x (1 + .. + 5)", 13004, 204, 300, 1500 },
	};
	// Spreads the amount over four bytes, low byte first: 700 is 0x2BC and becomes BC 02 00 00.
	// storedExp puts them back together.
	const auto setExp = [this](std::uint16_t key, std::uint32_t exp) {
		for (std::size_t i = 0; i < 4; ++i)
			player->LearnedSkills[key][1 + i] = static_cast<std::uint8_t>(exp >> (8 * i));
	};
	const auto storedExp = [this](std::uint16_t key) {
		std::uint32_t exp = 0;
		for (std::size_t i = 0; i < 4; ++i)
			exp |= static_cast<std::uint32_t>(player->LearnedSkills[key][1 + i]) << (8 * i);
		return exp;
	};
	for (const Case &c : cases) {
		player->LearnedSkills[c.key][0] = 5; // the maximum
		setExp(c.key, c.exp);
		// Set directly because these two skills have no source, so ShowSkillInfo would not open
		// the panel. InfoLines itself does the raise and works while the panel is hidden.
		panel->SkillIndex = table.IndexOfId(c.skill);
		const std::vector<std::string> lines = panel->InfoLines();
		ASSERT_GE(lines.size(), 3u) << c.what;
		EXPECT_EQ(lines[2], "Reached max grade") << c.what;
		EXPECT_EQ(storedExp(c.key), c.stored) << c.what;
	}
}

TEST_F(SkillGradeTest, AQuestSourceOpensThePanelOnItsMarkWithoutATeacher)
{
	// Leaves teacher 123 in the panel, so the 0 below shows that the next skill clears it.
	ShowSkillInfo(table.IndexOfId(13007));
	ShowSkillInfo(table.IndexOfId(13008));
	EXPECT_TRUE(panel->Visible);
	EXPECT_EQ(panel->TeacherNpc, 0);
	// The mark is the Source less one: 13002 - 1.
	EXPECT_EQ(panel->QuestId, 13001);
	const std::vector<std::string> lines = panel->InfoLines();
	ASSERT_EQ(lines.size(), 6u);
	EXPECT_EQ(lines[4], "Obtained from:");
}

// The skill becomes the panel's current one even while the panel stays closed. Index 0 is ignored
// and leaves that choice alone.
TEST_F(SkillGradeTest, ASkillWithoutSourceDoesNotOpenThePanelButSwitchesAnOpenOne)
{
	ShowSkillInfo(table.IndexOfId(13001));
	EXPECT_FALSE(panel->Visible);
	ShowSkillInfo(0);
	EXPECT_EQ(panel->SkillIndex, table.IndexOfId(13001));
	ShowSkillInfo(table.IndexOfId(13007));
	ShowSkillInfo(table.IndexOfId(13001));
	EXPECT_TRUE(panel->Visible);
	EXPECT_EQ(panel->InfoLines().size(), 4u); // no source lines
}

} // namespace
} // namespace orvel

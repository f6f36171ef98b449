// The skill and building information pop-ups: the lines of a skill for the player and a
// partner (grade, the experience still needed and its raising, prerequisites, where it is
// learned), the forget mode's note and proficiency, the heights, the place, and a missing
// skill keeping what the box showed; the building pop-up built once per building.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataTables.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "rules/TCalculator.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"

namespace orvel::test {
namespace {

using Lines = std::vector<std::string>;

enum SkillNo : std::uint16_t {
	Slash = 11001, // grade-wise experience 100, max 5, key 1
	Basic = 11002, // no experience per grade, key 2
	Root1 = 11003, // prerequisites of Storm, max 3, keys 3 and 4
	Root2 = 11004,
	Storm = 11005, // magic, learned from NPC 7, key 5
	Marked = 11006, // obtained from mark 5, key 6
	Wide = 13410, // one range picture only, key 7
	Wide2 = 11007, // as Wide, key 8
	Pet = 11008, // a partner skill of NPC 7 (slot 2), key 9
};

rSkillRec Skill(std::uint16_t id, const char *name, std::uint16_t key, std::uint8_t maxGrade)
{
	rSkillRec r;
	r.Id = id;
	r.Name = name;
	r.Key = key;
	r.MaxGrade = maxGrade;
	r.SePerGrade = 100;
	r.Description = "desc";
	return r;
}

class FakeSkillFacts final : public SkillInfoFacts {
public:
	std::array<SkillProgress, 501> player {};
	std::array<std::array<SkillProgress, 7>, 11> partners {};
	std::array<std::uint16_t, 11> followerNpc {};
	bool forget = false;
	std::array<std::uint16_t, 6> studyIds {};
	std::int32_t entryExp = 0;

	SkillProgress PlayerSkill(int key) const override { return player.at(static_cast<std::size_t>(key)); }
	void SetPlayerSkillExp(int key, std::int32_t exp) override { player.at(static_cast<std::size_t>(key)).Exp = exp; }
	std::uint16_t FollowerNpc(int slot) const override { return followerNpc.at(static_cast<std::size_t>(slot)); }
	SkillProgress PartnerSkill(int slot, int skillSlot) const override
	{
		return partners.at(static_cast<std::size_t>(slot)).at(static_cast<std::size_t>(skillSlot));
	}
	void SetPartnerSkillExp(int slot, int skillSlot, std::int32_t exp) override
	{
		partners.at(static_cast<std::size_t>(slot)).at(static_cast<std::size_t>(skillSlot)).Exp = exp;
	}
	int PartnerSlotById(std::uint16_t npc) const override
	{
		for (int s = 1; s <= 10; ++s)
			if (followerNpc.at(static_cast<std::size_t>(s)) == npc) return s;
		return 0;
	}
	std::uint8_t SkillFormKind() const override { return 0; }
	bool ForgetMode() const override { return forget; }
	std::uint16_t PartnerStudySkillId(int index) const override { return studyIds.at(static_cast<std::size_t>(index)); }
	int PartnerGrades(int, int) const override { return 0; }
	std::int32_t SkillExpOfEntry(int) const override { return entryExp; }
	std::int32_t PartnerSkillExpOfEntry(int) const override { return entryExp; }
};

class SkillPopups : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::vector<rSkillRec> skills { Skill(Slash, "Slash", 1, 5), Skill(Basic, "Jab", 2, 5),
			Skill(Root1, "Root One", 3, 3), Skill(Root2, "Root Two", 4, 3), Skill(Storm, "Storm", 5, 5),
			Skill(Marked, "Marked", 6, 5), Skill(Wide, "Wide", 7, 5), Skill(Wide2, "Wide Two", 8, 5),
			Skill(Pet, "Bite", 9, 4) };
		for (rSkillRec &r : skills) {
			if (r.Id == Basic) r.SePerGrade = 0;
			if (r.Id == Storm) r.Byte29 = 2, r.Prereq1 = Root1, r.Prereq2 = Root2, r.Source = 100007;
			if (r.Id == Marked) r.Source = 5;
			if (r.Id == Pet) r.Prereq1 = Root1;
		}
		WriteTable(dir_, TFSkill::Spec, skills);
		ASSERT_TRUE(skill_.ReadFile());
		rNpcRec npc;
		npc.Id = 7;
		npc.Name = "Sage";
		npc.Skills = { Root1, Pet, 0, 0, 0, 0 };
		WriteTable(dir_, TFNpc::Spec, std::vector { npc });
		ASSERT_TRUE(npc_.ReadFile());
		rMarkRec mark;
		mark.Id = 5;
		mark.Name = "Old Map";
		WriteTable(dir_, TFMark::Spec, std::vector { mark });
		ASSERT_TRUE(mark_.ReadFile());
		rBuildingRec hall;
		hall.Id = 3;
		hall.Name = "Town Hall of the Realm";
		hall.Description = std::string(30, 'd');
		WriteTable(dir_, TFBuilding::Spec, std::vector { hall });
		ASSERT_TRUE(building_.ReadFile());
		FSkill = &skill_;
		FNpc = &npc_;
		FMark = &mark_;
		FBuilding = &building_;
		Calculator = &calculator_;
		savedCount_ = SkillMenuEntryCount;
		savedEntries_ = SkillMenuEntries;
		// Entries 1..9 name the skills in order; entry 9 is NPC 7's partner skill.
		const std::uint16_t ids[] { Slash, Basic, Root1, Root2, Storm, Marked, Wide, Wide2, Pet };
		SkillMenuEntryCount = 9;
		for (std::size_t e = 1; e <= 9; ++e) {
			SkillMenuEntries[e] = {};
			SkillMenuEntries[e].Words[1] = ids[e - 1];
		}
		SkillMenuEntries[9].Words[6] = 7;
		SetSkillInfoFacts(&facts);
	}
	void TearDown() override
	{
		SetSkillInfoFacts(nullptr);
		SkillMenuEntryCount = savedCount_;
		SkillMenuEntries = savedEntries_;
		FSkill = nullptr;
		FNpc = nullptr;
		FMark = nullptr;
		FBuilding = nullptr;
		Calculator = nullptr;
	}
	static SkillElementAt At(int tag) { return { 100, 50, 20, 30, 40, tag }; }
	static int Entry(std::uint16_t id)
	{
		for (int e = 1; e <= SkillMenuEntryCount; ++e)
			if (SkillMenuEntries[static_cast<std::size_t>(e)].Words[1] == id) return e;
		return 0;
	}

	FakeSkillFacts facts;
	TJarvo_PopInfoForm pop;
	TJarvo_SkillInfoForm view;

private:
	TempDir dir_;
	ScopedGameFolder scope_ { dir_.Path() };
	TFSkill skill_;
	TFNpc npc_;
	TFMark mark_;
	TFBuilding building_;
	TCalculator calculator_ { rFormulaRec {} };
	std::uint16_t savedCount_ = 0;
	std::array<TSkillMenuEntry, SkillMenuEntryMax + 1> savedEntries_ {};
};

TEST_F(SkillPopups, TreeButtonGradeAndTheExperienceStillNeeded)
{
	struct Case {
		std::uint16_t skill;
		SkillProgress progress;
		Lines lines;
		std::int32_t storedAfter;
	};
	const Case cases[] {
		// 150 is raised to grade 2's 200; grade 3 needs 300.
		{ Slash, { 2, 150 }, { "[ Slash ]", "Grade: 2", "Next grade:3", "Required SE:100", "desc" }, 200 },
		{ Slash, { 2, 260 }, { "[ Slash ]", "Grade: 2", "Next grade:3", "Required SE:40", "desc" }, 260 },
		{ Slash, { 5, 900 }, { "[ Slash ]", "Grade: 5", "Reached max grade", "desc" }, 900 },
		// No experience per grade, grade 0, not a basic skill: 20 more than the formula's 0,
		// and nothing raised.
		{ Basic, { 0, 5 }, { "[ Jab ]", "Grade: 0", "Next grade:1", "Required SE:15", "desc" }, 5 },
	};
	for (const Case &c : cases) {
		const int key = FSkill->GetSkillKey(c.skill);
		facts.player[static_cast<std::size_t>(key)] = c.progress;
		pop.ShowSkillButtonInfo(At(Entry(c.skill)));
		EXPECT_EQ(pop.Lines, c.lines) << c.skill;
		EXPECT_EQ(facts.player[static_cast<std::size_t>(key)].Exp, c.storedAfter) << c.skill;
		EXPECT_EQ(pop.Width, 164);
		EXPECT_EQ(pop.Height, 20 * static_cast<std::int32_t>(c.lines.size()) + 20 + 20);
		EXPECT_TRUE(pop.Visible);
	}
}

TEST_F(SkillPopups, StudyPrerequisitesTypeAndSource)
{
	struct Case {
		std::uint8_t root1, root2;
		Lines middle; // the lines between the grade line and the source lines
	};
	const Case cases[] {
		{ 3, 3, { "Next grade:1", "Required SE:100" } },
		{ 3, 1, { "Learn:", "Root Two" } },
		{ 0, 0, { "Learn:", "Root One", "Root Two" } },
	};
	for (const Case &c : cases) {
		facts.player[3] = { c.root1, 0 };
		facts.player[4] = { c.root2, 0 };
		pop.ShowSkillStudyInfo(At(Entry(Storm)));
		Lines expected { "[ Storm ]", "Type: Magic", "Grade: 0/5" };
		expected.insert(expected.end(), c.middle.begin(), c.middle.end());
		for (const char *line : { "Learn from NPC:", "Sage", " ", "desc" })
			expected.emplace_back(line);
		EXPECT_EQ(pop.Lines, expected) << int(c.root1) << "," << int(c.root2);
	}
	pop.ShowSkillStudyInfo(At(Entry(Marked)));
	EXPECT_EQ(pop.Lines,
	    (Lines { "[ Marked ]", "Grade: 0/5", "Next grade:1", "Required SE:100", "Obtained from:", "Old Map", " ", "desc" }));
}

TEST_F(SkillPopups, PartnerStudyTakesTheFirstFollowerWithTheSkill)
{
	facts.studyIds = { 0, Pet, 0, 0, 0, 0 };
	facts.followerNpc[2] = 9; // an NPC the table does not hold: no skills
	facts.followerNpc[4] = 7;
	facts.partners[4][1] = { 3, 0 }; // Root One at slot 1: met
	facts.partners[4][2] = { 1, 120 }; // Bite at slot 2
	pop.ShowPartnerSkillStudyInfo(At(1));
	EXPECT_EQ(pop.Lines, (Lines { "[ Bite ]", "Next grade:2", "Required SE:80", "desc" }));
	// An empty id, an index outside 0..5 and a skill no follower has keep the box.
	for (int tag : { 0, 6, -1 }) {
		pop.ShowPartnerSkillStudyInfo(At(tag));
		EXPECT_EQ(pop.Lines.front(), "[ Bite ]") << tag;
	}
	facts.followerNpc[4] = 0;
	pop.ShowPartnerSkillStudyInfo(At(1));
	EXPECT_EQ(pop.Lines.front(), "[ Bite ]");
}

TEST_F(SkillPopups, ViewHeightsGuidanceAndTheOneRangeSkills)
{
	view.ShowSkillViewInfo(At(Entry(Wide2)));
	const std::int32_t plain = view.Height;
	EXPECT_FALSE(view.ShowGuidance);
	EXPECT_EQ(view.RangePic1, -1);
	view.ShowSkillViewInfo(At(Entry(Wide)));
	EXPECT_EQ(view.Height, plain + 80);
	// A source adds its lines, the guidance and 25 pixels.
	view.ShowSkillViewInfo(At(Entry(Marked)));
	EXPECT_TRUE(view.ShowGuidance);
	EXPECT_EQ(view.Height, 20 * 8 + 20 + 20 + 25);
}

TEST_F(SkillPopups, PlacedBesideTheElementFlippedAndKeptOnTheScreen)
{
	struct Case {
		SkillElementAt at;
		std::int32_t left, top;
	};
	const Case cases[] {
		{ { 100, 50, 20, 30, 40, 1 }, 170, 80 }, // x 120 + 40 + 10
		{ { 500, 50, 100, 30, 40, 1 }, 600 - 164 - 2, 80 }, // 650 + 164 passes 800
		{ { 100, 500, 20, 90, 40, 1 }, 170, 600 - 140 }, // five lines: 140 high
	};
	for (const Case &c : cases) {
		pop.ShowSkillButtonInfo(c.at);
		EXPECT_EQ(pop.Left, c.left);
		EXPECT_EQ(pop.Top, c.top);
	}
}

TEST_F(SkillPopups, AMissingEntryKeepsWhatTheBoxShowed)
{
	pop.ShowSkillButtonInfo(At(Entry(Slash)));
	const Lines shown = pop.Lines;
	const std::int32_t left = pop.Left;
	for (int tag : { 0, 10, -3 }) {
		pop.ShowSkillButtonInfo(At(tag));
		pop.ShowSkillStudyInfo(At(tag));
		view.ShowSkillViewInfo(At(tag));
		EXPECT_EQ(pop.Lines, shown);
		EXPECT_EQ(pop.Left, left);
		EXPECT_FALSE(view.Visible);
	}
}

TEST_F(SkillPopups, ForgetModeNotesAndProficiency)
{
	facts.forget = true;
	facts.entryExp = 1;
	// Root One is a prerequisite of Storm (and of Bite): learned, it may not be forgotten.
	EXPECT_EQ(ForgetNoteText(Root1, false, 0), "Click to forget");
	facts.player[5] = { 1, 10 };
	EXPECT_EQ(ForgetNoteText(Root1, false, 0), "Learned skill does not allow");
	EXPECT_EQ(ForgetNoteText(Slash, false, 0), "Click to forget");
	facts.player[3] = { 2, 150 };
	view.ShowSkillViewInfo(At(Entry(Root1)));
	// Grade 2's total of 200 raises 150; the remainder within the grade is then 0.
	EXPECT_EQ(view.Lines, (Lines { "[ Root One ]", "Grade: 2/3", "Proficiency remain: 0" }));
	EXPECT_EQ(facts.player[3].Exp, 200);
	EXPECT_EQ(view.Width, 220);
	EXPECT_EQ(view.Top, 50 + 30 + 20);
	EXPECT_EQ(view.Height, 20 * 3 + 20);
	facts.player[1] = { 1, 170 };
	view.ShowSkillViewInfo(At(Entry(Slash)));
	EXPECT_EQ(view.Lines.back(), "Proficiency remain: 70");
	// The partner's forget mode reads its follower's skill slot.
	facts.followerNpc[3] = 7;
	facts.partners[3][2] = { 4, 999 };
	view.ShowPartnerSkillViewInfo(At(Entry(Pet)));
	EXPECT_EQ(view.Lines, (Lines { "[ Bite ]", "Grade: 4/4" }));
}

// The basic-skill byte wins over what depends on it.
TEST_F(SkillPopups, BasicSkillCannotBeForgotten)
{
	rSkillRec basic = Skill(12001, "Punch", 10, 5);
	basic.Basic = 1;
	rSkillRec needs = Skill(12002, "Combo", 11, 5);
	needs.Prereq1 = 12001;
	TempDir dir;
	ScopedGameFolder scope(dir.Path());
	WriteTable(dir, TFSkill::Spec, std::vector { basic, needs });
	TFSkill table;
	ASSERT_TRUE(table.ReadFile());
	FSkill = &table;
	facts.player[11] = { 1, 50 };
	EXPECT_EQ(ForgetNoteText(12001, false, 0), "Can't forget basic skill");
}

TEST_F(SkillPopups, BuildingOncePerBuildingAndHiddenOffThePicture)
{
	pop.ShowBuildingInfo({ true, 3, 400, 100, 120 });
	EXPECT_EQ(pop.Lines, (Lines { "[ Town Hall of t ]", std::string(30, 'd') }));
	EXPECT_EQ(pop.Width, 164);
	EXPECT_EQ(pop.Height, 20 * 2 + 20 + 20 * (8 * 30 / 144));
	EXPECT_EQ(pop.Left, 400 - 120 - 20);
	EXPECT_EQ(pop.Top, 100);
	pop.Lines.clear();
	pop.ShowBuildingInfo({ true, 3, 400, 100, 120 });
	EXPECT_TRUE(pop.Lines.empty()); // the same building is not built again
	pop.ShowBuildingInfo({ false, 3, 400, 100, 120 });
	EXPECT_FALSE(pop.Visible);
	pop.ShowBuildingInfo({ true, 3, 900, 560, 20 });
	EXPECT_FALSE(pop.Lines.empty()); // rebuilt after leaving the picture
	// Past the right edge the box moves 18 pixels right, not to the window's other side.
	EXPECT_EQ(pop.Left, 900 - 20 - 2);
	EXPECT_EQ(pop.Top, 600 - pop.Height);
}

} // namespace
} // namespace orvel::test

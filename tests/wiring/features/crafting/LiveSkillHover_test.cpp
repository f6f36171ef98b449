// The life-skill window's paint pass in the running client: the row under the pointer is
// found from the main window's pointer, relative to where the window stands.
#include "actors/Kestu_HumManage.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "features/crafting/LiveSkillForm.h"
#include "shell/CharacterStart.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {
namespace {

class LiveSkillHoverTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(LiveSkillHoverTest, ThePaintPassTakesTheRowUnderThePointer)
{
	TZello_LiveSkillForm *form = Zello_LiveSkillForm;
	ASSERT_NE(form, nullptr);
	form->Left = 300;
	form->Top = 100;
	form->Show();
	struct Case {
		std::uint8_t mode;
		std::int32_t x, y; // in the window
		std::uint8_t row;
	};
	// Rows of 25 from (20, 72), 180 wide; the first page has three.
	for (const Case &c : { Case { 0, 30, 80, 1 }, Case { 0, 200, 122, 2 }, Case { 0, 30, 180, 0 }, Case { 1, 30, 180, 5 },
	         Case { 1, 19, 80, 0 } }) {
		form->Mode = c.mode;
		headless.MoveMouse({ 300 + c.x, 100 + c.y });
		headless.RunFrames(1);
		TJarvo_HInputDevice input;
		form->Paint(input);
		EXPECT_EQ(form->HoverTab, c.row) << int(c.mode) << " " << c.x << "," << c.y;
	}
	form->Hide();
}

// The grade line reads the player's entry by the skill's key in the skill table: a grade
// byte, then the proficiency as four bytes, low first.
TEST_F(LiveSkillHoverTest, TheGradeLineReadsThePlayersEntryByTheSkillsKey)
{
	TZello_LiveSkillForm *form = Zello_LiveSkillForm;
	ASSERT_NE(form, nullptr);
	const auto skill = [](std::uint16_t id, std::uint16_t key) {
		rSkillRec r;
		r.Id = id;
		r.Name = "Tailoring";
		r.Key = key;
		return r;
	};
	const std::vector<rSkillRec> skills { skill(15986, 40), skill(15987, 41) };
	test::WriteTable<rSkillRec>(dir, TFSkill::Spec, skills);
	TFSkill table;
	ASSERT_TRUE(table.ReadFile());
	TFSkill *saved = FSkill;
	FSkill = &table;
	TPlayer *const saved_player = Player;
	Player = &LocalPlayer();
	Player->LearnedSkills[41] = { 4, 0x01, 0x02, 0x03, 0x80 };
	struct Case {
		std::uint8_t row;
		const char *line;
	};
	for (const Case &c : {
	         Case { 0, "Grade:    Proficiency:" },
	         Case { 1, "Grade: 0  Proficiency:0" }, // in the table, never learned
	         Case { 2, "Grade: 4  Proficiency:2147680769" }, // 0x80030201
	         Case { 3, "Grade:    Proficiency:" }, // no such skill in the table
	     }) {
		form->Mode = 1;
		form->HoverTab = c.row;
		EXPECT_EQ(form->GradeLine(), c.line) << int(c.row);
	}
	Player->LearnedSkills[41] = {};
	Player = saved_player;
	FSkill = saved;
}

} // namespace
} // namespace orvel

// The life skills window: its pages and rows, the row under the pointer and the grade line.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/LiveSkillForm.h"

namespace orvel {
namespace {

using namespace test;

TEST(LiveSkills, PagesStopAtTheirEndsAndNameTheirSkills)
{
	TZello_LiveSkillForm form;
	form.PrevPage();
	EXPECT_EQ(form.Mode, 0);
	for (int i = 0; i < 5; ++i)
		form.NextPage();
	EXPECT_EQ(form.Mode, 3);
	struct Case {
		int page, row;
		std::uint16_t skill;
	} cases[] = { { 0, 1, 15983 }, { 0, 3, 15985 }, { 0, 4, 0 }, { 1, 7, 15992 }, { 2, 2, 15994 }, { 3, 3, 15999 },
		{ 3, 0, 0 }, { 4, 1, 0 } };
	for (const Case &c : cases)
		EXPECT_EQ(TZello_LiveSkillForm::SkillOfRow(c.page, c.row), c.skill) << c.page << "/" << c.row;
}

TEST(LiveSkills, RowsUnderThePointerEdgesIncluded)
{
	TZello_LiveSkillForm form;
	struct Case {
		std::uint8_t mode;
		std::int32_t x, y;
		int row;
	} cases[] = {
		{ 0, 30, 80, 1 }, // inside the first row
		{ 0, 20, 72, 1 }, // its top-left corner
		{ 0, 200, 97, 1 }, // its bottom-right edge: the first of two rows that hold it
		{ 0, 30, 180, 0 }, // row 5 does not exist on page 0
		{ 1, 30, 180, 5 },
		{ 1, 19, 80, 0 },
	};
	for (const Case &c : cases) {
		form.Mode = c.mode;
		form.LayoutRows();
		EXPECT_EQ(form.TabAt(c.x, c.y), c.row) << int(c.mode) << " " << c.x << "," << c.y;
	}
}

TEST(LiveSkills, TheGradeLineOfTheSelectedRow)
{
	FakeCompoundHost host;
	SetCompoundHost(&host);
	TZello_LiveSkillForm form;
	EXPECT_EQ(form.GradeLine(), "Grade:    Proficiency:");
	form.Mode = 1;
	form.HoverTab = 2; // skill 15987
	host.entries[15987] = { 4, 1200 };
	EXPECT_EQ(form.GradeLine(), "Grade: 4  Proficiency:1200");
	form.HoverTab = 3; // never learned
	EXPECT_EQ(form.GradeLine(), "Grade: 0  Proficiency:0");
	SetCompoundHost(nullptr);
}

} // namespace
} // namespace orvel

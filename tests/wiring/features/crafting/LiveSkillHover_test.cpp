// The life-skill window's paint pass in the running client: the row under the pointer is
// found from the main window's pointer, relative to where the window stands; its frame is
// drawn on the client's back buffer.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "features/crafting/LiveSkillForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "shell/CharacterStart.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureBmp.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {
namespace {

class LiveSkillHoverTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

// Every pixel of the frame picture tells its column (low nine bits, never the colour key 0)
// and its row (the top seven bits).
std::uint16_t FramePixel(int x, int y) { return static_cast<std::uint16_t>(((x + 1) & 0x1FF) | ((y & 0x7F) << 9)); }

class LiveSkillFrameTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		std::vector<std::uint16_t> pixels;
		for (int y = 0; y < 223; ++y)
			for (int x = 0; x < 223; ++x)
				pixels.push_back(FramePixel(x, y));
		dir.Write("menu/skins/default/Form_Module_1.bmp", test::BmpFile16(223, 223, pixels));
		Create(&loader);
	}
	TStartupLoader loader;
};

// The 327-high window takes its frame from the 223 x 223 picture: the 80-row middle of the
// left edge repeats, and the bottom corner's 53 rows close the window.
TEST_F(LiveSkillFrameTest, TheFrameStretchesThePicturesSquareOverTheWindow)
{
	TZello_LiveSkillForm *live = Zello_LiveSkillForm;
	ASSERT_NE(live, nullptr);
	// Wherever an earlier screen width put it: the frame is read on the screen.
	live->Left = 100;
	live->Top = 100;
	std::fill(form->BackBuffer.begin(), form->BackBuffer.end(), std::uint16_t { 0 });
	live->Visible = true;
	live->Draw();
	live->Visible = false;
	const std::int32_t pitch = form->PicCache->ScreenWidth();
	const auto shown = [&](int dx, int dy) {
		return form->BackBuffer[static_cast<std::size_t>((live->Top + dy) * pitch + live->Left + dx)];
	};
	struct Row {
		int at, pic;
	};
	for (const Row &r : { Row { 0, 0 }, Row { 89, 89 }, Row { 169, 169 }, Row { 170, 90 }, Row { 250, 90 },
	         Row { 273, 113 }, Row { 274, 170 }, Row { 326, 222 } })
		EXPECT_EQ(shown(10, r.at), FramePixel(10, r.pic)) << "row " << r.at;
	EXPECT_EQ(shown(222, 326), FramePixel(222, 222));
}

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

// The battle description window: its story list from the mark table and its opening by
// 88/31.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/events/QuestWindowFakes.h"
#include "features/events/Wenki_StrategyForm.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {
namespace {

// A story battle quest pair: the start record, then the completion record with the story
// position and the battle number.
void StoryBattle(std::vector<rMarkRec> &marks, const char *name, std::uint16_t id, std::uint8_t pos, std::uint8_t battle,
    std::uint8_t hidden = 0)
{
	marks.push_back(test::QuestMark(name, id, 0));
	rMarkRec done = test::QuestMark(name, static_cast<std::uint16_t>(id + 1), 0);
	done.StoryPos = pos;
	done.BattleNo = battle;
	done.Hidden = hidden;
	marks.push_back(done);
}

class BattleDescription : public test::QuestWindowTest {
protected:
	void Open(TWenki_StrategyForm &form, std::uint16_t quest)
	{
		const std::string rest { 31, static_cast<char>(quest & 0xFF), static_cast<char>(quest >> 8) };
		form.OpenFromServer(net::BodyReader(88, rest));
	}
	// Each line as name@x,y, the present quest's marked "*" (white; the others grey).
	static std::vector<std::string> Lines(const TWenki_StrategyForm &form)
	{
		std::vector<std::string> out;
		for (const TWenki_StrategyForm::StoryLine &l : form.StoryLines())
			out.push_back(l.name + "@" + std::to_string(l.x) + "," + std::to_string(l.y) + (l.present ? "*" : ""));
		return out;
	}
};

TEST_F(BattleDescription, TheStoryRunsUpToThePresentQuestInStoryOrder)
{
	std::vector<rMarkRec> records;
	StoryBattle(records, "Third", 100, 3, 7);
	StoryBattle(records, "First", 110, 1, 5);
	StoryBattle(records, "Hidden", 120, 2, 6, 1);
	StoryBattle(records, "No battle", 130, 2, 0);
	StoryBattle(records, "Second", 140, 2, 9);
	StoryBattle(records, "Fourth", 150, 4, 8);
	StoryBattle(records, "Too far", 160, 102, 8); // outside the list: left out
	Marks(records);
	TWenki_StrategyForm form;
	EXPECT_EQ(form.StoryList.size(), 4u);

	Open(form, 101);
	EXPECT_TRUE(form.Visible);
	EXPECT_EQ(form.DescriptionPicture(), "BattleDesc_7");
	// Centred in the 194-pixel column at 12 pixels a character, 30 pixels apart.
	EXPECT_EQ(Lines(form), (std::vector<std::string> { "First@84,58", "Second@78,88", "Third@84,118*" }));

	form.QuestId = 999; // not a story battle: all of them grey
	EXPECT_EQ(Lines(form), (std::vector<std::string> { "First@84,58", "Second@78,88", "Third@84,118", "Fourth@78,148" }));

	form.OkClick();
	EXPECT_FALSE(form.Visible);
	EXPECT_EQ(form.QuestId, 0);
}

TEST_F(BattleDescription, OnlyAQuestWithABattleNumberOpensIt)
{
	std::vector<rMarkRec> records;
	StoryBattle(records, "No battle", 130, 2, 0);
	Marks(records);
	TWenki_StrategyForm form;
	for (const std::uint16_t quest : { 131, 4242 }) {
		Open(form, quest);
		EXPECT_FALSE(form.Visible) << quest;
	}
	// The id cut short after the sub-code reads as no quest.
	form.OpenFromServer(net::BodyReader(88, std::string { 31, 5 }));
	EXPECT_EQ(form.QuestId, 0);
	EXPECT_FALSE(form.Visible);
	TJarvo_HInputDevice input;
	form.Show();
	form.QuestId = 0;
	form.Paint(input); // a paint pass without a quest hides it
	EXPECT_FALSE(form.Visible);
}

TEST_F(BattleDescription, TheCloseButtonsOnlyHideItTheOkAlsoClearsTheQuest)
{
	std::vector<rMarkRec> records;
	StoryBattle(records, "First", 110, 1, 5);
	Marks(records);
	TWenki_StrategyForm form;
	struct Case {
		TJarvo_FixedButton *button;
		const char *pic;
		std::int32_t x, y, w, h;
		std::uint16_t questAfter;
	};
	const Case cases[] = {
		{ form.CloseButton, "Btn_Close_2", 407, 547, 67, 25, 111 },
		{ form.SmallCloseButton, "Btn_Close_s_1", 765, 23, 17, 17, 111 },
		{ form.OkButton, "Btn_ok_2", 326, 547, 67, 25, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.pic);
		EXPECT_TRUE(c.button->PlacedAs(c.pic, c.x, c.y, c.w, c.h));
		Open(form, 111);
		ASSERT_TRUE(form.Visible);
		c.button->OnMouseUp();
		EXPECT_FALSE(form.Visible);
		EXPECT_EQ(form.QuestId, c.questAfter);
	}
}

} // namespace
} // namespace orvel

// The developer panel's gate, stage-panel toggle and rebirth step, and the send-to-NPC list's rows, pages and
// jumps.
#include "features/travel/Elko_Tools.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "features/travel/Faspo_StageForm.h"
#include "features/travel/RoomFakes.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/UiTextKit.h"

namespace orvel {
namespace {

using test::FakeRoomHost;

// The scope puts the fake host in place for the forms. It is declared after the host, so it is
// destroyed first and the host outlives its use.
class DevToolsTest : public ::testing::Test {
protected:
	DevToolsTest()
	    : scope(host)
	{
		host.player.mapNo = 10001;
	}
	FakeRoomHost host;
	test::RoomHostScope scope;
};

// Id 80 still opens the panel and 81 doesn't. The Hide before each Show matters, because a panel
// left open by one id would hide the refusal of the next.
TEST_F(DevToolsTest, PanelOpensForDeveloperIdsOnly)
{
	TElko_TestForm1 panel;
	for (const auto &[id, opens] : { std::pair { 80, true }, std::pair { 81, false }, std::pair { 1, true } }) {
		SCOPED_TRACE(id);
		host.player.id = id;
		panel.Hide();
		panel.Show();
		EXPECT_EQ(panel.Visible, opens);
	}
}

TEST_F(DevToolsTest, EventUseTogglesTheStagePanel)
{
	TElko_TestForm1 panel;
	TFaspo_MenuForm stagePanel;
	Faspo_MenuForm = &stagePanel;
	TJarvo_Button *eventUse = nullptr;
	// The button is looked up by its caption among the panel's children, and the assertion after
	// the loop stops the test before a missing one is used.
	for (TJarvo_GrBasic *c : panel.Children)
		if (auto *b = dynamic_cast<TJarvo_Button *>(c); b != nullptr && b->Caption == "EventUse") eventUse = b;
	ASSERT_NE(eventUse, nullptr);
	ASSERT_FALSE(stagePanel.Visible);
	eventUse->OnMouseUp();
	EXPECT_TRUE(stagePanel.Visible);
	eventUse->OnMouseUp();
	EXPECT_FALSE(stagePanel.Visible);
	// The panel is a local object, so the global pointer must not outlast it.
	Faspo_MenuForm = nullptr;
}

// The rebirth is checked before the level: one rebirth at level 200 gives "Applied". Level 119 is
// refused, while 120 passes without a notice and shows the career window once.
TEST_F(DevToolsTest, TransferNeedsLevel120AndNoRebirth)
{
	TElko_TestForm1 panel;
	struct Case {
		std::uint8_t rebirths;
		std::int32_t total;
		std::string notice;
	};
	const Case cases[] = { { 1, 200, "Applied" }, { 0, 119, "Have to be LV120" }, { 0, 120, "" } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.total);
		host.notices.clear();
		host.careerShows = 0;
		host.player.rebirths = c.rebirths;
		host.player.totalLevel = c.total;
		panel.TransferClick();
		EXPECT_EQ(host.NoticeTexts(), c.notice.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.notice });
		EXPECT_EQ(host.careerShows, c.notice.empty() ? 1 : 0);
	}
}

// The npc with mark 0 and the door without its flag are left out, so the rows are Guard, Merchant
// and Door 2. A jump lands 30 below its target: Guard at (100, 200) gives (100, 230). For a door
// the centre counts: 40 + 20 / 2 = 50 and 60 + 30 / 2 + 30 = 105.
TEST_F(DevToolsTest, SendToNpcListsMarkedNpcsAndFlaggedDoors)
{
	TSendtoNpcForm form;
	host.npcs = { { 1, "Guard", 1, 100, 200 }, { 2, "Hidden", 0, 0, 0 }, { 3, "Merchant", 2, 300, 40 } };
	host.doors = { { 1, false, 0, 0, 10, 10 }, { 2, true, 40, 60, 20, 30 } };
	form.Show();
	ASSERT_EQ(form.List->GetCount(), 3);
	EXPECT_EQ(form.List->GetItem(2), "Door 2");
	for (const TListLine &line : form.List->GetLines()) EXPECT_EQ(line.Color, 0xFFF5u);
	form.SendToNpcDblClick(0);
	form.SendToNpcDblClick(2);
	form.SendToNpcDblClick(3); // no such row
	const std::vector<std::tuple<std::uint16_t, std::int32_t, std::int32_t>> jumps { { 10001, 100, 230 }, { 10001, 50, 105 } };
	EXPECT_EQ(host.jumps, jumps);
	// A map change closes the list.
	host.player.mapNo = 10002;
	// The map is compared in Draw, so the list stays up until the next frame.
	form.Draw();
	EXPECT_FALSE(form.Visible);
}

// An empty list reads "1/0": the current page starts at 1 even when there are no pages. Clicking
// past either end leaves the page at the first or the last one.
TEST_F(DevToolsTest, SendToNpcPagesAndStopsAtAHundredRows)
{
	TSendtoNpcForm form;
	form.Show();
	EXPECT_EQ(form.PageText(), "1/0");
	for (int i = 1; i <= 120; ++i) host.npcs.push_back({ i, "Npc" + std::to_string(i), 1, i, i });
	form.Show();
	EXPECT_EQ(form.Rows.size(), TSendtoNpcForm::kMaxRows);
	const std::int32_t pages = form.PageCount;
	EXPECT_GT(pages, 1);
	form.PrevPageClick();
	EXPECT_EQ(form.CurrentPage, 1);
	for (int i = 0; i < pages + 2; ++i) form.NextPageClick();
	EXPECT_EQ(form.CurrentPage, pages);
}

// The list's caption line is drawn in blue (the client's colours are blue-green-red).
class SendToNpcCaptionTest : public uitest::UiTextFrameTest {
protected:
	SendToNpcCaptionTest()
	    : scope(host)
	{
		host.player.mapNo = 10001;
	}
	FakeRoomHost host;
	test::RoomHostScope scope;
};

TEST_F(SendToNpcCaptionTest, TheCaptionLineIsBlue)
{
	TSendtoNpcForm form;
	form.Show();
	form.Draw();
	// FirstDot gives (-1, -1) when the colour isn't found in the area. Looking for red as well
	// catches a caption whose colour bytes are in the wrong order.
	EXPECT_NE(FirstDot(uitest::Blue, 200, 28, 300, 48), (TPoint { -1, -1 }));
	EXPECT_EQ(FirstDot(uitest::Red, 200, 28, 300, 48), (TPoint { -1, -1 }));
}

} // namespace
} // namespace orvel

// The quest log, the hot-key help, the fee window, the quest mark test window and the
// item-mix rule, from mark and text fixtures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "features/events/Gormi_MixItem.h"
#include "features/events/Gormi_TaskView.h"
#include "features/events/QuestHost.h"
#include "features/events/SceneTitle.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/Kestu_Connect_Send_Talk.h"
#include "net/MessageKinds.h"
#include "support/ByteString.h"
#include "support/FixtureBmp.h"
#include "support/FixtureTables.h"
#include "support/NeutralPicCacheHost.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "world/Kestu_Light.h"

namespace orvel {
namespace {

class RecordingQuestHost final : public QuestHost {
public:
	// All four hooks append here, so the order between requests and window calls can be checked
	// too.
	std::vector<std::string> Sent;
	void SendTask(std::uint8_t sub, std::uint16_t mark, std::uint8_t value) override
	{
		// Goes through the real encoder, so the tests compare the bytes of the message and not
		// just the arguments.
		Sent.push_back(test::ToHex(net::EncodeTask(static_cast<net::TaskSub>(sub), mark, value)));
	}
	void SendFeeMode() override { Sent.push_back("34/2"); }
	void HideTalkWindows() override { Sent.push_back("hide talk windows"); }
	void RestoreQuestionBox() override { Sent.push_back("restore question box"); }
};

// A memo's text lines without the empty ones it keeps.
std::vector<std::string> Shown(const std::vector<std::string> &lines)
{
	std::vector<std::string> shown;
	for (const std::string &line : lines)
		if (!line.empty()) shown.push_back(line);
	return shown;
}

// A record with a flag number closes a quest, and setting that flag on the player marks the quest
// as finished. Records with flag 0 are the steps before it, and their text describes the stages.
rMarkRec Mark(const char *name, std::uint16_t id, std::uint16_t flag, const char *text = "", std::uint8_t hidden = 0)
{
	rMarkRec r;
	r.Name = name;
	r.Id = id;
	r.FlagNo = flag;
	r.Text = text;
	r.Hidden = hidden;
	return r;
}

class QuestWindows : public ::testing::Test {
protected:
	test::TempDir dir;
	// Follows dir so that it is destroyed before the directory is.
	test::ScopedGameFolder folder { dir.Path() };
	TFMark marks;
	std::unique_ptr<TPlayer> player = std::make_unique<TPlayer>();
	RecordingQuestHost host;

	void SetUp() override
	{
		// The windows reach the player and the host through globals, so both are set before a test
		// makes a window.
		Player = player.get();
		SetQuestHost(&host);
	}
	void TearDown() override
	{
		// The globals point at members of this fixture and would dangle in the next test if they
		// were kept.
		SetQuestHost(nullptr);
		FMark = nullptr;
		Player = nullptr;
	}
	void Marks(const std::vector<rMarkRec> &records)
	{
		// The records take the way through a real table file, so the reader is tested as well.
		// FMark is set only after a good read. The ASSERT leaves just this helper, not the calling
		// test.
		test::WriteTable(dir, TFMark::Spec, records);
		ASSERT_TRUE(marks.ReadFile());
		FMark = &marks;
	}
	// The quest log's rows: the name and the state digit.
	static std::vector<std::string> Rows(const TGormi_TaskView &log)
	{
		// Row i of DataList belongs to row i of QuestList. Its text is the closing mark's id with
		// the state digit put straight after it: "130114" is mark 13011 in state 4, finished, and
		// "130213" is mark 13021 in state 3, under way.
		std::vector<std::string> rows;
		for (std::int32_t i = 0; i < log.QuestList->GetCount(); ++i)
			rows.push_back(log.QuestList->GetItem(i) + " " + log.DataList->GetItem(i));
		return rows;
	}
	static std::string Text(const TGormi_TaskView &log)
	{
		// The lines are joined, so a test does not depend on where the description wraps.
		std::string text;
		for (const TListLine &line : log.Description->GetLines())
			text += line.Text;
		return text;
	}
};

TEST(StageText, SectionsByTag)
{
	const auto sections = StageSections("#01 Go.#02 Wait.#01 More.#99 Done.");
	// Tag 01 comes twice and its parts are joined in order. The blank after a tag stays in the
	// text, and a text with no tag at all counts as section 1.
	EXPECT_EQ(sections[1], " Go. More.");
	EXPECT_EQ(sections[2], " Wait.");
	EXPECT_EQ(sections[99], " Done.");
	EXPECT_EQ(StageSections("Plain text")[1], "Plain text");
	EXPECT_TRUE(StageSections("#01 Go.#x2 Bad")[1].empty()); // a broken tag leaves everything empty
	EXPECT_TRUE(StageSections("")[1].empty());
}

TEST_F(QuestWindows, TheLogListsFinishedQuestsFirstThenThoseUnderWay)
{
	// Each quest runs up to its next flagged record, so 13019 and 13020 both belong to the quest
	// closed by 13021. Hiding works on either kind of record: on step 13030 for a quest under way,
	// on the closing record 13051 for a finished one.
	Marks({ Mark("Harbour crates", 13010, 0, "#01 Carry the crates.#02 Tell the master.#99 The master paid."),
	    Mark("Harbour crates", 13011, 11), Mark("Ring step", 13019, 0, "#01 Asked."), Mark("Lost ring", 13020, 0, "Ask the guard."),
	    Mark("Lost ring", 13021, 12), Mark("Secret", 13030, 0, "#01 Hidden.", 1), Mark("Secret", 13031, 13),
	    Mark("Old map", 13040, 0, "#01 Find it."), Mark("Old map", 13041, 14), Mark("Hidden done", 13050, 0), Mark("Hidden done", 13051, 15, "", 1) });
	// Flag 14 is set before flag 11, yet Harbour crates is listed first below: rows follow the
	// mark table, not the order in which the flags were set.
	player->SetMarkFlag(14, 1);
	player->SetMarkFlag(11, 1);
	player->SetMarkFlag(15, 1); // its header is hidden: no row
	player->AddMarkCount(13020, 1);
	player->AddMarkCount(13019, 1); // a second mark of the same quest: still one row
	player->AddMarkCount(13030, 1); // hidden
	TGormi_TaskView log;
	log.Refresh();
	EXPECT_EQ(Rows(log), (std::vector<std::string> { "Harbour crates 130114", "Old map 130414", "Lost ring 130213" }));
	// Refresh leaves both change markers at 0, which tells that the log now matches the player's
	// marks.
	EXPECT_EQ(player->MarkListChanged, 0);
	EXPECT_EQ(player->MarkFlagsChanged, 0);

	log.SelectQuest(0);
	// A finished quest shows section 99 of its text. Old map has no such section, so the next row
	// falls back to "Quest over".
	EXPECT_EQ(Text(log), " The master paid.");
	EXPECT_EQ(log.QuestOver, 1);
	log.SelectQuest(1);
	EXPECT_EQ(Text(log), "Quest over");
	log.SelectQuest(2);
	EXPECT_EQ(log.Title->Lines[0], "Lost ring");
	EXPECT_EQ(Text(log), "Ask the guard.");
	EXPECT_EQ(log.QuestOver, 0);
	// The mark's count is the quest's stage, and it goes from 1 to 2 here. SelectQuest reads it
	// anew, without a Refresh. The untagged text fills section 1 alone, so the description is
	// empty.
	player->AddMarkCount(13020, 1);
	log.SelectQuest(2);
	EXPECT_EQ(Text(log), ""); // stage 2 has no section
	log.SelectQuest(7); // past the last row
	EXPECT_EQ(log.Stage, 2);

	log.Draw();
	EXPECT_EQ(log.PageText(), "1/1");
}

TEST_F(QuestWindows, RequestsCarryTheChosenQuestsValues)
{
	Marks({ Mark("Harbour crates", 13010, 0, "#99 Paid."), Mark("Harbour crates", 13011, 11), Mark("Lost ring", 13020, 0),
	    Mark("Lost ring", 13021, 12) });
	player->SetMarkFlag(11, 1);
	player->AddMarkCount(13020, 2);
	TGormi_TaskView log;
	log.Refresh();
	// Finished quests come first, so row 0 is Harbour crates and row 1 is Lost ring. The row is
	// chosen again before the next request, since the choice does not outlast one: the title is
	// empty at the end.
	log.SelectQuest(1);
	log.DeleteQuest();
	log.SelectQuest(1);
	log.CompleteQuest();
	log.SelectQuest(0);
	log.DeleteQuest();
	log.CompleteQuest(); // a finished quest cannot be completed
	// The mark is sent low byte first: DC 32 is 0x32DC = 13020, with its count 2 as the last byte.
	// Deleting the finished quest uses another sub number, 03, and sends the closing mark D3 32 =
	// 13011 with the value 0.
	EXPECT_EQ(host.Sent, (std::vector<std::string> { "18 02 DC 32 02", "18 06 DC 32 02", "18 03 D3 32 00" }));
	EXPECT_TRUE(log.Title->Lines.empty() || log.Title->Lines[0].empty());
}

TEST_F(QuestWindows, ElevenQuestsOpenOnTheSecondPage)
{
	std::vector<rMarkRec> records;
	for (std::uint16_t i = 0; i < 11; ++i) {
		// Ids go up in pairs, so each flagged record has a step of its own before it: 14000 and
		// 14001, up to 14020 and 14021.
		records.push_back(Mark("step", static_cast<std::uint16_t>(14000 + 2 * i), 0));
		records.push_back(Mark(("Quest " + std::to_string(i + 1)).c_str(), static_cast<std::uint16_t>(14001 + 2 * i),
		    static_cast<std::uint16_t>(30 + i)));
		player->SetMarkFlag(static_cast<std::uint16_t>(30 + i), 1);
	}
	Marks(records);
	TGormi_TaskView log;
	host.Sent.clear();
	log.Toggle();
	ASSERT_TRUE(log.Visible);
	EXPECT_EQ(host.Sent, std::vector<std::string> { "hide talk windows" });
	log.Draw();
	// A page holds ten rows, so eleven quests make two pages. The log opens on the last one, whose
	// first row has index 10, and that is also the bar's position.
	EXPECT_EQ(log.PageText(), "2/2");
	EXPECT_EQ(log.QuestBar->Position, 10);
	EXPECT_GE(log.RowIcons[0], -1);
	log.PrevPage();
	log.Draw();
	EXPECT_EQ(log.PageText(), "1/2");
	// The wheel leaves the list alone.
	bool handled = false;
	// If the wheel could scroll the list, its rows would no longer match the page number, so
	// TopIndex has to stay 0.
	log.QuestList->MouseWheelDown({}, {}, handled);
	EXPECT_EQ(log.QuestList->TopIndex, 0);
	log.NextPage();
	log.Draw();
	EXPECT_EQ(log.PageText(), "2/2");
	log.Toggle();
	EXPECT_FALSE(log.Visible);
	EXPECT_EQ(host.Sent.back(), "restore question box");
}

TEST_F(QuestWindows, TheMarkTestWindowChangesThePlayersMarks)
{
	TGormi_GetTask window;
	// The mark field starts with 10001, so the steps are added to that mark without filling it in.
	window.StepsEditor->SetText("2");
	window.AddClick();
	EXPECT_EQ(player->MarkCount(10001), 2);
	window.FlagEditor->SetText("5");
	window.AddClick();
	EXPECT_EQ(player->GetMarkFlag(5), 1);
	window.MarkEditor->SetText("10002");
	window.SubtractClick(); // refused (no such mark), the flag still clears
	EXPECT_EQ(player->GetMarkFlag(5), 0);
	// 70000 does not fit into the 16 bits of a mark id. The whole click is dropped, so flag 5
	// stays clear although its own field is valid.
	window.MarkEditor->SetText("70000");
	window.FlagEditor->SetText("5");
	window.AddClick(); // out of range: nothing at all
	EXPECT_EQ(player->GetMarkFlag(5), 0);
}

// The test window's fields and buttons in their places, the close button centred.
TEST_F(QuestWindows, TheMarkTestWindowsLayout)
{
	TGormi_GetTask window;
	EXPECT_EQ(std::vector<int>({ window.Left, window.Top, window.Width, window.Height }), std::vector<int>({ 221, 130, 220, 150 }));
	struct Place {
		const TJarvo_GrBasic *widget;
		int left, top, width, height;
	};
	// Places are relative to the window: the close button is at (220 - 60) / 2 = 80 inside a
	// window whose own left edge is 221.
	for (const Place &c : { Place { window.MarkLabel, 10, 25, 80, 20 }, Place { window.MarkEditor, 85, 35, 60, 20 },
	         Place { window.StepsLabel, 10, 50, 80, 20 }, Place { window.StepsEditor, 85, 60, 60, 20 },
	         Place { window.FlagLabel, 10, 75, 80, 20 }, Place { window.FlagEditor, 85, 85, 60, 20 },
	         Place { window.AddButton, 150, 30, 60, 30 }, Place { window.SubtractButton, 150, 65, 60, 30 },
	         Place { window.CloseButton, 80, 110, 60, 30 } })
		EXPECT_EQ(std::vector<int>({ c.widget->Left, c.widget->Top, c.widget->Width, c.widget->Height }),
		    std::vector<int>({ c.left, c.top, c.width, c.height }))
		    << c.left << "," << c.top;
	EXPECT_EQ(std::vector<std::string>({ window.MarkEditor->Text, window.StepsEditor->Text, window.FlagEditor->Text }),
	    std::vector<std::string>({ "10001", "0", "0" }));
	// Shown first, so that the check after the click proves it was closed and not just never
	// opened.
	window.Show();
	window.CloseClick();
	EXPECT_FALSE(window.Visible);
}

// What the test window changes reaches the quest log at its next refresh: the quest of the
// raised mark is listed as under way, and steps past 255 change nothing.
TEST_F(QuestWindows, TheMarkTestWindowsChangesShowInTheQuestLog)
{
	Marks({ Mark("Lost ring", 10001, 0, "Ask the guard."), Mark("Lost ring", 10002, 12) });
	TGormi_TaskView log;
	// A refresh before any change, so the row found at the end must come from the second one.
	log.Refresh();
	TGormi_GetTask window;
	window.StepsEditor->SetText("256");
	window.AddClick();
	EXPECT_EQ(player->MarkCount(10001), 0);
	window.StepsEditor->SetText("2");
	window.AddClick();
	EXPECT_EQ(player->MarkCount(10001), 2);
	log.Refresh();
	// Mark 10002 closes the quest of the raised mark 10001, and the 3 after its id is the state
	// "under way".
	EXPECT_EQ(Rows(log), std::vector<std::string> { "Lost ring 100023" });
}

TEST(HotKeyHelpFiles, TopicsTakeTheirLineRanges)
{
	const HotKeyHelp help = ReadHotKeyHelp("001 Moving\r\n\r\n003 Chat\r\n006 Keys\r\n",
	    "1   Walk by clicks.\r\n2   Or the arrows.\r\n3   Enter types.\r\n4   \r\n5   Enter sends.\r\n6   Ctrl+M quests.\r\n");
	EXPECT_EQ(help.Titles, (std::vector<std::string> { "Moving", "Chat", "Keys" }));
	EXPECT_EQ(help.TopicLines(0), (std::vector<std::string> { "Walk by clicks.", "Or the arrows." }));
	EXPECT_EQ(help.TopicLines(1), (std::vector<std::string> { "Enter types.", "", "Enter sends." }));
	EXPECT_EQ(help.TopicLines(2), (std::vector<std::string> { "Ctrl+M quests." }));
	EXPECT_TRUE(help.TopicLines(3).empty());
	EXPECT_TRUE(ReadHotKeyHelp("009 Far\n", "1   one\n").TopicLines(0).empty());
}

TEST_F(QuestWindows, TheHelpWindowSwitchesBetweenItsViews)
{
	dir.Write("txt/hotkeyt.txt", "001 Moving\r\n002 Chat\r\n");
	dir.Write("txt/hotkeye.txt", "1   Walk.\r\n2   Talk.\r\n");
	// The window reads its files when it is made, so they have to be written before this line.
	TGormi_OnLineTip help;
	ASSERT_EQ(help.TopicList->GetCount(), 2);
	help.Toggle();
	help.SelectTopic(1);
	EXPECT_TRUE(help.TextView());
	EXPECT_EQ(Shown(help.TextArea->Lines), (std::vector<std::string> { "Talk." }));
	help.Toggle();
	help.Toggle();
	EXPECT_TRUE(help.TextView()); // the view stays as it was left
	help.BackClick();
	EXPECT_FALSE(help.TextView());
	EXPECT_TRUE(help.TopicList->Visible);
}

TEST(FeeState, LinesByState)
{
	std::vector<std::string> lines;
	// The first byte is the state, the next two are the points with the low byte first: 78 00 is
	// 120. The length 3 is needed because the literal holds a zero byte. The date is a separate
	// literal, as its digits would otherwise be taken into the \x00 escape.
	ASSERT_TRUE(FeeStateLines(std::string("\x01\x78\x00", 3) + "2026/03/01", lines));
	EXPECT_EQ(lines, (std::vector<std::string> { "On monthly fee", "Monthly fee:2026/03/01to2026/03/31only", "Points remain120pts" }));
	ASSERT_TRUE(FeeStateLines(std::string("\x02\x00\x00", 3) + "2026/12/15", lines));
	// The last day is 30 days after the first, also across the end of a year: 15 December to 14
	// January.
	EXPECT_EQ(lines[1], "Monthly fee:2026/12/15to2027/01/14only");
	ASSERT_TRUE(FeeStateLines(std::string("\x03\x2C\x01", 3), lines));
	// 2C 01 is 0x012C = 300 points, and 379 - 300 leaves 79 to pay.
	EXPECT_EQ(lines, (std::vector<std::string> { "No enough points for a fee", "To toggle fee needed379pts", "Points remain300pts",
	                     "needed79pts" }));
	// The date has to exist in the calendar, not just have the right form. The next line has the
	// wrong form.
	EXPECT_FALSE(FeeStateLines(std::string("\x01\x00\x00", 3) + "2026/02/30", lines));
	EXPECT_FALSE(FeeStateLines(std::string("\x01\x00\x00", 3) + "1 March", lines));
	// An unknown state is accepted without points or date and empties the lines, which still held
	// those of state 3.
	ASSERT_TRUE(FeeStateLines(std::string("\x07", 1), lines));
	EXPECT_TRUE(lines.empty());
}

TEST_F(QuestWindows, TheFeeWindowShowsAnswersAndItsExplanationAgain)
{
	dir.Write("txt/charge.txt", "Play time is paid in points.\r\nOr by the month.\r\n");
	TGormi_Charge fee;
	EXPECT_EQ(Shown(fee.TextArea->Lines), (std::vector<std::string> { "Play time is paid in points.", "Or by the month." }));
	// A refused answer clears the text but leaves the button as it was.
	fee.ReceiveFeeState(std::string("\x01\x78\x00", 3) + "bad date");
	EXPECT_TRUE(Shown(fee.TextArea->Lines).empty());
	EXPECT_TRUE(fee.ChangeModeButton->Visible);
	// State 3 means too few points, so the button for changing the mode goes away. Closing the
	// window brings back both the button and the explanation.
	fee.ReceiveFeeState(std::string("\x03\x2C\x01", 3));
	EXPECT_EQ(Shown(fee.TextArea->Lines).size(), 4u);
	EXPECT_FALSE(fee.ChangeModeButton->Visible);
	fee.ChangeModeClick();
	EXPECT_EQ(host.Sent, (std::vector<std::string> { "34/2" }));
	fee.CloseClick();
	EXPECT_EQ(Shown(fee.TextArea->Lines).size(), 2u);
	EXPECT_TRUE(fee.ChangeModeButton->Visible);
}

TEST(SceneTitlePicture, UnknownNamesShowNothing)
{
	HideLightPic(); // before any title: nothing
	EXPECT_EQ(SceneTitleLight(), nullptr);
	// The light is made even for an unknown name, but it stays inactive, so callers have to look
	// at Active and not just for null.
	ShowLightPic("T99", 50);
	ASSERT_NE(SceneTitleLight(), nullptr);
	EXPECT_EQ(SceneTitleLight()->Active, 0);
	DrawLightPics();
	// The title is shared by the whole program. Without this call the next test would not start
	// from an empty state.
	FreeSceneTitle();
}

// A known strip is centred on the 800 x 600 surface by its frame height; a second title
// replaces the first from frame 1, and a name nobody knows stops the one still playing.
TEST(SceneTitlePicture, TitlesReplaceAndStopEachOther)
{
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	TJarvo_CachePicDB cache { &test::TheNeutralPicCacheHost() };
	// The cache and the screen size are globals that other tests use too. Both are put back at the
	// end, before the local cache is destroyed.
	TJarvo_CachePicDB *const kept = GetPicCache();
	SetPicCache(&cache);
	const std::uint16_t keptWidth = ScreenWidth, keptHeight = ScreenHeight;
	ScreenWidth = 800;
	ScreenHeight = 600;
	// Seven frames of 20 rows stacked in one picture: 7 * 20 = 140.
	const std::string strip = test::BmpFile16(64, 140, std::vector<std::uint16_t>(64 * 140, 0x7BEF));
	cache.LoadBmpFromStream(strip, "T5", "", 0, true);
	cache.LoadBmpFromStream(strip, "T6", "", 0, true);

	ShowLightPic("T5", 50);
	const TLight *title = SceneTitleLight();
	ASSERT_NE(title, nullptr);
	EXPECT_EQ(title->Active, 1);
	EXPECT_EQ(title->PicName, "T5");
	EXPECT_EQ(title->X, 400);
	// The height of one frame counts, not that of the strip: (20 + 600) / 2 = 310.
	EXPECT_EQ(title->Y, (20 + 600) / 2);
	EXPECT_EQ(title->Level, 50);
	EXPECT_EQ(title->MoveMode, 2);
	EXPECT_EQ(title->Interval, 250);
	EXPECT_EQ(std::vector<int>({ title->FirstFrame, title->LastFrame, title->FrameCount }), std::vector<int>({ 1, 7, 7 }));

	ShowLightPic("T6", 40);
	// The same light is used again for the next title, so the pointer taken above stays valid
	// until FreeSceneTitle.
	EXPECT_EQ(title, SceneTitleLight());
	EXPECT_EQ(title->PicName, "T6");
	EXPECT_EQ(title->FrameStep, 0);
	EXPECT_EQ(title->Level, 40);
	EXPECT_EQ(title->Active, 1);

	ShowLightPic("T99", 50);
	EXPECT_EQ(title->Active, 0);
	ShowLightPic("T5", 50);
	HideLightPic();
	EXPECT_EQ(title->Active, 0);

	FreeSceneTitle();
	SetPicCache(kept);
	ScreenWidth = keptWidth;
	ScreenHeight = keptHeight;
}

MixItems Items()
{
	MixItems items;
	// The fields are class, item id, kind and grade: 10002 is an item of class 1, kind 2 and grade
	// 2.
	items.Records = { { 1, 10001, 2, 1 }, { 1, 10002, 2, 2 }, { 1, 10003, 2, 1 }, { 15, 17001, 5, 3 }, { 15, 17002, 5, 1 },
		{ 21, 20001, 1, 1 } };
	return items;
}

TEST(MixRule, MaterialChecks)
{
	struct Case {
		std::array<MixMaterial, 3> Materials;
		int Code;
	};
	// Code 1 means fewer than two materials, and one with a count of 0 does not count. Code 2
	// means an id that is not in the table. 20001 is in the table and still refused, with code 3.
	// Code 0 lets the mix go on.
	for (const Case &c : { Case { { { { 10001, 1 }, { 0, 0 }, { 0, 0 } } }, 1 }, Case { { { { 10001, 1 }, { 17001, 0 }, { 0, 0 } } }, 1 },
	         Case { { { { 10001, 1 }, { 10000, 1 }, { 0, 0 } } }, 2 }, Case { { { { 10001, 1 }, { 50001, 1 }, { 0, 0 } } }, 2 },
	         Case { { { { 10001, 1 }, { 10009, 1 }, { 0, 0 } } }, 2 }, Case { { { { 10001, 1 }, { 20001, 1 }, { 0, 0 } } }, 3 },
	         Case { { { { 10001, 1 }, { 17001, 1 }, { 0, 0 } } }, 0 } })
		EXPECT_EQ(CheckMixMaterials(c.Materials, Items()), c.Code) << c.Materials[1].ItemId;
}

TEST(MixRule, FormulasAndTheNoMatchRule)
{
	const MixItems items = Items();
	const std::array<MixMaterial, 3> mats { { { 10001, 6 }, { 17001, 3 }, { 0, 0 } } }; // kinds 2 and 5: key 25
	// The function returns a number from 0 up to and including its argument. Returning 0 here, and
	// the argument itself further down, takes the first or the last choice, so the results are
	// fixed.
	const MixRandom first = [](int) { return 0; };
	MixResult result;
	// Ratios 0, 2, 1: 1:1 and 2:1 on the last two slots match, 1:2 does not.
	const std::vector<MixFormulaRec> formulas { { 3, 25, { 0, 1, 2 } }, { 1, 25, { 0, 2, 1 } }, { 3, 26, { 0, 1, 1 } } };
	// The counts are divided by the smallest one, with the empty slot in front: 6 / 3 = 2 and 3 /
	// 3 = 1. A formula matches when its key is equal and no ratio asks for more than there is. The
	// first asks 2 of the last slot, the third has key 26, so the one for class 1 is left.
	ASSERT_EQ(ResolveMix(mats, items, formulas, first, result), 0);
	EXPECT_EQ(result.ItemId, 10001); // class 1, level 1
	EXPECT_EQ(result.Count, 1); // equipment comes one at a time
	// Without a formula: a grade-1 item of one material's class; another class gives the
	// smallest count.
	const MixRandom last = [](int most) { return most; };
	ASSERT_EQ(ResolveMix(mats, items, {}, last, result), 0);
	// The last material's class is 15, and 17002 is its one item of grade 1. The count is the
	// smaller of 6 and 3.
	EXPECT_EQ(result.ItemId, 17002);
	EXPECT_EQ(result.Count, 3);
	// A class the mix cannot make.
	EXPECT_EQ(ResolveMix(mats, items, { { 21, 25, { 0, 1, 1 } } }, first, result), 2);
	// Both formulas match by key 25 and ratio 1:1, so the class alone decides the code: 21 has an
	// item in the table, while 9 has none.
	EXPECT_EQ(ResolveMix(mats, items, { { 9, 25, { 0, 1, 1 } } }, first, result), 3);
	EXPECT_TRUE(MixFormulaTable().empty());
}

// A ratio stops at five; a level without an item of the class falls back a level.
TEST(MixRule, RatiosStopAtFiveAndLevelsFallBack)
{
	const MixItems items = Items();
	// 12 / 2 would be 6, which is cut to 5.
	const std::array<MixMaterial, 3> mats { { { 10001, 12 }, { 17001, 2 }, { 0, 0 } } }; // ratios 0, 5, 1
	const MixRandom last = [](int most) { return most; };
	MixResult result;
	// Grades 1 and 3: the level drawn is 3; class 1 has grade 2 at most.
	ASSERT_EQ(ResolveMix(mats, items, { { 1, 25, { 0, 5, 1 } } }, last, result), 0);
	// Class 1 has no item of level 3, so level 2 is tried, where 10002 is the one item.
	EXPECT_EQ(result.ItemId, 10002);
	// A record asking a ratio of 6 matches nothing: a grade-1 item of a material's class.
	ASSERT_EQ(ResolveMix(mats, items, { { 1, 25, { 0, 6, 1 } } }, last, result), 0);
	EXPECT_EQ(result.ItemId, 17002);
}

// The tool's lines: a refusal alone in the formula list; a count above 255 or a field that is
// no number does nothing.
TEST(MixRule, TheToolsLines)
{
	TGormi_MixItem tool;
	// Reads the list anew at each call, since CompoundClick changes it between the cases.
	const auto formulaLines = [&tool] {
		std::vector<std::string> lines;
		for (std::int32_t i = 0; i < tool.FormulaList->GetCount(); ++i)
			lines.push_back(tool.FormulaList->GetItem(i));
		return lines;
	};
	struct Case {
		const char *count2;
		std::vector<std::string> lines;
	};
	// The order matters: "256" and "x" do nothing, so they are checked against the lines the first
	// case left. With a count of 1 there are enough materials and the check goes on to the item
	// table.
	const Case cases[] {
		{ "0", { "Open message1: not enough letters" } },
		{ "256", { "Open message1: not enough letters" } }, // the lines of before stand
		{ "x", { "Open message1: not enough letters" } },
		{ "1", { "Open message2: item doen't exist in database" } }, // no item table here
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.count2);
		tool.CountEditors[1]->SetText(c.count2);
		tool.CountEditors[2]->SetText("0");
		tool.CompoundClick();
		EXPECT_EQ(formulaLines(), c.lines);
	}
}

} // namespace
} // namespace orvel

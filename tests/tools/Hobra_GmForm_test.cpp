// The game-master window's own actions: the letters page, the account look-up, the
// muted-channel key, 16/31 and 16/32, and the timed broadcasts on the fake clock.
#include <string>
#include <vector>

#include "ToolsTestKit.h"

namespace orvel::test {
namespace {

using Lines = std::vector<std::string>;

class GmWindow : public ToolsTest {
protected:
	// A letter from each player, in rows 1 and up.
	void Letters(std::initializer_list<const char *> ids)
	{
		for (const char *id : ids)
			Receive(std::string("C7 03 ") + id + " 00 00 00 00 00 00 00 00 00 00 00 6F 6B");
	}
	void ClickLetter(int row, bool ctrl)
	{
		platform::FormStringGrid &grid = gm.Grid("StringGrid5");
		if (ctrl)
			gm.StringGrid5KeyDown({ 0x11, platform::ssCtrl });
		else
			gm.StringGrid5KeyUp();
		grid.SetCurrent(0, row);
		gm.StringGrid5Click();
	}
};

TEST_F(GmWindow, RecipientsAreChosenOnTheLettersGrid)
{
	Letters({ "02", "03", "04" });
	ClickLetter(0, false); // row 0 is never a letter
	EXPECT_TRUE(gm.RecipientList.empty());
	ClickLetter(1, false);
	ClickLetter(2, true);
	ClickLetter(2, true);
	EXPECT_EQ(gm.RecipientList, (Lines { "2", "3", "3" }));
	EXPECT_EQ(MemoLines("Memo8"), (Lines { "傳送玩家", "玩家ID: 2", "玩家ID: 3", "玩家ID: 3" }));
	ClickLetter(3, false);
	EXPECT_EQ(gm.RecipientList, (Lines { "4" }));
	gm.Button47Click();
	EXPECT_TRUE(gm.RecipientList.empty());
	EXPECT_EQ(MemoLines("Memo8"), (Lines { "傳送玩家" }));
}

// A reply is stored for each recipient in the lowest free entries and 199/1 asked for
// each; without text nothing happens; a full table still asks, its reply in entry 0.
TEST_F(GmWindow, SendingARepliesStoresAndAsks)
{
	Letters({ "02", "03" });
	ClickLetter(1, false);
	ClickLetter(2, true);
	gm.Button46Click();
	EXPECT_TRUE(Sent().empty());
	gm.Edit("Edit4").SetText("ok");
	gm.Button46Click();
	EXPECT_EQ(Sent(), (Lines { "C7 01 02 00 00 00 65 00 00 00", "C7 01 03 00 00 00 65 00 00 00" }));
	EXPECT_EQ(manage.Mails[1].PlayerId, 2);
	EXPECT_EQ(manage.Mails[2].PlayerId, 3);
	EXPECT_EQ(manage.Mails[2].Text, "ok");
	EXPECT_EQ(manage.Mails[2].Time, clock.Now());
	gm.Button48Click();
	EXPECT_EQ(Sent().size(), 2u);
	EXPECT_EQ(manage.FindFreeMail(), 3);

	for (std::uint16_t i = 1; i <= kGmLastMail; ++i)
		manage.Mails[i].Id = i;
	gm.Button46Click();
	EXPECT_EQ(Sent(), (Lines { "C7 01 02 00 00 00 65 00 00 00", "C7 01 03 00 00 00 65 00 00 00" }));
	EXPECT_EQ(manage.Mails[0].PlayerId, 3) << "the last reply in entry 0";
	EXPECT_EQ(manage.Mails[0].Id, 0);
	EXPECT_EQ(MemoLines("Memo8").back(), "玩家ID: 3");
}

TEST_F(GmWindow, AccountLookUpHoldsAtMost255Bytes)
{
	gm.Button62Click();
	EXPECT_TRUE(Sent().empty());
	gm.Edit("GSIDEdit").TypeText("abc");
	gm.Button62Click();
	EXPECT_EQ(Sent(), (Lines { "10 2B 03 61 62 63" }));
	gm.Edit("GSIDEdit").TypeText(std::string(300, 'x'));
	EXPECT_EQ(gm.Edit("GSIDEdit").Text().size(), 255u);
	gm.Edit("GSIDEdit").TypeText(std::string(254, 'x') + "禁");
	EXPECT_EQ(gm.AccountText(), std::string(254, 'x')); // a double-byte character is not cut in two
}

TEST_F(GmWindow, TheMutedChannelKeyIsTheSumOfTheCheckedWeights)
{
	EXPECT_EQ(gm.Label("Label26").Caption(), "3");
	gm.Check("CheckBox3").PressClick();
	gm.Check("CheckBox4").PressClick();
	gm.Check("CheckBox8").PressClick();
	EXPECT_EQ(gm.Label("Label26").Caption(), "64");
	gm.Check("CheckBox6").PressClick();
	EXPECT_EQ(gm.Label("Label26").Caption(), "72");
}

TEST_F(GmWindow, RecordAndTextLines)
{
	Receive("10 1F 02 00 FF FF FF FF FF FF FF 00 01 00 02 03 00 00 00 04");
	Receive("10 1F 02 00 05 00 06");
	Receive("10 20 09 00 00 00 03 61 62");
	Receive("10 20 09 00");
	EXPECT_EQ(MemoLines("Memo5"), (Lines { "65535 255 -1 0", "1 2 3 4", "ab" }));
}

TEST_F(GmWindow, TheButtonsOfOtherWindows)
{
	gm.Button("Button55").PressClick();
	EXPECT_EQ(host.noticeBoards, 0); // on a page that is not shown
	gm.Pages("PageControl1").SetActivePageIndex(1);
	gm.Form().Show();
	gm.Button("Button55").PressClick();
	EXPECT_EQ(host.noticeBoards, 1);
	EXPECT_FALSE(gm.HeadphonesOn());
	gm.Check("CheckBox2").SetChecked(true);
	EXPECT_TRUE(gm.HeadphonesOn());
}

class GmBroadcasts : public ToolsTest {
protected:
	void Start(int slot, const std::string &text, const std::string &minutes)
	{
		gm.Edit("MsgEdit" + std::to_string(slot)).SetText(text);
		gm.Edit("TimeEdit" + std::to_string(slot)).SetText(minutes);
		gm.BtnStartClick(slot);
		if (gm.Dialog().Asking()) gm.Dialog().PressYes();
	}
	std::size_t Step(std::uint32_t ms)
	{
		clock.Advance(ms);
		gm.TickTimedMessages();
		return host.sink.bodies.size();
	}
};

// The first message goes out once a full minute has passed, then every minute; once the
// tick count wraps the slot sends nothing until it is started again.
TEST_F(GmBroadcasts, AFullIntervalAfterTheStartAndSilenceAfterTheWrap)
{
	clock.SetTick(0xFFFF0000u);
	Start(1, "hi", "1");
	EXPECT_TRUE(gm.SlotRunning(1));
	EXPECT_FALSE(gm.Edit("MsgEdit1").Enabled());
	EXPECT_TRUE(gm.Button("BtnStop1").Enabled());
	EXPECT_EQ(Step(60000), 0u);
	EXPECT_EQ(Step(1), 1u);
	EXPECT_EQ(Step(60001), 1u) << "the tick count wrapped";
	EXPECT_EQ(Step(600000), 1u);
	EXPECT_TRUE(gm.SlotRunning(1));
	gm.BtnStopClick(1);
	gm.Dialog().PressYes();
	Start(1, "hi", "1");
	EXPECT_EQ(Step(60001), 2u);
	EXPECT_EQ(Sent(), (Lines { "C7 06 65 00 00 00 68 69", "C7 06 65 00 00 00 68 69" }));
}

TEST_F(GmBroadcasts, LowerSlotsFirstAndStopAll)
{
	Start(2, "", "1");
	Start(1, "a", "1");
	Step(60001);
	EXPECT_EQ(Sent(), (Lines { "C7 06 65 00 00 00 61", "C7 06 65 00 00 00" }));
	gm.BtnStopClick(2);
	EXPECT_EQ(gm.Dialog().Text(), "Stop speaking?");
	gm.Dialog().PressNo();
	EXPECT_TRUE(gm.SlotRunning(2));
	gm.Button59Click();
	EXPECT_FALSE(gm.SlotRunning(1));
	EXPECT_FALSE(gm.SlotRunning(2));
	EXPECT_TRUE(gm.Edit("MsgEdit1").Enabled());
	EXPECT_EQ(Step(120000), 0u);
}

// A start asks first and takes any interval: 0 or less is due every frame (0 once the tick
// count has moved on), a text that is no interval never sends. Only a text no body can
// hold is refused.
TEST_F(GmBroadcasts, StartAsksAndTakesAnyInterval)
{
	gm.Edit("MsgEdit3").SetText("x");
	gm.BtnStartClick(3);
	EXPECT_EQ(gm.Dialog().Text(), "Msg : x\r1 1 post a minute\rSend this message?\r");
	gm.Dialog().PressNo();
	EXPECT_FALSE(gm.SlotRunning(3));
	// Only No declines: a question closed without an answer starts the slot, and stops it.
	gm.BtnStartClick(3);
	gm.Dialog().Form().PressCloseButton();
	EXPECT_TRUE(gm.SlotRunning(3));
	gm.BtnStopClick(3);
	gm.Dialog().Form().PressCloseButton();
	EXPECT_FALSE(gm.SlotRunning(3));
	struct Case {
		const char *minutes;
		std::size_t sameTick, nextTick;
	};
	for (const Case c : { Case { "0", 0, 1 }, Case { "-1", 1, 2 }, Case { "-35791", 1, 2 }, Case { "35792", 0, 0 },
	         Case { "-35792", 0, 0 }, Case { "abc", 0, 0 }, Case { "", 0, 0 } }) {
		Start(3, "x", c.minutes);
		EXPECT_TRUE(gm.SlotRunning(3)) << c.minutes;
		EXPECT_EQ(Step(0), c.sameTick) << c.minutes;
		EXPECT_EQ(Step(1), c.nextTick) << c.minutes;
		gm.Button59Click();
		Sent();
	}
	Start(3, std::string(kGmLongestBroadcast + 1, 'x'), "1");
	EXPECT_FALSE(gm.SlotRunning(3));
	Start(3, std::string(kGmLongestBroadcast, 'x'), "35791");
	EXPECT_TRUE(gm.SlotRunning(3));
	EXPECT_EQ(Step(35791u * 60000u + 1u), 1u);
}

} // namespace
} // namespace orvel::test

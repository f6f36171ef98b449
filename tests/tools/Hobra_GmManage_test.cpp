// The game-master results and shared records: the reply-mail table and its queue, and the
// received bodies of kinds 16 and 199 against the memo lines and grid rows they give.
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/TempDir.h"
#include "tools/ToolsText.h"
#include "ToolsTestKit.h"

namespace orvel::test {
namespace {

using Lines = std::vector<std::string>;

TEST(GmMailTable, FindsTheLowestFreeEntry)
{
	TGmManage manage;
	EXPECT_EQ(manage.FindFreeMail(), 1);
	for (int i = 0; i < 3; ++i)
		manage.StoreMail(7, "x", 0);
	EXPECT_EQ(manage.FindFreeMail(), 4);
	manage.Mails[2] = MailRd {};
	EXPECT_EQ(manage.FindFreeMail(), 2);
	for (std::uint16_t i = 1; i <= kGmLastMail; ++i)
		manage.Mails[i].Id = i;
	EXPECT_EQ(manage.FindFreeMail(), 0);
	// A full table puts the reply into entry 0, whose Id 0 keeps it from ever being sent.
	EXPECT_EQ(manage.StoreMail(7, "lost", 0), 0);
	EXPECT_EQ(manage.Mails[0].Id, 0);
	EXPECT_EQ(manage.Mails[0].PlayerId, 7);
	EXPECT_EQ(manage.Mails[0].Text, "lost");
}

TEST(GmTimeLeft, DaysHoursAndMinutesTruncateTowardZero)
{
	EXPECT_EQ(GmDaysHoursMinutes(90061), "1Day 1hr 1min");
	EXPECT_EQ(GmDaysHoursMinutes(-90), "0Day 0hr -1min");
	EXPECT_EQ(GmMinutes(59), "0min");
}

TEST(GmDateTime, TheTimeIsLeftOutAtMidnight)
{
	platform::DateParts at { 2026, 12, 19, 0, 0, 0, 0 };
	EXPECT_EQ(ToolsDateTimeText(platform::EncodeDateTime(at)), "2026/12/19");
	at.hour = 9;
	at.second = 5;
	EXPECT_EQ(ToolsDateTimeText(platform::EncodeDateTime(at)), "2026/12/19 09:00:05");
}

// The group and line tests are pieces of text: group 1's test takes the header "]12" when it
// comes first, line 5's test takes "15(", only the first header is searched, and a line
// without "*" gives the number.
TEST(GmServerLine, GroupAndLineMatchAsPiecesOfText)
{
	const std::string ini = "[Group]12\r\n15(East)*far\r\n5(x)*wrong\r\n[Group]1\r\n15(North)*Fifteen\r\n"
	                        "5(South)*Five\r\n7(Plain)\r\n[Group]3\r\n8(Other)*Eight\r\n5(Five)*Three-five\r\n";
	struct Case {
		std::uint16_t stream;
		const char *name;
	};
	const Case cases[] = {
		{ 105, "15(East)" }, // "]12" heads group 1 too; "15(" holds "5("
		{ 1215, "15(East)" },
		{ 1205, "15(East)" },
		{ 108, "" }, // group 1's first header ends before the line
		{ 305, "5(Five)" },
		{ 307, "" }, // no such line below the header
		{ 505, "" }, // no such group
	};
	for (const Case &c : cases)
		EXPECT_EQ(GmServerLineName(ini, c.stream), c.name) << c.stream;
	EXPECT_EQ(GmServerLineName("[Group]2\r\n7(Plain)\r\n", 207), ""); // no "*"
}

class GmResults : public ToolsTest { };

// The server line of a player read from the game folder's SERVER.INI; without the file,
// or for a group above 255, no line.
TEST_F(GmResults, ServerLineOfAPlayer)
{
	Receive("10 16 07 00 00 00 69 00");
	EXPECT_TRUE(MemoLines("Memo5").empty());
	TempDir dir;
	ScopedGameFolder folder(dir.Path());
	ASSERT_TRUE(platform::WriteGameFile("SERVER.INI", "[G]1\r\n5(South)*Five\r\n7(Plain)\r\n"));
	Receive("10 16 9B AA 44 00 69 00");
	Receive("10 16 07 00 00 00 6B 00");
	Receive("10 16 07 00 00 00 00 64");
	EXPECT_EQ(MemoLines("Memo5"), (Lines { "ID:123 ,Char:2 ,Player stream:5(South)", "ID:7 ,Char:1 ,Player stream:107" }));
}

// Entries 1, 4 and 2 for player 2 (3 for another): 199/1 for player 2 sends the three in
// index order, 199/7 frees only the entry of the player it names.
TEST_F(GmResults, TheServerTakesQueuedRepliesPlayerByPlayer)
{
	const double at = platform::EncodeDateTime({ 2026, 12, 19, 0, 0, 0, 0 });
	for (const auto &[player, text] : { std::pair { 2, "a" }, std::pair { 3, "b" }, std::pair { 3, "c" },
	         std::pair { 2, "d" } })
		manage.StoreMail(player, text, at);
	manage.Mails[3].PlayerId = 2; // entries 1, 3 and 4 for player 2
	manage.Mails[2].PlayerId = 5;
	Receive("C7 01 02 00 00 00");
	const std::string time = ToHex(std::string(reinterpret_cast<const char *>(&at), 8));
	EXPECT_EQ(Sent(), (Lines { "C7 03 65 00 00 00 01 00 02 00 00 00 " + time + " 61",
	                      "C7 03 65 00 00 00 03 00 02 00 00 00 " + time + " 63",
	                      "C7 03 65 00 00 00 04 00 02 00 00 00 " + time + " 64" }));
	Receive("C7 07 05 00 00 00 03 00"); // entry 3 is player 2's: nothing freed
	EXPECT_EQ(manage.Mails[3].Id, 3);
	Receive("C7 07 02 00 00 00 03 00");
	EXPECT_EQ(manage.Mails[3].Id, 0);
	EXPECT_EQ(manage.Mails[3].PlayerId, 0);
	EXPECT_TRUE(manage.Mails[3].Text.empty());
	Receive("C7 01 02 00 00 00");
	EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(GmResults, LettersAndTheOnlineList)
{
	// 199/3: a letter sent at midnight, then one cut short inside its date.
	Receive("C7 03 02 00 00 00 00 00 00 00 C0 66 E5 40 68 69");
	Receive("C7 03 02 00 00 00 00 00 00");
	const platform::FormStringGrid &letters = gm.Grid("StringGrid5");
	ASSERT_EQ(letters.RowCount(), 3);
	EXPECT_EQ(letters.Cell(0, 1), "2");
	EXPECT_EQ(letters.Cell(1, 1), "2019/12/31");
	EXPECT_EQ(letters.Cell(2, 1), "hi");
	EXPECT_EQ(letters.Cell(1, 2), "1899/12/30"); // the date read short is 0

	// 199/10 with a count of 3 and two whole entries shows two; 199/11 adds one; 199/13
	// takes the middle one out.
	Receive("C7 0A 03 00 00 00 03 41 6E 6E 01 00 00 00 0A 00 03 42 6F 62 02 00 00 00 0B 00 03 43");
	const platform::FormStringGrid &online = gm.Grid("StringGrid3");
	ASSERT_EQ(online.RowCount(), 3);
	EXPECT_EQ(online.Cell(0, 0), "玩家ID");
	EXPECT_EQ(online.Cell(1, 2), "Bob");
	EXPECT_EQ(online.Cell(2, 2), "11");
	Receive("C7 0B 03 43 61 74 03 00 00 00 0C 00");
	ASSERT_EQ(online.RowCount(), 4);
	EXPECT_EQ(online.Cell(1, 3), "Cat");
	Receive("C7 0D 02 00 00 00");
	ASSERT_EQ(online.RowCount(), 3);
	EXPECT_EQ(online.Cell(1, 1), "Ann");
	EXPECT_EQ(online.Cell(1, 2), "Cat");
	Receive("C7 0A 00 00 00 00");
	EXPECT_EQ(online.RowCount(), 1);
}

TEST_F(GmResults, ChannelCopiesAndAnnouncements)
{
	Receive("C7 0C 03 07 00 00 00 79 6F");
	Receive("C7 0C 04 08 00 00 00 7A");
	const platform::FormStringGrid &grid = gm.Grid("StringGrid4");
	ASSERT_EQ(grid.RowCount(), 3);
	EXPECT_EQ(grid.Cell(0, 1), "密頻");
	EXPECT_EQ(grid.Cell(0, 2), "");
	EXPECT_EQ(MemoLines("Memo7"), (Lines { "密頻：7  yo", "：8  z" }));
	Receive("C7 0E 6E 65 77 73");
	EXPECT_EQ(grid.Cell(0, 2), "(Announce):");
	EXPECT_EQ(grid.Cell(2, 2), "news");
	// The relayed chat goes to the chat box on its channel.
	Receive("C7 02 05 00 00 00 02 47 4D 68 69");
	Receive("C7 04 06 00 00 00 77");
	Receive("C7 06 07 00 00 00 77 6F");
	Receive("10 12 01 00 00 00 73 79 73");
	Receive("C7 02 05 00 00 00 04 47 4D"); // the speaker's name cut short: no line
	EXPECT_EQ(host.chat, (Lines { "5 4 hi", "6 3 w", "7 1 wo", "0 0 sys" }));
}

// Received bodies against the lines they add to the result memo, cut-short bodies among
// them: a list shows only its whole entries, a missing byte ends the handler.
TEST_F(GmResults, ResultLinesOfKind16)
{
	struct Case {
		const char *body;
		Lines lines;
	};
	const Case cases[] = {
		{ "10 04 07 00 00 00 0A 00 14 00 1E 00", { "Player 7, maps 10, X : 20, Y : 30" } },
		// A fixed field cut short ends the handler there, with no line made of zeros.
		{ "10 04 07 00 00 00 0A", {} },
		{ "10 03 09 00", {} },
		{ "10 0E 00", {} },
		{ "10 16 07 00 00", {} },
		{ "10 16 07 00 00 00 00", {} },
		{ "10 17 0E 07 00 00 00 00 03", {} },
		{ "10 18 01 07 00", {} },
		{ "10 18 00 07 00 00 00 0A 00", {} },
		{ "10 1C 09 00", {} },
		{ "10 06 03 41 6E 6E 05 00 00 00 01 58 9B AA 44 00 01 59", { "Queried name:Ann", "ID : 5, Role : 1, Name : X",
		                                                                 "ID : 123, Role : 2, Name : Y" } },
		{ "10 06 03 41 6E 6E 05 00", { "Queried name:Ann" } },
		{ "10 09 0A", { "Name change success" } },
		{ "10 09 10", {} },
		{ "10 0A", { "目前沒有玩家被關監" } },
		{ "10 0A 01 41 02 00 00 00 CD 5F 01 00 02 6E 6F", { "Name: A GMID:2 left:1Day 1hr 1min reason:no" } },
		{ "10 0A 01 41 02 00 00 00 CD 5F 01 00", {} },
		{ "10 0B", { "以下是查單一角色被鎖的資料", "清單結束" } },
		{ "10 0B 01 41 02 00 00 00 A6 FF FF FF", { "以下是查單一角色被鎖的資料", "Name: A GMID:2 left:0Day 0hr -1min",
		                                             "清單結束" } },
		{ "10 0B 01 41 02 00 00 00 A6 FF", { "以下是查單一角色被鎖的資料" } },
		{ "10 0C 01 41 02 00 00 00 03 3B 00 00 00", { "Name: A GMID:2, Forbidden:3,  remain0min" } },
		{ "10 15", { "以下是查被鎖帳號的資料", "清單結束" } },
		{ "10 15 09 00 00 00 02 00 00 00 CD 5F 01 00", { "以下是查被鎖帳號的資料",
		                                                   "Acc num:9, GMID:2 left:1Day 1hr 1min", "清單結束" } },
		// Two bytes left start another entry, which ends the list without its end line.
		{ "10 15 09 00 00 00 02 00 00 00 CD 5F 01 00 09 00", { "以下是查被鎖帳號的資料",
		                                                         "Acc num:9, GMID:2 left:1Day 1hr 1min" } },
		{ "10 16 07 00 00 00 00 00", { "ID:7 Player offline" } },
		{ "10 17 01 07 00 00 00 02 05 00 00 00 00", { "[禁言(Id:7, 角色:1), 種類:2, 分鐘:5]--成功" } },
		{ "10 17 01 07 00 00 00 02 05 00 00 00 07", { "[禁言(Id:7, 角色:1), 種類:2, 分鐘:5]--" } },
		{ "10 17 01 07 00 00 00 02 05 00 00 00", {} },
		{ "10 17 09 07 00 00 00 3E", { "[抓到外掛場景(Id:7, 角色:1)]--失敗，玩家在線上" } },
		{ "10 17 0C C8 01 02 FA 03 01", { "[鎖IP(IP:200.1.2.250), 天數:3]--成功, 覆蓋既有的鎖IP資訊" } },
		{ "10 17 0E 07 00 00 00 00", { "lock equip)]--成功" } },
		{ "10 17 0E 07 00 00 00 00 03 00", { "lock equip)]--Player:7 Items3 成功" } },
		{ "10 17 0F 07 00 00 00 02", { "Unlocked items)]Item not found" } },
		{ "10 17 10 07 00 00 00 00", {} },
		{ "10 18 00 07 00 00 00 0A 00 00 01", { "ID:7的IP位置為 10.0.0.1" } },
		{ "10 18 02 07 00 00 00", { "ID:7 的IP位置為有誤" } },
		{ "10 19 02 00 00 00 00", { "輸入軍團名稱發現重複" } },
		{ "10 1A 0A 00 00 01 02 00 00 00 01 78 00 00 00", { "IP:10.0.0.1 GMID:2, Forbidden:1,  remain2min" } },
		{ "10 1C 00 00 00 00", { "Unable to find" } },
		{ "10 1C 09 00 00 00", { "Game ID:9" } },
		{ "10 1D C0 A8 00 01 02 00 00 00 3C 00 00 00", { "以下是查被鎖IP的資料", "IP:192.168.0.1, GMID:2 left:0Day 0hr 1min",
		                                                   "清單結束" } },
		{ "10 1D C0 A8 00 01 02 00", { "以下是查被鎖IP的資料" } },
	};
	for (const Case &c : cases) {
		gm.Memo("Memo5").Clear();
		Receive(c.body);
		EXPECT_EQ(MemoLines("Memo5"), c.lines) << c.body;
	}
}

TEST_F(GmResults, PlayerMatchesShowTheWindowOnItsFirstPage)
{
	gm.AddLine("Memo1", "old");
	Receive("10 0F 00 00");
	EXPECT_EQ(MemoLines("Memo1"), (Lines { "old" }));
	EXPECT_TRUE(gm.Dialog().Form().Visible());
	EXPECT_EQ(gm.Dialog().Text(), "Can't use same name");
	EXPECT_FALSE(gm.Form().Visible());
	Receive("10 0E 00 00");
	EXPECT_TRUE(MemoLines("Memo1").empty());
	EXPECT_EQ(MemoLines("Memo5"), (Lines { "Can't use same name" }));
	EXPECT_FALSE(gm.Form().Visible());
	// A count of 3 with two whole entries lists two and ends there, the window still hidden.
	Receive("10 0E 03 00 02 00 00 00 03 41 6E 6E 03 00 00 00 03 42 6F 62 04 00");
	EXPECT_EQ(MemoLines("Memo1"), (Lines { "ID:2 Name: Ann", "ID:3 Name: Bob" }));
	EXPECT_FALSE(gm.Form().Visible());
	Receive("10 0F 02 00 02 00 00 00 03 41 6E 6E 03 00 00 00 03 42 6F");
	EXPECT_EQ(MemoLines("Memo1"), (Lines { "ID:2 Name: Ann" }));
	EXPECT_FALSE(gm.Form().Visible());
	Receive("10 0E 02 00 02 00 00 00 03 41 6E 6E 03 00 00 00 03 42 6F 62");
	EXPECT_EQ(MemoLines("Memo1"), (Lines { "ID:2 Name: Ann", "ID:3 Name: Bob" }));
	EXPECT_TRUE(gm.Form().Visible());
	EXPECT_EQ(gm.Pages("PageControl1").ActivePageIndex(), 0);
}

TEST_F(GmResults, TheSameAddressCheck)
{
	Receive("10 1B 02 00 00 00 0A 00 00 01 05 00 00 00 02 00 00 00 07 00 00 00 08 00 00 00");
	Receive("10 1B 02 00 00 00 0A 00 00 01 05 00 00 00 00 00 00 00");
	// Fewer ids than the count: the ids there, no closing rule.
	Receive("10 1B 02 00 00 00 0A 00 00 01 05 00 00 00 02 00 00 00 07 00 00 00");
	// A count cut short: no line at all.
	Receive("10 1B 02 00 00 00 0A 00 00 01 05 00 00 00 02 00");
	const std::string rule(48, '=');
	EXPECT_EQ(MemoLines("Memo11"),
	    (Lines { "GM ID:2  returning to: 5    Check IP: 10.0.0.1    Same IP found: 2", "7", "8", rule,
	        "GM ID:2  returning to: 5    Check IP: 10.0.0.1    Same IP found: 0", "  returning to: 5Check of IP didn't find ID",
	        rule, "GM ID:2  returning to: 5    Check IP: 10.0.0.1    Same IP found: 2", "7" }));
}

// Every mute notice sets the mail window's ban and every lift clears it, whoever was muted;
// an unknown muted player, or an unknown one who muted, changes nothing.
TEST_F(GmResults, ChatBanNotices)
{
	host.worldPlayers = { { 7, "Ann" }, { 8, "Bob" } };
	Receive("10 03 09 00 00 00 01 07 00 00 00");
	EXPECT_EQ(MemoLines("Memo5"), (Lines { "此ID該角色不在線上" }));
	Receive("10 03 08 00 00 00 01 09 00 00 00");
	EXPECT_TRUE(host.banned.empty());
	Receive("10 03 08 00 00 00 01 07 00 00 00");
	EXPECT_EQ(host.banned, (std::vector<bool> { true }));
	Receive("10 03 08 00 00 00 02 07 00 00 00");
	Receive("10 03 65 00 00 00 01 07 00 00 00");
	Receive("10 03 65 00 00 00 02 65 00 00 00");
	EXPECT_EQ(host.banned, (std::vector<bool> { true, false, true, false }));
	EXPECT_EQ(host.chat, (Lines { "101 0 Bob被Ann禁言", "101 0 Bob被Ann解除禁言", "101 0 You被Ann禁言",
	                          "101 0 You被Tester解除禁言" }));
	Receive("10 03 65 00 00 00 03 07 00 00 00");
	EXPECT_EQ(host.banned.size(), 4u);
}

} // namespace
} // namespace orvel::test

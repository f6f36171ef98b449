// The monitor window's requests, byte for byte, and the reply decoder's lines, marks and
// captions, cut-short replies among them; the saved traces.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/TempDir.h"
#include "tools/ToolsText.h"
#include "ToolsTestKit.h"

namespace orvel::test {
namespace {

using Lines = std::vector<std::string>;

// Drives the monitor window from two sides: form clicks are checked against the bytes Sent()
// returns, and received hex bodies against memo lines, labels and captions. The two sides meet in
// monitorManager.Targets, which a C8 67 reply fills and the set and cancel buttons then work from,
// so the order of Receive and click matters. Sent() hands over what was sent since its last call,
// while the memos keep growing through a test; later checks therefore count old lines or compare
// only the tail.
class Monitor : public ToolsTest {
protected:
	// Slots count from 1 and pages from 0, so Slot(2) selects page 1. A test that wants the id
	// edit reloaded calls PageControl2Change itself.
	void Slot(int slot) { monitor.Pages("PageControl2").SetActivePageIndex(slot - 1); }
	// A line with the time in it, as the decoder writes it now.
	std::string At(const std::string &before, const std::string &after = {}) const
	{
		return before + ToolsNowText() + after;
	}
};

TEST_F(Monitor, RequestsOfTheServerPage)
{
	monitor.Button8Click();
	monitor.Check("CheckBox1").SetChecked(true);
	monitor.Button8Click();
	monitor.Button22Click();
	for (std::uint8_t sub = 2; sub <= 5; ++sub)
		monitor.QueryClick(sub);
	// Seven clicks give six requests, so one click sends nothing; compare the set button in
	// SettingAndStoppingATrace, which is silent while its boxes are unchecked.
	EXPECT_EQ(Sent(), (Lines { "C8 01 01 00", "C8 01 00 00", "C8 02", "C8 03", "C8 04", "C8 05" }));
	EXPECT_TRUE(monitorManager.Param.empty());
}

TEST_F(Monitor, RequestsAboutPlayersAndItems)
{
	struct Case {
		const char *id, *item, *index;
		void (TForm5::*click)();
		Lines sent;
	};
	// Numbers go out low byte first: 4500123 is 0x44AA9B, sent as 9B AA 44 00, and item 2101 is
	// 0x0835, sent as 35 08. An item of 65536 no longer fits its two bytes and stops the request,
	// but an index of 300, 0x12C, is sent as 2C.
	const Case cases[] = {
		{ "4500123", "", "", &TForm5::Button10Click, { "C8 65 9B AA 44 00" } }, // as typed
		{ "0", "", "", &TForm5::Button10Click, {} },
		{ "x", "", "", &TForm5::Button10Click, {} },
		{ "7", "2101", "", &TForm5::Button25Click, { "C8 68 01 07 00 00 00 35 08" } },
		{ "7", "65536", "", &TForm5::Button25Click, {} },
		{ "7", "2101", "3", &TForm5::Button26Click, { "C8 68 02 07 00 00 00 35 08 03" } },
		{ "7", "2101", "300", &TForm5::Button26Click, { "C8 68 02 07 00 00 00 35 08 2C" } }, // the low byte
		{ "7", "2101", "0", &TForm5::Button26Click, {} },
	};
	for (const Case &c : cases) {
		// All three edits are set for each case, so no text is left over from the case before.
		monitor.Edit("Edit1").SetText(c.id);
		monitor.Edit("Edit3").SetText(c.item);
		monitor.Edit("Edit4").SetText(c.index);
		(monitor.*c.click)();
		EXPECT_EQ(Sent(), c.sent) << c.id << " " << c.item << " " << c.index;
	}
	EXPECT_TRUE(MonitorLines("Memo5").empty());
}

TEST_F(Monitor, TheDottedAddress)
{
	for (const char *text : { "192.168.0.1", "192.168.0", "300.1.1.1", "192..0.1", "" }) {
		monitor.Edit("Edit2").SetText(text);
		monitor.Button17Click();
	}
	EXPECT_EQ(Sent(), (Lines { "C8 66 C0 A8 00 01" }));
	// Four of the five texts send nothing but the memo holds two error lines, so a refused address
	// is not always reported.
	EXPECT_EQ(MonitorLines("Memo5"), (Lines { "IP Set Error!!", "IP Set Error!!" }));
}

// A set button asks before it replaces another traced id; the flags follow the boxes; the
// cancel button stops what the server set.
TEST_F(Monitor, SettingAndStoppingATrace)
{
	Slot(2);
	monitor.Edit("Edit1").SetText("4500123");
	monitor.Button5Click();
	EXPECT_TRUE(Sent().empty()); // neither box checked
	monitor.Check("CheckBox3").SetChecked(true);
	monitor.Check("CheckBox4").SetChecked(true);
	// Here the id is sent as 123, with 4500000 taken off, unlike the player query of Button10,
	// which sends 4500123 as typed. The two checked boxes together make the flags 3.
	monitor.Button5Click();
	EXPECT_EQ(Sent(), (Lines { "C8 67 02 7B 00 00 00 03 00" }));
	Receive("C8 67 01 02 7B 00 00 00 03 00");
	EXPECT_EQ(monitorManager.Targets[1], 123);
	// 123 is already this slot's target, so the request goes out without a question; 124 below
	// differs and has to be confirmed first.
	monitor.Edit("Edit1").SetText("123");
	monitor.Button5Click();
	EXPECT_EQ(Sent().size(), 1u);
	monitor.Edit("Edit1").SetText("124");
	monitor.Button5Click();
	EXPECT_TRUE(Sent().empty());
	EXPECT_EQ(monitor.Dialog().Text(), "調整監控ID\r123 -> 124\r確定嗎?");
	monitor.Dialog().PressYes();
	EXPECT_EQ(Sent(), (Lines { "C8 67 02 7C 00 00 00 03 00" }));
	// The cancel names 123 and not 124: no reply has confirmed the new id, so Targets[1] still
	// holds the old one.
	monitor.Button12Click();
	EXPECT_EQ(Sent(), (Lines { "C8 67 02 7B 00 00 00 00 00" }));
	Slot(1);
	// The page change loads the slot's own target into the edit. Slot 1 has none, hence "0", and
	// cancelling it sends nothing.
	monitor.PageControl2Change();
	EXPECT_EQ(monitor.Edit("Edit1").Text(), "0");
	monitor.Button12Click();
	EXPECT_TRUE(Sent().empty());
	monitor.Edit("Edit1").SetText("0");
	monitor.Button5Click();
	monitor.Edit("Edit1").SetText("zz");
	monitor.Button5Click();
	EXPECT_EQ(MonitorLines("Memo5").back(), "Set Error!!");
}

TEST_F(Monitor, SalesRecordsOnlyForMonitorIds)
{
	monitor.AdditionLogClick(4);
	host.playerId = 4500091;
	monitor.AdditionLogClick(4);
	monitor.AdditionLogClick(2);
	// Three clicks, two requests: the click made before playerId was changed is refused.
	EXPECT_EQ(Sent(), (Lines { "C8 C9 04", "C8 C9 02" }));
}

TEST_F(Monitor, TraceStatesAndCaptions)
{
	// The trace names id 7 and the world holds 4500007, yet they match: the 4500000 comes off
	// before comparing, and the caption shows it as role (2). A plain id gives (1), a player not
	// found (0).
	host.worldPlayers = { { 4500007, "Far" } };
	Receive("C8 67 01 01 07 00 00 00 01 00");
	EXPECT_EQ(monitorManager.Targets[0], 7);
	// The mode is a set of flags: 1 shows Label6 alone, and 3, used in
	// FixedFieldsCutShortStopTheDecoding, shows Label7 as well.
	EXPECT_TRUE(monitor.Label("Label6").Visible());
	EXPECT_FALSE(monitor.Label("Label7").Visible());
	EXPECT_EQ(monitor.Group("GroupBox2").Caption(), "　Name:[ Far ]　ID: 7(2)　");
	EXPECT_EQ(MonitorLines("Memo4"), (Lines { At("<", "> 啟用監控ID: 7") }));
	Receive("C8 67 01 01 00 00 00 00 00 00");
	EXPECT_EQ(monitorManager.Targets[0], 0);
	EXPECT_FALSE(monitor.Label("Label6").Visible());
	EXPECT_EQ(monitor.Group("GroupBox2").Caption(), "　Name:[ ------ ]　ID: 0(0)　");
	const std::string sep(36, '=');
	EXPECT_EQ(MonitorLines("Memo5"), (Lines { sep, At("設定個別性監控[1] 模式(1)!! ID:7 <", ">"), sep,
	                                     At("移除個別性監控[1]  <", ">") }));
	Receive("C8 67 01 04 07 00 00 00 01 00"); // no slot 4
	EXPECT_EQ(MonitorLines("Memo5").size(), 4u);
}

TEST_F(Monitor, TheCaptionRefreshIsForMonitorIdsOnly)
{
	Receive("C8 67 01 03 09 00 00 00 02 00");
	// The player enters the world after the trace was set, so the caption starts without a name
	// and only a later refresh can fill it in.
	host.worldPlayers = { { 9, "Nine" } };
	Receive("04 09 00 00 00");
	EXPECT_EQ(monitor.Group("GroupBox4").Caption(), "　Name:[ ------ ]　ID: 9(0)　");
	host.playerId = 90;
	Receive("04 09 00 00 00");
	EXPECT_EQ(monitor.Group("GroupBox4").Caption(), "　Name:[ Nine ]　ID: 9(1)　");
}

TEST_F(Monitor, TraceLines)
{
	Receive("C8 68 01 01 05");
	Receive("C8 68 01 01 05 06");
	// Channel 3 carries two ids, speaker and listener, before its text. The unknown channel 9
	// still has one id read past, though the line leaves it out.
	Receive("C8 68 02 02 03 07 00 00 00 08 00 00 00 68 69");
	Receive("C8 68 02 02 09 07 00 00 00 6F 6B");
	Receive("C8 68 02 02 01 07 00 00 00 79 6F");
	EXPECT_EQ(MonitorLines("Memo4"), (Lines { At("<", "> = 5"), At("<", "> = 5-6") }));
	EXPECT_EQ(MonitorLines("Memo6"),
	    (Lines { At("<", "> (密頻)7 -> 8: hi"), At("<", "> (--): ok"), At("<", "> (全頻)7: yo") }));
}

TEST_F(Monitor, ServerReports)
{
	Receive("C8 01 01 02 01 00");
	EXPECT_TRUE(monitor.Label("Label10").Visible());
	Receive("C8 01 02 03");
	Receive("C8 02 04");
	Receive("C8 02 0A");
	// Four two-byte counts, low byte first: 10, 9, 8 and 100. The C8 05 body after it ends inside
	// a later scene entry, so only the whole one is listed, as 1(2).
	Receive("C8 03 01 0A 00 09 00 08 00 64 00");
	Receive("C8 05 01 32 00 03 00 00 00 01 00 02 00 00 00 05 00 04");
	Receive("C8 03 02 01 00");
	const std::string sep(36, '=');
	EXPECT_EQ(MonitorLines("Memo2"), (Lines { sep, At("設定整體性監控模式 (1) <", ">"), At("GS-Money 連線狀態...OK <", ">") }));
	EXPECT_EQ(MonitorLines("Memo1"),
	    (Lines { sep, At("GS-Money 連線狀態...OK <", ">"), sep, At("<更新時間: ", ">"), "最高連線數: 10", "目前連線數: 9",
	        "遊戲人數: 8", "最大連線數: 100", sep, At("<更新時間: ", ">"), "單一場景上限人數: 50", "SceneID(Player Quant)",
	        "1(2)" }));
}

TEST_F(Monitor, PlayerReplies)
{
	Receive("C8 65 02 07 00 00 00 03 00 31 2E 32");
	Receive("C8 66 01 0A 00 00 01 02 00 05 00 00 00 06 00 00 00");
	// Three ids announced, one and a half sent: the decoding stops without the total.
	Receive("C8 66 01 0A 00 00 02 03 00 07 00 00 00 08 00");
	Receive("C8 69 01 03 04 05");
	Receive("C8 69 01 03 04");
	EXPECT_EQ(MonitorLines("Memo5"),
	    (Lines { "PlayerID: 7", "ServerNo: 3", "IPAddress: 1.2", std::string(35, '='), "IP Address: 10.0.0.1", "5", "6",
	        "Total Quant: 2", "================END================", std::string(35, '='), "IP Address: 10.0.0.2", "7",
	        "< ThingId of Index  > 4",
	        "< ThingId of Index  > 5", "< ThingId of Index  > 4" }));
}

// A u16 or i32 field cut short stops the decoding at that field: what came before stays,
// nothing is made of zeros, and a cut trace state leaves the slot as it was.
TEST_F(Monitor, FixedFieldsCutShortStopTheDecoding)
{
	// Slot 1 is given an id and both flags first, so that a cut body wrongly read as zeros would
	// show up in the target, the labels or the caption checked at the end.
	Receive("C8 67 01 01 07 00 00 00 03 00");
	Receive("C8 01 01 02 01 00");
	const std::string caption = monitor.Group("GroupBox2").Caption();
	const std::string sep(36, '=');
	struct Case {
		const char *body;
		const char *memo;
		Lines added;
	};
	// The second body is the removal from TraceStatesAndCaptions less its last byte. In the C8 03
	// case 0A 00 is whole and gives 10, while the lone 09 gives no line.
	const Case cases[] = {
		{ "C8 67 01 01", "Memo5", {} },
		{ "C8 67 01 01 00 00 00 00 00", "Memo5", {} },
		{ "C8 01 01 03 00", "Memo2", {} },
		{ "C8 03 01 0A 00 09", "Memo1", { sep, At("<更新時間: ", ">"), "最高連線數: 10" } },
		{ "C8 04 01 05", "Memo1", { sep } },
		{ "C8 05 01 32", "Memo1", { sep, At("<更新時間: ", ">") } },
		{ "C8 65 02 07 00", "Memo5", {} },
		{ "C8 65 03 07 00 00 00 03", "Memo5", { "PlayerID: 7" } },
		{ "C8 66 01 0A 00 00 01 02", "Memo5", {} },
		{ "C8 68 02 01 01 07 00", "Memo3", {} },
		{ "C8 68 02 01 03 07 00 00 00 08", "Memo3", {} },
		{ "C8 69 02 05 00", "Memo5", {} },
	};
	for (const Case &c : cases) {
		// The memo already holds lines from the setup and earlier cases, so only those added after
		// this point are compared.
		const std::size_t before = MonitorLines(c.memo).size();
		Receive(c.body);
		const Lines &lines = MonitorLines(c.memo);
		EXPECT_EQ(Lines(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()), c.added) << c.body;
	}
	EXPECT_EQ(monitorManager.Targets[0], 7);
	EXPECT_TRUE(monitor.Label("Label6").Visible());
	EXPECT_TRUE(monitor.Label("Label7").Visible());
	EXPECT_TRUE(monitor.Label("Label10").Visible());
	EXPECT_EQ(monitor.Group("GroupBox2").Caption(), caption);
}

// The deleted item's name is cut so that the line's first part holds 32 bytes and the
// quantity label ends at 42.
TEST_F(Monitor, TheDeletedItemLine)
{
	// The opening text takes 18 bytes, which leaves 14 of the 40 n's to reach 32; the label adds
	// 10 in Big5. A short name such as Herb is not padded.
	host.items = { { 5, "Herb" }, { 6, std::string(40, 'n') } };
	Receive("C8 69 02 05 00 00 00 02");
	Receive("C8 69 02 06 00 00 00 03");
	Receive("C8 69 02 00 00 01 00 03"); // above 65,535
	EXPECT_EQ(MonitorLines("Memo5"),
	    (Lines { "< Item deleted >  Herb< 數量  > 2", "< Item deleted >  " + std::string(14, 'n') + "< 數量  > 3" }));
}

TEST_F(Monitor, AdditionLogsShowWholeRecordsOnly)
{
	// Error code 7 is read first but printed last, after the records. Three are announced and the
	// third breaks off after two bytes, so two are shown; FF FF FF FF is read as unsigned.
	Receive("C8 C9 02 07 03 01 00 00 00 FF FF FF FF 02 00 00 00 05 00 00 00 03 00");
	EXPECT_EQ(MonitorLines("Memo8"), (Lines { "========查詢Exp增幅結果========", At("<更新時間: ", ">"),
	                                     "[1] ID:1 AddExp:4294967295", "[2] ID:2 AddExp:5", "ErrorCode: 7", "" }));
}

TEST_F(Monitor, SalesRecordsPadTheName)
{
	host.items = { { 1, "\xA4\x6A\xA4\x6A\xA4\x6A\xA4\x6A" }, { 2, std::string(17, 'x') } };
	std::string body = Hex("C8 C9 04 02");
	// A record is five 32-bit numbers: the item, then two pairs shown as 10 (2) and 20 (4).
	for (const std::int32_t item : { 1, 2 })
		for (const std::int32_t v : { item, 10, 2, 20, 4 })
			body += std::string(reinterpret_cast<const char *>(&v), 4);
	ReceiveBytes(body);
	const Lines &lines = MonitorLines("Memo8");
	ASSERT_EQ(lines.size(), 5u);
	const std::string gap(38, ' ');
	EXPECT_EQ(lines[2], "1     " + platform::Big5ToUtf8("\xA4\x6A\xA4\x6A\xA4\x6A\xA4\x6A") + std::string(17, ' ') + "10 (2)"
	        + gap + "20 (4)");
	EXPECT_EQ(lines[3], "2     " + std::string(17, 'x') + "10 (2)" + gap + "20 (4)");
	EXPECT_EQ(lines[4], std::string(54, '='));
	// A second record cut short ends the decoding after the first, without the closing line.
	ReceiveBytes(body.substr(0, body.size() - 1));
	// Five lines from the first reply, then two heading lines and one record from the cut one.
	EXPECT_EQ(MonitorLines("Memo8").size(), 8u);
	EXPECT_EQ(MonitorLines("Memo8").back(), lines[2]);
}

TEST_F(Monitor, SavedTracesAreTheOwnersOnly)
{
	TempDir dir;
	// Declared after dir, so it is destroyed first, before the directory object it was built from.
	ScopedGameFolder folder(dir.Path());
	Slot(3);
	monitor.AddLine("Memo9", "密 one");
	// The click only asks; the file is written on PressYes, and the dialog then carries the
	// result.
	monitor.Button6Click();
	EXPECT_EQ(monitor.Dialog().Text(), "確定存檔至Data\\SaveChannel_3.txt");
	monitor.Dialog().PressYes();
	EXPECT_EQ(monitor.Dialog().Text(), "Data\\SaveChannel_3.txt存檔成功");
	const std::filesystem::path file = dir.Path() / "Data" / "SaveChannel_3.txt";
	EXPECT_EQ(platform::TryReadGameFile("Data\\SaveChannel_3.txt").value_or(""), platform::Utf8ToBig5("密 one") + "\r\n");
	const auto perms = std::filesystem::status(file).permissions();
	EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
	    std::filesystem::perms::none);
	// An empty memo writes an empty file; a folder in the way fails and says so.
	monitor.Button7Click();
	monitor.Dialog().PressYes();
	// The fallback "x" tells a missing file from an empty one, which reads as "".
	EXPECT_EQ(platform::TryReadGameFile("Data\\SaveProtocol_3.txt").value_or("x"), "");
	// A directory under the file's own name makes the write fail whatever rights the test runs
	// with.
	std::filesystem::create_directories(dir.Path() / "Data" / "SaveProtocol_1.txt");
	Slot(1);
	monitor.Button7Click();
	monitor.Dialog().PressYes();
	EXPECT_EQ(monitor.Dialog().Text(), "Data\\SaveProtocol_1.txt could not be saved");
}

} // namespace
} // namespace orvel::test

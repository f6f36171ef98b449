// The town message window: its 109-byte records, the history file's cap and duplicates,
// browsing, deleting, filing, the unread file and a deleted character's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "features/guild/TownRecordForm.h"
#include "features/social/SocialFiles.h"
#include "support/FullDiskSave.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

// Runs the town message window against a temporary game folder and a host made of plain fields.
// New messages wait in an unread queue, and browsing or reading all moves them into the history
// file log.dat; the queue has a file of its own, UnReadMsg.dat. Most tests write a file first, let
// the window load it and act on it, then decode the file again to see what was kept. The fixture
// registers the host globally for each test.
class FakeTownHost : public TownRecordHost {
public:
	std::int32_t playerId = 42;
	std::vector<std::string> notices;
	bool blinking = false, underAttack = false;
	std::int32_t ServerNumber() const override { return 13; }
	bool ServerGrouped() const override { return true; }
	std::int32_t PlayerId() const override { return playerId; }
	std::uint16_t PlayerMap() const override { return 10001; }
	bool CityUnderAttack() const override { return underAttack; }
	void Notice(std::string_view t, std::int32_t) override { notices.emplace_back(t); }
	void SetCityButtonBlink(bool on) override { blinking = on; }
	void AskEnterCity() override { }
};

// Text and date both depend on n, so two records are equal only when they have the same number.
rTownMsgRec Msg(int n) { return { "Notice " + std::to_string(n), 45000.0 + n }; }

class TownRecordTest : public ::testing::Test {
protected:
	TownRecordTest()
	    : folder(temp.Path())
	{
		// The form is a member and already exists at this point, so its constructor runs before
		// this host is set.
		SetTownRecordHost(&host);
	}
	~TownRecordTest() override { SetTownRecordHost(nullptr); }

	// "user\Server10\TownMsgLog<42 ^ mask>\": the grouped server counts by tens.
	std::string Dir(std::int32_t n = 42) const
	{
		// Server 13 is grouped and 13 falls in the tens from 10, hence Server10. The player's
		// number is XORed with the mask, and expected paths must go through the same step.
		return "user/Server10/TownMsgLog" + std::to_string(n ^ kSocialFileMask) + "/";
	}
	void WriteLog(const std::vector<rTownMsgRec> &recs) const
	{
		std::string b;
		// The file is bare records one after another, with no header or separator, so a record's
		// place follows from its number alone.
		for (const rTownMsgRec &r : recs)
			b += EncodeTownMsg(r);
		temp.Write(Dir() + "log.dat", b);
	}
	std::vector<rTownMsgRec> ReadLog() const { return DecodeTownMsgs(temp.Read(Dir() + "log.dat")); }
	bool LogExists() const { return std::filesystem::exists(temp.Path() / (Dir() + "log.dat")); }

	test::TempDir temp;
	test::ScopedGameFolder folder;
	FakeTownHost host;
	TTownRecordForm form;
};

TEST(TownMsgRecords, LengthsAboveTheTextCountAsTheWholeTextAndShortTailsAreIgnored)
{
	// The text is cut from 120 to 100 characters. With one byte for the length and eight for the
	// date that makes the 109 bytes.
	rTownMsgRec r { std::string(120, 'x'), 45000.5 };
	const std::string b = EncodeTownMsg(r);
	ASSERT_EQ(b.size(), 109u);
	EXPECT_EQ(static_cast<std::uint8_t>(b[0]), 100);
	std::string bad = b;
	// A length byte of 200 is more than the text field holds. It is taken as 100, so decoding does
	// not run on into the date.
	bad[0] = static_cast<char>(200);
	EXPECT_EQ(DecodeTownMsg(bad).Text, std::string(100, 'x'));
	EXPECT_EQ(DecodeTownMsgs(b + b + std::string(50, 'z')).size(), 2u);
	// Dates count days from 30 December 1899 with the time as a fraction: day 45000 is 15 March
	// 2023 and .5 is noon.
	EXPECT_EQ(TownMsgDateText(45000.5), "2023/03/15 12:00:00");
}

TEST_F(TownRecordTest, TheHistoryKeepsAHundredAndOneThenDropsTheOldestQuarter)
{
	// With 100 records the new one fits as the 101st. With 101 the oldest quarter, 101 / 4 = 25,
	// goes first: 76 stay, the new one makes 77, and the oldest left is number 26.
	for (const auto &[before, after] : { std::pair { 100, 101 }, std::pair { 101, 77 } }) {
		std::vector<rTownMsgRec> recs;
		for (int i = 1; i <= before; ++i)
			recs.push_back(Msg(i));
		WriteLog(recs);
		form.Reset();
		form.AddTownMessage("New", 46000.0);
		form.Show();
		form.NextClick(); // files the unread notice
		form.Hide();
		const std::vector<rTownMsgRec> log = ReadLog();
		ASSERT_EQ(static_cast<int>(log.size()), after) << before;
		EXPECT_EQ(log.back().Text, "New");
		EXPECT_EQ(log.front(), Msg(before == 100 ? 1 : 26));
	}
}

TEST_F(TownRecordTest, OpeningDropsDuplicates)
{
	// A duplicate has the same text and the same date. The second copy of record 1 goes and the
	// first keeps its place; "Notice 2" with another date is a different record and stays.
	WriteLog({ Msg(1), Msg(2), Msg(1), { "Notice 2", 9.0 } });
	form.Show();
	EXPECT_EQ(ReadLog(), (std::vector<rTownMsgRec> { Msg(1), Msg(2), { "Notice 2", 9.0 } }));
}

TEST_F(TownRecordTest, NothingToShow)
{
	form.Show();
	EXPECT_FALSE(form.HasText());
	EXPECT_FALSE(form.NextButton->Visible);
	form.Hide();
	// Opening and closing the window without any message must not create an empty history file.
	EXPECT_FALSE(LogExists());
}

TEST_F(TownRecordTest, PreviousWalksBackThroughTheHistoryAndFilesTheUnreadNotice)
{
	WriteLog({ Msg(1), Msg(2) });
	form.AddTownMessage("Unread", 46000.0);
	form.Show();
	EXPECT_EQ(form.ShownText, "Unread");
	// This one click does two things: it files the unread notice as record 3 and moves to record
	// 2, which was the newest until then. LogIndex counts from 1.
	form.PrevClick();
	EXPECT_EQ(form.ShownText, "Notice 2");
	EXPECT_EQ(ReadLog().back().Text, "Unread"); // filed after the newest
	EXPECT_EQ(form.LogIndex, 2); // the newest before the filing
	// The first of these clicks reaches record 1; the second finds nothing older and stays there.
	form.PrevClick();
	form.PrevClick();
	EXPECT_EQ(form.ShownText, "Notice 1");
	EXPECT_EQ(form.LogIndex, 1);
	EXPECT_FALSE(form.PrevButton->Visible);
	form.NextClick();
	EXPECT_EQ(form.ShownText, "Notice 2");
}

TEST_F(TownRecordTest, DeletingTheOnlyRecordClosesTheWindowAndTheFile)
{
	WriteLog({ Msg(1) });
	form.Show();
	// With no unread message waiting, the first step back lands on the newest record, here the
	// only one.
	form.PrevClick();
	ASSERT_EQ(form.LogIndex, 1);
	form.DeleteClick();
	EXPECT_FALSE(form.Visible);
	// Removing the last record deletes the file as well, instead of leaving one of zero length.
	EXPECT_FALSE(LogExists());
	EXPECT_EQ(host.notices, std::vector<std::string> { "No messages left" });
}

TEST_F(TownRecordTest, DeletingWalksOnAndDropsTheRecord)
{
	WriteLog({ Msg(1), Msg(2), Msg(3) });
	form.Show();
	form.PrevClick(); // 3
	form.PrevClick(); // 2
	form.DeleteClick(); // on to 3, record 2 goes
	EXPECT_EQ(form.ShownText, "Notice 3");
	// The record shown moved from third to second place in the file, because the one before it
	// went.
	EXPECT_EQ(ReadLog(), (std::vector<rTownMsgRec> { Msg(1), Msg(3) }));
}

TEST_F(TownRecordTest, ReadAllFilesTheQueueAndShowsTheNewest)
{
	form.AddTownMessage("A", 1.0);
	form.AddTownMessage("B", 2.0);
	form.ReadAllClick();
	EXPECT_EQ(form.UnreadCount(), 0);
	// Messages are filed in the order they came, so the newest is the last one, B.
	EXPECT_EQ(form.ShownText, "B");
	EXPECT_EQ(ReadLog().size(), 2u);
}

TEST_F(TownRecordTest, TheQueueStopsAtAThousand)
{
	// One message more than the queue takes. The extra one is refused with a single notice, and
	// the count stays at the limit.
	for (int i = 0; i < kTownUnreadLimit + 1; ++i)
		form.AddTownMessage("x", i);
	EXPECT_EQ(form.UnreadCount(), kTownUnreadLimit);
	EXPECT_EQ(host.notices, std::vector<std::string> { "Max messages" });
}

TEST_F(TownRecordTest, TheUnreadQueueSurvivesTheResetAndLoadsOnce)
{
	form.AddTownMessage("Kept", 3.0);
	form.SaveUnread();
	// Reset empties the queue in memory but not the file, which is what the loading below depends
	// on.
	form.Reset();
	form.LoadUnread();
	form.LoadUnread(); // already queued: not added twice, and the file then holds none
	ASSERT_EQ(form.UnreadCount(), 1);
	EXPECT_EQ(form.Unread[0].Text, "Kept");
	EXPECT_TRUE(DecodeTownMsgs(temp.Read(Dir() + "UnReadMsg.dat")).empty());
	// With an empty queue the file goes.
	form.Reset();
	// Saving an empty queue removes the file, so a later load cannot bring back messages already
	// read.
	form.SaveUnread();
	EXPECT_FALSE(std::filesystem::exists(temp.Path() / (Dir() + "UnReadMsg.dat")));
}

// The history (rewritten when the window opens it) and the unread queue on a full disk: the
// old files stay, each is logged, and each failure shows its text.
TEST_F(TownRecordTest, AFullDiskKeepsTheOldFilesAndTellsTheHistorysFailure)
{
	const std::string folder = SocialServerFolder(13, true) + "\\TownMsgLog" + std::to_string(42 ^ kSocialFileMask) + "\\";
	// The repeated record gives the opening something to drop and so a reason to write the file,
	// which is the save that has to fail.
	WriteLog({ Msg(1), Msg(1) });
	test::ExpectFullDiskTold(folder + "log.dat", [&] { form.Show(); });
	EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" });
	form.Hide();
	// Cleared so that the notice expected at the end can only come from saving the queue.
	host.notices.clear();
	temp.Write(Dir() + "UnReadMsg.dat", EncodeTownMsg(Msg(2)));
	form.LoadUnread();
	form.AddTownMessage("Kept", 3.0);
	test::ExpectFullDiskTold(folder + "UnReadMsg.dat", [&] { form.SaveUnread(); });
	EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" });
}

// A queue file cut inside a record gives its whole records and is noted once.
TEST_F(TownRecordTest, ACutUnreadFileGivesItsWholeRecordsAndIsLogged)
{
	form.AddTownMessage("One", 3.0);
	form.AddTownMessage("Two", 4.0);
	form.SaveUnread();
	form.Reset();
	const std::string whole = temp.Read(Dir() + "UnReadMsg.dat");
	ASSERT_EQ(whole.size(), 2 * rTownMsgRec::kBytes);
	// Keeps 109 + 40 = 149 of the 218 bytes: one whole record and a piece of the second.
	temp.Write(Dir() + "UnReadMsg.dat", whole.substr(0, rTownMsgRec::kBytes + 40));
	// Capturing starts only after the saving, so the log holds just what the loading writes.
	test::LogCapture log;
	form.LoadUnread();
	ASSERT_EQ(form.UnreadCount(), 1);
	EXPECT_EQ(form.Unread[0].Text, "One");
	std::string file = Dir() + "UnReadMsg.dat";
	// The log names the file with backslashes, while the test's own paths use forward slashes.
	std::replace(file.begin(), file.end(), '/', '\\');
	EXPECT_EQ(log.Take(),
	    std::vector<std::string> { "saved file " + file + " is damaged: took its 1 whole records, ignored the 40 bytes after byte "
	        + std::to_string(rTownMsgRec::kBytes) });
}

TEST_F(TownRecordTest, ANewNoticeBlinksTheCityButtonUnlessTheCityIsAttacked)
{
	host.underAttack = true;
	form.MarkNew();
	EXPECT_FALSE(host.blinking);
	host.underAttack = false;
	form.MarkNew();
	EXPECT_TRUE(host.blinking);
	// Showing the window counts as having seen the notice and stops the blinking.
	form.Show();
	EXPECT_FALSE(host.blinking);
}

TEST_F(TownRecordTest, ADeletedCharactersFilesGo)
{
	temp.Write(Dir(4500007) + "log.dat", "x");
	temp.Write(Dir(4500007) + "UnReadMsg.dat", "y");
	temp.Write(Dir(7) + "log.dat", "z");
	// The second argument decides which folder is meant: with 3 the folder for 4500007 stays, with
	// 2 it goes together with both its files. The folder for plain 7 is left alone by both calls.
	form.DeleteTownLogs(7, 3);
	EXPECT_TRUE(std::filesystem::exists(temp.Path() / Dir(4500007)));
	form.DeleteTownLogs(7, 2);
	EXPECT_FALSE(std::filesystem::exists(temp.Path() / Dir(4500007)));
	EXPECT_TRUE(std::filesystem::exists(temp.Path() / (Dir(7) + "log.dat")));
}

} // namespace
} // namespace orvel

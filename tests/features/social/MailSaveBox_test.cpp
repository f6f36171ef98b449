// The saved mail box: order, duplicates, the limit, previews, the file and the old logs.
#include <functional>
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/FriendTable.h"
#include "features/social/MailSaveBox.h"
#include "features/social/SocialTestKit.h"
#include "platform/Files.h"
#include "support/FullDiskSave.h"
#include "support/FaultySaveCalls.h"

namespace orvel {
namespace {

rSavedMailRec Mail(double date, std::int32_t sender, std::string text, std::uint8_t read = 1)
{
	rSavedMailRec m;
	m.Kind = 1;
	m.Read = read;
	m.SenderId = sender;
	m.SenderName = "S" + std::to_string(sender);
	m.Text = std::move(text);
	m.Date = date;
	return m;
}

std::string LogRecord(std::int32_t sender, std::string_view name, std::string_view text, double date, bool letter)
{
	base::ByteWriter w;
	w.I32(sender);
	if (letter) w.FixedShortString(name, 18);
	w.FixedShortString(text, 153);
	w.F64(date);
	return w.Take();
}

class MailBoxTest : public test::SocialTest {
protected:
	std::vector<std::string> Texts() const
	{
		std::vector<std::string> out;
		for (std::int32_t i = 1; i <= box.LastIndex(); ++i)
			out.push_back(box.MessageAt(i)->Text);
		return out;
	}
	std::string Folder() const { return "user/Server23/MailBoxMsgLog7"; }

	TMailSaveBoxForm box;
};

TEST_F(MailBoxTest, NewestFirstSameDateBeforeAndDuplicatesRefused)
{
	EXPECT_TRUE(box.AddMessage(Mail(45000.5, 11, "mid")));
	EXPECT_TRUE(box.AddMessage(Mail(45001.0, 11, "new")));
	EXPECT_TRUE(box.AddMessage(Mail(44000.0, 11, "old")));
	EXPECT_TRUE(box.AddMessage(Mail(45000.5, 12, "same date")));
	EXPECT_EQ(Texts(), (std::vector<std::string> { "new", "same date", "mid", "old" }));
	EXPECT_FALSE(box.AddMessage(Mail(45000.5, 11, "mid")));
	EXPECT_EQ(box.LastIndex(), 4);
	EXPECT_TRUE(box.Dirty);
}

TEST_F(MailBoxTest, SystemSendersAndTheLogEntry)
{
	EXPECT_FALSE(box.AddLogMessage(11, "A", "", 45000, 1)); // no text
	EXPECT_FALSE(box.AddLogMessage(11, "A", "hi", 0, 1)); // no date
	host.worldPlayers = { { "Walker", 11 } };
	EXPECT_TRUE(box.AddLogMessage(11, "", "hi", 45000, 1));
	EXPECT_EQ(box.MessageAt(1)->SenderName, "Walker");
	EXPECT_TRUE(box.AddLogMessage(101, "x", "notice", 45001, 1));
	const rSavedMailRec &system = *box.MessageAt(1);
	EXPECT_EQ(system.SenderId, 100);
	EXPECT_EQ(system.Kind, 3);
	EXPECT_EQ(system.SenderName, "GM\xA4\xA4\xA4\xDF");
	EXPECT_EQ(box.UnreadCount, 2);
	EXPECT_TRUE(host.blinking);
}

TEST_F(MailBoxTest, EveryAddedMessageMovesTheSelectionDownOneRow)
{
	box.AddMessage(Mail(45003, 1, "c"));
	box.AddMessage(Mail(45001, 1, "a"));
	box.SelectedIndex = 2; // "a"
	box.AddMessage(Mail(45004, 1, "newer")); // placed before it
	EXPECT_EQ(box.SelectedIndex, 3);
	EXPECT_EQ(box.MessageAt(box.SelectedIndex)->Text, "a");
	box.AddMessage(Mail(45000, 1, "older")); // placed after it: the selection moves all the same
	EXPECT_EQ(box.SelectedIndex, 4);
	EXPECT_EQ(box.MessageAt(box.SelectedIndex)->Text, "older");
	box.DeleteMessage(1, false);
	EXPECT_EQ(box.SelectedIndex, 3) << "a deletion above the selection moves it up";
	box.SelectedIndex = 0;
	box.AddMessage(Mail(45005, 1, "newest"));
	EXPECT_EQ(box.SelectedIndex, 0) << "no selection, nothing moves";
}

TEST_F(MailBoxTest, AFullBoxDropsItsOldestAndWarnsAboveNinetyPercent)
{
	for (int i = 1; i <= 999; ++i)
		ASSERT_TRUE(box.AddMessage(Mail(40000 + i, 5, "m" + std::to_string(i))));
	EXPECT_EQ(host.chatLines.size(), 99u); // messages 901..999
	EXPECT_EQ(host.chatLines.back(), "Mailbox at 90%. Upon reaching limit old letters will be deleted");
	EXPECT_TRUE(box.AddMessage(Mail(50000, 5, "newest")));
	EXPECT_EQ(box.LastIndex(), 999);
	EXPECT_EQ(box.MessageAt(1)->Text, "newest");
	EXPECT_EQ(box.MessageAt(999)->Text, "m2"); // m1 went
	EXPECT_EQ(box.PageCount(), 100);
}

TEST_F(MailBoxTest, DeletingNoticesAndPages)
{
	EXPECT_FALSE(box.DeleteMessage(1, true));
	EXPECT_EQ(host.notices, std::vector<std::string> { "No mail letters" });
	for (int i = 1; i <= 11; ++i)
		box.AddMessage(Mail(45000 + i, 5, "m" + std::to_string(i)));
	box.Page = 2;
	host.notices.clear();
	EXPECT_TRUE(box.DeleteMessage(11, true));
	EXPECT_EQ(box.Page, 1);
	EXPECT_EQ(host.notices, std::vector<std::string> { "Message deleted" });
	EXPECT_FALSE(box.DeleteMessage(11, true)); // past the last
	host.notices.clear();
	box.NextPageClick();
	EXPECT_EQ(host.notices, std::vector<std::string> { "At the last page" });
	for (int i = 10; i >= 2; --i)
		box.DeleteMessage(i, false);
	host.notices.clear();
	box.DeleteMessage(1, true);
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Message deleted", "Mailbox cleared" }));
}

TEST_F(MailBoxTest, OpeningMarksReadAndHandsTheReaderItsMessage)
{
	box.AddMessage(Mail(45000, 11, "hello", 0));
	box.OpenMessage(1);
	ASSERT_EQ(host.opened.size(), 1u);
	EXPECT_EQ(host.opened[0].index, 1);
	EXPECT_EQ(host.opened[0].text, "hello");
	EXPECT_EQ(box.MessageAt(1)->Read, 1);
	EXPECT_EQ(box.UnreadCount, 0);
	EXPECT_FALSE(host.blinking);
	EXPECT_EQ(box.ReaderLeft, 104);
	EXPECT_EQ(box.ReaderTop, 120);
}

// The friends' and members' mail flags, which keep the chat bar blinking, follow the box.
TEST_F(MailBoxTest, MailFlagsFollowTheUnreadMailOfEachSender)
{
	ClearFriends();
	GuildMembers.fill({});
	FriendTable[0].PlayerId = 100;
	FriendCount = 2;
	FriendTable[1].PlayerId = 11;
	FriendTable[2].PlayerId = 12;
	GuildMemberCount = 1;
	GuildMembers[1].Id = 21;
	const auto flags = [] {
		return std::vector<int> { FriendTable[0].MailFlag, FriendTable[1].MailFlag, FriendTable[2].MailFlag,
			GuildMembers[1].MailFlag };
	};
	box.AddMessage(Mail(45001, 11, "from 11", 0));
	box.AddMessage(Mail(45002, 12, "from 12", 0));
	rSavedMailRec guild = Mail(45003, 21, "from the guild", 0);
	guild.Kind = 2;
	box.AddMessage(guild);
	box.AddMessage(Mail(45004, 12, "read already", 1));
	box.AddMessage(Mail(45005, 100, "from the GM centre", 0));
	box.AddMessage(Mail(45006, 21, "friend mail from a member", 0)); // not guild mail
	EXPECT_EQ(flags(), (std::vector<int> { 1, 1, 1, 1 }));
	box.OpenMessage(2); // the GM centre's
	box.OpenMessage(6); // 11's
	EXPECT_EQ(flags(), (std::vector<int> { 0, 0, 1, 1 }));
	// 12's first mail is read, its second still waits.
	box.AddMessage(Mail(45000, 12, "second from 12", 0));
	box.OpenMessage(5);
	EXPECT_EQ(flags(), (std::vector<int> { 0, 0, 1, 1 }));
	box.DeleteMessage(7, false);
	box.DeleteMessage(4, false);
	EXPECT_EQ(flags(), (std::vector<int> { 0, 0, 0, 0 }));
	// A new table from the server takes its flags from the box again.
	box.AddMessage(Mail(44000, 13, "from 13", 0));
	FriendTable[1].PlayerId = 13;
	box.SyncSenderFlags();
	EXPECT_EQ(FriendTable[1].MailFlag, 1);
	ClearFriends();
	GuildMembers.fill({});
	GuildMemberCount = 0;
}

TEST(MailPreviewTest, CutsAtCarriageReturnAndWholeCharactersOfSixteenBytes)
{
	struct Case {
		std::string text, preview;
	} cases[] = {
		{ std::string(20, 'a'), std::string(20, 'a') },
		{ std::string(21, 'a'), std::string(16, 'a') + "..." },
		// A two-byte character over byte 16 is left out.
		{ std::string(15, 'a') + "\xA4\x40" + "bbbb", std::string(15, 'a') + "..." },
		{ std::string(14, 'a') + "\xA4\x40" + "bbbbb", std::string(14, 'a') + "\xA4\x40..." },
		{ "abcd\rlong line after the break", "abcd" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(MailPreview(c.text), c.preview) << c.text;
}

TEST(MailDateTest, FormatsTheCalendarAndRefusesTheRest)
{
	EXPECT_EQ(FormatMailDate(0.0), "1899/12/30 00:00:00");
	EXPECT_EQ(FormatMailDate(45000.75), "2023/03/15 18:00:00");
	EXPECT_EQ(FormatMailDate(-693593.0), "0001/01/01 00:00:00");
	for (const double bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
	         -693594.0, 2958466.0, 1e300 })
		EXPECT_FALSE(FormatMailDate(bad).has_value()) << bad;
}

TEST_F(MailBoxTest, SavesAndLoadsThroughTheFileAndSkipsUnformattableDates)
{
	box.AddMessage(Mail(45000, 11, "kept", 0));
	box.AddMessage(Mail(45001, 12, "also"));
	box.AddMessage(Mail(std::numeric_limits<double>::infinity(), 13, "bad date"));
	ASSERT_TRUE(box.SaveMail());
	const std::string bytes = dir.Read(Folder() + "/MailData.dat");
	EXPECT_EQ(bytes.size(), 2 * rSavedMailRec::kBytes);
	box.Reset();
	box.LoadSavedMail();
	EXPECT_EQ(Texts(), (std::vector<std::string> { "also", "kept" }));
	EXPECT_EQ(box.UnreadCount, 1);
	box.LoadSavedMail(); // the same file again adds nothing
	EXPECT_EQ(box.LastIndex(), 2);
	// An empty box deletes the file and writes nothing.
	box.Reset();
	ASSERT_TRUE(box.SaveMail());
	EXPECT_FALSE(platform::GameFileExists(Folder() + "/MailData.dat"));
}

TEST_F(MailBoxTest, AFailedSaveOnHidingKeepsTheOldFileAndClearsTheMark)
{
	box.AddMessage(Mail(45000, 11, "first"));
	ASSERT_TRUE(box.SaveMail());
	const std::string before = dir.Read(Folder() + "/MailData.dat");
	box.AddMessage(Mail(45001, 11, "second"));
	{
		test::FaultySaveCalls fullDisk(test::SaveFault::FullAfterHalf);
		box.Visible = true;
		box.Hide();
	}
	EXPECT_FALSE(box.Dirty) << "cleared all the same; the return to login saves again";
	EXPECT_EQ(host.notices.back(), "Can't save file");
	EXPECT_EQ(dir.Read(Folder() + "/MailData.dat"), before);
}

// On the writer's thread as in the running client: the text comes at the frame after.
TEST_F(MailBoxTest, AFullDiskOnTheWritersThreadShowsItsTextAndKeepsTheOldFile)
{
	box.AddMessage(Mail(45000, 11, "first"));
	ASSERT_TRUE(box.SaveMail());
	box.AddMessage(Mail(45001, 11, "second"));
	host.notices.clear();
	test::ExpectFullDiskTold(TMailSaveBoxForm::FolderFor(23, false, 7) + "\\MailData.dat", [&] { box.SaveMail(); });
	EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" });
}

TEST_F(MailBoxTest, LengthBytesAreCutToTheirFields)
{
	std::string raw = EncodeSavedMail(Mail(45000, 11, "t"));
	raw[6] = static_cast<char>(200); // the name's length
	raw[24] = static_cast<char>(255); // the text's length
	const rSavedMailRec rec = DecodeSavedMail(raw);
	EXPECT_EQ(rec.SenderName.size(), rSavedMailRec::kNameBytes);
	EXPECT_EQ(rec.Text.size(), rSavedMailRec::kTextBytes);
	EXPECT_EQ(rec.Date, 45000);
}

TEST_F(MailBoxTest, ImportsTheLetterLogUnreadFirstAndRemovesIt)
{
	const std::string folder = "user/Server23/MsgMailBoxLog7/";
	// Equal date, sender and text with another name is kept; the partial record is ignored.
	dir.Write(folder + "UnReadMsg.dat",
	    LogRecord(11, "Ann", "hello", 45001, true) + LogRecord(11, "Bob", "hello", 45001, true) + "partial");
	dir.Write(folder + "old.Dat", LogRecord(11, "Ann", "hello", 45001, true) + LogRecord(12, "Cy", "old", 44000, true));
	box.ImportMessageLogs(3);
	EXPECT_EQ(box.LastIndex(), 3);
	EXPECT_EQ(box.UnreadCount, 2);
	EXPECT_EQ(box.MessageAt(3)->Text, "old");
	EXPECT_EQ(box.MessageAt(3)->Kind, 0);
	// The logs go with the save that holds their letters.
	EXPECT_TRUE(platform::GameFolderExists(folder));
	ASSERT_TRUE(box.SaveMail());
	EXPECT_FALSE(platform::GameFolderExists(folder));
	box.ImportMessageLogs(3); // nothing left
	EXPECT_EQ(box.LastIndex(), 3);
}

// A letter read from its log is in the box's file or still in its log, whatever the disk
// does: the log goes only once a save holding the letter has landed.
TEST_F(MailBoxTest, AnImportedLogStaysUntilTheSaveHoldingItsLettersLands)
{
	const std::string folder = "user/Server23/MsgMailBoxLog7/";
	const std::string log = LogRecord(11, "Ann", "keep me", 45001, true);
	const std::string mailFile = TMailSaveBoxForm::FolderFor(23, false, 7) + "\\MailData.dat";
	struct Case {
		const char *name;
		std::function<void(TMailSaveBoxForm &)> failedSave;
	} const cases[] = {
		{ "on the writer's thread", [&](TMailSaveBoxForm &b) { test::ExpectFullDiskTold(mailFile, [&] { b.SaveMail(); }); } },
		{ "at once", [](TMailSaveBoxForm &b) {
			 test::FaultySaveCalls fullDisk(test::SaveFault::FullAfterHalf);
			 EXPECT_FALSE(b.SaveMail());
		 } },
		{ "hiding the box", [](TMailSaveBoxForm &b) {
			 test::FaultySaveCalls fullDisk(test::SaveFault::OpenRefused);
			 b.Visible = true;
			 b.Hide();
		 } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		box.Reset();
		platform::DeleteGameFile(mailFile);
		dir.Write(folder + "UnReadMsg.dat", log);
		host.notices.clear();
		box.ImportMessageLogs(3);
		ASSERT_EQ(box.LastIndex(), 1);
		c.failedSave(box);
		EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" });
		EXPECT_EQ(dir.Read(folder + "UnReadMsg.dat"), log);
		// The next session reads the letter again from its log.
		TMailSaveBoxForm next;
		next.ImportMessageLogs(3);
		ASSERT_EQ(next.LastIndex(), 1);
		EXPECT_EQ(next.MessageAt(1)->Text, "keep me");
		// With room again, the save lands and the log goes.
		ASSERT_TRUE(box.SaveMail());
		EXPECT_FALSE(platform::GameFolderExists(folder));
		TMailSaveBoxForm reloaded;
		reloaded.LoadSavedMail();
		ASSERT_EQ(reloaded.LastIndex(), 1);
		EXPECT_EQ(reloaded.MessageAt(1)->Text, "keep me");
	}
}

TEST_F(MailBoxTest, ImportsFriendLogsAsFriendMessages)
{
	dir.Write("user/Server23/MsgFriendLog7/a.Dat", LogRecord(11, {}, "hi", 45000, false) + LogRecord(101, {}, "sys", 45002, false));
	box.ImportMessageLogs(1);
	ASSERT_EQ(box.LastIndex(), 2);
	EXPECT_EQ(box.MessageAt(1)->Kind, 3);
	EXPECT_EQ(box.MessageAt(2)->Kind, 1);
	EXPECT_EQ(box.UnreadCount, 0);
}

TEST_F(MailBoxTest, DeletingASecondSlotCharacterRemovesItsBox)
{
	const std::string other = "user/Server23/MailBoxMsgLog4500007/";
	dir.Write(other + "MailData.dat", EncodeSavedMail(Mail(45000, 1, "x")));
	dir.Write(Folder() + "/MailData.dat", EncodeSavedMail(Mail(45000, 1, "mine")));
	box.AddMessage(Mail(45000, 1, "in memory"));
	box.DeleteSavedMail(7, 3); // no such slot
	EXPECT_EQ(box.LastIndex(), 1);
	box.DeleteSavedMail(7, 2);
	EXPECT_EQ(box.LastIndex(), 0);
	EXPECT_FALSE(platform::GameFolderExists(other));
	EXPECT_TRUE(platform::GameFileExists(Folder() + "/MailData.dat"));
}

TEST_F(MailBoxTest, TheServerGroupSharesOneFolderOfTen)
{
	EXPECT_EQ(TMailSaveBoxForm::FolderFor(23, true, 7), "user\\Server20\\MailBoxMsgLog7");
	EXPECT_EQ(TMailSaveBoxForm::FolderFor(23, false, 7), "user\\Server23\\MailBoxMsgLog7");
}

} // namespace
} // namespace orvel

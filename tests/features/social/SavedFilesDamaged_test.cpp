// The social windows' saved files read back damaged: the block list, the saved mail and
// the hot-key file each take what their layout allows and note it in one log line; a whole
// file and a missing one are not noted.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/social/BlockListFile.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/MailSaveBox.h"
#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

// These tests feed damaged files to three readers and compare both the data they return and the
// lines they log. The fixture writes the bytes into a temporary game folder, runs the reader
// passed to it as a lambda and hands back what was logged in between. Whole files come from the
// matching encoder, and the damaged ones are cut from them or altered. An empty expected line
// means that nothing may be logged. A damaged file still gives a result, perhaps with no entries,
// while a missing file gives none.
class SavedFilesDamaged : public ::testing::Test {
protected:
	// Writes the bytes, reads them back with Read and returns the logged lines.
	template <class Read> std::vector<std::string> Logged(const std::string &name, const std::string &bytes, Read read)
	{
		// EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
		EXPECT_TRUE(platform::WriteGameFile(name, bytes));
		// Capture begins after the write, so the result covers the reading alone.
		test::LogCapture log;
		read();
		return log.Take();
	}
	test::TempDir dir;
	// Declared after dir because it takes dir's path; members are destroyed in reverse, so the
	// folder setting ends before the folder does.
	test::ScopedGameFolder scope { dir.Path() };
};

TEST_F(SavedFilesDamaged, BlockListTakesThePairsBeforeALineThatIsNoPair)
{
	const std::string name = BlockListFileName(3, 77);
	const std::string whole = EncodeBlockList({ "Ann", "Bob" }, { 501, 502 }, "");
	std::string badId = whole;
	// The file holds its text scrambled, so the bad character must be scrambled too, or it would
	// read back as something else.
	badId[badId.size() - 3] = ScrambleBlockByte('x'); // Bob's id no longer decimal
	struct Case {
		const char *what;
		std::string bytes;
		std::size_t names;
		std::string line;
	};
	const std::string prefix = "saved file " + name + " is damaged: ";
	const Case cases[] = {
		{ "whole", whole, 2, "" },
		{ "cut at a line's end", whole.substr(0, whole.find('\n') + 1), 1, "" },
		{ "cut inside a line", whole.substr(0, whole.size() - 6), 1,
		    prefix + "took its first 1 names; line 2 is no name=id, it and the rest are kept unread" },
		{ "an id not decimal", badId, 1,
		    prefix + "took its first 1 names; line 2 is no name=id, it and the rest are kept unread" },
	};
	for (const Case &c : cases) {
		// Fresh for each case, so a result from the case before cannot satisfy the checks.
		std::optional<BlockListLoad> load;
		EXPECT_EQ(Logged(name, c.bytes, [&] { load = ReadBlockListFile(name); }), test::LogCapture::NoneOr(c.line)) << c.what;
		// ASSERT, since the next line dereferences the result.
		ASSERT_TRUE(load) << c.what;
		EXPECT_EQ(load->names.size(), c.names) << c.what;
	}
}

TEST_F(SavedFilesDamaged, SavedMailTakesItsWholeRecords)
{
	const std::string name = "user\\Server1\\MailBoxMsgLog5\\MailData.dat";
	rSavedMailRec a;
	a.SenderId = 9;
	a.Text = "hello";
	a.Date = 45000.5;
	rSavedMailRec b = a;
	b.Text = "again";
	const std::string whole = EncodeSavedMail(a) + EncodeSavedMail(b);
	const std::string prefix = "saved file " + name + " is damaged: ";
	struct Case {
		const char *what;
		std::string bytes;
		std::size_t records;
		std::string line;
	};
	// A record made here takes 185 bytes, so 185 + 30 bytes hold one whole record and 30 left
	// over, and 5 bytes hold none and are ignored from byte 0.
	const Case cases[] = {
		{ "whole", whole, 2, "" },
		{ "cut at a record's end", whole.substr(0, 185), 1, "" },
		{ "cut inside the second text", whole.substr(0, 185 + 30), 1,
		    prefix + "took its 1 whole records, ignored the 30 bytes after byte 185" },
		{ "shorter than a record", whole.substr(0, 5), 0, prefix + "took its 0 whole records, ignored the 5 bytes after byte 0" },
	};
	for (const Case &c : cases) {
		std::optional<std::vector<rSavedMailRec>> read;
		EXPECT_EQ(Logged(name, c.bytes, [&] { read = ReadSavedMailFile(name); }), test::LogCapture::NoneOr(c.line)) << c.what;
		ASSERT_TRUE(read) << c.what;
		ASSERT_EQ(read->size(), c.records) << c.what;
		// front() on an empty vector is undefined, hence the guard for the 5-byte case.
		if (c.records > 0) EXPECT_EQ(read->front(), a) << c.what;
	}
}

TEST_F(SavedFilesDamaged, HotKeysKeepWhatWasReadBeforeTheCut)
{
	const std::string name = HotKeyFileName(12);
	HotKeyFileData data;
	// Slots count from 1, so index 0 stays unset.
	for (std::size_t i = 1; i <= 9; ++i) {
		data.SlotNumber[i] = static_cast<std::int32_t>(i);
		data.SlotKind[i] = 1;
	}
	data.Phrases[1] = "hi";
	data.Heart = true;
	const std::string whole = EncodeHotKeyFile(data);
	ASSERT_EQ(whole.size(), kHotKeyFileBytes);
	const std::string prefix = "saved file " + name + " is damaged: ";
	struct Case {
		const char *what;
		std::string bytes;
		std::int32_t slots, phrases;
		std::string line;
	};
	// Nine slots of 8 bytes end at 72, five phrases of 30 end at 222, and the heart is the last
	// byte. Byte 30 therefore falls 6 bytes into the fourth slot, past its 4-byte number, and 72 +
	// 45 falls 15 bytes into the second phrase. A slot or phrase that is cut is not counted as
	// read.
	const Case cases[] = {
		{ "whole", whole, 9, 5, "" },
		{ "an older file without the heart", whole.substr(0, 222), 9, 5, "" },
		{ "cut after the third slot", whole.substr(0, 24), 3, 0,
		    prefix + "kept what was read (3 of 9 slots, 0 of 5 phrases), the rest as it was" },
		{ "cut inside a slot's kind", whole.substr(0, 30), 3, 0,
		    prefix + "kept what was read (3 of 9 slots, 0 of 5 phrases), the rest as it was" },
		{ "cut inside the second phrase", whole.substr(0, 72 + 45), 9, 1,
		    prefix + "kept what was read (9 of 9 slots, 1 of 5 phrases), the rest as it was" },
		{ "longer", whole + "zz", 9, 5, prefix + "ignored the rest after byte 223" },
	};
	for (const Case &c : cases) {
		std::optional<HotKeyFileData> read;
		EXPECT_EQ(Logged(name, c.bytes, [&] { read = ReadHotKeyFile(name); }), test::LogCapture::NoneOr(c.line)) << c.what;
		ASSERT_TRUE(read) << c.what;
		EXPECT_EQ(read->SlotsRead, c.slots) << c.what;
		EXPECT_EQ(read->PhrasesRead, c.phrases) << c.what;
	}
}

TEST_F(SavedFilesDamaged, AMissingFileIsAFirstStartAndNotNoted)
{
	// gtest builds a new fixture for each test, so the folder holds no file left by the tests
	// above.
	test::LogCapture log;
	EXPECT_FALSE(ReadBlockListFile(BlockListFileName(3, 77)));
	EXPECT_FALSE(ReadSavedMailFile("user\\Server1\\MailBoxMsgLog5\\MailData.dat"));
	EXPECT_FALSE(ReadHotKeyFile(HotKeyFileName(12)));
	EXPECT_TRUE(log.Take().empty());
}

} // namespace
} // namespace orvel

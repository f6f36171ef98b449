// Packs with a trailing index: honest, truncated and lying indexes, and look-ups.
#include "sound/Hobra_WMG.h"

#include <gtest/gtest.h>

#include "support/FixtureSound.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

// Checks the pack reader against packs built byte by byte. A test lays out member data, index
// records and the trailing two-byte count, Load writes them into a temporary game folder and opens
// the file by its game path, and the look-ups and reads are compared with the offsets written.
// Load reuses one file name, so a later call replaces the earlier pack on disk. The folder member
// is built from the directory's path, so the directory has to be declared before it.
class WmgPackTest : public ::testing::Test {
protected:
	base::Result<THobra_WmgData> Load(const std::string &bytes)
	{
		dir_.Write("Data/Pack.MMG", bytes);
		return THobra_WmgData::Create("Data\\Pack.MMG");
	}

	test::TempDir dir_;
	test::ScopedGameFolder folder_ { dir_.Path() };
};

TEST_F(WmgPackTest, LooksMembersUpByNameAndReadsThem)
{
	const std::string twenty = "abcdefghijklmnop.Map"; // exactly 20 characters
	const test::PackMember members[] = { { "voice1.ogg", "ONE" }, { twenty, "TWENTY" }, { "empty.ogg", "" } };
	auto pack = Load(test::PackFile(members));
	ASSERT_TRUE(pack) << pack.error().Describe();
	EXPECT_EQ(pack->Count(), 3);
	EXPECT_EQ(pack->Record(1).Name, twenty);

	struct Case {
		const char *name;
		bool found;
		std::int32_t offset, length;
	};
	// Members lie back to back: 3 bytes at 0, 6 at 3 and none at 9. A missing name also answers
	// offset 0 and length 0, values a real member can have, so IndexOfName has to tell the two
	// apart.
	const Case cases[] = {
		{ "voice1.ogg", true, 0, 3 },
		{ "VOICE1.OGG", true, 0, 3 }, // letter case is ignored
		{ "abcdefghijklmnop.map", true, 3, 6 },
		{ "empty.ogg", true, 9, 0 },
		{ "missing.ogg", false, 0, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(pack->IndexOfName(c.name), c.found);
		EXPECT_EQ(pack->OffsetOf(c.name), c.offset);
		EXPECT_EQ(pack->LengthOf(c.name), c.length);
	}
	EXPECT_EQ(pack->ReadMember("voice1.ogg"), "ONE"); // data at offset 0 reads too
	EXPECT_EQ(pack->ReadMember("sub\\abcdefghijklmnop.Map"), "TWENTY"); // last component
	EXPECT_FALSE(pack->ReadMember("missing.ogg").has_value());
	// A head stops at its member's end, not in the next member's bytes.
	EXPECT_EQ(pack->ReadMemberHead("sub\\abcdefghijklmnop.Map", 4), "TWEN");
	EXPECT_EQ(pack->ReadMemberHead("voice1.ogg", 8), "ONE");
	EXPECT_FALSE(pack->ReadMemberHead("missing.ogg", 8).has_value());
}

TEST_F(WmgPackTest, FirstOfTwoEqualNamesAnswers)
{
	// The names differ only in letter case, so both records match either spelling; the answer must
	// be offset 0 and length 2, not 2 and 3.
	const test::PackIndexRecord records[] = { { "x.wem", 0, 2 }, { "X.WEM", 2, 3 } };
	auto pack = Load(test::PackFileWithIndex("AABBB", records));
	ASSERT_TRUE(pack);
	EXPECT_EQ(pack->OffsetOf("x.wem"), 0);
	EXPECT_EQ(pack->LengthOf("x.wem"), 2);
	EXPECT_EQ(pack->ReadMember("X.wem"), "AA");
}

TEST_F(WmgPackTest, IndexIsTheRecordsRightBeforeTheCountNamedByTheirLengthByte)
{
	// Three records written but a count of 2: the first record is member data, and the
	// index starts 2 x 29 + 2 bytes before the end.
	const test::PackIndexRecord records[] = {
		{ "first.x", 0, 1 },
		{ "abcdef.x", 0, 2, 3 }, // the length byte keeps "abc"
		{ "b.x", 2, 3 },
	};
	// The file is 5 + 3 x 29 + 2 = 94 bytes, so the index starts at 94 - 60 = 34, right after the
	// first record.
	auto pack = Load(test::PackFileWithIndex("AABBB", records, 2));
	ASSERT_TRUE(pack) << pack.error().Describe();
	EXPECT_EQ(pack->Count(), 2);
	struct Case {
		const char *name;
		bool found;
		std::int32_t offset, length;
	};
	const Case cases[] = {
		{ "first.x", false, 0, 0 },
		{ "abc", true, 0, 2 },
		{ "abcdef.x", false, 0, 0 },
		{ "b.x", true, 2, 3 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(pack->IndexOfName(c.name), c.found);
		EXPECT_EQ(pack->OffsetOf(c.name), c.offset);
		EXPECT_EQ(pack->LengthOf(c.name), c.length);
	}
	EXPECT_EQ(pack->ReadMember("b.x"), "BBB");
}

TEST_F(WmgPackTest, MissingOrEmptyPackAnswersNothing)
{
	// A pack that does not exist opens as an empty one, not as an error, unlike the damaged packs
	// of TruncatedPacksFail.
	auto missing = THobra_WmgData::Create("Data\\NoSuch.MMG");
	ASSERT_TRUE(missing);
	EXPECT_EQ(missing->Count(), 0);
	EXPECT_FALSE(missing->IndexOfName("a.Map"));

	// The explicit length keeps both zero bytes, which are a count of 0; as a plain literal the
	// string would end at the first.
	auto empty = Load(std::string("\0\0", 2));
	ASSERT_TRUE(empty);
	EXPECT_EQ(empty->Count(), 0);
	EXPECT_EQ(empty->LengthOf("a.Map"), 0);
}

TEST_F(WmgPackTest, TruncatedPacksFail)
{
	const test::PackMember members[] = { { "a.swm", "0123456789" } };
	const std::string good = test::PackFile(members);
	struct Case {
		const char *what;
		std::string bytes;
	};
	// A count needs count x 29 + 2 bytes: 3 records ask for 89 where the file has 5, and the last
	// case keeps only 20 of the 31 bytes one record takes.
	const Case cases[] = {
		{ "shorter than the count", std::string(1, '\x01') },
		{ "count larger than the file", test::PackFileWithIndex("xyz", {}, 3) },
		{ "index cut at the front", good.substr(good.size() - 20) },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		auto pack = Load(c.bytes);
		EXPECT_FALSE(pack);
	}
}

TEST_F(WmgPackTest, LyingRecordsAreLeftOutAndNeverRead)
{
	const std::string data = "0123456789";
	// The file is 10 + 7 x 29 + 2 = 215 bytes, and a member has to end within it. The one at 200
	// starts inside but would end at 300, and the huge pair's sum does not fit 32 signed bits. A
	// name length of 21 is one over the limit.
	const test::PackIndexRecord records[] = {
		{ "good.ogg", 2, 4 },
		{ "pastend.ogg", 200, 100 },
		{ "negoffset.ogg", -1, 2 },
		{ "neglength.ogg", 0, -5 },
		{ "huge.ogg", 0x7FFFFFF0, 0x7FFFFFF0 },
		{ "longname.ogg", 0, 1, 21 },
		{ "whole.ogg", 0, static_cast<std::int32_t>(data.size() + 7 * 29 + 2) }, // ends at the file's end
	};
	auto pack = Load(test::PackFileWithIndex(data, records));
	ASSERT_TRUE(pack);
	// Bad records are dropped one by one without failing the pack: 7 written, 5 skipped, 2 kept.
	EXPECT_EQ(pack->Count(), 2);
	EXPECT_EQ(pack->SkippedCount(), 5);
	for (const char *name : { "pastend.ogg", "negoffset.ogg", "neglength.ogg", "huge.ogg", "longname.ogg" }) {
		SCOPED_TRACE(name);
		EXPECT_FALSE(pack->IndexOfName(name));
		EXPECT_FALSE(pack->ReadMember(name).has_value());
	}
	EXPECT_EQ(pack->ReadMember("good.ogg"), "2345");
	EXPECT_TRUE(pack->IndexOfName("whole.ogg"));
}

} // namespace
} // namespace orvel

// Tests of the received-body reader: offsets counted from the kind byte, the
// codec's short-read rules, range errors, cursor reads and the range check.
#include <string>

#include <gtest/gtest.h>

#include "net/BodyReader.h"
#include "net/CharacterDeletion.h"
#include "net/NetErrors.h"
#include "net/TBasicConnect.h"
#include "support/ByteString.h"

namespace orvel::net {
namespace {

using test::Hex;

// Body 17 05 | 01 02 | FF FF FF FF | 03 41 42 43 (kind 23, sub 5).
BodyReader Sample(const std::string &rest) { return BodyReader(0x17, rest, 2); }

TEST(BodyReader, FixedOffsetsCountTheKindByteAsZero)
{
	const std::string rest = Hex("05 01 02 FF FF FF FF 03 41 42 43");
	BodyReader r = Sample(rest);
	EXPECT_EQ(r.Kind(), 0x17);
	EXPECT_EQ(r.SubCode(), 5);
	EXPECT_EQ(r.Length(), 12u);
	EXPECT_EQ(r.PayloadLength(), 11u);
	EXPECT_EQ(r.U8(0), 0x17);
	EXPECT_EQ(r.U16(0), 0x0517); // a word may start at the kind byte
	EXPECT_EQ(r.U16(2), 0x0201);
	EXPECT_EQ(r.I32(4), -1);
	EXPECT_EQ(r.U32(4), 0xFFFFFFFFu);
	EXPECT_EQ(r.I16(4), -1);
	EXPECT_TRUE(r.Bool(2));
	EXPECT_FALSE(r.Bool(3)); // only a byte of 1 is true
	EXPECT_EQ(r.Str8(8), "ABC");
	EXPECT_EQ(r.TextToEnd(9), "ABC");
	EXPECT_EQ(r.Text(9, 2), "AB");
	EXPECT_EQ(r.Payload(), rest);
}

TEST(BodyReader, ShortReadsFollowTheCodec)
{
	const std::string rest = Hex("05 01 02 03"); // body of 5 bytes: offsets 0..4
	BodyReader r = Sample(rest);
	struct Case {
		const char *what;
		std::uint64_t got;
		std::uint64_t expected;
	} cases[] = {
		{ "word at the last byte", r.U16(4), 0 },
		{ "word past the end", r.U16(9), 0 },
		{ "32-bit value cut short", r.U32(2), 0 },
		{ "signed 32-bit cut short", static_cast<std::uint64_t>(r.I32(3)), 0 },
		{ "32-bit value exactly at the end", r.U32(1), 0x03020105 },
		{ "text cut at the end", r.Text(3, 10).size(), 2 },
		{ "text past the end", r.TextToEnd(5).size(), 0 },
		{ "length byte fits, text cut", r.Str8(3).size(), 1 },
	};
	for (const auto &c : cases)
		EXPECT_EQ(c.got, c.expected) << c.what;
	EXPECT_EQ(r.F64(4), TBasicConnect::CodeToDouble(Hex("03"))); // a short double does not raise
}

TEST(BodyReader, BytesBooleansAndLengthBytesOutsideTheBodyRaise)
{
	const std::string rest = Hex("05 09");
	BodyReader r = Sample(rest); // body of 3 bytes
	EXPECT_THROW(r.U8(3), RangeError);
	EXPECT_THROW(r.Bool(3), RangeError);
	EXPECT_THROW(r.Str8(3), RangeError);
	EXPECT_THROW(r.Text(0, 1), RangeError); // texts start after the kind byte
	EXPECT_EQ(r.U8(2), 9);

	const std::string empty;
	BodyReader kindOnly(0x14, empty, 2);
	EXPECT_THROW(kindOnly.SubCode(), RangeError);
	EXPECT_EQ(kindOnly.U16(0), 0); // one byte is not a word
}

TEST(BodyReader, CursorStartsAtTheFirstFieldAndMovesTheFullWidth)
{
	const std::string rest = Hex("05 2A 34 12 78 56 34 12 02 68 69 7A");
	BodyReader r = Sample(rest);
	EXPECT_EQ(r.Position(), 2u);
	EXPECT_EQ(r.ReadU8(), 0x2A);
	EXPECT_EQ(r.ReadU16(), 0x1234);
	EXPECT_EQ(r.ReadI32(), 0x12345678);
	EXPECT_EQ(r.ReadStr8(), "hi");
	EXPECT_EQ(r.Remaining(), 1u);
	EXPECT_EQ(r.ReadU16(), 0); // cut short: 0, and the cursor passes the end
	EXPECT_EQ(r.Position(), 14u);
	EXPECT_EQ(r.Remaining(), 0u);
	EXPECT_THROW(r.ReadU8(), RangeError);
	EXPECT_EQ(r.ReadText(5), "");

	BodyReader noSub(0x0C, rest, 1); // a kind without a sub-code byte
	EXPECT_EQ(noSub.ReadU8(), 0x05);
}

TEST(BodyReader, SkipIsChecked)
{
	const std::string rest = Hex("05 01 02 03");
	BodyReader r = Sample(rest);
	r.Skip(3); // to the end exactly
	EXPECT_EQ(r.Remaining(), 0u);
	EXPECT_THROW(r.Skip(1), RangeError);
	r.Seek(2);
	EXPECT_THROW(r.Skip(static_cast<std::size_t>(-1)), RangeError);
	r.ReadText(static_cast<std::size_t>(-1)); // a huge text length must not wrap the cursor
	EXPECT_EQ(r.Remaining(), 0u);
	EXPECT_THROW(r.Skip(1), RangeError);
}

TEST(BodyReader, CheckRangeRaisesOutsideTheBounds)
{
	EXPECT_EQ(CheckRange(1, 1, 1500, "player slot"), 1);
	EXPECT_EQ(CheckRange(1500, 1, 1500, "player slot"), 1500);
	EXPECT_THROW(CheckRange(0, 1, 1500, "player slot"), RangeError);
	EXPECT_THROW(CheckRange(1501, 1, 1500, "player slot"), RangeError);
}

// 35/2: result byte, then slot. Only a deletion names a slot; a refusal (which once read
// as "slot 2") and a slot outside the account's two name none.
TEST(BodyReader, TheDeletedCharacterSlotComesOnlyWithADeletion)
{
	struct Case {
		const char *rest; // sub-code first
		int slot; // 0: none
	} const cases[] = {
		{ "02 01 01", 1 },
		{ "02 01 02", 2 },
		{ "02 02 01", 0 },
		{ "02 03 02", 0 },
		{ "02 04 01", 0 },
		{ "02 01 03", 0 },
		{ "02 01", 0 },
		{ "02", 0 },
	};
	for (const Case &c : cases) {
		const std::string rest = Hex(c.rest);
		const std::optional<std::uint8_t> slot = DeletedCharacterSlot(BodyReader(kCharacterDeletionKind, rest));
		EXPECT_EQ(slot.value_or(0), c.slot) << c.rest;
	}
}

} // namespace
} // namespace orvel::net

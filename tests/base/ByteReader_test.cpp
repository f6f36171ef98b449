// Reader and writer round trips and reads past the end.
#include "base/ByteReader.h"

#include <gtest/gtest.h>

#include "base/ByteWriter.h"

namespace orvel::base {
namespace {

// The bytes carry no type marks, so the reads have to repeat the writes in the same order and
// width; the fixed field is 6 bytes on both sides. Nothing left at the end shows that its padding
// was consumed along with the text.
TEST(ByteReader, ReadsWhatTheWriterWrote)
{
	ByteWriter w;
	w.U8(0xAB).U16(0x1234).U32(0xDEADBEEF).I16(-2).I32(-70000).F64(2.5).ShortString("hi").FixedShortString("abc", 6);
	ByteReader r(w.Data());
	EXPECT_EQ(r.ReadU8(), 0xAB);
	EXPECT_EQ(r.ReadU16(), 0x1234);
	EXPECT_EQ(r.ReadU32(), 0xDEADBEEFu);
	EXPECT_EQ(r.ReadI16(), -2);
	EXPECT_EQ(r.ReadI32(), -70000);
	EXPECT_EQ(r.ReadF64(), 2.5);
	EXPECT_EQ(r.ReadShortString(), "hi");
	EXPECT_EQ(r.ReadFixedShortString(6), "abc");
	EXPECT_EQ(r.Remaining(), 0u);
	EXPECT_TRUE(r.ok());
}

TEST(ByteReader, LittleEndianOnTheWire)
{
	ByteWriter w;
	w.U32(0x01020304);
	EXPECT_EQ(w.Data(), std::string("\x04\x03\x02\x01", 4));
}

TEST(ByteReader, ShortReadsGiveZeroAndFail)
{
	struct Case {
		const char *name;
		std::string bytes;
		int which; // 0 u16, 1 u32, 2 bytes(4), 3 short string, 4 skip(3)
	};
	const Case cases[] = {
		{ "u16 from one byte", std::string("\x01", 1), 0 },
		{ "u32 from three bytes", std::string("\x01\x02\x03", 3), 1 },
		{ "bytes cut short", std::string("ab", 2), 2 },
		{ "short string longer than the rest", std::string("\x05" "ab", 3), 3 },
		{ "skip past the end", std::string("ab", 2), 4 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		ByteReader r(c.bytes);
		switch (c.which) {
		case 0: EXPECT_EQ(r.ReadU16(), 0); break;
		case 1: EXPECT_EQ(r.ReadU32(), 0u); break;
		// Byte and text reads hand back what there was, while the integer reads above give 0
		// instead of a partly filled number.
		case 2: EXPECT_EQ(r.ReadBytes(4), "ab"); break;
		case 3: EXPECT_EQ(r.ReadShortString(), "ab"); break;
		case 4: r.Skip(3); break;
		}
		// A failed read also uses up the rest: the three bytes of the u32 case are gone, so the
		// next ReadU8 gives 0.
		EXPECT_FALSE(r.ok());
		EXPECT_EQ(r.Remaining(), 0u);
		EXPECT_EQ(r.ReadU8(), 0);
	}
}

TEST(ByteReader, FixedStringNeverReadsPastItsField)
{
	// Length byte claims 200 but the field is 4 bytes: the text is cut to the field.
	std::string bytes("\xC8" "abcXYZ", 7);
	ByteReader r(bytes);
	EXPECT_EQ(r.ReadFixedShortString(4), "abc");
	// The 4 include the length byte, which leaves 3 for text; cutting the text does not count as a
	// failure.
	EXPECT_EQ(r.Position(), 4u);
	EXPECT_EQ(r.ReadBytes(3), "XYZ");
	EXPECT_TRUE(r.ok());
}

} // namespace
} // namespace orvel::base

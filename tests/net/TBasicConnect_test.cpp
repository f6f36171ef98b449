// Tests of the little-endian value codec: encodings, short reads and range errors.
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/NetErrors.h"
#include "net/TBasicConnect.h"
#include "support/ByteString.h"

namespace orvel::net {
namespace {

using test::Bytes;

TEST(TBasicConnect, EncodesValuesLittleEndianAndDropsWiderBits)
{
	struct Case {
		std::uint32_t value;
		int size;
		std::string expected;
	};
	// The size picks how many low bytes are kept: 300 is 0x012C, so one byte gives 2C, and
	// 0x12345678 in two bytes gives 78 56. Nothing is raised for the bits that are lost.
	const Case cases[] = {
		{ 0x1234, 2, Bytes({ 0x34, 0x12 }) }, { 300, 1, Bytes({ 0x2C }) },
		{ 16909060, 4, Bytes({ 0x04, 0x03, 0x02, 0x01 }) }, { 0x12345678, 2, Bytes({ 0x78, 0x56 }) },
		{ 0x1FF, 3, Bytes({ 0xFF }) }, // any other size is one byte
	};
	for (const auto &c : cases) {
		EXPECT_EQ(TBasicConnect::ValueToCode(c.value, c.size), c.expected) << c.value << "/" << c.size;
		// MakeCode must agree with ValueToCode on every row, the odd size included.
		EXPECT_EQ(TBasicConnect::MakeCode(c.value, c.size), c.expected);
	}
	EXPECT_EQ(TBasicConnect::IntToCode(-1), Bytes({ 0xFF, 0xFF, 0xFF, 0xFF }));
	// 1.0 is 0x3FF0000000000000 as an IEEE double, so the low-order zero bytes come first and 3F
	// last.
	EXPECT_EQ(TBasicConnect::DoubleToCode(1.0), Bytes({ 0, 0, 0, 0, 0, 0, 0xF0, 0x3F }));
	EXPECT_EQ(TBasicConnect::BoolToCode(true), Bytes({ 1 }));
	EXPECT_EQ(TBasicConnect::BoolToCode(false), Bytes({ 0 }));
}

TEST(TBasicConnect, DecodesSignedAndUnsignedFromTheSameBytes)
{
	// The bytes carry no sign of their own; the reader chosen decides between -1 and 4294967295.
	const auto ff = Bytes({ 0xFF, 0xFF, 0xFF, 0xFF });
	EXPECT_EQ(TBasicConnect::CodeToInt(ff), -1);
	EXPECT_EQ(TBasicConnect::CodeToDWord(ff), 4294967295u);
	// Bytes after the value are ignored, here 0x99 and below the "xy", so a caller may pass the
	// rest of a body without cutting it first.
	EXPECT_EQ(TBasicConnect::CodeToWord(Bytes({ 0x34, 0x12, 0x99 })), 0x1234);
	EXPECT_DOUBLE_EQ(TBasicConnect::CodeToDouble(TBasicConnect::DoubleToCode(-2.5) + "xy"), -2.5);
}

TEST(TBasicConnect, ShortInputReadsZeroButEmptyBooleanRaises)
{
	EXPECT_EQ(TBasicConnect::CodeToWord(Bytes({ 0x7F })), 0); // not the single byte
	// Three bytes are not widened to a partial value; anything shorter than the integer reads as
	// 0.
	EXPECT_EQ(TBasicConnect::CodeToDWord(Bytes({ 1, 2, 3 })), 0u);
	EXPECT_EQ(TBasicConnect::CodeToInt(""), 0);
	EXPECT_EQ(TBasicConnect::CodeToDouble(Bytes({ 0, 0, 0, 0, 0, 0, 0xF0 })),
	    std::bit_cast<double>(0x00F0000000000000ull)); // missing byte reads 0
	// Only the value 1 is true. 2 and 255 are false, unlike the usual non-zero test.
	EXPECT_TRUE(TBasicConnect::CodeToBool(Bytes({ 1 })));
	EXPECT_FALSE(TBasicConnect::CodeToBool(Bytes({ 2 })));
	EXPECT_FALSE(TBasicConnect::CodeToBool(Bytes({ 255 })));
	// The boolean has no zero fallback for missing input, so callers must check for an empty
	// string or expect the exception.
	EXPECT_THROW(TBasicConnect::CodeToBool(""), RangeError);
}

TEST(TBasicConnect, BlockCopiesInPiecesWithinTheIndexLimits)
{
	// Larger than the copy limit, so that the refusal of 60,201 below comes from the limit and not
	// from the end of the block.
	std::vector<std::uint8_t> block(60400);
	// The pattern repeats only every 256 bytes, so a piece copied from an offset that is wrong by
	// 200 would show.
	for (std::size_t i = 0; i < block.size(); ++i)
		block[i] = static_cast<std::uint8_t>(i * 7);
	// Copied in 200-byte pieces: 450 takes two full pieces and one of 50.
	const auto code = TBasicConnect::BlockToCode(block, 450);
	ASSERT_EQ(code.size(), 450u);
	EXPECT_EQ(code, std::string(reinterpret_cast<const char *>(block.data()), 450));
	EXPECT_TRUE(TBasicConnect::BlockToCode(block, 0).empty());
	EXPECT_EQ(TBasicConnect::BlockToCode(block, 60200).size(), 60200u); // last piece starts at 60,000
	EXPECT_THROW(TBasicConnect::BlockToCode(block, 60201), RangeError);
	EXPECT_THROW(TBasicConnect::BlockToCode(std::span(block).first(100), 101), RangeError); // past the block

	// Filled with a value other than zero so that bytes left unwritten would be noticed.
	std::vector<std::uint8_t> out(450, 0xEE);
	TBasicConnect::CodeToBlock(code, out);
	EXPECT_EQ(std::string(reinterpret_cast<const char *>(out.data()), 450), code);
	TBasicConnect::CodeToBlock("", std::span<std::uint8_t>()); // writes nothing
	std::vector<std::uint8_t> small(300, 0);
	EXPECT_THROW(TBasicConnect::CodeToBlock(code, small), RangeError);
	// Byte 199 is the last of the first piece and holds 199 * 7 cut to a byte, 113, while the
	// vector started as zeros. A failed copy therefore leaves the target partly written.
	EXPECT_EQ(small[199], out[199]); // the first piece went in before the error
}

TEST(TBasicConnect, VariantReadsAdvanceThePosition)
{
	// kind, sub, word 0x1234, int -2, dword 7, double 1.0, "abc"
	const std::string body
	    = Bytes({ 23, 1, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0 }) + TBasicConnect::DoubleToCode(1.0) + "abc";
	// Passed by reference and moved on by each read, so the calls must follow the layout of the
	// body: 1 + 1 + 2 + 4 + 4 + 8 gives 20.
	std::int32_t pos = 0;
	EXPECT_EQ(std::get<std::uint8_t>(TBasicConnect::CodeToVariant(body, CodeType::Byte, pos)), 23);
	EXPECT_EQ(std::get<bool>(TBasicConnect::CodeToVariant(body, CodeType::Bool, pos)), true);
	EXPECT_EQ(std::get<std::uint16_t>(TBasicConnect::CodeToVariant(body, CodeType::Word, pos)), 0x1234);
	EXPECT_EQ(std::get<std::int32_t>(TBasicConnect::CodeToVariant(body, CodeType::Int, pos)), -2);
	EXPECT_EQ(std::get<std::uint32_t>(TBasicConnect::CodeToVariant(body, CodeType::DWord, pos)), 7u);
	EXPECT_DOUBLE_EQ(std::get<double>(TBasicConnect::CodeToVariant(body, CodeType::Double, pos)), 1.0);
	EXPECT_EQ(pos, 20);
	EXPECT_EQ(
	    std::get<std::string>(TBasicConnect::CodeToVariant(body, CodeType::Text, pos, 10)), "abc"); // cut at the end
	// The position moves by the ten bytes asked for, not the three found, and ends beyond the
	// 23-byte body.
	EXPECT_EQ(pos, 30);
}

TEST(TBasicConnect, VariantEdgeCases)
{
	const std::string body = Bytes({ 1, 2, 3 });
	struct Case {
		std::uint8_t type;
		std::int32_t startPos;
		int len;
		std::int32_t endPos;
		CodeValue expected;
	};
	// Even where the value falls back to zero, the position moves by the full width of the type.
	// The comparison covers the held type too, so a byte 0 would not pass for a word 0.
	const Case cases[] = {
		{ 6, 1, 0, 1, std::string() }, // empty text leaves the position
		{ 6, 1, -4, 1, std::string() },
		{ 7, 0, 0, 8, std::uint8_t { 0 } }, // eight bytes skipped
		{ 9, 2, 0, 2, std::uint8_t { 0 } }, // unknown type reads nothing
		{ 2, 2, 0, 4, std::uint16_t { 0 } }, // word at the last byte
		{ 3, 1, 0, 5, std::int32_t { 0 } }, // cut 32-bit value
		{ 4, 7, 0, 11, std::uint32_t { 0 } }, // wholly past the end
		{ 6, 2, 5, 7, std::string("\3") }, // text cut at the end
		{ 6, 9, 5, 14, std::string() },
	};
	for (const auto &c : cases) {
		std::int32_t pos = c.startPos;
		EXPECT_EQ(TBasicConnect::CodeToVariant(body, c.type, pos, c.len), c.expected)
		    << int(c.type) << "@" << c.startPos;
		EXPECT_EQ(pos, c.endPos) << int(c.type) << "@" << c.startPos;
	}
}

TEST(TBasicConnect, VariantByteOrBooleanOutsideTheBodyRaises)
{
	const std::string body = Bytes({ 5, 1 });
	// Just past the two bytes, further past, and before the start.
	for (std::int32_t start : { 2, 3, -1 }) {
		// Set again before each call, so the check does not depend on where a failed read leaves
		// it.
		std::int32_t pos = start;
		EXPECT_THROW(TBasicConnect::CodeToVariant(body, CodeType::Byte, pos), RangeError) << start;
		pos = start;
		EXPECT_THROW(TBasicConnect::CodeToVariant(body, CodeType::Bool, pos), RangeError) << start;
	}
	// 2147483000 + 100000 is more than a signed 32-bit integer can hold.
	std::int32_t pos = 2147483000;
	EXPECT_EQ(TBasicConnect::CodeToVariant(body, CodeType::Text, pos, 100000), CodeValue(std::string()));
	EXPECT_EQ(pos, 2147483647); // saturates instead of wrapping
}

} // namespace
} // namespace orvel::net

// Little-endian value codec of the game protocol (server protocol): encodes the
// bytes, words, 32-bit values, doubles and raw blocks that message bodies carry,
// and reads one typed value at a running position of a received body.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace orvel::net {

// What CodeToVariant reads: byte (type 0), boolean (1), word (2), signed 32-bit (3),
// unsigned 32-bit (4), double (5) or text (6).
using CodeValue = std::variant<std::uint8_t, bool, std::uint16_t, std::int32_t, std::uint32_t, double, std::string>;

// Value types of CodeToVariant; 7 skips eight bytes, any other type reads nothing.
enum class CodeType : std::uint8_t {
	Byte = 0,
	Bool = 1,
	Word = 2,
	Int = 3,
	DWord = 4,
	Double = 5,
	Text = 6,
	Skip8 = 7,
};

// Every operation is static: the codec holds no state, so any instance (in practice
// the one TFConnect) serves every caller. Byte strings are std::string holding raw
// bytes; one- and two-byte codes fit the small-string buffer and allocate nothing.
class TBasicConnect {
public:
	// The low Size bytes of Value, least significant first (Size 4, 2, else 1).
	static std::string MakeCode(std::uint32_t value, int size);
	// Same as MakeCode; bits above the size are dropped without error.
	static std::string ValueToCode(std::uint32_t value, int size);

	static std::string BoolToCode(bool value);
	// True only for a first byte of 1; an empty string raises RangeError.
	static bool CodeToBool(std::string_view s);

	static std::string WordToCode(std::uint16_t value);
	// Fewer than two bytes read as 0, not as the one byte.
	static std::uint16_t CodeToWord(std::string_view s);
	static std::string DWordToCode(std::uint32_t value);
	// Fewer than four bytes read as 0.
	static std::uint32_t CodeToDWord(std::string_view s);
	static std::string IntToCode(std::int32_t value);
	static std::int32_t CodeToInt(std::string_view s);
	static std::string DoubleToCode(double value);
	// The first eight bytes as an IEEE double; missing bytes count as zero.
	static double CodeToDouble(std::string_view s);

	// Copies len bytes of block in 200-byte pieces; a piece starting above index
	// 60,000, or reaching past the block, raises RangeError.
	static std::string BlockToCode(std::span<const std::uint8_t> block, int len);
	// Copies all of s into block in 200-byte pieces; a piece starting above index
	// 6,000,000, or one that does not fit the block, raises RangeError (pieces
	// before it are already copied).
	static void CodeToBlock(std::string_view s, std::span<std::uint8_t> block);

	// Reads one value of type at pos (0-based: the kind byte of a body is 0) and
	// advances pos by the type's size (len for text). Types 0 and 1 outside s raise
	// RangeError; words and 32-bit values cut short read 0, a text is cut at the
	// end of s, and doubles fill missing bytes with zero.
	static CodeValue CodeToVariant(std::string_view s, std::uint8_t valueType, std::int32_t &pos, int len = 0);
	static CodeValue CodeToVariant(std::string_view s, CodeType valueType, std::int32_t &pos, int len = 0)
	{
		return CodeToVariant(s, static_cast<std::uint8_t>(valueType), pos, len);
	}
};

} // namespace orvel::net

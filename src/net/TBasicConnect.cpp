// Little-endian value codec of the game protocol (server protocol).
#include "net/TBasicConnect.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "net/NetErrors.h"

namespace orvel::net {

namespace {

// Up to n bytes of s from start; nothing when start lies outside s.
std::string_view CodecSliceAt(std::string_view s, std::int64_t start, std::int64_t n)
{
	// A start equal to the size is turned away here, since substr would throw only beyond it and
	// there is nothing left to read. Near the end substr shortens the count itself: 5 bytes, start
	// 3 and n 4 give 2 bytes.
	if (start < 0 || start >= static_cast<std::int64_t>(s.size()) || n <= 0) return {};
	return s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(n));
}

// Going through an unsigned byte keeps values from 0x80 up from turning negative where char is
// signed, which would spoil the shifts and ORs of the readers below.
std::uint8_t CodecByteAt(std::string_view s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }

constexpr int kBlockPiece = 200;
// Both limits apply to the index where a piece starts, not to the whole length: 60,200 bytes still
// pass, because the last piece starts at exactly 60,000, while 60,201 bytes raise the error.
constexpr std::int64_t kBlockReadLimit = 60000;
constexpr std::int64_t kBlockWriteLimit = 6000000;

} // namespace

std::string TBasicConnect::MakeCode(std::uint32_t value, int size)
{
	// Sizes such as 0, 3 or 8 are not refused; they give one byte.
	const int n = size == 4 ? 4 : (size == 2 ? 2 : 1);
	std::string out(static_cast<std::size_t>(n), '\0');
	// Shifting the value, rather than copying its memory, makes the result independent of the
	// host's byte order: 0x1234 at size 2 gives 0x34, then 0x12.
	for (int i = 0; i < n; ++i)
		out[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
	return out;
}

std::string TBasicConnect::ValueToCode(std::uint32_t value, int size) { return MakeCode(value, size); }

std::string TBasicConnect::BoolToCode(bool value) { return std::string(1, value ? '\1' : '\0'); }

bool TBasicConnect::CodeToBool(std::string_view s)
{
	// CodecByteAt does not check its index, so the empty case has to be caught first.
	if (s.empty()) throw RangeError("CodeToBool of an empty string");
	return CodecByteAt(s, 0) == 1;
}

std::string TBasicConnect::WordToCode(std::uint16_t value) { return ValueToCode(value, 2); }

std::uint16_t TBasicConnect::CodeToWord(std::string_view s)
{
	if (s.size() < 2) return 0;
	return static_cast<std::uint16_t>(CodecByteAt(s, 0) | (CodecByteAt(s, 1) << 8));
}

std::string TBasicConnect::DWordToCode(std::uint32_t value) { return ValueToCode(value, 4); }

std::uint32_t TBasicConnect::CodeToDWord(std::string_view s)
{
	if (s.size() < 4) return 0;
	std::uint32_t v = 0;
	// Runs from the last byte down, so that the first byte ends up lowest: bytes 01 02 00 00 give
	// 0x0201, which is 513.
	for (int i = 3; i >= 0; --i)
		v = (v << 8) | CodecByteAt(s, static_cast<std::size_t>(i));
	return v;
}

std::string TBasicConnect::IntToCode(std::int32_t value) { return DWordToCode(static_cast<std::uint32_t>(value)); }

// The cast keeps the bit pattern, so four FF bytes give -1, and input that is too short gives 0 as
// in CodeToDWord.
std::int32_t TBasicConnect::CodeToInt(std::string_view s) { return static_cast<std::int32_t>(CodeToDWord(s)); }

std::string TBasicConnect::DoubleToCode(double value)
{
	const auto bits = std::bit_cast<std::uint64_t>(value);
	std::string out(8, '\0');
	for (int i = 0; i < 8; ++i)
		out[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
	return out;
}

double TBasicConnect::CodeToDouble(std::string_view s)
{
	std::uint64_t bits = 0;
	// Bytes after the eighth are ignored, which also keeps the shift below 64 bits.
	const std::size_t n = std::min<std::size_t>(s.size(), 8);
	for (std::size_t i = 0; i < n; ++i)
		bits |= static_cast<std::uint64_t>(CodecByteAt(s, i)) << (8 * i);
	return std::bit_cast<double>(bits);
}

std::string TBasicConnect::BlockToCode(std::span<const std::uint8_t> block, int len)
{
	std::string out;
	if (len <= 0) return out;
	out.reserve(static_cast<std::size_t>(len));
	for (std::int64_t start = 0; start < len; start += kBlockPiece) {
		if (start > kBlockReadLimit) throw RangeError("BlockToCode piece past index 60000");
		// A len of 450 is copied as pieces of 200, 200 and 50.
		const std::int64_t n = std::min<std::int64_t>(kBlockPiece, len - start);
		// Checked before each append, so nothing outside the span is read; on an error the pieces
		// gathered so far are lost with out.
		if (start + n > static_cast<std::int64_t>(block.size())) throw RangeError("BlockToCode reads past the block");
		out.append(reinterpret_cast<const char *>(block.data()) + start, static_cast<std::size_t>(n));
	}
	return out;
}

void TBasicConnect::CodeToBlock(std::string_view s, std::span<std::uint8_t> block)
{
	const auto total = static_cast<std::int64_t>(s.size());
	// An empty s copies nothing, and bytes of block beyond the length of s keep their old values.
	for (std::int64_t start = 0; start < total; start += kBlockPiece) {
		if (start > kBlockWriteLimit) throw RangeError("CodeToBlock piece past index 6000000");
		const std::int64_t n = std::min<std::int64_t>(kBlockPiece, total - start);
		if (start + n > static_cast<std::int64_t>(block.size())) throw RangeError("CodeToBlock writes past the block");
		std::memcpy(block.data() + start, s.data() + start, static_cast<std::size_t>(n));
	}
}

CodeValue TBasicConnect::CodeToVariant(std::string_view s, std::uint8_t valueType, std::int32_t &pos, int len)
{
	const auto type = static_cast<CodeType>(valueType);
	// Returns before pos is touched, so an empty or negative length leaves the reader where it
	// was.
	if (type == CodeType::Text && len <= 0) return std::string();
	// Kept because pos moves on before the value is read. A byte or boolean outside s therefore
	// throws with pos already advanced.
	const std::int64_t start = pos;
	// Stays 0 for a type the switch does not list, so pos does not move and the call ends in the
	// zero byte at the bottom.
	std::int64_t size = 0;
	switch (type) {
	case CodeType::Byte:
	case CodeType::Bool:
		size = 1;
		break;
	case CodeType::Word:
		size = 2;
		break;
	case CodeType::Int:
	case CodeType::DWord:
		size = 4;
		break;
	case CodeType::Double:
	case CodeType::Skip8:
		size = 8;
		break;
	case CodeType::Text:
		size = len;
		break;
	}
	// A huge text length must not wrap the position round.
	pos = static_cast<std::int32_t>(std::min<std::int64_t>(start + size, std::numeric_limits<std::int32_t>::max()));

	const bool inside = start >= 0 && start < static_cast<std::int64_t>(s.size());
	switch (type) {
	case CodeType::Byte:
		if (!inside) throw RangeError("CodeToVariant byte outside the body");
		return CodecByteAt(s, static_cast<std::size_t>(start));
	case CodeType::Bool:
		if (!inside) throw RangeError("CodeToVariant boolean outside the body");
		return CodeToBool(s.substr(static_cast<std::size_t>(start), 1));
	case CodeType::Word:
		// The slice may come back short or empty, and CodeToWord turns that into 0; pos has still
		// moved by the full two bytes.
		return CodeToWord(CodecSliceAt(s, start, 2));
	case CodeType::Int:
		return CodeToInt(CodecSliceAt(s, start, 4));
	case CodeType::DWord:
		return CodeToDWord(CodecSliceAt(s, start, 4));
	case CodeType::Double:
		return CodeToDouble(CodecSliceAt(s, start, 8));
	case CodeType::Text:
		return std::string(CodecSliceAt(s, start, len));
	case CodeType::Skip8:
		break;
	}
	return std::uint8_t { 0 };
}

} // namespace orvel::net

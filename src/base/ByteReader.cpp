// Bounds-checked little-endian reader (base layer).
#include "base/ByteReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace orvel::base {

// Reads little-endian values through one cursor that never passes the end of the span. Fixed-size
// reads ask Take first, and the wider and text reads build on the smaller ones. A read that falls
// short leaves the cursor at the end and clears ok_, which nothing here sets again.
bool ByteReader::Take(std::size_t n)
{
	if (n > Remaining()) {
		ok_ = false;
		return false;
	}
	return true;
}

std::uint8_t ByteReader::ReadU8()
{
	if (!Take(1)) {
		pos_ = bytes_.size();
		return 0;
	}
	return bytes_[pos_++];
}

std::uint16_t ByteReader::ReadU16()
{
	if (!Take(2)) {
		pos_ = bytes_.size();
		return 0;
	}
	std::uint16_t v = LoadU16(bytes_.data() + pos_);
	pos_ += 2;
	return v;
}

std::uint32_t ByteReader::ReadU32()
{
	if (!Take(4)) {
		pos_ = bytes_.size();
		return 0;
	}
	std::uint32_t v = LoadU32(bytes_.data() + pos_);
	pos_ += 4;
	return v;
}

float ByteReader::ReadF32()
{
	return std::bit_cast<float>(ReadU32());
}

double ByteReader::ReadF64()
{
	// Two statements fix the order: the low half comes first.
	std::uint64_t lo = ReadU32();
	std::uint64_t hi = ReadU32();
	return std::bit_cast<double>(lo | (hi << 32));
}

std::string ByteReader::ReadBytes(std::size_t n)
{
	std::size_t take = std::min(n, Remaining());
	if (take < n)
		ok_ = false;
	std::string out(reinterpret_cast<const char *>(bytes_.data() + pos_), take);
	pos_ += take;
	return out;
}

std::string ByteReader::ReadShortString()
{
	std::uint8_t len = ReadU8();
	return ReadBytes(len);
}

std::string ByteReader::ReadFixedShortString(std::size_t size)
{
	if (size == 0)
		return {};
	std::size_t start = pos_;
	std::uint8_t len = ReadU8();
	// A length byte too large for the field is cut: size 8 gives at most 7 text bytes.
	std::size_t textLen = std::min<std::size_t>(len, size - 1);
	std::string text = ReadBytes(textLen);
	// Skips the padding, so the next read starts after the whole field however short its text.
	Seek(std::min(start + size, bytes_.size()));
	if (start + size > bytes_.size())
		ok_ = false;
	return text;
}

void ByteReader::Skip(std::size_t n)
{
	if (!Take(n)) {
		pos_ = bytes_.size();
		return;
	}
	pos_ += n;
}

void ByteReader::Seek(std::size_t position)
{
	if (position > bytes_.size()) {
		ok_ = false;
		pos_ = bytes_.size();
		return;
	}
	pos_ = position;
}

} // namespace orvel::base

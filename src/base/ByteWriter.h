// Little-endian writer into an owned byte string (base layer).
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel::base {

class ByteWriter {
public:
	ByteWriter &U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); return *this; }
	ByteWriter &U16(std::uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
	ByteWriter &U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
	ByteWriter &I8(std::int8_t v) { return U8(static_cast<std::uint8_t>(v)); }
	ByteWriter &I16(std::int16_t v) { return U16(static_cast<std::uint16_t>(v)); }
	ByteWriter &I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
	ByteWriter &F32(float v) { return U32(std::bit_cast<std::uint32_t>(v)); }
	ByteWriter &F64(double v)
	{
		auto bits = std::bit_cast<std::uint64_t>(v);
		return U32(static_cast<std::uint32_t>(bits)).U32(static_cast<std::uint32_t>(bits >> 32));
	}
	ByteWriter &Bytes(std::string_view bytes) { out_.append(bytes); return *this; }
	ByteWriter &Zeros(std::size_t n) { out_.append(n, '\0'); return *this; }
	// A length byte then the text (cut at 255 bytes).
	ByteWriter &ShortString(std::string_view text)
	{
		auto n = text.size() > 255 ? 255 : text.size();
		U8(static_cast<std::uint8_t>(n));
		return Bytes(text.substr(0, n));
	}
	// A short string padded with zeros to a fixed field of size bytes.
	ByteWriter &FixedShortString(std::string_view text, std::size_t size)
	{
		if (size == 0)
			return *this;
		auto n = text.size() > size - 1 ? size - 1 : text.size();
		n = n > 255 ? 255 : n;
		U8(static_cast<std::uint8_t>(n));
		Bytes(text.substr(0, n));
		return Zeros(size - 1 - n);
	}

	std::size_t Size() const { return out_.size(); }
	const std::string &Data() const { return out_; }
	std::string Take() { return std::move(out_); }

private:
	std::string out_;
};

} // namespace orvel::base

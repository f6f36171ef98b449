// Bounds-checked little-endian reader over a byte span (base layer).
// A read past the end yields 0 (or an empty string) and marks the reader failed,
// so a short file never reads stray memory; callers check ok() once at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvel::base {

// The bytes of a string as a span, for readers and decoders that take bytes.
inline std::span<const std::uint8_t> AsBytes(std::string_view bytes)
{
	return { reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size() };
}

class ByteReader {
public:
	ByteReader() = default;
	explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
	explicit ByteReader(std::string_view bytes) : bytes_(AsBytes(bytes)) {}

	std::uint8_t ReadU8();
	std::uint16_t ReadU16();
	std::uint32_t ReadU32();
	std::int8_t ReadI8() { return static_cast<std::int8_t>(ReadU8()); }
	std::int16_t ReadI16() { return static_cast<std::int16_t>(ReadU16()); }
	std::int32_t ReadI32() { return static_cast<std::int32_t>(ReadU32()); }
	float ReadF32();
	double ReadF64();
	// n raw bytes; fewer (and failed) when the span ends first.
	std::string ReadBytes(std::size_t n);
	// A length byte, then that many bytes (a Pascal short string).
	std::string ReadShortString();
	// A fixed-size field holding a short string: length byte then text, padded to size bytes.
	std::string ReadFixedShortString(std::size_t size);
	// Moves the cursor; past the end marks the reader failed and stops at the end.
	void Skip(std::size_t n);
	void Seek(std::size_t position);

	std::size_t Position() const { return pos_; }
	std::size_t Remaining() const { return bytes_.size() - pos_; }
	std::size_t Size() const { return bytes_.size(); }
	bool ok() const { return ok_; }
	std::span<const std::uint8_t> Rest() const { return bytes_.subspan(pos_); }

private:
	bool Take(std::size_t n);

	std::span<const std::uint8_t> bytes_;
	std::size_t pos_ = 0;
	bool ok_ = true;
};

// Little-endian loads from raw bytes; the caller has checked the size.
inline std::uint16_t LoadU16(const std::uint8_t *p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t LoadU32(const std::uint8_t *p)
{
	return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
	    | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

} // namespace orvel::base

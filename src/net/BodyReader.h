// Bounds-checked reader of one received message body (server protocol), built on
// the value codec's rules: a byte or boolean outside the body raises RangeError,
// a word, 32-bit value or double cut short reads as the codec reads it (0 for
// words and 32-bit values), a text is cut at the end of the body, and a skip past
// the end raises RangeError.
//
// Offsets count the kind byte as 0, the sub-code as 1 and the first field of a
// kind with a sub-code as 2. A handler whose layout counts from the sub-code as 0
// adds one; one that counts the sub-code as 1 uses its numbers as they stand.
// The reader views the caller's bytes: texts it returns live as long as the body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvel::net {

class BodyReader {
public:
	// rest: the body after its kind byte (sub-code first). firstField: where the
	// cursor starts (the dispatcher puts it after the sub-code where there is one).
	BodyReader(std::uint8_t kind, std::string_view rest, std::size_t firstField = 1)
	    : kind_(kind)
	    , rest_(rest)
	    , pos_(firstField)
	{
	}

	std::uint8_t Kind() const { return kind_; }
	// The sub-code byte (offset 1); RangeError when the body has none.
	std::uint8_t SubCode() const { return U8(1); }
	// Length of the whole body, kind byte counted.
	std::size_t Length() const { return rest_.size() + 1; }
	// Length without the kind byte (sub-code counted).
	std::size_t PayloadLength() const { return rest_.size(); }
	// The body from the sub-code on, as handlers "with the body after the kind byte" get it.
	std::string_view Payload() const { return rest_; }

	// Reads at a fixed offset; the cursor does not move.
	std::uint8_t U8(std::size_t offset) const;
	// True only for a byte of 1.
	bool Bool(std::size_t offset) const;
	std::uint16_t U16(std::size_t offset) const;
	std::int16_t I16(std::size_t offset) const { return static_cast<std::int16_t>(U16(offset)); }
	std::uint32_t U32(std::size_t offset) const;
	std::int32_t I32(std::size_t offset) const;
	double F64(std::size_t offset) const;
	// True when width bytes from offset lie whole inside the body (the kind byte at 0).
	bool Has(std::size_t offset, std::size_t width) const
	{
		return width <= Length() && offset <= Length() - width;
	}
	// RangeError unless the field lies whole inside the body: for a handler that must stop
	// at its first missing field rather than act on the 0 a cut-short word reads as.
	void Need(std::size_t offset, std::size_t width) const;
	// Up to n bytes from offset (1 or later), cut at the end of the body.
	std::string_view Text(std::size_t offset, std::size_t n) const;
	// The bytes from offset (1 or later) to the end; empty past the end.
	std::string_view TextToEnd(std::size_t offset) const;
	// A length byte at offset (RangeError outside the body), then that many bytes, cut.
	std::string_view Str8(std::size_t offset) const;

	// Reads at the cursor, which moves past the field's full width even when the
	// body ends early (as the codec's running position does).
	std::size_t Position() const { return pos_; }
	void Seek(std::size_t offset) { pos_ = offset; }
	// Bytes from the cursor to the end of the body.
	std::size_t Remaining() const { return pos_ < Length() ? Length() - pos_ : 0; }
	std::uint8_t ReadU8() { return U8(Advance(1)); }
	bool ReadBool() { return Bool(Advance(1)); }
	std::uint16_t ReadU16() { return U16(Advance(2)); }
	std::int16_t ReadI16() { return I16(Advance(2)); }
	std::uint32_t ReadU32() { return U32(Advance(4)); }
	std::int32_t ReadI32() { return I32(Advance(4)); }
	double ReadF64() { return F64(Advance(8)); }
	std::string_view ReadText(std::size_t n) { return Text(Advance(n), n); }
	std::string_view ReadTextToEnd();
	std::string_view ReadStr8();
	// Steps over n bytes; RangeError when that passes the end of the body.
	void Skip(std::size_t n);

private:
	std::size_t Advance(std::size_t n)
	{
		const std::size_t at = pos_;
		pos_ = n > kEnd - pos_ ? kEnd : pos_ + n; // a huge length must not wrap round
		return at;
	}
	static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
	// Up to n (at most 8) bytes from offset; offset 0 gathers the kind byte in front.
	std::string_view Window(std::size_t offset, std::size_t n, char (&scratch)[8]) const;

	std::uint8_t kind_;
	std::string_view rest_;
	std::size_t pos_;
};

// Raises RangeError unless lo <= value <= hi; returns value. For the index and
// count checks a handler makes before it changes any state.
std::int64_t CheckRange(std::int64_t value, std::int64_t lo, std::int64_t hi, std::string_view what);

} // namespace orvel::net

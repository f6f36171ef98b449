// Bounds-checked reader of one received message body (server protocol).
#include "net/BodyReader.h"

#include <algorithm>
#include <string>

#include "net/NetErrors.h"
#include "net/TBasicConnect.h"

namespace orvel::net {

// Gives the codec a view of the field without judging its length: the view is shorter than n when
// the body ends early and empty when the offset lies past the end. For offset 0 the view points
// into scratch, so it must be used while the caller's buffer lives.
std::string_view BodyReader::Window(std::size_t offset, std::size_t n, char (&scratch)[8]) const
{
	if (offset >= 1) {
		const std::size_t at = offset - 1;
		if (at >= rest_.size()) return {};
		return rest_.substr(at, n);
	}
	// Only a value read at the kind byte itself needs the kind in front of the rest.
	scratch[0] = static_cast<char>(kind_);
	// n must be 1 to 8: the kind takes one place, and n - 1 would wrap for 0.
	const std::size_t more = std::min(n - 1, rest_.size());
	std::copy_n(rest_.data(), more, scratch + 1);
	return std::string_view(scratch, 1 + more);
}

std::uint8_t BodyReader::U8(std::size_t offset) const
{
	// Must come before the next test, where offset - 1 would wrap round for 0.
	if (offset == 0) return kind_;
	if (offset - 1 >= rest_.size())
		throw RangeError("byte at offset " + std::to_string(offset) + " outside a body of " + std::to_string(Length()));
	return static_cast<std::uint8_t>(rest_[offset - 1]);
}

void BodyReader::Need(std::size_t offset, std::size_t width) const
{
	if (!Has(offset, width))
		throw RangeError("field at offset " + std::to_string(offset) + " cut short in a body of "
		    + std::to_string(Length()));
}

bool BodyReader::Bool(std::size_t offset) const { return U8(offset) == 1; }

std::uint16_t BodyReader::U16(std::size_t offset) const
{
	char scratch[8];
	return TBasicConnect::CodeToWord(Window(offset, 2, scratch));
}

std::uint32_t BodyReader::U32(std::size_t offset) const
{
	char scratch[8];
	return TBasicConnect::CodeToDWord(Window(offset, 4, scratch));
}

std::int32_t BodyReader::I32(std::size_t offset) const
{
	char scratch[8];
	return TBasicConnect::CodeToInt(Window(offset, 4, scratch));
}

double BodyReader::F64(std::size_t offset) const
{
	char scratch[8];
	return TBasicConnect::CodeToDouble(Window(offset, 8, scratch));
}

std::string_view BodyReader::Text(std::size_t offset, std::size_t n) const
{
	if (offset == 0) throw RangeError("text read at the kind byte");
	// Needed because substr throws when its start is past the end; a count that is too long, npos
	// included, is simply cut.
	if (offset - 1 >= rest_.size()) return {};
	return rest_.substr(offset - 1, n);
}

std::string_view BodyReader::TextToEnd(std::size_t offset) const { return Text(offset, std::string_view::npos); }

// A length byte of 200 with five bytes left gives those five.
std::string_view BodyReader::Str8(std::size_t offset) const { return Text(offset + 1, U8(offset)); }

std::string_view BodyReader::ReadTextToEnd()
{
	std::string_view text = TextToEnd(pos_);
	// A cursor already past the end stays there instead of moving back.
	pos_ = std::max(pos_, Length());
	return text;
}

std::string_view BodyReader::ReadStr8()
{
	// Read in its own statement because it moves the cursor on to the text that ReadText then
	// takes.
	const std::uint8_t n = ReadU8();
	return ReadText(n);
}

void BodyReader::Skip(std::size_t n)
{
	// The first test keeps the subtraction from wrapping, and comparing n with what is left avoids
	// an overflow in pos_ + n. In a body of 10 with the cursor at 6, a skip of 4 passes and 5
	// raises, leaving the cursor unmoved.
	if (pos_ > Length() || n > Length() - pos_)
		throw RangeError("skip of " + std::to_string(n) + " past the end of a body of " + std::to_string(Length()));
	pos_ += n;
}

std::int64_t CheckRange(std::int64_t value, std::int64_t lo, std::int64_t hi, std::string_view what)
{
	if (value < lo || value > hi)
		throw RangeError(std::string(what) + " " + std::to_string(value) + " outside " + std::to_string(lo) + ".."
		    + std::to_string(hi));
	return value;
}

} // namespace orvel::net

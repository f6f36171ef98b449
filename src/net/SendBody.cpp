// Helpers the message encoders share (server protocol).
#include "net/SendBody.h"

#include <limits>

#include "net/NetErrors.h"

namespace orvel::net {

// The 64-bit parameter lets the check see the value before narrowing: 65536 raises an error and
// does not wrap to 0.
std::uint16_t CheckedU16(std::int64_t value, const char *what)
{
	CheckRange(value, 0, 65535, what);
	return static_cast<std::uint16_t>(value);
}

void CheckRange(std::int64_t value, std::int64_t low, std::int64_t high, const char *what)
{
	if (value < low || value > high) throw RangeError(std::string(what) + " out of range: " + std::to_string(value));
}

std::int32_t ReadEditorInt(std::string_view text)
{
	std::size_t i = 0;
	while (i < text.size() && text[i] == ' ')
		++i;
	bool negative = false;
	if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
	if (i == text.size()) throw ConvertError("not a number: '" + std::string(text) + "'");
	std::int64_t value = 0;
	for (; i < text.size(); ++i) {
		const char c = text[i];
		if (c < '0' || c > '9') throw ConvertError("not a number: '" + std::string(text) + "'");
		value = value * 10 + (c - '0');
		// The limit is one above the 32-bit maximum so that "-2147483648" can pass. Testing after
		// each digit also keeps a long text from overflowing the 64-bit sum.
		if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1)
			throw ConvertError("number too large: '" + std::string(text) + "'");
	}
	if (negative) value = -value;
	// Catches 2147483648 without a minus sign, which the loop lets through.
	if (value > std::numeric_limits<std::int32_t>::max())
		throw ConvertError("number too large: '" + std::string(text) + "'");
	return static_cast<std::int32_t>(value);
}

std::int32_t FoldLocalPart(std::int32_t value)
{
	return value >= 4500001 && value <= 9000000 ? value % 4500000 : value;
}

// Folding first makes both id blocks count: 4500100 becomes 100 and is accepted, as 100 itself is.
bool IsStaffNumber(std::int32_t value)
{
	const std::int32_t local = FoldLocalPart(value);
	return local >= 100 && local <= 500;
}

} // namespace orvel::net

// Helpers the message encoders share (server protocol): the kind and sub-code
// header, length-prefixed texts, checked narrowing and editor numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ByteWriter.h"
#include "net/MessageKinds.h"

namespace orvel::net {

// A body that starts with the kind byte alone.
inline base::ByteWriter StartBody(MsgKind kind)
{
	base::ByteWriter w;
	w.U8(static_cast<std::uint8_t>(kind));
	return w;
}

// A body that starts with the kind byte and the sub-code byte.
inline base::ByteWriter StartBody(MsgKind kind, std::uint8_t sub) { return std::move(StartBody(kind).U8(sub)); }

template <typename Sub> base::ByteWriter StartBody(MsgKind kind, Sub sub)
{
	return StartBody(kind, static_cast<std::uint8_t>(sub));
}

// The two header bytes with nothing after them.
template <typename Sub> std::string HeaderOnly(MsgKind kind, Sub sub) { return StartBody(kind, sub).Take(); }

// The header bytes followed by a text that runs to the end of the body.
template <typename Sub> std::string HeaderAndText(MsgKind kind, Sub sub, std::string_view text)
{
	return StartBody(kind, sub).Bytes(text).Take();
}

// A length byte then the text. A text over 255 bytes is cut so the length byte
// always tells the server where the next field starts.
inline base::ByteWriter &Str8(base::ByteWriter &w, std::string_view text) { return w.ShortString(text); }

// The value as a 16-bit field; outside 0..65,535 raises RangeError.
std::uint16_t CheckedU16(std::int64_t value, const char *what);
// Raises RangeError unless low <= value <= high.
void CheckRange(std::int64_t value, std::int64_t low, std::int64_t high, const char *what);
// An editor's text read as a 32-bit integer: optional leading blanks, an optional
// sign and decimal digits. Anything else, or a number that does not fit, raises
// ConvertError.
std::int32_t ReadEditorInt(std::string_view text);

// Folds an id of the second block of 4,500,000 onto the first.
std::int32_t FoldLocalPart(std::int32_t value);
// True for numbers whose folded value lies in 100..500: the game-master accounts
// and characters.
bool IsStaffNumber(std::int32_t value);

} // namespace orvel::net

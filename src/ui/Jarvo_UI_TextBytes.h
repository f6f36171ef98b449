// Byte-level rules of interface text shared by the editors, memos and message panels
// (window and widget subsystem). Interface text is a byte string of single-byte
// characters and Big5 two-byte characters whose lead byte is 128 or more; lengths,
// columns and limits count bytes, and no edit, wrap or cut may split a two-byte character.
// Positions p are 1-based byte positions as the layout rules are written; a caret c is
// the number of bytes before it (0 to the length).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::uitext {

inline constexpr char LineBreak = '\r';

constexpr bool IsLeadByte(char c) { return static_cast<unsigned char>(c) >= 128; }

// The byte at 1-based position p as an unsigned value; 0 outside the text.
constexpr std::uint8_t ByteAt(std::string_view t, std::int32_t p)
{
	return p >= 1 && p <= static_cast<std::int32_t>(t.size())
	    ? static_cast<std::uint8_t>(t[static_cast<std::size_t>(p - 1)])
	    : 0;
}

constexpr std::int32_t Length(std::string_view t) { return static_cast<std::int32_t>(t.size()); }

// True when a character starts at p: always for texts under two bytes, for p < 2 and for
// p past the end; otherwise when the walk from the start lands exactly on p.
bool CharStartsAt(std::string_view t, std::int32_t p);
// True when a character ends at p; false for p < 1 and past the end.
bool CharEndsAt(std::string_view t, std::int32_t p);
// As CharEndsAt, but the start of the text (p = 0) counts as a character end.
bool CharEndsAtOrStart(std::string_view t, std::int32_t p);
// Width (1 or 2) of the character left of caret c; 0 at the start or past the end.
std::int32_t CharWidthBefore(std::string_view t, std::int32_t c);
// Width of the character right of caret c; 0 at the end. Never more than the bytes left,
// so a lead byte cut off at the end of a text counts as one byte.
std::int32_t CharWidthAfter(std::string_view t, std::int32_t c);

// Where a cut may end a line of one-byte characters.
enum class TCutBreak : std::uint8_t {
	AtWidth, // at the width
	AfterSpace, // after the last space at or before the width, so that words stay whole
};

// Bytes of the first piece of a text cut for a width of w bytes: the whole text when it
// fits; else w, or w - 1 when a two-byte character would cross the width. With
// AfterSpace a line of one-byte characters ends after its last space at or before the
// width (the space stays on the line), unless a two-byte character sits at or right after
// the width. The first `indent` bytes are the blanks put before a continuation line: no
// place to break, and never the whole piece. The piece takes at least one whole character
// after them, so a cutting loop always moves on.
std::int32_t WrapCutLength(
    std::string_view t, std::int32_t w, TCutBreak rule = TCutBreak::AtWidth, std::int32_t indent = 0);

// The lines of a text wrapped at w bytes: a line break at or before the width ends a line
// and is dropped; a longer stretch is cut with WrapCutLength, and with `indent` the rest of a
// cut line goes on after four blanks. A width of 0 or less cuts at line breaks only.
std::vector<std::string> WrapLines(std::string_view t, std::int32_t w, TCutBreak rule, bool indent);

// 1-based position of the first line break, 0 when there is none.
std::int32_t FirstBreak(std::string_view t);

// The 30 two-character emoticon codes, numbered 1 to 30 in table order (index 0 is code 1).
inline constexpr std::string_view EmoticonCodes[30] = {
	"@|",
	":$",
	">|",
	"-\"",
	"XD",
	"TT",
	":D",
	":S",
	"==",
	"8D",
	"%#",
	"8(",
	":)",
	"^T",
	">@",
	":(",
	":!",
	"JL",
	"8o",
	":[",
	":m",
	":o",
	"|T",
	"\"_",
	"*:",
	"j-",
	":P",
	"|E",
	"zZ",
	"@#",
};

// The number (1 to 30) of the first emoticon code that the text at 0-based offset `at`
// begins with; 0 when none does.
std::int32_t EmoticonAt(std::string_view t, std::size_t at);
// True when the two bytes at 1-based positions p and p + 1 form an emoticon code.
bool IsEmoticonPair(std::string_view t, std::int32_t p);
// The picture name of emoticon number n ("icon_expre_" and the number).
std::string EmoticonPicName(std::int32_t n);

// The text with every emoticon code at a one-byte position replaced by spaces (two-byte
// characters are copied whole), as drawn under emoticon pictures.
std::string BlankEmoticons(std::string_view t);

} // namespace orvel::uitext

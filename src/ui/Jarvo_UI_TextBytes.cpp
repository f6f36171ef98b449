// Byte-level rules of interface text: character boundaries over Big5 two-byte characters,
// the cut and break points of wrapping, and the emoticon codes (window and widget subsystem).
#include "ui/Jarvo_UI_TextBytes.h"

#include <algorithm>

namespace orvel::uitext {

namespace {

// Walks from position 1, stepping over whole characters, while the position is below p;
// returns where the walk stops (p, or p + 1 when a two-byte character covers p).
std::int32_t TextBytesWalkTo(std::string_view t, std::int32_t p)
{
	std::int32_t pos = 1;
	while (pos < p)
		pos += ByteAt(t, pos) >= 128 ? 2 : 1;
	return pos;
}

} // namespace

bool CharStartsAt(std::string_view t, std::int32_t p)
{
	const std::int32_t len = Length(t);
	if (len < 2 || p < 2 || p > len) return true;
	return TextBytesWalkTo(t, p) == p;
}

bool CharEndsAt(std::string_view t, std::int32_t p)
{
	if (p < 1 || p > Length(t)) return false;
	const std::int32_t pos = TextBytesWalkTo(t, p);
	if (pos == p + 1) return true; // a two-byte character ended at p
	return ByteAt(t, p) < 128;
}

bool CharEndsAtOrStart(std::string_view t, std::int32_t p) { return p == 0 || CharEndsAt(t, p); }

std::int32_t CharWidthBefore(std::string_view t, std::int32_t c)
{
	if (c <= 0 || c > Length(t)) return 0;
	return CharStartsAt(t, c) ? 1 : 2;
}

std::int32_t CharWidthAfter(std::string_view t, std::int32_t c)
{
	const std::int32_t len = Length(t);
	if (c < 0 || c >= len) return 0;
	const std::int32_t w = CharEndsAt(t, c + 1) ? 1 : 2;
	return std::min(w, len - c);
}

std::int32_t WrapCutLength(std::string_view t, std::int32_t w, TCutBreak rule, std::int32_t indent)
{
	const std::int32_t len = Length(t);
	if (len <= w) return len;
	std::int32_t pos = 1, last = 1;
	while (pos <= w) {
		last = ByteAt(t, pos) >= 128 ? 2 : 1;
		pos += last;
	}
	std::int32_t n = w;
	if (last == 2) {
		if (pos - 1 != w) n = w - 1; // the character would cross the width
	} else if (rule == TCutBreak::AfterSpace && ByteAt(t, w) < 128 && ByteAt(t, w + 1) < 128) {
		for (std::int32_t p = w; p > indent; --p) {
			if (ByteAt(t, p) == ' ') {
				n = p;
				break;
			}
		}
	}
	indent = std::clamp(indent, 0, len);
	if (n <= indent) n = std::min(len, indent + (ByteAt(t, indent + 1) >= 128 ? 2 : 1));
	return n;
}

std::vector<std::string> WrapLines(std::string_view t, std::int32_t w, TCutBreak rule, bool indent)
{
	constexpr std::int32_t indentBytes = 4;
	// A width that holds no more than the indent would never shorten the rest.
	const bool indents = indent && w > indentBytes;
	std::vector<std::string> lines;
	std::string_view rest = t;
	std::int32_t lead = 0; // blanks before the rest: it goes on from a cut line
	std::string head;
	while (!rest.empty()) {
		// A cut looks no further than two bytes past the width, and without a width the
		// line ends at the next break: only that much of a long rest is copied.
		std::size_t look = rest.size();
		if (w > 0)
			look = std::min(look, static_cast<std::size_t>(w) + 2);
		else if (const std::size_t next = rest.find(LineBreak); next != std::string_view::npos)
			look = next + 1;
		head.assign(static_cast<std::size_t>(lead), ' ');
		head.append(rest.substr(0, look));
		const std::int32_t p = FirstBreak(head);
		std::int32_t n = 0, used = 0;
		if (p >= 1 && (w <= 0 || p <= w)) {
			n = p - 1;
			used = p;
		} else if (w <= 0) {
			n = used = Length(head);
		} else {
			n = used = WrapCutLength(head, w, rule, lead);
		}
		lines.push_back(head.substr(0, static_cast<std::size_t>(n)));
		rest.remove_prefix(static_cast<std::size_t>(used - lead));
		lead = indents && n == used && !rest.empty() ? indentBytes : 0;
	}
	return lines;
}

std::int32_t FirstBreak(std::string_view t)
{
	const std::size_t p = t.find(LineBreak);
	return p == std::string_view::npos ? 0 : static_cast<std::int32_t>(p) + 1;
}

std::int32_t EmoticonAt(std::string_view t, std::size_t at)
{
	if (at >= t.size()) return 0;
	const std::string_view rest = t.substr(at);
	for (std::size_t i = 0; i < std::size(EmoticonCodes); ++i)
		if (rest.starts_with(EmoticonCodes[i])) return static_cast<std::int32_t>(i) + 1;
	return 0;
}

bool IsEmoticonPair(std::string_view t, std::int32_t p)
{
	if (p < 1 || p + 1 > Length(t)) return false;
	const std::string_view pair = t.substr(static_cast<std::size_t>(p - 1), 2);
	return std::find(std::begin(EmoticonCodes), std::end(EmoticonCodes), pair) != std::end(EmoticonCodes);
}

std::string EmoticonPicName(std::int32_t n) { return "icon_expre_" + std::to_string(n); }

std::string BlankEmoticons(std::string_view t)
{
	std::string out;
	out.reserve(t.size());
	std::size_t i = 0;
	while (i < t.size()) {
		if (IsLeadByte(t[i])) {
			out.append(t.substr(i, 2));
			i += 2;
		} else if (const std::int32_t code = EmoticonAt(t, i); code != 0) {
			const std::size_t n = EmoticonCodes[code - 1].size();
			out.append(n, ' ');
			i += n;
		} else {
			out.push_back(t[i++]);
		}
	}
	return out;
}

} // namespace orvel::uitext

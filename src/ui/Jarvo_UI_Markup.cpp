// Parsing of the message text markup (window and widget subsystem): finding tag pairs,
// removing them, counting positions without line breaks, and the substitutions.
#include "ui/Jarvo_UI_Markup.h"

#include <algorithm>
#include <vector>

namespace orvel {

namespace {

// Markup positions are bytes: only the first 255 bytes of a text carry tags.
constexpr std::int32_t MarkupLastPos = 255;

char MarkupCharAt(std::string_view t, std::int32_t p)
{
	return p >= 1 && p <= static_cast<std::int32_t>(t.size()) ? t[static_cast<std::size_t>(p - 1)] : '\0';
}

bool MarkupIsDigit(char c) { return c >= '0' && c <= '9'; }

// The kind and opening length of the tag whose letter is at position p; kind 0 when the
// character there is no tag letter.
struct MarkupTagInfo {
	std::uint8_t Kind = 0;
	std::int32_t OpenLen = 0;
};

MarkupTagInfo MarkupTagAt(std::string_view t, std::int32_t p)
{
	switch (MarkupCharAt(t, p)) {
	case 'B':
	case 'b':
		return { SpanBold, 2 };
	case 'R':
	case 'r':
		return { SpanRed, 2 };
	case 'S':
	case 's':
		return { SpanSound, 9 };
	case 'P':
	case 'p':
		return { SpanPlain, 2 };
	case 'N':
	case 'n':
		return { SpanPlayerName, 2 };
	case 'E':
	case 'e':
		return { SpanLineBreak, 2 };
	case 'G':
	case 'g':
		return { SpanCastleGuild, 2 };
	case 'F':
	case 'f': {
		const char d1 = MarkupCharAt(t, p + 1), d2 = MarkupCharAt(t, p + 2);
		// F, 1 and 0 to 7: faces 10 to 17; F and 1 to 9: faces 1 to 9; anything else: face 1.
		if (d1 == '1' && d2 >= '0' && d2 <= '7') return { static_cast<std::uint8_t>(17 + (d2 - '0')), 4 };
		if (MarkupIsDigit(d1) && d1 != '0') return { static_cast<std::uint8_t>(7 + (d1 - '0')), 3 };
		return { SpanFirstFace, 3 };
	}
	default:
		return {};
	}
}

// Finds the spans in the order of their starts.
std::vector<TMsgSpan> MarkupFindSpans(std::string_view t)
{
	std::vector<TMsgSpan> spans;
	const std::int32_t last = std::min<std::int32_t>(static_cast<std::int32_t>(t.size()), MarkupLastPos);
	std::int32_t pos = 1;
	while (pos <= last && spans.size() < MaxMsgSpans) {
		const std::size_t hash = t.find('#', static_cast<std::size_t>(pos - 1));
		if (hash == std::string_view::npos) break;
		const auto h = static_cast<std::int32_t>(hash) + 1;
		if (h > last) break;
		const MarkupTagInfo tag = MarkupTagAt(t, h + 1);
		if (tag.Kind == 0) {
			pos = h + 1;
			continue;
		}
		if (MarkupCharAt(t, h - 1) == '/') { // a closing tag met on its own
			pos = h + 2;
			continue;
		}
		const std::string closing { '/', '#', MarkupCharAt(t, h + 1) };
		// Searched after the whole opening tag, so that a closing tag can never lie inside
		// the opening one (a sound name, a face number).
		const std::size_t from = static_cast<std::size_t>(h - 1 + tag.OpenLen);
		const std::size_t close = from <= t.size() ? t.find(closing, from) : std::string_view::npos;
		if (close == std::string_view::npos || static_cast<std::int32_t>(close) + 1 > last) {
			pos = h + 1;
			continue;
		}
		TMsgSpan span;
		span.OpenLen = tag.OpenLen;
		span.CloseLen = 3;
		span.Kind = tag.Kind;
		span.Start = h;
		span.End = static_cast<std::int32_t>(close) + 1;
		if (tag.Kind == SpanSound) span.Sound = std::string(t.substr(static_cast<std::size_t>(h + 1), 7));
		spans.push_back(std::move(span));
		pos = h + 1;
	}
	return spans;
}

void MarkupErase(std::string &t, std::int32_t p, std::int32_t n)
{
	if (p < 1 || n <= 0 || p > static_cast<std::int32_t>(t.size())) return;
	t.erase(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(n));
}

// Removes the tags of span i and moves every span's positions to the shortened text.
void MarkupRemoveTags(std::string &t, std::vector<TMsgSpan> &spans, std::size_t i)
{
	const TMsgSpan removed = spans[i];
	auto shift = [&removed](std::int32_t pos) {
		std::int32_t out = pos;
		if (pos > removed.Start) out -= removed.OpenLen;
		if (pos > removed.End) out -= removed.CloseLen;
		return out;
	};
	for (TMsgSpan &s : spans) {
		s.Start = shift(s.Start);
		s.End = shift(s.End);
	}
	MarkupErase(t, removed.Start, removed.OpenLen);
	MarkupErase(t, spans[i].End, removed.CloseLen);
}

std::int32_t MarkupBreaksBefore(std::string_view t, std::int32_t pos)
{
	const auto n = static_cast<std::size_t>(std::clamp<std::int32_t>(pos - 1, 0, static_cast<std::int32_t>(t.size())));
	return static_cast<std::int32_t>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n), '\r'));
}

// The 0-based offset in the text of drawn position pos (line breaks are not drawn).
std::size_t MarkupTextOffset(std::string_view t, std::int32_t pos)
{
	std::int32_t drawn = 0;
	std::size_t i = 0;
	for (; i < t.size(); ++i) {
		if (t[i] == '\r') continue;
		if (++drawn == pos) return i;
	}
	return t.size();
}

} // namespace

bool IsPlainSoundName(std::string_view name)
{
	if (name.empty() || name.find("..") != std::string_view::npos) return false;
	return name.find_first_of("\\/:") == std::string_view::npos;
}

std::size_t SpanCount(const TMsgSpans &Spans)
{
	std::size_t n = 0;
	while (n < Spans.size() && Spans[n].Kind != SpanFree)
		++n;
	return n;
}

void ParseMessageMarkup(std::string &Text, TMsgSpans &Spans, const TMarkupNames &Names)
{
	Spans = {};
	std::vector<TMsgSpan> spans = MarkupFindSpans(Text);
	for (std::size_t i = 0; i < spans.size(); ++i)
		MarkupRemoveTags(Text, spans, i);
	// Positions count only the characters that are drawn.
	for (TMsgSpan &s : spans) {
		s.Start -= MarkupBreaksBefore(Text, s.Start);
		s.End -= MarkupBreaksBefore(Text, s.End);
	}
	for (std::size_t i = 0; i < spans.size(); ++i) {
		std::string inserted;
		const std::int32_t at = spans[i].Start;
		switch (spans[i].Kind) {
		case SpanPlayerName:
			inserted = Names.PlayerName;
			break;
		case SpanLineBreak:
			inserted = "\r";
			break;
		case SpanCastleGuild:
			inserted = Names.CastleGuild.empty() ? std::string(NoCastleOwnerText) : "[ " + Names.CastleGuild + " ]";
			break;
		default:
			continue;
		}
		// Without an owner the notice replaces the whole text; the spans stay and shift
		// like those of any other substitution.
		if (spans[i].Kind == SpanCastleGuild && Names.CastleGuild.empty())
			Text = inserted;
		else
			Text.insert(MarkupTextOffset(Text, at), inserted);
		// Even a line break, which is not drawn, moves the later spans by its length.
		const auto moved = static_cast<std::int32_t>(inserted.size());
		for (TMsgSpan &s : spans) {
			if (s.Start >= at) {
				s.Start += moved;
				s.End += moved;
			}
		}
	}
	for (std::size_t i = 0; i < spans.size() && i < Spans.size(); ++i)
		Spans[i] = std::move(spans[i]);
}

} // namespace orvel

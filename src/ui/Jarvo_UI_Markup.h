// The small markup of message texts (window and widget subsystem): tag pairs "#X" ...
// "/#X" that make a stretch bold or red, name a sound, set the speaker's face, insert the
// local player's name, the castle owner's guild or a line break. Parsing removes the tags,
// makes the substitutions and leaves up to ten span records that the message panels draw
// by. Emoticon codes need no tag (see Jarvo_UI_TextBytes.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// Span kinds: 0 a free record; 1 bold, 2 red, 3 sound, 4 plain, 5 player name,
// 6 line break, 7 castle owner's guild; 8 to 24 faces 1 to 17.
enum TMsgSpanKind : std::uint8_t {
	SpanFree = 0,
	SpanBold = 1,
	SpanRed = 2,
	SpanSound = 3,
	SpanPlain = 4,
	SpanPlayerName = 5,
	SpanLineBreak = 6,
	SpanCastleGuild = 7,
	SpanFirstFace = 8,
	SpanLastFace = 24,
};

constexpr bool IsFaceSpan(std::uint8_t kind) { return kind >= SpanFirstFace && kind <= SpanLastFace; }

// One span of a parsed text. Start and End are 1-based positions over the characters
// that are drawn (line breaks not counted): the span covers Start up to End - 1.
struct TMsgSpan {
	std::int32_t OpenLen = 0;
	std::int32_t CloseLen = 0;
	std::uint8_t Kind = SpanFree;
	std::int32_t Start = 0;
	std::int32_t End = 0;
	std::string Sound; // kind 3: the seven characters naming the sound
};

inline constexpr std::size_t MaxMsgSpans = 10;
// Records in use come first; the first free record ends the list.
using TMsgSpans = std::array<TMsgSpan, MaxMsgSpans>;

// What the substitutions insert.
struct TMarkupNames {
	std::string PlayerName; // the local player's name
	std::string CastleGuild; // the guild that owns the castle; empty when none
};

// The text shown in place of a castle-owner tag while no guild owns the castle.
inline constexpr std::string_view NoCastleOwnerText = "No guild own castle";

// Parses Text in place: removes the tags of up to ten spans (found in the first 255
// bytes), makes the substitutions and fills Spans. Tags without their partner, and the
// tags of an eleventh or later span, stay in the text as written.
void ParseMessageMarkup(std::string &Text, TMsgSpans &Spans, const TMarkupNames &Names);

// The number of spans in use.
std::size_t SpanCount(const TMsgSpans &Spans);

// A sound name from a text is used only when it names a file of the sound folder itself.
bool IsPlainSoundName(std::string_view name);

} // namespace orvel

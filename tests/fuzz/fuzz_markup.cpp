// Message markup: chat and notice texts with their bold, colour, sound, face, name and
// castle-guild marks, with the player's and the castle guild's names the input gives.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "ui/Jarvo_UI_Markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	orvel::TMarkupNames names;
	names.PlayerName = std::string(input.Part());
	names.CastleGuild = std::string(input.Part());
	std::string text(input.Rest());
	orvel::TMsgSpans spans {};
	orvel::ParseMessageMarkup(text, spans, names);
	(void)orvel::SpanCount(spans);
	for (const orvel::TMsgSpan &span : spans)
		(void)orvel::IsPlainSoundName(span.Sound);
	return 0;
}

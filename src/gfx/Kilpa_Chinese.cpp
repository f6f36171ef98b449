// Text entry points, the font instance and the locale tests.
#include "gfx/Kilpa_Chinese.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "gfx/DrawFont.h"
#include "platform/AppState.h"

namespace orvel {

namespace {

TDrawFont *g_drawFont = nullptr;

// The language and territory of a POSIX locale name, lower-cased ("zh", "cn").
void SplitLocaleName(std::string_view name, std::string &language, std::string &territory)
{
	const std::size_t end = name.find_first_of(".@");
	name = name.substr(0, end);
	const std::size_t sep = name.find_first_of("_-");
	auto lower = [](std::string_view s) {
		std::string out(s);
		for (char &c : out)
			c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
		return out;
	};
	language = lower(name.substr(0, sep));
	territory = sep == std::string_view::npos ? std::string() : lower(name.substr(sep + 1));
}

// The locale the system uses for text: LC_ALL, then LC_CTYPE, then LANG.
std::string_view SystemLocaleName()
{
	for (const char *var : { "LC_ALL", "LC_CTYPE", "LANG" }) {
		const char *value = std::getenv(var);
		if (value != nullptr && *value != '\0') return value;
	}
	return {};
}

TDrawFont *TextEntryFont(std::string_view text)
{
	if (platform::IsAppMinimised() || text.empty()) return nullptr;
	return g_drawFont;
}

// Styles outside 0..255 stay out of range (draw nothing) instead of wrapping to a valid one.
std::uint8_t EntryStyle(std::int32_t style)
{
	return style < 0 || style > 255 ? 255 : static_cast<std::uint8_t>(style);
}

} // namespace

TDrawFont *DrawFontInstance() { return g_drawFont; }
void SetDrawFontInstance(TDrawFont *font) { g_drawFont = font; }

bool LocaleNameIsChinese(std::string_view name)
{
	std::string language, territory;
	SplitLocaleName(name, language, territory);
	return language == "zh";
}

bool LocaleNameIsSimplifiedChinese(std::string_view name)
{
	std::string language, territory;
	SplitLocaleName(name, language, territory);
	return language == "zh" && (territory == "cn" || territory == "sg");
}

bool IsChineseLocale() { return LocaleNameIsChinese(SystemLocaleName()); }
bool IsSimplifiedChineseLocale() { return LocaleNameIsSimplifiedChinese(SystemLocaleName()); }

void TKilpa_Chinese::DrawTextBox(std::int32_t X, std::int32_t Y, std::int32_t Style, TColor Colour, TColor Colour2,
    std::int32_t BoxWidth, std::int32_t LineHeight, std::string_view Text, const void *, bool, bool)
{
	if (TDrawFont *font = TextEntryFont(Text))
		font->DrawText(X, Y, Text, BoxWidth, LineHeight, Colour, Colour2, EntryStyle(Style == 2 ? 1 : Style));
}

void TKilpa_Chinese::DrawTextLine(std::int32_t X, std::int32_t Y, std::uint8_t Style, TColor Colour, TColor Colour2,
    std::int32_t, std::int32_t, std::string_view Text, const void *, bool)
{
	if (TDrawFont *font = TextEntryFont(Text)) font->DrawStyledText(X, Y, Text, Colour, Colour2, Style);
}

void TKilpa_Chinese::DrawBigText(std::int32_t X, std::int32_t Y, std::uint8_t Style, TColor Colour, TColor Colour2,
    std::int32_t BoxWidth, std::int32_t LineHeight, std::string_view Text, const void *, bool)
{
	if (TDrawFont *font = TextEntryFont(Text))
		font->DrawBigStyledText(X, Y, Text, BoxWidth, LineHeight, Colour, Colour2, Style);
}

void TKilpa_Chinese::DrawTextScrolled(std::int32_t X, std::int32_t Y, std::int32_t Style, TColor Colour, TColor Colour2,
    std::int32_t BoxWidth, std::int32_t, std::string_view Text, std::int32_t ScrollX)
{
	if (TDrawFont *font = TextEntryFont(Text))
		font->DrawTextScrolled(X, Y, Text, BoxWidth, Colour, Colour2, EntryStyle(Style == 2 ? 1 : Style), ScrollX);
}

void TKilpa_Chinese::DrawMediumText(std::int32_t, std::int32_t, std::uint8_t, TColor, TColor, std::int32_t,
    std::int32_t, std::string_view, const void *, bool)
{
}

} // namespace orvel

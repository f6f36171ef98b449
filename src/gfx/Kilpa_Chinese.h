// The text entry points every window and game object prints through, the program's one
// TDrawFont instance, and the locale tests that choose the simplified-Chinese font files.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/GfxTypes.h"

namespace orvel {

class TDrawFont;

// The font the entry points draw with; set by the main window after creating it (the
// caller keeps ownership). Without one the entry points draw nothing.
TDrawFont *DrawFontInstance();
void SetDrawFontInstance(TDrawFont *font);

// True when the system locale is Chinese.
bool IsChineseLocale();
// True when it is Chinese of the PRC or Singapore.
bool IsSimplifiedChineseLocale();
// The same tests on a POSIX locale name such as "zh_CN.UTF-8".
bool LocaleNameIsChinese(std::string_view name);
bool LocaleNameIsSimplifiedChinese(std::string_view name);

// Static entry points: callers need no object. All draw nothing while the main window is
// minimised or for an empty text. Arguments marked unused are accepted and ignored.
class TKilpa_Chinese {
public:
	// Wrapped 16-pixel text; an outline (style 2) is drawn as a shadow.
	static void DrawTextBox(std::int32_t X, std::int32_t Y, std::int32_t Style, TColor Colour, TColor Colour2,
	    std::int32_t BoxWidth, std::int32_t LineHeight, std::string_view Text, const void *Surface = nullptr,
	    bool Flag1 = false, bool Flag2 = false);
	// One line of 12-pixel text with all six styles.
	static void DrawTextLine(std::int32_t X, std::int32_t Y, std::uint8_t Style, TColor Colour, TColor Colour2,
	    std::int32_t Width, std::int32_t Height, std::string_view Text, const void *Surface = nullptr,
	    bool Flag = false);
	// 24-pixel anti-aliased text wrapped after the box width.
	static void DrawBigText(std::int32_t X, std::int32_t Y, std::uint8_t Style, TColor Colour, TColor Colour2,
	    std::int32_t BoxWidth, std::int32_t LineHeight, std::string_view Text, const void *Surface = nullptr,
	    bool Flag = false);
	// One line of 16-pixel text scrolled left by ScrollX inside the box.
	static void DrawTextScrolled(std::int32_t X, std::int32_t Y, std::int32_t Style, TColor Colour, TColor Colour2,
	    std::int32_t BoxWidth, std::int32_t LineHeight, std::string_view Text, std::int32_t ScrollX);
	// The middle editor font size has no font: nothing is drawn.
	static void DrawMediumText(std::int32_t X, std::int32_t Y, std::uint8_t Style, TColor Colour, TColor Colour2,
	    std::int32_t Width, std::int32_t Height, std::string_view Text, const void *Surface = nullptr,
	    bool Flag = false);
	// Kept for the callers that still make these calls; there is nothing to set up or free.
	static void InitFont() { }
	static void FreeFontObjects() { }
};

} // namespace orvel

// Digit fonts and big words (pictures subsystem): numbers drawn from strips of the ten
// digits stacked vertically, and short words from strips of the 26 letters, both held in
// the picture cache; at natural size or stretched, on the screen or into the back buffer.
// The tables are filled once at start-up, after the archives are registered.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvel {

class TJarvo_CachePicDB;

struct TDigitFont {
	std::int32_t PicIndex = 0;
	std::uint8_t Width = 0; // the strip's width
	std::uint8_t Height = 0; // one digit: the strip's height / 10 (/ 12 for "Num_MainInfo")
};

struct TWordFont {
	std::int32_t PicIndex = 0;
	std::uint8_t Width = 0;
	std::uint8_t Height = 0; // one letter: the strip's height / 26
	std::uint8_t UpperCase = 0;
};

// Fonts 1..17 and 1..6; entry 0 is never filled and draws nothing.
extern std::array<TDigitFont, 18> DigitFonts;
extern std::array<TWordFont, 7> WordFonts;

// Fill the tables from the picture cache (GetPicCache(), or the given cache).
void InitDigitFonts(TJarvo_CachePicDB *cache = nullptr);
void InitWordFonts(TJarvo_CachePicDB *cache = nullptr);

// Draws the decimal digits of |Value| with font Style in a cell layout 0..11 (11: the
// font's natural size); with UseLayout the number is centred on or ends at X as the
// layout says. A digit whose cell is not wholly on the screen is skipped.
void DrawNumber(std::int32_t X, std::int32_t Y, std::int32_t Value, std::uint8_t Style, std::uint8_t Layout,
    bool UseLayout, bool ToBuffer);
// The same with the font whose strip picture is named FontName exactly (case counts).
void DrawNumberText(std::int32_t X, std::int32_t Y, std::int32_t Value, std::string_view FontName, std::uint8_t Layout,
    bool UseLayout, bool ToBuffer);
// The font named FontName at its natural size, blended by Alpha (255 and above: plain).
void DrawNumberTextAlpha(
    std::int32_t X, std::int32_t Y, std::int32_t Value, std::string_view FontName, std::int32_t Alpha);
// The digits stretched to ScalePercent; with RightAlign the number ends at X.
void DrawNumberScaled(std::int32_t X, std::int32_t Y, std::int32_t Value, std::uint8_t Style,
    std::uint16_t ScalePercent, bool RightAlign, bool ToBuffer);
// By name; UseAltFont draws with "Num_YellowRed10_5" instead.
void DrawNumberTextScaled(std::int32_t X, std::int32_t Y, std::int32_t Value, std::string_view FontName,
    std::uint16_t ScalePercent, bool UseAltFont, bool RightAlign, bool ToBuffer);

// Draws the letters of Text with the colour of Style (1..6; others count as 1) and the
// strip of each letter's case, the pen moving (StepX, StepY) after every character;
// Centred centres the word on X, Y. Letters not wholly inside 800 x 600 are skipped.
void DrawBigWord(std::int32_t X, std::int32_t Y, std::string_view Text, std::uint8_t Style, float Scale,
    std::int32_t StepX, std::int32_t StepY, bool Centred, bool ToBuffer);
// The first word font whose strip picture is named FontName; 0 when none.
int FindWordFont(std::string_view FontName);
void DrawBigWordByName(std::int32_t X, std::int32_t Y, std::string_view Text, std::string_view FontName, float Scale,
    std::int32_t StepX, std::int32_t StepY, bool Centred, bool ToBuffer);

} // namespace orvel

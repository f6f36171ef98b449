// Floating text boxes (window and widget subsystem): a translucent rectangle with a blue
// frame and white text, kept on the screen, drawn on the main surface or on the separate
// chat window's surface. The plain forms place the box by its bottom-right corner and
// wrap at 40 characters; the extended forms place it by its top-left corner and wrap at
// a given number of characters.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/GfxTypes.h"

namespace orvel {

// Keeps a hint box on the screen, the rule of every hint of the elements and editors: a
// right edge past the screen width moves the box to end 2 pixels inside, a negative left
// moves it to start at 2, a negative top moves it 50 pixels down.
TRect KeepHintOnScreen(TRect Box);

// The box of the plain form for a text of N bytes whose bottom-right corner is X, Y,
// after it was kept on the screen (left, top, right, bottom; right and bottom exclusive).
TRect HintBoxRect(std::int32_t X, std::int32_t Y, std::int32_t N);
// The box of the extended form, kept inside the SurfaceWidth x SurfaceHeight surface it is
// drawn on.
TRect HintBoxRectEx(std::int32_t X, std::int32_t Y, std::int32_t N, std::int32_t CharsPerLine, std::int32_t LineHeight,
    std::int32_t SurfaceWidth, std::int32_t SurfaceHeight);

void DrawTextHintBox(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t Ignored1, TColor BackColor,
    std::int32_t Ignored2);
// As DrawTextHintBox on the separate chat window's surface, only while that window is shown.
void DrawTextHintBoxOnChatWindow(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t Ignored1,
    TColor BackColor, std::int32_t Ignored2);
void DrawTextHintBoxEx(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t CharsPerLine,
    std::int32_t LineHeight, std::int32_t Ignored1, TColor BackColor, std::int32_t Ignored2);
void DrawTextHintBoxOnChatWindowEx(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t CharsPerLine,
    std::int32_t LineHeight, std::int32_t Ignored1, TColor BackColor, std::int32_t Ignored2);

} // namespace orvel

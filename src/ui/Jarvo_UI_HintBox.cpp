// Floating text boxes on the main and the separate chat window's surfaces (window and
// widget subsystem).
#include "ui/Jarvo_UI_HintBox.h"

#include <algorithm>
#include <exception>

#include "ui/UiServices.h"

namespace orvel {

namespace {

constexpr std::int32_t HintPlainChars = 40;
constexpr std::int32_t HintPlainBottom = 570;

// The cap limits only the length used to size the box and keeps the cast exact; the text itself is
// drawn from the full view.
std::int32_t HintTextLength(std::string_view text)
{
	return static_cast<std::int32_t>(std::min<std::size_t>(text.size(), 65535));
}

void HintDrawBox(const UiSurface &surface, const TRect &box, TColor back, std::int32_t textWidth,
    std::int32_t lineHeight, std::int32_t textInset, std::string_view text)
{
	UiFillRectAlpha(surface, box.Left, box.Top, box.Width(), box.Height(), back, InfoBoxAlpha);
	// Right and Bottom are exclusive, so the frame's last pixels lie one before them.
	UiFrameRect(surface, box.Left, box.Top, box.Right - 1, box.Bottom - 1, 0xFF0000, 1);
	// UiTextBox takes no surface, unlike the two calls above; this object names it and has to live
	// until the text is drawn.
	FontTargetScope scope(surface);
	UiTextBox(box.Left + textInset, box.Top + textInset, 2, 0xFFFFFF, 0, textWidth, lineHeight, text);
}

void HintPlain(const UiSurface &surface, std::int32_t x, std::int32_t y, std::string_view text, TColor back)
{
	if (text.empty()) return;
	// 320 is 40 characters of 8 pixels. The text uses a line height of 16, while HintBoxRect
	// reserves 20 per row.
	HintDrawBox(surface, HintBoxRect(x, y, HintTextLength(text)), back, 320, 16, 3, text);
}

void HintExtended(const UiSurface &surface, std::int32_t x, std::int32_t y, std::string_view text,
    std::int32_t charsPerLine, std::int32_t lineHeight, TColor back)
{
	if (text.empty() || charsPerLine <= 0) return;
	// A failing draw never stops the frame.
	try {
		// A surface that reports no size is measured as the screen.
		const std::int32_t width = surface.Width > 0 ? surface.Width : ScreenWidth;
		const std::int32_t height = surface.Height > 0 ? surface.Height : ScreenHeight;
		const TRect box = HintBoxRectEx(x, y, HintTextLength(text), charsPerLine, lineHeight, width, height);
		HintDrawBox(surface, box, back, charsPerLine * 8, lineHeight, 3, text);
	} catch (const std::exception &) {
	} catch (...) {
	}
}

} // namespace

TRect KeepHintOnScreen(TRect Box)
{
	// The size is taken before any move, because Right and Bottom are not updated along with Left
	// and Top.
	const std::int32_t w = Box.Width(), h = Box.Height();
	if (Box.Right > ScreenWidth) Box.Left = ScreenWidth - 2 - w;
	// Tested after the right edge, so a box wider than the screen starts at 2 and runs over on the
	// right.
	if (Box.Left < 0) Box.Left = 2;
	if (Box.Top < 0) Box.Top += 50;
	return { Box.Left, Box.Top, Box.Left + w, Box.Top + h };
}

TRect HintBoxRect(std::int32_t X, std::int32_t Y, std::int32_t N)
{
	// A length of 85 gives 3 rows; an exact multiple gets one more, so 40 gives 2.
	const std::int32_t rows = N / HintPlainChars + 1;
	// Six pixels hold the 3 pixel inset on both sides: 85 characters make a box 326 wide and 64
	// high, 10 characters one 86 wide and 24 high.
	const std::int32_t w = std::min(N, HintPlainChars) * 8 + 6, h = rows * 20 + 4;
	TRect box = KeepHintOnScreen({ X - w, Y - h, X, Y });
	// The bottom limit comes last and moves the box up without changing its height, so it
	// overrides the top correction made before.
	if (box.Bottom > HintPlainBottom) box = { box.Left, HintPlainBottom - h, box.Right, HintPlainBottom };
	return box;
}

TRect HintBoxRectEx(std::int32_t X, std::int32_t Y, std::int32_t N, std::int32_t CharsPerLine, std::int32_t LineHeight,
    std::int32_t SurfaceWidth, std::int32_t SurfaceHeight)
{
	// Keeps the division below valid for callers that pass zero or less; HintExtended has already
	// refused such values.
	const std::int32_t cpl = std::max(CharsPerLine, 1);
	// With 50 characters, 20 per line and a line height of 16, the box is 166 wide and 3 * 16 + 4
	// = 52 high.
	const std::int32_t w = cpl * 8 + 6, h = (N / cpl + 1) * LineHeight + 4;
	std::int32_t left = X, top = Y;
	if (left + w > SurfaceWidth - 2) left = SurfaceWidth - 2 - w;
	if (left < 2) left = 2;
	if (top < 2) top = 2;
	// The order decides which edge wins: the bottom margin of 30 beats the top margin, while on
	// the other axis the left margin beats the right.
	if (top + h > SurfaceHeight - 30) top = SurfaceHeight - 30 - h;
	return { left, top, left + w, top + h };
}

void DrawTextHintBox(
    std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t, TColor BackColor, std::int32_t)
{
	HintPlain(MainSurface(), X, Y, Text, BackColor);
}

void DrawTextHintBoxOnChatWindow(
    std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t, TColor BackColor, std::int32_t)
{
	if (IsChatWindowShown()) HintPlain(ChatSurface(), X, Y, Text, BackColor);
}

void DrawTextHintBoxEx(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t CharsPerLine,
    std::int32_t LineHeight, std::int32_t, TColor BackColor, std::int32_t)
{
	HintExtended(MainSurface(), X, Y, Text, CharsPerLine, LineHeight, BackColor);
}

void DrawTextHintBoxOnChatWindowEx(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t CharsPerLine,
    std::int32_t LineHeight, std::int32_t, TColor BackColor, std::int32_t)
{
	// ChatSurface is asked for only while the window is shown, and outside the guard in
	// HintExtended, which covers just the sizing and drawing.
	if (IsChatWindowShown()) HintExtended(ChatSurface(), X, Y, Text, CharsPerLine, LineHeight, BackColor);
}

} // namespace orvel

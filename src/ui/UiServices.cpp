// The widget framework's services: surfaces, frame time, sounds, the null-safe picture
// and text helpers and the installed game hooks (window and widget subsystem).
#include "ui/UiServices.h"

#include <algorithm>

#include "base/Installed.h"
#include "gfx/Blit16.h"
#include "gfx/DrawFont.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/Kilpa_texmgr.h"

namespace orvel {

std::uint16_t ScreenWidth = 800;
std::uint16_t ScreenHeight = 600;

namespace {

UiSurface uiMainSurface;
UiSurface uiChatSurface;
bool uiChatShown = false;
std::uint32_t uiFrameTime = 0;
UiSoundPlayer uiSoundPlayer;
// A plain pointer: set by other units' static initialisers, it must be constant-initialised.
void (*uiSoundFallback)(std::string_view, std::uint32_t) = nullptr;
bool uiSoundReported = false;
base::Installed<UiGameHooks> uiHooks { "UiGameHooks" };

// The 16-bit fill routines are given a right and bottom edge that belong to the rectangle: x 10
// and width 5 give 10 to 14. A width of 0 would put the right edge before the left, so the callers
// refuse empty sizes first.
TRect UiInclusiveRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	return { x, y, x + w - 1, y + h - 1 };
}

} // namespace

// The surface description is stored by value and MainSurface returns a reference to the stored
// one, so a reference kept by a caller shows a later replacement too.
void SetMainSurface(const UiSurface &surface) { uiMainSurface = surface; }
const UiSurface &MainSurface() { return uiMainSurface; }
void SetChatSurface(const UiSurface &surface) { uiChatSurface = surface; }
const UiSurface &ChatSurface() { return uiChatSurface; }
void SetChatWindowShown(bool shown) { uiChatShown = shown; }
bool IsChatWindowShown() { return uiChatShown; }

std::uint32_t FrameTime() { return uiFrameTime; }
void SetFrameTime(std::uint32_t ms) { uiFrameTime = ms; }

void SetUiSoundPlayer(UiSoundPlayer player) { uiSoundPlayer = std::move(player); }
void SetUiSoundPlayerFallback(void (*player)(std::string_view, std::uint32_t)) { uiSoundFallback = player; }
// An installed player wins over the fallback whatever the order in which they were set, and
// setting an empty player brings the fallback back. With neither, the call is reported and no
// sound is played.
void PlayUiSound(std::string_view file, std::uint32_t delayMs)
{
	if (uiSoundPlayer) return uiSoundPlayer(file, delayMs);
	if (uiSoundFallback != nullptr) return uiSoundFallback(file, delayMs);
	base::ReportNothingInstalled("UiSoundPlayer", uiSoundReported);
}

UiGameHooks &UiHooks() { return uiHooks.Get(); }
void SetUiHooks(UiGameHooks *hooks) { uiHooks.Set(hooks); }
void SetUiHooksFallback(UiGameHooks *hooks) { uiHooks.SetFallback(hooks); }

// ---- Pictures

std::int32_t UiPicIndex(std::string_view name)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	// Without a picture cache the index is -1. The helpers below take a negative index as no
	// picture, so a caller may pass the result on unchecked.
	return cache != nullptr ? cache->GetPicIndex(name) : -1;
}

std::int32_t UiPicWidth(std::int32_t index)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	// A missing picture measures 0, so code that divides by this size or steps by it has to test
	// for that.
	return cache != nullptr && index >= 0 ? cache->GetPicWidth(index) : 0;
}

std::int32_t UiPicHeight(std::int32_t index)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	return cache != nullptr && index >= 0 ? cache->GetPicHeight(index) : 0;
}

bool UiPicOpaqueAt(std::int32_t index, std::int32_t x, std::int32_t y)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	// A missing picture is opaque nowhere.
	return cache != nullptr && index >= 0 && cache->IsOpaqueAt(index, x, y, 0);
}

void UiDrawPic(std::int32_t index, std::int32_t x, std::int32_t y)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache != nullptr && index >= 0) cache->DrawPic(index, x, y, true, 0);
}

void UiDrawPicPart(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t sx, std::int32_t sy,
    std::int32_t sw, std::int32_t sh)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr || index < 0 || sw <= 0 || sh <= 0) return;
	// Here the right and bottom edges lie just outside the part, unlike the inclusive rectangles
	// of the fills.
	cache->DrawPicRect(index, x, y, TRect { sx, sy, sx + sw, sy + sh }, true, 0);
}

void UiStretchPic(std::int32_t index, const TRect &dest, const TRect &src)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache != nullptr && index >= 0) cache->StretchDrawPic(index, dest, src, true, 0);
}

void DrawPicTiled(const TRect &rect, std::int32_t index)
{
	const std::int32_t pw = UiPicWidth(index), ph = UiPicHeight(index);
	// Without the size test a picture of width or height 0 would never advance the loops.
	if (index < 0 || pw <= 0 || ph <= 0) return;
	for (std::int32_t y = rect.Top; y < rect.Bottom; y += ph) {
		// Tiles at the far edges are cut, not scaled: a width of 100 filled with a picture 32 wide
		// takes three whole tiles and a strip of 4.
		const std::int32_t h = std::min(ph, rect.Bottom - y);
		for (std::int32_t x = rect.Left; x < rect.Right; x += pw)
			UiDrawPicPart(index, x, y, 0, 0, std::min(pw, rect.Right - x), h);
	}
}

void UiLoadSkinFolder(std::string_view folder)
{
	if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadSkinFolder(folder, 0);
}

// ---- Fills

void UiFillRect(const UiSurface &s, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, TColor color)
{
	if (!s.Usable() || w <= 0 || h <= 0) return;
	TRect r = UiInclusiveRect(x, y, w, h);
	FillRect16(s.Width, s.Height, s.Bits, r, color);
}

void UiBlendRectHalf(const UiSurface &s, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, TColor color)
{
	if (!s.Usable() || w <= 0 || h <= 0) return;
	TRect r = UiInclusiveRect(x, y, w, h);
	BlendRectHalf16(s.Width, s.Height, s.Bits, r, color);
}

void UiFillRectAlpha(const UiSurface &s, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, TColor color,
    std::uint8_t alpha)
{
	if (!s.Usable() || w <= 0 || h <= 0) return;
	// The row length is given in bytes, two for each pixel, so the surface's rows must follow one
	// another without padding. This routine takes position and size directly, so no inclusive
	// rectangle is made.
	FillRectAlpha16(s.Width, s.Height, s.Bits, s.Width * 2, x, y, w, h, ColorToARGB(alpha, color), false);
}

// Takes edges, not a size, and hands them on unchanged; a caller that has a width must work out
// the right edge itself.
void UiFrameRect(const UiSurface &s, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
    TColor color, std::uint16_t lineWidth)
{
	if (!s.Usable()) return;
	TRect r { left, top, right, bottom };
	FrameRect16(s.Width, s.Height, s.Bits, r, color, lineWidth);
}

// ---- Text

void UiTextBox(std::int32_t x, std::int32_t y, std::int32_t style, TColor color, TColor color2, std::int32_t width,
    std::int32_t lineHeight, std::string_view text)
{
	TKilpa_Chinese::DrawTextBox(x, y, style, color, color2, width, lineHeight, text);
}

void UiTextLine(std::int32_t x, std::int32_t y, std::int32_t style, TColor color, TColor color2, std::string_view text)
{
	// The style is narrowed to one byte here and in UiBigText, so only its low eight bits count;
	// UiTextBox passes it whole.
	TKilpa_Chinese::DrawTextLine(x, y, static_cast<std::uint8_t>(style), color, color2, 0, 0, text);
}

void UiBigText(std::int32_t x, std::int32_t y, std::int32_t style, TColor color, TColor color2, std::int32_t width,
    std::int32_t lineHeight, std::string_view text)
{
	TKilpa_Chinese::DrawBigText(x, y, static_cast<std::uint8_t>(style), color, color2, width, lineHeight, text);
}

// Points the shared font at another surface for the life of this object. Scopes may be nested as
// long as they end in reverse order, since each one puts back the target it found.
FontTargetScope::FontTargetScope(const UiSurface &surface)
{
	TDrawFont *font = DrawFontInstance();
	// With no font or an unusable surface the scope does nothing, and text keeps going to the
	// present target.
	if (font == nullptr || !surface.Usable()) return;
	active_ = true;
	// The old target must be read before SetTarget replaces it.
	width_ = font->Width;
	height_ = font->Height;
	bits_ = font->Bits;
	font->SetTarget(surface.Width, surface.Height, surface.Bits);
}

FontTargetScope::~FontTargetScope()
{
	// An inactive scope saved nothing, so it must not restore anything.
	if (!active_) return;
	// The font is fetched again, not remembered, so a font that has gone in the meantime is simply
	// skipped.
	if (TDrawFont *font = DrawFontInstance()) font->SetTarget(width_, height_, bits_);
}

} // namespace orvel

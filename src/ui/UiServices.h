// What the widget framework (window and widget subsystem) needs of the program around it:
// the drawing surfaces of the main and the separate chat window, the frame time, the click
// sounds, the picture cache and text renderer through a few null-safe helpers, and one
// interface of game questions and hover hooks that the shell fills in. Everything has a
// harmless default, so a widget tree runs in tests with nothing set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "gfx/GfxTypes.h"
#include "ui/UiFwd.h"

namespace orvel {

// A point in screen pixels.
struct TPoint {
	std::int32_t X = 0;
	std::int32_t Y = 0;
	constexpr bool operator==(const TPoint &) const = default;
};

// The program-wide screen size (800 by 600, or 1024 by 748 after the main window's screen
// size switch), used for centring and for keeping windows on screen.
extern std::uint16_t ScreenWidth;
extern std::uint16_t ScreenHeight;
// The alpha of the hint boxes.
inline constexpr std::uint8_t InfoBoxAlpha = 200;

// Click sounds of the framework (game names under the program folder).
inline constexpr std::string_view PressSoundFile = "sound\\wav0151.wav";
inline constexpr std::string_view ReleaseSoundFile = "sound\\wav0154.wav";
// The press sound follows the press by this much; it is queued, never waited for.
inline constexpr std::uint32_t PressSoundDelayMs = 50;

// A 16-bit back buffer: Width x Height RGB565 pixels, pitch Width x 2.
struct UiSurface {
	std::uint16_t *Bits = nullptr;
	std::int32_t Width = 0;
	std::int32_t Height = 0;
	bool Usable() const { return Bits != nullptr && Width > 0 && Height > 0; }
};

// The main window's drawing surface (every window of the main handler draws on it).
void SetMainSurface(const UiSurface &surface);
const UiSurface &MainSurface();
// The separate chat window's surface and whether that window is shown.
void SetChatSurface(const UiSurface &surface);
const UiSurface &ChatSurface();
void SetChatWindowShown(bool shown);
bool IsChatWindowShown();

// The millisecond time the main loop stores once per frame, before the widget passes.
std::uint32_t FrameTime();
void SetFrameTime(std::uint32_t ms);

// Plays a sound effect by game name after DelayMs (the shell's player queues the delay on
// the main loop's clock).
using UiSoundPlayer = std::function<void(std::string_view file, std::uint32_t delayMs)>;
// The click sounds' player, installed at start-up; an empty one uninstalls it. A sound with
// no player installed (and no fallback) is a wiring fault, never silence.
void SetUiSoundPlayer(UiSoundPlayer player);
void SetUiSoundPlayerFallback(void (*player)(std::string_view file, std::uint32_t delayMs));
void PlayUiSound(std::string_view file, std::uint32_t delayMs = 0);

// ---- Pictures and text, through the program's picture cache and font (nothing happens
// while either is missing). Picture source parts are given as left, top, width, height.

std::int32_t UiPicIndex(std::string_view name);
std::int32_t UiPicWidth(std::int32_t index);
std::int32_t UiPicHeight(std::int32_t index);
// The picture's pixel at X, Y differs from black; false for -1 or outside the picture.
bool UiPicOpaqueAt(std::int32_t index, std::int32_t x, std::int32_t y);
// Whole picture at X, Y with black transparent.
void UiDrawPic(std::int32_t index, std::int32_t x, std::int32_t y);
// The part (sx, sy, sw, sh) with its top-left at X, Y, black transparent; empty parts draw nothing.
void UiDrawPicPart(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t sx, std::int32_t sy,
    std::int32_t sw, std::int32_t sh);
// The part Src (exclusive edges) stretched into Dest (exclusive edges), black transparent.
void UiStretchPic(std::int32_t index, const TRect &dest, const TRect &src);
// Fills Rect (exclusive edges) with the picture repeated from its top-left corner: whole
// tiles, then clipped tiles along the right and bottom edges; nothing for -1.
void DrawPicTiled(const TRect &rect, std::int32_t index);
// Loads every picture of a skin folder again, replacing the cached ones.
void UiLoadSkinFolder(std::string_view folder);

// Fills and frames on a surface; rectangles are given by left, top, width and height.
void UiFillRect(const UiSurface &s, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, TColor color);
void UiBlendRectHalf(const UiSurface &s, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, TColor color);
void UiFillRectAlpha(const UiSurface &s, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, TColor color,
    std::uint8_t alpha);
// A frame LineWidth pixels thick inside the rectangle whose inclusive corners are given.
void UiFrameRect(const UiSurface &s, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
    TColor color, std::uint16_t lineWidth);

// The text entry points of the font, drawing on the main surface unless a FontTargetScope
// points them at another surface.
void UiTextBox(std::int32_t x, std::int32_t y, std::int32_t style, TColor color, TColor color2, std::int32_t width,
    std::int32_t lineHeight, std::string_view text);
void UiTextLine(std::int32_t x, std::int32_t y, std::int32_t style, TColor color, TColor color2, std::string_view text);
void UiBigText(std::int32_t x, std::int32_t y, std::int32_t style, TColor color, TColor color2, std::int32_t width,
    std::int32_t lineHeight, std::string_view text);

// Points the font at another surface for its lifetime, then back.
class FontTargetScope {
public:
	explicit FontTargetScope(const UiSurface &surface);
	~FontTargetScope();
	FontTargetScope(const FontTargetScope &) = delete;
	FontTargetScope &operator=(const FontTargetScope &) = delete;

private:
	bool active_ = false;
	std::int32_t width_ = 0, height_ = 0;
	std::uint16_t *bits_ = nullptr;
};

// Where a text list's row dragged out of the list starts (the item windows' drag item).
struct ListDragStart {
	TJarvo_SelectText *Source = nullptr;
	std::int32_t Row = -1;
	std::int32_t PicIndex = -1;
	std::int32_t ItemNo = 0;
	std::int32_t Left = 0, Top = 0, Width = 24, Height = 24;
	TRect SrcRect { 0, 0, 24, 24 };
	TPoint PickOffset { 12, 12 };
};

// What the framework asks of the game and tells it. The client's answers are the shell's
// (src/wiring/ui), installed with SetUiHooks at start-up; a call with none installed is a
// wiring fault and stops (tests install a neutral fallback of their own).
class UiGameHooks {
public:
	virtual ~UiGameHooks() = default;

	// ---- Game state.
	// The connection's in-game flag.
	virtual bool InGame() const = 0;
	// The character manager's ready flag (the cursor follows elements only once it is set).
	virtual bool WorldReady() const = 0;
	// The main loop's hold-to-walk flag.
	virtual bool HoldToWalk() const = 0;
	// The pointer is over the character figure of the equipment or status window.
	virtual bool PointerOverShownFigure() const = 0;
	// The map number the local player stands on.
	virtual std::uint16_t PlayerMapNumber() const = 0;
	// The inventory's swallow-next-release flag: true (and cleared) when it was set.
	virtual bool TakeSwallowedRelease() = 0;
	// The amount text of the auto-play sliders ("850(70%)").
	virtual std::string StatPercentText(std::int32_t kind, std::int32_t percent) const = 0;

	// ---- Drags (notices go to the notice box, ShowNoticeText).
	virtual void StartListDrag(const ListDragStart &drag) = 0;

	// ---- The separate chat window's windows.
	// The window is one that the separate chat window hosts (hints go to its surface).
	virtual bool IsChatHostedWindow(const TJarvo_GrBasic *window) const = 0;
	// The element is the panel of the separate chat window's input bar.
	virtual bool IsChatInputPanel(const TJarvo_GrBasic *element) const = 0;
	// The element draws no hint of its own (the utensil stall window's own element).
	virtual bool HintSuppressed(const TJarvo_GrBasic &element) const = 0;

	// ---- Hover work of the window handler, once per frame.
	virtual void SetPointerOverInterface(bool over) = 0;
	virtual bool PopInfoVisible() const = 0;
	virtual TPoint PopInfoPosition() const = 0;
	virtual void HidePopInfo() = 0;
	// The equipment window is visible with its item-preview flag set (the pop-up stays).
	virtual bool EquipPreviewHeld() const = 0;
	virtual void HideSkillInfo() = 0;
	virtual void ShowTreeLineInfo(TZello_TreeList &list) = 0;
	// After the hover work, with the element under the pointer (nullptr over the map).
	virtual void HoverFrameDone(TJarvo_GrBasic *under) = 0;

	// ---- Extra steps of the input router for the map objects and menus of other subsystems.
	// Before a press is delivered (closes context menus).
	virtual void BeforePress(TJarvo_HInputDevice &router) = 0;
	virtual void AfterRightPress(TJarvo_HInputDevice &router, std::uint8_t shift, std::int32_t x, std::int32_t y) = 0;
	virtual void AfterRightRelease(TJarvo_HInputDevice &router, std::uint8_t shift, std::int32_t x, std::int32_t y) = 0;
};

// The hooks in use: the installed ones, else the fallback; with neither, a wiring fault.
UiGameHooks &UiHooks();
// nullptr uninstalls them.
void SetUiHooks(UiGameHooks *hooks);
// What answers while nothing is installed (tests only; the client sets none).
void SetUiHooksFallback(UiGameHooks *hooks);

} // namespace orvel

// The minigame manager TSportManage (minigames; global SportManage): the server's 57/1
// starts a numbered game, 57/2 ends it. The manager hides the head-up display, makes the
// game from the row its number registered, opens the start window, hands the frame hooks
// and the input to the game and sends its one-byte result back; at the end it frees the
// game and restores the display, the map windows, the map's music and the cursor.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "minigames/Yorva_TPic.h"

namespace orvel {

// The start message's values: W is body bytes 3..4, B5 and B6 bytes 5 and 6; game 24 reads
// W1 (3..4) and W2 (5..6).
struct SportStart {
	std::uint8_t Game = 0;
	std::uint16_t W = 0;
	std::uint8_t B5 = 0, B6 = 0;
	std::uint16_t W1 = 0, W2 = 0;
};

// The start window's look for a game: its explanation picture and place, then its Start,
// Leave and close buttons (positions inside the window). A centred window ignores Left and
// Top and stands in the middle of the screen.
struct SportStartLayout {
	std::string Picture {};
	std::int32_t Left = 215, Top = 60, Width = 409, Height = 525;
	bool Centred = false;
	std::int32_t StartLeft = 123, LeaveLeft = 204, ButtonTop = 483, ButtonWidth = 67, ButtonHeight = 25;
	std::string StartPicture = "btn_Start_1", LeavePicture = "btn_Leave_1";
	std::string CrossPicture = "btn_close_s_1";
	std::int32_t CrossLeft = 366, CrossTop = 23, CrossWidth = 17, CrossHeight = 17;
};

// The start window's shapes that several games share.
// Start and Leave of 56x20 at 119 and 234, the cross of 18x18 at 359,26.
inline SportStartLayout SportWideButtonsLayout(std::string picture, std::int32_t buttonTop)
{
	return { .Picture = std::move(picture),
		.StartLeft = 119,
		.LeaveLeft = 234,
		.ButtonTop = buttonTop,
		.ButtonWidth = 56,
		.ButtonHeight = 20,
		.CrossLeft = 359,
		.CrossTop = 26,
		.CrossWidth = 18,
		.CrossHeight = 18 };
}
// The machines' explanation in the middle of the screen.
inline SportStartLayout SportCentredLayout(std::string picture, std::int32_t crossTop)
{
	return { .Picture = std::move(picture), .Width = 388, .Height = 512, .Centred = true, .CrossTop = crossTop };
}
// 388x512 at 206,59.
inline SportStartLayout SportSmallLayout(std::string picture)
{
	return { .Picture = std::move(picture), .Left = 206, .Top = 59, .Width = 388, .Height = 512 };
}
// 388x512 at 215,60 with the cross of 18x18 at 366,24.
inline SportStartLayout SportNarrowLayout(std::string picture)
{
	return {
		.Picture = std::move(picture), .Width = 388, .Height = 512, .CrossTop = 24, .CrossWidth = 18, .CrossHeight = 18
	};
}

// The half-price event flags a price text follows.
enum SportHalfPrice : std::uint8_t {
	kHalfPriceMiniGames = 1,
	kHalfPriceWheel = 2,
	kHalfPriceEggMachine = 4,
	kHalfPriceNewEggMachine = 8,
};

// A number printed on the explanation picture: Half while one of the HalfWhen flags is set,
// else Full; or, with Picture set, that picture instead of a text.
struct SportStartText {
	std::string Full {}, Half {};
	std::uint8_t HalfWhen = 0;
	std::int32_t X = 0, Y = 0;
	bool WindowRelative = false;
	std::int32_t BoxWidth = 24;
	std::uint32_t Colour = 0, Colour2 = 0; // red in the low byte
	std::uint8_t Style = 0;
	std::string Picture {};
};

// The text a price shows under the flags set.
inline const std::string &SportPriceText(const SportStartText &text, std::uint8_t flags)
{
	return (flags & text.HalfWhen) != 0 ? text.Half : text.Full;
}

inline constexpr std::uint32_t kSportRed = 0x0000FF, kSportBlue = 0xFF0000, kSportYellow = 0x00FFFF,
				 kSportWhite = 0xFFFFFF;

class TBaseSport;

// A layout and texts that do not depend on the game's state.
inline std::function<std::optional<SportStartLayout>(const TBaseSport *)> SportFixedLayout(SportStartLayout look)
{
	return [look](const TBaseSport *) { return std::optional<SportStartLayout>(look); };
}
inline std::function<std::vector<SportStartText>(const TBaseSport *)> SportFixedTexts(std::vector<SportStartText> texts)
{
	return [texts](const TBaseSport *) { return texts; };
}

// The explain window's exit button for a game: a picture of three state frames and its
// screen place.
struct SportExitButton {
	std::string Picture {};
	std::int32_t Left = 0, Top = 0;
};

// A game number's row: how it is made, what the start window's buttons do for it, what the
// end hides, and which of its routines the hooks and the input reach. Empty routines are
// the rows' dashes.
struct SportRow {
	std::function<std::unique_ptr<TBaseSport>(const SportStart &)> create;
	std::function<void(TBaseSport &, const SportStart &)> setup;
	// The start window's number; the game's own when empty.
	std::function<std::uint8_t(const SportStart &)> startWindow;
	bool stopsMusic = false;
	// A start while the game runs makes a fresh object in place of the old one.
	bool replacesRunning = false;
	std::vector<std::string> hiddenAtEnd; // window globals
	// Whether the end hides the start window and the explain window besides.
	bool endHidesStart = true, endHidesExplain = true;
	std::function<void(TBaseSport &)> startButton, leave;
	// The start window: the layout for the game (none keeps the last one; an empty function
	// changes only the number), whether the window hides at once, and the texts it prints.
	std::function<std::optional<SportStartLayout>(const TBaseSport *)> startLayout;
	bool startWindowHidden = false;
	std::function<std::vector<SportStartText>(const TBaseSport *)> startTexts;
	// A window that must exist, besides the object, for the start window's buttons to act.
	std::string buttonsNeedWindow;
	// The explain window: the exit button's look and its action; most games' exit hides
	// the explain window first.
	std::optional<SportExitButton> exitButton;
	std::function<void(TBaseSport &)> exit;
	bool exitKeepsExplain = false;
	std::function<void(TBaseSport &, std::uint8_t, std::uint8_t, std::int32_t, std::int32_t)> mouseDown, mouseUp;
	std::function<void(TBaseSport &, std::uint8_t, std::int32_t, std::int32_t)> mouseMove;
	std::function<void(TBaseSport &, std::uint16_t, std::uint8_t)> keyDown, keyUp;
	std::function<void(TBaseSport &, std::uint16_t)> steerKey;
	std::function<void(TBaseSport &)> click, dblClick, update, draw, drawOver;
	// The game's own message of kind 57, body from the sub-code byte on.
	std::function<void(TBaseSport &, std::span<const std::uint8_t>)> receive;
	// The game's state in the state dump.
	std::function<std::string(const TBaseSport &)> describe;
	// A start-window number of another game: its buttons act on that game's object.
	std::uint8_t objectOf = 0;
};

// Game numbers 1..45; a number with nothing registered acts as one without a row.
class SportRegistry {
public:
	static constexpr int kLastGame = 45;
	void Register(std::uint8_t game, SportRow row);
	const SportRow *Find(std::uint8_t game) const;

private:
	std::array<std::unique_ptr<SportRow>, kLastGame + 1> rows_ {};
};

// The routine of a game class as a row's routine.
template <class T> std::function<void(TBaseSport &)> SportCall(void (T::*routine)())
{
	return [routine](TBaseSport &game) { (static_cast<T &>(game).*routine)(); };
}

// The drawing surface's button codes.
inline constexpr std::uint8_t kSportLeftButton = 0;

// The base's mouse operations (a game's overrides) as a row's routines.
inline auto SportMouseDown()
{
	return [](TBaseSport &g, std::uint8_t b, std::uint8_t s, std::int32_t x, std::int32_t y) { g.MouseDown(b, s, x, y); };
}
inline auto SportMouseUp()
{
	return [](TBaseSport &g, std::uint8_t b, std::uint8_t s, std::int32_t x, std::int32_t y) { g.MouseUp(b, s, x, y); };
}
inline auto SportMouseMove()
{
	return [](TBaseSport &g, std::uint8_t s, std::int32_t x, std::int32_t y) { g.MouseMove(s, x, y); };
}

class TSportManage {
public:
	TSportManage() = default;
	~TSportManage();
	TSportManage(const TSportManage &) = delete;
	TSportManage &operator=(const TSportManage &) = delete;

	std::uint8_t GameNo = 0;
	std::uint8_t Result = 0;

	SportRegistry &Games() { return games_; }
	const SportRegistry &Games() const { return games_; }

	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y);
	void MouseUp(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y);
	void MouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y);
	void KeyDown(std::uint16_t Key, std::uint8_t Shift);
	void KeyUp(std::uint16_t Key, std::uint8_t Shift);
	void Click();
	void DblClick();
	void SteerKey(std::uint16_t Key);
	// Body from the kind byte on.
	void StartSport(std::span<const std::uint8_t> Body);
	// The running game freed without its end (the client's teardown: the windows its end
	// would show are going).
	void DropGame();
	void EndSport();
	void SendResult(std::uint8_t AResult);
	void UpdateGame();
	void DrawGame();
	void DrawGameOver();

	// The start window's buttons for the number it was opened with: start hands over to
	// the game, leave and close call the game's leave routine. True when the action ran
	// (the game's object, and the window its row needs, exist).
	bool StartButton(std::uint8_t number);
	// A game's own message (57/12, 57/13) to the game's object; nothing while it does not exist.
	void PassMessage(std::uint8_t game, std::span<const std::uint8_t> Body);
	bool LeaveButton(std::uint8_t number);
	// The explain window's exit button: the game's exit action, while its object exists.
	void ExitButton(std::uint8_t number);

	// The object of a game number; nullptr while it does not exist.
	TBaseSport *Game(std::uint8_t game) const;
	// The state dump's line: the running game's number, the last result and the game's
	// own state (as the game describes it).
	std::string Describe() const;
	template <class T> T *GameAs(std::uint8_t game) const { return dynamic_cast<T *>(Game(game)); }

private:
	const SportRow *RunningRow(TBaseSport *&game) const;
	void HideDisplay(SportHost &host);
	void FreeGame(std::uint8_t game);

	SportRegistry games_;
	std::map<std::uint8_t, std::unique_ptr<TBaseSport>> objects_;
};

extern TSportManage *SportManage;

// The running game's number, 0 while none runs (or before the manager exists).
inline std::uint8_t SportGameNo() { return SportManage != nullptr ? SportManage->GameNo : 0; }

// The head-up windows hidden at the start and shown at the end (group A), and those hidden
// at the start only (group B).
extern const std::array<std::string_view, 7> kSportHudWindows;
extern const std::array<std::string_view, 8> kSportHiddenWindows;

} // namespace orvel

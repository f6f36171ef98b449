// The mouse pointer (window and widget subsystem): the pointer state TfMouse/TMouseInfo,
// whose kinds the window handler and the features set, and the cursor set TGormi_Cursor,
// which loads the animated cursors of the game folder under their kind numbers, picks the
// kind to show every frame and draws it on the back buffer. Also the inn's rest scene,
// UpdateSleepMark, drawn every frame while the inn window's rest flag is set.
#pragma once

#include <cstdint>
#include <map>

#include "ui/AniCursor.h"
#include "ui/UiServices.h"

namespace orvel {

// The main window's pointer state (the shell's walking gate fMouse and the cursor state
// below share it): last position, a button held on the drawing surface, the shift state
// and time of the last press.
class TfMouse {
public:
	virtual ~TfMouse() = default;

	// True when a button is held (or the game's hold-to-walk is on, UiGameHooks) and more
	// than N ms, rounded, have passed since PressTime; PressTime then moves to now.
	bool Elapsed(std::int32_t N);

	std::int32_t X = 0;
	std::int32_t Y = 0;
	std::uint8_t Pressed = 0;
	double PressTime = 0; // date-time of the press, then of the last walk step
	std::uint16_t Shift = 0;
	std::int32_t RightPointX = 0; // last right press in battle
	std::int32_t RightPointY = 0;
};

class TMouseInfo : public TfMouse {
public:
	std::int32_t BaseKind = 0; // chosen by the features
	std::int32_t HoverKind = 0; // of the element under the pointer
	std::uint8_t OverElement = 0;

	// Kind -1 keeps the base kind; either way the pointer is no longer over an element.
	void SetCursorKind(std::int32_t Kind);
	// Kind -1 keeps the hover kind; either way the pointer is over an element.
	void SetHoverCursor(std::int32_t Kind);
};

// Kind and file of every cursor, in loading order.
struct TCursorFile {
	std::int32_t Kind;
	const char *File;
};
inline constexpr TCursorFile CursorFiles[] = {
	{ 12, "cursor\\cursor1.ani" },
	{ 1, "cursor\\cursor3.ani" },
	{ 2, "cursor\\cursor4.ani" },
	{ 3, "cursor\\cursor5.ani" },
	{ 4, "cursor\\cursor11.ani" },
	{ 5, "cursor\\cursor4.ani" },
	{ 6, "cursor\\cursor3.ani" },
	{ 7, "cursor\\cursor6.ani" },
	{ 8, "cursor\\cursor8.ani" },
	{ 9, "cursor\\cursor2.ani" },
	{ 10, "cursor\\cursor9.ani" },
	{ 11, "cursor\\cursor10.ani" },
	{ 13, "cursor\\cursor12.ani" },
	{ 14, "cursor\\cursor13.ani" },
	{ 15, "cursor\\cursor14.ani" },
	{ 16, "cursor\\cursor15.ani" },
	{ 20, "cursor\\cursor16.ani" },
	{ 17, "cursor\\cursor17.ani" },
	{ 18, "cursor\\cursor18.ani" },
	{ 19, "cursor\\cursor19.ani" },
	{ 99, "cursor\\cursor99.ani" },
};

class TGormi_Cursor {
public:
	// Loads the cursors; Mouse is the pointer state it follows (may be set later).
	explicit TGormi_Cursor(TMouseInfo *AMouse = nullptr);

	std::int32_t CurrentKind = 0;
	TMouseInfo *Mouse = nullptr;

	// Reads every file of the table; a missing or damaged file leaves its kind without a cursor.
	void LoadCursors();
	~TGormi_Cursor();
	TGormi_Cursor(const TGormi_Cursor &) = delete;
	TGormi_Cursor &operator=(const TGormi_Cursor &) = delete;
	// Kind 0 stands for the default pointer: 9 while walking by holding the button, else 12.
	void SetCursor(std::int32_t Kind);
	// Shows CurrentKind again (every frame).
	void ApplyCursor();
	// Once per frame: the kind the pointer state asks for.
	void Update();
	// Draws the shown kind's current frame with its hot spot on the pointer; false when that
	// kind has no cursor (the platform's arrow should then be shown).
	bool Draw(const UiSurface &Surface, std::int32_t X, std::int32_t Y);
	bool HasCursor(std::int32_t Kind) const { return cursors_.count(Kind) != 0; }

private:
	std::map<std::int32_t, TAniCursor> cursors_;
	std::int32_t shownKind_ = -1;
	std::uint32_t shownSince_ = 0;
};

// What the inn's rest scene needs of the item table and the characters.
class TSleepSceneHost {
public:
	virtual ~TSleepSceneHost() = default;
	// The bed's picture (item 39011) and the part of it drawn (inclusive corners).
	virtual bool BedPicture(std::int32_t &PicIndex, TRect &Rect) = 0;
	// Dresses the shared display figure as the local player asleep, placed at (X, Y).
	virtual void PlaceSleeper(std::int32_t X, std::int32_t Y) = 0;
	virtual void DrawSleeper() = 0;
	// The screen x of the second shared display figure.
	virtual std::int32_t SecondFigureX() const = 0;
};

// The rest scene's animation: five frames of "SleepZ" at 300 ms each.
struct TSleepMarkState {
	std::uint32_t Stored = 0;
	std::uint32_t Interval = 0;
	std::uint8_t Frame = 0;
	std::int32_t SleepZIndex = -1;
};
TSleepMarkState &SleepMarkState();
void UpdateSleepMark(TSleepSceneHost &Host, const UiSurface &Surface);

} // namespace orvel

// The pointer state, the cursor set and the inn's rest scene (window and widget subsystem).
#include "ui/Gormi_Cursor.h"

#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "platform/Files.h"

namespace orvel {

bool TfMouse::Elapsed(std::int32_t N)
{
	// Without a held button or hold-to-walk the call leaves PressTime untouched.
	if (Pressed == 0 && !UiHooks().HoldToWalk()) return false;
	// More than N whole milliseconds: at least N + 1.
	if (!IsTimeElapsedMs(static_cast<std::int64_t>(N) + 1, PressTime)) return false;
	// Only a successful call restarts the wait. A refused one keeps the old time, so polling every
	// frame still reaches the limit.
	PressTime = platform::Now();
	return true;
}

void TMouseInfo::SetCursorKind(std::int32_t Kind)
{
	if (Kind != -1) BaseKind = Kind;
	OverElement = 0;
}

void TMouseInfo::SetHoverCursor(std::int32_t Kind)
{
	if (Kind != -1) HoverKind = Kind;
	OverElement = 1;
}

TGormi_Cursor::TGormi_Cursor(TMouseInfo *AMouse)
    : Mouse(AMouse)
{
	LoadCursors();
	CurrentKind = 0;
}

// The frame journal holds draws of the cursor frames: it hears when they change.
TGormi_Cursor::~TGormi_Cursor() { TheFrameJournal().SourcesChanged(); }

void TGormi_Cursor::LoadCursors()
{
	// Recorded draws refer to the frames by reference, so the journal must hear of the change
	// before the loop replaces them.
	TheFrameJournal().SourcesChanged();
	for (const TCursorFile &entry : CursorFiles) {
		const auto bytes = platform::TryReadGameFile(entry.File);
		if (!bytes) continue;
		// A file that fails to read or parse leaves the kind's entry as it was, so a repeated load
		// keeps the earlier cursor.
		if (auto cursor = ReadAniCursor(*bytes)) cursors_[entry.Kind] = std::move(*cursor);
	}
}

void TGormi_Cursor::SetCursor(std::int32_t Kind)
{
	// Once kind 0 has become 9 or 12, another request for 0 differs from CurrentKind and is
	// resolved again, so the pointer follows a change of hold-to-walk. ApplyCursor's own check
	// keeps that from restarting the animation.
	if (Kind == CurrentKind) return;
	CurrentKind = Kind == 0 ? (UiHooks().HoldToWalk() ? 9 : 12) : Kind;
	ApplyCursor();
}

void TGormi_Cursor::ApplyCursor()
{
	if (shownKind_ == CurrentKind) return;
	shownKind_ = CurrentKind;
	shownSince_ = platform::TickCount(); // a new kind starts its animation from the first step
}

void TGormi_Cursor::Update()
{
	// Runs before the early returns, so a CurrentKind written from outside is shown even during a
	// drag.
	ApplyCursor();
	if (Mouse == nullptr || Mouse->Pressed != 0) return; // no change during a click or drag
	if (UiHooks().InGame() && !UiHooks().WorldReady()) return;
	if (Mouse->OverElement == 0) {
		SetCursor(Mouse->BaseKind);
	} else if (Mouse->BaseKind == 7 && UiHooks().PointerOverShownFigure()) {
		// Base kind 7 outranks the element's hover kind while the pointer is over a shown figure.
		SetCursor(Mouse->BaseKind);
	} else {
		SetCursor(Mouse->HoverKind);
	}
}

bool TGormi_Cursor::Draw(const UiSurface &Surface, std::int32_t X, std::int32_t Y)
{
	auto it = cursors_.find(shownKind_);
	if (it == cursors_.end()) return false;
	const TAniFrame &frame = it->second.FrameAt(platform::TicksSince(platform::TickCount(), shownSince_));
	// The bounds are the frame's rectangle after the hot spot shift: pointer (100, 50) with hot
	// spot (4, 2) starts at (96, 48). The recorded draw keeps a reference to the frame, which must
	// stay alive until it is replayed. When the journal declines, the frame is drawn at once
	// below.
	if (Surface.Usable()
	    && JournalTake(
	        JournalOp::Cursor,
	        TheFrameJournal().Bounds(Surface.Bits, Surface.Width,
	            JournalRect::Placed(
	                std::int64_t { X } - frame.HotX, std::int64_t { Y } - frame.HotY, frame.Width, frame.Height)),
	        Surface.Bits, nullptr, true,
	        [&] { return [Surface, &frame, X, Y] { DrawAniFrame(Surface, frame, X, Y); }; }, Surface.Bits,
	        Surface.Width, Surface.Height, &frame, X, Y))
		return true;
	DrawAniFrame(Surface, frame, X, Y);
	return true;
}

// ---- The inn's rest scene

TSleepMarkState &SleepMarkState()
{
	static TSleepMarkState state;
	return state;
}

void UpdateSleepMark(TSleepSceneHost &Host, const UiSurface &Surface)
{
	TSleepMarkState &s = SleepMarkState();
	const std::uint32_t now = platform::TickCount();
	// Interval starts at 0, so the first call steps at once, from frame 0 to 1. A long gap still
	// advances a single frame.
	if (platform::TicksSince(now, s.Stored) >= s.Interval) {
		s.Stored = now;
		s.Interval = 300;
		s.Frame = static_cast<std::uint8_t>((s.Frame + 1) % 5);
	}
	std::int32_t bed = -1;
	TRect rect;
	const bool haveBed = Host.BedPicture(bed, rect);
	// The corners are inclusive, hence the + 1: 0 to 99 is 100 pixels.
	const std::int32_t rw = rect.Right - rect.Left + 1, rh = rect.Bottom - rect.Top + 1;
	Host.PlaceSleeper(Surface.Width / 2, Surface.Height / 2 - 10);
	if (haveBed) UiDrawPicPart(bed, (Surface.Width - rw) / 2, (Surface.Height - rh) / 2, rect.Left, rect.Top, rw, rh);
	// Drawn after the bed, so the sleeper lies on top of it.
	Host.DrawSleeper();
	if (s.SleepZIndex == -1) {
		// From "pic\" first, else from the archives; tried again next frame when missing.
		if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && platform::GameFileExists("pic\\SleepZ.bmp"))
			cache->LoadPicFile("pic\\", "SleepZ", 0, false);
		s.SleepZIndex = UiPicIndex("SleepZ");
	}
	// The frames are stacked vertically, 71 pixels each: frame 4 starts at row 284.
	if (s.SleepZIndex != -1)
		UiDrawPicPart(
		    s.SleepZIndex, Host.SecondFigureX() - 383, (Surface.Height - rh) / 2 - 55, 0, 71 * s.Frame, 58, 71);
}

} // namespace orvel

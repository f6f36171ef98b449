// A window painted as in the last frame (window and widget subsystem): when every value
// its paint reads is as it was then — its elements' own values and texts, what it shows,
// the pointer and the focus — and that paint read no clock, drew nothing past the journal
// and left those values as it found them (but for an animation step it was due to make),
// the last frame's draws of the window are taken whole from the frame journal instead of
// painted again. A window opts in by naming the
// values it reads; one it cannot name makes it refuse, and it is painted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/ValueRecord.h"
#include "gfx/TextRecord.h"
#include "platform/Clock.h"

namespace orvel {

class FrameJournal;
class TJarvo_Component;
class TJarvo_GrBasic;
class TJarvo_HInputDevice;

// The values a window's paint reads, written into a record or compared with one as they
// come.
class PaintInputs : public base::ValueRecord {
public:
	using ValueRecord::ValueRecord;
	// An element's bytes as the class T (which it must be exactly; a class derived from it
	// may draw from values T does not have) but for its events, which no paint reads, and
	// one part given (the record of its own replay), and the texts every element has. Its
	// other texts, and what its pointers lead to, are the caller's to add.
	template <typename T> void Element(const T &e, const void *gap = nullptr, std::size_t gapSize = 0)
	{
		// By the identity of the type record: another record of the same type only refuses.
		if (&typeid(e) != &typeid(T)) return Refuse();
		ElementBytes(&e, sizeof(T), static_cast<const TJarvo_GrBasic &>(e), gap, gapSize);
	}
	// Every element under root, each of one of the framework's own widget classes, whose
	// paint reads nothing but its own values, its pictures and the modal window; an element
	// of any other class refuses. Of a hidden one, which draws nothing and paints nothing
	// under it, only that it is hidden counts. The modal window is added here.
	void Widgets(const TJarvo_Component &root);

	// Values that nothing but the window's paint writes (no one else holds them): compared
	// after each paint, to tell it left them as it found them, but not before a frame takes
	// the last one's draws, since nothing can have changed them in between. Null then.
	base::ValueRecord *Own() { return parts_ ? own_ : this; }
	// The values of an animation step the paint makes when, and only when, it is due (its
	// due test among them), its draws coming from them as they are after the step: a paint
	// that changed these and nothing else is kept as the paint of the state after it.
	base::ValueRecord &Steps() { return parts_ ? *steps_ : *this; }
	bool Going() const
	{
		return ValueRecord::Going() && (own_ == nullptr || own_->Going()) && (steps_ == nullptr || steps_->Going());
	}
	// The replay's: where the own values and the steps go (own null: left out).
	void SetParts(base::ValueRecord *own, base::ValueRecord &steps)
	{
		parts_ = true;
		own_ = own;
		steps_ = &steps;
	}

private:
	void ElementBytes(const void *object, std::size_t size, const TJarvo_GrBasic &e, const void *gap, std::size_t gapSize);

	bool parts_ = false;
	base::ValueRecord *own_ = nullptr, *steps_ = nullptr;
};

// What a window's last paint was: where its draws lie among that frame's (before and after
// the part painted every frame), the values it read, and the element the pointer's hit test
// left found.
struct WindowReplay {
	struct Run {
		std::size_t first = 0, count = 0;
	};
	const FrameJournal *journal = nullptr;
	std::uint64_t frame = 0; // FramesBegun of the frame painted in
	std::array<Run, 2> runs {};
	bool valid = false; // the paint read nothing else and changed none of it
	TJarvo_GrBasic *stopAfter = nullptr;
	std::vector<std::byte> state, own, steps; // PaintInputs' parts
	// While texts are recorded (the headless runs' dumps): those of each run of draws, noted
	// again when the run is taken.
	std::array<std::vector<DrawnText>, 2> texts;
};

// A window's paint in its parts: `before`, then `live` (drawn every frame: its draws and
// clock reads are not the replay's, and it must draw nothing when `before` would not reach
// it), then `after`; either of the last two may be empty.
struct WindowPaint {
	std::function<void(PaintInputs &)> inputs; // the values besides the pointer and focus
	std::function<void()> before, live, after;
};

// Inside it, a clock read of a paint is one the replay expects: the part painted every
// frame's, or one whose answer the window's named values hold (an animation's step test).
struct PaintClockReads;
using ExpectedPaintClockRead = platform::ExpectedClockRead<PaintClockReads>;

// Paints the window, or takes its last frame's draws (see above). WindowPaintsTaken
// counts the paints taken, for the state dump.
void PaintReplayed(WindowReplay &r, TJarvo_HInputDevice &input, const WindowPaint &paint);
std::uint64_t WindowPaintsTaken();

} // namespace orvel

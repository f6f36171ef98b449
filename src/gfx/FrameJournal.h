// The frame journal (pictures subsystem): while a frame is open, the draws into the back
// buffer are held instead of run, each with a key of everything its pixels depend on (the
// routine, the rectangles, colours and modes, the source block and text). A frame whose
// keys equal the last presented frame's, started from the same cleared buffer, draws
// exactly the picture already on screen: its draws, the present and the comparison are
// skipped. A frame whose draws differ in some places keeps holding them to the present:
// there only the parts under the changed draws (their old places and their new) are drawn
// again, each draw that touches them clipped to them where its routine can clip, and only
// those parts reach the surface. Every pixel of a redrawn part gets the draws that touch
// it, in order, so the picture is the one a whole frame gives.
//
// A held draw reads its source later, so a source must not change while it is held:
// only sources whose owner reports every change (SourcesChanged) are held — the picture
// cache's pictures and tiles, the font's glyphs, the cursor frames, inside a
// TrackedSources scope. A draw from any other block, a draw that reads the back buffer, a
// draw elsewhere while draws are held, or a write to the back buffer that bypasses the
// routines (BypassingWrite) runs what is held first and makes the frame a whole one.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "gfx/Blit16.h"
#include "platform/AppState.h"

namespace orvel {

// A part of the target, in its pixels, edges exclusive.
struct JournalRect {
	std::int32_t left = 0, top = 0, right = 0, bottom = 0;
	bool Empty() const { return right <= left || bottom <= top; }
	bool Meets(const JournalRect &o) const
	{
		return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
	}
	friend bool operator==(const JournalRect &, const JournalRect &) = default;
	// A draw that cannot tell where it writes: all of the target.
	static constexpr JournalRect Whole() { return { INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2 }; }
	// w x h pixels placed at x, y, in 64 bits so extreme places cannot overflow.
	static JournalRect Placed(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);
	// Between two corners in either order, the far edges exclusive.
	static JournalRect Spanned(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
	{
		return Placed(std::min(x0, x1), std::min(y0, y1), x0 > x1 ? x0 - x1 : x1 - x0, y0 > y1 ? y0 - y1 : y1 - y0);
	}
};

// Joins parts of a partial frame into their bounding box where that box covers at most
// `slack` pixels more than the parts it joins, and always where they overlap, until no two
// parts join; the parts left never overlap. Each draw then runs once per part it meets
// rather than once per small part (scattered snowflakes, a figure beside its label).
void MergeNearParts(std::vector<JournalRect> &parts, std::int64_t slack);

// While a partial frame runs a draw that can clip: the part of the target it may write.
// The clip helpers of the routines keep writes into `target` inside it and note that they
// did.
struct JournalClip {
	const void *target = nullptr; // none: nothing is clipped
	JournalRect rect;
	bool honoured = false;
};
inline thread_local JournalClip ActiveJournalClip;

// Which routine a journal entry is; part of its key.
enum class JournalOp : std::uint8_t {
	KeyBlt,
	CopyBlt,
	BlendBlt,
	AddBlt,
	AlphaMapBlt,
	FillBlt,
	CopyRect,
	ScaleCopy,
	StretchBlt,
	WaveBlt,
	FillRect,
	BlendRectHalf,
	BlendRectHalfRgb,
	FillRectAlpha,
	FrameRect,
	HLine,
	VLine,
	SurfaceKeyCopy,
	SurfaceKeyCopy555,
	Text,
	Cursor,
	JpgPic,
	Figure,
	PixelBlock,
	Wipe, // a picture cut by a slanted edge (clips to the part redrawn)
};

class FrameJournal {
public:
	// The buffer whose draws are journaled: pixels 16-bit values from bits, in rows of
	// width pixels (0: rows unknown, a frame is never drawn in part).
	void SetTarget(const std::uint16_t *bits, std::size_t pixels, std::int32_t width = 0);
	// The target holds only zeros: a present that clears it just ran. Any draw into it
	// outside a frame, or one that runs in a frame, ends that.
	void NoteTargetCleared() { targetClear_.store(true, std::memory_order_relaxed); }
	// Opens a frame on the calling thread.
	void BeginFrame();
	bool FrameOpen() const { return open_.load(std::memory_order_relaxed); }
	// At the present point: the frame drew what the last presented frame drew, from the
	// same cleared start, and nothing of it ran; the picture on screen is its result.
	bool Still() const;
	// How a frame reaches the surface at its present.
	enum class Present : std::uint8_t {
		Whole, // its draws run (EndFrame) and the whole target is presented
		Still, // the surface already shows it: nothing runs
		Partial, // only ChangedRects are drawn and presented (PresentPartial)
	};
	// At the present point: decides how the open frame is presented. A partial frame
	// redraws the boxes of a few changed draws, or the 16-pixel tiles under many; when
	// most of the target changed the frame is a whole one.
	Present PlanPresent();
	// A partial frame's present: runs the draws that touch ChangedRects (clipped to them
	// where they can be), copies those parts of back (the target) to surface, and clears
	// in back what the draws wrote, so the next frame starts clear. While checking, the
	// whole frame is drawn again and compared with the surface; a difference is a fault.
	void PresentPartial(std::uint16_t *back, std::uint16_t *surface);
	// The parts of the target a partial frame changed, disjoint.
	std::span<const JournalRect> ChangedRects() const { return changed_; }
	// What a partial frame's present changed on the surface: each of ChangedRects shrunk
	// to the box of the pixels that differ from what the surface held (none where the
	// redraw gave the same picture), so the window is sent only those.
	std::span<const JournalRect> PresentedRects() const { return presented_; }
	// Closes the frame. Held draws that were not run are dropped when presented Still or
	// Partial; otherwise they run first. A frame that ends without a present leaves the
	// next one nothing to compare with.
	void EndFrame(bool presented);
	// Runs the held draws now; the frame draws at once from here on and does not skip.
	void Flush();
	// While a held draw runs: its key as the frame it was held in made it. A draw keyed by
	// the pixels of a source nobody tracks reads them from here, as they were when keyed.
	std::span<const std::byte> RunningKey() const { return runningKey_; }
	// A source a draw may read changed or is about to (freed, reloaded, decoded): the held
	// draws run first, and no frame skips before one is drawn after the change. Any thread
	// may report (the loader decodes pictures on its own).
	void SourcesChanged();
	// Something writes the target without the journal: what is held runs first, and the
	// next frame has nothing to compare with.
	void BypassingWrite();
	// Outside a frame, a picture was presented that no journaled frame drew: the next
	// frame has nothing to compare with. Any thread may report.
	void SurfaceReplaced() { surfaceReplaced_.store(true, std::memory_order_relaxed); }

	// Checks the claims the shell and the journal make (the road tests run with it on):
	// a clear start is all zeros, and nothing wrote the target while draws were held.
	void SetChecking(bool on) { checking_ = on; }
	bool Checking() const { return checking_; }
	// Claims found wrong while checking (the shell adds the skipped frames it redrew and
	// found different).
	int Faults() const { return faults_; }
	void AddFault() { ++faults_; }
	std::uint64_t FramesSkipped() const { return framesSkipped_; }
	void CountSkip() { ++framesSkipped_; }
	std::uint64_t FramesPartial() const { return framesPartial_; }
	// Frames presented whole: drawn and copied all over.
	std::uint64_t FramesWhole() const { return framesWhole_; }
	// Pictures presented whole past the journal (a zoom, a movie, the loading screen).
	void CountPresentBypassing() { ++framesBypassing_; }
	std::uint64_t FramesBypassing() const { return framesBypassing_; }
	std::uint64_t DrawsRun() const { return drawsRun_; }

	// ---- The routines' side (through JournalTake).

	// The journal looks at a draw: a frame is open on this thread and no held draw runs.
	bool Intercepts() const { return FrameOpen() && !running_ && std::this_thread::get_id() == owner_; }
	// A draw into dest with no frame open (on any thread).
	void NoteDrawOutsideFrame(const void *dest)
	{
		if (InTarget(dest))
			targetClear_.store(false, std::memory_order_relaxed);
		else
			NoteWriteElsewhere(dest);
	}
	// While this journal stands in for another on this thread (UseFrameJournal): the one
	// its draws outside this target are reported to.
	void SetOuter(FrameJournal *outer) { outer_ = outer; }
	// A write into dest, which is not this target, made while this journal stands in for
	// another: that one learns of a write into its own target.
	void NoteWriteElsewhere(const void *dest)
	{
		if (outer_ != nullptr && outer_->InTarget(dest)) outer_->NoteWriteBehind();
	}
	// Something wrote the target while another journal was in use.
	void NoteWriteBehind();
	bool InTarget(const void *p) const;
	// r, a part of rows of rowPixels pixels starting at dest, as a part of the target;
	// all of it when those rows are not the target's own.
	JournalRect Bounds(const void *dest, std::int64_t rowPixels, const JournalRect &r) const
	{
		return dest == target_ && rowPixels == targetWidth_ ? r : JournalRect::Whole();
	}
	// Whether a draw of dest from source is one the journal keys: into the target, from a
	// tracked source or none. A draw that reads the target, or draws on it from a block
	// nobody tracks, runs what is held first; a draw elsewhere changes nothing held.
	bool Admit(const void *dest, const void *source, bool sourceTracked);
	// Starts the key of a draw; its first values are KeyHead's.
	void BeginKey()
	{
		comparing_ = false;
		writtenHashed_ = false;
		if (!holding_) return;
		// Past a draw added or left out, the draws compare with the last frame's from where
		// the last equal one was found.
		const std::size_t index = sharing_ ? DrawCount() : lastNext_;
		if (index < last_.entries.size()) {
			comparing_ = true;
			compareIndex_ = index;
			compareStart_ = compareAt_ = last_.Start(index);
			compareEnd_ = last_.entries[index].end;
		} else if (sharing_) {
			Materialise(); // more draws than the last frame
		}
	}
	// What every draw's key starts with: the routine and the blit mode it runs in.
	static std::array<std::uint8_t, 5> KeyHead(JournalOp op)
	{
		return { static_cast<std::uint8_t>(op), static_cast<std::uint8_t>(BlitColorKey & 0xFF),
			static_cast<std::uint8_t>(BlitColorKey >> 8), PixelFormat565 ? std::uint8_t { 1 } : std::uint8_t { 0 },
			platform::IsAppMinimised() ? std::uint8_t { 1 } : std::uint8_t { 0 } };
	}
	template <typename T> void AppendKey(const T &value)
	{
		static_assert(std::is_trivially_copyable_v<T>);
		AppendKeyBytes(&value, sizeof(T));
	}
	void AppendKey(std::string_view text);
	// Values keyed back to back, as AppendKey of each gives them.
	template <typename... T> void AppendKeys(const T &...values)
	{
		if constexpr (sizeof...(T) > 0) {
			std::array<std::byte, (sizeof(T) + ...)> packed;
			std::byte *at = packed.data();
			((std::memcpy(at, &values, sizeof(T)), at += sizeof(T)), ...);
			AppendKeyBytes(packed.data(), packed.size());
		}
	}
	// Ends the key of a draw when it equals the last presented frame's draw at the same
	// place: that one is held in its stead (true). bounds() gives where the draw may
	// write, within the target. False: the caller ends the key with EndKey.
	template <typename Bounds> bool EndKeyMatched(const Bounds &bounds)
	{
		if (!comparing_) return false;
		if (compareAt_ != compareEnd_) {
			Diverge(); // only the start of the last frame's key
			return false;
		}
		comparing_ = false;
		if (sharing_ && !checking_) {
			++shared_;
			return true;
		}
		TakeLastDraw(bounds());
		return true;
	}
	// Ends the key of a draw unlike the last frame's at its place that equals one of the
	// last frame's next few (the draws between were left out or changed): that one is held
	// in its stead (true). False: the caller ends the key with EndKey.
	template <typename Bounds> bool EndKeyFound(const Bounds &bounds)
	{
		const std::ptrdiff_t found = FindLaterDraw();
		if (found < 0) return false;
		TakeFoundDraw(static_cast<std::size_t>(found), bounds());
		return true;
	}
	// Ends the key of a draw with no equal in the last frame: true when run is held (it
	// runs later, or never), false when the caller draws now.
	bool EndKey(std::function<void()> run, const JournalRect &bounds);

	// Marks the routines that run from now on as parts of a keyed draw; returns the mark
	// before, to put back.
	bool MarkInnerDraws(bool on)
	{
		const bool was = running_;
		running_ = on;
		return was;
	}

	// ---- Draws taken whole from the last frame (a figure that did not change).

	// Frames opened so far: which frame a mark was made in.
	std::uint64_t FramesBegun() const { return framesBegun_; }
	// Where the next draw of the open frame goes among its draws.
	std::size_t DrawMark() const { return DrawCount(); }
	// Draws the journal looked at and did not hold (run at once, or drawn elsewhere): a
	// part of a frame during which this stayed is all in its held draws.
	std::uint64_t DrawsPassed() const { return drawsPassed_; }
	// Whether the open frame holds its draws and compares them with the last presented
	// frame's, which has draws first..first+count-1 and took none of them or any after
	// them yet (the draws taken keep the last frame's order).
	bool CanTakeLastDraws(std::size_t first, std::size_t count) const
	{
		return HoldsUnchanged() && first + count <= last_.entries.size()
		    && first >= (sharing_ ? DrawCount() : lastFloor_);
	}
	// The open frame holds its draws on this thread, and no source changed since it opened.
	bool HoldsUnchanged() const
	{
		return Intercepts() && holding_ && sourceChanges_.load(std::memory_order_relaxed) == frameChanges_;
	}
	// Takes the last frame's draws first..first+count-1 as the frame's next ones, as if
	// each were drawn again with its key (CanTakeLastDraws first).
	void TakeLastDraws(std::size_t first, std::size_t count);
	// Whether the frame's draws from mark on are the last frame's first..first+count-1 in
	// order, each taken from there or keyed as it.
	bool DrewAsLast(std::size_t mark, std::size_t first, std::size_t count) const;
	void NotePassed() { ++drawsPassed_; }

	// Tracked-source scopes nest.
	void EnterTracked() { ++tracked_; }
	void LeaveTracked() { --tracked_; }
	bool SourceTracked() const { return tracked_ > 0; }

private:
	// The blit mode a draw ran with.
	struct DrawMode {
		std::uint16_t colorKey;
		bool format565;
	};
	// A draw of a frame: where its key ends in the frame's bytes, and how it runs.
	struct Entry {
		std::size_t end;
		JournalRect bounds; // where it may write, within the target
		DrawMode mode;
		// The last frame's draw it equals and was taken from (kMadeAnew: none); these run
		// up through the frame.
		std::uint32_t from;
		std::uint32_t hash; // of its key: most keys looked through differ here already
	};
	static constexpr std::uint32_t kMadeAnew = UINT32_MAX;
	// A frame's draws: their keys, back to back in a buffer kept from frame to frame, and
	// each draw to run.
	struct Keys {
		std::vector<std::byte> bytes; // the first `used` hold keys
		std::size_t used = 0;
		std::vector<Entry> entries;
		std::vector<std::function<void()>> runs;
		void Clear()
		{
			used = 0;
			entries.clear();
			runs.clear();
		}
		std::size_t Start(std::size_t i) const { return i == 0 ? 0 : entries[i - 1].end; }
		std::span<const std::byte> Key(std::size_t i) const
		{
			return std::span<const std::byte>(bytes).subspan(Start(i), entries[i].end - Start(i));
		}
		void Write(const void *p, std::size_t n)
		{
			if (bytes.size() - used < n) Grow(n);
			std::memcpy(bytes.data() + used, p, n);
			used += n;
		}
		void Grow(std::size_t n);
	};
	// A key is compared with the last frame's key at its place as it is made; while it
	// equals that one's start its bytes are not written.
	void AppendKeyBytes(const void *p, std::size_t n)
	{
		if (comparing_) {
			if (n <= compareEnd_ - compareAt_ && std::memcmp(last_.bytes.data() + compareAt_, p, n) == 0) {
				compareAt_ += n;
				return;
			}
			Diverge();
		}
		cur_.Write(p, n);
	}
	// The key being made differs from the last frame's at its place: what of it was equal
	// is written.
	void Diverge();
	// The key made equals the last frame's at its place: that draw is this one.
	void TakeLastDraw(const JournalRect &bounds);
	// The last frame's draw near lastNext_ (never before lastFloor_) whose key equals the
	// one just written; -1 when none does (or nothing is held).
	std::ptrdiff_t FindLaterDraw();
	// The hash of the key just written (worked out once for the search and the entry).
	std::uint32_t WrittenKeyHash();
	// The last frame's draw `index`, equal to the key just written, is this one.
	void TakeFoundDraw(std::size_t index, const JournalRect &bounds);
	// The draws the frame shares with the last one become its own.
	void Materialise();
	std::size_t DrawCount() const { return shared_ + cur_.entries.size(); }
	bool TargetClear() const;
	void StopHolding();
	// Runs the frame's draws first..last-1 in order, with the modes they were keyed in.
	void RunDraws(std::size_t first, std::size_t last);
	void RunDraw(std::size_t i);
	// Marks the tiles under r; the tile grid is tilesX_ x tilesY_.
	void MarkTiles(const JournalRect &r);
	// Calls mark with the bounds of the draws that were not taken from the last frame and
	// of the last frame's draws nothing was taken from, until it answers false: the draws
	// taken are equal in both frames and in the same order, so every other pixel gets the
	// same draws in both.
	template <typename Mark> void ForEachEditedDraw(Mark mark) const;
	// The bounds of the edited draws as changed_, when there are at most `most`; false
	// (changed_ then unset) when there are more.
	bool CollectEditedBounds(std::size_t most);
	// Turns the marked tiles into disjoint rectangles (changed_).
	void CollectChangedRects();
	JournalRect ClipToTarget(const JournalRect &r) const;

	const std::uint16_t *target_ = nullptr;
	std::size_t targetPixels_ = 0;
	std::int32_t targetWidth_ = 0;
	std::int32_t targetHeight_ = 0;
	Present plan_ = Present::Whole;
	bool allMatched_ = false; // every draw so far equals the last frame's at its place
	std::int32_t tilesX_ = 0, tilesY_ = 0;
	std::vector<std::uint8_t> tiles_;
	std::vector<JournalRect> changed_;
	std::vector<JournalRect> presented_;
	std::vector<JournalRect> written_; // scratch of PresentPartial: what its draws wrote
	std::atomic<bool> open_ = false;
	bool running_ = false;
	bool holding_ = false; // every draw so far is held, none ran
	bool keyed_ = false; // every draw of the frame is keyed (the next frame may compare)
	bool clearStart_ = false;
	std::atomic<bool> targetClear_ = false;
	std::atomic<bool> surfaceReplaced_ = false;
	// Shared by every journal: a source may be drawn into any window's picture.
	inline static std::atomic<std::uint64_t> sourceChanges_ = 0;
	FrameJournal *outer_ = nullptr;
	std::uint64_t frameChanges_ = 0; // sourceChanges_ when the frame opened
	std::uint64_t lastChanges_ = 0; // the same for the last presented frame
	bool lastValid_ = false;
	bool lastClearStart_ = false;
	bool checking_ = false;
	int tracked_ = 0;
	int faults_ = 0;
	std::uint64_t framesSkipped_ = 0;
	std::uint64_t framesPartial_ = 0;
	std::uint64_t framesWhole_ = 0;
	std::uint64_t framesBypassing_ = 0;
	std::uint64_t drawsRun_ = 0;
	std::uint64_t framesBegun_ = 0;
	std::uint64_t drawsPassed_ = 0;
	// While every draw so far equals the last frame's at its place, the frame's draws are
	// the last frame's first shared_ ones, kept there (sharing_); the first that differs,
	// or anything that runs or plans the draws, copies them over.
	bool sharing_ = false;
	std::size_t shared_ = 0;
	// The key being made equals last_.bytes[compareStart_, compareAt_) so far, the start of
	// the last frame's key at its place, which ends at compareEnd_.
	bool comparing_ = false;
	std::size_t compareIndex_ = 0, compareStart_ = 0, compareAt_ = 0, compareEnd_ = 0;
	// Once the frame no longer shares the last one's draws: the last frame's draw the next
	// one compares with (past the last taken from there, one on for each draw made anew
	// since, as a changed draw takes the place of one), and the first that may still be
	// taken (the one after the last taken).
	std::size_t lastNext_ = 0, lastFloor_ = 0;
	std::uint32_t writtenHash_ = 0;
	bool writtenHashed_ = false; // writtenHash_ is the key's being made
	std::span<const std::byte> runningKey_;
	std::thread::id owner_;
	// A held draw is the last frame's draw of the same key, run from there.
	Keys cur_, last_;
};

// The program's journal, over the main window's back buffer.
inline FrameJournal &MainFrameJournal()
{
	static FrameJournal journal;
	return journal;
}

// Another window's journal while this thread draws that window's picture.
inline thread_local FrameJournal *ThreadFrameJournal = nullptr;

// The journal of the draws on this thread: the main one, or another window's while its
// picture is drawn (UseFrameJournal).
inline FrameJournal &TheFrameJournal()
{
	FrameJournal *journal = ThreadFrameJournal;
	return journal != nullptr ? *journal : MainFrameJournal();
}

// Within its lifetime the draws on this thread go to `journal`; what they write of the
// target of the journal in use before is reported to that one as written behind its back.
class UseFrameJournal {
public:
	explicit UseFrameJournal(FrameJournal &journal)
	    : journal_(journal)
	    , was_(ThreadFrameJournal)
	{
		journal_.SetOuter(&TheFrameJournal());
		ThreadFrameJournal = &journal;
	}
	~UseFrameJournal()
	{
		ThreadFrameJournal = was_;
		journal_.SetOuter(nullptr);
	}
	UseFrameJournal(const UseFrameJournal &) = delete;
	UseFrameJournal &operator=(const UseFrameJournal &) = delete;

private:
	FrameJournal &journal_;
	FrameJournal *was_;
};

// Bounds a draw's routine works out only when the journal asks (a draw equal to the last
// frame's has the last frame's): fn(args...) then. For use within the call's expression.
template <typename Fn, typename... Args> auto LazyJournalBounds(Fn fn, const Args &...args)
{
	return [fn, &args...] { return fn(args...); };
}

// Where a draw may write: a part of the target, or a callable that works it out (only
// asked when the journal needs it).
template <typename Bounds> JournalRect JournalBoundsOf(const Bounds &bounds)
{
	if constexpr (std::is_invocable_r_v<JournalRect, const Bounds &>)
		return bounds();
	else
		return bounds;
}

// Marks the draws inside its lifetime as reading sources whose owner reports changes.
class TrackedSources {
public:
	TrackedSources() { TheFrameJournal().EnterTracked(); }
	~TrackedSources() { TheFrameJournal().LeaveTracked(); }
	TrackedSources(const TrackedSources &) = delete;
	TrackedSources &operator=(const TrackedSources &) = delete;
};

// The routines a keyed draw runs inside it belong to it: the journal does not look at them.
// Marks nothing when `on` is false.
class JournalInnerDraws {
public:
	explicit JournalInnerDraws(bool on = true)
	    : on_(on)
	    , was_(on && TheFrameJournal().MarkInnerDraws(true))
	{
	}
	~JournalInnerDraws()
	{
		if (on_) TheFrameJournal().MarkInnerDraws(was_);
	}
	JournalInnerDraws(const JournalInnerDraws &) = delete;
	JournalInnerDraws &operator=(const JournalInnerDraws &) = delete;

private:
	bool on_;
	bool was_;
};

// Storage for held draws' callables: a frame makes and drops them by the dozen, and the
// allocator's own small caches hold only a few of a size. Blocks freed are kept by size
// class, for every thread, for the next ones made (up to 512 bytes).
void *TakeHeldRunStorage(std::size_t bytes);
void GiveHeldRunStorage(void *block, std::size_t bytes) noexcept;

// A held draw's callable, stored through the blocks above when it does not fit inside its
// std::function.
template <typename Run> struct HeldRun {
	Run run;
	void operator()() { run(); }
	static void *operator new(std::size_t bytes) { return TakeHeldRunStorage(bytes); }
	static void operator delete(void *block, std::size_t bytes) noexcept { GiveHeldRunStorage(block, bytes); }
};

// A key value copied as it is (text is keyed by its characters).
template <typename T>
constexpr bool kPackedJournalKey
    = std::is_trivially_copyable_v<T> && !std::is_convertible_v<const T &, std::string_view>;

// The routines' entry: true when the journal took the draw (held to run later, or never
// when the frame is still); false when the caller draws now. makeRun gives the draw as a
// callable. bounds: the target pixels the draw may write (Whole when it cannot say), or a
// callable giving them.
template <typename Bounds, typename MakeRun, typename... Keys>
bool JournalTake(JournalOp op, const Bounds &bounds, const void *dest, const void *source, bool sourceTracked,
    MakeRun &&makeRun, const Keys &...keys)
{
	FrameJournal &journal = TheFrameJournal();
	if (!journal.FrameOpen()) {
		journal.NoteDrawOutsideFrame(dest);
		return false;
	}
	if (!journal.Intercepts()) return false;
	if (!journal.Admit(dest, source, sourceTracked)) {
		journal.NotePassed();
		return false;
	}
	journal.BeginKey();
	if constexpr ((kPackedJournalKey<Keys> && ...)) {
		journal.AppendKeys(FrameJournal::KeyHead(op), keys...);
	} else {
		journal.AppendKeys(FrameJournal::KeyHead(op));
		(journal.AppendKey(keys), ...);
	}
	const auto where = [&] { return JournalBoundsOf(bounds); };
	if (journal.EndKeyMatched(where) || journal.EndKeyFound(where)) return true;
	return journal.EndKey(std::function<void()>(HeldRun<decltype(makeRun())> { makeRun() }), where());
}

// JournalTake for a routine whose every argument is a value its pixels depend on: the
// arguments are the key and the held draw calls the routine again with them.
template <typename Bounds, typename... Params, typename... Args>
bool JournalCall(JournalOp op, const Bounds &bounds, const void *dest, const void *source, void (*routine)(Params...),
    const Args &...args)
{
	return JournalTake(
	    op, bounds, dest, source, TheFrameJournal().SourceTracked(),
	    [&] { return [routine, values = std::make_tuple(args...)]() mutable { std::apply(routine, values); }; },
	    args...);
}

// A write to dest that the journal does not key: when dest is the target, whatever is
// held runs first; so it does when source is the target.
inline void JournalBypass(const void *dest, const void *source = nullptr)
{
	FrameJournal &journal = TheFrameJournal();
	if (!journal.FrameOpen()) {
		journal.NoteDrawOutsideFrame(dest);
		return;
	}
	if (!journal.Intercepts()) return;
	journal.NotePassed();
	if (journal.InTarget(dest))
		journal.BypassingWrite();
	else if (journal.InTarget(source))
		journal.Flush();
	if (!journal.InTarget(dest)) journal.NoteWriteElsewhere(dest);
}

} // namespace orvel

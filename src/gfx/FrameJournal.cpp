#include "gfx/FrameJournal.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <mutex>
#include <vector>

#include "gfx/Blit16.h"
#include "platform/AppState.h"
#include "platform/DisplayFrame.h"

namespace orvel {

namespace {

// Tiles of a partial frame, in pixels: small enough that a figure's step redraws little
// around it, large enough that the tile walks cost nothing beside the draws.
constexpr std::int32_t kJournalTile = 16;
// Above this share of changed tiles a whole frame costs no more than the partial one.
constexpr int kWholeFramePercent = 60;
// Changed parts join when their bounding box adds no more than four tiles: another pass
// over the draws that meet a part costs about as much as redrawing that many pixels.
constexpr std::int64_t kMergeSlackPixels = 4 * kJournalTile * kJournalTile;
// Up to this many changed draws (old places and new) a partial frame redraws their own
// boxes, joined as above; past it, the tiles under them, whose walk does not grow with them.
constexpr std::size_t kExactEdits = 64;

// How far from the place the draws before it give it a draw looks for its equal among the
// last frame's: past it a few (draws left out: a walking figure or a flake moves a few
// draws), before it more (the draws made anew in a row since the last one taken, which a
// run of draws added gives). Any longer search costs more than making the draw again.
constexpr std::size_t kLaterDrawReach = 16;
constexpr std::size_t kEarlierDrawReach = 64;

// Held draws' storage by 32-byte size class, up to 512 bytes; larger ones go to the
// allocator.
constexpr std::size_t kRunClass = 32;
constexpr std::size_t kRunClasses = 16;

struct HeldRunBlocks {
	std::mutex lock; // the loader's thread may draw too
	std::array<std::vector<void *>, kRunClasses> free;
};

// Kept to the program's end, after every journal that may still give blocks back.
HeldRunBlocks &RunBlocks()
{
	static HeldRunBlocks *const blocks = new HeldRunBlocks;
	return *blocks;
}

std::int64_t AreaOf(const JournalRect &r)
{
	return static_cast<std::int64_t>(r.right - r.left) * static_cast<std::int64_t>(r.bottom - r.top);
}

// The routines whose every write into the target keeps to the active clip; the others run
// once, unclipped, in a partial frame.
constexpr bool JournalOpClips(JournalOp op)
{
	switch (op) {
	case JournalOp::KeyBlt:
	case JournalOp::CopyBlt:
	case JournalOp::BlendBlt:
	case JournalOp::AddBlt:
	case JournalOp::FillBlt:
	case JournalOp::CopyRect:
	case JournalOp::FillRect:
	case JournalOp::BlendRectHalf:
	case JournalOp::BlendRectHalfRgb:
	case JournalOp::FillRectAlpha:
	case JournalOp::FrameRect:
	case JournalOp::HLine:
	case JournalOp::VLine:
	case JournalOp::SurfaceKeyCopy:
	case JournalOp::SurfaceKeyCopy555:
	case JournalOp::Text:
	case JournalOp::JpgPic:
	case JournalOp::Figure: // when unscaled
	case JournalOp::Wipe:
		return true;
	default:
		return false;
	}
}

JournalRect Intersect(const JournalRect &a, const JournalRect &b)
{
	return { std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
		std::min(a.bottom, b.bottom) };
}

} // namespace

JournalRect JournalRect::Placed(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
	constexpr std::int64_t lo = INT32_MIN / 2, hi = INT32_MAX / 2;
	if (w <= 0 || h <= 0) return {};
	return { static_cast<std::int32_t>(std::clamp(x, lo, hi)), static_cast<std::int32_t>(std::clamp(y, lo, hi)),
		static_cast<std::int32_t>(std::clamp(x + w, lo, hi)), static_cast<std::int32_t>(std::clamp(y + h, lo, hi)) };
}

void FrameJournal::SetTarget(const std::uint16_t *bits, std::size_t pixels, std::int32_t width)
{
	if (bits == target_ && pixels == targetPixels_ && width == targetWidth_) return;
	if (open_) EndFrame(false);
	targetClear_ = false;
	owner_ = std::this_thread::get_id();
	target_ = bits;
	targetPixels_ = bits != nullptr ? pixels : 0;
	targetWidth_ = bits != nullptr && width > 0 ? width : 0;
	targetHeight_
	    = targetWidth_ > 0 ? static_cast<std::int32_t>(targetPixels_ / static_cast<std::size_t>(targetWidth_)) : 0;
	tilesX_ = (targetWidth_ + kJournalTile - 1) / kJournalTile;
	tilesY_ = (targetHeight_ + kJournalTile - 1) / kJournalTile;
	lastValid_ = false;
	sharing_ = comparing_ = false;
	shared_ = 0;
	last_.Clear();
	cur_.Clear();
}

JournalRect FrameJournal::ClipToTarget(const JournalRect &r) const
{
	// Rows unknown: the whole buffer stands for every draw.
	if (targetWidth_ == 0) return { 0, 0, 1, 1 };
	const JournalRect out = Intersect(r, { 0, 0, targetWidth_, targetHeight_ });
	return out.Empty() ? JournalRect {} : out;
}

bool FrameJournal::InTarget(const void *p) const
{
	if (p == nullptr || target_ == nullptr) return false;
	const auto *at = static_cast<const std::byte *>(p);
	const auto *begin = reinterpret_cast<const std::byte *>(target_);
	return at >= begin && at < begin + targetPixels_ * sizeof(std::uint16_t);
}

bool FrameJournal::TargetClear() const
{
	// Each pixel equal to the one before it and the first zero: one library compare, which
	// the sanitizer build checks once instead of at every pixel.
	if (targetPixels_ == 0) return true;
	return target_[0] == 0
	    && std::memcmp(target_, target_ + 1, (targetPixels_ - 1) * sizeof(std::uint16_t)) == 0;
}

void FrameJournal::BeginFrame()
{
	if (open_) EndFrame(false);
	if (target_ == nullptr) return;
	if (surfaceReplaced_.exchange(false, std::memory_order_relaxed)) lastValid_ = false;
	bool clearStart = targetClear_.exchange(false, std::memory_order_relaxed);
	if (checking_ && clearStart && !TargetClear()) {
		++faults_;
		clearStart = false;
	}
	open_ = true;
	++framesBegun_;
	owner_ = std::this_thread::get_id();
	clearStart_ = clearStart;
	frameChanges_ = sourceChanges_.load();
	holding_ = clearStart && lastValid_ && lastClearStart_ && lastChanges_ == frameChanges_;
	allMatched_ = holding_;
	sharing_ = holding_;
	shared_ = 0;
	lastNext_ = lastFloor_ = 0;
	comparing_ = false;
	plan_ = Present::Whole;
	keyed_ = true;
	cur_.Clear();
	changed_.clear();
}

bool FrameJournal::Still() const
{
	return open_ && holding_ && allMatched_ && DrawCount() == last_.entries.size()
	    && sourceChanges_.load() == frameChanges_;
}

void FrameJournal::RunDraw(std::size_t i)
{
	BlitColorKey = cur_.entries[i].mode.colorKey;
	PixelFormat565 = cur_.entries[i].mode.format565;
	runningKey_ = cur_.Key(i);
	try {
		cur_.runs[i]();
	} catch (...) {
		// Dropped, as the frame drops a window's failed paint; the next frame draws
		// everything again.
		keyed_ = false;
	}
}

void FrameJournal::RunDraws(std::size_t first, std::size_t last)
{
	running_ = true;
	const std::uint16_t key = BlitColorKey;
	const bool format = PixelFormat565;
	for (std::size_t i = first; i < last; ++i)
		RunDraw(i);
	runningKey_ = {};
	BlitColorKey = key;
	PixelFormat565 = format;
	running_ = false;
	drawsRun_ += last - first;
}

void FrameJournal::StopHolding()
{
	if (!holding_) return;
	holding_ = false;
	Materialise();
	const std::size_t held = cur_.entries.size();
	if (held == 0) return;
	// Nothing may have written the target while the draws were held.
	if (checking_ && clearStart_ && !TargetClear()) ++faults_;
	RunDraws(0, held);
}

void FrameJournal::MarkTiles(const JournalRect &r)
{
	if (r.Empty()) return;
	const std::int32_t x0 = r.left / kJournalTile, x1 = (r.right - 1) / kJournalTile;
	const std::int32_t y0 = r.top / kJournalTile, y1 = (r.bottom - 1) / kJournalTile;
	for (std::int32_t y = y0; y <= y1; ++y)
		std::fill_n(tiles_.begin() + static_cast<std::ptrdiff_t>(y) * tilesX_ + x0, x1 - x0 + 1, std::uint8_t { 1 });
}

template <typename Mark> void FrameJournal::ForEachEditedDraw(Mark mark) const
{
	std::size_t next = 0; // the last frame's first draw not yet passed
	for (const Entry &e : cur_.entries) {
		if (e.from == kMadeAnew) {
			if (!mark(e.bounds)) return; // added
			continue;
		}
		for (; next < e.from; ++next)
			if (!mark(last_.entries[next].bounds)) return; // left out
		next = std::size_t { e.from } + 1;
	}
	for (; next < last_.entries.size(); ++next)
		if (!mark(last_.entries[next].bounds)) return;
}

bool FrameJournal::CollectEditedBounds(std::size_t most)
{
	changed_.clear();
	bool few = true;
	ForEachEditedDraw([&](const JournalRect &r) {
		if (r.Empty()) return true;
		// A figure's layers come one after another, and so do their old places: each run
		// that overlaps is one box (they would join below anyway).
		if (!changed_.empty() && changed_.back().Meets(r)) {
			JournalRect &box = changed_.back();
			box = { std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
				std::max(box.bottom, r.bottom) };
			return true;
		}
		if (changed_.size() == most) return few = false;
		changed_.push_back(r);
		return true;
	});
	return few;
}

void MergeNearParts(std::vector<JournalRect> &parts, std::int64_t slack)
{
	// Each part's area as joined so far (the pixels it stands for), beside its box.
	std::vector<std::int64_t> area(parts.size());
	for (std::size_t i = 0; i < parts.size(); ++i)
		area[i] = AreaOf(parts[i]);
	for (bool joined = true; joined;) {
		joined = false;
		for (std::size_t i = 0; i < parts.size(); ++i) {
			for (std::size_t j = i + 1; j < parts.size(); ++j) {
				const JournalRect &a = parts[i], &b = parts[j];
				const JournalRect box { std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
					std::max(a.bottom, b.bottom) };
				if (!a.Meets(b) && AreaOf(box) > area[i] + area[j] + slack) continue;
				parts[i] = box;
				area[i] = std::min(area[i] + area[j], AreaOf(box));
				parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
				area.erase(area.begin() + static_cast<std::ptrdiff_t>(j));
				joined = true;
				j = i; // the grown part against all the others again
			}
		}
	}
}

void FrameJournal::CollectChangedRects()
{
	changed_.clear();
	// Runs of tiles per tile row; a run with the same columns as one that ends on the row
	// above grows that one down.
	std::vector<std::size_t> open, next; // rectangles ending on the row above, left to right
	for (std::int32_t ty = 0; ty < tilesY_; ++ty) {
		const std::int32_t top = ty * kJournalTile;
		const std::int32_t bottom = std::min(top + kJournalTile, targetHeight_);
		const std::uint8_t *row = tiles_.data() + static_cast<std::size_t>(ty) * tilesX_;
		std::size_t above = 0;
		next.clear();
		for (std::int32_t tx = 0; tx < tilesX_;) {
			if (row[tx] == 0) {
				++tx;
				continue;
			}
			std::int32_t end = tx;
			while (end < tilesX_ && row[end] != 0)
				++end;
			const std::int32_t left = tx * kJournalTile, right = std::min(end * kJournalTile, targetWidth_);
			while (above < open.size() && changed_[open[above]].left < left)
				++above;
			if (above < open.size() && changed_[open[above]].left == left && changed_[open[above]].right == right) {
				changed_[open[above]].bottom = bottom;
				next.push_back(open[above]);
			} else {
				next.push_back(changed_.size());
				changed_.push_back({ left, top, right, bottom });
			}
			tx = end;
		}
		std::swap(open, next);
	}
	MergeNearParts(changed_, kMergeSlackPixels);
}

void FrameJournal::Flush()
{
	if (open_) StopHolding();
}

void FrameJournal::BypassingWrite()
{
	Flush();
	keyed_ = false;
}

void *TakeHeldRunStorage(std::size_t bytes)
{
	const std::size_t size = (bytes + kRunClass - 1) / kRunClass;
	if (size == 0 || size > kRunClasses) return ::operator new(bytes);
	HeldRunBlocks &blocks = RunBlocks();
	{
		const std::lock_guard hold(blocks.lock);
		std::vector<void *> &kept = blocks.free[size - 1];
		if (!kept.empty()) {
			void *block = kept.back();
			kept.pop_back();
			return block;
		}
	}
	return ::operator new(size * kRunClass);
}

void GiveHeldRunStorage(void *block, std::size_t bytes) noexcept
{
	const std::size_t size = (bytes + kRunClass - 1) / kRunClass;
	if (size == 0 || size > kRunClasses) {
		::operator delete(block);
		return;
	}
	HeldRunBlocks &blocks = RunBlocks();
	try {
		const std::lock_guard hold(blocks.lock);
		blocks.free[size - 1].push_back(block);
	} catch (...) {
		::operator delete(block); // no room to keep it
	}
}

void FrameJournal::NoteWriteBehind()
{
	if (open_ && std::this_thread::get_id() == owner_ && !running_)
		BypassingWrite();
	else
		targetClear_.store(false, std::memory_order_relaxed);
}

void FrameJournal::SourcesChanged()
{
	++sourceChanges_;
	if (open_ && std::this_thread::get_id() == owner_ && !running_) {
		Flush();
		// The draws before the change read the old pixels: the last frame's keys no
		// longer describe this picture, nor this frame's the next.
		keyed_ = false;
	}
}

FrameJournal::Present FrameJournal::PlanPresent()
{
	plan_ = Present::Whole;
	if (!open_ || !holding_ || sourceChanges_.load() != frameChanges_) return plan_;
	if (Still()) return plan_ = Present::Still;
	if (targetWidth_ == 0 || tilesX_ == 0 || tilesY_ == 0) return plan_;
	Materialise();
	// A few changed draws are redrawn in their own boxes (a flake's old and new place
	// join into one a little larger than the flake); many, by the tiles under them.
	if (CollectEditedBounds(kExactEdits)) {
		if (changed_.empty()) return plan_ = Present::Still;
		MergeNearParts(changed_, kMergeSlackPixels);
		std::int64_t area = 0;
		for (const JournalRect &part : changed_)
			area += AreaOf(part);
		if (area * 100 > static_cast<std::int64_t>(targetPixels_) * kWholeFramePercent) return plan_;
		return plan_ = Present::Partial;
	}
	tiles_.assign(static_cast<std::size_t>(tilesX_) * static_cast<std::size_t>(tilesY_), 0);
	ForEachEditedDraw([this](const JournalRect &r) {
		MarkTiles(r);
		return true;
	});
	const auto marked = static_cast<std::size_t>(std::count(tiles_.begin(), tiles_.end(), std::uint8_t { 1 }));
	// The changed draws write nowhere on the target: the picture on screen is this one.
	if (marked == 0) return plan_ = Present::Still;
	if (marked * 100 > tiles_.size() * kWholeFramePercent) return plan_;
	CollectChangedRects();
	return plan_ = Present::Partial;
}

void FrameJournal::PresentPartial(std::uint16_t *back, std::uint16_t *surface)
{
	if (plan_ != Present::Partial) return;
	if (back != target_ || surface == nullptr) {
		plan_ = Present::Whole; // drawn whole when the frame ends
		return;
	}
	if (checking_ && !TargetClear()) ++faults_;
	const auto width = static_cast<std::size_t>(targetWidth_);
	written_.clear();
	running_ = true;
	const std::uint16_t key = BlitColorKey;
	const bool format = PixelFormat565;
	std::size_t ran = 0;
	// Most draws meet no part: the box around the parts passes them over at once.
	JournalRect around = changed_.empty() ? JournalRect {} : changed_.front();
	for (const JournalRect &part : changed_)
		around = { std::min(around.left, part.left), std::min(around.top, part.top),
			std::max(around.right, part.right), std::max(around.bottom, part.bottom) };
	// The surface under the parts, untouched since the last frame, is compared once they
	// are drawn: fetched while they are.
	for (const JournalRect &part : changed_)
		platform::FetchPart(surface, width, { part.left, part.top, part.right - part.left, part.bottom - part.top });
	for (std::size_t i = 0; i < cur_.entries.size(); ++i) {
		const JournalRect &bounds = cur_.entries[i].bounds;
		if (bounds.Empty() || !bounds.Meets(around)) continue;
		bool once = false;
		int clips = -1; // read from the key when a part is met
		for (const JournalRect &part : changed_) {
			if (!bounds.Meets(part)) continue;
			if (clips < 0) clips = JournalOpClips(static_cast<JournalOp>(cur_.Key(i)[0])) ? 1 : 0;
			if (clips == 0) {
				// Runs once over all it touches; what it writes outside the parts is
				// cleared and not shown.
				RunDraw(i);
				written_.push_back(bounds);
				once = true;
				break;
			}
			ActiveJournalClip = { target_, part, false };
			RunDraw(i);
			const bool honoured = ActiveJournalClip.honoured;
			ActiveJournalClip = {};
			once = true;
			if (!honoured) {
				// Wrote nothing into the target, or not through the clip: once is all.
				written_.push_back(bounds);
				break;
			}
		}
		ran += once ? 1 : 0;
	}
	runningKey_ = {};
	BlitColorKey = key;
	PixelFormat565 = format;
	running_ = false;
	drawsRun_ += ran;
	holding_ = false;
	// The changed parts to the surface where they differ from it, then the back buffer
	// clear again.
	presented_.clear();
	for (const JournalRect &part : changed_) {
		const platform::Rect box = platform::CopyChangedBox(
		    surface, back, width, { part.left, part.top, part.right - part.left, part.bottom - part.top }, true);
		if (box.width > 0) presented_.push_back({ box.x, box.y, box.x + box.width, box.y + box.height });
	}
	for (const JournalRect &part : written_) {
		const auto w = static_cast<std::size_t>(part.right - part.left);
		for (std::int32_t y = part.top; y < part.bottom; ++y)
			std::memset(back + static_cast<std::size_t>(y) * width + static_cast<std::size_t>(part.left), 0, w * 2);
	}
	++framesPartial_;
	if (!checking_) return;
	// Drawn whole, the frame must give the picture the surface now shows.
	if (!TargetClear()) ++faults_;
	RunDraws(0, cur_.entries.size());
	if (!std::equal(back, back + targetPixels_, surface)) ++faults_;
	std::fill_n(back, targetPixels_, std::uint16_t { 0 });
}

void FrameJournal::EndFrame(bool presented)
{
	if (!open_) return;
	const Present plan = presented ? plan_ : Present::Whole;
	const bool still = presented && (plan == Present::Still || (plan == Present::Whole && Still()));
	if (!still && plan != Present::Partial) StopHolding();
	if (presented && !still && plan == Present::Whole) ++framesWhole_;
	holding_ = false;
	open_ = false;
	plan_ = Present::Whole;
	// Nothing was drawn, or what was is cleared again: the target is as clear as it was.
	if (still || plan == Present::Partial) targetClear_ = clearStart_;
	lastValid_ = presented && keyed_;
	lastClearStart_ = clearStart_;
	lastChanges_ = frameChanges_;
	// This frame's keys and draws stand for the picture on screen (a still frame's are
	// the last one's, the draws taken from it or kept there).
	comparing_ = false;
	if (sharing_) {
		// Still: the frame drew the last one's draws, all of them (anything else ran its
		// draws or planned them, which made them its own).
		sharing_ = false;
		shared_ = 0;
	} else {
		std::swap(cur_, last_);
	}
	cur_.Clear();
}

bool FrameJournal::Admit(const void *dest, const void *source, bool sourceTracked)
{
	if (InTarget(source)) {
		// Reads the picture drawn so far, which the held draws are part of.
		Flush();
		if (InTarget(dest)) keyed_ = false;
		return false;
	}
	if (!InTarget(dest)) {
		NoteWriteElsewhere(dest);
		return false;
	}
	if (source != nullptr && !sourceTracked) {
		BypassingWrite();
		return false;
	}
	return true;
}

void FrameJournal::AppendKey(std::string_view text)
{
	AppendKey(text.size());
	if (!text.empty()) AppendKeyBytes(text.data(), text.size());
}

void FrameJournal::Materialise()
{
	if (!sharing_) return;
	sharing_ = false;
	const std::size_t n = shared_;
	shared_ = 0;
	lastNext_ = lastFloor_ = n;
	if (n == 0) return;
	cur_.Write(last_.bytes.data(), last_.entries[n - 1].end);
	cur_.entries.assign(last_.entries.begin(), last_.entries.begin() + static_cast<std::ptrdiff_t>(n));
	for (std::size_t i = 0; i < n; ++i)
		cur_.entries[i].from = static_cast<std::uint32_t>(i);
	cur_.runs.reserve(n);
	for (std::size_t i = 0; i < n; ++i)
		cur_.runs.push_back(std::move(last_.runs[i]));
}

void FrameJournal::Diverge()
{
	comparing_ = false;
	Materialise();
	if (compareAt_ > compareStart_) cur_.Write(last_.bytes.data() + compareStart_, compareAt_ - compareStart_);
}

void FrameJournal::TakeLastDraw(const JournalRect &bounds)
{
	if (sharing_) {
		const std::size_t index = DrawCount();
		// Its bounds follow from its key: they are the last frame's.
		if (checking_ && ClipToTarget(bounds) != last_.entries[index].bounds) ++faults_;
		++shared_;
		return;
	}
	cur_.Write(last_.bytes.data() + compareStart_, compareEnd_ - compareStart_);
	TakeFoundDraw(compareIndex_, bounds);
}

std::uint32_t FrameJournal::WrittenKeyHash()
{
	if (writtenHashed_) return writtenHash_;
	const std::size_t start = cur_.Start(cur_.entries.size());
	const std::byte *at = cur_.bytes.data() + start;
	const std::size_t n = cur_.used - start;
	std::uint64_t h = n * 0x9E3779B97F4A7C15ULL;
	std::size_t i = 0;
	for (; i + 8 <= n; i += 8) {
		std::uint64_t w;
		std::memcpy(&w, at + i, 8);
		h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
		h ^= h >> 29;
	}
	std::uint64_t w = 0;
	if (i < n) std::memcpy(&w, at + i, n - i);
	h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
	writtenHash_ = static_cast<std::uint32_t>(h >> 32);
	writtenHashed_ = true;
	return writtenHash_;
}

std::ptrdiff_t FrameJournal::FindLaterDraw()
{
	if (!holding_ || sharing_) return -1;
	// Never before the last draw taken; a long run of draws made anew moves the start on.
	const std::size_t first
	    = std::max(lastFloor_, lastNext_ > kEarlierDrawReach ? lastNext_ - kEarlierDrawReach : 0);
	const std::size_t end = std::min(last_.entries.size(), lastNext_ + kLaterDrawReach);
	if (first >= end) return -1;
	const std::uint32_t hash = WrittenKeyHash();
	const std::size_t start = cur_.Start(cur_.entries.size());
	const std::span<const std::byte> key(cur_.bytes.data() + start, cur_.used - start);
	for (std::size_t j = first; j < end; ++j) {
		if (last_.entries[j].hash != hash) continue;
		const std::span<const std::byte> other = last_.Key(j);
		if (other.size() == key.size() && std::memcmp(other.data(), key.data(), key.size()) == 0)
			return static_cast<std::ptrdiff_t>(j);
	}
	return -1;
}

void FrameJournal::TakeFoundDraw(std::size_t index, const JournalRect &bounds)
{
	comparing_ = false;
	// Still only while every draw is the last frame's at its own place.
	if (index != cur_.entries.size()) allMatched_ = false;
	// Its bounds follow from its key: they are the last frame's.
	if (checking_ && ClipToTarget(bounds) != last_.entries[index].bounds) ++faults_;
	cur_.entries.push_back({ cur_.used, ClipToTarget(bounds), { BlitColorKey, PixelFormat565 },
	    static_cast<std::uint32_t>(index), last_.entries[index].hash });
	// The last frame's equal draw is this one, made already.
	cur_.runs.push_back(std::move(last_.runs[index]));
	lastNext_ = lastFloor_ = index + 1;
}

void FrameJournal::TakeLastDraws(std::size_t first, std::size_t count)
{
	if (count == 0) return;
	comparing_ = false;
	// At their own places while the frame still shares the last one's draws.
	if (sharing_ && DrawCount() == first) {
		shared_ += count;
		return;
	}
	Materialise();
	for (std::size_t i = first; i < first + count; ++i) {
		const Entry &last = last_.entries[i];
		const std::size_t start = last_.Start(i);
		cur_.Write(last_.bytes.data() + start, last.end - start);
		if (i != cur_.entries.size()) allMatched_ = false;
		cur_.entries.push_back({ cur_.used, last.bounds, last.mode, static_cast<std::uint32_t>(i), last.hash });
		cur_.runs.push_back(std::move(last_.runs[i]));
	}
	lastNext_ = lastFloor_ = first + count;
	writtenHashed_ = false;
}

bool FrameJournal::DrewAsLast(std::size_t mark, std::size_t first, std::size_t count) const
{
	if (DrawCount() != mark + count || first + count > last_.entries.size()) return false;
	// A draw made anew with the key of the last frame's, in a frame compared with that one,
	// is the same draw: after draws left out before it, the search for equal ones looks only
	// a few ahead.
	for (std::size_t i = 0; i < count; ++i) {
		const std::size_t at = mark + i;
		const std::size_t from = sharing_ ? at : cur_.entries[at].from;
		if (from == first + i) continue;
		const std::span<const std::byte> key = sharing_ ? last_.Key(at) : cur_.Key(at);
		if (!holding_ || !std::ranges::equal(key, last_.Key(first + i))) return false;
	}
	return true;
}

bool FrameJournal::EndKey(std::function<void()> run, const JournalRect &bounds)
{
	allMatched_ = false;
	++lastNext_;
	const std::uint32_t hash = WrittenKeyHash();
	cur_.entries.push_back({ cur_.used, ClipToTarget(bounds), { BlitColorKey, PixelFormat565 }, kMadeAnew, hash });
	cur_.runs.push_back(std::move(run));
	return holding_;
}

void FrameJournal::Keys::Grow(std::size_t n) { bytes.resize(std::max(bytes.size() * 2, used + n + 4096)); }

} // namespace orvel

#include "gfx/FrameJournal.h"

#include <algorithm>
#include <iterator>

#include "gfx/Blit16.h"
#include "platform/AppState.h"

namespace orvel {

FrameJournal &TheFrameJournal()
{
	static FrameJournal journal;
	return journal;
}

void FrameJournal::SetTarget(const std::uint16_t *bits, std::size_t pixels)
{
	if (bits == target_ && pixels == targetPixels_) return;
	if (open_) EndFrame(false);
	targetClear_ = false;
	owner_ = std::this_thread::get_id();
	target_ = bits;
	targetPixels_ = bits != nullptr ? pixels : 0;
	lastValid_ = false;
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
	return std::all_of(target_, target_ + targetPixels_, [](std::uint16_t p) { return p == 0; });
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
	owner_ = std::this_thread::get_id();
	clearStart_ = clearStart;
	frameChanges_ = sourceChanges_.load();
	holding_ = clearStart && lastValid_ && lastClearStart_ && lastChanges_ == frameChanges_;
	keyed_ = true;
	cur_.Clear();
}

bool FrameJournal::Still() const
{
	return open_ && holding_ && cur_.ends.size() == last_.ends.size() && sourceChanges_.load() == frameChanges_;
}

void FrameJournal::StopHolding()
{
	if (!holding_) return;
	holding_ = false;
	// Every draw so far is held: the last frame's first draws, equal to them.
	const std::size_t held = cur_.ends.size();
	if (held == 0) return;
	// Nothing may have written the target while the draws were held.
	if (checking_ && clearStart_ && !TargetClear()) ++faults_;
	running_ = true;
	const std::uint16_t key = BlitColorKey;
	const bool format = PixelFormat565;
	for (std::size_t i = 0; i < held; ++i) {
		BlitColorKey = last_.modes[i].colorKey;
		PixelFormat565 = last_.modes[i].format565;
		const std::size_t start = i == 0 ? 0 : last_.ends[i - 1];
		runningKey_ = std::span<const std::byte>(last_.bytes).subspan(start, last_.ends[i] - start);
		try {
			last_.runs[i]();
		} catch (...) {
			// Dropped, as the frame drops a window's failed paint; the next frame draws
			// everything again.
			keyed_ = false;
		}
	}
	runningKey_ = {};
	BlitColorKey = key;
	PixelFormat565 = format;
	running_ = false;
	drawsRun_ += held;
	// They are this frame's draws too.
	cur_.runs.assign(std::make_move_iterator(last_.runs.begin()),
	    std::make_move_iterator(last_.runs.begin() + static_cast<std::ptrdiff_t>(held)));
	cur_.modes.assign(last_.modes.begin(), last_.modes.begin() + static_cast<std::ptrdiff_t>(held));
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

void FrameJournal::EndFrame(bool presented)
{
	if (!open_) return;
	const bool still = presented && Still();
	if (!still) StopHolding();
	holding_ = false;
	open_ = false;
	if (still) {
		// Nothing was drawn: the target is as clear as it was, and the last frame's keys
		// stand for this one.
		targetClear_ = clearStart_;
		return;
	}
	lastValid_ = presented && keyed_;
	lastClearStart_ = clearStart_;
	lastChanges_ = frameChanges_;
	std::swap(cur_, last_);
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
	if (!InTarget(dest)) return false;
	if (source != nullptr && !sourceTracked) {
		BypassingWrite();
		return false;
	}
	return true;
}

void FrameJournal::BeginKey(JournalOp op)
{
	keyStart_ = cur_.bytes.size();
	AppendKey(op);
	AppendKey(BlitColorKey);
	AppendKey(PixelFormat565);
	AppendKey(platform::IsAppMinimised());
}

void FrameJournal::AppendKey(std::string_view text)
{
	AppendKey(text.size());
	const auto *p = reinterpret_cast<const std::byte *>(text.data());
	cur_.bytes.insert(cur_.bytes.end(), p, p + text.size());
}

bool FrameJournal::KeyMatchesLast() const
{
	const std::size_t index = cur_.ends.size();
	if (index >= last_.ends.size()) return false;
	const std::size_t lastStart = index == 0 ? 0 : last_.ends[index - 1];
	const std::size_t size = cur_.bytes.size() - keyStart_;
	return last_.ends[index] - lastStart == size
	    && std::memcmp(last_.bytes.data() + lastStart, cur_.bytes.data() + keyStart_, size) == 0;
}

bool FrameJournal::EndKey(const std::function<std::function<void()>()> &makeRun)
{
	const bool matches = holding_ && KeyMatchesLast();
	if (!matches) StopHolding();
	cur_.ends.push_back(cur_.bytes.size());
	if (matches) return true;
	cur_.runs.push_back(makeRun());
	cur_.modes.push_back({ BlitColorKey, PixelFormat565 });
	return false;
}

} // namespace orvel

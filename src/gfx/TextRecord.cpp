// The drawn-text record.
#include "gfx/TextRecord.h"

#include <atomic>
#include <cstddef>
#include <mutex>

namespace orvel {

namespace {

// Relaxed order is enough, as the flag guards no data; the list and both counts are guarded by
// recordMutex.
std::atomic<bool> recording { false };
std::mutex recordMutex; // the loading screen draws on the loader's thread
std::vector<DrawnText> recorded;
std::uint64_t noted = 0; // texts noted in all
// Whenever recordMutex is free, takenUpTo + recorded.size() equals noted. Each change to the list
// has to keep this.
std::uint64_t takenUpTo = 0; // the count of those before recorded's first

} // namespace

void SetTextRecording(bool on)
{
	recording.store(on, std::memory_order_relaxed);
	if (!on) {
		std::lock_guard lock(recordMutex);
		recorded.clear();
		// noted is not reset, so marks handed out earlier stay comparable.
		takenUpTo = noted;
	}
}

bool TextRecordingOn() { return recording.load(std::memory_order_relaxed); }

void RecordDrawnText(const std::uint16_t *target, std::int32_t x, std::int32_t y, std::string_view text)
{
	if (!TextRecordingOn() || text.empty()) return;
	std::lock_guard lock(recordMutex);
	recorded.push_back({ x, y, std::string(text), target });
	++noted;
}

std::vector<DrawnText> TakeDrawnTexts()
{
	std::lock_guard lock(recordMutex);
	std::vector<DrawnText> out;
	out.swap(recorded);
	takenUpTo = noted;
	return out;
}

std::uint64_t DrawnTextsNoted()
{
	std::lock_guard lock(recordMutex);
	return noted;
}

std::vector<DrawnText> DrawnTextsSince(std::uint64_t mark)
{
	std::lock_guard lock(recordMutex);
	// With 10 noted and 6 taken, mark 8 gives from = 2, the last two of four held. A mark older
	// than the last taking starts at the first held text.
	const std::uint64_t from = mark > takenUpTo ? mark - takenUpTo : 0;
	if (from >= recorded.size()) return {};
	return { recorded.begin() + static_cast<std::ptrdiff_t>(from), recorded.end() };
}

} // namespace orvel

// The drawn-text record.
#include "gfx/TextRecord.h"

#include <atomic>
#include <mutex>

namespace orvel {

namespace {

std::atomic<bool> recording { false };
std::mutex recordMutex; // the loading screen draws on the loader's thread
std::vector<DrawnText> recorded;

} // namespace

void SetTextRecording(bool on)
{
	recording.store(on, std::memory_order_relaxed);
	if (!on) {
		std::lock_guard lock(recordMutex);
		recorded.clear();
	}
}

bool TextRecordingOn() { return recording.load(std::memory_order_relaxed); }

void RecordDrawnText(const std::uint16_t *target, std::int32_t x, std::int32_t y, std::string_view text)
{
	if (!TextRecordingOn() || text.empty()) return;
	std::lock_guard lock(recordMutex);
	recorded.push_back({ x, y, std::string(text), target });
}

std::vector<DrawnText> TakeDrawnTexts()
{
	std::lock_guard lock(recordMutex);
	std::vector<DrawnText> out;
	out.swap(recorded);
	return out;
}

} // namespace orvel

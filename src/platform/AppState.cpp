// Application-wide window state (platform layer).
#include "platform/AppState.h"

#include <atomic>

namespace orvel::platform {

namespace {
// Relaxed atomics let several threads use each flag, but they order no other memory between those
// threads.
std::atomic<bool> g_appMinimised { false };
// Counts as active until the first SetAppActive call.
std::atomic<bool> g_appActive { true };
} // namespace

bool IsAppMinimised() { return g_appMinimised.load(std::memory_order_relaxed); }
void SetAppMinimised(bool minimised) { g_appMinimised.store(minimised, std::memory_order_relaxed); }
bool IsAppActive() { return g_appActive.load(std::memory_order_relaxed); }
void SetAppActive(bool active) { g_appActive.store(active, std::memory_order_relaxed); }

} // namespace orvel::platform

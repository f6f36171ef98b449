// The receive dispatcher of the protocol object (server protocol): routes every
// received body by kind and sub-code to the handler its subsystem registered,
// catches what a handler raises and notes it on the debug memo, counts the bodies
// that have no handler yet.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "net/ReceiveRegistry.h"

namespace orvel::net {

// What became of one received body.
enum class DispatchResult : std::uint8_t {
	Handled, // its handler ran to the end
	Unhandled, // no handler yet (or a kind above 201): counted and dropped
	Failed, // a handler or a read raised: noted on the memo and dropped
};

// The hidden debug memo of the main window, as the dispatcher writes to it.
using DebugMemoSink = std::function<void(std::string_view line)>;

class ReceiveDispatcher {
public:
	ReceiveRegistry &Registry() { return registry_; }
	// Where failure notes go; without a sink they go to the log.
	void SetMemo(DebugMemoSink memo) { memo_ = std::move(memo); }

	// Hands one body (kind byte, then rest: sub-code first) to its handler and the
	// hooks around it. Never raises; a handler may call it again for a body it builds.
	DispatchResult ReceiveMessage(std::uint8_t kind, std::string_view rest);

	// Steps of the map-change routine, run in the order added.
	void AddMapChangeStep(std::function<void()> step) { mapChangeSteps_.push_back(std::move(step)); }
	void RunMapChangeSteps();

	std::uint64_t HandledCount() const { return handled_; }
	std::uint64_t UnhandledCount() const { return unhandled_; }
	std::uint64_t FailedCount() const { return failed_; }
	std::uint64_t UnhandledCount(std::uint8_t kind) const { return unhandledByKind_[kind]; }

private:
	void CountUnhandled(std::uint8_t kind, int sub);
	void NoteFailure(std::uint8_t kind, std::string_view rest, std::string_view what);

	ReceiveRegistry registry_;
	DebugMemoSink memo_;
	std::vector<std::function<void()>> mapChangeSteps_;
	std::uint64_t handled_ = 0;
	std::uint64_t unhandled_ = 0;
	std::uint64_t failed_ = 0;
	std::array<std::uint64_t, 256> unhandledByKind_ {};
	std::bitset<256 * 257> reported_; // kind/sub-code pairs already logged as unhandled
};

// Longest piece of a body, in bytes, that a failure note shows in hex.
inline constexpr std::size_t kNoteBodyBytes = 32;

} // namespace orvel::net

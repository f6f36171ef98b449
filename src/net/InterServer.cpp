// The reply to a move between servers and the interserver directory (server
// protocol).
#include "net/InterServer.h"

#include "net/NetErrors.h"
#include "net/NoticeBox.h"

namespace orvel::net {

// The class has no data and its methods are static, so this object holds no state.
TInterServer InterServer;

namespace {

constexpr int kInterserverNoticeMs = 2000;
constexpr std::string_view kInterserverNoResponse = "Server not responding, try again";

// An unlisted code adds nothing to the notice. Codes 5 and 8 are handled by the caller, which puts
// its own colon in front.
std::string_view InterserverReasonA(std::uint8_t a)
{
	switch (a) {
	case 3:
		return ": Server is busy?";
	case 4:
		return ": Please login again";
	case 7:
		return ": Interserver wasnt done";
	case 10:
		return ": Cancel and reapply to interserver again";
	default:
		return {};
	}
}

std::string_view InterserverReasonB(std::uint8_t b)
{
	switch (b) {
	case 1:
		return ": Server is full";
	case 5:
		return ": Haven't logged off";
	case 6:
		return ":server lost player info";
	default:
		return {};
	}
}

} // namespace

std::string InterserverReplyText(std::uint8_t a, std::uint8_t b)
{
	// Success depends on the pair, not on either code alone: 1 or 2 with 2 or 3, or else 0 with 7.
	// So 1 with 2 succeeds, while 1 with 1 reads "Intrsrv down: Server is full".
	const bool success = ((a == 1 || a == 2) && (b == 2 || b == 3)) || (a == 0 && b == 7);
	// The directory has no server name to put between the two words.
	if (success) return "IntersrvSuccess";
	std::string text = "Intrsrv down";
	if (a == 5)
		text.append(":").append(kInterserverNoResponse);
	else if (a == 8)
		text.append(":").append("Unable to connect, try again");
	else
		text.append(InterserverReasonA(a));
	// The second reason is added after the first, not instead of it: 3 with 1 gives "Intrsrv down:
	// Server is busy?: Server is full".
	if (b == 8)
		text.append(":").append(kInterserverNoResponse);
	else
		text.append(InterserverReasonB(b));
	return text;
}

void HandleInterserverReply(std::string_view payload, NoticeBox &notice)
{
	// Has to come before the reads, since indexing a string_view does not check its range.
	if (payload.size() < 4) throw RangeError("server-move reply shorter than its result codes");
	const auto a = static_cast<std::uint8_t>(payload[2]);
	const auto b = static_cast<std::uint8_t>(payload[3]);
	notice.ShowText(InterserverReplyText(a, b), kInterserverNoticeMs);
}

bool TInterServer::IsCrossMap(std::uint16_t) { return false; }

bool TInterServer::IsCrossServer(std::uint16_t) { return false; }

std::string TInterServer::ServerText(std::uint8_t, std::uint8_t) { return {}; }

} // namespace orvel::net

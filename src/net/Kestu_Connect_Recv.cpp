// The receive dispatcher (server protocol): one look-up per body, hooks around
// the handler, one catch per body.
#include "net/Kestu_Connect_Recv.h"

#include <algorithm>
#include <exception>
#include <string>

#include "base/Log.h"
#include "net/BodyReader.h"

namespace orvel::net {

namespace {

void RunRecvHooks(const std::vector<ReceiveHandler> &hooks, const BodyReader &body)
{
	for (const auto &hook : hooks) {
		BodyReader copy = body; // each hook reads from the first field
		hook(copy);
	}
}

// The sub-code byte of a body for counting and notes, -1 where it has none.
int RecvSubOf(std::uint8_t kind, std::string_view rest)
{
	return KindHasSubCode(kind) && !rest.empty() ? static_cast<std::uint8_t>(rest[0]) : -1;
}

// "kind", or "kind" + separator + "sub" where the body has a sub-code.
std::string RecvPairText(std::uint8_t kind, int sub, char separator)
{
	std::string text = std::to_string(kind);
	if (sub >= 0) {
		text += separator;
		text += std::to_string(sub);
	}
	return text;
}

std::string RecvNoteHex(std::string_view bytes)
{
	static constexpr char digits[] = "0123456789ABCDEF";
	std::string out;
	for (unsigned char c : bytes) {
		if (!out.empty()) out.push_back(' ');
		out.push_back(digits[c >> 4]);
		out.push_back(digits[c & 15]);
	}
	return out;
}

} // namespace

DispatchResult ReceiveDispatcher::ReceiveMessage(std::uint8_t kind, std::string_view rest)
{
	const bool hasSub = KindHasSubCode(kind);
	try {
		if (kind > kLastRecvKind) {
			CountUnhandled(kind, RecvSubOf(kind, rest));
			return DispatchResult::Unhandled;
		}
		BodyReader body(kind, rest, hasSub ? 2 : 1);
		const ReceiveRegistry::Slot &whole = registry_.KindSlot(kind);
		// The sub-code is read only where the kind routes by it; a body too short
		// to hold it then fails like any other byte read outside the body.
		const ReceiveRegistry::Slot *sub
		    = hasSub && registry_.HasSubSlots(kind) ? registry_.SubSlot(kind, body.SubCode()) : nullptr;

		RunRecvHooks(whole.before, body);
		if (sub) RunRecvHooks(sub->before, body);
		const ReceiveHandler *handler
		    = sub && sub->handler ? &sub->handler : (whole.handler ? &whole.handler : nullptr);
		if (handler) {
			BodyReader copy = body;
			(*handler)(copy);
		}
		if (sub) RunRecvHooks(sub->after, body);
		RunRecvHooks(whole.after, body);

		if (!handler) {
			CountUnhandled(kind, RecvSubOf(kind, rest));
			return DispatchResult::Unhandled;
		}
		++handled_;
		return DispatchResult::Handled;
	} catch (const std::exception &e) {
		NoteFailure(kind, rest, e.what());
	} catch (...) {
		NoteFailure(kind, rest, "unknown error");
	}
	return DispatchResult::Failed;
}

void ReceiveDispatcher::RunMapChangeSteps()
{
	for (const auto &step : mapChangeSteps_)
		step();
}

void ReceiveDispatcher::CountUnhandled(std::uint8_t kind, int sub)
{
	++unhandled_;
	++unhandledByKind_[kind];
	const std::size_t key = static_cast<std::size_t>(kind) * 257 + static_cast<std::size_t>(sub + 1);
	if (reported_.test(key)) return;
	reported_.set(key);
	std::string text = "received message ";
	text += RecvPairText(kind, sub, '/');
	text += " has no handler yet; dropped";
	base::Log(base::LogLevel::Debug, text);
}

void ReceiveDispatcher::NoteFailure(std::uint8_t kind, std::string_view rest, std::string_view what)
{
	++failed_;
	// The original memo line held the whole raw body; here it is the kind, the
	// sub-code and the length, and the error and a short hex piece only of bodies
	// that carry no login, password or security data.
	const int sub = RecvSubOf(kind, rest);
	std::string line = "error: ";
	line += RecvPairText(kind, sub, ',');
	line += " length ";
	line += std::to_string(rest.size() + 1);
	if (!IsSecretBody(kind, sub)) {
		line += ": ";
		line += what;
		std::string body(1, static_cast<char>(kind));
		body += rest.substr(0, kNoteBodyBytes - 1);
		line += " [";
		line += RecvNoteHex(body);
		line += rest.size() + 1 > kNoteBodyBytes ? " ...]" : "]";
	}
	if (memo_)
		memo_(line);
	else
		base::LogWarn(line);
}

} // namespace orvel::net

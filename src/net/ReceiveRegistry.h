// Registry of the handlers of received messages (server protocol): each subsystem
// registers, at start-up and in its own files, the handlers of the kinds and
// sub-codes it owns; the dispatcher looks them up and knows no feature itself.
#pragma once

#include <array>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orvel::net {

class BodyReader;

// Reads one body through the reader (its cursor at the first field) and acts on
// it; may raise, and the dispatcher then notes the body and goes on.
using ReceiveHandler = std::function<void(BodyReader &body)>;

// When a hook runs: before or after the handler of the body.
enum class HookStage : std::uint8_t { Before, After };

// The highest kind the server sends; bodies of higher kinds are counted and dropped.
inline constexpr std::uint8_t kLastRecvKind = 201;

// False for the received kinds whose body carries no sub-code byte (their fields
// start at offset 1): the own character record (3), another player's world record
// (4), a character entering a map (12), the egg fusion result (93) and the scene
// experience list (97).
constexpr bool KindHasSubCode(std::uint8_t kind)
{
	return kind != 3 && kind != 4 && kind != 12 && kind != 93 && kind != 97;
}

// Bodies whose bytes never go into a diagnostic note: the account check (21),
// passwords and security codes (35), login and account (63), the phone lock (1/11)
// and the phone lock list (104/21). sub is -1 where the body has none.
constexpr bool IsSecretBody(std::uint8_t kind, int sub = -1)
{
	if (kind == 21 || kind == 35 || kind == 63) return true;
	return (kind == 1 && sub == 11) || (kind == 104 && sub == 21);
}

class ReceiveRegistry {
public:
	// Handlers and hooks of one sub-code, or of a whole kind.
	struct Slot {
		ReceiveHandler handler;
		std::vector<ReceiveHandler> before;
		std::vector<ReceiveHandler> after;
	};

	// The handler of one kind and sub-code. The kind must have a sub-code byte and
	// be at most 201; a second handler for the same pair is a start-up mistake.
	// Both throw std::logic_error.
	void Register(std::uint8_t kind, std::uint8_t sub, ReceiveHandler handler);
	// The handler of a whole kind: every sub-code without a handler of its own, or
	// the one handler of a kind without a sub-code byte.
	void RegisterKind(std::uint8_t kind, ReceiveHandler handler);
	// Extra work around the handler of every body of a kind, or of one sub-code; hooks
	// run in the order added, also while no handler is registered.
	void AddHook(std::uint8_t kind, HookStage stage, ReceiveHandler hook);
	void AddHook(std::uint8_t kind, std::uint8_t sub, HookStage stage, ReceiveHandler hook);
	// The handler of the bodies of one kind and sub-code whose byte at offset (1 the
	// sub-code) is value, for a pair several subsystems share by a selector byte: the
	// first case registers the pair's router, later ones add to it. A second handler of a
	// value, another offset for the pair, or a pair already handled otherwise throw
	// std::logic_error. Bodies too short for the selector, or of a value without a case,
	// are left alone.
	void RegisterByteCase(std::uint8_t kind, std::uint8_t sub, std::size_t offset, std::uint8_t value,
	    ReceiveHandler handler);
	// The selector of a pair shared by a selector byte: its offset and the values with a
	// case, in order; no values for a pair without one. For tools that walk the routes.
	struct ByteCases {
		std::size_t offset = 0;
		std::vector<std::uint8_t> values;
	};
	ByteCases ByteCasesOf(std::uint8_t kind, std::uint8_t sub) const;

	// For the dispatcher: the whole-kind slot, and the slot of a sub-code when the
	// kind has any per-sub-code entry (null otherwise, or when that sub-code has none).
	const Slot &KindSlot(std::uint8_t kind) const { return kinds_[kind].whole; }
	bool HasSubSlots(std::uint8_t kind) const { return kinds_[kind].subs != nullptr; }
	const Slot *SubSlot(std::uint8_t kind, std::uint8_t sub) const
	{
		const auto &subs = kinds_[kind].subs;
		return subs ? &(*subs)[sub] : nullptr;
	}

private:
	struct KindEntry {
		Slot whole;
		std::unique_ptr<std::array<Slot, 256>> subs; // made on the first per-sub-code entry
	};
	struct ByteRouter {
		std::size_t offset = 0;
		std::array<ReceiveHandler, 256> cases;
	};
	Slot &SubSlotFor(std::uint8_t kind, std::uint8_t sub);
	static void CheckKind(std::uint8_t kind);

	std::array<KindEntry, 256> kinds_;
	std::map<std::uint16_t, std::shared_ptr<ByteRouter>> routers_; // by kind x 256 + sub
};

} // namespace orvel::net

// Registry of the handlers of received messages (server protocol).
#include "net/ReceiveRegistry.h"

#include <stdexcept>

#include "net/BodyReader.h"
#include <string>
#include <utility>

namespace orvel::net {

namespace {

// std::to_string promotes the bytes to int, so 1 and 11 give "1/11" and not two raw characters.
std::string RegistryPairName(std::uint8_t kind, std::uint8_t sub)
{
	return std::to_string(kind) + "/" + std::to_string(sub);
}

} // namespace

// kinds_ has 256 entries, so a higher kind would still index validly. The check is there because
// bodies above 201 are dropped and a handler for them would never run.
void ReceiveRegistry::CheckKind(std::uint8_t kind)
{
	if (kind > kLastRecvKind) throw std::logic_error("no message of kind " + std::to_string(kind) + " is received");
}

ReceiveRegistry::Slot &ReceiveRegistry::SubSlotFor(std::uint8_t kind, std::uint8_t sub)
{
	CheckKind(kind);
	if (!KindHasSubCode(kind))
		throw std::logic_error("kind " + std::to_string(kind) + " has no sub-code, so " + RegistryPairName(kind, sub)
		    + " cannot be registered");
	auto &subs = kinds_[kind].subs;
	// Created for a handler or a hook alike, so HasSubSlots can be true while no sub-code has a
	// handler.
	if (!subs) subs = std::make_unique<std::array<Slot, 256>>();
	return (*subs)[sub];
}

void ReceiveRegistry::Register(std::uint8_t kind, std::uint8_t sub, ReceiveHandler handler)
{
	Slot &slot = SubSlotFor(kind, sub);
	// Tested before the assignment, so the first handler stays in place when a second one is
	// refused.
	if (slot.handler) throw std::logic_error("a handler of " + RegistryPairName(kind, sub) + " is already registered");
	slot.handler = std::move(handler);
}

void ReceiveRegistry::RegisterKind(std::uint8_t kind, ReceiveHandler handler)
{
	CheckKind(kind);
	Slot &slot = kinds_[kind].whole;
	if (slot.handler) throw std::logic_error("a handler of kind " + std::to_string(kind) + " is already registered");
	slot.handler = std::move(handler);
}

void ReceiveRegistry::AddHook(std::uint8_t kind, HookStage stage, ReceiveHandler hook)
{
	CheckKind(kind);
	Slot &slot = kinds_[kind].whole;
	(stage == HookStage::Before ? slot.before : slot.after).push_back(std::move(hook));
}

void ReceiveRegistry::AddHook(std::uint8_t kind, std::uint8_t sub, HookStage stage, ReceiveHandler hook)
{
	Slot &slot = SubSlotFor(kind, sub);
	(stage == HookStage::Before ? slot.before : slot.after).push_back(std::move(hook));
}

void ReceiveRegistry::RegisterByteCase(
    std::uint8_t kind, std::uint8_t sub, std::size_t offset, std::uint8_t value, ReceiveHandler handler)
{
	// Kind in the high byte, sub-code in the low one: 104/21 gives 26645. The largest pair,
	// 255/255, is 65535 and still fits.
	const auto key = static_cast<std::uint16_t>(kind * 256 + sub);
	auto found = routers_.find(key);
	if (found == routers_.end()) {
		auto router = std::make_shared<ByteRouter>();
		router->offset = offset;
		// The lambda shares ownership of the router with routers_, so cases added later reach the
		// handler already registered. If Register throws, nothing has been entered in routers_
		// yet.
		Register(kind, sub, [router](BodyReader &body) {
			if (body.PayloadLength() < router->offset) return;
			if (const ReceiveHandler &h = router->cases[body.U8(router->offset)]) h(body);
		});
		found = routers_.emplace(key, std::move(router)).first;
	}
	ByteRouter *router = found->second.get();
	// One router reads one byte position, so all cases of a pair must agree on the offset.
	if (router->offset != offset) {
		throw std::logic_error("the selector of " + RegistryPairName(kind, sub) + " is at offset "
		    + std::to_string(router->offset));
	}
	ReceiveHandler &slot = router->cases[value];
	if (slot)
		throw std::logic_error("a handler of " + RegistryPairName(kind, sub) + " with selector " + std::to_string(value)
		    + " is already registered");
	slot = std::move(handler);
}

ReceiveRegistry::ByteCases ReceiveRegistry::ByteCasesOf(std::uint8_t kind, std::uint8_t sub) const
{
	ByteCases out;
	const auto found = routers_.find(static_cast<std::uint16_t>(kind * 256 + sub));
	if (found == routers_.end()) return out;
	out.offset = found->second->offset;
	// The counter is wider than a byte because a std::uint8_t would wrap from 255 to 0 and the
	// loop would never end.
	for (std::size_t value = 0; value < found->second->cases.size(); ++value)
		if (found->second->cases[value]) out.values.push_back(static_cast<std::uint8_t>(value));
	return out;
}

} // namespace orvel::net

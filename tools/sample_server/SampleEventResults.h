// The sample server's event results: kind 20's 15-byte result record, as the scenarios
// that run an NPC's event answer it.
#pragma once

#include <cstdint>
#include <string>

#include "SamplePlayers.h"

namespace orvel::sample {

inline constexpr std::uint8_t kEventsKind = 20;

struct EventsResult {
	std::uint8_t kind = 0, op = 0;
	std::uint16_t p1 = 0;
	std::uint8_t p2 = 0;
	std::int32_t value = 0;
	std::uint16_t p3 = 0;
};

// 20/sub with the 15-byte result record.
inline std::string EventsResultBody(std::uint8_t sub, const EventsResult &r)
{
	using namespace detail;
	std::string b { static_cast<char>(kEventsKind), static_cast<char>(sub), 0 };
	PutU16(b, 0);
	b.push_back(0); // voice key
	b.push_back(static_cast<char>(r.kind));
	b.push_back(static_cast<char>(r.op));
	PutU16(b, r.p1);
	b.push_back(static_cast<char>(r.p2));
	PutU32(b, static_cast<std::uint32_t>(r.value));
	PutU16(b, r.p3);
	return b;
}

} // namespace orvel::sample

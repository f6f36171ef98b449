// The world entry of the sample server: the server information (kind 1, sub-code 9:
// number, flag, name) and the chosen character's record (kind 3), which takes the client
// into the world. Header-only, so the client's tests use the same answers as the sample
// server.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "SamplePlayers.h"
#include "scripted_server/ScriptedServer.h"

namespace orvel::sample {

inline constexpr std::uint8_t SampleServerInfoKind = 1;
inline constexpr std::uint8_t SampleServerInfoSub = 9;
inline constexpr std::uint8_t SampleOwnRecordKind = 3;

// Kind 1, sub-code 9: the server number (16-bit little-endian), the flag byte (1: a server
// of a group), the name.
inline std::string SampleServerInfoBody(std::uint16_t number, std::string_view name, bool grouped = false)
{
	std::string body;
	body.push_back(static_cast<char>(SampleServerInfoKind));
	body.push_back(static_cast<char>(SampleServerInfoSub));
	body.push_back(static_cast<char>(number & 0xFF));
	body.push_back(static_cast<char>(number >> 8));
	body.push_back(grouped ? '\1' : '\0');
	body += name;
	return body;
}

// Kind 3: the chosen character's whole record.
inline std::string SampleOwnRecordBody() { return PlayerRecordBody(SampleOwnRecordKind, SampleOwnCharacter()); }

} // namespace orvel::sample

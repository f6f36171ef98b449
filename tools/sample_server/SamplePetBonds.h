// The pet bond messages of the sample server: after the world entry it sends the bond
// table (100/1: Sympathy of pet kind 1 at 60) and changes (100/2), so the client shows
// the notice of a bond change. Header-only, so the client's tests use the same bodies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SampleWorld.h"
#include "scripted_server/ScriptedServer.h"

namespace orvel::sample {

inline constexpr std::uint8_t SamplePetBondKind = 100;

// 100/1: nine rows of twelve fields, pet kind 1's Sympathy (field 1) at sympathy.
inline std::string SamplePetBondTableBody(std::uint8_t sympathy = 60)
{
	std::string body { static_cast<char>(SamplePetBondKind), 1 };
	std::string rows(9 * 12, '\0');
	rows[0] = static_cast<char>(sympathy);
	return body + rows;
}

// 100/2: field, value, pet kind, notify.
inline std::string SamplePetBondValueBody(std::uint8_t field, std::uint8_t value, std::uint8_t kind, bool notify)
{
	return { static_cast<char>(SamplePetBondKind), 2, static_cast<char>(field), static_cast<char>(value),
		static_cast<char>(kind), static_cast<char>(notify ? 1 : 0) };
}

// Entering the character of slot 1 (63/2) is answered with its record, then the bond
// table and the given changes; the sign-in's own rules answer everything else.
inline void InstallPetBondGreeting(scripted::ScriptedServer &server, const std::vector<std::string> &changes)
{
	std::vector<std::string> bodies { SampleOwnRecordBody(), SamplePetBondTableBody() };
	bodies.insert(bodies.end(), changes.begin(), changes.end());
	server.Answer(scripted::Prefix(std::string { static_cast<char>(SampleLoginKind), 2, 1 }), bodies);
}

} // namespace orvel::sample

// Character id kinds (maps and effects subsystem): the client tells the game's staff from
// ordinary players by the id number alone, and gates its privileged functions by the
// kind. These decide only what the client shows and offers; the server decides what it
// allows.
#pragma once

#include <cstdint>

namespace orvel {

// The kinds IdKindOf produces; no other value ever comes out.
enum IdKind : std::uint8_t {
	IdKindOrdinary = 0,
	IdKindDeveloper = 2, // ids 1..80
	IdKindMonitor = 8, // ids 90..93
	IdKind1001 = 9, // ids 1001..1057, ordinary for every check
	IdKind1058 = 10, // ids 1058..1119, 64006, 64007, ordinary for every check
	IdKind1201 = 14, // ids 1201..2000, ordinary for every check
	IdKindGm105 = 105, // game masters 100..200, not drawn to other players
	IdKindGm106 = 106, // game masters 201..350, not drawn to other players
	IdKindGm107 = 107, // game masters 351..500, drawn like everyone
};

// The kind of a character id; an id of the second server block (4,500,001..9,000,000)
// counts by its local part (the id modulo 4,500,000).
std::uint8_t IdKindOf(std::int32_t Id);
// Whether the holder of Id may use the privileged client function numbered Action
// (codes above 106 are refused for everyone).
bool IdAllowsAction(std::int32_t Id, std::uint8_t Action);
// A game-master id: kind 105, 106 or 107.
bool IsGameMasterId(std::int32_t Id);

} // namespace orvel

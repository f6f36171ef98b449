// The reply to a move between servers and the interserver directory (server
// protocol). The client keeps no list of interserver servers or maps, so every
// directory look-up answers "no" or an empty text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel::net {

class NoticeBox;

// The notice text for the two result codes of a server-move reply.
std::string InterserverReplyText(std::uint8_t resultA, std::uint8_t resultB);

// Shows the outcome of a server move (kind 46, sub-code 1) in the notice box.
// payload is the body without its kind byte: sub-code, target server, result A,
// result B; a payload shorter than that raises RangeError and nothing is shown.
void HandleInterserverReply(std::string_view payload, NoticeBox &notice);

class TInterServer {
public:
	// Whether the map belongs to the interserver world.
	static bool IsCrossMap(std::uint16_t mapNumber);
	// Whether the server is an interserver server.
	static bool IsCrossServer(std::uint16_t serverNumber);
	// A text about a server (what 2 asks for its display name).
	static std::string ServerText(std::uint8_t serverNumber, std::uint8_t what);
};

extern TInterServer InterServer;

} // namespace orvel::net

// The received messages of the local player's stalls, camps, state, casting and of the
// world announcements (characters subsystem), registered once at start-up by the shell.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvel::net {
class BodyReader;
class ReceiveRegistry;
} // namespace orvel::net

namespace orvel {

class THuman;
class TPlayers;

// The local player for its own id, else the other player present with that id.
THuman *CharacterOfId(std::uint32_t id);
TPlayers *OtherPlayerOfId(std::uint32_t id);
// A body too short for the fields that follow ends the handler (RangeError).
void NeedBytes(const net::BodyReader &body, std::size_t n);

void RegisterWalkingRoutes(net::ReceiveRegistry &registry);
// The player state messages (Kestu_Player_State_Recv.cpp) and the announcements
// (Kestu_WHumManage_Notices.cpp).
void RegisterPlayerStateRoutes(net::ReceiveRegistry &registry);
void RegisterAnnouncementRoutes(net::ReceiveRegistry &registry);
// 23/38, 23/54, 23/148 and the casts' follow-up after kind 12 (Kestu_Player_Casting.cpp).
void RegisterCastingRoutes(net::ReceiveRegistry &registry);
// The two visitors (Kestu_Player_Work_Recv.cpp).
void RegisterWorkRoutes(net::ReceiveRegistry &registry);
// The guild work, task and feather messages (39/50 to 39/59), registered by the guild.
void RegisterGuildWorkRoutes(net::ReceiveRegistry &registry);

} // namespace orvel

// Guild messages (server protocol). Only the marker that the NPC talk sends on the
// sanctuary map is built here so far; the rest of the guild family joins with the
// guild windows.
#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

void TFConnect::SendGuild(std::uint8_t sub)
{
	if (static_cast<GuildSub>(sub) == GuildSub::BeforeAllyTalk)
		Queue(HeaderOnly(MsgKind::Guild, GuildSub::BeforeAllyTalk));
}

} // namespace orvel::net

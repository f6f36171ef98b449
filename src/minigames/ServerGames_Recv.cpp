// The server games' messages: each reaches its game while the game's object exists.
#include "minigames/ServerGames_Recv.h"

#include "minigames/Conundrum.h"
#include "minigames/Gobang.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

constexpr std::uint8_t kServerGamesKind = 57;

} // namespace

void RegisterServerGameReceive(net::ReceiveRegistry &registry)
{
	registry.Register(kServerGamesKind, 8, [](net::BodyReader &body) {
		if (ConundrumGame != nullptr) ConundrumGame->ReceiveMessage(body);
	});
	registry.Register(kServerGamesKind, 11, [](net::BodyReader &body) {
		if (TGobang *game = RunningGobang()) game->ReceiveMessage(body);
	});
}

} // namespace orvel

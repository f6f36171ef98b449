// The betting games' received routes.
#include "minigames/BettingHall_Recv.h"

#include "minigames/TouchMain.h"
#include "minigames/WaterMain.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

// Adds one handler per hall under the shared lobby kind, told apart by sub-code. Each message
// looks its game up anew, so one that comes with no game running is dropped.
void RegisterBettingHallReceive(net::ReceiveRegistry &registry)
{
	registry.Register(hall::kLobbyKind, water::kSub, [](net::BodyReader &body) {
		if (TWaterMain *game = RunningWaterMain()) game->RevMessage(body);
	});
	registry.Register(hall::kLobbyKind, touch::kSub, [](net::BodyReader &body) {
		if (TTouchMain *game = RunningTouchMain()) game->RevMessage(body);
	});
}

} // namespace orvel

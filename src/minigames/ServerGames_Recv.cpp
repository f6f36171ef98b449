// The server games' messages: each reaches its game while the game's object exists.
#include "minigames/ServerGames_Recv.h"

#include "minigames/Conundrum.h"
#include "minigames/Gobang.h"
#include "minigames/Ruvo_DigHoleGame.h"
#include "minigames/Ruvo_PokeGame.h"
#include "minigames/SportCatAndDog.h"
#include "minigames/TSportManage.h"
#include "minigames/WaterMelon.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// Ties incoming message numbers to the server games. Each handler looks up its game or window when
// a message arrives and does nothing if there is none, so registration does not depend on a game
// existing and no handler keeps a pointer that could go stale. The point balance is the exception
// in form: it is a hook that writes a sum straight into the running game.
constexpr std::uint8_t kServerGamesKind = 57, kServerMachineKind = 71, kServerCardPairsSub = 16, kServerDigSub = 20,
                       kBalanceKind = 35, kBalanceSub = 4, kDuelKind = 104;

} // namespace

void RegisterServerGameReceive(net::ReceiveRegistry &registry)
{
	registry.Register(kServerGamesKind, 8, [](net::BodyReader &body) {
		if (ConundrumGame != nullptr) ConundrumGame->ReceiveMessage(body);
	});
	registry.Register(kServerGamesKind, 10, [](net::BodyReader &body) {
		if (WaterMelonGame != nullptr) WaterMelonGame->ReceiveMessage(body);
	});
	registry.Register(kDuelKind, 11, [](net::BodyReader &body) {
		if (Sport_CatAndDogForm != nullptr) Sport_CatAndDogForm->ReceiveLobby(body);
	});
	// The duel's messages do nothing while its game object does not exist.
	registry.Register(kDuelKind, 12, [](net::BodyReader &body) {
		if (TSport_CatAndDog *game = RunningCatAndDog()) game->ReceiveDuel(body);
	});
	// The card-pairs messages do nothing while the game's object does not exist.
	registry.Register(kServerGamesKind, 9, [](net::BodyReader &body) {
		if (TPoke *game = RunningPoke()) game->HandleGameMessage(body);
	});
	// Both values share one handler. The lambda does not capture the value it was registered for,
	// so HandlePayAnswer has only the body to tell them apart.
	for (std::uint8_t answer : { 1, 2 })
		registry.RegisterByteCase(kServerMachineKind, kServerCardPairsSub, 2, answer, [](net::BodyReader &body) {
			if (TPoke *game = RunningPoke()) game->HandlePayAnswer(body);
		});
	for (std::uint8_t prize : { 3, 4 })
		registry.RegisterByteCase(kServerMachineKind, kServerCardPairsSub, 2, prize, [](net::BodyReader &body) {
			if (TPoke *game = RunningPoke()) game->HandlePrize(body);
		});
	for (std::uint8_t answer : { 1, 2 })
		registry.RegisterByteCase(kServerMachineKind, kServerDigSub, 2, answer, [](net::BodyReader &body) {
			if (TDigHole *game = RunningDigHole()) game->HandleDigAnswer(body);
		});
	for (std::uint8_t prize : { 3, 4 })
		registry.RegisterByteCase(kServerMachineKind, kServerDigSub, 2, prize, [](net::BodyReader &body) {
			if (TDigHole *game = RunningDigHole()) game->HandlePrize(body);
		});
	// The point balance goes into the running paid game too.
	registry.AddHook(kBalanceKind, kBalanceSub, net::HookStage::After, [](net::BodyReader &body) {
		// Added as unsigned so that an overflow wraps instead of being undefined: 2147483647 + 1
		// becomes -2147483648.
		const std::int32_t sum = static_cast<std::int32_t>(
		    static_cast<std::uint32_t>(body.I32(2)) + static_cast<std::uint32_t>(body.I32(6)));
		// The current game number and a running object are both required, so a balance arriving
		// during another game leaves Points untouched.
		if (SportGameNo() == 16)
			if (TPoke *game = RunningPoke()) game->Points = sum;
		if (SportGameNo() == 20)
			if (TDigHole *game = RunningDigHole()) game->Points = sum;
	});
	registry.Register(kServerGamesKind, 11, [](net::BodyReader &body) {
		if (TGobang *game = RunningGobang()) game->ReceiveMessage(body);
	});
}

} // namespace orvel

// The minigame messages.
#include "minigames/Sport_Recv.h"

#include <span>
#include <string_view>
#include <utility>

#include "minigames/SportHost.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// Registers one handler for each sub-code of message kind 57. Sub-codes 1, 2, 12 and 13 go to
// SportManage, which is looked up when a message arrives, so registering may come before the
// manager exists. Sub-code 3 goes straight to the host as a notice.
constexpr std::uint8_t kSportKind = 57;

std::span<const std::uint8_t> SportBytes(std::string_view text)
{
	return { reinterpret_cast<const std::uint8_t *>(text.data()), text.size() };
}

} // namespace

void RegisterSportReceive(net::ReceiveRegistry &registry)
{
	registry.Register(kSportKind, 1, [](net::BodyReader &body) {
		if (SportManage == nullptr) return;
		// The manager reads the body counting the kind byte as offset 0.
		std::string whole(1, static_cast<char>(kSportKind));
		whole += body.Payload();
		SportManage->StartSport(SportBytes(whole));
	});
	registry.Register(kSportKind, 2, [](net::BodyReader &) {
		if (SportManage != nullptr) SportManage->EndSport();
	});
	registry.Register(kSportKind, 3, [](net::BodyReader &body) {
		SportHost *host = SportHostOf();
		// A body too short to hold offset 2 is dropped without a notice.
		if (body.Length() < 3) return;
		const std::uint8_t reason = body.U8(2);
		if (reason == 1) host->Notice("Disabled for now", 1200);
		if (reason == 2) host->Notice("Player currently busy", 1200);
	});
	// 57/12 to the dodging game (27), 57/13 to the shoot-bird game (28).
	for (const auto &route : { std::pair<std::uint8_t, std::uint8_t> { 12, 27 }, { 13, 28 } }) {
		// Copied into the handler by value, since the route list is gone once this function
		// returns.
		const std::uint8_t game = route.second;
		registry.Register(kSportKind, route.first, [game](net::BodyReader &body) {
			if (SportManage != nullptr) SportManage->PassMessage(game, SportBytes(body.Payload()));
		});
	}
}

} // namespace orvel

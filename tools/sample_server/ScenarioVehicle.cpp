// The "vehicle" scenario: the bag holds a hand cart in slot 3; the server parks it beside
// the own character when it is used from the bag (15/9 answered by 15/12).
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kHandCart = 2201;
constexpr std::uint8_t kCartSlot = 3;

// 23/5: a stack of red herbs and the cart.
std::string VehicleBagBody()
{
	std::string body { static_cast<char>(SampleItemKind), 5 };
	const std::pair<std::uint8_t, std::uint16_t> bag[] = { { 1, SampleRedHerb }, { kCartSlot, kHandCart } };
	for (const auto &[slot, id] : bag) {
		body.push_back(static_cast<char>(slot));
		detail::PutU16(body, id);
		body.push_back(1);
		body.append(29, '\0');
	}
	return body;
}

} // namespace

void InstallVehicleScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { VehicleBagBody(), SampleServerTimeBody() }; });
	// 15/12: the bag slot, the owner, the item and the place, 30 pixels right of the player.
	std::string parked { 15, 12, static_cast<char>(kCartSlot) };
	detail::PutU32(parked, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	detail::PutU16(parked, kHandCart);
	detail::PutU32(parked, 430);
	detail::PutU32(parked, 300);
	server.Answer(scripted::KindSub(15, 9), { parked });
}

} // namespace orvel::sample

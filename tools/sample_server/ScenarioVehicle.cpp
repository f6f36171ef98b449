// The "vehicle" scenario: the bag holds a hand cart in slot 3; the server parks it beside
// the own character when it is used from the bag (15/9 answered by 15/12). The
// "vehicle-repair" scenario: a worn motor cart in slot 3 and 10 points; the chat line
// "repair" opens the vehicle repair window and the repair request is answered at once.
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

namespace {

constexpr std::uint16_t kMotorCart = 48007;
constexpr std::uint8_t kMotorCartSlot = 3;

// 23/5: the motor cart worn to 10, the amount its repair takes away.
std::string RepairBagBody()
{
	std::string body { static_cast<char>(SampleItemKind), 5, static_cast<char>(kMotorCartSlot) };
	detail::PutU16(body, kMotorCart);
	body.push_back(1);
	body.append(3, '\0');
	detail::PutU32(body, 10);
	body.append(22, '\0');
	return body;
}

// 35/12: the player's points.
std::string PointsBody(std::uint32_t points)
{
	std::string body { 35, 12 };
	detail::PutU32(body, points);
	return body;
}

} // namespace

void InstallVehicleRepairScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { RepairBagBody(), PointsBody(10) }; });
	// The chat line "repair" opens the window (23/81 case 0); the repair request (23/95)
	// is answered by the new wear value 0 (23/81 case 2).
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.substr(2) == "repair") return { std::string { static_cast<char>(SampleItemKind), 81, 0 } };
		return {};
	});
	server.Answer(scripted::KindSub(23, 95), { std::string { static_cast<char>(SampleItemKind), 81, 2, 0, 0, 0, 0 } });
}

} // namespace orvel::sample

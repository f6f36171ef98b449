// The sample server's house: slot 1 enters the sample house map (63501), the scene is
// ready, and the server sends the house layout (65/12), its access (65/7), the house with
// eight pieces (62/4, the teller among them), the floor covering (62/14), the wallpaper (62/15), the crafting
// list (64/1) and the stew's start (64/2). A suspend (64/3) or an abort (64/4) of an
// order is answered with the same reply for that entry.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioBytes.h"
#include "ScenarioHouseGoods.h"
#include "ScenarioHouseObjects.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kHouseMap = 63501;
// The middle of the main floor (house cells 29..44 x 38..50) in map pixels.
constexpr std::uint16_t kHouseX = 592, kHouseY = 619;

void Put32(std::string &b, std::uint32_t v)
{
	Put16(b, v & 0xFFFF);
	Put16(b, v >> 16);
}

// A placed-furniture record (57 bytes) on floor 0.
std::string HousePiece(std::uint16_t item, std::int32_t x, std::int32_t y)
{
	std::string r;
	Put16(r, item);
	Put32(r, static_cast<std::uint32_t>(x));
	Put32(r, static_cast<std::uint32_t>(y));
	Put32(r, 1);
	r.resize(57, '\0');
	return r;
}

} // namespace

std::string HouseMapChangeBody() { return SampleMapChangeBody(kHouseMap, kHouseX, kHouseY); }

void RespondHouseEntry(scripted::ScriptedServer &server, std::function<std::vector<std::string>()> bodies)
{
	// A map change never leads onto the developer map, so a case that needs it enters there
	// (the server's --entry-map) and walks into the house afterwards.
	if (SampleEntryMap == SampleWorldMap) {
		server.Respond(scripted::KindSub(SampleLoginKind, 2), [bodies](std::string_view) { return bodies(); });
		return;
	}
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		return std::vector<std::string> { PlayerRecordBody(SampleOwnRecordKind, SampleOwnCharacter()), SampleBody(5, 4) };
	});
	server.RespondIf(scripted::KindSub(2, 2),
	    [bodies](std::string_view body) -> std::optional<std::vector<std::string>> {
		    if (body.size() < 2 || body.substr(2) != "house") return std::nullopt;
		    std::vector<std::string> walkIn = bodies();
		    walkIn.front() = HouseMapChangeBody();
		    return walkIn;
	    });
}

std::vector<std::string> HouseAfterEntry(bool crafting, std::uint8_t level, const std::vector<SampleHousePiece> &more)
{
	SamplePlayerRecord self = SampleOwnCharacter();
	self.level = level;
	self.map = kHouseMap;
	self.x = kHouseX;
	self.y = kHouseY;
	std::string house = SampleBody(62, 4);
	Put32(house, static_cast<std::uint32_t>(self.id));
	const std::uint16_t pieces[][3] = { { SampleCupboard, 30, 39 }, { SampleVending, 32, 39 }, { SampleOven, 42, 39 },
		{ SampleVendingMachine, 38, 46 }, { SampleIceBox, 40, 46 }, { SampleStallCase, 42, 46 },
		{ SampleEggMachine, 44, 46 }, { SampleTeller, 34, 46 } };
	std::uint16_t number = 0;
	for (const auto &p : pieces) {
		Put16(house, ++number);
		house += HousePiece(p[0], p[1], p[2]);
	}
	for (const SampleHousePiece &p : more) {
		Put16(house, ++number);
		house += HousePiece(p.item, p.x, p.y);
	}
	std::string floor = SampleBody(62, 14), wall = SampleBody(62, 15);
	Put16(floor, SampleOakFloor);
	floor.push_back(0);
	Put16(wall, SampleBluePaper);
	wall.push_back(0);
	std::string list = SampleBody(64, 1);
	list.push_back(1);
	Put16(list, SampleStew);
	Put16(list, SampleOven);
	Put32(list, 0);
	list.push_back(1);
	std::vector<std::string> bodies { PlayerRecordBody(SampleOwnRecordKind, self), SampleBody(5, 4),
		SampleBody(65, 12, std::string { 1, 0 }), SampleBody(65, 7, std::string { 0, 0 }), house, floor, wall, list,
		SampleBody(64, 2, std::string(1, '\1')) };
	if (!crafting) bodies.pop_back();
	for (std::string &body : HouseObjectBodies())
		bodies.push_back(std::move(body));
	for (std::string &body : HouseGoodsBodies())
		bodies.push_back(std::move(body));
	return bodies;
}

void InstallHouseScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseScenarioWith(server, config, true);
}

void InstallHouseObjectsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseScenarioWith(server, config, false);
}

void InstallHouseScenarioWith(scripted::ScriptedServer &server, const SampleServerConfig &config, bool crafting)
{
	InstallSampleScript(server, config);
	RespondHouseEntry(server, [crafting] { return HouseAfterEntry(crafting); });
	InstallHouseObjectAnswers(server);
	InstallHouseGoodsAnswers(server);
	for (const std::uint8_t sub : { 3, 4 })
		server.Respond(scripted::KindSub(64, sub), [sub](std::string_view body) -> std::vector<std::string> {
			const char entry = body.size() > 2 ? body[2] : '\0';
			return { SampleBody(64, sub, std::string(1, entry)) };
		});
}

} // namespace orvel::sample

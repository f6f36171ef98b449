// "house-turn": the house of "house-life" whose pieces move, turn and go back into the bag as
// asked: a move or turn (62/3) comes back as the same 62/3, a take-back (62/2) as the piece
// removed (62/2 with its number). "house-display" adds a car display case with an exhibit.
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleTables.h"
#include "ScenarioHouseLife.h"
#include "ScenarioHouseObjects.h"

namespace orvel::sample {

void InstallHouseTurnScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseLifeScenario(server, config);
	InstallHouseObjectAnswers(server);
	server.Respond(scripted::KindSub(62, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 4) return {};
		return { std::string(body.substr(0, 4)) };
	});
}

void InstallHouseDisplayScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseTurnScenario(server, config);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		constexpr std::uint16_t kCasePiece = 14; // after the house's eight and the five home pieces
		std::vector<std::string> bodies = HouseLifeAfterEntry({ { SampleCarCase, 35, 45 } });
		// 62/55: the owner (the own character), the owner's item, the piece and the exhibit.
		std::string shown;
		const auto put16 = [&shown](std::uint16_t v) {
			shown.push_back(static_cast<char>(v & 0xFF));
			shown.push_back(static_cast<char>(v >> 8));
		};
		const auto own = static_cast<std::uint32_t>(SampleOwnCharacter().id);
		put16(static_cast<std::uint16_t>(own & 0xFFFF));
		put16(static_cast<std::uint16_t>(own >> 16));
		put16(SampleWoodSword);
		put16(0);
		put16(kCasePiece);
		put16(SampleWoodSword);
		bodies.push_back(SampleBody(62, 55, shown));
		return bodies;
	});
}

} // namespace orvel::sample

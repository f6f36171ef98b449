// "house-in-use": the house of "house-life" whose server takes the piano back (62/2 with
// its number, 10) as soon as the player sits down at it (23/99), and reports a leased piano
// delivered and another lease ended (62/56 operations 1 and 2).
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SampleTables.h"
#include "ScenarioHouseLife.h"

namespace orvel::sample {

void InstallHouseInUseScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseLifeScenario(server, config);
	constexpr char kPianoPiece = 10; // after the house's eight pieces and the music centre
	const auto item = [](char op) {
		return SampleBody(62, 56,
		    std::string { op, static_cast<char>(SamplePiano & 0xFF), static_cast<char>(SamplePiano >> 8) });
	};
	server.Answer(scripted::KindSub(23, 99), { SampleBody(62, 2, std::string { kPianoPiece, 0 }), item(1), item(2) });
}

} // namespace orvel::sample

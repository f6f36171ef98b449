// The "purse-box" scenario: the bag holds a purse (slot 1) with 19,900 silver in its value
// word, 40 silver coins (slot 2) and two 50-silver pieces (slot 3), so 140 silver carried.
// A deposit into the purse (23/140 operation 3) is answered with the bag after it: the
// purse full at 20,000 and the 40 coins left.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kPurse = 34232;

// The bag with the purse holding `stored`; the value word sits 11 bytes into its record.
std::string PurseBag(std::uint16_t stored, bool withPieces)
{
	std::string bag = withPieces
	    ? SampleBagBody({ { 1, kPurse, 1 }, { 2, SampleCoin, 40 }, { 3, SampleGoldBar, 2 } })
	    : SampleBagBody({ { 1, kPurse, 1 }, { 2, SampleCoin, 40 } });
	bag[2 + 11] = static_cast<char>(stored & 0xFF);
	bag[2 + 12] = static_cast<char>(stored >> 8);
	return bag;
}

} // namespace

void InstallPurseBoxScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), PurseBag(19900, true), SampleServerTimeBody(), SampleAttributesBody() });
	server.Respond(scripted::KindSub(SampleItemKind, 140), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3 || body[2] != 3) return {};
		return { PurseBag(20000, false) };
	});
}

} // namespace orvel::sample

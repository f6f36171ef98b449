// The sample server's ground drops: on the first keep-alive in the world a blue herb that
// the own character dropped (arrival mode 1) flies from it to 100 pixels on its left, and
// a long bench two cells wide lies 100 pixels below it. Both are answered when picked up.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kFirstKeepAlive = 201;
// The entries after the two ground items of the world entry.
constexpr SampleGroundItem kDroppedHerb { 3, SampleBlueHerb, SamplePlayerX - 100, SamplePlayerY };
constexpr SampleGroundItem kLongBench { 4, SampleLongBench, SamplePlayerX, SamplePlayerY + 100 };

std::vector<std::string> PickUpAnswer(std::string_view request)
{
	if (request.size() < 4) return {};
	const auto index = static_cast<std::uint16_t>(
	    static_cast<std::uint8_t>(request[2]) | static_cast<std::uint8_t>(request[3]) << 8);
	for (const SampleGroundItem &item : { kDroppedHerb, kLongBench }) {
		if (item.index != index) continue;
		std::string removed { static_cast<char>(SampleItemKind), 2, static_cast<char>(index & 0xFF),
			static_cast<char>(index >> 8), 1 };
		std::string obtained { static_cast<char>(SampleItemKind), 6, static_cast<char>(item.itemId & 0xFF),
			static_cast<char>(item.itemId >> 8), 1, 0 };
		obtained.append(27, '\0');
		return { removed, obtained };
	}
	return SamplePickUpAnswer(request);
}

} // namespace

void InstallGroundDropScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	std::string dropped = SampleGroundItemBody(kDroppedHerb);
	dropped.push_back(1);
	const std::string keepAlive(1, static_cast<char>(kFirstKeepAlive));
	server.Answer(scripted::Kind(kFirstKeepAlive), { keepAlive, dropped, SampleGroundItemBody(kLongBench) }, 1);
	server.Respond(scripted::KindSub(SampleItemKind, 2), PickUpAnswer);
}

} // namespace orvel::sample

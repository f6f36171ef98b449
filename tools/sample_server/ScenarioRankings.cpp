// "rankings": "chat", where the chat line "ranks" brings two competition ranking lists
// (36/9): the first stage's player-against-player list, its entries out of rank order, and
// server 5's melee list; "rerank" brings the first stage's list again with one entry.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleScript.h"
#include "ScenarioChat.h"

namespace orvel::sample {

namespace {

struct RankRow {
	std::string_view name;
	std::uint8_t server, rank;
};

std::string RankListBody(std::uint8_t server, std::uint8_t mode, const std::vector<RankRow> &rows)
{
	std::string body { 36, 9, static_cast<char>(server), static_cast<char>(mode) };
	body += { static_cast<char>(rows.size()), 0 };
	for (const RankRow &r : rows) {
		std::string entry(72, '\0');
		entry[4] = static_cast<char>(r.server);
		entry[5] = static_cast<char>(r.name.size());
		entry.replace(6, r.name.size(), r.name);
		entry[20] = static_cast<char>(r.rank);
		body += entry;
	}
	return body;
}

} // namespace

void InstallRankingsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallChatScenario(server, config);
	// The newest rule answers: "ranks" and "rerank" here, every other line echoed.
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) {
		const std::string_view text = body.substr(std::min<std::size_t>(2, body.size()));
		if (text == "ranks")
			return std::vector<std::string> { RankListBody(99, 1, { { "Cy", 3, 3 }, { "Ann", 7, 1 }, { "Bo", 3, 3 } }),
				RankListBody(5, 2, { { "Ed", 5, 2 }, { "Fay", 5, 1 } }) };
		if (text == "rerank") return std::vector<std::string> { RankListBody(99, 1, { { "Gus", 2, 1 } }) };
		return SampleChatEcho(body);
	});
}

} // namespace orvel::sample

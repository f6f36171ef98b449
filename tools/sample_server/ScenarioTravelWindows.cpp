// "travel-windows": the bag holds a magic map (34163) in cell 1. Its item use (23/89) is
// answered with the release of the cell (23/169). The chat line "goto" brings the travel
// to a point of the snowfield (88/21): the client finds the way through the harbour's
// door; the walk into it (88/101) is answered with the change onto the snowfield.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kWindowsItemKind = 23, kWindowsRouteKind = 88, kWindowsChatKind = 2;
constexpr std::uint16_t kWindowsMagicMap = 34163;

std::string WindowsBody(std::uint8_t kind, std::uint8_t sub, std::initializer_list<int> rest)
{
	std::string b { static_cast<char>(kind), static_cast<char>(sub) };
	for (const int v : rest) b.push_back(static_cast<char>(v));
	return b;
}

// 88/21: travel to (10002, 720, 100).
std::string WindowsTravelBody()
{
	std::string b = WindowsBody(kWindowsRouteKind, 21, {});
	for (const std::uint16_t v : { 10002, 720, 100 }) {
		b.push_back(static_cast<char>(v & 0xFF));
		b.push_back(static_cast<char>(v >> 8));
	}
	return b;
}

std::vector<std::string> WindowsAfterEntry()
{
	// Kind 5 announces the scene ready: a travel walks only then.
	return { SampleBagBody({ { 1, kWindowsMagicMap, 1 }, { 2, SampleRedHerb, 5 } }), SampleBody(5, 4) };
}

} // namespace

void InstallTravelWindowsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, WindowsAfterEntry);
	InstallItemAnswers(server);
	server.Answer(scripted::KindSub(kWindowsItemKind, 89), { WindowsBody(kWindowsItemKind, 169, { 1 }) });
	server.Answer(scripted::KindSub(kWindowsRouteKind, 101), { SampleMapChangeBody(10002, 400, 300) }, 1);
	const std::string travel = WindowsTravelBody();
	server.Respond(scripted::Kind(kWindowsChatKind), [travel](std::string_view body) -> std::vector<std::string> {
		const std::string_view text = body.substr(std::min<std::size_t>(2, body.size()));
		if (text.find("goto") != std::string_view::npos) return { travel };
		return {};
	});
}

} // namespace orvel::sample

// "travel-windows": the bag holds a magic map (34163) in cell 1 and a feather (34308) in
// cell 3 and the notebook (2302) in cell 4; the star list (15/19) owns
// stars 3 and 5 and makes 2 the current one. Cara (id 5) stands on the harbour and is the
// one friend (14/5). The magic map's
// item use (23/89) is answered with the release of the cell (23/169), the feather's
// (23/156) with the delivery to the sender (23/255 mode 1). The chat line "spa" brings the
// spa states (62/63); the spa window's request (20/8) is answered with 20/8. The chat line "goto" brings the travel
// to a point of the snowfield (88/21): the client finds the way through the harbour's
// door; the walk into it (88/101) is answered with the change onto the snowfield. The chat
// line "sightsee" opens the sightseeing window for NPC 300, which is no pet (87/1 mode 1).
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
constexpr std::uint16_t kWindowsMagicMap = 34163, kWindowsFeather = 34308, kWindowsNoteBook = 2302;
constexpr std::int32_t kWindowsFriendId = 5;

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

void WindowsPut32(std::string &b, std::int32_t v)
{
	for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

// 23/255 mode 1: the player's message to Cara was delivered.
std::string WindowsFeatherDelivered()
{
	std::string b = WindowsBody(kWindowsItemKind, 255, { 1 });
	WindowsPut32(b, SampleOwnCharacter().id);
	WindowsPut32(b, kWindowsFriendId);
	b += "abc";
	return b;
}

std::vector<std::string> WindowsAfterEntry()
{
	// Kind 5 announces the scene ready: a travel walks only then.
	// The stars: 3 and 5 owned, 2 the current one (90 = 88 + 2).
	return { SampleBagBody({ { 1, kWindowsMagicMap, 1 }, { 2, SampleRedHerb, 5 }, { 3, kWindowsFeather, 1 }, { 4, kWindowsNoteBook, 1 } }),
		SampleBody(5, 4), SampleCaraBody(), SampleCaraFriendList(), WindowsBody(15, 19, { 3, 3, 5, 90 }) };
}

} // namespace

// 14/5: the friend list with Cara alone.
std::string SampleCaraFriendList()
{
	std::string b = WindowsBody(14, 5, {});
	WindowsPut32(b, kWindowsFriendId);
	b.push_back(4);
	b += "Cara";
	for (const int v : { 12, 0, 1, 2, 3, 0 }) b.push_back(static_cast<char>(v)); // level, looks
	WindowsPut32(b, 0);
	WindowsPut32(b, 0);
	b += std::string(2, '\0');
	return b;
}

std::string SampleCaraBody()
{
	SamplePlayerRecord p;
	p.id = kWindowsFriendId;
	p.name = "Cara";
	p.x = 470;
	p.y = 300;
	constexpr std::uint8_t kOtherRecordKind = 4;
	return PlayerRecordBody(kOtherRecordKind, p);
}

void InstallTravelWindowsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, WindowsAfterEntry);
	InstallItemAnswers(server);
	server.Answer(scripted::KindSub(kWindowsItemKind, 89), { WindowsBody(kWindowsItemKind, 169, { 1 }) });
	server.Answer(scripted::KindSub(kWindowsItemKind, 156), { WindowsFeatherDelivered() });
	server.Answer(scripted::KindSub(20, 8), { WindowsBody(20, 8, {}) });
	server.Answer(scripted::KindSub(kWindowsRouteKind, 101), { SampleMapChangeBody(10002, 400, 300) }, 1);
	const std::string travel = WindowsTravelBody();
	server.Respond(scripted::Kind(kWindowsChatKind), [travel](std::string_view body) -> std::vector<std::string> {
		const std::string_view text = body.substr(std::min<std::size_t>(2, body.size()));
		if (text.find("goto") != std::string_view::npos) return { travel };
		if (text.find("spa") != std::string_view::npos) return { WindowsBody(62, 63, { 10, 5, 0, 0, 0, 0, 0, 0 }) };
		if (text.find("sightsee") != std::string_view::npos) return { WindowsBody(87, 1, { 1, 300 & 0xFF, 300 >> 8 }) };
		return {};
	});
}

} // namespace orvel::sample

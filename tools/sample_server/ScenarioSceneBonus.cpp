// "scene-bonus": the "gps" scenario, whose server also lists the scenes of an experience
// bonus (97/0): six scenes, five on page 1 (the port on line 1 with two texts, the meadow
// without texts or line, the snowfield with three, the pass with a text longer than the
// window keeps, the glade with one) and the port again on page 2, on line 3. After the entry
// the server's teleport destination list (88/12) names the meadow, the port, the snowfield
// and the glade: on the sample's line 1 only the port's and the glade's rows can be reached.
// "scene-bonus-free": the same, with the scene bonus voucher in bag cell 5 (its right click
// opens the menu with the scene bonus entry), an EXP bonus item running (5/36: its icon on
// the timed-effect bar opens the same menu) and the chat line "free", on which the server
// opens the travel windows itself (104/5).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kSceneBonusVoucher = 34334;

std::string BonusRow(std::uint8_t line, std::uint16_t scene, std::initializer_list<std::string_view> texts)
{
	std::string b { static_cast<char>(line), static_cast<char>(scene & 0xFF), static_cast<char>(scene >> 8) };
	for (std::string_view t : texts) {
		b.push_back(static_cast<char>(t.size()));
		b.append(t);
	}
	for (std::size_t k = texts.size(); k < 3; ++k)
		b.push_back(0);
	return b;
}

std::string BonusPage(std::int32_t page)
{
	std::string b { 97, 6, 0, 0, 0 };
	if (page == 2) {
		b.push_back(1);
		return b + BonusRow(3, 10001, { "Again" });
	}
	b.push_back(5);
	return b + BonusRow(1, 10001, { "Fish", "Crabs" }) + BonusRow(0, 10003, {})
	    + BonusRow(2, 10002, { "Ice", "Wind", "Snow" }) + BonusRow(1, 10004, { "A long text beyond" })
	    + BonusRow(1, 10005, { "Flowers" });
}

// 88/12 as the teleport destination list: u16 count, then per place its name, 4 unread bytes
// and its id.
std::string BonusDestinations()
{
	const std::pair<std::string_view, std::uint16_t> places[] = { { "Meadow Green hills", 10003 }, { "Port Lv10", 10001 },
		{ "Snowfield Cold", 10002 }, { "Glade Lv5", 10005 } };
	std::string b { 88, 12, static_cast<char>(std::size(places)), 0 };
	for (const auto &[name, id] : places) {
		b.push_back(static_cast<char>(name.size()));
		b.append(name);
		b.append(4, '\0');
		b.push_back(static_cast<char>(id & 0xFF));
		b.push_back(static_cast<char>(id >> 8));
	}
	return b;
}

} // namespace

namespace {

void InstallSceneBonus(scripted::ScriptedServer &server, std::vector<std::string> afterEntry)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [afterEntry] {
		std::vector<std::string> bodies = SampleGpsAfterEntry();
		bodies.push_back(BonusDestinations());
		bodies.insert(bodies.end(), afterEntry.begin(), afterEntry.end());
		return bodies;
	});
	InstallItemAnswers(server);
	server.Respond(scripted::KindSub(97, 0), [](std::string_view body) {
		const std::int32_t page = body.size() >= 3 ? static_cast<std::uint8_t>(body[2]) : 1;
		return std::vector<std::string> { BonusPage(page) };
	});
}

} // namespace

void InstallSceneBonusScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallSceneBonus(server, {});
}

void InstallSceneBonusFreeScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	// The GPS scenario's bag (the GPS item 34006, the guide book 34227) and the voucher in cell 5.
	// An EXP bonus item running from the entry (5/36: slot 1, the red herb, 90 minutes), so the
	// timed-effect bar shows its icon.
	const std::string bonusItem { 1, 1, static_cast<char>(SampleRedHerb & 0xFF), static_cast<char>(SampleRedHerb >> 8), 90, 0 };
	InstallSceneBonus(server,
	    { SampleBagBody({ { 1, SampleWoodSword, 1 }, { 2, SampleRedHerb, 5 }, { 3, 34006, 1 }, { 4, 34227, 1 },
	          { 5, kSceneBonusVoucher, 1 } }),
	        SampleBody(5, 36, bonusItem) });
	server.Respond(scripted::Kind(kChatKind), [](std::string_view body) -> std::vector<std::string> {
		const std::string_view text = body.substr(std::min<std::size_t>(2, body.size()));
		if (text.find("free") != std::string_view::npos) return { Head(104, 5) };
		return {};
	});
}

} // namespace orvel::sample

// "scene-bonus": the "gps" scenario, whose server also lists the scenes of an experience
// bonus (97/0): six scenes, five on page 1 (the port on line 1 with two texts, the meadow
// without texts or line, the snowfield with three, the pass with a text longer than the
// window keeps, the glade with one) and the port again on page 2, on line 3. After the entry
// the server's teleport destination list (88/12) names the meadow, the port, the snowfield
// and the glade: on the sample's line 1 only the port's and the glade's rows can be reached.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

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

void InstallSceneBonusScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		std::vector<std::string> bodies = SampleGpsAfterEntry();
		bodies.push_back(BonusDestinations());
		return bodies;
	});
	InstallItemAnswers(server);
	server.Respond(scripted::KindSub(97, 0), [](std::string_view body) {
		const std::int32_t page = body.size() >= 3 ? static_cast<std::uint8_t>(body[2]) : 1;
		return std::vector<std::string> { BonusPage(page) };
	});
}

} // namespace orvel::sample

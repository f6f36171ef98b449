// The "server-dates" scenario: dates a hostile or broken server sends, which no calendar
// holds. After the entry the own character leads the guild "Hawks" whose information
// (39/2) carries NaN for its dissolve and founding dates; two dissolve dates follow (39/16
// with 1e300, then NaN), then a real one (2027/1/13). The game master's letters grid gets a
// letter dated 1e300 from player 2 and a dated one from player 3; a look-up (16/14) shows
// the game-master window.
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {


// 39/2 without rows: the name, no vices, no rows, the declaration, the two dates, the rest.
std::string DatelessGuildInfo()
{
	std::string b = SampleBody(kGuildKind, 2);
	detail::PutStr8(b, "Hawks");
	b.push_back(0);
	b.push_back(0);
	detail::PutStr8(b, "Welcome");
	PutDate(b, std::numeric_limits<double>::quiet_NaN());
	PutDate(b, std::numeric_limits<double>::quiet_NaN());
	b.push_back(0);
	detail::PutU32(b, 1200);
	b.push_back(1);
	detail::PutU16(b, 0);
	b.push_back(0);
	return b;
}

std::string DissolveDate(double date)
{
	std::string b = SampleBody(kGuildKind, 16);
	PutDate(b, date);
	return b;
}

std::string Letter(std::uint32_t from, double sent, const std::string &text)
{
	std::string b = SampleBody(199, 3);
	detail::PutU32(b, from);
	PutDate(b, sent);
	return b + text;
}

// 16/14: the count, then id and name per player.
std::string LookUp()
{
	std::string b = SampleBody(16, 14, std::string { 1, 0 });
	detail::PutU32(b, 2);
	detail::PutStr8(b, "Writer");
	return b;
}

} // namespace

void InstallServerDatesScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		return std::vector<std::string> { DatelessGuildInfo(), DissolveDate(1e300),
			DissolveDate(std::numeric_limits<double>::quiet_NaN()), DissolveDate(46400.0),
			Letter(2, 1e300, "Huge date"), Letter(3, 46375.4375, "Dated"), LookUp() };
	});
}

} // namespace orvel::sample

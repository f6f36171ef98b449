// The auto-teach scenario of the sample server: a bag with the auto-teach voucher in cell 1,
// and after the entry the server's 104/25 telling that a voucher runs, so the client shows
// the auto-teach icon and refuses to use a second voucher.
// "blessing": after the entry the server switches the seasonal blessing on (104/19 action 1)
// and tells the days left of three of its four blessings (action 2); the icon's click (94/22)
// is answered with the second blessing being already applied (action 4).
// "blessing-ends": the blessing is switched on after the entry; the icon's click is answered
// with a blessing number no blessing has (action 4, number 5) and the blessing's end (action 3).
#include <initializer_list>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kAutoTeachVoucher = 34623;
constexpr std::uint8_t kAutoTeachKind = 104, kAutoTeachSub = 25, kAutoTeachRuns = 1;
constexpr std::uint8_t kBlessingSub = 19;

std::string BlessingBody(std::initializer_list<std::uint8_t> Fields)
{
	std::string b { static_cast<char>(kAutoTeachKind), static_cast<char>(kBlessingSub) };
	for (const std::uint8_t f : Fields)
		b.push_back(static_cast<char>(f));
	return b;
}

} // namespace

void InstallAutoTeachScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		return std::vector<std::string> { SampleBagBody({ { 1, kAutoTeachVoucher, 1 } }), SampleServerTimeBody(),
			std::string { static_cast<char>(kAutoTeachKind), static_cast<char>(kAutoTeachSub),
			    static_cast<char>(kAutoTeachRuns), 0 } };
	});
}

void InstallBlessingScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		return std::vector<std::string> { SampleServerTimeBody(), BlessingBody({ 1 }), BlessingBody({ 2, 3, 0, 5, 7 }) };
	});
	server.Answer(scripted::KindSub(94, 22), { BlessingBody({ 4, 2 }) }, 1);
}

void InstallBlessingEndsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { SampleServerTimeBody(), BlessingBody({ 1 }) }; });
	server.Answer(scripted::KindSub(94, 22), { BlessingBody({ 4, 5 }), BlessingBody({ 3 }) }, 1);
}

} // namespace orvel::sample

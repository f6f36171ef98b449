// The auto-teach scenario of the sample server: a bag with the auto-teach voucher in cell 1,
// and after the entry the server's 104/25 telling that a voucher runs, so the client shows
// the auto-teach icon and refuses to use a second voucher.
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kAutoTeachVoucher = 34623;
constexpr std::uint8_t kAutoTeachKind = 104, kAutoTeachSub = 25, kAutoTeachRuns = 1;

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

} // namespace orvel::sample

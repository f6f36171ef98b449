// "robot-ride": the own character rides its robot from the world entry on (15/25) and
// carries robot part 5 in bag cell 1; the put-on request (23/111) is answered by the part
// moving from that cell onto the robot (23/205).
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kRideRobotPart = 19005;

std::vector<std::string> RobotRideAfterEntry()
{
	std::string ride { 15, 25 };
	detail::PutU32(ride, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	return { SampleBagBody({ { 1, kRideRobotPart, 1 } }), ride };
}

} // namespace

void InstallRobotRideScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, RobotRideAfterEntry);
	InstallItemAnswers(server);
	// 23/205: bag cell 1, no cell for a part taken off, reported.
	server.Answer(scripted::KindSub(SampleItemKind, 111), { std::string { SampleItemKind, static_cast<char>(205), 1, 0, 0 } });
}

} // namespace orvel::sample

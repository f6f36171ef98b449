// The "robot" scenario: the own character wears robot part 19023 (style 3, variant 4) in
// its robot slot and carries the style ticket in bag slot 3; after the world entry the
// server raises its level and HP (8/1, 8/4) and opens the robot style window (88/10). It
// answers the style request (23/121) with the new robot form (23/239) and the change
// lights (23/232).
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kRobotPart = 19023;
constexpr std::uint16_t kStyleTicket = 34031;
constexpr std::uint8_t kTicketSlot = 3;

// Kind 8: the attribute code, a sign byte of 1, the value and no extra value.
std::string AttrBody(std::uint8_t sub, std::uint8_t code, std::int32_t value)
{
	std::string b { 8, static_cast<char>(sub), static_cast<char>(code), 1 };
	detail::PutU32(b, static_cast<std::uint32_t>(value));
	detail::PutU32(b, 0);
	return b;
}

// 23/5: the ticket alone in its slot.
std::string TicketBagBody()
{
	std::string body { static_cast<char>(SampleItemKind), 5, static_cast<char>(kTicketSlot) };
	detail::PutU16(body, kStyleTicket);
	body.push_back(1);
	body.append(29, '\0');
	return body;
}

} // namespace

void InstallRobotScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord own = SampleOwnCharacter();
	own.equips.push_back({ kRobotPart, 12 });
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { PlayerRecordBody(SampleOwnRecordKind, own), TicketBagBody(), AttrBody(1, 35, 25), AttrBody(1, 205, 400),
	        AttrBody(4, 25, 321), std::string { 88, 10 } });
	std::string form { static_cast<char>(SampleItemKind), static_cast<char>(239) };
	detail::PutU32(form, static_cast<std::uint32_t>(own.id));
	form.push_back(1);
	server.Answer(scripted::KindSub(SampleItemKind, 121),
	    { form, std::string { static_cast<char>(SampleItemKind), static_cast<char>(232) } });
}

} // namespace orvel::sample

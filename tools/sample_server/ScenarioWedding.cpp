// The "wedding" scenario of the sample server: the player enters the glade (10005) with the
// groom (id 2, "Visitor") and the bride (id 3, "Bride") beside it. The glade NPC's click
// (20/1) is answered with the script's invitation list (event result kind 0, op 9, window 1);
// the request after its closing (20/6) with the couple list (window 2), whose request (45/4)
// is answered with the couple's line (45/35); the request after that list closes ends the
// event (20/8).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleEventResults.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kGlade = 10005;
constexpr std::uint8_t kMarriageKind = 45;
constexpr std::uint32_t kGroomId = 2, kBrideId = 3;

std::string Guest(std::uint32_t id, const char *name, std::uint8_t bodyType, std::uint16_t x)
{
	SamplePlayerRecord p;
	p.id = static_cast<std::int32_t>(id);
	p.name = name;
	p.bodyType = bodyType;
	p.level = 35;
	p.map = kGlade;
	p.x = x;
	p.y = 360;
	constexpr std::uint8_t kOtherRecordKind = 4;
	return PlayerRecordBody(kOtherRecordKind, p);
}

// 45/35: one couple, the groom's and the bride's ids and the list's line.
std::string Couples()
{
	std::string b { static_cast<char>(kMarriageKind), 35, 1 };
	detail::PutU32(b, kGroomId);
	detail::PutU32(b, kBrideId);
	detail::PutStr8(b, "Visitor & Bride");
	return b;
}

} // namespace

void InstallWeddingScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		return std::vector<std::string> { SampleMapChangeBody(kGlade, 400, 300), Guest(kGroomId, "Visitor", 3, 330),
			Guest(kBrideId, "Bride", 4, 300) };
	});
	server.Answer(scripted::KindSub(kEventsKind, 1), { EventsResultBody(1, { 0, 9, 0, 1, 0, 0 }) });
	auto step = std::make_shared<int>(0);
	server.Respond(scripted::KindSub(kEventsKind, 6), [step](std::string_view) -> std::vector<std::string> {
		if ((*step)++ == 0) return { EventsResultBody(2, { 0, 9, 0, 2, 0, 0 }) };
		return { SampleBody(kEventsKind, 8) };
	});
	server.Answer(scripted::KindSub(kMarriageKind, 4), { Couples() });
}

} // namespace orvel::sample

// The "wedding" scenario of the sample server: the player enters the glade (10005) with the
// groom (id 2, "Visitor") and the bride (id 3, "Bride") beside it, and the server announces
// their wedding twice: once with the names left to the map (45/20 code 19), once with the
// names in the body (code 29). The glade NPC's click (20/1) is answered with the end of the
// wedding (45/20 code 11) and the end of the event (20/8).
#include <cstdint>
#include <string>
#include <vector>

#include "SampleEventResults.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kGlade = 10005;
constexpr std::uint8_t kMarriageResultSub = 20;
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

std::string MarriageResult(std::uint8_t code)
{
	return { static_cast<char>(kMarriageKind), static_cast<char>(kMarriageResultSub), static_cast<char>(code) };
}

// 45/20 code 19 or 29: the couple's ids, then (29) the two names, and the place.
std::string WeddingStarted(bool namesInBody)
{
	std::string b = MarriageResult(namesInBody ? 29 : 19);
	detail::PutU32(b, kGroomId);
	detail::PutU32(b, kBrideId);
	if (namesInBody) {
		detail::PutStr8(b, "Visitor");
		detail::PutStr8(b, "Bride");
	}
	b += "Chapel";
	return b;
}

} // namespace

void InstallWeddingScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		return std::vector<std::string> { SampleMapChangeBody(kGlade, 400, 300), Guest(kGroomId, "Visitor", 3, 330),
			Guest(kBrideId, "Bride", 4, 300), WeddingStarted(false), WeddingStarted(true) };
	});
	constexpr std::uint8_t kWeddingOver = 11;
	server.Answer(scripted::KindSub(kEventsKind, 1), { MarriageResult(kWeddingOver), SampleBody(kEventsKind, 8) });
}

} // namespace orvel::sample

// The "scene" scenario: a second player stands just below the own character, so it is
// drawn in front of it, and says a line with an expression code right after the entry;
// "scene-long-line": the same player says a line of 61 bytes ending in an expression code.
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::int32_t kSceneVisitorId = 2;
constexpr std::uint8_t kSceneOtherRecord = 4;

std::string SceneChatLine(std::string_view text)
{
	std::string b { 2, 2 };
	detail::PutU32(b, static_cast<std::uint32_t>(kSceneVisitorId));
	b += text;
	return b;
}

void InstallSceneWithLine(scripted::ScriptedServer &server, const SampleServerConfig &config, std::string_view line)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord visitor;
	visitor.id = kSceneVisitorId;
	visitor.name = "Visitor";
	visitor.x = 400;
	visitor.y = 330;
	// A body picture of its own, so the two figures are told apart where they overlap.
	visitor.figure = 3;
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), SampleBody(5, 4), PlayerRecordBody(kSceneOtherRecord, visitor), SceneChatLine(line) });
}

} // namespace

void InstallSceneScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSceneWithLine(server, config, "hi:)there");
}

void InstallSceneLongLineScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSceneWithLine(server, config, "Fair winds to all who sail from this harbour, and safe home:)");
}

} // namespace orvel::sample

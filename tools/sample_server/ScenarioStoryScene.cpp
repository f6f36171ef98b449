// The "story-scene" scenario of the sample server: the player enters the glade (10005) far
// west of the Elder. The chat line "story" opens the story scene 9101 (20/1, result kind 25);
// each next-result request (20/6) then places the player's actor, the Elder's actor, turns
// the pick mode on over the well and waits for a click. The click on the well asks for the
// next result again: the pick mode ends, the scene closes and the event ends (20/8).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleEventResults.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kStoryGlade = 10005;
constexpr std::int32_t kStoryBackground = 9101;
constexpr std::uint8_t kStoryKind = 25;

// Kind 25 with operation P1 (the actor slot of an NPC actor rides in Op).
EventsResult StoryResult(std::uint16_t p1, std::uint8_t p2, std::int32_t value = 0, std::uint16_t p3 = 0, std::uint8_t op = 0)
{
	return { kStoryKind, op, p1, p2, value, p3 };
}

} // namespace

void InstallStorySceneScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	// Kind 5 after the map change lets the player walk there.
	InstallSignIn(server, false,
	    [] { return std::vector<std::string> { SampleMapChangeBody(kStoryGlade, 150, 300), SampleBody(5, 4) }; });
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.substr(std::min<std::size_t>(2, body.size())) != "story") return {};
		return { EventsResultBody(1, StoryResult(1, 0, kStoryBackground)) };
	});
	// The results after the opening, one a request; the last request ends the event.
	const std::vector<EventsResult> steps {
		StoryResult(5, 0, 0, 2), // the player's actor in slot 2
		StoryResult(6, 1, 0, SampleElder, 3), // the Elder's actor in slot 3
		StoryResult(12, 1, 1), // pick group 1, pick mode on
		StoryResult(8, 3), // no effect: the event waits for a click
		StoryResult(12, 2, 1), // pick mode off
		StoryResult(2, 0), // the scene closes
	};
	auto next = std::make_shared<std::size_t>(0);
	server.Respond(scripted::KindSub(kEventsKind, 6), [next, steps](std::string_view) -> std::vector<std::string> {
		if (*next >= steps.size()) return { SampleBody(kEventsKind, 8) };
		return { EventsResultBody(2, steps[(*next)++]) };
	});
}

} // namespace orvel::sample

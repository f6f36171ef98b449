// The "story-scene" scenario of the sample server: the player enters the glade (10005) far
// west of the Elder. The chat line "story" opens the story scene 9101 (20/1, result kind 25);
// each next-result request (20/6) then places the player's actor, the Elder's actor, turns
// the pick mode on over the well and waits for a click. The click on the well asks for the
// next result again: the pick mode ends, the scene closes and the event ends (20/8). The
// "story-faces" scenario opens the same scene with the word "faces" for the Storyteller's
// pose and faces; the "story-player-line" scenario, with the word "says", for the player's
// own line and a prepared scene not started; the "story-door" scenario, with the word
// "door", turns the pick mode on over the glade's gate instead.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

// The glade entered far west of the Elder (kind 5 after the map change lets the player walk
// there); the chat line `word` opens the story scene 9101 (20/1, result kind 25), each
// next-result request (20/6) is answered with the next of `steps`, and the request after
// the last ends the event (20/8).
void InstallStoryRun(scripted::ScriptedServer &server, std::string word, std::vector<EventsResult> steps)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false,
	    [] { return std::vector<std::string> { SampleMapChangeBody(kStoryGlade, 150, 300), SampleBody(5, 4) }; });
	server.Respond(scripted::KindSub(2, 2), [word = std::move(word)](std::string_view body) -> std::vector<std::string> {
		if (body.substr(std::min<std::size_t>(2, body.size())) != word) return {};
		return { EventsResultBody(1, StoryResult(1, 0, kStoryBackground)) };
	});
	auto next = std::make_shared<std::size_t>(0);
	server.Respond(scripted::KindSub(kEventsKind, 6), [next, steps = std::move(steps)](std::string_view) -> std::vector<std::string> {
		if (*next >= steps.size()) return { SampleBody(kEventsKind, 8) };
		return { EventsResultBody(2, steps[(*next)++]) };
	});
}

} // namespace

void InstallStorySceneScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	// The results after the opening, one a request.
	InstallStoryRun(server, "story",
	    {
	        StoryResult(5, 0, 0, 2), // the player's actor in slot 2
	        StoryResult(6, 1, 0, SampleElder, 3), // the Elder's actor in slot 3
	        StoryResult(12, 1, 1), // pick group 1, pick mode on
	        StoryResult(8, 3), // no effect: the event waits for a click
	        StoryResult(12, 2, 1), // pick mode off
	        StoryResult(2, 0), // the scene closes
	    });
}

// "story-faces": the chat line "faces" opens the scene with the Storyteller in actor slot 3
// in his first pose; a pause of 3000 ms lets him be seen so, then two lines he speaks from
// actor places 2 and 4 give him faces 1 and 3, each line waiting for its click.
void InstallStoryFacesScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	constexpr std::uint8_t kStoryLine = 24, kNpcSpeaks = 2;
	InstallStoryRun(server, "faces",
	    {
	        StoryResult(6, 1, 0, SampleStoryteller, 3), // the Storyteller in slot 3, pose 1
	        StoryResult(8, 2, 3000), // a pause
	        { kStoryLine, kNpcSpeaks, SampleStoryteller, 2, 0, 10003 }, // from place 2: face 1
	        { kStoryLine, kNpcSpeaks, SampleStoryteller, 4, 0, 10004 }, // from place 4: face 3
	        StoryResult(2, 0), // the scene closes
	    });
}

// "story-player-line": the chat line "says" opens the scene with the player's actor in slot 2;
// the player then speaks talk line 10004 from actor place 2 (kind 24, the player speaking),
// which waits for its click; a prepared story scene asked with P2 0 (kind 31) starts nothing
// and waits for a click as well; the next result closes the scene.
void InstallStoryPlayerLineScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	constexpr std::uint8_t kStoryLine = 24, kPlayerSpeaks = 1, kPreparedScene = 31;
	InstallStoryRun(server, "says",
	    {
	        StoryResult(5, 0, 0, 2), // the player's actor in slot 2
	        { kStoryLine, kPlayerSpeaks, 10004, 0, 0, 2 }, // from place 2
	        { kPreparedScene, 0, 0, 0, 5, 0 }, // P2 0: no scene
	        StoryResult(2, 0), // the scene closes
	    });
}

// "story-door": the chat line "door" opens the scene and turns the pick mode on for pick
// group 2, whose area leads into the glade's gate (door 1); the gate's trigger (20/4) that
// the click sends is answered by ending the pick mode, and the next result closes the scene.
void InstallStoryDoorScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallStoryRun(server, "door",
	    {
	        StoryResult(12, 1, 2), // pick group 2, pick mode on
	        StoryResult(8, 3), // no effect: the event waits for a click
	        StoryResult(2, 0), // the scene closes
	    });
	server.Respond(scripted::KindSub(kEventsKind, 4), [](std::string_view) -> std::vector<std::string> {
		return { EventsResultBody(2, StoryResult(12, 2, 2)) }; // pick mode off
	});
}

} // namespace orvel::sample

// The "events" scenario of the sample server: after the entry the player moves to the glade
// (10005), whose scene holds a talking NPC. The NPC's click (20/1) is answered with a talk
// line; the next-result request (20/6) with a question of two answers; the second answer
// (20/9 with 31) with the story movie 9001; the request after the movie with the end of the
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
#include "ScenarioBattleEnter.h"
#include "ScenarioBattleEvents.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kEventsGlade = 10005, kEventsMeadow = 10003;

} // namespace

void InstallEventsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { SampleMapChangeBody(kEventsGlade, 400, 300) }; });
	// The NPC in slot 1 says talk line 10003 and turns to the player.
	server.Answer(scripted::KindSub(kEventsKind, 1), { EventsResultBody(1, { 1, 3, 1, 1, 0, 10003 }) });
	// The first request after the line asks question 1 (the server goes on after the answer);
	// the one after the movie ends the event.
	auto asked = std::make_shared<bool>(false);
	server.Respond(scripted::KindSub(kEventsKind, 6), [asked](std::string_view) -> std::vector<std::string> {
		if (*asked) return { SampleBody(kEventsKind, 8) };
		*asked = true;
		return { EventsResultBody(2, { 6, 3, 1, 1, 0, 1 }) };
	});
	server.Respond(scripted::KindSub(kEventsKind, 9), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3 || static_cast<std::uint8_t>(body[2]) != 31) return { SampleBody(kEventsKind, 8) };
		return { EventsResultBody(3, { 5, 0, 0, 1, 9001, 0 }) };
	});
}

// "events-partner": the glade's NPC answers its click with the result that asks whether
// the chosen NPC may join the player's party; the next request ends the event.
void InstallEventsPartnerScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { SampleMapChangeBody(kEventsGlade, 400, 300) }; });
	server.Answer(scripted::KindSub(kEventsKind, 1), { EventsResultBody(1, { 0, 3, 0, 1, 0, 0 }) });
	server.Answer(scripted::KindSub(kEventsKind, 6), { SampleBody(kEventsKind, 8) });
}

// "events-empty-asker": the glade's NPC answers its click with a question put by the empty
// NPC slot 7, after which the server would go on only when asked (P2 2); a request (20/6)
// would end the event.
void InstallEventsEmptyAskerScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { SampleMapChangeBody(kEventsGlade, 400, 300) }; });
	server.Answer(scripted::KindSub(kEventsKind, 1), { EventsResultBody(1, { 6, 3, 7, 2, 0, 1 }) });
	server.Answer(scripted::KindSub(kEventsKind, 6), { SampleBody(kEventsKind, 8) });
}

// "events-route": the glade's NPC answers its click by walking its route 1 (kind 4, op 3
// with P2 1); the request after that walk by walking its route 2, of one point; the
// request after the second walk ends the event.
void InstallEventsRouteScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { SampleMapChangeBody(kEventsGlade, 400, 300) }; });
	server.Answer(scripted::KindSub(kEventsKind, 1), { EventsResultBody(1, { 4, 3, 1, 1, 1, 0 }) });
	server.Answer(scripted::KindSub(kEventsKind, 6), { SampleBody(kEventsKind, 8) });
	server.Answer(scripted::KindSub(kEventsKind, 6), { EventsResultBody(6, { 4, 3, 1, 1, 2, 0 }) }, 1);
}

// "events-battle": the glade's NPC answers its click with the scene's battle 1 (result kind
// 3); the player's request for it (11/1) opens the battle against the Slime beside Rival,
// with the player fighting. The chat line "end" ends the battle for the player; the
// request that follows (20/6) ends the event.
void InstallEventsBattleScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		return std::vector<std::string> { SampleMapChangeBody(kEventsGlade, 400, 300),
			PlayerRecordBody(kOtherRecordKind, BattleEnterRival()) };
	});
	server.Answer(scripted::KindSub(kEventsKind, 1), { EventsResultBody(1, { 3, 0, 0, 0, 0, 1 }) });
	server.Answer(scripted::KindSub(11, 1), { BattleEnterEntryBody(1), BattleTurnStartBody(1) }, 1);
	server.Answer(scripted::Kind(kChatKind), BattleEventsEnd(), 1);
	server.Answer(scripted::KindSub(kEventsKind, 6), { SampleBody(kEventsKind, 8) });
}

// "events-door": every trigger of the glade's gate (20/4, clicked or walked into) is
// answered by the end of the event (20/8), so the player may stand in the gate, leave it and come back. The scene is
// announced ready (kind 5), as the gate's walk-in waits for it.
void InstallEventsDoorScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false,
	    [] { return std::vector<std::string> { SampleMapChangeBody(kEventsGlade, 400, 300), SampleBody(5, 4) }; });
	// The trigger's second byte is its kind: 4 a click on the gate, 8 a walk into it.
	server.Answer(scripted::KindSub(kEventsKind, 4), { SampleBody(kEventsKind, 8) });
	server.Answer(scripted::KindSub(kEventsKind, 8), { SampleBody(kEventsKind, 8) });
}

// "events-approach" (on the sample variant of that name): the glade's warden, whose event
// fires when the player comes near, has the first approach (20/2) ended at once (20/8); a
// later one is left running. The scene is announced ready (kind 5), as the approach check
// waits for it.
void InstallEventsApproachScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false,
	    [] { return std::vector<std::string> { SampleMapChangeBody(kEventsGlade, 400, 300), SampleBody(5, 4) }; });
	server.Answer(scripted::KindSub(kEventsKind, 2), { SampleBody(kEventsKind, 8) }, 1);
}

// "events-approach-scene": as "events-approach", and the first chat line takes the player to
// the meadow, the second back to the glade right beside the warden (the scene announced
// ready). The newest rule answers first.
void InstallEventsApproachSceneScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallEventsApproachScenario(server, config);
	server.Answer(scripted::KindSub(2, 2), { SampleMapChangeBody(kEventsGlade, 430, 575), SampleBody(5, 4) }, 1);
	server.Answer(scripted::KindSub(2, 2), { SampleMapChangeBody(kEventsMeadow, 400, 300), SampleBody(5, 4) }, 1);
}

} // namespace orvel::sample

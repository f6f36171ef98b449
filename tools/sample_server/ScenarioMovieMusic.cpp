// The "movie-music" scenario of the sample server: the player enters the glade (10005), whose
// music starts. The glade NPC's click (20/1) is answered with the story movie 9002, which is
// seen over the glade's own map; the request after the movie (20/6) ends the event (20/8).
#include <string>
#include <vector>

#include "SampleEventResults.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

void InstallMovieMusicScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	constexpr std::uint16_t kGlade = 10005;
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { SampleMapChangeBody(kGlade, 400, 300) }; });
	server.Answer(scripted::KindSub(kEventsKind, 1), { EventsResultBody(1, { 5, 0, 0, 1, 9002, 0 }) });
	server.Answer(scripted::KindSub(kEventsKind, 6), { SampleBody(kEventsKind, 8) });
}

} // namespace orvel::sample

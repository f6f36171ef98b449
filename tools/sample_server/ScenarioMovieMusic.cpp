// The "movie-music" scenario of the sample server: the player enters the glade (10005), whose
// music starts. The glade NPC's click (20/1) is answered with the story movie 9002, which is
// seen over the glade's own map; the request after the movie (20/6) ends the event (20/8).
// "movie-partners": on the glade the Pony and the Guard join the player, the Pony leaves
// (15/2), so the Guard becomes partner number 1 in slot 2, and the Storyteller joins into
// slot 1 as number 2; the NPC's click starts the movie 9003, whose talk line names partner
// number 1 as its speaker.
#include <string>
#include <vector>

#include "SampleEventResults.h"
#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

void InstallMovieMusicScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	constexpr std::uint16_t kGlade = 10005;
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { SampleMapChangeBody(kGlade, 400, 300) }; });
	server.Answer(scripted::KindSub(kEventsKind, 1), { EventsResultBody(1, { 5, 0, 0, 1, 9002, 0 }) });
	server.Answer(scripted::KindSub(kEventsKind, 6), { SampleBody(kEventsKind, 8) });
}

void InstallMoviePartnersScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	constexpr std::uint16_t kGlade = 10005, kPony = 10005, kGuard = 10001;
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		std::string ponyLeaves { 15, 2 };
		detail::PutU32(ponyLeaves, static_cast<std::uint32_t>(SampleOwnCharacter().id));
		ponyLeaves.push_back(1);
		return std::vector<std::string> { SampleMapChangeBody(kGlade, 400, 300), PartnerJoins(kPony), PartnerJoins(kGuard),
			ponyLeaves, PartnerJoins(SampleStoryteller) };
	});
	server.Answer(scripted::KindSub(kEventsKind, 1), { EventsResultBody(1, { 5, 0, 0, 1, 9003, 0 }) });
	server.Answer(scripted::KindSub(kEventsKind, 6), { SampleBody(kEventsKind, 8) });
}

} // namespace orvel::sample

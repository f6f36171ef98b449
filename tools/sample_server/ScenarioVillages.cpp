// The "villages" scenario: the own character stands in its own city on map 61001; after the
// entry and whenever the strategic map asks (90/1) the server sends the village list (the own
// village "Sample" at (10, 10), "Wolf" at (12, 10) and "Fox" at (7, 11), cut at the view's
// left edge), one NPC base and the mark on Wolf's village. A visit (90/32) is answered by the
// own army setting out for Wolf's village (90/4) and by Fox's army about to reach the own
// village (90/104). The sample run sends the same list.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kVillageKind = 90;

using detail::PutStr8;
using detail::PutU16;
using detail::PutU32;

struct Village {
	std::uint16_t number;
	std::int32_t owner;
	std::uint16_t x, y;
	std::string name, guild;
	std::uint32_t guildId;
};

std::string Entry(const Village &v)
{
	std::string b;
	PutU16(b, v.number);
	PutU32(b, static_cast<std::uint32_t>(v.owner));
	PutU16(b, v.x);
	PutU16(b, v.y);
	PutU16(b, 7); // the number shown under the owner's name
	PutU16(b, 40); // prosperity
	PutStr8(b, v.name);
	PutStr8(b, v.guild);
	PutU32(b, v.guildId);
	PutU16(b, 25); // military strength
	b.push_back(1); // built
	return b;
}

// One base: slot 1 at (14, 12), standing.
std::string NpcBaseList()
{
	std::string b = SampleBody(kVillageKind, 10);
	b.push_back(1);
	b.push_back(1);
	std::string rec(520, '\0');
	rec[1] = 1;
	rec[2] = 14;
	rec[3] = 12;
	return b + rec;
}

// Fox's army seen a pixel short of the own village's edge (90/104): it arrives at its first
// step and strikes.
std::string FoxArmyNearlyThere()
{
	std::string b = SampleBody(kVillageKind, 104);
	PutU16(b, 1);
	PutU16(b, 3); // from Fox
	PutU16(b, 1); // on the own village
	PutU32(b, 739);
	PutU32(b, 624);
	b += { 1, 9 }; // slot 1, an attack
	return b;
}

} // namespace

std::string SampleVillageListBody()
{
	std::string b = SampleBody(kVillageKind, 1);
	const std::vector<Village> villages { { 1, SampleOwnCharacter().id, 10, 10, "Sample", "Hawks", 5001 },
		{ 2, 2, 12, 10, "Wolf", "Wolves", 5002 }, { 3, 3, 7, 11, "Fox", "", 0 } };
	PutU16(b, static_cast<std::uint32_t>(villages.size()));
	for (const Village &v : villages)
		b += Entry(v);
	return b;
}

std::vector<std::string> SampleVillageBodies()
{
	std::string mark = SampleBody(kVillageKind, 12);
	PutU16(mark, 2);
	mark.push_back(1);
	return { SampleVillageListBody(), NpcBaseList(), mark };
}

void InstallVillageListAnswer(scripted::ScriptedServer &server)
{
	server.Answer(scripted::KindSub(kVillageKind, 1), SampleVillageBodies());
}

void InstallVillagesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	InstallCityEntry(server, [](std::int32_t owner) {
		std::vector<std::string> bodies { SampleBody(92, 8, std::string(1, '\x01')), SampleCityBody(owner) };
		for (std::string &b : SampleVillageBodies())
			bodies.push_back(std::move(b));
		return bodies;
	});
	InstallVillageListAnswer(server);
	// The visit to Wolf's village: the own army of slot 1 sets out with three troops.
	std::string out = SampleBody(kVillageKind, 4);
	PutU16(out, 1);
	PutU16(out, 2);
	out += { 9, 1, 3 };
	server.Answer(scripted::KindSub(kVillageKind, 32), { out, FoxArmyNearlyThere() });
}

} // namespace orvel::sample

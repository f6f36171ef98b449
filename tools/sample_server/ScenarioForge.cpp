// "forge": after the world entry the bag holds a repair kit (slot 1), an iron blade worn to
// 120 (slot 2) and three forge stones (slot 3). A repair (23/84) is answered with the
// blade's wear at 0 (23/140 with 1); the first forging (23/153) with the new level (25/52)
// and the success (25/51), a second one with the failure (25/53). A point forging try
// (88/22) succeeds (88/34 with 2).
// "service-tools": the bag holds a magic spar (slot 1), the iron blade (slot 2), a forging
// transfer tool (slot 3), a second blade forged to level 4 (slot 4), a ring that takes a
// spar (slot 5) and the restore tool (slot 6). The setting-in (94/7) and the restoring
// (94/17) are only recorded; a forging transfer (94/21) is done (104/18 with 100), the
// source left at 0 and the target at its level less 1.
// "alchemist": the bag holds the iron blade (slot 1) and the account 10 points (35/12); the
// alchemist's query (23/103) is answered with 3 and 12 and the materials Meat, Iron and
// Wood.
// "potential-reset": the bag holds a reset tool (slot 1) and the Pony joins at potential 4;
// the reset (23/163) is only recorded: the partner messages that follow it are not its own.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kBladeWear = 120;

std::string ForgeBytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

std::vector<std::string> ForgeAfterEntry()
{
	std::string bag = SampleBagBody({ { 1, SampleRepairKit, 1 }, { 2, SampleIronBlade, 1 }, { 3, SampleForgeStone, 3 } });
	// The blade's record is the second: its wear is the first byte after the count.
	bag[2 + 33 + 4] = static_cast<char>(kBladeWear);
	return { bag, SampleServerTimeBody() };
}

// 15/1 of the Pony with its five attribute words, level 35 and potential 4.
std::string PotentialPonyJoins()
{
	std::string join = PartnerJoins(10005);
	join.resize(71, '\0');
	const std::uint16_t words[] = { 21, 22, 23, 24, 25 };
	for (std::size_t i = 0; i < 5; ++i) {
		join[11 + 2 * i] = static_cast<char>(words[i] & 0xFF);
		join[12 + 2 * i] = static_cast<char>(words[i] >> 8);
	}
	join[21] = 35;
	join[66] = 4;
	return join;
}

std::vector<std::string> PotentialResetAfterEntry()
{
	return { SampleBagBody({ { 1, SamplePotentialReset, 1 } }), SampleServerTimeBody(), PotentialPonyJoins() };
}

constexpr std::uint8_t kForgedBladeLevel = 4;

std::vector<std::string> ServiceToolsAfterEntry()
{
	std::string bag = SampleBagBody({ { 1, SampleMagicSpar, 1 }, { 2, SampleIronBlade, 1 }, { 3, SampleTransferTool, 1 },
	    { 4, SampleIronBlade, 1 }, { 5, SampleSparRing, 1 }, { 6, SampleRestoreTool, 1 } });
	// The fourth record's forging level: the third byte after its count.
	bag[2 + 33 * 3 + 6] = static_cast<char>(kForgedBladeLevel);
	return { bag, SampleServerTimeBody() };
}

std::vector<std::string> AlchemistAfterEntry()
{
	return { SampleBagBody({ { 1, SampleIronBlade, 1 } }), SampleServerTimeBody(), ForgeBytes({ 35, 12, 10, 0, 0, 0 }) };
}

} // namespace

void InstallAlchemistScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, AlchemistAfterEntry);
	server.Answer(scripted::KindSub(SampleItemKind, 103), { ForgeBytes({ SampleItemKind, 166, 1, 3, 12, 1, 17, 18 }) });
}

void InstallServiceToolsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, ServiceToolsAfterEntry);
	// 94/21: tool slot, source slot, target slot.
	server.Respond(scripted::KindSub(94, 21), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 5) return {};
		return { ForgeBytes({ 104, 18, 100, static_cast<std::uint8_t>(body[3]), 0, static_cast<std::uint8_t>(body[4]),
		    kForgedBladeLevel - 1 }) };
	});
}

void InstallPotentialResetScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, PotentialResetAfterEntry);
}

void InstallForgeScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, ForgeAfterEntry);
	// 23/84: item id, item slot, tool slot; the item's wear becomes 0.
	server.Respond(scripted::KindSub(SampleItemKind, 84), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 6) return {};
		return { ForgeBytes({ SampleItemKind, 140, 1, 1, static_cast<std::uint8_t>(body[4]), 0, 0, 0, 0, 0 }) };
	});
	// 23/153: material slot, item slot.
	auto tries = std::make_shared<int>(0);
	server.Respond(scripted::KindSub(SampleItemKind, 153), [tries](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 4) return {};
		if (++*tries > 1) return { ForgeBytes({ 25, 53 }) };
		return { ForgeBytes({ 25, 52, static_cast<std::uint8_t>(body[3]), 1 }), ForgeBytes({ 25, 51 }) };
	});
	// 88/22: a point forging try on a bag item succeeds.
	server.Answer(scripted::KindSub(88, 22), { ForgeBytes({ 88, 34, 2 }) });
}

} // namespace orvel::sample

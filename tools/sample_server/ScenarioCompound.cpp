// "compound": after the world entry the bag holds an alchemy book (slot 1), a moon dust
// (slot 2) and a sun petal (slot 3). A compound request (23/14) takes both materials: the
// bag comes back with the book and an elixir in the main material's cell (23/5), and the
// result (23/13) sends the elixir flying into that cell. A tactics bag of three places
// (slot 4, bag number 1 by 99/10), a battle charm (slot 5) and a stack of three moon dusts
// (slot 6, which the compound takes away with the rest) lie in the bag too: the bag's
// use (99/5) is answered with its empty contents (99/0) and its opening (99/5), a put-in
// (99/3) with the put-in done (99/3), the close of bag 1 (99/6) with a close of bag 2, whose
// window never opened (99/6).
// "compound-gem": the bag holds a silver ring with an inlaid gem (slot 1), a moon dust
// (slot 2), a magic spar (slot 3) and a silver ring without a gem (slot 4). The first
// ring's compound request (23/14) is not answered; one whose main material is the spar is
// answered with the spar inlaid in the second ring (23/77).
// "compound-skill": the player has learned the skill mix (skill table key 8) and the bag
// holds a moon dust (slot 1) and a sun petal (slot 2); the request is not answered.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kTacticsKind = 99;

std::string Kind99(std::initializer_list<int> rest)
{
	std::string body(1, static_cast<char>(kTacticsKind));
	for (const int b : rest)
		body.push_back(static_cast<char>(b));
	return body;
}

std::vector<std::string> CompoundAfterEntry()
{
	return { SampleBagBody({ { 1, SampleAlchemyBook, 1 }, { 2, SampleMoonDust, 1 }, { 3, SampleSunPetal, 1 },
	             { 4, SampleTacticsBag, 1 }, { 5, SampleBattleCharm, 1 }, { 6, SampleMoonDust, 3 } }),
		SampleServerTimeBody(), Kind99({ 10, 4, 1 }) };
}

// 23/13 of one entry: the item flies into the cell.
std::string CompoundResult(std::uint16_t item, std::uint8_t cell)
{
	std::string body { static_cast<char>(SampleItemKind), 13 };
	body.push_back(static_cast<char>(item & 0xFF));
	body.push_back(static_cast<char>(item >> 8));
	body.push_back(0);
	body.push_back(static_cast<char>(cell));
	return body;
}

// 23/5 of the silver ring carrying gem 1602 in slot 1 and a moon dust in slot 2.
std::string GemBagBody()
{
	std::string body { static_cast<char>(SampleItemKind), 5 };
	const auto record = [&body](std::uint8_t slot, std::uint16_t id, std::uint16_t gem) {
		body.push_back(static_cast<char>(slot));
		body.push_back(static_cast<char>(id & 0xFF));
		body.push_back(static_cast<char>(id >> 8));
		body.push_back(1);
		body.append(9, '\0'); // damage to the attribute word
		body.push_back(static_cast<char>(gem & 0xFF));
		body.push_back(static_cast<char>(gem >> 8));
		body.append(18, '\0');
	};
	record(1, SampleSparRing, SampleMoonDust);
	record(2, SampleMoonDust, 0);
	record(3, SampleMagicSpar, 0);
	record(4, SampleSparRing, 0);
	return body;
}

} // namespace

void InstallCompoundGemScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { GemBagBody(), SampleServerTimeBody() }; });
	server.Respond(scripted::KindSub(SampleItemKind, 14), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 10 || body[7] != 3) return {};
		return { std::string { static_cast<char>(SampleItemKind), 77, static_cast<char>(body[9]),
		    static_cast<char>(SampleMagicSpar & 0xFF), static_cast<char>(SampleMagicSpar >> 8) } };
	});
}

void InstallCompoundSkillScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		return std::vector<std::string> { SampleBagBody({ { 1, SampleMoonDust, 1 }, { 2, SampleSunPetal, 1 } }),
			SampleServerTimeBody(), SampleAttributesBody(0, { { SampleSkillMixKey, 1 } }) };
	});
}

void InstallCompoundScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, CompoundAfterEntry);
	// 23/14: skill flag, count, additive flag and slot, book slot, then the main material's slot.
	server.Respond(scripted::KindSub(SampleItemKind, 14), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 9) return {};
		const auto main = static_cast<std::uint8_t>(body[7]);
		return { SampleBagBody({ { 1, SampleAlchemyBook, 1 }, { main, SampleElixir, 1 }, { 4, SampleTacticsBag, 1 },
		             { 5, SampleBattleCharm, 1 } }),
			Kind99({ 10, 4, 1 }), CompoundResult(SampleElixir, main) };
	});
	// 99/5: the bag slot; the bag is empty and opens as bag 1.
	server.Respond(scripted::KindSub(kTacticsKind, 5), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3) return {};
		return { Kind99({ 0 }), Kind99({ 5, static_cast<std::uint8_t>(body[2]), 1 }) };
	});
	// 99/3: bag slot, position, bag place, partner.
	server.Respond(scripted::KindSub(kTacticsKind, 3), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 6) return {};
		return { Kind99({ 3, static_cast<std::uint8_t>(body[2]), static_cast<std::uint8_t>(body[3]), 1 }) };
	});
	// 99/6: the bag number; bag 1's close is answered once with the close of bag 2.
	server.Respond(scripted::KindSub(kTacticsKind, 6), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3 || body[2] != 1) return {};
		return { Kind99({ 6, 2 }) };
	});
}

} // namespace orvel::sample

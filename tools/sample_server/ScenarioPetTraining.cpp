// "pet-training": after the world entry the bag holds the fusion pot and a potential stone,
// and three pets join the player: the Kitty (a training pet, Fight 20, Magic 10), the Wolf
// and the Hound (a partner joins once per NPC id). The chat line "train" opens the training
// chooser (23/248); a plan (23/138) is answered with the results 2, 0, 1 (23/243); a fusion
// (94/1) with the egg (kind 93); a potential try (23/131) with one more potential for its
// character (23/238). "pet-training-reborn": the same, with the Kitty reborn.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePetBonds.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

std::string TrainingBytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

// 100/1 with pet kind 1 (the Kitty): Fight (field 9) 20, Magic (field 12) 10.
std::string KittyRecord()
{
	std::string body = SamplePetBondTableBody(60);
	body[2 + 8] = 20;
	body[2 + 11] = 10;
	return body;
}

std::vector<std::string> PetTrainingAfterEntry()
{
	return { SampleBagBody({ { 1, SampleEggPot, 1 }, { 2, SamplePotentialStone, 3 } }), SampleServerTimeBody(),
		PartnerJoins(SampleKitty), PartnerJoins(SampleWolf), PartnerJoins(SampleHound), KittyRecord() };
}

// As above, and the Kitty (partner slot 1) is reborn at level 2 with 207 EXP: half way
// through the reborn curve's level 2 (141 to level 2, 132 more to level 3).
std::vector<std::string> RebornPetAfterEntry()
{
	std::vector<std::string> entry = PetTrainingAfterEntry();
	for (const auto &[code, value] : { std::pair<std::uint8_t, std::uint32_t> { 35, 2 }, { 39, 1 }, { 36, 207 } })
		entry.push_back(SamplePartnerAttr(1, code, value));
	return entry;
}

void InstallPetTrainingAnswers(scripted::ScriptedServer &server, std::vector<std::string> (*afterEntry)())
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, afterEntry);
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.substr(2) == "train") return { TrainingBytes({ SampleItemKind, 248 }) };
		return {};
	});
	server.Answer(scripted::KindSub(SampleItemKind, 138), { TrainingBytes({ SampleItemKind, 243, 2, 0, 1 }) });
	std::string egg = TrainingBytes({ 93 });
	detail::PutU32(egg, SampleEgg);
	server.Answer(scripted::KindSub(94, 1), { egg });
	// 23/131: the bag slot and the character (0 the player): its potential becomes 1.
	server.Respond(scripted::KindSub(SampleItemKind, 131), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 4) return {};
		return { TrainingBytes({ SampleItemKind, 238, 1, static_cast<std::uint8_t>(body[3]), 1 }) };
	});
}

} // namespace

void InstallPetTrainingScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallPetTrainingAnswers(server, PetTrainingAfterEntry);
}

void InstallRebornPetTrainingScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallPetTrainingAnswers(server, RebornPetAfterEntry);
}

} // namespace orvel::sample

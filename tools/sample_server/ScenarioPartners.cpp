// "partners": after the world entry the bag holds two herbs, a dogbone and a summon horn,
// and two partners join the player: the Pony (a pet: level 35, HP 25 of 205, SP 26 of 206)
// and the Guard. Each foraging search (23/88) is answered when the player says "found":
// the pet brings one piece of the item it was sent for (23/146); "stop" ends the run with a
// 23/147 whose dogbone slot byte is out of range (0, partner 1, "No partner"). "org" opens the battle
// organisation (86/13), whose rows show the partners' mini panels; "cage" shuts the Pony in
// its cage and puts a sword in bag cell 5; "upgrade" gives two reborn scrolls for the Guard,
// raised to level 35 and friendship 80 with attributes 11 to 15, and opens the upgrade
// window; "gear" dresses the Guard in a straw hat and a battle charm, gives the player a charm
// in its first extra slot and puts a second charm in bag cell 5; "fight" opens a battle against a Slime, and a summon (86/16) is answered with "Reached max players" (86/20).
// "pet-cage": a pet cage in bag cell 1; the Rabbit and the Hare join, the Rabbit brought out
// for its second potential value and back; a cage request (19/7) is done (19/12).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "ScenarioBattleEnter.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kPartnersPony = 10005, kPartnersGuard = 10001;
constexpr std::uint16_t kDogbone = 34017, kSummonHorn = 34301, kStrawHat = 1003;
constexpr std::uint8_t kPartnerAttrKind = 8, kPartnerAttrSub = 2;

std::string PartnersBytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

// A partner's worn item as 23/24 and 23/207 carry it: the id, then 17 bytes of instance fields.
std::string PartnersItem(std::uint16_t id)
{
	std::string b;
	detail::PutU16(b, id);
	b.append(17, '\0');
	return b;
}

// 8/2: the partner's slot, the attribute code, sign 1, the value, no extra, quiet.
std::string PartnerAttr(std::uint8_t slot, std::uint8_t code, std::uint32_t value)
{
	std::string b = PartnersBytes({ kPartnerAttrKind, kPartnerAttrSub, slot, code, 1 });
	detail::PutU32(b, value);
	detail::PutU32(b, 0);
	b.push_back(1);
	return b;
}

std::vector<std::string> PartnersAfterEntry()
{
	return { SampleBagBody({ { 1, SampleRedHerb, 5 }, { 2, SampleBlueHerb, 3 }, { 3, kDogbone, 1 },
	             { 4, kSummonHorn, 1 } }),
		SampleServerTimeBody(), PartnerJoins(kPartnersPony), PartnerJoins(kPartnersGuard),
		PartnerAttr(1, 35, 35), PartnerAttr(1, 205, 205), PartnerAttr(1, 25, 25), PartnerAttr(1, 206, 206),
		PartnerAttr(1, 26, 26), PartnerAttr(1, 65, 3), PartnerAttr(2, 65, 3) };
}

struct ForageRun {
	std::mutex lock;
	std::vector<std::uint16_t> sought; // the searches not yet answered, in order
};

// The Rabbit and the Hare joined with 3 lives each, at potential 0; the Rabbit, brought out,
// gets the second potential value 7 (23/235 mode 1 for the player's partner out) and goes
// back.
std::vector<std::string> PetCageAfterEntry()
{
	std::string value = PartnersBytes({ SampleItemKind, 235, 1 });
	detail::PutU32(value, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	value += PartnersBytes({ 7, 4 });
	std::string out = PartnersBytes({ 19, 1 }), back = out;
	detail::PutU32(out, SampleRabbit);
	detail::PutU32(back, 0);
	return { SampleBagBody({ { 1, SamplePetCage, 1 } }), SampleServerTimeBody(), PartnerJoins(SampleRabbit),
		PartnerJoins(SampleHare), PartnerAttr(1, 65, 3), PartnerAttr(2, 65, 3), out, value, back };
}

} // namespace

std::string PartnerJoins(std::uint16_t npc)
{
	std::string b = PartnersBytes({ 15, 1 });
	detail::PutU32(b, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	detail::PutU32(b, npc);
	b.push_back(1);
	return b;
}

std::string PartnerLivesBody(std::uint8_t slot, std::uint8_t lives) { return PartnerAttr(slot, 65, lives); }

void InstallPartnerAnswers(scripted::ScriptedServer &server)
{
	// 23/88: bag slot, partner slot, the item (u16), queued, sends; the pet finds one piece.
	server.Respond(scripted::KindSub(SampleItemKind, 88), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 6) return {};
		return { PartnersBytes({ SampleItemKind, 146, body[4], body[5], 1 }) };
	});
	server.Answer(scripted::KindSub(86, 16), { PartnersBytes({ 86, 20, 1 }) });
}

void InstallPartnersScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, PartnersAfterEntry);
	InstallPartnerAnswers(server);
	// The searches are held instead, each answered on the player's word, so every step shows.
	auto run = std::make_shared<ForageRun>();
	server.Respond(scripted::KindSub(SampleItemKind, 88), [run](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 6) return {};
		const std::lock_guard<std::mutex> hold(run->lock);
		run->sought.push_back(static_cast<std::uint16_t>(
		    static_cast<std::uint8_t>(body[4]) | static_cast<std::uint8_t>(body[5]) << 8));
		return {};
	});
	server.Respond(scripted::KindSub(2, 2), [run](std::string_view body) -> std::vector<std::string> {
		const std::string_view line = body.substr(2);
		if (line == "found") {
			const std::lock_guard<std::mutex> hold(run->lock);
			if (run->sought.empty()) return {};
			std::string found = PartnersBytes({ SampleItemKind, 146 });
			detail::PutU16(found, run->sought.front());
			found.push_back(1);
			run->sought.erase(run->sought.begin());
			return { found };
		}
		if (line == "stop") return { PartnersBytes({ SampleItemKind, 147, 0, 1, 1 }) };
		if (line == "org") return { PartnersBytes({ 86, 13, 2 }) };
		// The Pony shut in its cage (19/12: caged, partner 1) and a sword in bag cell 5 to
		// offer the partners.
		if (line == "cage")
			return { PartnersBytes({ 19, 12, 1, 1 }),
				SampleBagBody({ { 1, SampleRedHerb, 5 }, { 2, SampleBlueHerb, 3 }, { 3, kDogbone, 1 },
				    { 4, kSummonHorn, 1 }, { 5, SampleWoodSword, 1 } }) };
		// The Guard (partner 2) in a straw hat with a battle charm in its first extra slot
		// (23/24, 23/207 slot 7), the player's own charm there too (23/204: slot byte 19,
		// four extra bytes), and a second charm in bag cell 5.
		if (line == "gear")
			return { PartnersBytes({ SampleItemKind, 24, 2 }) + PartnersItem(kStrawHat),
				PartnersBytes({ SampleItemKind, 207, 2 }) + PartnersItem(SampleBattleCharm) + '\7',
				PartnersBytes({ SampleItemKind, 204 }) + PartnersItem(SampleBattleCharm) + '\7' + std::string(4, '\0'),
				SampleBagBody({ { 1, SampleRedHerb, 5 }, { 2, SampleBlueHerb, 3 }, { 3, kDogbone, 1 },
				    { 4, kSummonHorn, 1 }, { 5, SampleBattleCharm, 1 } }) };
		if (line == "fight") return SlimeBattleBodies();
		// Two reborn scrolls in bag cells 6 and 7, the Guard at level 35 with friendship 80
		// and INT, STR, CON, AGI, WIS of 11 to 15, and the upgrade window opened (44/2).
		if (line == "upgrade")
			return { SampleBagBody({ { 1, SampleRedHerb, 5 }, { 2, SampleBlueHerb, 3 }, { 3, kDogbone, 1 },
				         { 4, kSummonHorn, 1 }, { 6, SampleRebornScroll, 1 }, { 7, SampleRebornScroll, 1 } }),
				PartnerAttr(2, 35, 35), PartnerAttr(2, 64, 80), PartnerAttr(2, 27, 11), PartnerAttr(2, 28, 12),
				PartnerAttr(2, 29, 13), PartnerAttr(2, 30, 14), PartnerAttr(2, 33, 15), PartnersBytes({ 44, 2 }) };
		return {};
	});
}

void InstallPetCageScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, PetCageAfterEntry);
	// 19/7: the partner slot and the cage's bag slot; the partner goes into the cage.
	server.Respond(scripted::KindSub(19, 7), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 4) return {};
		return { PartnersBytes({ 19, 12, 1, static_cast<std::uint8_t>(body[2]) }) };
	});
}

} // namespace orvel::sample

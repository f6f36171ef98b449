// The battle organisation's scenario.
#include "ScenarioBattleOrg.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kOrgPartnerKind = 15;
constexpr std::uint8_t kOrgPetKind = 19;
constexpr std::uint8_t kOrgKind = 86;
constexpr std::uint32_t kOrgOwner = 1;
constexpr std::uint16_t kOrgGuard = 10001, kOrgMerchant = 10002, kOrgSlime = 10003, kOrgPony = 10005;
constexpr std::uint8_t kOrgAttrKind = 8, kOrgPartnerAttr = 2, kOrgLives = 65;

void OrgPut(std::string &s, std::uint32_t v, int bytes)
{
	for (int i = 0; i < bytes; ++i)
		s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string OrgPartnerJoins(std::uint16_t npc)
{
	std::string b { static_cast<char>(kOrgPartnerKind), 1 };
	OrgPut(b, kOrgOwner, 4);
	OrgPut(b, npc, 4);
	b.push_back(1);
	return b;
}

// A partner's lives (8/2: its slot, the code, sign 1, the value, no extra, quiet); a
// partner with none may not fight.
std::string OrgPartnerLives(std::uint8_t slot, std::uint8_t lives)
{
	std::string b { static_cast<char>(kOrgAttrKind), static_cast<char>(kOrgPartnerAttr), static_cast<char>(slot),
		static_cast<char>(kOrgLives), 1 };
	OrgPut(b, lives, 4);
	OrgPut(b, 0, 4);
	b.push_back(1);
	return b;
}

std::string OrgOpen() { return { static_cast<char>(kOrgKind), 13, 2 }; }

std::vector<std::string> OrgAfterEntry()
{
	std::string mainPet { static_cast<char>(kOrgPetKind), 1 };
	OrgPut(mainPet, kOrgGuard, 4);
	std::string allies { static_cast<char>(kOrgKind), 11, 2 };
	OrgPut(allies, kOrgPony, 2);
	allies += std::string { 0, 2 };
	OrgPut(allies, kOrgSlime, 2);
	allies += std::string { 0, 1 };
	std::string forbidden { static_cast<char>(kOrgKind), 12, 1, 0 };
	OrgPut(forbidden, kOrgMerchant, 2);
	return { OrgPartnerJoins(kOrgGuard), OrgPartnerJoins(kOrgSlime), OrgPartnerJoins(kOrgPony), OrgPartnerLives(1, 3),
		OrgPartnerLives(2, 3), OrgPartnerLives(3, 3), mainPet, allies, forbidden, OrgOpen() };
}

} // namespace

void InstallBattleOrgScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, OrgAfterEntry);
}

// The same on the event map 10507, where a party of fewer than three partners is asked about;
// the chat line "org" opens the organisation again.
void InstallBattleOrgEventScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	constexpr std::uint16_t kEventMap = 10507;
	SamplePlayerRecord self = SampleOwnCharacter();
	self.map = kEventMap;
	InstallKeepAlive(server);
	InstallSignIn(server, false, OrgAfterEntry, PlayerRecordBody(SampleOwnRecordKind, self));
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.substr(2) == "org") return { OrgOpen() };
		return {};
	});
}

} // namespace orvel::sample

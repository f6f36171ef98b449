// The battle profile in the running client: the partner list (15/8) reads the file again,
// and its partner records go to the partners by character id, whatever number they had
// when the file was written.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "actors/AutoPlaySet.h"
#include "actors/Kestu_Player.h"
#include "features/autoplay/AutoPlayProfiles.h"
#include "platform/Files.h"
#include "wiring/SignedInSessionTest.h"

namespace orvel {
namespace {

constexpr std::uint16_t kGuard = 10001, kSlime = 10003;

// 15/1: the partner NPC joins the local player (id 1) as a hired partner.
std::string PartnerJoins(std::uint16_t npc)
{
	std::string b { 15, 1, 1, 0, 0, 0 };
	b += std::string { static_cast<char>(npc & 0xFF), static_cast<char>(npc >> 8), 0, 0 };
	b.push_back(1);
	return b;
}

class BattleProfileSessionTest : public test::SignedInSessionTest {};

TEST_F(BattleProfileSessionTest, ThePartnerListMatchesTheRecordsByCharacterId)
{
	SignIn();
	if (HasFatalFailure()) return;
	server.SendBody(PartnerJoins(kGuard));
	ASSERT_TRUE(Until([] { return Player->PartnerCount == 1; }));
	ASSERT_EQ(Player->PartnerAt(1).Id, kGuard);

	// Written when the guard was partner number 3 and a slime, who has left since, number 1.
	std::array<AutoPlaySet, BattleProfileRecords> records {};
	records[0].Options[5] = 1;
	records[3].OwnerId = kGuard;
	records[3].AttackSkill[1] = 20001;
	records[3].MoveMode = 2;
	records[1].OwnerId = kSlime;
	records[1].AttackSkill[1] = 20002;
	ASSERT_TRUE(platform::WriteGameFile(BattleProfileName(Player->Id), EncodeBattleProfile(records)));
	Player->PartnerAutoPlaySets[1].AttackSkill[1] = 7;

	// A partner list without records still reads the file again.
	server.SendBody(std::string { 15, 8 });
	ASSERT_TRUE(Until([] { return Player->PartnerAutoPlaySets[1].AttackSkill[1] != 7; }));
	EXPECT_EQ(Player->PartnerAutoPlaySets[1], records[3]);
	EXPECT_EQ(static_cast<int>(Player->OwnAutoPlaySet.Options[5]), 1);
	for (std::size_t slot = 2; slot <= 10; ++slot)
		EXPECT_EQ(Player->PartnerAutoPlaySets[slot], DefaultAutoPlaySet()) << slot;
}

} // namespace
} // namespace orvel

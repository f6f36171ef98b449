// The battle royale's opponents in the running client: another player taken into a battle
// by the server's battle states (11/4) is no opponent while the battle lasts, so its figure
// is drawn again; out of the battle it is one again.
#include <string>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneRules.h"
#include "features/skills/TBrManage.h"
#include "net/Kestu_Connect.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class BattleRoyaleTest : public test::WorldWindowTest {
protected:
	static constexpr std::uint32_t kRival = 4321;
	void SetUp() override
	{
		Create(&loader);
		ASSERT_NE(BrManage, nullptr);
		ASSERT_NE(Player, nullptr);
		ASSERT_NE(HumManage, nullptr);
		ASSERT_NE(net::FConnect, nullptr);
		map_ = Player->MapNo;
		count_ = HumManage->PlayerCount;
		Player->MapNo = 10072;
		Player->TeamLeaderId = 9;
		BrManage->Active = 1;
		TPlayers &rival = Players.Make(3);
		rival.Id = kRival;
		rival.TeamLeaderId = 7; // another team's member
		HumManage->PlayerCount = 3;
	}
	void TearDown() override
	{
		if (BrManage != nullptr) BrManage->Active = 0;
		if (Player != nullptr) {
			Player->MapNo = map_;
			Player->TeamLeaderId = 0;
		}
		if (HumManage != nullptr) HumManage->PlayerCount = count_;
		Players.Free(3);
	}
	// 11/4 with one player entry: kind 2, the id, two bytes, the battle state, the battle.
	void BattleState(std::uint8_t state)
	{
		std::string body { 4, 2 };
		for (int i = 0; i < 4; ++i)
			body.push_back(static_cast<char>((kRival >> (8 * i)) & 0xFF));
		body += std::string { 0, 0, static_cast<char>(state), 5, 0 };
		net::FConnect->ReceiveMessage(11, body);
	}
	bool Hidden() const { return BattleRoyaleHidesPlayer(*Players.At(3)); }

	TStartupLoader loader;
	std::uint16_t map_ = 0;
	std::int32_t count_ = 0;
};

TEST_F(BattleRoyaleTest, APlayerInABattleIsNoOpponent)
{
	ASSERT_EQ(HumManage->IndexOfId(kRival), 3);
	EXPECT_TRUE(BrManage->IsOpponent(kRival));
	EXPECT_TRUE(Hidden());
	BattleState(2);
	EXPECT_FALSE(BrManage->IsOpponent(kRival));
	EXPECT_FALSE(Hidden());
	BattleState(0);
	EXPECT_TRUE(BrManage->IsOpponent(kRival));
	EXPECT_TRUE(Hidden());
}

} // namespace
} // namespace orvel

// Small player handlers: the attribute snapshot of the player or a partner, the book
// places, the potential, the prop in use, the item use queue's 20 entries, a world
// player's attributes, the body look codes and the city attack.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "net/BodyReader.h"
#include "rules/PlayerSmallHandlers.h"

#include "net/NetErrors.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTestKit.h"
#include "support/NeutralWalkingHost.h"

namespace orvel {
namespace {

class SmallHandlerTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		player = std::make_unique<TPlayer>();
		player->Id = 7;
		Player = player.get();
		Links().notice = &notice;
	}
	void TearDown() override
	{
		Player = nullptr;
		Links() = {};
	}
	void Feed(void (TPlayerSmall::*handler)(net::BodyReader &), const std::string &body)
	{
		net::BodyReader reader(5, body, 2);
		(small.*handler)(reader);
	}

	std::unique_ptr<TPlayer> player;
	test::FakeNotice notice;
	TPlayerSmall small;
};

TEST_F(SmallHandlerTest, TheSnapshotTakesThePlayersOrTheNamedPartnersAttributes)
{
	player->MaxHp = 900;
	Feed(&TPlayerSmall::RevSaveAttrs, test::SubBody(231, { 7, 0, 0, 0, 1 }));
	EXPECT_EQ(small.SavedAttrs[0], 900);
	if (!player->PartnerSlot[3]) player->PartnerSlot[3] = std::make_unique<TFollowNpc>(0, 0);
	player->PartnerSlot[3]->Id = 300;
	player->PartnerSlot[3]->MaxHp = 120;
	Feed(&TPlayerSmall::RevSaveAttrs, test::SubBody(231, { 0x2C, 1, 0, 0, 2 }));
	EXPECT_EQ(small.SavedAttrs[0], 120);
	// No partner of that id, or a short body: the snapshot stays.
	Feed(&TPlayerSmall::RevSaveAttrs, test::SubBody(231, { 0x2D, 1, 0, 0, 2 }));
	Feed(&TPlayerSmall::RevSaveAttrs, test::SubBody(231, { 7, 0, 0, 0 }));
	EXPECT_EQ(small.SavedAttrs[0], 120);
}

TEST_F(SmallHandlerTest, BookPlacesTakeOnlyClearingsOutsideTheTables)
{
	// Without the item table only a clearing is taken; places outside 1..10 never.
	small.BookCaseItems[2] = 55;
	Feed(&TPlayerSmall::RevBookCaseItem, test::SubBody(13, { 2, 0, 0 }));
	EXPECT_EQ(small.BookCaseItems[2], 0);
	Feed(&TPlayerSmall::RevBookDeskItem, test::SubBody(24, { 2, 9, 0 }));
	EXPECT_EQ(small.BookDeskItems[2], 0);
	Feed(&TPlayerSmall::RevBookDeskItem, test::SubBody(24, { 11, 0, 0 }));
	Feed(&TPlayerSmall::RevBookDeskItem, test::SubBody(24, { 2, 0 }));
}

TEST_F(SmallHandlerTest, ThePropInUseAndItsNotices)
{
	Feed(&TPlayerSmall::RevPropUse, test::SubBody(25, { 5 }));
	ASSERT_EQ(notice.shown.size(), 1u);
	EXPECT_EQ(notice.shown[0], (std::pair<std::string, int> { "Can't teleport from here", 4000 }));
	Feed(&TPlayerSmall::RevPropUse, test::SubBody(25, { 6, 3, 0 }));
	EXPECT_EQ(small.PropInUse, 3);
	EXPECT_EQ(notice.shown.size(), 1u);
	Feed(&TPlayerSmall::RevPropUse, test::SubBody(25, { 6, 4, 1 }));
	EXPECT_EQ(notice.shown.back(), (std::pair<std::string, int> { "Use prop success", 2000 }));
}

// The potential and the second potential value land on the character the message names: the
// player or its active partner, another player on the map or that player's shown partner
// (partner 1).
TEST_F(SmallHandlerTest, ThePotentialGoesToTheNamedCharacterOrItsPartner)
{
	THumManage manage;
	HumManage = &manage;
	TPlayers &other = Players.Make(1);
	other.Id = 40;
	manage.PlayerCount = 1;
	const auto givePartner = [](TBasePlayer &owner, std::size_t slot, std::uint32_t id) -> THuman & {
		owner.PartnerSlot[slot] = std::make_unique<TFollowNpc>(0, 0);
		owner.PartnerSlot[slot]->Id = id;
		return *owner.PartnerSlot[slot];
	};
	player->ActivePartner = 3;
	THuman &own = givePartner(*player, 3, 300);
	THuman &first = givePartner(*player, 1, 100);
	THuman &shown = givePartner(other, 1, 400);
	struct Case {
		std::uint8_t id, target, potential;
		THuman *holder;
	};
	const Case cases[] = {
		{ 7, 2, 5, player.get() },
		{ 7, 4, 6, &own },
		{ 40, 2, 7, &other },
		{ 40, 4, 8, &shown },
	};
	// Mode 2 sets the potential, mode 1 the second potential value, each alone.
	for (const Case &c : cases) {
		Feed(&TPlayerSmall::RevPotential, test::SubBody(235, { 2, c.id, 0, 0, 0, c.potential, c.target }));
		EXPECT_EQ(c.holder->Potential, c.potential) << int(c.id) << "/" << int(c.target);
		EXPECT_EQ(c.holder->PotentialValue, 0) << int(c.id) << "/" << int(c.target);
		Feed(&TPlayerSmall::RevPotential, test::SubBody(235, { 1, c.id, 0, 0, 0, 200, c.target }));
		EXPECT_EQ(c.holder->PotentialValue, 200) << int(c.id) << "/" << int(c.target);
		EXPECT_EQ(c.holder->Potential, c.potential) << int(c.id) << "/" << int(c.target);
	}
	EXPECT_EQ(first.Potential, 0);
	EXPECT_EQ(first.PotentialValue, 0);
	// An unknown id, an unknown target and another mode change nothing.
	Feed(&TPlayerSmall::RevPotential, test::SubBody(235, { 2, 41, 0, 0, 0, 9, 2 }));
	Feed(&TPlayerSmall::RevPotential, test::SubBody(235, { 1, 7, 0, 0, 0, 9, 3 }));
	Feed(&TPlayerSmall::RevPotential, test::SubBody(235, { 3, 7, 0, 0, 0, 9, 2 }));
	EXPECT_EQ(player->Potential, 5);
	EXPECT_EQ(player->PotentialValue, 200);
	EXPECT_EQ(own.Potential, 6);
	Players.FreeAll();
	HumManage = nullptr;
}

TEST_F(SmallHandlerTest, TheUseQueueHoldsTwentyAndMovesUpWhenACountEnds)
{
	for (int i = 1; i <= TPlayerSmall::UseQueueSize; ++i)
		EXPECT_TRUE(small.QueueItemUse(static_cast<std::uint16_t>(100 + i), i == 1 ? 2 : 1));
	EXPECT_FALSE(small.QueueItemUse(999, 1));
	EXPECT_TRUE(small.StepItemUse());
	EXPECT_EQ(small.UseQueueItems[1], 101);
	EXPECT_TRUE(small.StepItemUse());
	EXPECT_EQ(small.UseQueueItems[1], 102);
	EXPECT_EQ(small.UseQueueItems[20], 0);
	EXPECT_TRUE(small.QueueItemUse(999, 1));
	TPlayerSmall empty;
	EXPECT_FALSE(empty.StepItemUse());
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

TEST_F(SmallHandlerTest, AWorldPlayersAttributeTakesItsSignAndWidth)
{
	TWHumManage world;
	WHumManage = &world;
	TWorldPlayer record;
	record.Id = 300;
	world.Store(record);
	// Sign 2 with 5 applies -5; HP holds to 0..65535.
	Feed(&TPlayerSmall::RevWorldAttr, test::SubBody(3, { 0x2C, 1, 0, 0, 25, 2, 5, 0, 0, 0, 0, 0, 0, 0 }));
	EXPECT_EQ(world.FindById(300)->Attr25, 0);
	Feed(&TPlayerSmall::RevWorldAttr, test::SubBody(3, { 0x2C, 1, 0, 0, 25, 1, 0x70, 0x11, 1, 0, 0, 0, 0, 0 }));
	EXPECT_EQ(world.FindById(300)->Attr25, 65535);
	Feed(&TPlayerSmall::RevWorldAttr, test::SubBody(3, { 0x2C, 1, 0, 0, 208, 2, 5, 0, 0, 0, 0, 0, 0, 0 }));
	EXPECT_EQ(world.FindById(300)->Attr208, -5);
	Feed(&TPlayerSmall::RevWorldAttr, test::SubBody(3, { 0x2C, 1, 0, 0, 35, 1, 0x2A, 0, 0, 0, 0, 0, 0, 0 }));
	EXPECT_EQ(world.FindById(300)->Level, 0x2A);
	// A level past a byte is refused, and the message ends there.
	EXPECT_THROW(
	    Feed(&TPlayerSmall::RevWorldAttr, test::SubBody(3, { 0x2C, 1, 0, 0, 35, 1, 0x2A, 1, 0, 0, 0, 0, 0, 0 })),
	    net::RangeError);
	EXPECT_EQ(world.FindById(300)->Level, 0x2A);
	// A short body or an unknown player changes nothing.
	Feed(&TPlayerSmall::RevWorldAttr, test::SubBody(3, { 0x2C, 1, 0, 0, 35, 1, 9, 0, 0, 0, 0, 0, 0 }));
	Feed(&TPlayerSmall::RevWorldAttr, test::SubBody(3, { 0x2D, 1, 0, 0, 35, 1, 9, 0, 0, 0, 0, 0, 0, 0 }));
	EXPECT_EQ(world.FindById(300)->Level, 0x2A);
	WHumManage = nullptr;
}

TEST_F(SmallHandlerTest, TheBodyLookCodeChangesTheCharacterAndItsRecord)
{
	struct RefreshCount : test::NeutralWalkingHost {
		void RefreshPlayerWindows() override { ++refreshed; }
		int refreshed = 0;
	} host;
	SetWalkingHost(&host);
	TWHumManage world;
	WHumManage = &world;
	TWorldPlayer record;
	record.Id = 7;
	world.Store(record);
	Feed(&TPlayerSmall::RevBodyLook, test::SubBody(12, { 7, 0, 0, 0, 4 }));
	EXPECT_EQ(player->BodyType, 4);
	EXPECT_EQ(player->NpcLookByte, 2);
	EXPECT_EQ(world.FindById(7)->BodyType, 4);
	// The own change redraws the status window; another player's does not.
	EXPECT_EQ(host.refreshed, 1);
	Feed(&TPlayerSmall::RevBodyLook, test::SubBody(12, { 8, 0, 0, 0, 4 }));
	EXPECT_EQ(host.refreshed, 1);
	// Codes outside 1..13 write nothing.
	Feed(&TPlayerSmall::RevBodyLook, test::SubBody(12, { 7, 0, 0, 0, 14 }));
	EXPECT_EQ(player->BodyType, 4);
	EXPECT_EQ(host.refreshed, 1);
	WHumManage = nullptr;
	SetWalkingHost(nullptr);
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

TEST_F(SmallHandlerTest, TheCityAttackStartsAndEndsInTheChatAndMidNotice)
{
	std::vector<std::pair<std::string, int>> mid;
	std::vector<std::string> lines;
	Links().midNotice = [&mid](std::string_view text, int ms) { mid.emplace_back(std::string(text), ms); };
	Links().chatLine = [&lines](std::string_view text, std::int32_t, std::uint8_t) { lines.emplace_back(text); };
	Feed(&TPlayerSmall::RevCityAttack, test::SubBody(0, { 0, 1 }));
	EXPECT_EQ(small.CityAttacked, 1);
	Feed(&TPlayerSmall::RevCityAttack, test::SubBody(0, { 0, 0 }));
	EXPECT_EQ(small.CityAttacked, 0);
	EXPECT_EQ(lines, (std::vector<std::string> { "City attacked", "Attack is over" }));
	EXPECT_EQ(mid.back(), (std::pair<std::string, int> { "Attack is over", 1500 }));
	// A body without the value changes nothing.
	Feed(&TPlayerSmall::RevCityAttack, test::SubBody(0, { 1 }));
	EXPECT_EQ(lines.size(), 2u);
}

} // namespace
} // namespace orvel

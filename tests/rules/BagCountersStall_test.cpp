// The server's counters in bag items (the driven vehicle's wear held at its limit, a
// bottle's amount, the charges of three item families) and the local player's third
// stall and partner order: short and out-of-range bodies change nothing.
#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "items/Kestu_Thing.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_Partner.h"
#include "rules/BagCounters.h"
#include "rules/PlayerSmallHandlers.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

constexpr std::uint16_t kBoat = 30001;
constexpr std::uint16_t kBottle = 30002;

class BagCounterTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		rItemRec boat = test::ItemRecord(kBoat);
		boat.Class = 39;
		boat.Grade = 2; // limit ceil(2 ^ 1.3) x 1800 = 3 x 1800
		rItemRec bottle = test::ItemRecord(kBottle);
		bottle.SubKind = 154;
		bottle.EffectKind = { 25, 0 };
		tables.Items({ boat, bottle, test::ItemRecord(34206), test::ItemRecord(34232), test::ItemRecord(34414) });
		player = std::make_unique<TPlayer>();
		player->Id = 7;
		player->VehicleState = 2;
		Player = player.get();
		Links().bagSlot = [this](int slot) { return slot >= 1 && slot <= 50 ? &bag[slot] : nullptr; };
		bag[3].ItemId = kBoat;
		bag[3].Deployed = 2;
		bag[4].ItemId = kBottle;
		bag[5].ItemId = 34206;
		bag[6].ItemId = 34232;
		bag[7].ItemId = 34414;
	}
	void TearDown() override { Player = nullptr; }
	static void Feed(void (*handler)(net::BodyReader &), const std::string &body)
	{
		net::BodyReader reader(15, body, 2);
		handler(reader);
	}

	test::RulesTables tables;
	std::unique_ptr<TPlayer> player;
	std::array<TThing, 51> bag;
};

TEST_F(BagCounterTest, TheDrivenVehiclesWearStopsAtItsLimit)
{
	Feed(RevVehicleWear, test::SubBody(14, { 3, 7, 0, 0, 0, 0x10, 0x27, 0, 0, 9, 0 }));
	EXPECT_EQ(bag[3].AttrB, 5400); // 10,000 held at the limit
	EXPECT_EQ(bag[3].AttrC, 9);
	Feed(RevVehicleWear, test::SubBody(14, { 3, 7, 0, 0, 0, 100, 0, 0, 0, 1, 0 }));
	EXPECT_EQ(bag[3].AttrB, 100);
	// Another player's id, a vehicle not driven, not driving, a short body: unchanged.
	Feed(RevVehicleWear, test::SubBody(14, { 3, 8, 0, 0, 0, 50, 0, 0, 0, 1, 0 }));
	bag[3].Deployed = 1;
	Feed(RevVehicleWear, test::SubBody(14, { 3, 7, 0, 0, 0, 50, 0, 0, 0, 1, 0 }));
	bag[3].Deployed = 2;
	player->VehicleState = 0;
	Feed(RevVehicleWear, test::SubBody(14, { 3, 7, 0, 0, 0, 50, 0, 0, 0, 1, 0 }));
	player->VehicleState = 2;
	EXPECT_THROW(Feed(RevVehicleWear, test::SubBody(14, { 3, 7, 0, 0, 0, 50, 0, 0, 0, 1 })), std::out_of_range);
	EXPECT_EQ(bag[3].AttrB, 100);
}

TEST_F(BagCounterTest, AmountsReachOnlyTheItemsOfTheirHandler)
{
	struct Case {
		void (*handler)(net::BodyReader &);
		int sub;
		int slot;
		bool counts; // the slot's item passes the handler's test
	};
	for (const Case &c : { Case { RevItemAmount34206, 30, 5, true }, Case { RevItemAmount34206, 30, 6, false },
	         Case { RevItemAmount34232, 31, 6, true }, Case { RevItemAmount34408, 35, 7, true },
	         Case { RevItemAmount34408, 35, 5, false }, Case { RevItemAmount34232, 31, 51, false } }) {
		for (TThing &t : bag)
			t.AttrC = 0;
		Feed(c.handler, test::SubBody(static_cast<std::uint8_t>(c.sub), { c.slot, 0x34, 0x12, 0, 0 }));
		const int at = c.slot <= 50 ? c.slot : 0;
		EXPECT_EQ(bag[static_cast<std::size_t>(at)].AttrC, c.counts ? 0x1234 : 0) << c.sub << " slot " << c.slot;
	}
	// Charges beyond 16 bits are ignored.
	Feed(RevItemAmount34206, test::SubBody(30, { 5, 0, 0, 1, 0 }));
	EXPECT_EQ(bag[5].AttrC, 0);
	Feed(RevBottleAmount, test::SubBody(29, { 4, 0x2C, 1, 0, 0 }));
	Feed(RevBottleAmount, test::SubBody(29, { 5, 9, 0, 0, 0 }));
	EXPECT_EQ(bag[4].AttrB, 300);
	EXPECT_EQ(bag[5].AttrB, 0);
}

class StallBTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		player = std::make_unique<TPlayer>();
		player->Id = 7;
		Player = player.get();
	}
	void TearDown() override
	{
		Player = nullptr;
		Links() = {};
	}
	void Feed(void (TPlayerSmall::*handler)(net::BodyReader &), const std::string &body)
	{
		net::BodyReader reader(23, body, 2);
		(small.*handler)(reader);
	}
	std::unique_ptr<TPlayer> player;
	TPlayerSmall small;
};

TEST_F(StallBTest, TheOwnThirdStallOpensWholeOrNotAtAll)
{
	// A bag slot above 50, then a name running past the body: nothing opens.
	Feed(&TPlayerSmall::RevOwnStallB, test::SubBody(130, { 2, 'A', 'b', 1, 51, 1, 0, 0, 0 }));
	Feed(&TPlayerSmall::RevOwnStallB, test::SubBody(130, { 9, 'A', 'b' }));
	EXPECT_EQ(player->UtensilStallOpen, 0);
	Feed(&TPlayerSmall::RevOwnStallB, test::SubBody(130, { 5, 'T', 'o', 'o', 'l', 's', 2, 4, 100, 0, 0, 0, 9 }));
	EXPECT_EQ(player->UtensilStallOpen, 1);
	EXPECT_EQ(player->StallTitle, "Tools");
	EXPECT_EQ(player->StallKind, 3); // design 2 of the utensil stall
	// Another id closes nothing of the own stall; the own id closes it.
	Feed(&TPlayerSmall::RevStallBClosed, test::SubBody(132, { 8, 0, 0, 0 }));
	EXPECT_EQ(player->UtensilStallOpen, 1);
	Feed(&TPlayerSmall::RevStallBClosed, test::SubBody(132, { 7, 0, 0 }));
	EXPECT_EQ(player->UtensilStallOpen, 1);
	Feed(&TPlayerSmall::RevStallBClosed, test::SubBody(132, { 7, 0, 0, 0 }));
	EXPECT_EQ(player->UtensilStallOpen, 0);
	// The flag alone: the title and design stay until the next opening.
	EXPECT_EQ(player->StallTitle, "Tools");
	EXPECT_EQ(player->StallKind, 3);
	// A list whose last entry is cut opens nobody and reads nothing past the body.
	Feed(&TPlayerSmall::RevStallBList, test::SubBody(131, { 9, 0, 0, 0, 3, 'a', 'b' }));
}

class OrderState final : public net::PartnerSendState {
public:
	explicit OrderState(const TPlayerSmall &small)
	    : small_(small)
	{
	}
	std::uint8_t TeamFormPartnerSlot() override { return 0; }
	std::string TeamFormPartnerName() override { return {}; }
	std::uint8_t RidingMenuPartnerSlot() override { return 0; }
	std::uint8_t PlayerPartnerSlot() override { return 0; }
	std::int32_t PartnerId(std::uint8_t) override { return 0; }
	std::uint8_t CurrentVehicleSlot() override { return 0; }
	net::VehicleFields Vehicle(std::uint8_t) override { return {}; }
	std::uint8_t VehicleRequestSlot() override { return 0; }
	std::uint16_t VehicleRequestItem() override { return 0; }
	std::int32_t VehicleRequestId() override { return 0; }
	net::StarSkyChoice StarSky() override { return {}; }
	std::string InnRequestText() override { return small_.PartnerOrderText; }

private:
	const TPlayerSmall &small_;
};

TEST_F(StallBTest, ThePartnerOrderGoesOutAsTenBytesOfPartnerNumbers)
{
	test::RecordedSends sends;
	OrderState state(small);
	sends.connect.Sources().partner = &state;
	player->PartnerSlot[2] = std::make_unique<TFollowNpc>(0, 0);
	player->PartnerSlot[2]->PartnerNo = 5;
	player->PartnerSlot[10] = std::make_unique<TFollowNpc>(0, 0);
	player->PartnerSlot[10]->PartnerNo = 1;
	small.SendPartnerOrder();
	ASSERT_EQ(sends.sink.bodies.size(), 1u);
	EXPECT_EQ(sends.sink.bodies[0], test::SubBody(15, { 20, 0, 5, 0, 0, 0, 0, 0, 0, 0, 1 }));
	EXPECT_TRUE(small.PartnerOrderText.empty());
}

} // namespace
} // namespace orvel

// Tests of the home, vehicle, pet, skill and one-window use messages of kind 23.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Home.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

class FakeHome : public HomeItemSendState {
public:
	std::int32_t UtensilActiveId() override { return 0x01020304; }
	std::uint16_t SeatUtensil() override { return 0x0506; }
	UtensilSeatFields UtensilSeat() override { return { 0x0708, 2 }; }
	RecycleFields UtensilRecycle() override { return recycle; }
	std::uint16_t UtensilKindWord(std::int32_t index) override { return static_cast<std::uint16_t>(0x1200 + index); }
	std::string UtensilBuyRequest() override { return BuildUtensilBuyText(9, 0x0A0B); }
	std::string UtensilSetRequest() override { return "\x01"; }
	std::string ParkRequest() override { return park; }
	std::uint8_t FixVehicleSlot() override { return 14; }
	CampChangeFields ChangeCamp() override { return { 3, 2 }; }
	FishBoxFields FishBox() override { return { 6, 1 }; }
	std::string AutoPlaySettings() override { return Hex("FF 00 10"); }
	WindowBytes FightTestBytes() override { return { 1, 2, 0 }; }
	WindowBytes RobotStyle() override { return { 0x104, 5, 1 }; }
	std::uint8_t MapStateByte() override { return 3; }
	PartnerClassFields PartnerClass() override { return { 0x0201, 1, 2, 3 }; }
	std::string NpcExpCardRequest() override { return Hex("01 02"); }
	std::string ShareCardRequest() override { return BuildShareCardText(7, 2); }
	std::string SkillTreeRequest() override { return BuildSkillTreeText(1, 0x0304); }
	std::string SkillStudyRequest() override { return BuildSkillStudyText(2, 1, 0x0203); }
	std::string NpcSkillStudyRequest() override { return BuildNpcSkillStudyText(4, 5); }
	std::uint8_t SkillBook() override { return 8; }
	std::string BookRequest() override { return BuildBookUseText(9, 8); }
	std::string BeerRequest() override { return Hex("01 0A 00 02 00"); }
	std::string StructChangeInfoRequest() override { return BuildStructChangeInfoText(4); }
	std::string StructChangeRequest() override { return BuildStructChangeText(4, 0x0107); }
	WindowBytes MagicMap() override { return { 0x203, 4, 5 }; }
	MagnetFields Magnet() override { return { 0x102, 0x0A0B0C0D, 13 }; }
	std::int32_t BattleItemSlot() override { return battleSlot; }
	std::int32_t MaidChoice() override { return 0x102; }
	std::string MaidRequest() override { return "\x01"; }
	std::string EnterMessageRequest() override { return BuildEnterMessageText(1, 2, "hi"); }
	std::uint8_t EquipFormUseSlot() override { return 33; }
	std::string GpsRequest() override { return ""; }
	std::string GiftExchangeRequest() override { return gift; }

	RecycleFields recycle { 130, 0x1FF };
	std::string park = BuildParkText(0x0102, 3, 4);
	std::int32_t battleSlot = 50;
	std::string gift = BuildGiftExchangeItemText(5, 0x0607, 8);
};

class HomeMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().homeItem = &state;
	}
	FakeHome state;
};

TEST_F(HomeMessages, UtensilVehiclePetAndSkillBodies)
{
	CheckSends({
	    { 23, 55, Hex("17 37 04 03 02 01 34 12"), 0x51234 },
	    { 23, 56, Hex("17 38 04 03 02 01 06 05") },
	    { 23, 71, Hex("17 47 08 07 02") },
	    { 23, 99, Hex("17 63 FF FF"), -1 },
	    { 23, 100, Hex("17 64") },
	    { 23, 72, Hex("17 48") },
	    { 23, 80, Hex("17 50 82 8B 98 FF"), 1 },
	    { 23, 69, Hex("17 45 09 00 00 00 0B 0A") },
	    { 23, 148, Hex("17 94 01") },
	    { 23, 91, Hex("17 5B") },
	    { 23, 92, Hex("17 5C 02 01 03 04") },
	    { 23, 95, Hex("17 5F 0E") },
	    { 23, 94, Hex("17 5E 03 02") },
	    { 23, 97, Hex("17 61 06") },
	    { 23, 98, Hex("17 62 06 01") },
	    { 23, 78, Hex("17 4E FF 00 10") },
	    { 23, 79, Hex("17 4F") },
	    { 23, 106, Hex("17 6A 01 02") },
	    { 23, 121, Hex("17 79 04 05 01") },
	    { 23, 132, Hex("17 84 03") },
	    { 23, 138, Hex("17 8A 01 02 01 02 03") },
	    { 23, 162, Hex("17 A2 01 02") },
	    { 23, 173, Hex("17 AD 07 02") },
	    { 23, 139, Hex("17 8B 01 04 03") },
	    { 23, 146, Hex("17 92 02 01 00 03 02") },
	    { 23, 149, Hex("17 95 02 04 00 05 00") },
	    { 23, 129, Hex("17 81 08") },
	    { 23, 137, Hex("17 89 08") },
	    { 23, 134, Hex("17 86 09 08") },
	    { 23, 130, Hex("17 82 01 0A 00 02 00") },
	    { 23, 147, Hex("17 93 01 04") },
	    { 23, 151, Hex("17 97 01 04 07") },
	});
	state.park = BuildUnparkText(0x0102);
	CheckSends({ { 23, 93, Hex("17 5D 02 01") } });
}

TEST_F(HomeMessages, OneWindowUsesAndTheirModes)
{
	CheckSends({
	    { 23, 89, Hex("17 59 03 04 05") },
	    { 23, 90, Hex("17 5A 01 02 0D 0C 0B 0A"), 1 },
	    { 23, 90, Hex("17 5A 02"), 2 },
	    { 23, 90, Hex("17 5A 03"), 3 },
	    { 23, 90, Hex("17 5A 04 0D"), 4 },
	    { 23, 90, "", 0 },
	    { 23, 90, "", 5 },
	    { 23, 110, Hex("17 6E 07"), 7 },
	    { 23, 122, Hex("17 7A") },
	    { 23, 136, Hex("17 88 32") },
	    { 23, 154, Hex("17 9A 02 01") },
	    { 23, 156, Hex("17 9C 01 02 00 00 00 02 6869") },
	    { 23, 158, Hex("17 9E 02"), 2 },
	    { 23, 158, Hex("17 9E 03 21"), 3 },
	    { 23, 158, "", 1 },
	    { 23, 158, "", 4 },
	    { 23, 160, Hex("17 A0 01 21"), 1 },
	    { 23, 160, Hex("17 A0 02"), 2 },
	    { 23, 160, Hex("17 A0 04"), 4 },
	    { 23, 160, "", 0 },
	    { 23, 160, "", 5 },
	    { 23, 161, Hex("17 A1") },
	    { 23, 168, Hex("17 A8") },
	    { 23, 190, Hex("17 BE 01 05 07 06 08") },
	});
	state.gift = BuildGiftExchangeCardText(3, 4, 0x0506);
	CheckSends({ { 23, 190, Hex("17 BE 02 03 01 04 06 05") } });
}

TEST_F(HomeMessages, RecycleOnlyOnParamOneAndWithinTheUtensilTable)
{
	for (std::int32_t param : { 0, 2, -1 })
		CheckSends({ { 23, 80, "", param } });
	state.recycle.index = 131;
	EXPECT_THROW(connect.SendMessage(MsgKind::Item, ItemSub::RecycleUtensil, 1), RangeError);
	state.recycle.index = -1;
	EXPECT_THROW(connect.SendMessage(MsgKind::Item, ItemSub::RecycleUtensil, 1), RangeError);
	EXPECT_TRUE(sink.bodies.empty());
}

TEST_F(HomeMessages, BattleItemOnlyForAnInventorySlot)
{
	for (std::int32_t slot : { 0, 51 }) {
		state.battleSlot = slot;
		CheckSends({ { 23, 136, "" } });
	}
}

} // namespace
} // namespace orvel::net

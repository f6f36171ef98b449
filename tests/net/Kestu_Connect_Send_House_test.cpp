// Tests of the house, camp, crafting, pack window, blackboard, maid and special
// floor messages.
#include <array>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_House.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

class FakeHouse : public HouseSendState {
public:
	std::string CraftRequestText() override { return craft; }
	CraftTool CraftToolPlace() override { return { 1, 12 }; }
	CraftPartner CraftingPartner() override { return { 0x103, 0x0A0B0C0D }; }
	std::int32_t CurrentUtensilIndex() override { return utensilIndex; }
	std::uint16_t UtensilRecordId(std::int32_t index) override { return static_cast<std::uint16_t>(0x200 + index); }
	std::int32_t CraftEntry() override { return 4; }
	HouseCampUse CampUse() override { return { 0x01020304, 0x0506 }; }
	std::uint8_t CampTakeBackSlot() override { return 9; }
	std::uint8_t HouseLayout() override { return 2; }
	std::string PillarChanges() override { return pillars; }
	HouseShapeFields HouseShape() override { return { 11, 50, 1 }; }
	PackMoveFields PackMove() override { return { 3, 25, 7 }; }
	std::int32_t BlackboardUtensilId() override { return 0x99; }
	std::string BlackboardText() override { return board; }
	std::int32_t MaidPiece() override { return 0x182; }
	std::string MaidText() override { return maid; }

	std::string craft;
	std::int32_t utensilIndex = 130;
	std::string pillars;
	std::string board = BuildBlackboardWrite(2, "hey");
	std::string maid;
};

class HouseMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().house = &state;
		const CraftBagMaterial bag[] = { { 5, 2 } };
		const std::uint16_t furniture[] = { 0x0304 };
		state.craft = BuildCraftRequestText(0x0110, 999, 3, bag, furniture);
		std::array<std::uint8_t, kHousePillarCount> stored {};
		auto current = stored;
		current[0] = 4;
		current[83] = 1;
		state.pillars = BuildPillarChanges(stored, current);
	}
	FakeHouse state;
};

TEST_F(HouseMessages, CraftingCampPackBlackboardMaidAndFloorBodies)
{
	CheckSends({
	    // The craft request stands in place of the sub-code: its second byte is
	    // the furniture number's low byte.
	    { 64, 1, Hex("40 10 01 E7 03 03 01 05 02 01 04 03 01 0C 03 0D 0C 0B 0A") },
	    { 64, 2, Hex("40 02 82 02 04 01 0C 03 0D 0C 0B 0A") },
	    { 64, 3, Hex("40 03 04") },
	    { 64, 4, Hex("40 04 04") },
	    { 64, 5, "" },
	    { 65, 1, Hex("41 01 04 03 02 01 06 05") },
	    { 65, 2, Hex("41 02 09") },
	    { 65, 3, Hex("41 03 82 02") },
	    { 65, 4, Hex("41 04 82 02") },
	    { 65, 5, Hex("41 05 02") },
	    { 65, 11, Hex("41 0B 00 04 53 01") },
	    { 65, 12, Hex("41 0C 0B 32 01") },
	    { 65, 0, "" },
	    { 65, 7, "" },
	    { 65, 10, "" },
	    { 68, 1, Hex("44 01 03 19 07") },
	    { 68, 2, Hex("44 02 03 19 07") },
	    { 68, 3, Hex("44 03 03 19 07") },
	    { 68, 4, Hex("44 04 03") },
	    { 68, 5, "" },
	    { 72, 1, Hex("48 01 99 00 00 00") },
	    { 72, 2, Hex("48 02 99 00 00 00 02 686579") },
	    { 72, 4, "" },
	    { 76, 1, Hex("4C 01 82") }, // an empty request text ends after the maid piece
	    { 76, 2, Hex("4C 02 82") },
	    { 76, 3, "" }, // no costume prepared: nothing
	    { 76, 250, Hex("4C FA 82") },
	    { 81, 1, Hex("51 01") },
	    { 81, 2, "" },
	});
	state.board = BuildBlackboardDelete(5);
	state.maid = Hex("07 08");
	CheckSends({ { 72, 3, Hex("48 03 99 00 00 00 05") }, { 76, 3, Hex("4C 03 82 07 08") } });
}

TEST_F(HouseMessages, NothingWithoutARequestOrAChangedPillar)
{
	state.craft.clear();
	state.pillars.clear();
	CheckSends({ { 64, 1, "" }, { 65, 11, "" } });
	const CraftBagMaterial none[1] = {};
	EXPECT_EQ(test::ToHex(BuildCraftRequestText(1, 2, 1, std::span(none, 0), {})),
	    test::ToHex(Hex("40 01 00 02 00 01 00 00")));
}

TEST_F(HouseMessages, TheCurrentUtensilStaysInsideTheTable)
{
	state.utensilIndex = 131;
	EXPECT_THROW(connect.SendMessage(MsgKind::Crafting, CraftingSub::Next), RangeError);
	EXPECT_THROW(connect.SendMessage(MsgKind::HouseCamp, HouseCampSub::UtensilFirst), RangeError);
	EXPECT_TRUE(sink.bodies.empty());
}

} // namespace
} // namespace orvel::net

// Tests of the GPS, instance, sightseeing, stage, look-for-group and scene bonus
// messages.
#include <utility>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Travel.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Source for kinds 74, 85, 87, 88, 96 and 97. Two answers are used up by reading them, the GPS
// text and the stage history, so the order of sends matters in these tests.
class FakeTravel : public TravelSendState {
public:
	// Keeps a reference to the connection because StopWalking has to send a message through it.
	explicit FakeTravel(TFConnect &connect)
	    : connect_(connect)
	{
	}
	std::uint8_t GpsPoint() override { return 4; }
	std::string TakeGpsText() override { return std::exchange(gpsText, {}); }
	std::uint8_t InstancePage() override { return 2; }
	// Gives 02 01, then the length 02 and the name. The recruit text further down ends with its
	// text and has no length byte before it.
	std::string InstanceCreation() override { return BuildInstanceCreation(0x0102, "go"); }
	std::string InstanceRoomText() override { return Hex("05 06"); }
	std::uint16_t DetailInstance() override { return 0x0708; }
	std::uint8_t SecondListPage() override { return 3; }
	InstanceChoice InstanceListChoice() override { return { 0x0102, -1 }; }
	std::uint8_t SightseeingPlace() override { return 6; }
	std::int32_t MapFrameTarget() override { return 0x11223344; }
	// Sends from inside a running SendMessage call, so the sender must cope with being entered
	// again. The body of this inner message is recorded before that of the outer one.
	void StopWalking() override { connect_.SendMessage(MsgKind::Stage, StageSub::WalkStopped); }
	std::optional<StageHistoryEntry> PopStageHistory() override
	{
		// Takes the newest entry off the end. With nothing left it returns no value, and the stage
		// message then sends zeros in place of the entry.
		if (history.empty()) return std::nullopt;
		auto top = history.back();
		history.pop_back();
		return top;
	}
	std::uint16_t TeleportTarget() override { return 0x0A0B; }
	std::uint16_t RouteStep() override { return 3; }
	std::string ActivityText() override { return "\x07"; }
	QuestValues QuestDetail() override { return { 0x0102, 0x0304 }; }
	// A value above 127 shows that the byte is widened without a sign: it is sent as FE 00, not FE
	// FF.
	std::uint8_t ForumByte() override { return 0xFE; }
	std::string PointForgeText() override { return BuildPointForgeText(2, 3); }
	std::int32_t TravelTargetPlayer() override { return 0x55; }
	std::string RecruitText() override { return BuildRecruitText(0x0102, 30, 1, "hey"); }
	std::string LookForGroupEntry() override { return "\x2A"; }

	std::string gpsText = "abc";
	std::vector<StageHistoryEntry> history { { 1, 2, 3 } };

private:
	TFConnect &connect_;
};

class TravelMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().travel = &state;
	}
	// connect is inherited, so it is constructed before this member and destroyed after it; the
	// stored reference stays valid.
	FakeTravel state { connect };
};

TEST_F(TravelMessages, GpsInstanceSightseeingLookForGroupAndBonusBodies)
{
	// The optional fourth value in a row is the argument of the message. For 74/3 it decides the
	// last byte, 01 or 00; for kind 97 it is sent in four bytes, so -2 becomes FE FF FF FF.
	CheckSends({
	    { 74, 1, Hex("4A 01 04") },
	    { 74, 2, Hex("4A 02 04") },
	    { 74, 4, Hex("4A 04") },
	    { 74, 5, Hex("4A 05 616263") },
	    { 74, 3, Hex("4A 03 01"), 1 },
	    { 74, 3, Hex("4A 03 00") },
	    { 85, 1, Hex("55 01") },
	    { 85, 2, Hex("55 02 02") },
	    { 85, 3, Hex("55 03 02 01 02 676F") },
	    { 85, 4, Hex("55 04 05 06") },
	    { 85, 5, Hex("55 05 08 07") },
	    { 85, 6, Hex("55 06") },
	    { 85, 7, Hex("55 07") },
	    { 85, 9, Hex("55 09") },
	    { 85, 10, Hex("55 0A") },
	    { 85, 11, Hex("55 0B 03") },
	    { 85, 12, Hex("55 0C") },
	    { 85, 13, Hex("55 0D 02 01 FF FF FF FF") },
	    { 85, 0, "" },
	    { 85, 8, "" },
	    { 87, 1, Hex("57 01 06") },
	    { 87, 11, Hex("57 0B") },
	    { 87, 12, Hex("57 0C") },
	    { 87, 21, Hex("57 15") },
	    { 87, 2, "" },
	    { 96, 1, Hex("60 01") },
	    { 96, 2, Hex("60 02 02 01 1E 01 686579") },
	    { 96, 3, Hex("60 03 2A") },
	    { 96, 7, Hex("60 07 2A") },
	    { 96, 8, "" },
	    { 97, 0, Hex("61 00 FE FF FF FF"), -2 },
	    { 97, 9, Hex("61 09 01 00 00 00"), 1 },
	});
	// The table above used up the text, so it is set again. The second send then finds it empty
	// and still goes out with two bytes.
	state.gpsText = "abc";
	CheckSends({ { 74, 5, Hex("4A 05 616263") }, { 74, 5, Hex("4A 05") } }); // the window clears it after the call
}

TEST_F(TravelMessages, StageBodies)
{
	// The first two rows depend on their order: the single history entry is sent as 01 00 00 00 02
	// 00 03 00 and removed, so the repeat gives zeros. Argument 0x105 is cut to one byte for
	// sub-code 9, while 10, 11, 16 and 18 send theirs in four.
	CheckSends({
	    { 88, 2, Hex("58 02 01 00 00 00 02 00 03 00") },
	    { 88, 2, Hex("58 02 00 00 00 00 00 00 00 00") }, // the stack is empty now
	    { 88, 3, Hex("58 03") },
	    { 88, 8, Hex("58 08") },
	    { 88, 9, Hex("58 09 05"), 0x105 },
	    { 88, 10, Hex("58 0A 0A 00 00 00"), 10 },
	    { 88, 11, Hex("58 0B 0B 00 00 00"), 11 },
	    { 88, 16, Hex("58 10 10 00 00 00"), 16 },
	    { 88, 18, Hex("58 12 FF FF FF FF"), -1 },
	    { 88, 12, Hex("58 0C 0B 0A") },
	    { 88, 13, Hex("58 0D 03 00") },
	    { 88, 14, Hex("58 0E 07") },
	    { 88, 15, Hex("58 0F 02 01") },
	    { 88, 19, Hex("58 13 04 03") },
	    { 88, 20, Hex("58 14 FE 00") },
	    { 88, 21, Hex("58 15") },
	    { 88, 22, Hex("58 16 02 03 01") },
	    { 88, 24, Hex("58 18 02 03 01") },
	    { 88, 101, Hex("58 65") },
	    { 88, 102, Hex("58 66") },
	    { 88, 103, Hex("58 67 55 00 00 00") },
	    { 88, 0, "" },
	    { 88, 7, "" },
	    { 88, 17, "" },
	    { 88, 25, "" },
	    { 88, 100, "" },
	    { 88, 104, "" },
	});
}

TEST_F(TravelMessages, TargetStopsWalkingFirst)
{
	// The sender calls StopWalking before it builds its own body, so 58 66 must come first,
	// followed by the target 0x11223344 with its lowest byte in front.
	connect.SendMessage(MsgKind::Stage, StageSub::Target);
	EXPECT_EQ(SentHex(), Expect({ Hex("58 66"), Hex("58 01 44 33 22 11") }));
}

} // namespace
} // namespace orvel::net

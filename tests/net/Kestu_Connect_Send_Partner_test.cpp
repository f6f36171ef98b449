// Tests of the partner, vehicle and riding messages and the game-master messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_GmTools.h"
#include "net/Kestu_Connect_Send_Partner.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks two message kinds, each with its own fake and fixture: kind 15 for partners and vehicles,
// kind 16 for the game-master tools. For kind 15, one table covers the sub-codes with accepted
// values, and a second test pushes one field at a time out of range and expects a throw. For kind
// 16, the answer's mode byte comes from the question state and not from the param. In both,
// connect reads the fake through a pointer at send time.
class FakePartner : public PartnerSendState {
public:
	std::uint8_t TeamFormPartnerSlot() override { return 2; }
	std::string TeamFormPartnerName() override { return "Rex"; }
	std::uint8_t RidingMenuPartnerSlot() override { return ridingSlot; }
	std::uint8_t PlayerPartnerSlot() override { return playerSlot; }
	// Makes the id traceable to its slot: slot 4 gives 1004, sent as EC 03 00 00, and slot 10
	// gives 1010, sent as F2 03 00 00.
	std::int32_t PartnerId(std::uint8_t slot) override { return 1000 + slot; }
	std::uint8_t CurrentVehicleSlot() override { return vehicleSlot; }
	// Ignores the slot, so the slot 51 case fails on the slot itself and not on vehicle data.
	VehicleFields Vehicle(std::uint8_t) override { return vehicle; }
	std::uint8_t VehicleRequestSlot() override { return 3; }
	std::uint16_t VehicleRequestItem() override { return 4660; }
	std::int32_t VehicleRequestId() override { return -2; }
	StarSkyChoice StarSky() override { return { 6, 7 }; }
	std::string InnRequestText() override { return Hex("01 02"); }

	std::uint8_t ridingSlot = 4;
	// Slot 10 and, below, vehicle slot 50 and id 65535 are the highest accepted values; the range
	// test goes one past each.
	std::uint8_t playerSlot = 10;
	std::uint8_t vehicleSlot = 50;
	VehicleFields vehicle { 9, 65535 };
};

class PartnerMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().partner = &state;
	}
	FakePartner state;
};

TEST_F(PartnerMessages, EverySubCodeReadsItsFields)
{
	CheckSends({
	    { 15, 2, Hex("0F 02 02") },
	    { 15, 4, Hex("0F 04 EC 03 00 00") },
	    { 15, 5, Hex("0F 05") },
	    { 15, 6, Hex("0F 06 02 52 65 78") },
	    { 15, 7, Hex("0F 07 09 FF FF") },
	    { 15, 8, Hex("0F 08 03 34 12") },
	    { 15, 9, Hex("0F 09 03 34 12") },
	    { 15, 10, Hex("0F 0A 03 34 12") },
	    { 15, 11, Hex("0F 0B 0A F2 03 00 00") },
	    { 15, 12, Hex("0F 0C 0A F2 03 00 00") },
	    { 15, 13, Hex("0F 0D FE FF FF FF") },
	    { 15, 14, Hex("0F 0E 03 34 12") },
	    { 15, 15, Hex("0F 0F 06 07") },
	    { 15, 17, Hex("0F 11") },
	    { 15, 18, Hex("0F 12") },
	    { 15, 20, Hex("0F 14 01 02") },
	    { 15, 0, "" },
	    { 15, 1, "" },
	    { 15, 3, "" },
	    { 15, 16, Hex("0F 10") },
	    { 15, 19, "" },
	    { 15, 21, "" },
	});
}

TEST_F(PartnerMessages, SlotsAndVehicleIdsOutOfRangeSendNothing)
{
	struct Case {
		const char *what;
		// A plain function pointer is enough because the lambdas below capture nothing; each
		// changes the fake it is given.
		void (*arrange)(FakePartner &);
		// Has to be a sub-code that reads the changed field, or nothing would throw.
		std::uint8_t sub;
	};
	const Case cases[] = {
		{ "riding menu slot 11", [](FakePartner &s) { s.ridingSlot = 11; }, 4 },
		{ "player partner slot 11", [](FakePartner &s) { s.playerSlot = 11; }, 11 },
		{ "player partner slot 255", [](FakePartner &s) { s.playerSlot = 255; }, 12 },
		{ "vehicle slot 51", [](FakePartner &s) { s.vehicleSlot = 51; }, 7 },
		{ "vehicle id 65536", [](FakePartner &s) { s.vehicle.id = 65536; }, 7 },
		{ "vehicle id -1", [](FakePartner &s) { s.vehicle.id = -1; }, 7 },
	};
	for (const auto &c : cases) {
		// A new fake for each case keeps one bad value from hiding the next.
		FakePartner fresh;
		c.arrange(fresh);
		// Must be set again in each pass, since fresh lives for one pass only.
		connect.Sources().partner = &fresh;
		EXPECT_THROW(connect.SendMessage(15, c.sub, 0), RangeError) << c.what;
	}
	EXPECT_TRUE(sink.bodies.empty());
}

class FakeGmTools : public GmToolsSendState {
public:
	std::uint8_t QuestionMode() override { return questionState; }
	std::int32_t Answer() override { return 5; }
	std::int32_t MuteTarget() override { return 0x0102; }
	std::int32_t UnmuteTarget() override { return -1; }
	std::uint8_t MuteByte() override { return 9; }
	std::uint32_t MuteValue() override { return 0xA0B0C0D0; }
	std::string AccountText() override { return editText; }

	// State 199 yields mode byte 02, state 1 yields 01, and state 0 sends no answer at all.
	std::uint8_t questionState = 199;
	std::string editText;
};

class GmToolMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().gmTools = &state;
	}
	FakeGmTools state;
};

TEST_F(GmToolMessages, AnswerModeFollowsTheQuestionStateWhateverParamSays)
{
	// Param 77 leaves no trace in the first body. The empty account text still sends its length
	// byte 00.
	CheckSends({
	    { 16, 1, Hex("10 01 02 05 00 00 00"), 77 },
	    { 16, 3, Hex("10 03 02 01 00 00 09 D0 C0 B0 A0") },
	    { 16, 4, Hex("10 04 FF FF FF FF") },
	    { 16, 43, Hex("10 2B 00") },
	    { 16, 2, "" },
	    { 16, 0, "" },
	    { 16, 44, "" },
	});
	state.questionState = 1;
	state.editText = "ab";
	CheckSends({ { 16, 1, Hex("10 01 01 05 00 00 00"), 1 }, { 16, 43, Hex("10 2B 02 61 62") } });
	state.questionState = 0;
	CheckSends({ { 16, 1, "" } });
	// The unsent answer is silent: it puts no notice on the screen.
	EXPECT_TRUE(notice.shown.empty());
}

} // namespace
} // namespace orvel::net

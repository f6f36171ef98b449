// Tests of the guild and alliance messages (kinds 39 and 43).
#include <utility>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Guild.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

class FakeGuild : public GuildSendState {
public:
	std::string GuildNameText() override { return "Ox"; }
	std::int32_t TargetId() override { return 0x0A0B0C0D; }
	std::uint8_t Answer() override { return kGuildAnswerTimedOut; }
	GuildMailFields GuildMail() override { return mail; }
	std::string DeclarationText() override { return "Hi"; }
	std::string DonationBody() override { return Hex("E8 03 00 00"); }
	std::optional<GuildRights> TakeGuildRights() override { return std::exchange(rights, std::nullopt); }
	bool AllyFuncOff() override { return allyOff; }
	std::array<std::uint8_t, kGuildEmblemBytes> EmblemPicture() override
	{
		std::array<std::uint8_t, kGuildEmblemBytes> e {};
		e[0] = 0x12;
		e[287] = 0x34;
		return e;
	}
	std::string TakeEmblemRequest() override { return std::exchange(emblems, {}); }
	std::string MercenaryBody() override { return BuildHireMercenaryText(2, 300); }
	std::string WeaponBankBody() override { return Hex("64 00 00 00"); }
	std::int32_t PlayerId() override { return 0x01020304; }
	GuildNamedMail NamedMail() override { return { "Al", "yo" }; }
	GuildPlaceTrip PlaceTrip() override { return trip; }
	std::string GuildEntries() override { return Hex("01 02 03"); }
	std::string StorageBody() override { return Hex("0A"); }
	std::uint8_t ResourceChoice() override { return 2; }
	std::int32_t AllyTarget() override { return allyTarget; }
	// The menu sets the target again before each invitation.
	std::int32_t TakeAllyTarget() override
	{
		++allyTaken;
		return allyTarget;
	}
	AllyValues AllyQuestionValues() override { return { -1, 2 }; }

	GuildMailFields mail { BuildGuildMailAddress(7), "m" };
	std::optional<GuildRights> rights;
	bool allyOff = false;
	std::string emblems;
	GuildPlaceTrip trip { 10068, 1, 1 };
	std::int32_t allyTarget = 0x55;
	int allyTaken = 0;
};

class GuildMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().guild = &state;
	}
	FakeGuild state;
};

TEST_F(GuildMessages, GuildBodies)
{
	const std::string emblem = Hex("27 12 12") + std::string(286, '\0') + Hex("34");
	CheckSends({
	    { 39, 1, Hex("27 01 4F78") },
	    { 39, 2, Hex("27 02 0D 0C 0B 0A") },
	    { 39, 3, Hex("27 03 0D 0C 0B 0A 03") },
	    { 39, 4, Hex("27 04 07 00 00 00 6D") },
	    { 39, 6, Hex("27 06") },
	    { 39, 7, Hex("27 07 0D 0C 0B 0A") },
	    { 39, 8, Hex("27 08") },
	    { 39, 9, Hex("27 09 4869") },
	    { 39, 10, Hex("27 0A 0D 0C 0B 0A") },
	    { 39, 11, Hex("27 0B 0D 0C 0B 0A") },
	    { 39, 12, Hex("27 0C 0D 0C 0B 0A") },
	    { 39, 13, Hex("27 0D 0D 0C 0B 0A 03") },
	    { 39, 14, Hex("27 0E 0D 0C 0B 0A 03") },
	    { 39, 15, Hex("27 0F E8 03 00 00") },
	    { 39, 17, Hex("27 11 01") },
	    { 39, 18, emblem },
	    { 39, 20, Hex("27 14") },
	    { 39, 21, Hex("27 15 02 2C 01") },
	    { 39, 23, Hex("27 17") },
	    { 39, 50, Hex("27 32") },
	    { 39, 51, Hex("27 33") },
	    { 39, 52, Hex("27 34 64 00 00 00") },
	    { 39, 53, Hex("27 35 64 00 00 00") },
	    { 39, 56, Hex("27 38 04 03 02 01 02 416C 796F") },
	    { 39, 57, Hex("27 39 04 03 02 01 54 27 01 01") },
	    { 39, 58, Hex("27 3A") },
	    { 39, 59, Hex("27 3B") },
	    { 39, 60, Hex("27 3C") },
	    { 39, 61, Hex("27 3D 01 02 03") },
	    { 39, 62, Hex("27 3E") },
	    { 39, 63, Hex("27 3F 0A") },
	    { 39, 64, Hex("27 40 02") },
	    { 39, 5, "" },
	    { 39, 22, "" },
	    { 39, 31, "" },
	    { 39, 32, "" },
	    { 39, 33, "" },
	    { 39, 54, "" },
	    { 39, 55, "" },
	    { 39, 65, "" },
	});
	const std::int32_t members[] = { 1, 2 };
	state.mail = { BuildGuildMailAddress(members), "" };
	state.allyOff = true;
	CheckSends({ { 39, 4, Hex("27 04 02 01 00 00 00 02 00 00 00") }, { 39, 17, Hex("27 11 00") } });
}

// The rights go as the window that asked set them, once; a command that set
// none sends no other window's rights.
TEST_F(GuildMessages, RightsAreTheOnesChosenForThisCall)
{
	const bool ticked[kGuildRightCount] = { true, false, false, true, false, false, true };
	state.rights = BuildGuildRights(9, ticked);
	CheckSends({ { 39, 16, Hex("27 10 09 00 00 00 07 01 01 02 00 03 00 04 01 05 00 06 00 07 01") } });
	CheckSends({ { 39, 16, "" } });
}

TEST_F(GuildMessages, NothingWithoutAPlaceOrMissingEmblems)
{
	state.trip.placeNo = 0;
	CheckSends({ { 39, 57, "" }, { 39, 19, "" } });
	std::deque<std::uint32_t> missing;
	for (std::uint32_t id = 1; id <= 12; ++id)
		missing.push_back(id);
	state.emblems = TakeEmblemBatch(missing);
	EXPECT_EQ(missing, (std::deque<std::uint32_t> { 11, 12 }));
	connect.SendMessage(MsgKind::Guild, GuildSub::RequestEmblems);
	ASSERT_EQ(sink.bodies.size(), 1u);
	EXPECT_EQ(sink.bodies[0].size(), 2u + 40u);
	EXPECT_EQ(test::ToHex(sink.bodies[0].substr(0, 6)), "27 13 01 00 00 00");
	EXPECT_THROW(BuildHireMercenaryText(1, 65536), RangeError);
}

// The emblem request and the alliance invitation's target are cleared after the call.
TEST_F(GuildMessages, EmblemRequestAndAllyInvitationTakeTheirValues)
{
	state.emblems = Hex("07 00 00 00");
	CheckSends({ { 39, 19, Hex("27 13 07 00 00 00") }, { 39, 19, "" } });
	CheckSends({ { 43, 1, Hex("2B 01 55 00 00 00") }, { 43, 2, Hex("2B 02 55 00 00 00 FF FF FF FF 02 00 00 00 03") } });
	EXPECT_EQ(state.allyTaken, 1);
}

TEST_F(GuildMessages, AllianceBodiesAndTheUnsignedLeader)
{
	CheckSends({
	    { 43, 1, Hex("2B 01 55 00 00 00") },
	    { 43, 2, Hex("2B 02 55 00 00 00 FF FF FF FF 02 00 00 00 03") },
	    { 43, 3, Hex("2B 03") },
	    { 43, 4, Hex("2B 04") },
	    { 43, 0, "" },
	    { 43, 5, "" },
	});
	state.allyTarget = -1;
	EXPECT_THROW(connect.SendMessage(MsgKind::Alliance, AllianceSub::Invite), RangeError);
	EXPECT_THROW(connect.SendMessage(MsgKind::Alliance, AllianceSub::Answer), RangeError);
	EXPECT_TRUE(sink.bodies.empty());
}

// A timed question answers 1 for OK, 2 for Cancel and 3 when it hid by itself.
TEST(GuildAnswerCodes, OkCancelAndTimeOut)
{
	EXPECT_EQ(kGuildAnswerOk, 1);
	EXPECT_EQ(kGuildAnswerCancel, 2);
	EXPECT_EQ(kGuildAnswerTimedOut, 3);
}

} // namespace
} // namespace orvel::net

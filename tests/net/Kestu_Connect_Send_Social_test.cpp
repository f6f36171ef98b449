// Tests of the team, friend, mail and blacklist messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Social.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks kinds 13 and 14 in two ways: the Encode functions are called directly with edge values,
// and whole messages are sent through connect with the fake as their source. The fake gives nearly
// every id its own value, so a body shows which query supplied it. For kind 14, sub-code 5, the
// param is the blacklist action and decides whether id, name, both or neither follow.
class FakeSocial : public SocialSendState {
public:
	std::int32_t TeamTargetId() override { return 0x11; }
	std::int32_t TeamApplicantId() override { return 0x22; }
	std::uint8_t AskTeamAnswer() override { return 1; }
	std::uint8_t InviteTeamAnswer() override { return 2; }
	std::int32_t InviterId() override { return 0x33; }
	std::int32_t TeamLeaderId() override { return 7; }
	std::int32_t TeamMemberId() override { return 0x44; }
	std::string TeamRequestText() override { return Hex("01 02 03 04"); }
	// A ready-made part that goes in unchanged; the mail text follows it with no length byte, as
	// 79 6F.
	std::string MailAddressPart() override { return Hex("05 10 00 00 00"); }
	std::string MailText() override { return "yo"; }
	std::int32_t FriendTargetId() override { return 0x55; }
	std::uint8_t FriendAnswer() override { return 3; }
	std::int32_t SelectedFriendId() override { return 0x66; }
	std::int32_t BlacklistEntryId() override { return 0x77; }
	std::string BlacklistEntryName() override { return "Eve"; }
	std::int32_t PlayerId() override { return 0x88; }
	std::string MailboxRecipient() override { return "Al"; }
	std::string MailboxLetter() override { return "hi"; }
};

TEST(SocialEncoders, ExactBodies)
{
	EXPECT_EQ(test::ToHex(EncodeTeamId(TeamSub::Leave, 7)), "0D 04 07 00 00 00");
	EXPECT_EQ(test::ToHex(EncodeTeamAnswer(TeamSub::AnswerInvitation, 2, -1)), "0D 08 02 FF FF FF FF");
	// Adding by name leaves the id out: the 9 does not appear, just the length 03 and the name.
	EXPECT_EQ(test::ToHex(EncodeBlacklist(BlacklistAction::AddByName, 9, "Eve")), "0E 05 04 03 45 76 65");
	// Removing sends both fields, so an empty name still costs its length byte after the four-byte
	// id.
	EXPECT_EQ(test::ToHex(EncodeBlacklist(BlacklistAction::Remove, 9, "")), "0E 05 02 09 00 00 00 00");
	// The recipient has a length byte and the letter has none, so two empty texts add a single 00.
	EXPECT_EQ(test::ToHex(EncodeFurnitureLetter(SocialSub::FurnitureLetter7, 1, "", "")), "0E 07 01 00 00 00 00");
	EXPECT_EQ(test::ToHex(EncodeMail("", "")), "0E 01");
}

class SocialMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().social = &state;
	}
	FakeSocial state;
};

TEST_F(SocialMessages, TeamSubCodesReadTheirIdsAndAnswers)
{
	// Sub-codes 3 and 10 pair the ask answer 01 with applicant 0x22, while 8 pairs the invite
	// answer 02 with inviter 0x33. Different answers and ids make a mix-up visible.
	CheckSends({
	    { 13, 1, Hex("0D 01 11 00 00 00") },
	    { 13, 3, Hex("0D 03 01 22 00 00 00") },
	    { 13, 4, Hex("0D 04 07 00 00 00") },
	    { 13, 7, Hex("0D 07 11 00 00 00") },
	    { 13, 8, Hex("0D 08 02 33 00 00 00") },
	    { 13, 9, Hex("0D 09 44 00 00 00") },
	    { 13, 10, Hex("0D 0A 01 22 00 00 00") },
	    { 13, 14, Hex("0D 0E 01 02 03 04") },
	    { 13, 15, Hex("0D 0F 01 02 03 04") },
	    { 13, 0, "" },
	    { 13, 2, "" },
	    { 13, 5, "" },
	    { 13, 11, "" },
	    { 13, 16, "" },
	});
}

TEST_F(SocialMessages, FriendMailAndBlacklistSubCodes)
{
	// Actions 1 and 2 send id and name, 3 sends the action alone, and 4 the name without the id.
	// Params 0, 5 and -1 fall outside these four and send nothing.
	CheckSends({
	    { 14, 1, Hex("0E 01 05 10 00 00 00 79 6F") },
	    { 14, 2, Hex("0E 02 55 00 00 00") },
	    { 14, 3, Hex("0E 03 55 00 00 00 03") },
	    { 14, 4, Hex("0E 04 66 00 00 00") },
	    { 14, 5, Hex("0E 05 01 77 00 00 00 03 45 76 65"), 1 },
	    { 14, 5, Hex("0E 05 02 77 00 00 00 03 45 76 65"), 2 },
	    { 14, 5, Hex("0E 05 03"), 3 },
	    { 14, 5, Hex("0E 05 04 03 45 76 65"), 4 },
	    { 14, 5, "", 0 },
	    { 14, 5, "", 5 },
	    { 14, 5, "", -1 },
	    { 14, 6, Hex("0E 06 88 00 00 00 02 41 6C 68 69") },
	    { 14, 7, Hex("0E 07 88 00 00 00 02 41 6C 68 69") },
	    { 14, 0, "" },
	    { 14, 8, "" },
	});
}

} // namespace
} // namespace orvel::net

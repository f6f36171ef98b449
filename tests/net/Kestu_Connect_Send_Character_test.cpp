// Tests of the character creation, naming and profile messages.
#include <stdexcept>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Character.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Checks how characters are created, named and shown in a profile. One sample record feeds both
// the encoder tests and the fake state, so both expect the same record bytes. The fake logs what a
// send writes back, such as the second password, the reconnection record and the connect file,
// because creation has side effects whose order matters as much as the body.
CreationRecord SampleRecord()
{
	CreationRecord r;
	r.figureSet = 4;
	r.figureNo = 2;
	r.figureWord = 0x0103;
	r.lookCode1 = 1234;
	r.lookCode2 = -1;
	r.patronNo = 3;
	r.statBytes = { 1, 2, 3, 4, 5 };
	r.personality = 7;
	return r;
}

// Header, set, 0, number, word low byte, two look codes, patron, stats 1 5 4 3 2, personality.
const std::string kRecordTail = Hex("04 00 02 03 D2 04 00 00 FF FF FF FF 03 01 05 04 03 02 07");

class FakeCharacter : public CharacterSendState {
public:
	CreationRecord Creation() override { return SampleRecord(); }
	std::uint8_t NoPassword() override { return noPassword; }
	std::string WizardPassword() override { return "pw"; }
	std::string WizardSecondPassword() override { return "22"; }
	std::string WizardName() override { return "Ann"; }
	std::string TestAccountNewPassword() override { return "new"; }
	std::uint8_t ChosenSlot() override { return 2; }
	std::string KeptAccountPassword() override { return "kept"; }
	std::int32_t PlayerId() override { return playerId; }
	std::string PlayerName() override { return "Bob"; }
	std::string SecondPass() override { return secondPass; }
	void SetSecondPass(std::string_view v) override
	{
		// Stores the value as well as logging it, so a test can see whether a later record picks
		// up the new text or the old one.
		secondPass = v;
		log.push_back("SecondPass=" + secondPass);
	}
	ProfileRequest Profile() override { return { 1, 0, { 9, 8, 7 } }; }
	void SetReconnectRecord(std::uint8_t slot, std::string_view password) override
	{
		log.push_back("Record=" + std::to_string(slot) + "," + std::string(password));
	}
	void SaveConnectFile() override
	{
		// Logged before the throw, so the log shows that a save was tried even when it fails.
		log.push_back("Save");
		if (saveFails) throw std::runtime_error("disk full");
	}
	std::int32_t RenameItemSlot() override { return 12; }
	std::string RenameText() override { return "Cy"; }

	std::uint8_t noPassword = 0;
	std::int32_t playerId = 5000;
	std::string secondPass = "old";
	bool saveFails = false;
	std::vector<std::string> log;
};

TEST(CharacterEncoders, ExactBodies)
{
	// Two header bytes and the 19 of the record. Without passwords nothing follows, not even a
	// zero length.
	EXPECT_EQ(EncodeCreateCharacter(SampleRecord(), std::nullopt).size(), 21u);
	EXPECT_EQ(
	    test::ToHex(EncodeCreateCharacter(SampleRecord(), std::nullopt)), test::ToHex(Hex("09 01") + kRecordTail));
	// Once passwords are given both are written, and an empty second one still takes its length
	// byte: 02 70 77, then 00.
	EXPECT_EQ(test::ToHex(EncodeCreateCharacter(SampleRecord(), CreationPasswords { "pw", "" })),
	    test::ToHex(Hex("09 01") + kRecordTail + Hex("02 70 77 00")));
	EXPECT_EQ(test::ToHex(EncodeCreateTestAccount(SampleRecord(), "ab")),
	    test::ToHex(Hex("09 03") + kRecordTail + Hex("02 61 62")));
	// Asking for a name sends bare characters up to the end of the body, while the profile name
	// has a length byte in front.
	EXPECT_EQ(test::ToHex(EncodeAskName("Ann")), "09 02 41 6E 6E");
	EXPECT_EQ(test::ToHex(EncodeProfileName("Bob")), "0A 01 03 42 6F 62");
	EXPECT_EQ(test::ToHex(EncodeProfile({ 1, 2, { 3, 4, 5 } })), "0A 02 01 02 03 04 05");
	EXPECT_EQ(test::ToHex(EncodeRename(-1, "Cy")), "0A 03 FF FF FF FF 43 79");
	// a text over 255 bytes is cut so its length byte stays true
	const auto longName = EncodeProfileName(std::string(300, 'x'));
	// Two header bytes and the length byte, then 255 of the 300 characters.
	EXPECT_EQ(longName.size(), 3u + 255u);
	// The cast is needed where char is signed: the byte would otherwise compare as -1.
	EXPECT_EQ(static_cast<std::uint8_t>(longName[2]), 255);
}

class CharacterMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().character = &state;
	}
	FakeCharacter state;
};

TEST_F(CharacterMessages, CreationResetsTheSecondPasswordAndKeepsTheReconnectionRecord)
{
	connect.SendMessage(MsgKind::CharacterCreate, CharacterCreateSub::Create);
	// The body ends in the wizard's two passwords, "pw" and "22", and not in the second password
	// that the send writes to the state.
	EXPECT_EQ(SentHex(), Expect({ Hex("09 01") + kRecordTail + Hex("02 70 77 02 32 32") }));
	// The log fixes the order: second password reset, record set for the chosen slot, file saved.
	EXPECT_EQ(state.log, (std::vector<std::string> { "SecondPass=580946", "Record=2,pw", "Save" }));

	sink.bodies.clear();
	state.log.clear();
	// With this flag and the player number below both changed, the body ends after the record, the
	// reconnection record holds the kept account password and no save is tried.
	state.noPassword = 1;
	state.playerId = 101; // keeps no file, but the message goes all the same
	connect.SendMessage(MsgKind::CharacterCreate, CharacterCreateSub::Create);
	EXPECT_EQ(SentHex(), Expect({ Hex("09 01") + kRecordTail }));
	EXPECT_EQ(state.log, (std::vector<std::string> { "SecondPass=580946", "Record=2,kept" }));
}

// Unlike 9/1, 9/3 leaves the code field as it is: the record keeps it as the password.
TEST_F(CharacterMessages, TestAccountRecordTakesTheCodeFieldAndLeavesIt)
{
	state.saveFails = true; // a failed write is ignored
	// The body carries the new password, 03 6E 65 77, but the record gets the second password the
	// state held before, "old". The failing save must not reach the caller.
	connect.SendMessage(MsgKind::CharacterCreate, CharacterCreateSub::CreateTestAccount);
	EXPECT_EQ(SentHex(), Expect({ Hex("09 03") + kRecordTail + Hex("03 6E 65 77") }));
	EXPECT_EQ(state.log, (std::vector<std::string> { "Record=2,old", "Save" }));
	EXPECT_EQ(state.secondPass, "old");
}

TEST_F(CharacterMessages, NamingAndProfileSubCodes)
{
	// The rename, 10/3, sends the item slot as a 32-bit number, 0C 00 00 00, and then the name
	// without a length.
	CheckSends({
	    { 9, 2, Hex("09 02 41 6E 6E") },
	    { 9, 0, "" },
	    { 9, 4, "" },
	    { 10, 1, Hex("0A 01 03 42 6F 62") },
	    { 10, 2, Hex("0A 02 01 00 09 08 07") },
	    { 10, 3, Hex("0A 03 0C 00 00 00 43 79") },
	    { 10, 0, "" },
	    { 10, 4, "" },
	});
}

} // namespace
} // namespace orvel::net

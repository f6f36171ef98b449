// Tests of the login, account and keep-alive messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Login.h"
#include "net/SendBody.h"
#include "net/SendFixture.h"
#include "support/TempDir.h"

namespace orvel::net {
namespace {

using test::Hex;

class FakeLogin : public LoginSendState {
public:
	std::string AccountText() override { return account; }
	std::string PasswordText() override { return password; }
	std::string NewTestPassword() override { return newPassword; }
	std::int32_t ItemFileSize() override { return itemFileSize; }
	std::int32_t AccountNo() override { return accountNo; }
	void SetAccountNo(std::int32_t value) override
	{
		accountNo = value;
		log.push_back("AccountNo=" + std::to_string(value));
	}
	void SetAccount(std::string_view value) override { log.push_back("Account=" + std::string(value)); }
	void SetSecondPass(std::string_view value) override { log.push_back("SecondPass=" + std::string(value)); }

	std::string account = "AB1234";
	std::string password = "pw";
	std::string newPassword;
	std::int32_t itemFileSize = 123456;
	std::int32_t accountNo = 0;
	std::vector<std::string> log;
};

TEST(LoginRules, AccountSplitting)
{
	struct Case {
		std::string account;
		std::string prefix;
		std::int32_t number;
	};
	const Case cases[] = {
		{ "AB1234", "AB", 1234 },
		{ "A", "  ", 0 },
		{ "", "  ", 0 },
		{ "AB", "AB", 0 },
		{ "ab12o45", "ab", 0 }, // not all digits
		{ "AB0012", "AB", 12 },
		{ "AB2147483647", "AB", 2147483647 },
		{ "AB2147483648", "AB", 0 }, // too large
		{ "AB-5", "AB", 0 },
		{ "AB 5", "AB", 0 },
	};
	for (const auto &c : cases) {
		const auto split = SplitAccount(c.account);
		EXPECT_EQ(split.prefix, c.prefix) << c.account;
		EXPECT_EQ(split.number, c.number) << c.account;
	}
}

TEST(LoginRules, SizeTextAndStaffNumbers)
{
	EXPECT_EQ(ScrambleSizeText(123456, 0), "123456");
	EXPECT_EQ(test::ToHex(ScrambleSizeText(905, 0x41)), "78 71 74");
	for (std::int32_t staff : { 100, 500, 4500100, 4500500 })
		EXPECT_TRUE(IsStaffNumber(staff)) << staff;
	for (std::int32_t other : { 99, 501, 0, -200, 4500000, 9000100, 9000000 })
		EXPECT_FALSE(IsStaffNumber(other)) << other;
}

TEST(LoginEncoders, ExactBodies)
{
	LoginRequest login { "pw", 1234, "AB", "123", 0 };
	FullAccountLoginRequest full { "AB12", "", "", 0 };
	struct Case {
		std::string body;
		std::string expected;
	};
	const Case cases[] = {
		{ EncodeLogin(login), Hex("3F 01 02 D2 04 00 00 41 42 7F 05 70 77 03 00 31 32 33") },
		{ EncodeLogin({ "", 0, "", "", 9 }), Hex("3F 01 00 00 00 00 00 20 20 7F 05 00 09") },
		{ EncodeFullAccountLogin(full), Hex("3F 04 04 41 42 31 32 00 7F 05 00 00") },
		{ EncodeChooseCharacter(3), Hex("3F 02 03") },
		{ EncodeTestAccountPassword("abcd"), Hex("3F 65 04 61 62 63 64") },
		{ EncodeLoginHeader(0), Hex("3F 00") },
		{ EncodeLoginHeader(102), Hex("3F 66") },
		{ EncodeKeepAlive(), Hex("C9") },
	};
	for (const auto &c : cases)
		EXPECT_EQ(test::ToHex(c.body), test::ToHex(c.expected));
}

class LoginMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().login = &state;
	}
	FakeLogin state;
	orvel::test::TempDir dir;
	orvel::test::ScopedGameFolder folder { dir.Path() };
};

TEST_F(LoginMessages, LoginCarriesTheScrambledSizeOfThePresentItemTable)
{
	dir.Write("Data/Item.Dat", "x");
	random.values = { 0x20 };
	state.accountNo = 77;
	connect.SendMessage(MsgKind::Login, LoginSub::Login);
	// size text "123456" exclusive-or 0x20
	EXPECT_EQ(SentHex(), Expect({ Hex("3F 01 02 D2 04 00 00 41 42 7F 05 70 77 06 20 11 12 13 14 15 16") }));
	EXPECT_EQ(random.maxima, std::vector<std::uint8_t> { 254 }); // the key is never 255
	const std::vector<std::string> log = { "AccountNo=0", "SecondPass=580946", "Account=AB1234", "AccountNo=1234" };
	EXPECT_EQ(state.log, log);
}

TEST_F(LoginMessages, MissingItemTableGivesAnEmptySizeText)
{
	state.password = "";
	connect.SetDefaultSecondPass("111111");
	connect.SendMessage(MsgKind::Login, LoginSub::FullAccountLogin);
	EXPECT_EQ(SentHex(), Expect({ Hex("3F 04 06 41 42 31 32 33 34 00 7F 05 00 00") }));
	EXPECT_TRUE(random.maxima.empty());
	const std::vector<std::string> log = { "AccountNo=0", "SecondPass=111111", "Account=AB1234" };
	EXPECT_EQ(state.log, log);
}

TEST_F(LoginMessages, SecondCharacterOfAStaffAccountIsNotChosen)
{
	state.accountNo = 4500150; // folds to 150
	connect.SendMessage(MsgKind::Login, LoginSub::ChooseCharacter, 2);
	connect.SendMessage(MsgKind::Login, LoginSub::ChooseCharacter, 1);
	state.accountNo = 501;
	connect.SendMessage(MsgKind::Login, LoginSub::ChooseCharacter, 2);
	connect.SendMessage(MsgKind::Login, LoginSub::ChooseCharacter, 258); // low byte of Param
	EXPECT_EQ(SentHex(), Expect({ Hex("3F 02 01"), Hex("3F 02 02"), Hex("3F 02 02") }));
	EXPECT_TRUE(notice.shown.empty());
}

TEST_F(LoginMessages, HeaderOnlySubCodesAndUnknownOnes)
{
	state.newPassword = "secret1";
	for (int sub : { 0, 3, 5, 100, 101, 102, 200 })
		connect.SendMessage(63, static_cast<std::uint8_t>(sub), 0);
	EXPECT_EQ(SentHex(), Expect({ Hex("3F 00"), Hex("3F 03"), Hex("3F 65 07 73 65 63 72 65 74 31"), Hex("3F 66") }));
}

} // namespace
} // namespace orvel::net

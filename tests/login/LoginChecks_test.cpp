// The login windows' own checks: the account of both login kinds, the passwords of the
// role password, test-account and second-password windows, the recent logins file, the
// opening's offsets and the preview's turning.
#include "login/Jarvo_IDPassored.h"

#include <gtest/gtest.h>

#include "login/LoginDoor.h"
#include "login/RoleList.h"
#include "login/RolePasswordForm.h"
#include "login/TestAccountForm.h"

namespace orvel::login {
namespace {

TEST(AccountCheckTest, NumberedAccounts)
{
	struct Case {
		const char *account;
		const char *accepted; // nullptr: "Wrong account"
	} cases[] = {
		{ "OR12345", "OR12345" }, { "or12o45", "or12045" }, // the prefix compares upper-cased and is kept as typed
		{ "OR0", nullptr }, // the number 0
		{ "OR000", nullptr }, { "OR", nullptr }, // too short
		{ "OR12A", nullptr }, // a letter other than O
		{ "XY123", nullptr }, // another prefix
		{ "OR99999999999", nullptr }, // not a 32-bit number
	};
	for (const Case &c : cases) {
		const std::optional<std::string> result = CheckNumberedAccount(c.account, "OR");
		if (c.accepted == nullptr)
			EXPECT_FALSE(result) << c.account;
		else
			EXPECT_EQ(result, std::optional<std::string>(c.accepted)) << c.account;
	}
}

TEST(AccountCheckTest, PlainNameAccounts)
{
	struct Case {
		const char *account;
		bool accepted;
	} cases[] = { { "abcd", true }, { "ABCDEFGHIJ12", true }, { "abc", false }, { "ABCDEFGHIJ123", false },
		{ "ab-cd", false }, { "ab cd", false } };
	for (const Case &c : cases)
		EXPECT_EQ(CheckPlainAccount(c.account), c.accepted) << c.account;
}

TEST(RecentLoginsTest, TheFiveNewestNamesAreWritten)
{
	EXPECT_EQ(RecentLoginsText({ "a", "b" }), "a\r\nb\r\n");
	EXPECT_EQ(RecentLoginsText({ "1", "2", "3", "4", "5", "6", "7" }), "3\r\n4\r\n5\r\n6\r\n7\r\n");
	EXPECT_EQ(RecentLoginsText({}), "");
}

TEST(RolePasswordTest, RulesInTheirOrder)
{
	struct Case {
		const char *role, *roleAgain, *second, *secondAgain;
		int code;
		const char *notice;
	} cases[] = {
		{ "ab12", "ab12", "abc123", "abc123", 0, "" },
		{ "ab1", "ab1", "ab", "ab", 3, "Password below 4 ch" }, // rule 5 before rule 6
		{ "ab12", "ab12", "abc123", "abc124", 2, "Pass not match" },
		{ "ab12", "ab13", "abc123", "abc123", 1, "Pass not match" },
		{ "abc123", "abc123", "abc123", "abc123", 5, "Can't use same pass" },
		{ "ABC123", "ABC123", "abc123", "abc123", 0, "" }, // comparisons keep the case
		{ "ab 12", "ab 12", "abc123", "abc123", 5, "Incorrect pass" }, // before any length rule
		{ "ab12", "ab12", "abc!23", "abc!23", 5, "Incorrect pass" },
		{ "", "", "abc123", "abc123", 3, "Password below 4 ch" },
		{ "abcdefghijklm", "abcdefghijklm", "abc123", "abc123", 3, "Password exceed 12 chars" },
		{ "ab12", "ab12", "abcdefghijk", "abcdefghijk", 4, "Pass exceeds 10 char" },
		{ "ab12", "ab12", "abc12", "abc12", 4, "Pass below 6 chars" },
	};
	for (const Case &c : cases) {
		const RolePasswordCheck check = CheckRolePasswords(c.role, c.roleAgain, c.second, c.secondAgain);
		EXPECT_EQ(check.code, c.code) << c.role << " " << c.second;
		EXPECT_EQ(check.notice, c.notice) << c.role << " " << c.second;
	}
	EXPECT_EQ(CheckRolePasswords("ab 12", "ab 12", "abc123", "abc123").ms, 3000);
	EXPECT_EQ(CheckRolePasswords("ab12", "ab13", "abc123", "abc123").ms, 2000);
}

TEST(TestAccountPasswordTest, NewPasswordAndSecondPasswordChecks)
{
	struct Case {
		const char *first, *again;
		bool ok;
		const char *notice;
	} newPasswords[] = { { "abcd1234", "abcd1234", true, "" }, { "abcdefghij12", "abcdefghij12", true, "" },
		{ "ab_1", "ab_1", false, "Incorrect pass" }, { "abcd", "abce", false, "Pass not match" },
		{ "abc", "abc", false, "Password below 4 ch" },
		{ "abcdefghijklm", "abcdefghijklm", false, "Password exceed 12 chars" } };
	for (const Case &c : newPasswords) {
		const PasswordCheck check = CheckTestPassword(c.first, c.again);
		EXPECT_EQ(check.ok, c.ok) << c.first;
		EXPECT_EQ(check.notice, c.notice) << c.first;
	}
	// The code field is compared last: an 11-character password fails on its length first.
	EXPECT_EQ(CheckSecondPasswordText("abcdefghijk", "abcdefghijk", "abcdefghijk").notice, "Pass exceeds 10 char");
	EXPECT_EQ(CheckSecondPasswordText("580946", "580946", "580946").notice, "Can't use same pass");
	EXPECT_EQ(CheckSecondPasswordText("abc12", "abc12", "580946").notice, "Pass below 6 chars");
	EXPECT_TRUE(CheckSecondPasswordText("abc123", "abc123", "580946").ok);
}

TEST(LoginDoorTest, OffsetsOfTheFrameHalves)
{
	struct Case {
		std::uint32_t ms;
		std::int32_t offset;
	} cases[] = { { 0, 0 }, { 3, 3 }, { 100, 52 }, { 264, 138 }, { 265, 139 }, { 5000, 139 } };
	for (const Case &c : cases)
		EXPECT_EQ(DoorOffset(c.ms), c.offset) << c.ms;
}

TEST(LoginDoorTest, StateOneEndsWithTheFrameDoneOnce)
{
	LoginDoor door;
	door.SetState(1, 1000);
	EXPECT_TRUE(door.Animating);
	door.SetState(2, 1000); // refused while it runs
	EXPECT_EQ(door.State, 1);
	EXPECT_FALSE(door.Step(1264));
	EXPECT_EQ(door.Offset, 138);
	EXPECT_TRUE(door.Step(1265));
	EXPECT_EQ(door.State, 3);
	EXPECT_EQ(door.Offset, 139);
	door.SetState(4, 2000); // states from 4 on are ignored
	EXPECT_EQ(door.State, 3);
}

TEST(RolePreviewTest, TurningWrapsBetweenEightAndFifteen)
{
	EXPECT_EQ(TurnLeft(8), 15);
	EXPECT_EQ(TurnLeft(11), 10);
	EXPECT_EQ(TurnRight(15), 8);
	EXPECT_EQ(TurnRight(11), 12);
}

} // namespace
} // namespace orvel::login

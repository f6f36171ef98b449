// The event reward claim window: its id rule, the checks of Enter and OK by claim kind,
// and the server's verdict.
#include "login/ClaimForm.h"

#include "LoginFixture.h"

namespace orvel::login::testing {
namespace {

class ClaimTest : public LoginTest {
protected:
	TZello_IdAndPwForm claim;
};

TEST(ClaimAccountTest, ThePrefixThenANumber)
{
	// The id needs the prefix and at least one digit, with digits alone after it, so "OR" and
	// "OR10A1" both fail.
	struct Case {
		const char *id;
		bool ok;
	} cases[] = { { "OR1001", true }, { "OR", false }, { "OR10A1", false }, { "XY1001", false }, { "", false } };
	for (const Case &c : cases)
		EXPECT_EQ(IsClaimAccount(c.id, "OR"), c.ok) << c.id;
}

TEST_F(ClaimTest, BeforeAnyOpeningOkDoesNothing)
{
	// Both fields hold usable texts, so the silence comes from the missing opening and not from a
	// failed check.
	claim.IdField->SetText("OR1001");
	claim.PasswordField->SetText("pw12");
	claim.ClaimOk();
	EXPECT_TRUE(host.notices.empty());
	EXPECT_FALSE(claim.Visible);
}

TEST_F(ClaimTest, EnterChecksKindsOneAndTwoOnly)
{
	// The third byte becomes ClaimKind and the message shows the window.
	Receive(std::string { 21, 1, 1 });
	EXPECT_TRUE(claim.Visible);
	EXPECT_EQ(claim.ClaimKind, 1);
	// CurrentField decides which field Enter checks. A failed check also empties that field.
	claim.CurrentField = 1;
	claim.IdField->SetText("OR10A1");
	claim.FieldEnter();
	EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Wrong account"), 1500));
	EXPECT_TRUE(claim.IdField->Text.empty());
	claim.CurrentField = 2;
	claim.PasswordField->SetText("abc");
	claim.FieldEnter();
	EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Pass too short"), 1500));
	EXPECT_TRUE(claim.PasswordField->Text.empty());
	// Kind 3 leaves the rules to the server.
	Receive(std::string { 21, 1, 3 });
	// The earlier notices stay in the list, so the count is compared. The id refused under kind 1
	// now passes and Enter moves on to field 2.
	const std::size_t notices = host.notices.size();
	claim.CurrentField = 1;
	claim.IdField->SetText("OR10A1");
	claim.FieldEnter();
	EXPECT_EQ(host.notices.size(), notices);
	EXPECT_EQ(claim.CurrentField, 2);
}

TEST_F(ClaimTest, OkWithAnEmptyPasswordEmptiesTheId)
{
	Receive(std::string { 21, 1, 2 });
	// The id is valid, yet it is emptied along with the refusal, so both fields must be typed
	// again.
	claim.IdField->SetText("OR1001");
	claim.ClaimOk();
	EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Enter pass"), 1500));
	EXPECT_TRUE(claim.IdField->Text.empty());
}

TEST_F(ClaimTest, TheVerdict)
{
	struct Case {
		std::uint8_t result;
		const char *notice; // empty: none
		bool staysOpen;
	} cases[] = { { 0, "", false }, { 1, "Zabri event incomplete", false }, { 2, "Redeemed prizes", false },
		{ 3, "Wrong account", true }, { 4, "Wrong pass", true }, { 5, "Account not listed for reward", true },
		{ 9, "", true } };
	for (const Case &c : cases) {
		host.notices.clear();
		// Results 0, 1 and 2 close the window, so it is shown anew for each case.
		claim.Show();
		Receive(std::string { 20, 55, 7, static_cast<char>(c.result) });
		EXPECT_EQ(claim.Visible, c.staysOpen) << int(c.result);
		// Results 0 and 9 are both silent, but 0 closes the window while the unknown 9 leaves it
		// open.
		if (*c.notice == '\0')
			EXPECT_TRUE(host.notices.empty()) << int(c.result);
		else
			EXPECT_EQ(host.notices.back().first, c.notice) << int(c.result);
	}
	claim.Show();
	// Result 1 would close the window under kind 7, so staying open shows that the kind is checked
	// first.
	Receive(std::string { 20, 55, 6, 1 }); // another result kind
	EXPECT_TRUE(claim.Visible);
	Receive(std::string { 21, 3 });
	EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Incorrect passw"), 1500));
}

} // namespace
} // namespace orvel::login::testing

// Enter and Tab in the login windows' boxes move the keyboard itself: what is typed next
// lands in the next box. Keys go through the input router and the window handler the
// client runs, so a box that only looks focused keeps nothing.
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "login/ChangePasswordForm.h"
#include "login/ClaimForm.h"
#include "platform/Keys.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel::login::testing {
namespace {

class KeyboardFocusTest : public LoginTest {
protected:
	void Register(TJarvo_Component &window)
	{
		handler.AddWindow(&window);
		registered.push_back(&window);
	}
	void TearDown() override
	{
		for (TJarvo_Component *window : registered)
			handler.RemoveWindow(window);
		LoginTest::TearDown();
	}
	// A press on a box gives it the keyboard, as the router does for the element under the pointer.
	void Click(TJarvo_Editor &box) { input.SetFocus(&box); }
	void Type(std::string_view text)
	{
		for (const char c : text)
			input.KeyPress(static_cast<unsigned char>(c));
	}
	void Press(std::uint16_t key)
	{
		std::uint16_t down = key, up = key;
		input.KeyDown(down, 0);
		input.KeyUp(up, 0);
	}

	TJarvo_HInputDevice input;
	TJarvo_UIHandler handler { &input };
	std::vector<TJarvo_Component *> registered;
	TZello_IdAndPwForm claim;
	TJarvo_ChangePassWordForm change;
};

TEST_F(KeyboardFocusTest, RolePasswordsEnterAndTabWalkTheFourFieldsThenOk)
{
	Register(passwords);
	int oks = 0;
	passwords.SetMode(1);
	passwords.OkButton->OnMouseUp = [&oks] { ++oks; };
	passwords.Show();
	passwords.CurrentField = 1;
	Click(*passwords.Fields[0]);
	Type("ab12");
	Press(platform::VK_TAB);
	Type("ab12");
	Press(platform::VK_RETURN);
	Type("abc123");
	Press(platform::VK_TAB);
	Type("abc123");
	EXPECT_EQ(oks, 0);
	Press(platform::VK_RETURN);
	EXPECT_EQ(passwords.Fields[0]->Text, "ab12");
	EXPECT_EQ(passwords.Fields[1]->Text, "ab12");
	EXPECT_EQ(passwords.Fields[2]->Text, "abc123");
	EXPECT_EQ(passwords.Fields[3]->Text, "abc123");
	EXPECT_EQ(oks, 1);
	EXPECT_EQ(passwords.CurrentField, 0);
}

// Claim kind 3 leaves the id to OK's own check, which alone refuses this one.
TEST_F(KeyboardFocusTest, ClaimTabMovesToThePasswordAndEnterThereIsOk)
{
	Register(claim);
	Receive(std::string { 21, 1, 3 });
	claim.CurrentField = 1;
	Click(*claim.IdField);
	Type("xy1001");
	Press(platform::VK_TAB);
	Type("pw12");
	EXPECT_EQ(claim.IdField->Text, "XY1001");
	EXPECT_EQ(claim.PasswordField->Text, "pw12");
	EXPECT_TRUE(host.notices.empty());
	Press(platform::VK_RETURN);
	EXPECT_EQ(host.notices, (std::vector<std::pair<std::string, int>> { { "Wrong account", 1500 } }));
}

TEST_F(KeyboardFocusTest, ChangePasswordEnterMovesToTheNextBox)
{
	Register(change);
	change.Show();
	Click(*change.Boxes[1]);
	const char *texts[] = { "old1", "new1", "new1", "olddel" };
	for (const char *text : texts) {
		Type(text);
		Press(platform::VK_RETURN);
	}
	for (std::size_t k = 1; k <= 4; ++k)
		EXPECT_EQ(change.Boxes[k]->Text, texts[k - 1]) << k;
	EXPECT_EQ(change.FocusIndex, 5);
	EXPECT_EQ(input.FFocusedObject, change.Boxes[5]);
}

TEST_F(KeyboardFocusTest, AccountWindowTakesTheKeyboardOnShowAndEnterMovesToThePassword)
{
	Register(account);
	account.Show();
	Type("OR1001");
	Press(platform::VK_RETURN);
	Type("sample");
	EXPECT_EQ(account.AccountBox->Text, "OR1001");
	EXPECT_EQ(account.PasswordBox->Text, "sample");
}

TEST_F(KeyboardFocusTest, TestAccountEnterMovesToTheSecondBox)
{
	Register(testAccount);
	Click(*testAccount.PasswordBoxes[0]);
	Type("abcd1234");
	Press(platform::VK_RETURN);
	Type("abcd1234");
	EXPECT_EQ(testAccount.PasswordBoxes[0]->Text, "abcd1234");
	EXPECT_EQ(testAccount.PasswordBoxes[1]->Text, "abcd1234");
}

} // namespace
} // namespace orvel::login::testing

// The change-password window: its local checks, the question before 35/1 and the server's
// answers, of which a success changes only the reconnection record's password.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "hud/IngameWorld.h"
#include "login/ChangePasswordForm.h"
#include "login/LoginState.h"
#include "login/ReconnectRecord.h"
#include "support/NeutralIngameWorld.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel::login {
namespace {

// Stands in for the game world while it lives: it registers itself on construction, unregisters on
// destruction, and records what the window asks of it.
class ChangePasswordGame : public orvel::test::NeutralIngameWorld {
public:
	ChangePasswordGame() { SetIngameWorld(this); }
	~ChangePasswordGame() override { SetIngameWorld(nullptr); }
	// The id equals the number the reconnection record is saved under further down.
	IngamePlayer Player() const override
	{
		IngamePlayer p;
		p.Id = 1000;
		return p;
	}
	void ShowNotice(std::string_view text, std::int32_t ms) override
	{
		// Joins text and duration with one space. A text that itself ends in a space, such as
		// "Updated ", therefore shows two: "Updated  2000".
		notices.push_back(std::string(text) + " " + std::to_string(ms));
	}
	// Keeps both answers instead of calling one, so a test can look at the state while the
	// question is open and then choose ok or cancel.
	void Ask(std::string_view text, std::function<void()> yes, std::function<void()> no) override
	{
		asked = text;
		ok = std::move(yes);
		cancel = std::move(no);
	}
	void SetTransition(std::uint8_t kind) override { transitions.push_back(kind); }
	void ResetLockCode() override { ++lockResets; }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t) override { sent.emplace_back(kind, sub); }
	std::vector<std::string> notices;
	std::string asked;
	std::function<void()> ok, cancel;
	std::vector<int> transitions;
	std::vector<std::pair<int, int>> sent;
	int lockResets = 0;
};

// Index 0 stays empty because the window counts its boxes from 1. The order is old password, new
// password, its repeat, then the same three for the delete password.
std::array<std::string, 7> Boxes(
    std::string a, std::string b, std::string c, std::string d, std::string e, std::string f)
{
	return { "", std::move(a), std::move(b), std::move(c), std::move(d), std::move(e), std::move(f) };
}

TEST(ChangePasswordTest, TheFirstFailingCheckIsShown)
{
	// Several rows break more than one rule, which fixes the order. With "abc", "x", "y" the old
	// password's length is reported and not the mismatch.
	struct Case {
		std::array<std::string, 7> boxes;
		const char *refusal; // nullptr: passes; "": nothing happens
	} cases[] = {
		{ Boxes("", "", "", "", "", ""), "" },
		{ Boxes("abc", "x", "y", "z", "", ""), "Old pass have to be 4-12 chars" },
		{ Boxes("abcd", "newpass", "newpas", "", "", ""), "Pass not match" },
		{ Boxes("abcd", "new", "new", "", "", ""), "New password must be 4-12 chars" },
		{ Boxes("abcd", "newpass", "newpass", "12345", "", ""), "Old del pass to be 6-12 char" },
		{ Boxes("abcd", "newpass", "newpass", "123456", "654321", "654320"), "Pass not match" },
		{ Boxes("abcd", "newpass", "newpass", "123456", "65432", "65432"), "Make new pass length 6 to 10" },
		{ Boxes("abcd", "samepass", "samepass", "123456", "samepass", "samepass"), "Can't use same pass" },
		{ Boxes("abcd", "newpass", "newpass", "123456", "654321", "654321"), nullptr },
	};
	for (const Case &c : cases) {
		// An absent value means the input passes. An empty text is still a refusal, only one
		// without words, as for six empty boxes.
		const std::optional<std::string_view> refusal = ChangePasswordRefusal(c.boxes);
		if (c.refusal == nullptr)
			EXPECT_FALSE(refusal.has_value()) << c.boxes[1];
		else
			EXPECT_EQ(refusal, std::string_view(c.refusal)) << c.boxes[1] << "/" << c.boxes[4];
	}
}

TEST(ChangePasswordTest, ResultTexts)
{
	const char *expected[] = { "Fail to edit", "Updated ", "Pass error", "Del pass err", "Pass too short",
		"Can't modify password", "Server is busy, try again", "Game and lock pass must be different",
		"Can't use same as security lock", "" };
	for (std::uint8_t r = 0; r <= 9; ++r)
		EXPECT_EQ(ChangePasswordResultText(r), expected[r]) << int(r);
	// Code 9 and a code far outside the table both give an empty text, so an unknown result is no
	// out-of-range access.
	EXPECT_TRUE(ChangePasswordResultText(200).empty());
}

TEST(ChangePasswordTest, TheQuestionSendsTheFourTextsAndASuccessKeepsTheRecordsRows)
{
	// The login state is shared between tests, so it is reset here and again at the end.
	ResetLoginState();
	test::TempDir dir;
	// Sends the record file written below into the temporary folder.
	test::ScopedGameFolder folder(dir.Path());
	ChangePasswordGame game;
	TJarvo_ChangePassWordForm window;
	window.Show();
	const char *texts[] = { "", "abcd", "newpass", "newpass", "123456", "654321", "654321" };
	for (std::size_t k = 1; k <= 6; ++k)
		window.Boxes[k]->SetText(texts[k]);
	window.Submit();
	EXPECT_EQ(game.asked, "Change passwords?");
	// Cancelling sends nothing, and the window can then be submitted again.
	game.cancel();
	EXPECT_TRUE(game.sent.empty());
	window.Submit();
	game.ok();
	EXPECT_EQ(game.sent, (std::vector<std::pair<int, int>> { { 35, 1 } }));
	// The request carries boxes 1, 2, 4 and 5. The two repeats serve the local checks only.
	EXPECT_EQ(window.RequestTexts(), (std::array<std::string, 4> { "abcd", "newpass", "123456", "654321" }));
	// Two rounds of question and answer, one cancelled and one accepted, leave the pair 1, 2
	// twice.
	EXPECT_EQ(game.transitions, (std::vector<int> { 1, 2, 1, 2 }));
	EXPECT_FALSE(window.Visible);

	SystemForm().AutoReconnect = true;
	SystemForm().SavedGroupRow = 2;
	SystemForm().SavedServerRow = 3;
	SystemForm().SavedAccount = "OR1001";
	SystemForm().SavedPassword = "old";
	SystemForm().SavedCharacterSlot = 2;
	SaveConnectFile(1000);
	// Row and slot are changed in memory after the save, so the 2 and 2 expected after the answer
	// can only come from the record.
	SystemForm().SavedGroupRow = 0;
	SystemForm().SavedCharacterSlot = 1;
	// The braces make a string of two characters, each of value 1; parentheses would make a single
	// character. The second byte is the result code.
	ReceivePasswordChange(std::string { 1, 1 });
	EXPECT_EQ(game.notices.back(), "Updated  2000");
	EXPECT_EQ(game.lockResets, 1);
	EXPECT_EQ(SystemForm().SavedPassword, "newpass");
	EXPECT_EQ(SystemForm().SavedGroupRow, 2);
	EXPECT_EQ(SystemForm().SavedCharacterSlot, 2);
	// A failure shows its text, but the lock code is not reset a second time.
	ReceivePasswordChange(std::string { 1, 3 });
	EXPECT_EQ(game.notices.back(), "Del pass err 2000");
	EXPECT_EQ(game.lockResets, 1);
	ResetLoginState();
}

} // namespace
} // namespace orvel::login

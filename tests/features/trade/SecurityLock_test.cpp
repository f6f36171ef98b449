// Tests of the security lock: the four boxes against the nine lock kinds, the settings'
// messages, the code checks of the change, set and unlock windows and the server's results.
#include "TradeTestKit.h"

#include "features/trade/MoneySteps.h"
#include "features/trade/SecurityLock.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel::test {
namespace {

class SecurityLockTest : public TradeTest {
protected:
	void SetUp() override
	{
		TradeTest::SetUp();
		settings = std::make_unique<TExchangeLockForm>();
		change = std::make_unique<TExchangeLockChangForm>();
		cancel = std::make_unique<TExchangeLockCancelForm>();
		set = std::make_unique<TDrobi_SaveTradePassSetForm>();
		unlock = std::make_unique<TDrobi_SaveTradeUnLockForm>();
		settings->Available = 1;
	}
	void Receive(std::uint8_t kind, std::string bytes, const std::function<void(net::BodyReader &)> &f)
	{
		TradeBody body(kind, std::move(bytes));
		f(body.Reader());
	}
	std::unique_ptr<TExchangeLockForm> settings;
	std::unique_ptr<TExchangeLockChangForm> change;
	std::unique_ptr<TExchangeLockCancelForm> cancel;
	std::unique_ptr<TDrobi_SaveTradePassSetForm> set;
	std::unique_ptr<TDrobi_SaveTradeUnLockForm> unlock;
};

// Boxes 1..4 to kinds 1..9 before saving, and a received mask back to the boxes.
TEST_F(SecurityLockTest, BoxesAndKindsBothWays)
{
	struct Case {
		std::array<std::uint8_t, 5> boxes; // 1..4
		std::array<std::uint8_t, 10> kinds; // 1..9
	};
	const Case cases[] = {
		{ { 0, 1, 0, 0, 0 }, { 0, 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
		{ { 0, 0, 1, 0, 0 }, { 0, 0, 1, 1, 1, 0, 1, 1, 0, 0 } },
		{ { 0, 0, 0, 1, 0 }, { 0, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
		{ { 0, 0, 0, 0, 1 }, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 } },
		{ { 0, 1, 1, 1, 1 }, { 0, 1, 1, 1, 1, 1, 1, 1, 0, 1 } },
	};
	for (const Case &c : cases) {
		settings->CheckState = c.boxes;
		settings->SyncChecks(1);
		EXPECT_EQ(settings->Settings, c.kinds);
		std::uint16_t mask = 0;
		for (int k = 1; k <= 9; ++k)
			mask |= static_cast<std::uint16_t>(c.kinds[static_cast<std::size_t>(k)] << (k - 1));
		settings->CheckState = {};
		Receive(104, Bytes({ 13 }) + Le16(mask), [this](net::BodyReader &b) { settings->ReceiveSettings(b); });
		EXPECT_EQ(settings->CheckState, c.boxes);
		for (int k = 1; k <= 7; ++k)
			EXPECT_EQ(PlayerBoosts().SavelockFlags[static_cast<std::size_t>(k)], c.kinds[static_cast<std::size_t>(k)]);
	}
}

// Kind 3 alone: box 2 follows kind 2 only, yet the stall action is locked.
TEST_F(SecurityLockTest, MaskOfKindThreeAlone)
{
	Receive(104, Bytes({ 13, 0x04, 0x00 }), [this](net::BodyReader &b) { settings->ReceiveSettings(b); });
	EXPECT_EQ(settings->CheckState[2], 0);
	EXPECT_EQ(PlayerBoosts().SavelockFlags[3], 1);
	// A body without its mask changes nothing.
	Receive(104, Bytes({ 13, 0x01 }), [this](net::BodyReader &b) { settings->ReceiveSettings(b); });
	EXPECT_EQ(PlayerBoosts().SavelockFlags[3], 1);
}

TEST_F(SecurityLockTest, BoxFourTicksAllAndUntickingOneClearsIt)
{
	settings->CheckClick(4);
	EXPECT_EQ(settings->CheckState, (std::array<std::uint8_t, 5> { 0, 1, 1, 1, 1 }));
	settings->CheckClick(2);
	EXPECT_EQ(settings->CheckState, (std::array<std::uint8_t, 5> { 0, 1, 0, 1, 0 }));
	settings->CheckClick(4);
	settings->CheckClick(4);
	EXPECT_EQ(settings->CheckState, (std::array<std::uint8_t, 5> { 0, 1, 1, 1, 0 }));
}

TEST_F(SecurityLockTest, SavingUnchangedSendsNothingAndClosedLockRefuses)
{
	settings->Visible = true;
	settings->SaveClick();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_FALSE(settings->Visible);
	PlayerBoosts().ItemLockOn = 1;
	settings->CheckClick(1);
	settings->SaveClick();
	EXPECT_EQ(host.LastNotice(), "Enter unlock password to change settings");
	EXPECT_TRUE(unlock->Visible);
	PlayerBoosts().ItemUnlocked = 1;
	settings->SaveClick();
	ASSERT_EQ(host.sent, (std::vector<std::string> { "94/16" }));
	EXPECT_EQ(settings->SettingsText, Bytes({ 2, 1, 0, 0, 0, 0, 0, 0, 0, 0 }));
}

TEST_F(SecurityLockTest, ChangeWindowChecksTheCodes)
{
	struct Case {
		const char *current, *fresh, *repeat, *notice;
	};
	const Case cases[] = {
		{ "", "ABCDEF", "ABCDEF", "Enter the code" },
		{ "ABCDE", "ABCDEF", "ABCDEF", "Enter 6-10 letters or numbers" },
		{ "ABCDEFGHIJ", "ABCDEF", "ABCDEG", "Com. code and Repeat code doesn't match" },
		{ "abcdef", "ABCDEF", "abcdef", "New code is same" },
	};
	for (const Case &c : cases) {
		change->Fields[1]->SetText(c.current);
		change->Fields[2]->SetText(c.fresh);
		change->Fields[3]->SetText(c.repeat);
		change->OkClick();
		EXPECT_EQ(host.LastNotice(), c.notice) << c.current;
	}
	EXPECT_TRUE(host.sent.empty());
	change->Fields[1]->SetText("ABCDEF");
	change->Fields[2]->SetText("NEWCODE123");
	change->Fields[3]->SetText("newcode123");
	change->OkClick();
	EXPECT_EQ(host.sent, (std::vector<std::string> { "35/7" }));
}

TEST_F(SecurityLockTest, TypedLettersAreHeldInUpperCase)
{
	set->Fields[1]->KeyPress('a');
	set->Fields[1]->KeyPress('7');
	set->Fields[1]->KeyPress('#');
	EXPECT_EQ(set->Fields[1]->Text, "A7");
}

TEST_F(SecurityLockTest, SetCodeResults)
{
	set->Visible = true;
	Receive(35, Bytes({ 5, 1, 3 }), [](net::BodyReader &b) { ReceiveSecurityCodeResult(b); });
	EXPECT_EQ(host.LastNotice(), "Code shouldn't match with password");
	EXPECT_EQ(PlayerBoosts().ItemLockOn, 0);
	// A body that ends before its result byte is a success.
	Receive(35, Bytes({ 5, 1 }), [](net::BodyReader &b) { ReceiveSecurityCodeResult(b); });
	EXPECT_EQ(PlayerBoosts().ItemLockOn, 1);
	EXPECT_EQ(PlayerBoosts().ItemUnlocked, 1);
	ASSERT_EQ(host.chat.size(), 2u);
	EXPECT_EQ(host.chat[0].text, "Set lock success, activates next login");
	EXPECT_FALSE(set->Visible);
}

TEST_F(SecurityLockTest, FirstCodeChecksAndResults)
{
	struct Typed {
		const char *first, *second, *notice;
	};
	const Typed typed[] {
		{ "", "ABCDEF", "Enter new security code" },
		{ "ABCDEF", "", "Repeat the code" },
		{ "ABCDEF", "ABCDE", "Enter 6-10 letters or numbers" },
		{ "ABCDEF", "ABCDEG", "Com. code and Repeat code doesn't match" },
	};
	set->Visible = true;
	for (const Typed &t : typed) {
		set->Fields[1]->SetText(t.first);
		set->Fields[2]->SetText(t.second);
		set->OkClick();
		EXPECT_EQ(host.notices.back(), (std::pair<std::string, std::int32_t> { t.notice, 1500 })) << t.notice;
	}
	EXPECT_TRUE(host.sent.empty());
	struct Result {
		int code;
		const char *notice;
	};
	for (const Result &r : { Result { 4, "Code shouldn't match with password" }, Result { 2, "Set lock password failed" } }) {
		Receive(35, Bytes({ 5, 1, r.code }), [](net::BodyReader &b) { ReceiveSecurityCodeResult(b); });
		EXPECT_EQ(host.notices.back(), (std::pair<std::string, std::int32_t> { r.notice, 1500 })) << r.code;
		EXPECT_TRUE(set->Visible) << "the fields stay as typed";
	}
	EXPECT_EQ(PlayerBoosts().ItemLockOn, 0);
	Receive(35, Bytes({ 5, 1, 0 }), [](net::BodyReader &b) { ReceiveSecurityCodeResult(b); });
	EXPECT_EQ(host.notices.back(), (std::pair<std::string, std::int32_t> { "Set lock pass success", 3000 }));
	ASSERT_EQ(host.chat.size(), 2u);
	EXPECT_EQ(host.chat[1].text, "Go to System -> Security Lock to block items");
	EXPECT_FALSE(set->Visible);
	EXPECT_EQ(set->Fields[2]->Text, "") << "hiding empties the fields";
}

TEST_F(SecurityLockTest, FirstCodeKeysWalkTheFields)
{
	set->Show();
	EXPECT_EQ(set->CurrentField, 1);
	set->NextField();
	EXPECT_EQ(set->CurrentField, 2);
	set->NextField();
	EXPECT_EQ(set->CurrentField, 1) << "Tab after the second field: the first";
	set->EnterKey();
	EXPECT_EQ(set->CurrentField, 2);
	EXPECT_TRUE(host.notices.empty());
	set->EnterKey();
	EXPECT_EQ(set->CurrentField, 2);
	EXPECT_EQ(host.LastNotice(), "Enter new security code") << "Enter in the second field submits";
}

TEST_F(SecurityLockTest, UnlockOpensOnlyOnOne)
{
	unlock->Visible = true;
	unlock->CodeField->SetText("SECRET");
	Receive(35, Bytes({ 5, 2, 2 }), [](net::BodyReader &b) { ReceiveSecurityCodeResult(b); });
	EXPECT_EQ(host.LastNotice(), "Wrong pass");
	EXPECT_EQ(unlock->CodeField->Text, "");
	Receive(35, Bytes({ 5, 2, 1 }), [](net::BodyReader &b) { ReceiveSecurityCodeResult(b); });
	EXPECT_EQ(PlayerBoosts().ItemUnlocked, 1);
	EXPECT_EQ(host.LastNotice(), "Unlocked");
	EXPECT_FALSE(unlock->Visible);
	unlock->CodeField->SetText("");
	unlock->OkClick();
	EXPECT_EQ(host.LastNotice(), "Enter 6-10 letters or numbers");
}

TEST_F(SecurityLockTest, RemovalClearsTicksAndFlags)
{
	PlayerBoosts().ItemLockOn = 1;
	PlayerBoosts().SavelockFlags.fill(1);
	settings->CheckClick(4);
	Receive(35, Bytes({ 5, 4, 0 }), [](net::BodyReader &b) { ReceiveSecurityCodeResult(b); });
	EXPECT_EQ(PlayerBoosts().ItemLockOn, 0);
	EXPECT_EQ(PlayerBoosts().SavelockFlags, (std::array<std::uint8_t, 8> {}));
	EXPECT_EQ(settings->CheckState, (std::array<std::uint8_t, 5> {}));
}

// Which buttons are live in each lock state, and the icon that tells locked from open.
TEST_F(SecurityLockTest, ButtonsAndIconFollowTheLockState)
{
	struct Case {
		const char *name;
		std::uint8_t set, open;
		bool setCode, unlock, unlockGrey, changeRemove;
		const char *icon;
	};
	const Case cases[] {
		{ "no code", 0, 0, true, false, false, false, nullptr },
		{ "closed", 1, 0, false, true, false, true, "Security lock: locked" },
		{ "open until the next login", 1, 1, false, false, true, true, "Security lock: unlocked" },
		{ "closed again", 1, 0, false, true, false, true, "Security lock: locked" },
	};
	for (const Case &c : cases) {
		PlayerBoosts().ItemLockOn = c.set;
		PlayerBoosts().ItemUnlocked = c.open;
		settings->RefreshButtons();
		settings->UpdateLockIcon();
		EXPECT_EQ(settings->SetCodeButton->Visible, c.setCode) << c.name;
		EXPECT_EQ(settings->UnlockButton->Visible, c.unlock) << c.name;
		EXPECT_EQ(settings->UnlockGrey->Visible, c.unlockGrey) << c.name;
		EXPECT_EQ(settings->ChangeButton->Visible, c.changeRemove) << c.name;
		EXPECT_EQ(settings->RemoveButton->Visible, c.changeRemove) << c.name;
		EXPECT_NE(settings->ChangeGrey->Visible, c.changeRemove) << c.name;
		EXPECT_NE(settings->RemoveGrey->Visible, c.changeRemove) << c.name;
		EXPECT_EQ(settings->LockIcon->Visible, c.icon != nullptr) << c.name;
		if (c.icon != nullptr) EXPECT_EQ(settings->LockIcon->Hint, c.icon) << c.name;
	}
}

TEST_F(SecurityLockTest, ClosingAfterAChangeAsksFirst)
{
	settings->Visible = true;
	settings->CheckClick(3);
	settings->CloseClick();
	EXPECT_EQ(host.asked, "Closing will not save the changes. Are you sure to close?");
	host.onCancel();
	EXPECT_TRUE(settings->Visible);
	EXPECT_EQ(settings->CheckState[3], 1) << "Cancel keeps the ticks";
	settings->CloseClick();
	host.onOk();
	EXPECT_FALSE(settings->Visible);
	EXPECT_TRUE(host.sent.empty());
	host.asked.clear();
	settings->Visible = true;
	settings->CheckClick(3);
	settings->CloseClick();
	EXPECT_TRUE(host.asked.empty()) << "unticked again: unchanged";
	EXPECT_FALSE(settings->Visible);
}

TEST_F(SecurityLockTest, WithoutACodeChangeAndRemoveLeadToSettingOne)
{
	settings->ChangeClick();
	EXPECT_EQ(host.notices.back(), (std::pair<std::string, std::int32_t> { "Open the lock first", 2500 }));
	EXPECT_TRUE(set->Visible);
	EXPECT_FALSE(change->Visible);
	settings->RemoveClick();
	EXPECT_EQ(host.notices.back(), (std::pair<std::string, std::int32_t> { "Open the lock first", 1500 }));
	EXPECT_FALSE(cancel->Visible);
	PlayerBoosts().ItemLockOn = 1;
	settings->ChangeClick();
	settings->RemoveClick();
	EXPECT_TRUE(change->Visible);
	EXPECT_TRUE(cancel->Visible);
}

TEST_F(SecurityLockTest, ServerNoticesBySelector)
{
	struct Case {
		std::vector<int> body;
		const char *notice; // nullptr: nothing shown
		bool hidden;
	};
	const Case cases[] {
		{ { 14, 1, 2 }, "Player trade locked", false },
		{ { 14, 1, 1 }, nullptr, false },
		{ { 14, 2 }, "Setting complete", true },
		{ { 14, 4 }, "Open the lock first", false },
		{ { 14, 9, 1 }, nullptr, false },
		{ { 14 }, nullptr, false },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		settings->Visible = true;
		std::string bytes;
		for (int b : c.body)
			bytes.push_back(static_cast<char>(b));
		Receive(104, bytes, [this](net::BodyReader &b) { settings->ReceiveNotice(b); });
		if (c.notice == nullptr) EXPECT_TRUE(host.notices.empty()) << c.body.size();
		else EXPECT_EQ(host.notices, (std::vector<std::pair<std::string, std::int32_t>> { { c.notice, 2000 } }));
		EXPECT_EQ(settings->Visible, !c.hidden) << (c.notice != nullptr ? c.notice : "");
	}
}

TEST_F(SecurityLockTest, ChangeAndRemovalResults)
{
	struct Case {
		int selector, result;
		const char *notice;
		bool closes;
	};
	const Case cases[] {
		{ 3, 0, "Code changed!", true },
		{ 3, 6, "Code shouldn't match with password", false },
		{ 3, 7, "Code shouldn't match with password", false },
		{ 3, 1, "Wrong pass", false },
		{ 4, 5, "Wrong pass", false },
		{ 4, 0, "Lock removed", true },
	};
	for (const Case &c : cases) {
		PlayerBoosts().ItemLockOn = 1;
		change->Visible = cancel->Visible = true;
		Receive(35, Bytes({ 5, c.selector, c.result }), [](net::BodyReader &b) { ReceiveSecurityCodeResult(b); });
		EXPECT_EQ(host.notices.back(), (std::pair<std::string, std::int32_t> { c.notice, 1500 })) << c.notice;
		const bool shown = c.selector == 3 ? change->Visible : cancel->Visible;
		EXPECT_EQ(!shown, c.closes) << c.notice;
		EXPECT_EQ(PlayerBoosts().ItemLockOn, c.selector == 4 && c.result == 0 ? 0 : 1) << c.notice;
	}
	host.notices.clear();
	Receive(35, Bytes({ 5, 3 }), [](net::BodyReader &b) { ReceiveSecurityCodeResult(b); });
	EXPECT_TRUE(host.notices.empty()) << "no result byte: nothing";
}

TEST_F(SecurityLockTest, RemovalAsksBeforeSending)
{
	cancel->Visible = true;
	cancel->OkClick();
	EXPECT_EQ(host.LastNotice(), "Enter the code");
	cancel->CodeField->SetText("ABCDE");
	cancel->OkClick();
	EXPECT_EQ(host.LastNotice(), "Enter 6-10 letters or numbers");
	EXPECT_TRUE(host.asked.empty());
	cancel->CodeField->SetText("ABCDEF");
	cancel->OkClick();
	EXPECT_EQ(host.asked, "Disabling the lock may risk your account security. Are you sure to disable?");
	host.onCancel();
	EXPECT_FALSE(cancel->Visible);
	EXPECT_TRUE(host.sent.empty());
	host.onOk();
	EXPECT_EQ(host.sent, (std::vector<std::string> { "35/8" }));
}

TEST_F(SecurityLockTest, EnteringTheWorldClearsTheTicks)
{
	settings->CheckClick(4);
	settings->SyncChecks(1);
	MoneyEnterWorld();
	EXPECT_EQ(settings->CheckState, (std::array<std::uint8_t, 5> {}));
	EXPECT_EQ(settings->Settings, (std::array<std::uint8_t, 10> {}));
}

TEST_F(SecurityLockTest, OfferedByTheServer)
{
	settings->Available = 0;
	Receive(104, Bytes({ 14, 3, 1 }), [this](net::BodyReader &b) { settings->ReceiveNotice(b); });
	EXPECT_TRUE(SecurityLockAvailable());
	EXPECT_TRUE(host.lockButton);
	Receive(104, Bytes({ 14, 3, 0 }), [this](net::BodyReader &b) { settings->ReceiveNotice(b); });
	EXPECT_FALSE(SecurityLockAvailable());
	settings->Show();
	EXPECT_FALSE(settings->Visible);
}

} // namespace
} // namespace orvel::test

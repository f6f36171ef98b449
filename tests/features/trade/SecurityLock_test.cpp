// Tests of the security lock: the four boxes against the nine lock kinds, the settings'
// messages, the code checks of the change, set and unlock windows and the server's results.
#include "TradeTestKit.h"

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

TEST_F(SecurityLockTest, UnlockOpensOnlyOnOne)
{
	unlock->Visible = true;
	unlock->CodeField->SetText("SECRET");
	Receive(35, Bytes({ 5, 2, 2 }), [](net::BodyReader &b) { ReceiveSecurityCodeResult(b); });
	EXPECT_EQ(host.LastNotice(), "Wrong pass");
	EXPECT_EQ(unlock->CodeField->Text, "");
	Receive(35, Bytes({ 5, 2, 1 }), [](net::BodyReader &b) { ReceiveSecurityCodeResult(b); });
	EXPECT_EQ(PlayerBoosts().ItemUnlocked, 1);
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

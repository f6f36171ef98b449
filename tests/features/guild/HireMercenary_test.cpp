// The mercenary hiring window: the amount fields, the refusals, the confirmation and the
// 39/21 body, the statistics pop-up; the siege weapon window that never opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/guild/FakeGuildHost.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/OrgHireMercenaryForm.h"
#include "net/Kestu_Connect_Send_Guild.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel {
namespace {

// Drives the hiring window as player 1 of a one-member guild who holds the permission for
// mercenaries, with 100 of each resource. An amount is typed and normalized, Hire then refuses
// with a notice or asks a question, and only the question's OnOk sends the request. The guild
// pointer and the member count are global, so the fixture sets them up and takes them back.
class HireMercenaryTest : public ::testing::Test {
protected:
	HireMercenaryTest()
	    : host(guild)
	{
		Hobra_OrganManage = &guild;
		host.playerId = 1;
		GuildMemberCount = 1;
		GuildMembers[1] = {};
		GuildMembers[1].Id = 1;
		GuildMembers[1].Permissions[7] = 1;
		host.resources = { 100, 100, 100 };
	}
	~HireMercenaryTest() override
	{
		Hobra_OrganManage = nullptr;
		GuildMemberCount = 0;
	}
	// Stands for typing into a field: the text is set and then normalized, so that Hire meets an
	// amount already cut to its range.
	void Type(std::uint8_t kind, const std::string &text)
	{
		form.AmountEdits[kind]->SetText(text);
		form.NormalizeAmounts();
	}

	THobra_OrganManage guild;
	test::FakeGuildHost host;
	TOrgHireMercenaryForm form;
};

TEST_F(HireMercenaryTest, AmountsAreCutTo999AndEmptyShowsZero)
{
	Type(1, "5000");
	EXPECT_EQ(form.AmountEdits[1]->Text, "999");
	EXPECT_EQ(form.Amounts[1], 999);
	// An emptied field becomes a real zero, which Hire later refuses with "Enter amount".
	Type(1, "");
	EXPECT_EQ(form.AmountEdits[1]->Text, "0");
}

TEST_F(HireMercenaryTest, ShowAsksForTheNumbersAndLocksTheFieldsWithoutTheRight)
{
	form.Show();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].kind, 39);
	EXPECT_EQ(host.sent[0].sub, 20);
	EXPECT_FALSE(form.AmountEdits[1]->ReadOnly);
	// The right is read when the window is shown, so a second Show is needed before the fields
	// lock.
	GuildMembers[1].Permissions[7] = 0;
	form.Show();
	EXPECT_TRUE(form.AmountEdits[2]->ReadOnly);
	// Setting the text from code gets past the read-only field, so Hire has to check the
	// permission itself.
	Type(1, "3");
	form.Hire(1);
	EXPECT_EQ(host.notices.back(), "Mercenaries permission required");
}

TEST_F(HireMercenaryTest, Refusals)
{
	struct Case {
		std::uint8_t kind;
		std::string amount;
		std::uint16_t hired;
		std::string notice; // empty: the question is asked
	};
	// The rows also fix the order of the checks. Ten more on top of 990 make 1000, above the limit
	// of 999, and 10 x 50 = 500 is beyond the stock too, yet the notice is about the total. Nine
	// more make exactly 999 and fail only on the cost of 450.
	const Case cases[] = {
		{ 1, "0", 0, "Enter amount" },
		{ 1, "10", 990, "Total number is above max" },
		{ 1, "9", 990, "Low resource" }, // 9 x 50 exceeds resource 2
		{ 2, "1", 0, "" },
		{ 2, "2", 0, "Low resource" }, // 80 x 2 exceeds 100
	};
	for (const Case &c : cases) {
		host.notices.clear();
		host.questions.clear();
		guild.MercTotals[c.kind] = c.hired;
		Type(c.kind, c.amount);
		form.Hire(c.kind);
		if (c.notice.empty()) {
			EXPECT_TRUE(host.notices.empty());
			EXPECT_EQ(host.questions.size(), 1u);
		} else {
			EXPECT_EQ(host.notices, std::vector<std::string> { c.notice }) << c.amount;
			EXPECT_TRUE(host.questions.empty());
		}
	}
	// With the resources to spare, 9 of 990 hired are allowed.
	host.resources = { 1000, 1000, 1000 };
	host.questions.clear();
	guild.MercTotals[1] = 990;
	Type(1, "9");
	form.Hire(1);
	EXPECT_EQ(host.questions.size(), 1u);
}

TEST_F(HireMercenaryTest, TheConfirmationSendsTheKindAndAmount)
{
	Type(2, "1");
	form.Hire(2);
	ASSERT_EQ(host.questions.size(), 1u);
	EXPECT_EQ(form.PendingKind, 2);
	std::string body;
	// Copies the request at the moment of sending. The form empties Request once the confirmation
	// is done, so it could not be read afterwards.
	struct Capture : test::FakeGuildHost {
		using FakeGuildHost::FakeGuildHost;
		std::string *out = nullptr;
		void Send(std::uint8_t, std::uint8_t) override { *out = OrgHireMercenaryForm->Request; }
	};
	OrgHireMercenaryForm = &form;
	// From here on the guild's calls go to capture: the send and the second question arrive there.
	// It needs its own player and resources because the confirmation checks the stock again.
	Capture capture(guild);
	capture.out = &body;
	capture.playerId = 1;
	capture.resources = host.resources;
	host.questions[0].OnOk();
	EXPECT_EQ(body, net::BuildHireMercenaryText(2, 1));
	// One byte for the kind, then the amount in two bytes, low byte first. The explicit length
	// keeps the final zero byte, at which a plain literal would end.
	EXPECT_EQ(body, std::string("\x02\x01\x00", 3));
	EXPECT_EQ(form.AmountEdits[2]->Text, "0");
	EXPECT_EQ(form.PendingKind, 0);
	EXPECT_TRUE(form.Request.empty());
	// Resources spent while the box was open: the confirmation is dropped silently.
	Type(2, "1");
	form.Hire(2);
	// Kind 2 costs 80, so a stock of 10 no longer covers what was affordable when the question was
	// asked.
	capture.resources = { 10, 10, 10 };
	body.clear();
	capture.questions.back().OnOk();
	EXPECT_TRUE(body.empty());
	// The form belongs to the fixture and is about to be destroyed, so the global must not keep
	// its address.
	OrgHireMercenaryForm = nullptr;
}

TEST_F(HireMercenaryTest, PopupLinesAndPlace)
{
	TDrobi_PopNpcInfoForm popup;
	popup.Kind = 1;
	popup.FillInfo();
	ASSERT_EQ(popup.Lines.size(), 11u);
	EXPECT_EQ(popup.Lines[0], "[Ironclad10]"); // ten characters show whole
	EXPECT_EQ(popup.Lines[1], "Grade: 3");
	EXPECT_EQ(popup.Lines[2], "Max HP:500");
	EXPECT_EQ(popup.Lines[5], "CON:2");
	EXPECT_EQ(popup.Lines[10], "Structure Damage: 2. Can pretrify enemies.");
	EXPECT_EQ(popup.ExtraRows, 3);
	popup.Kind = 2;
	popup.FillInfo();
	popup.Place(700, 300);
	// The popup is kept inside the 800 by 600 screen: asked for near the lower right corner, it
	// ends flush with both edges.
	EXPECT_EQ(popup.Left + popup.Width, 800);
	EXPECT_EQ(popup.Top + popup.Height, 600);
}

TEST_F(HireMercenaryTest, TheSiegeWeaponWindowNeverOpens)
{
	TOrgMakeWpnForm weapons;
	weapons.Show();
	EXPECT_FALSE(weapons.Visible);
	EXPECT_EQ(host.notices, std::vector<std::string> { "Closed this week" });
	// Show sends nothing here, unlike the hiring window, which asks for its numbers at once.
	EXPECT_TRUE(host.sent.empty());
}

} // namespace
} // namespace orvel

// The partner list and the command menu in the running client: the list names the partners
// in order with "(Play)" after the active one, a chosen partner gets the commands that fit it,
// and each command reaches the server through the real send builder.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/party/PartnerMenus.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "wiring/SignedInSessionTest.h"

namespace orvel {
namespace {

class PartnerMenusTest : public test::SignedInSessionTest {
protected:
	void SetUp() override
	{
		SignIn();
		ASSERT_NE(Hobra_FNpcManageMenu, nullptr);
		ASSERT_NE(Hobra_FNpcTeamMenu, nullptr);
		// Partner 1 in slot 2, partner 2 (the active one) in slot 5.
		AddPartner(2, 1, 0x00012345, "Ann");
		AddPartner(5, 2, 0x00012346, "Bob");
		Player->PartnerCount = 2;
		Player->ActivePartner = 5;
	}
	void TearDown() override
	{
		if (Player == nullptr) return;
		Player->PartnerSlot[2].reset();
		Player->PartnerSlot[5].reset();
		Player->PartnerCount = 0;
		Player->ActivePartner = 0;
	}
	void AddPartner(std::size_t slot, std::uint8_t no, std::uint32_t id, const char *name)
	{
		auto &p = Player->PartnerSlot[slot];
		p = std::make_unique<TFollowNpc>(static_cast<std::int32_t>(slot), 0);
		p->Id = id;
		p->Name = name;
		p->PartnerInUse = 1;
		p->PartnerNo = no;
	}
};

TEST_F(PartnerMenusTest, TheListMarksOnlyTheActivePartner)
{
	Hobra_FNpcManageMenu->Refresh();
	const auto &lines = Hobra_FNpcManageMenu->List->GetLines();
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[0].Text, "Ann");
	EXPECT_EQ(lines[1].Text, "Bob(Play)");
}

// A chosen partner: the active one gets "Leave" and "Fight", another "Leave" and "Play"; the
// command sends its message and closes the menu.
TEST_F(PartnerMenusTest, AChosenPartnerGetsItsCommands)
{
	THobra_FNpcTeamMenu &menu = *Hobra_FNpcTeamMenu;
	struct Case {
		std::int32_t index;
		bool play, fight;
		TJarvo_Button *THobra_FNpcTeamMenu::*press;
		std::string sent;
		const char *name;
	};
	const Case cases[] = {
		{ 0, true, false, &THobra_FNpcTeamMenu::PlayButton, test::Hex("13 01 45 23 01 00"), "Ann" },
		{ 1, false, true, &THobra_FNpcTeamMenu::FightButton, test::Hex("13 02"), "Bob" },
		{ 1, false, true, &THobra_FNpcTeamMenu::LeaveButton, test::Hex("0F 02 05"), "Bob" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.index);
		Hobra_FNpcManageMenu->Show();
		Hobra_FNpcManageMenu->SelectPartner(c.index);
		EXPECT_FALSE(Hobra_FNpcManageMenu->Visible);
		ASSERT_TRUE(menu.Visible);
		EXPECT_EQ(menu.Shown, 1);
		EXPECT_FALSE(menu.JoinButton->Visible);
		EXPECT_TRUE(menu.LeaveButton->Visible);
		EXPECT_EQ(menu.PlayButton->Visible, c.play);
		EXPECT_EQ(menu.FightButton->Visible, c.fight);
		EXPECT_EQ(menu.Prompt->Text, PartnerCommandPrompt(c.name));
		(menu.*c.press)->OnMouseUp();
		EXPECT_TRUE(Received(c.sent));
		EXPECT_FALSE(menu.Visible);
		EXPECT_EQ(menu.Shown, 0);
	}
	Hobra_FNpcManageMenu->Show();
	Hobra_FNpcManageMenu->SelectPartner(2);
	EXPECT_TRUE(Hobra_FNpcManageMenu->Visible) << "past the last partner the list stays";
}

// The rename box sends 18/1 and closes only on a name that is neither empty nor the one
// given last; the body is the social window's partner and text, here none.
TEST_F(PartnerMenusTest, TheRenameBoxTakesOnlyANewName)
{
	THobra_EditNameMenu &box = *Hobra_EditNameMenu;
	const std::string rename = test::Hex("12 01 00 00 00 00");
	for (const auto &[text, closes] : { std::pair { "", false }, std::pair { "Rex", true }, std::pair { "Rex", false } }) {
		SCOPED_TRACE(text);
		box.Show();
		box.Input->SetText(text);
		box.OkClick();
		EXPECT_EQ(box.Visible, !closes);
		if (closes) EXPECT_TRUE(Received(rename));
	}
	headless.RunFrames(5);
	EXPECT_FALSE(server.WaitForBody([&](std::string_view b) { return b == rename; }, scripted::Millis(50)).has_value())
	    << "one send for the one new name";
}

} // namespace
} // namespace orvel

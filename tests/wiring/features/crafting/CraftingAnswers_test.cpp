// The crafting windows' answers in the running client: the transfusion answer (23/174)
// reaches the balance window through the installed route, and its host fills the local
// player's stores, which the window then reads back. The making windows close on the frame
// the player stands outside the house or its ordinary area.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/crafting/BalanceForm.h"
#include "features/crafting/MakeThingForm.h"
#include "net/Kestu_Connect.h"
#include "net/WireFrame.h"
#include "shell/ShellItemWindows.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {
namespace {

std::string Le32(std::int32_t v)
{
	std::string s;
	for (int i = 0; i < 4; ++i)
		s.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
	return s;
}

class CraftingAnswersTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		// The item windows' context as window creation installs it (a bare window makes
		// no windows): the balance window reads the item table through it.
		InstallItemWindows();
		Player = &own;
		balance = std::make_unique<TBalanceForm>();
	}
	void TearDown() override
	{
		balance.reset();
		Player = nullptr;
	}
	TPlayer own;
	std::unique_ptr<TBalanceForm> balance;
};

TEST_F(CraftingAnswersTest, TheTransfusionAnswerFillsThePlayersStores)
{
	ASSERT_EQ(BalanceForm, balance.get());
	ASSERT_NE(net::FConnect, nullptr);
	Player->HpBottle = 5;
	Player->SpBottle = 6;
	net::FConnect->ReceiveMessage(23, std::string(1, '\xAE') + Le32(120000) + Le32(70));
	EXPECT_EQ(Player->HpBottle, 120000);
	EXPECT_EQ(Player->SpBottle, 70);
	EXPECT_NE(BalanceForm->Describe().find("red 120000 blue 70"), std::string::npos);
	// A body cut short changes nothing.
	net::FConnect->ReceiveMessage(23, std::string(1, '\xAE') + Le32(1));
	EXPECT_EQ(Player->HpBottle, 120000);
	EXPECT_EQ(Player->SpBottle, 70);
}

// The points purchase of a formula's missing resources, through the running client's send
// builder: a count field left at 0 buys once, and the field shows the 1 that is sent.
TEST_F(CraftingAnswersTest, AResourcePurchaseOfNoCountBuysOneAndSaysSo)
{
	TZello_MakeThingInfoForm info;
	info.Formula = 3;
	struct Case {
		const char *typed;
		const char *body;
		const char *shown;
	} cases[] = { { "0", "\x17\x98\x03\x00\x01\x00", "1" }, { "12", "\x17\x98\x03\x00\x0C\x00", "12" } };
	net::MaySend = 1;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.typed);
		form->Connection().SendQueue().clear();
		info.Quantity->SetText(c.typed);
		info.BuyResources();
		std::vector<std::string> sent;
		for (const std::string &frame : form->Connection().SendQueue())
			sent.push_back(frame.substr(FrameHeaderSize));
		EXPECT_EQ(sent, (std::vector<std::string> { std::string(c.body, 6) }));
		EXPECT_EQ(info.Quantity->Text, c.shown);
	}
	net::MaySend = 0;
}

// A store at the largest value the server can send: the slider dragged to its end, then its
// plus pressed, holds the amount at the store on the next frame without wrapping.
TEST_F(CraftingAnswersTest, TheLargestStoreKeepsItsAmountAtTheSliderEnd)
{
	constexpr std::int32_t kLargest = 2147483647;
	net::FConnect->ReceiveMessage(23, std::string(1, '\xAE') + Le32(kLargest) + Le32(kLargest));
	struct Side {
		const char *name;
		TJarvo_ScrollButton *slider;
		TJarvo_Editor *amount;
		void (TBalanceForm::*plus)();
	};
	const Side sides[] { { "red", balance->RedSlider, balance->RedAmountEdit, &TBalanceForm::RedAddClick },
		{ "blue", balance->BlueSlider, balance->BlueAmountEdit, &TBalanceForm::BlueAddClick } };
	for (const Side &s : sides) {
		balance->SyncAmounts();
		s.slider->ThumbDragging = true;
		s.slider->SetPosition(s.slider->Max - s.slider->Page);
		balance->SyncAmounts();
		s.slider->ThumbDragging = false;
		(balance.get()->*s.plus)();
		EXPECT_EQ(s.slider->Position, kLargest) << s.name;
		balance->SyncAmounts();
		EXPECT_EQ(s.amount->Text, std::to_string(kLargest)) << s.name;
		EXPECT_LE(s.slider->Position, kLargest) << s.name;
	}
}

// The house rule through the running client's making host: the tree window's frame keeps
// both windows only on a house map in an ordinary area.
TEST_F(CraftingAnswersTest, TheMakingWindowsCloseOutsideTheHouseOrItsOrdinaryArea)
{
	TZello_MakeThingForm tree;
	TZello_MakeThingInfoForm info;
	struct Case {
		std::uint16_t map;
		std::uint8_t area;
		bool open;
	} cases[] = { { 63501, 1, true }, { 63501, 6, true }, { 63501, 2, false }, { 10001, 1, false } };
	TJarvo_HInputDevice input;
	for (const Case &c : cases) {
		SCOPED_TRACE(std::to_string(c.map) + " area " + std::to_string(c.area));
		own.MapNo = c.map;
		own.HouseArea = c.area;
		tree.Visible = info.Visible = true;
		tree.Paint(input);
		EXPECT_EQ(static_cast<bool>(tree.Visible), c.open);
		EXPECT_EQ(static_cast<bool>(info.Visible), c.open);
	}
}

} // namespace
} // namespace orvel

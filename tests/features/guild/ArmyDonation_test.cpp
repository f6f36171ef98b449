// The army donation window and the weapon bank: the bag filter, the resource preview, the
// gold checks and the 39/15, 39/52 and 39/53 bodies.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "features/guild/DonateHost.h"
#include "features/guild/FakeGuildHost.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_DonateForm.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/UiServices.h"

namespace orvel {
namespace {

class FakeDonateHost : public DonateHost {
public:
	std::map<int, DonateBagItem> bag;
	std::int32_t gold = 1000;
	DonateStates states;
	DonateBagItem BagItem(int slot) const override
	{
		const auto it = bag.find(slot);
		return it != bag.end() ? it->second : DonateBagItem {};
	}
	std::int32_t PlayerGold() const override { return gold; }
	DonateStates States() const override { return states; }
};

DonateBagItem Goods(std::uint16_t id, std::uint8_t material, std::uint8_t cls = 1, bool reserved = false)
{
	DonateBagItem i;
	i.ItemId = id;
	i.Count = 1;
	i.Material = material;
	i.Class = cls;
	i.Reserved = reserved;
	return i;
}

class ArmyDonationTest : public ::testing::Test {
protected:
	ArmyDonationTest()
	    : guildHost(guild)
	{
		Hobra_OrganManage = &guild;
		SetDonateWindowHost(&host);
	}
	~ArmyDonationTest() override
	{
		Hobra_OrganManage = nullptr;
		SetDonateWindowHost(nullptr);
	}
	// What each send carried: the window's body at the moment of the send.
	struct BodyCapture : test::FakeGuildHost {
		using FakeGuildHost::FakeGuildHost;
		std::vector<std::pair<std::uint8_t, std::string>> bodies;
		void Send(std::uint8_t, std::uint8_t sub) override
		{
			bodies.emplace_back(sub, sub == 15 ? Jarvo_DonateForm->Body : Jarvo_ArmyWeaponBank->Body);
		}
	};

	THobra_OrganManage guild;
	test::FakeGuildHost guildHost;
	FakeDonateHost host;
};

TEST_F(ArmyDonationTest, TheGridShowsDonatableGoodsOnly)
{
	TJarvo_DonateForm form;
	host.bag = { { 1, Goods(100, 5) }, { 2, Goods(101, 9) }, { 3, Goods(102, 5, 21) }, { 4, Goods(103, 5, 1, true) },
		{ 5, Goods(53008, 0, 53) }, { 6, Goods(104, 36) } };
	form.RefreshSlots();
	std::vector<std::int32_t> shown;
	for (int i = 1; i <= 7; ++i)
		shown.push_back(form.Slots[static_cast<std::size_t>(i)]->ItemId);
	EXPECT_EQ(shown, (std::vector<std::int32_t> { 100, 0, 0, 0, 53008, 104, 0 }));
}

TEST_F(ArmyDonationTest, SelectedResourceItemsAddToThePreview)
{
	TJarvo_DonateForm form;
	guild.Resources = { 0, 10, 20, 30, 40, 50 };
	DonateBagItem three = Goods(53008, 0, 53);
	three.Count = 3;
	host.bag = { { 1, three }, { 2, Goods(100, 5) } };
	form.RefreshSlots();
	form.SlotClick(1);
	form.SlotClick(2);
	EXPECT_EQ(form.ItemGoldTotal, 1200);
	EXPECT_EQ(form.OreTotal, 4200);
	EXPECT_EQ(form.WoodTotal, 2400);
	EXPECT_EQ(form.StockLine(0), "10+1200");
	EXPECT_EQ(form.StockLine(2), "30+4200");
	form.SlotClick(1);
	EXPECT_EQ(form.OreTotal, 0);
	form.SlotClick(7); // an empty icon is not selected
	EXPECT_EQ(form.Slots[7]->Selected, 0);
}

// The bag grids' icons are 36 by 36 cells that touch: a selected icon's green fills its
// whole cell, gap included, in the donation window and the weapon bank alike.
TEST_F(ArmyDonationTest, ASelectionFillsTheIconsWholeCell)
{
	TJarvo_DonateForm donate;
	TJarvo_ArmyWeaponBank bank;
	const struct {
		const char *what;
		std::array<TJarvo_DonateItem *, 51> &slots;
		TPoint first; // icon 1 on the screen
	} grids[] = { { "donation", donate.Slots, { 378 + 223, 60 } }, { "weapon bank", bank.Slots, { 378 + 20, 70 } } };
	constexpr int W = 800, H = 600;
	for (const auto &g : grids) {
		std::vector<std::uint16_t> back(W * H, 0);
		SetMainSurface({ back.data(), W, H });
		TJarvo_DonateItem &icon = *g.slots[7]; // column 2, row 2
		icon.Selected = 1;
		icon.Draw();
		SetMainSurface({});
		const TPoint at = icon.GetScreenPos();
		EXPECT_EQ(at.X, g.first.X + 36) << g.what;
		EXPECT_EQ(at.Y, g.first.Y + 36) << g.what;
		const auto filled = [&](int x, int y) { return back[static_cast<std::size_t>((at.Y + y) * W + at.X + x)] != 0; };
		for (const auto &[x, y] : { std::pair { 0, 0 }, { 33, 33 }, { 35, 0 }, { 0, 35 }, { 35, 35 } })
			EXPECT_TRUE(filled(x, y)) << g.what << " " << x << "," << y;
		for (const auto &[x, y] : { std::pair { -1, 0 }, { 36, 35 }, { 35, 36 } })
			EXPECT_FALSE(filled(x, y)) << g.what << " " << x << "," << y;
		// The next icon starts where this one ends.
		EXPECT_EQ(g.slots[8]->GetScreenPos().X, at.X + 36) << g.what;
		EXPECT_EQ(icon.Width, 36) << g.what;
		EXPECT_EQ(icon.Height, 36) << g.what;
	}
}

TEST_F(ArmyDonationTest, GoldChecksKeepTheLastAcceptedAmount)
{
	TJarvo_DonateForm form;
	form.CurrentContribution = 40;
	const auto type = [&form](const std::string &t) {
		form.GoldEditor->SetText(t);
		form.GoldChanged();
	};
	type("0500");
	EXPECT_EQ(form.GoldAmount, 500);
	EXPECT_EQ(form.GoldEditor->Text, "500");
	EXPECT_EQ(form.ContributionText(), "Contrib:40+50");
	type("2000");
	EXPECT_EQ(guildHost.notices.back(), "Gold exceeds");
	EXPECT_EQ(form.GoldAmount, 500);
	guild.Resources[1] = 1999999500;
	type("900");
	EXPECT_EQ(guildHost.notices.back(), "Gold above limit");
	EXPECT_EQ(form.GoldAmount, 500);
	// Ten digits pass 32 bits: still "Gold exceeds", never a wrapped amount.
	type("9999999999");
	EXPECT_EQ(guildHost.notices.back(), "Gold exceeds");
	EXPECT_EQ(form.GoldAmount, 500);
}

TEST_F(ArmyDonationTest, OkSendsTheGoldAndTheSelectedSlots)
{
	TJarvo_DonateForm form;
	Jarvo_DonateForm = &form;
	BodyCapture capture(guild);
	host.bag = { { 3, Goods(100, 5) }, { 12, Goods(101, 6) } };
	form.RefreshSlots();
	form.SlotClick(12);
	form.SlotClick(3);
	form.GoldEditor->SetText("");
	form.OkClick();
	ASSERT_EQ(capture.bodies.size(), 1u);
	EXPECT_EQ(capture.bodies[0], (std::pair<std::uint8_t, std::string> { 15, std::string("\0\0\0\0\x03\x0c", 6) }));
	EXPECT_EQ(form.Slots[3]->Selected, 0);
	EXPECT_TRUE(form.Body.empty());
	// OK tests only the player's gold: an amount past the army's ceiling still goes out.
	guild.Resources[1] = 2000000000;
	form.GoldEditor->SetText("1");
	form.OkClick();
	ASSERT_EQ(capture.bodies.size(), 2u);
	EXPECT_EQ(capture.bodies[1].second, std::string("\x01\0\0\0", 4));
	guild.Resources[1] = 0;
	form.GoldEditor->SetText("258");
	form.OkClick();
	EXPECT_EQ(capture.bodies.back().second, std::string("\x02\x01\0\0", 4));
	Jarvo_DonateForm = nullptr;
}

TEST_F(ArmyDonationTest, Refusals)
{
	TJarvo_DonateForm form;
	struct Case {
		DonateStates states;
		std::string notice;
	};
	DonateStates stall;
	stall.ItemStallOpen = true;
	DonateStates trade;
	trade.PartnerTradeShown = true;
	DonateStates battle;
	battle.InBattle = true;
	for (const Case &c : { Case { stall, "Cant gift now" }, Case { trade, "Cant donate now" }, Case { battle, "Cant donate now" } }) {
		host.states = c.states;
		form.Show();
		EXPECT_FALSE(form.Visible);
		EXPECT_EQ(guildHost.notices.back(), c.notice);
	}
	host.states = {};
	form.Show();
	EXPECT_TRUE(form.Visible);
}

TEST_F(ArmyDonationTest, WithdrawalsAndDeposits)
{
	TJarvo_ArmyWeaponBank bank;
	Jarvo_ArmyWeaponBank = &bank;
	BodyCapture capture(guild);
	bank.WeaponEditors[1]->SetText("3");
	bank.WeaponEditors[2]->SetText("");
	bank.WeaponEditors[7]->SetText("300");
	bank.WithdrawClick();
	ASSERT_EQ(capture.bodies.size(), 1u);
	// Editors left at "0" hold a number too; the emptied one is passed over.
	EXPECT_EQ(capture.bodies[0],
	    (std::pair<std::uint8_t, std::string> {
	        52, std::string("\x01\x03\x00\x03\x00\x00\x04\x00\x00\x05\x00\x00\x06\x00\x00\x07\x2c\x01", 18) }));
	EXPECT_EQ(bank.WeaponEditors[7]->Text, "0");
	// A number above 65,535 sends nothing: the editors before it are back at "0", that one
	// and the later ones keep their texts.
	bank.WeaponEditors[1]->SetText("5");
	bank.WeaponEditors[4]->SetText("70000");
	bank.WeaponEditors[6]->SetText("8");
	bank.WithdrawClick();
	EXPECT_EQ(capture.bodies.size(), 1u);
	std::vector<std::string> texts;
	for (std::size_t k = 1; k <= 7; ++k)
		texts.push_back(bank.WeaponEditors[k]->Text);
	EXPECT_EQ(texts, (std::vector<std::string> { "0", "0", "0", "70000", "0", "8", "0" }));
	EXPECT_TRUE(bank.Body.empty());
	// Deposits take the selected weapons of slots 1..25 only.
	host.bag = { { 2, Goods(53005, 0, 53) }, { 30, Goods(53006, 0, 53) }, { 5, Goods(100, 5) } };
	bank.RefreshSlots();
	bank.SlotClick(30);
	bank.SlotClick(5); // not a weapon: cannot be chosen
	capture.bodies.clear();
	bank.DepositClick();
	EXPECT_TRUE(capture.bodies.empty());
	bank.SlotClick(2);
	bank.DepositClick();
	ASSERT_EQ(capture.bodies.size(), 1u);
	EXPECT_EQ(capture.bodies[0], (std::pair<std::uint8_t, std::string> { 53, std::string("\x02", 1) }));
	Jarvo_ArmyWeaponBank = nullptr;
}

} // namespace
} // namespace orvel

// The town battle tactics window: the listed units and pages, the tactic body, the retreat
// question and the close buttons putting the saved tactics back.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "features/guild/TownTacticForm.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

class FakeTacticHost : public TownTacticHost {
public:
	std::uint8_t battle = 0;
	std::vector<std::uint16_t> fighting; // one fighter each, a soldier of that building
	// Two buildings whose soldiers are the same NPC.
	std::pair<std::uint16_t, std::uint16_t> sameSoldiers {};
	std::vector<std::string> bodies;
	std::function<void()> ok, cancel;
	int picks = 0;
	std::uint8_t PlayerBattleState() const override { return battle; }
	std::vector<std::int32_t> OwnActiveFighters() const override
	{
		std::vector<std::int32_t> slots;
		for (std::size_t i = 1; i <= fighting.size(); ++i)
			slots.push_back(static_cast<std::int32_t>(i));
		return slots;
	}
	bool IsSoldierOfBuilding(std::int32_t slot, std::uint16_t id) const override
	{
		const std::uint16_t own = fighting[static_cast<std::size_t>(slot - 1)];
		const auto [a, b] = sameSoldiers;
		return own == id || (a != 0 && ((own == a && id == b) || (own == b && id == a)));
	}
	void StartTargetPick() override { ++picks; }
	void Send(std::uint8_t, std::uint8_t) override { bodies.push_back(TownTacticForm->Body); }
	void Ask(const std::string &, std::function<void()> o, std::function<void()> c) override
	{
		ok = std::move(o);
		cancel = std::move(c);
	}
	void DrawBuilding(std::uint16_t, std::int32_t, std::int32_t) override { }
	void DrawFraction(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { }
};

class TownTacticTest : public ::testing::Test {
protected:
	TownTacticTest()
	{
		SetTownTacticHost(&host);
		TownTacticForm = &form;
	}
	~TownTacticTest() override
	{
		SetTownTacticHost(nullptr);
		TownTacticForm = nullptr;
	}
	std::vector<std::int32_t> ShownTops(bool slots) const
	{
		std::vector<std::int32_t> tops;
		for (int i = 1; i <= kTownUnits; ++i) {
			const TJarvo_FixedButton *b = (slots ? form.SlotButtons : form.TargetButtons)[static_cast<std::size_t>(i)];
			if (b->Visible) tops.push_back(b->Top);
		}
		return tops;
	}

	FakeTacticHost host;
	TTownTacticForm form;
};

TEST_F(TownTacticTest, OutsideABattleAllFiveUnitsOnTwoPages)
{
	form.Show();
	form.LayoutPage();
	EXPECT_EQ(ShownTops(false), (std::vector<std::int32_t> { 53, 136, 219, 302 }));
	EXPECT_EQ(ShownTops(true), (std::vector<std::int32_t> { 88, 171, 254, 337 }));
	EXPECT_EQ(form.PageCount, 2);
	EXPECT_TRUE(form.NextPageButton->Visible);
	form.NextPageClick();
	form.LayoutPage();
	EXPECT_TRUE(form.SlotButtons[5]->Visible);
	EXPECT_EQ(form.SlotButtons[5]->Top, 88);
	form.NextPageClick();
	EXPECT_EQ(form.Page, 2);
	// In a battle where only units 2 and 5 fight: one page, the page falls back to 1.
	host.battle = 2;
	host.fighting = { 141, 145 };
	form.RefreshInBattle();
	form.LayoutPage();
	EXPECT_EQ(form.Page, 1);
	EXPECT_EQ(form.PageCount, 1);
	EXPECT_FALSE(form.NextPageButton->Visible);
	EXPECT_EQ(form.SlotButtons[2]->Top, 88);
	EXPECT_EQ(form.SlotButtons[5]->Top, 171);
	// A soldier shared by two buildings counts for the first unit of the two only.
	host.fighting = { 145 };
	host.sameSoldiers = { 141, 145 };
	form.RefreshInBattle();
	EXPECT_EQ(form.InBattle, (std::array<std::uint8_t, kTownUnits + 1> { 0, 0, 1, 0, 0, 0 }));
	host.sameSoldiers = {};
	// None fighting: nothing listed, still one page.
	host.fighting.clear();
	form.RefreshInBattle();
	form.LayoutPage();
	EXPECT_TRUE(ShownTops(true).empty());
	EXPECT_EQ(form.PageCount, 1);
}

TEST_F(TownTacticTest, ChoosingATacticSendsTheUnitsBuildingAndCode)
{
	form.TacticClick(2); // no unit selected: nothing
	EXPECT_TRUE(host.bodies.empty());
	form.LayoutPage();
	form.SlotClick(3);
	EXPECT_EQ(form.PopupShown, 1);
	EXPECT_EQ(form.PopupButtons[1]->Top, form.SlotButtons[3]->Top - 4 * 25);
	form.TacticClick(2);
	EXPECT_EQ(host.bodies, std::vector<std::string> { std::string("\x01\x8E\x00\x02", 4) });
	EXPECT_EQ(form.PopupShown, 0);
	// A slot pressed while the popup is open closes it.
	form.SlotClick(1);
	form.SlotClick(1);
	EXPECT_EQ(form.PopupShown, 0);
}

TEST_F(TownTacticTest, RetreatAsksAndTheCloseButtonsPutTheSavedTacticsBack)
{
	form.LayoutPage();
	form.SlotClick(1);
	form.TacticClick(4);
	EXPECT_TRUE(host.bodies.empty());
	host.cancel();
	EXPECT_TRUE(host.bodies.empty());
	EXPECT_EQ(form.Tactics[1], 4);
	form.CancelClick();
	EXPECT_EQ(form.Tactics[1], 1);
	form.SlotClick(1);
	form.TacticClick(4);
	host.ok();
	EXPECT_EQ(host.bodies, std::vector<std::string> { std::string("\x01\x89\x00\x04", 4) });
}

TEST_F(TownTacticTest, TheTargetPickStartsWithTheUnit)
{
	form.Target.TacticText = "old";
	form.TargetClick(4);
	EXPECT_EQ(form.Target.TacticMode, 4);
	EXPECT_TRUE(form.Target.TacticText.empty());
	EXPECT_EQ(host.picks, 1);
}

} // namespace
} // namespace orvel

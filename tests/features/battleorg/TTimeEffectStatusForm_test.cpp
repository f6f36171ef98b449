// The timed-effect status bar: the effect pass and layout from the player's state, the
// world entry's reset, the context buttons' packing and the icon clicks.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/battleorg/TTimeEffectStatusForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "support/FixtureBmp.h"
#include "support/InGameUiHooks.h"
#include "support/NeutralPicCacheHost.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {
namespace {

struct BarSent {
	int kind, sub, param;
	bool operator==(const BarSent &) const = default;
};

class FakeBarHost : public TimeEffectHost, public AutoPlayControl {
public:
	TimeEffectFacts facts;
	TimeEffectBattleFacts battle;
	bool autoOn = false;
	int stops = 0;
	std::vector<BarSent> sent;
	std::vector<std::string> raw, notices, questions;
	std::function<void()> ok;
	std::vector<bool> castleButton;

	bool Running() const override { return autoOn; }
	void Stop() override { ++stops; }
	TimeEffectFacts Facts() override { return facts; }
	TimeEffectBattleFacts BattleFacts() override { return battle; }
	void ClearLeaveFight() override { facts.leaveFight = 0; }
	void ClearWarStronghold() override { facts.warStronghold = 0; }
	std::int32_t ItemIcon(std::uint16_t item) override { return 1000 + item; }
	std::string ItemName(std::uint16_t item) override { return item == 34108 ? "Potion" : ""; }
	std::int32_t ItemEffectValue(std::uint16_t) override { return 20; }
	bool ItemNamedInHint(std::uint16_t) override { return false; }
	std::uint16_t UtensilItem(int) override { return 0; }
	void SetCastleFightButton(bool swapped) override { castleButton.push_back(swapped); }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		sent.push_back({ kind, sub, param });
	}
	void SendRaw(std::string_view body) override { raw.emplace_back(body); }
	void Notice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	void Ask(std::string_view text, std::function<void()> yes) override
	{
		questions.emplace_back(text);
		ok = std::move(yes);
	}
	void ShowWindow(std::string_view) override { }
	void ForageRequest() override { }
	void AskEnterInstance() override { }
	void AskLeaveInstance() override { }
	void AskLeaveShip() override { }
	void AskLeaveStronghold() override { }
	void RequestBodyChange() override { }
	void LeaveFight() override { }
	void AskTeleportToIsland() override { }
	void OpenPlayerMenuOverIcon(std::int32_t, std::int32_t) override { }
	void LeaveSpectating() override { }
	void JoinWatchedBattle() override { }
	void CommandAllFighters(std::uint16_t) override { }
	void CancelAllAuto() override { }
	void ShowTownTactics() override { }
	void AskRetreatAll() override { }
	void AskFastFinish() override { }
};

class TimeEffectBarTest : public ::testing::Test {
protected:
	TimeEffectBarTest()
	{
		// A picture cache holding the fallback potion picture the bar looks up by name.
		cache.LoadBmpFromStream(test::BmpFile16(2, 2, std::vector<std::uint16_t>(4, 0xFFFF)), "1672", "", 0, true);
		SetPicCache(&cache);
		bar = std::make_unique<TTimeEffectStatusForm>();
		bar->SetHost(&host, &host);
	}
	~TimeEffectBarTest() override
	{
		bar.reset();
		SetPicCache(nullptr);
	}
	// The visible icons as (effect, left, top), from slot 1 up.
	std::vector<std::array<int, 3>> Shown() const
	{
		std::vector<std::array<int, 3>> out;
		for (std::size_t i = 1; i < kEffectIcons; ++i)
			if (bar->Icons[i]->Visible) out.push_back({ bar->Icons[i]->Tag, bar->Icons[i]->Left, bar->Icons[i]->Top });
		return out;
	}

	TJarvo_CachePicDB cache;
	FakeBarHost host;
	std::unique_ptr<TTimeEffectStatusForm> bar;
};

using Icons = std::vector<std::array<int, 3>>;

TEST_F(TimeEffectBarTest, NothingActiveShowsNothing)
{
	bar->UpdateEffects();
	EXPECT_TRUE(Shown().empty());
	EXPECT_EQ(bar->Left, 0);
	EXPECT_EQ(bar->Top, 500);
}

// The hidden bar works its effects out in the game only: outside it no player stands.
TEST_F(TimeEffectBarTest, AHiddenBarWorksOutItsEffectsOnlyInTheGame)
{
	test::InGameUiHooks hooks;
	TJarvo_HInputDevice input;
	host.facts.clover = 1;
	for (const bool inGame : { false, true }) {
		hooks.inGame = inGame;
		bar->Paint(input);
		EXPECT_EQ(bar->EffectShown[3], inGame ? 1 : 0) << (inGame ? "in the game" : "outside the game");
	}
}

TEST_F(TimeEffectBarTest, IconsAreLaidOutFromTheRightInSlotOrder)
{
	host.autoOn = true;
	host.facts.clover = 1;
	host.facts.expPotion = 1;
	host.facts.expPotionKind = 12;
	bar->UpdateEffects();
	// The pass adds 1, 3 and 2 into slots 1, 2, 3; the layout runs from slot 18 down.
	EXPECT_EQ(Shown(), (Icons { { 1, 650, -20 }, { 3, 700, -20 }, { 2, 750, -20 } }));
	EXPECT_EQ(bar->Icons[3]->PicIndex, 1000 + 34108);
	EXPECT_EQ(bar->Icons[2]->PicIndex, 1000 + 34102);
	// The city building bar pushes the first icon left of it.
	host.facts.structBarVisible = true;
	host.facts.structBarWidth = 300;
	bar->UpdateEffects();
	EXPECT_EQ(bar->Icons[3]->Left, 440);
	// An icon freed is taken by the next effect added.
	host.facts.clover = 0;
	host.facts.protect = 1;
	bar->UpdateEffects();
	EXPECT_EQ(bar->Icons[2]->Tag, 9);
}

TEST_F(TimeEffectBarTest, PotionKindOutsideTheTableTakesTheFallbackPicture)
{
	host.facts.expPotion = 1;
	host.facts.expPotionKind = 99;
	bar->UpdateEffects();
	EXPECT_EQ(bar->Icons[1]->PicIndex, cache.GetPicIndex("1672"));
	EXPECT_EQ(TTimeEffectStatusForm::BonusExpItemOfKind(99), 0);
	EXPECT_EQ(TTimeEffectStatusForm::BonusExpItemOfKind(80), 34123);
	EXPECT_EQ(TTimeEffectStatusForm::BonusExpItemOfKind(20), 34116);
}

// Entering the world again clears the marks of the short effects only: a still-running
// hourglass stays without its icon until it ends and starts again, the clover comes back.
TEST_F(TimeEffectBarTest, ReenteringTheWorldKeepsTheHourglassAwayUntilItStartsAgain)
{
	host.facts.hourglass = 1;
	host.facts.clover = 1;
	host.facts.houseMap = true;
	host.facts.ordinaryHouseArea = true;
	bar->UpdateEffects();
	ASSERT_EQ(Shown(), (Icons { { 3, 700, -20 }, { 5, 750, -38 } }));
	bar->ResetEffects();
	bar->UpdateEffects();
	EXPECT_EQ(Shown(), (Icons { { 3, 750, -20 } }));
	host.facts.hourglass = 0;
	bar->UpdateEffects();
	host.facts.hourglass = 1;
	bar->UpdateEffects();
	EXPECT_EQ(Shown(), (Icons { { 3, 700, -20 }, { 5, 750, -38 } }));
}

// The first frame in the world paints the bar before laying it out: it must find no
// button of the battle the player was in when leaving the game.
TEST_F(TimeEffectBarTest, ReenteringTheWorldShowsNoButtonOfTheBattleLeft)
{
	test::InGameUiHooks hooks;
	TJarvo_HInputDevice input;
	hooks.inGame = true;
	bar->Visible = true;
	host.facts.fightState = 1;
	host.facts.houseMap = true;
	host.facts.houseWork = 7;
	host.battle.fieldExists = host.battle.groundReady = host.battle.slot1OnCommandingSide = true;
	host.battle.actingSlot = 1;
	bar->Paint(input);
	ASSERT_TRUE(bar->BtnBattle3->Visible && bar->BtnBattle16->Visible && bar->BtnBattle19->Visible);
	ASSERT_TRUE(bar->BtnFastFinish->Visible);
	// Out of the game the hidden bar works nothing out; the entry resets it, then shows it.
	hooks.inGame = false;
	bar->Visible = false;
	bar->Paint(input);
	host.facts = {};
	host.battle = {};
	bar->ResetEffects();
	for (const TJarvo_GrBasic *child : bar->Children)
		EXPECT_FALSE(child->Visible) << "a context button or icon shown on the first frame";
	hooks.inGame = true;
	bar->Visible = true;
	bar->Paint(input);
	for (const TJarvo_GrBasic *child : bar->Children)
		EXPECT_FALSE(child->Visible);
}

TEST_F(TimeEffectBarTest, AFullBarMarksTheEffectItCannotShow)
{
	// Eighteen effects fill the bar; the rice ball comes last in the pass and gets none.
	auto &f = host.facts;
	host.autoOn = true;
	f.clover = f.expPotion = f.expBonus2 = f.personalExp = f.hypnotic = f.memoryBooster = f.equipProtect = 1;
	f.spaPack = f.dogBone = f.mercContract = f.protect = f.instanceState = f.island = f.effect17 = 1;
	f.cityBattle = f.legionStronghold = f.statsBoost = 1;
	f.hourglass = 1;
	f.riceBall = 1;
	bar->UpdateEffects();
	EXPECT_EQ(bar->EffectShown[26], 1);
	EXPECT_EQ(bar->IconOf(26), nullptr);
	// A freed slot does not go to it while it stays marked...
	f.clover = 0;
	bar->UpdateEffects();
	EXPECT_EQ(bar->IconOf(26), nullptr);
	// ...only once it ends and comes back.
	f.riceBall = 0;
	bar->UpdateEffects();
	f.riceBall = 1;
	bar->UpdateEffects();
	EXPECT_NE(bar->IconOf(26), nullptr);
}

TEST_F(TimeEffectBarTest, CastleFightSwapsTheButtonInsteadOfAnIcon)
{
	host.facts.castleFight = 1;
	bar->UpdateEffects();
	bar->UpdateEffects();
	host.facts.castleFight = 0;
	bar->UpdateEffects();
	EXPECT_EQ(host.castleButton, (std::vector<bool> { true, false }));
	EXPECT_TRUE(Shown().empty());
}

TEST_F(TimeEffectBarTest, LeavingTheWarMapsSendsTheLeaveOnce)
{
	host.facts.warStronghold = 1;
	host.facts.map = 10066;
	bar->UpdateEffects();
	EXPECT_EQ(Shown(), (Icons { { 6, 750, -20 } }));
	host.facts.map = 10001;
	bar->UpdateEffects();
	bar->UpdateEffects();
	EXPECT_EQ(host.sent, (std::vector<BarSent> { { 70, 4, 0 } }));
	EXPECT_TRUE(Shown().empty());
}

TEST_F(TimeEffectBarTest, ExitButtonsPackFromTheRight)
{
	host.facts.fightState = 4;
	bar->UpdateEffects();
	EXPECT_TRUE(bar->BtnExitGuest->Visible);
	EXPECT_EQ(bar->BtnExitGuest->Left, 761);
	EXPECT_EQ(bar->BtnJoinFight->Left, 716);
	host.battle.warBattle = true;
	bar->UpdateEffects();
	EXPECT_FALSE(bar->BtnJoinFight->Visible);
	// In a battle on the player's command: run away, wait and the grid button step left.
	host.facts.fightState = 1;
	host.battle = {};
	host.battle.fieldExists = host.battle.groundReady = host.battle.slot1OnCommandingSide = true;
	host.battle.actingSlot = 1;
	bar->UpdateEffects();
	EXPECT_EQ(bar->BtnBattle3->Left, 750);
	EXPECT_EQ(bar->BtnBattle16->Left, 705);
	EXPECT_EQ(bar->BtnBattle19->Left, 660);
	bar->BtnBattle19->OnMouseUp();
	EXPECT_EQ(bar->ShowBattleGrid, 1);
	bar->UpdateEffects();
	EXPECT_TRUE(bar->BtnBattle20->Visible);
	EXPECT_FALSE(bar->BtnBattle19->Visible);
	// House work: the fast-finish button 35 pixels further left.
	host.facts = {};
	host.facts.houseMap = true;
	host.facts.houseWork = 7;
	host.battle = {};
	bar->UpdateEffects();
	EXPECT_EQ(bar->BtnFastFinish->Left, 715);
}

TEST_F(TimeEffectBarTest, LeftClicksSendTheirMessages)
{
	struct Case {
		int tag;
		std::vector<BarSent> sent;
		std::vector<std::string> raw;
	};
	const Case cases[] = {
		{ 2, { { 5, 14, 0 } }, {} },
		{ 3, { { 5, 15, 0 } }, {} },
		{ 4, { { 5, 16, 0 } }, {} },
		{ 6, { { 70, 3, 0 } }, {} },
		{ 8, { { 15, 16, 0 } }, {} },
		{ 9, { { 74, 3, 1 } }, {} },
		{ 17, { { 92, 32, 1 } }, {} },
		{ 19, { { 90, 13, 0 } }, {} },
		{ 20, { { 92, 2, 0 } }, {} },
		{ 25, { { 23, 158, 2 } }, {} },
		{ 27, { { 5, 19, 0 } }, {} },
		{ 28, { { 5, 20, 0 } }, {} },
		{ 30, {}, { std::string { 5, 23, 1 } } },
		{ 31, {}, { std::string { 5, 24, 1 } } },
		{ 32, { { 70, 9, 0 } }, {} },
		{ 33, { { 23, 110, 1 } }, {} },
		{ 35, {}, { std::string { 5, 25, 1 } } },
		{ 24, {}, {} },
	};
	for (const Case &c : cases) {
		host.sent.clear();
		host.raw.clear();
		bar->IconMouseUp(c.tag);
		EXPECT_EQ(host.sent, c.sent) << c.tag;
		EXPECT_EQ(host.raw, c.raw) << c.tag;
	}
	EXPECT_EQ(bar->BonusExpMark, 1);
	EXPECT_EQ(bar->PersonalExpMark, 1);
	host.facts.teamState = 2;
	bar->UpdateEffects();
	host.sent.clear();
	bar->IconMouseUp(6);
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(host.notices.back(), "Cant do in team");
}

TEST_F(TimeEffectBarTest, RightButtonSwitchesAskFirst)
{
	bar->IconRightMouseDown(1);
	EXPECT_EQ(host.stops, 1);
	host.facts.expPotionKind = 99;
	bar->UpdateEffects();
	bar->IconRightMouseDown(2);
	EXPECT_EQ(host.questions.back(), "Toggle use of #R/#R ?");
	host.ok();
	EXPECT_EQ(bar->BonusExpMark, 2);
	EXPECT_EQ(host.sent.back(), (BarSent { 5, 14, 0 }));
	const std::pair<int, std::string> raws[]
	    = { { 30, std::string { 5, 23, 2 } }, { 31, std::string { 5, 24, 2 } }, { 35, std::string { 5, 25, 2 } } };
	for (const auto &[tag, body] : raws) {
		bar->IconRightMouseDown(tag);
		host.ok();
		EXPECT_EQ(host.raw.back(), body) << tag;
	}
	// The island: on map 13050 at once, in a fight elsewhere nothing.
	host.facts.map = 13050;
	bar->UpdateEffects();
	bar->IconRightMouseDown(33);
	EXPECT_EQ(host.sent.back(), (BarSent { 23, 110, 1 }));
	host.facts.castleFight = 1;
	bar->UpdateEffects();
	bar->IconRightMouseDown(17);
	EXPECT_EQ(host.notices.back(), "Can't switchStatus");
}

TEST_F(TimeEffectBarTest, HourglassBits)
{
	host.facts.hourglassMask = 0x21;
	bar->UpdateEffects();
	EXPECT_FALSE(bar->IsHourglassBitSet(0));
	EXPECT_TRUE(bar->IsHourglassBitSet(1));
	EXPECT_FALSE(bar->IsHourglassBitSet(2));
	EXPECT_TRUE(bar->IsHourglassBitSet(6));
	bar->ShowHourglassInfo();
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Effect is not used" }));
}

} // namespace
} // namespace orvel

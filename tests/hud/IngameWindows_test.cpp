// The in-game tool windows: the right-click menus, the hot-key use on a chosen character,
// the status bar's slide, the method, module, moral and volume windows, the calculators
// and the windows about the character.
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeIngame.h"
#include "hud/Calculators.h"
#include "hud/CharacterWindows.h"
#include "hud/Cirva_SettingForms.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "hud/HotKeyApply.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/Jarvo_MainStatus.h"
#include "hud/PlayerMenus.h"
#include "hud/StatusValues.h"
#include "hud/ToolWindows.h"
#include "login/LoginState.h"
#include "platform/Files.h"
#include "support/ByteString.h"
#include "support/FullDiskSave.h"
#include "support/TempDir.h"
#include "ui/UiTestKit.h"

namespace orvel {
namespace {

using Sent = std::vector<std::pair<int, int>>;
using Entries = std::vector<std::int32_t>;

TEST(PlayerMenuTest, EntriesPerKind)
{
	// Lists are compared in order, since the menu's rows follow it. With { 2, true, false } kind 1
	// has entry 4 in place of 3, and with { 0, false, true } kind 2 loses entry 6. Kinds 0 and 10
	// lie just outside 1..9 and give an empty list.
	struct Case {
		std::int32_t kind;
		PlayerMenuState state;
		Entries entries;
	} cases[] = {
		{ 1, {}, { 1, 2, 3, 10 } },
		{ 1, { 2, true, false }, { 1, 2, 4, 10 } }, // a team member: no gap where the team entry was
		{ 2, {}, { 5, 6, 11, 16 } },
		{ 2, { 0, false, true }, { 5, 11, 16 } },
		{ 3, {}, { 7 } },
		{ 4, { 0, true, false }, { 2, 4, 9 } },
		{ 5, {}, { 8 } },
		{ 6, {}, { 12, 16 } },
		{ 7, {}, { 13, 16 } },
		{ 8, {}, { 14, 16 } },
		{ 9, {}, { 15, 16 } },
		{ 0, {}, {} },
		{ 10, {}, {} },
	};
	for (const Case &c : cases)
		EXPECT_EQ(PlayerMenuEntries(c.kind, c.state), c.entries) << c.kind;
}

class PlayerMenuFixture : public ::testing::Test {
protected:
	// The login state is shared by the whole program, so it is reset before each test; otherwise
	// the interserver flag that one test sets would still refuse entry 2 in the next.
	void SetUp() override { login::ResetLoginState(); }
	test::FakeIngame game;
	TPlayerRBForm menu;
	TTradeRBForm trade;
};

TEST_F(PlayerMenuFixture, RowsStartBesideTheClickAndFollowTheShownEntries)
{
	game.player.TeamState = 2;
	// The click at (100, 200) puts the menu 25 to the right and 12 up, at (125, 188). Team state 2
	// hides entry 3, so entry 10 moves up to the third row, two steps of 25 below the first.
	menu.OpenFor(77, 1, 100, 200);
	menu.Draw();
	EXPECT_EQ(menu.MenuX, 125);
	EXPECT_EQ(menu.MenuY, 188);
	EXPECT_FALSE(menu.Buttons[3]->Visible);
	EXPECT_EQ(menu.Buttons[10]->Top, 188 + 25 * 2);
	game.player.InEvent = true; // a running event closes it
	menu.Draw();
	EXPECT_FALSE(menu.Visible);
}

TEST_F(PlayerMenuFixture, TheTradeEntryKeepsTheMenuUntilAKindIsChosen)
{
	menu.OpenFor(77, 1, 100, 200);
	menu.Draw();
	// Entry 10 only opens the trade menu, 88 to the right of its own button. The choice made there
	// starts the request and closes both menus. Unlike the entries in the next test, this one
	// leaves its number in pendingAction after the routine has run.
	menu.MenuClick(10);
	EXPECT_TRUE(menu.Visible);
	EXPECT_TRUE(menu.FromMenu);
	EXPECT_TRUE(trade.Visible);
	EXPECT_EQ(trade.Left, menu.Buttons[10]->Left + 88);
	trade.MenuClick(2);
	EXPECT_EQ(game.pendingAction, 10);
	EXPECT_EQ(game.events.back(), "TTradeFNpcManage.RequestTrade");
	EXPECT_FALSE(trade.Visible);
	EXPECT_FALSE(menu.Visible);
}

TEST_F(PlayerMenuFixture, EntriesSetThePendingActionAndCloseTheMenu)
{
	struct Case {
		std::int32_t tag;
		std::uint8_t team;
		const char *routine;
		std::uint8_t pending;
	} cases[] = { { 1, 0, "TFightManage.ApplyPK", 1 }, { 3, 0, "THobra_TeamManage.ApplyToJoin", 2 },
		{ 3, 1, "THobra_TeamManage.InviteToTeam", 16 }, { 4, 0, "THobra_OrganManage.InviteFromMenu", 18 },
		{ 6, 0, "TFightManage.ApplyJoinBattle", 4 } };
	// Entry 3 depends on the team state: 0 applies to join, 1 invites, and 2, tried after the
	// loop, runs no routine. The events are cleared again after OpenFor, so that nothing recorded
	// while the menu opened is taken for the entry's own routine.
	for (const Case &c : cases) {
		game.events.clear();
		game.player.TeamState = c.team;
		menu.OpenFor(5, 1, 0, 0);
		std::uint8_t seen = 0;
		game.events.clear();
		menu.MenuClick(c.tag);
		seen = game.pendingAction;
		EXPECT_EQ(game.events, (std::vector<std::string> { c.routine })) << c.tag;
		EXPECT_EQ(seen, 0) << c.tag; // reset once the routine ran
		EXPECT_FALSE(menu.Visible) << c.tag;
		EXPECT_FALSE(menu.FromMenu) << c.tag;
	}
	game.player.TeamState = 2;
	game.events.clear();
	menu.MenuClick(3);
	EXPECT_TRUE(game.events.empty());
}

TEST_F(PlayerMenuFixture, FriendsAreRefusedOnTheInterserverAndItemsNeedTheirItem)
{
	login::SystemForm().InterserverFlag = 1;
	menu.MenuClick(2);
	EXPECT_EQ(game.notices.back(), "Doesn't work on Interserver 3000");
	// ItemSlot is set anew before each click, because a click can leave it at 0, as the last check
	// shows. Entry 14 looks for item 34440 and entry 15 for 34441; 15 is clicked while 34440 is
	// still absent, so its request can only rest on its own item.
	menu.ItemSlot = 4;
	menu.MenuClick(14);
	EXPECT_EQ(game.notices.back(), "Don't have item34440 2000");
	menu.ItemSlot = 4;
	game.itemSlots[34441] = 9;
	menu.MenuClick(15);
	game.itemSlots[34440] = 3;
	menu.ItemSlot = 4;
	menu.MenuClick(14);
	EXPECT_EQ(game.sent, (Sent { { 23, 15 }, { 94, 14 } }));
	menu.ItemSlot = 51; // names no bag slot: the entry ends
	menu.MenuClick(14);
	EXPECT_EQ(game.sent.size(), 2u);
	EXPECT_EQ(menu.ItemSlot, 0);
}

class HotKeyFixture : public ::testing::Test {
protected:
	test::FakeIngame game;
	TJarvo_HotKeyForm bar;
	// Puts the bar where a chosen key waits for its target. The cursor gets a value other than 0,
	// so a cursor of 0 after the call under test proves that the choice was ended. Applying clears
	// the pending key, so call this again before each further attempt.
	void Pend(HotKeyKind kind, std::uint16_t id, std::uint8_t source)
	{
		bar.PendingKind = kind;
		bar.PendingId = id;
		bar.SourceSlot = source;
		game.cursor = 7;
	}
};

TEST(HotKeyNeedTest, SkillsByTheirTargetClass)
{
	// Each target differs from full in one value: hurt lacks a point of the first pair (99 of
	// 100), tired one of the second (49 of 50). Class 6 goes by the second pair, so tired is sent
	// and hurt refused; class 7 sends for hurt; class 3 sends even for full. The refusal for
	// oneself comes before the need: class 6 from source 2 is turned down although tired has one.
	const HotKeyUseTarget full { false, 2, 100, 100, 50, 50 }, hurt { false, 2, 99, 100, 50, 50 },
	    tired { false, 2, 100, 100, 49, 50 };
	struct Case {
		std::uint8_t targetClass, source;
		HotKeyUseTarget target;
		bool send;
		std::string_view notice;
	} cases[] = {
		{ 6, 2, tired, false, "Can't use on yourself" },
		{ 6, 0, tired, true, {} },
		{ 6, 0, hurt, false, "No need to heal" },
		{ 7, 2, hurt, true, {} },
		{ 7, 0, full, false, "No need to heal" },
		{ 14, 2, hurt, false, "Can't use on yourself" },
		{ 14, 0, tired, true, {} },
		{ 14, 0, full, false, "No need to heal" },
		{ 3, 2, full, true, {} },
	};
	for (const Case &c : cases) {
		const HotKeyVerdict v = HotKeySkillNeed(c.targetClass, c.source, c.target);
		EXPECT_EQ(v.send, c.send) << int(c.targetClass) << "/" << int(c.source);
		EXPECT_EQ(v.notice, c.notice) << int(c.targetClass) << "/" << int(c.source);
	}
}

TEST(HotKeyNeedTest, ItemsByTheirFirstEffectThatShowsANeed)
{
	// An effect without a need is passed over for the next one: { 25, 72 } is sent because of 72,
	// while 25 alone is refused for a partner at 100 of 100. For the player, effect 64 ends the
	// check at once: { 64, 25 } is refused although 25 alone would be sent at 90 of 100.
	const HotKeyUseTarget partner { false, 1, 100, 100, 50, 50, 100, 99 }, self { true, 0, 90, 100, 50, 50 };
	struct Case {
		std::array<std::uint16_t, 2> effects;
		HotKeyUseTarget target;
		bool send;
		std::string_view notice;
	} cases[] = {
		{ { 25, 0 }, partner, false, "Not needed now" },
		{ { 25, 72 }, partner, true, {} },
		{ { 64, 0 }, partner, false, "Not needed now" },
		{ { 36, 0 }, partner, true, {} },
		{ { 25, 0 }, self, true, {} },
		{ { 64, 25 }, self, false, "Can't be used by player" },
		{ { 26, 0 }, self, false, "Not needed now" },
	};
	for (const Case &c : cases) {
		const HotKeyVerdict v = HotKeyItemNeed(c.effects, c.target);
		EXPECT_EQ(v.send, c.send) << c.effects[0] << "," << c.effects[1] << (c.target.self ? " self" : "");
		EXPECT_EQ(v.notice, c.notice) << c.effects[0] << "," << c.effects[1];
	}
}

TEST_F(HotKeyFixture, APotionOnAPartnerSendsTheUseWithItsTarget)
{
	// At 99 of 100 the partner has just enough need for effect 25 to be sent. The request's target
	// is then kind 4 with the partner's slot and id, and SourceSlot goes from 4 to 0.
	game.partners[3] = IngamePartner { .Id = 9001, .Hp = 99, .MaxHp = 100 };
	game.chosenPartner = 3;
	game.itemSlots[2001] = 5;
	game.effects[2001] = { 25, 0 };
	Pend(HotKeyKind::Item, 2001, 4);
	bar.ApplyPendingToTarget();
	EXPECT_EQ(game.sent, (Sent { { 23, 20 } }));
	EXPECT_EQ(bar.TargetKind, 4);
	EXPECT_EQ(bar.TargetSlot, 3);
	EXPECT_EQ(bar.TargetId, 9001);
	EXPECT_EQ(bar.SourceSlot, 0); // items are nobody's key
	EXPECT_EQ(bar.PendingId, 0);
	EXPECT_EQ(game.cursor, 0);
}

TEST_F(HotKeyFixture, OwnHealingOnThePlayerAndBattlesEndTheChoiceWithoutARequest)
{
	// With Sp at 1 of 50 there is a real need, so the refusal comes from the target alone. Note
	// the numbers: SourceSlot 0 is refused on the player and 2 is sent, while HotKeySkillNeed
	// refuses source 2 and sends source 0. The bar's slot and that function's source are different
	// scales and must not be passed one for the other.
	game.skillClasses[500] = 6;
	game.player.Sp = 1;
	game.player.MaxSp = 50;
	Pend(HotKeyKind::Skill, 500, 0);
	bar.ApplyPendingToSelf();
	EXPECT_EQ(game.notices, (std::vector<std::string> { "Can't use on yourself 1200" }));
	EXPECT_EQ(game.cursor, 0);
	Pend(HotKeyKind::Skill, 500, 2);
	// A battle ends the choice silently: no request goes out and the pending kind is emptied,
	// though the same key on the same player is sent once the battle is over.
	game.player.BattleState = 1;
	bar.ApplyPendingToSelf();
	EXPECT_TRUE(game.sent.empty());
	EXPECT_EQ(bar.PendingKind, HotKeyKind::Empty);
	game.player.BattleState = 0;
	Pend(HotKeyKind::Skill, 500, 2);
	bar.ApplyPendingToSelf();
	EXPECT_EQ(game.sent, (Sent { { 23, 20 } }));
	EXPECT_EQ(bar.TargetKind, 2);
	EXPECT_EQ(bar.TargetId, 0);
}

TEST(StatusBarTest, SlidesTakeFiveHundredMillisecondsAndEndAtRest)
{
	// The path is the width plus 2, so 240 for 238. At 490 ms the slide in has 240 * 10 / 500 =
	// 4.8 left and stands at -5, the slide out at -235. Both already end at 499 ms; the slide in
	// then jumps to its rest at 2, the slide out stays fully hidden at -240. A width of 0 still
	// travels 2, hence -1 at half time.
	struct Case {
		std::uint32_t ms;
		std::int32_t width;
		std::int32_t in, out;
		bool ended;
	} cases[] = { { 0, 238, -240, 0, false }, { 250, 238, -120, -120, false }, { 490, 238, -5, -235, false },
		{ 499, 238, 2, -240, true }, { 500, 238, 2, -240, true }, { 900, 98, 2, -100, true },
		{ 250, 0, -1, -1, false } };
	for (const Case &c : cases) {
		const SlideStep in = SlideInStep(c.ms, c.width, 2), out = SlideOutStep(c.ms, c.width, 2);
		EXPECT_EQ(in.offset, c.in) << c.ms << " ms, " << c.width;
		EXPECT_EQ(out.offset, c.out) << c.ms << " ms, " << c.width;
		EXPECT_EQ(in.ended, c.ended) << c.ms;
		EXPECT_EQ(out.ended, c.ended) << c.ms;
	}
	EXPECT_EQ(CareerIcon(7).second, "Berserk");
	EXPECT_TRUE(CareerIcon(11).first.empty());
}

TEST(StatusBarTest, FightModeSlidesOutOnceAndTheBarComesBackAtRest)
{
	test::FakeIngame game;
	TJarvo_MainStatus bar;
	bar.SetFightMode(1);
	EXPECT_EQ(bar.SlideState, 2);
	const std::uint32_t start = bar.SlideStart;
	// The fake's clock is moved first, because a slide wrongly started again at the same moment
	// would have the same SlideStart and go unnoticed.
	game.now += 100;
	bar.SetFightMode(1); // the same mode again: no second slide
	EXPECT_EQ(bar.SlideStart, start);
	bar.SetSlideState(5);
	EXPECT_EQ(bar.SlideState, 2);
	// This makes 600 ms since the start, past the end of the slide. The state does not change with
	// the clock itself: it is Draw that finds the slide over, sets state 3 and hides the bar, and
	// later brings the bar to rest at 2 and clears SlideStart.
	game.now += 500;
	bar.Draw();
	EXPECT_EQ(bar.SlideState, 3);
	EXPECT_FALSE(bar.Shown);
	bar.SetSlideState(1);
	game.now += 600;
	bar.Draw();
	EXPECT_EQ(bar.Offset.X, 2);
	EXPECT_TRUE(bar.Shown);
	EXPECT_EQ(bar.SlideStart, 0u);
}

TEST(StatusBarTest, ThePanelsFollowTheElementCareerAndSlideEveryFrame)
{
	test::FakeIngame game;
	TJarvo_HInputDevice input;
	TJarvo_MainStatus bar;
	bar.Visible = true;
	struct Step {
		std::uint8_t element, career;
		std::int32_t offsetX;
		const char *elementPic, *careerPic, *careerHint;
	};
	const Step steps[] = {
		{ 1, 7, 10, "Icon_Element_1_1", "Icon_Berserker_1", "Berserk" },
		{ 1, 7, 10, "Icon_Element_1_1", "Icon_Berserker_1", "Berserk" }, // a still frame
		{ 3, 7, 10, "Icon_Element_3_1", "Icon_Berserker_1", "Berserk" },
		{ 3, 9, -40, "Icon_Element_3_1", "Icon_Enchanter_1", "Wizard" },
		{ 3, 0, -40, "Icon_Element_3_1", "", "" },
	};
	for (const Step &step : steps) {
		game.player.Element = step.element;
		game.player.Career = step.career;
		// The offset is set by hand, so each paint has to derive every panel's place from it anew:
		// 1 to the left for the element, 88 and 176 to the right for the bottle and the career. At
		// -40 the element panel stands at -41.
		bar.Offset.X = step.offsetX;
		bar.Paint(input);
		EXPECT_EQ(bar.ElementPanel->PicName, step.elementPic);
		EXPECT_EQ(bar.ElementPanel->Hint, ElementName(step.element));
		EXPECT_EQ(bar.ElementPanel->Left, step.offsetX - 1);
		EXPECT_EQ(bar.BottleButton->Left, step.offsetX + 88);
		EXPECT_EQ(bar.CareerPanel->PicName, step.careerPic);
		EXPECT_EQ(bar.CareerPanel->Hint, step.careerHint);
		EXPECT_EQ(bar.CareerPanel->Left, step.offsetX + 176);
		// An empty picture name begins with its end mark, so this expects a hidden panel for a
		// career without an icon.
		EXPECT_EQ(bar.CareerPanel->Visible, *step.careerPic != 0);
	}
	// At offset 0 the element panel keeps its own place (its bound -1 keeps it).
	bar.Offset.X = 0;
	// The wanted Left would be 0 - 1 = -1, which the panel takes as "keep", so it still has -40 -
	// 1 = -41 from the last step.
	bar.Paint(input);
	EXPECT_EQ(bar.ElementPanel->Left, -41);
	// Something else moving a panel is put back by the next frame.
	bar.CareerPanel->Top = 0;
	bar.ElementPanel->HoverHighlight = true;
	bar.Paint(input);
	EXPECT_EQ(bar.CareerPanel->Top, bar.Offset.Y + 68);
	EXPECT_FALSE(bar.ElementPanel->HoverHighlight);
}

TEST(StatusBarTest, TheLockIconFollowsTheLockStateAndShowsOnlyWhileTheExchangeLockIsEnabled)
{
	struct LockGame : test::FakeIngame {
		IngameTradeLock lock;
		std::vector<std::string> toggled;
		IngameTradeLock TradeLock() const override { return lock; }
		void ToggleWindow(std::string_view global) override { toggled.emplace_back(global); }
	} game;
	TJarvo_MainStatus bar;
	// The cases run on one bar, so visibility carries over from one to the next. The first expects
	// a hidden icon only because a new bar's icon starts hidden. In the third the second member is
	// false and in the fourth the last one; either is enough to hide the icon. Hint and width
	// follow State even while it is hidden.
	const struct {
		IngameTradeLock lock;
		std::string hint;
		std::int32_t width;
		bool visible;
	} cases[] = {
		{ { 0, true, false, false }, "Security lock: locked", 16, false }, // no exchange lock window: stays as it was
		{ { 1, true, true, true }, "Security lock: unlocked", 18, true },
		{ { 1, false, true, true }, "Security lock: unlocked", 18, false },
		{ { 0, true, true, false }, "Security lock: locked", 16, false },
	};
	// The icon's place comes from values shared outside the bar, and UpdateLockIcon writes
	// LockState back to them. A moved position reaches the icon with the next call.
	hud::MainStatusValues().LockIconPos = { 60, 30 };
	for (const auto &c : cases) {
		game.lock = c.lock;
		bar.UpdateLockIcon();
		EXPECT_EQ(bar.LockIcon->Hint, c.hint) << c.hint;
		EXPECT_EQ(bar.LockIcon->Width, c.width) << c.hint;
		EXPECT_EQ(bar.LockIcon->Height, 14) << c.hint;
		EXPECT_EQ(bar.LockIcon->Visible, c.visible) << c.hint;
		EXPECT_EQ(hud::MainStatusValues().LockState, c.lock.State != 0) << c.hint;
	}
	hud::MainStatusValues().LockIconPos = { 90, 30 }; // the gold moved: the icon follows
	bar.UpdateLockIcon();
	EXPECT_EQ(bar.LockIcon->Left, 90);
	// The last case left State at 0, so this click toggles the unlock window. With State 1 the
	// click only gives the notice. The click asks for the lock itself, so no UpdateLockIcon is
	// needed between the two.
	bar.LockIconClick();
	EXPECT_EQ(game.toggled, (std::vector<std::string> { "Drobi_SaveTradeUnLockForm" }));
	game.lock.State = 1;
	bar.LockIconClick();
	EXPECT_EQ(game.notices, (std::vector<std::string> { "Unlocked! But will be locked upon next login 1500" }));
	EXPECT_EQ(game.toggled.size(), 1u);
}

TEST(MethodFileTest, HoldsTheLayoutFourteenPositionsAndTheOption)
{
	std::array<std::pair<std::int32_t, std::int32_t>, 14> positions {};
	positions[0] = { 1, -2 };
	positions[13] = { 0x01020304, 7 };
	const std::string bytes = MethodFileBytes(2, positions, true);
	// One byte for the layout, 14 positions of two 32-bit numbers and one byte for the option: 1 +
	// 14 * 8 + 1 = 114. Position 13 therefore starts at 1 + 13 * 8 = 105 and the option is byte
	// 113. Numbers are stored lowest byte first, so -2 reads FE FF FF FF. The explicit lengths
	// keep the zero bytes in the expected strings.
	ASSERT_EQ(bytes.size(), 114u);
	EXPECT_EQ(bytes[0], 2);
	EXPECT_EQ(bytes.substr(1, 8), std::string("\x01\x00\x00\x00\xfe\xff\xff\xff", 8));
	EXPECT_EQ(bytes.substr(105, 4), std::string("\x04\x03\x02\x01", 4));
	EXPECT_EQ(bytes[113], 1);
	EXPECT_EQ(MethodFileBytes(1, {}, false)[113], 0);
}

TEST(MethodWindowTest, OnlyOkWritesAndApplies)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	// The layout file lies in "user", so that folder is made first. The temporary directory is
	// declared before the scoped game folder and so is removed after the scope has ended.
	platform::MakeGameFolder("user");
	test::FakeIngame game;
	TRuvo_MethodBtn window;
	window.Show();
	window.ChoiceClick(2);
	window.Hide();
	EXPECT_FALSE(platform::GameFileExists(MethodFileName(1000)));
	window.Show();
	EXPECT_TRUE(window.Choice); // the bar's layout again
	window.ChoiceClick(2);
	window.Option = true;
	window.Apply();
	// std::string(1, 2) is a single byte of value 2, the layout chosen by ChoiceClick(2), and not
	// the digit "2".
	EXPECT_EQ(dir.Read("user/1000MethodBtn").substr(0, 1), std::string(1, 2));
	EXPECT_TRUE(window.SavedOption);
}

TEST(ModuleMenuTest, StoreSendsItsFourBytesAndMercNothing)
{
	test::FakeIngame game;
	TNiska_Menu menu;
	menu.StoreClick();
	EXPECT_EQ(game.sent, (Sent { { 23, 15 } }));
	menu.MercClick();
	EXPECT_EQ(game.sent.size(), 1u);
}

TEST(MoralWindowTest, CollapsedCornersFillOnePixelAndTogglingTwiceRestores)
{
	// A span is a row with its first and last column, both included. Three equal corners still
	// give one pixel, and a square from 0 to 2 gives three rows.
	EXPECT_EQ(
	    PolygonSpans({ { 109, 145 }, { 109, 145 }, { 109, 145 } }), (std::vector<PolygonSpan> { { 145, 109, 109 } }));
	const std::vector<PolygonSpan> square = PolygonSpans({ { 0, 0 }, { 4, 0 }, { 4, 2 }, { 0, 2 } });
	EXPECT_EQ(square, (std::vector<PolygonSpan> { { 0, 0, 4 }, { 1, 0, 4 }, { 2, 0, 4 } }));
	std::vector<std::uint16_t> pixels(10 * 10, 0);
	// The corners lie far outside the 10 by 10 picture, so the rows and columns have to be cut to
	// it before writing. The pixel (9, 9) is the last one in the buffer and lies on the slanted
	// edge from (20, 20) back to (-5, -5), which counts as inside.
	FillPolygon16({ pixels.data(), 10, 10 }, { { -5, -5 }, { 20, -5 }, { 20, 20 } }, 7); // clipped
	EXPECT_EQ(pixels[9 * 10 + 9], 7);
	test::FakeIngame game;
	TJarvo_MoralForm moral;
	moral.Toggle();
	moral.Toggle();
	EXPECT_FALSE(moral.Visible);
}

TEST(VolumeWindowTest, LevelsStopAtTheirEndsAndLevelZeroIsQuieter)
{
	struct Case {
		std::int32_t level;
		std::int32_t volume;
	} cases[] = { { 10, 0 }, { 1, -1800 }, { 0, -4000 } };
	// Levels 10 to 1 span 1800, an average of 200 a level. Level 0 does not go on to -2000 but
	// drops to -4000.
	for (const Case &c : cases)
		EXPECT_EQ(VolumeWindowVolume(c.level), c.volume) << c.level;
	EXPECT_EQ(VolumeWindowMusic(false, 3), "Sound\\山洞.wav");
	EXPECT_EQ(VolumeWindowMusic(true, 3), "Sound\\戰鬥2.wav");
	EXPECT_TRUE(VolumeWindowMusic(false, 7).empty());
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	test::FakeIngame game;
	TPulvi_sound_vol_Form window;
	// The level is shared by the whole program, so the test sets its own start and puts 10 back at
	// the end. The first click goes from 1 to 0 and the second must stay there; the saved file's
	// second line is this level.
	MusicLevel = 1;
	window.ButtonClick(1);
	window.ButtonClick(1);
	EXPECT_EQ(MusicLevel, 0);
	EXPECT_EQ(game.musicVolume, -4000);
	EXPECT_EQ(dir.Read("volsave.dat"), "1000\r\n0\r\n10\r\n");
	MusicLevel = 10;
}

// The volume window's levels and the method window's layout, each saved over an old file on
// a full disk; each tells the player.
TEST(HudWindowSavesTest, AFullDiskKeepsEachOldFileAndIsLogged)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	platform::MakeGameFolder("user");
	test::FakeIngame game;
	TPulvi_sound_vol_Form volume;
	TRuvo_MethodBtn method;
	struct Case {
		std::string file;
		std::function<void()> save;
		std::vector<std::string> notices;
	};
	const Case cases[] = {
		{ "volsave.dat", [&] { volume.ButtonClick(3); }, { "Can't save file 1000" } },
		{ MethodFileName(1000), [&] {
			 method.ChoiceClick(2);
			 method.Apply();
		 }, { "Can't save file 1000" } },
	};
	for (const Case &c : cases) {
		// The first save runs on a working disk and creates the old file that the second must
		// leave in place. Each save therefore has to work twice, and notices are cleared between
		// the two so that only the failure's notice is counted.
		c.save();
		ASSERT_TRUE(platform::GameFileExists(c.file)) << c.file;
		game.notices.clear();
		test::ExpectFullDiskTold(c.file, c.save);
		EXPECT_EQ(game.notices, c.notices) << c.file;
	}
	// Button 3 changes the shared sound level, which would otherwise carry over into later tests.
	SoundLevel = 10;
}

TEST(IntCalculatorTest, KeySequences)
{
	// The limit is the 32-bit number, not a digit count: 999999999 fits, a tenth 9 does not, and
	// each further press fails. 2147483647 can be typed, but adding 1 overflows at "=", so the
	// display keeps the "1" just typed. Division drops the remainder (7/2 is 3), and in "5+-2="
	// the second operator replaces the first, giving 3.
	struct Case {
		const char *keys;
		const char *display;
	} cases[] = { { "12+3=", "15" }, { "12+3", "3" }, { "7/2=", "3" }, { "7/0=", "0" }, { "005", "5" },
		{ "5+-2=", "3" }, { "9*9C", "0" }, { "3=4", "4" }, { "2147483647+1=", "1" }, { "99999999999", "999999999" },
		{ "12", "12" } };
	for (const Case &c : cases) {
		IntCalculator calc;
		for (const char *k = c.keys; *k != '\0'; ++k) {
			// Each key works on a copy that is taken over only if nothing was thrown, so a failing
			// key cannot leave a half-changed calculator behind.
			IntCalculator next = calc;
			try {
				if (*k == 'C')
					next.ClearAll();
				else if (*k >= '0' && *k <= '9')
					next.TypeDigit(*k - '0');
				else
					next.Operate(*k);
				calc = next;
			} catch (const std::exception &) {
				// the press ends with the error; the display keeps what it showed
			}
		}
		EXPECT_EQ(calc.Display, c.display) << c.keys;
	}
}

// The window's keys stand where the player finds them, press through the window and keep the
// display on an error; the close button only hides it.
TEST(IntCalculatorTest, TheWindowsKeysDriveTheDisplay)
{
	test::FakeIngame game;
	TYorva_CalForm form;
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(form.PlacedAs("form_module_1", 230, 30, 300, 300, true, 0, 0, 223, 223));
	EXPECT_EQ((std::vector<std::int32_t> { form.BorderLeft, form.BorderTop, form.BorderRight, form.BorderBottom }),
	    (std::vector<std::int32_t> { 75, 90, 80, 53 }));
	EXPECT_EQ(form.DisplayBox->Text, "0");
	EXPECT_EQ(form.DisplayBox->FontColor, 0xFFFFFFu);
	EXPECT_TRUE(form.DisplayBox->PlacedAs("editorBG", 25, 40, 200, 20, true, 0, 0, 50, 20));
	std::map<std::string, TJarvo_GrBasic *> keys;
	TJarvo_GrBasic *close = nullptr;
	for (TJarvo_GrBasic *child : form.Children) {
		// The map is keyed by caption and two keys with one caption would fall together, so the
		// size of 16 below also proves that the captions differ. The close button has no part in
		// it and is known by its picture.
		if (child->PicName == "btn_module_1") keys[child->Caption] = child;
		if (child->PicName == "Btn_Close_s_1") close = child;
	}
	ASSERT_EQ(keys.size(), 16u);
	ASSERT_NE(close, nullptr);
	EXPECT_TRUE(close->PlacedAs("Btn_Close_s_1", 250, 25, 17, 17));
	const std::pair<const char *, TPoint> places[] = { { "1", { 25, 70 } }, { "+", { 195, 70 } },
		{ "5", { 80, 115 } }, { "9", { 140, 160 } }, { "*", { 195, 160 } }, { "C", { 25, 205 } },
		{ "0", { 80, 205 } }, { "=", { 140, 205 } }, { "/", { 195, 205 } } };
	for (const auto &[caption, at] : places) {
		EXPECT_TRUE(keys[caption]->PlacedAs("btn_module_1", at.X, at.Y, 30, 30, true, 0, 0, 56, 20)) << caption;
		EXPECT_EQ(keys[caption]->FontColor, 0u) << caption;
	}
	// Presses add up from call to call, so "=" after "12+3" finishes that sum. Use only captions
	// the window has: looking up another would put a null pointer into the map and call through
	// it.
	auto press = [&](std::string_view sequence) {
		for (const char k : sequence)
			keys[std::string(1, k)]->OnMouseUp();
		return form.DisplayBox->Text;
	};
	EXPECT_EQ(press("12+3"), "3");
	EXPECT_EQ(press("="), "15");
	EXPECT_EQ(press("C"), "0");
	EXPECT_EQ(press("2147483647+1="), "1"); // the overflow ends the press
	form.Visible = true;
	close->OnMouseUp();
	EXPECT_FALSE(form.Visible);
}

class ServerCalculatorTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The entry and the shown result live outside the window and would survive from one test
		// to the next, so each test starts with both cleared.
		CalcEntry.clear();
		CalcShownResult = 0;
	}
	test::FakeIngame game;
	TUlvo_ComputerForm1 calc;
	void Digits(std::string_view digits)
	{
		for (const char d : digits)
			calc.DigitClick(d - '0');
	}
};

TEST_F(ServerCalculatorTest, EachStepGoesToTheServerLeftToRight)
{
	Digits("3");
	calc.OperatorClick(1);
	Digits("4");
	// An operator first sends the step that was waiting, here 3 + 4. Accumulator and Operand stay
	// 3 and 4 until the answer comes, and the 7 that is answered then serves as the left side for
	// the 2. That second step, with button 4, goes out as { 78, 2 }, so the request does not carry
	// the button's number as it is.
	calc.OperatorClick(4); // 3 + 4 goes off with the pending plus
	EXPECT_EQ(game.sent, (Sent { { 78, 1 } }));
	EXPECT_EQ(calc.Accumulator, 3);
	EXPECT_EQ(calc.Operand, 4);
	calc.HandleCalcResult(7);
	EXPECT_EQ(calc.Display->Text, "7");
	Digits("2");
	calc.EqualsClick();
	EXPECT_EQ(game.sent, (Sent { { 78, 1 }, { 78, 2 } }));
	// The second request has no answer yet, so the last result received is still the 7.
	EXPECT_EQ(CalcShownResult, 7);
	Digits("5"); // a new number clears the accumulator
	EXPECT_EQ(calc.Accumulator, 0);
}

TEST_F(ServerCalculatorTest, DivisionByZeroIsRefusedHereAndTheFirstEntryMustBeANumber)
{
	calc.OperatorClick(1); // the entry is empty at start: the press ends
	// The operator is kept although the press ended at the empty entry, so a failed press is not
	// without effect.
	EXPECT_EQ(calc.Operator, 1);
	EXPECT_TRUE(game.sent.empty());
	Digits("6");
	calc.OperatorClick(3);
	// 6 divided by 0 is stopped when the next operator would send it, so the list of requests
	// stays empty.
	Digits("0");
	calc.OperatorClick(3);
	EXPECT_TRUE(game.sent.empty());
	calc.PointClick();
	EXPECT_FALSE(calc.PointButton->Enabled);
	calc.ClearClick();
	EXPECT_TRUE(calc.PointButton->Enabled);
	EXPECT_EQ(calc.Display->Text, "0");
	// As a double the sum is 0.30000000000000004, so the text has to be rounded for display.
	EXPECT_EQ(CalcResultText(0.1 + 0.2), "0.3");
}

TEST(CharacterWindowTest, StatusValuesAndBars)
{
	EXPECT_EQ(AttributeText(12, 3), "12+3");
	// A negative bonus brings its own sign, so no plus is put before it, and a bonus of 0 is left
	// out.
	EXPECT_EQ(AttributeText(12, -2), "12-2");
	EXPECT_EQ(AttributeText(12, 0), "12");
	EXPECT_EQ(HorseIconsFor(15).full, 2);
	EXPECT_EQ(HorseIconsFor(15).rest, "icon_HOR1");
	EXPECT_EQ(HorseIconsFor(13).rest, "icon_HOR3");
	EXPECT_EQ(StatusBarWidth(50, 0), 0); // no maximum: no fill
	// A full bar is 80 wide: 50 of 100 gives 40, and 500 of 100 is held at 80 so that the fill
	// does not run out of its frame.
	EXPECT_EQ(StatusBarWidth(50, 100), 40);
	EXPECT_EQ(StatusBarWidth(500, 100), 80);
}

TEST(CharacterWindowTest, StatusPagesTakeTheShownCharactersGrowth)
{
	struct PartnerGame : test::FakeIngame {
		std::uint8_t PartnerCount() const override { return 1; }
		// Partner number 1 lives in slot 4, so a window that took the number for the slot would
		// find no partner there. Slot 0 means that there is none.
		std::uint8_t PartnerSlotByNo(std::uint8_t no) const override { return no == 1 ? 4 : 0; }
	} game;
	game.player.Level = 12;
	game.player.Growth = { 3, { 0, 11, 12, 13, 14, 15 } };
	game.player.Element = 2;
	IngamePartner partner { .Id = 9001, .Hp = 40, .MaxHp = 80, .Loyalty = 70, .Level = 5, .Element = 4 };
	partner.Growth = { 0, { 0, 21, 22, 23, 24, 25 } };
	game.partners[4] = partner;
	TJarvo_StatusInfoForm window;
	window.RefreshValues();
	// The rows show attributes 1, 2, 3, 3 again, 5 and 4; free points show the raise buttons.
	const std::array<std::int32_t, 7> playerRows { 3, 11, 12, 13, 13, 15, 14 };
	// Each page has its own set of values, 0 for the player and 1 for the partner. The rows start
	// at index 5 with the free points, so attribute 1 is at index 6: 11 here and 21 on the
	// partner's page below. Refreshing page 1 leaves page 0 as it was.
	for (std::size_t i = 0; i < playerRows.size(); ++i)
		EXPECT_EQ(window.Values[0][5 + i], playerRows[i]) << i;
	EXPECT_TRUE(window.RaiseButtons[1]->Visible);
	window.NextCharacter();
	ASSERT_EQ(window.Page, 1);
	window.RefreshValues();
	EXPECT_EQ(window.Values[1][0], 5);
	EXPECT_EQ(window.Values[1][6], 21);
	EXPECT_EQ(window.Values[1][12], 70);
	EXPECT_EQ(window.Values[1][15], 4) << "the partner's own element";
	EXPECT_EQ(window.Values[0][15], 2);
	EXPECT_EQ(window.ShownMaxHp, 80);
	// The level and value 1 are digit sprites at their places in the window.
	window.Setup("", 50, 80, 228, 480);
	window.Draw();
	// The window stands at (50, 80); the level 5 is drawn 40 right and 65 down from there, the 0
	// of value 1 42 right and 182 down.
	EXPECT_EQ(game.statusDigits,
	    (std::vector<test::FakeIngame::Digits> { { 50 + 40, 80 + 65, 5 }, { 50 + 42, 80 + 182, 0 } }));
	EXPECT_FALSE(window.RaiseButtons[1]->Visible); // the partner has no free points
	window.NextCharacter();
	EXPECT_EQ(window.Page, 0);
}

TEST(CharacterWindowTest, RaiseButtonsSendOnePointOfTheirAttributeForTheShownCharacter)
{
	struct RaiseGame : test::FakeIngame {
		std::vector<std::string> texts, hidden;
		std::uint8_t PartnerCount() const override { return 1; }
		std::uint8_t PartnerSlotByNo(std::uint8_t no) const override { return no == 1 ? 4 : 0; }
		void SendAttributeText(std::string_view text) override { texts.emplace_back(text); }
		void HideWindow(std::string_view global) override { hidden.emplace_back(global); }
	} game;
	game.partners[4] = IngamePartner { .Id = 9001, .PartnerNo = 1 };
	TJarvo_StatusInfoForm window;
	// Partner byte, count 1, code, a 32-bit 1; the fourth button repeats the third's code.
	const struct {
		std::uint8_t page;
		std::int32_t tag;
		std::string body;
	} cases[] = { { 0, 1, "00 01 1B 01 00 00 00" }, { 0, 2, "00 01 1C 01 00 00 00" }, { 0, 3, "00 01 1D 01 00 00 00" },
		{ 0, 4, "00 01 1D 01 00 00 00" }, { 0, 5, "00 01 21 01 00 00 00" }, { 1, 6, "01 01 1E 01 00 00 00" } };
	for (const auto &c : cases) {
		game.texts.clear();
		window.Page = c.page;
		window.RaiseButtons[static_cast<std::size_t>(c.tag)]->OnMouseUp();
		ASSERT_EQ(game.texts.size(), 1u) << c.tag;
		EXPECT_EQ(test::ToHex(game.texts[0]), c.body) << c.tag;
	}
	game.texts.clear();
	// On this map a raise sends nothing and only gives the notice, although the same call went
	// through before the move.
	game.player.MapNo = 10701;
	window.RaiseAttribute(1);
	EXPECT_TRUE(game.texts.empty());
	EXPECT_EQ(game.notices, (std::vector<std::string> { "Temporarily unavailable here 1200" }));
	window.Show();
	window.Hide();
	EXPECT_EQ(game.hidden, (std::vector<std::string> { "Jarvo_MoralForm", "Vantu_partnerInfoForm" }));
}

TEST(CharacterWindowTest, PicturePagesWrapOverTheGroups)
{
	test::FakeIngame game;
	TCirva_SHowHumInfoForm picture;
	// Groups count from 1 and pages from 0. Group 4, page 6 is the very last page, so going on
	// leads to group 1, page 0, and going back from there returns to it.
	picture.Group = 4;
	picture.Page = 6;
	picture.NextPage();
	EXPECT_EQ(picture.Group, 1);
	EXPECT_EQ(picture.Page, 0);
	picture.PreviousPage();
	EXPECT_EQ(picture.Group, 4);
	EXPECT_EQ(picture.Page, 6);
}

TEST(CharacterWindowTest, ThePictureHidesTheInterfaceAndOnATownSceneTheShownWorldMap)
{
	struct PictureGame : test::FakeIngame {
		std::uint8_t memory = 0, kind = 0;
		bool worldMapShown = false;
		std::vector<std::string> hidden;
		std::uint8_t MemoryMode() const override { return memory; }
		std::uint8_t SceneKind() const override { return kind; }
		bool WindowVisible(std::string_view global) const override
		{
			return global == "Fivra_TMiniMapForm_World" && worldMapShown;
		}
		void HideWindow(std::string_view global) override { hidden.emplace_back(global); }
	} game;
	const std::vector<std::string> bars { "Jarvo_InputBar", "Zello_MainBtnForm", "Zello_FuncBtnForm", "Jarvo_MainStatus",
		"Jarvo_HotKeyForm", "TalkMsgForm" };
	const struct {
		std::uint8_t memory, kind;
		bool worldMapShown, minimapHidden, worldMapHidden;
	} cases[] = {
		{ 0, 1, true, true, true },
		{ 0, 1, false, true, false }, // hidden already: left alone
		{ 0, 2, true, true, false },
		{ 2, 1, true, false, false }, // the short memory mode keeps both
	};
	// The fake records the windows in the order they are hidden, so the expected list has to
	// follow it too: the bars, then the minimap, then the world map. The fake is shared by the
	// cases, so its list is emptied each time.
	for (const auto &c : cases) {
		game.memory = c.memory;
		game.kind = c.kind;
		game.worldMapShown = c.worldMapShown;
		game.hidden.clear();
		TCirva_SHowHumInfoForm picture;
		picture.Show();
		std::vector<std::string> expected = bars;
		if (c.minimapHidden) expected.emplace_back("Fivra_TMiniMapForm");
		if (c.worldMapHidden) expected.emplace_back("Fivra_TMiniMapForm_World");
		EXPECT_EQ(game.hidden, expected) << int(c.memory) << " " << int(c.kind) << " " << c.worldMapShown;
	}
}

TEST(CharacterWindowTest, TheWorldMapMarkerFollowsTheBands)
{
	// A coordinate of 0 and one over 12000 are both off the map and give no marker. At (1000,
	// 1000) the marker is 16 right and 16 down from the given corner: 500 + 16 and 40 + 16.
	EXPECT_FALSE(WorldMapMarker(0, 100, 10, 10, {}).has_value());
	EXPECT_FALSE(WorldMapMarker(100, 12001, 10, 10, {}).has_value());
	EXPECT_EQ(WorldMapMarker(1000, 1000, 10, 10, { 500, 40 }), (TPoint { 516, 56 }));
	EXPECT_EQ(WorldMapMarker(2001, 4000, 10, 10, {}), (TPoint { 2 + 43 - 100, 1 + 45 + 100 }));
}

TEST(CharacterWindowTest, TheWorldMapOpensOnlyOnItsMap)
{
	test::FakeIngame game;
	TMorla_WorldMapForm map;
	map.OpenFromItem(3); // an empty slot: nothing
	EXPECT_FALSE(map.Visible);
	EXPECT_TRUE(game.notices.empty());
}

class WorldMapFixture : public uitest::UiFrameTest {
protected:
	WorldMapFixture()
	{
		// The picture sizes count: the map is 160 wide, which gives the left edge 800 - 160 - 11 =
		// 629. The fake and the window are declared below this constructor but are built before
		// its body runs.
		SolidPic("58001_Mini_Form", 160, 150, uitest::Red);
		SolidPic("Form_HotKey_Mini", 39, 38, uitest::Blue);
		game.player.MapNo = 58001;
		game.player.X = 1000;
		game.player.Y = 1000;
		game.player.BodyType = 3;
		game.bag[3] = { 34004, 1 };
		game.mapSize = { 12000, 12000 };
	}
	test::FakeIngame game;
	TMorla_WorldMapForm map;
};

TEST_F(WorldMapFixture, TheFigureStandsAtItsPlaceOnlyWhileExpandedInASpecialForm)
{
	map.OpenFromItem(3);
	ASSERT_TRUE(map.Visible);
	EXPECT_EQ(map.Left, 800 - 160 - 11);
	EXPECT_EQ(map.Top, 45);
	map.Draw();
	// The first band's base and offsets: the marker sits at the offsets past the window.
	EXPECT_EQ(game.mapFigures, (std::vector<TPoint> { { 629 + 14 + 2, 45 + 15 + 1 } }));
	// The list is cleared once here; the next two draws must add nothing to it, and the draw after
	// the second toggle must add one. Body type 1 has no marker even when expanded, and type 4 has
	// none while minimised.
	game.mapFigures.clear();
	game.player.BodyType = 1; // no special form: the map without a marker
	map.Draw();
	EXPECT_TRUE(game.mapFigures.empty());
	game.player.BodyType = 4;
	map.ToggleMinimised();
	map.Draw();
	EXPECT_TRUE(game.mapFigures.empty());
	map.ToggleMinimised();
	EXPECT_EQ(map.Left + map.Width, 800 - 11); // the same right edge again
	map.Draw();
	EXPECT_EQ(game.mapFigures.size(), 1u);
	game.player.MapNo = 10001; // off the item's map: the window closes on the next frame
	map.Draw();
	EXPECT_FALSE(map.Visible);
	EXPECT_EQ(map.Mode, 0);
}

TEST_F(WorldMapFixture, TheItemWorksOnlyOnItsMap)
{
	game.player.MapNo = 10001;
	map.OpenFromItem(3);
	EXPECT_FALSE(map.Visible);
	EXPECT_EQ(game.notices, (std::vector<std::string> { "Can be used only at Worldmap 1500" }));
}

struct StatusPartnerGame : test::FakeIngame {
	// The number of the character the window should open on, 0 being the player. No value means no
	// choice, which leaves the page alone. The count is 2, but only number 1 has a slot.
	std::optional<std::uint8_t> choice = std::uint8_t { 0 };
	std::uint8_t PartnerCount() const override { return 2; }
	std::uint8_t PartnerSlotByNo(std::uint8_t no) const override { return no == 1 ? 4 : 0; }
	std::optional<std::uint8_t> StatusWindowChoice() const override { return choice; }
};

TEST(CharacterWindowTest, TheShownCharacterIsAPartnerWithThatNumberElseThePlayer)
{
	StatusPartnerGame game;
	game.partners[4] = IngamePartner { .Id = 9001, .Name = "Pal", .PartnerNo = 1 };
	TJarvo_StatusInfoForm window;
	const struct {
		std::uint8_t partnerNo, page;
	} cases[] = { { 1, 1 }, { 0, 0 }, { 2, 0 }, { 7, 0 }, { 255, 0 } };
	for (const auto &c : cases) {
		window.ShowCharacter(c.partnerNo);
		EXPECT_EQ(window.Page, c.page) << int(c.partnerNo);
	}
	window.ShowCharacter(1);
	window.RefreshValues();
	EXPECT_EQ(window.ShownName, "Pal");
	game.choice = std::nullopt; // a battle with no acting fighter keeps the shown one
	window.Show();
	EXPECT_EQ(window.Page, 1);
	game.choice = 0;
	window.Show();
	EXPECT_EQ(window.Page, 0);
	window.RefreshValues();
	EXPECT_EQ(window.ShownName, "Me");
}

TEST(CharacterWindowTest, AttributeBonusesFillValuesSixteenToNineteen)
{
	test::FakeIngame game;
	// Index 0 belongs to no attribute. The four bonuses after it all differ, so any two that
	// change places are noticed.
	game.player.Growth.Bonuses = { 0, 3, -2, 0, 5 };
	TJarvo_StatusInfoForm window;
	window.RefreshValues();
	// Values 16 to 19 are bonuses 2, 3, 1 and 4; value 18 goes with attribute 1's row.
	EXPECT_EQ((std::array { window.Values[0][16], window.Values[0][17], window.Values[0][18], window.Values[0][19] }),
	    (std::array { -2, 0, 3, 5 }));
	EXPECT_EQ(ElementIconName(3), "icon_03");
	// The icon's number is not the element's own number: 5 gives 09. Outside 1..5 the name is
	// empty.
	EXPECT_EQ(ElementIconName(5), "icon_09");
	EXPECT_EQ(ElementIconName(0), "");
	EXPECT_EQ(ElementIconName(6), "");
}

TEST(CharacterWindowTest, TheSpouseButtonShowsOnlyForAMarriedPlayer)
{
	struct SpouseGame : test::FakeIngame {
		std::int32_t spouse = 0;
		// Hiding takes the window out of this set, so the fake's answer about visibility changes
		// with it, and an empty set proves that the spouse window was closed.
		std::set<std::string> shown { "Vantu_partnerInfoForm" };
		std::int32_t SpouseId() const override { return spouse; }
		bool WindowVisible(std::string_view global) const override { return shown.count(std::string(global)) != 0; }
		void HideWindow(std::string_view global) override { shown.erase(std::string(global)); }
	} game;
	TJarvo_StatusInfoForm window;
	game.spouse = 4500001;
	window.RefreshValues();
	EXPECT_TRUE(window.PartnerButton->Visible);
	EXPECT_EQ(game.shown.count("Vantu_partnerInfoForm"), 1u);
	game.spouse = 0; // unmarried: the button and the spouse window go
	window.RefreshValues();
	EXPECT_FALSE(window.PartnerButton->Visible);
	EXPECT_TRUE(game.shown.empty());
	EXPECT_TRUE(window.CareerButton->Visible);
}

TEST(CharacterWindowTest, AClickOnTheShownFigureUsesTheWaitingHotKeyItemOnIt)
{
	StatusPartnerGame game;
	game.partners[4] = IngamePartner { .Id = 9001, .PartnerNo = 1, .Hp = 10, .MaxHp = 100 };
	game.player.Hp = 10;
	game.player.MaxHp = 100;
	game.itemSlots[2001] = 5;
	game.effects[2001] = { 25, 0 };
	TJarvo_HotKeyForm bar;
	TJarvo_StatusInfoForm window;
	// A successful use clears the waiting item, so it is set up again for each case. Player and
	// partner both have 10 of 100, so the item is needed in every case and only the mouse mode or
	// the pointing can stop it.
	const auto pend = [&] {
		bar.PendingKind = HotKeyKind::Item;
		bar.PendingId = 2001;
		game.cursor = 7;
		game.sent.clear();
	};
	const struct {
		std::uint8_t mouseMode;
		bool pointed;
		std::uint8_t partnerNo;
		Sent sent;
		std::uint8_t targetKind;
	} cases[] = {
		{ 0, true, 1, {}, 0 }, // the ordinary mouse mode: the click does nothing
		{ 15, false, 1, {}, 0 }, // not over the figure
		{ 15, true, 1, { { 23, 20 } }, 4 }, // the partner becomes the chosen target
		{ 15, true, 0, { { 23, 20 } }, 2 }, // the player
	};
	for (const auto &c : cases) {
		pend();
		bar.TargetKind = 0;
		game.pendingAction = c.mouseMode;
		game.figurePointed = c.pointed;
		// Starting from 0 shows that the click itself makes slot 4 the chosen partner.
		game.chosenPartner = 0;
		window.ShowCharacter(c.partnerNo);
		window.Draw();
		window.Click();
		EXPECT_EQ(game.sent, c.sent) << int(c.mouseMode) << c.pointed << int(c.partnerNo);
		EXPECT_EQ(bar.TargetKind, c.targetKind) << int(c.partnerNo);
		if (c.targetKind == 4) {
			EXPECT_EQ(game.chosenPartner, 4);
		}
	}
}

TEST(SettingWindowsTest, TheDisplaySwitchesTakeEffectAtOnceAndTheSkinIsWrittenOnChange)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	platform::MakeGameFolder("user");
	test::FakeIngame game;
	TCirva_HuminfoForm info;
	info.Show();
	info.CheckClick(4);
	info.Hide();
	// Switch 4 is at index 3 here, while InfoBoxes is indexed by the box number itself. The change
	// stays after Hide without any confirmation, unlike the choice in the method window.
	EXPECT_FALSE(info.InfoSwitches[3]);
	game.events.clear();
	TCirva_MsgSkinsForm skins;
	skins.Show();
	skins.Confirm(); // the skin in use: nothing written
	EXPECT_FALSE(platform::GameFileExists(MsgSkinFileName(1000)));
	skins.CheckClick(2);
	skins.Confirm();
	EXPECT_EQ(dir.Read("user/1000MsgSkin.txt"), "2\r\n");
}

// In the short memory mode the partner switches 2 and 3 cannot be changed: the opening says
// so, and their boxes are hidden; otherwise the opening says nothing and the boxes stay.
TEST(SettingWindowsTest, TheShortMemoryModeHidesThePartnerSwitches)
{
	struct MemoryGame : test::FakeIngame {
		std::uint8_t memory = 0;
		std::uint8_t MemoryMode() const override { return memory; }
	};
	for (const std::uint8_t memory : { std::uint8_t { 0 }, std::uint8_t { 2 } }) {
		MemoryGame game;
		game.memory = memory;
		TCirva_HuminfoForm info;
		info.OpenFromSystemMenu();
		ASSERT_TRUE(info.Visible);
		info.Draw();
		const bool isShort = memory == 2;
		EXPECT_EQ(game.notices, isShort ? std::vector<std::string> { "Hanged. Can't display partner info 1000" }
		                                : std::vector<std::string> {});
		EXPECT_EQ(info.InfoBoxes[2]->Visible, !isShort);
		EXPECT_EQ(info.InfoBoxes[3]->Visible, !isShort);
		EXPECT_TRUE(info.InfoBoxes[4]->Visible);
		info.OpenFromSystemMenu(); // the closing says nothing more
		EXPECT_FALSE(info.Visible);
		EXPECT_EQ(game.notices.size(), isShort ? 1u : 0u);
	}
}

// The fixed marks of the short memory mode stand where boxes 2 and 3 stood, at (19, 73) and
// (19, 103) of the window; otherwise the boxes themselves show there.
class HuminfoScreenTest : public uitest::UiFrameTest { };

TEST_F(HuminfoScreenTest, TheShortMemoryModeDrawsFixedMarksInPlaceOfThePartnerBoxes)
{
	struct MemoryGame : test::FakeIngame {
		std::uint8_t memory = 0;
		std::uint8_t MemoryMode() const override { return memory; }
	};
	// The two pictures differ in colour, so one pixel tells whether the fixed mark or the ordinary
	// box was drawn.
	SolidPic("icon_check_1", 16, 16, uitest::Red);
	SolidPic("btn_Check_1", 16, 16, uitest::Blue);
	for (const std::uint8_t memory : { std::uint8_t { 0 }, std::uint8_t { 2 } }) {
		SCOPED_TRACE(int(memory));
		MemoryGame game;
		game.memory = memory;
		ClearBack();
		TCirva_HuminfoForm *info = AddWindow<TCirva_HuminfoForm>();
		info->Show();
		Frame();
		const std::uint16_t mark = memory == 2 ? uitest::Red : uitest::Blue;
		for (const int top : { 73, 103 }) {
			SCOPED_TRACE(top);
			EXPECT_EQ(At(150 + 19, 100 + top), mark);
			// The window stands at (150, 100) and the pictures are 16 wide, so + 15 is the last
			// column. Going by the formula for box 4, the boxes are 24 apart from 46 on; box 3
			// then covers rows 94 to 109, and 103 + 6 is its last row.
			EXPECT_EQ(At(150 + 19 + 15, 100 + top + 6), mark);
		}
		if (memory == 2) {
			// The pixels just above and just left of the mark must not be red, which pins its
			// corner to exactly (19, 73).
			EXPECT_NE(At(150 + 19, 100 + 72), uitest::Red) << "the mark's top row";
			EXPECT_NE(At(150 + 18, 100 + 73), uitest::Red) << "the mark's left column";
		}
		EXPECT_EQ(At(150 + 19, 100 + 46 + 24 * 3), uitest::Blue) << "box 4 stays";
		// The fake game ends with this pass of the loop, so the window has to go before it, and
		// the next pass must not paint an old window over its own.
		handler.FreeAllWindows();
	}
}

} // namespace
} // namespace orvel

// The battle test windows: the fight test panel's outcome commands, its confirmation
// handlers and layouts; the pose and action lists and the two menus; the skill animation
// and sound lists; the item request window with its item pair results and the item list.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FightTestKit.h"
#include "net/Kestu_Connect_Recv.h"
#include "tools/FightTestOpeners.h"
#include "tools/FightTest_Recv.h"
#include "tools/Hobra_FightTestLists.h"
#include "tools/Hobra_TestSoundSkillLists.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "platform/Keys.h"

namespace orvel::test {
namespace {

using Lines = std::vector<std::string>;

// ---- Fight test panel.

class FightPanel : public FightTestTest {
protected:
	// The base set-up runs first, and TearDown destroys the panel before the base tear-down, so
	// the panel lives wholly within the base fixture's set-up.
	void SetUp() override
	{
		FightTestTest::SetUp();
		panel = std::make_unique<TFightForm1>();
	}
	void TearDown() override
	{
		panel.reset();
		FightTestTest::TearDown();
	}
	std::unique_ptr<TFightForm1> panel;
};

TEST_F(FightPanel, OutcomeCommandsSendTheByteTheyRecord)
{
	// The steps run on one panel, so their order is part of the expectation: the third sends 02 as
	// its last byte because "Lose" left 2 behind, where the first sent 00. The middle byte is 00
	// for "Win" and "Lose", 01 for "Run" and "View end".
	struct Step {
		void (TFightForm1::*command)();
		const char *sent;
	};
	// "View end" sends what the byte holds: 0 before any other command, 2 after "Lose".
	const Step steps[] = {
		{ &TFightForm1::ViewEndClick, "0B 01 00" },
		{ &TFightForm1::LoseClick, "0B 00 02" },
		{ &TFightForm1::ViewEndClick, "0B 01 02" },
		{ &TFightForm1::RunClick, "0B 01 03" },
		{ &TFightForm1::WinClick, "0B 00 01" },
		{ &TFightForm1::WinClick, "0B 00 01" },
	};
	Lines expected;
	for (const Step &s : steps) {
		(panel.get()->*s.command)();
		expected.push_back(s.sent);
	}
	EXPECT_EQ(host.sent, expected);
	EXPECT_EQ(host.rounds, 6); // every command opened a round, "Win" twice two
	EXPECT_EQ(panel->ResultStatus, kResultWin);
}

TEST_F(FightPanel, EveryRunningSkillActionButSlotZerosEnds)
{
	panel->WinClick();
	// A fatal check, since front() and back() below are undefined on an empty vector. With 100
	// entries running from 1 to 100, slot 0 is left out.
	ASSERT_EQ(host.finished.size(), 100u);
	EXPECT_EQ(host.finished.front(), 1);
	EXPECT_EQ(host.finished.back(), 100);
}

TEST_F(FightPanel, OutsideABattleTheFieldIsLeftAloneAndTheOutcomeStillGoes)
{
	host.battle = false;
	panel->LoseClick();
	EXPECT_EQ(host.rounds, 0);
	EXPECT_TRUE(host.finished.empty());
	EXPECT_EQ(host.sent, (Lines { "0B 00 02" }));
}

TEST_F(FightPanel, MedalOkSendsItsSlotAndKeepsItCancelClearsIt)
{
	SetPendingBattleItemSlot(3);
	panel->ConfirmVictoryMedal();
	EXPECT_EQ(host.sent, (Lines { "17 6A 01 03" }));
	EXPECT_EQ(panel->PendingItemSlot, 3);
	EXPECT_EQ(host.rounds, 1);
	// Emptied so that the last check sees what the cancel sends and not the medal request, whose
	// final byte 03 was the slot.
	host.sent.clear();
	panel->ClearPendingItem();
	EXPECT_EQ(panel->PendingItemSlot, 0);
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(FightPanel, BattleItemOkUsesThePendingSlot)
{
	SetPendingBattleItemSlot(12);
	panel->UsePendingItem();
	EXPECT_EQ(host.used, (std::vector<std::int32_t> { 12 }));
	// As with the medal, OK leaves the slot pending; clearing it is the job of ClearPendingItem.
	EXPECT_EQ(panel->PendingItemSlot, 12);
}

// The two layouts are held apart by a fixed offset: the full panel stands 170 left of and 25 above
// the icon, so 750,125 becomes 580,100. After the drag to 400,300 the same offset gives 230,275.
TEST_F(FightPanel, IconAndFullPanelStandWhereTheOtherLeft)
{
	struct Place {
		std::int32_t left, top, width, height;
		bool full;
	};
	const auto place = [&] {
		// The visibility of "Win" stands for the full layout here; check() then requires the memo
		// and "Lose" to agree with it, so a half-switched panel fails.
		return Place { panel->Left, panel->Top, panel->Width, panel->Height, panel->WinButton->Visible };
	};
	const auto check = [&](const Place &want, const char *what) {
		const Place got = place();
		EXPECT_EQ(got.left, want.left) << what;
		EXPECT_EQ(got.top, want.top) << what;
		EXPECT_EQ(got.width, want.width) << what;
		EXPECT_EQ(got.height, want.height) << what;
		EXPECT_EQ(got.full, want.full) << what;
		EXPECT_EQ(panel->StatusMemo->Visible, want.full) << what;
		EXPECT_EQ(panel->LoseButton->Visible, want.full) << what;
	};
	EXPECT_TRUE(panel->Minimized);
	check({ 750, 125, 31, 33, false }, "created");
	panel->ToggleMinimized();
	check({ 580, 100, 220, 133, true }, "first restore");
	EXPECT_EQ(panel->StatusMemo->Lines, (Lines { "Select status..." }));
	// The button's left edge equals the horizontal offset between the layouts, so the icon appears
	// at the column where this button was.
	EXPECT_EQ(panel->MinButton->Left, 170);
	panel->ToggleMinimized();
	panel->SetPosition(400, 300); // the icon dragged
	panel->ToggleMinimized();
	check({ 230, 275, 220, 133, true }, "restored after a drag");
	// The hidden buttons stay hidden through the switches.
	EXPECT_FALSE(panel->RunButton->Visible);
	EXPECT_FALSE(panel->ViewEndButton->Visible);
	EXPECT_FALSE(panel->SitButton->Visible);
}

TEST_F(FightPanel, SitSwitchFlipsAndComboMembersClearIt)
{
	panel->SitClick();
	// One click clears the flag, so a new panel starts with it set. The second click sets it
	// again, which gives the received message something to clear.
	EXPECT_FALSE(panel->SitFlag);
	EXPECT_EQ(panel->SitButton->Caption, "Sit(no)");
	panel->SitClick();
	EXPECT_EQ(panel->SitButton->Caption, "Sit(yes)");
	net::ReceiveDispatcher dispatcher;
	RegisterFightTestReceive(dispatcher.Registry());
	// The braces build the string from single characters, so the trailing zero byte stays in the
	// body; a C string literal would end there.
	Receive(dispatcher, std::string { 50, 7, 0 });
	EXPECT_FALSE(panel->SitFlag);
}

// ---- Pose and action lists, menus.

class FightLists : public FightTestTest {
protected:
	void SetUp() override
	{
		FightTestTest::SetUp();
		// The index is shared outside the fixture and outlives a test, so it is reset both here
		// and in TearDown; otherwise a slot chosen in one test would carry into the next.
		TestFighterIndex = 0;
		pose = std::make_unique<THobra_PoseListMenu>();
		action = std::make_unique<THobra_ActionListMenu>();
		skills = std::make_unique<THobra_SkillListMenu>();
	}
	void TearDown() override
	{
		skills.reset();
		action.reset();
		pose.reset();
		TestFighterIndex = 0;
		FightTestTest::TearDown();
	}
	// Finds the first button with this caption. A caption that matches nothing throws, which ends
	// the test there instead of handing back a null pointer.
	TJarvo_Button &PoseButton(std::string_view caption)
	{
		for (TJarvo_Button *b : pose->PoseButtons)
			if (b->Caption == caption) return *b;
		throw std::logic_error("no pose button");
	}
	std::unique_ptr<THobra_PoseListMenu> pose;
	std::unique_ptr<THobra_ActionListMenu> action;
	std::unique_ptr<THobra_SkillListMenu> skills;
};

TEST_F(FightLists, PoseButtonsGiveTheirActionCodes)
{
	std::vector<int> codes;
	for (TJarvo_Button *b : pose->PoseButtons) {
		b->OnMouseUp();
		// Slot 0 is the test fighter after SetUp, so every press overwrites the same entry, and it
		// must be read before the next button is pressed.
		codes.push_back(host.actions.at(0));
	}
	EXPECT_EQ(codes, (std::vector<int> { 0, 8, 16, 18, 26, 28, 30, 36, 34, 32, 38, 40, 42, 44 }));
}

TEST_F(FightLists, ChosenSlotTakesThePoseAndTheNotice)
{
	action->SlotButtons[1]->OnMouseUp();
	PoseButton("Dead").OnMouseUp();
	EXPECT_EQ(host.actions, (std::map<std::int32_t, std::uint8_t> { { 1, 30 } }));
	// The literal is split because a hex escape takes in all hex digits that follow: joined up,
	// the F of "FightHum" would become part of \xEE. The 1 after the colon is the chosen slot.
	EXPECT_EQ(host.notices, (Lines { "\xB1\xB1\xA8\xEE" "FightHum:1 1000" }));
	EXPECT_EQ(DescribeFightTest(), "fight-test fighter 1 action 30\n");
}

TEST_F(FightLists, TypedSlotOutsideTheFieldKeepsTheOldOne)
{
	struct Case {
		const char *text;
		std::int32_t slot;
		bool notice;
	};
	// The cases build on one another: a refused text leaves the slot of the last accepted one. 0
	// and 100 are the accepted ends, 101 and -1 fall just outside, and "3x" shows that leading
	// digits are not enough. The closing "0" differs from the held 100, so its acceptance is
	// visible.
	const Case cases[] = {
		{ "7", 7, true }, { "100", 100, true }, { "101", 100, false }, { "-1", 100, false }, { "abc", 100, false },
		{ "3x", 100, false }, { "", 100, false }, { "0", 0, true },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		action->FighterEdit->SetText(c.text);
		action->FighterEditEnter();
		EXPECT_EQ(TestFighterIndex, c.slot) << c.text;
		EXPECT_EQ(host.notices.size(), c.notice ? 1u : 0u) << c.text;
	}
}

TEST_F(FightLists, MoveAndStateButtonsActOnTheTestFighterInABattleOnly)
{
	TestFighterIndex = 2;
	for (TJarvo_Button *b : action->StateButtons)
		b->OnMouseUp();
	action->MoveButtons[3]->OnMouseUp();
	const std::vector<std::pair<std::int32_t, std::uint8_t>> states { { 2, 0 }, { 2, 1 }, { 2, 2 }, { 2, 3 }, { 2, 4 },
		{ 2, 5 }, { 2, 6 }, { 2, 7 } };
	// The eight buttons give states 0 to 7 in their own order, all for fighter 2, the index set
	// directly above.
	EXPECT_EQ(host.states, states);
	EXPECT_EQ(host.styles.at(2), 3);
	// From here the presses must leave no trace. No pose was pressed during the battle, so an
	// empty action map proves that "Go" did nothing, while states and styles are compared with
	// what the battle part left.
	host.battle = false;
	action->StateButtons[2]->OnMouseUp();
	PoseButton("Go").OnMouseUp();
	action->MoveButtons[1]->OnMouseUp();
	EXPECT_EQ(host.states.size(), states.size());
	EXPECT_EQ(host.styles.at(2), 3);
	EXPECT_TRUE(host.actions.empty());
	// The slot buttons still work outside a battle.
	action->SlotButtons[0]->OnMouseUp();
	EXPECT_EQ(TestFighterIndex, 0);
}

TEST_F(FightLists, LocalBattleEndHidesTheListsAnotherFightersDoesNot)
{
	net::ReceiveDispatcher dispatcher;
	RegisterFightTestReceive(dispatcher.Registry());
	// The third byte is the id of the fighter who leaves: 1 is the local fighter here, 9 another
	// one. The cast is needed because braces refuse a narrowing from uint8_t to char.
	const auto leave = [&](std::uint8_t id) { Receive(dispatcher, std::string { 11, 0, static_cast<char>(id), 0, 0, 0, 0, 0 }); };
	// The casts give the list one element type, which the loop needs to deduce it. The windows are
	// shown first so that hiding them can be observed.
	for (TJarvo_Form *w : { static_cast<TJarvo_Form *>(pose.get()), static_cast<TJarvo_Form *>(action.get()),
	         static_cast<TJarvo_Form *>(skills.get()) })
		w->Show();
	leave(9);
	EXPECT_TRUE(pose->Visible && action->Visible && skills->Visible);
	leave(1);
	EXPECT_FALSE(pose->Visible || action->Visible || skills->Visible);
}

// Runs without the fake host fixture, as closing a menu is all that a press is expected to do.
TEST(FightMenus, EveryButtonOnlyClosesItsMenu)
{
	THobra_FightPlayerMenu player;
	THobra_FightEnemyMenu enemy;
	for (TJarvo_Button *b : player.Buttons) {
		// Shown again before each press, because the previous button has just hidden the menu and
		// a dead button would otherwise pass.
		player.SetVisible(true);
		b->OnMouseUp();
		EXPECT_FALSE(player.Visible) << b->Caption;
	}
	for (TJarvo_Button *b : enemy.Buttons) {
		enemy.SetVisible(true);
		b->OnMouseUp();
		EXPECT_FALSE(enemy.Visible) << b->Caption;
	}
}

TEST_F(FightLists, PlayerMenuKeepsItsFirstButtonUnderThePointer)
{
	THobra_FightPlayerMenu menu;
	host.pointerX = 300;
	host.pointerY = 200;
	menu.Draw();
	// The menu opens 17 left of and 17 above the pointer: 300 - 17 = 283 and 200 - 17 = 183. The
	// last check needs the pointer's offset of 17 to lie within the width of "Wear".
	EXPECT_EQ(menu.Left, 283);
	EXPECT_EQ(menu.Top, 183);
	EXPECT_TRUE(menu.Visible);
	const TJarvo_Button &wear = *menu.Buttons[0];
	EXPECT_EQ(wear.Caption, "Wear");
	EXPECT_TRUE(host.pointerX - menu.Left >= wear.Left && host.pointerX - menu.Left < wear.Left + wear.Width);
}

// ---- Skill animation and sound lists.

TEST_F(FightLists, SkillEntriesSetTheActingFightersSkillAndPlaySlotZero)
{
	struct Case {
		std::uint32_t entry;
		std::int32_t acting;
		std::uint16_t chosen; // what the acting fighter holds afterwards
	};
	// An unknown entry first writes the initial 0; later ones keep the last skill.
	const Case cases[] = { { 14, 4, 0 }, { 2, 4, 10001 }, { 9, 4, 11080 }, { 21, 4, 10001 }, { 51, 4, 10001 },
		{ 97, 4, 10001 } };
	host.acting = 4;
	for (const Case &c : cases) {
		skills->PlayEntry(c.entry);
		EXPECT_EQ(host.chosen.at(c.acting), c.chosen) << c.entry;
		// Slot 0 is the one that plays, with the skill it holds itself. Fighter 4 took the new
		// skill, so the last value stays 0 whatever the entry.
		EXPECT_EQ(host.played.back(), (FakeFightTestHost::Played { 0, 1, 0 })) << c.entry;
	}
	EXPECT_EQ(skills->SkillNo, 10001u);
}

TEST_F(FightLists, WithoutAnActingFighterNoSkillChangesAndOutsideABattleNothingPlays)
{
	// With nobody acting, the entry still updates SkillNo and still plays, but no fighter receives
	// the skill.
	skills->PlayEntry(46);
	EXPECT_TRUE(host.chosen.empty());
	EXPECT_EQ(host.played.size(), 1u);
	EXPECT_EQ(skills->SkillNo, 50001u);
	host.acting = 0;
	skills->PlayEntry(30);
	EXPECT_EQ(host.played.back(), (FakeFightTestHost::Played { 0, 1, 13001 })); // slot 0 acting plays the new skill
	// Outside a battle both calls must do nothing: the play count stays at the two from before,
	// and the shake stays off.
	host.battle = false;
	skills->PlayEntry(2);
	skills->ToggleShake();
	EXPECT_EQ(host.played.size(), 2u);
	EXPECT_FALSE(host.shaking);
}

TEST_F(FightLists, QuakeTwiceLeavesTheShakeAsItWas)
{
	TJarvo_Button *quake = nullptr;
	for (TJarvo_Button *b : skills->EntryButtons)
		if (b->Caption == "quake") quake = b;
	// Stops the test if the caption is not found, since the pointer is used right below.
	ASSERT_NE(quake, nullptr);
	EXPECT_EQ(quake->Tag, 0);
	quake->OnMouseUp();
	EXPECT_TRUE(host.shaking);
	quake->OnMouseUp();
	EXPECT_FALSE(host.shaking);
	// The 96 include "quake" itself, so this is not the number of skill rows.
	EXPECT_EQ(skills->EntryButtons.size(), 96u);
}

TEST(SkillEntries, TableRowsAndGaps)
{
	struct Case {
		std::uint32_t entry;
		std::optional<std::uint16_t> skill;
	};
	// Entries 2 and 21 share one skill, so the table cannot be reversed. A gap must come back as
	// an empty optional; a skill number of 0 would not compare equal to it.
	for (const Case &c : { Case { 2, 10001 }, Case { 21, 10001 }, Case { 9, 11080 }, Case { 46, 50001 },
	         Case { 96, 20014 }, Case { 1, 11014 }, Case { 0, std::nullopt }, Case { 14, std::nullopt },
	         Case { 51, std::nullopt }, Case { 97, std::nullopt } })
		EXPECT_EQ(SkillOfEntry(c.entry), c.skill) << c.entry;
	// The scan runs past the last row to catch stray ones. 94 agrees with entries 1 to 96 less the
	// gaps at 14 and 51.
	int rows = 0;
	for (std::uint32_t e = 0; e <= 100; ++e)
		rows += SkillOfEntry(e).has_value() ? 1 : 0;
	EXPECT_EQ(rows, 94);
}

TEST_F(FightTestTest, SoundEntriesPlayTheirFilesWithTheSwappedPair)
{
	THobra_SoundListMenu sounds;
	struct Case {
		std::uint32_t entry;
		const char *file; // nullptr: nothing plays
	};
	// Entries 71, 72, 73 and 81 give files 4, 2, 3 and 1: a plain countdown would be 4, 3, 2, 1,
	// so 72 and 73 are the swapped pair. Entry 12 is a gap between used numbers.
	for (const Case &c : { Case { 11, "sound\\WB0020.wav" }, Case { 71, "sound\\WB0004.wav" },
	         Case { 72, "sound\\WB0002.wav" }, Case { 73, "sound\\WB0003.wav" }, Case { 81, "sound\\WB0001.wav" },
	         Case { 12, nullptr }, Case { 0, nullptr } }) {
		host.sounds.clear();
		sounds.PlayEntry(c.entry);
		EXPECT_EQ(host.sounds, c.file != nullptr ? Lines { c.file } : Lines {}) << c.entry;
	}
	// Each button plays its own entry, in or out of a battle.
	host.battle = false;
	host.sounds.clear();
	// The handler takes the entry as an argument, so the button's own Tag is passed to it. Index
	// 17 then plays the file of entry 72.
	for (TJarvo_Button *b : sounds.Buttons)
		b->OnMouseUpTag(b->Tag);
	EXPECT_EQ(host.sounds.size(), 20u);
	EXPECT_EQ(host.sounds[17], "sound\\WB0002.wav");
}

TEST_F(FightTestTest, OpenerKeysNeedTheDeveloperRule)
{
	TFightForm1 panel;
	EXPECT_TRUE(FightTestOpenerKey(platform::VK_F9, platform::ssAlt));
	EXPECT_TRUE(panel.Visible);
	// The key must match together with its modifier: F9 with Ctrl is not taken. A refused key
	// leaves the open panel as it is, as the last line confirms.
	EXPECT_FALSE(FightTestOpenerKey(platform::VK_F9, platform::ssCtrl));
	host.developer = false;
	EXPECT_FALSE(FightTestOpenerKey(platform::VK_F9, platform::ssAlt));
	EXPECT_TRUE(panel.Visible);
}

// ---- Item request window, item pair results and the item list.

TEST(ItemPair, PackingKeepsOnlyValuesFromMinusSevenToSeven)
{
	// Each value takes four bits, the first in the high half: the top bit is the sign and the
	// other three the size. So 3 is 3 and -2 is 8 + 2 = A, giving 0x3A; -7 is F. A value out of
	// range becomes 0, as 9 and -8 do.
	struct Case {
		std::int32_t first, second;
		std::uint8_t packed;
	};
	for (const Case &c : { Case { 3, -2, 0x3A }, Case { -7, 7, 0xF7 }, Case { 0, 0, 0 }, Case { 9, -8, 0 } })
		EXPECT_EQ(THobra_DebugGetItem::PackPair(c.first, c.second), c.packed) << c.first << " " << c.second;
}

class DebugItem : public FightTestTest {
protected:
	void SetUp() override
	{
		FightTestTest::SetUp();
		window = std::make_unique<THobra_DebugGetItem>();
		// The handlers go into the member dispatcher once the window exists; the dispatcher
		// outlasts the window, which TearDown destroys first.
		RegisterFightTestReceive(dispatcher.Registry());
	}
	void TearDown() override
	{
		window.reset();
		FightTestTest::TearDown();
	}
	std::unique_ptr<THobra_DebugGetItem> window;
	net::ReceiveDispatcher dispatcher;
};

TEST_F(DebugItem, RequestsCarryTheFieldsAndTheFlagOfTheButton)
{
	window->ConfirmButton->OnMouseUp();
	window->NoStackButton->OnMouseUp();
	// The numbers are little-endian 16-bit values: 18 27 is 0x2718 = 10008 and 01 00 is 1, both
	// from the fields as created. The last pair is the flag, 0 for the first button and 1 for the
	// second.
	EXPECT_EQ(host.sent, (Lines { "17 04 18 27 01 00 00 00", "17 04 18 27 01 00 01 00" }));
	host.sent.clear();
	// A field that is not a number from 0 to 65535 sends nothing; the flag is already set.
	for (const char *text : { "65536", "abc", "", "-1" }) {
		window->ItemEdit->SetText(text);
		window->ConfirmButton->OnMouseUp();
	}
	EXPECT_TRUE(host.sent.empty());
	// The last request sent carried flag 1, so 0 here shows that the confirm button sets the flag
	// before the field is checked.
	EXPECT_EQ(window->StackFlag, 0);
	EXPECT_EQ(window->CountEdit->CharFilter, 1);
}

TEST_F(DebugItem, PairResultSetsTheSlotsPairWithANoticeAndASound)
{
	host.bag = { { 5, 30001 }, { 0, 30001 } };
	host.names = { { 30001, "Herb" } };
	struct Case {
		std::uint8_t slot, pair;
		const char *notice;
	};
	// The notice unpacks the byte by halves: in 0xA3, A is the sign bit plus 2, so -2, and 3 is 3.
	// 0x80 is a sign without a size and prints as 0. Slot 9 holds nothing, so its name is empty,
	// yet the pair is still stored.
	for (const Case &c : { Case { 5, 0xA3, "[ Herb ]  -2  3 1000" }, Case { 5, 0x80, "[ Herb ]  0  0 1000" },
	         Case { 5, 0x7F, "[ Herb ]  7  -7 1000" }, Case { 0, 0x11, "[ Herb ]  1  1 1000" },
	         Case { 9, 0x22, "[  ]  2  2 1000" } }) {
		host.notices.clear();
		host.sounds.clear();
		Receive(dispatcher, std::string { 23, 82, static_cast<char>(c.slot), static_cast<char>(c.pair) });
		EXPECT_EQ(host.pairs.at(c.slot), c.pair) << c.notice;
		EXPECT_EQ(host.notices, (Lines { c.notice }));
		EXPECT_EQ(host.sounds, (Lines { "sound\\SEB0300.wav" }));
	}
}

TEST_F(DebugItem, PairResultForSlotFiftyOneOrAShortBodyChangesNothing)
{
	// One slot beyond the range, one body without the pair and one without slot or pair. A failure
	// does not stop the dispatcher, so all three are counted.
	for (const std::string &body : { std::string { 23, 82, 51, 0x11 }, std::string { 23, 82, 5 }, std::string { 23, 82 } })
		Receive(dispatcher, body);
	EXPECT_EQ(dispatcher.FailedCount(), 3u); // each noted as a failing handler
	EXPECT_TRUE(host.pairs.empty());
	EXPECT_TRUE(host.notices.empty());
	EXPECT_TRUE(host.sounds.empty());
}

TEST_F(FightTestTest, ItemListRowDropsOnePieceOfItsInventorySlot)
{
	THobra_ThingMenu menu;
	// The keys are slots: 30001 lies in slot 7, while 30002 lies in slot 60, which the drop does
	// not search.
	host.bag = { { 7, 30001 }, { 60, 30002 } };
	menu.ItemNos[0] = 30001;
	menu.ItemNos[1] = 30002; // only in an item bag
	menu.ItemNos[2] = 0;
	menu.ItemNos[3] = 30003; // not held
	// Row 0 comes twice to show one drop per call, hence 7 twice. The others give nothing: a
	// bag-only item, an empty row, an item not held, and row numbers past either end.
	for (std::int32_t row : { 0, 0, 1, 2, 3, 51, -1 })
		menu.DropListItem(row);
	EXPECT_EQ(host.dropped, (std::vector<std::int32_t> { 7, 7 }));
	menu.Show();
	menu.TurnOffButton->OnMouseUp();
	EXPECT_FALSE(menu.Visible);
	EXPECT_EQ(menu.TurnOffButton->Left, 45);
}

} // namespace
} // namespace orvel::test

// The battle command bar on a fake battle: the auto-mode entries, the team frames, the
// per-frame visibility rules and the button gates, both layouts with the opening curve on
// the fake clock, dragging, the layout file, and the move-way menus' choices.
#include <optional>

#include <gtest/gtest.h>

#include "FakeCommandWorld.h"
#include "battle/FieldMoveWay.h"
#include "battle/Wenki_FightTeamHead.h"
#include "battle/Zello_BattleMainForm.h"
#include "battle/Zello_BattleSkillForm.h"
#include "data/MethodBtnFile.h"
#include "support/LogCapture.h"
#include "support/NeutralBattleHosts.h"
#include "support/TempDir.h"
#include "ui/UiTestKit.h"

namespace orvel {
namespace {

// The four windows share one handler and one fake battle. The world and its scope are members, so
// they are in place before the constructor body makes the windows; the raw pointers are kept for
// the tests to reach them.
class CommandBarTest : public uitest::UiFrameTest {
protected:
	CommandBarTest()
	{
		handler.AddWindow(bar = new TZello_BattleMainForm());
		handler.AddWindow(skills = new TZello_BattleSkillForm());
		handler.AddWindow(playerMenu = new TFieldPlayerMoveWay());
		handler.AddWindow(petMenu = new TFieldPetMoveWay());
	}
	// The bar opened for the acting fighter, every button placed at its home.
	void OpenSettled(std::int32_t Slot)
	{
		// The acting fighter has to be set first, because the bar refuses to open for a slot that
		// is not acting.
		world.acting = Slot;
		bar->ShowFighterCommands(Slot);
		// 250 ms is past the 200 ms of the opening curve, so the first pass already puts the
		// buttons at their ends.
		world.now += 250;
		for (int frame = 0; frame < 3; ++frame) // the curve's end, its settling, a settled pass
			bar->PlaceCommandButtons();
	}
	// Hides the base class's At(x, y), which reads a pixel; tests that want the pixel name
	// UiFrameTest in full.
	TPoint At(std::int32_t N) const { return { bar->Buttons[N]->Left, bar->Buttons[N]->Top }; }

	test::FakeCommandWorld world;
	test::ScopedCommandWorld scope { world };
	TZello_BattleMainForm *bar = nullptr;
	TZello_BattleSkillForm *skills = nullptr;
	TFieldPlayerMoveWay *playerMenu = nullptr;
	TFieldPetMoveWay *petMenu = nullptr;
};

TEST_F(CommandBarTest, AutoModeEntriesFollowTheFighterKinds)
{
	// The mode given depends on the auto-fight option at the time of the call: 3 while it is off,
	// 5 once it is on. Entry 1 was set before the switch and still reads 3 further down.
	bar->ApplyAutoMode(1, 0);
	EXPECT_EQ(bar->Entries[1].AutoMode, 3);
	world.autoFight = true;
	bar->ApplyAutoMode(4, 0);
	EXPECT_EQ(bar->Entries[2].AutoMode, 5);
	bar->ApplyAutoMode(24, 7); // an extra partner takes the first free entry
	EXPECT_EQ(bar->Entries[3].PartnerNo, 7);
	EXPECT_EQ(bar->Entries[3].AutoMode, 5);
	bar->ApplyAutoMode(24, 9); // not among the extra partners
	EXPECT_EQ(bar->FindFighterEntry(24, 9), 0);

	// A clone reports its main fighter's mode, but has no settings of its own.
	EXPECT_EQ(bar->IsFighterOnAuto(5), 3);
	EXPECT_EQ(bar->GetFighterAutoSetting(5, 1), 0u);
	world.cloneHasMain = false;
	EXPECT_EQ(bar->IsFighterOnAuto(5), 0);

	// The lock's 42 comes back through selector 3 and the option's 2 through selector 5, while
	// selector 1 is the entry's mode, still 3.
	bar->SetEntryLock(1, 0, 42, true);
	bar->SetEntryAutoOption(1, 0, 2);
	const std::uint32_t settings[] = { 3, 1, 42, 1, 2, 0 };
	for (std::int32_t selector = 1; selector <= 6; ++selector)
		EXPECT_EQ(bar->GetFighterAutoSetting(1, selector), settings[selector - 1]) << selector;
	EXPECT_EQ(bar->GetFighterAutoSetting(0, 1), 0u);
	EXPECT_EQ(bar->GetFighterAutoSetting(101, 1), 0u);
}

TEST_F(CommandBarTest, ATenthExtraPartnerFindsNoEntry)
{
	// All ten numbers are known to the battle, so the tenth is refused for want of room and not as
	// a stranger. Extra partners use entries 3 to 11, which is nine places: number 1 takes entry 3
	// and number 9 takes entry 11.
	world.extraNumbers = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
	for (std::uint8_t no = 1; no <= 9; ++no)
		bar->ApplyAutoMode(24, no);
	bar->ApplyAutoMode(24, 10);
	EXPECT_EQ(bar->FindFighterEntry(24, 10), 0);
	EXPECT_EQ(bar->Entries[11].PartnerNo, 9);
}

TEST_F(CommandBarTest, CancelButtonsTakeEntriesOffAuto)
{
	bar->ApplyAutoMode(1, 0);
	bar->ApplyAutoMode(4, 0);
	bar->ApplyAutoMode(24, 5);
	bar->SetEntryLock(24, 5, 9, false);
	// Press 2 clears entry 2 and records no code, while press 3 clears entries 1 and 3 together,
	// including the lock. The whole run ends with two codes of 5.
	bar->CancelAutoClick(2);
	EXPECT_EQ(bar->Entries[2].AutoMode, 0);
	EXPECT_TRUE(world.recordCodes.empty());
	bar->CancelAutoClick(3);
	EXPECT_EQ(bar->Entries[1].AutoMode, 0);
	EXPECT_EQ(bar->Entries[3].AutoMode, 0);
	EXPECT_EQ(bar->Entries[3].Locked, 0);
	EXPECT_EQ(bar->Entries[3].PartnerNo, 5); // the partner keeps its entry
	bar->CancelAutoClick(1);
	bar->CancelAutoClick(4);
	EXPECT_EQ(world.recordCodes, (std::vector<std::uint8_t> { 5, 5 }));
}

// Frames count from 1. With five held, a sixth replaces the last, so 60 takes the place of 50;
// removing 20 then moves the rest down to 10, 30, 40, 60 and leaves 0 in the fifth. Removing a
// slot that isn't held changes nothing.
TEST_F(CommandBarTest, TeamFramesHoldFiveAndCloseUp)
{
	for (std::int32_t s = 1; s <= 6; ++s)
		bar->AddTeamFrame(s * 10);
	EXPECT_EQ(bar->TeamFrameCount, 5);
	EXPECT_EQ(bar->TeamFrames[5], 60);
	bar->RemoveTeamFrame(99);
	EXPECT_EQ(bar->TeamFrameCount, 5);
	bar->RemoveTeamFrame(20);
	EXPECT_EQ(bar->TeamFrameCount, 4);
	EXPECT_EQ(bar->TeamFrames[2], 30);
	EXPECT_EQ(bar->TeamFrames[4], 60);
	EXPECT_EQ(bar->TeamFrames[5], 0);
}

// A fighter gets the frame, the team mate's head and the auto indicator, which takes the
// click; a watcher, even right after a fight of its own, sees none of them and its click
// on the indicator's place sends nothing.
TEST_F(CommandBarTest, AWatcherSeesNothingOfTheFrame)
{
	SolidPic("Btn_auto_s", 42, 16, uitest::Red);
	// A point near the middle of the 42 by 16 picture, which stands at (108, 103) on the bar.
	const TPoint indicator { bar->Left + 108 + 20, bar->Top + 103 + 8 };
	bar->AddTeamFrame(1);
	bar->AddTeamFrame(2);
	bar->Show();
	bar->SlideState = 3;
	// The order matters: state 4, watching, runs second on the same bar, so anything left over
	// from the fight would show.
	for (const std::uint8_t state : { 1, 4 }) {
		SCOPED_TRACE(int(state));
		const bool fighting = state != 4;
		world.battleState = state;
		world.recordCodes.clear();
		// Called in both passes, so that a missing indicator comes from the battle state and not
		// from an entry that was never put on auto.
		bar->ApplyAutoMode(1, 0);
		Frame(); // the indicator is placed after the children are painted: drawn the next frame
		world.draws.clear();
		ClearBack();
		Frame();
		EXPECT_EQ(bar->TeamHeads[1]->Visible, fighting);
		EXPECT_EQ(bar->AutoButton->Visible, fighting);
		EXPECT_EQ(world.draws.empty(), !fighting);
		EXPECT_EQ(UiFrameTest::At(indicator.X, indicator.Y) == uitest::Red, fighting);
		ClickAt(indicator.X, indicator.Y);
		EXPECT_EQ(world.recordCodes, fighting ? std::vector<std::uint8_t> { 5 } : std::vector<std::uint8_t> {});
	}
}

TEST_F(CommandBarTest, OnlyTheActingFighterOpensTheBar)
{
	world.acting = 2;
	// Fighter 2 is acting, so the call for 1 is refused: no slot is taken, and button 1 stays
	// visible as it was.
	bar->ShowFighterCommands(1);
	EXPECT_EQ(bar->CommandSlot, -1);
	EXPECT_TRUE(bar->Buttons[1]->Visible);
	bar->ShowFighterCommands(2);
	EXPECT_EQ(bar->CommandSlot, 2);
	// State 1 is the opening curve under way; PlaceCommandButtons moves it on to 3 once the
	// buttons have settled.
	EXPECT_EQ(bar->AnimState, 1);
	EXPECT_EQ(world.focused, (std::vector<std::int32_t> { 2 }));
	for (std::int32_t n = 1; n <= 14; ++n) {
		const bool shown = n == 1 || n == 4 || n == 5 || n == 6 || n == 7 || n == 12 || n == 13;
		EXPECT_EQ(bar->Buttons[n]->Visible, shown) << n;
	}
}

TEST_F(CommandBarTest, VisibilityRulesRunEachFrame)
{
	struct Case {
		const char *name;
		std::function<void(test::FakeCommandWorld &)> setUp;
		bool shown;
		int endedInput;
	};
	const Case cases[] = {
		{ "no command input", [](auto &w) { w.commandingByte = -1; }, false, 0 },
		{ "no acting fighter", [](auto &w) { w.acting = 0; }, false, 0 },
		{ "waiting", [](auto &w) { w.F(1).Waiting = true; }, false, 0 },
		{ "the other side", [](auto &w) { w.F(1).Side = 2; }, false, 1 },
		{ "choosing a target", [](auto &w) { w.F(1).ChosenSkill = 10001; }, false, 0 },
		{ "another cursor", [](auto &w) { w.cursor = 7; }, false, 0 },
		{ "commanding", [](auto &) {}, true, 0 },
	};
	// Each case gets a battle of its own with one thing changed, while the bar is shared. The
	// buttons are hidden first, so a visible button 1 can only come from the rules.
	for (const Case &c : cases) {
		test::FakeCommandWorld w;
		test::ScopedCommandWorld s { w };
		bar->ShowCommandButtons(false);
		c.setUp(w);
		bar->RunVisibilityRules();
		EXPECT_EQ(bar->Buttons[1]->Visible, c.shown) << c.name;
		// Of these cases only a fighter of the other side ends the command input; the rest merely
		// hide the buttons.
		EXPECT_EQ(w.endedInput, c.endedInput) << c.name;
		// Without command input the rules also drop the acting fighter, from the world's own slot
		// to 0.
		if (std::string(c.name) == "no command input") {
			EXPECT_EQ(w.acting, 0);
		}
	}
}

TEST_F(CommandBarTest, AutoPlayWithTheAutoFightOptionPressesTheAutoButton)
{
	for (const bool option : { false, true }) {
		// The entries are emptied before each pass, so the mode read below was set in that pass.
		// With the option off the entry stays at 0 and the buttons simply show.
		bar->ClearEntries();
		world.autoPlay = true;
		world.autoFight = option;
		bar->RunVisibilityRules();
		EXPECT_TRUE(bar->Buttons[1]->Visible);
		EXPECT_EQ(bar->Entries[1].AutoMode, option ? 5 : 0) << option;
		EXPECT_EQ(bar->Entries[1].AutoOption, option ? 2 : 0) << option;
		// The automatic press goes straight to the entry; it does not open the menu that a click
		// on button 5 brings up.
		EXPECT_FALSE(playerMenu->Visible);
	}
}

TEST_F(CommandBarTest, ButtonsOfAnotherShownFighterAreGatedBySide)
{
	// Whether a press of button n reached its command while the bar shows a fighter of
	// side 1 or 2 other than the acting one.
	struct Case {
		std::int32_t shown, n;
		bool runs;
	};
	const Case cases[] = { { 3, 1, false }, { 3, 2, false }, { 3, 6, false }, { 3, 7, true }, { 6, 1, false },
		{ 6, 2, true }, { 6, 3, false }, { 6, 6, true }, { 6, 7, true } };
	for (const Case &c : cases) {
		// The bar is opened for fighter 1 and then pointed at the other slot by hand, since
		// ShowFighterCommands would refuse a fighter that isn't acting.
		OpenSettled(1);
		bar->CommandSlot = c.shown;
		skills->Hide();
		world.chosen.clear();
		world.moveRanges.clear();
		bar->CommandButtonClick(c.n);
		// A command that got through leaves one of three traces: a chosen skill, a move range or
		// the open skill window. All three are cleared before the press, so a trace of an earlier
		// case cannot count.
		const bool ran = !world.chosen.empty() || !world.moveRanges.empty() || skills->Visible;
		EXPECT_EQ(ran, c.runs) << "side " << int(world.F(c.shown).Side) << " button " << c.n;
	}
}

TEST_F(CommandBarTest, ButtonCommandsAndTheirRefusals)
{
	OpenSettled(1);
	bar->CommandButtonClick(1);
	EXPECT_EQ(world.chosen, (std::vector<std::uint16_t> { 60021 }));
	EXPECT_EQ(world.commands, (std::vector<std::int32_t> { 1 }));

	// Cleared so that a skill chosen by button 1 cannot be what stops the presses below.
	world.F(1).ChosenSkill = 0;
	// Protecting the fighter's own column puts it in the safe area, where buttons 7 and 12 each
	// give a notice and do nothing else.
	world.protectedColumn = world.F(1).CellX;
	bar->CommandButtonClick(7);
	bar->CommandButtonClick(12);
	EXPECT_FALSE(skills->Visible);
	ASSERT_EQ(world.notices.size(), 2u);
	EXPECT_EQ(world.notices[0], (std::pair<std::string, std::uint32_t> { "Can't atk, safe area", 2000 }));
	bar->CommandButtonClick(6); // moving is not blocked there
	EXPECT_EQ(world.moveRanges, (std::vector<std::int32_t> { 1 }));
	EXPECT_EQ(world.cursor, 7);

	world.moveRanges.clear();
	world.noMove = true;
	// Showing the commands again is what picks up the move ban here: button 6 takes its other
	// picture, and its press opens no range.
	bar->ShowFighterCommands(1);
	bar->CommandButtonClick(6);
	EXPECT_TRUE(world.moveRanges.empty());
	EXPECT_EQ(bar->Buttons[6]->PicName, "Btn_Battle_6_2");

	// -1 matches no column, which lifts the safe area so that button 12 can choose the special
	// skill.
	world.protectedColumn = -1;
	world.specialSkill = 12201;
	world.chosen.clear();
	bar->CommandButtonClick(12);
	EXPECT_EQ(world.chosen, (std::vector<std::uint16_t> { 12201 }));
	bar->CommandButtonClick(13);
	EXPECT_EQ(world.formChanged, (std::vector<std::int32_t> { 1 }));
}

TEST_F(CommandBarTest, RunAwayWhileWatchingLeavesTheBattle)
{
	// State 4 is watching. Button 3 then leaves the battle even with no acting fighter, so this
	// path must not depend on one.
	world.battleState = 4;
	world.acting = 0;
	bar->CommandButtonClick(3);
	EXPECT_EQ(world.leaveWatching, 1);
	world.battleState = 2;
	// While the battle is on hold the same button only counts a hold tick; no run-away skill is
	// chosen.
	world.hold = true;
	world.acting = 1;
	bar->CommandSlot = 1;
	bar->CommandButtonClick(3);
	EXPECT_EQ(world.holdTicks, 1);
	EXPECT_TRUE(world.chosen.empty());
}

TEST_F(CommandBarTest, TheAutoButtonOpensTheFightersMoveWayMenu)
{
	OpenSettled(1);
	// Button 5 picks the menu by the fighter shown: slot 1 gets the player's and slot 3 the pet's,
	// and the player's is closed by then. Opening a menu hides the command buttons.
	bar->CommandButtonClick(5);
	EXPECT_TRUE(playerMenu->Visible);
	EXPECT_EQ(playerMenu->FighterSlot, 1);
	EXPECT_FALSE(bar->Buttons[1]->Visible);
	OpenSettled(3);
	bar->CommandButtonClick(5);
	EXPECT_FALSE(playerMenu->Visible);
	EXPECT_TRUE(petMenu->Visible);
	EXPECT_EQ(petMenu->FighterSlot, 3);
	world.F(3).Acted = true;
	// Hidden first, so that a menu still closed after the press shows that a fighter that has
	// acted is refused.
	petMenu->Hide();
	bar->CommandButtonClick(5);
	EXPECT_FALSE(petMenu->Visible);
}

TEST_F(CommandBarTest, BothLayoutsPlaceTheButtonsAtTheirHomes)
{
	SolidPic("Btn_Battle_1_1", 38, 26 * 3, uitest::Red);
	struct Case {
		std::uint8_t mode;
		std::int32_t n;
		TPoint at;
	};
	// The fighter's anchor is (300, 200).
	const Case cases[] = { { 1, 1, { 378, 216 } }, { 1, 7, { 264, 216 } }, { 1, 13, { 150, 216 } },
		{ 1, 8, { 279, 74 } }, { 2, 1, { 549, 500 } }, { 2, 6, { 435, 500 } }, { 2, 8, { 305, 74 } },
		{ 2, 9, { 254, 74 } } };
	for (const Case &c : cases) {
		// Layout 1 hangs its buttons on the fighter: button 1 is at (300 + 78, 200 + 16). Layout 2
		// keeps buttons 1 and 6 in a row at y 500 instead, and only this layout carries the drag
		// hint.
		bar->BuildCommandBar(c.mode);
		// Back to no shown fighter, so that each layout is opened from the start and not from the
		// last case's slot.
		bar->CommandSlot = -1;
		OpenSettled(1);
		EXPECT_EQ(bar->AnimState, 3);
		EXPECT_EQ(At(c.n), c.at) << "mode " << int(c.mode) << " button " << c.n;
		EXPECT_EQ(bar->Buttons[c.n]->Hint, c.mode == 1 ? "" : "RMB to drag");
	}
	// Drawn where it was placed, through the picture cache.
	bar->BuildCommandBar(2);
	bar->CommandSlot = -1;
	OpenSettled(1);
	bar->Show();
	ClearBack();
	Frame();
	// Button 1 stands at (549, 500) in layout 2, so this point lies 11 and 10 pixels inside its
	// picture.
	EXPECT_EQ(uitest::UiFrameTest::At(560, 510), uitest::Red);
}

TEST_F(CommandBarTest, TheOpeningCurveRunsTwoHundredMilliseconds)
{
	world.acting = 1;
	bar->ShowFighterCommands(1);
	// The hub is where button 1 stands, and the other buttons fly out from it; button 2 ends at
	// (338, 111).
	const TPoint hub { 300 + 78, 200 + 16 }, home { 300 + 38, 200 - 89 };
	bar->PlaceCommandButtons();
	EXPECT_EQ(At(2), hub);
	world.now += 100;
	bar->PlaceCommandButtons();
	const TPoint mid = At(2);
	EXPECT_NE(mid, hub);
	EXPECT_NE(mid, home);
	EXPECT_LT(mid.Y, hub.Y);
	world.now += 100;
	bar->PlaceCommandButtons();
	EXPECT_EQ(At(2), home);
	// Reaching the end at 200 ms does not finish the opening by itself, so callers need one more
	// pass before state 3.
	EXPECT_EQ(bar->AnimState, 1);
	bar->PlaceCommandButtons(); // the first frame without change settles it
	EXPECT_EQ(bar->AnimState, 3);
	// With no fighter shown no button moves.
	bar->CommandSlot = 0;
	// A place no layout would give, so a pass that still moved the button would be noticed.
	bar->Buttons[2]->Left = 1;
	bar->PlaceCommandButtons();
	EXPECT_EQ(bar->Buttons[2]->Left, 1);
}

TEST_F(CommandBarTest, ButtonsDragOnlyInTheBottomRowLayout)
{
	bar->BuildCommandBar(1);
	bar->ButtonRightMouseDown(4);
	EXPECT_EQ(bar->DragButtonNo, 0);
	bar->BuildCommandBar(2);
	// Even in layout 2 button 8 cannot be dragged; it stays out of the bottom row.
	bar->ButtonRightMouseDown(8);
	EXPECT_EQ(bar->DragButtonNo, 0);
	bar->ButtonRightMouseDown(4);
	bar->DragButton(100, 200);
	// The button is centred on the pointer: a 38 by 26 button dragged to (100, 200) gets its
	// corner at (100 - 19, 200 - 13).
	EXPECT_EQ(bar->HomePos[4], (TPoint { 81, 187 }));
	// A drag clears the curve's control points of all 14 buttons, not just of the one that moved.
	for (std::int32_t n = 1; n <= 14; ++n)
		EXPECT_EQ(bar->ControlPos[n], TPoint {}) << n;
	OpenSettled(1);
	EXPECT_EQ(At(4), (TPoint { 81, 187 }));
	bar->ButtonRightMouseUp();
	// After the release there is no dragged button, so this move leaves the home as it was.
	bar->DragButton(300, 300);
	EXPECT_EQ(bar->HomePos[4], (TPoint { 81, 187 }));
}

TEST_F(CommandBarTest, TheLayoutFileSetsModeHomesAndOption)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	MethodBtnLayout layout;
	layout.Mode = 2;
	// The points are layout 1's defaults although the mode is 2, since those are the points the
	// loader compares with before it keeps the control points.
	for (std::size_t i = 0; i < 14; ++i)
		layout.Points[i] = { DefaultHomePoint(1, static_cast<std::int32_t>(i + 1)).X,
			DefaultHomePoint(1, static_cast<std::int32_t>(i + 1)).Y };
	layout.Option = 1;
	const std::string defaults = EncodeMethodBtn(layout);
	ASSERT_EQ(defaults.size(), MethodBtnFileSize);

	struct Case {
		const char *name;
		std::string bytes;
		bool controlsKept;
		TPoint home1;
		std::optional<bool> option; // handed to the method window, when the file holds it
		std::string logged; // the damaged-file line, when one is due
	};
	std::string moved = defaults;
	// Byte 0 is the mode and each point takes 8 bytes from byte 1 on, so 1 + 14 * 8 + 1 for the
	// option gives 114. A cut at 13 leaves one whole point and half of the next; a cut at 17
	// leaves exactly two.
	moved[1] = 5; // button 1's x
	const std::string file = "user\\" + std::to_string(test::kPlayerId) + "MethodBtn";
	const std::string damaged = "saved file " + file + " is damaged: ";
	const Case cases[] = {
		{ "equal to the defaults", defaults, true, { 78, 16 }, true, "" },
		{ "one point moved", moved, false, { 5, 16 }, true, "" },
		{ "short inside a point", moved.substr(0, 13), false, { 5, 16 }, std::nullopt,
		    damaged + "13 of 114 bytes, kept the mode and 1 of 14 points, the defaults after" },
		{ "short after a point", moved.substr(0, 17), false, { 5, 16 }, std::nullopt,
		    damaged + "17 of 114 bytes, kept the mode and 2 of 14 points, the defaults after" },
	};
	struct OptionPorts final : test::NeutralCommandPorts {
		std::optional<bool> saved;
		void SetSavedMethodOption(bool Option) override { saved = Option; }
	} ports;
	SetCommandPorts(&ports);
	for (const Case &c : cases) {
		// Emptied for each case, so a file too short to hold the option is seen to hand nothing
		// over, not even a default.
		ports.saved.reset();
		dir.Write("user/" + std::to_string(test::kPlayerId) + "MethodBtn", c.bytes);
		test::LogCapture log;
		bar->LoadButtonLayout(test::kPlayerId);
		EXPECT_EQ(bar->BarMode, 2) << c.name;
		EXPECT_EQ(bar->HomePos[1], c.home1) << c.name;
		// Button 2's control point stands for them all: it is not zero while the curve is kept,
		// and a single moved home is enough to drop it.
		EXPECT_EQ(bar->ControlPos[2] != TPoint {}, c.controlsKept) << c.name;
		EXPECT_EQ(ports.saved, c.option) << c.name;
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(c.logged)) << c.name;
	}
	// The ports are a local of this test and have to be taken out before it ends; the load of the
	// missing file runs without them.
	SetCommandPorts(nullptr);
	std::filesystem::remove(dir.Path() / "user" / (std::to_string(test::kPlayerId) + "MethodBtn"));
	test::LogCapture log;
	bar->LoadButtonLayout(test::kPlayerId);
	EXPECT_EQ(bar->BarMode, 1);
	EXPECT_TRUE(log.Take().empty()); // a missing file is a first start
}

TEST_F(CommandBarTest, MoveWayMenusSetTheFightersWay)
{
	OpenSettled(1);
	// The slot is set again before each choice because a choice puts it back to 0, as the pet
	// menu's check below shows.
	playerMenu->FighterSlot = 1;
	playerMenu->MenuClick(1); // normal auto: the way stays, 5/18 with 4
	EXPECT_EQ(world.F(1).MoveWay, 0);
	EXPECT_EQ(bar->Entries[1].AutoMode, 3);
	playerMenu->FighterSlot = 1;
	playerMenu->MenuClick(2);
	EXPECT_EQ(world.F(1).MoveWay, 2);
	playerMenu->FighterSlot = 1;
	playerMenu->MenuClick(4);
	EXPECT_TRUE(world.allAuto);
	// Each of the three choices so far recorded one code 4 and played one voice, whichever way was
	// chosen.
	EXPECT_EQ(world.recordCodes, (std::vector<std::uint8_t> { 4, 4, 4 }));
	EXPECT_EQ(world.voices, std::vector<std::string>(3, "1001_bt21.ogg"));
	playerMenu->FighterSlot = 1;
	playerMenu->MenuClick(6); // cancel: no voice
	EXPECT_EQ(world.voices.size(), 3u);
	EXPECT_FALSE(playerMenu->Visible);

	petMenu->FighterSlot = 3;
	petMenu->Show();
	petMenu->MenuClick(3);
	EXPECT_EQ(world.F(3).MoveWay, 3);
	EXPECT_EQ(bar->Entries[3].PartnerNo, 5);
	EXPECT_EQ(petMenu->FighterSlot, 0);
	petMenu->FighterSlot = 2;
	// Item 4 means something else in the pet's menu: it turns on the target lock and resets the
	// cursor, where the player's item 4 puts all on auto.
	petMenu->MenuClick(4);
	EXPECT_TRUE(world.targetLock);
	EXPECT_EQ(world.cursor, 0);

	world.field = false; // without a field a click only hides the menu
	playerMenu->FighterSlot = 1;
	playerMenu->Show();
	playerMenu->MenuClick(1);
	EXPECT_FALSE(playerMenu->Visible);
	// Still the three codes from the player's menu: the cancel, both pet choices and the click
	// without a field added none.
	EXPECT_EQ(world.recordCodes.size(), 3u);
	// "Btn_AllAuto" stands at the top.
	for (const TJarvo_GrBasic *child : playerMenu->Children)
		if (child->Tag == 4 || child->Tag == 1) {
			EXPECT_EQ(child->Top, child->Tag == 4 ? 0 : 24);
		}
}

} // namespace
} // namespace orvel

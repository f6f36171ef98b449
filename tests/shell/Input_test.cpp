// Main window input with injected platform events: the gates of a mouse press in their
// order (each case stops at its target and nothing after it runs), the release of a right
// click in battle, the hot keys and the key table, typed characters finding a text box,
// the wheel's zoom, and keyboard walking.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "BattleFieldTestSupport.h"
#include "WorldTestSupport.h"
#include "actors/Fivra_TrafficManage.h"
#include "actors/MovingHost.h"
#include "battle/FightFieldParts.h"
#include "battle/TFightManage.h"
#include "features/events/Yorva_AVG.h"
#include "features/skills/Zello_SkillForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/PlayerMenus.h"
#include "hud/TalkMsgForm.h"
#include "items/Kestu_GdThing.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_UtensilManage.h"
#include "platform/Keys.h"
#include "shell/CharacterStart.h"
#include "shell/FrameEffects.h"
#include "shell/ItemShell.h"
#include "shell/MovingShell.h"
#include "shell/ShellBattleField.h"
#include "shell/ShellHelpers.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "features/housing/HousingHost.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialHost.h"
#include "features/village/Yorva_Village.h"
#include "support/FakeAvgHost.h"
#include "support/FixtureEventDoor.h"
#include "support/NeutralSocialHost.h"
#include "support/SportProbe.h"
#include "support/NeutralMovingHost.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Memo.h"
#include "world/Kestu_Map.h"
#include "wiring/features/housing/HousingHost.h"
#include "wiring/features/village/VillageWiring.h"
#include "world/Zello_CampManage.h"

namespace orvel {
namespace {

// A running crafting order of the player's own in entry Entry.
void RunCraft(int entry) { Utensils().CraftEntries[static_cast<std::size_t>(entry)] = { 1, 0, 1001, 0, 0, 1, 0 }; }

using platform::MouseButton;

// Notes each pointer walk among the world's calls: the walk asks about the pet windows first.
class WalkWatchHost final : public orvel::test::NeutralMovingHost {
public:
	explicit WalkWatchHost(std::vector<std::string> &calls)
	    : calls_(calls)
	{
	}
	bool PetChoiceShown() const override
	{
		calls_.emplace_back("WalkToPointer");
		return false;
	}

private:
	std::vector<std::string> &calls_;
};

class InputTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		FCtrl->InGame = 1;
		LocalPlayer().Id = 77;
		SetMovingHost(&walkWatch);
	}
	void TearDown() override { SetMovingHost(nullptr); }
	// The pointer reaches the place first, as a player's hand puts it there, so the press is
	// delivered at once.
	void Press(MouseButton button, int x = 400, int y = 300)
	{
		headless.MoveMouse({ x, y });
		headless.PressMouse(button, { x, y });
		headless.GetLoop().RunPending();
		// A press at a new place waits for the frame drawn with the pointer there.
		headless.GetInput().FrameDone();
	}
	void Release(MouseButton button, int x = 400, int y = 300)
	{
		headless.ReleaseMouse(button, { x, y });
		headless.GetLoop().RunPending();
	}
	void Tap(std::uint16_t key, platform::ShiftState shift = 0)
	{
		std::uint16_t k = key;
		form->FormKeyDown(k, shift);
	}
	std::vector<std::string> Calls() const { return world.calls; }

	test::WorldRecorder world;
	WalkWatchHost walkWatch { world.calls };
};

TEST_F(InputTest, HoldingTheButtonASecondTurnsOnHoldToWalkAndItsCursor)
{
	TGormi_Cursor cursor;
	cursor.CurrentKind = 12; // the default pointer is shown
	Gormi_Cursor = &cursor;
	Press(MouseButton::Left, 120, 80);
	headless.Time().Advance(1001);
	form->InGamePass();
	Gormi_Cursor = nullptr;
	EXPECT_EQ(cursor.CurrentKind, 9);
	// The button let go, the gate still opens while hold-to-walk is on; the next press ends it.
	Release(MouseButton::Left, 120, 80);
	headless.Time().Advance(401);
	EXPECT_TRUE(fMouse->Elapsed(400));
	Press(MouseButton::Left, 120, 80);
	Release(MouseButton::Left, 120, 80);
	headless.Time().Advance(401);
	EXPECT_FALSE(fMouse->Elapsed(400));
}

// Walking into a door with events while hold-to-walk leads the player, through the client's
// own event host: the cursor takes the walk cursor while the hold is still on, then the hold
// ends, so the held pointer no longer leads the walk on past the door.
TEST_F(InputTest, ADoorWalkInEndsHoldToWalk)
{
	TGormi_Cursor cursor;
	cursor.CurrentKind = 12;
	Gormi_Cursor = &cursor;
	Press(MouseButton::Left, 120, 80);
	headless.Time().Advance(1001);
	form->InGamePass();
	ASSERT_TRUE(UiHooks().HoldToWalk());
	TEventManage events(false);
	test::AddEventDoor(events.Scene, 300, 300, 40);
	test::MarkSceneReady(1);
	LocalPlayer().MapX = LocalPlayer().MapY = 310;
	cursor.CurrentKind = 12;
	events.CheckDoors();
	Gormi_Cursor = nullptr;
	EXPECT_EQ(events.EventRunning, 1);
	EXPECT_EQ(cursor.CurrentKind, 9);
	EXPECT_FALSE(UiHooks().HoldToWalk());
	test::MarkSceneReady(0);
}

TEST_F(InputTest, APressDuringADelayedActionChangesNothing)
{
	form->LastInputTick = 5;
	form->DelayedAction = 1;
	Press(MouseButton::Left);
	EXPECT_EQ(form->LastInputTick, 5u);
	EXPECT_TRUE(world.calls.empty());
	form->DelayedAction = 0;
	Press(MouseButton::Left);
	EXPECT_EQ(form->LastInputTick, headless.Time().TickCount());
}

TEST_F(InputTest, PressGatesStopAtTheirTarget)
{
	std::unique_ptr<test::TestBattleField> field;
	test::SportProbe sport(world.calls);
	test::FakeAvgHost storyHost;
	std::unique_ptr<TAvgManage> story;
	struct Case {
		const char *name;
		std::function<void()> set;
		MouseButton button;
		const char *target; // the last record of the press (null: none of its own)
	} cases[] = {
		{ "hold flag", [] { FCtrl->HoldFlag = 1; }, MouseButton::Left, nullptr },
		{ "story scene",
		    [&] {
		        test::MarkSceneReady(1);
		        story = std::make_unique<TAvgManage>(storyHost);
		        AvgManage = story.get();
		        story->StartStory(1, 0);
		    },
		    MouseButton::Left, nullptr }, // the scene takes every click on the map
		{ "city placement",
		    [] {
		        LocalPlayer().MapNo = 61002;
		        WiredCity()->PlaceMode = 1;
		    },
		    MouseButton::Right, nullptr }, // the city takes it (its own test below)
		{ "battle target",
		    [&field] {
		        Player->FightState = 1;
		        field = std::make_unique<test::TestBattleField>();
		        if (FightManage != nullptr) FightManage->SoldierPickMode = 1;
		    },
		    MouseButton::Left, nullptr }, // the field takes it: without a robot nothing more happens
		{ "minigame", [&sport] { sport.Run(7); }, MouseButton::Left, "MinigameMouseDown" },
		{ "locked walk",
		    [this] {
		        test::MarkSceneReady(1);
		        world.Set(WorldValue::PlayerMoveLock, 1);
		    },
		    MouseButton::Left, nullptr }, // the press reaches only the chat bar, which records nothing
	};
	for (const Case &c : cases) {
		sport.manage.EndSport();
		World().Clear();
		test::InstallNeutralWorld();
		World().SetObserver([this](std::string_view name) { world.calls.emplace_back(name); });
		world.calls.clear();
		LocalPlayer().Id = 77;
		LocalPlayer().FightState = 0;
		FCtrl->HoldFlag = 0;
		c.set();
		Press(c.button);
		story.reset();
		WiredCity()->PlaceMode = 0;
		if (c.target == nullptr) {
			EXPECT_FALSE(world.Saw("PlayerWalkToPointer")) << c.name;
			EXPECT_FALSE(world.Saw("WalkToPointer")) << c.name;
			continue;
		}
		Release(c.button);
		const std::size_t at = world.At(c.target);
		ASSERT_LT(at, world.calls.size()) << c.name;
		// Nothing of the press runs after its target (the release comes after it).
		const std::vector<std::string> pressed(
		    world.calls.begin(), world.calls.begin() + static_cast<std::ptrdiff_t>(at) + 1);
		EXPECT_FALSE(std::count(pressed.begin(), pressed.end(), "WalkToPointer")) << c.name;
		EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "ClickMapEvent"), 0) << c.name;
	}
}

// On a city map the city's placement takes a press by its mode and armed item before any
// walk: a right press cancels, a click with nothing to place leaves the mode waiting.
TEST_F(InputTest, TheCityPlacementTakesThePressBeforeAWalk)
{
	struct Case {
		const char *name;
		std::uint8_t placeMode, itemMode;
		MouseButton button;
		std::uint8_t placeAfter, itemAfter;
	} cases[] = {
		{ "a placement cancelled", 1, 0, MouseButton::Right, 0, 0 },
		{ "a road click with no road", 2, 0, MouseButton::Left, 2, 0 },
		{ "a move click with nothing to move", 3, 0, MouseButton::Left, 3, 0 },
		{ "the move item cancelled", 0, 5, MouseButton::Right, 0, 0 },
		{ "the finish item on no building", 0, 6, MouseButton::Left, 0, 6 },
	};
	TStructManage *city = WiredCity();
	ASSERT_NE(city, nullptr);
	LocalPlayer().MapNo = 61002;
	test::MarkSceneReady(1);
	for (const Case &c : cases) {
		world.calls.clear();
		city->PlaceMode = c.placeMode;
		city->ItemMode = c.itemMode;
		Press(c.button);
		Release(c.button);
		EXPECT_EQ(city->PlaceMode, c.placeAfter) << c.name;
		EXPECT_EQ(city->ItemMode, c.itemAfter) << c.name;
		EXPECT_FALSE(world.Saw("WalkToPointer")) << c.name;
	}
	// Without a placement the press walks.
	city->PlaceMode = city->ItemMode = 0;
	world.calls.clear();
	Press(MouseButton::Left);
	EXPECT_TRUE(world.Saw("WalkToPointer"));
}

// The hold flag's gate drops a skill waiting for its target outside battle.
TEST_F(InputTest, TheHoldFlagDropsAPendingSkillTarget)
{
	std::unique_ptr<TZello_SkillForm> own;
	TZello_SkillForm *skills = Zello_SkillForm;
	if (skills == nullptr) skills = (own = std::make_unique<TZello_SkillForm>()).get();
	skills->PendingSkill = 10101;
	FCtrl->HoldFlag = 1;
	Press(MouseButton::Left);
	EXPECT_FALSE(skills->SkillTargetPending());
	EXPECT_FALSE(world.Saw("PlayerWalkToPointer"));
	FCtrl->HoldFlag = 0;
}

// A press on the map while the player's own order runs asks first and never walks.
TEST_F(InputTest, ACraftingPlayerIsAskedInsteadOfWalking)
{
	LocalPlayer().Id = 77;
	test::MarkSceneReady(1);
	RunCraft(1);
	Press(MouseButton::Left);
	Release(MouseButton::Left);
	EXPECT_EQ(Utensils().RequestNumber, 1);
	EXPECT_FALSE(world.Saw("PlayerWalkToPointer"));
	Utensils().ResetAll();
}

TEST_F(InputTest, AWalkingClickStartsTheArrowAtTheMapPointAndThenTheMapEvents)
{
	test::MarkSceneReady(1);
	ASSERT_NE(SceneMap(), nullptr);
	SceneMap()->SetViewPos(1000, 2000);
	Press(MouseButton::Left, 120, 80);
	EXPECT_LT(world.At("WalkToPointer"), world.At("ClickMapEvent"));
	EXPECT_EQ(ClickArrow.Active, 1);
	EXPECT_EQ(ClickArrow.X, 1120);
	EXPECT_EQ(ClickArrow.Y, 2080);
	EXPECT_EQ(fMouse->Pressed, 1);
	EXPECT_FALSE(UiHooks().HoldToWalk());
	// A battle, a follower or the quiz window each keep the map from the click.
	world.calls.clear();
	LocalPlayer().TeamState = 2;
	Press(MouseButton::Left, 120, 80);
	EXPECT_FALSE(world.Saw("WalkToPointer"));
	EXPECT_FALSE(world.Saw("ClickMapEvent"));
}

TEST_F(InputTest, VehicleStopsOnlyOnFreeCellsAndCampsComeBackToTheirOwner)
{
	LocalPlayer().VehicleState = 2;
	// The driven vehicle of bag slot 4, marked in the bag: parking it asks the server.
	InstallMovingHost(true);
	ASSERT_NE(TrafficManage, nullptr);
	LocalPlayer().DrivenBagSlot = 4;
	LocalPlayer().VehicleItem = 48010;
	Items().Lists().Bag(4).ItemId = 48010;
	Items().Lists().Bag(4).Deployed = 2;
	ASSERT_NE(SceneMap(), nullptr);
	LocalPlayer().MapX = 45;
	LocalPlayer().MapY = 61;
	SceneMap()->SetCell(45 / 20 + 1, 61 / 20 + 1, 5); // the player's own cell
	Items().Ground().GroundClicked = true;
	Press(MouseButton::Right);
	EXPECT_NE(
	    std::find(hooks.calls.begin(), hooks.calls.end(), "ShowNotice:Unable to stop here:2000"), hooks.calls.end());
	EXPECT_EQ(TrafficManage->PendingBagSlot, 0);
	EXPECT_TRUE(GroundClicked());
	SceneMap()->SetCell(45 / 20 + 1, 61 / 20 + 1, 8);
	world.calls.clear();
	Press(MouseButton::Right);
	EXPECT_EQ(TrafficManage->PendingBagSlot, 4);
	EXPECT_FALSE(GroundClicked());

	LocalPlayer().VehicleState = 0;
	test::MarkSceneReady(1);
	HumManage->SetPointedTarget(4971); // camp 12
	ASSERT_NE(CampManage, nullptr);
	CampManage->AddCamp(77, kHomeItem, 0, 0, 0, 0, 12); // the player's own home on this map
	Items().Lists().Bag(9).ItemId = kHomeItem;
	world.calls.clear();
	Items().Ground().GroundClicked = true;
	Press(MouseButton::Right);
	EXPECT_EQ(CampManage->RecoverSlot, 9);
	EXPECT_TRUE(GroundClicked()); // the press ends there
	// While a craft runs in the house, the player is asked first (the question names the entry).
	RunCraft(3);
	CampManage->RecoverSlot = 0;
	Press(MouseButton::Right);
	EXPECT_EQ(Utensils().RequestNumber, 3);
	EXPECT_EQ(CampManage->RecoverSlot, 0);
	CampManage->Clear();
	Utensils().ResetAll();
}

// A right press in a house while a one-shot action plays acts on the pointed character
// unless the player follows a team leader; the picking modes 5, 9, 10, 15 and 19 let a
// follower act too.
TEST_F(InputTest, ALockedRightPressInAHouseActsOnThePointedCharacterInTheFollowersPickingModes)
{
	struct Case {
		std::uint8_t team, mode;
		bool acts;
	} cases[] = { { 0, 0, true }, { 2, 0, false }, { 2, 5, true }, { 2, 9, true }, { 2, 10, true }, { 2, 15, true },
		{ 2, 19, true }, { 2, 20, false } };
	test::MarkSceneReady(1);
	const HousingContext kept = HousingWindows();
	wiring::housing::AttachHousing();
	LocalPlayer().MapNo = 63501; // a house
	Utensils().OwnerId = 900;
	form->SystemCursor = -2; // the standard arrow: the press leaves the picking mode as it is
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << int(c.team) << "/" << int(c.mode));
		LocalPlayer().ActionLock = 1;
		LocalPlayer().TeamState = c.team;
		MouseMode = c.mode;
		HumManage->Chosen = {};
		HumManage->SetPointedTarget(12); // another player
		Press(MouseButton::Right);
		Release(MouseButton::Right);
		EXPECT_EQ(HumManage->Chosen.Active != 0, c.acts);
	}
	MouseMode = 0;
	LocalPlayer().ActionLock = 0;
	LocalPlayer().TeamState = 0;
	HumManage->SetPointedTarget(-1);
	Utensils().ResetAll();
	HousingWindows() = kept;
}

TEST_F(InputTest, ChatNamesOpenTheMenuForOthersAndWhisperToAnyone)
{
	// The chat box at its first place: its one line sits at the pane's bottom, y 504 to 523,
	// and the name part before the colon ends at x 96.
	TTalkMsgForm box;
	box.Visible = true;
	TJarvo_InputBar bar;
	TPlayerRBForm menu;
	box.AddMessage(77, "hi", 2);
	Press(MouseButton::Right, 50, 510);
	EXPECT_FALSE(menu.Visible); // no menu on one's own name
	Press(MouseButton::Left, 50, 510);
	EXPECT_EQ(bar.WhisperTarget, 0); // the bar takes no whisper to oneself
	box.ClearLines();
	box.AddMessage(91, "hello", 2);
	Press(MouseButton::Left, 200, 510);
	EXPECT_EQ(bar.WhisperTarget, 0); // past the name
	Press(MouseButton::Right, 50, 510);
	EXPECT_TRUE(menu.Visible);
	EXPECT_EQ(menu.TargetId, 91);
	EXPECT_EQ(menu.MenuKind, 4);
	EXPECT_EQ(menu.MenuX, 75);
	EXPECT_EQ(menu.MenuY, 498);
	Press(MouseButton::Left, 50, 510);
	EXPECT_EQ(bar.WhisperTarget, 91);
}

TEST_F(InputTest, ARightClickInBattleCancelsWhenShortOrStill)
{
	Player->FightState = 1;
	test::TestBattleField field;
	struct Case {
		std::uint32_t heldMs;
		int moveX;
		bool cancels;
	} cases[] = { { 149, 200, true }, { 150, 30, false }, { 150, 29, true }, { 500, 0, true } };
	for (const Case &c : cases) {
		world.calls.clear();
		// A click kept the move range open; the cancel drops it.
		BattleClickTaken = 1;
		// The press keeps the field's scroll as the origin of a drag.
		field.Field().ScrollX = c.moveX;
		field.Field().DragOrigin = {};
		Press(MouseButton::Right, 300, 300);
		headless.Time().Advance(c.heldMs);
		Release(MouseButton::Right, 300 + c.moveX, 300);
		EXPECT_EQ(BattleClickTaken == 0, c.cancels) << c.heldMs << " ms, " << c.moveX << " px";
		EXPECT_EQ(field.Field().DragOrigin.X, c.moveX);
	}
}

TEST_F(InputTest, HotKeysAndTheKeyTable)
{
	// Only slot 3 holds a link, a skill: its use clears the bar's last pending target byte.
	TJarvo_HotKeyForm bar;
	bar.Visible = true;
	Windows().Add({ "Jarvo_HotKeyForm", "TJarvo_HotKeyForm", 11, &bar, nullptr, false });
	bar.SetSlot(3, HotKeyKind::Skill, 0, -1, 12001);
	std::vector<std::int32_t> slots;
	auto used = [&bar, &slots](std::int32_t slot) {
		if (bar.PendingTargetByte == 0) slots.push_back(slot);
		bar.PendingTargetByte = 9;
	};
	bar.PendingTargetByte = 9;
	// The social window's slots and phrases: each slot holds an emote, each phrase its number.
	TJarvo_EmotiomForm emoteWindow;
	Jarvo_EmotiomForm = &emoteWindow;
	test::NeutralSocialHost socialHost;
	SetSocialHost(&socialHost);
	for (std::int32_t i = 1; i <= TJarvo_EmotiomForm::kSlots; ++i) {
		emoteWindow.SlotKind[static_cast<std::size_t>(i)] = 1;
		emoteWindow.SlotImages[static_cast<std::size_t>(i)]->SlotNumber = i;
	}
	for (std::int32_t i = 1; i <= TJarvo_EmotiomForm::kPhrases; ++i)
		emoteWindow.QuickPhrase[static_cast<std::size_t>(i)]->SetText(std::to_string(i));
	Tap(platform::VK_F1);
	used(1);
	EXPECT_TRUE(slots.empty()); // an empty slot
	Tap(platform::VK_F1 + 2);
	used(3);
	EXPECT_EQ(slots, std::vector<std::int32_t> { 3 });
	EXPECT_EQ(form->SkipNextChar, 0); // hot-key slots never take the key
	Tap(platform::VK_F1 + 2, platform::ssCtrl);
	used(3);
	EXPECT_EQ(slots.size(), 2u); // Ctrl+F3 presses the slot too, but is no hot key
	Tap(platform::VK_F1 + 2, platform::ssAlt);
	used(3);
	EXPECT_EQ(slots.size(), 2u); // with Alt the F keys press nothing
	Tap('1', platform::ssCtrl);
	Tap('9', platform::ssCtrl);
	Tap('1', platform::ssAlt);
	Tap('6', platform::ssAlt);
	EXPECT_EQ(socialHost.emotes, std::vector<std::uint8_t> { 101 }); // Ctrl+9 is no slot key
	EXPECT_FALSE(emoteWindow.SlotPicked); // a key press is no press on the slot
	EXPECT_EQ(socialHost.chatLine, "1"); // Alt+6 is no phrase key
	SetSocialHost(nullptr);
	Jarvo_EmotiomForm = nullptr;
	Tap('M', platform::ssCtrl);
	EXPECT_EQ(form->SkipNextChar, 1);
	EXPECT_NE(std::find(hooks.calls.begin(), hooks.calls.end(), "ShowNotice:No mission event record:1200"),
	    hooks.calls.end());
	// Ctrl+E goes through the social window's own toggle.
	Jarvo_EmotiomForm = &emoteWindow;
	SetSocialHost(&socialHost);
	TJarvo_EmotiomForm &social = emoteWindow;
	social.Visible = false;
	Tap('E', platform::ssCtrl);
	EXPECT_TRUE(social.Visible);
	Tap('E', platform::ssCtrl);
	EXPECT_FALSE(social.Visible);
	Tap('A', platform::ssCtrl);
	EXPECT_EQ(form->SkipNextChar, 1); // taken, though it does nothing
	for (const char letter : { 'O', 'J' }) {
		Tap(static_cast<std::uint16_t>(letter), platform::ssCtrl);
		EXPECT_EQ(form->SkipNextChar, 0) << letter << " is no hot key";
	}
	// Minigame 18 takes the Ctrl letters without their action.
	test::SportProbe sport(world.calls);
	sport.Run(18);
	Tap('E', platform::ssCtrl);
	EXPECT_FALSE(social.Visible);
	SetSocialHost(nullptr);
	Jarvo_EmotiomForm = nullptr;
}

TEST_F(InputTest, AltPTakesAScreenshotOutsideTheGame)
{
	FCtrl->InGame = 0;
	Tap('P', platform::ssAlt);
	std::size_t shots = 0;
	for (const auto &entry : std::filesystem::directory_iterator(dir.Path() / "Photo"))
		if (entry.path().extension() == ".bmp" || entry.path().extension() == ".bft") ++shots;
	EXPECT_EQ(shots, 2u);
}

// The arrow keys scroll the battle field only while no text box holds the focus.
TEST_F(InputTest, TheBattleFieldLeavesTheKeysToAFocusedTextBox)
{
	AddWindow("Jarvo_InputBar", true);
	TJarvo_InputBar bar;
	bar.SetHandler(MainUIHandler());
	TJarvo_Memo memo;
	MainInputDevice()->SetFocus(nullptr);
	EXPECT_FALSE(ShellFightFieldHost().TextEditorFocused());
	// The answer follows the focus from one kind of element to another and back.
	const std::pair<TJarvo_GrBasic *, bool> focusSteps[]
	    = { { bar.Editor, true }, { &bar, false }, { &memo, true }, { &bar, false }, { bar.Editor, true } };
	for (const auto &[element, textBox] : focusSteps) {
		MainInputDevice()->SetFocus(element);
		EXPECT_EQ(ShellFightFieldHost().TextEditorFocused(), textBox);
	}
	MainInputDevice()->SetFocus(nullptr);
}

TEST_F(InputTest, TypingFocusesTheFirstOpenTextBox)
{
	AddWindow("Jarvo_InputBar", true);
	TJarvo_InputBar bar;
	bar.SetHandler(MainUIHandler());
	form->WMChar('a');
	EXPECT_EQ(MainInputDevice()->FFocusedObject, bar.Editor);
	EXPECT_EQ(bar.Editor->Text, "a");
	world.calls.clear();
	MainInputDevice()->SetFocus(nullptr);
	TJarvo_SendMailForm mail;
	mail.SetHandler(MainUIHandler());
	Jarvo_SendMailForm = &mail;
	AddWindow("Jarvo_SendMailForm", true);
	form->WMChar('b');
	EXPECT_EQ(MainInputDevice()->FFocusedObject, mail.Memo);
	Jarvo_SendMailForm = nullptr;
	// The character that follows a hot key is dropped.
	world.calls.clear();
	form->SkipNextChar = 1;
	form->WMChar('c');
	EXPECT_TRUE(world.calls.empty());
	EXPECT_EQ(form->SkipNextChar, 0);
}

// A simplified-Chinese desktop: the window takes typed text as GB2312, and the chat bar's
// editor keeps the traditional Big5 form of a simplified ideograph that Big5 lacks.
class SimplifiedChineseInputTest : public InputTest {
protected:
	void SetUp() override
	{
		const char *saved = std::getenv("LC_ALL");
		saved_ = saved != nullptr ? std::optional<std::string>(saved) : std::nullopt;
		::setenv("LC_ALL", "zh_CN.UTF-8", 1);
		InputTest::SetUp();
	}
	void TearDown() override
	{
		InputTest::TearDown();
		if (saved_)
			::setenv("LC_ALL", saved_->c_str(), 1);
		else
			::unsetenv("LC_ALL");
	}

private:
	std::optional<std::string> saved_;
};

TEST_F(SimplifiedChineseInputTest, ATypedSimplifiedIdeographIsKeptInItsTraditionalForm)
{
	AddWindow("Jarvo_InputBar", true);
	TJarvo_InputBar bar;
	bar.SetHandler(MainUIHandler());
	headless.TypeText("a\xE5\x9B\xBD"); // "a", then guo (country) in its simplified form
	headless.GetLoop().RunPending();
	EXPECT_EQ(bar.Editor->Text, "a\xB0\xEA");
}

TEST_F(InputTest, CtrlWheelZoomsWithoutReadyNothing)
{
	for (int i = 0; i < 10; ++i) {
		headless.PressKey(platform::VK_CONTROL);
		headless.TurnWheel(-1, { 400, 300 });
		headless.GetLoop().RunPending();
	}
	EXPECT_EQ(form->ZoomStep, 9);
	headless.TurnWheel(1, { 400, 300 });
	headless.GetLoop().RunPending();
	EXPECT_EQ(form->ZoomStep, 8);
	headless.ReleaseKey(platform::VK_CONTROL);
	headless.TurnWheel(1, { 400, 300 });
	headless.GetLoop().RunPending();
	EXPECT_EQ(form->ZoomStep, 8); // without Ctrl the wheel only scrolls
}

class KeyboardWalkTest : public InputTest {
protected:
	void SetUp() override
	{
		InputTest::SetUp();
		test::MarkSceneReady(1);
		LocalPlayer().MapX = 1000;
		LocalPlayer().MapY = 500;
		// The walk request keeps the target it was handed: a still-standing player plans
		// no route, and the activity byte it clears shows that the request ran.
		LocalPlayer().StandStill = 1;
		Unset();
		headless.Time().Advance(1000);
	}
	// The keys' walk, noting the walk target it set and whether the walk was asked for.
	void Walk()
	{
		LocalPlayer().ActivityByte = 1;
		form->KeyboardWalk();
		if (LocalPlayer().ActivityByte == 0) ++walkRequests;
		const std::pair<std::int32_t, std::int32_t> target { LocalPlayer().WalkTargetX, LocalPlayer().WalkTargetY };
		if (target != kUnset) targets.push_back(target);
		Unset();
	}
	void Unset()
	{
		LocalPlayer().WalkTargetX = kUnset.first;
		LocalPlayer().WalkTargetY = kUnset.second;
	}
	static constexpr std::pair<std::int32_t, std::int32_t> kUnset { 0, 0 };
	void Hold(std::initializer_list<std::uint16_t> keys)
	{
		for (std::uint16_t key : keys)
			headless.PressKey(key);
		headless.GetLoop().RunPending();
	}
	void ReleaseAll(std::initializer_list<std::uint16_t> keys)
	{
		for (std::uint16_t key : keys)
			headless.ReleaseKey(key);
		headless.GetLoop().RunPending();
	}
	std::vector<std::pair<std::int32_t, std::int32_t>> targets;
	int walkRequests = 0;
};

TEST_F(KeyboardWalkTest, ArrowsMakeTargetsEightyPixelsAwayOncePerSlot)
{
	struct Case {
		std::initializer_list<std::uint16_t> keys;
		std::pair<std::int32_t, std::int32_t> target;
	} cases[] = {
		{ { platform::VK_LEFT, platform::VK_UP }, { 920, 420 } },
		{ { platform::VK_LEFT, platform::VK_RIGHT }, { 1080, 0 } },
		{ { platform::VK_UP, platform::VK_DOWN }, { 0, 580 } },
	};
	for (const Case &c : cases) {
		targets.clear();
		Hold(c.keys);
		headless.Time().Advance(401);
		Walk();
		headless.Time().Advance(100);
		Walk(); // 100 ms later: the same slot
		ReleaseAll(c.keys);
		ASSERT_EQ(targets.size(), 1u);
		EXPECT_EQ(targets[0], c.target);
	}
	EXPECT_EQ(walkRequests, 3);
}

TEST_F(KeyboardWalkTest, TypingCraftingAndTheCityNeverWalk)
{
	// In the player's own house during crafting the player is asked and stays.
	LocalPlayer().MapNo = 63600;
	RunCraft(2);
	Utensils().OwnerId = 77;
	Hold({ platform::VK_RIGHT });
	headless.Time().Advance(401);
	Walk();
	EXPECT_EQ(Utensils().RequestNumber, 2);
	EXPECT_EQ(targets, (std::vector<std::pair<std::int32_t, std::int32_t>> { { 1000, 500 } }));
	EXPECT_EQ(walkRequests, 0);
	Utensils().ResetAll();
	targets.clear();
	LocalPlayer().MapNo = 61002; // a city map scrolls instead
	headless.Time().Advance(401);
	Walk();
	LocalPlayer().MapNo = 1;
	LocalPlayer().TeamState = 2; // a follower walks with the leader
	headless.Time().Advance(401);
	Walk();
	EXPECT_TRUE(targets.empty());
	ReleaseAll({ platform::VK_RIGHT });
}

} // namespace
} // namespace orvel

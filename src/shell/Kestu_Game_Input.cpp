// Main window input, the mouse: every press, release, move, click, double click and wheel
// turn on the drawing surface, routed through the gates in their fixed order to the
// widget router, the open tool windows, the battle field, the minigame, the house, city
// and castle editors and the walking on the map.
#include "actors/ActorWorld.h"
#include "actors/Figures_Recv.h"
#include "actors/Fivra_TrafficManage.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "battle/Wenki_BattleJudgeCdnForm.h"
#include "features/guild/Castle_Manage.h"
#include "features/trade/Zello_TradeItemForm.h"
#include "features/mall/MallSteps.h"
#include "features/party/NpcExpCardForm.h"
#include "features/skills/Zello_SkillForm.h"
#include "features/social/SocialSteps.h"
#include "features/events/StorySteps.h"
#include "features/housing/HousingFrame.h"
#include "features/sceneevents/EventSteps.h"
#include "features/travel/Fivra_StarSystem.h"
#include "features/travel/TWaymarkForm.h"
#include "features/village/VillageManagers.h"
#include "hud/ChatShell.h"
#include "hud/GameMenus.h"
#include "hud/HudShell.h"
#include "hud/PlayerMenus.h"
#include "hud/SystemSwitches.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "minigames/Conundrum.h"
#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "platform/Input.h"
#include "rules/InterfaceHooks.h"
#include "rules/LevelUpAndChecks.h"
#include "rules/MapNumberRules.h"
#include "shell/CharacterStart.h"
#include "shell/FrameEffects.h"
#include "shell/HouseObjectsShell.h"
#include "shell/InputGates.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Browser.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellBattleBar.h"
#include "shell/ShellBattleField.h"
#include "shell/ShellChatWorld.h"
#include "shell/ShellHelpers.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRoute.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/TMediaPlayer.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TalkVariants.h"
#include "world/Zello_CampManage.h"

namespace orvel {

namespace {

constexpr std::uint8_t kLeft = 0;
constexpr std::uint8_t kRight = 1;
constexpr std::uint8_t kMiddle = 2;
constexpr std::int32_t kWalkBlockedMap = 10136;
// A right button released in battle within this time counts as a cancelling click, however far the
// pointer moved in between.
constexpr std::int32_t kRightCancelMs = 150;

// Returns false both when there is no router and when the router did not take the press, so
// callers can treat either as a press that is still free.
bool MouseRouterDown(std::uint8_t button, platform::ShiftState shift, std::int32_t x, std::int32_t y)
{
	TJarvo_HInputDevice *router = MainInputDevice();
	return router != nullptr && router->MouseDown(button, shift, x, y);
}

void MouseCancelSkillTargetOutsideBattle()
{
	// In battle a pending skill target is left alone, since choosing a target there is part of
	// giving the command.
	if (!InPlayerBattle() && Zello_SkillForm != nullptr) Zello_SkillForm->DropPendingSkillTarget();
}

void MouseClosePlayerMenu() { HidePlayerMenu(); }

// The picking modes in which a player who follows a team leader still acts on the
// pointed character.
bool FollowerPickMode() { return MouseMode == 5 || MouseMode == 9 || MouseMode == 10 || MouseMode == 15 || MouseMode == 19; }

// Rule 27's nearness: the attribute cell under the pointer within six cells of the
// player's in both directions (both conditions, the stricter reading).
bool MouseNearPlayer(std::int32_t x, std::int32_t y)
{
	// Screen points become map points by adding the view's corner, then cells of 20 pixels counted
	// from the map's origin. The player's position is already in map pixels and needs no view
	// offset.
	const std::int32_t originX = MapOrigin().X;
	const std::int32_t originY = MapOrigin().Y;
	const std::int32_t cellX = (x + MapView().X - originX) / 20;
	const std::int32_t cellY = (y + MapView().Y - originY) / 20;
	const std::int32_t dx = cellX - (static_cast<std::int32_t>(LocalPlayer().MapX) - originX) / 20;
	const std::int32_t dy = cellY - (static_cast<std::int32_t>(LocalPlayer().MapY) - originY) / 20;
	// With origin 0 and view 1000, a pointer at 330 lies in cell 66; a player at 1250 stands in
	// cell 62. The difference 4 plus 1 is 5 and passes, while a difference of 6 gives 7 and fails.
	// The pointed cell must also have attribute 2.
	return std::abs(dx + 1) <= 6 && std::abs(dy + 1) <= 6 && MapAttrAt(cellX, cellY) == 2;
}

} // namespace

void TForm1::HandleInputEvent(const platform::InputEvent &Event)
{
	// Chat window events have their own handler, and those of windows other than the main one end
	// here, so the switch below sees main window coordinates.
	if (Event.window == platform::WindowId::Chat) return HandleChatWindowEvent(Event);
	if (Event.window != platform::WindowId::Main) return;
	std::uint16_t key = Event.key;
	const std::uint8_t button = static_cast<std::uint8_t>(Event.button);
	// Every handler's failure is its own: the next event comes as usual.
	try {
		switch (Event.kind) {
		case platform::InputKind::MouseDown:
			DXDraw1MouseDown(button, Event.shift, Event.x, Event.y);
			break;
		case platform::InputKind::MouseUp:
			DXDraw1MouseUp(button, Event.shift, Event.x, Event.y);
			break;
		case platform::InputKind::MouseMove:
			DXDraw1MouseMove(Event.shift, Event.x, Event.y);
			break;
		case platform::InputKind::Click:
			DXDraw1Click();
			break;
		case platform::InputKind::DoubleClick:
			DXDraw1DblClick();
			break;
		case platform::InputKind::WheelUp:
			FormMouseWheelUp(Event.shift, Event.x, Event.y);
			break;
		case platform::InputKind::WheelDown:
			FormMouseWheelDown(Event.shift, Event.x, Event.y);
			break;
		case platform::InputKind::KeyDown:
			FormKeyDown(key, Event.shift);
			break;
		case platform::InputKind::KeyUp:
			FormKeyUp(key, Event.shift);
			break;
		case platform::InputKind::Char:
			WMChar(Event.ch);
			break;
		}
	} catch (...) {
		// dropped, as the windowing library's event handlers dropped them
	}
}

void TForm1::ResetPressCursor()
{
	// SetupMouse is skipped while SystemCursor is -2. The cursor kind goes back to 0 only if
	// neither a widget nor a map target is under the pointer, so a cursor chosen for a target
	// survives the press.
	if (SystemCursor != -2) SetupMouse(0);
	const TJarvo_HInputDevice *router = MainInputDevice();
	if ((router == nullptr || router->FStopObject == nullptr) && static_cast<std::int32_t>(PointedTargetKind()) == 0
	    && MouseInfo)
		MouseInfo->SetCursorKind(0);
}

// The press passes its gates from top to bottom and each return ends it, so moving a gate changes
// who receives the press. Modal states come first, then chat names, talk choices and locks, then
// the widgets, and last the story, MapPress and MapWalkPress.
void TForm1::DXDraw1MouseDown(std::uint8_t Button, platform::ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// Checked before the input tick is renewed, so a press during a delayed action does not count
	// as input.
	if (DelayedAction != 0) return;
	LastInputTick = platform::TickCount();
	// The first press that gets here starts the title music; the flag keeps later presses from
	// starting it again.
	if (MediaPlayer1 && MediaPlayer1->Enabled && TitleMusicOn == 0) {
		TitleMusicOn = 1;
		MediaPlayer1->Play();
	}
	const bool inGame = InPlayerGame();
	const bool inBattle = InPlayerBattle();
	if (inGame && StarSkyPhase() != 0) {
		MouseRouterDown(Button, Shift, X, Y);
		return;
	}
	if (inGame) {
		if (Windows().Visible("Morla_ShoppingForm") || Windows().Visible("Morla_ShoppingCarForm")
		    || MaidTalking() || IsBlockingWindowShown()) {
			// Only the shift state is recorded here. The pointer position and the pressed mark are
			// left alone, so a press on a blocking window does not begin a walk on the map.
			if (fMouse != nullptr) fMouse->Shift = Shift;
			MouseRouterDown(Button, Shift, X, Y);
			return;
		}
		if (RobotStyleHoldsInput()) return;
	}
	// Clearing the marks first makes the test after the loop speak of this press and not of an
	// earlier one.
	HudClearChatNameClicks();
	if (inGame && HudChatNamesShown() && !ChatBarPopupShown()) {
		const std::int32_t self = static_cast<std::int32_t>(LocalPlayer().Id);
		for (std::int32_t pane = 0; pane < 2; ++pane) {
			const std::int32_t id = HudChatNameUnderPointer(pane, X, Y);
			if (id == 0) continue;
			// The mark is set before the checks that follow, so a press on a name is consumed even
			// when nothing else comes of it, as with a right click on the player's own name or
			// pane 0 during a city war.
			HudSetChatNameClicked(pane);
			if (pane == 0 && (CastleManage != nullptr && CastleManage->IsPlayerInCityWar())) continue;
			if (Button == kRight) {
				if (id != self) OpenPlayerMenu(false, id, 4, X, Y);
			} else {
				ChatSetWhisperTarget(id);
				SocialPickBlacklistId(id);
				MouseClosePlayerMenu();
			}
		}
	}
	if (HudChatNameClicked()) return;
	if (inGame && Button == kLeft) ChatBarMouseDown(X, Y);
	if (inGame && QuizWindowShown()) {
		MouseRouterDown(Button, Shift, X, Y);
		return;
	}
	// Until the loader is done it still makes the windows: none is looked at before then.
	if (inBattle && IsReady() && Wenki_BattleJudgeCdnForm != nullptr && Wenki_BattleJudgeCdnForm->Visible)
		Wenki_BattleJudgeCdnForm->SetState(2);
	if (MouseInfo) {
		MouseInfo->X = X;
		MouseInfo->Y = Y;
		MouseInfo->Shift = Shift;
		MouseInfo->Pressed = 1;
		// DXDraw1MouseUp measures from this time whether a right click in battle was quick.
		MouseInfo->PressTime = platform::Now();
	}
	if (inGame) {
		// dynamic_cast gives null for a missing box as well as for one of another type, so both
		// cases are passed over.
		if (auto *talk = dynamic_cast<TWenki_TalkMsgFormPlus_2 *>(TalkBoxes().Talk); talk != nullptr && talk->Visible)
			talk->CheckChoiceClick();
		if (auto *choice = dynamic_cast<TWenki_TalkMsgFormPlus *>(TalkBoxes().Choice);
		    choice != nullptr && choice->Visible)
			choice->CheckChoiceClick();
	}
	// A hold swallows the press entirely. The action lock further down is milder and still lets
	// the widgets have it.
	if (FCtrl != nullptr && FCtrl->HoldFlag != 0) {
		MouseCancelSkillTargetOutsideBattle();
		return;
	}
	if (!IsReady()) return;
	if (FCtrl != nullptr && FCtrl->IsActionLocked()) {
		MouseCancelSkillTargetOutsideBattle();
		MouseRouterDown(Button, Shift, X, Y);
		return;
	}
	// The router is asked first, so a right click on a widget does not send the message; one that
	// no widget takes does.
	if (Button == kRight && (LocalPlayer().OnRidePet != 0) && !inBattle) {
		if (!MouseRouterDown(Button, Shift, X, Y) && net::FConnect != nullptr) net::FConnect->SendMessage(15, 5, 0);
	}
	if (Button == kRight && static_cast<std::int32_t>(LocalPlayer().VehicleState) == 2
	    && static_cast<std::int32_t>(LocalPlayer().TeamState) != 2 && !inBattle) {
		if (!MouseRouterDown(Button, Shift, X, Y)) {
			const std::int32_t attr = MapAttrAtPlayer();
			// Parking needs attribute 0 or 8 under the player. With another value, such as 2, the
			// notice is shown and the press ends without parking.
			if (attr != 0 && attr != 8) {
				hooks_.ShowNotice("Unable to stop here", 2000);
				return;
			}
			MouseCancelSkillTargetOutsideBattle();
			if (TrafficManage != nullptr && Player != nullptr) TrafficManage->ParkVehicle(*Player);
		}
	}
	if (Button == kRight && CampPress()) return;
	if (fMouse != nullptr) {
		fMouse->X = X;
		fMouse->Y = Y;
		fMouse->Shift = Shift;
	}
	// Cleared just before the router runs, so that GroundClicked afterwards tells whether this
	// very press was passed on to the ground.
	ClearGroundClicked();
	// A map NPC's ground object under the pointer takes the press as an element would.
	const bool groundObject = inGame && !inBattle && HumManage != nullptr && HumManage->GroundObjectPointed();
	// The router is asked first and so gets the press even when a ground object is pointed at. A
	// press taken here normally ends, but goes on to the map if it was marked as a ground click.
	// The middle button ignores ground objects.
	if (MouseRouterDown(Button, Shift, X, Y) || (Button != kMiddle && groundObject)) {
		World().Run(WorldStep::HideBarsUnlessPointed);
		if (ShareCard_BtnForm != nullptr) ShareCard_BtnForm->HideUnlessPressed();
		HidePlayerMenuUnlessPointed(X, Y);
		MouseCancelSkillTargetOutsideBattle();
		if (!GroundClicked()) return;
	} else {
		World().Run(WorldStep::HideBarsAndPlayerMenu);
		if (ShareCard_BtnForm != nullptr) ShareCard_BtnForm->Hide();
		HidePlayerMenu();
	}
	if ((LocalPlayer().PhotoBook != 0)) return;
	if (StorySceneMouseDown(Button, X, Y)) return;
	if (MapPress(Button, Shift, X, Y)) return;
	MapWalkPress(Button, Shift, X, Y);
}

// Rule 19: taking a camp of the player's back by a right click on it.
bool TForm1::CampPress()
{
	if (static_cast<std::int32_t>(PointedTargetKind()) != 20) return false;
	const std::int32_t camp = static_cast<std::int32_t>(PointedTargetIndex());
	// The pointed index is checked against the camp range 1 to 300 before it is used for the
	// lookup.
	if (camp < 1 || camp > 300) return false;
	const TZello_Camp *c = CampManage != nullptr ? CampManage->At(camp) : nullptr;
	if (c == nullptr || (c->Id != kBattleshipItem && c->Id != kHomeItem)) return false;
	const std::int32_t self = static_cast<std::int32_t>(LocalPlayer().Id);
	const CampHomes &homes = LocalPlayer().Homes;
	const std::uint16_t campMap = c->Id == kBattleshipItem ? homes.ShipMap : homes.HomeMap;
	const std::int32_t slot = ActorsWorld().BagSlotOfItem(c->Id);
	// The camp has to stand on the map recorded as the player's home or ship map, belong to the
	// player, and have its item in the bag, where slot 0 means it was not found. CampManage can be
	// used here without a check because a camp was found through it.
	if (campMap != LocalPlayer().MapNo || slot == 0 || CampManage->FindByOwner(self) == 0 || c->OwnerId != self)
		return false;
	// A running craft leads to a question instead. The press still counts as taken, so it does not
	// also become a walking click.
	if (c->Id == kHomeItem && World().Get(WorldValue::PlayerCraftJob) == 0 && Utensils().FindCraftEntry(0) != 0) {
		AskStopCrafting("Taking house back will stop crafting");
		return true;
	}
	// The slot is stored before the message is sent, so it is already in place when the request
	// goes out.
	CampManage->RecoverSlot = static_cast<std::uint8_t>(slot);
	if (net::FConnect != nullptr) net::FConnect->SendMessage(65, 2, 0);
	return true;
}

// Rules 24 to 42: the house, city and story presses, the player's locked and working
// states, the battle field and the minigames. True when the press ends there.
bool TForm1::MapPress(std::uint8_t Button, platform::ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	const bool inGame = InPlayerGame();
	const bool inBattle = InPlayerBattle();
	const std::int32_t map = LocalPlayer().MapNo;
	const bool house = IsHouseMap(map) && IsOrdinaryHouseArea(LocalPlayer().HouseArea);
	const WorldArgs pointer = ArgPointer(Button, Shift, X, Y);
	// While pillars are edited in a house, left and right presses end here even if they do
	// nothing, as a right click on a pillar does. Only the middle button goes on.
	if (inGame && !inBattle && house && PillarEditing()) {
		if (Button == kLeft)
			PillarLeftDown(pointer);
		else if (Button == kRight && !PillarUnderPointer())
			PillarRightClick(pointer);
		if (Button != kMiddle) return true;
	}
	if (inGame && !inBattle && IsCityMap(map) && CityPress(Button, Shift, X, Y)) return true;
	if (!inBattle && StorySceneRunning()) {
		StorySceneClick(X, Y);
		return true;
	}
	const std::int32_t work = static_cast<std::int32_t>(LocalPlayer().WorkState);
	// A locked player can still turn and right click targets but not walk: each path through this
	// block returns true.
	if (!inBattle && Button == kRight && (LocalPlayer().ActionLock != 0)) {
		// Sitting on a utensil allows not even a turn, except while utensil 39116 is in use.
		if (static_cast<std::int32_t>(LocalPlayer().SittingUtensil) != 0
		    && static_cast<std::int32_t>(LocalPlayer().UtensilInUse) != 39116)
			return true;
		if (World().Is(WorldValue::PlayerMoveLock2)) return true;
		// A free player turns towards any point. One with a work state turns only when
		// MouseNearPlayer accepts the pointer.
		if ((work == 0 || MouseNearPlayer(X, Y)) && Player != nullptr) Player->TurnToScreenPoint(X, Y);
		ResetPressCursor();
		MouseCancelSkillTargetOutsideBattle();
		if (HouseOwnerId() != 0 && (static_cast<std::int32_t>(LocalPlayer().TeamState) != 2 || FollowerPickMode())) {
			if (HumManage != nullptr) HumManage->RightClickTarget();
			if (static_cast<std::int32_t>(PointedTargetKind()) == 0) MouseClosePlayerMenu();
		}
		return true;
	}
	const bool turnOnly
	    = (Button == kRight && World().Get(WorldValue::PlayerCraftJob) == 0 && World().Is(WorldValue::PlayerCraftPose))
	    || (work == 0 && Button == kRight && (PlayerStallOpen() != 0));
	// A craft pose without a craft job, or an open stall without a work state, leaves a right
	// click just the turn. Returning here keeps the targeting below from running.
	if (!inBattle && turnOnly) {
		if (Player != nullptr) Player->TurnToScreenPoint(X, Y);
		ResetPressCursor();
		MouseCancelSkillTargetOutsideBattle();
		return true;
	}
	if (house && SportGameNo() == 0 && WaymarkForm != nullptr) WaymarkForm->MapPress(X, Y);
	const std::int32_t follow = static_cast<std::int32_t>(LocalPlayer().TeamState);
	const bool followingMode = FollowerPickMode();
	// A free player's click acts on the pointed character anywhere on the map (a plain left
	// click on another player applies for a duel, a right click opens its menu); inside a
	// house the owner's press rules hold as well.
	const bool freeClick = (Button == kLeft || Button == kRight) && work == 0 && LocalPlayer().NpcTalkLock == 0;
	// A player with team state 2 acts on targets only in the modes listed in FollowerPickMode.
	// Other presses from such a player go past this block.
	if ((HouseOwnerId() != 0 || freeClick) && (follow != 2 || followingMode) && !inBattle
	    && !World().Is(WorldValue::PlayerMoveLock2)) {
		if (Button == kLeft) {
			if (HumManage != nullptr) HumManage->ActOnPointedTarget();
		} else if (Button == kRight)
			if (HumManage != nullptr) HumManage->RightClickTarget();
		// Has to return before the next statement, which would close the menu that the right click
		// has just opened.
		if (static_cast<std::int32_t>(PointedTargetKind()) != 0 && Windows().Visible("PlayerRBForm1")) return true;
	}
	MouseClosePlayerMenu();
	if (!inBattle && Button == kLeft && (MouseMode == 20 || MouseMode == 22))
		UseTargetItemAtPointer(Items().Things().ToolMode, Items().Things().UseSlot);
	if (Windows().Visible("Cirva_SHowHumInfoForm")) return true;
	// State 2 marks the browser button as pressed; DXDraw1MouseMove sets it back to 1 when the
	// pointer is over it and 0 when it is not.
	if (!inGame && CheckBrowser(X, Y)) BrowserBtnState = 2;
	if ((FCtrl != nullptr && FCtrl->ConnectionLost != 0) || TransKind != 0) return true;
	const std::int32_t battle = LocalFightState();
	// While a soldier is being picked, left chooses and right ends the picking. Other buttons do
	// nothing but are consumed too, so the field does not see them.
	if (inBattle && FightManage != nullptr && FightManage->SoldierPickMode != 0 && FightField != nullptr) {
		if (Button == kLeft) {
			if (Gormi_Cursor != nullptr) Gormi_Cursor->SetCursor(7);
			if (const TownTacticFields *tactic = ShellFightFieldHost().TownTactic())
				FightField->ChooseTownTarget(tactic->TacticMode);
		} else if (Button == kRight) {
			FightManage->EndSoldierTargetPick();
		}
		return true;
	}
	if (inBattle) {
		if (Button == kLeft && battle != 4) {
			if (FightManage != nullptr) FightManage->FieldMouseDown();
		} else if (Button == kRight && fMouse != nullptr) {
			// The press point and the scroll position at that moment are kept as the start of a
			// view drag. DXDraw1MouseUp compares the release with the same point to tell a click
			// from a drag.
			fMouse->RightPointX = X;
			fMouse->RightPointY = Y;
			if (FightField != nullptr) FightField->DragOrigin = { FightField->ScrollX, FightField->ScrollY };
		}
	}
	if (battle == 4 && FightField != nullptr && FightField->IsWarBattle() && FightManage != nullptr)
		FightManage->WatcherClick();
	if (SportGameNo() != 0) {
		if (SportManage != nullptr) SportManage->MouseDown(Button, static_cast<std::uint8_t>(Shift), X, Y);
		return true;
	}
	if (EventWaitsForClick()) {
		EventClickNpc();
		return true;
	}
	// Reaching this line does not mean the press was used: false hands it to MapWalkPress, also
	// during a battle, where the walking part is then refused by its own test.
	return EventQuestionOpen() || Windows().Visible("Hobra_FNpcTeamMenu");
}

// Rule 25: the city placement manager by its mode and sub-mode; true when it took the press.
bool TForm1::CityPress(std::uint8_t Button, platform::ShiftState, std::int32_t X, std::int32_t Y)
{
	const std::uint8_t mode = CityPlacementMode();
	if (mode == 0) {
		// With no placement mode a press that neither handler takes falls through to the sub-mode
		// test, and from there back to the caller.
		if (Button == kLeft && CityLeftPress(X, Y)) return true;
		if (Button == kRight && CityRightPress(X, Y)) return true;
	} else if (mode <= 7) {
		// Mode 1 confirms a structure; 2 and 4 are road clicks, 3, 5, 6 and 7 structures'.
		if (Button == kLeft && mode == 1)
			CityConfirmPlacement(X, Y);
		else if (Button == kLeft)
			CityClickMode(mode, X, Y);
		else if (Button == kRight)
			CityCancelPlacement();
		return true; // the middle button stops too
	}
	// Sub-mode 5 clicks as mode 5 and sub-mode 6 as mode 3. Any other sub-mode leaves the press to
	// the rest of MapPress.
	const std::uint8_t sub = CityPlacementSubMode();
	if (sub != 5 && sub != 6) return false;
	if (Button == kLeft)
		CityClickMode(sub == 5 ? 5 : 3, X, Y);
	else if (Button == kRight)
		CityCancelPlacement();
	return true;
}

// Rules 43 to 47: the crafting question, walking by a click, the map events, the castle
// editor and the press recorded for the walking cursor.
void TForm1::MapWalkPress(std::uint8_t Button, platform::ShiftState, std::int32_t X, std::int32_t Y)
{
	const bool inGame = InPlayerGame();
	const bool inBattle = InPlayerBattle();
	const std::int32_t map = LocalPlayer().MapNo;
	const bool follows = static_cast<std::int32_t>(LocalPlayer().TeamState) == 2;
	const bool walkable = !Windows().Visible("Hobra_BuyVenderMenu") && MouseMode == 0 && (MapAcceptsWalking() != 0)
	    && !Windows().Visible("Jarvo_ReFillForm") && LocalPlayer().AutoWalking == 0
	    && SportGameNo() == 0 && !Windows().Visible("Wenki_TalkMsgFormPlus");
	// While a camp is being placed the left button belongs to the placing, so below only a right
	// press may walk.
	const bool campPlacing = CampManage != nullptr && CampManage->Placing != 0;
	// Asked before the walk starts and returning at once, so the player stays put and the craft
	// keeps running until the question is answered.
	if (World().Get(WorldValue::PlayerCraftJob) == 0 && Utensils().FindCraftEntry(0) != 0 && inGame && !follows
	    && !inBattle && !campPlacing && walkable) {
		AskStopCrafting("Moving will stop crafting");
		return;
	}
	bool walking = inGame && !follows && !inBattle && (!campPlacing || Button == kRight)
	    && !World().Is(WorldValue::PlayerCareerChange) && walkable;
	if (walking) {
		// These refusals leave the method before the press is recorded at its end, so holding the
		// button after a refused click is not noted as a new press either.
		if (World().Is(WorldValue::PlayerMoveLock) || World().Is(WorldValue::PlayerMoveLock2)
		    || (LocalPlayer().PhotoBook != 0) || (LocalPlayer().GuideBookOpen != 0) || map == kWalkBlockedMap
		    || (Player != nullptr && Player->HelpMode != 0))
			return;
		MouseClosePlayerMenu();
		// A click by hand overrules automatic movement: both the route and the auto travel target
		// are dropped before the new walk begins.
		if (PlayerWalksRoute()) ResetPlayerWalkState();
		ClearAutoTravelTarget();
		if (IsCityMap(map) && !CityAllowsWalking()) return;
		if (IsCastleEditMap(map) && HumManage != nullptr && HumManage->WalkOnEditMap == 0) return;
		// The arrow is placed in map pixels, the pointer plus the view's corner, so it marks a
		// spot on the ground and not on the screen.
		StartClickArrow(X + MapView().X, Y + MapView().Y);
		if (Player != nullptr) Player->WalkToPointer();
		MouseCancelSkillTargetOutsideBattle();
	}
	if (!follows && static_cast<std::int32_t>(PointedTargetKind()) == 0 && !Windows().Visible("Jarvo_ReFillForm")
	    && !inBattle)
		EventClickDoorAt(X, Y);
	if (inGame && IsCastleEditMap(map)) CastleEditMouseDown(Button, X, Y);
	// Recorded last, so only presses that got through the gates count as held on the map. The two
	// values after it restart the one second wait after which InGamePass changes the walking
	// cursor.
	if (fMouse != nullptr) {
		fMouse->Pressed = 1;
		fMouse->PressTime = platform::Now();
	}
	WalkCursorFlag = 0;
	WalkCursorTime = platform::Now();
	ResetPressCursor();
}

void TForm1::DXDraw1MouseUp(std::uint8_t Button, platform::ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (!IsReady() || DelayedAction != 0) return;
	const bool inGame = InPlayerGame();
	const bool inBattle = InPlayerBattle();
	if (!inGame && CheckBrowser(X, Y) && Form2 != nullptr) {
		// In screen mode 1 the browser window opens modally, and in the other modes beside the
		// game.
		if (ScreenMode == 1)
			Form2->Form().ShowModal();
		else
			Form2->Form().Show();
	}
	if (inGame) {
		MallMouseUp();
		QuizMouseUp(X, Y);
		MallIndexMouseUp();
	}
	// When an event asked for a click to be swallowed, this release uses up that mark and the
	// router does not get it.
	if (EventClickSwallowed())
		EventClearClickSwallow();
	else if (TJarvo_HInputDevice *router = MainInputDevice()) {
		// A map NPC's ground object under the pointer is clicked like its figure.
		const bool overMap = router->FStopObject == nullptr;
		// Whether the pointer was over the map is read before this call, since the router may
		// change its pointed element while it handles the release.
		router->MouseUp(Button, Shift, X, Y);
		if (overMap && Button == kLeft && inGame && !inBattle && HumManage != nullptr)
			HumManage->GroundObjectsMouseUp();
	}
	// Cleared ahead of the branches below that return early, so those releases do not leave the
	// button marked as held.
	if (fMouse != nullptr) {
		fMouse->Pressed = 0;
		fMouse->Shift = Shift;
	}
	if (MouseInfo) {
		MouseInfo->Pressed = 0;
		MouseInfo->Shift = Shift;
	}
	const std::int32_t map = LocalPlayer().MapNo;
	const bool house = IsHouseMap(map) && IsOrdinaryHouseArea(LocalPlayer().HouseArea);
	if (inGame && !inBattle && house && PillarEditing()) {
		if (Button == kLeft)
			PillarLeftUp(ArgPointer(Button, Shift, X, Y));
		else if (Button == kRight && !PillarUnderPointer())
			PillarRightClick(ArgPointer(Button, Shift, X, Y));
		return;
	}
	// The right release first drops a pending skill target and ends there, so it does not also
	// cancel the battle command further down.
	if (Button == kRight && Zello_SkillForm != nullptr && Zello_SkillForm->SkillTargetPending()) {
		Zello_SkillForm->ClearPending();
		return;
	}
	if (StarSkyPhase() != 0) {
		if (StarSystem != nullptr) StarSystem->MouseRelease(Button == kRight);
		return;
	}
	if (SportManage != nullptr) SportManage->MouseUp(static_cast<std::uint8_t>(Button), static_cast<std::uint8_t>(Shift), X, Y);
	// Any button's release ends an emote drag.
	SocialEmoteDrop(X, Y);
	if (Zello_TradeItemForm != nullptr && Zello_TradeItemForm->DropPending()) {
		Zello_TradeItemForm->FinishDrop();
		return;
	}
	if (inGame && Button == kLeft) ChatBarMouseUp(X, Y);
	if (inGame && IsCastleEditMap(map)) CastleEditMouseUp(Button, X, Y);
	if (inBattle && LocalFightState() != 4 && Button == kRight && FightField != nullptr
	    && fMouse != nullptr) {
		// Without MouseInfo the press time is unknown and the release does not count as quick, so
		// the distance alone decides.
		const bool quick = MouseInfo && !IsTimeElapsedMs(kRightCancelMs, MouseInfo->PressTime);
		const bool still = std::abs(X - fMouse->RightPointX) < 30 && std::abs(Y - fMouse->RightPointY) < 30;
		// Either test is enough. A 40 pixel move within 100 ms cancels, and so does a slow press
		// that moved 25 pixels. A 40 pixel move over 300 ms is a view drag and leaves the command
		// as it was.
		if (quick || still) {
			// The commanding fighter's choice is dropped, the camera goes back to it and the
			// command bar shows its buttons again.
			FightField->CancelSkillChoice();
			BattleClickTaken = 0;
			// Without a commanding fighter the camera goes back to the player's own.
			FightField->FocusCameraOnFighter(true, FightField->ActingSlot > 0 ? 0 : FightField->FirstLocalPlayerSlot());
			BattleBarCancelCommand();
			BattleArrowActive = 0;
		}
	}
}

void TForm1::DXDraw1MouseMove(platform::ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (!IsReady() || DelayedAction != 0) return;
	// Both pointer records are updated before any receiver runs, so code called below that reads
	// them sees the new position.
	if (MouseInfo) {
		MouseInfo->X = X;
		MouseInfo->Y = Y;
	}
	if (fMouse != nullptr) {
		fMouse->X = X;
		fMouse->Y = Y;
	}
	const bool inGame = InPlayerGame();
	const bool inBattle = InPlayerBattle();
	if (!inGame) BrowserBtnState = CheckBrowser(X, Y) ? 1 : 0;
	const std::int32_t map = LocalPlayer().MapNo;
	const bool house = IsHouseMap(map) && IsOrdinaryHouseArea(LocalPlayer().HouseArea);
	// The shift state must equal the left button alone; with Ctrl held as well, the pillar mode
	// does not change. Testing for mode 3 first keeps it from being set again on each move.
	if (house && !inBattle && Shift == platform::ssLeft && PillarEditing() && PillarEditMode() != 3)
		SetPillarEditMode(3);
	if (TJarvo_HInputDevice *router = MainInputDevice()) router->MouseMove(Shift, X, Y);
	if (TDoska_GamePlatform *sideBar = GamePlatform(); inGame && sideBar != nullptr) sideBar->TrackPointer(X, Y);
	if (SportManage != nullptr) SportManage->MouseMove(static_cast<std::uint8_t>(Shift), X, Y);
	const bool furnitureDrag = DraggingFurniture();
	// The dragged piece follows the pointer in map pixels, so it keeps its place on the ground
	// when the view scrolls between moves.
	if (house && furnitureDrag) MoveFurniturePlacement(X + MapView().X, Y + MapView().Y);
	if (IsCityMap(map) && furnitureDrag) MoveArchitecturePlacement(X + MapView().X, Y + MapView().Y);
	if (house && WaymarkForm != nullptr) WaymarkForm->MouseMove(Shift, X, Y);
	if (inBattle && FightField != nullptr) BattleBarMouseMove(X, Y);
	if (inGame && IsCastleEditMap(map) && !inBattle) CastleEditMouseMove(X, Y);
	if (inGame && inBattle) BattleFieldMouseMoveAt(X, Y);
}

void TForm1::DXDraw1Click()
{
	if (!IsReady() || DelayedAction != 0 || (InPlayerGame() && StarSkyPhase() != 0)) return;
	if (TJarvo_HInputDevice *router = MainInputDevice()) router->Click();
	if (SportManage != nullptr) SportManage->Click();
}

void TForm1::DXDraw1DblClick()
{
	if (!IsReady() || DelayedAction != 0 || (InPlayerGame() && StarSkyPhase() != 0)) return;
	TJarvo_HInputDevice *router = MainInputDevice();
	const bool groundObject = !InPlayerBattle() && HumManage != nullptr && HumManage->GroundObjectPointed();
	// The map takes a double click only with no widget, no ground object and no photo book in the
	// way. The router below is told of it in either case, unless an event swallows the click.
	if ((router == nullptr || router->FStopObject == nullptr) && !groundObject && !(LocalPlayer().PhotoBook != 0)) {
		if (InPlayerBattle()) {
			if (FightManage != nullptr) FightManage->DoubleClickField();
		} else if (HumManage != nullptr) {
			HumManage->ClickPointed();
		}
	}
	if (EventClickSwallowed())
		EventClearClickSwallow();
	else if (router != nullptr)
		router->DblClick();
	if (SportManage != nullptr) SportManage->DblClick();
	BattleBarDoubleClick();
}

void TForm1::FormMouseWheelUp(platform::ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (MouseWheelGate()) {
		bool handled = false;
		// The router is used without a null check because MouseWheelGate has already returned
		// false for a missing one.
		MainInputDevice()->MouseWheelUp(Shift, { X, Y }, handled);
		// Zooming depends on Ctrl alone and not on the handled result, so a turn used by a widget
		// also changes the zoom rectangle.
		if ((Shift & platform::ssCtrl) != 0) GrowZoomRect();
	}
}

void TForm1::FormMouseWheelDown(platform::ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (MouseWheelGate()) {
		bool handled = false;
		MainInputDevice()->MouseWheelDown(Shift, { X, Y }, handled);
		if ((Shift & platform::ssCtrl) != 0) ShrinkZoomRect();
	}
}

// The wheel's gates (both directions); true when the turn goes on to the router.
bool TForm1::MouseWheelGate()
{
	// The tick is renewed before the gates, so a wheel turn counts as input even when it is
	// refused. This differs from a press, which checks the delayed action first.
	LastInputTick = platform::TickCount();
	if (!IsReady() || DelayedAction != 0 || MainInputDevice() == nullptr) return false;
	return !(InPlayerGame() && (StarSkyPhase() != 0 || QuizWindowShown()));
}

} // namespace orvel

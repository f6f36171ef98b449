// Main window input, the keyboard: key presses and releases with the game's hot keys, the
// typed characters that give a text box the focus, and the shared tests of the handlers.
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "battle/TFightField.h"
#include "data/DataTables.h"
#include "features/events/QuestSteps.h"
#include "features/travel/Fivra_StarSystem.h"
#include "hud/ChatShell.h"
#include "hud/HudShell.h"
#include "hud/HudWindows.h"
#include "hud/Kestu_DebugMenu.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "login/LoginRoad.h"
#include "minigames/Conundrum.h"
#include "minigames/TSportManage.h"
#include "minigames/tables/TableHotKeys.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Platform.h"
#include "rules/MapNumberRules.h"
#include "shell/CharacterStart.h"
#include "features/housing/HousingFrame.h"
#include "features/party/TeamWindow.h"
#include "features/social/FriendMailSteps.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialSteps.h"
#include "features/village/VillageSteps.h"
#include "shell/InputGates.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellHooks.h"
#include "shell/ShellItemWindows.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "tools/Drobi_SoftShowTest.h"
#include "tools/Morla_Monitor.h"
#include "shell/WorldScene.h"
#include "world/IdKinds.h"
#include "ui/Jarvo_UI_Base.h"
#include "tools/FightTestOpeners.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

namespace {

// Minigames that keep Escape and the keys to the window handler.
bool KeysMinigameKeepsKeys(std::int32_t game) { return game == 18 || game == 41 || game == 42 || game == 44; }

bool KeysIsArrowOrGameKey(std::uint16_t key)
{
	return (key >= platform::VK_LEFT && key <= platform::VK_DOWN) || key == 'Q' || key == platform::VK_SPACE;
}

void KeysToggle(std::string_view className)
{
	if (TJarvo_GrBasic *window = Windows().FindClass(className)) {
		if (window->Visible)
			window->Hide();
		else
			window->Show();
	}
}

// Nothing in the game opens the developer test panels: Ctrl+Shift and B (village build), K
// (castle), N (minigame) or L (light and wave tuning) show and hide them, where the map's
// rules allow the developer windows (as the debug menu's).
void KeysToggleTestPanel(std::uint16_t Key)
{
	constexpr std::uint8_t kDeveloperWindowRule = 51;
	if (!IdAllowsAction(LocalPlayer().MapNo, kDeveloperWindowRule)) return;
	switch (Key) {
	case 'B': return KeysToggle("TBuildTestForm");
	case 'K': return KeysToggle("TDrobi_DebugTestForm");
	case 'N': return KeysToggle("TZello_MiniGameDebugForm");
	case 'L':
		if (Form7 != nullptr) Form7->ToggleShown();
		return;
	default: return;
	}
}

// Escape closes the top closable window, passing over the button bars, the hot-key bar,
// the chat box and the waymark window; the minimap stops it. Before the world the window
// found goes back as its own Back button does, or stays: closing a login screen left an
// empty screen with no way on.
void KeysCloseTopWindow(TJarvo_UIHandler &handler)
{
	std::vector<const TJarvo_GrBasic *> kept;
	for (std::string_view global :
	    { "Zello_MainBtnForm", "Zello_FuncBtnForm", "Jarvo_HotKeyForm", "TalkMsgForm", "WaymarkForm" })
		kept.push_back(Windows().Find(global));
	handler.SetEscapeExceptions(std::move(kept), Windows().Find("Fivra_TMiniMapForm"));
	if (InPlayerGame())
		handler.CloseTopWindow();
	else
		login::LoginEscapeBack(handler.EscapeTarget());
}

// A bag slot 1..50 holds an item of sub-kind 100 (a mission item).
bool KeysBagHoldsMissionItem()
{
	if (FItem == nullptr) return false;
	for (std::int32_t slot = 1; slot <= 50; ++slot)
		if (FItem->IsSubKindD(Items().Lists().Bag(slot).ItemId)) return true;
	return false;
}

} // namespace

bool InPlayerGame() { return FCtrl != nullptr && FCtrl->InGame != 0; }
bool InPlayerBattle() { return LocalFightState() != 0; }

bool FocusIsTextBox(const TJarvo_HInputDevice *Router)
{
	if (Router == nullptr || Router->FFocusedObject == nullptr) return false;
	// The map asks every frame and the casts walk the class tree; the answer is one of the
	// focused element's class, so the last class asked keeps it (main thread only).
	static const std::type_info *askedClass = nullptr;
	static bool textBox = false;
	const std::type_info &focused = typeid(*Router->FFocusedObject);
	if (&focused != askedClass) {
		textBox = dynamic_cast<const TJarvo_Editor *>(Router->FFocusedObject) != nullptr
		    || dynamic_cast<const TJarvo_Memo *>(Router->FFocusedObject) != nullptr;
		askedClass = &focused;
	}
	return textBox;
}

void TForm1::ClearChatPanes()
{
	ChatClearSeparatePanes();
	HudClearChatLines(false);
	HudClearChatLines(true);
}

void TForm1::FormKeyDown(std::uint16_t &Key, platform::ShiftState Shift)
{
	if (DelayedAction != 0) return;
	LastInputTick = platform::TickCount();
	const bool inGame = InPlayerGame();
	const std::int32_t game = SportGameNo();
	if (inGame) {
		if (StarSkyPhase() != 0) return;
		if (game != 0 && !KeysMinigameKeepsKeys(game)) {
			if (SportManage != nullptr) SportManage->KeyDown(Key, static_cast<std::uint8_t>(Shift));
			return;
		}
	}
	// Until the loader is done it still makes the windows and the chat window's router:
	// the handlers look at neither before then.
	const bool ready = IsReady();
	if (Key == platform::VK_ESCAPE && ready) {
		if (KeysMinigameKeepsKeys(game)) return;
		if (WindowClosingBlock == 0 && !InPlayerBattle() && !Windows().Visible("ConundrumGame")
		    && !Windows().Visible("WaterMelonGame"))
			if (TJarvo_UIHandler *handler = MainUIHandler()) KeysCloseTopWindow(*handler);
	}
	if (game != 0 && KeysIsArrowOrGameKey(Key) && SportManage != nullptr) SportManage->SteerKey(Key);

	// The key table: Shift must be exactly the set given.
	if (Key == platform::VK_F8 && Shift == platform::ssCtrl)
		if (TKestu_DebugMenu *menu = HudWindows().DebugMenu) menu->PlayStory();
	// Nothing else opens the test window, whose "test" button reaches the developer panel
	// (on maps whose rules allow it).
	if (Key == platform::VK_F9 && Shift == platform::ssCtrl && inGame)
		if (TKestu_TestForm1 *test = HudWindows().TestForm) {
			if (test->Visible)
				test->Hide();
			else
				test->Show();
		}
	// Nothing in the game opens the monitor window: Ctrl+F10 shows and hides it. The server
	// decides whom it answers.
	if (Key == platform::VK_F10 && Shift == platform::ssCtrl && inGame && Form5 != nullptr) Form5->ToggleShown();
	if (Shift == (platform::ssCtrl | platform::ssShift) && inGame) KeysToggleTestPanel(Key);
	// Nothing opens the battle test windows either: Alt+F9 to Alt+F12.
	if (inGame) FightTestOpenerKey(Key, Shift);
	if (Shift == platform::ssAlt && Key >= '1' && Key <= '5')
		SocialUseQuickPhrase(Key - '0');
	if (Shift == platform::ssCtrl && Key >= '1' && Key <= '8') {
		SocialUseEmoteSlotKey(Key - '0');
	}
	if (Key == platform::VK_DELETE && ready && MainInputDevice() != nullptr && ChatInputDevice() != nullptr
	    && !FocusIsTextBox(MainInputDevice())) {
		ClearChatPanes();
		return;
	}

	if (inGame && ready && TableGameHotKey(Key, Shift)) {
		SkipNextChar = 1;
		return;
	}
	SkipNextChar = HandleHotKeys(Key, Shift) ? 1 : 0;
	if (SkipNextChar != 0) return;
	if (Key == 'P' && (Shift & platform::ssAlt) != 0 && ready) GetPicAndSave2();
	if (FCtrl != nullptr && FCtrl->IsActionLocked()) return;
	if (Key == platform::VK_ESCAPE && World().Is(WorldValue::PlayerStoryLock) && TalkBoxes().MainDialogue != nullptr
	    && TalkBoxes().MainDialogue->Visible)
		return;
	if (inGame && Windows().Visible("PianoForm") && Key <= 255) {
		try {
			PianoKeyDown(Key);
		} catch (...) {
			// a failing note is ignored
		}
	}
	RouteKeyDown(Key, Shift);
	const bool strategic = inGame && Windows().Visible("VillageStrategicMap");
	if (inGame && InPlayerBattle() && !strategic && FightField != nullptr) FightField->ScrollKeyDown(Key);
	if (inGame && strategic) StrategicMapKeyDown(Key);
	const std::int32_t map = LocalPlayer().MapNo;
	if (inGame && !InPlayerBattle() && ((!strategic && IsCityMap(map)) || IsCastleEditMap(map))) MapScrollKeyDown(Key);
}

void TForm1::RouteKeyDown(std::uint16_t &Key, platform::ShiftState Shift)
{
	TJarvo_HInputDevice *main = MainInputDevice();
	TJarvo_HInputDevice *chat = IsReady() ? ChatInputDevice() : nullptr;
	if (platform_.GetChatWindow().IsVisible() && chat != nullptr && (main == nullptr || main->FStopObject == nullptr))
		chat->KeyDown(Key, Shift);
	else if (main != nullptr)
		main->KeyDown(Key, Shift);
}

void TForm1::DXDraw1KeyDown(std::uint16_t &Key, platform::ShiftState Shift)
{
	if (!IsReady() || DelayedAction != 0) return;
	if (FCtrl != nullptr && FCtrl->IsActionLocked()) return;
	if (InPlayerGame() && (StarSkyPhase() != 0 || QuizWindowShown())) return;
	if (Key == platform::VK_DELETE) ClearChatPanes();
	RouteKeyDown(Key, Shift);
}

bool TForm1::HandleHotKeys(std::uint16_t Key, platform::ShiftState Shift)
{
	if (!InPlayerGame()) return false;
	if (Windows().Find("Jarvo_EmotiomForm") != nullptr
	    && dynamic_cast<const TJarvo_Editor *>(
	           MainInputDevice() != nullptr ? MainInputDevice()->FFocusedObject : nullptr)
	        == nullptr
	    && SocialHotKey(Key, Shift))
		return true;
	if ((Shift & platform::ssAlt) == 0 && Key >= platform::VK_F1 && Key <= platform::VK_F8
	    && Windows().Visible("Jarvo_HotKeyForm"))
		HudUseHotKeySlot(Key - platform::VK_F1 + 1); // the key is not taken by this
	const std::int32_t battle = LocalFightState();
	if (battle != 0 && battle != 4 && battle != 12 && Windows().Find("Jarvo_InputBar") != nullptr
	    && ChatBattleKey(Key, Shift))
		return true;
	static constexpr std::string_view kCtrlLetters = "AEFGIMST";
	if ((Shift & platform::ssCtrl) == 0 || Key > 0xFF
	    || kCtrlLetters.find(static_cast<char>(Key)) == std::string_view::npos)
		return false;
	if (SportGameNo() == 18) return true;
	switch (Key) {
	case 'E':
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->ToggleVisible();
		break;
	case 'G':
		KeysToggle("THobra_MoneyMenu");
		break;
	case 'I':
		ToggleEquipWindow();
		break;
	case 'M':
		if (KeysBagHoldsMissionItem())
			ToggleQuestLog();
		else
			hooks_.ShowNotice("No mission event record", 1200);
		break;
	case 'S':
		KeysToggle("TZello_SkillForm");
		break;
	case 'T':
		if (Wenki_TeamForm != nullptr) Wenki_TeamForm->Toggle();
		break;
	default:
		break; // A and F do nothing
	}
	return true;
}

void TForm1::FormKeyUp(std::uint16_t &Key, platform::ShiftState Shift)
{
	if (DelayedAction != 0) return;
	const bool inGame = InPlayerGame();
	if (inGame) {
		if (StarSkyPhase() != 0) return;
		if (SportGameNo() != 0) {
			if (SportManage != nullptr) SportManage->KeyUp(Key, static_cast<std::uint8_t>(Shift));
			return;
		}
		if (QuizWindowShown()) return;
	}
	if (TJarvo_HInputDevice *main = MainInputDevice()) main->KeyUp(Key, Shift);
	if (inGame && Windows().Visible("PianoForm")) {
		try {
			PianoKeyReleased();
		} catch (...) {
			// ignored
		}
	}
	const bool strategic = inGame && Windows().Visible("VillageStrategicMap");
	if (inGame && InPlayerBattle() && !strategic && FightField != nullptr) FightField->ScrollKeyUp(Key);
	if (inGame && strategic) StrategicMapKeyUp(Key);
	const std::int32_t map = LocalPlayer().MapNo;
	if (inGame && !InPlayerBattle() && (IsCityMap(map) || IsCastleEditMap(map))) MapScrollKeyUp(Key);
}

void TForm1::WMChar(std::uint8_t Ch)
{
	TJarvo_HInputDevice *main = MainInputDevice();
	if (main == nullptr) return;
	if (SkipNextChar != 0) {
		SkipNextChar = 0;
		return;
	}
	const bool inGame = InPlayerGame();
	if (!FocusIsTextBox(main) && inGame) {
		// The character gives the first open text box the focus.
		if (Windows().Visible("Jarvo_SendMailForm"))
			FocusMailText();
		else if (Windows().Visible("Jarvo_InputBar") && HudChatDisplayMode() != 2)
			ChatFocusMainEditor();
		else if (platform_.GetChatWindow().IsVisible() && ChatInputDevice() != nullptr) {
			Windows().Hide("PlayerRBForm1");
			ChatFocusSecondEditor(*ChatInputDevice());
		}
		if (Windows().Visible("NoticeBoardForm")) SocialFocusNoticeBoardEdit();
	}
	if (inGame && Windows().Visible("PianoForm")) main->FFocusedObject = Windows().Find("PianoForm");
	TJarvo_HInputDevice *chat = IsReady() ? ChatInputDevice() : nullptr;
	if (platform_.GetChatWindow().IsVisible() && chat != nullptr && ChatSecondEditorFocused(*chat))
		chat->KeyPress(Ch);
	else
		main->KeyPress(Ch);
}

} // namespace orvel

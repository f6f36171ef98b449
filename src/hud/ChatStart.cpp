// The chat bars' and the separate chat window's registrations and shell entry points.
#include <memory>
#include <string>
#include <utility>

#include "hud/ChatBarWorld.h"
#include "hud/ChatShell.h"
#include "hud/ChatWindows.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/WenkiTalkMsgForm.h"
#include "hud/Wenki_InputBar.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

constexpr std::uint8_t kAnswerKind = 1, kOfflineSub = 1;
constexpr std::uint8_t kChatKind = 2, kSystemBlockSub = 8;
constexpr std::uint8_t kClosableKinds[] = { 5, 8, 39 };
constexpr std::uint8_t kBattleKind = 11;
// A friend mail (14/1) and a guild mail (39/5) arrived; the rest of both kinds only
// checks whether anything is left unread.
constexpr std::pair<std::uint8_t, std::uint8_t> kNewMailMessages[] = { { 14, 1 }, { 39, 5 } };
constexpr std::uint8_t kAllianceLeftKind = 43;

template <class T> void ChatRegisterClass(const char *name)
{
	RegisterWindowClass(name, [] { return std::make_unique<T>(); });
}

void ChatWhisperOffline(net::BodyReader &body)
{
	const std::int32_t id = body.I32(2);
	const std::string name = ChatWorld().WorldPlayerName(id);
	if (ChatWorld().ChatWindowShown()) {
		TWenki_InputBar *second = SecondInputBar();
		if (second != nullptr && second->Channel == 3 && second->NameEditor->Text == name)
			second->WhisperOffline(id, name);
	} else if (TJarvo_InputBar *bar = MainInputBar()) {
		bar->WhisperOffline(id, name);
	}
}

} // namespace

void RegisterChatWindowClasses()
{
	ChatRegisterClass<TJarvo_InputBar>("TJarvo_InputBar");
	ChatRegisterClass<TWenkiTalkMsgForm>("TWenkiTalkMsgForm");
	ChatRegisterClass<TWenki_InputBar>("TWenki_InputBar");
	ChatRegisterClass<TWenki_WorldMsgForm>("TWenki_WorldMsgForm");
}

void RegisterChatReceiveRoutes(net::ReceiveRegistry &registry)
{
	// The system block holds on both bars.
	registry.Register(kChatKind, kSystemBlockSub, [](net::BodyReader &) {
		if (TJarvo_InputBar *bar = MainInputBar()) bar->StartSystemBlock();
		if (TWenki_InputBar *second = SecondInputBar()) second->StartSystemBlock();
	});
	// Before the world player list drops the player, while its name is still there.
	registry.AddHook(kAnswerKind, kOfflineSub, net::HookStage::Before, ChatWhisperOffline);
	for (const std::uint8_t kind : kClosableKinds)
		registry.AddHook(kind, net::HookStage::After, [](net::BodyReader &) {
			if (TJarvo_InputBar *bar = MainInputBar()) bar->SetClosable(1);
		});
	registry.AddHook(kBattleKind, net::HookStage::After, [](net::BodyReader &) {
		if (TJarvo_InputBar *bar = MainInputBar()) {
			bar->FightFlag = 0;
			bar->SetFightFlag(1);
		}
	});
	for (const auto &[kind, sub] : kNewMailMessages)
		registry.AddHook(kind, sub, net::HookStage::After, [](net::BodyReader &) {
			ChatInputLogic *bar = ChatWorld().ChatWindowShown() && SecondInputBar() != nullptr
			    ? static_cast<ChatInputLogic *>(SecondInputBar())
			    : MainInputBar();
			if (bar != nullptr) bar->StartNoticeBlink();
		});
	registry.AddHook(kAllianceLeftKind, net::HookStage::After, [](net::BodyReader &) {
		if (TJarvo_InputBar *bar = MainInputBar(); bar != nullptr && bar->Channel == 6) bar->SetChannel(2);
	});
}

void ChatResetForWorld()
{
	if (TJarvo_InputBar *bar = MainInputBar()) bar->ResetForWorld();
	if (TWenki_InputBar *second = SecondInputBar()) second->ResetForWorld();
	if (TWenkiTalkMsgForm *pane = ChatWindows().ChatPane) pane->Reset();
	if (TWenki_WorldMsgForm *world = ChatWindows().WorldPane) world->Reset();
}

void ChatHideWindow()
{
	if (TWenki_InputBar *second = SecondInputBar()) second->Hide();
	if (TWenkiTalkMsgForm *pane = ChatWindows().ChatPane) pane->Hide();
	ChatWorld().HideChatWindow();
}

void ChatMakeBarNotClosable()
{
	if (TJarvo_InputBar *bar = MainInputBar()) bar->SetClosable(0);
}

void ChatResetSeparatePane()
{
	if (TWenkiTalkMsgForm *pane = ChatWindows().ChatPane) pane->Reset();
}

void ChatClearSeparatePanes()
{
	if (TWenkiTalkMsgForm *pane = ChatWindows().ChatPane) pane->ClearLines();
	if (TWenki_WorldMsgForm *world = ChatWindows().WorldPane) world->ClearLines();
}

void ChatFocusMainEditor()
{
	TJarvo_InputBar *bar = MainInputBar();
	if (bar != nullptr && bar->Handler != nullptr && bar->Handler->InputDevice != nullptr)
		bar->Handler->InputDevice->SetFocus(bar->Editor);
}

void ChatFocusSecondEditor(TJarvo_HInputDevice &router)
{
	if (TWenki_InputBar *second = SecondInputBar()) router.SetFocus(second->Editor);
}

bool ChatSecondEditorFocused(const TJarvo_HInputDevice &router)
{
	const TWenki_InputBar *second = SecondInputBar();
	return second != nullptr && router.FFocusedObject == second->Editor;
}

bool ChatBarPopupShown()
{
	const TJarvo_InputBar *bar = MainInputBar();
	return bar != nullptr && (bar->RecentPanel->Visible || bar->ChannelFrame->Visible || bar->EmojiPanel->Visible);
}

void ChatSetWhisperTarget(std::int32_t id)
{
	if (ChatInputLogic *bar = ChatBarInUse()) bar->SetWhisperTarget(id);
}

void ChatSetWhisperTargetOfBoth(std::int32_t id)
{
	if (TJarvo_InputBar *bar = MainInputBar()) bar->SetWhisperTarget(id);
	if (TWenki_InputBar *bar = SecondInputBar()) bar->SetWhisperTarget(id);
}

void ChatBarMouseDown(std::int32_t x, std::int32_t y)
{
	if (TJarvo_InputBar *bar = MainInputBar()) bar->EmojiMouseDown(x, y);
}

void ChatBarMouseUp(std::int32_t x, std::int32_t y)
{
	if (TJarvo_InputBar *bar = MainInputBar()) bar->EmojiMouseUp(x, y);
}

bool ChatBattleKey(std::uint16_t key, platform::ShiftState shift)
{
	return MainInputBar() != nullptr && TJarvo_InputBar::IsBattleHotKey(key, shift);
}

std::string ChatTakeSendText()
{
	ChatInputLogic *bar = ChatBarInUse();
	if (bar == nullptr) return {};
	std::string text = std::move(bar->SendText);
	bar->SendText.clear();
	return text;
}

std::int32_t ChatSendTarget()
{
	const ChatInputLogic *bar = ChatBarInUse();
	return bar != nullptr ? bar->WhisperTarget : 0;
}

void DescribeChatWindow(std::string &out)
{
	if (const ChatInputLogic *bar = ChatBarInUse(); bar != nullptr && bar->Blinking) out += "chat-mail-notice blinking\n";
	ChatBarWorld &world = ChatWorld();
	if (!world.ChatWindowShown()) return;
	out += "chat-window " + std::to_string(world.ChatSurfaceWidth()) + "x" + std::to_string(world.ChatSurfaceHeight())
	    + "\n";
	const auto rows = [&out](const TWenkiTalkMsgForm *pane, std::string_view name) {
		if (pane == nullptr || !pane->Visible) return;
		for (std::int32_t i = 0; i < pane->Lines->GetCount(); ++i)
			out += std::string(name) + " \"" + pane->Lines->GetItem(i) + "\"\n";
	};
	rows(ChatWindows().WorldPane, "chat-world-line");
	rows(ChatWindows().ChatPane, "chat-line");
	if (const TWenki_InputBar *second = SecondInputBar(); second != nullptr && second->Visible)
		out += "chat-bar channel " + std::to_string(second->Channel) + "\n";
}

bool IsChatBarEditor(const TJarvo_GrBasic &editor)
{
	const TJarvo_InputBar *bar = MainInputBar();
	const TWenki_InputBar *second = SecondInputBar();
	return (bar != nullptr && &editor == bar->Editor) || (second != nullptr && &editor == second->Editor);
}

bool IsSecondChatInputBar(const TJarvo_GrBasic *window)
{
	return window != nullptr && window == static_cast<const TJarvo_GrBasic *>(SecondInputBar());
}

} // namespace orvel

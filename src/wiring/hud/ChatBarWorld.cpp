// The chat bars' world as the shell answers it.
#include "hud/ChatBarWorld.h"

#include <algorithm>
#include <optional>
#include <string>

#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "battle/TFightField.h"
#include "features/social/Brelo_ICQList.h"
#include "features/social/FriendTable.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/SocialSteps.h"
#include "features/guild/Hobra_Organ.h"
#include "features/sceneevents/EventSteps.h"
#include "features/housing/TFurMailForms.h"
#include "hud/ChatWindow.h"
#include "hud/IngameWindows.h"
#include "hud/PlayerMenus.h"
#include "login/LoginState.h"
#include "net/Kestu_Connect.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "rules/CharacterRules.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellChatWorld.h"
#include "shell/ShellHooks.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Memo.h"
#include "wiring/features/guild/CastleAnswers.h"
#include "wiring/hud/HudWorld.h"
#include "wiring/rules/RulePlayer.h"
#include "wiring/actors/WorldPlayerNames.h"

namespace orvel {

namespace {

constexpr std::uint8_t kChatKind = 2;

// As the keyboard types them: the letter's own character input.
void TypeInto(TJarvo_Memo &memo, std::string_view chars)
{
	for (const char c : chars)
		memo.CharInput(static_cast<std::uint8_t>(c));
}

class ShellChatWorld final : public ChatBarWorld {
public:
	explicit ShellChatWorld(TForm1 &form)
	    : form_(form)
	{
	}

	bool InGame() const override { return FCtrl != nullptr && FCtrl->InGame != 0; }
	std::int32_t PlayerId() const override { return static_cast<std::int32_t>(LocalPlayer().Id); }
	std::int32_t PlayerSp() const override { return LocalPlayer().Sp; }
	std::uint16_t PlayerMap() const override { return LocalPlayer().MapNo; }
	bool ChannelMuted(std::uint8_t channel) const override
	{
		return channel < LocalPlayer().ChannelMuted.size() && LocalPlayer().ChannelMuted[channel] != 0;
	}
	std::uint16_t WornItem(int position) const override
	{
		if (position < 0 || static_cast<std::size_t>(position) >= THuman::EquipSlotCount) return 0;
		return LocalPlayer().EquipSlotAt(static_cast<std::size_t>(position)).ItemId;
	}
	// The team the kind-13 messages keep on the player (leader or member).
	bool InTeam() const override { return LocalPlayer().TeamState != 0; }
	std::uint32_t GuildId() const override { return LocalPlayer().GuildId; }
	bool InCityWar() const override { return CastlePlayerInCityWar(); }

	std::int32_t WorldPlayerByName(std::string_view name) const override
	{
		const TWorldPlayer *player = WorldPlayerNamed(name);
		return player != nullptr ? player->Id : 0;
	}
	bool OnWorldList(std::int32_t id) const override { return WHumManage != nullptr && WHumManage->IndexOfId(id) != 0; }
	std::string WorldPlayerName(std::int32_t id) const override
	{
		return WHumManage != nullptr ? WHumManage->NameOfId(id) : std::string {};
	}
	std::string FilterText(std::string_view text) const override
	{
		if (FCtrl == nullptr) return std::string(text);
		std::string masked;
		FCtrl->MaskBannedWords(text, masked);
		return masked;
	}

	bool WindowedGame() const override { return form_.ScreenMode == 2; }
	bool ChatWindowShown() const override { return Chat().IsVisible(); }
	bool ChatWindowActive() const override { return Chat().IsActive(); }
	void ShowChatWindow() override
	{
		platform::ChatWindow &chat = Chat();
		if (firstShowing_) {
			// Beside the main window, as high as it and as wide as the rest of the desktop.
			const platform::Rect main = form_.GetPlatform().GetDisplay().GetWindowBounds();
			const int desktop = form_.GetPlatform().GetDisplay().GetDesktopSize().width;
			chat.SetBounds({ main.x + main.width, main.y, std::max(desktop - main.width - main.x, 0), main.height });
			firstShowing_ = false;
		}
		chat.Show();
		const platform::Rect at = chat.GetBounds();
		chat.SetBounds(
		    { at.x, at.y, std::max(at.width, kChatWindowMinWidth), std::max(at.height, kChatWindowMinHeight) });
	}
	void HideChatWindow() override { Chat().Hide(); }
	int ChatSurfaceWidth() const override { return Chat().GetBounds().width; }
	int ChatSurfaceHeight() const override { return Chat().GetBounds().height; }
	std::optional<HealPillBadge> HealPills() const override
	{
		if (FightField == nullptr || Player == nullptr) return std::nullopt;
		return HealPillBadge { Player->AutoHealPills, FightField->LayoutFlag };
	}
	// The main window's player menu, marked closed so its next frame keeps it hidden.
	void HidePlayerMenuShown() override
	{
		const TPlayerRBForm *menu = IngameWindows().PlayerMenu;
		if (menu != nullptr && menu->Visible) HidePlayerMenu();
	}
	void HideSpeakerMenu() override
	{
		TPlayerRBForm *menu = IngameWindows().PlayerMenu2;
		if (menu == nullptr || !menu->Open) return;
		menu->Open = false;
		menu->Hide();
	}
	void ShowMailBox() override { Windows().Show("MailSaveBoxForm"); }

	void SendChat(std::uint8_t sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kChatKind, sub, 0);
	}
	void ShowNotice(std::string_view text, std::int32_t ms) override { form_.Hooks().ShowNotice(text, ms); }

	platform::ChatWindow &Chat() const { return form_.GetPlatform().GetChatWindow(); }

	// ---- The rest of the chat bars' answers.
	std::int32_t LoginCharacterId() const override { return login::Player().Id; }
	std::uint8_t PartyRole() const override { return LocalPlayer().TeamState; }
	// The player's silent block of local chat: the chat bar's rules only test it, and no
	// message or Part sets it (searched "silent block", the player's chat fields and the
	// kind-2 replies), so local lines are never dropped silently.
	bool SilentLocalBlock() const override { return false; }
	bool HomeSpecialUtensil() const override { return HasHouseThing39070(ShellRulePlayer()); }
	std::uint32_t AllianceId() const override
	{
		return Hobra_OrganManage != nullptr ? Hobra_OrganManage->OwnAlliance.AllianceId : 0;
	}
	std::string TaggedName(std::int32_t id) const override { return TaggedWorldPlayerName(id); }
	bool SocialListsLoaded() const override { return Brelo_ICQList != nullptr; }
	// A friend by name; offline by the social window's presence byte, so a friend on another
	// map (not in the world-player list) is still whispered.
	std::optional<ChatPlayerHit> FriendByName(std::string_view name) const override
	{
		const int k = FindFriendByName(name);
		if (k == 0) return std::nullopt;
		return ChatPlayerHit { FriendTable[static_cast<std::size_t>(k)].PlayerId, SocialFriendOffline(k) };
	}
	// A member of the player's guild by name; offline by the member record's state.
	std::optional<ChatPlayerHit> GuildMemberByName(std::string_view name) const override
	{
		if (name.empty()) return std::nullopt;
		for (std::int32_t k = 1; k <= std::min<std::int32_t>(GuildMemberCount, kGuildRows); ++k) {
			const rGuildMemberRec &m = GuildMembers[static_cast<std::size_t>(k)];
			if (m.Id == 0 || m.Name != name) continue;
			return ChatPlayerHit { m.Id, m.State == 3 };
		}
		return std::nullopt;
	}
	std::string ListedName(std::int32_t id) const override { return ListedPlayerName(id); }
	void UseQuickPhrase(std::int32_t phrase) override { SocialUseQuickPhrase(phrase); }
	void UseEmoteSlot(std::int32_t slot) override { SocialUseEmoteSlotKey(slot); }
	bool MailTextFocused() const override
	{
		const TJarvo_SendMailForm *mail = Jarvo_SendMailForm;
		return mail != nullptr && mail->Visible && mail->Memo->Focused;
	}
	void TypeIntoMailText(std::string_view chars) override
	{
		if (Jarvo_SendMailForm != nullptr) TypeInto(*Jarvo_SendMailForm->Memo, chars);
	}
	void TypeIntoFurnitureMail(std::string_view chars) override
	{
		if (FurMailBoxForm != nullptr) TypeInto(*FurMailBoxForm->Memo, chars);
	}
	std::string ProgramFolder() const override { return platform::GameFolder().string() + "/"; }

private:
	TForm1 &form_;
	bool firstShowing_ = true;
};

struct ShellChatObjects {
	explicit ShellChatObjects(TForm1 &form)
	    : world(form)
	{
		SetChatBarWorld(&world);
		platform::ChatWindow &chat = world.Chat();
		chat.SetTitle("Orvel Online");
		chat.SetSizeLimits(
		    { kChatWindowMinWidth, kChatWindowMinHeight }, { kChatWindowMaxWidth, kChatWindowMaxHeight });
		chat.SetCloseHandler([] { ChatWindowClosed(); });
		chat.SetResizeHandler([](platform::Size) { ChatWindowResized(); });
	}
	~ShellChatObjects()
	{
		platform::ChatWindow &chat = world.Chat();
		chat.SetCloseHandler(nullptr);
		chat.SetResizeHandler(nullptr);
		SetChatBarWorld(nullptr);
	}
	ShellChatWorld world;
};

} // namespace

std::shared_ptr<void> InstallShellChatWorld(TForm1 &form) { return std::make_shared<ShellChatObjects>(form); }

void HandleChatWindowEvent(const platform::InputEvent &event)
{
	TJarvo_HInputDevice *router = ChatInputDevice();
	if (router == nullptr || !ChatWorld().ChatWindowShown()) return;
	std::uint16_t key = event.key;
	const auto button = static_cast<std::uint8_t>(event.button);
	// A failing handler drops its own event only.
	try {
		switch (event.kind) {
		case platform::InputKind::MouseDown:
			ChatWindowMouseDown(*router, button, event.shift, event.x, event.y);
			break;
		case platform::InputKind::MouseUp:
			ChatWindowMouseUp(*router, button, event.shift, event.x, event.y);
			break;
		case platform::InputKind::MouseMove:
			router->MouseMove(event.shift, event.x, event.y);
			break;
		case platform::InputKind::Click:
			router->Click();
			break;
		case platform::InputKind::DoubleClick:
			// The click that started an NPC's event takes the double click with it, here too.
			if (EventClickSwallowed())
				EventClearClickSwallow();
			else
				router->DblClick();
			break;
		case platform::InputKind::KeyDown:
			ChatWindowKeyDown(*router, key, event.shift);
			break;
		case platform::InputKind::KeyUp:
			router->KeyUp(key, event.shift);
			break;
		case platform::InputKind::Char:
			router->KeyPress(event.ch);
			break;
		default:
			break;
		}
	} catch (...) {
		// dropped, as the main window's events are
	}
}

} // namespace orvel

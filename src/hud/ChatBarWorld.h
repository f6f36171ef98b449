// What the chat input bars, the separate chat window and its panes ask of the game around
// them (main interface and chat): the local player, the chat switches and colours of the
// in-game interface, the guild, friend and world player look-ups, the separate window's
// platform window, sending and notices. The shell installs one object answering from the
// subsystems that exist; each default is what an empty game answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// The auto heal pills the local player carries into a battle, with the field's layout.
struct HealPillBadge {
	std::uint8_t Count = 0;
	std::uint8_t Layout = 0; // the battle field's layout byte
};

// A player found by name in one of the look-up lists.
struct ChatPlayerHit {
	std::int32_t Id = 0;
	bool Offline = false;
};

class ChatBarWorld {
public:
	virtual ~ChatBarWorld() = default;

	// ---- The local player.
	virtual bool InGame() const = 0;
	virtual std::int32_t PlayerId() const = 0;
	virtual std::int32_t LoginCharacterId() const = 0;
	virtual std::int32_t PlayerSp() const = 0;
	virtual std::uint16_t PlayerMap() const = 0;
	// The item number worn at an equipment position (1 the head's beeping item, 6 the world-chat item).
	virtual std::uint16_t WornItem(int position) const = 0;
	virtual std::uint8_t PartyRole() const = 0; // 0 no party
	virtual bool InTeam() const = 0;
	virtual bool SilentLocalBlock() const = 0;
	// The player's mute flag of a chat channel 1..7 (world .. game master).
	virtual bool ChannelMuted(std::uint8_t channel) const = 0;
	// The player's chat-archive switch: the player's chat-log flag is told, and the switch
	// is kept here until the player state holds it (state of the bars, not an answer).
	bool ChatArchiveOn() const { return chatArchive_; }
	void SetChatArchive(bool on);
	// The player stands on an own house map with a special-level utensil.
	virtual bool HomeSpecialUtensil() const = 0;
	virtual bool InCityWar() const = 0;
	// The date-time of the last world line, in milliseconds of the clock.
	double LastWorldChat() const { return lastWorldChat_; }
	void SetLastWorldChat(double ms) { lastWorldChat_ = ms; }

	// ---- The guild manager.
	virtual std::uint32_t GuildId() const = 0;
	virtual std::uint32_t AllianceId() const = 0;

	// ---- Other players.
	// The world player list by name (0 when absent), by id.
	virtual std::int32_t WorldPlayerByName(std::string_view name) const = 0;
	virtual bool OnWorldList(std::int32_t id) const = 0;
	virtual std::string WorldPlayerName(std::int32_t id) const = 0;
	virtual std::string TaggedName(std::int32_t id) const = 0;
	// The friend and guild lists (only while they are loaded).
	virtual bool SocialListsLoaded() const = 0;
	virtual std::optional<ChatPlayerHit> FriendByName(std::string_view name) const = 0;
	virtual std::optional<ChatPlayerHit> GuildMemberByName(std::string_view name) const = 0;
	virtual std::string ListedName(std::int32_t id) const = 0;
	// TFCtrl's text filter: the masked line.
	virtual std::string FilterText(std::string_view text) const = 0;

	// ---- The social window's keys and the letter texts the emoji panel writes into.
	// Quick phrase 1..5 into the chat line in use (TJarvo_EmotiomForm.UseQuickPhrase).
	virtual void UseQuickPhrase(std::int32_t phrase) = 0;
	// Emote slot 1..8, the slot's picked flag cleared after (TJarvo_EmotiomForm.UseEmoteSlot).
	virtual void UseEmoteSlot(std::int32_t slot) = 0;
	// The mail window is shown with its text holding the keyboard focus.
	virtual bool MailTextFocused() const = 0;
	// Characters typed one by one into the mail window's text (emoji target 1) or the
	// furniture mailbox's letter (target 3).
	virtual void TypeIntoMailText(std::string_view chars) = 0;
	virtual void TypeIntoFurnitureMail(std::string_view chars) = 0;

	// ---- The separate chat window.
	// The game runs in a window (the separate chat window exists only then).
	virtual bool WindowedGame() const = 0;
	virtual bool ChatWindowShown() const = 0;
	virtual bool ChatWindowActive() const = 0;
	virtual void ShowChatWindow() = 0;
	virtual void HideChatWindow() = 0;
	// The window's drawing surface (the client area).
	virtual int ChatSurfaceWidth() const = 0;
	virtual int ChatSurfaceHeight() const = 0;
	// While a battle field and the local player exist and the player has auto heal pills.
	virtual std::optional<HealPillBadge> HealPills() const = 0;
	// The player's right-click menu on players is open: it closes.
	virtual void HidePlayerMenuShown() = 0;
	// Only the separate window's menu on speakers closes; the main window's stays open.
	virtual void HideSpeakerMenu() = 0;
	virtual std::string ProgramFolder() const = 0;

	// ---- Output.
	// TFConnect.SendMessage for chat request 2/sub (the builder takes the bar's text).
	virtual void SendChat(std::uint8_t sub) = 0;
	virtual void ShowNotice(std::string_view text, std::int32_t ms) = 0;
	virtual void ShowMailBox() = 0;

private:
	double lastWorldChat_ = -1e12;
	bool chatArchive_ = false;
};

// The object in use (the shell installs its own; nullptr uninstalls it).
ChatBarWorld &ChatWorld();
void SetChatBarWorld(ChatBarWorld *world);
// What answers while none is installed (tests set a neutral one).
void SetChatBarWorldFallback(ChatBarWorld *fallback);

} // namespace orvel

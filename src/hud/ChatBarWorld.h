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

// A player found by name in one of the look-up lists.
struct ChatPlayerHit {
	std::int32_t Id = 0;
	bool Offline = false;
};

class ChatBarWorld {
public:
	virtual ~ChatBarWorld() = default;

	// ---- The local player.
	virtual bool InGame() const { return false; }
	virtual std::int32_t PlayerId() const { return 0; }
	virtual std::int32_t LoginCharacterId() const { return PlayerId(); }
	virtual std::int32_t PlayerSp() const { return 0; }
	virtual std::uint16_t PlayerMap() const { return 0; }
	// The item number worn at an equipment position (1 the head's beeping item, 6 the world-chat item).
	virtual std::uint16_t WornItem(int position) const { return (void)position, 0; }
	virtual std::uint8_t PartyRole() const { return 0; } // 0 no party
	virtual bool InTeam() const { return false; }
	virtual bool SilentLocalBlock() const { return false; }
	// The player's mute flag of a chat channel 1..7 (world .. game master).
	virtual bool ChannelMuted(std::uint8_t channel) const { return (void)channel, false; }
	virtual std::uint8_t SpecialItemLevel() const { return 0; }
	// The player's chat-archive switch: the player's chat-log flag is told, and the switch
	// is kept here until the player state holds it.
	virtual bool ChatArchiveOn() const { return chatArchive_; }
	virtual void SetChatArchive(bool on);
	// The player stands on an own house map with a special-level utensil.
	virtual bool HomeSpecialUtensil() const { return false; }
	virtual bool InCityWar() const { return false; }
	// The date-time of the last world line, in milliseconds of the clock.
	virtual double LastWorldChat() const { return lastWorldChat_; }
	virtual void SetLastWorldChat(double ms) { lastWorldChat_ = ms; }

	// ---- The guild manager.
	virtual std::uint32_t GuildId() const { return 0; }
	virtual std::uint32_t AllianceId() const { return 0; }

	// ---- Other players.
	// The world player list by name (0 when absent), by id.
	virtual std::int32_t WorldPlayerByName(std::string_view name) const { return (void)name, 0; }
	virtual bool OnWorldList(std::int32_t id) const { return (void)id, false; }
	virtual std::string WorldPlayerName(std::int32_t id) const { return (void)id, std::string {}; }
	virtual std::string TaggedName(std::int32_t id) const { return WorldPlayerName(id); }
	// The friend and guild lists (only while they are loaded).
	virtual bool SocialListsLoaded() const { return false; }
	virtual std::optional<ChatPlayerHit> FriendByName(std::string_view name) const { return (void)name, std::nullopt; }
	virtual std::optional<ChatPlayerHit> GuildMemberByName(std::string_view name) const
	{
		return (void)name, std::nullopt;
	}
	virtual std::string ListedName(std::int32_t id) const { return (void)id, std::string {}; }
	// TFCtrl's text filter: the masked line.
	virtual std::string FilterText(std::string_view text) const { return std::string(text); }

	// ---- The separate chat window.
	// The game runs in a window (the separate chat window exists only then).
	virtual bool WindowedGame() const { return true; }
	virtual bool ChatWindowShown() const { return chatShown_; }
	virtual bool ChatWindowActive() const { return false; }
	virtual void ShowChatWindow() { chatShown_ = true; }
	virtual void HideChatWindow() { chatShown_ = false; }
	// The window's drawing surface (the client area).
	virtual int ChatSurfaceWidth() const { return 464; }
	virtual int ChatSurfaceHeight() const { return 464; }
	// The player's right-click menu on players is open: it closes.
	virtual void HidePlayerMenus() { }
	virtual std::string ProgramFolder() const { return {}; }

	// ---- Output.
	// TFConnect.SendMessage for chat request 2/sub (the builder takes the bar's text).
	virtual void SendChat(std::uint8_t sub) { (void)sub; }
	virtual void ShowNotice(std::string_view text, std::int32_t ms) { (void)text, (void)ms; }
	virtual void ShowMailBox() { }

private:
	double lastWorldChat_ = -1e12;
	bool chatShown_ = false;
	bool chatArchive_ = false;
};

// The object in use (a plain one until set; nullptr restores it).
ChatBarWorld &ChatWorld();
void SetChatBarWorld(ChatBarWorld *world);

} // namespace orvel

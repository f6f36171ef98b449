// Neutral answers of ChatBarWorld for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "hud/ChatBarWorld.h"

namespace orvel::test {

// Stands in for the game around the chat bar: nobody is logged in, lists are empty, and typed or
// sent text goes nowhere. Two answers are passed on to other virtual methods, so overriding one
// changes both. The shown state of the chat window is the one thing remembered, written by the
// show and hide calls and read back by the query. The shared instance registered as fallback
// therefore carries that state from one test to the next.
class NeutralChatBarWorld : public ChatBarWorld {
public:
	bool InGame() const override { return false; }
	std::int32_t PlayerId() const override { return 0; }
	// Calls the virtual PlayerId, so a fake that overrides only that with 7 answers 7 here too.
	std::int32_t LoginCharacterId() const override { return PlayerId(); }
	std::int32_t PlayerSp() const override { return 0; }
	std::uint16_t PlayerMap() const override { return 0; }
	// The comma expression discards the named parameter to silence the unused warning and returns
	// the right-hand value.
	std::uint16_t WornItem(int position) const override { return (void)position, 0; }
	std::uint8_t PartyRole() const override { return 0; }
	bool InTeam() const override { return false; }
	bool SilentLocalBlock() const override { return false; }
	bool ChannelMuted(std::uint8_t channel) const override { return (void)channel, false; }
	bool HomeSpecialUtensil() const override { return false; }
	bool InCityWar() const override { return false; }
	std::uint32_t GuildId() const override { return 0; }
	std::uint32_t AllianceId() const override { return 0; }
	std::int32_t WorldPlayerByName(std::string_view name) const override { return (void)name, 0; }
	bool OnWorldList(std::int32_t id) const override { return (void)id, false; }
	std::string WorldPlayerName(std::int32_t id) const override { return (void)id, std::string {}; }
	// Adds no tag and follows an overridden WorldPlayerName, so a fake has to supply a name just
	// once.
	std::string TaggedName(std::int32_t id) const override { return WorldPlayerName(id); }
	bool SocialListsLoaded() const override { return false; }
	std::optional<ChatPlayerHit> FriendByName(std::string_view name) const override { return (void)name, std::nullopt; }
	std::optional<ChatPlayerHit> GuildMemberByName(std::string_view name) const override
	{
		return (void)name, std::nullopt;
	}
	std::string ListedName(std::int32_t id) const override { return (void)id, std::string {}; }
	void UseQuickPhrase(std::int32_t phrase) override { (void)phrase; }
	void UseEmoteSlot(std::int32_t slot) override { (void)slot; }
	bool MailTextFocused() const override { return false; }
	void TypeIntoMailText(std::string_view chars) override { (void)chars; }
	void TypeIntoFurnitureMail(std::string_view chars) override { (void)chars; }
	// Copies the view into an owned string unfiltered; a test of filtering must override this.
	std::string FilterText(std::string_view text) const override { return std::string(text); }
	bool WindowedGame() const override { return true; }
	bool ChatWindowShown() const override { return chatShown_; }
	std::optional<HealPillBadge> HealPills() const override { return std::nullopt; }
	// Stays false even after ShowChatWindow, because only the shown state is tracked.
	bool ChatWindowActive() const override { return false; }
	void ShowChatWindow() override { chatShown_ = true; }
	void HideChatWindow() override { chatShown_ = false; }
	int ChatSurfaceWidth() const override { return 464; }
	int ChatSurfaceHeight() const override { return 464; }
	void HidePlayerMenuShown() override { }
	void HideSpeakerMenu() override { }
	std::string ProgramFolder() const override { return {}; }
	void SendChat(std::uint8_t sub) override { (void)sub; }
	void ShowNotice(std::string_view text, std::int32_t ms) override { (void)text, (void)ms; }
	void ShowMailBox() override { }

private:
	// Private, so a derived fake reads it through ChatWindowShown and changes it through the show
	// and hide calls.
	bool chatShown_ = false;
};

inline NeutralChatBarWorld &TheNeutralChatBarWorld()
{
	static NeutralChatBarWorld neutral;
	return neutral;
}
inline const bool kNeutralChatBarWorldInstalled = (SetChatBarWorldFallback(&TheNeutralChatBarWorld()), true);

} // namespace orvel::test

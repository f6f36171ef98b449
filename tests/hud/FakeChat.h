// A game around the chat input bars for their tests: the local player, players on the
// map and in the friend list, the text filter, notices, and a real message builder whose
// chat state reads the bar in use, so the tests see the request bytes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hud/ChatBarWorld.h"
#include "hud/ChatShell.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Start.h"
#include "net/NoticeBox.h"
#include "net/SendRandom.h"
#include "net/SendSink.h"
#include "support/NeutralChatBarWorld.h"

namespace orvel::test {

// Lets a test drive the chat bars and read back the bytes they cause to be sent. FakeChat installs
// itself as the global chat world, answers from public fields the test sets, and passes SendChat
// to a TFConnect. That builder gets its text and whisper target through ChatStartState, which asks
// the chat shell, and its request bodies are collected in ChatSink. The global pointer and the
// send switch are held from constructor to destructor, so keep one FakeChat alive at a time.
// ChatBody builds the expected bytes.
class ChatSink final : public net::SendSink {
public:
	void Hobra_AddSedQueue(std::string body) override { bodies.push_back(std::move(body)); }
	std::vector<std::string> bodies;
};

class ChatNotice final : public net::NoticeBox {
public:
	void ShowText(std::string_view text, int) override { shown.emplace_back(text); }
	std::vector<std::string> shown;
};

class ChatRandom final : public net::SendRandom {
public:
	// A fixed 0 keeps whatever the builder draws the same on each run, so request bytes can be
	// compared exactly.
	std::uint8_t Below(std::uint8_t) override { return 0; }
};

// The builder's chat answers as the shell gives them: the bar in use.
class ChatStartState final : public net::StartSendState {
public:
	std::string TakeChatText() override { return ChatTakeSendText(); }
	std::int32_t WhisperTarget() override { return ChatSendTarget(); }
	net::ChatChannels Channels() override { return {}; }
	bool IsPlayerInCityWar() override { return false; }
	void SayOwnLine(std::string_view) override { }
	net::WalkState Walk() override { return {}; }
	void SetSentTarget(std::int32_t, std::int32_t) override { }
	net::JumpRequest Jump() override { return {}; }
};

class FakeChat : public orvel::test::NeutralChatBarWorld {
public:
	FakeChat()
	{
		SetChatBarWorld(this);
		connect.Sources().start = &state;
		net::MaySend = 1;
	}
	~FakeChat() override
	{
		// This body runs before the members are destroyed, so sending is off and the global
		// pointer cleared while connect and state still exist.
		net::MaySend = 0;
		SetChatBarWorld(nullptr);
	}

	bool inGame = true;
	std::int32_t playerId = 1000;
	std::int32_t sp = 100;
	std::uint16_t map = 1;
	std::uint16_t head = 0;
	std::uint8_t party = 0;
	bool inTeam = false;
	std::uint32_t guild = 0, alliance = 0;
	std::map<std::string, std::int32_t> onMap; // name to id
	std::map<std::string, ChatPlayerHit> friends;
	bool socialLoaded = false;
	std::string masked; // the filter replaces this word by stars
	std::vector<std::pair<std::string, int>> notices;
	bool shown = false;
	bool active = false;
	bool cityWar = false;
	int width = 464, height = 464;
	std::optional<HealPillBadge> pills;
	std::array<bool, 8> muted {}; // the player's channel mute flags 1..7
	std::vector<std::string> socialKeys; // "phrase N" and "emote N", in order
	bool mailFocused = false;
	std::string mailTyped, furnitureTyped;

	bool InGame() const override { return inGame; }
	// The size check must come first: channel can reach 255 while muted has 8 entries. Channels
	// from 8 up read as not muted.
	bool ChannelMuted(std::uint8_t channel) const override { return channel < muted.size() && muted[channel]; }
	std::int32_t PlayerId() const override { return playerId; }
	std::int32_t PlayerSp() const override { return sp; }
	std::uint16_t PlayerMap() const override { return map; }
	std::uint16_t WornItem(int position) const override { return position == 1 ? head : 0; }
	std::uint8_t PartyRole() const override { return party; }
	bool InTeam() const override { return inTeam; }
	std::uint32_t GuildId() const override { return guild; }
	std::uint32_t AllianceId() const override { return alliance; }
	// Returns 0 when nobody on the map has the name, so ids put in onMap should not be 0.
	std::int32_t WorldPlayerByName(std::string_view name) const override
	{
		const auto at = onMap.find(std::string(name));
		return at != onMap.end() ? at->second : 0;
	}
	bool OnWorldList(std::int32_t id) const override
	{
		for (const auto &[name, who] : onMap)
			if (who == id) return true;
		return false;
	}
	// The map is keyed by name, so an id is found by walking it; if two names share an id, the
	// first in name order wins.
	std::string WorldPlayerName(std::int32_t id) const override
	{
		for (const auto &[name, who] : onMap)
			if (who == id) return name;
		return {};
	}
	bool SocialListsLoaded() const override { return socialLoaded; }
	std::optional<ChatPlayerHit> FriendByName(std::string_view name) const override
	{
		const auto at = friends.find(std::string(name));
		if (at == friends.end()) return std::nullopt;
		return at->second;
	}
	std::string FilterText(std::string_view text) const override
	{
		std::string out(text);
		// An empty word is found at every position, so without this check the loop would not end.
		// With masked "bad", "a bad day" matches at 2 and becomes "a *** day"; the length stays
		// the same.
		if (!masked.empty())
			for (std::size_t at = out.find(masked); at != std::string::npos; at = out.find(masked, at))
				out.replace(at, masked.size(), std::string(masked.size(), '*'));
		return out;
	}
	bool InCityWar() const override { return cityWar; }
	void UseQuickPhrase(std::int32_t phrase) override { socialKeys.push_back("phrase " + std::to_string(phrase)); }
	void UseEmoteSlot(std::int32_t slot) override { socialKeys.push_back("emote " + std::to_string(slot)); }
	bool MailTextFocused() const override { return mailFocused; }
	void TypeIntoMailText(std::string_view chars) override { mailTyped += chars; }
	void TypeIntoFurnitureMail(std::string_view chars) override { furnitureTyped += chars; }
	bool ChatWindowShown() const override { return shown; }
	bool ChatWindowActive() const override { return active; }
	void ShowChatWindow() override { shown = true; }
	void HideChatWindow() override { shown = false; }
	int ChatSurfaceWidth() const override { return width; }
	int ChatSurfaceHeight() const override { return height; }
	std::optional<HealPillBadge> HealPills() const override { return pills; }
	void SendChat(std::uint8_t sub) override { connect.SendMessage(2, sub, 0); }
	void ShowNotice(std::string_view text, std::int32_t ms) override { notices.emplace_back(text, ms); }

	// The helpers stand before connect because members are built in this order and destroyed in
	// reverse: connect is given references to them, and they outlive it.
	ChatSink sink;
	ChatNotice builderNotice;
	ChatRandom random;
	ChatStartState state;
	net::TFConnect connect { sink, builderNotice, random };
};

// The request body 2/sub with the text, the whisper with its 32-bit target first.
inline std::string ChatBody(std::uint8_t sub, std::string_view text, std::int32_t target = 0)
{
	// Braces make a string of these two bytes; parentheses would read the 2 as a repeat count.
	std::string body { 2, static_cast<char>(sub) };
	// The target goes low byte first: 1000 is 0x3E8, so ChatBody(3, "hi", 1000) is 02 03 E8 03 00
	// 00 followed by the text. For other subs the target is ignored.
	if (sub == 3)
		for (int i = 0; i < 4; ++i)
			body.push_back(static_cast<char>((static_cast<std::uint32_t>(target) >> (8 * i)) & 0xFF));
	return body + std::string(text);
}

} // namespace orvel::test

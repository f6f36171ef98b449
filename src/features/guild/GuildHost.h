// What the guild manager and the guild windows need of the rest of the client (guilds
// subsystem): the local player's guild fields, the players on the map and in the world
// list, notices, questions, chat lines, sends, and the windows of other subsystems that
// follow the guild. The shell implements it once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

class THuman;

// A player on the map, its guild fields open for the manager to set.
struct GuildMapPlayer {
	std::int32_t Id = 0;
	std::uint32_t *GuildId = nullptr;
	std::string *GuildName = nullptr;
	std::int32_t *EmblemIndex = nullptr;
	bool Busy = false;
};

// What a world-player record gives a guild member row.
struct GuildWorldFacts {
	std::int32_t Id = 0;
	std::string Name;
	std::uint8_t State = 0; // 1 away, 2 busy, else online
	std::uint8_t Level = 0;
	std::uint8_t Job = 0;
	std::uint8_t WorldByte = 0;
	std::uint8_t Attr1 = 0, Attr2 = 0, Attr3 = 0;
	std::string SecondName;
	std::array<std::uint8_t, 45> Look {};
};

// A timed or plain question of the dialogue box.
struct GuildQuestion {
	std::string Text;
	std::int32_t DurationMs = 0; // 0: no time-out
	std::int32_t SpeakerId = 0; // a player on the map shown as portrait; 0 none, -1 the local player
	bool AllianceBox = false; // the second box of the alliance request
	std::function<void()> OnOk, OnCancel, OnHide;
};

// Work of other subsystems that follows the guild's messages.
enum class GuildEvent : std::uint8_t {
	GuildInfoArrived, // 39/2: the friend list refreshes, the input bar's closable flag is set
	MemberLeft, // 39/6: the friend list's guild tab refreshes
	MemberJoined, // 39/8: the friend list refreshes
	GuildLost, // the player left or disbanded: the friend list back to layout 0 and tab 0
	GuildCreated, // 39/1: the social window's guild page, the notice board's page state
	GuildElementShown, // 39/2: the social window's guild element
	EmblemListChanged, // 43/3: the social window's guild emblems
	AllyButtonsChanged, // the strategic map's alliance buttons
	MercenariesChanged, // 39/71: the mercenary window refreshes when shown
	AllianceInfoCleared, // 43/4: the alliance information window empties
};

class GuildHost {
public:
	virtual ~GuildHost() = default;

	// ---- The local player.
	virtual std::int32_t PlayerId() const = 0;
	virtual std::uint16_t PlayerMap() const = 0;
	virtual std::uint32_t PlayerGuildId() const = 0;
	virtual void SetPlayerGuildId(std::uint32_t Id) = 0;
	virtual std::string PlayerGuildName() const = 0;
	virtual void SetPlayerGuildName(std::string_view Name) = 0;
	virtual std::int32_t PlayerEmblemIndex() const = 0;
	virtual void SetPlayerEmblemIndex(std::int32_t Index) = 0;
	// The availability state: 0 online, 1 away, 2 busy.
	virtual std::uint8_t PlayerAvailability() const = 0;
	virtual void SetPlayerAvailability(std::uint8_t State) = 0;
	virtual bool MinigameRunning() const = 0;

	// ---- Map rules.
	virtual bool IsNoInteractionMap(std::uint16_t Map) const = 0;
	virtual int MapKindOf(std::int32_t Number) const = 0;

	// ---- Players on the map (slots 1..count) and the world-player list.
	virtual int MapPlayerCount() const = 0;
	virtual std::optional<GuildMapPlayer> MapPlayer(int Slot) = 0;
	virtual std::optional<GuildMapPlayer> MapPlayerById(std::int32_t Id) = 0;
	// The player a guild or alliance invitation from the menus or the map is aimed at.
	virtual std::optional<GuildMapPlayer> InviteTarget() = 0;
	virtual std::uint8_t PendingClickAction() const = 0;
	virtual std::optional<GuildWorldFacts> WorldPlayer(std::int32_t Id) const = 0;
	virtual void SetWorldPlayerGuild(std::int32_t Id, std::uint32_t GuildId) = 0;
	// A world player's name with its server tag.
	virtual std::string TaggedName(std::int32_t Id) const = 0;

	// ---- Output.
	virtual void Send(std::uint8_t Kind, std::uint8_t Sub) = 0;
	virtual void Notice(std::string_view Text, std::int32_t DurationMs) = 0;
	virtual void Ask(GuildQuestion Question) = 0;
	// A chat line; speaker 0 and channel 0 make a system line.
	virtual void AddChatLine(std::string_view Text, std::int32_t Speaker, std::uint8_t Channel) = 0;
	virtual void SetGuildPostFlag(bool On) = 0;
	virtual bool GuildPostFlag() const = 0;
	// The function button bar with or without its eighth button.
	virtual void ArrangeFuncButtons(bool WithEighth) = 0;
	virtual void Event(GuildEvent What) = 0;

	// ---- Other subsystems' facts.
	virtual int CountGuildVillages(std::uint32_t GuildId) const = 0;
	// The number naming the emblem cache folder ("user\Server" + number).
	virtual int EmblemServerNumber() const = 0;
	virtual std::uint16_t ServerGroupNo() const = 0;
	virtual std::string NpcName(std::uint16_t Npc) const = 0;
	virtual std::string ItemName(std::uint16_t Item) const = 0;
	virtual void SetSiegeResources(std::uint32_t A, std::uint32_t B, std::uint32_t C) = 0;
	// The guild's three resources as the last 39/72 left them (the player's guild resources).
	virtual std::array<std::int32_t, 3> SiegeResources() const = 0;
	// The NPC record fields the mercenary windows show.
	struct MercNpc {
		std::string Name;
		std::uint8_t Grade = 0;
		std::int32_t MaxHp = 0, MaxSp = 0;
		std::array<std::uint16_t, 5> Stats {}; // STR, CON, INT, WIS, AGI
	};
	virtual MercNpc MercNpcRecord(std::uint16_t Npc) const = 0;
	// The NPC's looks put on Figure, standing at X, Y in the sprite set of its picture number.
	virtual void DrawMercFigure(THuman &Figure, std::uint16_t Npc, std::int32_t X, std::int32_t Y) = 0;
	// The status bar's digit pictures (style 0 plain, 1 red).
	virtual void DrawNumber(int Style, std::int32_t X, std::int32_t Y, std::int32_t Value) = 0;
	// The alliance information window's row of one 43/4 record and its 39/64 update.
	virtual void AllianceInfoRow(std::uint32_t GuildId, std::uint8_t B2, std::uint8_t B3, std::int32_t Value32,
	    std::uint8_t Value8, std::uint16_t Value16, std::uint8_t SortKey) = 0;
	virtual void AllianceInfoStatus(std::uint32_t Key, std::int32_t Points, std::uint8_t Level, std::uint16_t Extra) = 0;
	// The prosperity of the village that bears a name (the highest such village), 0 when none.
	virtual std::uint16_t VillageProsperityOfName(std::string_view Name) const = 0;
	// The name filters of the creation window.
	virtual bool IsNameAllowed(std::string_view Text) const = 0;
	virtual bool HasNoSubText(std::string_view Text, std::string_view Sub) const = 0;
	// The event manager's hold byte (set when the creation window hides).
	virtual void HoldEvents() = 0;
	// The friend list window: layout 1, its guild tab, toggled.
	virtual void ToggleFriendListGuildTab() = 0;
	// Weapon information: the NPC record fields the window shows.
	struct WeaponNpc {
		std::string Name;
		std::uint8_t Level = 0;
		std::array<std::uint16_t, 6> Values {};
	};
	virtual WeaponNpc WeaponNpcRecord(std::uint32_t Npc) const = 0;
	// The social window's guild declaration memo.
	virtual void SetSocialDeclaration(std::string_view Text) = 0;
	// A duty of the local player: Kind 0 the training, 1 the work records 1..5, 2 the task
	// records 1..2.
	struct Duty {
		std::uint32_t Experience = 0;
		std::uint16_t Level = 0;
	};
	virtual Duty DutyRecord(std::uint8_t Kind, std::uint8_t Index) const = 0;
	virtual std::uint32_t CubeExpTotal(std::uint16_t Level) const = 0;
};

} // namespace orvel

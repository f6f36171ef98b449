// What the castle and guild-war state, the battle-royale handlers, the mercenary summoning
// window and the siege battle list need of the rest of the client (guilds subsystem): the
// local player and the players on the map, the notice boxes, chat lines, the NPC table,
// battle cells and the battle applications. The shell implements it once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// Another player on the map, as the war rules and the battle list read it.
struct CastlePlayer {
	std::uint32_t Id = 0;
	std::string Name;
	std::uint8_t Level = 0;
	std::uint8_t BattleState = 0; // 0 not in a battle, 4 watching
	std::uint16_t BattleNo = 0;
	std::int32_t GuildIndex = -1;
	std::uint8_t WarFlag = 0;
	std::uint8_t TeamState = 0;
	std::uint32_t TeamLeaderId = 0;
	bool InBath = false;
	bool QuestLock = false;
	bool GuestMark = false;
};

// The local player's busy states the applications refuse on.
struct CastleLocalStates {
	std::uint8_t BattleState = 0;
	bool InBath = false, Fishing = false, Collecting = false, Mining = false;
};

class CastleHost {
public:
	virtual ~CastleHost() = default;

	// ---- The local player.
	virtual std::uint32_t PlayerId() const = 0;
	virtual std::uint16_t PlayerMap() const = 0;
	virtual std::uint8_t PlayerWarFlag() const = 0;
	virtual std::uint32_t PlayerTeamLeaderId() const = 0;
	virtual CastleLocalStates PlayerStates() const = 0;
	virtual void SetSpectatorFlag() = 0;
	// The guild war's battle return countdown (seconds, from now when running).
	virtual void SetReturnCountdown(std::int32_t Seconds, bool Running) = 0;
	virtual void SetRoyaleWins(std::uint16_t Wins) = 0;
	virtual void SetRoyaleRunning(bool Running) = 0;

	// ---- Players on the map: slots 1..OtherPlayerCount, an empty slot gives nothing.
	virtual int OtherPlayerCount() const = 0;
	virtual std::optional<CastlePlayer> OtherPlayerAt(int Slot) const = 0;
	virtual std::optional<CastlePlayer> FindPlayer(std::uint32_t Id) const = 0;
	virtual void SetGuestMark(std::uint32_t Id, bool On) = 0;
	virtual std::string SceneName() const = 0;

	// ---- Output.
	virtual void Notice(std::string_view Text, std::int32_t DurationMs) = 0;
	// The second notice box.
	virtual void Notice2(std::string_view Text, std::int32_t DurationMs) = 0;
	virtual void ChatLine(std::string_view Text, std::int32_t Speaker, std::uint8_t Channel) = 0;
	// The base cursor kind back to 0.
	virtual void ResetCursor() = 0;
	virtual void Send(std::uint8_t Kind, std::uint8_t Sub) = 0;
	// Stores the battle manager's application fields and sends 11/2.
	virtual void SendApplication(std::uint8_t Kind, std::int32_t TargetId, std::uint16_t Param) = 0;

	// ---- Tables and the battle field.
	// The NPC table's name; nothing when the record index passes 5,000, empty for an id
	// the table lacks.
	virtual std::optional<std::string> NpcName(std::uint16_t Npc) const = 0;
	// The NPC id of the NPC fighter (kind 7) standing on a battle cell.
	virtual std::optional<std::uint16_t> NpcFighterAt(std::uint8_t X, std::uint8_t Y) const = 0;
	// The map view's origin, for drawing at map points.
	virtual std::int32_t ViewX() const = 0;
	virtual std::int32_t ViewY() const = 0;
};

} // namespace orvel

// The castle and guild-war state TCastleManage (guilds subsystem; global CastleManage): the
// weekly war's flag and phase, the castle's owner guild, the names on the castle defence
// NPCs, the war notices of kind 70 and the map and NPC rules of the castle cities. The
// battle-royale event's messages (kind 77) are handled here too and switch TBrManage's flag
// through the host.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

class CastleHost;
namespace net {
class BodyReader;
class ReceiveRegistry;
}

inline constexpr std::uint8_t kCastleKind = 70;
inline constexpr std::uint8_t kRoyaleKind = 77;
inline constexpr std::size_t kDefenderNameBytes = 17;
// The system chat channel; the siege notice goes to the notice channel.
inline constexpr std::uint8_t kCastleChatChannel = 0;
inline constexpr std::uint8_t kCastleNoticeChannel = 10;

// The castle-city map of a selector 1..3 (10065, 10066, 10068), 0 for any other.
std::uint16_t CastleMapOfSelector(int Selector);
// The selector 1..3 of a castle-city map, 0 for any other map.
int CastleSelectorOfMap(std::uint16_t MapNo);

class TCastleManage {
public:
	std::uint8_t WarActive = 0;
	std::string OwnerGuildName;
	std::int32_t OwnerGuildId = 0;
	std::int32_t OwnerGuildIndex = 0;
	std::array<std::array<std::string, 5>, 4> DefenderNames {}; // [1..3][1..4]
	std::uint8_t WarPhase = 0;
	// The map-NPC slots of the war NPCs the scene redraws on top (0 empty), emptied each frame.
	std::array<std::int32_t, 5> WarNpcSlots {}; // [1..4]

	void SetHost(CastleHost *Host) { host_ = Host; }
	CastleHost *Host() const { return host_; }

	static bool IsCastleMap(std::uint16_t MapNo);
	// Never refuses anything; other rules test it beside their own.
	static bool IsExcludedMap(std::uint16_t MapNo);
	static bool IsCastleGateNpc(std::uint16_t NpcId);
	static bool IsCastleDefenceNpc(std::uint16_t NpcId);
	static bool IsCityGuardNpc(std::uint16_t NpcId);
	// The local player stands on a castle-city map with its war flag set.
	bool IsPlayerInCityWar() const;
	// The castle's team rule: a war-flagged player outside the local player's team.
	bool IsEnemyPlayer(std::uint32_t PlayerId) const;
	// "Can't trade here" / "Stalls not allowed" on a castle-city map, 2000 ms.
	bool RefuseTradeOnCastleMap(std::uint16_t MapNo) const;
	bool RefuseStallOnCastleMap(std::uint16_t MapNo) const;
	bool IsDefenceNpcAtCell(std::uint8_t X, std::uint8_t Y) const;
	bool IsCityGuardAtCell(std::uint8_t X, std::uint8_t Y) const;
	bool IsSiegeNpcAtCell(std::uint8_t X, std::uint8_t Y) const;
	std::string GetCityGuardName(std::uint16_t MapNo) const;
	std::string GetDefenceNpcName(std::uint16_t MapNo) const;
	// The N-th filled defender slot (from 1) of the map; empty when there is none.
	std::string GetDefenderName(std::uint16_t MapNo, int N) const;

	// ---- Handlers of kind 70 (the body after the kind byte, sub-code at offset 1).
	void HandleWarNotice(net::BodyReader &Body);
	void ReplaceDefenderNames(net::BodyReader &Body);
	void SetDefenderNames(net::BodyReader &Body);
	void ClearDefenderName(net::BodyReader &Body);
	void HandleSiegeDamage(net::BodyReader &Body);
	// The owner's emblem on map 60002, once a frame.
	void DrawOwnerEmblem();

	void SetWarActive(bool Value);
	void ResetCursor();
	void ClearWarNpcSlots() { WarNpcSlots.fill(0); }
	// The state dump's lines: the war, the owner and the defender names.
	std::string Describe() const;

private:
	void Notice(std::string_view Text) const;
	void OwnLine(std::string_view Text) const;
	void SystemLine(std::string_view Text) const;
	void StopReturnCountdown() const;
	void ApplyOwnerResult(net::BodyReader &Body);
	void ApplyWarEnd(net::BodyReader &Body);
	void SetCastleOwner(net::BodyReader &Body);
	void SetReturnCountdown(net::BodyReader &Body);
	void ShowCastleDefended(net::BodyReader &Body);
	void ShowNamesInPlace(net::BodyReader &Body, bool Sanctum);
	void ShowStructureBroken(net::BodyReader &Body);
	void StoreDefenderEntries(net::BodyReader &Body, int Selector, int Count);
	void SetOwner(std::int32_t Id);

	CastleHost *host_ = nullptr;
};

extern TCastleManage *CastleManage;

// The battle-royale handlers of TBrManage: notices (77/1), places (77/2), win count (77/3).
void BrHandleNotice(CastleHost &Host, net::BodyReader &Body);
void BrShowResults(CastleHost &Host, net::BodyReader &Body);
void BrSetWinCount(CastleHost &Host, net::BodyReader &Body);

// Kinds 70 and 77, 39/74 and 2/9 to the castle manager and its windows.
void RegisterCastleRoutes(net::ReceiveRegistry &Registry, TCastleManage &Manage);

} // namespace orvel

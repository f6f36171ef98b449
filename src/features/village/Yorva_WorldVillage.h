// The world village manager `TWorldVillageManage` (village subsystem): the 50 by 50 world
// map's 2,000 villages with their owners, guilds and flags, the land reservations, the ten
// NPC bases, the kind-90 messages that keep them current and the player's kind-90 requests.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace orvel {

class TStructManage;
class TVillageStrategicMap;
class WorldVillageHost;

namespace net {
class BodyReader;
}

inline constexpr std::uint8_t kVillageKind = 90;
inline constexpr int kMaxVillages = 2000;
inline constexpr int kWorldCells = 50;
inline constexpr int kNpcBases = 10;

struct rWorldVillageRec {
	std::uint16_t X = 0, Y = 0;
	std::int32_t OwnerId = 0;
	std::uint16_t InfoNumber = 0;
};

struct rLandReserveRec {
	std::int32_t ReserverId = 0;
	std::string ReserverName;
	std::uint8_t Kind = 0;
	std::int32_t PixelX = 0, PixelY = 0, MiniX = 0, MiniY = 0;
};

// A base as the server sends it; the client reads four of its bytes.
struct rNpcBaseRec {
	static constexpr std::size_t Size = 520;
	std::array<std::uint8_t, Size> Bytes {};
	std::uint8_t NpcSlot() const { return Bytes[1]; }
	std::uint8_t X() const { return Bytes[2]; }
	std::uint8_t Y() const { return Bytes[3]; }
	std::uint8_t Broken() const { return Bytes[6]; }
	void SetBroken(bool B) { Bytes[6] = B ? 1 : 0; }
};

// The NPC of base slot 0..10.
constexpr std::uint16_t BaseNpcId(int Slot) { return Slot >= 1 && Slot <= 10 ? static_cast<std::uint16_t>(14047 + Slot) : 0; }

// The local player's marks that the village messages keep.
struct VillagePlayerMarks {
	std::uint8_t HasReservation = 0, ReservationX = 0, ReservationY = 0;
	std::uint8_t HasFortCell = 0, FortCellX = 0, FortCellY = 0;
	std::uint8_t MayEnter = 0;
	std::uint8_t RansomOpen = 0;
};

class TWorldVillageManage {
public:
	TWorldVillageManage();

	void SetHost(WorldVillageHost *Host) { host_ = Host; }
	void SetCity(TStructManage *City) { city_ = City; }
	void SetMap(TVillageStrategicMap *Map) { map_ = Map; }
	WorldVillageHost *Host() const { return host_; }
	TStructManage *City() const { return city_; }
	TVillageStrategicMap *Map() const { return map_; }

	// ---- The model (index 0 never used). Whatever sets a village's owner calls
	// OwnersChanged: the owner's look-up keeps its village until then.
	std::array<rWorldVillageRec, kMaxVillages + 1> Villages {};
	std::array<std::string, kMaxVillages + 1> OwnerNames, GuildNames;
	std::array<std::uint32_t, kMaxVillages + 1> GuildIds {};
	std::array<std::uint8_t, kMaxVillages + 1> Built {}, Protected {};
	std::array<std::uint16_t, kMaxVillages + 1> Prosperity {}, Military {};
	std::array<std::array<std::uint8_t, kWorldCells + 1>, kWorldCells + 1> CityGrid {}; // [X][Y]
	std::array<std::array<rLandReserveRec, kWorldCells + 1>, kWorldCells + 1> LandReservations {}; // [X][Y]
	std::int32_t NpcBaseCount = 0;
	std::array<rNpcBaseRec, kNpcBases + 1> NpcBases {};
	std::string OutBody;
	std::array<std::uint8_t, 4> EntryKinds {}, EntryForces {};
	std::array<std::uint16_t, 4> EntryTargets {};
	std::uint8_t CurrentEntry = 0;
	std::uint8_t ColonizeX = 0, ColonizeY = 0;
	std::int32_t VillageCount = 0;
	VillagePlayerMarks Marks;

	// ---- Look-ups.
	void Reset();
	static bool IsOnMap(int X, int Y) { return X >= 1 && X <= kWorldCells && Y >= 1 && Y <= kWorldCells; }
	static bool IsValidVillage(int N) { return N >= 1 && N <= kMaxVillages; }
	std::int32_t GetOwnerId(int N) const;
	// The name of the first village owned by OwnerId; empty when none is.
	std::string GetOwnerName(std::int32_t OwnerId) const;
	void OwnersChanged() { ++ownersRevision_; }
	std::uint16_t GetInfoNumber(int N) const;
	bool IsCellTaken(int X, int Y) const;
	bool IsAlliedVillage(int A, int B) const;
	std::uint8_t CountGuildVillages(std::uint32_t GuildId) const;
	int FindVillageByOwnerName(std::string_view Name) const;
	// The first (or, with Last, the last) village owned by the player; 0 for none.
	int OwnVillage(bool Last = false) const;
	void ShowVillagePosition(int N);
	void ClearVillage(int N);
	void SetBuiltByOwner(std::int32_t OwnerId, std::uint8_t Flag);
	void SetLandReservation(int X, int Y, std::string_view Name, std::uint8_t Kind, std::int32_t ReserverId);
	void UpdateCanEnterFlag();
	void ClearNpcBases();
	void UpdateNpcBaseMarker(int Base);

	// ---- Received kind 90 (the body with its kind byte at offset 0).
	void ReceiveMessage(net::BodyReader &Body);
	// The sub-codes it takes, for the route registrations.
	static const std::initializer_list<std::uint8_t> &Subs();

	// ---- Entry offers and the ransom.
	void AskLaunchEntry(int Slot);
	void ConfirmEntry();
	void SendRansomAnswer(std::uint8_t Answer);

	// ---- Requests.
	void RequestBuildCity(int X, int Y);
	void RequestFoundCity(int X, int Y, int Slot, int Kind);
	void RequestFoundCityOnObstacle(int X, int Y, int Slot, int Kind);
	void RequestMoveCity(int X, int Y, int Village);
	void RequestMoveCityByItem(int X, int Y, int Village, int BagSlot);
	void RequestDestroyCity(int Village);
	void SendTroops(int Origin, int Target, int Kind, int ArmySlot, bool ToBase);
	void SendRobTroops(int Origin, int X, int Y, int Kind, int ArmySlot);
	void RequestVisitCity(int Village);
	void SendCancelArmy(int Slot);
	void AskBuildCity(int X, int Y);
	void AskColonize(int X, int Y);
	void SendColonize();
	// OK of the build questions on the pending cell: the first city, or a further one.
	void AnswerBuildQuestion(bool Obstacle);
	// The retreat buttons of town battles stage their cell here.
	void SetRequestText(std::string Text) { OutBody = std::move(Text); }

private:
	// The first village owned by OwnerId, 0 for none. The city panel asks for the player's
	// every frame; the 2,000 villages are walked again only after their owners change.
	int VillageOfOwner(std::int32_t OwnerId) const;
	std::uint64_t ownersRevision_ = 1;
	struct OwnerLookUp {
		std::uint64_t revision = 0;
		std::int32_t ownerId = 0;
		int village = 0;
	};
	mutable OwnerLookUp ownerLookUp_;

	void Say(std::string_view Text, std::int32_t Ms = 2000) const;
	void Say2(std::string_view Text, std::int32_t Ms = 2000) const;
	void SendOut(std::uint8_t Sub) const;
	int FortLevel() const;
	bool Established() const;
	bool MoveChecks() const;
	void AppendTroops(std::string &Out) const;
	void FoundCity(int X, int Y, int Slot, int Kind, bool OnObstacle);

	// Handlers, by the message families.
	void OnFounded(net::BodyReader &B);
	void OnDestroyed(net::BodyReader &B);
	void OnStats(net::BodyReader &B);
	void OnGuild(net::BodyReader &B, bool Clear);
	void OnProtectionList(net::BodyReader &B);
	void OnProtection(net::BodyReader &B);
	void OnMoved(net::BodyReader &B, bool ByItem);
	void OnReservationList(net::BodyReader &B);
	void OnReservation(net::BodyReader &B);
	void OnReservationCleared(net::BodyReader &B);
	void OnLandResult(std::uint8_t Code);
	void OnBasesStanding(net::BodyReader &B);
	void OnFortResult(std::uint8_t Code);
	void OnRuined(net::BodyReader &B);
	void OnBattlePlaces(std::uint8_t Remaining);
	void OnArmyOut(net::BodyReader &B, bool ToBase);
	void OnAttacker(net::BodyReader &B, std::uint8_t Sub);
	void OnAttackersAt(net::BodyReader &B, std::uint8_t Sub);
	void OnMarks(net::BodyReader &B, std::uint8_t Sub);
	void OnAttackerGone(net::BodyReader &B);
	void OnOrderResult(std::uint8_t Code);
	void OnEntryOffer(net::BodyReader &B);
	void OnEntryResult(net::BodyReader &B);
	void OnLaunchQuestion(net::BodyReader &B);
	void OnRansom(net::BodyReader &B);
	void OnVillageList(net::BodyReader &B, bool Whole);
	void OnVillagesRemoved(net::BodyReader &B);
	void OnNpcBaseList(net::BodyReader &B);
	void OnNpcBaseState(net::BodyReader &B);
	void OnNpcBaseMark(net::BodyReader &B);

	WorldVillageHost *host_ = nullptr;
	TStructManage *city_ = nullptr;
	TVillageStrategicMap *map_ = nullptr;
};

extern TWorldVillageManage *WorldVillageManage;

} // namespace orvel

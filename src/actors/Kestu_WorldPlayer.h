// The world player registry (characters on the map): a record of every player the server
// has told the client about, on this map or elsewhere, filled by the player records of
// kinds 3 and 4 and emptied by 1/1, so windows can name players who are not in sight and
// a player who walks onto the map is drawn at once from its record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "actors/LookDigits.h"
#include "actors/LookItemRules.h"
#include "actors/TEquip.h"
#include "text/Big5Cut.h"

namespace orvel {

namespace net {
class BodyReader;
}

inline constexpr int kWorldPlayerSlots = 1500;
inline constexpr int kLookSlotCount = 7;
inline constexpr int kEquipSlotCount = 13;
inline constexpr std::size_t kWorldNameBytes = 16;
inline constexpr std::size_t kWorldLabelBytes = 13;
inline constexpr std::int32_t kUnsetWorldValue = 444444444;

class TWorldPlayer {
public:
	TWorldPlayer();

	// Stores one attribute the server changed (8/3) in the field of its code; HP (25) is
	// held to 0..65535, another value that does not fit its field is refused (false) and
	// the message's handling ends. The level (35) also goes into the guild member rows of
	// this id. Other codes are ignored.
	bool SetAttribute(std::uint8_t code, std::int32_t value);

	std::int32_t Id = 0;
	std::string Name;
	std::uint16_t MapNumber = 0;
	std::uint16_t ServerNumber = 0;
	std::uint8_t BodyType = 0;
	std::uint8_t ProfileByte = 0; // the element (the record's byte after the body type)
	std::uint8_t Level = 0;
	std::uint8_t SecondCareer = 0;
	std::uint8_t Job = 0;
	std::uint8_t JobExtra = 0;
	std::uint16_t Attr25 = 0, Attr26 = 0, Attr29 = 0, Attr33 = 0;
	std::int32_t Attr207 = 0, Attr208 = 0, Attr55 = 0;
	std::uint16_t Attr48 = 0, Attr49 = 0;
	std::uint8_t CopyByteA = 0, CopyByteB = 0;
	std::uint16_t ArenaNumber = 0;
	std::uint8_t ArenaRank = 0;
	std::uint8_t ArenaFlag = 0;
	std::uint8_t PictureKind = 0;
	std::uint8_t HairNo = 0;
	std::uint8_t FigureNo = 0;
	LookDigits Look = NeutralLookDigits();
	std::array<TEquip, kLookSlotCount> LookSlots; // by item kind 1..6
	std::array<TEquip, kEquipSlotCount> EquipSlots; // by equipment slot
	std::uint8_t StateByte = 0;
	std::string LabelText;
	std::string LabelTextB;
	std::string LabelTextC;
	std::uint8_t ClearedByte = 0;
	std::int32_t ValueA = kUnsetWorldValue, ValueB = kUnsetWorldValue;
	std::array<std::int32_t, 9> Values {}; // indices 1..9 at 0..8
	std::uint32_t ValueC = 0;
	std::int32_t PetLookCode = 0; // the packed look of the pet the player rides
	std::uint32_t GuildId = 0; // the player's guild (39/9), 0 none
	std::array<std::int32_t, 10> PetKindLooks {}; // [1..9] by pet kind, as the battles' renames tell them
};

// A player record as kinds 3 and 4 carry it, read whole before anything is stored. The
// map position (two words after the map number) is read for the placing.
struct WorldPlayerRecord {
	TWorldPlayer Player;
	std::uint16_t X = 0;
	std::uint16_t Y = 0;
};

// Reads a player record from the reader's first field (the byte after the kind byte).
// LocalBodyType is the local player's, whose weapon style picks an item's tint part.
// A body cut short raises the reader's range error, so nothing of it is kept.
WorldPlayerRecord ReadWorldPlayerRecord(net::BodyReader &body, const LookItemTables &tables, int LocalBodyType);

// Cross-server naming: the server names of the login screen (entries 1..N at 0..N-1) and,
// per server number 1..99, the entry of its name (0 none).
struct ServerTagNames {
	bool CrossServer = false;
	std::span<const std::string> Names;
	std::span<const int> NameIndexOfServer; // index = server number, 0..99
};

class TWHumManage {
public:
	TWHumManage();
	~TWHumManage();
	TWHumManage(const TWHumManage &) = delete;
	TWHumManage &operator=(const TWHumManage &) = delete;

	std::int32_t Count = 0;

	// Slot 1..1500 of the first record of that id, 0 when none.
	int IndexOfId(std::int32_t Id) const;
	// That slot, else the first empty slot, else 0.
	int SlotForId(std::int32_t Id) const;
	TWorldPlayer *FindById(std::int32_t Id) const;
	std::string NameOfId(std::int32_t Id) const;
	int IndexOfName(std::string_view Name, const ServerTagNames &servers) const;
	TWorldPlayer *FindByName(std::string_view Name, const ServerTagNames &servers) const;
	// Stores a read record; a full registry drops it. Returns the stored record or nullptr.
	TWorldPlayer *Store(TWorldPlayer record);
	void Remove(std::int32_t Id);
	void Clear();
	void SetMapOfId(std::int32_t Id, std::uint16_t Map);
	// The record in a slot 1..1500, nullptr when empty or out of range.
	TWorldPlayer *At(int slot) const;

private:
	std::array<std::unique_ptr<TWorldPlayer>, kWorldPlayerSlots + 1> slots_;
	// The slot of each stored id: a record's id is set once, when it is read, and one id
	// has one slot, so the names and labels drawn each frame find their player without
	// walking every slot.
	std::unordered_map<std::int32_t, int> slotOfId_;
};

// The program's registry, made with the other characters' objects; null before.
extern TWHumManage *WHumManage;

} // namespace orvel

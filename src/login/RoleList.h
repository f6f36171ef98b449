// The character list of an account (login): the slot records of the server's 63/1, with
// each slot's look and worn items, and the preview figures dressed from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {
class TFItem;
}

namespace orvel::login {

inline constexpr std::size_t RoleSlotCount = 4; // slots 0..3; the window shows 1 and 2
inline constexpr std::size_t EquipKindCount = 7;
inline constexpr std::int32_t FirstFacing = 11;

struct RoleRecord {
	std::string name;
	std::uint8_t level = 0; // 0: an empty slot
	std::uint8_t valueE = 0;
	std::uint8_t job = 0;
	std::uint8_t element = 0;
	std::int32_t valueA = 0, valueB = 0, valueC = 0, valueD = 0;
	std::uint32_t valueF = 0;
	std::int32_t valueG = 0;
	std::uint8_t bodyType = 0;
	std::uint8_t look1 = 0, look2 = 0, look3 = 0;
	std::int32_t colour1 = 0, colour2 = 0;
	std::array<std::uint16_t, EquipKindCount> worn {};
	std::array<std::uint16_t, EquipKindCount> look {};
	std::int32_t facing = FirstFacing;
	std::uint8_t rankKind = 0;
	std::int32_t rankValue = 0;

	bool Occupied() const { return level != 0; }
};

using RoleSlots = std::array<RoleRecord, RoleSlotCount>;

// Reads the records after the sub-code into the slots (cleared first). False when a
// record names a slot above 3 or is cut short: the records before it stay. Items the
// table does not know as equipment leave their kind empty; a game-master account's
// records get body type 0 and look 206.
bool ReadRoleList(std::string_view records, RoleSlots &slots, const TFItem *items, bool gmAccount);

// Turning the preview: left from 8 or less gives 15, right from 15 or more gives 8.
std::int32_t TurnLeft(std::int32_t facing);
std::int32_t TurnRight(std::int32_t facing);

// One dressed part of the first preview figure.
struct FigurePart {
	std::uint16_t worn = 0;
	std::uint16_t look = 0;
	std::uint16_t picture = 0; // 0: no picture
};

// The slot's first preview figure (the second only carries the body data): body type,
// hair, look code, facing and the six equipment parts.
struct RolePreview {
	std::uint8_t bodyType = 0;
	std::uint8_t hair = 0;
	std::uint16_t lookCode = 0;
	std::int32_t facing = FirstFacing;
	std::array<FigurePart, EquipKindCount> parts {};
};

RolePreview BuildRolePreview(const RoleRecord &record, const TFItem *items, bool gmAccount);

// The job's icon and text; empty for a job without one.
struct JobLook {
	std::string_view icon;
	std::string_view text;
};
JobLook JobLookOf(std::uint8_t job);

} // namespace orvel::login

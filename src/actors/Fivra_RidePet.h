// Riding pets (characters subsystem): where a rider sits on each pet picture and in which
// pose, from built-in tables and the placement file "\Data\AdjustRidePetPos.txt", and the
// index from NPC number to pet picture. One object, in the global RidePetTable.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orvel {

struct RiderPoint {
	std::int32_t X = 0;
	std::int32_t Y = 0;
	constexpr bool operator==(const RiderPoint &) const = default;
};

// One pet picture of the placement file.
struct RidePetAdjust {
	std::uint16_t Picture = 0;
	std::uint8_t Pose = 18;
	std::uint8_t FixedFirst = 0;
	// [body type 1..4 as 0..3][column 1..8 as 0..7]
	std::array<std::array<std::int32_t, 8>, 4> StandX {};
	std::array<std::array<std::int32_t, 8>, 4> StandY {};
	std::array<std::array<std::int32_t, 8>, 4> MoveX {};
	std::array<std::array<std::int32_t, 8>, 4> MoveY {};
};

class Fivra_TRidePet {
public:
	static constexpr std::size_t MaxEntries = 4000;

	// Reads the placement file.
	Fivra_TRidePet();

	void BuildFromNpcTable();
	void LoadAdjustFile();
	// Reads placement text; what was read before a fault stays.
	void LoadAdjustText(std::string_view text);
	// Server message 1/32: the file again.
	void ReloadAdjustFile() { LoadAdjustFile(); }

	std::uint16_t IndexOfNpc(std::int32_t npcId) const;
	std::uint16_t PictureOfNpc(std::int32_t npcId) const;
	bool HasAdjust(std::uint16_t picture) const;
	std::uint8_t AdjustPose(std::uint16_t picture) const;
	std::uint8_t AdjustFixedFirst(std::uint16_t picture) const;
	RiderPoint AdjustStandPos(std::uint16_t picture, std::uint8_t bodyType, std::uint8_t column) const;
	RiderPoint AdjustMovePos(std::uint16_t picture, std::uint8_t bodyType, std::uint8_t column) const;
	bool IsFixedFirst(std::int32_t picture) const;
	RiderPoint RiderOffset(std::uint8_t bodyType, std::uint8_t motion, std::int32_t picture) const;
	RiderPoint MoveOffset(std::uint8_t bodyType, std::uint8_t motion, std::int32_t picture) const;
	// Puts the owner with this id (the local player or another player) into the pose for
	// the pet picture.
	void ApplyRiderPose(std::uint32_t ownerId, std::int32_t picture) const;

	std::int32_t EntryCount() const { return entryCount_; }
	// Records 1..N of the placement file (record 0 is never filled).
	const std::vector<RidePetAdjust> &Adjusts() const { return adjusts_; }

private:
	const RidePetAdjust *FindAdjust(std::uint16_t picture) const;

	struct Entry {
		std::uint16_t NpcId = 0;
		std::uint16_t Picture = 0;
	};
	std::vector<Entry> entries_ = std::vector<Entry>(MaxEntries + 1);
	std::int32_t entryCount_ = 0;
	std::vector<std::int32_t> index_ = std::vector<std::int32_t>(65536);
	std::vector<RidePetAdjust> adjusts_;
};

extern Fivra_TRidePet *RidePetTable;

} // namespace orvel

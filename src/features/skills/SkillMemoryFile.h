// The partners' skill memory file (skills and careers): "user\" + the player's id +
// "NpcSkillMem.Dat", ten records of 14 bytes in partner-slot order (NPC id, a reserved
// word, five remembered skills, little-endian words), no header.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "battle/SkillRecordSlots.h"

namespace orvel {

inline constexpr std::size_t kSkillMemoryRecordSize = 14;
inline constexpr std::size_t kSkillMemoryFileSize = 10 * kSkillMemoryRecordSize;

// The ten records by partner slot 1..10 (index 0 is slot 1).
using SkillMemoryTable = std::array<SkillRecordPartner, 10>;

std::string SkillMemoryFileName(std::uint32_t PlayerId);
// The records of the bytes: a file shorter than 140 bytes gives its whole records and
// empty ones after; then one pass closes gaps (an empty skill takes the next one).
SkillMemoryTable ParseSkillMemory(std::string_view Bytes);
// The file's table, nothing when it is missing; a file of another size than 140 bytes
// is taken as ParseSkillMemory takes it and logged once.
std::optional<SkillMemoryTable> ReadSkillMemory(std::string_view Name);
// The 140 bytes of the table; every used record's fifth skill is written (and left) as 0,
// so a partner keeps four remembered skills across a save.
std::string EncodeSkillMemory(SkillMemoryTable &Table);
// Empty positions of one record closed up in order, the freed last positions empty.
void CloseSkillGaps(std::array<std::uint16_t, 5> &Skills);

} // namespace orvel

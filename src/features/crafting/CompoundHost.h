// What the compounding window asks of the rest of the client beyond the item windows' host
// (item services): the player's skills and the item-action lock. The shell answers from
// the player and the rules; tests use a fake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvel {

class CompoundHost {
public:
	virtual ~CompoundHost() = default;
	virtual bool SkillLearned(std::uint16_t skillId) const = 0;
	// The skill's name from the skill table; nullopt when the table has no such skill.
	virtual std::optional<std::string> SkillName(std::uint16_t skillId) const = 0;
	// Compounding is refused now (the rule shows its own text).
	virtual bool CompoundingLocked() = 0;
	// The player's options file as lines; nullopt when it does not exist or cannot be read.
	virtual std::optional<std::vector<std::string>> ReadOptionsFile() = 0;
	virtual void WriteOptionsFile(const std::vector<std::string> &lines) = 0;
};

void SetCompoundHost(CompoundHost *host);
CompoundHost *CompoundHostOf();

} // namespace orvel

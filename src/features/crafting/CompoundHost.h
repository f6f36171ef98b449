// What the compounding and life skills windows ask of the rest of the client beyond the
// item windows' host (item services): the player's skills, the item-action lock and the
// options file. The shell answers from the player and the rules; tests use a fake.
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
	// The player's grade and proficiency in a skill of the skill table; nullopt for a skill
	// the table does not hold (a skill never learned answers 0 and 0).
	struct SkillEntry {
		std::uint8_t Grade = 0;
		std::uint32_t Proficiency = 0;
	};
	virtual std::optional<SkillEntry> PlayerSkill(std::uint16_t skillId) const = 0;
	// Compounding is refused now (the rule shows its own text).
	virtual bool CompoundingLocked() = 0;
	// The player's options file as lines; nullopt when it does not exist or cannot be read.
	virtual std::optional<std::vector<std::string>> ReadOptionsFile() = 0;
	virtual void WriteOptionsFile(const std::vector<std::string> &lines) = 0;
	// The options file's name, for the log line of a damaged one.
	virtual std::string OptionsFileName() const = 0;
};

void SetCompoundHost(CompoundHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
CompoundHost *CompoundHostOf();

} // namespace orvel

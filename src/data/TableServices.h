// What the game data tables ask of other subsystems (data tables subsystem): the picture
// cache for item icons, a few values of the local player, the stat calculator, and the
// managers that the scene table fills while it loads. Each is a small interface so the
// tables stay in the lower zone; without one the tables answer as noted.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvel {

// The picture cache: index of a picture by name, -1 when there is none.
class TablePictures {
public:
	virtual ~TablePictures() = default;
	virtual int GetPicIndex(std::string_view name) const = 0;
};

// The local player as far as item and skill rules read it.
class TablePlayer {
public:
	virtual ~TablePlayer() = default;
	// Body type 1..4; 0 before the player exists.
	virtual std::uint8_t BodyType() const = 0;
	// The job (element) byte, the player's attribute 31.
	virtual std::uint8_t ElementByte() const = 0;
	// Grade of a learned skill, 0 when not learned.
	virtual int SkillGrade(std::uint16_t skillId) const = 0;
};

// The stat calculator's formulas that building and skill look-ups use.
class TableCalculator {
public:
	virtual ~TableCalculator() = default;
	// base for level < 1, else round(level ^ exponent x base x factor).
	virtual std::int32_t ScaleByLevel(std::int32_t base, std::int32_t level, double factor, double exponent) const = 0;
	// Factor applied to one grade's skill experience in the scaled growth mode.
	virtual double SkillGradeFactor(int grade) const = 0;
};

// The instance-mission and place managers that the scene table feeds while it loads.
class SceneLoadHooks {
public:
	virtual ~SceneLoadHooks() = default;
	// A record whose instance base byte is set and second instance byte clear.
	virtual void AddGroup(std::uint16_t mapId, int recordIndex) = 0;
	// One of the place records appended after the file's records.
	virtual void AddPlace(std::uint16_t mapNo, std::uint16_t sceneIndex) = 0;
};

} // namespace orvel

// The character sprite sets preloaded at start-up (client shell): the 169 sets of the
// game, each a sprite file "jma\" + name + ".jma" with its action index, created once by
// the loader into a global of its own and given the first picture number it serves, which
// depends on the installed content level. The sets belong to the character sprites
// subsystem, which installs their factory; until then a set that only remembers its name
// and whether its file exists stands in.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvel {

// What the shell needs of a sprite set: its first picture number (0 after construction;
// a set below 1 is never picked through its family).
class SpriteSetObject {
public:
	virtual ~SpriteSetObject() = default;
	std::int32_t FirstPicNo = 0;
};

// Trole_show.Create(Name, MultiArchive): a missing file gives a set without frames.
using SpriteSetFactory = std::function<std::unique_ptr<SpriteSetObject>(std::string_view Name, bool MultiArchive)>;
// An empty factory restores the stand-in.
void SetSpriteSetFactory(SpriteSetFactory Factory);

class StandInSpriteSet final : public SpriteSetObject {
public:
	explicit StandInSpriteSet(std::string_view AName);
	std::string Name;
	bool FileFound = false;
};

struct SpriteSetSpec {
	std::string_view Name;
	std::int32_t FirstPicNo; // given after creation; 0 keeps the constructor's 0
	std::uint8_t Row; // the loading screen is redrawn before each row
};

inline constexpr std::size_t SpriteSetCount = 169;
extern const std::array<SpriteSetSpec, SpriteSetCount> SpriteSetTable;

// Whether a set's first picture number becomes 0 at a content level (3 to 6), by the
// ending of its name.
bool SpriteSetDropsAtLevel(std::string_view Name, std::uint8_t Level);

// The set globals: nullptr before the loader filled them (or after they were freed).
SpriteSetObject *SpriteSetAt(std::size_t Index);
SpriteSetObject *FindSpriteSet(std::string_view Name);

} // namespace orvel

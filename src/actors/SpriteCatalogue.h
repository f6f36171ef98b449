// The sprite-set catalogue of the game (characters subsystem): the 169 sets made at
// start-up, each "jma\" + name, in their fixed order, with the first picture number each
// serves and the sets the installed content level turns off.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "actors/Trole_show.h"

namespace orvel {

struct SpriteSetSpec {
	std::string_view Name;
	std::int32_t FirstPicNo; // 0 keeps the constructor's 0
	std::uint8_t Row; // the loading screen is redrawn before each row
};

inline constexpr std::size_t SpriteSetCount = 169;
extern const std::array<SpriteSetSpec, SpriteSetCount> SpriteSetTable;

// Whether a set's first picture number becomes 0 at a content level (3 to 6).
bool SpriteSetDropsAtLevel(std::string_view name, std::uint8_t level);

// Makes one catalogue set (index into SpriteSetTable) and gives it its number.
void MakeSpriteSet(std::size_t index, SpriteMemoryMode mode);
// Turns off the sets of a content level; after all sets were made.
void ApplyContentLevel(std::uint8_t level);
void FreeSpriteSets();

// nullptr before the set was made.
Trole_show *SpriteSetAt(std::size_t index);
Trole_show *FindSpriteSet(std::string_view name);
// The set of the base set's family that the game rules pick for the picture; the base
// set itself when the rules pick none (a base no family lists); nullptr below 1 or
// before the catalogue exists.
Trole_show *RoleShowForPicNo(std::int32_t picture, std::string_view baseSet);
// The same with the base set by its catalogue place (SpriteSetPlaceOf), for the figure
// layers that ask with the same names every frame.
Trole_show *RoleShowForPicNoAt(std::int32_t picture, std::size_t basePlace);
// The catalogue place of the first set of the name; SpriteSetCount for none.
std::size_t SpriteSetPlaceOf(std::string_view name);
// The set that draws a picture number: its family's base set by the thousands.
Trole_show *SpriteSetForPicture(std::int32_t picture);

} // namespace orvel

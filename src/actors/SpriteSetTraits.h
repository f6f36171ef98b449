// What the layer drawing asks of a sprite set's name (characters subsystem): the families
// that take a shadow, a motion fallback, a height correction or a shared highlight. A set's
// name never changes, so each set works its traits out once when it is made instead of
// comparing its name with the lists for every layer of every frame.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orvel {

struct SpriteSetTraits {
	bool BodyFamily = false; // "001" and its variants
	bool Family002 = false; // "002" and its variants
	bool ComposeBody = false; // the body sets whose NPC height lifts the layer
	bool WeaponSet = false; // the weapon and robot part sets lifted onto the body
	bool ShadowListed = false; // sets that draw the ground shadow
	bool MotionFallback = false; // sets whose missing motions fall back to others
	bool FewColourRanges = false; // the face and head sets recoloured in three ranges
	std::uint8_t HighlightGroup = 0; // 3, 4 or 5: the body group sharing a highlight
	std::int32_t MotionBase = 1000; // the first action of the set's fallback look-up
	friend bool operator==(const SpriteSetTraits &, const SpriteSetTraits &) = default;
};

SpriteSetTraits SpriteSetTraitsOf(std::string_view name);
// The sets of a highlight group (3, 4 or 5), lit together; none for another number.
std::span<const std::string_view> HighlightGroupSets(std::uint8_t group);

} // namespace orvel

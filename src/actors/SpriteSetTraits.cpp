// The sprite set name families of the layer drawing (characters subsystem).
#include "actors/SpriteSetTraits.h"

#include <algorithm>
#include <initializer_list>

#include "actors/SpriteCatalogue.h"
#include "actors/Sprite_Palette.h"

namespace orvel {

namespace {

// No name stands in more than one of the three lists, so the group loop in SpriteSetTraitsOf gives
// one answer whatever order it runs in. Keep them disjoint when adding a set; otherwise the higher
// group number would win.
constexpr std::string_view kHighlightGroup3[] { "003t", "003w2", "003sh", "003bk", "003h", "003w", "003a" };
constexpr std::string_view kHighlightGroup4[] { "004", "004h", "004c", "004e", "004s", "004w", "004a" };
constexpr std::string_view kHighlightGroup5[] { "005", "005h", "005c", "005e", "005s", "005w", "005w_01", "005a" };

bool TraitNameIn(std::string_view name, std::initializer_list<std::string_view> names)
{
	return std::find(names.begin(), names.end(), name) != names.end();
}

bool TraitInCatalogue(std::string_view name)
{
	return std::any_of(SpriteSetTable.begin(), SpriteSetTable.end(),
	    [name](const SpriteSetSpec &spec) { return spec.Name == name; });
}

} // namespace

// Names are compared whole, with no prefix matching, so a new variant of a family must be added to
// each list that should cover it.
SpriteSetTraits SpriteSetTraitsOf(std::string_view n)
{
	SpriteSetTraits t;
	t.BodyFamily = TraitNameIn(
	    n, { "001", "001_1", "001_01", "001_a01", "001_b01", "001_b02", "001_b03", "001_b04", "001_b05", "001_c01" });
	t.Family002 = TraitNameIn(n,
	    { "002", "002_a01", "002_b01", "002_b02", "002_b03", "002_b04", "002_b05", "002_b06", "002_c01", "002_d01",
	        "002_d02" });
	const bool body003 = TraitNameIn(n, { "003", "003_d01", "003j", "003j_c01", "003j_d01" });
	t.ComposeBody = t.BodyFamily || body003;
	t.WeaponSet = TraitNameIn(n,
	    { "001w", "003w", "004w", "005w", "005w_01", "004w1", "005w1", "004w1_a01", "005w1_a01", "004w1_b01",
	        "004w1_b02", "004w1_c01", "004w1j", "004w1j_c01", "004w1j_d01", "004w1_d01", "005w1_b01", "005w1_b02",
	        "005w1_c01", "005w1j", "005w1j_c01", "005w1j_d01", "005w1_d01", "003bk", "003sh", "003w2", "004w2",
	        "005w2" });
	// A name missing from the catalogue counts as shadow-listed. "004h" is in the catalogue but in
	// none of the lists, so it stays false.
	t.ShadowListed = t.BodyFamily || t.Family002
	    || TraitNameIn(n,
	        { "003", "003j", "003j_c01", "003j_d01", "003_d01", "003t", "004", "005", "005h_b01", "006", "006_a01",
	            "009_1" })
	    || !TraitInCatalogue(n);
	t.MotionFallback = t.BodyFamily || body003 || t.Family002 || n == "009";
	t.FewColourRanges = SetsWithFewColourRanges(n);
	for (std::uint8_t group = 3; group <= 5; ++group) {
		const std::span<const std::string_view> sets = HighlightGroupSets(group);
		if (std::find(sets.begin(), sets.end(), n) != sets.end()) t.HighlightGroup = group;
	}
	// Names not handled here, the "001" family and "009" among them, keep the default of 1000.
	// "003j_c01" and "003j_d01" need their own numbers because their catalogue entries hold 0 as
	// first picture number.
	if (t.Family002)
		t.MotionBase = 2000;
	else if (n == "003")
		t.MotionBase = 3400;
	else if (n == "003j")
		t.MotionBase = 3980;
	else if (n == "003j_c01")
		t.MotionBase = 3985;
	else if (n == "003j_d01")
		t.MotionBase = 3989;
	else if (n == "003_d01")
		t.MotionBase = 3491;
	return t;
}

// The spans point at constants that live as long as the program, so a caller may keep them.
std::span<const std::string_view> HighlightGroupSets(std::uint8_t group)
{
	switch (group) {
	case 3:
		return kHighlightGroup3;
	case 4:
		return kHighlightGroup4;
	case 5:
		return kHighlightGroup5;
	default:
		return {};
	}
}

} // namespace orvel

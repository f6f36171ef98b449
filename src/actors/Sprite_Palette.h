// Sprite palette recolouring (characters subsystem): a character's 45 colour digits, the
// colour pattern of a dyed item, the warm range, the reserved entries and the tint presets
// shift ranges of the set's 256-entry palette, which then becomes the RGB565 colour table
// the frame is blitted through.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvel {

class THuman;
class Trole_show;

using SpritePalette = std::array<std::uint8_t, 1024>; // blue, green, red, unused

void AdjustPaletteRange(SpritePalette &palette, std::int32_t first, std::int32_t last, std::int32_t deltaRed,
    std::int32_t deltaGreen, std::int32_t deltaBlue);
void ApplyTintPreset(SpritePalette &palette, std::uint8_t preset);
std::array<std::uint8_t, 45> CopyLookForAction(std::int32_t actionId, const std::array<std::uint8_t, 45> &digits);
void FillLookIfEmpty(THuman &character);
bool KeepsIndex254(std::int32_t actionId);
bool SetsWithFewColourRanges(std::string_view setName);
void RecolourPalette(Trole_show &set, THuman &character, std::int32_t actionId, bool warmRange);
std::array<std::uint16_t, 256> BuildColourTable16(const SpritePalette &palette);
// A number no colour table had before in this run (from 1): whoever makes or changes a
// table's colours takes a new one, and draws key the table by it (SpriteBlit).
std::uint64_t NewColoursIdentity();
// The last identity NewColoursIdentity gave (0: none yet): while it stays, no table's
// colours were made or changed.
std::uint64_t LastColoursIdentity();

// Everything a figure's recolouring of a set's palette depends on, once its look, its
// worn item and its NPC record are read: two figures (or two frames) with equal recipes
// turn the same file palette into the same colours.
struct PaletteRecipe {
	enum class Way : std::uint8_t { Outline, FileColours, FewRanges, AllRanges };
	Way How = Way::FileColours;
	bool Warm = false;
	bool Keep254 = false;
	std::uint8_t Tint = 0;
	std::array<std::uint8_t, 45> Digits {};
	friend bool operator==(const PaletteRecipe &, const PaletteRecipe &) = default;
};
// Reads the recipe (filling an empty look as the recolouring does).
PaletteRecipe PaletteRecipeFor(const Trole_show &set, THuman &character, std::int32_t actionId, bool warmRange);
void ApplyPaletteRecipe(SpritePalette &palette, const PaletteRecipe &recipe);

// The recoloured palettes and colour tables a set made lately, by file palette and
// recipe, so a figure whose colours did not change is not recoloured each frame. A file
// palette is known by where it lies in the set's data, not by its bytes: the set reports
// when data moves or is replaced (SourcesMoved), and the palettes known before are
// forgotten.
class RecolouredPalettes {
public:
	struct Entry {
		PaletteRecipe Recipe;
		const std::uint8_t *SourceAt = nullptr;
		std::size_t SourceSize = 0;
		std::uint64_t Generation = 0;
		SpritePalette Recoloured {};
		std::array<std::uint16_t, 256> Colours {};
		// Given anew each time Colours are made, never twice in a run: a figure's draw is
		// keyed by it instead of by its 256 colours.
		std::uint64_t Identity = 0;
	};
	// The entry for a file palette and recipe, made when missing. Valid until the next Get.
	const Entry &Get(std::span<const std::uint8_t> source, const PaletteRecipe &recipe);
	// The bytes at the places handed to Get before may have changed.
	void SourcesMoved() { ++generation_; }
	void Clear()
	{
		entries_.clear();
		byKey_.clear();
		next_ = 0;
		lately_.fill(0);
		++generation_;
	}

private:
	static constexpr std::size_t kKept = 256; // a crowd's colour looks of one set
	std::vector<Entry> entries_;
	std::unordered_map<std::uint64_t, std::size_t> byKey_; // hashed place, generation and recipe -> entry
	std::size_t next_ = 0; // the entry replaced next once all are in use
	// The entry (from 1) a key's top bits found last, tried before the map: a frame asks
	// for every layer of every figure.
	std::array<std::uint16_t, 64> lately_ {};
	std::uint64_t generation_ = 0;
};

} // namespace orvel

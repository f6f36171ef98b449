// Sprite palette recolouring and the 16-bit colour table (characters subsystem).
#include "actors/Sprite_Palette.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "actors/Kestu_Human.h"
#include "actors/NpcFigure.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "rules/MotionRules.h"

namespace orvel {

namespace {

// Rows hold red, green and blue offsets, indexed directly by preset number. Row 0 keeps the
// numbering aligned; ApplyTintPreset turns preset 0 away before the lookup.
constexpr std::array<std::array<std::int32_t, 3>, 9> TintPresets { {
	{ 0, 0, 0 },
	{ 125, -25, -25 },
	{ -75, 50, -75 },
	{ -100, 0, 75 },
	{ 50, 50, -100 },
	{ -25, -25, 75 },
	{ -100, 25, 50 },
	{ 75, 75, 75 },
	{ -100, -100, -100 },
} };

// Entries are four bytes with blue first, the reverse of the argument order. The fourth byte is
// left as it was.
void PaletteSetEntry(SpritePalette &palette, std::size_t entry, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
	palette[entry * 4] = blue;
	palette[entry * 4 + 1] = green;
	palette[entry * 4 + 2] = red;
}

// Digit 4 is neutral and each step is worth 25, so digits 7, 4, 2 shift the sixteen entries from
// first by +75 red, 0 green and -50 blue.
void PaletteApplyTriple(
    SpritePalette &palette, std::int32_t first, const std::array<std::uint8_t, 45> &digits, std::size_t digit)
{
	AdjustPaletteRange(palette, first, first + 15, (digits[digit] - 4) * 25, (digits[digit + 1] - 4) * 25,
	    (digits[digit + 2] - 4) * 25);
}

void PaletteWriteGroup(std::array<std::uint8_t, 45> &digits, std::int32_t group, std::size_t at)
{
	digits[at] = static_cast<std::uint8_t>(group / 100 % 10);
	digits[at + 1] = static_cast<std::uint8_t>(group / 10 % 10);
	digits[at + 2] = static_cast<std::uint8_t>(group % 10);
}

} // namespace

// Limiting channels to 5..250 keeps an adjusted entry from turning into the pure green, pure blue
// or pure black that BuildColourTable16 treats specially. It applies even with a zero offset: a
// channel of 0 still becomes 5.
void AdjustPaletteRange(SpritePalette &palette, std::int32_t first, std::int32_t last, std::int32_t deltaRed,
    std::int32_t deltaGreen, std::int32_t deltaBlue)
{
	first = std::max(first, 0);
	last = std::min(last, 255);
	for (std::int32_t i = first; i <= last; ++i) {
		std::uint8_t *entry = &palette[static_cast<std::size_t>(i) * 4];
		entry[0] = static_cast<std::uint8_t>(std::clamp(entry[0] + deltaBlue, 5, 250));
		entry[1] = static_cast<std::uint8_t>(std::clamp(entry[1] + deltaGreen, 5, 250));
		entry[2] = static_cast<std::uint8_t>(std::clamp(entry[2] + deltaRed, 5, 250));
	}
}

void ApplyTintPreset(SpritePalette &palette, std::uint8_t preset)
{
	if (preset < 1 || preset > 8) return;
	const auto &tint = TintPresets[preset];
	AdjustPaletteRange(palette, 16, 223, tint[0], tint[1], tint[2]);
}

std::array<std::uint8_t, 45> CopyLookForAction(std::int32_t actionId, const std::array<std::uint8_t, 45> &digits)
{
	if (actionId == 6027 || actionId == 9000) {
		std::array<std::uint8_t, 45> plain {};
		plain.fill(4);
		return plain;
	}
	return digits;
}

// Twelve zero-digit ranges would each be darkened by 100, so an all-zero look is replaced by the
// neutral 4. This writes to the character itself, not to a copy.
void FillLookIfEmpty(THuman &character)
{
	if (std::all_of(character.PartColour2.begin(), character.PartColour2.end(), [](std::uint8_t d) { return d == 0; }))
		character.PartColour2.fill(4);
}

// True makes ApplyPaletteRecipe overwrite entry 254 with the transparent green; for the listed
// actions that entry stays as the source has it.
bool KeepsIndex254(std::int32_t actionId)
{
	switch (actionId) {
	case 1159:
	case 1161:
	case 1162:
	case 1163:
	case 1164:
	case 1185:
	case 1186:
	case 1187:
	case 1189:
		return false;
	default:
		return true;
	}
}

bool SetsWithFewColourRanges(std::string_view name)
{
	return name == "004f" || name == "005f" || name == "004CG" || name == "005CG" || name == "004Sh" || name == "005Sh";
}

// Gathers everything the recolouring depends on into plain values, so that a recipe can be
// compared and hashed as a cache key. The order of the tests matters: an outline wins over every
// other look.
PaletteRecipe PaletteRecipeFor(const Trole_show &set, THuman &character, std::int32_t actionId, bool warmRange)
{
	PaletteRecipe recipe;
	const bool player = character.Kind == KindLocalPlayer || character.Kind == KindOtherPlayer;
	if (character.OutlineOnly != 0) {
		recipe.How = PaletteRecipe::Way::Outline;
	} else if (player && character.BodyType == 0) {
		recipe.How = PaletteRecipe::Way::FileColours; // a player without a body type keeps the file's colours
	} else if (set.Traits().FewColourRanges) {
		FillLookIfEmpty(character);
		recipe.How = PaletteRecipe::Way::FewRanges;
		recipe.Digits = character.PartColour2;
	} else {
		FillLookIfEmpty(character);
		recipe.How = PaletteRecipe::Way::AllRanges;
		std::array<std::uint8_t, 45> &digits = recipe.Digits;
		// The item patterns below edit this copy, so the character's own digits survive a change
		// of item.
		digits = CopyLookForAction(actionId, character.PartColour2);
		// A dyed item or an NPC's worn item brings its own colour pattern.
		std::uint8_t bodyType = character.BodyType;
		if (!player && FNpc != nullptr) {
			const std::uint16_t npc
			    = character.TransformNpcId != 0 ? character.TransformNpcId : static_cast<std::uint16_t>(character.Id);
			bodyType = FNpc->GetNpcRecord(npc).Model;
		}
		const TEquip &slot = character.LookSlot.Read(6);
		// The look word stands for the item only where it has a picture for the body type.
		const std::uint16_t lookId = LookIdWithItem(bodyType, slot.ItemId, slot.ModelItemId);
		// Only body types 3 and 4 are looked up; bodyType - 1 then picks the column in the item's
		// picture and code tables.
		if ((bodyType == 3 || bodyType == 4) && lookId != 0 && FItem != nullptr && FItem->IndexOfId(lookId) != 0) {
			const rItemRec &item = FItem->GetItemRecord(lookId);
			// The pattern applies only while the action being drawn is this item's own picture for
			// the body type; other layers keep the character's digits.
			if (item.BodyPic[bodyType - 1] == actionId) {
				if (item.LookStyle == 28) {
					digits.fill(4);
					SeparateLookDigits(digits, item.LookCodes[3][bodyType - 1], 6, 6);
				} else if (!player) {
					digits.fill(4);
					const bool layoutTwo
					    = lookId == 25278 || (lookId >= 25284 && lookId <= 25289) || lookId == 25500 || lookId == 25501;
					const std::uint8_t layout = layoutTwo ? 2 : item.Kind;
					// All four parts are offered, and SeparateLookDigits ignores those that do not
					// belong to the layout. Layout 4, for example, takes its digits from parts 3
					// and 4.
					for (std::uint8_t part = 1; part <= 4; ++part)
						SeparateLookDigits(digits, item.LookCodes[part - 1][bodyType - 1], part, layout);
				}
			}
		}
		recipe.Warm = warmRange;
	}
	recipe.Keep254 = KeepsIndex254(actionId);
	recipe.Tint = character.TintPreset;
	return recipe;
}

// The ranges come first, then the transparent markers, then the tint, which stops at entry 223 and
// so cannot disturb entries 254 and 255.
void ApplyPaletteRecipe(SpritePalette &palette, const PaletteRecipe &recipe)
{
	switch (recipe.How) {
	case PaletteRecipe::Way::Outline:
		for (std::size_t i = 16; i <= 239; ++i)
			PaletteSetEntry(palette, i, 0, 255, 0);
		break;
	case PaletteRecipe::Way::FileColours:
		break;
	case PaletteRecipe::Way::FewRanges:
		PaletteApplyTriple(palette, 32, recipe.Digits, 3);
		PaletteApplyTriple(palette, 48, recipe.Digits, 6);
		PaletteApplyTriple(palette, 208, recipe.Digits, 39);
		break;
	case PaletteRecipe::Way::AllRanges:
		// Triple t colours entries 16 + 16t to 31 + 16t: digits 33 to 35 are t = 11 and reach
		// entries 192 to 207. Digits 36 to 38 are skipped, and 39 to 41 serve entries 208 to 223.
		for (std::size_t t = 0; t < 12; ++t)
			PaletteApplyTriple(palette, static_cast<std::int32_t>(16 + 16 * t), recipe.Digits, 3 * t);
		PaletteApplyTriple(palette, 208, recipe.Digits, 39);
		if (recipe.Warm) AdjustPaletteRange(palette, 224, 239, 100, -50, -100);
		break;
	}
	PaletteSetEntry(palette, 255, 0, 255, 0);
	if (recipe.Keep254) PaletteSetEntry(palette, 254, 0, 255, 0);
	// The tint works on channels already limited once, so the offsets cannot simply be summed: red
	// 240 with +50 stops at 250, and -100 then gives 150, not 190.
	ApplyTintPreset(palette, recipe.Tint);
}

// Works in place and adds offsets to what the palette holds, so a second call without restoring
// the source colours would shift them twice.
void RecolourPalette(Trole_show &set, THuman &character, std::int32_t actionId, bool warmRange)
{
	ApplyPaletteRecipe(set.Palette, PaletteRecipeFor(set, character, actionId, warmRange));
}

namespace {

std::uint64_t HashBytes(std::uint64_t h, const std::uint8_t *bytes, std::size_t size)
{
	// FNV-1a, eight bytes a step.
	std::size_t at = 0;
	for (; at + 8 <= size; at += 8) {
		std::uint64_t word = 0;
		std::memcpy(&word, bytes + at, 8);
		h = (h ^ word) * 1099511628211ull;
	}
	for (; at < size; ++at)
		h = (h ^ bytes[at]) * 1099511628211ull;
	return h;
}

// The source is identified by address, size and generation, not by its bytes. Bytes changed in
// place under the same generation would still find the old entry.
std::uint64_t RecipeKey(const std::uint8_t *at, std::size_t size, std::uint64_t generation, const PaletteRecipe &recipe)
{
	const std::uint64_t place[3] = { reinterpret_cast<std::uintptr_t>(at), size, generation };
	std::uint64_t h = HashBytes(14695981039346656037ull, reinterpret_cast<const std::uint8_t *>(place), sizeof place);
	const std::uint8_t head[4] = { static_cast<std::uint8_t>(recipe.How), recipe.Warm, recipe.Keep254, recipe.Tint };
	h = HashBytes(h, head, sizeof head);
	return HashBytes(h, recipe.Digits.data(), recipe.Digits.size());
}

} // namespace

// Tries a small direct table, then the map, and builds the colours only on a miss. The returned
// reference names a slot that a later miss may refill with other colours.
const RecolouredPalettes::Entry &RecolouredPalettes::Get(
    std::span<const std::uint8_t> source, const PaletteRecipe &recipe)
{
	const std::uint64_t key = RecipeKey(source.data(), source.size(), generation_, recipe);
	const auto matches = [&](const Entry &entry) {
		return entry.SourceAt == source.data() && entry.SourceSize == source.size() && entry.Generation == generation_
		    && entry.Recipe == recipe;
	};
	// Each entry is the map's entry for its key, so a match here is the one the map gives.
	std::uint16_t &lately = lately_[static_cast<std::size_t>(key >> 58)];
	// The top six bits of the key choose one of 64 places. Each stores index + 1 so that 0 can
	// mean empty, and the full comparison turns a stale place into a plain miss.
	if (lately != 0 && lately <= entries_.size() && matches(entries_[lately - 1u])) return entries_[lately - 1u];
	const auto found = byKey_.find(key);
	if (found != byKey_.end()) {
		const Entry &entry = entries_[found->second];
		if (matches(entry)) {
			lately = static_cast<std::uint16_t>(found->second + 1);
			return entry;
		}
	}
	std::size_t at = 0;
	if (found != byKey_.end()) {
		at = found->second; // two keys alike: the newer takes the place
	} else if (entries_.size() < kKept) {
		at = entries_.size();
		entries_.emplace_back();
	} else {
		// Once full, slots are reused in turn, regardless of recent use. The old key is recomputed
		// from the slot's fields, so it must be erased before they are overwritten.
		at = next_;
		next_ = (next_ + 1) % kKept;
		const Entry &old = entries_[at];
		byKey_.erase(RecipeKey(old.SourceAt, old.SourceSize, old.Generation, old.Recipe));
	}
	byKey_[key] = at;
	Entry &made = entries_[at];
	made.Recipe = recipe;
	made.SourceAt = source.data();
	made.SourceSize = source.size();
	made.Generation = generation_;
	made.Recoloured.fill(0);
	std::copy_n(source.begin(), std::min(source.size(), made.Recoloured.size()), made.Recoloured.begin());
	ApplyPaletteRecipe(made.Recoloured, recipe);
	made.Colours = BuildColourTable16(made.Recoloured);
	// Every refill takes a new number, which tells the new colours from those the same slot held
	// before.
	made.Identity = NewColoursIdentity();
	lately = static_cast<std::uint16_t>(at + 1);
	return made;
}

// The code is three groups of three decimal digits: 123045678 gives 123, 45 and 678, and 45 is
// written as 0, 4, 5. A layout and part with no branch leave the digits untouched.
void SeparateLookDigits(std::array<std::uint8_t, 45> &digits, std::int32_t code, std::uint8_t part, std::uint8_t layout)
{
	const std::int32_t g1 = code / 1000000;
	const std::int32_t g2 = code / 1000 % 1000;
	const std::int32_t g3 = code % 1000;
	if (layout == 1 && part == 1) {
		PaletteWriteGroup(digits, g1, 0);
	} else if (layout == 2 && part == 2) {
		PaletteWriteGroup(digits, g2, 12);
		PaletteWriteGroup(digits, g3, 15);
	} else if (layout == 3 && part == 2) {
		PaletteWriteGroup(digits, g1, 18);
	} else if (layout == 4 && part == 3) {
		PaletteWriteGroup(digits, g1, 27);
		PaletteWriteGroup(digits, g2, 30);
	} else if (layout == 4 && part == 4) {
		PaletteWriteGroup(digits, g3, 33);
	} else if (layout == 6 && part == 6) {
		PaletteWriteGroup(digits, g3, 33);
	}
}

namespace {
std::atomic<std::uint64_t> LastIdentityGiven = 0;
} // namespace

// Numbers start at 1, so 0 from LastColoursIdentity means none has been given. Relaxed order is
// enough because only uniqueness is needed.
std::uint64_t NewColoursIdentity() { return LastIdentityGiven.fetch_add(1, std::memory_order_relaxed) + 1; }

std::uint64_t LastColoursIdentity() { return LastIdentityGiven.load(std::memory_order_relaxed); }

std::array<std::uint16_t, 256> BuildColourTable16(const SpritePalette &palette)
{
	std::array<std::uint16_t, 256> table {};
	// Starting at 1 leaves entry 0 at the transparent value 0, whatever its colour.
	for (std::size_t i = 1; i < 256; ++i) {
		std::uint32_t blue = palette[i * 4];
		std::uint32_t green = palette[i * 4 + 1];
		std::uint32_t red = palette[i * 4 + 2];
		if (red == 0 && blue == 0 && (green == 255 || green == 0)) {
			if (green == 255) continue; // pure green: transparent
			green = 4; // pure black stays visible as the darkest green
		}
		if (red == 0 && green == 0 && blue == 255) continue; // pure blue: transparent
		// Packs five bits of red, six of green and five of blue: red 255, green 128, blue 0
		// becomes 63488 + 1024 + 0 = 64512.
		table[i] = static_cast<std::uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
	}
	return table;
}

} // namespace orvel

// Sprite palette recolouring and the 16-bit colour table.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "support/FixtureTables.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "actors/Sprite_Palette.h"
#include "actors/Trole_show.h"

namespace orvel::test {
namespace {

struct Rgb {
	int r, g, b;
	bool operator==(const Rgb &) const = default;
};

Rgb EntryOf(const SpritePalette &p, std::size_t i) { return { p[i * 4 + 2], p[i * 4 + 1], p[i * 4] }; }

void FillPalette(SpritePalette &p, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
	for (std::size_t i = 0; i < 256; ++i) {
		p[i * 4] = b;
		p[i * 4 + 1] = g;
		p[i * 4 + 2] = r;
	}
}

class PaletteTest : public ActorsTest {
protected:
	Trole_show set { "none", false };
	THuman figure { -2 };
};

TEST_F(PaletteTest, DigitsShiftTheirRangesWithinTheClamp)
{
	struct Case {
		const char *what;
		std::uint8_t digit;
		std::uint8_t start;
		Rgb entry16;
	};
	const Case cases[] = {
		{ "digit 8 raises by 100, clamped at 250", 8, 200, { 250, 250, 250 } },
		{ "digit 0 lowers by 100, at least 5", 0, 60, { 5, 5, 5 } },
		{ "digit 4 leaves the colour, still clamped", 4, 0, { 5, 5, 5 } },
		{ "digit 6 adds 50", 6, 100, { 150, 150, 150 } },
	};
	for (const Case &c : cases) {
		figure.PartColour2.fill(4);
		figure.PartColour2[0] = figure.PartColour2[1] = figure.PartColour2[2] = c.digit;
		FillPalette(set.Palette, c.start, c.start, c.start);
		RecolourPalette(set, figure, 1000, false);
		EXPECT_EQ(EntryOf(set.Palette, 16), c.entry16) << c.what;
		EXPECT_EQ(EntryOf(set.Palette, 15), (Rgb { c.start, c.start, c.start })) << c.what << ": below the ranges";
	}
}

TEST_F(PaletteTest, AllZeroDigitsCountAsFoursAndAreStored)
{
	figure.PartColour2.fill(0);
	FillPalette(set.Palette, 100, 100, 100);
	RecolourPalette(set, figure, 1000, false);
	EXPECT_EQ(EntryOf(set.Palette, 100), (Rgb { 100, 100, 100 }));
	EXPECT_EQ(figure.PartColour2[44], 4);
}

TEST_F(PaletteTest, ActionsWithoutRecolouringAndReservedEntries)
{
	figure.PartColour2.fill(8);
	for (std::int32_t action : { 6027, 9000 }) {
		FillPalette(set.Palette, 100, 100, 100);
		RecolourPalette(set, figure, action, false);
		EXPECT_EQ(EntryOf(set.Palette, 100), (Rgb { 100, 100, 100 })) << action;
	}
	// 255 is always green; 254 too except for the few actions that show it.
	FillPalette(set.Palette, 100, 100, 100);
	RecolourPalette(set, figure, 1159, false);
	EXPECT_EQ(EntryOf(set.Palette, 255), (Rgb { 0, 255, 0 }));
	EXPECT_EQ(EntryOf(set.Palette, 254), (Rgb { 100, 100, 100 }));
	RecolourPalette(set, figure, 1160, false);
	EXPECT_EQ(EntryOf(set.Palette, 254), (Rgb { 0, 255, 0 }));
}

TEST_F(PaletteTest, TintsWarmRangeAndOutline)
{
	figure.PartColour2.fill(4);
	figure.TintPreset = 1; // +125, -25, -25
	FillPalette(set.Palette, 100, 100, 100);
	RecolourPalette(set, figure, 1000, true);
	EXPECT_EQ(EntryOf(set.Palette, 16), (Rgb { 225, 75, 75 }));
	EXPECT_EQ(EntryOf(set.Palette, 230), (Rgb { 200, 50, 5 })); // the warm range, not tinted
	figure.TintPreset = 9; // outside 1..8: no tint
	FillPalette(set.Palette, 100, 100, 100);
	RecolourPalette(set, figure, 1000, false);
	EXPECT_EQ(EntryOf(set.Palette, 16), (Rgb { 100, 100, 100 }));
	figure.TintPreset = 0;
	figure.OutlineOnly = 1;
	RecolourPalette(set, figure, 1000, false);
	EXPECT_EQ(EntryOf(set.Palette, 16), (Rgb { 0, 255, 0 }));
	EXPECT_EQ(EntryOf(set.Palette, 240), (Rgb { 100, 100, 100 }));
}

TEST_F(PaletteTest, PlayersWithoutBodyTypeKeepTheFileColours)
{
	figure.Kind = KindOtherPlayer;
	figure.BodyType = 0;
	figure.PartColour2.fill(8);
	FillPalette(set.Palette, 100, 100, 100);
	RecolourPalette(set, figure, 1000, false);
	EXPECT_EQ(EntryOf(set.Palette, 16), (Rgb { 100, 100, 100 }));
}

// A dyed item worn in look slot 6 brings its pattern; the slot's look word stands for the
// item only where the look word's item has a picture for the body type.
TEST_F(PaletteTest, TheDyedLookSlotTakesItsLookWordOnlyWhereItHasAPicture)
{
	struct Case {
		const char *what;
		std::uint16_t lookWordPicture; // the look word's item's picture for body type 3
		Rgb entry192;
	};
	const Case cases[] = {
		{ "the look word has no picture: the worn item's pattern 678", 1000, { 150, 175, 200 } },
		{ "the look word's own picture: its pattern 111", 1500, { 25, 25, 25 } },
	};
	for (const Case &c : cases) {
		TableFolder folder;
		std::vector<rItemRec> items(2);
		items[0].Id = 700;
		items[1].Id = 701;
		items[0].BodyPic = { 1, 1, 1500, 1 };
		items[1].BodyPic = { 1, 1, c.lookWordPicture, 1 };
		items[0].LookCodes[3][2] = 12678;
		items[1].LookCodes[3][2] = 111;
		items[0].LookStyle = items[1].LookStyle = 28; // dyed
		WriteTable(folder.Dir(), TFItem::Spec, items);
		TFItem table;
		ASSERT_TRUE(table.ReadFile());
		FItem = &table;
		figure.Kind = KindOtherPlayer;
		figure.BodyType = 3;
		figure.PartColour2.fill(4);
		figure.LookSlotAt(6).ItemId = 700;
		figure.LookSlotAt(6).ModelItemId = 701;
		FillPalette(set.Palette, 100, 100, 100);
		RecolourPalette(set, figure, 1500, false);
		FItem = nullptr;
		EXPECT_EQ(EntryOf(set.Palette, 192), c.entry192) << c.what;
	}
}

// Whether an entry's colours have an identity no colours seen before had (a figure's draw
// keys its colours by it, so colours made again must never keep an old one).
struct Identities {
	std::set<std::uint64_t> seen;
	bool Fresh(const RecolouredPalettes::Entry &entry) { return entry.Identity != 0 && seen.insert(entry.Identity).second; }
};

// The recoloured palettes are known by where the file palette lies: the same place and
// recipe give the entry made before, with its identity; the place's bytes count again once
// the set reports that its data moved. Every entry made has an identity of its own.
TEST(RecolouredPalettesTest, KeepsEntriesByPlaceAndRecipeUntilSourcesMove)
{
	Identities identities;
	SpritePalette file {};
	FillPalette(file, 100, 100, 100);
	PaletteRecipe plain;
	plain.How = PaletteRecipe::Way::AllRanges;
	plain.Digits.fill(4);
	PaletteRecipe redder = plain;
	redder.Digits[0] = 8; // range 16..31 red + 100
	RecolouredPalettes palettes;

	const RecolouredPalettes::Entry &first = palettes.Get(file, plain);
	EXPECT_EQ(EntryOf(first.Recoloured, 16), (Rgb { 100, 100, 100 }));
	EXPECT_TRUE(identities.Fresh(first));
	const std::uint64_t firstIdentity = first.Identity;
	EXPECT_EQ(&palettes.Get(file, plain), &first) << "the same place and recipe: the entry made before";
	EXPECT_EQ(first.Identity, firstIdentity);
	EXPECT_EQ(EntryOf(palettes.Get(file, redder).Recoloured, 16), (Rgb { 200, 100, 100 })) << "another recipe";
	EXPECT_TRUE(identities.Fresh(palettes.Get(file, redder)));

	SpritePalette other = file; // equal bytes elsewhere: an entry of its own, the same colours
	EXPECT_EQ(EntryOf(palettes.Get(other, plain).Recoloured, 16), (Rgb { 100, 100, 100 }));

	FillPalette(file, 50, 60, 70); // the set's data replaced in place
	palettes.SourcesMoved();
	const RecolouredPalettes::Entry &after = palettes.Get(file, plain);
	EXPECT_EQ(EntryOf(after.Recoloured, 16), (Rgb { 50, 60, 70 }));
	EXPECT_EQ(after.Colours[16], static_cast<std::uint16_t>((50 >> 3) << 11 | (60 >> 2) << 5 | (70 >> 3)));
	EXPECT_TRUE(identities.Fresh(after));

	palettes.Clear(); // every entry gone: the ones asked for lately are made again
	FillPalette(file, 20, 30, 40);
	EXPECT_EQ(EntryOf(palettes.Get(file, plain).Recoloured, 16), (Rgb { 20, 30, 40 }));
	EXPECT_TRUE(identities.Fresh(palettes.Get(file, plain))) << "made again where the first lay";
	EXPECT_EQ(EntryOf(palettes.Get(file, redder).Recoloured, 16), (Rgb { 120, 30, 40 }));
}

TEST(RecolouredPalettesTest, EntriesPastTheKeptNumberAreMadeAgain)
{
	SpritePalette file {};
	FillPalette(file, 100, 100, 100);
	RecolouredPalettes palettes;
	const auto recipeWithTint = [](int n) {
		PaletteRecipe r;
		r.How = PaletteRecipe::Way::AllRanges;
		r.Digits.fill(4);
		r.Digits[0] = static_cast<std::uint8_t>(n % 9);
		r.Digits[1] = static_cast<std::uint8_t>(n / 9 % 9);
		r.Digits[2] = static_cast<std::uint8_t>(n / 81 % 9);
		return r;
	};
	Identities identities;
	for (int n = 0; n < 400; ++n) // past the kept number: made where others lay
		EXPECT_TRUE(identities.Fresh(palettes.Get(file, recipeWithTint(n)))) << n;
	for (int n : { 0, 1, 200, 399 }) {
		const Rgb expected { std::clamp(100 + (n % 9 - 4) * 25, 5, 250), std::clamp(100 + (n / 9 % 9 - 4) * 25, 5, 250),
			std::clamp(100 + (n / 81 % 9 - 4) * 25, 5, 250) };
		EXPECT_EQ(EntryOf(palettes.Get(file, recipeWithTint(n)).Recoloured, 16), expected) << n;
	}
}

// A multi-archive set's slot takes another action's block: the colours are the new action's.
TEST_F(PaletteTest, ASlotReloadedWithAnotherActionGivesItsColours)
{
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	FixtureSpriteSet file;
	for (std::uint8_t red : { 10, 200 })
		file.Actions.push_back(BlockColourAction(red));
	WriteSpriteFiles(dir, "007", file);
	Trole_show show("007", true, SpriteMemoryMode::Short);
	PaletteRecipe recipe;
	for (std::int32_t round = 0; round < 3; ++round)
		for (std::int32_t action : { 1000, 1001 }) {
			ASSERT_TRUE(show.ReadFrame(action, 0, 0));
			show.LoadSlot(action, show.CurrentSlot); // the slot's block made again
			const auto &entry = show.RecentPalettes.Get(show.CurrentPaletteBytes(), recipe);
			EXPECT_EQ(EntryOf(entry.Recoloured, 20).r, action == 1000 ? 10 : 200) << round << " " << action;
		}
}

TEST(ColourTableTest, TransparentAndBlackEntries)
{
	SpritePalette palette {};
	auto set = [&palette](std::size_t i, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
		palette[i * 4] = b;
		palette[i * 4 + 1] = g;
		palette[i * 4 + 2] = r;
	};
	set(0, 255, 255, 255);
	set(1, 0, 255, 0);
	set(2, 0, 0, 255);
	set(3, 0, 0, 0);
	set(4, 255, 255, 255);
	set(5, 5, 250, 5); // a clamped green stays visible
	const auto table = BuildColourTable16(palette);
	EXPECT_EQ(table[0], 0);
	EXPECT_EQ(table[1], 0);
	EXPECT_EQ(table[2], 0);
	EXPECT_EQ(table[3], 1 << 5);
	EXPECT_EQ(table[4], 0xFFFF);
	EXPECT_EQ(table[5], (0 << 11) | (62 << 5) | 0);
}

} // namespace
} // namespace orvel::test

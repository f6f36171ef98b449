// The sprite-set catalogue's family look-up: the set a picture number is drawn from follows
// the catalogue as it changes.
#include <cstdint>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "actors/SpriteCatalogue.h"
#include "support/TempDir.h"

namespace orvel::test {
namespace {

void MakeEmptyCatalogue()
{
	for (std::size_t i = 0; i < SpriteSetTable.size(); ++i)
		MakeSpriteSet(i, SpriteMemoryMode::Full);
}

// Each figure asks for its sets every frame; the answer is kept, so each change of the
// catalogue has to show in the next answer.
TEST(SpriteCatalogueTest, ThePictureSetFollowsTheCatalogue)
{
	TempDir dir; // no sprite files: the sets are empty, their first picture numbers set
	ScopedGameFolder folder(dir.Path());
	MakeEmptyCatalogue();
	for (int ask = 0; ask < 2; ++ask) {
		EXPECT_EQ(RoleShowForPicNo(1800, "001"), FindSpriteSet("001_a01")) << "from its first picture 1733 on";
		EXPECT_EQ(RoleShowForPicNo(1700, "001"), FindSpriteSet("001")) << "before every variant";
		EXPECT_EQ(RoleShowForPicNo(0, "001"), nullptr);
	}
	// The content level that turns the a01 variants off.
	ApplyContentLevel(4);
	EXPECT_EQ(RoleShowForPicNo(1800, "001"), FindSpriteSet("001"));
	FreeSpriteSets();
	EXPECT_EQ(RoleShowForPicNo(1800, "001"), nullptr);
	MakeEmptyCatalogue();
	ASSERT_NE(FindSpriteSet("001_a01"), nullptr);
	EXPECT_EQ(RoleShowForPicNo(1800, "001"), FindSpriteSet("001_a01")) << "the sets made again";
	FreeSpriteSets();
}

// A base set asked by its place picks as by its name, whichever asks first.
TEST(SpriteCatalogueTest, ABaseSetByPlaceAnswersAsByName)
{
	TempDir dir;
	ScopedGameFolder folder(dir.Path());
	struct Ask {
		std::int32_t picture;
		std::string_view base;
	};
	const Ask asks[] = { { 1800, "001" }, { 1700, "001" }, { 4240, "004c" }, { 5380, "005e" }, { 0, "001" } };
	for (bool placeFirst : { true, false }) {
		MakeEmptyCatalogue();
		for (const Ask &a : asks) {
			const std::size_t place = SpriteSetPlaceOf(a.base);
			ASSERT_LT(place, SpriteSetCount) << a.base;
			EXPECT_EQ(SpriteSetTable[place].Name, a.base);
			const Trole_show *byPlace = placeFirst ? RoleShowForPicNoAt(a.picture, place) : nullptr;
			const Trole_show *byName = RoleShowForPicNo(a.picture, a.base);
			if (!placeFirst) byPlace = RoleShowForPicNoAt(a.picture, place);
			EXPECT_EQ(byPlace, byName) << a.base << " " << a.picture << " " << placeFirst;
		}
		EXPECT_EQ(RoleShowForPicNoAt(1800, SpriteSetPlaceOf("001")), FindSpriteSet("001_a01"));
		FreeSpriteSets();
	}
	EXPECT_EQ(SpriteSetPlaceOf("no such set"), SpriteSetCount);
	EXPECT_EQ(RoleShowForPicNoAt(1800, SpriteSetCount), nullptr);
}

// The clothes families keep their "_1" sets by name only: passed in, such a set answers
// for its family, but no picture number is drawn from it, although its first number is
// given (and taken back from content level 3 on).
TEST(SpriteCatalogueTest, TheClothesFamiliesNeverChooseTheirUnderscoreOneSets)
{
	TempDir dir;
	ScopedGameFolder folder(dir.Path());
	MakeEmptyCatalogue();
	struct Ask {
		std::int32_t picture;
		std::string_view set, drawnFrom;
	} const asks[] = {
		{ 4340, "004e", "004e" }, // past "004e_1"'s 4332, before "004e_a01"'s 4376
		{ 4340, "004e_1", "004e" },
		{ 4380, "004e_1", "004e_a01" },
		{ 4725, "004e_1", "004e1" },
		{ 5340, "005e", "005e" },
		{ 5340, "005e_1", "005e" },
		{ 5380, "005e_1", "005e_a01" },
		{ 5735, "005e_1", "005e1_c01" },
	};
	for (const Ask &a : asks)
		EXPECT_EQ(RoleShowForPicNo(a.picture, a.set), FindSpriteSet(a.drawnFrom)) << a.set << " " << a.picture;
	ASSERT_NE(FindSpriteSet("004e_1"), nullptr);
	EXPECT_EQ(FindSpriteSet("004e_1")->FirstPicNo, 4332);
	EXPECT_EQ(FindSpriteSet("005e_1")->FirstPicNo, 5332);
	ApplyContentLevel(3);
	EXPECT_EQ(FindSpriteSet("004e_1")->FirstPicNo, 0);
	EXPECT_EQ(FindSpriteSet("005e_1")->FirstPicNo, 0);
	EXPECT_EQ(RoleShowForPicNo(4380, "004e_1"), FindSpriteSet("004e_a01")) << "level 3 keeps the a01 sets";
	FreeSpriteSets();
}

// Picture numbers come from data: a memo that fills up starts over and answers the same.
TEST(SpriteCatalogueTest, ManyPictureNumbersOfManyBasesKeepTheirSets)
{
	TempDir dir;
	ScopedGameFolder folder(dir.Path());
	MakeEmptyCatalogue();
	constexpr std::int32_t kPictures = 20000;
	std::vector<const Trole_show *> first;
	for (int round = 0; round < 2; ++round) {
		std::size_t at = 0;
		for (std::int32_t picture = 1; picture <= kPictures; ++picture) {
			for (const char *base : { "001", "002" }) {
				const Trole_show *set = RoleShowForPicNo(picture, base);
				ASSERT_NE(set, nullptr) << picture;
				if (round == 0)
					first.push_back(set);
				else
					ASSERT_EQ(set, first[at]) << base << " " << picture;
				++at;
			}
		}
	}
	EXPECT_EQ(RoleShowForPicNo(1800, "001"), FindSpriteSet("001_a01"));
	FreeSpriteSets();
}

} // namespace
} // namespace orvel::test

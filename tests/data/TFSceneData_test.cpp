// Scene table: loading, the instance groups and place records it registers, and the
// scene look-ups.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFSceneData.h"
#include "data/TableServices.h"

namespace orvel {
namespace {

// Keeps the calls ReadFile makes on its hooks in the order they arrive, so a test can compare the
// sequence as well as the content. The hooks are optional: ReadFile also runs without them.
class RecordingHooks : public SceneLoadHooks {
public:
	std::vector<std::pair<std::uint16_t, int>> groups;
	std::vector<std::pair<std::uint16_t, std::uint16_t>> places;
	void AddGroup(std::uint16_t mapId, int recordIndex) override { groups.emplace_back(mapId, recordIndex); }
	void AddPlace(std::uint16_t mapNo, std::uint16_t sceneIndex) override { places.emplace_back(mapNo, sceneIndex); }
};

// The name is built from the id, so a record copied from another scene still shows where it came
// from after its id has changed.
rSceneRec Scene(std::uint16_t id, std::uint8_t cls = 0, std::uint8_t rules = 0)
{
	rSceneRec r;
	r.Id = id;
	r.Name = "scene" + std::to_string(id);
	r.Class = cls;
	r.Rules = rules;
	return r;
}

// Most values echo the byte offset of their field, such as 23 at byte 23 or 5757 at byte 57, so a
// mix-up of two fields shows in the number. Both texts are 20 characters long and fill their
// stored width completely.
TEST(SceneTable, EveryFieldReadsBack)
{
	rSceneRec r;
	r.Id = 11197;
	r.Name = "TwentyCharacterScene";
	r.Class = 23;
	r.Kind = 25;
	r.Rules = 33;
	r.Effect = 35;
	r.Music = "TwentyCharacterMusic";
	r.TitlePic1 = 5757;
	r.TitlePic2 = 5959;
	r.InstanceBase = 61;
	r.InstanceSecond = 62;
	r.BackPics = { 8282, 8484, 8686 };
	r.LayerY = { 8888, 9090 };
	r.MaxPlayers = 96;
	r.HourlyReset = 98;
	r.MarkPlusOne = 10101;
	r.LevelLimit = 10303;
	r.TimeLimit = 10505;
	test::TableFolder folder;
	test::WriteTable(folder.Dir(), TFSceneData::Spec, std::vector<rSceneRec> { r });
	TFSceneData table;
	ASSERT_TRUE(table.ReadFile());
	EXPECT_EQ(table.GetSceneRecord(11197), r);
	EXPECT_EQ(table.GetSceneClass(11197), 23);
	EXPECT_EQ(table.GetSceneFlags(11197), 33);
	// Map 1 is not in the file: class and flags fall back to 0 and the record is a default one.
	EXPECT_EQ(table.GetSceneClass(1), 0);
	EXPECT_EQ(table.GetSceneFlags(1), 0);
	EXPECT_EQ(table.GetSceneRecord(1), rSceneRec {});
}

TEST(SceneRecordBytes, FieldsAtTheirStoredOffsets)
{
	using F = test::StoredInt<rSceneRec>;
	// Two-byte fields sit at odd offsets such as 57 and 101, so the stored record is packed; a
	// structure with natural alignment would not match it. Each value differs from the others of
	// its size, which exposes swapped neighbours such as bytes 61 and 62.
	const F ints[] = {
		{ "map number", 0, 2, 0xC3F1, [](const rSceneRec &r) { return r.Id; } },
		{ "class", 23, 1, 0xF1, [](const rSceneRec &r) { return r.Class; } },
		{ "kind", 25, 1, 0xF2, [](const rSceneRec &r) { return r.Kind; } },
		{ "rules", 33, 1, 0xF3, [](const rSceneRec &r) { return r.Rules; } },
		{ "effect", 35, 1, 0xF4, [](const rSceneRec &r) { return r.Effect; } },
		{ "title picture 1", 57, 2, 0xC3F2, [](const rSceneRec &r) { return r.TitlePic1; } },
		{ "title picture 2", 59, 2, 0xC3F3, [](const rSceneRec &r) { return r.TitlePic2; } },
		{ "instance base", 61, 1, 0xF5, [](const rSceneRec &r) { return r.InstanceBase; } },
		{ "second instance", 62, 1, 0xF6, [](const rSceneRec &r) { return r.InstanceSecond; } },
		{ "background 1", 82, 2, 0xC3F4, [](const rSceneRec &r) { return r.BackPics[0]; } },
		{ "background 2", 84, 2, 0xC3F5, [](const rSceneRec &r) { return r.BackPics[1]; } },
		{ "background 3", 86, 2, 0xC3F6, [](const rSceneRec &r) { return r.BackPics[2]; } },
		{ "layer 1 height", 88, 2, 0xC3F7, [](const rSceneRec &r) { return r.LayerY[0]; } },
		{ "layer 2 height", 90, 2, 0xC3F8, [](const rSceneRec &r) { return r.LayerY[1]; } },
		{ "maximum players", 96, 1, 0xF7, [](const rSceneRec &r) { return r.MaxPlayers; } },
		{ "hourly reset", 98, 1, 0xF8, [](const rSceneRec &r) { return r.HourlyReset; } },
		{ "mark number + 1", 101, 2, 0xC3F9, [](const rSceneRec &r) { return r.MarkPlusOne; } },
		{ "level limit", 103, 2, 0xC3FA, [](const rSceneRec &r) { return r.LevelLimit; } },
		{ "time limit", 105, 2, 0xC3FB, [](const rSceneRec &r) { return r.TimeLimit; } },
	};
	test::ExpectStoredInts<rSceneRec>(ints);
	using T = test::StoredText<rSceneRec>;
	const T texts[] = {
		{ "name", 2, 20, [](const rSceneRec &r) { return r.Name; } },
		{ "music", 36, 20, [](const rSceneRec &r) { return r.Music; } },
	};
	test::ExpectStoredTexts<rSceneRec>(texts);
}

TEST(SceneTable, PlacesWithoutScene11197AreBlankRecordsUnderTheirNumbers)
{
	test::TableFolder folder;
	test::WriteTable(folder.Dir(), TFSceneData::Spec, std::vector<rSceneRec> { Scene(100, 14, 4) });
	test::LogCapture log;
	RecordingHooks hooks;
	TFSceneData table;
	ASSERT_TRUE(table.ReadFile(&hooks));
	// Map numbers 63251 to 63400 inclusive make 150 places. They are registered even when the
	// scene they copy is absent.
	EXPECT_EQ(hooks.places.size(), 150u);
	// The file supplies one record, so the first place lands at position 2.
	EXPECT_EQ(table.IndexOfId(63251), 2);
	rSceneRec blank;
	blank.Id = 63251;
	EXPECT_EQ(table.GetSceneRecord(63251), blank);
	// Scene 100 has class 14, yet the last place reports 0: nothing is taken from another scene in
	// place of 11197.
	EXPECT_EQ(table.GetSceneClass(63400), 0);
	EXPECT_TRUE(log.Contains("no scene 11197"));
}

TEST(SceneTable, InstanceGroupsAndPlaceRecords)
{
	std::vector<rSceneRec> scenes { Scene(100), Scene(11197, 14, 0x84), Scene(300), Scene(400) };
	// Scenes 100 and 400 have an instance base and no second instance, so both become groups.
	// Scene 300 shares base 1 but is marked as a second instance, and scene 11197 has no base at
	// all.
	scenes[0].InstanceBase = 1;
	scenes[2].InstanceBase = 1;
	scenes[2].InstanceSecond = 1; // a second instance is not a group
	scenes[3].InstanceBase = 2;
	test::TableFolder folder;
	test::WriteTable(folder.Dir(), TFSceneData::Spec, scenes);
	RecordingHooks hooks;
	TFSceneData table;
	ASSERT_TRUE(table.ReadFile(&hooks));

	// The hook gets the map number and the one-based record position, not the instance base.
	EXPECT_EQ(hooks.groups, (std::vector<std::pair<std::uint16_t, int>> { { 100, 1 }, { 400, 4 } }));
	ASSERT_EQ(hooks.places.size(), 150u);
	// Places follow the 4 file records, so they take positions 4 + 1 = 5 to 4 + 150 = 154.
	EXPECT_EQ(hooks.places.front(), (std::pair<std::uint16_t, std::uint16_t> { 63251, 5 }));
	EXPECT_EQ(hooks.places.back(), (std::pair<std::uint16_t, std::uint16_t> { 63400, 154 }));
	EXPECT_EQ(table.RecordCount(), 154);
	// The first, one inner and the last place are sampled. Each carries its own map number, while
	// name, class and rules come from scene 11197.
	for (std::uint16_t map : { 63251, 63300, 63400 }) {
		SCOPED_TRACE(map);
		const rSceneRec &place = table.GetSceneRecord(map);
		EXPECT_EQ(place.Id, map);
		EXPECT_EQ(place.Name, "scene11197");
		EXPECT_EQ(table.GetSceneClass(map), 14);
		EXPECT_EQ(table.GetSceneFlags(map), 0x84);
	}
	EXPECT_EQ(table.IndexOfId(63401), 0);
}

// A failed load differs from a file without scene 11197: here not even blank places are added, and
// the hooks hear of none.
TEST(SceneTable, MissingFileGivesAnEmptyTableWithoutPlaces)
{
	test::TableFolder folder;
	test::LogCapture log;
	RecordingHooks hooks;
	TFSceneData table;
	EXPECT_FALSE(table.ReadFile(&hooks));
	EXPECT_EQ(table.RecordCount(), 0);
	EXPECT_EQ(table.IndexOfId(63251), 0);
	EXPECT_TRUE(hooks.places.empty());
	EXPECT_TRUE(log.Contains("Scene table not loaded"));
}

TEST(SceneTable, FileRecordsLeaveRoomForThePlaces)
{
	std::vector<rSceneRec> scenes;
	// The file fills the total capacity of 3751 by itself, but 150 of those slots are kept for
	// places, which leaves 3751 - 150 = 3601 for file records. Ids equal positions, so 3601 is the
	// last id found.
	for (int i = 1; i <= TFSceneData::TotalCapacity; ++i)
		scenes.push_back(Scene(static_cast<std::uint16_t>(i)));
	test::TableFolder folder;
	test::WriteTable(folder.Dir(), TFSceneData::Spec, scenes);
	test::LogCapture log;
	TFSceneData table;
	ASSERT_TRUE(table.ReadFile());
	// The count is back at the full capacity because the places fill the slots held back for them.
	EXPECT_EQ(table.RecordCount(), TFSceneData::TotalCapacity);
	EXPECT_EQ(table.IndexOfId(3601), 3601);
	EXPECT_EQ(table.IndexOfId(3602), 0);
	EXPECT_TRUE(log.Contains("only 3601 of its 3751"));
}

} // namespace
} // namespace orvel

// Item table: loading, the index, missing ids and the item rules.
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFItem.h"
#include "data/TFRobot.h"
#include "data/TableServices.h"

namespace orvel {
namespace {

using test::LogCapture;
using test::TableFolder;

// The fill callback runs last, so it can replace the default name or even the id. An empty
// std::function tests false, so Item(3) gives a record holding just the id and the name "item3".
rItemRec Item(std::uint16_t id, const std::function<void(rItemRec &)> &fill = {})
{
	rItemRec r;
	r.Id = id;
	r.Name = "item" + std::to_string(id);
	if (fill) fill(r);
	return r;
}

// A record with a different value in every field.
rItemRec EveryFieldItem()
{
	// Most values echo the byte offset of their field, so a mixed-up pair shows in the failure
	// text: 15 sits at byte 15, 1616 at 16, 114114 at 114 and 40909 at 409. Single bytes past
	// offset 255 can't hold their offset and take small numbers instead. A new field needs a value
	// here too, or the round trip compares only its default.
	rItemRec r;
	r.Name = "FullNameOf14ch";
	r.Class = 15;
	r.Id = 1616;
	r.PicNo = 1818;
	r.LookWord = 2020;
	r.BodyPic = { 2222, 2424, 2626, 2828 };
	r.EffectKind = { 3030, 3232 };
	r.EffectByte = { 34, 35 };
	r.EffectValue = { -36, 4040 };
	r.Material = 44;
	r.Grade = 45;
	r.Kind = 46;
	r.SubKind = 47;
	// The codes follow the layout of four groups of four 32-bit numbers starting at byte 48. Group
	// 0, code 0 gets -48000 and group 3, code 3 gets -(48 + 48 + 12) * 1000 = -108000, matching
	// offset 108. The minus sign shows that the values stay signed.
	for (int g = 0; g < 4; ++g)
		for (int b = 0; b < 4; ++b)
			r.LookCodes[g][b] = -(48 + 16 * g + 4 * b) * 1000;
	r.Lock = 112;
	r.ReqLevel = 113;
	r.Price = 114114;
	r.SalePrice = -118118;
	r.BodyReq = 122;
	// 0x7B is 123, the offset of this word. Both bytes are equal here, so byte order is settled by
	// the raw value 0xC3FA in the byte test below.
	r.Flags = 0x7B7B;
	r.Flag128 = 128;
	r.SetNo = 129;
	r.TradeLock = 130130;
	r.SkillWord = 13434;
	r.MaterialWord = 13636;
	// 254 characters fill the stored width completely, as the 14 characters of Name do, so a text
	// cut one character short fails the comparison.
	r.Description = std::string(254, 'd');
	r.HouseSize = { 1, 2, 3 };
	r.BagCellsAcross = 6;
	r.BagCellsDown = 7;
	r.LookStyle = 8;
	r.FurniturePic = 40909;
	r.TurnedPic = 41111;
	r.NpcWord = 41313;
	r.FurnitureFlags = 15;
	r.AntiSeal = 16;
	r.CraftAnim = 17;
	r.RobotPart = 18;
	r.MakeFlags = 19;
	r.TimeLimit = 42121;
	r.UseCount = 42323;
	r.LinkedItem = 42525;
	r.Word427 = 42727;
	r.Word429 = 42929;
	r.SecondIcon = 43131;
	return r;
}

// Answers picture lookups from a map instead of real picture files. It starts with "1000" at index
// 7, so a result of 7 in the icon test means that the fallback picture was used.
class FakePictures : public TablePictures {
public:
	// The transparent comparer std::less<> lets find take a string_view directly, without building
	// a std::string first.
	std::map<std::string, int, std::less<>> pics { { "1000", 7 } };
	int GetPicIndex(std::string_view name) const override
	{
		// An unknown name gives -1, which is what makes the table turn to its fallback picture.
		auto it = pics.find(name);
		return it == pics.end() ? -1 : it->second;
	}
};

// GoogleTest builds a new fixture for each test, so no test sees the records or the folder of
// another.
class ItemTableTest : public ::testing::Test {
protected:
	// The header goes in as record 0, so the first item of the list has index 1. The method
	// returns void because ASSERT_TRUE needs that, and a failed assertion there leaves Load only,
	// not the test that called it.
	void Load(const std::vector<rItemRec> &items, rItemRec header = {})
	{
		test::WriteTable(folder.Dir(), TFItem::Spec, items, header);
		ASSERT_TRUE(table.ReadFile());
	}

	// Declared before the table, the folder is destroyed after it, so it outlives the table that
	// read from it.
	TableFolder folder;
	TFItem table;
};

TEST_F(ItemTableTest, EveryFieldReadsBackAtItsOffset)
{
	rItemRec full = EveryFieldItem();
	// The full record goes second, so its index 2 can't be confused with a lookup that just
	// returns the first item.
	Load({ Item(3), full });
	// The header isn't counted: three records are stored and the count is 2.
	EXPECT_EQ(table.RecordCount(), 2);
	EXPECT_EQ(table.IndexOfId(1616), 2);
	EXPECT_EQ(table.GetItemRecord(1616), full);
	EXPECT_EQ(table.RecordAt(2), full);
	// This global holds the size in bytes of the file last read: one header and two items of 451
	// bytes each, 1353 in all.
	EXPECT_EQ(ItemFileSize, 3 * 451);
}

// The offsets, widths and signs of the item record as the game's files store them, checked
// on raw bytes rather than through the shared layout.
TEST(ItemRecordBytes, FieldsAtTheirStoredOffsets)
{
	using F = test::StoredInt<rItemRec>;
	// Each row holds a label, the byte offset, the width in bytes, the value to store and a getter
	// for the decoded field. Unsigned values have their top bit set, so a signed read would be
	// noticed: 0xC3F1 must come back as 50161, not -15375. Signed fields take negative numbers for
	// the same reason. Words have two different bytes, which fixes their order. Some words start
	// at odd offsets, such as 123 and 409, so the stored layout has no alignment padding to rely
	// on.
	const F ints[] = {
		{ "class", 15, 1, 0xF1, [](const rItemRec &r) { return r.Class; } },
		{ "id", 16, 2, 0xC3F1, [](const rItemRec &r) { return r.Id; } },
		{ "picture number", 18, 2, 0xC3F2, [](const rItemRec &r) { return r.PicNo; } },
		{ "look word", 20, 2, 0xC3F3, [](const rItemRec &r) { return r.LookWord; } },
		{ "picture, body type 1", 22, 2, 0xC3F4, [](const rItemRec &r) { return r.BodyPic[0]; } },
		{ "picture, body type 2", 24, 2, 0xC3F5, [](const rItemRec &r) { return r.BodyPic[1]; } },
		{ "picture, body type 3", 26, 2, 0xC3F6, [](const rItemRec &r) { return r.BodyPic[2]; } },
		{ "picture, body type 4", 28, 2, 0xC3F7, [](const rItemRec &r) { return r.BodyPic[3]; } },
		{ "effect 1 kind", 30, 2, 0xC3F8, [](const rItemRec &r) { return r.EffectKind[0]; } },
		{ "effect 2 kind", 32, 2, 0xC3F9, [](const rItemRec &r) { return r.EffectKind[1]; } },
		{ "effect 1 byte", 34, 1, 0xF2, [](const rItemRec &r) { return r.EffectByte[0]; } },
		{ "effect 2 byte", 35, 1, 0xF3, [](const rItemRec &r) { return r.EffectByte[1]; } },
		{ "effect 1 value, signed", 36, 4, -123456789, [](const rItemRec &r) { return r.EffectValue[0]; } },
		{ "effect 2 value, signed", 40, 4, -123456790, [](const rItemRec &r) { return r.EffectValue[1]; } },
		{ "material", 44, 1, 0xF4, [](const rItemRec &r) { return r.Material; } },
		{ "grade", 45, 1, 0xF5, [](const rItemRec &r) { return r.Grade; } },
		{ "kind", 46, 1, 0xF6, [](const rItemRec &r) { return r.Kind; } },
		{ "sub-kind", 47, 1, 0xF7, [](const rItemRec &r) { return r.SubKind; } },
		{ "look code g1 b1", 48, 4, -20000001, [](const rItemRec &r) { return r.LookCodes[0][0]; } },
		{ "look code g1 b4", 60, 4, -20000002, [](const rItemRec &r) { return r.LookCodes[0][3]; } },
		{ "look code g2 b1", 64, 4, -20000003, [](const rItemRec &r) { return r.LookCodes[1][0]; } },
		{ "look code g2 b4", 76, 4, -20000004, [](const rItemRec &r) { return r.LookCodes[1][3]; } },
		{ "look code g3 b2", 84, 4, -20000005, [](const rItemRec &r) { return r.LookCodes[2][1]; } },
		{ "look code g4 b1", 96, 4, -20000006, [](const rItemRec &r) { return r.LookCodes[3][0]; } },
		{ "look code g4 b4 (guard pattern)", 108, 4, -20000007, [](const rItemRec &r) { return r.LookCodes[3][3]; } },
		{ "lock", 112, 1, 0xF8, [](const rItemRec &r) { return r.Lock; } },
		{ "level", 113, 1, 0xF9, [](const rItemRec &r) { return r.ReqLevel; } },
		{ "price, signed", 114, 4, -7654321, [](const rItemRec &r) { return r.Price; } },
		{ "sale price, signed", 118, 4, -7654322, [](const rItemRec &r) { return r.SalePrice; } },
		{ "body requirement", 122, 1, 0xFA, [](const rItemRec &r) { return r.BodyReq; } },
		{ "flags", 123, 2, 0xC3FA, [](const rItemRec &r) { return r.Flags; } },
		{ "flag byte 128", 128, 1, 0xFB, [](const rItemRec &r) { return r.Flag128; } },
		{ "set number", 129, 1, 0xFC, [](const rItemRec &r) { return r.SetNo; } },
		{ "trade lock, signed", 130, 4, -7654323, [](const rItemRec &r) { return r.TradeLock; } },
		{ "skill", 134, 2, 0xC3FB, [](const rItemRec &r) { return r.SkillWord; } },
		{ "material word", 136, 2, 0xC3FC, [](const rItemRec &r) { return r.MaterialWord; } },
		{ "house depth", 401, 1, 0xE1, [](const rItemRec &r) { return r.HouseSize[0]; } },
		{ "house width", 402, 1, 0xE2, [](const rItemRec &r) { return r.HouseSize[1]; } },
		{ "house height", 403, 1, 0xE3, [](const rItemRec &r) { return r.HouseSize[2]; } },
		{ "bag cells across", 406, 1, 0xE4, [](const rItemRec &r) { return r.BagCellsAcross; } },
		{ "bag cells down", 407, 1, 0xE5, [](const rItemRec &r) { return r.BagCellsDown; } },
		{ "look style", 408, 1, 0xE6, [](const rItemRec &r) { return r.LookStyle; } },
		{ "placed picture", 409, 2, 0xD1E1, [](const rItemRec &r) { return r.FurniturePic; } },
		{ "turned picture", 411, 2, 0xD1E2, [](const rItemRec &r) { return r.TurnedPic; } },
		{ "NPC word", 413, 2, 0xD1E3, [](const rItemRec &r) { return r.NpcWord; } },
		{ "furniture flags", 415, 1, 0xE7, [](const rItemRec &r) { return r.FurnitureFlags; } },
		{ "anti-seal", 416, 1, 0xE8, [](const rItemRec &r) { return r.AntiSeal; } },
		{ "craft animation", 417, 1, 0xE9, [](const rItemRec &r) { return r.CraftAnim; } },
		{ "robot part", 418, 1, 0xEA, [](const rItemRec &r) { return r.RobotPart; } },
		{ "making flags", 419, 1, 0xEB, [](const rItemRec &r) { return r.MakeFlags; } },
		{ "time limit", 421, 2, 0xD1E4, [](const rItemRec &r) { return r.TimeLimit; } },
		{ "use count", 423, 2, 0xD1E5, [](const rItemRec &r) { return r.UseCount; } },
		{ "linked item", 425, 2, 0xD1E6, [](const rItemRec &r) { return r.LinkedItem; } },
		{ "word 427", 427, 2, 0xD1E7, [](const rItemRec &r) { return r.Word427; } },
		{ "word 429", 429, 2, 0xD1E8, [](const rItemRec &r) { return r.Word429; } },
		{ "second icon", 431, 2, 0xD1E9, [](const rItemRec &r) { return r.SecondIcon; } },
	};
	test::ExpectStoredInts<rItemRec>(ints);
	using T = test::StoredText<rItemRec>;
	// The columns are label, offset, length and getter. The description covers bytes 146 to 399,
	// and the next listed field, the house depth, starts at 401.
	const T texts[] = {
		{ "name", 0, 14, [](const rItemRec &r) { return r.Name; } },
		{ "description", 146, 254, [](const rItemRec &r) { return r.Description; } },
	};
	test::ExpectStoredTexts<rItemRec>(texts);
}

TEST_F(ItemTableTest, HeaderGivesTheVersionAndMissingIdsABlankRecord)
{
	rItemRec header;
	header.Price = 9; // byte 114 of record 0
	header.Name = "header";
	// The single item lands at index 1, so 2 is the first index past the end in the checks below.
	Load({ Item(5) }, header);
	EXPECT_EQ(table.Version(), 9);
	// Index 0 means "not found". It is the header's place, so no item can have it.
	EXPECT_EQ(table.IndexOfId(6), 0);
	// The header in the file has a name and a price, yet lookups that miss must see an empty
	// record. The table therefore can't hand out record 0 as it was stored.
	EXPECT_EQ(table.GetItemRecord(6), rItemRec {});
	EXPECT_EQ(table.RecordAt(0), rItemRec {});
	EXPECT_EQ(table.RecordAt(2), rItemRec {});
	EXPECT_EQ(table.RecordAt(-1), rItemRec {});
	// Id 0 gets the same answer as an id that isn't in the table.
	EXPECT_EQ(table.IndexOfId(0), 0);
}

TEST_F(ItemTableTest, RepeatedIdKeepsTheFirstRecordAndIsLogged)
{
	// The capture has to exist before Load, because repeated ids are reported while the file is
	// being read.
	LogCapture log;
	Load({ Item(5, [](rItemRec &r) { r.Name = "first"; }), Item(5, [](rItemRec &r) { r.Name = "second"; }), Item(7) });
	EXPECT_EQ(table.IndexOfId(5), 1);
	EXPECT_EQ(table.GetItemName(5), "first");
	// The repeated record is kept in its place and still counts, so id 7 stays at index 3 and
	// doesn't move up to 2.
	EXPECT_EQ(table.IndexOfId(7), 3);
	// The message names the later record, the one that lost, not the record that keeps the id.
	EXPECT_TRUE(log.Contains("id 5 at record 2"));
}

// This test doesn't use the fixture: each case needs its own folder and table, and the fixture's
// Load would fail the cases where reading must not succeed.
TEST(ItemTableFile, MissingShortAndPartialFiles)
{
	// With write false no file is made at all. Otherwise bytes is how much of the complete file is
	// kept, counted from its start.
	struct Case {
		const char *name;
		bool write;
		std::size_t bytes;
		bool loaded;
		int records;
	};
	// One record takes 451 bytes, so 450 is a single byte short of a header. The last case keeps
	// 1102 bytes: the header, item 11 and 200 bytes of item 12, and that broken tail must be
	// dropped without failing the load.
	const Case cases[] = {
		{ "missing", false, 0, false, 0 },
		{ "empty", true, 0, false, 0 },
		{ "shorter than the header", true, 450, false, 0 },
		{ "header only", true, 451, true, 0 },
		{ "partial second record", true, 451 * 2 + 200, true, 1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TableFolder folder;
		LogCapture log;
		std::vector<rItemRec> items { Item(11), Item(12) };
		// The complete file has a header and two items, 1353 bytes, so each case that writes a
		// file cuts it shorter.
		std::string bytes = test::TableFileBytes<rItemRec>(items);
		if (c.write) test::WriteTableBytes(folder.Dir(), TFItem::Spec, bytes.substr(0, c.bytes));
		TFItem table;
		EXPECT_EQ(table.ReadFile(), c.loaded);
		EXPECT_EQ(table.RecordCount(), c.records);
		// The size is set on failed reads too: 450 for the short file and 0 for the missing one.
		// It must not keep the value of the case before.
		EXPECT_EQ(ItemFileSize, static_cast<std::int32_t>(c.bytes));
		// Item 11 is found only if record 1 is complete. Item 12 is cut off in every case, so its
		// id must never reach the index.
		EXPECT_EQ(table.IndexOfId(11), c.records >= 1 ? 1 : 0);
		EXPECT_EQ(table.IndexOfId(12), 0);
		// Silence is expected only for a successful load of whole records, which here is the
		// "header only" case. An empty file also divides evenly by 451, so the check on loaded is
		// needed to demand a log line for it.
		EXPECT_EQ(log.Lines().empty(), c.loaded && c.bytes % 451 == 0);
	}
}

TEST_F(ItemTableTest, FieldLookUps)
{
	// Item 100 gives nearly every field its own value, so a getter that reads the wrong one is
	// caught. Item 101 repeats the time limit and robot byte under kind 12, to show that the kind
	// decides how they are answered.
	Load({ Item(100,
	           [](rItemRec &r) {
		           r.Class = 17;
		           r.Kind = 3;
		           r.SubKind = 47;
		           r.Flags = 0x1234;
		           r.ReqLevel = 30;
		           r.Word429 = 429;
		           r.SkillWord = 555;
		           r.LinkedItem = 4242;
		           // The last two entries are stored at bytes 26 and 28 and carry those numbers,
		           // which GetItemWord26Or28 has to return for selectors 1 and 2.
		           r.BodyPic = { 1, 2, 26, 28 };
		           // For kind 3 both GetTimeLimit and GetMaxForgeLevel are expected to answer 72.
		           // Item 101 has the same limit but gets forge level 0.
		           r.TimeLimit = 72;
		           r.UseCount = 3;
		           r.RobotPart = 9;
	           }),
	    Item(101, [](rItemRec &r) {
		    r.Kind = 12;
		    r.RobotPart = 9;
		    r.TimeLimit = 72;
	    }) });
	struct Case {
		const char *name;
		// All getters are called through one signature returning long, so bytes, words and yes/no
		// answers share a table. A true answer becomes 1.
		std::function<long(const TFItem &, std::uint16_t)> call;
		long present;
		long missing;
	};
	// A missing id gives 0 with one exception: the robot part byte answers 255, both for an
	// unknown id and for an item that is no robot part. Item 100 has 9 stored in that byte and
	// must still give 255.
	const Case cases[] = {
		{ "class", [](const TFItem &t, std::uint16_t id) { return t.GetItemClass(id); }, 17, 0 },
		{ "kind", [](const TFItem &t, std::uint16_t id) { return t.GetItemKind(id); }, 3, 0 },
		{ "sub-kind", [](const TFItem &t, std::uint16_t id) { return t.GetItemSubKind(id); }, 47, 0 },
		{ "flags", [](const TFItem &t, std::uint16_t id) { return t.GetItemFlags(id); }, 0x1234, 0 },
		{ "level", [](const TFItem &t, std::uint16_t id) { return t.GetItemReqLevel(id); }, 30, 0 },
		{ "word 429", [](const TFItem &t, std::uint16_t id) { return t.GetItemWord429(id); }, 429, 0 },
		{ "skill", [](const TFItem &t, std::uint16_t id) { return t.GetItemSkillId(id); }, 555, 0 },
		{ "linked", [](const TFItem &t, std::uint16_t id) { return t.GetLinkedItemId(id); }, 4242, 0 },
		{ "contained (class 17)", [](const TFItem &t, std::uint16_t id) { return t.GetContainedItemId(id); }, 4242, 0 },
		{ "word 26", [](const TFItem &t, std::uint16_t id) { return t.GetItemWord26Or28(id, 1); }, 26, 0 },
		{ "word 28", [](const TFItem &t, std::uint16_t id) { return t.GetItemWord26Or28(id, 2); }, 28, 0 },
		{ "word 26/28, other K", [](const TFItem &t, std::uint16_t id) { return t.GetItemWord26Or28(id, 3); }, 0, 0 },
		{ "forge level, kind 3", [](const TFItem &t, std::uint16_t id) { return t.GetMaxForgeLevel(id); }, 72, 0 },
		{ "time limit", [](const TFItem &t, std::uint16_t id) { return t.GetTimeLimit(id); }, 72, 0 },
		{ "use count", [](const TFItem &t, std::uint16_t id) { return t.HasUseCount(id); }, 1, 0 },
		{ "robot byte, not a part", [](const TFItem &t, std::uint16_t id) { return t.GetRobotPartByte(id); }, 255,
		    255 },
		{ "weapon is equipment", [](const TFItem &t, std::uint16_t id) { return t.IsEquipment(id); }, 1, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(c.call(table, 100), c.present);
		// No record has id 999, so this call shows what a miss returns.
		EXPECT_EQ(c.call(table, 999), c.missing);
	}
	EXPECT_EQ(table.GetItemName(100), "item100");
	EXPECT_EQ(table.GetItemName(999), "");
	// The same stored 9 that item 100 hides behind 255 is visible here, because item 101 counts as
	// a robot part.
	EXPECT_EQ(table.GetRobotPartByte(101), 9);
	EXPECT_EQ(table.GetMaxForgeLevel(101), 0); // kind 12 carries no forge level
	// Item 101 sets neither class 17 nor a linked item, so there is nothing contained in it.
	EXPECT_EQ(table.GetContainedItemId(101), 0);
	EXPECT_TRUE(table.IsRobotPart(101));
}

TEST_F(ItemTableTest, EffectsAreTheStoredValueMinus100)
{
	Load({ Item(20,
	           [](rItemRec &r) {
		           r.SubKind = 154;
		           r.EffectKind = { 25, 7 };
		           r.EffectByte = { 1, 2 };
		           // The smallest 32-bit number is the hard case for subtracting 100, since the
		           // result doesn't fit the type.
		           r.EffectValue = { 600, std::numeric_limits<std::int32_t>::min() };
	           }),
	    Item(21,
	        [](rItemRec &r) {
		        r.SubKind = 154;
		        r.EffectKind = { 26, 0 };
		        r.EffectValue = { 150, 0 };
	        }),
	    Item(22, [](rItemRec &r) {
		    r.SubKind = 153;
		    r.EffectKind = { 25, 0 };
		    r.EffectValue = { 600, 0 };
	    }) });
	// GetItemEffect takes a record index, not an id: item 20 is record 1. The second argument
	// picks effect 1 or 2.
	TItemEffect e1 = table.GetItemEffect(1, 1);
	EXPECT_EQ(e1.Kind, 25);
	EXPECT_EQ(e1.Byte, 1);
	EXPECT_EQ(e1.Value, 500);
	TItemEffect e2 = table.GetItemEffect(1, 2);
	EXPECT_EQ(e2.Kind, 7);
	EXPECT_EQ(e2.Byte, 2);
	// -2147483648 minus 100 wraps round to 2147483548, which is the largest value less 99. Plain
	// signed arithmetic would be undefined behaviour in C++, so the subtraction has to be done in
	// a way that may wrap.
	EXPECT_EQ(e2.Value, std::numeric_limits<std::int32_t>::max() - 99); // wraps, no overflow
	// There is no third effect, so the answer is an empty one.
	EXPECT_EQ(table.GetItemEffect(1, 3).Kind, 0);
	// Without a record the value is 0, not -100: the subtraction must not be applied to a blank
	// effect. Index 9, past the end, behaves the same.
	EXPECT_EQ(table.GetItemEffect(0, 1).Value, 0);
	EXPECT_EQ(table.GetItemEffect(9, 1).Value, 0);

	// The bottle methods take an id, unlike GetItemEffect. Effect kind 25 becomes bottle kind 1
	// and 26 becomes 2, while the value is again the stored one less 100, so 600 gives 500.
	EXPECT_EQ(table.GetMagicBottleKind(20), 1);
	EXPECT_EQ(table.GetMagicBottleValue(20), 500);
	EXPECT_EQ(table.GetMagicBottleKind(21), 2);
	EXPECT_EQ(table.GetMagicBottleValue(21), 50);
	// Item 22 has the same effect as item 20, so only the sub-kind can make this 0.
	EXPECT_EQ(table.GetMagicBottleKind(22), 0); // not sub-kind 154
	EXPECT_EQ(table.GetMagicBottleValue(22), 0);
	EXPECT_EQ(table.GetMagicBottleKind(999), 0);
}

TEST_F(ItemTableTest, IconsFollowTheBodyTypeAndFallBackToPicture1000)
{
	FakePictures pictures;
	// Pictures are looked up by the icon number written as decimal text, so icon 501 has to be
	// entered as "501".
	pictures.pics["501"] = 51;
	pictures.pics["777"] = 77;
	test::FakeTablePlayer player;
	// The table keeps hold of the player passed here: the loop below changes player.body and
	// expects the next lookup to follow it.
	table.SetLinks(&pictures, &player, nullptr);
	// Item 1 has two icons, item 2 points to a picture that the map lacks, and item 3 has a first
	// icon only.
	Load({ Item(1,
	           [](rItemRec &r) {
		           r.BodyPic[0] = 501;
		           r.SecondIcon = 777;
	           }),
	    Item(2, [](rItemRec &r) { r.BodyPic[0] = 502; }), Item(3, [](rItemRec &r) { r.BodyPic[0] = 501; }) });
	struct Case {
		std::uint8_t body;
		std::uint16_t id;
		int pic;
	};
	// For body type 2 and item 1 the path is second icon 777, name "777", index 77. For item 2 it
	// is icon 502, answer -1, then picture "1000" and index 7. An unknown id ends at the same
	// fallback.
	const Case cases[] = {
		{ 1, 1, 51 }, { 3, 1, 51 }, { 2, 1, 77 }, { 4, 1, 77 }, // second icon for body types 2 and 4
		{ 2, 3, 51 }, // no second icon: the first
		{ 1, 2, 7 }, // picture 502 missing
		{ 1, 999, 7 }, // unknown id
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << "body " << int(c.body) << " id " << c.id);
		player.body = c.body;
		EXPECT_EQ(table.GetItemPicIndex(c.id), c.pic);
	}
	// IconNumber gets the body type as an argument and returns the bare number, without looking
	// for the picture. The player's body type is 1 by now and must not matter.
	EXPECT_EQ(table.IconNumber(1, 4), 777);
	EXPECT_EQ(table.IconNumber(1, 1), 501);
}

TEST_F(ItemTableTest, SkillItemsAndSecondIndexAreBuiltAtLoad)
{
	// Items 1 and 2 share a skill, and so compete for one entry. Item 30000 sets no class and is
	// still expected to count as a skill item, so class 24 isn't the only way in.
	Load({ Item(1,
	           [](rItemRec &r) {
		           r.Class = 24;
		           r.SkillWord = 12000;
	           }),
	    Item(2,
	        [](rItemRec &r) {
		        r.Class = 24;
		        r.SkillWord = 12000;
	        }), // later item of the same skill
	    Item(30000, [](rItemRec &r) { r.SkillWord = 13000; }),
	    Item(4,
	        [](rItemRec &r) {
		        r.Class = 3;
		        r.SkillWord = 14000;
	        }), // not a skill item
	    Item(5, [](rItemRec &r) { r.LookWord = 1234; }), Item(6, [](rItemRec &r) { r.LookWord = 1234; }),
	    Item(7, [](rItemRec &r) { r.LookWord = 1000; }) });
	// The first item in file order keeps the skill, as with repeated ids.
	EXPECT_EQ(table.ItemIdOfSkill(12000), 1);
	EXPECT_EQ(table.ItemIdOfSkill(13000), 30000);
	EXPECT_EQ(table.ItemIdOfSkill(14000), 0);
	// Items 5 to 7 leave their skill word unset, yet skill 0 must not lead to any of them.
	EXPECT_EQ(table.ItemIdOfSkill(0), 0);
	// Items 5 and 6 share look word 1234 and the earlier one wins.
	EXPECT_EQ(table.GetSecondIndex(1234), 5);
	// Item 7 does have look word 1000, but that value isn't entered in the index, so the answer
	// equals that for 4321, which no item has.
	EXPECT_EQ(table.GetSecondIndex(1000), 0);
	EXPECT_EQ(table.GetSecondIndex(4321), 0);
}

} // namespace
} // namespace orvel

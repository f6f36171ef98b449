// The scene event file, the cut-scene file and the cut-scene pack, from fixture files.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/ByteReader.h"
#include "features/events/CgEvePack.h"
#include "features/events/Yorva_CgEveStruct.h"
#include "features/events/Zello_EveStruct.h"
#include "support/FixtureEveFile.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

using test::EveFileWriter;

// The failure texts the readers give, kept in order.
struct Messages {
	std::vector<std::string> Texts;
	// The callback keeps a pointer to this object, so a Messages has to stay where it is until the
	// reader is done. The text is copied into Texts because a string_view need not outlive the
	// call.
	EveReadReport Sink()
	{
		return [this](std::string_view text) { Texts.emplace_back(text); };
	}
};

// The part outside ASCII is spelled as bytes, so a comparison does not depend on the encoding this
// source is saved in. The closing \r belongs to the text, and the step name is appended after it.
const std::string kSectionFailed = "\xB5\x6F\xA5\xCD\xBF\xF9\xBB\x7E!! TMainForm.ReadClsFmt()\r";
const std::string kReadFailed = "\xC5\xAA\xC0\xC9\xA5\xA2\xB1\xD1!!!\r";

// False means that a check failed and texts were sent. Data that merely ends early still gives
// true, as DataEndingEarlyLeavesTheDefaults shows.
bool ReadEve(const std::string &bytes, TZello_Scene &scene, Messages &messages)
{
	return ReadEventFile(base::AsBytes(bytes), scene, messages.Sink());
}

TEST(SceneEventFile, EmptyFileOfElevenZeroCountsReadsWhole)
{
	const std::string bytes = EveFileWriter().Build();
	// Four bytes stand before the sections, then eleven counts of two bytes: 4 + 11 * 2 = 26.
	ASSERT_EQ(bytes.size(), 26u);
	TZello_Scene scene;
	Messages messages;
	EXPECT_TRUE(ReadEve(bytes, scene, messages));
	EXPECT_TRUE(messages.Texts.empty());
	EXPECT_EQ(scene.Version, 116);
	EXPECT_EQ(scene.HeadWord, 0x1234);
	// Slot 0 is there even in an empty scene, so a test for "nothing was read" has to ask for slot
	// 1 or higher.
	EXPECT_NE(scene.Npcs.At(0), nullptr);
	EXPECT_EQ(scene.Npcs.At(1), nullptr);
	EXPECT_EQ(scene.Eves.At(1), nullptr);
	EXPECT_EQ(scene.Groups.Items.At(1), nullptr);
	EXPECT_EQ(scene.LeadGroups.Items.At(300 + 1), nullptr);
}

TEST(SceneEventFile, WrongVersionReadsNoSection)
{
	TZello_Scene scene;
	Messages messages;
	// The NPC behind the wrong version is well formed and has id 1. It would fill Npcs.At(1), so
	// the null below proves that reading stopped at the head. No section had begun, hence no text
	// with the ErrNo counters.
	EXPECT_FALSE(ReadEve(EveFileWriter().Version(115).Section(0, 1, test::NpcRecord({})).Build(), scene, messages));
	EXPECT_EQ(messages.Texts,
	    (std::vector<std::string> { "Event file ver:115 Editorevent ver:116NotMatch", kReadFailed + "Read SceneHead." }));
	EXPECT_EQ(scene.Npcs.At(1), nullptr);
}

// An id past its section's highest fails with the record's number; the step text is
// the one current when it failed.
struct IdCase {
	const char *Label;
	// The section's place in the file, counted from 0: NPCs are 0, mines 2 and interactions 7.
	int FileOrder;
	std::string Records;
	// Also the expected ErrNo1: in these cases the bad record is the last one, so its place equals
	// the count.
	std::uint16_t Count;
	// Can be narrower than FileStep: after parameter nodes it is "Read Npc:: ParaNode" while
	// FileStep stays "Read Npc.".
	std::string Step;
	std::string FileStep;
	int ErrNo2 = 0; // the last list entry read in the section, by an earlier record too
};

TEST(SceneEventFile, IdPastTheHighestFailsItsSection)
{
	test::NpcSpec withNodes;
	// One node in a good record is enough to change the step and to set ErrNo2 to 1. The next NPC
	// fails on its id, so both values in its failure text are left over from this record.
	withNodes.NodeSlots = { 2 };
	test::NpcSpec tooHigh;
	tooHigh.Id = 101;
	// ErrNo1 gives a record's place and not its id: mine 31 comes third, after mines 4 and 5, so
	// the text says 3.
	const std::vector<IdCase> cases {
		{ "npc 101", 0, test::NpcRecord({}) + test::NpcRecord(tooHigh), 2, "Read Npc.", "Read Npc." },
		{ "npc 101 after nodes", 0, test::NpcRecord(withNodes) + test::NpcRecord(tooHigh), 2, "Read Npc:: ParaNode", "Read Npc.", 1 },
		{ "mine 31", 2, test::MineRecord(4, 1, 1) + test::MineRecord(5, 1, 1) + test::MineRecord(31, 1, 1), 3, "Read Mine.",
		    "Read Mine." },
		{ "interaction 51", 7, test::InteractRecord(51, 1, {}), 1, "Read Interact.", "Read Interact." },
	};
	for (const IdCase &c : cases) {
		SCOPED_TRACE(c.Label);
		TZello_Scene scene;
		Messages messages;
		EXPECT_FALSE(ReadEve(EveFileWriter().Section(c.FileOrder, c.Count, c.Records).Build(), scene, messages));
		// A section failure gives three texts in this order: the inner step with its counters, the
		// section's name, then the failure of the whole file with the section's name again.
		EXPECT_EQ(messages.Texts,
		    (std::vector<std::string> { kSectionFailed + c.Step + "; ErrNo1: " + std::to_string(c.Count) + "; ErrNo2: "
		            + std::to_string(c.ErrNo2) + "; ErrNo3: 0",
		        "Fail!! When " + c.FileStep, kReadFailed + c.FileStep }));
	}
}

TEST(SceneEventFile, PathOfFiftyOnePointsFailsAtTheLast)
{
	test::NpcSpec npc;
	// Points count from 1 and the 50th is the last one taken, so the failure below reports point
	// 51 in ErrNo2.
	npc.PathCount = 51;
	TZello_Scene scene;
	Messages messages;
	EXPECT_FALSE(ReadEve(EveFileWriter().Section(0, 1, test::NpcRecord(npc)).Build(), scene, messages));
	ASSERT_FALSE(messages.Texts.empty());
	EXPECT_EQ(messages.Texts[0], kSectionFailed + "Read Npc.; ErrNo1: 1; ErrNo2: 51; ErrNo3: 0");
	// What was read before the failure stays.
	ASSERT_NE(scene.Npcs.At(1), nullptr);
	// The fixture's point n starts with 10 * n, so point 50 holds 500. The NPC sits in its slot
	// before its path is complete, which means a failed read leaves a partly filled scene and
	// callers have to go by the returned value.
	EXPECT_EQ(scene.Npcs.At(1)->Path[50][0], 500);
}

TEST(SceneEventFile, NpcFieldsParameterNodesAndSparseIds)
{
	test::NpcSpec first;
	first.Id = 9;
	first.X = 45;
	first.NpcNo = 3001;
	first.Facing = 3;
	first.PathCount = 2;
	// Written out of order on purpose: a node goes to the slot it names, and slot 0 is a valid
	// one.
	first.NodeSlots = { 7, 0 };
	first.ValueF = 12;
	test::NpcSpec second;
	second.Id = 3;
	TZello_Scene scene;
	Messages messages;
	ASSERT_TRUE(ReadEve(EveFileWriter().Section(0, 2, test::NpcRecord(first) + test::NpcRecord(second)).Build(), scene, messages));
	// This is the number of records, not the highest id. With ids 9 and 3 it is 2, so a loop from
	// 1 to NpcCount would miss both NPCs.
	EXPECT_EQ(scene.NpcCount, 2);
	const TZello_Npc *npc = scene.Npcs.At(9);
	ASSERT_NE(npc, nullptr);
	ASSERT_NE(scene.Npcs.At(3), nullptr);
	EXPECT_EQ(scene.Npcs.At(4), nullptr);
	EXPECT_EQ(npc->Id, 9);
	EXPECT_EQ(npc->Name, "npc");
	EXPECT_EQ(npc->X, 45);
	EXPECT_EQ(npc->NpcNo, 3001u);
	EXPECT_EQ(npc->Facing, 3);
	EXPECT_EQ(npc->PathCount, 2);
	EXPECT_EQ(npc->Path[2][0], 20);
	EXPECT_EQ(npc->Path[2][1], 40);
	EXPECT_EQ(npc->PointValues[2], 2);
	// Byte 0 of a node repeats its slot number. For slot 0 that looks the same as an untouched
	// node, so byte 1 is compared instead: 1 in slot 0, which was read, and 0 in slot 1, which the
	// file does not name.
	EXPECT_EQ(npc->Nodes[7][0], 7);
	EXPECT_EQ(npc->Nodes[7][91], 0x5A);
	EXPECT_EQ(npc->Nodes[0][1], 1);
	EXPECT_EQ(npc->Nodes[1][1], 0);
	EXPECT_EQ(npc->ValueF, 12);
}

TEST(SceneEventFile, ParameterNodeSlotAboveTenFails)
{
	test::NpcSpec npc;
	// Slot 11 is the second node of the list, so the failure reports 2 in ErrNo2: the node's
	// place, not its slot.
	npc.NodeSlots = { 1, 11 };
	TZello_Scene scene;
	Messages messages;
	EXPECT_FALSE(ReadEve(EveFileWriter().Section(0, 1, test::NpcRecord(npc)).Build(), scene, messages));
	ASSERT_FALSE(messages.Texts.empty());
	EXPECT_EQ(messages.Texts[0], kSectionFailed + "Read Npc:: ParaNode; ErrNo1: 1; ErrNo2: 2; ErrNo3: 0");
}

TEST(SceneEventFile, EventsWithConditionsAndResults)
{
	// Sections 4 and 9 share one record format, so the same bytes go into both and the loop below
	// expects the same content from Eves and LeadEves.
	const std::string eve = test::EveRecord(4, "open", { { { .Class = 2, .A = 7 }, { { .Class = 1, .V = -3 }, { .Class = 4 } } } }, 0x0B);
	TZello_Scene scene;
	Messages messages;
	ASSERT_TRUE(ReadEve(EveFileWriter().Section(4, 1, eve).Section(9, 1, eve).Build(), scene, messages));
	for (const TEveData *read : { scene.Eves.At(4), scene.LeadEves.At(4) }) {
		ASSERT_NE(read, nullptr);
		EXPECT_EQ(read->Flags, 0x0B);
		EXPECT_EQ(read->Name, "open");
		ASSERT_EQ(read->CdnCount, 1);
		const TCdnData *cdn = read->Cdns.At(1);
		ASSERT_NE(cdn, nullptr);
		EXPECT_EQ(cdn->Block[1], 2);
		EXPECT_EQ(cdn->Block[2], 7);
		ASSERT_EQ(cdn->ResultCount, 2);
		ASSERT_NE(cdn->Results.At(2), nullptr);
		EXPECT_EQ(cdn->Results.At(2)->Block[1], 4);
		// The low byte of -3 in two's complement is 0xFD, so a negative value arrives with its
		// bits unchanged.
		EXPECT_EQ(cdn->Results.At(1)->Block[9], 0xFD);
	}
}

TEST(SceneEventFile, ResultListPastThirtyNamesTheLeadEventStep)
{
	test::EveCdnSpec cdn;
	cdn.Results.resize(31);
	TZello_Scene scene;
	Messages messages;
	// The first condition is empty, so the long list belongs to the second. The counters run from
	// outer to inner: event 1, condition 2, result 31. The step says LeadEve because the record
	// stands in section 9.
	EXPECT_FALSE(ReadEve(EveFileWriter().Section(9, 1, test::EveRecord(1, "e", { {}, cdn })).Build(), scene, messages));
	ASSERT_FALSE(messages.Texts.empty());
	EXPECT_EQ(messages.Texts[0], kSectionFailed + "Read LeadEve->Cdn->Result.; ErrNo1: 1; ErrNo2: 2; ErrNo3: 31");
	EXPECT_EQ(messages.Texts[1], "Fail!! When Read LeadEve.");
}

TEST(SceneEventFile, DataEndingEarlyLeavesTheDefaults)
{
	std::string record = test::NpcRecord({});
	const std::string head = test::VenderHead("npc", 0, 0);
	// Two bytes for the id, then the head, then four bytes for the NPC number.
	record.resize(2 + head.size() + 4); // cut after the NPC number
	TZello_Scene scene;
	Messages messages;
	// The count promises three NPCs, but the data stops inside the first. The 6 is the four bytes
	// before the sections plus the two of the first count. A short file is no failure: the result
	// is true and no text is sent.
	EXPECT_TRUE(ReadEve(EveFileWriter().Section(0, 3, record).Build().substr(0, 6 + record.size()), scene, messages));
	EXPECT_TRUE(messages.Texts.empty());
	const TZello_Npc *npc = scene.Npcs.At(1);
	ASSERT_NE(npc, nullptr);
	// Fields behind the cut keep the values they had before reading, and those are not simply
	// zero.
	EXPECT_EQ(npc->Facing, 5);
	EXPECT_EQ(npc->MoveKind, 1);
	EXPECT_EQ(npc->Pace, 2);
	EXPECT_EQ(npc->ValueD, 10);
	EXPECT_EQ(npc->ValueF, 255);
	EXPECT_EQ(scene.DoorCount, 0);
}

TEST(SceneEventFile, FailureTextsGoToTheGamesBoxAsTheyStand)
{
	std::vector<std::string> shown;
	// The handler outlives this call and holds shown by reference, so it has to be emptied again
	// before shown goes out of scope.
	SetReaderMessageBox([&shown](std::string_view text) { shown.emplace_back(text); });
	TZello_Scene scene;
	EXPECT_FALSE(ReadEventFile(base::AsBytes(EveFileWriter().Version(1).Build()), scene));
	SetReaderMessageBox({});
	EXPECT_EQ(shown, (std::vector<std::string> { "Event file ver:1 Editorevent ver:116NotMatch", kReadFailed + "Read SceneHead." }));
}

TEST(SceneEventFile, PointToCellRoundsUp)
{
	struct Case {
		EveCell Point;
		EveCell Cell;
	};
	// With cells of 20, 45 / 20 = 2.25 becomes 3 and 40 gives exactly 2. Up means towards the
	// greater number, also below zero: -25 / 20 = -1.25 becomes -1, not -2.
	for (const Case &c : { Case { { 45, 40 }, { 3, 2 } }, Case { { 40, 40 }, { 2, 2 } }, Case { { 0, 1 }, { 0, 1 } },
	         Case { { -25, -20 }, { -1, -1 } } }) {
		const EveCell cell = PointToCell(c.Point, 20, 20, 0, 0);
		EXPECT_EQ(cell.X, c.Cell.X) << c.Point.X;
		EXPECT_EQ(cell.Y, c.Cell.Y) << c.Point.Y;
	}
}

TEST(SceneEventFile, PackCdnBlockWritesMostSignificantFirst)
{
	EveBlock block {};
	// Every byte holds its own index, so the packed bytes read as a list of the places they were
	// taken from.
	for (std::size_t i = 0; i < block.size(); ++i)
		block[i] = static_cast<std::uint8_t>(i);
	const std::array<std::uint8_t, 14> packed = PackCdnBlock(block);
	// Three values of two bytes and two of four, each with its bytes reversed. Bytes 0, 1 and 8 to
	// 13 of the block are not carried over.
	EXPECT_EQ(packed, (std::array<std::uint8_t, 14> { 3, 2, 5, 4, 7, 6, 17, 16, 15, 14, 21, 20, 19, 18 }));
}

bool ReadCg(const std::string &bytes, TCGScene &scene, Messages &messages)
{
	return ReadCgFile(base::AsBytes(bytes), scene, messages.Sink());
}

TEST(CutSceneFile, EmptyScene)
{
	const std::string bytes = test::CgFileWriter().Build();
	ASSERT_EQ(bytes.size(), 50u);
	TCGScene scene;
	Messages messages;
	EXPECT_TRUE(ReadCg(bytes, scene, messages));
	EXPECT_TRUE(messages.Texts.empty());
	EXPECT_EQ(scene.Version, 3);
	EXPECT_EQ(scene.Head[0], 'C');
	EXPECT_EQ(scene.HeadContain.Name, "head");
	// 0 is the answer for a point that no lump covers.
	EXPECT_EQ(scene.LumpAt(10, 10), 0);
}

TEST(CutSceneFile, WrongVersion)
{
	TCGScene scene;
	Messages messages;
	EXPECT_FALSE(ReadCg(test::CgFileWriter().Version(2).Build(), scene, messages));
	EXPECT_EQ(messages.Texts,
	    (std::vector<std::string> { "Opened CG ver:2Editor CG ver:3NotMatch", kReadFailed + "Read SceneHead." }));
}

TEST(CutSceneFile, LumpEdgesAndOverlaps)
{
	TCGScene scene;
	Messages messages;
	ASSERT_TRUE(ReadCg(test::CgFileWriter().Lump(7, 90, 90, 100, 100).Lump(3, 100, 100, 140, 120, { 2, 5 }).Build(), scene, messages));
	ASSERT_NE(scene.Lumps.At(3), nullptr);
	EXPECT_EQ(scene.Lumps.At(3)->EveCount, 2);
	EXPECT_EQ(scene.Lumps.At(3)->Eves[2], 5);
	struct Case {
		int X, Y;
		std::uint16_t Lump;
	};
	// Both edges are exclusive, and the far one lies 20 past the last cell's corner. Lump 3
	// therefore covers x from 101 to 159 and y from 101 to 139, and lump 7 covers 91 to 119 both
	// ways. Point 101,101 is in both and gives 3. Point 100,120 is on lump 3's left edge and on
	// lump 7's bottom edge, so it gives 0.
	for (const Case &c : { Case { 101, 101, 3 }, Case { 159, 139, 3 }, Case { 100, 120, 0 }, Case { 160, 130, 0 },
	         Case { 95, 95, 7 }, Case { 90, 95, 0 } })
		EXPECT_EQ(scene.LumpAt(c.X, c.Y), c.Lump) << c.X << "," << c.Y;
	// A last cell at the top of the range still covers the cells before it (no overflow).
	constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
	TCGScene wide;
	ASSERT_TRUE(ReadCg(test::CgFileWriter().Lump(4, 0, 0, top, top).Build(), wide, messages));
	EXPECT_EQ(wide.LumpAt(1, 1), 4);
	// The point is the last cell's own corner, so it is inside only if the edge 20 further on is
	// worked out in more than 32 bits.
	EXPECT_EQ(wide.LumpAt(top, top), 4);
}

TEST(CutSceneFile, HeadEventsAndInteractions)
{
	TCGScene scene;
	Messages messages;
	// The head lists events 1 and 2, but event 2 is the only one written: the head's list is not
	// checked against the events section.
	const std::string bytes = test::CgFileWriter()
	                              .HeadEves({ 1, 2 })
	                              .Eve(test::EveRecord(2, "e", { { { .Class = 1 }, { { .Class = 4, .A = 1 } } } }))
	                              .Interact(test::InteractRecord(5, 1, { { 70, 1, 1 }, { 71, 1, 3 } }))
	                              .Build();
	ASSERT_TRUE(ReadCg(bytes, scene, messages));
	EXPECT_EQ(scene.HeadContain.EveCount, 2);
	EXPECT_EQ(scene.HeadContain.Eves[2], 2);
	ASSERT_NE(scene.Eves.At(2), nullptr);
	EXPECT_EQ(scene.Eves.At(2)->Cdns.At(1)->Results.At(1)->Block[1], 4);
	EXPECT_EQ(scene.Interacts.Count, 1);
	const TInteract *itr = scene.Interacts.Items.At(5);
	ASSERT_NE(itr, nullptr);
	EXPECT_EQ(itr->EntryCount, 2);
	// Entries count from 1, so index 2 is the entry written second.
	EXPECT_EQ(itr->Entries[2].Value2, 71);
	EXPECT_EQ(itr->Entries[2].Type, 3);
}

TEST(CutSceneFile, FailuresNameTheirStep)
{
	struct Case {
		const char *Label;
		test::CgFileWriter Writer;
		// Kept apart from File because the two names can differ: a bad interaction is "Read
		// Interact." here and "Read Itr." in the texts for the file.
		std::string Section;
		std::string File;
	};
	std::vector<Case> cases;
	cases.push_back({ "lump 51", test::CgFileWriter().Lump(1, 0, 0, 0, 0).Lump(51, 0, 0, 0, 0),
	    "Read Lump.; ErrNo1: 2; ErrNo2: 0; ErrNo3: 0", "Read Lump." });
	// The head is no numbered record, so ErrNo1 is still 0 and ErrNo2 holds the place of the entry
	// that is too many.
	cases.push_back({ "head list of 11", test::CgFileWriter().HeadEves(std::vector<std::uint8_t>(11, 1)),
	    "Read HeadContain.; ErrNo1: 0; ErrNo2: 11; ErrNo3: 0", "Read HeadContain." });
	// Inside the events section the step names the conditions, then their results, and
	// stays so for the records after them.
	cases.push_back({ "event of 31 conditions",
	    test::CgFileWriter().Eve(test::EveRecord(1, "e", std::vector<test::EveCdnSpec>(31))),
	    "Read Eve->Cdn.; ErrNo1: 1; ErrNo2: 31; ErrNo3: 0", "Read Eve." });
	cases.push_back({ "condition of 31 results",
	    test::CgFileWriter().Eve(test::EveRecord(1, "e", { { {}, std::vector<test::EveBlockSpec>(31) } })),
	    "Read Eve->Cdn->Result.; ErrNo1: 1; ErrNo2: 1; ErrNo3: 31", "Read Eve." });
	// Event 51 is the second record, hence ErrNo1: 2. The two ones after it are the condition and
	// the result of event 1.
	cases.push_back({ "event 51 after one with a result",
	    test::CgFileWriter().Eve(test::EveRecord(1, "e", { { {}, { {} } } })).Eve(test::EveRecord(51, "f", {})),
	    "Read Eve->Cdn->Result.; ErrNo1: 2; ErrNo2: 1; ErrNo3: 1", "Read Eve." });
	cases.push_back({ "interaction 51", test::CgFileWriter().Interact(test::InteractRecord(51, 1, {})),
	    "Read Interact.; ErrNo1: 1; ErrNo2: 0; ErrNo3: 0", "Read Itr." });
	for (const Case &c : cases) {
		SCOPED_TRACE(c.Label);
		TCGScene scene;
		Messages messages;
		EXPECT_FALSE(ReadCg(c.Writer.Build(), scene, messages));
		EXPECT_EQ(messages.Texts,
		    (std::vector<std::string> { kSectionFailed + c.Section, "Fail!! When " + c.File, kReadFailed + c.File }));
	}
}

TEST(CutScenePack, IndexListsWholeEntriesOnly)
{
	std::string pack = test::CgPackFile({ { 12003, "abc" }, { 7, "defg" } });
	std::vector<CgPackRecord> records = ParseCgPackIndex(base::AsBytes(pack), pack.size());
	ASSERT_EQ(records.size(), 2u);
	EXPECT_EQ(records[0].SceneNo, 12003u);
	// A head of 12 bytes, two index records of 12 and the 3 bytes of "abc": the second entry
	// starts at 39.
	EXPECT_EQ(records[1].Offset, 12u + 24u + 3u);
	EXPECT_EQ(records[1].Size, 4u);

	// The second entry reaches past a pack cut one byte short.
	records = ParseCgPackIndex(base::AsBytes(pack), pack.size() - 1);
	// The second entry ends at 39 + 4 = 43, past the 42 bytes given. The first ends at 39 and
	// stays.
	ASSERT_EQ(records.size(), 1u);
	EXPECT_EQ(records[0].SceneNo, 12003u);

	// An index cut inside its second record keeps the first.
	records = ParseCgPackIndex(base::AsBytes(pack).first(12 + 12 + 5), pack.size());
	// The index bytes and the pack's size are separate arguments: here the full size is given, so
	// the short index alone costs the second record.
	EXPECT_EQ(records.size(), 1u);

	// 65,536 entries or more: nothing.
	pack[10] = 1;
	EXPECT_TRUE(ParseCgPackIndex(base::AsBytes(pack), pack.size()).empty());
	// Eight bytes end inside the 12-byte head, so there is no whole record to list.
	EXPECT_TRUE(ParseCgPackIndex(base::AsBytes(pack).first(8), pack.size()).empty());
}

TEST(CutScenePack, OpensUnderTheGameFolderAndFindsByNumber)
{
	test::TempDir dir;
	// Declared after dir so that it is destroyed first, while the directory it points to still
	// exists.
	test::ScopedGameFolder folder(dir.Path());
	CgEvePack pack;
	pack.Open(kCgPackFile);
	EXPECT_TRUE(pack.Names().empty()); // no pack: nothing listed

	dir.Write("Data/CGEve.cmg", test::CgPackFile({ { 5, "five" }, { 12003, "fallback" }, { 5, "second five" } }));
	pack.Open(kCgPackFile);
	EXPECT_EQ(pack.Names(), (std::vector<std::string> { "5", "12003", "5" }));
	// Scene 5 is in the pack twice. Names lists both in file order, and Find gives the index of
	// the first.
	ASSERT_EQ(pack.Find("5"), 0u);
	EXPECT_EQ(pack.Entry(*pack.Find("12003")), "fallback");
	// The whole number has to match: "12" does not find 12003. Entries are counted from 0, so 3 is
	// one past the last.
	EXPECT_FALSE(pack.Find("12").has_value());
	EXPECT_FALSE(pack.Entry(3).has_value());
}

} // namespace
} // namespace orvel

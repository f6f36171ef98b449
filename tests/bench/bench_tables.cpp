// Benchmarks of the game data tables: loading a full-size set of table files written by
// the fixture writers, and look-ups by id.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/Log.h"
#include "data/DataTables.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

// The counts decide how far the ids run: items take the odd ids 1 to 19999, NPCs 10000 to 14999
// and skills 10001 to 13000. Ids are cast to 16 bits, so a much larger count would wrap and repeat
// ids: item 32768 would get 65537, stored as 1.
constexpr int BenchItems = 10000;
constexpr int BenchNpcs = 5000;
constexpr int BenchSkills = 3000;
constexpr int BenchScenes = 1000;

// The vector starts with value-initialised records and fill changes them in place, so a field that
// a lambda leaves out keeps its default in the written file.
template <class Rec, class Fill> std::vector<Rec> BenchRecords(int count, Fill fill)
{
	std::vector<Rec> out(static_cast<std::size_t>(count));
	for (int i = 0; i < count; ++i)
		fill(out[static_cast<std::size_t>(i)], i);
	return out;
}

// A full-size game folder of tables, written once.
class BenchTableFolder {
public:
	BenchTableFolder()
	{
		using test::WriteTable;
		WriteTable(dir_, TFItem::Spec, BenchRecords<rItemRec>(BenchItems, [](rItemRec &r, int i) {
			r.Id = static_cast<std::uint16_t>(1 + 2 * i);
			r.Name = "Item name " + std::to_string(i % 10000);
			r.Kind = static_cast<std::uint8_t>(i % 19);
			r.Class = static_cast<std::uint8_t>(i % 56);
			r.Description = std::string(120, 'd');
			r.LookCodes[1][2] = i;
		}));
		WriteTable(dir_, TFNpc::Spec, BenchRecords<rNpcRec>(BenchNpcs, [](rNpcRec &r, int i) {
			r.Id = static_cast<std::uint16_t>(10000 + i);
			r.Name = "Npc " + std::to_string(i);
			r.Type = static_cast<std::uint8_t>(i % 24);
			// Skill ids run on to 15000 while the skill table ends at 13000, so NPCs from i = 3000
			// on name a skill that has no record.
			r.Skills[0] = static_cast<std::uint16_t>(10001 + i);
		}));
		WriteTable(dir_, TFSkill::Spec, BenchRecords<rSkillRec>(BenchSkills, [](rSkillRec &r, int i) {
			r.Id = static_cast<std::uint16_t>(10001 + i);
			r.Name = "Skill " + std::to_string(i);
			r.Description = "A skill of the benchmark";
			// Keys repeat after 500 records, so each key is shared by six of the 3000 skills.
			r.Key = static_cast<std::uint16_t>(1 + i % 500);
			r.Byte29 = static_cast<std::uint8_t>(i % 20);
		}));
		WriteTable(dir_, TFSceneData::Spec, BenchRecords<rSceneRec>(BenchScenes, [](rSceneRec &r, int i) {
			r.Id = static_cast<std::uint16_t>(i == 0 ? 11197 : 20000 + i);
			r.Name = "Scene " + std::to_string(i);
			r.Class = static_cast<std::uint8_t>(i % 15);
		}));
		WriteTable(dir_, TFMark::Spec, BenchRecords<rMarkRec>(4500, [](rMarkRec &r, int i) {
			r.Id = static_cast<std::uint16_t>(13001 + i);
			// Flag numbers wrap after 4000, so the last 500 of the 4500 records reuse flags 1 to
			// 500.
			r.FlagNo = static_cast<std::uint16_t>(1 + i % 4000);
			r.Name = "Quest " + std::to_string(i);
			r.Text = "#01 " + std::string(200, 't');
			r.BookPos = static_cast<std::uint8_t>(i % 201);
		}));
		WriteTable(dir_, TFTalk::Spec, BenchRecords<rTalkRec>(20000, [](rTalkRec &r, int i) {
			r.Id = static_cast<std::uint16_t>(10001 + i);
			r.Text = std::string(100, 'x');
		}));
		WriteTable(dir_, TFBuilding::Spec, BenchRecords<rBuildingRec>(100, [](rBuildingRec &r, int i) {
			r.Id = static_cast<std::uint16_t>(100 + i);
			r.Name = "Building";
			r.Description = std::string(80, 'b');
		}));
		WriteTable(dir_, TFRobot::Spec,
		    BenchRecords<rRobotRec>(200, [](rRobotRec &r, int i) { r.Key = static_cast<std::uint16_t>(5000 + i); }));
		WriteTable(dir_, TFCompound2::Spec, BenchRecords<rCompound2Rec>(1000, [](rCompound2Rec &r, int i) {
			// Integer division pairs the records: i = 2 and i = 3 both give main id 3, with second
			// ids 0 and 1. Main ids stay odd, so they match ids in the item table.
			r.MainId = static_cast<std::uint16_t>(1 + 2 * (i / 2));
			r.SecondId = static_cast<std::uint16_t>(i % 2);
		}));
		WriteTable(dir_, TFSkillMenu::Spec, BenchRecords<rSkillMenuRec>(400, [](rSkillMenuRec &r, int i) {
			r.SkillId = static_cast<std::uint16_t>(10001 + i);
		}));
		WriteTable(dir_, TFightEnterInfo::Spec, BenchRecords<rFightEnterInfo>(2600, [](rFightEnterInfo &r, int i) {
			r.Key = 59001 + i;
			r.CellCount = 20;
		}));
		WriteTable(dir_, TFixedActionMgr::Spec, BenchRecords<rFixedActionRec>(1000, [](rFixedActionRec &r, int i) {
			r.Id = static_cast<std::uint16_t>(1 + i);
			r.Text1 = "Begins";
			r.Text2 = "Ends";
		}));
		// The formula file is one bare encoded record, so it is written directly and not as a list
		// of records.
		rFormulaRec formula;
		formula.Version = 3;
		dir_.Write(TFormula::Spec.fileName, data::EncodeRecord(formula));
		test::WriteChipFile(dir_, BenchRecords<rFightSceInfo>(700, [](rFightSceInfo &c, int i) {
			c.SceneNo = static_cast<std::uint16_t>(20000 + i);
			c.Cells.resize(60);
			c.Objects.resize(10);
		}));
	}

	const test::TempDir &Dir() const { return dir_; }

private:
	test::TempDir dir_;
};

const BenchTableFolder &BenchFolder()
{
	// A function-local static is built on the first call and shared by both benchmarks. They ask
	// for it before their timed loops, so writing the files is not measured, however often the
	// library reruns a benchmark.
	static BenchTableFolder folder;
	return folder;
}

// Keeps the capacity notes of the oversized set out of the output.
class QuietLog {
public:
	QuietLog()
	    : previous_(base::SetLogSink([](base::LogLevel, std::string_view) {}))
	{
	}
	~QuietLog() { base::SetLogSink(previous_); }

private:
	base::LogSink previous_;
};

void BM_LoadAllTables(benchmark::State &state)
{
	test::ScopedGameFolder scope(BenchFolder().Dir().Path());
	QuietLog quiet;
	for (auto _ : state) {
		CreateDataTables(nullptr);
		CreateFixedActionMgr();
		benchmark::DoNotOptimize(FItem->RecordCount());
		// Teardown has to happen in each pass, before the tables are created again, but the paused
		// timer keeps it out of the load time.
		state.PauseTiming();
		FreeDataTables();
		state.ResumeTiming();
	}
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void BM_LookUpById(benchmark::State &state)
{
	test::ScopedGameFolder scope(BenchFolder().Dir().Path());
	QuietLog quiet;
	CreateDataTables(nullptr);
	// The fixed seed gives the same id sequence in each run, so results can be compared.
	std::mt19937 random(7);
	std::vector<std::uint16_t> ids(4096);
	for (auto &id : ids)
		id = static_cast<std::uint16_t>(random()); // present and missing ids alike
	std::size_t n = 0;
	for (auto _ : state) {
		// The mask wraps the index, which works because 4096 is a power of two: n = 4096 gives 0
		// again. Drawing the ids beforehand keeps the generator's cost out of the loop.
		std::uint16_t id = ids[n++ & 4095];
		// One id is tried on four tables and may hit only some: 12001 is an item, an NPC and a
		// skill here, but no scene.
		benchmark::DoNotOptimize(FItem->GetItemKind(id));
		benchmark::DoNotOptimize(FNpc->GetNpcType(id));
		benchmark::DoNotOptimize(FSkill->GetSkillByte29(id));
		benchmark::DoNotOptimize(FSceneData->GetSceneClass(id));
	}
	// Each pass makes four look-ups, so the reported rate is per look-up and not per pass.
	state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 4);
	FreeDataTables();
}
BENCHMARK(BM_LookUpById);

} // namespace
} // namespace orvel

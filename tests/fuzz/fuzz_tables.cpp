// The data tables: each table file of the game folder read by its own table object, a
// fresh one per input, then a look-up by an id the input gives. The choice after the
// last table feeds the event text records instead.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "base/ByteReader.h"
#include "data/DataTables.h"
#include "SampleTables.h"
#include "platform/Files.h"

namespace orvel {
namespace {

struct TableReader {
	std::string_view file;
	void (*read)(std::uint16_t id);
};

// A fresh table object per input (some are large: on the heap).
template <class T> std::unique_ptr<T> Fresh() { return std::make_unique<T>(); }

const std::array<TableReader, 14> Readers { {
	{ TFTalk::Spec.fileName,
	    [](std::uint16_t id) {
	        if (auto t = Fresh<TFTalk>(); t->ReadFile()) (void)t->GetTalkRecord(id);
	    } },
	{ TFItem::Spec.fileName,
	    [](std::uint16_t id) {
	        if (auto t = Fresh<TFItem>(); t->ReadFile()) (void)t->GetItemName(id);
	    } },
	{ TFSkillMenu::Spec.fileName, [](std::uint16_t) { Fresh<TFSkillMenu>()->Reload(); } },
	{ TFBuilding::Spec.fileName, [](std::uint16_t) { Fresh<TFBuilding>()->ReadFile(); } },
	{ TFRobot::Spec.fileName, [](std::uint16_t) { Fresh<TFRobot>()->ReadFile(); } },
	{ TFNpc::Spec.fileName,
	    [](std::uint16_t id) {
	        if (auto t = Fresh<TFNpc>(); t->ReadFile()) (void)t->GetNpcName(id);
	    } },
	{ TFMark::Spec.fileName, [](std::uint16_t) { Fresh<TFMark>()->ReadFile(); } },
	{ TFormula::Spec.fileName, [](std::uint16_t) { Fresh<TFormula>()->ReadFile(); } },
	{ TFSkill::Spec.fileName, [](std::uint16_t) { Fresh<TFSkill>()->ReadFile(); } },
	{ TFSceneData::Spec.fileName, [](std::uint16_t) { Fresh<TFSceneData>()->ReadFile(); } },
	{ TFCompound2::Spec.fileName, [](std::uint16_t) { Fresh<TFCompound2>()->ReadFile(); } },
	{ "Data\\Chip.dat", [](std::uint16_t) { Fresh<TFightSceInfo>()->LoadChipFile(); } },
	{ TFightEnterInfo::Spec.fileName, [](std::uint16_t) { Fresh<TFightEnterInfo>()->LoadEnterFile(); } },
	{ TFixedActionMgr::Spec.fileName,
	    [](std::uint16_t id) {
	        if (auto t = Fresh<TFixedActionMgr>(); t->Create()) (void)t->GetActionText(id % 8, id);
	    } },
} };

// The table files in the order of the sample tables, which the seeds follow.
const std::vector<SampleTableFile> &Samples()
{
	static const std::vector<SampleTableFile> samples = SampleTableFiles();
	return samples;
}

} // namespace
} // namespace orvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	const std::vector<orvel::SampleTableFile> &samples = orvel::Samples();
	orvel::fuzz::Input input(data, size);
	const std::size_t choice = input.Byte() % (samples.size() + 1);
	const std::uint16_t id = input.U16();
	const std::string_view bytes = input.Rest();
	if (choice == samples.size()) {
		orvel::base::ByteReader stream(bytes);
		orvel::LoadEventTextTable(stream);
		return 0;
	}
	const std::string_view file = samples[choice].name;
	orvel::fuzz::WriteGameFile(file, bytes);
	for (const orvel::TableReader &reader : orvel::Readers) {
		if (orvel::platform::EqualsNoCase(reader.file, file)) reader.read(id);
	}
	orvel::fuzz::RemoveGameFile(file);
	return 0;
}

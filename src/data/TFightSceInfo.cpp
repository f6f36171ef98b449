// The battle chip table (data tables subsystem).
#include "data/TFightSceInfo.h"

#include <utility>

#include "base/ByteReader.h"
#include "base/Log.h"
#include "platform/Files.h"

namespace orvel {

namespace {

// Decodes `count` fixed records of Rec from the reader; false when the bytes run out.
template <class Rec> bool ChipReadRecords(base::ByteReader &in, std::size_t count, std::vector<Rec> &out)
{
	constexpr std::size_t size = data::RecordLayout<Rec>::Size;
	// Tested before anything is reserved or decoded: 30 bytes left hold two 13-byte cells, so a
	// count of 3 fails with `out` untouched.
	if (count > in.Remaining() / size) return false;
	out.reserve(count);
	for (std::size_t i = 0; i < count; ++i) {
		out.push_back(data::DecodeRecord<Rec>(in.Rest().first(size)));
		in.Skip(size);
	}
	return true;
}

bool ChipReadOne(base::ByteReader &in, rFightSceInfo &chip)
{
	constexpr std::size_t head = data::RecordLayout<rFightSceInfo>::Size;
	if (in.Remaining() < head) return false;
	chip = data::DecodeRecord<rFightSceInfo>(in.Rest().first(head));
	in.Skip(head);
	// The order matters: the cells must be consumed before the two bytes of the object count can
	// be tested and read.
	if (!ChipReadRecords(in, chip.CellCount, chip.Cells) || in.Remaining() < 2) return false;
	std::uint16_t objects = in.ReadU16();
	return ChipReadRecords(in, objects, chip.Objects);
}

} // namespace

// Resets to the lone blank chip and an empty index first, so a failed load drops the previous
// table and lookups give 0.
bool TFightSceInfo::LoadChipFile()
{
	chips_.assign(1, rFightSceInfo {});
	index_.Clear();
	auto read = platform::ReadGameFile(FileName);
	if (!read) {
		base::LogWarn("Battle chip table not loaded: " + read.error().Describe());
		return false;
	}
	base::ByteReader in(read.value());
	if (in.Remaining() < 2) {
		base::LogWarn("Battle chip table not loaded: Data\\Chip.dat holds no chip count");
		return false;
	}
	int count = in.ReadU16();
	if (count > Capacity) {
		base::LogWarn("Data\\Chip.dat: only 700 of its " + std::to_string(count) + " chips are read");
		count = Capacity;
	}
	for (int i = 1; i <= count; ++i) {
		rFightSceInfo chip;
		if (!ChipReadOne(in, chip)) {
			base::LogWarn("Data\\Chip.dat: chip " + std::to_string(i)
			    + " runs past the end of the file; it and the rest are left out");
			// Chips vary in length and store no total size, so the next start is unknown once one
			// fails. Chips already read stay, and the load still returns true.
			break;
		}
		chips_.push_back(std::move(chip));
		index_.Add(chips_.back().SceneNo, static_cast<std::uint16_t>(chips_.size() - 1));
	}
	data::NoteDuplicates({ "Battle chip", FileName, 0, Capacity }, index_);
	return true;
}

const rFightSceInfo &TFightSceInfo::ChipAt(int index) const
{
	// Index 0, FindChip's answer for an unknown scene, lands here too, so its result can be passed
	// in unchecked.
	if (index < 1 || index >= static_cast<int>(chips_.size())) return chips_[0];
	return chips_[static_cast<std::size_t>(index)];
}

} // namespace orvel

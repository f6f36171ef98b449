// The partners' skill memory file.
#include "features/skills/SkillMemoryFile.h"

#include "base/ByteWriter.h"
#include "base/DamagedSave.h"
#include "platform/Files.h"

namespace orvel {

namespace {

// Converts the skill memory file between bytes and a table of ten partner records. Reading passes
// the file's bytes through the parser, which also shifts skills down over gaps; encoding writes
// the same layout, low byte first, and changes the table it is given by emptying the fifth skill
// of used records. A separate helper closes up one record completely.
std::uint16_t SkillMemoryWord(std::string_view Bytes, std::size_t At)
{
	return static_cast<std::uint16_t>(static_cast<std::uint8_t>(Bytes[At])
	    | (static_cast<std::uint16_t>(static_cast<std::uint8_t>(Bytes[At + 1])) << 8));
}

} // namespace

std::string SkillMemoryFileName(std::uint32_t PlayerId) { return "user\\" + std::to_string(PlayerId) + "NpcSkillMem.Dat"; }

SkillMemoryTable ParseSkillMemory(std::string_view Bytes)
{
	SkillMemoryTable table {};
	for (std::size_t r = 0; r < table.size(); ++r) {
		const std::size_t at = r * kSkillMemoryRecordSize;
		// A record cut off by the end of the bytes is dropped whole: 30 bytes give records 0 and
		// 1, and the rest stay zero.
		if (at + kSkillMemoryRecordSize > Bytes.size()) break;
		SkillRecordPartner &rec = table[r];
		rec.PartnerId = SkillMemoryWord(Bytes, at);
		for (std::size_t s = 0; s < 5; ++s)
			rec.Skills[s] = SkillMemoryWord(Bytes, at + 4 + 2 * s);
		// One pass only: two empty positions in a row may leave a gap, as the file always did.
		for (std::size_t p = 0; p < 4; ++p)
			if (rec.Skills[p] == 0) {
				// Skills 3, 0, 0, 7, 0 end as 3, 0, 7, 0, 0.
				rec.Skills[p] = rec.Skills[p + 1];
				rec.Skills[p + 1] = 0;
			}
	}
	return table;
}

std::optional<SkillMemoryTable> ReadSkillMemory(std::string_view Name)
{
	const std::optional<std::string> bytes = platform::TryReadGameFile(Name);
	if (!bytes) return std::nullopt;
	base::LogWrongSizeSave(Name, bytes->size(), kSkillMemoryFileSize,
	    "took its " + std::to_string(bytes->size() / kSkillMemoryRecordSize) + " whole records, the rest empty");
	return ParseSkillMemory(*bytes);
}

std::string EncodeSkillMemory(SkillMemoryTable &Table)
{
	base::ByteWriter w;
	for (SkillRecordPartner &rec : Table) {
		if (rec.PartnerId == 0) {
			// An unused record still takes its 14 bytes, because a record's place in the file is
			// its partner slot.
			for (std::size_t i = 0; i < kSkillMemoryRecordSize; ++i)
				w.U8(0);
			continue;
		}
		rec.Skills[4] = 0;
		w.U16(rec.PartnerId).U16(0);
		for (const std::uint16_t s : rec.Skills)
			w.U16(s);
	}
	return w.Take();
}

void CloseSkillGaps(std::array<std::uint16_t, 5> &Skills)
{
	std::array<std::uint16_t, 5> out {};
	std::size_t n = 0;
	for (const std::uint16_t s : Skills)
		if (s != 0) out[n++] = s;
	Skills = out;
}

} // namespace orvel

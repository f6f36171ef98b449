// Fixture writers of the story files.
#include "support/FixtureEveFile.h"

#include "base/ByteWriter.h"

namespace orvel::test {

namespace {

// Builds the story files from the bottom up: blocks go into event records, and finished records
// are handed as strings to the two file writers. Those writers keep counts and joined bytes, do
// not check the records they are given, and put everything in file order when Build runs. Variable
// parts are preceded by their count, so a count that disagrees with its records shifts whatever is
// read after it.
void Name(base::ByteWriter &out, std::string_view name) { out.FixedShortString(name, 20); }

// The count is a single byte, so a list may hold at most 255 values.
void ByteList(base::ByteWriter &out, const std::vector<std::uint8_t> &list)
{
	out.U8(static_cast<std::uint8_t>(list.size()));
	for (std::uint8_t value : list)
		out.U8(value);
}

} // namespace

std::string EveBlockBytes(const EveBlockSpec &spec)
{
	// Starting from zeros keeps the bytes that no field covers (0, 8 and 18 to 21) at 0.
	std::string block(22, '\0');
	const auto put = [&](std::size_t at, std::uint32_t value, std::size_t width) {
		// Lowest byte first: A = 0x0102 puts 02 at byte 2 and 01 at byte 3. Negative V and W
		// arrive as their two's complement bits, so -1 becomes four FF bytes.
		for (std::size_t i = 0; i < width; ++i)
			block[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
	};
	put(1, spec.Class, 1);
	put(2, spec.A, 2);
	put(4, spec.B, 2);
	put(6, spec.C, 2);
	put(9, static_cast<std::uint32_t>(spec.V), 4);
	put(13, spec.GroupSize, 1);
	put(14, static_cast<std::uint32_t>(spec.W), 4);
	return block;
}

std::string EveRecord(std::uint16_t id, std::string_view name, const std::vector<EveCdnSpec> &cdns, std::uint8_t flags)
{
	base::ByteWriter out;
	out.U16(id).U8(flags);
	Name(out, name);
	out.U8(static_cast<std::uint8_t>(cdns.size()));
	for (const EveCdnSpec &cdn : cdns) {
		out.Bytes(EveBlockBytes(cdn.Block));
		// The result count belongs to this condition and is written even when 0, since the next
		// condition's block follows directly after the results.
		out.U8(static_cast<std::uint8_t>(cdn.Results.size()));
		for (const EveBlockSpec &result : cdn.Results)
			out.Bytes(EveBlockBytes(result));
	}
	return out.Take();
}

std::string VenderHead(std::string_view name, std::int32_t x, std::int32_t y, const std::vector<std::uint8_t> &list1,
    const std::vector<std::uint8_t> &list2, std::uint8_t flags, std::uint8_t extra)
{
	base::ByteWriter out;
	Name(out, name);
	out.U8(flags).I32(x).I32(y);
	ByteList(out, list1);
	ByteList(out, list2);
	out.U8(extra);
	return out.Take();
}

std::string NpcRecord(const NpcSpec &spec)
{
	base::ByteWriter out;
	out.U16(spec.Id).Bytes(VenderHead("npc", spec.X, spec.Y));
	out.U32(spec.NpcNo).U8(spec.Facing).U8(0).U16(0).U8(1).U8(1).U8(spec.PathCount);
	// Points count from 1, so the second is 20, 40, 2 and no two points are alike.
	for (int i = 1; i <= spec.PathCount; ++i)
		out.I32(i * 10).I32(i * 20).I32(i);
	out.U8(2).U8(1).I32(0).I32(0).U16(10).U8(0);
	out.U8(static_cast<std::uint8_t>(spec.NodeSlots.size()));
	for (std::uint8_t slot : spec.NodeSlots) {
		std::string node(92, '\0');
		node[0] = static_cast<char>(slot);
		node[1] = 1;
		// A non-zero last byte tells the node's end apart from its zero filling.
		node[91] = static_cast<char>(0x5A);
		out.Bytes(node);
	}
	out.U16(0).U16(spec.ValueF).U32(0);
	return out.Take();
}

std::string MineRecord(std::uint16_t id, std::int32_t x, std::int32_t y)
{
	base::ByteWriter out;
	// The second corner repeats the first, so the mine covers a single cell.
	out.U16(id).Bytes(VenderHead("mine", x, y)).I32(x).I32(y).U8(1).U8(33);
	return out.Take();
}

std::string InteractRecord(std::uint16_t id, std::uint8_t kind, const std::vector<InteractEntrySpec> &entries)
{
	base::ByteWriter out;
	out.U16(id);
	Name(out, "itr");
	out.U8(kind).U16(0).U8(static_cast<std::uint8_t>(entries.size()));
	for (const InteractEntrySpec &entry : entries)
		out.U8(0).U16(entry.TalkId).U8(entry.HasText).U8(entry.Type);
	return out.Take();
}

EveFileWriter &EveFileWriter::Version(std::uint16_t version)
{
	version_ = version;
	return *this;
}

EveFileWriter &EveFileWriter::Section(int fileOrder, std::uint16_t count, std::string records)
{
	// An order outside 0 to 10 throws std::out_of_range. Setting a section again replaces it, and
	// the count is stored as given without being compared with the records.
	sections_.at(static_cast<std::size_t>(fileOrder)) = { count, std::move(records) };
	return *this;
}

std::string EveFileWriter::Build() const
{
	base::ByteWriter out;
	out.U16(0x1234).U16(version_);
	// All eleven sections are written; one that was never set adds a count of 0 and no bytes.
	for (const auto &[count, records] : sections_)
		out.U16(count).Bytes(records);
	return out.Take();
}

CgFileWriter &CgFileWriter::Version(std::uint16_t version)
{
	version_ = version;
	return *this;
}

CgFileWriter &CgFileWriter::Lump(std::uint16_t id, std::int32_t x, std::int32_t y, std::int32_t x2, std::int32_t y2,
    const std::vector<std::uint8_t> &eves)
{
	base::ByteWriter out;
	out.U16(id);
	Name(out, "lump");
	out.I32(x).I32(y);
	ByteList(out, eves);
	out.I32(x2).I32(y2);
	// Going through RawLump keeps the count and the bytes in step.
	return RawLump(out.Take());
}

CgFileWriter &CgFileWriter::RawLump(std::string record)
{
	// Each call counts as one lump, so the string must hold exactly one record.
	++lumpCount_;
	lumps_ += record;
	return *this;
}

CgFileWriter &CgFileWriter::HeadEves(const std::vector<std::uint8_t> &eves)
{
	headEves_ = eves;
	return *this;
}

CgFileWriter &CgFileWriter::Eve(std::string record)
{
	++eveCount_;
	eves_ += record;
	return *this;
}

CgFileWriter &CgFileWriter::Interact(std::string record)
{
	++itrCount_;
	itrs_ += record;
	return *this;
}

std::string CgFileWriter::Build() const
{
	base::ByteWriter out;
	out.Bytes("CGHEAD0001").U8(0).U16(version_);
	out.U16(lumpCount_).Bytes(lumps_);
	// The head follows a lump's layout up to its byte list but has no second corner.
	out.U16(0);
	Name(out, "head");
	out.I32(0).I32(0);
	ByteList(out, headEves_);
	out.U16(eveCount_).Bytes(eves_);
	out.U16(itrCount_).Bytes(itrs_);
	return out.Take();
}

std::string CgPackFile(const std::vector<std::pair<std::uint32_t, std::string>> &entries)
{
	base::ByteWriter out;
	out.Bytes("CGEVEPAK").U32(static_cast<std::uint32_t>(entries.size()));
	// Offsets count from the start of the file: 8 + 4 bytes of head, then 12 per entry. With two
	// entries the first data lies at 36, and if it is 5 bytes long the second lies at 41.
	std::uint32_t offset = static_cast<std::uint32_t>(12 + 12 * entries.size());
	for (const auto &[number, bytes] : entries) {
		out.U32(number).U32(offset).U32(static_cast<std::uint32_t>(bytes.size()));
		offset += static_cast<std::uint32_t>(bytes.size());
	}
	// The data must follow in the same order as the index, because the offsets were summed in that
	// order.
	for (const auto &entry : entries)
		out.Bytes(entry.second);
	return out.Take();
}

} // namespace orvel::test

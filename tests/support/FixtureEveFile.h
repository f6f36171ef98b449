// Fixture writers of the story files: scene event files (version 116), cut-scene files
// (version 3) and the cut-scene pack, record by record, in the files' own layout.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvel::test {

// A 22-byte condition or result block: class byte 1, words a, b, c at 2, 4, 6, the
// group size at 13 and the 32-bit values v, w at 9 and 14 (as the cut-scene runner reads them).
struct EveBlockSpec {
	std::uint8_t Class = 0;
	std::uint16_t A = 0, B = 0, C = 0;
	std::int32_t V = 0, W = 0;
	std::uint8_t GroupSize = 0;
};
std::string EveBlockBytes(const EveBlockSpec &spec);

struct EveCdnSpec {
	EveBlockSpec Block;
	std::vector<EveBlockSpec> Results;
};

// One event record (events, lead events, cut-scene events), id first.
std::string EveRecord(std::uint16_t id, std::string_view name, const std::vector<EveCdnSpec> &cdns, std::uint8_t flags = 0);

// The placed-object head (name, flags, x, y, the two byte lists, the extra byte).
std::string VenderHead(std::string_view name, std::int32_t x, std::int32_t y, const std::vector<std::uint8_t> &list1 = {},
    const std::vector<std::uint8_t> &list2 = {}, std::uint8_t flags = 5, std::uint8_t extra = 0);

struct NpcSpec {
	std::uint16_t Id = 1;
	std::int32_t X = 0, Y = 0;
	std::uint32_t NpcNo = 0;
	std::uint8_t Facing = 5;
	std::uint8_t PathCount = 0; // written as given; that many points follow
	std::vector<std::uint8_t> NodeSlots; // one 92-byte node per entry, byte 0 its slot
	std::uint16_t ValueF = 255;
};
std::string NpcRecord(const NpcSpec &spec);

// A mine record with its id (cells x, y to x2, y2).
std::string MineRecord(std::uint16_t id, std::int32_t x, std::int32_t y);

struct InteractEntrySpec {
	std::uint16_t TalkId = 0;
	std::uint8_t HasText = 1;
	std::uint8_t Type = 1;
};
std::string InteractRecord(std::uint16_t id, std::uint8_t kind, const std::vector<InteractEntrySpec> &entries);

// A scene event file: the head, then the eleven sections in file order (0 = NPCs ...
// 10 = lead groups), each as a count and its records' bytes (empty sections: count 0).
class EveFileWriter {
public:
	EveFileWriter &Version(std::uint16_t version);
	EveFileWriter &Section(int fileOrder, std::uint16_t count, std::string records);
	std::string Build() const;

private:
	std::uint16_t version_ = 116;
	std::array<std::pair<std::uint16_t, std::string>, 11> sections_ {};
};

// A cut-scene file: lumps, the head object's event list, events, interactions.
class CgFileWriter {
public:
	CgFileWriter &Version(std::uint16_t version);
	CgFileWriter &Lump(std::uint16_t id, std::int32_t x, std::int32_t y, std::int32_t x2, std::int32_t y2,
	    const std::vector<std::uint8_t> &eves = {});
	// A lump record's bytes as given (for records the writer would not make).
	CgFileWriter &RawLump(std::string record);
	CgFileWriter &HeadEves(const std::vector<std::uint8_t> &eves);
	CgFileWriter &Eve(std::string record);
	CgFileWriter &Interact(std::string record);
	std::string Build() const;

private:
	std::uint16_t version_ = 3;
	std::uint16_t lumpCount_ = 0, eveCount_ = 0, itrCount_ = 0;
	std::string lumps_, eves_, itrs_;
	std::vector<std::uint8_t> headEves_;
};

// The pack "CGEve.cmg": entries (scene number, file bytes) in index order.
std::string CgPackFile(const std::vector<std::pair<std::uint32_t, std::string>> &entries);

} // namespace orvel::test

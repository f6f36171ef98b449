// The NPC table (data tables subsystem).
#include "data/TFNpc.h"

#include "data/IdLists.h"

namespace orvel {

namespace {

// Answers questions about NPCs from two sources: the records loaded by id, and the fixed id lists
// below. A missing id reads as the blank record 0, so rules that need another answer than the
// blank values test IndexOfId first. The list tests are static and need no loaded table, while the
// maid look-ups combine a list with the names in the records.
constexpr std::array<data::IdRange, 15> NpcFixedListA { { { 12053, 12053 }, { 12057, 12057 }, { 12061, 12061 },
	{ 12064, 12066 }, { 12069, 12069 }, { 12080, 12081 }, { 14108, 14108 }, { 14272, 14272 }, { 14276, 14276 },
	{ 40519, 40520 }, { 40522, 40522 }, { 40525, 40525 }, { 40527, 40527 }, { 40529, 40532 }, { 40534, 40535 } } };

constexpr std::array<std::uint16_t, 7> Npc17252Group { 14108, 17252, 17274, 17303, 17365, 17366, 17368 };

// MaidIdOfName walks this in order, so if two maids share a name the earlier entry wins.
constexpr std::array<std::uint16_t, 9> NpcMaids { 12002, 12004, 12007, 12009, 12011, 12015, 12017, 12052, 12028 };

} // namespace

bool TFNpc::ReadFile()
{
	return table_.Load(Spec, [](const rNpcRec &r) { return r.Id; });
}

std::uint8_t TFNpc::GetNpcByte109(std::uint16_t id) const { return IndexOfId(id) == 0 ? 1 : GetNpcRecord(id).Byte109; }

std::uint8_t TFNpc::GetNpcByte136(std::uint16_t id) const
{
	// Keeps the low 8 bits only: 258 (0x0102) gives 2.
	return static_cast<std::uint8_t>(GetNpcRecord(id).Dword136 & 0xFF);
}

std::uint8_t TFNpc::SkillSlotOf(std::uint16_t id, std::uint16_t skillId) const
{
	// Also keeps a search for 0 from matching an empty slot.
	if (skillId <= 10000) return 0;
	const rNpcRec &r = GetNpcRecord(id);
	for (std::size_t i = 0; i < r.Skills.size(); ++i) {
		// Slots count from 1 so that 0 can mean absent: a match at Skills[2] gives 3.
		if (r.Skills[i] == skillId) return static_cast<std::uint8_t>(i + 1);
	}
	return 0;
}

bool TFNpc::IsNpcType6Or9Or10(std::uint16_t id) const
{
	std::uint8_t type = GetNpcType(id);
	return type == 6 || type == 9 || type == 10;
}

bool TFNpc::IsNpcType11OrWord14In2000s(std::uint16_t id) const
{
	const rNpcRec &r = GetNpcRecord(id);
	return r.Type == 11 || (r.PicWord >= 2000 && r.PicWord <= 2999);
}

bool TFNpc::IsNpcWord14In9500s(std::uint16_t id) const
{
	std::uint16_t word = GetNpcRecord(id).PicWord;
	return word >= 9500 && word <= 9999;
}

bool TFNpc::IsNpcByte89Active(std::uint16_t id) const
{
	if (IndexOfId(id) == 0) return false;
	std::uint8_t b = GetNpcRecord(id).Byte89;
	return b != 0 && b != 8;
}

bool TFNpc::IsNpcTradeable(std::uint16_t id) const
{
	// The two fixed ids pass whatever their records hold, even with no record.
	return id == 20499 || id == 20500 || GetNpcRecord(id).Tradeable == 1;
}

std::uint16_t TFNpc::MaidIdOfName(std::string_view name) const
{
	if (name.empty()) return 0;
	for (std::uint16_t maid : NpcMaids) {
		if (IndexOfId(maid) != 0 && GetNpcRecord(maid).Name == name) return maid;
	}
	return 0;
}

std::string TFNpc::MaidNameOfId(std::uint16_t id) const
{
	return data::PlaceIn(id, NpcMaids) != 0 ? GetNpcName(id) : std::string();
}

bool TFNpc::IsNpcFixedListA(std::uint16_t id) { return data::InRanges(id, NpcFixedListA); }

bool TFNpc::IsNpcFixedListB(std::uint16_t id) { return id == 12052 || IsNpcFixedListA(id); }

bool TFNpc::IsNpc17252GroupA(std::uint16_t id) { return data::PlaceIn(id, Npc17252Group) != 0; }

// 14108 is the one id that separates the two groups; it also belongs to fixed list A.
bool TFNpc::IsNpc17252GroupB(std::uint16_t id) { return id != 14108 && IsNpc17252GroupA(id); }

} // namespace orvel

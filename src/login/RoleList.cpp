// The character list.
#include "login/RoleList.h"

#include "data/TFItem.h"

namespace orvel::login {

namespace {

// Decodes the server's packed character records into slots and derives from a slot what the
// preview shows. ReadRoleList walks records of varying length, sorting worn items by equipment
// kind; BuildRolePreview later uses those same kind indexes to find each part's picture. The item
// table may be null in both, which leaves the equipment or its pictures unset. The turn functions
// and JobLookOf are plain lookups without shared state.
constexpr std::size_t kRecordFixedBytes = 71;
constexpr std::uint8_t kGmLook = 206;

std::uint32_t RoleLe32(std::string_view bytes, std::size_t at)
{
	std::uint32_t value = 0;
	for (std::size_t i = 0; i < 4; ++i)
		value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
	return value;
}

std::uint16_t RoleLe16(std::string_view bytes, std::size_t at)
{
	return static_cast<std::uint16_t>(
	    static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

} // namespace

bool ReadRoleList(std::string_view records, RoleSlots &slots, const TFItem *items, bool gmAccount)
{
	// Old slots are cleared before parsing, so a false return leaves just the records read before
	// the bad one.
	slots = {};
	std::size_t at = 0;
	while (at < records.size()) {
		const std::string_view rest = records.substr(at);
		const auto slot = static_cast<std::uint8_t>(rest[0]);
		if (slot >= RoleSlotCount || rest.size() < 2) return false;
		const std::size_t n = static_cast<std::uint8_t>(rest[1]);
		// The name's n bytes come on top of 71 fixed ones: a 4-byte name needs 75 bytes, and the
		// last look below ends exactly at index 74. This check makes every later read of the
		// record valid.
		if (rest.size() < n + kRecordFixedBytes) return false;
		// 1-based positions of the record, as the server lays them out.
		const auto u8 = [&](std::size_t pos) { return static_cast<std::uint8_t>(rest[pos - 1]); };
		const auto i32 = [&](std::size_t pos) { return static_cast<std::int32_t>(RoleLe32(rest, pos - 1)); };
		RoleRecord record;
		record.name = std::string(rest.substr(2, n));
		record.level = u8(n + 3);
		record.element = u8(n + 4);
		record.valueA = i32(n + 5);
		record.valueB = i32(n + 9);
		record.valueC = i32(n + 13);
		record.valueD = i32(n + 17);
		// RoleLe32 counts from 0, unlike the helpers above, so this is position n + 21, directly
		// after valueD.
		record.valueF = RoleLe32(rest, n + 20);
		record.valueG = i32(n + 25);
		record.bodyType = u8(n + 29);
		record.look1 = u8(n + 30);
		record.look2 = u8(n + 31);
		record.look3 = u8(n + 32);
		record.colour1 = i32(n + 33);
		record.colour2 = i32(n + 37);
		record.valueE = u8(n + 41);
		record.rankKind = u8(n + 42);
		record.rankValue = i32(n + 43);
		record.job = u8(n + 47);
		for (std::size_t k = 0; k < 6; ++k) {
			// Six pairs of item and look, four bytes each, also counted from 0. The first starts
			// right after the job byte.
			const std::uint16_t item = RoleLe16(rest, n + 47 + 4 * k);
			const std::uint16_t look = RoleLe16(rest, n + 49 + 4 * k);
			if (item == 0 || items == nullptr || !items->IsEquipment(item)) continue;
			const std::uint8_t kind = items->GetItemKind(item);
			if (kind >= EquipKindCount) continue;
			// The kind is the index into worn and look, not the pair's place in the record; if two
			// items share a kind, the later one wins.
			record.worn[kind] = item;
			record.look[kind] = look;
		}
		if (gmAccount) {
			record.bodyType = 0;
			record.look3 = kGmLook;
		}
		slots[slot] = std::move(record);
		at += n + kRecordFixedBytes;
	}
	return true;
}

// Facings run in a ring from 8 to 15: left from 8 gives 15, and right from 15 gives 8.
std::int32_t TurnLeft(std::int32_t facing) { return facing - 1 <= 7 ? 15 : facing - 1; }
std::int32_t TurnRight(std::int32_t facing) { return facing + 1 >= 16 ? 8 : facing + 1; }

RolePreview BuildRolePreview(const RoleRecord &record, const TFItem *items, bool gmAccount)
{
	RolePreview preview;
	preview.bodyType = record.bodyType;
	preview.hair = record.look2;
	preview.facing = record.facing;
	// A GM figure keeps its parts at their defaults, whatever the record wears.
	if (gmAccount) return preview;
	for (std::size_t k = 1; k < EquipKindCount; ++k) {
		FigurePart &part = preview.parts[k];
		part.worn = record.worn[k];
		part.look = record.look[k];
		// A nonzero look replaces the worn item for the picture only; part.worn still holds the
		// real item.
		const std::uint16_t id = part.look != 0 ? part.look : part.worn;
		if (id == 0 || items == nullptr || items->IndexOfId(id) == 0) continue;
		// BodyPic has one column per body type 1..4; other types fall back to the first, which
		// keeps the index in range.
		const std::uint8_t body = record.bodyType >= 1 && record.bodyType <= 4 ? record.bodyType : 1;
		part.picture = items->GetItemRecord(id).BodyPic[body - 1u];
	}
	return preview;
}

JobLook JobLookOf(std::uint8_t job)
{
	switch (job) {
	case 7:
		return { "Icon_Berserker_2", "Berserk" };
	case 8:
		return { "Icon_Defender_2", "Warrior" };
	case 9:
		return { "Icon_Enchanter_2", "Wizard" };
	case 10:
		return { "Icon_Speeder_2", "Envoy" };
	default:
		return {};
	}
}

} // namespace orvel::login

// The item table: loading, the index, record fields and icons (data tables subsystem).
#include "data/TFItem.h"

#include <string>
#include <utility>

#include "base/Log.h"
#include "data/TableServices.h"
#include "platform/Files.h"

namespace orvel {

// Loads the item table and answers look-ups on its records. ReadFile fills table_, then
// BuildSideTables derives the look index and the skill list from it, so both must be rebuilt
// whenever the records change. SetLinks stores plain pointers that this class does not own, and
// the icon code copes when they are null. GetItemEffect and IconNumber take a record index, not an
// item id, so an id has to pass through IndexOfId first.
std::int32_t ItemFileSize = 0;

namespace {

constexpr std::size_t ItemSkillPairsMax = 100;
constexpr std::uint16_t ItemNoPicture = 1000;

// Stored effect values carry 100 more than the value; modular so a wild value cannot overflow.
std::int32_t ItemStoredMinus100(std::int32_t stored)
{
	// A stored 150 gives 50 and a stored 0 gives -100, so callers must rule out blank records
	// before they use this.
	return static_cast<std::int32_t>(static_cast<std::uint32_t>(stored) - 100u);
}

} // namespace

bool TFItem::ReadFile()
{
	// The old contents go first, so a failed reload leaves an empty table instead of stale
	// records.
	table_.Clear();
	secondIndex_.Clear();
	skillItems_.clear();
	ItemFileSize = 0;

	auto read = platform::ReadGameFile(Spec.fileName);
	if (!read) {
		base::LogWarn("Item table not loaded: " + read.error().Describe());
		return false;
	}
	// Taken before the bytes are moved away; a file that can be read but fails the table check
	// still leaves its size here.
	ItemFileSize = static_cast<std::int32_t>(read->size());
	auto file = data::CheckTableBytes(Spec, std::move(read.value()));
	if (!file) return false;
	table_.Fill(Spec, *file, [](const rItemRec &r) { return r.Id; });
	BuildSideTables();
	return true;
}

void TFItem::BuildSideTables()
{
	bool full = false;
	for (int i = 1; i <= table_.Count(); ++i) {
		const rItemRec &r = table_.At(i);
		if (table_.Find(r.Id) != i) continue; // a repeated id is not reachable by id
		if (r.LookWord != 0 && r.LookWord != ItemNoPicture) secondIndex_.Add(r.LookWord, r.Id);
		// ItemIdOfSkill searches the list being built, so the first record naming a skill keeps it
		// and repeats take up none of the 100 places.
		if (r.SkillWord != 0 && (r.Class == 24 || r.Id == 30000) && ItemIdOfSkill(r.SkillWord) == 0) {
			if (skillItems_.size() < ItemSkillPairsMax)
				skillItems_.emplace_back(r.SkillWord, r.Id);
			else
				full = true;
		}
	}
	if (full) base::LogWarn("Data\\Item.Dat: more than 100 skill items, the rest are not found by skill");
}

void TFItem::SetLinks(const TablePictures *pictures, const TablePlayer *player, const TFRobot *robots)
{
	pictures_ = pictures;
	player_ = player;
	robots_ = robots;
}

std::uint16_t TFItem::GetItemWord26Or28(std::uint16_t id, int k) const
{
	if (k == 1) return GetItemRecord(id).BodyPic[2];
	if (k == 2) return GetItemRecord(id).BodyPic[3];
	return 0;
}

TItemEffect TFItem::GetItemEffect(int recordIndex, int k) const
{
	// Bad input has to stop here, because the blank record's stored 0 would come out as -100.
	if (k < 1 || k > 2 || recordIndex < 1 || recordIndex > table_.Count()) return {};
	const rItemRec &r = table_.At(recordIndex);
	auto e = static_cast<std::size_t>(k - 1);
	return { r.EffectKind[e], r.EffectByte[e], ItemStoredMinus100(r.EffectValue[e]) };
}

std::uint16_t TFItem::GetMaxForgeLevel(std::uint16_t id) const
{
	const rItemRec &r = GetItemRecord(id);
	return r.Kind >= 1 && r.Kind <= 7 ? r.TimeLimit : 0;
}

std::uint8_t TFItem::GetRobotPartByte(std::uint16_t id) const
{
	const rItemRec &r = GetItemRecord(id);
	return r.Kind >= 11 && r.Kind <= 18 ? r.RobotPart : 255;
}

std::uint16_t TFItem::GetContainedItemId(std::uint16_t id) const
{
	const rItemRec &r = GetItemRecord(id);
	return r.Class == 17 ? r.LinkedItem : 0;
}

std::uint16_t TFItem::IconNumber(int recordIndex, int bodyType) const
{
	const rItemRec &r = RecordAt(recordIndex);
	// Without a linked player the type stays 0, which leads to BodyPic[0].
	if (bodyType == 0 && player_) bodyType = player_->BodyType();
	if ((bodyType == 2 || bodyType == 4) && r.SecondIcon != 0) return r.SecondIcon;
	return r.BodyPic[0];
}

int TFItem::GetItemPicIndex(std::uint16_t id) const
{
	if (!pictures_) return -1;
	std::uint16_t index = IndexOfId(id);
	if (index != 0) {
		int pic = pictures_->GetPicIndex(std::to_string(IconNumber(index, 0)));
		if (pic >= 0) return pic;
	}
	return pictures_->GetPicIndex("1000");
}

std::uint16_t TFItem::ItemIdOfSkill(std::uint16_t skillId) const
{
	if (skillId == 0) return 0;
	for (const auto &[skill, item] : skillItems_) {
		if (skill == skillId) return item;
	}
	return 0;
}

std::uint8_t TFItem::GetMagicBottleKind(std::uint16_t id) const
{
	const rItemRec &r = GetItemRecord(id);
	if (r.SubKind != 154) return 0;
	if (r.EffectKind[0] == 25) return 1;
	if (r.EffectKind[0] == 26) return 2;
	return 0;
}

std::int32_t TFItem::GetMagicBottleValue(std::uint16_t id) const
{
	// Keeps a missing id or another item at 0 instead of -100.
	if (GetMagicBottleKind(id) == 0) return 0;
	return ItemStoredMinus100(GetItemRecord(id).EffectValue[0]);
}

} // namespace orvel

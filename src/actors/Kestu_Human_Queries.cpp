// Small queries of the characters: accessories the stat formulas leave out, skills worn
// items grant, mount speeds and frame intervals, the equipment change reports, turning
// towards a clicked point.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "actors/ActorWorld.h"
#include "actors/Kestu_EquipReport.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

// Answers small questions about characters: which accessories repeat or are outranked, which
// skills worn items grant, how mounts change speed and frame pace, and what an equipment change
// did to the stats. Player and partner queries share file-local helpers that take a THuman, so
// both follow the same rules. This array is shared state: SaveEquipAttrs fills it before a change
// and ReportEquipChange subtracts it afterwards. Its order is magic attack, magic defence, attack,
// defence, speed, MaxHp, MaxSp.
std::array<std::int32_t, 7> SavedEquipAttrs {};

namespace {

constexpr std::size_t kFirstAccessorySlot = 7;
constexpr std::size_t kLastAccessorySlot = 11;
constexpr std::int32_t kReportMs = 3000;

struct IdRange {
	std::uint16_t First, Last;
};

constexpr std::array<IdRange, 11> kRepeatableAccessories { {
	{ 25070, 25071 },
	{ 25088, 25095 },
	{ 25112, 25114 },
	{ 25120, 25121 },
	{ 25143, 25144 },
	{ 25160, 25161 },
	{ 25175, 25175 },
	{ 25178, 25180 },
	{ 25184, 25184 },
	{ 25195, 25208 },
	{ 25305, 25305 },
} };

struct CategoryRange {
	std::uint16_t First, Last;
	std::uint8_t Category;
};

// The ranges do not overlap, so their order has no effect; 25305 gets its category in
// AccessoryCategory instead.
constexpr std::array<CategoryRange, 16> kAccessoryCategories { {
	{ 25088, 25095, 1 },
	{ 25198, 25205, 1 },
	{ 25120, 25120, 2 },
	{ 25160, 25160, 2 },
	{ 25207, 25207, 2 },
	{ 25121, 25121, 3 },
	{ 25161, 25161, 3 },
	{ 25208, 25208, 3 },
	{ 25112, 25112, 5 },
	{ 25195, 25195, 5 },
	{ 25113, 25113, 6 },
	{ 25196, 25196, 6 },
	{ 25114, 25114, 7 },
	{ 25197, 25197, 7 },
	{ 25180, 25180, 8 },
	{ 25206, 25206, 8 },
} };

bool IsRepeatable(std::uint16_t id)
{
	for (const IdRange &r : kRepeatableAccessories)
		if (id >= r.First && id <= r.Last) return true;
	return false;
}

std::uint8_t AccessoryCategory(std::uint16_t id)
{
	if (id == 25305) return 8;
	for (const CategoryRange &r : kAccessoryCategories)
		if (id >= r.First && id <= r.Last) return r.Category;
	return 0;
}

// The walking classes of vehicles and mounts: 1 slows a little, 2 much, 0 not at all.
int MountKindClass(std::uint8_t kind)
{
	switch (kind) {
	case 1:
	case 2:
	case 4:
	case 5:
	case 6:
	case 7:
	case 8:
	case 10:
	case 15:
	case 16:
	case 17:
	case 20:
		return 1;
	case 3:
	case 9:
	case 11:
	case 12:
	case 13:
	case 14:
	case 18:
	case 19:
		return 2;
	default:
		return 0;
	}
}

// On furniture the character turns only on the one piece that allows it.
bool UtensilAllowsTurning(std::uint16_t utensil)
{
	constexpr std::uint16_t kTurningUtensil = 39116;
	const PlacedUtensil piece = ActorsWorld().PlacedUtensilOf(utensil);
	return piece.Found && piece.ItemId == kTurningUtensil;
}

bool PartnerLearnedSkill(const TFollowNpc &partner, std::uint8_t skillSlot)
{
	return skillSlot < partner.SkillLearned.size() && partner.SkillLearned[skillSlot] != 0;
}

bool KnownItem(std::uint16_t id) { return id != 0 && FItem != nullptr && FItem->IndexOfId(id) != 0; }

bool IsAccessorySlot(std::size_t slot) { return slot >= kFirstAccessorySlot && slot <= kLastAccessorySlot; }

// The item of an accessory slot of a character; 0 outside 7..11 or for an unknown item.
std::uint16_t AccessoryIn(const THuman &h, std::size_t slot)
{
	if (!IsAccessorySlot(slot)) return 0;
	const std::uint16_t id = h.EquipSlotAt(slot).ItemId;
	// An id the item table does not know reads as an empty slot, so a caller that gets a nonzero
	// id may use FItem directly.
	return KnownItem(id) ? id : 0;
}

std::size_t FindAccessoryOn(const THuman &h, std::uint16_t id)
{
	// 0 can stand for not found because the accessory slots start at 7.
	if (!KnownItem(id)) return 0;
	for (std::size_t s = kFirstAccessorySlot; s <= kLastAccessorySlot; ++s)
		if (h.EquipSlotAt(s).ItemId == id) return s;
	return 0;
}

bool PairCompleteOn(const THuman &h, std::size_t slot)
{
	const std::uint16_t id = AccessoryIn(h, slot);
	// The test runs one way: the slot has to hold one of these four ids, and 25207 or 25208 in it
	// gives false even when its counterpart is worn.
	if (id == 25120 || id == 25160) return FindAccessoryOn(h, 25208) != 0;
	if (id == 25121 || id == 25161) return FindAccessoryOn(h, 25207) != 0;
	return false;
}

const THuman *PartnerOf(const TPlayer &p, std::size_t slot)
{
	// Slot 0 means the player itself; a partner with Id 0 counts as an empty place.
	if (slot == 0) return &p;
	if (slot >= TBasePlayer::PartnerSlotCount) return nullptr;
	const TFollowNpc *partner = p.PartnerSlot[slot].get();
	return partner != nullptr && partner->Id != 0 ? partner : nullptr;
}

// The level byte of a skill record; a granted skill counts as level 1 at least.
std::uint8_t GrantedSkillLevel(std::uint16_t skillId)
{
	const std::uint8_t level = FSkill->GetSkillRecord(skillId).MaxGrade;
	return level == 0 ? 1 : level;
}

bool WornItemGrants(const THuman &h, std::uint16_t skillId)
{
	// Callers must have checked FItem first. Both loops start at 1, leaving slot 0 out.
	for (std::size_t s = 1; s < THuman::LookSlotCount; ++s)
		if (const std::uint16_t id = h.LookSlotAt(s).ItemId; id != 0 && FItem->GetItemSkillId(id) == skillId)
			return true;
	for (std::size_t s = 1; s < THuman::EquipSlotCount; ++s)
		if (const std::uint16_t id = h.EquipSlotAt(s).ItemId; id != 0 && FItem->GetItemSkillId(id) == skillId)
			return true;
	return false;
}

void AppendAttrLine(std::string &text, std::string_view label, std::int32_t d, bool spacedNumber)
{
	if (d == 0) return;
	// The sign goes into the wording and the number is printed without it: in the spaced form, 15
	// under Attack gives "Attack risen 15". The leading \r separates the entry from the text
	// before it.
	const std::string n = std::to_string(d > 0 ? d : -d);
	text += "\r";
	text += label;
	if (spacedNumber)
		text += std::string(d > 0 ? " risen" : " drops ") + " " + n;
	else
		text += std::string(" ") + (d > 0 ? " risen" : " drops ") + n;
}

std::uint8_t AccessoryBonus(std::uint8_t accessoryNo)
{
	switch (accessoryNo) {
	case 1:
	case 4:
	case 6:
	case 9:
	case 11:
	case 14:
		return 4;
	case 2:
	case 7:
	case 12:
		return 8;
	case 3:
	case 5:
	case 8:
	case 10:
	case 13:
	case 15:
		return 6;
	default:
		return 0;
	}
}

bool InAccessoryGroup(std::uint16_t id)
{
	for (std::uint16_t k = 0; k < 5; ++k)
		if (id == 25075 + k || id == 25098 + k || id == 25125 + k) return true;
	return false;
}

} // namespace

bool THuman::IsRepeatedAccessory(std::size_t slot) const
{
	const std::uint16_t id = AccessoryIn(*this, slot);
	if (id == 0 || !IsRepeatable(id)) return false;
	const bool pairOfTwo = id == 25207 || id == 25208;
	// Looks at earlier slots, so the first copy is not reported: with 25175 in slots 8 and 10,
	// slot 8 gives false and slot 10 true. 25207 and 25208 count as copies of each other.
	for (std::size_t s = kFirstAccessorySlot; s < slot; ++s) {
		const std::uint16_t other = EquipSlotAt(s).ItemId;
		if (other == id || (pairOfTwo && (other == 25207 || other == 25208))) return true;
	}
	return false;
}

bool THuman::IsOutrankedAccessory(std::size_t slot) const
{
	const std::uint16_t id = AccessoryIn(*this, slot);
	const std::uint8_t category = AccessoryCategory(id);
	// An empty slot or unknown item has category 0 and leaves here, before FItem is used.
	if (category == 0) return false;
	const std::uint8_t grade = FItem->GetItemRecord(id).Grade;
	for (std::size_t s = kFirstAccessorySlot; s <= kLastAccessorySlot; ++s) {
		if (s == slot) continue;
		const std::uint16_t other = AccessoryIn(*this, s);
		// The comparison is strict, so two accessories of equal grade do not outrank one another.
		if (other != 0 && AccessoryCategory(other) == category && FItem->GetItemRecord(other).Grade > grade)
			return true;
	}
	return false;
}

std::size_t THuman::FindAccessorySlot(std::uint16_t ItemId) const { return FindAccessoryOn(*this, ItemId); }


double MountSpeedBonusOf(std::int32_t RideNo, std::uint8_t Kind, std::uint32_t NpcNo)
{
	if (Kind == 0) {
		if (RideNo == 1010) {
			const int byte37
			    = FNpc != nullptr && NpcNo <= 65535 ? FNpc->GetNpcByte37(static_cast<std::uint16_t>(NpcNo)) : 0;
			// A byte of 5 gives 0.04 and one of 15 gives 0.047; without the NPC table the byte is
			// 0 and the result 0.0365.
			return (byte37 - 5) * 0.0007 + 0.04;
		}
		for (std::int32_t r : { 1091, 1092, 1093, 1094, 1102, 1118, 1122, 1123, 1124, 1128, 1129, 1131, 1132, 1133 })
			if (RideNo == r) return 0.02;
		return 0;
	}
	const int cls = MountKindClass(Kind);
	return cls == 1 ? -0.02 : cls == 2 ? -0.08 : 0;
}

double THuman::MountSpeedBonus() const
{
	if (OnRidePet == 1 && FightState == 0) return MountSpeedBonusOf(RideNo, RideKind, RideNpc);
	// A partner keeps up with its master's mount while the master rides.
	if (Kind == KindFollower)
		if (const auto *partner = dynamic_cast<const TFollowNpc *>(this))
			if (const TBasePlayer *master = partner->Owner(); master != nullptr && master->OnRidePet == 1)
				return MountSpeedBonusOf(master->RideNo, master->RideKind, master->RideNpc);
	return 0;
}

std::int32_t THuman::MountFrameInterval(std::uint16_t FigureNo, std::uint8_t Kind)
{
	if (FigureNo == 0) return 100;
	// The same numbers as in MountSpeedBonusOf with 1000 taken off: 1091 there is 91 here. They
	// are matched before Kind, so their interval does not depend on it.
	for (std::uint16_t f : { 91, 92, 93, 94, 102, 118, 122, 123, 124, 128, 129, 131, 132, 133 })
		if (FigureNo == f) return 40;
	if (FigureNo == 10) return 50;
	const int cls = MountKindClass(Kind);
	return cls == 1 ? 200 : cls == 2 ? 300 : 100;
}

void THuman::ReportEquipChange(std::uint16_t ItemId, std::uint8_t Mode, bool ToStore) const
{
	std::string verb = Mode == 1 ? "equipped" : Mode == 2 ? "Removed" : "";
	if (Mode == 2 && ToStore) verb += "to store";
	if (FItem == nullptr || FItem->GetItemKind(ItemId) == 0) return;
	std::string text = "[ " + FItem->GetItemName(ItemId) + " ] " + verb;
	const auto &saved = SavedEquipAttrs;
	// The differences mean something only if SaveEquipAttrs ran before the change and the stats
	// were updated since. The saved order differs from the order of the lines, hence the mixed
	// indexes.
	AppendAttrLine(text, "Attack", Attack - saved[2], true);
	AppendAttrLine(text, "Defense", Defence - saved[3], true);
	AppendAttrLine(text, "Speed", SpeedValue - saved[4], true);
	AppendAttrLine(text, "Magic Attack", MagicAttack - saved[0], true);
	AppendAttrLine(text, "Magic Def.", MagicDefence - saved[1], true);
	AppendAttrLine(text, "MaxHp", MaxHp - saved[5], false);
	// Cast before subtracting, so that a fall in MaxSp comes out negative.
	AppendAttrLine(text, "MaxSp", static_cast<std::int32_t>(MaxSp) - saved[6], false);
	ShowNoticeText(text, kReportMs);
}

void SaveEquipAttrs(const THuman &h)
{
	SavedEquipAttrs = { h.MagicAttack, h.MagicDefence, h.Attack, h.Defence, h.SpeedValue, h.MaxHp,
		static_cast<std::int32_t>(h.MaxSp) };
}

void THuman::TurnToScreenPoint(std::int32_t x, std::int32_t y)
{
	if (Player != nullptr && Player->RidingFlag != 0 && !UtensilAllowsTurning(Player->RidingFlag)) return;
	std::uint8_t d = DirectionBetween(ScreenX, ScreenY, x, y);
	// Other actions have two facings: 0 to 3 become 0 and 4 upwards becomes 1, which is then added
	// to the motion group.
	if (!IsEightWayAction(ActionCode)) d = d >= 4 ? 1 : 0;
	Motion = static_cast<std::uint8_t>(MotionGroup(Motion) + d);
	StartAction(ActionCode, 255);
}

std::uint16_t TPlayer::SkillNoIfLearned(std::uint16_t SkillId) const
{
	if (FSkill == nullptr || FSkill->IndexOfId(SkillId) == 0) return 0;
	// The list is indexed by the skill's key, not its id, and the key is what gets returned; 0
	// covers both unknown and unlearned skills.
	const std::uint16_t key = FSkill->GetSkillKey(SkillId);
	if (key == 0 || key >= LearnedSkills.size()) return 0;
	return LearnedSkills[key][0] > 0 ? key : 0;
}

std::uint8_t TPlayer::EquipSkillLevel(std::size_t partnerSlot, std::uint16_t SkillId) const
{
	if (SkillId == 0 || FSkill == nullptr || FItem == nullptr || FSkill->IndexOfId(SkillId) == 0) return 0;
	const THuman *who = PartnerOf(*this, partnerSlot);
	if (who == nullptr) return 0;
	if (partnerSlot == 0) {
		// A skill the player has learned gives 0, so a worn item adds nothing to it; the partner
		// branch applies the same rule through its NPC's skill slot.
		if (SkillNoIfLearned(SkillId) != 0) return 0;
	} else if (FNpc != nullptr && who->Id <= 65535) {
		const std::uint8_t skillSlot = FNpc->SkillSlotOf(static_cast<std::uint16_t>(who->Id), SkillId);
		// The cast holds because PartnerOf returns a TFollowNpc for any partnerSlot but 0.
		if (skillSlot != 0 && PartnerLearnedSkill(*static_cast<const TFollowNpc *>(who), skillSlot)) return 0;
	}
	return WornItemGrants(*who, SkillId) ? GrantedSkillLevel(SkillId) : 0;
}

bool TPlayer::IsAccessoryPairComplete(std::size_t partnerSlot, std::size_t slot) const
{
	const THuman *who = PartnerOf(*this, partnerSlot);
	return who != nullptr && PairCompleteOn(*who, slot);
}

std::size_t TPlayer::FindPartnerAccessorySlot(std::size_t partnerSlot, std::uint16_t ItemId) const
{
	// PartnerOf would take slot 0 as the player, so it is turned away first.
	if (partnerSlot < 1) return 0;
	const THuman *who = PartnerOf(*this, partnerSlot);
	return who != nullptr ? FindAccessoryOn(*who, ItemId) : 0;
}

void TPlayer::ClearPartnerEquip(std::size_t partnerSlot, std::size_t slot)
{
	// Numbers outside partners 1 to 10 or equip slots 1 to 12 are ignored, as is an empty partner
	// place.
	if (partnerSlot < 1 || partnerSlot > 10 || slot < 1 || slot > 12) return;
	if (TFollowNpc *p = PartnerSlot[partnerSlot].get()) p->EquipSlotAt(slot).Clear();
}

void TPlayer::ClearPartnerLook(std::size_t partnerSlot, std::size_t slot)
{
	if (partnerSlot < 1 || partnerSlot > 10 || slot < 1 || slot > 6) return;
	if (TFollowNpc *p = PartnerSlot[partnerSlot].get()) p->LookSlotAt(slot).Clear();
}

void TPlayer::ReportPartnerAccessoryBonus(std::size_t PartnerNo, std::uint16_t ItemId, std::uint8_t Mode) const
{
	const std::string_view word = Mode == 1 ? " risen" : " drops ";
	if (PartnerNo != ActivePartner || PartnerNo >= PartnerSlotCount) return;
	const TFollowNpc *partner = PartnerSlot[PartnerNo].get();
	if (partner == nullptr) return;
	const std::uint8_t backNo = TFItem::GetMapItemNo(partner->LookSlotAt(6).ItemId);
	const std::uint8_t accessoryNo = TFItem::GetItem25075No(ItemId);
	if (backNo == 0 || accessoryNo == 0) return;
	int worn = 0;
	for (std::size_t s = kFirstAccessorySlot; s <= kLastAccessorySlot; ++s)
		if (InAccessoryGroup(partner->EquipSlotAt(s).ItemId)) ++worn;
	// With two or more items of the group worn at the time of the call, nothing is reported.
	if (worn > 1) return;
	const int b = AccessoryBonus(accessoryNo);
	// AccessoryBonus gives 0, 4, 6 or 8, so halving loses nothing. A backNo of 8 with an
	// accessoryNo of 2 makes b 8 and h 4, reported as 4 attack and 4 defence.
	const int h = b / 2;
	// Shares of attack, defence, magic attack, magic defence and speed per back item.
	std::array<int, 5> share {};
	switch (backNo) {
	case 1:
		share = { 0, 0, 0, 0, b };
		break;
	case 3:
		share = { b, 0, 0, 0, 0 };
		break;
	case 4:
		share = { 0, 0, b, 0, 0 };
		break;
	case 5:
		share = { 0, b, 0, 0, 0 };
		break;
	case 6:
		share = { 0, 0, 0, b, 0 };
		break;
	case 8:
		share = { h, h, 0, 0, 0 };
		break;
	case 9:
		share = { 0, 0, h, h, 0 };
		break;
	case 10:
		share = { h, 0, 0, 0, h };
		break;
	case 11:
		share = { 0, 0, h, 0, h };
		break;
	case 12:
		share = { h, 0, h, 0, 0 };
		break;
	// Numbers without a case, such as 2 and 7, leave all shares at 0, so no line is written for
	// them.
	default:
		break;
	}
	// The labels follow the order of the shares, which is not the order of SavedEquipAttrs.
	constexpr std::array<std::string_view, 5> labels { "Attack", "Defense", "Magic Attack", "Magic Def.", "Speed" };
	std::string text;
	for (std::size_t i = 0; i < share.size(); ++i)
		if (share[i] > 0) text += "\r" + Name + std::string(labels[i]) + std::string(word) + std::to_string(share[i]);
	// Each entry starts with \r, so the first one is cut to keep the text from opening with a
	// break.
	if (!text.empty()) text.erase(0, 1);
	ShowNoticeText(text, kReportMs);
}

} // namespace orvel

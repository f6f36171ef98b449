// The auto-play settings key and item slot.
#include "features/autoplay/AutoPlayKeys.h"

#include <string>
#include <string_view>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "rules/ItemEffectText.h"

namespace orvel {

// Sets up the controls that hold a skill or item, and works out what they show and whether a
// fighter may use a skill. The look-ups read the global player and the skill, item and NPC tables,
// and test those pointers first, so without them they answer with icon 0, false or an empty text
// instead of failing. PlayerHasSkill and PartnerHasSkill both ask the worn equipment first and
// only then the learned or innate skills.
TMorla_MethodKey::TMorla_MethodKey(TJarvo_GrBasic *AParent)
    : TJarvo_SkillButton(AParent)
{
	ClassText = "TMorla_MethodKey";
	DragEnabled = 0;
	PixelHitTest = false;
}

void TMorla_MethodKey::Empty()
{
	// BasicAction, InBasicWindow, ListNo and the holder kind stay, so an emptied key still knows
	// its place in the window.
	ContentKind = 0;
	ItemId = 0;
	PicIndex = -1;
	SetHint("");
	OnRightMouseUpTag = nullptr;
}

TMorla_ItemUnit::TMorla_ItemUnit(TJarvo_GrBasic *AParent)
    : TJarvo_SkillButton(AParent)
{
	ClassText = "TMorla_ItemUnit";
	DragEnabled = 0;
	PixelHitTest = false;
}

TJarvo_FixedButton *AutoPlayButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	return b;
}

std::string SkillKeyPicture(std::uint16_t skillId, bool basicPictures)
{
	if (basicPictures) {
		if (skillId == 10001) return "Icon_sk60022s";
		if (skillId == 60021) return "Icon_sk60021s";
		if (skillId == 60041) return "Icon_sk60041s";
	}
	const std::uint16_t icon = FSkill != nullptr ? FSkill->GetSkillRecord(skillId).IconNo : 0;
	return "icon_sk" + std::to_string(icon) + "s";
}

bool IsFreeBasicSkill(std::uint32_t id) { return id == 10001 || id == 60021 || id == 60043 || id == 10008; }

bool PlayerHasSkill(std::uint16_t id)
{
	if (Player == nullptr || FSkill == nullptr) return false;
	if (Player->EquipSkillLevel(0, id) > 0) return true;
	const std::uint16_t key = FSkill->GetSkillKey(id);
	// A key of 0 or one past the array counts as not learned; the range test must come before
	// LearnedSkills is indexed.
	return key >= 1 && key < Player->LearnedSkills.size() && Player->LearnedSkills[key][0] > 0;
}

bool PartnerHasSkill(std::size_t slot, std::uint16_t id)
{
	// Slot 0 is refused because EquipSkillLevel takes it as the player, as PlayerHasSkill does.
	if (Player == nullptr || slot < 1 || slot > 10) return false;
	if (Player->EquipSkillLevel(slot, id) > 0) return true;
	const std::uint16_t npc = Player->PartnerAt(slot).NpcTableIndex;
	if (FNpc == nullptr || npc == 0 || npc > FNpc->RecordCount()) return false; // records 1..Count()
	for (const std::uint16_t skill : FNpc->RecordAt(npc).Skills)
		if (skill == id) return true;
	return false;
}

std::string SkillKeyHint(std::uint16_t id, bool withPercent)
{
	if (id == 10001) return "Basic Attack";
	if (id == 60021) return "Wait";
	if (id == 60041) return withPercent ? "Run away" : "Escape";
	if (FSkill == nullptr) return {};
	const rSkillRec &rec = FSkill->GetSkillRecord(id);
	if (withPercent && rec.SpPercent != 0) return rec.Name + std::to_string(rec.SpPercent) + "% MaxSP";
	// The cut to 24 covers the name together with " SP:", and the cost is added afterwards, so a
	// long name shortens the label but never the number.
	return (rec.Name + " SP:").substr(0, 24) + std::to_string(rec.SpCost);
}

namespace {

std::string_view KeyEffectName(std::uint16_t kind, EffectNames names)
{
	if (kind == 25 || kind == 26) return ItemEffectName(kind);
	if (names == EffectNames::Keys) return "";
	// The discard slots' names are the item effects' own, except that they name 107 (not
	// 207) "MaxHp".
	if (kind == 107) return "MaxHp";
	if (kind == 207) return "";
	return ItemEffectName(kind);
}

} // namespace

std::string ItemEffectHint(std::uint16_t itemId, EffectNames names)
{
	// Index 0 means the id is not in the item table.
	if (FItem == nullptr || FItem->IndexOfId(itemId) == 0) return {};
	const rItemRec &rec = FItem->GetItemRecord(itemId);
	std::string text = rec.Name;
	if (rec.SubKind == 123) return text + " Hp/Sp: Max";
	const bool bottle = FItem->GetMagicBottleKind(itemId) != 0;
	for (std::size_t k = 0; k < 2; ++k) {
		const std::uint16_t kind = rec.EffectKind[k];
		// For the settings keys, 250 in the first effect also hides the second; the discard slots
		// skip just that one effect.
		if (names == EffectNames::Keys && kind == 250) break;
		if (names == EffectNames::DiscardSlots && (kind == 73 || kind == 250)) continue;
		const std::string_view name = KeyEffectName(kind, names);
		if (k == 1 && !name.empty()) text += ",";
		// Effect values are centred on 100: 150 gives "+50" and 80 gives "-20", while 0 and 100
		// mean no change and add no number.
		const std::int32_t v = rec.EffectValue[k];
		if (v == 0 || v == 100 || (bottle && names == EffectNames::DiscardSlots)) continue;
		text += " " + std::string(name) + (v > 100 ? "+" + std::to_string(v - 100) : "-" + std::to_string(100 - v));
	}
	return text;
}

} // namespace orvel

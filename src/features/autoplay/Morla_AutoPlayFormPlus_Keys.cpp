// The plus auto-play settings window's keys: the checks of a dropped skill or item, the
// target choice a row gets, double and right clicks, and the option switches.
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSkill.h"
#include "features/autoplay/AutoPlayHost.h"
#include "features/autoplay/Morla_AutoPlayFormPlus.h"
#include "rules/SkillUseCheck.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

constexpr const char *kUnableItem = "Unable to set this item";

std::uint8_t PlusTargetKind(std::uint16_t id) { return FSkill != nullptr ? FSkill->GetSkillRecord(id).TargetKind : 0; }
std::uint8_t PlusByte29(std::uint16_t id) { return FSkill != nullptr ? FSkill->GetSkillRecord(id).Byte29 : 0; }

bool PlusItemHeals(std::uint16_t id)
{
	const rItemRec &rec = FItem->GetItemRecord(id);
	for (std::size_t k = 0; k < 2; ++k)
		if ((rec.EffectKind[k] == 25 || rec.EffectKind[k] == 26) && rec.EffectValue[k] > 100) return true;
	return false;
}

} // namespace

void TMorla_AutoPlayFormPlus::SetKeySkill(std::uint8_t Tag, std::uint32_t SkillId)
{
	if ((Tab != 1 && Tab != 2) || SkillId == 0) return;
	AutoPlayHost &host = AutoHost();
	std::uint32_t id = SkillId;
	if (Tab == 1 && !IsFreeBasicSkill(id)
	    && !(Player != nullptr && Player->EquipSkillLevel(0, static_cast<std::uint16_t>(id)) > 0)) {
		if (id >= 65501 && id <= 65513) id = 65535;
		if (!PlayerHasSkill(static_cast<std::uint16_t>(id))) id = 0;
		if (id == 65535 && Player != nullptr) id = SpecialSkillId(Player->BodyType, Player->NpcLookByte);
		if (id == 0) return host.Notice("Select player skill", 2000);
		if (id == 17011 || id == 17013 || id == 17018 || id == 17019)
			return host.Notice("Can't use on this target", 2000);
	}
	if (Tab == 2 && !IsFreeBasicSkill(id)) {
		bool found = false;
		for (std::size_t slot = 1; slot <= 10 && !found; ++slot)
			found = PartnerHasSkill(slot, static_cast<std::uint16_t>(id));
		if (!found) return host.Notice("Select partner skill", 2000);
	}
	const auto skill = static_cast<std::uint16_t>(id);
	const std::int32_t pic = UiPicIndex(SkillKeyPicture(skill, false));
	if (CheckKeyEntry(Tag, 2, skill, pic)) StoreKeyEntry(Tag, 2, skill, !ShowKey(Tag, 2, skill, pic, false));
	CheckModified();
}

void TMorla_AutoPlayFormPlus::SetUseItem(std::uint8_t Tag, std::uint32_t ItemId)
{
	if (ItemId == 0 || ItemId > 65535 || FItem == nullptr || FItem->IndexOfId(static_cast<std::uint16_t>(ItemId)) == 0)
		return;
	const auto id = static_cast<std::uint16_t>(ItemId);
	const std::int32_t pic = FItem->GetItemPicIndex(id);
	if (CheckKeyEntry(Tag, 1, id, pic)) StoreKeyEntry(Tag, 1, id, !ShowKey(Tag, 1, id, pic, false));
	CheckModified();
}

bool TMorla_AutoPlayFormPlus::CheckKeyEntry(std::uint8_t Tag, std::uint8_t Kind, std::uint16_t Id, std::int32_t Pic)
{
	if (Tag == 0 || Tag > 9 || Id == 0 || Pic == 0 || Pic == -1 || (Kind != 1 && Kind != 2)) return false;
	if (Kind == 1 && (FItem == nullptr || FItem->IndexOfId(Id) == 0)) return false;
	if (Kind == 2 && (FSkill == nullptr || FSkill->IndexOfId(Id) == 0)) return false;
	AutoPlayHost &host = AutoHost();
	const auto refuse = [&host](const char *text) { return host.Notice(text, 2000), false; };
	if (Kind == 1) {
		const std::uint8_t sub = FItem->GetItemSubKind(Id);
		if (Tag <= 2 || Tag == 9) return refuse(kUnableItem);
		if (Tag == 8) return sub == 118 ? true : refuse(kUnableItem);
		return sub == 118 || sub == 123 || PlusItemHeals(Id) ? true : refuse(kUnableItem);
	}
	const std::uint8_t target = PlusTargetKind(Id);
	if (Tag <= 2) return target == 0 || target == 2 || Id == 60021 ? true : refuse("Can't set non-attack skill");
	if (Tag == 8) return PlusByte29(Id) == 8 || Id == 60021 || target == 0 ? true : refuse(kUnableItem);
	return PlusByte29(Id) != 8 ? true : refuse(kUnableItem);
}

bool TMorla_AutoPlayFormPlus::StoreKeyEntry(std::uint8_t Tag, std::uint8_t Kind, std::uint16_t Id, bool Clear)
{
	AutoPlayPlusSet *r = Current();
	if (r == nullptr || Tag == 0 || Tag > 9) return false;
	if (Clear) {
		if (Tag <= 2) r->DefaultSkill[Tag - 1] = 0;
		if (Tag >= 3 && Tag <= 5) r->ProcSetSkill[Tag - 3] = 0;
		if (Tag >= 6 && Tag <= 8) {
			r->HealKind[Tag - 6] = 0;
			r->HealMethod[Tag - 6] = 0;
		}
		if (Tag == 9) r->EmFaintMethod = 0;
		return true;
	}
	const std::uint8_t target = Kind == 2 ? PlusTargetKind(Id) : 0;
	const bool playerTab = Tab == 1;
	if (Tag <= 2) {
		r->DefaultSkill[Tag - 1] = Id;
		return true;
	}
	if (Tag <= 5) {
		std::uint8_t &role = r->ProcSetRole[Tag - 3];
		if (Kind == 2 && target == 0)
			role = 1;
		else if (Kind == 2 && target == 3)
			role = playerTab ? 2 : 3;
		else if (Kind == 2 && target == 5)
			role = playerTab ? 3 : 2;
		else if (Kind == 1 || target == 1 || target == 2)
			role = role <= 1 ? 2 : role;
		r->ProcSetKind[Tag - 3] = Kind;
		r->ProcSetSkill[Tag - 3] = Id;
		return true;
	}
	if (Tag <= 8) {
		if (Kind != 1 && Kind != 2) return false;
		if (Kind == 2 && target == 5) r->HealRole[Tag - 6] = playerTab ? 3 : 2;
		r->HealKind[Tag - 6] = Kind;
		r->HealMethod[Tag - 6] = Id;
		return true;
	}
	r->EmFaintMethod = Id;
	if (target == 0)
		r->EmFaintRole = 1;
	else if (target >= 1 && target <= 3)
		r->EmFaintRole = 2;
	else if (target == 5)
		r->EmFaintRole = 3;
	return true;
}

bool TMorla_AutoPlayFormPlus::ShowKey(
    std::uint8_t Tag, std::uint8_t Kind, std::uint16_t Id, std::int32_t Pic, bool Empty)
{
	if (Tag == 0 || Tag > 9) return false;
	TMorla_MethodKey *key = Keys[Tag];
	std::int32_t x = 0, y = 0;
	if (Tag <= 2) {
		x = 162;
		y = 91 + 32 * (Tag - 1);
	} else if (Tag <= 5) {
		x = Id == 0 || Empty ? 106 : 114;
		y = 177 + 33 * (Tag - 3);
	} else if (Tag <= 7) {
		x = 187;
		y = 269 + 36 * (Tag - 6);
	} else if (Tag == 8) {
		x = 162;
		y = 410;
	} else {
		x = 92;
		y = 375;
	}
	if (Id == 0 || Empty) {
		key->Setup("", x, y, 30, 30);
		key->Empty();
		key->ContentKind = Kind;
		key->BasicAction = 0;
		return false;
	}
	if (Kind != 1 && Kind != 2) return false;
	const std::string hint = Kind == 1 ? ItemEffectHint(Id, EffectNames::Keys) : SkillKeyHint(Id, true);
	if (Kind == 1)
		key->Setup("", x - 1, y - 1, 32, 32);
	else
		key->Setup("", x, y, 30, 30, true, 0, 0, 30, 30);
	key->ContentKind = Kind;
	key->ItemId = Id;
	key->PicIndex = Pic;
	key->OnRightMouseUpTag = [this](std::int32_t t) { ClearKey(t); };
	key->SetHint(hint);
	if (Id == 10001) key->BasicAction = 1;
	if (Id == 60021) key->BasicAction = 2;
	if (Id == 60041) key->BasicAction = 3;
	return true;
}

void TMorla_AutoPlayFormPlus::KeyDblClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > 9) return;
	const auto tag = static_cast<std::uint8_t>(Tag);
	const std::uint8_t action = Keys[tag]->BasicAction;
	const std::uint16_t id = action == 1 ? 60021 : action == 2 ? 60041 : 10001;
	const char *text = action == 1 ? "Wait" : action == 2 ? "Run away" : "Basic Attack";
	ShowKey(tag, 2, id, UiPicIndex(SkillKeyPicture(id)), false);
	StoreKeyEntry(tag, 2, id, false);
	Keys[tag]->SetHint(text);
	Modified = true;
}

void TMorla_AutoPlayFormPlus::ClearKey(std::int32_t Tag)
{
	AutoPlayPlusSet *r = Current();
	if (Tag < 1 || Tag > 9 || r == nullptr) return;
	const auto tag = static_cast<std::size_t>(Tag);
	Keys[tag]->Empty();
	if (tag <= 2) r->DefaultSkill[tag - 1] = 0;
	if (tag >= 3 && tag <= 5) {
		r->ProcSetSkill[tag - 3] = 0;
		r->ProcSetRole[tag - 3] = 0;
	}
	if (tag >= 6 && tag <= 8) {
		r->HealKind[tag - 6] = 0;
		r->HealMethod[tag - 6] = 0;
	}
	if (tag == 9) {
		r->EmFaintMethod = 0;
		r->EmFaintRole = 0;
	}
	CheckModified();
}

void TMorla_AutoPlayFormPlus::OptionClick(std::int32_t Tag)
{
	AutoPlayPlusSet *r = Current();
	if (Tag < 1 || Tag > 6 || r == nullptr) return;
	const auto tag = static_cast<std::size_t>(Tag);
	r->Options[tag] = r->Options[tag] != 0 ? 0 : 1;
	if (tag == 3) r->Options[4] = r->Options[3];
	CheckModified();
}

void TMorla_AutoPlayFormPlus::SetCompareMode(std::uint8_t Mode)
{
	if (AutoPlayPlusSet *r = Current()) r->CompareMode = Mode;
}

} // namespace orvel

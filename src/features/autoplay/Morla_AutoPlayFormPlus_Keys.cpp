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

// Turns drops and clicks into changes of the working set chosen by Tab. A dropped skill or item
// passes CheckKeyEntry, is drawn by ShowKey and recorded by StoreKeyEntry, which also picks a
// target the entry can have. Double clicks cycle through the basic actions without that check. For
// the target popup, a row click records its place and SelectedSlot, and RoleChoiceClick uses
// SelectedSlot to find the row to change. Key tags start at 1 and array fields at 0, so tags 3 to
// 5 map to entries 0 to 2, and so do 6 to 8.
constexpr const char *kUnableItem = "Unable to set this item";

std::uint8_t PlusTargetKind(std::uint16_t id) { return FSkill != nullptr ? FSkill->GetSkillRecord(id).TargetKind : 0; }
std::uint8_t PlusByte29(std::uint16_t id) { return FSkill != nullptr ? FSkill->GetSkillRecord(id).Byte29 : 0; }

bool PlusItemHeals(std::uint16_t id)
{
	const rItemRec &rec = FItem->GetItemRecord(id);
	// One of the two effects is enough, and its value has to exceed 100: kind 25 with 100 fails,
	// with 101 it passes.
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
	// Free basic skills and skills with an equipped level above 0 skip this whole block, including
	// the refused ids at its end.
	if (Tab == 1 && !IsFreeBasicSkill(id)
	    && !(Player != nullptr && Player->EquipSkillLevel(0, static_cast<std::uint16_t>(id)) > 0)) {
		// Ids 65501 to 65513 share one entry: 65507 becomes 65535, ownership is tested with that,
		// and only then does the id for the player's body and look replace it. Swapping the last
		// two steps would test the wrong id.
		if (id >= 65501 && id <= 65513) id = 65535;
		if (!PlayerHasSkill(static_cast<std::uint16_t>(id))) id = 0;
		if (id == 65535 && Player != nullptr) id = SpecialSkillId(Player->BodyType, Player->NpcLookByte);
		if (id == 0) return host.Notice("Select player skill", 2000);
		if (id == 17011 || id == 17013 || id == 17018 || id == 17019)
			return host.Notice("Can't use on this target", 2000);
	}
	if (Tab == 2 && !IsFreeBasicSkill(id)) {
		// One partner slot of the ten having the skill is enough.
		bool found = false;
		for (std::size_t slot = 1; slot <= 10 && !found; ++slot)
			found = PartnerHasSkill(slot, static_cast<std::uint16_t>(id));
		if (!found) return host.Notice("Select partner skill", 2000);
	}
	const auto skill = static_cast<std::uint16_t>(id);
	const std::int32_t pic = UiPicIndex(SkillKeyPicture(skill, false));
	// ShowKey runs first, as an argument, and its result decides the Clear flag: a key that could
	// not be filled is stored as empty.
	if (CheckKeyEntry(Tag, 2, skill, pic)) StoreKeyEntry(Tag, 2, skill, !ShowKey(Tag, 2, skill, pic, false));
	CheckModified();
}

void TMorla_AutoPlayFormPlus::SetUseItem(std::uint8_t Tag, std::uint32_t ItemId)
{
	// The range test has to precede the narrowing below, where 65537 would turn into item 1.
	if (ItemId == 0 || ItemId > 65535 || FItem == nullptr || FItem->IndexOfId(static_cast<std::uint16_t>(ItemId)) == 0)
		return;
	const auto id = static_cast<std::uint16_t>(ItemId);
	const std::int32_t pic = FItem->GetItemPicIndex(id);
	if (CheckKeyEntry(Tag, 1, id, pic)) StoreKeyEntry(Tag, 1, id, !ShowKey(Tag, 1, id, pic, false));
	CheckModified();
}

bool TMorla_AutoPlayFormPlus::CheckKeyEntry(std::uint8_t Tag, std::uint8_t Kind, std::uint16_t Id, std::int32_t Pic)
{
	// Bad tags, missing pictures and ids absent from the tables are refused silently; the later
	// refusals show a notice.
	if (Tag == 0 || Tag > 9 || Id == 0 || Pic == 0 || Pic == -1 || (Kind != 1 && Kind != 2)) return false;
	if (Kind == 1 && (FItem == nullptr || FItem->IndexOfId(Id) == 0)) return false;
	if (Kind == 2 && (FSkill == nullptr || FSkill->IndexOfId(Id) == 0)) return false;
	AutoPlayHost &host = AutoHost();
	const auto refuse = [&host](const char *text) { return host.Notice(text, 2000), false; };
	if (Kind == 1) {
		const std::uint8_t sub = FItem->GetItemSubKind(Id);
		if (Tag <= 2 || Tag == 9) return refuse(kUnableItem);
		if (Tag == 8) return sub == 118 ? true : refuse(kUnableItem);
		// Keys 3 to 7 take sub kinds 118 and 123 and healing items, key 8 takes 118 alone, and
		// keys 1, 2 and 9 take no item.
		return sub == 118 || sub == 123 || PlusItemHeals(Id) ? true : refuse(kUnableItem);
	}
	const std::uint8_t target = PlusTargetKind(Id);
	if (Tag <= 2) return target == 0 || target == 2 || Id == 60021 ? true : refuse("Can't set non-attack skill");
	// Byte29 separates the rows: a skill with 8 there and target kind 1 is accepted by key 8 but
	// refused by keys 3 to 7 and 9.
	if (Tag == 8) return PlusByte29(Id) == 8 || Id == 60021 || target == 0 ? true : refuse(kUnableItem);
	return PlusByte29(Id) != 8 ? true : refuse(kUnableItem);
}

bool TMorla_AutoPlayFormPlus::StoreKeyEntry(std::uint8_t Tag, std::uint8_t Kind, std::uint16_t Id, bool Clear)
{
	AutoPlayPlusSet *r = Current();
	if (r == nullptr || Tag == 0 || Tag > 9) return false;
	// Clearing here leaves the row's target as it was; ClearKey resets it too.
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
		// The target follows the skill's target kind and agrees with PlusRoleRefused. Kind 0 gives
		// 1; kind 3 gives 2 on the player's tab and 3 on the partner's; kind 5 the reverse. Items
		// and kinds 1 and 2 keep a target of 2 or more and raise 0 or 1 to 2.
		std::uint8_t &role = r->ProcSetRole[Tag - 3];
		if (Kind == 2 && target == 0)
			role = 1;
		else if (Kind == 2 && target == 3)
			role = playerTab ? 2 : 3;
		else if (Kind == 2 && target == 5)
			role = playerTab ? 3 : 2;
		else if (Kind == 1 || target == 1 || target == 2)
			role = role <= 1 ? 2 : role;
		ShowRole(SlotRoleButtons[Tag - 2u], role, false);
		r->ProcSetKind[Tag - 3] = Kind;
		r->ProcSetSkill[Tag - 3] = Id;
		return true;
	}
	if (Tag <= 8) {
		if (Kind != 1 && Kind != 2) return false;
		// Other kinds leave the heal row's target alone.
		if (Kind == 2 && target == 5) {
			r->HealRole[Tag - 6] = playerTab ? 3 : 2;
			ShowRole(HealRoleButtons[Tag - 5u], r->HealRole[Tag - 6], true);
		}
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
	if (target <= 3 || target == 5) ShowRole(SlotRoleButtons[4], r->EmFaintRole, false);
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
		// A filled process key sits 8 pixels further right than an empty one.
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
	// The row's target button shows with a filled key and hides with an emptied one.
	TJarvo_FixedButton *role = Tag >= 3 && Tag <= 5 ? SlotRoleButtons[Tag - 2u] : Tag == 9 ? SlotRoleButtons[4] : nullptr;
	if (Id == 0 || Empty) {
		key->Setup("", x, y, 30, 30);
		key->Empty();
		key->ContentKind = Kind;
		key->BasicAction = 0;
		if (role != nullptr) role->Visible = false;
		return false;
	}
	if (Kind != 1 && Kind != 2) return false;
	const std::string hint = Kind == 1 ? ItemEffectHint(Id, EffectNames::Keys) : SkillKeyHint(Id, true);
	// An item picture is 32 by 32 and starts one pixel up and left, so it stays centred on the 30
	// by 30 place: key 6 moves from 187, 269 to 186, 268.
	if (Kind == 1)
		key->Setup("", x - 1, y - 1, 32, 32);
	else
		key->Setup("", x, y, 30, 30, true, 0, 0, 30, 30);
	key->ContentKind = Kind;
	key->ItemId = Id;
	key->PicIndex = Pic;
	key->OnRightMouseUpTag = [this](std::int32_t t) { ClearKey(t); };
	key->SetHint(hint);
	if (role != nullptr) role->Visible = true;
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
	// The cycle runs from 10001 to 60021 to 60041 and back to 10001. A key with action 0 starts at
	// 10001; ShowKey then sets action 1, so the next double click gives 60021.
	const std::uint16_t id = action == 1 ? 60021 : action == 2 ? 60041 : 10001;
	const char *text = action == 1 ? "Wait" : action == 2 ? "Run away" : "Basic Attack";
	ShowKey(tag, 2, id, action == 1 ? pics_.Basic60021 : action == 2 ? pics_.Basic60041 : pics_.Basic10001, false);
	StoreKeyEntry(tag, 2, id, false);
	// Has to follow ShowKey, which sets a hint of its own.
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
		SlotRoleButtons[tag - 2]->Visible = false;
		r->ProcSetSkill[tag - 3] = 0;
		// With the target at 0, the next item dropped on this row gets target 2.
		r->ProcSetRole[tag - 3] = 0;
	}
	if (tag >= 6 && tag <= 8) {
		r->HealKind[tag - 6] = 0;
		r->HealMethod[tag - 6] = 0;
	}
	if (tag == 9) {
		SlotRoleButtons[4]->Visible = false;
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
	// Options[0] is not updated here; Apply derives it from these switches.
	r->Options[tag] = r->Options[tag] != 0 ? 0 : 1;
	ShowCheck(OptionButtons[tag], r->Options[tag] != 0);
	// The third switch carries the fourth, whose button never shows.
	if (tag == 3) {
		r->Options[4] = r->Options[3];
		ShowCheck(OptionButtons[4], r->Options[4] != 0);
	}
	CheckModified();
}

void TMorla_AutoPlayFormPlus::CompareMouseDown()
{
	// A mode other than 1 turns into 1. No CheckModified follows, as its comparison leaves this
	// field out.
	if (const AutoPlayPlusSet *r = Current()) SetCompareMode(r->CompareMode == 1 ? 2 : 1);
}

void TMorla_AutoPlayFormPlus::SetCompareMode(std::uint8_t Mode)
{
	CompareButton->PicName = Mode == 1 ? "Btn_Smaller" : "Btn_Surpass";
	CompareButton->PicIndex = Mode == 1 ? pics_.Smaller : pics_.Surpass;
	if (AutoPlayPlusSet *r = Current()) r->CompareMode = Mode;
}

// ---- The target popup.

void TMorla_AutoPlayFormPlus::SlotRoleClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > 4) return;
	const TJarvo_FixedButton *b = SlotRoleButtons[static_cast<std::size_t>(Tag)];
	// The button's place is the origin for the choices, the frame and the pointer test, so it is
	// taken before the popup opens.
	PopupX = b->Left;
	PopupY = b->Top;
	if (PopupOpen)
		CloseRolePopup(1);
	else
		OpenRolePopup(1);
	SelectedSlot = Tag;
}

void TMorla_AutoPlayFormPlus::HealRoleClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > 3) return;
	const TJarvo_FixedButton *b = HealRoleButtons[static_cast<std::size_t>(Tag)];
	PopupX = b->Left;
	PopupY = b->Top;
	if (!PopupOpen) {
		// The popup of the second row would cover the first row's button.
		if (Tag == 2) HealRoleButtons[1]->Visible = false;
		OpenRolePopup(2);
	} else {
		CloseRolePopup(2);
	}
	// Adding 10 keeps the heal rows apart from rows 1 to 4.
	SelectedSlot = Tag + 10;
}

void TMorla_AutoPlayFormPlus::OpenRolePopup(std::uint8_t Group)
{
	PopupOpen = true;
	PopupGroup = Group;
	for (std::size_t i = 1; i <= 3; ++i) {
		const auto row = static_cast<std::int32_t>(i - 1);
		if (Group == 1) {
			// Choices stand 20 pixels apart: with PopupY at 200 they start at 160, 180 and 200.
			ChoiceButtons[i]->SetPosition(PopupX + 46, PopupY - 40 + 20 * row);
			ChoiceButtons[i]->Visible = true;
		} else if (Group == 2) {
			ChoiceButtons[i + 3]->SetPosition(PopupX, PopupY - 63 + 20 * row);
			ChoiceButtons[i + 3]->Visible = true;
		}
	}
}

void TMorla_AutoPlayFormPlus::CloseRolePopup(std::uint8_t Group)
{
	PopupOpen = false;
	// Group 0 hides both groups. SelectedSlot is left alone, because RoleChoiceClick closes the
	// popup before it reads the row.
	for (std::size_t i = 1; i <= 6; ++i)
		if (Group == 0 || (Group == 1 && i <= 3) || (Group == 2 && i >= 4)) ChoiceButtons[i]->Visible = false;
	if (Group == 0 || Group == 2) HealRoleButtons[1]->Visible = true;
}

bool TMorla_AutoPlayFormPlus::TrackRolePopup(std::int32_t X, std::int32_t Y)
{
	if (PopupGroup != 1 && PopupGroup != 2) return true;
	const TPoint at = GetScreenPos();
	const auto inside = [X, Y](std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) {
		return X >= l && X < l + w && Y >= t && Y < t + h;
	};
	// The choice area touches or overlaps the 43 by 20 row button, so the pointer can cross
	// without closing the popup. In group 1 the button covers x offsets 0 to 42 and the choices 43
	// to 91.
	const bool onChoices = PopupGroup == 1 ? inside(at.X + PopupX + 43, at.Y + PopupY - 43, 49, 66)
	                                       : inside(at.X + PopupX, at.Y + PopupY - 63, 49, 66);
	if (onChoices || inside(at.X + PopupX, at.Y + PopupY, 43, 20)) return true;
	CloseRolePopup(0);
	return false;
}

namespace {

// Whether a target choice is refused for a row holding a skill of this target kind; the
// faint row refuses a kind-3 skill's partner choice on both tabs.
bool PlusRoleRefused(std::uint8_t target, std::int32_t choice, bool playerTab, bool faintRow)
{
	switch (target) {
	case 0: return choice != 1;
	case 1: return choice == 1;
	// On the partner's tab a kind 3 skill takes only choice 3 in a process row and only choice 2
	// in the faint row.
	case 3: return choice != (playerTab || faintRow ? 2 : 3);
	case 5: return choice != (playerTab ? 3 : 2);
	default: return false;
	}
}

} // namespace

void TMorla_AutoPlayFormPlus::RoleChoiceClick(std::int32_t Choice)
{
	// Closing comes first, so a refused choice closes the popup as well.
	CloseRolePopup(0);
	AutoPlayPlusSet *r = Current();
	if (r == nullptr) return;
	const bool playerTab = Tab == 1;
	const auto refuse = [] { AutoHost().Notice("Can't use on this target", 2000); };
	TJarvo_FixedButton *button = nullptr;
	if (SelectedSlot >= 1 && SelectedSlot <= 3) {
		const auto k = static_cast<std::size_t>(SelectedSlot - 1);
		// An item row refuses choice 1 and nothing else.
		const bool refused = r->ProcSetKind[k] == 1
		    ? Choice == 1
		    : PlusRoleRefused(PlusTargetKind(static_cast<std::uint16_t>(r->ProcSetSkill[k])), Choice, playerTab, false);
		if (refused) return refuse();
		r->ProcSetRole[k] = static_cast<std::uint8_t>(Choice);
		button = SlotRoleButtons[k + 1];
	} else if (SelectedSlot == 4) {
		if (PlusRoleRefused(PlusTargetKind(static_cast<std::uint16_t>(r->EmFaintMethod)), Choice, playerTab, true))
			return refuse();
		r->EmFaintRole = static_cast<std::uint8_t>(Choice);
		button = SlotRoleButtons[4];
	} else if (SelectedSlot >= 11 && SelectedSlot <= 13) {
		const auto k = static_cast<std::size_t>(SelectedSlot - 11);
		// An empty heal row or one with an item takes the choice untested. For skills, kind 5
		// refuses 2 on the player's tab and 3 on the partner's, while kind 4 and kinds above 5
		// change nothing and show no notice.
		if (r->HealMethod[k] != 0 && r->HealKind[k] != 1) {
			const std::uint8_t target = PlusTargetKind(static_cast<std::uint16_t>(r->HealMethod[k]));
			if (target == 5 && Choice == (playerTab ? 2 : 3)) return refuse();
			if (target > 3 && target != 5) return;
		}
		r->HealRole[k] = static_cast<std::uint32_t>(Choice);
		button = HealRoleButtons[k + 1];
	} else {
		return;
	}
	// Rows above 4 are heal rows, which accept pictures 2 to 4 instead of 1 to 3. SelectedSlot 12,
	// for example, changes HealRole[1] and the second heal button.
	ShowRole(button, static_cast<std::uint32_t>(Choice), SelectedSlot > 4);
	CheckModified();
}

} // namespace orvel

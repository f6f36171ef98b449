// The auto-play settings window's keys: the checks of a dropped skill or item, the hint
// and storing of an entry, double clicks through the basic actions, right clicks and the
// target-role popup of the action rows.
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSkill.h"
#include "features/autoplay/AutoPlayHost.h"
#include "features/autoplay/AutoSlgPlayForm.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Turns drops and clicks on the keys into entries of the current page's working record. A dropped
// skill first passes CheckSkillSide, then the check of its list; ShowKey then updates the key,
// StoreEntry the record, and CompareWithPlayer the Dirty flag. Double clicks skip the checks,
// because they set only the three built-in basic actions. The role popup changes ActionRole of the
// row remembered in RolePopupRow. Nothing here writes to the player's records.
constexpr const char *kSlgUnable = "Unable to set this item";

void SlgNotice(const char *text) { AutoHost().Notice(text, 2000); }
// Without a skill table this gives 0, which is also a real target kind, so the entry checks ask
// SlgSkillKnown first.
std::uint8_t SlgTarget(std::uint16_t id) { return FSkill != nullptr ? FSkill->GetSkillRecord(id).TargetKind : 0; }
std::uint8_t SlgKindByte(std::uint16_t id) { return FSkill != nullptr ? FSkill->GetSkillRecord(id).Byte29 : 0; }
bool SlgSkillKnown(std::uint16_t id) { return FSkill != nullptr && FSkill->IndexOfId(id) != 0; }

} // namespace

void RefuseAutoPlayItem() { SlgNotice(kSlgUnable); }

// Page 0 needs a skill of the player, a partner page one of that partner; the free basic skills
// pass on both. Id 0 fails without a notice.
bool TAutoSlgPlayForm::CheckSkillSide(std::uint16_t SkillId)
{
	if (SkillId == 0) return false;
	if (Page == 0) {
		if (!IsFreeBasicSkill(SkillId) && !PlayerHasSkill(SkillId)) return SlgNotice("Select player skill"), false;
		return true;
	}
	if (IsFreeBasicSkill(SkillId)) return true;
	const std::uint8_t slot = Player != nullptr ? Player->PartnerSlotByNo(Page) : 0;
	if (!PartnerHasSkill(slot, SkillId)) return SlgNotice("Select partner skill"), false;
	return true;
}

bool TAutoSlgPlayForm::CheckAttackEntry(std::int32_t Row, std::uint8_t Kind, std::int32_t Pic, std::uint16_t Id)
{
	if (Row == 0 || Id == 0 || Pic == 0 || Pic == -1 || !SlgSkillKnown(Id)) return false;
	if (Kind != 2) return SlgNotice(kSlgUnable), false;
	const std::uint8_t target = SlgTarget(Id);
	// Target kinds 0 and 2 pass; 60021, the "Wait" action, passes whatever its target kind is.
	if (target != 0 && target != 2 && Id != 60021) return SlgNotice("Can't set non-attack skill"), false;
	return true;
}

bool TAutoSlgPlayForm::CheckActionEntry(std::int32_t Row, std::uint8_t Kind, std::int32_t Pic, std::uint16_t Id)
{
	(void)Kind;
	if (Row == 0 || Id == 0 || Pic == 0 || Pic == -1 || !SlgSkillKnown(Id)) return false;
	// Kind byte 8 is refused here and on recovery rows 1 and 2, while recovery row 3 accepts it.
	if (SlgKindByte(Id) == 8) return SlgNotice(kSlgUnable), false;
	return true;
}

bool TAutoSlgPlayForm::CheckRecoverEntry(std::int32_t Row, std::uint8_t Kind, std::int32_t Pic, std::uint16_t Id)
{
	if (Row < 1 || Row > 3 || Id == 0 || Pic == 0 || Pic == -1) return false;
	TMorla_MethodKey *key = RecoverKeys[static_cast<std::size_t>(Row)];
	const std::int32_t x = Row < 3 ? 219 : 159, y = Row < 3 ? 369 + 33 * (Row - 1) : 435;
	// An item's key sits two pixels further left and up than a skill's: in row 1, 217, 367 instead
	// of 219, 369. The base position must match the one in the constructor.
	if (Kind == 1)
		key->Setup("", x - 2, y - 2, 30, 30);
	else
		key->Setup("", x, y, 30, 30);
	if (Kind == 1) {
		if (FItem == nullptr || FItem->IndexOfId(Id) == 0) return false;
		const rItemRec &rec = FItem->GetItemRecord(Id);
		// Sub-kind 'v' and row 3 belong together: row 3 takes no other item, and rows 1 and 2 turn
		// it away.
		if (Row == 3) return rec.SubKind == 'v' ? true : (SlgNotice(kSlgUnable), false);
		if (rec.SubKind == 'v') return false;
		if (FItem->GetMagicBottleKind(Id) != 0) return SlgNotice("Can't be used in battle"), false;
		if (rec.SubKind == '{') return true;
		// One of the two effects is enough, but it must be of kind 25 or 26 and above 100: a value
		// of 100 fails, 101 passes.
		for (std::size_t k = 0; k < 2; ++k)
			if ((rec.EffectKind[k] == 25 || rec.EffectKind[k] == 26) && rec.EffectValue[k] > 100) return true;
		return false;
	}
	if (!SlgSkillKnown(Id)) return false;
	if (Row == 3) {
		// For skills, row 3 takes kind byte 8, the "Wait" action or target kind 0; one of the
		// three is enough.
		if (SlgKindByte(Id) == 8 || Id == 60021 || SlgTarget(Id) == 0) return true;
		return SlgNotice(kSlgUnable), false;
	}
	if (SlgKindByte(Id) == 8) return SlgNotice(kSlgUnable), false;
	return true;
}

// Changes only the key, never the record, so RefreshPage can use it to show stored entries. The
// result tells whether the key now holds something; the setters pass its negation to StoreEntry as
// the clear flag.
bool TAutoSlgPlayForm::ShowKey(
    TMorla_MethodKey *key, std::uint8_t kind, std::uint16_t id, std::int32_t pic, std::uint8_t list)
{
	const bool shown = id != 0 && (kind == 1 || kind == 2);
	key->ContentKind = kind;
	if (!shown) {
		key->ItemId = 0;
		key->PicIndex = -1;
		key->SetHint("");
		// An empty key loses its right-click handler, so there is nothing to clear twice.
		key->OnRightMouseUpTag = nullptr;
		key->BasicAction = 0;
		return false;
	}
	key->ItemId = id;
	key->PicIndex = pic;
	key->SetHint(kind == 1 ? ItemEffectHint(id, EffectNames::Keys) : SkillKeyHint(id, false));
	key->OnRightMouseUpTag = [this, list](std::int32_t row) { KeyRightClick(list, row); };
	// BasicAction remembers which basic action the key shows; KeyDblClick reads it to find the
	// next one.
	if (id == 10001) key->BasicAction = 1;
	if (id == 60021) key->BasicAction = 2;
	if (id == 60041) key->BasicAction = 3;
	return true;
}

// The record mixes two index bases: AttackSkill and ActionSkill count rows from 1, while
// ActionRole, ActionKind and the Recover arrays count from 0, hence r beside r - 1.
void TAutoSlgPlayForm::StoreEntry(std::uint8_t list, std::int32_t row, std::uint8_t kind, bool clear, std::uint16_t id)
{
	AutoPlaySet *set = PageSet();
	if (set == nullptr || id == 0 || row < 1 || row > 3) return;
	const auto r = static_cast<std::size_t>(row);
	const std::uint8_t target = kind == 2 ? SlgTarget(id) : 0;
	if (list == 1) {
		if (row <= 2) set->AttackSkill[r] = clear ? 0 : id;
		return;
	}
	if (list == 2) {
		if (clear) return void(set->ActionSkill[r] = 0);
		// The stored role is moved to one that suits the new skill. Target kind 0 forces role 1;
		// kinds 1 and 2 raise a role below 2 to 2 but keep a 3. Kinds 3 and 5 depend on the page:
		// kind 3 gives 2 for the player and 3 for a partner, kind 5 the reverse.
		std::uint8_t &role = set->ActionRole[r - 1];
		if (kind == 2) {
			if (target == 0) role = 1;
			if ((target == 1 || target == 2) && role < 2) role = 2;
			if (target == 3) role = Page == 0 ? 2 : 3;
			if (target == 5) role = Page == 0 ? 3 : 2;
		}
		set->ActionKind[r - 1] = kind;
		set->ActionSkill[r] = id;
		return;
	}
	if (clear) {
		set->RecoverId[r - 1] = 0;
		set->RecoverKind[r - 1] = 0;
		return;
	}
	if (kind != 1 && kind != 2) return;
	if (kind == 2 && target == 5) set->RecoverRole[r - 1] = Page == 0 ? 3 : 2;
	set->RecoverId[r - 1] = id;
	set->RecoverKind[r - 1] = kind;
}

// The row is tested before it indexes the keys. A skill refused by the entry check leaves the
// stored entry as it was.
void TAutoSlgPlayForm::SetAttackSkill(std::int32_t Row, std::uint16_t SkillId)
{
	if (Row < 1 || Row > 2 || !CheckSkillSide(SkillId)) return;
	const std::int32_t pic = UiPicIndex(SkillKeyPicture(SkillId));
	if (CheckAttackEntry(Row, 2, pic, SkillId))
		StoreEntry(1, Row, 2, !ShowKey(AttackKeys[static_cast<std::size_t>(Row)], 2, SkillId, pic, 1), SkillId);
	CompareWithPlayer();
}

void TAutoSlgPlayForm::SetActionSkill(std::int32_t Row, std::uint16_t SkillId)
{
	if (Row < 1 || Row > 3 || !CheckSkillSide(SkillId)) return;
	const std::int32_t pic = UiPicIndex(SkillKeyPicture(SkillId));
	if (CheckActionEntry(Row, 2, pic, SkillId))
		StoreEntry(2, Row, 2, !ShowKey(ActionKeys[static_cast<std::size_t>(Row)], 2, SkillId, pic, 2), SkillId);
	CompareWithPlayer();
}

void TAutoSlgPlayForm::SetBattleUseSkill(std::int32_t Row, std::uint16_t SkillId)
{
	if (Row < 1 || Row > 3 || !CheckSkillSide(SkillId)) return;
	const std::int32_t pic = UiPicIndex(SkillKeyPicture(SkillId));
	if (CheckRecoverEntry(Row, 2, pic, SkillId))
		StoreEntry(3, Row, 2, !ShowKey(RecoverKeys[static_cast<std::size_t>(Row)], 2, SkillId, pic, 3), SkillId);
	CompareWithPlayer();
}

void TAutoSlgPlayForm::SetBattleUseItem(std::int32_t Row, std::uint16_t ItemId)
{
	// Items skip CheckSkillSide, so the same item is accepted on the player's page and on a
	// partner's.
	if (Row < 1 || Row > 3 || ItemId == 0 || FItem == nullptr || FItem->IndexOfId(ItemId) == 0) return;
	const std::int32_t pic = FItem->GetItemPicIndex(ItemId);
	if (CheckRecoverEntry(Row, 1, pic, ItemId))
		StoreEntry(3, Row, 1, !ShowKey(RecoverKeys[static_cast<std::size_t>(Row)], 1, ItemId, pic, 3), ItemId);
	CompareWithPlayer();
}

void TAutoSlgPlayForm::KeyDblClick(std::uint8_t List, std::int32_t Row)
{
	TMorla_MethodKey *key = nullptr;
	if (List == 1 && Row >= 1 && Row <= 2) key = AttackKeys[static_cast<std::size_t>(Row)];
	if (List == 2 && Row >= 1 && Row <= 3) key = ActionKeys[static_cast<std::size_t>(Row)];
	if (List == 3 && Row >= 1 && Row <= 3) key = RecoverKeys[static_cast<std::size_t>(Row)];
	if (key == nullptr) return;
	// Goes round the basic actions: an empty key gets 10001, then 60021, then 60041, then 10001
	// again.
	const std::uint16_t id = key->BasicAction == 1 ? 60021 : key->BasicAction == 2 ? 60041 : 10001;
	ShowKey(key, 2, id, UiPicIndex(SkillKeyPicture(id)), List);
	StoreEntry(List, Row, 2, false, id);
	// Must follow ShowKey, which has just set the ordinary skill hint that this short name
	// replaces.
	key->SetHint(id == 10001 ? "Basic Attack" : id == 60021 ? "Wait" : "Run away");
	Dirty = true;
}

// Empties the key even when the page has no record; the record is then zeroed to match, or the
// next RefreshPage would bring the entry back.
void TAutoSlgPlayForm::KeyRightClick(std::uint8_t List, std::int32_t Row)
{
	AutoPlaySet *set = PageSet();
	TMorla_MethodKey *key = nullptr;
	if (List == 1 && Row >= 1 && Row <= 2) key = AttackKeys[static_cast<std::size_t>(Row)];
	if (List == 2 && Row >= 1 && Row <= 3) key = ActionKeys[static_cast<std::size_t>(Row)];
	if (List == 3 && Row >= 1 && Row <= 3) key = RecoverKeys[static_cast<std::size_t>(Row)];
	if (key == nullptr) return;
	key->Empty();
	if (set != nullptr) {
		const auto r = static_cast<std::size_t>(Row);
		if (List == 1) set->AttackSkill[r] = 0;
		if (List == 2) set->ActionSkill[r] = 0;
		if (List == 3) {
			set->RecoverId[r - 1] = 0;
			set->RecoverKind[r - 1] = 0;
		}
	}
	CompareWithPlayer();
}

void TAutoSlgPlayForm::RoleButtonClick(std::int32_t Row)
{
	if (Row < 1 || Row > 3) return;
	TJarvo_FixedButton *b = RoleButtons[static_cast<std::size_t>(Row)];
	RolePopupX = b->Left;
	RolePopupY = b->Top;
	RolePopupOpen = RolePopupOpen != 0 ? 0 : 1;
	for (std::size_t i = 1; i <= 3; ++i) {
		// The choices form a column right of the row button, starting 24 above it: for row 1 at
		// 166, 188 they stand at x 233 and y 164, 189 and 214.
		RoleChoices[i]->SetPosition(RolePopupX + 67, RolePopupY + 25 * static_cast<std::int32_t>(i - 1) - 24);
		RoleChoices[i]->Visible = RolePopupOpen != 0;
	}
	RolePopupRow = static_cast<std::uint8_t>(Row);
}

// Applies the same target rules as StoreEntry, but refuses a wrong role instead of correcting it.
// Target kind 2 has no rule here, so all three roles pass. After a refusal the popup stays open
// for another choice.
void TAutoSlgPlayForm::RoleChoiceClick(std::int32_t Role)
{
	AutoPlaySet *set = PageSet();
	if (set == nullptr || Role < 1 || Role > 3 || RolePopupRow < 1 || RolePopupRow > 3) return;
	const std::size_t row = RolePopupRow;
	bool allowed = true;
	// Entries of kind 1 have no skill target to look up; they take roles 2 and 3.
	if (set->ActionKind[row - 1] == 1) {
		allowed = Role != 1;
	} else {
		const std::uint8_t target = SlgTarget(set->ActionSkill[row]);
		if (target == 0) allowed = Role == 1;
		if (target == 1) allowed = Role == 2 || Role == 3;
		if (target == 3) allowed = Role == (Page == 0 ? 2 : 3);
		if (target == 5) allowed = Role == (Page == 0 ? 3 : 2);
	}
	if (!allowed) return SlgNotice("Can't use on this target");
	set->ActionRole[row - 1] = static_cast<std::uint8_t>(Role);
	CloseRolePopup();
	CompareWithPlayer();
}

void TAutoSlgPlayForm::CloseRolePopup()
{
	RolePopupOpen = 0;
	for (std::size_t i = 1; i <= 3; ++i)
		RoleChoices[i]->Visible = false;
}

// Draw calls this while the popup is open, so moving the pointer away closes it without a click.
// The popup's position is relative to the window, so the window's screen position is added before
// comparing.
bool TAutoSlgPlayForm::TrackRolePopup(std::int32_t X, std::int32_t Y)
{
	if (RolePopupOpen == 0) return false;
	const TPoint at = GetScreenPos();
	const auto inside = [X, Y](std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) {
		// Left and top edges count as inside, right and bottom ones do not: a width of 67 from 0
		// covers 0 to 66.
		return X >= l && X < l + w && Y >= t && Y < t + h;
	};
	// The choices' column beside the row button, from a little above its top.
	if (inside(at.X + RolePopupX + 67, at.Y + RolePopupY - 26, 67, 75)
	    || inside(at.X + RolePopupX, at.Y + RolePopupY, 67, 25))
		return true;
	CloseRolePopup();
	return false;
}

} // namespace orvel

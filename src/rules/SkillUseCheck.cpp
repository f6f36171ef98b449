// The skill-use check and its skill rules (player state and game rules).
#include "rules/SkillUseCheck.h"

#include <array>

#include "data/DataTables.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"

namespace orvel {

namespace {

// Decides whether a character may use a skill now, and may replace the requested id with the basic
// attack that fits its weapon or form. CheckSkillUse first tests motion and skill table, then
// hands players and partners to their own branch, and ends with the energy, SP and battle state
// checks. The branches share a Check, which refers to the caller's skill id, so a refusal sets
// that id to 0 and keeps the reason. The tables and the objects behind Links() may be absent,
// which is why they are tested before use.
constexpr std::uint16_t kPlaceholder = 65535;

// One row ties a partner to a skill and the two items that go with it. A second item of 0 means
// there is only one, so lookups must not let an empty hand match it.
struct PartnerWeapons {
	std::uint16_t npc, skill, first, second;
};
constexpr PartnerWeapons kPartnerWeapons[] = { { 40519, 21102, 20059, 20061 }, { 40520, 21106, 10064, 10069 },
	{ 40522, 21110, 14076, 14080 }, { 40525, 21114, 12045, 12047 }, { 40527, 21118, 12046, 12048 },
	{ 40529, 21122, 15057, 15058 }, { 40530, 21126, 11080, 11083 }, { 40531, 21130, 11081, 11084 },
	{ 40532, 21134, 20062, 20063 }, { 40534, 21141, 20064, 0 }, { 40535, 21145, 10070, 0 } };

bool IsSpecialPartner(std::int32_t npcId)
{
	for (const PartnerWeapons &p : kPartnerWeapons)
		if (p.npc == npcId) return true;
	return false;
}

// Index 0 is the table's answer for an unknown id.
bool SkillKnown(std::uint16_t id) { return FSkill && FSkill->IndexOfId(id) != 0; }

const rSkillRec &SkillOf(std::uint16_t id)
{
	static const rSkillRec blank;
	return FSkill ? FSkill->GetSkillRecord(id) : blank;
}

const rNpcRec *NpcIn(std::int32_t id)
{
	// The range is tested before the cast to 16 bits, since an id of 65537 would otherwise wrap to
	// 1 and find another record.
	if (!FNpc || id <= 0 || id > 0xFFFF || FNpc->IndexOfId(static_cast<std::uint16_t>(id)) == 0) return nullptr;
	return &FNpc->GetNpcRecord(static_cast<std::uint16_t>(id));
}

int MotionIndexOfSkill(std::uint16_t skillId)
{
	const SkillMotionData *motions = Links().motions;
	return motions ? motions->MotionIndexOf(SkillOf(skillId).MotionNo) : 0;
}

// The weapon a character holds, with its record when the item table knows it.
struct Weapon {
	std::uint16_t id = 0;
	const rItemRec *record = nullptr;
	// An empty hand is valid. An item id without a record, or with a Kind other than 3 and 15, is
	// not, and both branches refuse the skill for it.
	bool Valid() const { return id == 0 || (record && (record->Kind == 3 || record->Kind == 15)); }
	// The class the weapon-group test reads: 0 without a weapon or for grade 0.
	std::uint8_t TestedClass() const { return id == 0 || !record || record->Grade == 0 ? 0 : record->Class; }
};

Weapon WeaponOf(std::uint16_t id)
{
	Weapon w;
	w.id = id;
	if (id != 0 && FItem && FItem->IndexOfId(id) != 0) w.record = &FItem->GetItemRecord(id);
	return w;
}

// Picks the class for the basic attack. Unlike TestedClass it passes the record's class through
// WeaponClassOfItem, so the two can differ for one item.
std::uint8_t AttackClass(const Weapon &w)
{
	return w.id == 0 || !w.record || w.record->Grade == 0 ? 0 : WeaponClassOfItem(w.id, w.record->Class);
}

std::uint16_t AttackFormSkill(std::uint8_t form, std::uint16_t keep)
{
	if (form == 0) return 10023;
	if (form == 1 || form == 2) return 10010;
	return keep;
}

// The state of one check. skill is a reference, so both a replacement and a refusal reach the
// caller at once. stopped tells CheckSkillUse to skip the final checks.
struct Check {
	std::uint16_t &skill;
	std::uint8_t result = 0;
	bool stopped = false;
	void Refuse(SkillUse code)
	{
		skill = 0;
		result = static_cast<std::uint8_t>(code);
		stopped = true;
	}
};

void PlayerBranch(const RuleHuman &c, Check &k)
{
	const RulePlayer *player = Links().player;
	const std::int32_t str = c.GetAttr(attr::Str), in = c.GetAttr(attr::Int);
	// The lead must be at least 100: with 50 INT, 149 STR is refused and 150 passes.
	if ((k.skill == 12412 || k.skill == 13412) && str < in + 100) return k.Refuse(SkillUse::StrBelowInt);
	if ((k.skill == 12712 || k.skill == 13710) && in < str + 100) return k.Refuse(SkillUse::IntBelowStr);
	const Weapon weapon = WeaponOf(c.DrawFormTest() ? c.LookItemId(3) : c.EquipItemId(5));
	if (!weapon.Valid()) return k.Refuse(SkillUse::CannotUse);
	// A skill granted by equipment needs no learning and no matching weapon, so the rest of the
	// branch is skipped. Energy and SP are still tested in FinalChecks.
	if (player && player->EquipSkillLevel(0, k.skill) != 0) return;
	const rSkillRec &skill = SkillOf(k.skill);
	// Class 0 marks the basic attack, whose id is replaced here. A transformed player takes the
	// form's FixedSkill first, then a choice by Byte89; with other Byte89 values the id stays as
	// it came.
	if (skill.Class == 0) {
		if (c.TransformNpcId() != 0) {
			const rNpcRec *npc = NpcIn(c.TransformNpcId());
			if (!npc) return k.Refuse(SkillUse::CannotUse);
			if (npc->FixedSkill != 0)
				k.skill = npc->FixedSkill;
			else if (npc->Byte89 == 0 || npc->Byte89 == 2)
				k.skill = DefaultAttackSkill(AttackClass(weapon), 1, 0, 0);
			else if (npc->Byte89 == 1)
				k.skill = AttackFormSkill(npc->AttackForm, k.skill);
		} else {
			k.skill = DefaultAttackSkill(AttackClass(weapon), 0, 0, 0);
		}
		return;
	}
	if (c.TransformNpcId() != 0) return k.Refuse(SkillUse::CannotUse);
	if (!player || player->SkillLevelOfNo(skill.Key) == 0) return k.Refuse(SkillUse::CannotUse);
	int motion = MotionIndexOfSkill(k.skill);
	// The placeholder id stands for a skill that depends on body and look, so the motion to test
	// comes from the derived id. Body 3 with look 0 gives code 6, which wants item 21002 in look
	// slot 2 and uses skill 65506.
	if (k.skill == kPlaceholder) {
		const int code = SpecialSkillCode(player->BodyType(), player->LookByte());
		if (player->LookItemId(2) != SpecialSkillTableWord(code, 3)) return k.Refuse(SkillUse::CannotUse);
		motion = MotionIndexOfSkill(SpecialSkillId(player->BodyType(), player->LookByte()));
	}
	if (!MotionAllowsWeaponClass(weapon.TestedClass(), motion)) return k.Refuse(SkillUse::WrongWeapon);
}

void PartnerBranch(const RuleHuman &c, Check &k)
{
	const RulePlayer *player = Links().player;
	const rNpcRec *npc = NpcIn(c.NpcId());
	if (!npc) return k.Refuse(SkillUse::CannotUse);
	const int p = c.Kind() == 4 ? (player ? player->CurrentPartner() : 0) : c.PartnerNumber();
	// Number 0 stands for the player, so the weapon and the skill enables are then read from the
	// player object.
	const RuleHuman *partner = !player ? nullptr : p == 0 ? player : player->Partner(p);
	std::uint16_t weaponId = 0;
	if (partner && c.DrawFormTest()) {
		weaponId = partner->LookItemId(3);
	} else if (partner) {
		weaponId = partner->EquipItemId(5);
		const std::uint16_t look3 = partner->LookItemId(3);
		// With nothing in equipment slot 5, the item in look slot 3 counts as the weapon, but only
		// for the listed pairs of partner and item. Otherwise the partner is treated as unarmed.
		if (weaponId == 0 && c.NpcId() == 12061 && look3 == 20058) weaponId = look3;
		if (weaponId == 0 && IsPartnerWeaponPair(c.NpcId(), look3)) weaponId = look3;
	}
	const Weapon weapon = WeaponOf(weaponId);
	if (!weapon.Valid()) return k.Refuse(SkillUse::CannotUse);
	const std::uint8_t attack = npc->Byte89;
	// Other Byte89 values skip the skill list and weapon tests and go straight on to the final
	// checks.
	if (attack != 0 && attack != 1 && attack != 2 && attack != 8) return;
	if (player && player->EquipSkillLevel(p, k.skill) != 0) return;
	const rSkillRec &skill = SkillOf(k.skill);
	if (skill.Class == 0) {
		if (npc->FixedSkill != 0)
			k.skill = npc->FixedSkill;
		else if (attack == 1)
			k.skill = AttackFormSkill(npc->AttackForm, k.skill);
		else if (weapon.id == 0 || !weapon.record || weapon.record->Grade == 0)
			k.skill = DefaultAttackSkill(0, 1, 0, 0);
		else
			k.skill = DefaultAttackSkill(
			    AttackClass(weapon), 1, static_cast<std::uint16_t>(c.NpcId()), c.LookItemId(3));
		return;
	}
	// The skill must be in one of the NPC's six slots with that slot enabled. Leaving the loop
	// without a match means the partner doesn't have it, and the line after the loop refuses.
	for (int i = 1; i <= 6; ++i) {
		if (npc->Skills[static_cast<std::size_t>(i - 1)] != k.skill) continue;
		if (!(partner && partner->SkillEnabled(i))) continue; // a cleared enable counts as no match
		// Partners with Byte89 at 1 attack by form rather than by weapon, so the weapon tests
		// below don't apply to them.
		if (attack == 1) return;
		if (k.skill == 21090 && weapon.id != 20058) return k.Refuse(SkillUse::WrongWeapon);
		const int index = FItem && weapon.id != 0 ? FItem->IndexOfId(weapon.id) : 0;
		if (!PartnerSkillWeaponOk(c.NpcId(), k.skill, index)) return k.Refuse(SkillUse::WrongWeapon);
		if (!MotionAllowsWeaponClass(weapon.TestedClass(), MotionIndexOfSkill(k.skill)))
			return k.Refuse(SkillUse::WrongWeapon);
		return;
	}
	k.Refuse(SkillUse::CannotUse);
}

void FinalChecks(const RuleHuman &c, std::uint8_t energy, Check &k)
{
	const auto sp = static_cast<std::uint16_t>(c.GetAttr(attr::Sp));
	const auto maxSp = static_cast<std::uint16_t>(c.GetAttr(attr::MaxSp));
	const SkillBattleField *field = RunningBattle();
	// Outside a battle the status is 0, so the tests for status 53 can't refuse there.
	const std::uint8_t status = field ? field->CurrentFighterStatus() : 0;
	if (k.skill == kPlaceholder) {
		const RulePlayer *p = Links().player;
		const std::uint16_t special = p ? SpecialSkillId(p->BodyType(), p->LookByte()) : 0;
		// The SP cost is looked up under the derived id, as the placeholder id only marks the
		// choice. Energy isn't tested on this path.
		if (!HasEnoughSPForSkill(sp, special, maxSp)) k.Refuse(SkillUse::NoSp);
		return;
	}
	// This skill and 21015 return before the energy and SP tests. The same status 53 refuses both,
	// but as Invisible here and as AlreadyInEffect for 21015.
	if (k.skill == 21018) {
		if (field && (field->CountFighterCopies() > 1 || field->CountSideFighters() >= 50))
			k.Refuse(SkillUse::AlreadyInEffect);
		else if (status == 53)
			k.Refuse(SkillUse::Invisible);
		return;
	}
	if (k.skill == 21015) {
		if (status == 53) k.Refuse(SkillUse::AlreadyInEffect);
		return;
	}
	// Energy is tested before SP, so a character short of both gets the energy notice.
	if (!MeetsSkillRequirement(energy, k.skill)) return k.Refuse(SkillUse::NoEnergy);
	if (!HasEnoughSPForSkill(sp, k.skill, maxSp)) return k.Refuse(SkillUse::NoSp);
	// These two skills need the fighter to be transformed in a running battle, so without a battle
	// they are refused too.
	if (c.NpcId() == 12052 && (k.skill == 21079 || k.skill == 21080) && !(field && field->CurrentFighterTransformed()))
		k.Refuse(SkillUse::NeedsTransform);
}

} // namespace

const char *SkillUseNotice(std::uint8_t code)
{
	switch (static_cast<SkillUse>(code)) {
	case SkillUse::WrongWeapon:
		return "Incompatible weapon";
	case SkillUse::NoSp:
		return "Insufficient SP";
	case SkillUse::NoEnergy:
		return "Not enough energy";
	case SkillUse::NeedsTransform:
		return "Transform to use it";
	case SkillUse::AlreadyInEffect:
		return "Skill is used";
	case SkillUse::Invisible:
		return "Invisible can't use";
	case SkillUse::StrBelowInt:
		return "STR must be higher than INT by 100 to use this skill";
	case SkillUse::IntBelowStr:
		return "INT must be higher than STR by 100 pts to use this skill";
	case SkillUse::NotInTable:
		return "Wrong EXCEL file";
	case SkillUse::NoMotion:
		return "Skill file doesn't exist";
	case SkillUse::CannotUse:
		return "Can't use this";
	default:
		return "";
	}
}

// Returns the result code, which stays 0 when nothing refuses. skillId is both input and output:
// the caller should go on with the value left in it, which may be another skill or 0.
std::uint8_t CheckSkillUse(const RuleHuman &character, std::uint16_t &skillId, std::uint8_t energy, bool showMessage)
{
	Check k { skillId };
	const auto finish = [&]() {
		const char *text = SkillUseNotice(k.result);
		// Codes without a text give an empty string, and no notice is shown for them.
		if (showMessage && *text != '\0') RuleNotice(text, 1500);
		return k.result;
	};
	if (skillId == 0) {
		k.result = static_cast<std::uint8_t>(SkillUse::NoSkill);
		return finish();
	}
	const SkillMotionData *motions = Links().motions;
	const int motion = MotionIndexOfSkill(skillId);
	// The motion test comes before the table test, so an id that fails both is reported as
	// NoMotion.
	if (motion == 0 || !motions || motion > motions->MotionCount()) {
		k.Refuse(SkillUse::NoMotion);
		return finish();
	}
	const int index = FSkill ? FSkill->IndexOfId(skillId) : 0;
	if (index == 0 || index > FSkill->RecordCount()) {
		k.Refuse(SkillUse::NotInTable);
		return finish();
	}
	const std::uint8_t use = SkillOf(skillId).Byte29;
	// Skills with these Byte29 values are accepted at once, without the weapon, energy or SP
	// tests.
	if (use == 10 || use == 11 || use == 12) return finish();
	switch (character.Kind()) {
	case 1:
	case 2:
	case 9:
		PlayerBranch(character, k);
		break;
	case 4:
	case 24:
		PartnerBranch(character, k);
		break;
	// Other kinds have no branch of their own and get only the final checks.
	default:
		break;
	}
	if (!k.stopped) FinalChecks(character, energy, k);
	return finish();
}

bool HasEnoughSPForSkill(std::uint16_t sp, std::uint16_t skillId, std::uint16_t maxSp)
{
	if (!SkillKnown(skillId)) return false;
	const rSkillRec &s = SkillOf(skillId);
	// A percentage takes the place of the fixed cost and is rounded down: 15 percent of 250 is 37,
	// so 37 SP is enough.
	if (s.SpPercent != 0) return maxSp * s.SpPercent / 100 <= sp;
	return s.SpCost <= sp;
}

bool MeetsSkillRequirement(std::uint16_t value, std::uint16_t skillId)
{
	if (!SkillKnown(skillId)) return false;
	const std::uint16_t need = SkillOf(skillId).Energy;
	return need == 1 ? value > 0 : need <= value;
}

bool SkillTableFlagSet(std::uint16_t skillId)
{
	return skillId != 10001 && SkillKnown(skillId) && SkillOf(skillId).Byte116 != 0;
}

bool SkillTableFlagActive(std::uint16_t skillId)
{
	if (!SkillTableFlagSet(skillId)) return false;
	const rSkillRec &s = SkillOf(skillId);
	// The flag is inactive only for the pair Byte116 = 3 and Byte114 = 1; a skill with 3 and 0 is
	// active.
	return s.Byte116 != 3 || s.Byte114 != 1;
}

// Only bodies 3 and 4 with a look inside their table have a code. 0 means none, and SpecialSkillId
// passes it on as id 0.
int SpecialSkillCode(std::uint8_t bodyType, std::uint8_t look)
{
	static constexpr int kBody3[5] = { 6, 7, 12, 3, 4 };
	static constexpr int kBody4[7] = { 10, 5, 4, 13, 8, 9, 11 };
	if (bodyType == 3 && look <= 4) return kBody3[look];
	if (bodyType == 4 && look <= 6) return kBody4[look];
	return 0;
}

std::uint16_t SpecialSkillId(std::uint8_t bodyType, std::uint8_t look)
{
	const int code = SpecialSkillCode(bodyType, look);
	return code >= 1 ? static_cast<std::uint16_t>(65500 + code) : 0;
}

int BodyAndLookOfCode(int code, std::uint8_t &bodyType, std::uint8_t &look)
{
	static constexpr std::array<std::array<std::uint8_t, 2>, 14> kBodyLook { { { 0, 0 }, { 2, 0 }, { 2, 1 }, { 1, 3 },
		{ 4, 2 }, { 4, 1 }, { 3, 0 }, { 3, 1 }, { 4, 4 }, { 4, 5 }, { 4, 0 }, { 4, 6 }, { 3, 2 }, { 4, 5 } } };
	// A code outside 1..13 returns -1 and leaves both outputs untouched. Codes 9 and 13 give the
	// same pair, body 4 and look 5, so the pair alone doesn't identify the code.
	if (code < 1 || code > 13) return -1;
	bodyType = kBodyLook[static_cast<std::size_t>(code)][0];
	look = kBodyLook[static_cast<std::size_t>(code)][1];
	return 0;
}

std::uint16_t SpecialSkillTableWord(int code, int word)
{
	// Row 0 is blank; the other rows hold 22001 second and the look-slot-2 item third.
	if (code < 1 || code > 13 || word < 1 || word > 7) return 0;
	if (word == 2) return 22001;
	if (word == 3) return code == 3 || code == 6 || code == 7 || code == 12 ? 21002 : 21001;
	return 0;
}

// Maps a weapon class to its basic attack. The callers above pass mode 0 for an untransformed
// player and 1 for a transformed one or a partner. npcId and lookItemId matter only for class 11
// in mode 1, and an unlisted class gives 0.
std::uint16_t DefaultAttackSkill(
    std::uint8_t weaponClass, std::uint8_t mode, std::uint16_t npcId, std::uint16_t lookItemId)
{
	switch (weaponClass) {
	case 0:
		return 10001;
	case 1:
	case 2:
	case 6:
	case 8:
	case 56:
		return 10002;
	case 3:
		return 10005;
	case 4:
		return mode == 0 ? 10019 : mode == 1 ? 10020 : 0;
	case 5:
	case 10:
	case 58:
		return 10004;
	case 7:
	case 9:
	case 57:
		return 10003;
	case 11:
		if (mode == 0) return 10007;
		if (mode == 1) return npcId == 12061 && lookItemId == 20058 ? 10056 : 10018;
		return 0;
	case 59:
		return 10006;
	case 60:
		return 10007;
	case 250:
		return mode == 0 ? 10026 : mode == 1 ? 10027 : 0;
	default:
		return 0;
	}
}

// Sorts the weapon class into one of five groups and reads that group's permission for the motion.
// A class in no group is allowed with any motion, even without motion data, while a listed class
// is refused when the data is absent.
bool MotionAllowsWeaponClass(std::uint8_t weaponClass, int motionIndex)
{
	int group = -1;
	switch (weaponClass) {
	case 0:
	case 7:
	case 9:
	case 57:
		group = 0;
		break;
	case 1:
	case 2:
	case 3:
	case 6:
	case 8:
	case 56:
		group = 1;
		break;
	case 5:
	case 10:
	case 58:
		group = 2;
		break;
	case 4:
	case 59:
		group = 3;
		break;
	case 11:
	case 60:
		group = 4;
		break;
	default:
		return true;
	}
	const SkillMotionData *motions = Links().motions;
	return motions && motions->WeaponPermission(motionIndex, group) == 1;
}

bool IsPartnerWeaponPair(std::int32_t npcId, std::uint16_t itemId)
{
	// Two rows hold 0 as their second item, so an empty slot would match them without this test.
	if (itemId == 0) return false;
	for (const PartnerWeapons &p : kPartnerWeapons)
		if (p.npc == npcId && (p.first == itemId || p.second == itemId)) return true;
	return false;
}

bool PartnerSkillWeaponOk(std::int32_t npcId, std::uint16_t skillId, int itemIndex)
{
	// Only partners in the table are bound to particular items. For them too, a skill that has no
	// row passes.
	if (!IsSpecialPartner(npcId)) return true;
	for (const PartnerWeapons &p : kPartnerWeapons) {
		if (p.skill != skillId) continue;
		const std::uint16_t itemId = FItem && itemIndex > 0 ? FItem->RecordAt(itemIndex).Id : 0;
		return itemId != 0 && (itemId == p.first || itemId == p.second);
	}
	return true;
}

// Finds the skill on which a character spends energy, or 0. A player of kind 1 needs element 2 or
// 3 and must have learned the skill. For a partner it is the first enabled slot whose skill has an
// Energy value.
std::uint16_t EnergySkillOf(const RuleHuman &c)
{
	const RulePlayer *player = Links().player;
	if (c.Kind() == 1) {
		const std::int32_t element = c.GetAttr(attr::Element);
		const std::uint16_t skill = element == 2 ? 12201 : element == 3 ? 13201 : 0;
		return skill != 0 && player && player->SkillNoIfLearned(skill) != 0 ? skill : 0;
	}
	if (c.Kind() != 4 && c.Kind() != 24) return 0;
	const rNpcRec *npc = NpcIn(c.NpcId());
	if (!npc) return 0;
	const int p = c.Kind() == 4 ? (player ? player->CurrentPartner() : 0) : c.PartnerNumber();
	const RuleHuman *partner = !player ? nullptr : p == 0 ? player : player->Partner(p);
	for (int i = 1; i <= 6; ++i) {
		const std::uint16_t skill = npc->Skills[static_cast<std::size_t>(i - 1)];
		if (skill != 0 && SkillOf(skill).Energy != 0 && partner && partner->SkillEnabled(i)) return skill;
	}
	return 0;
}

} // namespace orvel

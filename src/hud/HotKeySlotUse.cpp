// A hot-key slot's use: one ordered list of checks by the slot's kind and the item's record
// and id, ending in one outcome; the first check that applies decides.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "hud/HudWorld.h"
#include "hud/Jarvo_HotKeyForm.h"

namespace orvel {

namespace {

// Decides what a click on a hot-key slot does. UseSlot makes the checks common to both kinds and
// passes on to UseItemSlot or UseSkillSlot, which branch further by battle state, item record and
// id. Outside battle, a use that needs a target ends by storing the pending id and kind in the bar
// and setting the target cursor; the bar's apply methods finish it later. In battle the choice
// goes to the hud instead. The order of the checks matters, since it picks the notice the player
// sees.
constexpr std::uint16_t kSlotUseNoSlotMap = 10701;
constexpr std::uint8_t kSlotUseBlockingMinigames[] = { 18, 41, 42, 44 };
constexpr std::uint8_t kSlotUseTargetCursor = 7;
constexpr std::uint8_t kSlotUseItemTargetMode = 15;
// Skill ids 65501 to 65513 are all used as the single id 65535. Lookups and notices take the
// slot's own id first, and the folded one is what gets used.
constexpr std::uint16_t kSlotUseSpecialFirst = 65501, kSlotUseSpecialLast = 65513, kSlotUseSpecial = 65535;
// Fighter statuses that block items, skills by their target class, and skills that cost SP, in
// that order.
constexpr std::uint8_t kSealedItems = 182, kSealedSkills = 178, kSealedSpSkills = 181;

bool SlotUseIn(std::uint16_t id, std::initializer_list<std::uint16_t> ids)
{
	return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool SlotUseRedeemItem(std::uint16_t id)
{
	// Both ranges include their ends: 30052 counts, 30053 does not.
	return (id >= 30045 && id <= 30052) || (id >= 30064 && id <= 30067) || id == 34075;
}

bool SlotUseMedalMap(std::uint16_t map) { return SlotUseIn(map, { 10004, 10009, 12064, 10079, 10095 }); }

// Battle states 2 and 4 and some kinds of battle field allow no medal.
bool SlotUseBattleForbidsMedal(const HudWorld &hud)
{
	const std::uint8_t state = hud.BattleState(), kind = hud.BattleFieldKind();
	return state == 2 || state == 4 || kind == 3 || kind == 4 || kind == 5 || kind == 8 || kind == 9 || kind == 11;
}

bool SlotUseOtherPlayerBusy(const HudWorld &hud)
{
	const auto fighters = hud.BattleFighters();
	// Entries with Id 0 are empty places and are left out.
	return std::any_of(fighters.begin(), fighters.end(),
	    [](const HudWorld::HotKeyFighter &f) { return f.Id != 0 && f.OtherPlayerBusy; });
}

std::string SlotUseBattleOnlyText(const std::string &name)
{
	// The name is cut to 14 bytes and the whole text to 34. A name of up to 12 bytes fits
	// entirely: 2 + 12 + 2 + 18 = 34.
	return ("[ " + name.substr(0, 14) + " ]" + "Use in battle only").substr(0, 34);
}

} // namespace

void THotKeyImage::UseSlot()
{
	HudWorld &hud = Hud();
	// Forgets the former pending use before any check, so a refused click can't leave an older
	// item or skill waiting for a target.
	bar_.PendingKind = HotKeyKind::Empty;
	bar_.PendingId = 0;
	const std::uint8_t game = hud.RunningMinigame();
	if (ItemId == 0
	    || std::find(std::begin(kSlotUseBlockingMinigames), std::end(kSlotUseBlockingMinigames), game)
	        != std::end(kSlotUseBlockingMinigames))
		return;
	if (hud.PlayerMap() == kSlotUseNoSlotMap) return hud.ShowNotice("Temporarily unavailable here", 1200);
	if (hud.InCityWar()) return hud.ShowNotice("Can't use in spectator mode", 1200);
	// Reset before the Disabled test, so a click on a disabled slot still cancels a target cursor.
	// The returns above leave mouse and cursor as they were.
	hud.SetMouseMode(0);
	hud.SetCursorKind(0);
	if (Disabled) return;
	if (Kind == HotKeyKind::Item)
		UseItemSlot();
	else
		UseSkillSlot();
}

// Filters out what no item may do here, then sorts by SubKind. A missing record or an item not in
// the bag ends silently; SlotMouseUp is the one that reports a missing item.
void THotKeyImage::UseItemSlot()
{
	HudWorld &hud = Hud();
	const std::uint16_t id = LinkId();
	const std::optional<HotKeyItemInfo> r = hud.ItemInfo(id);
	if (!r) return;
	const bool inBattle = hud.BattleState() != 0;
	const std::int32_t slot = hud.BagSlotOf(id);
	if (r->ClassByte >= 236 && r->ClassByte <= 238) return hud.ShowNotice("Can't use on yourself", 2000);
	if (hud.BattleFieldExists() && hud.ActingFighterHasStatus(kSealedItems))
		return hud.ShowNotice("Cant use when sealed", 1200);
	if (SlotUseRedeemItem(id) && inBattle) return hud.ShowNotice("Can't redeem in battle", 2000);
	// Stands before the slot test, so this id goes to UseMapItem even when the bag slot is 0.
	if (id == 34004 && !inBattle) return hud.UseMapItem(slot);
	if (slot == 0) return;
	switch (r->SubKind) {
	case 58:
		return hud.ShowNotice("Fire effect", 1500);
	case 120:
		if (inBattle) return hud.ShowNotice("Unavailable", 1000);
		if (hud.PlayerItemUseBlocked()) return;
		// Needs a free cell before use; with a full grid the item stays and the player is told to
		// make room.
		if (hud.InventoryGridHasFreeCell()) return hud.UseItem(slot);
		return hud.ShowNotice("Free at least 1 inventory slot", 2000);
	case 121:
		if (inBattle) return hud.ShowNotice("Can't use here", 1000);
		if (hud.VehicleItem() == 0) return hud.ShowNotice("Transport needed!", 1000);
		if (hud.VehicleTakesFuel(id)) return hud.UseItem(slot);
		return hud.ShowNotice("Vehicle out of fuel, can't move", 1400);
	case 127:
	case 128:
		if (inBattle) return hud.ShowNotice("Can't use here", 1000);
		return hud.UseItem(slot);
	case 130:
		return;
	case 113:
	case 114:
	case 118:
		return UseBattleItem(slot, inBattle);
	case 0:
	case 25:
	case 54:
	case 123:
	case 124:
	case 125:
	case 154:
		return UseGeneralItem(slot, inBattle);
	default:
		// Sub-kinds not listed above are told apart by ToolGrade alone.
		if (r->ToolGrade != 0) return hud.UseCellItem(slot);
		return hud.UseItem(slot);
	}
}

void THotKeyImage::UseGeneralItem(std::int32_t slot, bool inBattle)
{
	HudWorld &hud = Hud();
	const std::uint16_t id = LinkId();
	const std::optional<HotKeyItemInfo> r = hud.ItemInfo(id);
	// The record is read without a test because UseItemSlot, the caller, has already returned if
	// there was none.
	if (r->ClassByte == 24 && !inBattle) return hud.ShowNotice("For use in battle", 1500);
	if (id == 34117) {
		if (inBattle) return hud.ShowNotice("Can't use here", 1000);
		if (hud.SprintBagUsed()) return hud.ShowNotice("Hot Sprint bag used!", 2000);
		return hud.UseItem(slot);
	}
	if (SlotUseIn(id, { 34026, 34029 })) {
		if (inBattle) return hud.ShowNotice("Can't use here", 1000);
		return hud.UseItem(slot);
	}
	const bool leaveItem = SlotUseIn(id, { 34164, 34464 });
	if (leaveItem || id == 33030) {
		// Battle state 4 is refused just like no battle at all.
		if (!inBattle || hud.BattleState() == 4) return hud.ShowNotice("For use in battle", 1000);
		// Two separate memories, so a question about one kind of item doesn't overwrite the slot
		// kept for the other.
		std::int32_t &asked = leaveItem ? bar_.EscapeItemSlot : bar_.ThrowItemSlot;
		asked = slot;
		TJarvo_HotKeyForm *bar = &bar_;
		// Captures the bar's pointer and a copied flag, not the local reference, so it doesn't
		// depend on this call's locals. The slot is read again when the player agrees, and a value
		// outside 1 to 50, such as the 0 left by cancel, sends nothing.
		const auto ok = [bar, leaveItem] {
			std::int32_t &s = leaveItem ? bar->EscapeItemSlot : bar->ThrowItemSlot;
			if (s < 1 || s > 50) return;
			// The bodies carry the player's slot memory, not the bar's.
			Hud().KeepLeaveFightSlot(!leaveItem, s);
			// This kind sends one message and stops; item 33030 goes on to end the fighter's turn,
			// send its own message and set the flag.
			if (leaveItem) return Hud().Send(77, 0);
			Hud().EndActingFighterTurn();
			Hud().Send(23, 136);
			Hud().SetThrowItemFlag();
		};
		const auto cancel = [bar, leaveItem] { (leaveItem ? bar->EscapeItemSlot : bar->ThrowItemSlot) = 0; };
		return hud.Ask("Want to use #R" + r->Name + "/#R" + "Leave fight?", ok, cancel);
	}
	// Outside battle both medals fall through to the tests below, and if they have an effect code
	// UseBattleItem answers with the battle-only text.
	if (id == 34165 && inBattle) return UseVictoryMedal(slot);
	if (id == 34166 && inBattle) return UseSecondMedal(slot);
	if (SlotUseIn(id, { 34210, 34299 })) {
		if (inBattle || hud.PlayerItemUseBlocked()) return hud.ShowNotice("Can't use in battle", 2000);
		return hud.Send(23, 123, slot);
	}
	const bool effect = r->EffectCode[0] != 0 || r->EffectCode[1] != 0;
	// Comes after the ids above, so those are handled by their own rules whatever their record
	// contains.
	if (r->ContainedItem != 0) return hud.ShowNotice("Can't use from bar", 1500);
	if (SlotUseIn(id, { 34245, 34460, 34517 })) {
		if (inBattle) return hud.ShowNotice("Can't use here", 1000);
		if (hud.PlayerItemUseBlocked()) return hud.ShowNotice("Unavailable", 1000);
		// Item 34245 gives tool mode 1, 34460 gives 2 and 34517 gives 3; mode 3 has its own mouse
		// mode and cursor, the other two share theirs.
		const std::uint8_t variant = id == 34245 ? 1 : id == 34460 ? 2 : 3;
		hud.SetToolMode(variant);
		hud.SetMouseMode(variant == 3 ? 22 : 20);
		return hud.SetCursorKind(variant == 3 ? 19 : 18);
	}
	if (id == 34018) return hud.ShowNotice("Can't use in hotbar", 1500);
	if (SlotUseIn(id, { 30139, 30760 })) return hud.UseItem(slot);
	if (SlotUseRedeemItem(id) || effect) return UseBattleItem(slot, inBattle);
	hud.ShowNotice("Not needed now", 1500);
}

void THotKeyImage::UseBattleItem(std::int32_t slot, bool inBattle)
{
	HudWorld &hud = Hud();
	const std::uint16_t id = LinkId();
	const std::optional<HotKeyItemInfo> r = hud.ItemInfo(id);
	if (inBattle) {
		if (!hud.BattleFieldExists()) return;
		// Makes SlotMouseUp swallow the next release on this slot, so one click isn't handled
		// twice.
		ChosenInBattle = true;
		return hud.ChooseBattleItem(id, slot);
	}
	// Reached for sub-kinds 113, 114 and 118; UseGeneralItem has already turned class 24 away
	// outside battle.
	if (r->ClassByte == 24) return hud.ShowNotice(SlotUseBattleOnlyText(r->Name), 1500);
	if (SlotUseRedeemItem(id)) {
		// The item is exchanged for its linked one, so there must be a link and a free cell for
		// the result before it is used.
		const std::uint16_t linked = hud.LinkedItemOf(id);
		if (linked == 0) return hud.ShowNotice("Can't exchange vehicle", 2000);
		if (!hud.GridCellFreeFor(linked)) return hud.ShowNotice("Not enough space", 2000);
		return hud.UseItem(slot);
	}
	// The two medals are for battles only (the record's battle-only text).
	if (id == 34165 || id == 34166) return hud.ShowNotice(SlotUseBattleOnlyText(r->Name), 1500);
	// Cursor kind 7 together with a pending id and kind is what the apply step tests for. If one
	// of the three is missing, picking a target just clears the rest.
	hud.SetCursorKind(kSlotUseTargetCursor);
	bar_.PendingId = id;
	bar_.PendingKind = HotKeyKind::Item;
}

void THotKeyImage::UseVictoryMedal(std::int32_t slot)
{
	HudWorld &hud = Hud();
	if (SlotUseBattleForbidsMedal(hud)) return hud.ShowNotice("Battle forbidden", 2000);
	if (hud.IsEnemyPlayer()) return hud.ShowNotice("Can't use now", 2000);
	const std::uint16_t character = hud.PlayerCharacterId();
	// Characters 54 and 55 are exempt from the map's restriction kind, but not from the fixed map
	// list.
	if (SlotUseMedalMap(hud.PlayerMap()) || (character != 54 && character != 55 && hud.MapRestrictionKind() != 0))
		return hud.ShowNotice("Map not availabl", 2000);
	const bool leader = hud.PlayerLeadsTeam();
	for (const HudWorld::HotKeyFighter &f : hud.BattleFighters()) {
		if (f.Id == 0) continue;
		if (f.OtherPlayerBusy) return hud.ShowNotice("Battle forbidden", 2000);
		const bool leaderDown
		    = leader ? f.Side == 1 && f.Hp == 0 : f.Side == 2 && f.Id == hud.TeamLeaderId() && f.Hp == 0;
		if (leaderDown) return hud.ShowNotice("Team leader is dead", 3000);
	}
	// The answers capture nothing, so the slot has to be in the hud before the question is asked;
	// declining clears it again.
	hud.SetPendingItemSlot(slot);
	hud.Ask(
	    "Want to use #RVictory Medal/#R to win?", [] { Hud().ConfirmVictoryMedal(); },
	    [] { Hud().ClearPendingItem(); });
}

// Unlike the victory medal this acts at once, without a question. An acting fighter who has
// already acted, or a scene that bars the medal, ends it silently.
void THotKeyImage::UseSecondMedal(std::int32_t slot)
{
	HudWorld &hud = Hud();
	if (SlotUseMedalMap(hud.PlayerMap())) return hud.ShowNotice("Map not availabl", 2000);
	if (SlotUseBattleForbidsMedal(hud)) return hud.ShowNotice("Battle forbidden", 2000);
	if (hud.IsEnemyPlayer()) return hud.ShowNotice("Can't use now", 2000);
	if (hud.SceneBarsMedal() || hud.ActingFighterActed()) return;
	if (SlotUseOtherPlayerBusy(hud)) return hud.ShowNotice("Battle forbidden", 2000);
	// The command is set between the two sends and dropped after the second, and the fighter's
	// turn ends last. Keep this order, as each step works on what the one before left.
	hud.Send(23, 107, slot);
	hud.CommandFromActingFighterCell();
	hud.Send(50, 2);
	hud.DropActingFighterCommand();
	hud.SetCursorKind(0);
	hud.EndActingFighterTurn();
}

void THotKeyImage::UseSkillSlot()
{
	HudWorld &hud = Hud();
	if (hud.BattleState() != 0) {
		if (hud.BattleFieldExists()) UseSkillInBattle();
		// Cleared after the use, so the value is still there while the battle skill is chosen.
		// Outside battle it is cleared before the checks, so each return leaves 0.
		bar_.PendingTargetByte = 0;
		return;
	}
	bar_.PendingTargetByte = 0;
	const std::uint16_t id = LinkId();
	const std::optional<HotKeySkillInfo> skill = hud.SkillInfo(id);
	if (!skill) return;
	const std::uint16_t use = id >= kSlotUseSpecialFirst && id <= kSlotUseSpecialLast ? kSlotUseSpecial : id;
	if (skill->Passive) return hud.ShowNotice("Can't use passive skill", 1200);
	// 6, 7 and 14 are the classes HotKeySkillNeed weighs against the target's HP and SP; other
	// skills, and 17011 in spite of its class, are left to battles.
	if ((skill->UseTarget != 6 && skill->UseTarget != 7 && skill->UseTarget != 14) || id == 17011)
		return hud.ShowNotice("Can only use in battle", 1200);
	if (skill->PlayerLevel == 0) return hud.ShowNotice("Can't use this", 1500);
	// Exactly enough SP passes: 30 needed with 30 left goes on.
	if (skill->SpNeeded > hud.PlayerSp()) return hud.ShowNotice("Low SP", 1200);
	if (use == kSlotUseSpecial) {
		const std::uint16_t needed = hud.SpecialSkillWeapon();
		if (hud.WeaponItem() != needed) {
			const std::optional<HotKeyItemInfo> weapon = hud.ItemInfo(needed);
			// The prefix takes 7 of the 25 bytes, which leaves 18 for the skill's name. An unknown
			// weapon gives empty brackets.
			std::string text = (" used [" + skill->Name).substr(0, 25);
			text = ((text + "]").substr(0, 26) + "need ").substr(0, 32);
			text = (text + "[").substr(0, 33) + (weapon ? weapon->Name : std::string {}) + "]";
			return hud.ShowNotice(text, 1500);
		}
	}
	hud.SetCursorKind(kSlotUseTargetCursor);
	bar_.PendingId = use;
	bar_.PendingKind = HotKeyKind::Skill;
}

void THotKeyImage::UseSkillInBattle()
{
	HudWorld &hud = Hud();
	std::uint16_t id = LinkId();
	const std::optional<HotKeySkillInfo> skill = hud.SkillInfo(id);
	if (!skill) return;
	if (hud.ActingFighterHasStatus(kSealedSkills)) {
		const std::uint8_t t = skill->UseTarget;
		// Under this status just these target classes stay usable, and the four ids below are
		// refused even if their class is allowed.
		const bool allowed = t == 1 || t == 2 || t == 10 || t == 11 || t == 12 || t == 13 || t == 20;
		if (!allowed || SlotUseIn(id, { 15222, 15225, 25067, 15166 }))
			return hud.ShowNotice("Can't use when sealed", 1200);
	}
	if (hud.ActingFighterHasStatus(kSealedSpSkills) && hud.SkillCostsSp(id))
		return hud.ShowNotice("Can't use when sealed", 1200);
	if (!hud.BattleSkillConsumableOk(id)) return;
	if (skill->Passive) return hud.ShowNotice("Can't use passive skill", 1200);
	// Folded after the status, consumable and passive checks, which need the slot's own id.
	if (id >= kSlotUseSpecialFirst && id <= kSlotUseSpecialLast) id = kSlotUseSpecial;
	if (hud.ActingFighterInSafeArea()) return hud.ShowNotice("Can't atk, safe area", 2000);
	hud.ChooseBattleSkill(id);
}

// Handles a release on an item slot. Outside battle it makes the item pending; in battle it does
// no more than report an item missing from the bag.
void TJarvo_HotKeyForm::SlotMouseUp(std::int32_t Slot)
{
	HudWorld &hud = Hud();
	if (hud.PlayerMap() == kSlotUseNoSlotMap) return hud.ShowNotice("Temporarily unavailable here", 1200);
	if (Slot < 1 || Slot > kSlots) return;
	// Slots count from 1 and index the array directly, without subtracting 1.
	THotKeyImage *icon = SlotIcons[static_cast<std::size_t>(Slot)];
	if (icon->Kind != HotKeyKind::Item) return;
	if (icon->ChosenInBattle) {
		icon->ChosenInBattle = false;
		return;
	}
	const auto id = static_cast<std::uint16_t>(icon->ItemId);
	if (hud.BattleState() == 0) {
		hud.SetMouseMode(kSlotUseItemTargetMode);
		PendingKind = HotKeyKind::Item;
		PendingId = id;
		hud.SetCursorKind(kSlotUseTargetCursor);
	}
	// Tested after the item became pending. A missing item picked for a target is then dropped by
	// the apply step, which looks for it in the bag again.
	if (hud.BagSlotOf(id) == 0) hud.ShowNotice("Unable to find item", 1500);
}

} // namespace orvel

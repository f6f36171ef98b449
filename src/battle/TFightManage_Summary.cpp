// The battle result summary (battle engine): the snapshot of the local player's and its
// partners' experience, exploit, lives and pet moods as the field is made, and the lines
// that compare them with the values at its end.
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightManage.h"
#include "rules/ItemSetRules.h"
#include "rules/LevelUpAndChecks.h"
#include "rules/PetBonds.h"
#include "rules/RulesLinks.h"
#include "rules/TCalculator.h"

namespace orvel {

namespace {

// Compares the local player and partner slots 1 to 10 before and after a battle and builds one
// text of the differences. SnapshotBeforeBattle must run first, as it fills the Snap arrays (index
// 0 for the player, 1 to 10 for partners) that ShowBattleResult subtracts from the current values.
// Levels and ranks are not stored but worked out from the old and new EXP and exploit. The
// finished text is shown at once, or kept in the pending level-up record while a story is held.
constexpr std::uint8_t kAttrLevel = 35, kAttrExp = 36, kAttrLevelCap = 39, kAttrRank = 67, kAttrLives = 65,
                       kAttrExploit = 69;
constexpr int kPetTrust = 2, kPetHate = 6;

constexpr std::array<const char *, 12> kRankNames { "", "Recruit", "Private", "PFC", "Corporal", "Sergeant", "SSG",
	"2d Lieut", "1t Lieut", "Captain", "Major", "Colonel" };

// Null stands for no player, an index past the slots or an empty slot.
THuman *PartnerAt(std::size_t I)
{
	if (Player == nullptr || I >= Player->PartnerSlot.size()) return nullptr;
	return Player->PartnerSlot[I].get();
}

// Both the old and the new level use the cap attribute as it stands now, so a level difference
// comes from EXP alone. Without a calculator every level is 1 and no rise is reported.
std::int32_t LevelOf(const THuman &H, std::uint32_t Exp)
{
	return Calculator != nullptr ? Calculator->LevelOfExp(Exp, H.GetAttr(kAttrLevelCap) != 0, 1) : 1;
}

std::int32_t RankOf(std::int32_t Exploit, std::int32_t Level)
{
	return Calculator != nullptr ? Calculator->RankOfPoints(Exploit, Level) : 1;
}

std::int32_t PetValue(std::uint32_t Id, int Field)
{
	return PetStat(Links().player, static_cast<std::int32_t>(Id), Field);
}

} // namespace

void TFightManage::SnapshotBeforeBattle()
{
	SnapExp.fill(0);
	SnapExploit.fill(0);
	if (Player == nullptr) return;
	SnapExp[0] = Player->GetAttr(kAttrExp);
	SnapLives[0] = Player->GetAttr(kAttrLives);
	SnapExploit[0] = Player->GetAttr(kAttrExploit);
	for (std::size_t i = 1; i <= 10; ++i) {
		const THuman *p = PartnerAt(i);
		if (p != nullptr && static_cast<std::int32_t>(p->Id) > 0) {
			SnapId[i] = static_cast<std::int32_t>(p->Id);
			SnapExp[i] = p->GetAttr(kAttrExp);
			SnapLives[i] = p->GetAttr(kAttrLives);
			SnapExploit[i] = p->GetAttr(kAttrExploit);
			// Trust and hate are read for pets; other partners store 0, and the result skips their
			// mood lines.
			const bool pet = PetKindOfNpcId(p->Id) != 0;
			SnapTrust[i] = pet ? PetValue(p->Id, kPetTrust) : 0;
			SnapHate[i] = pet ? PetValue(p->Id, kPetHate) : 0;
		} else {
			// SnapId 0 marks the slot as empty at the start, so ShowBattleResult writes no lines
			// for a partner that turns up there later.
			SnapId[i] = SnapExp[i] = 0;
			SnapLives[i] = SnapExploit[i] = SnapTrust[i] = SnapHate[i] = -1;
		}
	}
}

void TFightManage::ShowBattleResult()
{
	TPlayerLevelUp &pending = PlayerLevelUp();
	// Cleared before the first return, so an earlier battle's level-up can't be shown again.
	pending.LevelUpPending = pending.LevelUpSelf = pending.LevelUpPartner = pending.LevelUpSlot = 0;
	pending.LevelUpText.clear();
	if (Player == nullptr) return;
	TPlayer &me = *Player;
	const bool story = Events().StoryHeld();
	std::string t;
	// Lines are joined with a carriage return; the first line gets none in front.
	const auto append = [&t](const std::string &line) { t = t.empty() ? line : t + '\r' + line; };
	const auto count = [this](int which) { Events().CountAutoPlayStop(which); };

	const auto expNow = static_cast<std::uint32_t>(me.GetAttr(kAttrExp));
	// EXP is compared unsigned: a value above 2147483647 comes out of the attribute negative, and
	// the cast restores its size.
	const auto expBefore = static_cast<std::uint32_t>(SnapExp[0]);
	const std::int32_t lvNow = LevelOf(me, expNow), lvBefore = LevelOf(me, expBefore);
	if (expNow != expBefore) {
		const bool gain = expNow > expBefore;
		const std::uint32_t d = gain ? expNow - expBefore : expBefore - expNow;
		// The limit of 29 applies to the name and label together; the amount is added afterwards
		// and stays whole.
		t = CutWholeChars(me.Name + (gain ? " EXP gained: " : "  EXP lost "), 29) + std::to_string(d);
		if (!gain) count(1);
	}
	bool playerLevelled = false;
	if (lvNow > lvBefore) {
		// A higher level implies changed EXP, so t already holds the EXP line and this separator
		// doesn't lead the text.
		t += "\r" + me.Name + " leveled up " + std::to_string(lvNow) + " LV";
		me.SetAttr(kAttrLevel, lvNow, 0);
		if (!story) me.StartEffect("LevelUP", 0);
		playerLevelled = true;
	}
	// Exploit and rank lines of one character; the rank byte rises only.
	const auto exploitAndRank = [&](THuman &h, std::int32_t exploitBefore, std::int32_t before, std::int32_t now) {
		const std::int32_t exploit = h.GetAttr(kAttrExploit);
		if (const std::int32_t d = exploit - exploitBefore; d > 0) {
			append(h.Name + "Exploit Up: " + std::to_string(d));
			count(2);
		}
		// Rank depends on exploit and level, so a level gain alone can raise it. Ranks outside 1
		// to 11 have no name and leave the line without one.
		const std::int32_t rankBefore = RankOf(exploitBefore, before), rankNow = RankOf(exploit, now);
		if (rankNow > rankBefore) {
			append(h.Name + "Risen to" + (rankNow >= 1 && rankNow <= 11 ? kRankNames[static_cast<std::size_t>(rankNow)] : ""));
			h.SetAttr(kAttrRank, rankNow, 0);
		}
	};
	exploitAndRank(me, SnapExploit[0], lvBefore, lvNow);
	std::uint8_t leveledPartner = 0;
	for (std::size_t i = 1; i <= 10; ++i) {
		THuman *p = PartnerAt(i);
		if (p == nullptr || static_cast<std::int32_t>(p->Id) <= 0 || SnapId[i] == 0) continue;
		const std::int32_t exp = p->GetAttr(kAttrExp);
		// Subtracted unsigned, then read as signed, so going from 3000000000 to 3000000500 gives
		// 500. The loss is negated in 64 bits because the lowest 32-bit value has no positive
		// twin.
		if (const std::int32_t d = static_cast<std::int32_t>(static_cast<std::uint32_t>(exp) - static_cast<std::uint32_t>(SnapExp[i])); d != 0)
			append(p->Name + (d > 0 ? " EXP gained: " + std::to_string(d) : " EXP lost " + std::to_string(-static_cast<std::int64_t>(d))));
		if (const std::int32_t d = p->GetAttr(kAttrLives) - SnapLives[i]; d < 0) {
			append(p->Name + " Lives drops " + std::to_string(-d));
			count(2);
		}
		if (i == 1)
			if (const std::int32_t d = me.GetAttr(kAttrLives) - SnapLives[0]; d < 0) {
				append(me.Name + " Lives drops " + std::to_string(-d));
				count(2);
			}
		const std::int32_t now = LevelOf(*p, static_cast<std::uint32_t>(exp));
		const std::int32_t before = LevelOf(*p, static_cast<std::uint32_t>(SnapExp[i]));
		if (now > before) {
			t += "\r" + p->Name + " leveled up " + std::to_string(now) + " LV";
			p->SetAttr(kAttrLevel, now, 0);
			if (!story) p->StartEffect("LevelUp", 0);
			// When several partners level up, the highest slot is the one kept.
			leveledPartner = static_cast<std::uint8_t>(i);
		}
		exploitAndRank(*p, SnapExploit[i], before, now);
		if (PetKindOfNpcId(p->Id) == 0) continue;
		// "增加" and "減少": increase and decrease.
		const auto mood = [&](const char *word, std::int32_t d) {
			// The words are Big5 bytes. The space after the last escape also ends it; a hex digit
			// in that place would be read as part of the escape.
			if (d > 0) append(p->Name + " " + word + " \xBC\x57\xA5\x5B " + std::to_string(d));
			if (d < 0) append(p->Name + " " + word + " \xB4\xEE\xA4\xD6 " + std::to_string(-d));
		};
		mood("Trust", PetValue(p->Id, kPetTrust) - SnapTrust[i]);
		mood("Hate", PetValue(p->Id, kPetHate) - SnapHate[i]);
	}
	pending.LevelUpSelf = playerLevelled ? 1 : 0;
	pending.LevelUpPartner = leveledPartner != 0 ? 1 : 0;
	pending.LevelUpSlot = leveledPartner;
	if (!story) {
		if (playerLevelled) host_.FieldHost().PlaySound("sound\\wav0153.wav");
		if (!t.empty()) host_.Notice(t, 6000);
		return;
	}
	if (t.empty()) return;
	// While a story is held, the text and level-up marks are stored in place of the sound and
	// notice.
	pending.Keep(t, playerLevelled, leveledPartner);
}

} // namespace orvel

// Character tests, looks and the NPC-based stat growth (player state and game rules).
#include "rules/CharacterRules.h"

#include <algorithm>
#include <utility>

#include "data/DataTables.h"
#include "rules/MapNumberRules.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"

namespace orvel {

namespace {

// A set appearance hides the item itself, so looks are matched on what is seen rather than on what
// is worn.
std::uint16_t ShownId(const RuleEquip &e) { return e.AppearanceId != 0 ? e.AppearanceId : e.ItemId; }

} // namespace

bool WearsItem25041(const RuleHuman &c)
{
	for (int s = 7; s <= 11; ++s)
		if (c.EquipItemId(s) == 25041) return true;
	return false;
}

bool IsFlying(const RuleHuman &c)
{
	// Any one of three sources is enough: the look item in slot 6, a vehicle item whose ride class
	// is 3, or item 25041 in an accessory slot. The ride class link may be unset, so it is tested
	// before the call.
	const std::uint16_t mount = c.LookItemId(6);
	if (mount == 25019 || mount == 25002) return true;
	const auto &rideClass = Links().rideClassOfVehicleItem;
	if (rideClass && c.VehicleItem() != 0 && rideClass(c.VehicleItem()) == 3) return true;
	return WearsItem25041(c);
}

bool IsRobotOrFlying(const RuleHuman &c) { return c.RobotForm() || IsFlying(c); }

bool IsRemoteControlActive(const RulePlayer &p) { return p.RemoteControlFlag() != 0 && p.RemoteControlOption() != 0; }

bool IsUsedThisWeek(const RulePlayer &p, std::uint16_t itemId)
{
	// Id 0 is turned away first, as it would otherwise match a weekly entry that holds 0.
	if (itemId == 0) return false;
	for (int i = 1; i <= 10; ++i)
		if (p.WeeklyUsedItem(i) == itemId) return true;
	return false;
}

std::uint16_t PoseActionOfBody(const RuleHuman &c)
{
	// Body type 3 maps looks 1..4 to 9062..9065. Body type 4 maps look 2, for example, to 9068,
	// and look 5 jumps to 9085. Every other pairing falls back to 9061.
	const int look = c.LookByte();
	if (c.BodyType() == 3 && look >= 1 && look <= 4) return static_cast<std::uint16_t>(9061 + look);
	if (c.BodyType() == 4) {
		if (look <= 4) return static_cast<std::uint16_t>(9066 + look);
		if (look == 5) return 9085;
	}
	return 9061;
}

std::string_view SpecialEffectName(const RuleHuman &c)
{
	static constexpr std::pair<std::uint16_t, const char *> kNames[]
	    = { { 23216, "S10900" }, { 23218, "S10253" }, { 23219, "S10901" }, { 23220, "S10902" }, { 23226, "S10904" },
		      { 23227, "S10905" }, { 23228, "S10906" }, { 23229, "S10907" }, { 23239, "S10910" }, { 23240, "S10911" },
		      { 23241, "S10912" }, { 23242, "S10913" }, { 23245, "S10916" }, { 23252, "S10920" }, { 23253, "S10922" },
		      { 23265, "S10927" }, { 23337, "S10960" }, { 23338, "S10961" }, { 23339, "S10962" } };
	// The slot 4 look is tried first, so a listed item there wins over 25270 in slot 6. The names
	// are string literals, so the returned view stays valid after the call.
	const std::uint16_t item = ShownId(c.LookItem(4));
	for (const auto &[id, name] : kNames)
		if (id == item) return name;
	if (ShownId(c.LookItem(6)) == 25270) return "S10703";
	return {};
}

bool DrawBattleNpcMark(const RuleHuman &c)
{
	const RulePlayer *player = Links().player;
	// The range test keeps the cast below from wrapping, where 65537 would read the record of NPC
	// 1.
	if (!FNpc || c.NpcId() < 0 || c.NpcId() > 0xFFFF) return false;
	if (FNpc->GetNpcRecord(static_cast<std::uint16_t>(c.NpcId())).Byte109 != 3) return false;
	if (!player || player->BattleState() == 0) return false;
	if (Links().drawNpcMark) Links().drawNpcMark(c.ScreenX(), c.ScreenY(), 100);
	return true;
}

bool IsGatherNpc(std::int32_t npcId)
{
	switch (npcId) {
	case 19052:
	case 19058:
	case 19059:
	case 19060:
	case 19061:
	case 19069:
	case 19070:
	case 19071:
		return true;
	default:
		return false;
	}
}

void SeparatePetPatt(std::array<std::uint8_t, 45> &look, std::int32_t code, int mode)
{
	if (mode != -1) return;
	// The code splits into three groups of three decimal digits: 123456789 gives 123, 456 and 789,
	// so look[39..41] become 1, 2, 3, look[3..5] become 4, 5, 6 and look[6..8] become 7, 8, 9.
	const std::int32_t groups[3] = { code / 1000000, code / 1000 % 1000, code % 1000 };
	constexpr int kAt[3] = { 39, 3, 6 };
	for (int g = 0; g < 3; ++g) {
		const std::int32_t v = groups[g];
		// A negative code's groups stay in byte range as the stored digits of the original do.
		look[static_cast<std::size_t>(kAt[g])] = static_cast<std::uint8_t>(v / 100);
		look[static_cast<std::size_t>(kAt[g] + 1)] = static_cast<std::uint8_t>(v / 10 % 10);
		look[static_cast<std::size_t>(kAt[g] + 2)] = static_cast<std::uint8_t>(v % 10);
	}
}

void ScanHouseThingKinds(const RulePlayer &p, HouseThingScan &scan)
{
	// Done makes the scan run once; a caller that wants fresh furniture counted must clear it
	// first.
	if (scan.Done != 0) return;
	std::uint8_t kinds = 0;
	for (int r = 1; r <= 130; ++r)
		kinds |= TFItem::GetUtensilFlagBits(p.HouseFurnitureItem(r));
	scan.Kinds = kinds;
	scan.Done = 1;
}

bool HasHouseThing39070(const RulePlayer &p)
{
	const RuleManagers *managers = Links().managers;
	// The map test and the owner test together limit the search to the player's own house; in
	// somebody else's house the answer is false whatever is placed there.
	if (!IsHouseMap(p.MapNumber()) || !managers || managers->HouseOwnerId() != p.Id()) return false;
	for (int piece = 1; piece <= 130; ++piece)
		if (TFItem::GetSpecialItemLevel(managers->PlacedPieceItem(piece)) == 1) return true;
	return false;
}

int EquippedCharmLevel(const RulePlayer &p)
{
	// The charms are tried in this order and the first one worn decides, even if a later one is
	// worn too. Partner slot 0 means the player.
	for (std::uint16_t charm : { std::uint16_t(34076), std::uint16_t(34132), std::uint16_t(34266) })
		if (EquipSlotOfItem(p, 0, charm) != 0) return TFItem::GetSpecialItemLevel(charm);
	return 0;
}

// Returns the first matching slot from 1 to 12, or 0 when the item is not worn or the partner does
// not exist.
int EquipSlotOfItem(const RulePlayer &p, int partnerSlot, std::uint16_t itemId)
{
	const RuleHuman *who = partnerSlot == 0 ? &p : p.Partner(partnerSlot);
	if (!who) return 0;
	for (int s = 1; s <= 12; ++s)
		if (who->EquipItemId(s) == itemId) return s;
	return 0;
}

// Grade 1 takes five levels off but not below 1 (3 gives 1), grade 3 adds five but not above 100
// (98 gives 100), and grades 4 and 5 ignore the base level.
int LevelForGrade(int grade, int baseLevel)
{
	switch (grade) {
	case 1:
		return baseLevel - 5 > 0 ? baseLevel - 5 : 1;
	case 3:
		return baseLevel + 5 < 100 ? baseLevel + 5 : 100;
	case 4:
		return 20;
	case 5:
		return 25;
	default:
		return baseLevel;
	}
}

void GrowStatsToLevel(RuleHuman &c, int level)
{
	const std::uint8_t kind = c.Kind();
	// An NPC character's id is its NPC number (views of a character object answer NpcId with
	// the table position).
	if (c.Id() > 65535 || c.Id() <= 0 || kind == 1 || kind == 2 || kind == 4 || kind == 24 || level == 0) return;
	if (!FNpc) return;
	const rNpcRec &r = FNpc->GetNpcRecord(static_cast<std::uint16_t>(c.Id()));
	// The record's second value is moved to the end so that the order matches kCodes below;
	// changing one list without the other would write values to the wrong attributes.
	const std::int64_t b[5] = { r.BaseStats[0], r.BaseStats[2], r.BaseStats[3], r.BaseStats[4], r.BaseStats[1] };
	const std::int64_t s = b[0] + b[1] + b[2] + b[3] + b[4];
	if (s == 0) return; // the shares would divide by zero
	constexpr std::int64_t kCap = 590;
	// The target total is the base sum plus three points for each level above the record's own:
	// sum 30, record level 10 and level 20 give 60.
	const std::int64_t t = (static_cast<std::int64_t>(level) - r.Level) * 3 + s;
	std::int64_t v[5];
	std::int64_t sum = 0;
	for (int i = 0; i < 5; ++i) {
		// Both divisions truncate, so the shares can add up to less than t. Bases 10, 10, 10, 0, 0
		// with t 60 have 33 percent each, which gives 19, 19, 19 and a sum of 57.
		v[i] = std::min(b[i] * 100 / s * t / 100, kCap);
		sum += v[i];
	}
	if (sum < t) {
		int j = 0;
		// With >= a tie goes to the later attribute, so in that example the third one takes the
		// missing 3 and ends at 22.
		for (int i = 1; i < 5; ++i)
			if (v[i] >= v[j]) j = i;
		// The remainder is added whole or not at all: if it would lift the largest value past the
		// cap, it is dropped and the total stays below t.
		if (v[j] + (t - sum) <= kCap) v[j] += t - sum;
	}
	constexpr int kCodes[5] = { attr::Str, attr::Int, attr::Wis, attr::Agi, attr::Con };
	for (int i = 0; i < 5; ++i)
		c.SetAttr(kCodes[i], static_cast<std::int32_t>(v[i]));
}

} // namespace orvel

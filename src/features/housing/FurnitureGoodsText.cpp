// The texts of goods sold from furniture.
#include "features/housing/FurnitureGoodsText.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "data/TFItem.h"
#include "platform/Clock.h"
#include "rules/ItemEffectText.h"

namespace orvel {

namespace {

// Turns the raw item data of goods into a name suffix and a description line. GoodsItemData::From
// decodes the bytes; GoodsNameSuffix and GoodsDescription then combine them with the item table's
// record for the same number. The description collects optional parts in numbered slots, with
// effects, bonuses and remaining time worked out by the helpers, and joins the non-empty ones. An
// item the table does not know gives empty text from both.
constexpr std::array<int, 11> kForgeBonus { 0, 2, 4, 6, 8, 10, 12, 14, 18, 24, 32 };

bool IsStatKind(std::uint16_t kind)
{
	switch (kind) {
	case 25:
	case 26:
	case 207:
	case 208:
	case 210:
	case 211:
	case 214:
	case 215:
	case 216:
		return true;
	default:
		return false;
	}
}

// Sign and magnitude, not two's complement: 0xB has bit 3 set and 3 below it, giving -3, and 8
// gives 0.
int SignedNibble(std::uint8_t nibble)
{
	const int amount = nibble & 7;
	return (nibble & 8) != 0 ? -amount : amount;
}

struct Bonuses {
	int Stat = 0, Gem = 0;
};

// Each bonus is a per-effect amount: an item with one counted effect gets the double share, one
// with two gets the single share on each, and one with none gets 0.
Bonuses BonusesOf(const TFItem &items, const GoodsItemData &d)
{
	const rItemRec &rec = items.GetItemRecord(d.ItemNo);
	const std::uint8_t kind = rec.Kind;
	int stats = 0;
	for (int e = 0; e < 2; ++e)
		stats += IsStatKind(rec.EffectKind[e]) && rec.EffectValue[e] > 100 ? 1 : 0;
	Bonuses b;
	if (kind >= 1 && kind <= 5 && d.Upgrade > 0) b.Stat = stats == 1 ? 2 * d.Upgrade : stats == 2 ? d.Upgrade : 0;
	// Forging replaces the upgrade bonus instead of adding to it. With one stat effect, upgrade 3
	// gives 6, but forge level 5 makes it 10; with two effects it is 5 each. At wear 250 the
	// forging no longer counts and the upgrade value stands.
	if (kind >= 1 && kind <= 6 && d.ForgeLevel > 0 && d.Wear < 250) {
		// Levels above 10 use the last entry, which keeps the index inside the table.
		const int f = kForgeBonus[std::min<std::size_t>(d.ForgeLevel, 10)];
		b.Stat = stats == 1 ? f : stats == 2 ? f / 2 : 0;
	}
	if (kind >= 1 && kind <= 6 && d.InsertedItem != 0 && items.IndexOfId(d.InsertedItem) != 0) {
		const rItemRec &gem = items.GetItemRecord(d.InsertedItem);
		if (gem.Class == 52 || gem.Class == 54) {
			int counted = 0;
			// Counts more widely than the stat test above: any effect kind except 0 and 250
			// qualifies, so the gem and stat shares of one item can differ.
			for (int e = 0; e < 2; ++e)
				counted += rec.EffectKind[e] != 0 && rec.EffectKind[e] != 250 && rec.EffectValue[e] > 100 ? 1 : 0;
			b.Gem = counted == 1 ? 2 * gem.Grade : counted == 2 ? gem.Grade : 0;
		}
	}
	return b;
}

std::string EffectsPart(const TFItem &items, const GoodsItemData &d)
{
	const rItemRec &rec = items.GetItemRecord(d.ItemNo);
	const Bonuses b = BonusesOf(items, d);
	std::array<ShownEffect, 2> shown = RecordEffects(rec);
	for (std::size_t e = 0; e < 2; ++e) {
		// An Adjust of 0x2B gives +2 to the first effect and -3 to the second.
		shown[e].Adjust = SignedNibble(static_cast<std::uint8_t>(e == 0 ? d.Adjust >> 4 : d.Adjust & 15));
		shown[e].Bonus = { b.Gem, b.Stat };
	}
	return ItemEffectsText(shown, kGoodsEffectStyle);
}

// The small margin keeps floating-point noise just above a whole number from adding one.
int RoundUp(double v) { return static_cast<int>(std::ceil(v - 1e-9)); }

// A limit whose start is not a calendar date has ended.
std::string TimePart(const rItemRec &rec, const GoodsItemData &d, double now)
{
	const double life = rec.TimeLimit;
	// Dates count in days and the limit in hours, hence the 24. A limit of 72 started 1.5 days ago
	// leaves 36, shown as "1Day 12hr".
	const double h = platform::IsCalendarDate(d.LimitStart) && platform::IsCalendarDate(now) ? life + (d.LimitStart - now) * 24 : -1.0;
	const auto hours = static_cast<long long>(std::floor(h));
	long long days = hours / 24, rest = hours % 24;
	// A start later than now would show more than the full limit, so the limit itself is shown.
	if (days > 0 && h > life) days = rec.TimeLimit / 24, rest = rec.TimeLimit % 24;
	std::string text = "(Time:";
	if (days > 0) text += std::to_string(days) + "Day ";
	if (rest > 0) text += std::to_string(rest) + "hr";
	// Less than an hour left floors to 0 but is still positive; zero or negative time reads
	// "Broken".
	if (days <= 0 && rest <= 0) text += h > 0 ? "In 1 hr" : "Broken";
	return text + ")";
}

} // namespace

GoodsItemData GoodsItemData::From(std::span<const std::uint8_t> b)
{
	GoodsItemData d;
	// Short data gives the defaults, whose ItemNo is 0. The check also covers every fixed offset
	// read below.
	if (b.size() < 50) return d;
	const auto u16 = [&b](std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); };
	d.ItemNo = u16(1);
	d.Wear = b[4];
	d.Value6 = static_cast<std::uint32_t>(u16(6)) | static_cast<std::uint32_t>(u16(8)) << 16;
	d.ForgeLevel = b[11];
	d.LinkedItem = u16(21);
	d.InsertedItem = u16(26);
	// The double is built from its low byte up and its bits copied over, which avoids a misaligned
	// read from the byte span.
	std::uint64_t bits = 0;
	for (std::size_t i = 0; i < 8; ++i)
		bits |= static_cast<std::uint64_t>(b[28 + i]) << (8 * i);
	std::memcpy(&d.LimitStart, &bits, sizeof bits);
	d.Upgrade = b[36];
	d.Adjust = b[37];
	return d;
}

std::string GoodsNameSuffix(const TFItem &items, const GoodsItemData &d)
{
	if (items.IndexOfId(d.ItemNo) == 0) return {};
	const std::uint8_t kind = items.GetItemKind(d.ItemNo);
	std::string suffix;
	if (kind >= 1 && kind <= 5 && d.Upgrade > 0) suffix = "+" + std::to_string(d.Upgrade);
	// Upgrade 3 with forge level 5 reads "+3+ 5"; at wear 250 the forging part disappears.
	if (kind >= 1 && kind <= 6 && d.ForgeLevel > 0 && d.Wear < 250) suffix += "+ " + std::to_string(d.ForgeLevel);
	return suffix;
}

std::string GoodsDescription(const TFItem &items, const GoodsItemData &d, double now)
{
	if (items.IndexOfId(d.ItemNo) == 0) return {};
	const rItemRec &rec = items.GetItemRecord(d.ItemNo);
	const std::uint8_t kind = rec.Kind;
	const bool equipment = kind >= 1 && kind <= 6;
	// The index sets the joining order; slots 0 and 2 stay unused.
	std::array<std::string, 10> part;
	if (items.GetMagicBottleKind(d.ItemNo) == 0) part[1] = EffectsPart(items, d);
	if (rec.ReqLevel != 0) part[3] = "limit " + std::to_string(rec.ReqLevel);
	if (rec.UseCount != 0) {
		// Wear uses up uses in proportion: 20 uses at wear 100 leave 150 * 20 / 250 = 12. Rounding
		// up shows a started use as a whole one.
		const int n = RoundUp((250.0 - d.Wear) * rec.UseCount / 250.0);
		part[4] = rec.Class == 11 ? "Bullets: " + std::to_string(n) + "use" : "(Uses:" + std::to_string(n) + "use)";
	}
	// Items with a use count show their wear as uses left, so the state is for the others.
	if (equipment && rec.UseCount == 0) {
		part[5] = "State: " + std::to_string(RoundUp((250.0 - d.Wear) / 250.0 * 100)) + "/100";
		if (d.InsertedItem != 0 && items.IndexOfId(d.InsertedItem) != 0) {
			const std::uint8_t c = items.GetItemRecord(d.InsertedItem).Class;
			if (c == 52 || c == 54) part[6] = "Inserted:" + items.GetItemName(d.InsertedItem);
		}
	}
	if (kind >= 1 && kind <= 7 && rec.TimeLimit != 0) part[7] = TimePart(rec, d, now);
	if (rec.SubKind == 145) part[8] = "(Anti-seal:" + std::to_string(rec.AntiSeal) + "%)";
	if (items.GetKind9Variant(d.ItemNo) == 2 && d.LinkedItem != 0) part[9] = CutBig5(rec.Description, 66);
	std::string joined;
	const auto join = [&joined](const std::string &p, bool front) {
		if (p.empty()) return;
		if (joined.empty())
			joined = p;
		else
			joined = front ? p + " " + joined : joined + " " + p;
	};
	// Parts 4 and 7 go in front of whatever is joined so far, so the time comes first, then the
	// uses, then the rest in number order.
	for (const int i : { 1, 3, 4, 5, 6, 7, 8, 9 })
		join(part[static_cast<std::size_t>(i)], i == 4 || i == 7);
	const std::uint8_t cls = rec.Class;
	// These classes show the record's own description even when parts were built; other items fall
	// back to it when no part applied.
	if (joined.empty() || cls == 20 || cls == 21 || cls == 22 || cls == 37 || cls == 38) return rec.Description;
	return joined;
}

} // namespace orvel

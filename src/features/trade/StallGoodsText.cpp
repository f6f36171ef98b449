// The texts of a stall's goods.
#include "features/trade/StallGoodsText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "actors/Kestu_WorldPlayer.h"
#include "data/ItemRecord.h"
#include "data/TFItem.h"
#include "features/trade/Ruvo_AuctionManage.h"
#include "rules/ItemEffectText.h"

namespace orvel {

namespace {

// Builds the words a stall row shows from one StallGoods and the item tables, holding no state and
// changing neither input. StallGoodsText fills numbered lines, leaving the effects, time and
// wrapped-item lines to helpers, then joins the filled ones into one string. The name suffix
// follows the same kind and wear limits as the bonuses in BonusesOf, so a change to one calls for
// the same change in the other.
constexpr std::uint16_t kStallModelItem = 34194;
// Indexed by forge level 0..10; every entry is even, so halving it between two effects loses
// nothing.
constexpr std::array<int, 11> kStallForgeBonus { 0, 2, 4, 6, 8, 10, 12, 14, 18, 24, 32 };
constexpr std::size_t kStallTextCut = 66;

bool StallStatKind(std::uint16_t kind)
{
	constexpr std::array<std::uint16_t, 10> kinds { 25, 26, 207, 208, 210, 211, 214, 215, 216, 217 };
	return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The uses left of U uses at this wear, rounded up.
int UsesLeft(std::uint8_t wear, std::uint16_t uses)
{
	// The divisor just above 250 keeps rounding error from lifting a whole result to the next
	// number: 10 uses at wear 125 give 4.99998, so 5.
	return static_cast<int>(std::ceil((250.0 - wear) * uses / 250.000885));
}

// Whole-number division rounds down, so wear 249 already reads 0/100 while UsesLeft still gives
// one use of 10.
std::string StateText(std::uint8_t wear) { return "State: " + std::to_string((250 - wear) * 100 / 250) + "/100"; }

struct StallBonuses {
	int Socket = 0, Upgrade = 0, Forge = 0;
};

StallBonuses BonusesOf(const TFItem &items, const rItemRec &rec, const StallGoods &g)
{
	int stats = 0, socketCounted = 0;
	for (std::size_t k = 0; k < 2; ++k) {
		if (rec.EffectValue[k] <= 100) continue;
		if (StallStatKind(rec.EffectKind[k])) ++stats;
		if (rec.EffectKind[k] != 0 && rec.EffectKind[k] != 250) ++socketCounted;
	}
	// One counted effect takes the whole bonus, two take half each, none gives nothing: forge
	// level 5 is 10, or 5 and 5.
	const auto share = [](int counted, int one) { return counted == 1 ? one : counted == 2 ? one / 2 : 0; };
	StallBonuses b;
	if (rec.Kind >= 1 && rec.Kind <= 5 && g.UpgradeLevel != 0) b.Upgrade = share(stats, 2 * g.UpgradeLevel);
	// Kind 6 gets a forge bonus but no upgrade bonus, wear 250 drops the forge bonus, and levels
	// above 10 use the last table entry.
	if (rec.Kind >= 1 && rec.Kind <= 6 && g.ForgeLevel != 0 && g.Wear < 250)
		b.Forge = share(stats, kStallForgeBonus[std::min<std::size_t>(g.ForgeLevel, 10)]);
	if (items.IsEquipment(g.ItemId) && g.SocketItem != 0 && items.IndexOfId(g.SocketItem) != 0
	    && items.IsClass52Or54(g.SocketItem))
		b.Socket = share(socketCounted, 2 * items.GetItemRecord(g.SocketItem).Grade);
	return b;
}

std::string EffectsLine(const TFItem &items, const rItemRec &rec, const StallGoods &g)
{
	const StallBonuses b = BonusesOf(items, rec, g);
	std::array<ShownEffect, 2> shown = RecordEffects(rec);
	for (std::size_t k = 0; k < 2; ++k) {
		// The second effect's low four bits are shifted to the high place the first one's hold:
		// 0x3A is passed as 0x3A, then as 0xA0.
		shown[k].Adjust = k == 0 ? NibbleSignedValue(g.ElementBonus)
		                         : NibbleSignedValue(static_cast<std::uint8_t>(g.ElementBonus << 4));
		shown[k].Bonus = { b.Socket, b.Upgrade, b.Forge };
	}
	return ItemEffectsText(shown, kStallEffectStyle);
}

std::string TimeLine(std::uint16_t limit, double start, double now)
{
	// The limit is in hours and the dates in days: 48 hours begun 1.5 days ago leave 12. A date
	// that is not finite counts as run out.
	const double x = std::isfinite(start) && std::isfinite(now) ? limit + (start - now) * 24.0 : -1.0;
	// Far past or far future dates stay inside what the hour count can hold.
	const auto whole = static_cast<long long>(std::floor(std::clamp(x, -1e9, 1e9)));
	long long days = whole / 24, hours = whole % 24;
	// When a start later than now leaves more than the limit, and at least a day, the limit itself
	// is shown.
	if (days > 0 && x > limit) days = limit / 24, hours = limit % 24;
	std::string text = "(Time:";
	if (days > 0) text += std::to_string(days) + "Day ";
	if (hours > 0) text += std::to_string(hours) + "hr";
	// Less than an hour but above zero still reads as In 1 hr; zero or less is Broken.
	if (days <= 0 && hours <= 0) text += x > 0 ? "In 1 hr" : "Broken";
	return text + ")";
}

// The caller must have checked that ContentItem is known. The wear and forge level of the message
// are read here as the wrapped item's own.
std::string WrappedItemLine(const TFItem &items, const StallGoods &g)
{
	std::string text = "Item: " + items.GetItemName(g.ContentItem);
	if (g.ForgeLevel != 0) text += "+ " + std::to_string(g.ForgeLevel);
	const rItemRec &content = items.GetItemRecord(g.ContentItem);
	if (content.Class == 11 && content.UseCount != 0)
		text += " Tries:" + std::to_string(UsesLeft(g.Wear, content.UseCount)) + "use";
	else
		text += " " + StateText(g.Wear);
	return text;
}

} // namespace

std::string StallGoodsText(const TFItem &items, const StallGoods &g, double now)
{
	if (items.IndexOfId(g.ItemId) == 0) return {};
	const rItemRec &rec = items.GetItemRecord(g.ItemId);
	const bool equipment = items.IsEquipment(g.ItemId);
	const bool wrapped = items.GetKind9Variant(g.ItemId) == 2 && g.ContentItem != 0;
	std::array<std::string, 11> line; // 1..10
	if (items.GetMagicBottleKind(g.ItemId) == 0) line[1] = EffectsLine(items, rec, g);
	if (rec.ReqLevel != 0) line[3] = "Req LV " + std::to_string(rec.ReqLevel);
	const bool uses = items.HasUseCount(g.ItemId);
	if (uses) {
		const std::string n = std::to_string(UsesLeft(g.Wear, rec.UseCount));
		line[4] = rec.Class == 11 ? "(Bullets:" + n + "use)" : "(Uses:" + n + "use)";
	}
	// An item with uses shows them in place of its state, unless it is wrapped.
	if (((equipment || g.ItemId == kStallModelItem) && !uses) || wrapped)
		if (equipment || items.IsRobotPart(g.ItemId)) line[5] = StateText(g.Wear);
	if (equipment && g.SocketItem != 0 && items.IndexOfId(g.SocketItem) != 0 && items.IsClass52Or54(g.SocketItem))
		line[6] = "Inserted:" + items.GetItemName(g.SocketItem);
	if (rec.TimeLimit != 0) line[7] = TimeLine(rec.TimeLimit, g.StartTime, now);
	if (rec.SubKind == 145) line[8] = "(Anti-seal:" + std::to_string(rec.AntiSeal) + "%)";
	if (wrapped && items.IndexOfId(g.ContentItem) != 0) line[9] = WrappedItemLine(items, g);
	if (items.GetKind138Slot(g.ItemId) != 0 || uses || rec.TimeLimit != 0)
		line[10] = CutBig5(rec.Description, kStallTextCut);
	std::string joined;
	// Entries 4 and 7 go in front of what is already joined, so time comes first, then uses, then
	// effects.
	for (std::size_t i = 1; i <= 10; ++i) {
		if (line[i].empty()) continue;
		if (joined.empty())
			joined = line[i];
		else if (i == 4 || i == 7)
			joined = line[i] + " " + joined;
		else
			joined += " " + line[i];
	}
	const std::uint8_t cls = rec.Class;
	// Materials and the like read as their description alone.
	if (joined.empty() || cls == 20 || cls == 21 || cls == 22 || cls == 37 || cls == 38)
		return CutBig5(rec.Description, kStallTextCut);
	return joined;
}

std::string StallGoodsNameSuffix(const TFItem &items, const StallGoods &g)
{
	if (items.IndexOfId(g.ItemId) == 0 || items.GetMagicBottleKind(g.ItemId) != 0) return {};
	const std::uint8_t kind = items.GetItemKind(g.ItemId);
	std::string suffix;
	if (kind >= 1 && kind <= 5 && g.UpgradeLevel != 0) suffix = "+" + std::to_string(g.UpgradeLevel);
	if (kind >= 1 && kind <= 6 && g.ForgeLevel != 0 && g.Wear < 250) suffix += "+ " + std::to_string(g.ForgeLevel);
	return suffix;
}

std::string StallCountLabel(int count, int priceMode)
{
	char digits[16];
	// The width of two pads a single digit, so 7 gives ( 7 pcs ).
	std::snprintf(digits, sizeof digits, "%2d", priceMode == 2 ? count : 1);
	return std::string("(") + digits + " pcs )";
}

} // namespace orvel

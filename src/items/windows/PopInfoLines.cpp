// The lines of the item and goods pop-ups: the name with its marks, the stat and set-effect
// lines, rank, material, limits, charges, uses, state, socket and look, then the place of
// the box beside the icon or the goods.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/TFItem.h"
#include "items/Gd_Utensil.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "rules/ItemEffectText.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "rules/ItemSetRules.h"

namespace orvel {

namespace {

// Builds the text lines of the item and goods pop-ups, then sizes and places the box on an 800 by
// 600 screen. ShowItemInfo and ShowGoodsInfo look the item up, turn plus level, forge level and
// gem into bonuses, and fill the shared Lines from top to bottom. ShowItemInfo also works out set
// effects and passes its results to the AddItem methods in one ItemInfo. Height comes from the
// finished Lines, so the description goes in before FinishHeight, and the step that keeps the box
// on screen comes after it. The facts pointer may be null, and the readers here check for that.
PopInfoFacts *gPopInfoFacts = nullptr;

// Effect kinds that count when a plus or forge bonus is shared out. PositiveEffects takes this as
// its filter, so an item whose effects are all of other kinds gets no such bonus.
bool IsBonusKind(std::uint16_t k)
{
	return k == 25 || k == 26 || k == 207 || k == 208 || k == 210 || k == 211 || k == 214 || k == 215 || k == 216;
}

// Returns 0, 1 or 2. Stored effect values are centred on 100, so a value of exactly 100 or below
// is not positive. The callers use the result to share a bonus: one positive effect gets it
// doubled, two get it once each, and none gives 0.
int PositiveEffects(const rItemRec &r, bool (*counts)(std::uint16_t))
{
	int n = 0;
	for (std::size_t i = 0; i < 2; ++i)
		if (r.EffectValue[i] > 100 && counts(r.EffectKind[i])) ++n;
	return n;
}

bool NotZeroOr250(std::uint16_t k) { return k != 0 && k != 250; }
bool NotZero(std::uint16_t k) { return k != 0; }

std::string Plus(int v) { return "+" + std::to_string(v); }

// A set-effect line starts as a stat line does: the stat's name and ": ", nothing for an
// effect without a name.
std::string SetLabel(std::uint16_t kind)
{
	const std::string name = ItemEffectName(kind, EffectNameSet::StatLines);
	return name.empty() ? name : name + ": ";
}

std::uint16_t Known(const TFItem &items, std::int64_t id)
{
	// The range is tested before the cast, because 65537 would otherwise wrap to id 1 and find the
	// wrong item. Index 0 means the id is not in the table, so callers can treat a result of 0 as
	// no item.
	return id > 0 && id <= 65535 && items.IndexOfId(static_cast<std::uint16_t>(id)) != 0
	    ? static_cast<std::uint16_t>(id)
	    : 0;
}

} // namespace

// Counts the worn pieces that belong with the item and turns the counts into bonus numbers. The
// worn list may hold the item itself: the SetBonus and TwinCount loops leave out every entry with
// the same id, while OwnSetCount and GroupBCount have no such test.
ItemSetState ComputeItemSetState(
    std::uint16_t id, const std::vector<std::uint16_t> &worn, bool shownIsPlayer, std::uint32_t npc)
{
	ItemSetState s;
	// A piece of set 20 stands in for any of the sets 1 to 12, so its bonus follows the best
	// represented set. Another set 20 piece raises all twelve counters. With two pieces of set 3
	// and one more of set 20 worn, counter 3 reaches 3 and kJoker gives 5.
	if (SetNumberOfItem(id) == 20) {
		std::array<int, 13> counters {};
		for (std::uint16_t q : worn) {
			if (q == id) continue;
			const int g = SetNumberOfItem(q);
			if (g == 20)
				for (int k = 1; k <= 12; ++k)
					++counters[static_cast<std::size_t>(k)];
			else if (g >= 1 && g <= 12)
				++counters[static_cast<std::size_t>(g)];
		}
		const int m = *std::max_element(counters.begin(), counters.end());
		static constexpr int kJoker[] = { 0, 1, 3, 5, 9, 15 };
		// The table ends at five matching pieces; a higher count keeps the top bonus of 15 instead
		// of reading past the array.
		s.SetBonus = m >= 0 && m <= 5 ? kJoker[m] : 15;
	} else {
		for (std::uint16_t q : worn) {
			if (q != id && IsSameSetLow(id, q)) ++s.SetBonus;
			// This test needs an npc other than 12009 and the one for wild items below needs
			// 12009, so a piece raises Group6Count at most once.
			if (npc != 12009 && (q == 10052 || q == 21110 || q == 23079 || q == 24127 || SetNumberOfItem(q) == 20))
				++s.Group6Count;
			if (!shownIsPlayer && IsSetItemForPet(npc, q)) ++s.OwnSetCount;
			if (IsSet6OrWildItem(q) && !shownIsPlayer && IsSetItemForPet(npc, q) && npc == 12009) ++s.Group6Count;
			if (IsSameSetHigh(id, q)) ++s.GroupBCount;
		}
		// Four and five matching pieces are lifted above their plain count. This comes before the
		// pet's additions, which build on the lifted number.
		if (s.SetBonus == 4)
			s.SetBonus = 7;
		else if (s.SetBonus == 5)
			s.SetBonus = 11;
		// The additions are cumulative: three own pieces give 1, four give 2 and six give 4 in
		// total. Five matching pieces with an OwnSetCount of 6 make 11 + 1 + 1 + 2 = 15.
		if (!shownIsPlayer && IsSetItemForPet(npc, id)) {
			if (s.OwnSetCount >= 3) s.SetBonus += 1;
			if (s.OwnSetCount >= 4) s.SetBonus += 1;
			if (s.OwnSetCount >= 6) s.SetBonus += 2;
		}
		static constexpr int kHigh[] = { 2, 6, 10, 18, 30 };
		static constexpr int kLow[] = { 2, 4, 6, 14, 22 };
		// A high set of two to six pieces replaces the bonus worked out so far instead of adding
		// to it. The count minus 2 is the table index, so three pieces give 10 for the pet's own
		// high set and 4 otherwise.
		if (s.GroupBCount >= 2 && s.GroupBCount <= 6) {
			const bool own = IsHighSetItemForPet(npc, id);
			s.SetBonus = (own ? kHigh : kLow)[s.GroupBCount - 2];
		}
	}
	// Paired items are counted for a pet only, and after both branches, so a set 20 item can have
	// a pair as well.
	if (!shownIsPlayer && IsPairedItemForPet(npc, id))
		for (std::uint16_t q : worn)
			if (q != id && IsPairedItem(id, q)) ++s.TwinCount;
	return s;
}

namespace {

bool NoStatLine(std::uint16_t kind, std::int32_t stored)
{
	// A stored value of 100 is the neutral point that PositiveEffects also uses, so it has nothing
	// to show, just like an empty 0.
	return kind == 73 || kind == 250 || stored == 0 || stored == 100;
}

} // namespace

// The pointer is kept as it is and not owned here, so the object must outlive its use or be
// replaced with null first.
void SetPopInfoFacts(PopInfoFacts *facts) { gPopInfoFacts = facts; }
PopInfoFacts *GetPopInfoFacts() { return gPopInfoFacts; }

int DecodeSignedNibble(std::uint8_t b) { return SignedNibble(b); }

std::string TimeLimitText(double expiry, double serverNow, std::uint16_t limitHours, bool goods)
{
	// Server doubles are kept as they came; a non-finite or huge difference is clamped so the
	// hours stay whole numbers (a NaN reads as a limit run out).
	constexpr double kFar = 1e7;
	// The difference is in days and becomes hours: negative once the expiry moment lies in the
	// past. The limit is added to it below, so with a limit of 48 and a moment 10 hours ago, 38
	// hours remain and the text is "Time:1Day 14hr".
	double h = (expiry - serverNow) * 24.0;
	if (!std::isfinite(h)) h = std::isnan(h) ? -kFar : (h > 0 ? kFar : -kFar);
	// Without the clamp, the cast of a huge double to a 64-bit integer below would be undefined.
	h = std::clamp(h, -kFar, kFar);
	const double sum = limitHours + h;
	const auto t = static_cast<std::int64_t>(std::floor(sum));
	std::int64_t days = t / 24, hours = t % 24;
	// If the moment still lies ahead and at least a day remains, the sum would exceed the limit
	// itself, so the full limit is shown: a limit of 48 with 5 hours ahead gives "2Day " and not
	// 53 hours.
	if (days > 0 && h > 0) {
		days = limitHours / 24;
		hours = limitHours % 24;
	}
	std::string dayPart = days > 0 ? std::to_string(days) + "Day " : std::string {};
	std::string hourPart = hours > 0 ? std::to_string(hours) + "hr" : std::string {};
	// Reached with less than a whole hour left or with the limit run out, where days and hours are
	// zero or negative. For goods a sum of 0.5 reads "In 1 hr" and a sum of -3 reads "Broken"; the
	// item pop-up has the first text for both.
	if (days <= 0 && hours <= 0) hourPart = !goods || sum > 0 ? "In 1 hr" : "Broken";
	return "Time:" + dayPart + hourPart;
}

int RemainingUses(std::uint16_t useCount, std::uint8_t durability)
{
	if (useCount == 0) return 0;
	// The byte counts wear, from 0 for new to 250 for used up. Rounding up keeps a last use
	// visible: 20 uses at wear 100 leave 12, and 10 uses at wear 249 still leave 1.
	return static_cast<int>(std::ceil(useCount * (250.0 - durability) / 250.0));
}

std::string StateText(std::uint8_t durability)
{
	// Integer division rounds down, so any wear takes the state below 100: wear 1 gives 24900 /
	// 250 = 99, and wear 125 gives 50.
	return "State: " + std::to_string((250 - durability) * 100 / 250) + "/100";
}

std::string MaterialName(std::uint16_t material)
{
	switch (material) {
	case 1:
		return "Copp";
	case 2:
		return "Iron";
	case 3:
		return "Silv";
	case 4:
		return "Gold";
	case 5:
		return "Fiber";
	case 6:
		return "Leather";
	case 7:
		return "Wood";
	case 10:
		return "Food";
	case 11:
		return "Soil";
	case 12:
		return "Chemical";
	case 13:
		return "Metal";
	case 14:
		return "Organic";
	case 15:
		return "Watr";
	case 25:
		return "MagicGem";
	default:
		return "None";
	}
}

std::string StatLine(std::uint16_t kind, std::int32_t stored, std::uint8_t subKind, const StatBonuses &bonus)
{
	const ShownEffect e { .Code = kind, .Stored = stored, .Adjust = bonus.Adjust, .SubKind = subKind,
		.Bonus = { bonus.Gem, bonus.Upgrade, bonus.Forge } };
	return ItemEffectsText({ &e, 1 }, kStatLineEffectStyle);
}

void TJarvo_PopInfoForm::FinishHeight(std::size_t descLength, int divisor, int extraRows)
{
	// Each entry of Lines takes 20 pixels, the description included as one entry, and its wrapped
	// rows are added at 8 pixels per byte. Nine lines and 60 bytes with divisor 176 give 180 + 20
	// + 20 * 2 = 240. The divisor is the text width in pixels and must not be 0.
	const auto k = static_cast<std::int64_t>(descLength);
	Height = static_cast<std::int32_t>(
	    20 * static_cast<std::int64_t>(Lines.size()) + 20 + 20 * ((8 * k) / divisor) + 20 * extraRows);
}

void TJarvo_PopInfoForm::PlaceBeside(
    std::int32_t x, std::int32_t y, std::int32_t srcW, std::int32_t gap, std::int32_t width)
{
	// Height must be final before this call, as the second step reads it to move the box up.
	PlaceBesideOnly(x, y, srcW, gap, width);
	KeepInsideScreen();
}

void TJarvo_PopInfoForm::PlaceBesideOnly(
    std::int32_t x, std::int32_t y, std::int32_t srcW, std::int32_t gap, std::int32_t width)
{
	Width = width;
	Left = x + srcW + gap;
	// A box that would pass the right edge goes to the left of its source, with a fixed gap of 2
	// instead of the given one. With x 700, source width 36, gap 2 and width 196, Left would be
	// 738, so it becomes 502.
	if (Left + Width > 800) Left = x - Width - 2;
	Top = y;
}

void TJarvo_PopInfoForm::KeepInsideScreen()
{
	if (Top + Height > 600) Top = 600 - Height;
}

void TJarvo_PopInfoForm::PlacePetPreview(const TJarvo_ItemImage &icon, const rItemRec &rec)
{
	PopInfoFacts *facts = gPopInfoFacts;
	if (facts == nullptr) return;
	// The earlier preview is reset ahead of the tests below, so it does not stay on screen when
	// the next item has no preview of its own.
	if (facts->PreviewHumanShown()) facts->ResetPreviewHuman();
	if (!facts->EggInfoShown() || icon.HolderKind != 38 || rec.SubKind != 146) return;
	const std::int32_t x = (Left + (Left + Width)) / 2;
	const std::int32_t y = std::min(Top + Height + 100, 525);
	facts->SetPreviewHuman(rec.NpcWord, x, y);
	// Asks for 150 more pixels for the figure. ShowItemInfo calls this before KeepInsideScreen so
	// that the taller box is the one fitted to the screen.
	SetSize(Width, Height + 150);
}

// What the item information's lines are built from.
struct TJarvo_PopInfoForm::ItemInfo {
	// The references point at locals of ShowItemInfo, so this record must not outlive that call.
	// It is filled by position, so a field added or moved here needs the same change in that
	// initializer.
	const TJarvo_ItemImage *icon;
	const TFItem &items;
	const ItemWindowContext &ctx;
	std::uint16_t id;
	const rItemRec &rec;
	const PopInfoFacts *facts;
	bool isWorn;
	const ItemSetState &set;
	bool shownIsPlayer;
	std::uint32_t npc;
	std::uint16_t shown; // the item held inside a container, else the icon's own
	const rItemRec &sRec;
	std::uint8_t sKind;
	// The content id checked against the item table, 0 when unknown; shown is not checked this
	// way.
	std::uint16_t linked;
	bool content;
	int upgradeBonus, forgeBonus, adjust1, adjust2;
	bool stats, uses, state, socket, time, model, unusual;
};

// The stat lines with their bonuses and the set effects of a worn piece.
void TJarvo_PopInfoForm::AddItemStatLines(const ItemInfo &info)
{
	int skillGrade = 0, grade14056 = 0;
	if (info.icon->HolderKind == 2 && info.facts != nullptr)
		for (std::uint16_t skill : { 14054, 14055, 14056 }) {
			// Grades of the three skills are summed into a percentage for the gem bonus. They
			// count for icons of holder kind 2; for others both grades stay 0 and the gem gives
			// its plain bonus.
			const int g = info.facts->CountedSkillGrade(skill);
			skillGrade += g;
			if (skill == 14056) grade14056 = g;
		}
	if (info.content && info.linked != 0) Lines.push_back("Item: " + info.items.GetItemName(info.linked));
	int gemBonus = 0;
	const std::uint16_t gem = Known(info.items, info.icon->SocketItemId);
	if ((info.items.IsEquipment(info.shown) || info.shown == 34194) && gem != 0 && info.items.GetItemClass(gem) == 52) {
		const int e = PositiveEffects(info.sRec, NotZeroOr250);
		const int g = info.items.GetItemRecord(gem).Grade;
		// A grade 10 gem gives 20 to a single positive effect, or 10 to each of two. The skill
		// percentage is then added with rounding: 20 at a summed grade of 12 adds 2.4, rounded to
		// 2, for 22.
		gemBonus = e == 1 ? 2 * g : e == 2 ? g : 0;
		gemBonus += static_cast<int>(std::floor(gemBonus * skillGrade * 0.01 + 0.5));
		gemBonus = std::min(gemBonus, 255);
	}
	const bool magicBottle = info.items.GetMagicBottleKind(info.shown) != 0;
	for (std::size_t i = 0; i < 2 && !magicBottle && info.shown != 30000; ++i) {
		StatBonuses b;
		b.Adjust = i == 0 ? info.adjust1 : info.adjust2;
		// Grade 10 of skill 14056 adds one more point, to the first effect alone, and not when the
		// gem gives nothing.
		b.Gem = i == 0 && grade14056 == 10 && gemBonus > 0 ? gemBonus + 1 : gemBonus;
		b.Upgrade = info.upgradeBonus;
		b.Forge = info.forgeBonus;
		std::string line = StatLine(info.sRec.EffectKind[i], info.sRec.EffectValue[i], info.rec.SubKind, b);
		if (!line.empty()) Lines.push_back(std::move(line));
	}
	if (info.isWorn && info.set.SetBonus != 0) Lines.emplace_back("Set effect:");
	if (info.isWorn && info.items.IsEquipment(info.shown) && info.set.SetBonus != 0) {
		const int e = PositiveEffects(info.sRec, NotZero);
		// The set bonus is shared like the others: a SetBonus of 3 shows as +6 beside one positive
		// effect and as +3 beside each of two.
		const int lineBonus = e == 1 ? 2 * info.set.SetBonus : e == 2 ? info.set.SetBonus : 0;
		for (std::size_t i = 0; i < 2; ++i) {
			const std::uint16_t k = info.sRec.EffectKind[i];
			if (NoStatLine(k, info.sRec.EffectValue[i])) continue;
			if (SetNumberOfItem(info.shown) == 6) {
				static constexpr int kOwn[] = { 4, 8, 16, 20, 26 };
				static constexpr int kOther[] = { 2, 4, 8, 12, 16 };
				// Set 6 has its own tables, indexed by the count minus 2, and ends after one line.
				// Three pieces give +8 for the pet 12009 and +4 for others. Outside 2 to 6 the
				// label goes in without a number.
				if (info.set.Group6Count >= 2 && info.set.Group6Count <= 6) {
					if (i == 0)
						Lines.push_back(SetLabel(k)
						    + Plus((info.npc == 12009 && !info.shownIsPlayer ? kOwn : kOther)[info.set.Group6Count - 2]));
					break;
				}
				Lines.push_back(SetLabel(k));
			} else {
				Lines.push_back(SetLabel(k) + Plus(lineBonus));
			}
		}
	}
	if (info.isWorn && info.set.TwinCount != 0) Lines.emplace_back("Set effect:");
	if (info.isWorn && info.items.IsEquipment(info.shown) && info.set.TwinCount != 0
	    && !NoStatLine(info.sRec.EffectKind[0], info.sRec.EffectValue[0])) {
		// A pair improves the first effect alone, by an amount that depends on the kind of the
		// shown item.
		const int bonus = info.sKind == 2 ? 6 : info.sKind == 5 ? 4 : 0;
		Lines.push_back(SetLabel(info.sRec.EffectKind[0]) + Plus(bonus));
	}
}

// Rank, material, trade and level lines and the contents of the container items.
void TJarvo_PopInfoForm::AddItemPropertyLines(const ItemInfo &info)
{
	Lines.push_back("Rank: " + std::to_string(info.rec.Grade));
	Lines.push_back("Material: " + MaterialName(info.rec.MaterialWord));
	// An icon that holds another item gets no trade line here. A look equal to the item's own id
	// does not count as changed, so it does not lock the item by itself.
	if (info.icon->ContentItemId == 0
	    && ((info.rec.Flags & 2) != 0 || info.icon->ForgeLevel > 0
	        || (info.icon->ModelItemId != 0 && info.icon->ModelItemId != info.icon->ItemId) || info.icon->SocketItemId != 0))
		Lines.emplace_back("Can't be traded");
	if (info.rec.ReqLevel != 0) Lines.push_back("Req. LV:" + std::to_string(info.rec.ReqLevel));
	const auto stored = [&](std::uint16_t item) { return info.facts != nullptr ? info.facts->StoredAmount(item) : 0; };
	if (info.id == 34284 || info.id == 34286) {
		Lines.emplace_back("Content:");
		Lines.push_back(std::to_string(stored(info.id)) + "/50000000");
	}
	if (info.id == 34440) {
		Lines.emplace_back("Content:");
		Lines.push_back(std::to_string(stored(info.id)) + "/80000000");
	}
	if (info.id == 34453) Lines.push_back(std::to_string(stored(info.id)) + "/40000");
}

// The charges used and left of bottles, drives and counted items.
void TJarvo_PopInfoForm::AddItemChargeLines(const ItemInfo &info)
{
	// The used amount and count of the charges are those of the record the icon shows: the
	// cells of the stores and stalls carry them, an inventory cell reads its bag slot.
	std::int64_t usedAmount = info.icon->CarryA, usedCount = info.icon->CarryB;
	// The slot is checked against the bag's range before the read. Icons with another class text
	// or holder keep the amounts they carry.
	if (info.ctx.Lists != nullptr && info.icon->HolderKind == 1
	    && (info.icon->ClassText == "ItemImage" || info.icon->ClassText == "EquipItemImage")
	    && info.icon->SlotNo >= 1 && info.icon->SlotNo <= TPlayerItems::kBagSlots) {
		const TThing &t = info.ctx.Lists->Bag(info.icon->SlotNo);
		usedAmount = t.AttrB;
		usedCount = t.AttrC;
	}
	if (!info.stats) {
		// Without stats the item is a magic bottle. The rest is held at 0, so a total of 500 with
		// 620 used reads "0/500".
		const std::int64_t total = info.items.GetMagicBottleValue(info.id);
		Lines.push_back(std::to_string(std::max<std::int64_t>(0, total - usedAmount)) + "/" + std::to_string(total));
	}
	if (const std::int32_t c = info.items.GetItem34206Amount(info.id); c != 0) {
		std::string line;
		if (info.id == 34253)
			line = "SE Remain: " + std::to_string(usedCount);
		else if (info.id == 34237)
			line = "13000/10000";
		else if (info.id >= 34356 && info.id <= 34365)
			line = std::to_string(c) + "/" + std::to_string(1000 * info.items.GetItem34237Grade(info.id) + 10000);
		else if (info.id == 34394 || info.id == 34396)
			line = "0/" + std::to_string(c);
		else if (info.id == 34395)
			line = std::to_string(c) + "/" + std::to_string(c);
		else
			line = std::to_string(usedCount) + "/" + std::to_string(c);
		Lines.push_back(std::move(line));
	}
}

// The time limit, uses, wear, socket, model and the unusual mark.
void TJarvo_PopInfoForm::AddItemStateLines(const ItemInfo &info)
{
	const double serverNow = info.ctx.Things != nullptr ? info.ctx.Things->ServerTime : 0;
	if (info.time) Lines.push_back(TimeLimitText(info.icon->ExpireTime, serverNow, info.items.GetMaxForgeLevel(info.id), false));
	if (info.uses)
		Lines.push_back(std::string(info.rec.Class == 11 ? "Bullets: " : "Uses: ")
		    + std::to_string(RemainingUses(info.rec.UseCount, info.icon->Damage)) + "use");
	// The title of item 34194 leaves out the plus and forge marks, so its forge level is told
	// here.
	if (info.id == 34194 && info.icon->ForgeLevel != 0) Lines.push_back("Forge: " + std::to_string(info.icon->ForgeLevel));
	if (info.state && info.icon->HolderKind != 44) {
		// If the item inside is of class 11, its use count is combined with the wear of the icon
		// that holds it, and bullets replace the state line.
		if (info.linked != 0 && info.items.GetItemClass(info.linked) == 11)
			Lines.push_back("Bullets: "
			    + std::to_string(RemainingUses(info.items.GetItemRecord(info.linked).UseCount, info.icon->Damage)) + "use");
		else
			Lines.push_back(StateText(info.icon->Damage));
	}
	if (const std::uint16_t gem = Known(info.items, info.icon->SocketItemId); info.socket && gem != 0 && info.items.IsClass52Or54(gem))
		Lines.push_back("Socket: " + info.items.GetItemName(gem));
	if (const std::uint16_t look = Known(info.items, info.icon->ModelItemId); info.model && look != 0) {
		Lines.push_back("Model: " + info.items.GetItemName(look));
		const std::uint8_t gender = info.items.GetItemRecord(look).BodyReq;
		if (gender == 1) Lines.emplace_back("Only for male");
		if (gender == 2) Lines.emplace_back("Only for female");
	}
	if (info.unusual) Lines.emplace_back("Unusual item");
}

void TJarvo_PopInfoForm::ShowItemInfo(const TJarvo_ItemImage *icon)
{
	if (icon == nullptr || icon->ItemId == 99999) return;
	// A set Rebuild flag forces one new build even for the icon already shown, and is cleared at
	// once. Otherwise a visible box for the same icon is left alone, which saves rebuilding it on
	// repeated calls.
	if (Rebuild == 1) {
		Rebuild = 0;
	} else if (icon == CurrentIcon && Visible) {
		return;
	}
	if (icon->ItemId == 0) {
		Hide();
		return;
	}
	CurrentIcon = icon;
	const ItemWindowContext &ctx = ItemWindows();
	if (ctx.Items == nullptr) return;
	const TFItem &items = *ctx.Items;
	const std::uint16_t id = Known(items, icon->ItemId);
	if (id == 0) return;
	const auto *equipIcon = dynamic_cast<const THobra_EquipImage *>(icon);
	const PopInfoFacts *facts = gPopInfoFacts;
	const bool shownIsPlayer = facts == nullptr || facts->ShownIsPlayer();
	const std::uint32_t npc = facts != nullptr ? facts->ShownNpc() : 0;

	// The worn pieces of the status window and whether this icon is one of them.
	std::vector<std::uint16_t> worn;
	bool isWorn = false;
	if (Jarvo_EquipForm2 != nullptr)
		for (int p = 1; p <= 6; ++p) {
			const THobra_EquipImage *w = Jarvo_EquipForm2->LookIcons[static_cast<std::size_t>(p)];
			if (w == nullptr) continue;
			// Compares the icons themselves and not their item ids, so a second copy of a worn
			// item lying elsewhere is not taken for the worn one.
			if (w == icon) isWorn = true;
			if (w->ItemId > 0 && w->ItemId <= 65535) worn.push_back(static_cast<std::uint16_t>(w->ItemId));
		}
	const ItemSetState set = isWorn ? ComputeItemSetState(id, worn, shownIsPlayer, npc) : ItemSetState {};

	// A copy, because item 34194 takes material and grade from its content below and the shared
	// table must stay unchanged.
	rItemRec rec = items.GetItemRecord(id);
	const std::uint16_t linked = Known(items, icon->ContentItemId);
	if (id == 34194 && icon->ContentItemId != 0) {
		const rItemRec &l = items.GetItemRecord(static_cast<std::uint16_t>(icon->ContentItemId));
		rec.MaterialWord = l.MaterialWord;
		rec.Grade = l.Grade;
	}
	Lines.clear();
	const bool stats = items.GetMagicBottleKind(id) == 0;
	const bool uses = items.HasUseCount(id);
	const bool state = (items.IsEquipment(id) || items.IsRobotPart(id) || id == 34194) && !uses;
	const bool socket = items.IsEquipment(id) || id == 34194;
	const bool time = items.GetMaxForgeLevel(id) != 0;
	const bool model = icon->ModelItemId != 0;
	const bool content = items.GetKind9Variant(id) == 2 && icon->ContentItemId != 0;
	const bool unusual = equipIcon != nullptr && equipIcon->PetClassMark != 0;

	// The shown item S: the item held inside a container, else the icon's own.
	const std::uint16_t shown = icon->ContentItemId != 0 ? static_cast<std::uint16_t>(icon->ContentItemId) : id;
	const rItemRec &sRec = items.GetItemRecord(shown);
	const std::uint8_t sKind = items.GetItemKind(shown);
	std::string suffix;
	int upgradeBonus = 0, forgeBonus = 0;
	if (((sKind >= 1 && sKind <= 5) || id == 34194) && icon->PlusLevel > 0) {
		suffix = Plus(icon->PlusLevel);
		// At plus level 7 a single bonus effect gains 14, and two gain 7 each. The effects are
		// counted on the icon's own record, while the forge bonus below counts those of the shown
		// item.
		const int p1 = PositiveEffects(rec, IsBonusKind);
		upgradeBonus = p1 == 1 ? 2 * icon->PlusLevel : p1 == 2 ? icon->PlusLevel : 0;
	}
	if (((sKind >= 1 && sKind <= 6) || id == 34194) && icon->ForgeLevel > 0 && icon->Damage < 250) {
		suffix += "+F" + std::to_string(icon->ForgeLevel);
		const int p2 = PositiveEffects(sRec, IsBonusKind);
		// The forge table is read up to level 10; a higher level still shows its mark but adds no
		// bonus. Halving rounds down, so a table value of 7 gives 3 to each of two effects.
		if (icon->ForgeLevel <= 10) {
			const int b = kForgeStatBonus[icon->ForgeLevel];
			forgeBonus = p2 == 1 ? b : p2 == 2 ? b / 2 : 0;
		}
	}
	int adjust1 = 0, adjust2 = 0;
	if (icon->AttrD > 0) {
		adjust1 = DecodeSignedNibble(icon->AttrD);
		// One byte holds both adjustments. The low half is moved to the top so that the same
		// decoder can read it: 0x3A is passed on as 0xA0.
		adjust2 = DecodeSignedNibble(static_cast<std::uint8_t>((icon->AttrD & 15) * 16));
	}
	std::string name = rec.Name.substr(0, 14);
	Lines.push_back("[ " + name + (id == 34194 ? std::string {} : suffix) + " ]");
	if (rec.Class == 21) Lines.emplace_back("<Quest item>");

	const ItemInfo info { icon, items, ctx, id, rec, facts, isWorn, set, shownIsPlayer, npc, shown, sRec, sKind, linked,
		content, upgradeBonus, forgeBonus, adjust1, adjust2, stats, uses, state, socket, time, model, unusual };
	if (stats) AddItemStatLines(info);
	AddItemPropertyLines(info);
	AddItemChargeLines(info);
	AddItemStateLines(info);
	Lines.push_back(rec.Description);

	// The test for an empty description keeps the unsigned size from wrapping round to a huge
	// length.
	const std::size_t k = rec.Description.empty() ? 0 : rec.Description.size() - 1;
	FinishHeight(k, 176, id == 25148 ? 1 : 0);
	const TPoint at = icon->GetScreenPos();
	// The steps from here depend on each other: the preview needs the place and height of the box,
	// and may ask for more height before the box is fitted to the screen.
	PlaceBesideOnly(at.X, at.Y, icon->SrcW, 2, 196);
	PlacePetPreview(*icon, rec);
	KeepInsideScreen();
	Show();
}

void TJarvo_PopInfoForm::ShowGoodsInfo(const TStallInFurItem *goods)
{
	if (goods == nullptr) return;
	if (goods->ItemId == 0) {
		Hide();
		return;
	}
	// There is no shortcut for goods already shown, so the lines are built again on each call.
	CurrentGoods = goods;
	const ItemWindowContext &ctx = ItemWindows();
	if (ctx.Items == nullptr) return;
	const TFItem &items = *ctx.Items;
	const std::uint16_t id = Known(items, goods->ItemId);
	if (id == 0) return;
	const rItemRec rec = items.GetItemRecord(id);
	const TItemInstance f = goods->Item.Instance();
	Lines.clear();
	const bool g1 = items.GetMagicBottleKind(id) == 0;
	const bool g3 = items.HasUseCount(id);
	const bool g4 = items.IsEquipment(id) && !g3;
	const bool g5 = items.IsEquipment(id);
	const bool g6 = items.GetMaxForgeLevel(id) != 0;
	const bool g7 = f.ModelItemId != 0;
	const bool g8 = items.GetKind9Variant(id) == 2 && f.ContentItemId != 0;
	const std::uint8_t kind = items.GetItemKind(id);
	std::string suffix;
	int upgradeBonus = 0, forgeBonus = 0;
	// Here plus and forge bonuses both use the effects of the item's own record, and a magic
	// bottle gets neither marks nor bonuses.
	if (g1) {
		const int p1 = PositiveEffects(rec, IsBonusKind);
		if (kind >= 1 && kind <= 5 && f.PlusLevel > 0) {
			suffix = Plus(f.PlusLevel);
			upgradeBonus = p1 == 1 ? 2 * f.PlusLevel : p1 == 2 ? f.PlusLevel : 0;
		}
		if (kind >= 1 && kind <= 6 && f.ForgeLevel > 0 && f.Damage < 250) {
			suffix += "+F" + std::to_string(f.ForgeLevel);
			if (f.ForgeLevel <= 10) {
				const int b = kForgeStatBonus[f.ForgeLevel];
				forgeBonus = p1 == 1 ? b : p1 == 2 ? b / 2 : 0;
			}
		}
	}
	Lines.push_back("[ " + rec.Name.substr(0, 14) + suffix + " ]");
	if (g1) {
		int gemBonus = 0;
		const std::uint16_t gem = Known(items, f.SocketItemId);
		if (items.IsEquipment(id) && gem != 0 && items.IsClass52Or54(gem) && items.GetItemClass(gem) == 52) {
			const int e = PositiveEffects(rec, NotZeroOr250);
			const int g = items.GetItemRecord(gem).Grade;
			// The plain gem bonus, without the skill percentage that the item pop-up can add.
			gemBonus = e == 1 ? 2 * g : e == 2 ? g : 0;
		}
		const int a1 = f.AttrD > 0 ? DecodeSignedNibble(f.AttrD) : 0;
		const int a2 = f.AttrD > 0 ? DecodeSignedNibble(static_cast<std::uint8_t>((f.AttrD & 15) * 16)) : 0;
		for (std::size_t i = 0; i < 2; ++i) {
			StatBonuses b { i == 0 ? a1 : a2, gemBonus, upgradeBonus, forgeBonus };
			std::string line = StatLine(rec.EffectKind[i], rec.EffectValue[i], rec.SubKind, b);
			if (!line.empty()) Lines.push_back(std::move(line));
		}
	}
	Lines.push_back("Rank: " + std::to_string(rec.Grade));
	if ((rec.Flags & 2) != 0 || rec.TradeLock > 0 || f.ModelItemId != 0 || f.SocketItemId != 0)
		Lines.emplace_back("Can't be traded");
	// "Level limit: " (Big5).
	if (rec.ReqLevel != 0) Lines.push_back("\xB5\xA5\xAF\xC5\xAD\xAD\xA8\xEE\x3A\x20" + std::to_string(rec.ReqLevel));
	const double serverNow = ctx.Things != nullptr ? ctx.Things->ServerTime : 0;
	// The last argument allows the text "Broken" for goods whose time has run out.
	if (g6) Lines.push_back(TimeLimitText(f.ExpireTime, serverNow, items.GetMaxForgeLevel(id), true));
	if (g3 && !(rec.Class == 11 && rec.UseCount == 0))
		Lines.push_back(std::string(rec.Class == 11 ? "Bullets: " : "Uses: ")
		    + std::to_string(RemainingUses(rec.UseCount, f.Damage)) + "use");
	if (const std::uint16_t linked = Known(items, f.ContentItemId); g8 && linked != 0)
		Lines.push_back("Item: " + items.GetItemName(linked));
	if (g4) {
		if (items.IsEquipment(id) || items.IsRobotPart(id)) Lines.push_back(StateText(f.Damage));
		if (const std::uint16_t gem = Known(items, f.SocketItemId); g5 && gem != 0 && items.IsClass52Or54(gem))
			Lines.push_back("Socket: " + items.GetItemName(gem));
		// The look gives its gender limit here without a line naming it, unlike in the item
		// pop-up.
		if (const std::uint16_t look = Known(items, f.ModelItemId); g7 && look != 0) {
			const std::uint8_t gender = items.GetItemRecord(look).BodyReq;
			if (gender == 1) Lines.emplace_back("Only for male");
			if (gender == 2) Lines.emplace_back("Only for female");
		}
	}
	Lines.push_back(rec.Description);
	FinishHeight(rec.Description.size(), 130, 0);
	const TPoint at { goods->ScreenX, goods->ScreenY };
	Width = 164;
	Left = at.X + goods->SrcW + 37;
	// The flip uses the same fixed gap of 2: goods at x 700 put the box at 534.
	if (Left + 164 > 800) Left = at.X - 164 - 2;
	Top = at.Y;
	if (Top + Height > 600) Top = 600 - Height;
	Show();
}

} // namespace orvel

// The item mall's small rules.
#include "features/mall/MallRules.h"

#include "data/TFItem.h"
#include "rules/TCalculator.h"

namespace orvel {

namespace {

// Gathers the mall's calculations that need no window: prices, quantity limits, bonus figures,
// item texts, upgrade chains and the bytes of the saved list. BuildMallItemText joins the effect
// labels and padded notes into one string. FindUpgradeFamily yields a table place that
// NextUpgradeLevel steps on from. EncodeSavedList and DecodeSavedList share one record layout and
// byte key, so a change to one has to be matched in the other.
std::string_view MallEffectLabel(std::uint16_t kind)
{
	switch (kind) {
	case 25: return "Hp";
	case 26: return "Sp";
	case 36: return "EXP";
	case 64: return "Friend";
	case 65: return "Lives";
	case 66: return "Anger";
	case 72: return "Trust";
	case 100: return "Bulletproof";
	case 207: return "MaxHp";
	case 208: return "MaxSp";
	case 210: return "ATK";
	case 211: return "DEF";
	case 214: return "SPD";
	case 215: return "MATK";
	case 216: return "MDEF";
	case 217: return "Shooting";
	default: return {};
	}
}

// A note goes after ", " and spaces up to the next multiple of the note width.
void AddMallNote(std::string &s, std::string_view note, std::size_t width)
{
	if (!s.empty()) {
		s += ", ";
		// With a width of 18, "ATK+10" grows to 8 characters with the comma and is padded to 18,
		// where the note begins.
		while (s.size() % width != 0)
			s += ' ';
	}
	s += note;
}

bool MallNoEffectKind(std::uint16_t kind) { return kind == 0 || kind == 250; }

} // namespace

std::int32_t MallUnitPrice(std::int32_t price, std::int32_t percent)
{
	// The product is formed in long double, so a large price cannot overflow 32 bits. A price of
	// 15 at 50 percent is 7.5 and becomes 8.
	return static_cast<std::int32_t>(calc::RoundHalfUp(static_cast<long double>(price) * percent / 100.0L));
}

// The limits run in order, each seeing the quantity the one before left, and their notices are
// joined by line breaks.
MallClamp ClampMallQuantity(std::int32_t quantity, std::uint8_t badge, std::int32_t stock, std::int32_t pieces,
    std::uint8_t category, std::int32_t serverLimit)
{
	MallClamp c { quantity, {}, false };
	const auto note = [&c](std::string text) {
		if (!c.notice.empty()) c.notice += '\n';
		c.notice += text;
	};
	if (badge == 4 && stock < c.quantity) {
		c.quantity = stock;
		c.changed = true;
		note("Number of items left" + std::to_string(stock) + "pcs!");
	}
	// The test for pieces above 0 also guards the division. 40 lots of 10 would be 400 pieces, so
	// the quantity drops to 250 / 10 = 25.
	if (c.quantity <= 50 && pieces > 0 && pieces * c.quantity > 250) {
		c.quantity = 250 / pieces;
		c.changed = true;
		note("Total items limit is 250");
	}
	// This cap sets changed but adds no notice, so a caller cannot rely on the notice alone to see
	// a change.
	if (c.quantity >= 51) {
		c.quantity = 50;
		c.changed = true;
	}
	if (category == 8 && serverLimit < c.quantity) {
		c.quantity = serverLimit;
		c.changed = true;
		note("Can buy medinine" + std::to_string(serverLimit) + "pcs");
	}
	return c;
}

MallReward MallRewardFigures(std::int32_t unit, std::int32_t quantity, std::int32_t pieces)
{
	const std::int32_t total = unit * quantity;
	MallReward r;
	// Only full hundreds count: 5 at 30 total 150 and earn 3.
	r.bonus = (total / 100) * 3;
	// No missing amount is worked out when even the largest quantity stays below 100, when that
	// quantity is already chosen, or when it would earn no more than the present bonus.
	const bool none = (pieces >= 2 && unit * (250 / pieces) < 100) || (pieces == 1 && unit * 50 < 100)
	    || (pieces >= 2 && quantity == 250 / pieces) || (pieces == 1 && quantity == 50)
	    || (pieces == 1 && ((unit * 50) / 100) * 3 == r.bonus) || (pieces == 1 && ((unit * 250) / 100) * 3 == r.bonus);
	// This is the sum still lacking to the next full hundred: for a total of 150 with bonus 3, (6
	// / 3) * 100 - 150 = 50.
	if (!none) r.missing = ((r.bonus + 3) / 3) * 100 - total;
	return r;
}

std::string BuildMallItemText(const TFItem &items, std::uint16_t item, MallTextUse use)
{
	const std::size_t width = use == MallTextUse::Cart ? 22 : 18;
	const std::uint16_t contained = items.GetContainedItemId(item);
	// A container is described by what it holds, while the bottle test and the trade flag still
	// look at the outer item.
	const std::uint16_t shown = contained != 0 ? contained : item;
	const rItemRec &r = items.GetItemRecord(shown);
	const bool bottle = items.GetMagicBottleKind(item) != 0;
	std::string s;
	if ((MallNoEffectKind(r.EffectKind[0]) && MallNoEffectKind(r.EffectKind[1])) || shown == 34203 || shown == 34270) {
		s = r.Description;
		if (shown == 34203 && use != MallTextUse::Cart) s = "Makes partner's life +1";
	} else {
		for (std::size_t k = 0; k < 2; ++k) {
			const std::uint16_t kind = r.EffectKind[k];
			if (kind == 73 || kind == 250 || bottle || r.Id == 33053) continue;
			const std::string_view label = MallEffectLabel(kind);
			if (!s.empty() && !label.empty()) s += ", ";
			s += label;
			const std::int32_t v = r.EffectValue[k];
			if (v == 100) continue;
			// Effect values are stored with 100 as zero: 120 prints "+20" and 85 prints "-15",
			// while exactly 100 leaves the label without a number.
			const std::int64_t d = static_cast<std::int64_t>(v) - 100;
			s += (d > 0 ? "+" : "") + std::to_string(d);
			if ((r.SubKind == 113 && kind == 36) || (r.SubKind == 119 && kind == 100)) s += '%';
		}
		// Grade 3 gives 3 * 2 + 10 = 16%.
		if (r.SubKind == 137 && r.Grade != 0)
			AddMallNote(s, "with" + std::to_string(r.Grade * 2 + 10) + "%" + "Crit Strike", width);
		if (r.SubKind == 145
		    && ((r.EffectKind[0] == 250 && r.EffectValue[0] > 100) || (r.EffectKind[1] == 250 && r.EffectValue[1] > 100)))
			AddMallNote(s, "with" + std::to_string(r.AntiSeal) + "%" + "Anti-seal", width);
		if (r.Id == 33052 || r.Id == 33055) AddMallNote(s, "Can't be used by player", width);
		if (r.Id == 33053) AddMallNote(s, "Use it on enemy to reduce HP by half. Can't use in PVP", width);
		if (use != MallTextUse::Cart) {
			if (bottle) s = r.Description;
			if (use == MallTextUse::Front && (item == 34270 || item == 34292)) s = r.Description;
		}
	}
	// The prefix comes last, because the description assignments above replace the whole string
	// and would drop it.
	if (use != MallTextUse::Cart && (items.GetItemFlags(item) & 2) != 0) s = "(Can't be traded)" + s;
	return s;
}

// Column 0 is the look, columns 1 to 7 are the successive levels, and 0 fills the places of a
// shorter chain. A look may head several rows, so the item is needed to tell them apart.
const std::array<std::array<std::uint16_t, 8>, kUpgradeFamilyRows> UpgradeFamilies { {
	{ 19681, 11101, 11103, 11105, 11107, 11110, 11048, 11117 },
	{ 19682, 11102, 11104, 11106, 11108, 11111, 11050, 11118 },
	{ 20301, 12072, 12074, 12076, 12078, 12080, 12082, 12504 },
	{ 20302, 12073, 12075, 12077, 12079, 12081, 12083, 12505 },
	{ 19891, 14076, 14079, 14081, 14083, 14085, 14120, 14122 },
	{ 19891, 14078, 14080, 14082, 14084, 14086, 14121, 14123 },
	{ 19651, 18063, 18066, 18067, 18068, 18069, 0, 0 },
	{ 20807, 13061, 13062, 13063, 13060, 13068, 13059, 13069 },
	{ 19601, 22135, 22163, 22171, 22175, 22210, 22216, 22223 },
	{ 13822, 22157, 22160, 22168, 22172, 22207, 22213, 22220 },
	{ 13901, 22158, 22161, 22169, 22173, 22208, 22214, 22221 },
	{ 13831, 22159, 22162, 22170, 22174, 22209, 22215, 22222 },
	{ 19571, 25191, 25204, 25212, 25222, 25589, 25592, 25605 },
	{ 19561, 25192, 25205, 25213, 25223, 25590, 25593, 25606 },
	{ 19561, 25215, 25216, 25217, 25224, 25591, 25595, 25607 },
	{ 28841, 15050, 15053, 15054, 15055, 15056, 15057, 15058 },
	{ 21871, 21174, 21175, 21209, 21210, 21211, 21212, 21223 },
	{ 29101, 21213, 21214, 21215, 21216, 21217, 21218, 21224 },
	{ 20321, 25207, 25599, 25600, 25601, 25602, 25603, 25608 },
} };

UpgradeFamilyPlace FindUpgradeFamily(std::uint16_t look, std::uint16_t item)
{
	// Item 0 would otherwise match the filler zeros of a short row.
	if (item == 0) return {};
	for (int row = 0; row < kUpgradeFamilyRows; ++row) {
		const auto &r = UpgradeFamilies[static_cast<std::size_t>(row)];
		// Look 19891 with item 14078 passes over row 4, which has the look but not the item, and
		// is found in row 5, column 1.
		if (r[0] != look) continue;
		for (int j = 1; j <= 7; ++j)
			if (r[static_cast<std::size_t>(j)] == item) return { row, j };
	}
	return {};
}

std::uint16_t NextUpgradeLevel(const UpgradeFamilyPlace &place)
{
	if (!place.found() || place.column >= 7) return 0;
	// After the last level of a short chain this reads a filler 0, the same answer as for column
	// 7: 18069 in column 5 has no next level.
	return UpgradeFamilies[static_cast<std::size_t>(place.row)][static_cast<std::size_t>(place.column + 1)];
}

std::string SavedListFileName(std::int32_t characterId)
{
	// The unsigned cast keeps a minus sign out of the file name when the id is negative.
	return "User\\shm" + std::to_string(static_cast<std::uint32_t>(characterId) ^ kSavedListNumberKey) + ".asd";
}

std::string EncodeSavedList(const std::vector<SavedListRecord> &entries)
{
	std::string out;
	// Every value becomes three bytes: the length 2, then the low and high byte, both XORed with
	// the key. One format value and four values per entry make 3 + 12 * 2 = 27 bytes for two
	// entries.
	const auto put = [&out](std::uint16_t v) {
		out.push_back(2);
		out.push_back(static_cast<char>((v & 0xFF) ^ kSavedListByteKey));
		out.push_back(static_cast<char>((v >> 8) ^ kSavedListByteKey));
	};
	put(kSavedListFormat);
	for (const SavedListRecord &e : entries) {
		put(e.item);
		put(e.category);
		put(e.offer);
		put(e.pieces);
	}
	return out;
}

std::vector<SavedListRecord> DecodeSavedList(std::string_view bytes, std::string *damage)
{
	std::vector<std::uint16_t> values;
	std::size_t at = 0;
	bool cut = false;
	// A record shorter than two bytes, or longer than the file holds, ends the read.
	while (bytes.size() - at >= 2) {
		const std::size_t n = static_cast<std::uint8_t>(bytes[at++]);
		if (n < 2 || n > bytes.size() - at) {
			cut = true;
			break;
		}
		const auto lo = static_cast<std::uint8_t>(static_cast<std::uint8_t>(bytes[at]) ^ kSavedListByteKey);
		const auto hi = static_cast<std::uint8_t>(static_cast<std::uint8_t>(bytes[at + 1]) ^ kSavedListByteKey);
		values.push_back(static_cast<std::uint16_t>(lo | hi << 8));
		// Stepping by the stated length skips extra bytes in a longer record and keeps the next
		// one aligned.
		at += n;
	}
	// A stray last byte, no format record or a last group cut short.
	if (at < bytes.size() || values.empty() || (values.size() - 1) % 4 != 0) cut = true;
	std::vector<SavedListRecord> out;
	// Value 0 is the format, so entries start at 1. Seven values give one whole entry, and the two
	// left over are ignored.
	for (std::size_t i = 1; i + 4 <= values.size(); i += 4) {
		const SavedListRecord e { values[i], values[i + 1], values[i + 2], values[i + 3] };
		// A category beyond one byte ends the list; this entry and those after it are dropped, the
		// earlier ones kept.
		if (e.category > 255) {
			cut = true;
			break;
		}
		out.push_back(e);
	}
	// The caller's string is written only on damage, so it should be empty beforehand if it is to
	// serve as a test.
	if (cut && damage != nullptr) *damage = "took its first " + std::to_string(out.size()) + " entries, ignored the rest";
	return out;
}

} // namespace orvel

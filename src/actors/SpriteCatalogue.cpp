// The sprite-set catalogue: the sets of the game in their fixed order with their first
// picture numbers, the content levels that turn sets off, and the family look-up that
// picks the set drawing a picture number (characters subsystem).
#include "actors/SpriteCatalogue.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/NameTable.h"
#include "rules/MotionRules.h"

namespace orvel {

namespace {

std::array<std::unique_ptr<Trole_show>, SpriteSetCount> CatalogueSets;

// The set each base set and picture number chose, until the catalogue changes (a set made,
// freed or its first picture numbers set): figures ask for every layer of every frame, so
// it is one flat table keyed by the base set's catalogue place and the picture number.
class ChosenSetMemo {
public:
	static std::uint64_t Key(std::size_t place, std::int32_t picture)
	{
		// Pictures start at 1, so no key is 0, the empty slot's.
		return (static_cast<std::uint64_t>(place) << 32) | static_cast<std::uint32_t>(picture);
	}
	// The chosen set, or false when the key was not asked for yet.
	bool Find(std::uint64_t key, Trole_show *&set) const
	{
		if (slots_.empty()) return false;
		for (std::size_t at = SlotOf(key);; at = (at + 1) & (slots_.size() - 1)) {
			if (slots_[at].Key == 0) return false;
			if (slots_[at].Key == key) {
				set = slots_[at].Set;
				return true;
			}
		}
	}
	void Add(std::uint64_t key, Trole_show *set)
	{
		// Picture numbers come from data; a memo asked for too many starts over.
		constexpr std::size_t kMostChosen = 16384;
		if (count_ >= kMostChosen) Clear();
		if ((count_ + 1) * 2 > slots_.size()) Grow();
		Place({ key, set });
		++count_;
	}
	void Clear()
	{
		slots_.clear();
		count_ = 0;
		bits_ = 0;
	}

private:
	struct Slot {
		std::uint64_t Key = 0;
		Trole_show *Set = nullptr;
	};
	std::size_t SlotOf(std::uint64_t key) const
	{
		return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
	}
	void Place(const Slot &slot)
	{
		std::size_t at = SlotOf(slot.Key);
		while (slots_[at].Key != 0)
			at = (at + 1) & (slots_.size() - 1);
		slots_[at] = slot;
	}
	void Grow()
	{
		std::vector<Slot> old = std::move(slots_);
		bits_ = bits_ == 0 ? 8 : bits_ + 1;
		slots_.assign(std::size_t { 1 } << bits_, Slot {});
		for (const Slot &slot : old)
			if (slot.Key != 0) Place(slot);
	}

	std::vector<Slot> slots_; // a power of two, at most half full
	std::size_t count_ = 0;
	unsigned bits_ = 0;
};

ChosenSetMemo &ChosenSets()
{
	static ChosenSetMemo memo;
	return memo;
}

void ForgetChosenSets() { ChosenSets().Clear(); }

constexpr std::size_t kNoSpriteSet = SpriteSetCount;

// The catalogue place of the first set of the name; kNoSpriteSet for none.
std::size_t SpriteSetPlace(std::string_view name)
{
	// Figures look their sets up by name for every layer of every frame.
	static const base::NameTable<std::size_t> byName = [] {
		base::NameTable<std::size_t> names;
		for (std::size_t i = 0; i < SpriteSetTable.size(); ++i)
			names.Add(SpriteSetTable[i].Name, i); // the first of a name, as the table reads
		return names;
	}();
	const std::size_t *found = byName.Find(name);
	return found != nullptr ? *found : kNoSpriteSet;
}

bool SpriteEndsWith(std::string_view name, std::string_view ending)
{
	return name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending;
}

// The catalogue as the game rules read it for their family look-up.
class CatalogueRuleSets final : public RuleSpriteSets {
public:
	bool Loaded() const override
	{
		return std::any_of(CatalogueSets.begin(), CatalogueSets.end(), [](const auto &set) { return set != nullptr; });
	}
	std::int32_t FirstPicNo(std::string_view name) const override
	{
		const Trole_show *set = FindSpriteSet(name);
		return set != nullptr ? set->FirstPicNo : -1;
	}
};

} // namespace

const std::array<SpriteSetSpec, SpriteSetCount> SpriteSetTable { {
	{ "001", 0, 1 },
	{ "001_1", 1247, 1 },
	{ "001_01", 1351, 1 },
	{ "001_a01", 1733, 1 },
	{ "001_b01", 1827, 1 },
	{ "001_b02", 1869, 1 },
	{ "001_b03", 1915, 1 },
	{ "001_b04", 1944, 1 },
	{ "001_b05", 1966, 1 },
	{ "001_c01", 1985, 1 },
	{ "003", 3400, 1 },
	{ "003j", 3980, 1 },
	{ "003j_c01", 0, 1 },
	{ "003j_d01", 0, 1 },
	{ "003_d01", 3491, 1 },
	{ "001w", 0, 2 },
	{ "002", 2000, 3 },
	{ "002_a01", 2203, 3 },
	{ "002_b01", 2233, 3 },
	{ "002_b02", 2275, 3 },
	{ "002_b03", 2283, 3 },
	{ "002_b04", 2288, 3 },
	{ "002_b05", 2293, 3 },
	{ "002_b06", 2299, 3 },
	{ "002_c01", 2304, 3 },
	{ "002_d01", 2321, 3 },
	{ "002_d02", 2341, 3 },
	{ "003t", 3000, 4 },
	{ "003w2", 3100, 5 },
	{ "003sh", 3200, 6 },
	{ "003bk", 3300, 7 },
	{ "003a", 3400, 8 },
	{ "003h", 3450, 9 },
	{ "003w", 3001, 10 },
	{ "003bd", 3500, 11 },
	{ "004", 4000, 12 },
	{ "004c", 4200, 13 },
	{ "004c_1", 4233, 13 },
	{ "004c_01", 4236, 13 },
	{ "004c_b02", 4258, 13 },
	{ "004c_c01", 4274, 13 },
	{ "004c_d01", 4277, 13 },
	{ "004c1", 14200, 13 },
	{ "004e", 4300, 14 },
	{ "004e_1", 4332, 14 },
	{ "004e_a01", 4376, 14 },
	{ "004e_b01", 4387, 14 },
	{ "004e_b02", 4391, 14 },
	{ "004e1", 4721, 14 },
	{ "004e2", 14300, 14 },
	{ "004e1_c01", 4731, 14 },
	{ "004h", 4100, 15 },
	{ "004w", 0, 16 },
	{ "004w1_a01", 4903, 16 },
	{ "004w1_b01", 4920, 16 },
	{ "004w1_b02", 4927, 16 },
	{ "004w1", 4899, 16 },
	{ "004w1_c01", 4935, 16 },
	{ "004w1j", 4979, 16 },
	{ "004w1j_c01", 0, 16 },
	{ "004w1j_d01", 0, 16 },
	{ "004w1_d01", 4941, 16 },
	{ "004w2", 13999, 16 },
	{ "004s", 4400, 17 },
	{ "004s1", 14400, 17 },
	{ "004s_b01", 4457, 17 },
	{ "004s_b02", 4462, 17 },
	{ "004s_c01", 4469, 17 },
	{ "004s_d01", 4486, 17 },
	{ "004a", 4500, 18 },
	{ "004a_b02", 4545, 18 },
	{ "004a_d01", 4555, 18 },
	{ "004f", 4601, 19 },
	{ "004f_b01", 4664, 19 },
	{ "004CG", 4701, 20 },
	{ "004Sh", 4710, 20 },
	{ "005", 0, 21 },
	{ "005a", 5500, 22 },
	{ "005a_b02", 5545, 22 },
	{ "005a_d01", 5555, 22 },
	{ "005c", 5200, 23 },
	{ "005c_1", 5233, 23 },
	{ "005c_01", 5236, 23 },
	{ "005c_b02", 5258, 23 },
	{ "005c_c01", 5274, 23 },
	{ "005c_d01", 5277, 23 },
	{ "005c1", 15200, 23 },
	{ "005e", 5300, 24 },
	{ "005e_1", 5332, 24 },
	{ "005e_a01", 5376, 24 },
	{ "005e_b01", 5387, 24 },
	{ "005e_b02", 5391, 24 },
	{ "005e1", 5721, 24 },
	{ "005e2", 15300, 24 },
	{ "005e1_c01", 5731, 24 },
	{ "005h", 5100, 25 },
	{ "005h_b01", 5146, 26 },
	{ "005s", 5400, 27 },
	{ "005s_b01", 5457, 27 },
	{ "005s1", 15400, 27 },
	{ "005s_b02", 5462, 27 },
	{ "005s_c01", 5469, 27 },
	{ "005s_d01", 5486, 27 },
	{ "005w", 0, 28 },
	{ "005w_01", 5699, 28 },
	{ "005w1", 5899, 28 },
	{ "005w1_a01", 5903, 28 },
	{ "005w1_b01", 5920, 28 },
	{ "005w1_b02", 5927, 28 },
	{ "005w1_c01", 5935, 28 },
	{ "005w1j", 5979, 28 },
	{ "005w1j_c01", 0, 28 },
	{ "005w1j_d01", 0, 28 },
	{ "005w1_d01", 5941, 28 },
	{ "005w2", 14999, 28 },
	{ "005f", 5601, 29 },
	{ "005f_b01", 5668, 29 },
	{ "005CG", 5701, 30 },
	{ "005Sh", 5710, 30 },
	{ "006", 6000, 31 },
	{ "006_a01", 6030, 31 },
	{ "007", 0, 32 },
	{ "007_a01", 7387, 32 },
	{ "007_b01", 7410, 32 },
	{ "007_b02", 7435, 32 },
	{ "007_c01", 7469, 32 },
	{ "007_d01", 7512, 32 },
	{ "007j", 7980, 32 },
	{ "007j_c01", 0, 32 },
	{ "007j_d01", 0, 32 },
	{ "008", 0, 33 },
	{ "008f", 8500, 33 },
	{ "008f_d01", 8501, 33 },
	{ "008un", 8200, 33 },
	{ "008un_a01", 8216, 33 },
	{ "008un_b01", 8218, 33 },
	{ "008un_c01", 8219, 33 },
	{ "008un_d01", 8225, 33 },
	{ "008sw", 8300, 33 },
	{ "008sw_c01", 8312, 33 },
	{ "008sw_d01", 8319, 33 },
	{ "008ci", 8400, 33 },
	{ "008nc", 8600, 33 },
	{ "008sh", 8700, 33 },
	{ "008sh_b02", 8710, 33 },
	{ "008_1", 8094, 33 },
	{ "008_01", 8104, 33 },
	{ "008_a01", 8164, 33 },
	{ "008_b01", 8179, 33 },
	{ "008_c01", 8187, 33 },
	{ "008j", 8680, 33 },
	{ "008j_c01", 0, 33 },
	{ "008j_d01", 0, 33 },
	{ "008unj", 8280, 33 },
	{ "008unj_c01", 0, 33 },
	{ "008unj_d01", 0, 33 },
	{ "008swj", 8380, 33 },
	{ "008swj_c01", 0, 33 },
	{ "008swj_d01", 0, 33 },
	{ "009", 9000, 34 },
	{ "009_1", 0, 34 },
	{ "009_01", 9016, 34 },
	{ "009_a01", 9081, 34 },
	{ "009_b01", 9053, 34 },
	{ "009_c01", 9088, 34 },
	{ "009_d01", 9107, 34 },
	{ "009sr", 9500, 34 },
	{ "009pb", 9450, 34 },
	{ "009j", 9430, 34 },
} };

bool SpriteSetDropsAtLevel(std::string_view name, std::uint8_t level)
{
	if (name == "005w_01") return false;
	if (name == "006_a01" || name == "009_a01") return level >= 5;
	if (name == "004f_b01" || name == "005f_b01") return level == 5;
	if (SpriteEndsWith(name, "_1") || SpriteEndsWith(name, "_01")) return level >= 3;
	if (SpriteEndsWith(name, "_a01")) return level >= 4;
	for (std::string_view ending : { "_b01", "_b02", "_b03", "_b04", "_b05", "_b06" })
		if (SpriteEndsWith(name, ending)) return level >= 5;
	if (SpriteEndsWith(name, "_c01")) return level >= 6;
	return false;
}

void MakeSpriteSet(std::size_t index, SpriteMemoryMode mode)
{
	if (index >= SpriteSetTable.size()) return;
	auto set = std::make_unique<Trole_show>(SpriteSetTable[index].Name, true, mode);
	set->FirstPicNo = SpriteSetTable[index].FirstPicNo;
	CatalogueSets[index] = std::move(set);
	ForgetChosenSets();
}

void ApplyContentLevel(std::uint8_t level)
{
	for (std::size_t i = 0; i < SpriteSetTable.size(); ++i)
		if (CatalogueSets[i] && SpriteSetDropsAtLevel(SpriteSetTable[i].Name, level)) CatalogueSets[i]->FirstPicNo = 0;
	ForgetChosenSets();
}

void FreeSpriteSets()
{
	for (auto &set : CatalogueSets)
		set.reset();
	ForgetChosenSets();
}

Trole_show *SpriteSetAt(std::size_t index)
{
	return index < CatalogueSets.size() ? CatalogueSets[index].get() : nullptr;
}

std::size_t SpriteSetPlaceOf(std::string_view name) { return SpriteSetPlace(name); }

Trole_show *FindSpriteSet(std::string_view name)
{
	const std::size_t place = SpriteSetPlace(name);
	return place != kNoSpriteSet ? CatalogueSets[place].get() : nullptr;
}

Trole_show *RoleShowForPicNo(std::int32_t picture, std::string_view baseSet)
{
	return RoleShowForPicNoAt(picture, SpriteSetPlace(baseSet));
}

Trole_show *RoleShowForPicNoAt(std::int32_t picture, std::size_t place)
{
	Trole_show *base = place < CatalogueSets.size() ? CatalogueSets[place].get() : nullptr;
	if (picture < 1 || base == nullptr) return nullptr;
	const std::uint64_t key = ChosenSetMemo::Key(place, picture);
	Trole_show *set = nullptr;
	if (ChosenSets().Find(key, set)) return set;
	// The first set of a name is the place's, so its name is the base set's.
	const std::string chosen = RoleShowForPicNo(CatalogueRuleSets {}, picture, SpriteSetTable[place].Name);
	set = chosen.empty() ? nullptr : FindSpriteSet(chosen);
	// A base set no family lists draws its pictures itself.
	if (set == nullptr) set = base;
	ChosenSets().Add(key, set);
	return set;
}

Trole_show *SpriteSetForPicture(std::int32_t picture)
{
	if (picture < 1000 || picture > 9999) return nullptr;
	const char base[4] = { '0', '0', static_cast<char>('0' + picture / 1000), '\0' };
	return RoleShowForPicNo(picture, base);
}

} // namespace orvel

// The sprite-set table, the first picture numbers by content level and the preloading.
#include "shell/SpriteSets.h"

#include "platform/Files.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupLoader.h"

namespace orvel {

namespace {

std::array<std::unique_ptr<SpriteSetObject>, SpriteSetCount> gSpriteSets;

// The function-local static is built on first use, so a factory can be installed even while other
// files' globals are still being constructed.
SpriteSetFactory &SpriteFactory()
{
	static SpriteSetFactory factory;
	return factory;
}

bool SpriteEndsWith(std::string_view name, std::string_view ending)
{
	return name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending;
}

} // namespace

// An entry's position is its slot number. Entries of one row stand together because
// PreloadSpriteSets redraws the loading screen at each change of row: rows 1 to 34 in unbroken
// runs make 34 redraws, and an entry placed away from its row would add more.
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

// Name is declared before FileFound and so is initialized first, which the path built from it
// depends on: 001 becomes jma\001.jma.
StandInSpriteSet::StandInSpriteSet(std::string_view AName)
    : Name(AName)
    , FileFound(platform::GameFileExists("jma\\" + Name + ".jma"))
{
}

// Takes effect at the next preload; sets that already exist are left alone.
void SetSpriteSetFactory(SpriteSetFactory Factory) { SpriteFactory() = std::move(Factory); }

// Exact names are tested before endings because they are exceptions to them. 009_a01 drops from
// level 5, although other _a01 names drop from level 4, and 004f_b01 drops at level 5 only, so it
// keeps 4664 at level 6. Names such as 002_d01 match no test and keep their number.
bool SpriteSetDropsAtLevel(std::string_view Name, std::uint8_t Level)
{
	if (Name == "005w_01") return false;
	if (Name == "006_a01" || Name == "009_a01") return Level >= 5;
	if (Name == "004f_b01" || Name == "005f_b01") return Level == 5;
	// The underscore is part of the ending, so _1 does not match 001_01 and _01 does not match
	// 001_a01.
	if (SpriteEndsWith(Name, "_1") || SpriteEndsWith(Name, "_01")) return Level >= 3;
	if (SpriteEndsWith(Name, "_a01")) return Level >= 4;
	for (std::string_view ending : { "_b01", "_b02", "_b03", "_b04", "_b05", "_b06" })
		if (SpriteEndsWith(Name, ending)) return Level >= 5;
	if (SpriteEndsWith(Name, "_c01")) return Level >= 6;
	return false;
}

SpriteSetObject *SpriteSetAt(std::size_t Index)
{
	// An index past the table gives nullptr, just as an empty slot does.
	return Index < gSpriteSets.size() ? gSpriteSets[Index].get() : nullptr;
}

SpriteSetObject *FindSpriteSet(std::string_view Name)
{
	for (std::size_t i = 0; i < SpriteSetTable.size(); ++i)
		if (SpriteSetTable[i].Name == Name) return gSpriteSets[i].get();
	return nullptr;
}

void TForm1::PreloadSpriteSets()
{
	std::uint8_t row = 0;
	for (std::size_t i = 0; i < SpriteSetTable.size(); ++i) {
		const SpriteSetSpec &spec = SpriteSetTable[i];
		// No entry uses row 0, so the first entry triggers a redraw too.
		if (spec.Row != row) {
			row = spec.Row;
			DrawLoadingScreen(0);
		}
		std::unique_ptr<SpriteSetObject> set;
		if (const SpriteSetFactory factory = SpriteFactory()) set = factory(spec.Name, true);
		if (!set) set = std::make_unique<StandInSpriteSet>(spec.Name);
		gSpriteSets[i] = std::move(set);
	}
	AssignFirstPicNos();
}

void TForm1::AssignFirstPicNos()
{
	for (std::size_t i = 0; i < SpriteSetTable.size(); ++i) {
		SpriteSetObject *set = gSpriteSets[i].get();
		if (set == nullptr) continue;
		// A table number of 0 leaves the number the set was constructed with.
		if (SpriteSetTable[i].FirstPicNo != 0) set->FirstPicNo = SpriteSetTable[i].FirstPicNo;
		// Comes second so that the level overrides the table: 001_a01 first gets 1733, then 0 at
		// level 4 and above. Running the pass again at level 3 would bring 1733 back.
		if (SpriteSetDropsAtLevel(SpriteSetTable[i].Name, ContentLevel)) set->FirstPicNo = 0;
	}
}

void TForm1::FreeSpriteSets()
{
	for (std::unique_ptr<SpriteSetObject> &set : gSpriteSets)
		set.reset();
}

} // namespace orvel

// Small valid data tables for a sample game folder (the sample maker).
#include "SampleTables.h"

#include <initializer_list>
#include <span>
#include <tuple>
#include <utility>

#include "data/DataTables.h"
#include "data/RecordLayout.h"
#include "SampleRobotTables.h"
#include "platform/Files.h"

namespace orvel {

namespace {

template <class Rec>
SampleTableFile SampleTable(const data::TableFileSpec &spec, const std::vector<Rec> &records, const Rec &header = {})
{
	return { std::string(spec.fileName), data::EncodeTableFile<Rec>(header, std::span<const Rec>(records)) };
}

rItemRec SampleItem(std::uint16_t id, const char *name, std::uint8_t cls, std::uint8_t kind, std::uint16_t icon)
{
	rItemRec r;
	r.Id = id;
	r.Name = name;
	r.Class = cls;
	r.Kind = kind;
	r.BodyPic = { icon, icon, icon, icon };
	r.PicNo = icon;
	r.LookWord = 1000;
	r.EffectValue = { 100, 100 };
	r.Price = 10 * id;
	r.SalePrice = 5 * id;
	r.BagCellsAcross = 1;
	r.BagCellsDown = 1;
	r.Description = std::string("A sample ") + name + ".";
	return r;
}

std::vector<rItemRec> SampleForgeItems()
{
	std::vector<rItemRec> items { SampleItem(SampleRepairKit, "Repair Kit", 3, 9, 2002),
		SampleItem(SampleIronBlade, "Iron Blade", 1, 3, 1001), SampleItem(SampleForgeStone, "Forge Stone", 3, 9, 2001),
		SampleItem(SamplePotentialReset, "Reset Tool", 3, 9, 2002), SampleItem(SampleGiftCard, "Gift Card", 40, 9, 2002),
		SampleItem(SampleTransfusionTool, "Transfusion Tool", 3, 9, 2001), SampleItem(SampleRedBottle, "Red Bottle", 3, 9, 2001),
		SampleItem(SampleBlueBottle, "Blue Bottle", 3, 9, 2002), SampleItem(SamplePackedBox, "Packed Box", 3, 9, 2002) };
	items[0].SubKind = 130;
	items.back().SubKind = 151; // one box to a cell, keeping what it holds
	items[1].EffectKind[0] = 210;
	items[1].EffectValue[0] = 115;
	items[1].Flags = 2;
	items.push_back(SampleItem(SampleMagicSpar, "Magic Spar", 52, 9, 2001));
	items.back().SkillWord = 1; // compounded into an equipment
	items.push_back(SampleItem(SampleTransferTool, "Transfer Tool", 3, 9, 2002));
	items.push_back(SampleItem(SampleSparRing, "Silver Ring", 1, 5, 1003));
	items.back().SkillWord = 1;
	items.push_back(SampleItem(SampleRestoreTool, "Restore Tool", 3, 9, 2001));
	items.push_back(SampleItem(SampleCharmMagnet, "Charm Magnet", 3, 6, 2002)); // worn on the back
	return items;
}

// The ring from two red herbs and a blade.
rCompound2Rec SampleRingRecipe()
{
	rCompound2Rec recipe;
	recipe.MainId = SampleSparRing;
	recipe.Yield = 1;
	recipe.Materials[0] = { 2001, 2 };
	recipe.Materials[1] = { SampleIronBlade, 1 };
	recipe.MaterialCount = 2;
	return recipe;
}

std::vector<rItemRec> SampleCompoundItems()
{
	std::vector<rItemRec> items { SampleItem(SampleAlchemyBook, "Alchemy Book", 3, 9, 2002),
		SampleItem(SampleMoonDust, "Moon Dust", 3, 9, 2001), SampleItem(SampleSunPetal, "Sun Petal", 3, 9, 2002),
		SampleItem(SampleElixir, "Elixir", 3, 0, 2001), SampleItem(SampleTacticsBag, "Tactics Bag", 3, 17, 2002),
		SampleItem(SampleBattleCharm, "Battle Charm", 3, 17, 1003) };
	items[0].SubKind = 141;
	items[0].Grade = 1;
	// A skill word makes an item a compounding material; the sort word orders the subs.
	for (std::size_t i = 0; i < 3; ++i)
		items[i].SkillWord = 1;
	items[1].MaterialWord = 30;
	items[2].MaterialWord = 10;
	return items;
}

std::vector<rItemRec> SampleItems()
{
	std::vector<rItemRec> items { SampleItem(1001, "Wood Sword", 1, 3, 1001),
		SampleItem(1002, "Cloth Coat", 1, 2, 1002), SampleItem(1003, "Straw Hat", 1, 1, 1003),
		SampleItem(2001, "Red Herb", 3, 0, 2001), SampleItem(2002, "Blue Herb", 3, 0, 2002) };
	items[3].EffectKind[0] = 25; // restores HP
	items[3].EffectValue[0] = 150;
	items[4].EffectKind[0] = 26; // restores SP
	items[4].EffectValue[0] = 130;
	// The grocer's goods, at prices the sample character's gold pays.
	items[3].Price = SampleRedHerbPrice;
	items[4].Price = SampleBlueHerbPrice;
	// The NPC stores' money, each with its own icon.
	items.push_back(SampleItem(SampleCoin, "Coin", 3, 9, SampleCoin));
	items.push_back(SampleItem(SampleGoldBar, "Gold Bar", 3, 9, SampleGoldBar));
	// The remote control of auto-play (sub-kind 105), with the red herb's icon.
	items.push_back(SampleItem(2101, "Remote Control", 3, 0, 2001));
	items.back().SubKind = 105;
	// The auto-teach voucher, refused while one runs, with the red herb's icon.
	items.push_back(SampleItem(34623, "Teach Voucher", 1, 9, 2001));
	// A land vehicle (class 39) of grade 1, parked from the bag, with the red herb's icon.
	items.push_back(SampleItem(2201, "Hand Cart", 39, 9, 2001));
	items.back().Grade = 1;
	// A vehicle of kind 1, which the vehicle repair window mends for 4 points.
	items.push_back(SampleItem(48007, "Motor Cart", 39, 9, 2001));
	items.back().Grade = 1;
	// The partner windows' items: a third herb to forage for, the dogbone that sends a pet
	// foraging and the horn that summons a partner in battle.
	items.push_back(SampleItem(2003, "Green Herb", 3, 0, 2001));
	items.push_back(SampleItem(34017, "Dogbone", 3, 0, 2002));
	items.push_back(SampleItem(34301, "Summon Horn", 3, 0, 2001));
	items.push_back(SampleItem(SampleEggPot, "Fusion Pot", 3, 9, 2002));
	items.push_back(SampleItem(SamplePotentialStone, "Potential Stone", 3, 9, 2001));
	// The upgrade scroll: both effect words 65, the Guard (10001) upgraded to the Merchant.
	items.push_back(SampleItem(SampleRebornScroll, "Reborn Scroll", 37, 9, 2002));
	items.back().EffectKind[0] = items.back().EffectKind[1] = 65;
	items.back().EffectValue[0] = 10001;
	items.back().EffectValue[1] = 10002;
	// The quest record book (sub-kind 100) that lets Ctrl+M open the quest log.
	items.push_back(SampleItem(2301, "Quest Book", 3, 0, 2002));
	items.back().SubKind = 100;
	// The one-point GPS item, with the blue herb's icon.
	items.push_back(SampleItem(34006, "GPS", 3, 9, 2002));
	// The job mirror, with the blue herb's icon, and the Berserk's job suit, with the coat's.
	items.push_back(SampleItem(SampleJobMirror, "Job Mirror", 3, 9, 2002));
	items.push_back(SampleItem(SampleBerserkSuit, "Berserk Suit", 1, 2, 1002));
	// The scene bonus voucher, whose right click opens the scene bonus menu, with the red
	// herb's icon.
	items.push_back(SampleItem(34334, "Bonus Voucher", 3, 9, 2001));
	// The guide book, with the red herb's icon.
	items.push_back(SampleItem(34227, "Guide Book", 3, 9, 2001));
	// The magic map, the feather and the notebook of the travel windows, with the herbs' icons.
	items.push_back(SampleItem(34163, "Magic Map", 3, 9, 2002));
	items.push_back(SampleItem(34308, "Feather", 3, 9, 2001));
	items.push_back(SampleItem(2302, "Notebook", 3, 9, 2002));
	items.back().SubKind = 100; // the notebook's sub-kind
	// The rename card (sub-kind 179), with the blue herb's icon.
	items.push_back(SampleItem(2102, "Rename Card", 3, 9, 2002));
	items.back().SubKind = 179;
	// Three pieces of one of the partners' later sets (hood, vest, blade), each raising ATK
	// by 10, with the hat's, the coat's and the sword's icons.
	for (const auto &[id, name, kind, icon] : { std::tuple { 24206, "Bandit Hood", 1, 1003 },
	         std::tuple { 10065, "Bandit Vest", 2, 1002 }, std::tuple { 21242, "Bandit Blade", 3, 1001 } }) {
		items.push_back(SampleItem(static_cast<std::uint16_t>(id), name, 1, static_cast<std::uint8_t>(kind),
		    static_cast<std::uint16_t>(icon)));
		items.back().EffectKind[0] = 210;
		items.back().EffectValue[0] = 110;
	}
	// A forget card of the first kind, with the blue herb's icon.
	items.push_back(SampleItem(34408, "Forget Card", 3, 9, 2002));
	// What a forgetting must find bag room for.
	items.push_back(SampleItem(10001, "Skill Book", 3, 9, 2002));
	// A food (class 23) for the ice box and the stall case, with the blue herb's icon.
	items.push_back(SampleItem(SampleRiceBall, "Rice Ball", 23, 0, 2002));
	items.push_back(SampleItem(SampleLongBench, "Long Bench", 3, 9, SampleLongBench));
	items.back().BagCellsAcross = 2;
	items.push_back(SampleItem(SampleFishingRod, "Fishing Rod", 3, 9, 1001));
	items.back().SubKind = 107;
	items.back().Grade = 1;
	items.push_back(SampleItem(SampleCastleFlag, "Castle Flag", 3, 9, 2001));
	items.back().Word429 = 1;
	items.push_back(SampleItem(SampleCityCharter, "City Charter", 3, 9, 2002));
	items.back().SubKind = 180;
	items.push_back(SampleItem(SampleKittyEgg, "Kitty Egg", 3, 9, 2001));
	items.back().SubKind = 146;
	items.back().NpcWord = SampleKitty;
	// The worn items have a picture of their own for the two drawn bodies (the word 22
	// stays the icon), the first of their layer's set: the sword 4002 (a weapon draws the
	// picture before its word), the coat 4301, the hat 4201. They tint their part of the
	// look: hat red, coat blue, sword green.
	const std::int32_t tints[3] = { 944444444, 444444449, 444494444 };
	const std::uint16_t pictures[3] = { 2, 301, 201 };
	for (std::size_t i = 0; i < 3; ++i) {
		rItemRec &r = items[i];
		r.BodyPic[2] = static_cast<std::uint16_t>(4000 + pictures[i]);
		r.BodyPic[3] = static_cast<std::uint16_t>(5000 + pictures[i]);
		for (std::size_t g = 0; g < 4; ++g)
			for (std::size_t b = 0; b < 4; ++b)
				r.LookCodes[g][b] = tints[i];
	}
	for (rItemRec &r : SampleHouseItems())
		items.push_back(std::move(r));
	// The prize machines' tokens, star and a few of their prizes (the others are missing).
	items.push_back(SampleItem(34475, "Game Token", 3, 0, 2001));
	items.push_back(SampleItem(34476, "Gold Token", 3, 0, 2002));
	items.push_back(SampleItem(34422, "Lucky Star", 3, 0, 2002));
	items.push_back(SampleItem(34167, "Prize Capsule", 3, 0, 2001));
	items.push_back(SampleItem(25180, "Wheel Crown", 3, 0, 2002));
	items.push_back(SampleItem(34241, "Lucky Bag", 3, 0, 2001));
	items.push_back(SampleItem(61008, "Silver Medal", 3, 0, 2002));
	items.push_back(SampleItem(25094, "Bronze Medal", 3, 0, 2001));
	// The fight test's victory medal, and the rope that leaves a battle.
	items.push_back(SampleItem(34165, "Victory Medal", 3, 0, 2002));
	items.push_back(SampleItem(34164, "Escape Rope", 3, 0, 2001));
	// The memory drive whose menu opens the skill EXP share card window.
	items.push_back(SampleItem(SampleMemoryDrive, "Memory Drive", 3, 9, 2001));
	// What the bag's containers take when dropped on them.
	items.push_back(SampleItem(SampleHpSupply, "HP Supply", 3, 9, 2001));
	items.back().SubKind = 154;
	items.back().EffectKind[0] = 25;
	items.push_back(SampleItem(SampleMemoryCard, "Memory Card", 3, 9, 2002));
	items.push_back(SampleItem(SamplePuppet, "Puppet", 3, 9, 2002));
	items.push_back(SampleItem(SamplePuppetBox, "Puppet Box", 3, 9, 2001));
	items.push_back(SampleItem(SampleBlueCard, "Blue Card", 3, 9, 2002));
	items.back().SubKind = 183;
	items.push_back(SampleItem(SampleRestPill, "Rest Pill", 3, 9, 2001));
	items.back().SubKind = 154;
	items.back().EffectKind[0] = 70;
	// The three city cards, played on another village of the strategic map.
	items.push_back(SampleItem(34465, "Raid Card", 3, 9, 2001));
	items.push_back(SampleItem(34466, "War Card", 3, 9, 2002));
	items.push_back(SampleItem(34467, "Thief Card", 3, 9, 2001));
	for (rItemRec &r : SampleRobotItems())
		items.push_back(std::move(r));
	for (rItemRec &r : SampleForgeItems())
		items.push_back(std::move(r));
	for (rItemRec &r : SampleCompoundItems())
		items.push_back(std::move(r));
	// A hat lent for 48 hours, with the straw hat's icon: goods whose time runs out.
	items.push_back(SampleItem(SampleRentalHat, "Rental Hat", 1, 1, 1003));
	items.back().TimeLimit = 48;
	items.push_back(SampleItem(SampleFurnitureCrate, "Furniture Crate", 3, 9, 2001));
	items.push_back(SampleItem(SamplePetCage, "Pet Cage", 3, 0, 2002));
	// The purse, which holds silver in its value word, with the blue herb's icon; its sub-kind
	// keeps it from stacking, so a bag record keeps that word.
	items.push_back(SampleItem(34232, "Purse", 3, 9, 2002));
	items.back().SubKind = 130;
	return items;
}

// The battle entry 59001's scene 2: one chip of 30 cells (columns 2..7, rows 12..16) on the
// ground picture 59001 with the tiled sky 59002 behind it, a few cells raised one or two
// levels. The entry 59300's scene 3 has the same cells on the scene map "59300.Map".
std::string SampleChipBytes()
{
	rFightSceInfo chip;
	chip.SceneNo = 2;
	chip.GroundMode = 2;
	chip.Pic1 = 59001;
	chip.Pic2 = 59002; // the tiled sky behind the ground's open band
	for (std::uint8_t x = 2; x <= 7; ++x)
		for (std::uint8_t y = 12; y <= 16; ++y) {
			std::int8_t height = 0;
			if ((x == 6 && y == 14) || (x == 5 && y == 12) || (x == 7 && y == 16)) height = 1;
			if (x == 6 && y == 12) height = 2;
			chip.Cells.push_back({ x, y, 1, 1, 0, 0, height });
		}
	chip.CellCount = static_cast<std::uint16_t>(chip.Cells.size());
	rFightSceInfo onMap = chip;
	onMap.SceneNo = 3;
	onMap.GroundMode = 1;
	onMap.Pic1 = 59300;
	onMap.Pic2 = 0;
	rFightSceInfo castle;
	castle.SceneNo = SampleCastleChip;
	castle.GroundMode = 1;
	for (int c = 1; c <= SampleCastleColumns; ++c)
		for (int r = 1; r <= SampleCastleRows; ++r) {
			const SampleCell cell = SampleCastleSlotCell(c, r);
			castle.Cells.push_back({ static_cast<std::uint8_t>(cell.X), static_cast<std::uint8_t>(cell.Y), 1, 1, 0, 0, 0 });
		}
	castle.Cells.push_back({ static_cast<std::uint8_t>(SampleCastleRaised.X), static_cast<std::uint8_t>(SampleCastleRaised.Y),
	    1, 1, 0, 0, 2 });
	castle.CellCount = static_cast<std::uint16_t>(castle.Cells.size());
	std::string out { 3, 0 }; // three chips
	for (const rFightSceInfo &c : { chip, onMap, castle }) {
		out += data::EncodeRecord(c);
		for (const TChipCell &cell : c.Cells)
			out += data::EncodeRecord(cell);
		out += std::string(2, '\0'); // no ground objects
	}
	return out;
}

// The player's city: a dozen building types with prerequisites, maximum counts and the
// defence buildings' block flag and guard.
std::vector<rBuildingRec> SampleCityBuildings()
{
	struct Kind {
		std::uint16_t id;
		const char *name;
		std::uint16_t pic;
		std::uint8_t maxCount;
		std::uint8_t block;
		std::uint16_t prereq;
		std::uint8_t prereqLevel;
	};
	const Kind kinds[] = { { SamplePublicBuilding, "Town Hall", 2098, 1, 0, 0, 0 }, { SampleCart, "Cart", 2099, 1, 0, 0, 0 }, { SampleFort, "Fort", 2100, 1, 0, 0, 0 }, { SampleMine, "Mine", 2101, 4, 0, SampleFort, 1 },
		{ 102, "Quarry", 2102, 4, 0, SampleFort, 1 }, { 109, "Market", 2109, 1, 0, SampleFort, 2 },
		{ 117, "Gate", 2117, 4, 0, 120, 1 }, { 120, "Wall", 2120, 60, 0, SampleFort, 1 },
		{ 122, "Road", 2122, 100, 0, 0, 0 }, { 127, "Workshop", 2127, 1, 0, SampleFort, 2 },
		{ 128, "Yard", 2128, 1, 0, SampleFort, 1 }, { 136, "Fire Station", 2136, 1, 0, SampleFort, 1 },
		{ SampleBarracks, "Barracks", 2137, 2, 1, SampleFort, 1 }, { SampleTower, "Tower", 2141, 6, 1, SampleFort, 2 },
		{ SampleRadar, "Radar", 2132, 1, 0, 0, 0 }, { SampleFarmField, "Farm", 2140, 50, 0, 0, 0 },
		{ SampleMill, "Mill", 2147, 1, 0, 0, 0 }, { SampleCamp, "Camp", 2133, 1, 0, 0, 0 },
		// What the cart builds: two kinds whose list pictures are each other's.
		{ 114, "Inn", 2114, 1, 0, SampleCart, 1 }, { 131, "Bank", 2131, 1, 0, SampleCart, 1 } };
	std::vector<rBuildingRec> out;
	for (const Kind &s : kinds) {
		rBuildingRec r;
		r.Id = s.id;
		r.Name = s.name;
		r.LevelPics = { s.pic, s.pic, s.pic };
		r.MaxLevel = 5;
		r.CostBase = 100;
		r.CostFactor = 0.5;
		r.Producer = s.prereq;
		r.PrereqLevel1 = s.prereqLevel;
		r.GuardNpc = s.block != 0 ? SampleCityGuard : 0;
		r.Description = std::string("The sample ") + s.name + ".";
		r.Stats[0] = { 100, 0, 0 }; // gold
		r.Stats[1] = { 50, 0, 0 }; // ore
		r.Stats[2] = { 80, 0, 0 }; // grain
		r.Stats[3] = { 10, 0, 0 }; // minutes
		r.Stats[4] = { 5, 0, 0 }; // people
		r.MaxCount = s.maxCount;
		r.BlockFlag = s.block;
		out.push_back(r);
	}
	return out;
}

} // namespace

std::vector<rNpcRec> SampleNpcs()
{
	std::vector<rNpcRec> npcs(3);
	const char *names[] = { "Guard", "Merchant", "Slime" };
	for (std::size_t i = 0; i < npcs.size(); ++i) {
		rNpcRec &r = npcs[i];
		r.Id = static_cast<std::uint16_t>(10001 + i);
		r.Name = names[i];
		r.Type = static_cast<std::uint8_t>(i == 2 ? 1 : 0);
		// The Guard and the Merchant drawn as the base archive's guard and merchant.
		r.PicWord = static_cast<std::uint16_t>(1001 + i);
		r.Model = 1;
		r.Level = static_cast<std::uint8_t>(5 * (i + 1));
		r.MaxHp = 100 * static_cast<std::int32_t>(i + 1);
		r.MaxSp = 20;
		r.BaseStats = { 10, 10, 10, 10, 10 };
		r.Byte109 = 1;
	}
	npcs[2].Skills[0] = 10101;
	// The Slime fights in the sample battles: it takes the fighting figure drawn from the
	// sample sprite files.
	npcs[2].PicWord = 1007;
	npcs[0].PicWord2 = npcs[0].PicWord; // the Guard, a partner too
	// A figure drawn from the sample sprite files and a pet that can be ridden.
	rNpcRec figure;
	figure.Id = 10004;
	figure.Name = "Figure";
	figure.PicWord = 1005;
	figure.Model = 1;
	rNpcRec pony = figure;
	pony.Id = 10005;
	pony.Name = "Pony";
	pony.Type = 1;
	pony.PicWord = 1006;
	pony.PicWord2 = pony.PicWord; // the partner windows draw a partner by its picture number word
	npcs.push_back(figure);
	npcs.push_back(pony);
	// A mount (type 9) that follows another player: a click on it asks to ride.
	rNpcRec steed = pony;
	steed.Id = SampleSteed;
	steed.Name = "Steed";
	steed.Type = 9;
	npcs.push_back(steed);
	// A scene's NPC is named by its NPC record, not by the scene file's own label.
	for (const auto &[id, name] : { std::pair { SampleElder, "Elder" }, std::pair { SampleGrocer, "Grocer" },
	         std::pair { SampleWarden, "Warden" }, std::pair { SampleSteward, "Steward" } }) {
		rNpcRec townsman = figure;
		townsman.Id = id;
		townsman.Name = name;
		npcs.push_back(townsman);
	}
	// The training pet, the two pets to fuse and the egg (pets: type 11), all drawn as the
	// pony.
	for (const auto &[id, name] : { std::pair { SampleKitty, "Kitty" }, std::pair { SampleWolf, "Wolf" },
	         std::pair { SampleHound, "Hound" }, std::pair { SampleEgg, "Egg" } }) {
		rNpcRec pet = pony;
		pet.Id = id;
		pet.Name = name;
		pet.Type = 11;
		npcs.push_back(pet);
	}
	// The sample's own character (id 1) as the head window shows it.
	rNpcRec tester = figure;
	tester.Id = 1;
	tester.Name = "Sample";
	npcs.push_back(tester);
	// The figure every battle fighter keeps for its cell marker.
	rNpcRec marker = figure;
	marker.Id = 17064;
	marker.Name = "Marker";
	npcs.push_back(marker);
	// The townspeople on the city's roads, drawn as the sample figure.
	for (const auto &[id, name] : { std::pair { 14037, "Porter" }, std::pair { 14038, "Farmer" },
	         std::pair { 14039, "Trader" }, std::pair { 13522, "Fireman" } }) {
		rNpcRec walker = figure;
		walker.Id = static_cast<std::uint16_t>(id);
		walker.Name = name;
		npcs.push_back(walker);
	}
	// The two figures of the armies marching on the strategic map, drawn as the sample figure.
	for (const auto &[id, name] : { std::pair { 19009, "Army" }, std::pair { 19043, "Marchers" } }) {
		rNpcRec army = figure;
		army.Id = static_cast<std::uint16_t>(id);
		army.Name = name;
		npcs.push_back(army);
	}
	// The missile defence game's robot, drawn as the sample figure so a click can hit it.
	rNpcRec robot = figure;
	robot.Id = 17013;
	robot.Name = "Robot";
	npcs.push_back(robot);
	// The two mercenaries a guild may summon for a castle battle, drawn as the sample figure.
	for (const auto &[id, name] : { std::pair { 17927, "Rockman" }, std::pair { 17929, "Archer" } }) {
		rNpcRec mercenary = figure;
		mercenary.Id = static_cast<std::uint16_t>(id);
		mercenary.Name = name;
		mercenary.PicWord2 = figure.PicWord; // the hiring window draws it by its picture number
		npcs.push_back(mercenary);
	}
	// The city's tower and barracks guard.
	rNpcRec guard;
	guard.Id = SampleCityGuard;
	guard.Name = "Sentry";
	guard.PicWord = npcs[0].PicWord;
	guard.Model = 1;
	guard.Level = 10;
	guard.MaxHp = 800;
	npcs.push_back(guard);
	for (rNpcRec &player : SampleMinigameNpcs())
		npcs.push_back(std::move(player));
	for (rNpcRec &teller : SampleStoryNpcs())
		npcs.push_back(std::move(teller));
	// The two partners that may go into the pet cage, drawn as the Guard.
	for (const auto &[id, name] : { std::pair { SampleRabbit, "Rabbit" }, std::pair { SampleHare, "Hare" } }) {
		rNpcRec caged = npcs[0];
		caged.Id = id;
		caged.Name = name;
		caged.Byte89 = 1;
		npcs.push_back(caged);
	}
	// Colour digit 4 leaves a palette channel as drawn (each step from it moves the channel
	// by 25; digit 0 would darken every NPC by 100): the NPCs keep their sprites' colours.
	for (rNpcRec &r : npcs)
		for (std::int32_t &code : r.LookCodes)
			if (code == 0) code = 444444444;
	return npcs;
}

namespace {

std::vector<rSkillRec> SampleSkills()
{
	std::vector<rSkillRec> skills(3);
	const char *names[] = { "Attack", "Heal", "Fire Ball" };
	const std::uint8_t kinds[] = { 1, 6, 2 };
	for (std::size_t i = 0; i < skills.size(); ++i) {
		rSkillRec &r = skills[i];
		r.Id = static_cast<std::uint16_t>(10100 + i);
		r.Name = names[i];
		r.Description = std::string("Sample ") + names[i];
		r.Byte29 = kinds[i];
		r.Key = static_cast<std::uint16_t>(1 + i);
		r.SpCost = static_cast<std::uint16_t>(5 * i);
		r.MaxGrade = 10;
		r.IconNo = static_cast<std::uint16_t>(1 + i);
		// The skill trees' number of its "con_sk" picture; no motion of the sample has it.
		r.MotionNo = static_cast<std::uint16_t>(11 + i);
		r.SePerGrade = 100;
	}
	skills[1].TargetKind = 1;
	// The skill window's other kinds: a passive (its own tab) and an energy skill.
	rSkillRec passive = skills[0];
	passive.Id = 10103;
	passive.Name = "Iron Skin";
	passive.Description = "Sample Iron Skin";
	passive.Byte29 = 13;
	passive.Word64 = 1;
	passive.Key = 4;
	passive.SpCost = 0;
	passive.IconNo = 4;
	skills.push_back(passive);
	rSkillRec energy = skills[0];
	energy.Id = 10104;
	energy.Name = "Power Slash";
	energy.Description = "Sample Power Slash";
	energy.Key = 5;
	energy.SpCost = 15;
	energy.Energy = 30;
	energy.Class = 1; // a keyed battle skill: the skill memory offers it
	energy.IconNo = 5;
	energy.MotionNo = 15;
	skills.push_back(energy);
	// Passive skills learned for what they allow: riding a mount, the compounding window's
	// skill mix and shorter making times.
	struct Passive {
		std::uint16_t id;
		const char *name;
		std::uint16_t key;
	};
	for (const Passive &p :
	    { Passive { SampleRidingSkill, "Riding", 6 }, Passive { SampleSkillMix, "Skill Mix", SampleSkillMixKey },
	        Passive { SampleMakingSkill, "Making", SampleMakingSkillKey } }) {
		rSkillRec r = passive;
		r.Id = p.id;
		r.Name = p.name;
		r.Description = std::string("Sample ") + p.name;
		r.Key = p.key;
		skills.push_back(r);
	}
	// The players' basic attack, the skill a click on a foe chooses (one cell's reach) and
	// the battle skill window's first row; its
	// motion plays a step to the target and three hits, with the close-up on.
	rSkillRec attack;
	attack.Id = 10001;
	attack.Name = "Strike";
	attack.Description = "Sample Strike";
	attack.Byte29 = 1;
	attack.Word27 = 1;
	attack.MotionNo = 1001;
	attack.MaxGrade = 1;
	attack.IconNo = 0;
	skills.push_back(attack);
	rSkillRec cleave = attack;
	cleave.Id = SampleCleave;
	cleave.Name = "Cleave";
	cleave.Description = "Sample Cleave";
	cleave.Class = 1;
	cleave.Key = SampleCleaveKey;
	cleave.SpCost = 5;
	skills.push_back(cleave);
	// The wait command's skill, given on the fighter's own cell.
	rSkillRec wait;
	wait.Id = 60021;
	wait.Name = "Wait";
	wait.Byte29 = 10; // a command of its own: no weapon or SP test
	wait.Class = 1;
	wait.TargetKind = 3;
	wait.MotionNo = 1001;
	wait.MaxGrade = 1;
	skills.push_back(wait);
	return skills;
}

std::vector<rSceneRec> SampleScenes()
{
	// 10079 and 10095: the two quiz events' stages.
	std::vector<rSceneRec> scenes(10);
	const std::uint16_t ids[] = { 1, 2, 11197, 10001, 10002, 10003, 10004, 10005, 10079, 10095 };
	const char *names[] = { "Sample Town", "Sample Field", "Sample Hall", "Port", "Snowfield", "Meadow", "Pass", "Glade",
		"Quiz Stage", "Quiz Zone" };
	const std::uint8_t classes[] = { 1, 4, 2, 1, 1, 1, 1, 1, 1, 1 };
	const std::uint8_t effects[] = { 0, 0, 0, 0, 2, 0, 0, 0, 0, 0 }; // the snowfield's snow
	for (std::size_t i = 0; i < scenes.size(); ++i) {
		scenes[i].Id = ids[i];
		scenes[i].Name = names[i];
		scenes[i].Class = classes[i];
		scenes[i].Effect = effects[i];
		scenes[i].Music = "BGM0011";
		scenes[i].MaxPlayers = 100;
	}
	// The meadow is an instance base: its rooms play on the instance maps 63001 to 63010.
	rSceneRec &meadow = scenes[5];
	meadow.InstanceBase = 1;
	meadow.MaxPlayers = 4;
	meadow.LevelLimit = 1;
	meadow.TimeLimit = 30;
	// The ball-throwing game's court (stage 1): its three background pictures and where the
	// first two stand.
	rSceneRec court;
	court.Id = 59001;
	court.Name = "Ball Court";
	court.Music = "BGM0018";
	court.BackPics = { 59101, 59102, 59103 };
	court.LayerY = { 382, 232 };
	scenes.push_back(court);
	// A house with a scene record of its own and no title picture, so entering it shows the
	// house's text title.
	rSceneRec home;
	home.Id = 63502;
	home.Name = "Sample Home";
	home.Music = "BGM0011";
	home.MaxPlayers = 100;
	scenes.push_back(home);
	// A scene with a title banner ("T6"), drawn on the harbour's map.
	rSceneRec peak;
	peak.Id = 10006;
	peak.Name = "Peak";
	peak.Class = 1;
	peak.Music = "BGM0011";
	peak.MaxPlayers = 100;
	peak.TitlePic1 = 6;
	peak.TitlePic2 = 6;
	scenes.push_back(peak);
	return scenes;
}

} // namespace

std::vector<SampleTableFile> SampleTableFiles()
{
	rItemRec itemHeader;
	itemHeader.Price = 9; // the version in byte 114
	rMarkRec markHeader;
	markHeader.FlagNo = 1;
	std::vector<rMarkRec> marks(2);
	marks[0] = { "Sample quest", 13001, 1, "#01 Talk to the guard.", 0, 0, 1, 1, 0, 1, 10, 20 };
	marks[1] = { "Sample quest done", 13002, 2, "#01 Done.", 0, 0, 0, 0, 0, 1, 10, 20 };
	// The quest log's three quests, each a progress mark and its header (flag 11 to 13):
	// the crates (finished), the ring (under way) and a hidden one.
	marks.push_back({ "Harbour crates", 13010, 0,
	    "#01 Carry the crates to the pier.#02 Tell the harbour master.#99 The harbour master paid you well.", 0, 0, 0, 0,
	    0, 0, 0, 0 });
	marks.push_back({ "Harbour crates", 13011, 11, "", 0, 0, 0, 0, 0, 0, 0, 0 });
	marks.push_back({ "Lost ring", 13020, 0,
	    "#01 Ask the guard about the ring.#02 Search the snowfield for the ring.#99 The ring is back.", 0, 0, 0, 0, 0, 0,
	    0, 0 });
	marks.push_back({ "Lost ring", 13021, 12, "", 0, 0, 0, 0, 0, 0, 0, 0 });
	marks.push_back({ "Sealed gate", 13030, 0, "#01 Nobody may know of this.", 0, 1, 0, 0, 0, 0, 0, 0 });
	marks.push_back({ "Sealed gate", 13031, 13, "", 0, 0, 0, 0, 0, 0, 0, 0 });
	// Two story battles: their completion records carry the story position and the battle
	// number that the battle description reads; the start records are never listed.
	marks.push_back({ "Harbour fight", 13040, 0, "#01 Beat the smugglers.", 0, 1, 0, 0, 0, 0, 0, 0 });
	marks.push_back({ "Harbour fight", 13041, 14, "", 0, 0, 1, 0, 11, 0, 0, 0 });
	marks.push_back({ "Bridge battle", 13050, 0, "#01 Hold the bridge.", 0, 1, 0, 0, 0, 0, 0, 0 });
	marks.push_back({ "Bridge battle", 13051, 15, "", 0, 0, 2, 0, 12, 0, 0, 0 });
	// The marks of two minigames of the minigame menu (23/254): the robot game and the
	// whack-a-mole, by their flags 21 and 22.
	marks.push_back({ "Robot game", 50023, 21, "", 0, 1, 0, 0, 0, 0, 0, 0 });
	marks.push_back({ "Whack-a-mole", 11001, 22, "", 0, 1, 0, 0, 0, 0, 0, 0 });
	// The main line's next ten stories (orders 2 to 11), each done by its flag 32 to 41: ten
	// done missions and an offered eleventh fill the mission page's first page.
	for (int k = 2; k <= 11; ++k) {
		const std::string name = "Story " + std::to_string(k);
		marks.push_back({ name, static_cast<std::uint16_t>(13100 + k), 0, "#01 Go on.", 0, 0,
		    static_cast<std::uint8_t>(k), 0, 0, 10003, 10, 20 });
		marks.push_back({ name + " done", static_cast<std::uint16_t>(13200 + k), static_cast<std::uint16_t>(30 + k), "",
		    0, 0, 0, 0, 0, 0, 0, 0 });
	}
	std::vector<rTalkRec> talk { { 10001, "Welcome to the sample town." }, { 10002, "Good luck." },
		{ 10003, "The glade keeps a story." }, { 10004, "Will you watch it?" }, { 10005, "Not now" },
		{ 10006, "Show me" } };
	std::vector<rBuildingRec> buildings = SampleCityBuildings();
	rBuildingRec hall;
	hall.Id = 1;
	hall.Name = "Hall";
	hall.MaxLevel = 5;
	hall.CostBase = 100;
	hall.CostFactor = 0.5;
	hall.Description = "The sample hall.";
	hall.Stats[0] = { 100, 1.0, 1.0 };
	buildings.insert(buildings.begin(), hall);
	rFormulaRec formula;
	formula.Version = 3;
	formula.HpBase = 50;
	formula.SpBase = 20;
	// Level 2 at 49 experience, level 3 at 96: the duel's 50 raise a newcomer one level.
	formula.ExpExponent = 3.0;
	formula.ExpAddend = 20;
	formula.HourDivisor = 60;
	rCompound2Rec recipe;
	recipe.MainId = 2002;
	recipe.Yield = 1;
	recipe.Materials[0] = { 2001, 2 };
	recipe.MaterialCount = 1;
	recipe.Minutes = 1;
	// The fire skill tree's first sheet: attack, Heal and Power Slash in the first row,
	// Fire Ball under the attack, which it needs.
	std::vector<rSkillMenuRec> menu(4);
	const std::uint16_t menuSkills[] = { 10100, 10101, 10102, 10104 };
	const std::uint8_t menuRows[] = { 1, 1, 2, 1 }, menuColumns[] = { 1, 2, 1, 3 };
	for (std::size_t i = 0; i < menu.size(); ++i) {
		menu[i].SkillId = menuSkills[i];
		menu[i].Row = menuRows[i];
		menu[i].Column = menuColumns[i];
		menu[i].Sheet = 1;
	}
	menu[2].Requirement1 = 10100;
	rFightEnterInfo entry;
	entry.Key = 59001;
	entry.SceneNo = 2;
	entry.CellCount = 2;
	entry.Cells[0] = { 10, 50, 2 };
	entry.Cells[1] = { 40, 50, 3 };
	rFightEnterInfo onMap = entry;
	onMap.Key = 59300;
	onMap.SceneNo = 3;
	rFightEnterInfo castle;
	castle.Key = SampleCastleEntryKey;
	castle.SceneNo = SampleCastleChip;
	std::vector<rFixedActionRec> actions { { 1, "The sample event begins.", "The sample event ends." } };

	return {
		SampleTable(TFItem::Spec, SampleItems(), itemHeader),
		SampleTable(TFNpc::Spec, SampleNpcs()),
		SampleTable(TFSkill::Spec, SampleSkills()),
		SampleTable(TFSceneData::Spec, SampleScenes()),
		SampleTable(TFMark::Spec, marks, markHeader),
		SampleTable(TFTalk::Spec, talk),
		SampleTable(TFBuilding::Spec, buildings),
		SampleTable(TFRobot::Spec, SampleRobots()),
		{ std::string(TFormula::Spec.fileName), data::EncodeRecord(formula) },
		SampleTable(TFCompound2::Spec, std::vector<rCompound2Rec> { recipe, SampleStewRecipe(), SampleHerbTeaRecipe(), SampleRiceBallRecipe(),
		                                              SampleCoolRiceBallRecipe(), SampleBenchHerbRecipe(), SampleScrollHerbRecipe(), SampleRingRecipe() }),
		SampleTable(TFSkillMenu::Spec, menu),
		SampleTable(TFightEnterInfo::Spec, std::vector<rFightEnterInfo> { entry, onMap, castle }),
		{ std::string(TFightSceInfo::FileName), SampleChipBytes() },
		SampleTable(TFixedActionMgr::Spec, actions),
	};
}

bool WriteSampleTables(const std::filesystem::path &gameFolder)
{
	std::filesystem::path previous = platform::GameFolder();
	platform::SetGameFolder(gameFolder);
	bool ok = true;
	for (const SampleTableFile &file : SampleTableFiles())
		ok = platform::WriteGameFile(file.name, file.bytes) && ok;
	platform::SetGameFolder(previous);
	return ok;
}

std::vector<rNpcRec> SampleStoryNpcs()
{
	rNpcRec teller;
	teller.Id = SampleStoryteller;
	teller.Name = "Narrator";
	teller.PicWord = 8000 + SampleStoryModelAction;
	teller.PosePic1 = 8200 + SampleStoryPoseAction;
	teller.Model = 1;
	return { teller };
}

} // namespace orvel

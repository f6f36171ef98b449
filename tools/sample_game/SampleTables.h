// Small valid data tables for a sample game folder (the sample maker): a few items,
// NPCs, skills, scenes and one or two records of every other table, written with the
// same record layouts the readers use. No real game data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orvel {

struct SampleTableFile {
	std::string name; // game name, such as "Data\\Item.Dat"
	std::string bytes;
};

struct rItemRec;
struct rCompound2Rec;

// The sample house's items and the recipe its oven works (SampleHouseTables.cpp).
inline constexpr std::uint16_t SampleOakFloor = 39301, SampleBluePaper = 39302, SampleTrim = 39303,
                               SampleCupboard = 39304, SampleVending = 39305, SampleOven = 39125, SampleStew = 2100;
// The pieces that sell or keep goods: a vending machine, the ice box, a stall case and the
// egg machine; and a food the ice box and the stall case take.
inline constexpr std::uint16_t SampleVendingMachine = 39306, SampleIceBox = 39023, SampleStallCase = 39307,
                               SampleEggMachine = 39057, SampleRiceBall = 2004;
// An item two bag cells wide, its icon two cells with a transparent seam between them.
inline constexpr std::uint16_t SampleLongBench = 2501;
// The job mirror and the job suit of job 7 that it asks for.
inline constexpr std::uint16_t SampleJobMirror = 34018, SampleBerserkSuit = 21192;
// A fishing rod (a work tool of grade 1) and a castle flag (a castle-building item).
inline constexpr std::uint16_t SampleFishingRod = 2502, SampleCastleFlag = 2503;
// A city item (sub-kind 180), used from the status window's bag.
inline constexpr std::uint16_t SampleCityCharter = 2504;
// A mall egg (sub-kind 146) that hatches the kitty.
inline constexpr std::uint16_t SampleKittyEgg = 2508;
// An upgrade scroll (class 37) that turns the Guard into the Merchant.
inline constexpr std::uint16_t SampleRebornScroll = 2509;
// The house teller: keeps gold, transfers it and exchanges points.
inline constexpr std::uint16_t SampleTeller = 39114;
// The training, fusion and potential windows' pets and items: a training pet, two pets
// to fuse, the egg they make; the fusion pot and a potential stone.
inline constexpr std::uint16_t SampleKitty = 12002, SampleWolf = 12101, SampleHound = 12102, SampleEgg = 12201,
                               SampleEggPot = 34025, SamplePotentialStone = 34214;
// The storage pieces: a bookcase, the home computer, a door plate, a bed of two places
// and a teleport piece; the herb tea the computer has the oven brew.
inline constexpr std::uint16_t SampleBookcase = 39054, SampleComputer = 39008, SampleDoorPlate = 39056,
                               SampleBed = 39409, SampleTeleporter = 39477, SampleHerbTea = 2006;
// The home life pieces: the music centre, the piano, the blackboard, the mailbox and the
// fish bowl.
inline constexpr std::uint16_t SampleMusicCentre = 39115, SamplePiano = 39110, SampleBlackboard = 39073,
                               SampleMailbox = 39084, SampleFishBowl = 39099;
// The house's money boxes.
inline constexpr std::uint16_t SamplePiggyBank = 39121, SampleTigerBank = 39448;
// A game machine and a video player, which play on a television standing by them.
inline constexpr std::uint16_t SampleGameMachine = 39094, SampleVideoPlayer = 39071, SampleTelevision = 39051;
// The car display case, drawn with the television's picture.
inline constexpr std::uint16_t SampleCarCase = 39001;
// The house maid in her first costume.
inline constexpr std::uint16_t SampleMaid = 39096;
std::vector<rItemRec> SampleHouseItems();
// The forging and repair windows' items: a repair tool (sub-kind 130), a worn weapon that
// forges (an attack effect; not tradeable, so forging asks nothing) and the first forging
// material.
inline constexpr std::uint16_t SampleRepairKit = 34103, SampleIronBlade = 1004, SampleForgeStone = 34226;
// A hat lent for 48 hours: the vending machine's goods whose time runs out.
inline constexpr std::uint16_t SampleRentalHat = 1010;
// The item a vending machine stocks only while the kept furniture has room.
inline constexpr std::uint16_t SampleFurnitureCrate = 39019;
// The gift card (item class 40) of the equipment set scenario, the transfusion tool, the
// two empty bottles a transfusion needs and a packed gift box.
inline constexpr std::uint16_t SampleGiftCard = 2401, SampleTransfusionTool = 34619, SampleRedBottle = 34284,
                               SampleBlueBottle = 34286, SamplePackedBox = 34194;
// The potential recovery's reset tool.
inline constexpr std::uint16_t SamplePotentialReset = 34389;
// A magic spar (class 52) that sets into any equipment, a forging transfer tool, a ring
// that takes a spar (a compounding material's skill word) and the restore tool that takes
// the ring apart into its recipe's materials.
inline constexpr std::uint16_t SampleMagicSpar = 1510, SampleTransferTool = 34560, SampleSparRing = 1511,
                               SampleRestoreTool = 34524;
// The bag's containers and what is dropped on them: an HP supply bottle (sub-kind 154) for
// the HP magic bottle (SampleRedBottle), a memory card for the memory drive, a puppet for
// the puppet box.
inline constexpr std::uint16_t SampleHpSupply = 2010, SampleMemoryCard = 34237, SampleMemoryDrive = 34440,
                               SamplePuppet = 25074, SamplePuppetBox = 34453;
// A prop of sub-kind 183 (used in a city with a blue card farm), refused while a prop of
// its type is in use.
inline constexpr std::uint16_t SampleBlueCard = 2011;
// A partner's fatigue reducer (effect 70), refused on the player himself.
inline constexpr std::uint16_t SampleRestPill = 2012;
// The charm magnet, used from the bag to pull another player or installed to be pulled.
inline constexpr std::uint16_t SampleCharmMagnet = 34021;
std::vector<rItemRec> SampleForgeItems();
// The compounding window's items: an alchemy book (sub-kind 141), two materials whose
// sort words put the second before the first, and the potion a compound makes; a tactics
// bag of three places and a charm (kind 17) that goes into it.
inline constexpr std::uint16_t SampleAlchemyBook = 1601, SampleMoonDust = 1602, SampleSunPetal = 1603,
                               SampleElixir = 1604, SampleTacticsBag = 25155, SampleBattleCharm = 1605;
std::vector<rItemRec> SampleCompoundItems();
rCompound2Rec SampleStewRecipe();
rCompound2Rec SampleHerbTeaRecipe();
rCompound2Rec SampleBenchHerbRecipe();
// The oven's rice ball, made at once from two red herbs.
rCompound2Rec SampleRiceBallRecipe();
rCompound2Rec SampleCoolRiceBallRecipe();
// A green herb from two Reborn Scrolls, a resource points buy, worked on the hand cart (2201),
// which no house holds: only the developer panel opens its formulas.
rCompound2Rec SampleScrollHerbRecipe();

// The scenes' NPCs, each drawn as the sample figure under its own name: the glade's elder,
// the snowfield's grocer, the meadow's warden and the hall's steward (SampleEvents.cpp).
inline constexpr std::uint16_t SampleElder = 10006, SampleGrocer = 10007, SampleWarden = 10008, SampleSteward = 10009;

// The minigames' players: the ball game's rival team (the NPC its start names), drawn as
// the rival figure of the base sprites (picture 1008); the snowball fight's allies are the
// ally figure (1009).
inline constexpr std::uint16_t SampleBallRival = 10010, SampleMinigameRivalPicture = 1008,
                               SampleMinigameAllyPicture = 1009;
struct rNpcRec;
std::vector<rNpcRec> SampleMinigameNpcs();

// The story scenes' Storyteller, with a pose picture and a face for each expression
// (drawn by SampleStoryActors.cpp): its pictures are 8000 + the model action and 8200 + the
// pose action.
inline constexpr std::uint16_t SampleStoryteller = 10012;
inline constexpr std::uint16_t SampleStoryModelAction = 10, SampleStoryPoseAction = 1;
std::vector<rNpcRec> SampleStoryNpcs();
// Every NPC record of the sample's table; a name holds at most 10 characters.
std::vector<rNpcRec> SampleNpcs();

// A mount (NPC type 9) that another player's partner can be; the riding skill that rides it.
inline constexpr std::uint16_t SampleSteed = 10013, SampleRidingSkill = 14023;
// The pet cage and the two partners that may go into it (NPC byte 89 set): the Rabbit and
// the Hare.
inline constexpr std::uint16_t SamplePetCage = 34413, SampleRabbit = 10014, SampleHare = 10015;
// A learned battle skill of one cell's reach (skill table key 7) with the basic attack's
// motion: the skill memory can remember it and a click on a foe uses it.
inline constexpr std::uint16_t SampleCleave = 10105, SampleCleaveKey = 7;
// The compounding skill that shows the compounding window's skill-mix button (key 8).
inline constexpr std::uint16_t SampleSkillMix = 15902, SampleSkillMixKey = 8;
// The making skill that shortens the shown making times (key 9).
inline constexpr std::uint16_t SampleMakingSkill = 15901, SampleMakingSkillKey = 9;

// What the grocer asks for a red herb and a blue herb, in the coins NPC stores count (a
// gold bar counts 50 of them).
inline constexpr std::int32_t SampleRedHerbPrice = 20, SampleBlueHerbPrice = 30;
inline constexpr std::uint16_t SampleCoin = 30000, SampleGoldBar = 30328;

// The player's city: the building types the sample city shows and the guard of its
// defence buildings (SampleTables.cpp).
inline constexpr std::uint16_t SampleFort = 100, SampleMine = 101, SampleBarracks = 137, SampleTower = 141,
                               SampleCityGuard = 10040;
// The public building the client puts into every city by itself.
inline constexpr std::uint16_t SamplePublicBuilding = 98;
// The cart a new city begins with: the beginner guide points at it while it stands alone.
inline constexpr std::uint16_t SampleCart = 99;
// The radar that sends soldiers out, the farm field whose cost a mill's restock pays, the mill,
// and the camp whose selection shows the city's troops.
inline constexpr std::uint16_t SampleRadar = 132, SampleFarmField = 140, SampleMill = 147, SampleCamp = 133;

// The castle-editing map 10504: castle map 1's battle entry (key 99997) on a chip of its own
// (scene 904) that holds the cells of its base area (13 columns by 4 rows from cell (7, 37))
// and one raised cell of height 2. A base slot's cell: Row - 1 steps to the lower right, then
// Column - 1 steps to the upper right on the staggered grid.
inline constexpr std::uint16_t SampleCastleEditMap = 10504, SampleCastleChip = 904;
inline constexpr std::int32_t SampleCastleEntryKey = 99997;
inline constexpr int SampleCastleColumns = 13, SampleCastleRows = 4;
struct SampleCell {
	int X = 0, Y = 0;
	constexpr bool operator==(const SampleCell &) const = default;
};
inline constexpr SampleCell SampleCastleRaised { 13, 40 };
constexpr SampleCell SampleCastleSlotCell(int Column, int Row)
{
	const auto step = [](SampleCell c, int n, int dy) {
		if (n < 1) return c;
		const int right = c.Y % 2 != 0 ? 1 + (n - 1) / 2 : n / 2;
		return SampleCell { c.X + right, c.Y + dy * n };
	};
	return step(step({ 7, 37 }, Row - 1, 1), Column - 1, -1);
}

// Every sample table file.
std::vector<SampleTableFile> SampleTableFiles();

// Writes the sample tables under `gameFolder` (its "Data" folder is made when missing);
// the current game folder is restored afterwards. False when a file could not be written.
bool WriteSampleTables(const std::filesystem::path &gameFolder);

} // namespace orvel

// The sample house's table records (the sample maker): its floor covering, wallpaper
// and trim, its furniture (a cupboard, a sales stand, an oven that animates while it
// works, a vending machine, an ice box, a stall case, an egg machine and a teller) and the stew the
// oven makes, a bookcase, the home computer, a door plate, a bed and a teleport piece, and
// the herb tea the computer orders, the rice ball the oven makes at once; the music centre,
// the piano, the blackboard, the mailbox and the fish bowl; the maid; the car display case;
// the piggy bank and the tiger bank.
#include <tuple>

#include "data/ItemRecord.h"
#include "SampleTables.h"
#include "data/TFCompound2.h"

namespace orvel {

namespace {

rItemRec HouseItem(std::uint16_t id, const char *name, std::uint16_t picture, std::uint8_t width, std::uint8_t depth)
{
	rItemRec r;
	r.Id = id;
	r.Name = name;
	r.Class = 29;
	r.BodyPic = { 1000, 1000, 1000, 1000 };
	r.LookWord = 1000;
	r.EffectValue = { 100, 100 };
	r.BagCellsAcross = 1;
	r.BagCellsDown = 1;
	r.HouseSize = { depth, width, 1 };
	r.FurniturePic = picture;
	r.TurnedPic = static_cast<std::uint16_t>(picture + 1);
	r.Description = std::string("A sample ") + name + ".";
	return r;
}

} // namespace

std::vector<rItemRec> SampleHouseItems()
{
	std::vector<rItemRec> items { HouseItem(SampleOakFloor, "Oak Floor", 8101, 2, 2),
		HouseItem(SampleBluePaper, "Blue Paper", 8102, 1, 1), HouseItem(SampleTrim, "Trim", 8104, 1, 1),
		HouseItem(SampleCupboard, "Cupboard", 8110, 1, 1), HouseItem(SampleVending, "Vending", 8112, 1, 1),
		HouseItem(SampleOven, "Oven", 8114, 1, 1), HouseItem(SampleVendingMachine, "Vending Machine", 8116, 1, 1),
		HouseItem(SampleIceBox, "Ice Box", 8118, 1, 1), HouseItem(SampleStallCase, "Stall Case", 8120, 1, 1),
		HouseItem(SampleEggMachine, "Egg Machine", 8122, 1, 1), HouseItem(SampleTeller, "Teller", 8124, 1, 1),
		HouseItem(SampleBookcase, "Bookcase", 8126, 1, 1), HouseItem(SampleComputer, "Computer", 8128, 1, 1),
		HouseItem(SampleDoorPlate, "Door Plate", 8130, 1, 1), HouseItem(SampleBed, "Bed", 8132, 1, 1),
		HouseItem(SampleTeleporter, "Teleporter", 8134, 1, 1), HouseItem(SampleMusicCentre, "Music Centre", 8136, 1, 1),
		HouseItem(SamplePiano, "Piano", 8138, 1, 1), HouseItem(SampleBlackboard, "Blackboard", 8140, 1, 1),
		HouseItem(SampleMailbox, "Mailbox", 8142, 1, 1), HouseItem(SampleFishBowl, "Fish Bowl", 8144, 1, 1),
		HouseItem(SampleMaid, "Maid", 8146, 1, 1), HouseItem(SampleGameMachine, "Game Machine", 8148, 1, 1),
		HouseItem(SampleVideoPlayer, "Video Player", 8150, 1, 1), HouseItem(SampleTelevision, "Television", 8152, 1, 1),
		HouseItem(SampleCarCase, "Car Case", 8152, 1, 1) };
	items[1].LinkedItem = SampleTrim;
	// The trim is the paper's border, and the pillars standing in it show its picture.
	items[2].BodyPic = { 8104, 8104, 8104, 8104 };
	items[3].SubKind = 109; // a cupboard
	items[3].Grade = 1;
	items[4].SubKind = 110; // a sales machine
	items[4].Grade = 1;
	items[5].CraftAnim = 2; // animates for recipes that name it
	items[6].SubKind = 111; // a vending machine
	items[6].Grade = 1;
	items[8].SubKind = 110; // a stall case
	items[8].Grade = 3;
	items[14].SubKind = 108; // a bed of two places
	items[14].Grade = 2;
	items[18].Grade = 1; // a blackboard that opens
	rItemRec stew;
	stew.Id = SampleStew;
	stew.Name = "Fish Stew";
	stew.Class = 3;
	stew.BodyPic = { SampleStew, SampleStew, SampleStew, SampleStew };
	stew.LookWord = 1000;
	stew.EffectValue = { 100, 100 };
	stew.BagCellsAcross = 1;
	stew.BagCellsDown = 1;
	items.push_back(stew);
	rItemRec tea = stew;
	tea.Id = SampleHerbTea;
	tea.Name = "Herb Tea";
	items.push_back(tea);
	// The two money boxes, drawn as the fish bowl and the mailbox; in the bag and in their
	// windows the piggy bank shows the red herb's icon, the tiger bank the blue herb's.
	for (const auto &[id, name, picture, icon] : { std::tuple { SamplePiggyBank, "Piggy Bank", 8144, 2001 },
	         std::tuple { SampleTigerBank, "Tiger Bank", 8142, 2002 } }) {
		rItemRec box = HouseItem(static_cast<std::uint16_t>(id), name, static_cast<std::uint16_t>(picture), 1, 1);
		box.PicNo = static_cast<std::uint16_t>(icon);
		box.BodyPic = { box.PicNo, box.PicNo, box.PicNo, box.PicNo };
		items.push_back(box);
	}
	return items;
}

rCompound2Rec SampleStewRecipe()
{
	rCompound2Rec recipe;
	recipe.MainId = SampleStew;
	recipe.Yield = 1;
	recipe.Materials[0] = { 2001, 1 };
	recipe.MaterialCount = 1;
	recipe.Minutes = 2;
	recipe.UpgradeId = SampleOven;
	return recipe;
}

// The computer's order: herb tea brewed on the oven in two minutes.
rCompound2Rec SampleHerbTeaRecipe()
{
	rCompound2Rec recipe;
	recipe.MainId = SampleHerbTea;
	recipe.SecondId = SampleOven;
	recipe.Yield = 1;
	recipe.Minutes = 2;
	return recipe;
}

// The oven's blue herb from a Long Bench, a material two bag cells wide.
rCompound2Rec SampleBenchHerbRecipe()
{
	rCompound2Rec recipe;
	recipe.MainId = 2002;
	recipe.SecondId = SampleOven;
	recipe.Yield = 1;
	recipe.Materials[0] = { SampleLongBench, 1 };
	recipe.MaterialCount = 1;
	return recipe;
}

rCompound2Rec SampleRiceBallRecipe()
{
	rCompound2Rec recipe;
	recipe.MainId = SampleRiceBall;
	recipe.SecondId = SampleOven;
	recipe.Yield = 1;
	recipe.Materials[0] = { 2001, 2 };
	recipe.MaterialCount = 1;
	return recipe;
}

// The ice box's timed rice ball from one red herb, which a partner may make.
rCompound2Rec SampleCoolRiceBallRecipe()
{
	rCompound2Rec recipe = SampleRiceBallRecipe();
	recipe.SecondId = SampleIceBox;
	recipe.Materials[0] = { 2001, 1 };
	recipe.Minutes = 2;
	return recipe;
}

rCompound2Rec SampleScrollHerbRecipe()
{
	rCompound2Rec recipe;
	recipe.MainId = 2003;
	recipe.SecondId = 2201;
	recipe.Yield = 1;
	recipe.Materials[0] = { SampleRebornScroll, 2 };
	recipe.MaterialCount = 1;
	return recipe;
}

} // namespace orvel

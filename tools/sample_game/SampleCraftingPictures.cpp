// The sample folder's pictures of the item-service windows: the repair, forging, recovery,
// gem removal, packing, vehicle repair, sewing kit, copy, restore, reset, washer, magic
// spar, forging transfer, equipment restore, alchemist, potential recovery, point forging
// and equipment set windows, the material frame, the compounding window with its quantity
// window, and the tactics bags.
#include <cstdint>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

bool WriteCraftingPictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb repair { 70, 50, 40 }, forge { 40, 50, 70 }, frame { 200, 180, 120 }, compound { 60, 40, 70 },
	    bag { 50, 70, 40 };
	const SolidSkinPicture pictures[] = {
		{ "Form_Repair", 176, 171, repair },
		{ "Form_Repair_Gun", 176, 171, repair },
		{ "Form_EncEquip", 364, 530, forge },
		{ "Form_EmhanRecover", 210, 240, repair },
		{ "Form_diamand", 176, 171, repair },
		{ "Form_Packing", 202, 183, forge },
		{ "Form_FixTraffic", 253, 313, repair },
		{ "Form_JanSiyon", 237, 288, forge },
		{ "Form_WeaponMold_1", 237, 288, forge },
		{ "Form_Copy", 215, 207, repair },
		{ "Form_Restore", 215, 260, repair },
		{ "Form_EquipReSet", 220, 234, repair },
		{ "washerForm", 171, 170, forge },
		{ "washerForm2", 171, 170, forge },
		{ "Form_MagicSpar", 237, 288, repair },
		{ "Form_ElementChange", 237, 288, forge },
		{ "Form_EquipRestore", 211, 369, repair },
		{ "Form_Alchemist", 221, 372, forge },
		{ "Btn_Query", 56, 60, frame },
		{ "Form_PotentialRecover_1", 232, 293, forge },
		{ "Form_Strengthen", 306, 222, repair },
		{ "Icon_ImageFrame", 36, 36, frame },
		{ "Form_Compound_1", 279, 418, compound },
		{ "Form_Compound_1_1", 279, 418, compound },
		{ "Form_Compound_2", 209, 115, compound },
		{ "Form_TBag_1", 213, 132, bag },
		{ "Form_TBag_2", 213, 132, bag },
		{ "Form_EQChg_1", 216, 407, forge },
	};
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample

// The store windows' pictures of the sample game: the business menu and the gold prompt,
// the item bank, the warehouse, the express delivery window and its name list, the pack of
// each size, the extra store and its list, the guild storehouse, the three bags of each level and the
// puppet box's buttons, plain colours in the default skin folder.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

constexpr const char *StoreSkin = "menu\\skins\\default\\";

struct StorePicture {
	std::string name;
	int width, height;
	test::Rgb colour;
};

constexpr test::Rgb StoreWindow { 60, 64, 96 }, StoreButtonColour { 170, 120, 60 }, StoreArrow { 210, 200, 80 };

// Buttons hold their three states one above the other.
StorePicture Button(const char *name, int w, int h) { return { name, w, 3 * h, StoreButtonColour }; }

std::vector<StorePicture> StorePictures()
{
	std::vector<StorePicture> pics {
		{ "Form_Business_1", 303, 247, StoreWindow },
		Button("Btn_Abandon_1", 88, 25),
		Button("Btn_TradePet_1", 88, 25),
		Button("btn_TradeThing_1", 88, 25),
		Button("Btn_TradeUtensil_1", 88, 25),
		Button("Btn_StallThing_1", 88, 25),
		Button("Btn_StallUtensil_1", 88, 25),
		Button("Btn_StallPet_1", 88, 25),
		Button("Btn_AucSys_1", 88, 25),
		{ "Form_ThrowMoney", 209, 94, StoreWindow },
		{ "Form_itemBank_1", 414, 467, StoreWindow },
		{ "Form_Warehouse", 441, 299, StoreWindow },
		Button("btn_Bank_Gold_R", 27, 22),
		Button("btn_Bank_Gold_L", 27, 22),
		{ "Form_Express_1", 291, 457, StoreWindow },
		{ "Form_Express_2", 228, 322, StoreWindow },
		Button("Btn_SendOut_1", 67, 25),
		Button("Btn_Stop_1", 67, 25),
		Button("Btn_nameList_1", 67, 25),
		{ "Panel_RestrainBank_1", 167, 167, { 120, 40, 40 } },
		{ "Form_MakeThing_1", 288, 449, StoreWindow },
		// The formula window of making.
		{ "Form_MakeThingInfo_1", 314, 440, StoreWindow },
		Button("Btn_ToGet", 88, 25),
		Button("Btn_ToGet2", 88, 25),
		Button("Btn_Cancel_6", 88, 25),
		Button("Btn_AllToGet", 74, 21),
		{ "Icon_ObtainItem", 120, 20, StoreArrow },
		{ "Icon_DepotHint", 160, 16, StoreArrow },
		Button("Btn_ArrowUp_3", 17, 17),
		Button("Btn_ArrowDn_3", 17, 17),
		{ "Rail_H5", 17, 310, { 30, 30, 40 } },
		{ "bar_H4", 11, 17, StoreArrow },
		{ "Icon_BlueNet32x32_1", 32, 32, { 90, 140, 230 } },
		{ "Form_OrgStoreHouse", 414, 467, StoreWindow },
		Button("Btn_StorePuppet", 88, 25),
		Button("Btn_ExchangeGold", 88, 25),
	};
	constexpr int packHeights[] { 132, 159, 192, 226, 260 };
	for (int size = 1; size <= 5; ++size)
		pics.push_back({ "Form_pack" + std::to_string(size), 213, packHeights[size - 1], StoreWindow });
	constexpr int bagExtra[] { 0, 34, 67, 101, 135 };
	for (const char *prefix : { "Form_Tools_", "Form_Materials_", "Form_Pledges_" })
		for (int level = 0; level <= 4; ++level)
			pics.push_back({ prefix + std::to_string(level), 213, 125 + bagExtra[level], StoreWindow });
	return pics;
}

} // namespace

bool WriteStorePictures(SampleFolder &folder, const SampleGameOptions &)
{
	for (const StorePicture &pic : StorePictures()) {
		const std::vector<test::Rgb> pixels(static_cast<std::size_t>(pic.width) * pic.height, pic.colour);
		if (!folder.Write(std::string(StoreSkin) + pic.name + ".bmp", test::BmpFile24(pic.width, pic.height, pixels)))
			return false;
	}
	return true;
}

} // namespace orvel::sample

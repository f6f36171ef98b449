// The money windows' pictures of the sample game: the security lock's windows, the auction
// house and its four windows, the teller, the gold exchange, the money boxes, the points
// store, the lottery and the notice board, plain colours in the default skin folder.
#include <string>
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

constexpr const char *MoneySkin = "menu\\skins\\default\\";

struct MoneyPicture {
	std::string name;
	int width, height;
	test::Rgb colour;
};

constexpr test::Rgb MoneyWindow { 50, 70, 60 }, MoneyButtonColour { 190, 140, 50 }, MoneyGrey { 110, 110, 110 },
                    MoneyIcon { 230, 210, 60 };

// Buttons hold their three states one above the other.
MoneyPicture MoneyButtonPic(std::string name, int w, int h) { return { std::move(name), w, 3 * h, MoneyButtonColour }; }

std::vector<MoneyPicture> MoneyPictures()
{
	std::vector<MoneyPicture> pics {
		// The security lock.
		{ "Form_ExchangeLock", 186, 292, MoneyWindow },
		{ "Form_ExchangeLockChang", 440, 300, MoneyWindow },
		{ "Form_ExchangeLockCancel", 245, 151, MoneyWindow },
		{ "Form_STSetPwd", 440, 300, MoneyWindow },
		{ "Form_STUnLock", 245, 138, MoneyWindow },
		MoneyButtonPic("Btn_STSetPwd", 127, 25),
		MoneyButtonPic("Btn_STUnLock", 127, 25),
		MoneyButtonPic("Btn_ExchangeLockChang", 127, 25),
		MoneyButtonPic("Btn_ExchangeLockDel", 127, 25),
		{ "Btn_STUnLock_g", 127, 25, MoneyGrey },
		{ "Btn_ExcLockChg_g", 127, 25, MoneyGrey },
		{ "Btn_ExcLockDel_g", 127, 25, MoneyGrey },
		{ "Icon_Savelock", 14, 16, MoneyIcon },
		{ "Icon_UnSavelock", 14, 18, MoneyIcon },
		MoneyButtonPic("Btn_ExchangeLockSet", 88, 25),
		// The auction house.
		{ "Form_AucMain_1", 583, 487, MoneyWindow },
		{ "Form_AucSell_1", 365, 454, MoneyWindow },
		{ "Form_AucBid_1", 209, 130, MoneyWindow },
		{ "Form_AucInfo_1", 337, 248, MoneyWindow },
		{ "Form_AucInfo_2", 337, 248, MoneyWindow },
		{ "Form_AucHelp_1", 315, 402, MoneyWindow },
		MoneyButtonPic("btn_Auc_1", 56, 21),
		MoneyButtonPic("btn_Bid_1", 56, 21),
		MoneyButtonPic("Btn_Cancel_7", 56, 21),
		MoneyButtonPic("Btn_myAuc_1", 88, 25),
		MoneyButtonPic("Btn_Help_2", 88, 25),
		MoneyButtonPic("Btn_close_2", 67, 25),
		MoneyButtonPic("Btn_AucInfo_1", 66, 22),
		MoneyButtonPic("Btn_AucInfo_2", 66, 22),
		MoneyButtonPic("Btn_PrePage_1", 67, 25),
		MoneyButtonPic("Btn_NextPage_1", 67, 25),
		// The teller and the gold exchange.
		{ "Form_ATM_Deposit", 385, 173, MoneyWindow },
		{ "Form_ATM_Transfer", 232, 223, MoneyWindow },
		{ "Form_ATM_List", 228, 321, MoneyWindow },
		{ "Form_Exchange", 190, 243, MoneyWindow },
		{ "Form_headling", 77, 13, MoneyIcon },
		MoneyButtonPic("Btn_ArrowR_5", 17, 17),
		MoneyButtonPic("Btn_ArrowL_5", 17, 17),
		MoneyButtonPic("Btn_List", 42, 20),
		// The money boxes and the points store.
		{ "Form_Piggy", 359, 217, MoneyWindow },
		{ "Form_Tiger", 359, 217, MoneyWindow },
		{ "Form_Purse", 359, 217, MoneyWindow },
		MoneyButtonPic("btn_ToBank", 32, 19),
		MoneyButtonPic("btn_ToPlayer", 32, 19),
		MoneyButtonPic("btn_Dec_1", 13, 23),
		MoneyButtonPic("btn_Add_1", 13, 23),
		{ "Form_EightTwelve", 409, 525, MoneyWindow },
		MoneyButtonPic("Btn_Buy_1", 56, 20),
		// The lottery and the notice board.
		{ "Form_OrvelLuckyStarInfo", 212, 312, MoneyWindow },
		{ "Form_LuckyStarRule", 206, 481, MoneyWindow },
		{ "Form_LuckyStarBet", 212, 481, MoneyWindow },
		MoneyButtonPic("Btn_Join2", 67, 25),
		MoneyButtonPic("Btn_Rule", 67, 25),
		{ "Notice", 658, 385, MoneyWindow },
		MoneyButtonPic("Btn_AddNew_1", 67, 25),
		MoneyButtonPic("Btn_UPdata_1", 67, 25),
		// The trade windows, the bank gold window, the consignment window, the NPC stores
		// and the message board.
		{ "Form_TradeItem_1", 394, 442, MoneyWindow },
		{ "Form_TradeUtensil_1", 386, 469, MoneyWindow },
		MoneyButtonPic("Btn_Trade_2", 67, 25),
		{ "btn_ok_gray", 67, 25, MoneyGrey },
		{ "btn_trade_gray", 67, 25, MoneyGrey },
		{ "Form_BankMoney_1", 377, 173, MoneyWindow },
		{ "Form_Sale", 441, 474, MoneyWindow },
		{ "Form_SaleNet", 234, 387, MoneyWindow },
		MoneyButtonPic("arrow_up1", 9, 10),
		MoneyButtonPic("arrow_dw1", 9, 10),
		MoneyButtonPic("icon_SendSale", 70, 25),
		MoneyButtonPic("icon_SaleLink", 70, 25),
		MoneyButtonPic("icon_Get", 70, 25),
		MoneyButtonPic("icon_SaleManage", 70, 25),
		// The stores' window is 409 wide, but its list runs to 440 and its small close
		// button to 452: the picture holds them.
		{ "Form_ThingStore_1", 460, 525, MoneyWindow },
		{ "Form_EquipStore_1", 460, 525, MoneyWindow },
		{ "Form_SaleThing_1", 241, 505, MoneyWindow },
		MoneyButtonPic("btn_clear", 70, 25),
		MoneyButtonPic("btn_SeekName", 70, 25),
	};
	for (int n = 1; n <= 12; ++n) {
		pics.push_back(MoneyButtonPic("icon_Star" + std::to_string(n), 68, 39));
		pics.push_back({ "icon_Star" + std::to_string(n) + "_2", 40, 40, MoneyIcon });
	}
	for (int g = 1; g <= 7; ++g) {
		pics.push_back(MoneyButtonPic("icon_MF" + std::to_string(g), 24, 24));
		if (g >= 2) pics.push_back({ "icon_MF" + std::to_string(g) + "_2", 24, 24, MoneyGrey });
	}
	return pics;
}

} // namespace

bool WriteMoneyPictures(SampleFolder &folder, const SampleGameOptions &)
{
	for (const MoneyPicture &pic : MoneyPictures()) {
		const std::vector<test::Rgb> pixels(static_cast<std::size_t>(pic.width) * pic.height, pic.colour);
		if (!folder.Write(std::string(MoneySkin) + pic.name + ".bmp", test::BmpFile24(pic.width, pic.height, pixels)))
			return false;
	}
	return true;
}

} // namespace orvel::sample

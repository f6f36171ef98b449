// The money windows' steps of the entry and the return to login.
#include "features/trade/MoneySteps.h"

#include "features/skills/ShopSysMsgForm.h"
#include "features/trade/EightTwelveForm.h"
#include "features/trade/LuckyStar.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/Ruvo_AuctionManage.h"
#include "features/trade/SecurityLock.h"
#include "rules/TimedBoosts.h"

namespace orvel {

void MoneyEnterWorld()
{
	if (EightTwelveForm != nullptr) EightTwelveForm->Busy = 0;
	if (ExchangeLockForm != nullptr) ExchangeLockForm->ClearTicks();
	if (OrvelLuckyStarBet != nullptr) {
		OrvelLuckyStarBet->DrawHour = 255;
		OrvelLuckyStarBet->DrawMinute = 255;
	}
	if (OrvelLuckyStarInfo != nullptr) OrvelLuckyStarInfo->CalendarReturned = 0;
}

void MoneyResetTicker()
{
	if (ShopSysMsgForm != nullptr) ShopSysMsgForm->Reset();
}

void DescribeMoney(std::string &out)
{
	const TPlayerBoosts &lock = PlayerBoosts();
	out += "security-lock set " + std::to_string(lock.ItemLockOn) + " open " + std::to_string(lock.ItemUnlocked)
	    + " offered " + std::to_string(SecurityLockAvailable() ? 1 : 0) + "\n";
	// The actions the lock covers, 1 (buy) to 7 (store).
	out += "security-lock flags ";
	for (std::size_t k = 1; k < lock.SavelockFlags.size(); ++k)
		out += std::to_string(lock.SavelockFlags[k]);
	out += "\n";
	out += "teller-balance " + std::to_string(PlayerMoney().TellerBalance) + "\n";
	if (AuctionManage != nullptr && !AuctionManage->AuctionLog.empty())
		out += "auction-log " + AuctionManage->AuctionLog.back() + "\n";
	if (ShopSysMsgForm != nullptr && !ShopSysMsgForm->DisplayText.empty())
		out += "ticker " + std::to_string(ShopSysMsgForm->ScrollPos) + "\n";
}

} // namespace orvel

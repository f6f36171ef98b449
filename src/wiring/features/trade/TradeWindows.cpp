// The window classes of the security lock, the auction house and the money services.
#include "wiring/features/trade/TradeWiring.h"

#include <memory>

#include "features/guild/OrgNoticeForm.h"
#include "features/trade/ATMForms.h"
#include "features/trade/Cirva_BuyUtensilForm.h"
#include "features/trade/Cirva_PetStallForm.h"
#include "features/trade/Cirva_UtensilStallForm.h"
#include "features/trade/Doska_ChartForms.h"
#include "features/trade/Doska_LeaveWordForm.h"
#include "features/trade/EightTwelveForm.h"
#include "features/trade/GoldMissionForms.h"
#include "features/trade/Hobra_TradeFNpcMenu.h"
#include "features/trade/Hobra_SaleMenu.h"
#include "features/trade/InnForms.h"
#include "features/trade/LuckyStar.h"
#include "features/trade/MoneyAccountForm.h"
#include "features/trade/PiggyForm.h"
#include "features/trade/Ruvo_AuctionManage.h"
#include "features/trade/SecurityLock.h"
#include "features/trade/ServiceWindows.h"
#include "features/trade/Zello_BuyItemStallForm.h"
#include "features/trade/Zello_ItemStallForm.h"
#include "features/trade/Zello_NpcStoreForm.h"
#include "features/trade/Zello_TradeItemForm.h"
#include "features/trade/Zello_TradeUtensilForm.h"
#include "shell/WindowCreation.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/WindowRegistry.h"

namespace orvel {

// Ties the class names of the trade windows to the global pointers through which the rest of the
// program reaches them, and gives the auction window an extra set-up step. RegisterTradeClasses
// and ForgetTradeWindows work on the same list of pointers in the same order, one entering them
// and the other clearing them. A window added to one needs its line in the other, or its pointer
// would keep an old address after the clearing. The class name is plain text, so a misspelling
// passes the compiler unnoticed.
void RegisterTradeClasses()
{
	RegisterWindowClassFor("TExchangeLockForm", ExchangeLockForm);
	RegisterWindowClassFor("TExchangeLockChangForm", ExchangeLockChangForm);
	RegisterWindowClassFor("TExchangeLockCancelForm", ExchangeLockCancelForm);
	RegisterWindowClassFor("TDrobi_SaveTradePassSetForm", Drobi_SaveTradePassSetForm);
	RegisterWindowClassFor("TDrobi_SaveTradeUnLockForm", Drobi_SaveTradeUnLockForm);
	// The text keeps a prefix that the pointer's name lacks. SetWindowSetUp below names the same
	// text, so the two must change together.
	RegisterWindowClassFor("TRuvo_AuctionManage", AuctionManage);
	RegisterWindowClassFor("TATMDepositForm", ATMDepositForm);
	RegisterWindowClassFor("TATMTransferForm", ATMTransferForm);
	RegisterWindowClassFor("TATMSubForm", ATMSubForm);
	// Here the text is not simply T plus the pointer's name: it is TExchange, without the Form
	// ending, and has to be looked up as it stands.
	RegisterWindowClassFor("TExchange", ExchangeForm);
	RegisterWindowClassFor("TPiggyForm", PiggyForm);
	RegisterWindowClassFor("TPurseForm", PurseForm);
	RegisterWindowClassFor("TEightTwelveForm", EightTwelveForm);
	RegisterWindowClassFor("TOrvelLuckyStarInfo", OrvelLuckyStarInfo);
	RegisterWindowClassFor("TOrvelLuckyStarRule", OrvelLuckyStarRule);
	RegisterWindowClassFor("TOrvelLuckyStarBet", OrvelLuckyStarBet);
	RegisterWindowClassFor("TOrvelLuckyStarBetInfo", OrvelLuckyStarBetInfo);
	RegisterWindowClassFor("TOrgNoticeForm", OrgNoticeForm);
	RegisterWindowClassFor("TZello_TradeItemForm", Zello_TradeItemForm);
	RegisterWindowClassFor("TZello_TradeUtensilForm", Zello_TradeUtensilForm);
	RegisterWindowClassFor("TMoneyAccountForm", MoneyAccountForm);
	RegisterWindowClassFor("TGoldForm", GoldForm);
	RegisterWindowClassFor("TMissionForm", MissionForm);
	RegisterWindowClassFor("THobra_SaleMenu", Hobra_SaleMenu);
	RegisterWindowClassFor("THobra_SaleNetMenu", Hobra_SaleNetMenu);
	RegisterWindowClassFor("TDoska_LeaveWordForm", Doska_LeaveWordForm);
	RegisterWindowClassFor("TDoska_ChartOrderForm", Doska_ChartOrderForm);
	RegisterWindowClassFor("TDoska_AnnounceForm", Doska_AnnounceForm);
	RegisterWindowClassFor("TINNAskForm", INNAskForm);
	RegisterWindowClassFor("TInterForm", InterForm);
	RegisterWindowClassFor("TThingSaleForm", ThingSaleForm);
	RegisterWindowClassFor("TThingSaleQForm", ThingSaleQForm);
	RegisterWindowClassFor("TThingBuyQForm", ThingBuyQForm);
	RegisterWindowClassFor("TDoska_SendLoverForm", Doska_SendLoverForm);
	RegisterWindowClassFor("TDoska_AttrRegressForm", Doska_AttrRegressForm);
	RegisterWindowClassFor("TINNAnsForm", INNAnsForm);
	RegisterWindowClassFor("TZello_NpcStoreForm", Zello_NpcStoreForm);
	RegisterWindowClassFor("TZello_SaleToNpcForm", Zello_SaleToNpcForm);
	RegisterWindowClassFor("TZello_ItemStallForm", Zello_ItemStallForm);
	RegisterWindowClassFor("TZello_BuyItemStallForm", Zello_BuyItemStallForm);
	RegisterWindowClassFor("TCirva_UtensilStallForm", Cirva_UtensilStallForm);
	RegisterWindowClassFor("TCirva_BuyUtensilForm", Cirva_BuyUtensilForm);
	RegisterWindowClassFor("TCirva_PetStallForm", Cirva_PetStallForm);
	// Text and pointer share the spelling "Sall". Correcting it in the text alone would give the
	// class another name than the one it is registered under now.
	RegisterWindowClassFor("TCirva_BuyPetSallForm", Cirva_BuyPetSallForm);
	RegisterWindowClassFor("THobra_TradeFNpcMenu", Hobra_TradeFNpcMenu);
	// The auction's four windows are its own: registered once the auction window is.
	SetWindowSetUp("TRuvo_AuctionManage", [](TJarvo_GrBasic &window, int) {
		// The cast is not checked at run time. It holds because this step is attached to the
		// auction's class name alone, so it must not be reused for another class.
		auto &auction = static_cast<TRuvo_AuctionManage &>(window);
		// The sub-windows are attached through the auction window's own handler. When that is null
		// the step does nothing, and it does not try again later.
		if (auction.Handler != nullptr) auction.AttachSubWindows(*auction.Handler);
	});
}

// Clears references only: no window is closed, hidden or deleted here, so their lifetime has to be
// ended elsewhere. Afterwards code that tests one of these pointers finds null and treats the
// window as absent, until a new window is made and the pointer is set again.
void ForgetTradeWindows()
{
	ExchangeLockForm = nullptr;
	ExchangeLockChangForm = nullptr;
	ExchangeLockCancelForm = nullptr;
	Drobi_SaveTradePassSetForm = nullptr;
	Drobi_SaveTradeUnLockForm = nullptr;
	AuctionManage = nullptr;
	ATMDepositForm = nullptr;
	ATMTransferForm = nullptr;
	ATMSubForm = nullptr;
	ExchangeForm = nullptr;
	PiggyForm = nullptr;
	PurseForm = nullptr;
	EightTwelveForm = nullptr;
	OrvelLuckyStarInfo = nullptr;
	OrvelLuckyStarRule = nullptr;
	OrvelLuckyStarBet = nullptr;
	OrvelLuckyStarBetInfo = nullptr;
	OrgNoticeForm = nullptr;
	Zello_TradeItemForm = nullptr;
	Zello_TradeUtensilForm = nullptr;
	MoneyAccountForm = nullptr;
	GoldForm = nullptr;
	MissionForm = nullptr;
	Hobra_SaleMenu = nullptr;
	Hobra_SaleNetMenu = nullptr;
	Doska_LeaveWordForm = nullptr;
	Doska_ChartOrderForm = nullptr;
	Doska_AnnounceForm = nullptr;
	INNAskForm = nullptr;
	InterForm = nullptr;
	ThingSaleForm = nullptr;
	ThingSaleQForm = nullptr;
	ThingBuyQForm = nullptr;
	Doska_SendLoverForm = nullptr;
	Doska_AttrRegressForm = nullptr;
	INNAnsForm = nullptr;
	Zello_NpcStoreForm = nullptr;
	Zello_SaleToNpcForm = nullptr;
	Zello_ItemStallForm = nullptr;
	Zello_BuyItemStallForm = nullptr;
	Cirva_UtensilStallForm = nullptr;
	Cirva_BuyUtensilForm = nullptr;
	Cirva_PetStallForm = nullptr;
	Cirva_BuyPetSallForm = nullptr;
	Hobra_TradeFNpcMenu = nullptr;
}

} // namespace orvel

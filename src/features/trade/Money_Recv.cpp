// The received messages of the security lock, the auction house and the money services.
#include "features/trade/Money_Recv.h"

#include "features/skills/ShopSysMsgForm.h"
#include "features/trade/ATMForms.h"
#include "features/trade/EightTwelveForm.h"
#include "features/trade/LuckyStar.h"
#include "features/trade/MoneyHost.h"
#include "features/trade/PiggyForm.h"
#include "features/trade/Ruvo_AuctionManage.h"
#include "features/trade/SecurityLock.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

constexpr std::uint8_t kMoneyChat = 2;
constexpr std::uint8_t kMoneyAnnounce = 11;
constexpr std::uint8_t kMoneyItems = 23;
constexpr std::uint8_t kMoneyTeller = 26;
constexpr std::uint8_t kMoneyPassword = 35;
constexpr std::uint8_t kMoneyMall = 80;
constexpr std::uint8_t kMoneyAuction = 95;
constexpr std::uint8_t kMoneyAssorted = 88;
constexpr std::uint8_t kMoneyCongratulation = 104;
constexpr std::uint8_t kMoneyLottery = 102;
constexpr std::uint8_t kMoneyStates = 104;
constexpr std::size_t kChatTextAt = 6; // after the sub-code and the sender's id

template <class W, class F> void OnWindow(W *window, F &&f)
{
	if (window != nullptr) f(*window);
}

void BusyCleared(std::string_view text)
{
	Money()->Notice(text, 1500);
	if (EightTwelveForm != nullptr) EightTwelveForm->Busy = 0;
}

void TickerText(net::BodyReader &body, std::uint8_t kind)
{
	if (ShopSysMsgForm != nullptr) ShopSysMsgForm->AddMessage(body.TextToEnd(kChatTextAt), kind);
}

} // namespace

void RegisterMoneyRoutes(net::ReceiveRegistry &registry)
{
	// The security lock.
	registry.Register(kMoneyPassword, 4, ReceivePointsBalance);
	registry.Register(kMoneyPassword, 5, ReceiveSecurityCodeResult);
	registry.Register(kMoneyStates, 13, [](net::BodyReader &b) {
		OnWindow(ExchangeLockForm, [&b](TExchangeLockForm &w) { w.ReceiveSettings(b); });
	});
	registry.Register(kMoneyStates, 14, [](net::BodyReader &b) {
		OnWindow(ExchangeLockForm, [&b](TExchangeLockForm &w) { w.ReceiveNotice(b); });
	});

	// The auction house takes every sub-code of its kind.
	registry.RegisterKind(kMoneyAuction, [](net::BodyReader &b) {
		OnWindow(AuctionManage, [&b](TRuvo_AuctionManage &w) { w.ReceiveMessage(b); });
	});

	// The teller and the gold exchange.
	for (std::uint8_t sub = 8; sub <= 11; ++sub)
		registry.Register(kMoneyTeller, sub, ReceiveTellerAnswer);
	registry.Register(kMoneyItems, 200, [](net::BodyReader &b) {
		OnWindow(ExchangeForm, [&b](TExchange &w) { w.RevExchangeRate(b); });
	});
	registry.Register(kMoneyItems, 201, [](net::BodyReader &b) {
		OnWindow(ExchangeForm, [&b](TExchange &w) { w.RevExchangeDone(b); });
	});
	registry.Register(kMoneyItems, 202, [](net::BodyReader &b) {
		OnWindow(ExchangeForm, [&b](TExchange &w) { w.RevTellerFee(b); });
	});
	registry.Register(kMoneyItems, 240, TPiggyForm::ReceiveSavings);

	// The points store and the level offers.
	registry.Register(kMoneyMall, 1, [](net::BodyReader &b) {
		OnWindow(EightTwelveForm, [&b](TEightTwelveForm &w) { w.ReceiveCatalogue(b); });
	});
	registry.Register(kMoneyMall, 2, [](net::BodyReader &) { BusyCleared("Insufficient points!"); });
	registry.Register(kMoneyMall, 3, [](net::BodyReader &b) {
		OnWindow(EightTwelveForm, [&b](TEightTwelveForm &w) { w.ReceiveBought(b); });
	});
	registry.Register(kMoneyMall, 4, [](net::BodyReader &b) {
		OnWindow(EightTwelveForm, [&b](TEightTwelveForm &w) { w.ReceivePurchaseInfo(b); });
	});
	registry.Register(kMoneyMall, 5, [](net::BodyReader &) {
		OnWindow(EightTwelveForm, [](TEightTwelveForm &w) { w.ReceiveDeducted(); });
	});
	registry.Register(kMoneyMall, 6, [](net::BodyReader &b) {
		OnWindow(EightTwelveForm, [&b](TEightTwelveForm &w) { w.ReceivePointsDeducted(b); });
	});
	registry.Register(kMoneyMall, 7, [](net::BodyReader &) { BusyCleared("Not enough point"); });
	registry.Register(kMoneyMall, 8, [](net::BodyReader &) { BusyCleared("Server is busy"); });
	registry.Register(20, 58, ReceiveLevelOffer);

	// The lottery.
	for (std::uint8_t sub = 1; sub <= 5; ++sub)
		registry.Register(kMoneyLottery, sub, ReceiveLuckyStar);

	// The announcements into the notice strip: 2/11's parts after the chat window's line,
	// the congratulation notices of their own.
	registry.AddHook(kMoneyChat, kMoneyAnnounce, net::HookStage::After,
	    [](net::BodyReader &b) { TickerText(b, kMoneyAnnounce); });
	for (std::uint8_t sub : { 15, 18, 19, 21, 22 })
		registry.Register(kMoneyChat, sub, [](net::BodyReader &b) { TickerText(b, 0); });
	// The same notice in kind 88, laid out as the chat kind's.
	registry.Register(kMoneyAssorted, kMoneyCongratulation, [](net::BodyReader &b) { TickerText(b, 0); });
}

} // namespace orvel

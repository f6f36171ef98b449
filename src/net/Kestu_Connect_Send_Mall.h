// Item mall, calculator, job change, points store and depot, tactics bag and
// share card messages (kinds 75, 78, 79, 80, 99 and 100; server protocol): body
// encoders, the texts the windows prepare, and the client state their builder
// reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

enum class MallSub : std::uint8_t {
	BuyCart = 1,
	Forge = 3,
	Page = 4,
	BuyCartSecond = 5,
	BuyCartThird = 6,
	Gift = 7,
	GiftByGold = 8,
	GiftByBonus = 9,
	TryOn = 10,
	TakeOff = 11,
	ItemInfo = 12,
};
// Kind 78 carries no sub-code byte: the sub-code picks the operation field.
enum class CalculatorSub : std::uint8_t { Pending = 1, Current = 2 };
enum class JobChangeSub : std::uint8_t { Ask = 1, Change = 2 };
enum class PointsStoreSub : std::uint8_t { Buy = 1, Open = 2, SecondPage = 3, DepotWithdraw = 21 };
enum class ShareCardSub : std::uint8_t { SkillExp = 1, PartnerExp = 2, PartnerExpLarge = 3 };

inline constexpr std::size_t kMallCartMost = 8;

struct MallCartEntry {
	std::uint16_t mallItem = 0;
	std::uint8_t kind = 0;
	std::uint8_t quantity = 0;
	std::uint16_t word = 0;
};

struct CalculatorFields {
	double first = 0;
	double second = 0;
	std::int32_t pendingOperation = 0;
	std::int32_t currentOperation = 0;
};

struct CareerChoice {
	std::uint8_t career = 0;
	std::uint8_t mirrorSlot = 0;
	std::uint8_t suitSlot = 0;
};

struct PointsGoods {
	std::uint8_t quantity = 0;
	std::uint8_t code = 0;
};

struct ExpExchange {
	std::int32_t amount = 0;
	std::uint8_t partner = 0;
};

std::string EncodeMallHeader(MallSub sub);
// Sub-codes 1, 5 and 6 (a cart) and 7, 8 and 9 (a gift): the prepared text.
std::string EncodeMallText(MallSub sub, std::string_view text);
std::string EncodeMallByte(MallSub sub, std::uint8_t value);
std::string EncodeMallItem(MallSub sub, std::uint16_t mallItem);
std::string EncodeCalculator(double first, double second, std::int32_t operation);
std::string EncodeJobAsk(std::uint8_t career);
std::string EncodeJobChange(const CareerChoice &choice);
std::string EncodePointsStoreText(PointsStoreSub sub, std::string_view text);
std::string EncodePointsStoreHeader(PointsStoreSub sub);
std::string EncodeTacticsBag(std::uint8_t sub, std::string_view bagText);
std::string EncodeShareCard(ShareCardSub sub, const ExpExchange &exchange);

// The cart text: the manager's whole entry count, then the entries whose
// quantity is not 0.
std::string BuildCartText(std::uint8_t entryCount, std::span<const MallCartEntry> entries);
std::string BuildMallGiftText(std::int32_t recipientId, const MallCartEntry &item);
std::string BuildPointsPurchaseText(std::span<const PointsGoods> goods);
std::string BuildDepotWithdrawText(std::uint8_t position, std::uint16_t itemNo, std::uint8_t count);

class MallSendState {
public:
	virtual ~MallSendState() = default;
	virtual std::string CartText() = 0; // TMorla_ShoppingManager
	virtual std::uint8_t ForgeSlot() = 0; // TMorla_ShoppingForm
	virtual std::string GiftText() = 0; // TWenki_ShoppingGiftForm
	virtual std::uint16_t TryOnItem() = 0; // TMorla_ShoppingForm
	virtual CalculatorFields Calculator() = 0; // TUlvo_ComputerForm1
	virtual CareerChoice Career() = 0; // TCareerForm
	virtual std::string PointsPurchaseText() = 0; // TEightTwelveForm
	virtual std::string DepotWithdrawText() = 0; // TObtItemForm
	virtual std::string TacticsBagText() = 0; // TRuvo_TacticsBagManage
	virtual std::int32_t ToShareAmount() = 0; // TRuvo_ToShareForm
	virtual ExpExchange PartnerExpExchange() = 0; // TExchangeExpForm
	virtual ExpExchange RedExpExchange() = 0; // TRedExchangeExpForm
};

} // namespace orvel::net

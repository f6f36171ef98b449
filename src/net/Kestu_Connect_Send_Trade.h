// Trade, express delivery and gold messages (kinds 25 and 26; server protocol):
// body encoders, the prepared texts the trade windows build, and the client
// state their builder reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/MessageKinds.h"

namespace orvel::net {

// Sub-codes 1, 10, 40 (a trade target) and 31 (a receiver).
std::string EncodeTradeTarget(TradeSub sub, std::int32_t targetId);
std::string EncodeTradeOffer(std::int32_t gold, std::span<const std::uint8_t> slots);
// Sub-codes 3, 12 and 42: accept (1) or cancel (2).
std::string EncodeTradeState(TradeSub sub, std::uint8_t state);
std::string EncodePartnerTradeOffer(std::int32_t gold, std::uint8_t partner);
std::string EncodeExpress(std::string_view expressRequest);
std::string EncodeExpressCancel();
std::string EncodeUseTradeItem(std::uint8_t slot);
std::string EncodeGoldAmount(GoldSub sub, std::int32_t amount);

struct ExpressItem {
	std::uint8_t slot = 0;
	std::uint8_t count = 0;
};
// The express window's request text: the kept player id, the receiver, then slot
// and count of each sent item.
std::string BuildExpressRequest(std::int32_t firstId, std::int32_t receiverId, std::span<const ExpressItem> items);
// The utensil trade window's whole body: header, gold, then the offered cells.
std::string BuildUtensilOfferBody(std::int32_t gold, std::span<const std::uint8_t> cells);

class TradeSendState {
public:
	virtual ~TradeSendState() = default;
	virtual std::int32_t TradeTargetId() = 0; // TTradeManage.TargetId
	virtual std::string TradeGoldText() = 0; // TZello_TradeItemForm's gold editor
	virtual std::vector<std::uint8_t> TradeOfferSlots() = 0; // TZello_TradeItemForm.OfferList
	virtual std::uint8_t TradeState() = 0; // TZello_TradeItemForm.TradeState
	virtual std::int32_t PartnerTradeTargetId() = 0; // TTradeFNpcManage.TargetId
	virtual std::string PartnerTradeGoldText() = 0; // THobra_TradeFNpcMenu's gold editor
	virtual std::uint8_t PartnerTradePartner() = 0;
	virtual std::uint8_t PartnerTradeState() = 0;
	virtual std::int32_t UtensilTradeTargetId() = 0; // TTradeUtensilManage.TargetId
	virtual std::string UtensilTradeBody() = 0; // TZello_TradeUtensilForm.Request
	virtual std::uint8_t UtensilTradeState() = 0;
	virtual std::string ExpressRequest() = 0; // TCirva_ExpressForm.Request
	virtual std::int32_t LoverReceiverId() = 0; // TDoska_SendLoverForm.ReceiverId
	virtual std::uint8_t TradeUseSlot() = 0; // TJarvo_EquipForm2.UseSlot
	virtual std::int32_t GoldFormAmount() = 0; // TGoldForm.Amount
	// THobra_SaleMenu's two amount editors.
	virtual std::string SaleAmountText1() = 0;
	virtual std::string SaleAmountText2() = 0;
};

} // namespace orvel::net

// The trade session managers (item windows): `TTradeManage` (items and gold),
// `TTradeFNpcManage` (partners and pets) and `TTradeUtensilManage` (house utensils) run
// their refusals in a fixed order and send the trade request; the first two take the
// server's messages that open and end their trades, and `TTradeManage` reads the other
// party's offer into the trade window. `TVenderManage` holds the id of the stall owner.
#pragma once

#include <cstdint>

namespace orvel {

namespace net {
class BodyReader;
}

// The pointer's pending action that arms each request.
inline constexpr int kItemTradeCursor = 9, kPartnerTradeCursor = 10, kUtensilTradeCursor = 19;

enum class TradeKind : std::uint8_t { Item, Partner, Utensil };

// Runs the refusals of a trade request of that kind against the chosen target; sends
// 25/1, 25/10 or 25/40 when none applies. targetId is written at step 12.
void RunTradeRequest(TradeKind kind, std::int32_t &targetId);

class TTradeManage {
public:
	std::int32_t TargetId = 0;
	void RequestTrade();
	void RevTradeRequest(net::BodyReader &body); // 25/1
	void RevTradeEnd(net::BodyReader &body); // 25/2
	void RevTradeGoods(net::BodyReader &body); // 25/3
};

class TTradeFNpcManage {
public:
	std::int32_t TargetId = 0;
	void RequestTrade();
	void RevTradeRequest(net::BodyReader &body); // 25/10
	void RevTradeEnd(net::BodyReader &body); // 25/11
};

class TTradeUtensilManage {
public:
	std::int32_t TargetId = 0;
	void RequestTrade();
};

class TVenderManage {
public:
	std::int32_t StallOwnerId = 0;
};

extern TTradeManage *TradeManage;
extern TTradeFNpcManage *TradeFNpcManage;
extern TTradeUtensilManage *TradeUtensilManage;
extern TVenderManage *VenderManage;

} // namespace orvel

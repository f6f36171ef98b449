// A stand-in handler of the points balance 35/4 until the money services register theirs
// (delete this file then): the two values at offsets 2 and 6 become the player's points.
// The mall's own step is a hook of 35/4 (Morla_Shop_Recv.cpp) and stays.
#include "wiring/features/mall/PointsBalanceStandIn.h"

#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "rules/MallAndCouple.h"

namespace orvel {

void RegisterPointsBalanceStandIn(net::ReceiveRegistry &registry)
{
	registry.Register(35, 4, [](net::BodyReader &body) {
		PlayerMall().MallPoints = static_cast<std::int32_t>(static_cast<std::int64_t>(body.I32(2)) + body.I32(6));
	});
}

} // namespace orvel

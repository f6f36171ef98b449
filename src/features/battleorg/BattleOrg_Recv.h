// The received messages of the battle organisation (battle organisation): kind 86's
// organisation sub-codes, and its part of the character deletion (35/2) and the team
// status (35/4).
#pragma once

#include <cstdint>
#include <functional>

namespace orvel {

namespace net {
class ReceiveRegistry;
}

class TBattleOrganForm;

struct BattleOrgRoutes {
	std::function<TBattleOrganForm *()> form; // the window, or null before it is made
	std::function<std::uint32_t()> baseCharacterId; // the account's base character id
};

void RegisterBattleOrgReceive(net::ReceiveRegistry &registry, BattleOrgRoutes routes);
// The small status windows' messages: the retreat marks (90/26 to 90/28), the memory card
// drive (104/2, 104/3), the blessing (104/19), the phone-lock list (104/21) and the
// auto-teach voucher (104/25); each reaches its window's global.
void RegisterSmallWindowReceive(net::ReceiveRegistry &registry);

} // namespace orvel

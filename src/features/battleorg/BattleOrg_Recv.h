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

} // namespace orvel

// The NPC store's confirmation box before a sale (item mall): for a points card its gold
// price and what it deposits, for any other item the item's name; OK buys through the store.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

// The question of a points card: the price sentence, the days or else the points, then the
// closing sentence.
std::string BeeCardQuestion(std::int32_t Price, std::int32_t Days, std::int32_t Points);
std::string BeeItemQuestion(std::uint16_t ItemId);

class THobra_BeeMenu final : public TJarvo_TalkMsgFormPlus {
public:
	THobra_BeeMenu();
	~THobra_BeeMenu() override;
	void AskBuyCard(std::int32_t Price, std::int32_t Days, std::int32_t Points);
	void AskBuyOne(std::uint16_t ItemId);
	void ConfirmBuy();
};

extern THobra_BeeMenu *Hobra_BeeMenu;

} // namespace orvel

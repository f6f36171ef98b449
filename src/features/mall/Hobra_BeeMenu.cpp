// The NPC store's confirmation box.
#include "features/mall/Hobra_BeeMenu.h"

#include "features/mall/MallHost.h"
#include "features/mall/MallWindows.h"

namespace orvel {

// Words the question for a points card or a single item and shows it in the inherited message box,
// where OK leads to ConfirmBuy and Cancel hides the box.
THobra_BeeMenu *Hobra_BeeMenu = nullptr;

std::string BeeCardQuestion(std::int32_t Price, std::int32_t Days, std::int32_t Points)
{
	std::string text = "Sure to use?" + std::to_string(Price) + "Gold" + "Buy";
	// Days win over points: with 30 days and 500 points only the 30 days are named, and with both
	// 0 the card part is left out.
	if (Days != 0)
		text += "Points card" + std::to_string(Days) + "Day ";
	else if (Points != 0)
		text += "Points card" + std::to_string(Points) + "pts";
	return text + ", and deposit value to your account! Press OK or Cancel.";
}

std::string BeeItemQuestion(std::uint16_t ItemId) { return "Purchase" + MallItemNameOf(ItemId) + "One"; }

THobra_BeeMenu::THobra_BeeMenu() { ClassText = "THobra_BeeMenu"; }

THobra_BeeMenu::~THobra_BeeMenu()
{
	if (Hobra_BeeMenu == this) Hobra_BeeMenu = nullptr;
}

void THobra_BeeMenu::AskBuyCard(std::int32_t Price, std::int32_t Days, std::int32_t Points)
{
	ShowMessage(BeeCardQuestion(Price, Days, Points), false, [this] { ConfirmBuy(); }, [this] { Hide(); });
}

void THobra_BeeMenu::AskBuyOne(std::uint16_t ItemId)
{
	ShowMessage(BeeItemQuestion(ItemId), false, [this] { ConfirmBuy(); }, [this] { Hide(); });
}

void THobra_BeeMenu::ConfirmBuy()
{
	// No item is passed on; the store buys one of its own selected entry.
	Mall()->NpcStoreBuy(1);
}

} // namespace orvel

// The show-only item icon.
#include "items/windows/Ruvo_EquipImage.h"

#include "data/TFItem.h"
#include "items/windows/ItemWindowHost.h"

namespace orvel {

// Turns a right click on a show-only icon into a mall question: the item is handed to the host
// before the 75 message goes out, and an unknown item sends nothing.
void AskMallAboutItem(std::uint16_t itemId)
{
	const ItemWindowContext &c = ItemWindows();
	if (itemId == 0 || c.Items == nullptr || c.Host == nullptr || c.Items->IndexOfId(itemId) == 0) return;
	// The linked item is tested first, so a class-26 item that also has one asks with 10, not 11.
	const std::uint8_t sub = c.Items->GetLinkedItemId(itemId) != 0 ? 10 : c.Items->IsClass26Item(itemId) ? 11 : 0;
	if (sub == 0) return;
	c.Host->HandTo(ItemHandOff::MallLinkedItem, 1, itemId);
	c.Host->Send(75, sub, 0);
}

void TRuvo_EquipImage::RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	THobra_EquipImage::RightMouseUp(Shift, X, Y);
	AskMallAboutItem(static_cast<std::uint16_t>(ItemId));
}

} // namespace orvel

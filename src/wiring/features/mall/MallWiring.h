// The item mall's glue (item mall): its host, its window classes and manager, and what the
// other subsystems' hosts ask of it.
#pragma once

#include <cstdint>

namespace orvel {

class MallHost;

MallHost &ShellMallHostInstance();
// The window classes and the manager's factory.
void RegisterMallClasses();
void RegisterMallManager();
void ForgetMallWindows();

// ---- Answers to the other subsystems.
// The catalogue has been received (the main bar's Mall button opens the window only then).
bool MallCatalogueLoaded();
// The main bar's Mall button: the window toggled, its character card filled once it opened.
bool MallToggleWindow();
// The scheduled event notices turn the 20 % discounts of training items and bags on and off.
void MallSetTrainingDiscount(bool on);
void MallSetBagDiscount(bool on);
// An item icon or the bag hands the mall an item: from the egg window's contents (slot 0)
// the item is tried on, from a bag slot it is the item asked about with 75/10.
bool MallHandItem(int slot, int item);
// The pop-up's "Click to try": the player may equip the item.
bool MallCanTryOn(std::uint16_t item);
// A right click on an item icon asks the mall about it: 75/10 for an item with a linked
// item, 75/11 for a class-26 item, nothing otherwise.
void MallAskAbout(std::uint16_t itemId);

} // namespace orvel

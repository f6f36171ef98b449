// The glue of the partner and pet windows (wiring): their host, their window classes, and
// what the item use, the item windows, the time-effect bar and the battle organisation
// hand them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/WindowRegistry.h"

namespace orvel {

class PartyHost;
class TJarvo_GrBasic;
enum class ItemToolWindow : std::uint8_t;
enum class ItemHandOff : std::uint8_t;

// A class whose one window is also reached through its global.
template <class W> void RegisterPartyClass(std::string_view name, W *&global)
{
	RegisterWindowClass(name, [&global] {
		auto w = std::make_unique<W>();
		global = w.get();
		return w;
	});
}

PartyHost &ShellPartyHostInstance();
void RegisterPartyClasses();
// The windows' globals forgotten with the windows.
void ForgetPartyWindows();

// An item use that opens one of these windows: true when the window took it.
bool PartyOpenToolWindow(ItemToolWindow window, int slot, int mode, bool &handled);
// An item window's hand-off to one of these windows; false when it is not theirs.
bool PartyHandTo(ItemHandOff target, int slot, int value, bool &taken);
// An inventory item dropped on the foraging window names an item to search for.
bool PartyDropItem(const TJarvo_GrBasic &target, int bagSlot, std::uint16_t itemId);
// The time-effect bar's foraging icon: the forage window shown again, and whether a run
// is in progress.
void PartyForageRequest();
bool PartyForaging();
// The partner mini panel of a partner slot drawn at a screen point (the battle
// organisation's rows).
void PartyDrawMiniPanel(std::uint8_t slot, std::int32_t x, std::int32_t y);

} // namespace orvel

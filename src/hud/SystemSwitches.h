// What the chat bars and the receive side read of the system window, the chat channel
// window and the right-click menus (main interface): the six chat colours, the applied
// channel switches, the interserver flag and the opening of the player menu. Each answer
// is the start-up value while its window has not been made.
#pragma once

#include <cstdint>
#include <optional>

#include "gfx/GfxTypes.h"

namespace orvel {

// The chats the system window colours, in its order.
enum class SystemChat : std::uint8_t { Local = 1, Whisper, Team, Guild, World, Alliance };

// The chosen colour number of a chat (1..10 from the window, any byte from an edited file).
std::uint8_t SystemChatColourNumber(SystemChat chat);
// Its colour from the 12-entry chat colour table; nothing for a number of 12 or more.
std::optional<TColor> SystemChatColour(SystemChat chat);

// The channel window's applied switches: 1 local, 2 whisper, 3 team, 4 guild, 5 world,
// 6 alliance; true for on. Channels outside 1..6 answer true.
bool ChatChannelApplied(int channel);
// The same by chat sub-code (2/1 world, 2/2 local, 2/3 whisper, 2/5 team, 2/6 guild,
// 2/7 alliance); the others have no switch.
bool ChatSubCodeApplied(std::uint8_t sub);

// The system window's effects switch ("soundOn") is on.
bool SystemSoundSwitchOn();

// The system window's trade switch as the server set it (33/2): 1 open, 2 locked; the
// start-up 1 while the window has not been made.
std::uint8_t SystemTradeSwitch();

// The player is on the interserver: many actions refuse with "Doesn't work on Interserver".
bool OnInterserver();
inline constexpr const char *kInterserverRefusal = "Doesn't work on Interserver";

// Opens the right-click player menu of the main window (second: the separate chat
// window's) for a target with a kind at the pointer.
void OpenPlayerMenu(bool second, std::int32_t targetId, std::int32_t kind, std::int32_t x, std::int32_t y);

} // namespace orvel

// Small pieces the table games share: pictures found or loaded by name, picture buttons,
// notices, sends and the clock through the minigame host.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvel {

class TJarvo_Component;
class TJarvo_FixedButton;
class TJarvo_GrBasic;

namespace tables {

// The picture's cache index, loaded from the archives when missing; -1 when still missing.
std::int32_t TablePic(std::string_view name);
// A picture button of the given size drawn from the picture's top-left corner.
TJarvo_FixedButton *TableButton(
    TJarvo_GrBasic &parent, std::string_view pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
void TableNotice(std::string_view text, std::int32_t ms);
void TableSend(std::uint8_t kind, std::uint8_t sub, std::int32_t param = 0);
void TableSound(std::string_view file);
// Milliseconds of the minigame host's clock; 0 without a host.
double TableNow();
// A uniform random number 0..n-1.
int TableRandom(int n);
// The local player's gold; 0 without a host.
std::int32_t TablePlayerGold();
// The window moved to the bottom of the window order, under every other window.
void SendWindowToBack(TJarvo_Component &window);
// The minigame manager's result message (leaving a lotto or ShiBaDou window).
void TableSendLeave();

} // namespace tables

} // namespace orvel

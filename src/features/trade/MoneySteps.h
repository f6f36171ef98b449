// The steps of the shell's entry and return to login that reset the money windows
// (trade, stalls, auctions and money).
#pragma once

#include <string>

namespace orvel {

// Entering the world: the points store's busy flag, the lock's ticks and settings, the
// lottery's draw time (255:255) and the entry window's calendar flag.
void MoneyEnterWorld();
// The notice strip emptied, with the chat box it belongs to (at the world entry and the
// return to login).
void MoneyResetTicker();
// The state dump's lines of the money services: the lock, the teller balance, the auction
// log's last line and the notice strip's text.
void DescribeMoney(std::string &out);

} // namespace orvel

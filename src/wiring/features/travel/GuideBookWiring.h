// The guide book's glue (wiring): its host, its received messages, its opening by the item
// and the fields its requests carry.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void InstallGuideBook(bool on);
// 23/236 opens the book, 23/237 shows the scene book.
void RegisterGuideBookRoutes(net::ReceiveRegistry &registry);
bool OpenGuideBookForItem(int slot);
// The guide map chosen (23/129, 23/137) and the item's slot with it (23/134).
std::uint8_t GuideBookTarget();
std::string GuideBookItemCode();

} // namespace orvel

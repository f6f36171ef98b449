// The item services' registrations (item services): the window classes, the received
// routes and the state dump's lines.
#pragma once

#include <string>

namespace orvel {

namespace net {
class ReceiveRegistry;
}

void RegisterCraftingWindowClasses();
void RegisterCraftingRoutes(net::ReceiveRegistry &registry);
void DescribeCraftingWindows(std::string &out);
// Entering the world: the sewing kit and vehicle repair windows wait for nothing any more.
void ResetCraftingWindowsForEntry();
// Entering the world: the compounding window's result channels start over.
void ResetCompoundWindowForEntry();

} // namespace orvel

// The item windows' shared context.
#include "items/windows/ItemWindowHost.h"

namespace orvel {

namespace {
ItemWindowContext gItemWindowContext;
}

void SetItemWindowContext(const ItemWindowContext &context) { gItemWindowContext = context; }
const ItemWindowContext &ItemWindows() { return gItemWindowContext; }

} // namespace orvel

// The developer test panels' host in use.
#include "tools/TestPanelsHost.h"

namespace orvel {

namespace {
TestPanelsHost *gTestPanelsHost = nullptr;
}

TestPanelsHost *TestPanels() { return gTestPanelsHost; }
void SetTestPanelsHost(TestPanelsHost *host) { gTestPanelsHost = host; }

} // namespace orvel

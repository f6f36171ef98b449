// The developer test panels' host in use.
#include "tools/TestPanelsHost.h"

#include "base/Installed.h"

namespace orvel {

namespace {
base::Installed<TestPanelsHost> gTestPanelsHost { "TestPanelsHost" };
}

TestPanelsHost *TestPanels() { return &gTestPanelsHost.Get(); }
void SetTestPanelsHost(TestPanelsHost *host) { gTestPanelsHost.Set(host); }

} // namespace orvel

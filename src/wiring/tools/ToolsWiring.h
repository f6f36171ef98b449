// What the tools' glue files share.
#pragma once

#include <memory>

namespace orvel {

class ToolsHost;
class ManagerObject;
struct StartupWiring;

ToolsHost &ShellToolsHostInstance();
// The battle and item test windows' host, window classes and routes.
void InstallFightTest(StartupWiring &wiring);

class TestPanelsHost;
TestPanelsHost &ShellTestPanelsHostInstance();

} // namespace orvel

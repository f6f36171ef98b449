// What the tools' glue files share.
#pragma once

#include <memory>

namespace orvel {

class ToolsHost;
class ManagerObject;

ToolsHost &ShellToolsHostInstance();

class TestPanelsHost;
TestPanelsHost &ShellTestPanelsHostInstance();

} // namespace orvel

// Installs the glue of the game-master and monitor tools at the main window's start-up
// steps: the hosts, the objects the creation steps make by class name, the received
// routes, the question window's and the test panels' classes and the kind-16 send adapter.
#include "wiring/tools/Install.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/Managers.h"
#include "shell/StartupWiring.h"
#include "tools/Brelo_Question.h"
#include "tools/BuildTestForm.h"
#include "tools/Drobi_DebugTestForm.h"
#include "tools/Drobi_SoftShowTest.h"
#include "tools/Hobra_GmForm.h"
#include "tools/Hobra_GmManage.h"
#include "tools/Morla_Monitor.h"
#include "tools/TestPanelsHost.h"
#include "tools/ToolsHost.h"
#include "tools/Tools_Recv.h"
#include "tools/Yorva_TestForm1.h"
#include "tools/Zello_MiniGameDebugForm.h"
#include "ui/WindowRegistry.h"
#include "wiring/tools/GmToolsSendState.h"
#include "wiring/tools/ToolsWiring.h"

namespace orvel::wiring::tools {

namespace {

// The monitor window with its companion.
class MonitorObject final : public ManagerObject {
public:
	MonitorObject()
	{
		Form5 = &window_;
		MonitorManager = &manager_;
	}
	~MonitorObject() override
	{
		if (MonitorManager == &manager_) MonitorManager = nullptr;
		if (Form5 == &window_) Form5 = nullptr;
	}

private:
	TForm5 window_;
	TMonitorManager manager_ { window_ };
};

// The factories of the objects the creation steps make by class name.
struct ToolsFactory {
	const char *name;
	ManagerFactory make;
};
std::vector<ToolsFactory> ToolsFactories()
{
	return {
		{ "TGmManage", [] { return std::make_unique<GlobalObject<TGmManage>>(GmManage); } },
		{ "TBrelo_GMForm", [] { return std::make_unique<GlobalObject<TBrelo_GMForm>>(GMTargets); } },
		{ "TGmForm", [] { return std::make_unique<GlobalObject<TGmForm>>(GmForm); } },
		{ "TForm5", [] { return std::make_unique<MonitorObject>(); } },
		{ "TForm7", [] { return std::make_unique<GlobalObject<TForm7>>(Form7); } },
	};
}

// The names this glue gave a factory (a factory set beforehand, a test's, is kept).
std::vector<std::string> gToolsFactoriesSet;

} // namespace

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetToolsHost(&ShellToolsHostInstance());
		SetTestPanelsHost(&ShellTestPanelsHostInstance());
		for (ToolsFactory &factory : ToolsFactories()) {
			if (HasManagerFactory(factory.name)) continue;
			SetManagerFactory(factory.name, std::move(factory.make));
			gToolsFactoriesSet.emplace_back(factory.name);
		}
	});
	wiring.detach.push_back([](TForm1 &) {
		for (const std::string &name : gToolsFactoriesSet)
			SetManagerFactory(name, {});
		gToolsFactoriesSet.clear();
		SetTestPanelsHost(nullptr);
		SetToolsHost(nullptr);
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterToolsReceive(receiver.Registry()); });
	wiring.connect.push_back([](TForm1 &, net::TFConnect &connect) { connect.Sources().gmTools = &GmToolsSendStateInstance(); });
	wiring.windowClasses.push_back([] { RegisterWindowClassFor("TBrelo_Question", QuestionWindow); });
	wiring.windowClasses.push_back([] {
		RegisterWindowClassFor("TBuildTestForm", BuildTestForm);
		RegisterWindowClassFor("TYorva_TestForm1", YorvaTestForm1);
		RegisterWindowClassFor("TDrobi_DebugTestForm", DebugTestForm);
		RegisterWindowClassFor("TZello_MiniGameDebugForm", MiniGameDebugForm);
	});
}

} // namespace orvel::wiring::tools

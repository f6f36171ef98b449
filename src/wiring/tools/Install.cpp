// Installs the glue of the game-master and monitor tools at the main window's start-up
// steps: the host, the four objects the creation steps make by class name, the received
// routes, the question window's class and the kind-16 send adapter.
#include "wiring/tools/Install.h"

#include <memory>

#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/Managers.h"
#include "shell/StartupWiring.h"
#include "tools/Brelo_Question.h"
#include "tools/Hobra_GmForm.h"
#include "tools/Hobra_GmManage.h"
#include "tools/Morla_Monitor.h"
#include "tools/ToolsHost.h"
#include "tools/Tools_Recv.h"
#include "ui/WindowRegistry.h"
#include "wiring/tools/GmToolsSendState.h"
#include "wiring/tools/ToolsWiring.h"

namespace orvel::wiring::tools {

namespace {

// One long-lived object of the tools, kept in its global while it lives.
template <class T> class ToolsObject final : public ManagerObject {
public:
	explicit ToolsObject(T *&global)
	    : global_(global)
	{
		global_ = &object_;
	}
	~ToolsObject() override
	{
		if (global_ == &object_) global_ = nullptr;
	}

private:
	T object_;
	T *&global_;
};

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

constexpr const char *kToolsManagers[] = { "TGmManage", "TBrelo_GMForm", "TGmForm", "TForm5" };

} // namespace

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetToolsHost(&ShellToolsHostInstance());
		SetManagerFactory("TGmManage", [] { return std::make_unique<ToolsObject<TGmManage>>(GmManage); });
		SetManagerFactory("TBrelo_GMForm", [] { return std::make_unique<ToolsObject<TBrelo_GMForm>>(GMTargets); });
		SetManagerFactory("TGmForm", [] { return std::make_unique<ToolsObject<TGmForm>>(GmForm); });
		SetManagerFactory("TForm5", [] { return std::make_unique<MonitorObject>(); });
	});
	wiring.detach.push_back([](TForm1 &) {
		for (const char *name : kToolsManagers)
			SetManagerFactory(name, {});
		SetToolsHost(nullptr);
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterToolsReceive(receiver.Registry()); });
	wiring.connect.push_back([](TForm1 &, net::TFConnect &connect) { connect.Sources().gmTools = &GmToolsSendStateInstance(); });
	wiring.windowClasses.push_back([] { RegisterWindowClassFor("TBrelo_Question", QuestionWindow); });
}

} // namespace orvel::wiring::tools

// Installs the glue of the item mall at the main window's start-up steps.
#include "wiring/features/mall/Install.h"

#include "features/mall/MallHost.h"
#include "features/mall/Morla_Shop_Recv.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/StartupWiring.h"
#include "wiring/features/mall/MallWiring.h"

namespace orvel::wiring::mall {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetMallHost(&ShellMallHostInstance());
		RegisterMallManager();
	});
	wiring.detach.push_back([](TForm1 &) {
		SetMallHost(nullptr);
		ForgetMallWindows();
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterMallReceive(receiver.Registry());
	});
	wiring.windowClasses.push_back(RegisterMallClasses);
}

} // namespace orvel::wiring::mall

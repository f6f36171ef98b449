// Installs the glue of housing and furniture at the main window's start-up steps.
#include "wiring/features/housing/Install.h"

#include <memory>

#include "features/housing/HousingStart.h"
#include "features/housing/RankListForm.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/StartupWiring.h"
#include "shell/WindowCreation.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Handler.h"
#include "wiring/features/housing/HousingHost.h"

namespace orvel::wiring::housing {

namespace {

// The ranking window is no entry of the creation list: it is made beside the furniture
// adjust window, whose unit holds the lists, and joins the same handler.
void RegisterRankListWindow()
{
	SetWindowSetUp("TZello_FurAdjust", [](TJarvo_GrBasic &window, int) {
		TJarvo_UIHandler *handler = static_cast<TJarvo_Component &>(window).Handler;
		if (handler == nullptr || RankListForm != nullptr) return;
		auto form = std::make_unique<TRankListForm>(RankLists());
		RankListForm = form.get();
		Windows().Add({ "RankListForm", "TRankListForm", 28, form.get() });
		handler->AddWindow(form.release());
	});
}

} // namespace

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		AttachHousing();
		InstallChangeBody();
		InstallMaidManager();
	});
	wiring.detach.push_back([](TForm1 &) { DetachHousing(); });
	wiring.windowClasses.push_back([] {
		RegisterHousingWindowClasses();
		RegisterRankListWindow();
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterHousingRoutes(receiver.Registry());
		RegisterChangeBodyRoutes(receiver.Registry());
		RegisterFurMailRoutes(receiver.Registry());
		RegisterMaidRoutes(receiver.Registry());
	});
}

} // namespace orvel::wiring::housing

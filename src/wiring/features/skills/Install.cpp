// Installs the glue of skills and careers at the main window's start-up steps: the host,
// the battle-royale manager's factory, the received routes and the window classes.
#include "wiring/features/skills/Install.h"

#include <memory>

#include "features/skills/SkillsStart.h"
#include "features/skills/TBrManage.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/Managers.h"
#include "shell/StartupWiring.h"
#include "wiring/features/skills/SkillsHost.h"

namespace orvel::wiring::skills {

namespace {

// The battle-royale state the creation step e8 makes; the guild war's handlers switch it.
class BrManageObject final : public ManagerObject {
public:
	BrManageObject() { BrManage = &manage_; }
	~BrManageObject() override
	{
		if (BrManage == &manage_) BrManage = nullptr;
	}

private:
	TBrManage manage_;
};

} // namespace

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		InstallSkillsHost(true);
		SetManagerFactory("TBrManage", [] { return std::make_unique<BrManageObject>(); });
	});
	wiring.detach.push_back([](TForm1 &) { InstallSkillsHost(false); });
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterSkillsRoutes(receiver.Registry()); });
	wiring.windowClasses.push_back(RegisterSkillsWindowClasses);
}

} // namespace orvel::wiring::skills

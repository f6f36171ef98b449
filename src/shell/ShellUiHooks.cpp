// The shell's answers to the widget framework.
#include "shell/ShellUiHooks.h"

#include "shell/ItemShell.h"
#include "actors/Kestu_HumManage.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Lets the widget framework ask about the running game without knowing its globals. The state
// queries test their object for null first and then answer false or 0, while clicks and list drags
// are forwarded to shell functions.
class ShellUiHooks final : public UiGameHooks {
public:
	TForm1 *form = nullptr;

	bool InGame() const override { return FCtrl != nullptr && FCtrl->InGame != 0; }
	bool HoldToWalk() const override { return form != nullptr && form->WalkCursorFlag != 0; }
	bool TakeSwallowedRelease() override { return TakeSwallowClick(); }
	void StartListDrag(const ListDragStart &drag) override { StartItemListDrag(drag); }
	bool WorldReady() const override { return HumManage != nullptr && HumManage->SceneReady != 0; }
	std::uint16_t PlayerMapNumber() const override { return Player != nullptr ? Player->MapNo : 0; }
};

ShellUiHooks gShellUiHooks;

} // namespace

void InstallShellUiHooks(TForm1 *form)
{
	// Set before the hooks are published, so the framework does not meet them with an older form;
	// null withdraws them.
	gShellUiHooks.form = form;
	SetUiHooks(form != nullptr ? &gShellUiHooks : nullptr);
}

} // namespace orvel

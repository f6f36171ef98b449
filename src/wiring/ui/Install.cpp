// Installs the glue of the widget framework at the main window's start-up steps.
#include "wiring/ui/Install.h"

#include <string>

#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupWiring.h"
#include "sound/Pulvi_sound.h"
#include "ui/UiServices.h"
#include "wiring/ui/UiGameHooks.h"

namespace orvel::wiring::ui {

namespace {

// The click sounds go to the sound module; a delayed one waits on the main loop's clock,
// so the frame never stops for it.
void InstallUiSounds(TForm1 &form)
{
	platform::MainLoop &loop = form.GetPlatform().GetLoop();
	SetUiSoundPlayer([&loop](std::string_view file, std::uint32_t delayMs) {
		std::string path = AppPath + std::string(file);
		if (delayMs == 0) {
			PlaySoundEffect(path);
			return;
		}
		loop.PostDelayed(delayMs, [path = std::move(path)] { PlaySoundEffect(path); });
	});
}

} // namespace

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &form, ManagerSet &) {
		InstallShellUiHooks(&form);
		InstallUiSounds(form);
	});
	wiring.detach.push_back([](TForm1 &) {
		SetUiSoundPlayer({});
		InstallShellUiHooks(nullptr);
	});
}

} // namespace orvel::wiring::ui

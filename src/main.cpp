// Program entry: picks the platform back end, its sound device and desktop services,
// and hands over to the client shell with the subsystems' glue (src/wiring).
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/Audio.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "platform/PlatformRun.h"
#include "shell/ProgramStart.h"
#include "wiring/Startup.h"

#if defined(ORVEL_HAVE_SDL)
#include "platform/sdl/AudioSdl.h"
#include "platform/sdl/FormsSdl.h"
#include "platform/sdl/MessageBoxSdl.h"
#endif

// Turns the command line and the frame-count environment variable into a ClientRun and runs the
// client on the chosen platform. Bad options end with 2 and a missing platform with 1; otherwise
// the client's own exit code is returned. The run holds plain pointers to the audio device and the
// wiring, so the device is owned here for the whole run.
int main(int argc, char **argv)
{
	using namespace orvel::platform;
	const ClientOptions options = ParseClientOptions(argc, argv, std::getenv("ORVEL_HEADLESS_FRAMES"));
	if (!options.error.empty()) {
		std::fprintf(stderr, "orvel: %s\n", options.error.c_str());
		return 2;
	}
#if defined(ORVEL_HAVE_SDL)
	std::unique_ptr<Platform> platform = CreatePlatform(options.kind);
#else
	// Without SDL the headless platform is used whatever kind was asked for.
	std::unique_ptr<Platform> platform = CreateHeadlessPlatform();
#endif
	if (!platform) return 1;

	orvel::ClientRun run;
	run.args = options.rest;
	run.frames = options.frames;
	run.screenshot = options.screenshot;
	run.script = options.script;
	run.dumpDir = options.dumpDir.empty() ? std::string(".") : options.dumpDir;
	run.frameTimes = options.frameTimes;
	run.frameCheck = options.frameCheck;
	run.wiring = &orvel::wiring::Startup();
	std::unique_ptr<AudioDevice> audio;
#if defined(ORVEL_HAVE_SDL)
	std::unique_ptr<sdl::SdlFormPresenter> forms;
	if (platform->Kind() == PlatformKind::Sdl) {
		sdl::InstallSdlMessageBox();
		forms = std::make_unique<sdl::SdlFormPresenter>(&platform->GetLoop());
		SetFormPresenter(forms.get());
		audio = sdl::OpenAudioDevice();
	}
#endif
	// Covers both a headless run and an SDL device that did not open, so the client gets a device
	// either way.
	if (!audio) audio = std::make_unique<SilentAudioDevice>();
	run.audio = audio.get();
	// Nobody is there to press the buttons of a headless run.
	run.autoAccept = platform->Kind() == PlatformKind::Headless;
	if (run.autoAccept) run.standInLoadPauseMs = 0;

	const int exitCode = orvel::RunOrvelClient(*platform, run);
#if defined(ORVEL_HAVE_SDL)
	// Unregister before destroying, so no pointer to a dead presenter stays behind. The presenter
	// also refers to the platform's loop and therefore goes first.
	SetFormPresenter(nullptr);
	forms.reset();
#endif
	return exitCode;
}

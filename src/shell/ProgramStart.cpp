// The program block and the start-up list scan.
#include "shell/ProgramStart.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "gfx/FrameJournal.h"
#include "gfx/TextRecord.h"
#include "platform/DisplayBmp.h"
#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/Headless.h"
#include "platform/HeadlessScript.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "platform/Registry.h"
#include "platform/Socket.h"
#include "platform/System.h"
#include "shell/Kestu_Browser.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/Lorvi_Agreement.h"
#include "shell/Lorvi_Boardcast.h"
#include "shell/Managers.h"
#include "shell/ShellHooks.h"
#include "shell/SideWindows.h"
#include "shell/StateDump.h"

namespace orvel {

namespace {

std::optional<std::string> ReadScriptFile(const std::string &path)
{
	std::ifstream file(path, std::ios::binary);
	if (!file) return std::nullopt;
	return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The end of a run: the text record stops; a failed script step ends it with code 3 after saying why.
int ScriptEnd(const std::string &failure, int exitCode)
{
	SetTextRecording(false);
	if (failure.empty()) return exitCode;
	std::fprintf(stderr, "orvel: script: %s\n", failure.c_str());
	return 3;
}

std::string StartUpper(std::string_view text)
{
	std::string out(text);
	for (char &c : out)
		c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
	return out;
}

void StartReport(std::string_view what)
{
	platform::ShowMessage("Suspicious app detected" + std::string(what) + "\r" + "Please restart after check", {},
	    platform::MessageKind::Warning);
}

// The 8 characters that start 4 before the first ".", as the command's program name.
std::string StartProgramName(std::string_view upperData)
{
	const std::size_t dot = upperData.find('.');
	const std::size_t from = dot == std::string_view::npos || dot < 4 ? 0 : dot - 4;
	return std::string(upperData.substr(from, 8));
}

// The sample server's settled report, which a scripted run keeps in step with, and how
// long a wait on it may take before the run fails (far beyond any answer of a loaded machine).
constexpr const char *ServerSyncVariable = "ORVEL_SERVER_SYNC";
constexpr std::uint32_t ServerSyncLimitMs = 60000;

// A scripted run's lockstep with the sample server (when the road runner names its report),
// installed for the sockets' reads while it lives.
class RunLockstep {
public:
	RunLockstep()
	{
		if (const char *file = std::getenv(ServerSyncVariable); file != nullptr && *file != '\0')
			lockstep_.emplace(file, ServerSyncLimitMs);
		platform::SetReadLockstep(Get());
	}
	~RunLockstep() { platform::SetReadLockstep(nullptr); }
	RunLockstep(const RunLockstep &) = delete;
	RunLockstep &operator=(const RunLockstep &) = delete;
	platform::ServerLockstep *Get() { return lockstep_ ? &*lockstep_ : nullptr; }

private:
	std::optional<platform::ServerLockstep> lockstep_;
};

std::string LockstepFailure(const platform::ServerLockstep &lockstep)
{
	return "the server's settled report did not cover what this run sent within "
	    + std::to_string(lockstep.LimitMs() / 1000) + " s";
}

struct FrameTime {
	std::int64_t micros = 0;
	bool inGame = false;
	std::int64_t longestBusy = -1; // a window's run: the loop's longest stretch without a wait
};

// One line per frame that ran: its work time in microseconds, then 1 once in the game (0
// before), then, in a window, the longest stretch the main loop ran without waiting since
// the frame before, this frame's included.
void WriteFrameTime(std::ofstream &out, const FrameTime &frame)
{
	out << frame.micros << ' ' << (frame.inGame ? 1 : 0);
	if (frame.longestBusy >= 0) out << ' ' << frame.longestBusy;
	out << '\n';
}

// False when not written.
bool WriteFrameTimes(const std::string &path, const std::vector<FrameTime> &frames)
{
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	for (const FrameTime &frame : frames)
		WriteFrameTime(out, frame);
	return static_cast<bool>(out);
}

// A headless run: frames until `frames` ran, the script ended or the loop was asked to
// quit. The loader works on its own thread meanwhile, so frames start once it is done.
class HeadlessRun {
public:
	HeadlessRun(platform::HeadlessPlatform &headless, TForm1 &form, std::vector<platform::ScriptStep> steps,
	    const std::filesystem::path &dumpDir)
	    : headless_(headless)
	    , player_(headless, std::move(steps), dumpDir,
	          { [this] { return DescribeClientState(form_, frameTexts_); },
	              [this] { return headless_.GetLoop().TicksDone(); },
	              [this] { return headless_.Screen().Frames().PresentCount() > 0; }, [] { NoteStateDumped(); },
	              [](std::string_view name) { return ShowWindowForScript(name); } })
	    , form_(form)
	{
	}

	// Returns the script's failure, empty when it ran through. With a lockstep the sockets'
	// reads wait for the server to have answered what the run sent; one that ran out ends
	// the run.
	std::string Run(std::optional<std::uint32_t> frames, bool scripted, const platform::ServerLockstep *lockstep)
	{
		// A backstop only: a script waits on what it needs, and on a loaded machine a long
		// one may take minutes (the road runner stops a client at 300 s).
		const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(scripted ? 280 : 60);
		platform::MainLoop &loop = headless_.GetLoop();
		const std::uint32_t limit = frames.value_or(scripted ? UINT32_MAX : 1);
		std::uint32_t ran = 0;
		if (scripted) player_.Step();
		while (ran < limit && !loop.QuitRequested() && std::chrono::steady_clock::now() < giveUp) {
			if (lockstep != nullptr && lockstep->Failed()) return LockstepFailure(*lockstep);
			const auto frameStart = std::chrono::steady_clock::now();
			// The passes before the loader is done run no frame and leave the clock alone, so
			// the first frame comes at the same time however long the load took.
			const std::uint32_t n = loop.IsReady() ? headless_.RunFrames(1) : (headless_.AdvanceTime(0), 0u);
			if (n > 0)
				frameTimes_.push_back({ std::chrono::duration_cast<std::chrono::microseconds>(
				                            std::chrono::steady_clock::now() - frameStart)
				                            .count(),
				    FCtrl != nullptr && FCtrl->InGame != 0 });
			ran += n;
			if (scripted) {
				std::vector<DrawnText> texts = TakeDrawnTexts();
				if (n > 0 || !texts.empty()) frameTexts_ = std::move(texts);
				if (!player_.Step()) break;
			}
			if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
		if (scripted && player_.Failure().empty() && !player_.Finished()) return "the run ended before the script did";
		return player_.Failure();
	}

	const std::vector<FrameTime> &FrameTimes() const { return frameTimes_; }

private:
	platform::HeadlessPlatform &headless_;
	platform::ScriptPlayer player_;
	TForm1 &form_;
	std::vector<DrawnText> frameTexts_;
	std::vector<FrameTime> frameTimes_;
};

} // namespace

bool CheckRunKeyMalware(platform::RegistryStore &store)
{
	bool reported = false;
	for (const platform::RegistryRoot root :
	    { platform::RegistryRoot::CurrentUser, platform::RegistryRoot::LocalMachine }) {
		const std::optional<std::vector<std::string>> names = store.ValueNames(root, RunKey);
		if (!names) continue; // a key that does not open is skipped
		// Only the current user's list is cleaned; the machine's is only reported.
		const bool removes = root == platform::RegistryRoot::CurrentUser;
		for (const std::string &name : *names) {
			const std::string prefix = StartUpper(std::string_view(name).substr(0, 4));
			if (prefix == "KAVO" || prefix == "KAVA") {
				StartReport(name);
				if (removes) store.DeleteValue(root, RunKey, name);
				reported = true;
			}
			// A removed value reads as empty, so it is not reported twice.
			const std::string data = store.ReadString(root, RunKey, name).value_or("");
			if (StartProgramName(StartUpper(data)) == "KAVO.EXE") {
				StartReport(data);
				if (removes) store.DeleteValue(root, RunKey, name);
				reported = true;
			}
		}
	}
	return reported;
}

int RunOrvelClient(platform::Platform &platform, const ClientRun &run)
{
	// The saves the frame hands over are written on their own thread for the whole run;
	// its end waits for the last of them, whichever way the run returns.
	platform::SaveWriter saveWriter;
	platform::RegistryStore registry;
	CheckRunKeyMalware(registry);

	platform::HeadlessScript script;
	std::string scriptFailure;
	if (!run.script.empty()) {
		const std::optional<std::string> text = ReadScriptFile(run.script);
		// Included scripts are found beside the script that names them, as a shell would.
		const std::filesystem::path scriptDir = std::filesystem::path(run.script).parent_path();
		const platform::ScriptIncludeReader readInclude = [&scriptDir](std::string_view path) {
			return ReadScriptFile((scriptDir / std::filesystem::path(path)).string());
		};
		platform::ScriptParse parse
		    = text ? platform::ParseHeadlessScript(*text, readInclude) : platform::ScriptParse {};
		if (!text) parse.error = "cannot read it";
		if (!parse.error.empty()) {
			std::fprintf(stderr, "orvel: script %s: %s\n", run.script.c_str(), parse.error.c_str());
			return 2;
		}
		script = std::move(parse.script);
		SetTextRecording(true);
		platform::QueueFormSteps(script.forms, run.dumpDir, [&scriptFailure](const std::string &why) {
			if (scriptFailure.empty()) scriptFailure = why;
		});
	}
	// A script that plays the forms' user leaves nothing to the automatic answers.
	const bool autoAccept = run.autoAccept && script.forms.empty();

	const platform::Size desktop = platform.GetDisplay().GetDesktopSize();
	auto agreement = std::make_unique<TForm3>(run.args, desktop);
	if (autoAccept)
		platform::QueueHeadlessModalScript([&agreement](platform::DesktopForm &) { agreement->Agree.PressClick(); });
	if (agreement->ShowModal() != platform::ModalResult::Ok) return ScriptEnd(scriptFailure, 0);
	{
		TForm4 launcher(run.args, desktop);
		if (autoAccept)
			platform::QueueHeadlessModalScript([&launcher](platform::DesktopForm &) { launcher.Button1.PressClick(); });
		if (launcher.ShowModal() != platform::ModalResult::Ok) return ScriptEnd(scriptFailure, 0);
	}

	ShellHooks shellHooks;
	ShellHooks *hooks = run.hooks != nullptr ? run.hooks : &shellHooks;
	TForm1Options options;
	options.args = run.args;
	options.audio = run.audio;
	options.loader = run.loader;
	options.standInLoadPauseMs = run.standInLoadPauseMs;
	options.frameCheck = run.frameCheck;
	options.wiring = run.wiring;
	TForm1 main(platform, *hooks, std::move(options));
	// A failed creation step has shown "Pendro error: " with its marker. Going on from there
	// would leave a window without its tick or loader whose close, in window mode, stays
	// greyed out until a load that never comes: a program that hangs. It ends here instead.
	if (!main.FormCreate()) {
		main.FormDestroy();
		return 1;
	}
	ProgramSideWindows sideWindows([&agreement] { agreement.reset(); });

	platform::MainLoop &loop = platform.GetLoop();
	int exitCode = 0;
	std::optional<RunLockstep> lockstep;
	if (platform.Kind() == platform::PlatformKind::Headless) {
		HeadlessRun headless(
		    static_cast<platform::HeadlessPlatform &>(platform), main, std::move(script.steps), run.dumpDir);
		const int journalFaults = TheFrameJournal().Faults();
		if (!run.script.empty()) lockstep.emplace();
		std::string failure = headless.Run(run.frames, !run.script.empty(), lockstep ? lockstep->Get() : nullptr);
		// A skipped frame that would have drawn something else is a visible fault.
		if (const int faults = TheFrameJournal().Faults() - journalFaults; failure.empty() && faults > 0)
			failure = "the frame journal skipped " + std::to_string(faults) + " frame(s) wrongly or drew out of order";
		if (scriptFailure.empty()) scriptFailure = failure;
		if (!run.frameTimes.empty() && !WriteFrameTimes(run.frameTimes, headless.FrameTimes()))
			base::LogError("could not write " + run.frameTimes);
		exitCode = loop.QuitRequested() ? loop.Run() : 0; // Run returns the quit code at once
	} else {
		std::uint32_t poller = 0;
		if (run.frames) {
			const std::uint32_t frames = *run.frames;
			poller = loop.AddPoller([&loop, frames] {
				if (loop.TicksDone() >= frames) loop.Quit(0);
			});
		}
		// Each line goes out after its frame, outside the times it reports, so a timing run
		// ended by a signal keeps what it measured.
		std::ofstream frameTimes;
		if (!run.frameTimes.empty()) {
			frameTimes.open(run.frameTimes, std::ios::binary | std::ios::trunc);
			if (!frameTimes) base::LogError("could not write " + run.frameTimes);
		}
		if (frameTimes.is_open()) {
			loop.SetTickTimer([&frameTimes](std::chrono::microseconds tick, std::chrono::microseconds longestBusy) {
				WriteFrameTime(frameTimes, { tick.count(), FCtrl != nullptr && FCtrl->InGame != 0, longestBusy.count() });
				frameTimes.flush();
			});
		}
		exitCode = loop.Run();
		loop.SetTickTimer(nullptr);
		if (poller != 0) loop.RemovePoller(poller);
	}
	if (!run.screenshot.empty()
	    && !platform::WriteBmpFile(
	        run.screenshot, { main.SurfaceBuffer.data(), ScreenWidth, ScreenHeight, ScreenWidth * 2 })) {
		base::LogError("could not write " + run.screenshot);
		exitCode = exitCode == 0 ? 1 : exitCode;
	}
	main.FormDestroy();
	Form2 = nullptr;
	// What the run sent last (its final frames, the closing) is taken in before it ends, so
	// a client started after it on the same server begins from a settled count.
	if (platform::ServerLockstep *step = lockstep ? lockstep->Get() : nullptr;
	    step != nullptr && !step->Wait() && scriptFailure.empty())
		scriptFailure = LockstepFailure(*step);
	return ScriptEnd(scriptFailure, exitCode);
}

} // namespace orvel

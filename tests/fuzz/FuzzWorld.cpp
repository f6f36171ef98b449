// The in-world fuzz fixture: the client as a road test reaches it, in process.
#include "FuzzWorld.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "FuzzSupport.h"
#include "SampleGame.h"
#include "base/Log.h"
#include "battle/TFightField.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "net/Kestu_Connect.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "sample_server/SampleItems.h"
#include "sample_server/SampleScript.h"
#include "sample_server/SampleWorld.h"
#include "sample_server/ScenarioBattleEnter.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/GameConnection.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/ShellHooks.h"
#include "shell/SideWindows.h"
#include "shell/StartupLoader.h"
#include "shell/WindowCreation.h"
#include "shell/WorldSession.h"
#include "support/TempDir.h"
#include "wiring/Startup.h"

namespace orvel::fuzz {
namespace {

constexpr int kMaxBodies = 32;
constexpr std::uint8_t kEnterFirstSlot[] = { 63, 2, 1 }; // 63/2: enter slot 1's character
constexpr std::uint8_t kDuelMode = 1;

[[noreturn]] void SetUpFailed(const char *what)
{
	std::fprintf(stderr, "fuzz_world: %s\n", what);
	std::abort();
}

// Runs step until done holds, for at most limit of real time.
bool Pump(const std::function<void()> &step, const std::function<bool()> &done,
    std::chrono::milliseconds limit = std::chrono::milliseconds(30000))
{
	const auto end = std::chrono::steady_clock::now() + limit;
	while (!done()) {
		if (std::chrono::steady_clock::now() > end) return false;
		step();
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	return true;
}

// The sample game folder, made once for the whole run: a copy of FUZZ_SAMPLE_GAME when the
// test run made one (the client writes into its folder), else made here.
const std::filesystem::path &SampleFolder()
{
	static test::TempDir dir;
	static const bool made = [] {
		if (const char *ready = std::getenv("FUZZ_SAMPLE_GAME"); ready != nullptr && *ready != '\0') {
			std::error_code ec;
			std::filesystem::copy(ready, dir.Path(), std::filesystem::copy_options::recursive, ec);
			if (ec) SetUpFailed(("copying " + std::string(ready) + ": " + ec.message()).c_str());
			return true;
		}
		std::string error;
		sample::SampleGameOptions options;
		if (!sample::MakeSampleGame(dir.Path(), options, error)) SetUpFailed(error.c_str());
		return true;
	}();
	(void)made;
	return dir.Path();
}

class WorldRun {
public:
	explicit WorldRun(WorldMode mode)
	    : mode_(mode)
	{
		base::SetLogSink([](base::LogLevel, std::string_view) {});
		platform::SetGameFolder(SampleFolder());
		Make();
	}
	WorldRun(const WorldRun &) = delete;
	WorldRun &operator=(const WorldRun &) = delete;
	~WorldRun() { Drop(); }

	void Run(const std::uint8_t *data, std::size_t size)
	{
		if (!Fit()) {
			if (std::getenv("FUZZ_WORLD_VERBOSE") != nullptr) std::fprintf(stderr, "fuzz_world: signed in again\n");
			// The client's own way back: the return to the server choice, then a new sign-in.
			ResetGameSession();
			// Nothing in the client ends an interserver move's loading screen; the fixture does.
			if (FCtrl != nullptr) FCtrl->InterserverFlag = 0;
			SignIn();
		}
		// Nothing of the last input waits: no queued body, no hold, no unsent frame.
		form_->Connection().ReplaceRecvQueue();
		FCtrl->HoldFlag = 0;
		Input in(data, size);
		for (int n = 0; n < kMaxBodies && !in.Empty(); ++n) {
			const std::uint8_t frames = in.Byte();
			const std::string_view body = in.Part();
			if (!body.empty()) form_->Hobra_AddRevQueue(std::string(body));
			headless_->RunFrames(1u + frames % 4u);
			if (!Fit()) return;
		}
	}

private:
	// Whether the next input can start here: still signed in, connected, in the mode's scene.
	bool Fit() const
	{
		if (!form_ || FCtrl == nullptr || Player == nullptr) return false;
		if (FCtrl->InGame != 1 || FCtrl->ConnectionLost != 0 || FCtrl->InterserverFlag != 0) return false;
		if (!form_->Connection().Socket().Connected()) return false;
		return mode_ != WorldMode::Battle || FightField != nullptr;
	}

	void Make()
	{
		headless_ = std::make_unique<platform::HeadlessPlatform>(100000);
		TForm1Options options;
		options.loader = &loader_;
		options.wiring = &wiring::Startup();
		// Nothing here reads the frame journal's fault count, so its whole redraw of each
		// frame would only halve the inputs run.
		options.frameCheck = false;
		form_ = std::make_unique<TForm1>(*headless_, hooks_, std::move(options));
		if (!form_->FormCreate()) SetUpFailed("the main window's creation failed");
		// What the program start makes beside the main window: the game-master window
		// takes the 199/x bodies, the web window the pages other windows open.
		side_ = std::make_unique<ProgramSideWindows>();
		if (!Pump([this] { headless_->GetLoop().RunPending(); }, [this] { return form_->IsReady(); }))
			SetUpFailed("the start-up never finished");
		SignIn();
	}

	// Connects to a new sample server and enters slot 1's character (and the duel).
	void SignIn()
	{
		net::MaySend = 0;
		server_ = std::make_unique<scripted::ScriptedServer>();
		sample::SampleServerConfig config;
		config.gameFolder = SampleFolder();
		const char *scenario = mode_ == WorldMode::Battle ? "battle-enter" : "sample";
		if (!sample::InstallScenario(*server_, scenario, config)) SetUpFailed("no such scenario");
		if (!server_->Start()) SetUpFailed("the sample server did not start");
		form_->Connection().Socket().Open("127.0.0.1", server_->Port());
		if (!Pump([this] { headless_->RunFrames(1); }, [this] { return form_->Connection().Socket().Connected(); }))
			SetUpFailed("no connection to the sample server");
		net::MaySend = 1;
		form_->Hobra_AddSedQueue(std::string(std::begin(kEnterFirstSlot), std::end(kEnterFirstSlot)));
		if (!Pump([this] { headless_->RunFrames(1); }, [] { return FCtrl != nullptr && FCtrl->InGame == 1; }))
			SetUpFailed("the character never entered the world");
		// The entry's fade and the bodies that follow the own record.
		headless_->RunFrames(60);
		if (mode_ == WorldMode::Battle) {
			form_->Hobra_AddRevQueue(sample::BattleEnterEntryBody(kDuelMode));
			if (!Pump([this] { headless_->RunFrames(1); }, [this] { return FightField != nullptr && form_->TransKind == 0; }))
				SetUpFailed("the duel never started");
		}
		// From here the server only answers the keep-alive, so the inputs alone act.
		server_->ClearRules();
		sample::InstallKeepAlive(*server_);
	}

	void Drop()
	{
		net::MaySend = 0;
		if (form_) form_->FormDestroy();
		side_.reset();
		form_.reset();
		server_.reset();
		headless_.reset();
		ClearManagerFactories();
		ClearWindowSetUps();
	}

	WorldMode mode_;
	ShellHooks hooks_;
	TStartupLoader loader_;
	std::unique_ptr<platform::HeadlessPlatform> headless_;
	std::unique_ptr<TForm1> form_;
	std::unique_ptr<ProgramSideWindows> side_;
	std::unique_ptr<scripted::ScriptedServer> server_;
};

} // namespace

namespace {
WorldRun *gRun = nullptr;

// The main window's own teardown, before the program's statics go (the battle field's
// host among them): the client ends the same way when its window closes.
void EndWorld()
{
	delete gRun;
	gRun = nullptr;
}
} // namespace

void PrepareWorld(WorldMode mode)
{
	if (gRun != nullptr) return;
	gRun = new WorldRun(mode);
	std::atexit(EndWorld);
}

void RunWorldInput(WorldMode mode, const std::uint8_t *data, std::size_t size)
{
	PrepareWorld(mode);
	gRun->Run(data, size);
}

std::vector<ScenarioBodies> SampleScenarioBodies()
{
	std::vector<ScenarioBodies> out;
	sample::SampleServerConfig config;
	config.gameFolder = SampleFolder();
	for (const std::string_view name : sample::ScenarioNames()) {
		scripted::ScriptedServer server;
		sample::InstallScenario(server, name, config);
		out.push_back({ std::string(name), server.ScriptedAnswers() });
	}
	// The answers made as the sign-in asks: the own record and what follows it.
	std::vector<std::string> entry { sample::SampleOwnRecordBody() };
	for (std::string &body : sample::SampleItemsAfterEntry())
		entry.push_back(std::move(body));
	out.push_back({ "entry", std::move(entry) });
	return out;
}

std::string WorldInput(const std::vector<std::string> &bodies)
{
	std::string input;
	for (const std::string &body : bodies) {
		if (body.size() > 0xFFFF) continue;
		input += SeedByte(0);
		input += SeedPart(body);
	}
	return input;
}

} // namespace orvel::fuzz

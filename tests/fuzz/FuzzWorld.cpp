// The in-world fuzz fixture: the client as a road test reaches it, in process.
#include "FuzzWorld.h"

#include <algorithm>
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
#include "gfx/FrameJournal.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "net/Kestu_Connect.h"
#include "login/Jarvo_IDPassored.h"
#include "login/LoginRoad.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/MainLoop.h"
#include "platform/Headless.h"
#include "rules/RouteWalk.h"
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
// The frames an input's frame bytes may run, and those a held queue may run (a transition
// ends within them): a frame under the sanitizers takes tens of milliseconds.
constexpr int kMaxFrames = 4;
constexpr int kMaxHoldFrames = 20;
constexpr int kMaxEntryFrames = 60;
constexpr int kSettledFrames = 2;
// The inputs between two sign-ins the fixture makes by itself.
constexpr unsigned long long kInputsPerSignIn = 500;
// The fade transitions: out (steps 1 up to 15) and in (15 down to 1).
constexpr std::uint8_t kFadeOut = 1;
constexpr std::uint8_t kFadeIn = 2;
constexpr std::uint8_t kFadeSteps = 15;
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
	~WorldRun()
	{
		PrintStats();
		Drop();
		if (history_ != nullptr) std::fclose(history_);
	}

	void Run(const std::uint8_t *data, std::size_t size)
	{
		const auto started = Clock::now();
		++stats_.inputs;
		const int journalFaults = TheFrameJournal().Faults();
		DropLastInputsSteps();
		// What the inputs left in the managers and windows is dropped now and then the way a
		// return to log-in drops it: the later inputs stay as cheap as the first, and a
		// finding needs at most the inputs since.
		// A replay's inputs all follow the one sign-in they followed when they were written.
		const bool renew = !replay_ && stats_.inputs % kInputsPerSignIn == 0;
		if (!renew && mode_ == WorldMode::Battle && !Fit() && BackHome()) {
			++stats_.homes;
		} else if (renew || !Fit()) {
			if (verbose_) {
				std::fprintf(stderr, "fuzz_world: signed in again (in game %d, lost %d, moving %d, connected %d, map %d)\n",
				    FCtrl != nullptr ? FCtrl->InGame : -1, FCtrl != nullptr ? FCtrl->ConnectionLost : -1,
				    FCtrl != nullptr ? FCtrl->InterserverFlag : -1, form_ && form_->Connection().Socket().Connected() ? 1 : 0,
				    Player != nullptr ? Player->MapNo : -1);
			}
			const auto signInStart = Clock::now();
			// The client's own way back: the return to the server choice, then a new sign-in
			// (which a relogin of the login road pending from a move would race, and the
			// timeout of a login it sent would close).
			login::ClearPendingRelogin();
			ResetGameSession();
			if (login::Jarvo_IDPassored != nullptr) login::Jarvo_IDPassored->ConnectStart = 0;
			// Nothing in the client ends an interserver move's loading screen; the fixture does.
			if (FCtrl != nullptr) FCtrl->InterserverFlag = 0;
			SignIn();
			StartHistory();
			++stats_.signIns;
			stats_.signInTime += Clock::now() - signInStart;
		}
		Record(data, size);
		Restore();
		Input in(data, size);
		int framesLeft = kMaxFrames;
		int holdFramesLeft = kMaxHoldFrames;
		bool undrawn = false; // a body was handed over after the last frame
		for (int n = 0; n < kMaxBodies && !in.Empty(); ++n) {
			const std::uint8_t frames = in.Byte();
			const std::string_view body = in.Part();
			if (!body.empty()) {
				form_->Hobra_AddRevQueue(std::string(body));
				const unsigned long long before = stats_.frames;
				HandOver(framesLeft, holdFramesLeft);
				undrawn = stats_.frames == before;
			}
			if (!Fit()) break;
			const unsigned long long before = stats_.frames;
			Frames(frames % 4, framesLeft);
			if (stats_.frames != before) undrawn = false;
			if (!Fit()) break;
		}
		// What the bodies made is drawn by at least one frame after the last of them (the
		// draws read what the bodies gave: bars, labels, pictures).
		if (undrawn && Fit()) {
			int closing = 1;
			Frames(1, closing);
		}
		stats_.time += Clock::now() - started;
		if (const int faults = TheFrameJournal().Faults(); faults != journalFaults) {
			std::fprintf(stderr, "fuzz_world: the frame journal skipped %d frame(s) wrongly or drew out of order\n",
			    faults - journalFaults);
			std::abort();
		}
	}

	void PrintStats() const
	{
		if (!verbose_ || stats_.inputs == 0) return;
		const auto ms = [](Clock::duration d) {
			return std::chrono::duration_cast<std::chrono::duration<double, std::milli>>(d).count();
		};
		std::fprintf(stderr,
		    "fuzz_world: %llu inputs in %.0f ms; %llu sign-ins (%.0f ms); %llu frames (%.0f ms, %.2f ms each); "
		    "%llu hand-overs (%.0f ms); %llu returns to the harbour (%.0f ms)\n",
		    stats_.inputs, ms(stats_.time), stats_.signIns, ms(stats_.signInTime), stats_.frames, ms(stats_.frameTime),
		    stats_.frames != 0 ? ms(stats_.frameTime) / static_cast<double>(stats_.frames) : 0.0, stats_.handOvers,
		    ms(stats_.handOverTime), stats_.homes, ms(stats_.homeTime));
	}

private:
	// Whether the next input can start here: still signed in, connected, in the mode's scene.
	bool Fit() const { return InWorld() && Player->MapNo == home_.map; }

	// Still signed in, connected and in the mode's scene, on whatever map.
	bool InWorld() const
	{
		if (!form_ || FCtrl == nullptr || Player == nullptr) return false;
		if (FCtrl->InGame != 1 || FCtrl->ConnectionLost != 0 || FCtrl->InterserverFlag != 0) return false;
		if (!form_->Connection().Socket().Connected()) return false;
		return mode_ != WorldMode::Battle || FightField != nullptr;
	}

	// In the duel, after an input that only took the player to another map, the sign-in's
	// own record brings the player back the way a server's move to a map does: a third of a
	// new sign-in's time, which would also make a new server and connection and tear the
	// managers down. When the client is then not back in the harbour's duel, the input gets
	// a new sign-in. Not in the world target: there only the return to login closes the
	// windows the inputs open, and with them all left open a frame took twice as long.
	bool BackHome()
	{
		if (!InWorld()) return false;
		const auto start = Clock::now();
		Restore();
		form_->Hobra_AddRevQueue(sample::SampleOwnRecordBody());
		form_->ReleaseReceiveHold();
		form_->Hobra_DelRevQueue();
		Settle();
		stepsMark_ = NextStepId();
		stats_.homeTime += Clock::now() - start;
		return Fit();
	}

	// The frame's receive hand-over without the frame: the bodies' handlers run as the next
	// frame would run them; a frame draws, and none is needed between two bodies unless a
	// transition holds the queue (kinds 12, 101, 31/10), which only frames advance.
	void HandOver(int &framesLeft, int &holdFramesLeft)
	{
		const auto start = Clock::now();
		// A delayed leave hands nothing over while it waits; its frames run it.
		if (form_->DelayedAction == 1 || form_->DelayedAction == 2) {
			stats_.handOverTime += Clock::now() - start;
			Frames(1, framesLeft);
			return;
		}
		form_->ReleaseReceiveHold();
		form_->Hobra_DelRevQueue();
		++stats_.handOvers;
		stats_.handOverTime += Clock::now() - start;
		while (FCtrl->HoldFlag != 0 && Fit() && holdFramesLeft > 0)
			Frames(1, holdFramesLeft);
	}

	// Runs up to count frames of a budget.
	void Frames(int count, int &budget)
	{
		count = std::min(count, budget);
		if (count <= 0) return;
		budget -= count;
		const auto start = Clock::now();
		stats_.frames += headless_->RunFrames(static_cast<std::uint32_t>(count));
		stats_.frameTime += Clock::now() - start;
	}

	void Make()
	{
		headless_ = std::make_unique<platform::HeadlessPlatform>(100000);
		TForm1Options options;
		options.loader = &loader_;
		options.wiring = &wiring::Startup();
		// The journal's check is on, as in the road cases: a frame it took from the last
		// one's draws that is not the picture a whole frame gives is a finding.
		options.frameCheck = true;
		form_ = std::make_unique<TForm1>(*headless_, hooks_, std::move(options));
		if (!form_->FormCreate()) SetUpFailed("the main window's creation failed");
		// What the program start makes beside the main window: the game-master window
		// takes the 199/x bodies, the web window the pages other windows open.
		side_ = std::make_unique<ProgramSideWindows>();
		if (!Pump([this] { headless_->GetLoop().RunPending(); }, [this] { return form_->IsReady(); }))
			SetUpFailed("the start-up never finished");
		SignIn();
		StartHistory();
	}

	// The inputs since the last sign-in, written as they come (FUZZ_WORLD_HISTORY names the
	// file): a finding that needs the inputs before it replays from them (RunWorldInput).
	void StartHistory()
	{
		const char *path = std::getenv("FUZZ_WORLD_HISTORY");
		if (replay_ || path == nullptr || *path == '\0') return;
		if (history_ != nullptr) std::fclose(history_);
		history_ = std::fopen(path, "wb");
	}
	// Each input as its length (four bytes, low first) and its bytes, on the disk before it
	// runs: a crash loses none.
	void Record(const std::uint8_t *data, std::size_t size)
	{
		if (history_ == nullptr) return;
		const auto length = static_cast<std::uint32_t>(size);
		const unsigned char head[4] = { static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
			static_cast<unsigned char>(length >> 16), static_cast<unsigned char>(length >> 24) };
		std::fwrite(head, 1, sizeof head, history_);
		if (size != 0) std::fwrite(data, 1, size, history_);
		std::fflush(history_);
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
		// The connection needs no frame, only the socket's events.
		if (!Pump([this] { headless_->GetLoop().RunPending(); }, [this] { return form_->Connection().Socket().Connected(); }))
			SetUpFailed("no connection to the sample server");
		net::MaySend = 1;
		form_->Hobra_AddSedQueue(std::string(std::begin(kEnterFirstSlot), std::end(kEnterFirstSlot)));
		if (!Pump([this] { headless_->RunFrames(1); }, [] { return FCtrl != nullptr && FCtrl->InGame == 1; }))
			SetUpFailed("the character never entered the world");
		Settle();
		if (mode_ == WorldMode::Battle) {
			form_->Hobra_AddRevQueue(sample::BattleEnterEntryBody(kDuelMode));
			const auto step = [this] {
				HurryFade();
				headless_->RunFrames(1);
			};
			if (!Pump(step, [this] { return FightField != nullptr && form_->TransKind == 0; }))
				SetUpFailed("the duel never started");
		}
		// From here the server only answers the keep-alive, so the inputs alone act.
		server_->ClearRules();
		sample::InstallKeepAlive(*server_);
		home_ = { Player->MapNo, Player->MapX, Player->MapY };
		stepsMark_ = NextStepId();
	}

	// The entry's fade and the bodies that follow the own record (the answers to what the
	// entry sends come a frame or two later): done once a few frames in a row found nothing
	// queued, held or fading.
	void Settle()
	{
		for (int frame = 0, settled = 0; frame < kMaxEntryFrames && settled < kSettledFrames; ++frame) {
			HurryFade();
			headless_->RunFrames(1);
			const bool quiet = form_->TransKind == 0 && FCtrl->HoldFlag == 0 && form_->Connection().RecvQueue().empty();
			settled = quiet ? settled + 1 : 0;
		}
	}

	// The sign-in's fades (out before the duel, in after the entry) only darken the
	// picture a step more or less each frame: their last step, which ends them the client's
	// way (the callback, the still picture), comes at once.
	void HurryFade()
	{
		if (form_->TransKind == kFadeOut && form_->TransStep < kFadeSteps) form_->TransStep = kFadeSteps;
		if (form_->TransKind == kFadeIn && form_->TransStep > 1) form_->TransStep = 1;
	}

	// The one-shot steps the last input's bodies and frames posted on the main loop (a
	// leave's steps, a movie's, a dialogue's) and that have not run: the loop numbers its
	// callbacks in order, so they are those numbered from the last input's start on. Steps
	// the start-up and the sign-in posted stay.
	void DropLastInputsSteps()
	{
		const platform::MainLoop::TimerId next = NextStepId();
		for (platform::MainLoop::TimerId id = stepsMark_; id != next; ++id)
			headless_->GetLoop().CancelDelayed(id);
		stepsMark_ = next;
	}

	// The number the loop gives the next callback posted.
	platform::MainLoop::TimerId NextStepId()
	{
		platform::MainLoop &loop = headless_->GetLoop();
		const platform::MainLoop::TimerId probe = loop.PostDelayed(0, [] {});
		loop.CancelDelayed(probe);
		return probe + 1;
	}

	// What an input starts from besides the world it shares with the others: nothing of the
	// last input waits (no queued body, no hold, no delayed leave or relogin, no keep-alive
	// answer due), and the player stands where the sign-in put it, with no route or walk
	// going on.
	void Restore()
	{
		form_->SetKeepAliveTime(platform::TickCount());
		form_->SetKeepAlivePending(false);
		form_->Connection().ReplaceRecvQueue();
		FCtrl->HoldFlag = 0;
		form_->CancelDelayedAction();
		login::ClearPendingRelogin();
		PlayerRoute().StopWalking();
		PlayerRoute().ClearRoute();
		Player->PlaceAt(home_.x, home_.y);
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

	using Clock = std::chrono::steady_clock;
	struct Stats {
		unsigned long long inputs = 0, signIns = 0, frames = 0, handOvers = 0, homes = 0;
		Clock::duration time {}, signInTime {}, frameTime {}, handOverTime {}, homeTime {};
	};

	struct Place {
		std::uint16_t map = 0;
		std::int32_t x = 0, y = 0;
	};

	WorldMode mode_;
	Place home_;
	platform::MainLoop::TimerId stepsMark_ = 0;
	const bool verbose_ = std::getenv("FUZZ_WORLD_VERBOSE") != nullptr;
	const bool replay_ = ReplayMode();
	std::FILE *history_ = nullptr;
	Stats stats_;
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

void WorldFuzzerFlags(int *argc, char ***argv)
{
	// The leak re-run: the world keeps what an input made (players, windows, pictures), so
	// nearly every input has more allocations than frees, and libFuzzer would run each such
	// input twice for a leak check that finds nothing. The entropic schedule: with the
	// client's two hundred thousand features its rare-feature list is searched for every
	// feature of every run until each is seen 255 times, a third of a second a run.
	static const char *const kDefaults[] = { "-detect_leaks=0", "-entropic=0" };
	static std::vector<char *> args;
	if (argc == nullptr || argv == nullptr || *argc < 1 || !args.empty()) return;
	args.push_back((*argv)[0]);
	for (const char *flag : kDefaults)
		args.push_back(const_cast<char *>(flag));
	for (int i = 1; i < *argc; ++i)
		args.push_back((*argv)[i]);
	const int count = static_cast<int>(args.size());
	args.push_back(nullptr);
	*argc = count;
	*argv = args.data();
}

void PrepareWorld(WorldMode mode)
{
	if (gRun != nullptr) return;
	gRun = new WorldRun(mode);
	std::atexit(EndWorld);
}

bool ReplayMode()
{
	const char *replay = std::getenv("FUZZ_WORLD_REPLAY");
	return replay != nullptr && *replay != '\0' && *replay != '0';
}

std::vector<std::string> SplitSequence(const std::uint8_t *data, std::size_t size)
{
	std::vector<std::string> inputs;
	std::size_t at = 0;
	while (size - at >= 4) {
		const std::uint32_t length = static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8
		    | static_cast<std::uint32_t>(data[at + 2]) << 16 | static_cast<std::uint32_t>(data[at + 3]) << 24;
		at += 4;
		const std::size_t take = std::min<std::size_t>(length, size - at);
		inputs.emplace_back(reinterpret_cast<const char *>(data + at), take);
		at += take;
	}
	return inputs;
}

void RunWorldInput(WorldMode mode, const std::uint8_t *data, std::size_t size)
{
	PrepareWorld(mode);
	if (!ReplayMode()) {
		gRun->Run(data, size);
		return;
	}
	for (const std::string &input : SplitSequence(data, size))
		gRun->Run(reinterpret_cast<const std::uint8_t *>(input.data()), input.size());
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

std::vector<std::string> WorldInputs(const std::vector<std::string> &bodies)
{
	std::vector<std::string> inputs;
	std::vector<const std::string *> part;
	const auto flush = [&] {
		std::string input;
		for (std::size_t i = 0; i < part.size(); ++i) {
			// Three frames after the last body, so what the bodies start (fades, timers,
			// minigame rounds) runs a little before the next input.
			input += SeedByte(i + 1 == part.size() ? 3 : 0);
			input += SeedPart(*part[i]);
		}
		if (!input.empty()) inputs.push_back(std::move(input));
		part.clear();
	};
	for (const std::string &body : bodies) {
		if (body.size() > 0xFFFF) continue;
		part.push_back(&body);
		if (part.size() == static_cast<std::size_t>(kMaxBodies)) flush();
	}
	flush();
	return inputs;
}

} // namespace orvel::fuzz

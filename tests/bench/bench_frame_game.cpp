// The real in-game frame, headless: the client of this build signed in on a fresh sample
// game folder (as run.sh makes it) against the sample server, standing in the world with
// 0, 60 or 200 other players (200 also with four windows open), with 200 arriving in one
// tick, in a battle just entered (on picture layers and on a scene map), and with the chat
// window open and focused. The frames are not checked against a whole redraw as the road
// tests check them. The client writes each frame's wall time (`--frame-times`); the
// benchmark reports the standing frames as its iterations and the longest frame from the
// world entry on (the battle's entry included) as `max_ms`. Time it in an optimised build:
// the test build's client carries sanitizers.
#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/BenchSkip.h"

extern char **environ;

namespace {

namespace fs = std::filesystem;

constexpr int kStandingFrames = 300;
constexpr int kSettleFrames = 30;
// The entry's frames before the game counts as entered.
constexpr int kEntryFrames = 5;

struct GameScene {
	const char *name;
	const char *scenario;
	const char *steps; // script lines after the game screen shows
};

constexpr GameScene kGameScenes[] = {
	{ "alone", "login", "" },
	{ "players:60", "crowd-60", "+1 wait other-player 5060 motion\n" },
	{ "players:200", "crowd", "+1 wait other-player 5200 motion\n" },
	// The 200 with four of the player's windows open over them: the status and equipment,
	// the skills, the business menu and the team.
	{ "players:200-windows", "crowd",
	    "+1 wait other-player 5200 motion\n+2 key ctrl+i\n+2 wait window TJarvo_EquipForm2\n+2 key ctrl+s\n"
	    "+2 wait skill-window\n+2 key ctrl+g\n+2 wait window THobra_MoneyMenu\n+2 key ctrl+t\n"
	    "+2 wait window TWenki_TeamForm\n+1 wait window TJarvo_EquipForm2\n+1 wait skill-window\n"
	    "+1 wait window THobra_MoneyMenu\n" },
	// The 200 arrive in one tick while the player stands in the world.
	{ "players:200-arriving", "crowd-arrive", "+1 wait other-player 5200 motion\n" },
	// The duel the battle-enter scenario answers a click on the second player with.
	{ "battle", "battle-enter", "+60 move 520 255\n+1 click left 520 255\n+1 wait battle-fighter 3\n" },
	// A battle whose ground is a scene map (ground mode 1), begun with the world entry.
	{ "battle:scene-map", "battle-scene-map", "+1 wait battle-field kind 1\n" },
	// The chat bar's switch button moves the chat into its own window, which then has the
	// focus (drawn each frame, as while the player types there).
	{ "chat-window", "chat", "+5 move 480 585\n+1 click left 480 585\n+2 wait chat-window\n+1 chat-window focus\n" },
};

// Runs a program to its end with extra environment entries; its exit status, or -1.
int RunProgram(const std::vector<std::string> &args, const std::vector<std::string> &env, pid_t *started = nullptr)
{
	std::vector<std::string> envText(env);
	for (char **e = environ; *e != nullptr; ++e)
		envText.emplace_back(*e);
	std::vector<char *> argv, envp;
	for (const std::string &a : args)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);
	for (const std::string &e : envText)
		envp.push_back(const_cast<char *>(e.c_str()));
	envp.push_back(nullptr);
	// The programs' own output would bury the benchmark's table.
	posix_spawn_file_actions_t quiet;
	posix_spawn_file_actions_init(&quiet);
	posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
	posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
	pid_t pid = 0;
	const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data());
	posix_spawn_file_actions_destroy(&quiet);
	if (spawned != 0) return -1;
	if (started != nullptr) {
		*started = pid;
		return 0;
	}
	int status = 0;
	if (waitpid(pid, &status, 0) != pid) return -1;
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct FrameTime {
	double micros = 0;
	bool inGame = false;
};

std::vector<FrameTime> ReadFrameTimes(const fs::path &file)
{
	std::vector<FrameTime> frames;
	std::ifstream in(file);
	FrameTime f;
	for (int inGame = 0; in >> f.micros >> inGame;) {
		f.inGame = inGame != 0;
		frames.push_back(f);
	}
	return frames;
}

// One client run of a scene; the frame times, or an error text.
std::string RunScene(const GameScene &scene, std::vector<FrameTime> &frames)
{
	const fs::path work = fs::temp_directory_path() / ("bench_frame_game." + std::to_string(::getpid()));
	fs::remove_all(work);
	fs::create_directories(work);
	const fs::path game = work / "game";
	if (RunProgram({ ORVEL_BENCH_MAKER, game.string() }, {}) != 0) {
		fs::remove_all(work);
		return "the sample game maker failed";
	}
	{
		std::ofstream script(work / "script.txt");
		script << "include " << ORVEL_BENCH_SOURCE << "/tests/road/common/sign-in.txt\n"
		       << "+1 wait screen game\n"
		       << scene.steps << "+" << kSettleFrames << " move 10 10\n"
		       << "+" << kStandingFrames << " quit\n";
	}
	pid_t server = 0;
	RunProgram({ ORVEL_BENCH_SERVER, "--game", game.string(), "--scenario", scene.scenario, "--port", "0",
	               "--port-file", (work / "port").string() },
	    {}, &server);
	std::string port;
	for (int i = 0; i < 200 && port.empty(); ++i) {
		std::ifstream in(work / "port");
		in >> port;
		if (port.empty()) ::usleep(50000);
	}
	std::string error;
	if (port.empty()) {
		error = "the sample server did not start";
	} else {
		// ORVEL_CLIENT names another client binary, so two builds can be run side by side.
		const char *client = std::getenv("ORVEL_CLIENT");
		const int status = RunProgram({ client != nullptr && *client != '\0' ? client : ORVEL_BENCH_CLIENT, "--script", (work / "script.txt").string(), "--dump-dir",
		                                  work.string(), "--frame-times", (work / "times.txt").string(),
		                                  // Timed: the skipped frames are not drawn again to be checked.
		                                  "--no-frame-check" },
		    { "ORVEL_GAME_DIR=" + game.string(), "ORVEL_GAME_PORT=" + port, "SDL_VIDEODRIVER=dummy",
		        "SDL_AUDIODRIVER=dummy" });
		frames = ReadFrameTimes(work / "times.txt");
		if (status != 0) error = "the client's script failed";
		else if (frames.size() < kStandingFrames + kSettleFrames) error = "too few frames";
	}
	if (server > 0) {
		::kill(server, SIGTERM);
		::waitpid(server, nullptr, 0);
	}
	fs::remove_all(work);
	return error;
}

void BM_GameFrame(benchmark::State &state, const GameScene &scene)
{
	std::vector<FrameTime> frames;
	// A run that fails (the client's script waiting too long on a loaded machine) skips
	// alone: the other repetitions still give their figures.
	if (const std::string error = RunScene(scene, frames); !error.empty()) {
		orvel::bench::SkipRun(state, error.c_str());
		return;
	}
	const auto micros = [](const FrameTime &a, const FrameTime &b) { return a.micros < b.micros; };
	const auto standing = frames.end() - kStandingFrames;
	auto entry = std::find_if(frames.begin(), frames.end(), [](const FrameTime &f) { return f.inGame; });
	entry -= std::min<std::ptrdiff_t>(kEntryFrames, entry - frames.begin());
	auto frame = standing;
	for (auto _ : state) {
		state.SetIterationTime(frame->micros / 1e6);
		if (++frame == frames.end()) frame = standing;
	}
	state.counters["max_ms"] = std::max_element(entry, frames.end(), micros)->micros / 1000;
	state.counters["standing_max_ms"] = std::max_element(standing, frames.end(), micros)->micros / 1000;
}

[[maybe_unused]] const bool kRegistered = [] {
	for (const GameScene &scene : kGameScenes)
		benchmark::RegisterBenchmark(("BM_GameFrame/" + std::string(scene.name)).c_str(), BM_GameFrame, scene)
		    ->UseManualTime()
		    ->Iterations(kStandingFrames)
		    ->Unit(benchmark::kMillisecond);
	return true;
}();

} // namespace

// Runs the road tests: the real client headless against the sample server on a sample
// game folder, its dumps and the server's record checked against a case folder.
//
//   road_runner --samples ROOT --cases DIR --maker M [--run-maker M2]
//     The test run's fixture: makes the sample game folder once, and each variant the
//     cases under DIR name, in ROOT/run-KEY (KEY: the CTest run that started it).
//   road_runner --client ORVEL --server SAMPLE_SERVER --maker M [--run-maker M2]
//               [--samples ROOT] --case DIR --work DIR
//     One case, in a fresh folder of its own under DIR's parent, runs/; DIR then
//     names the last run's folder (its game folder, dumps/, server.txt, sent.txt and logs).
//     With --shots SHOTS, a case that passed writes the dumps its shots.txt names into
//     SHOTS as PNG files (the README's screenshots: the target sample_screenshots).
//
// M2, the run configuration's optimised maker, is used when it is there; M, this build's,
// otherwise. A case folder holds case.txt ("scenario NAME", optional "frames N", "entry-map N"
// (the map the characters stand on), "variant NAME", "exit N" when the client must end with code N), script.txt, expect/NAME.txt for dumps (expect/server.txt for the
// server's record, expect/client.log for the client's log lines, a restart's run after
// the first) and optionally pixels.txt. A case finds its run's folders through its
// parent process (CTest); without them (run alone, or the fixture left out) it makes
// its own.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RoadCheck.h"
#include "RoadSamples.h"
#include "base/TextLines.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using orvel::road::ReadWholeFile;

namespace {

// Generous limits: a sanitizer build on a loaded machine runs many times slower.
constexpr auto MakerLimit = 180s;

bool WriteFile(const fs::path &path, std::string_view text)
{
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	return file && file.write(text.data(), static_cast<std::streamsize>(text.size()));
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Starts a program with extra environment entries; its output goes to `log`.
pid_t Start(const std::vector<std::string> &args, const std::map<std::string, std::string> &env, const fs::path &log)
{
	const pid_t pid = ::fork();
	if (pid != 0) return pid;
	for (const auto &[name, value] : env)
		::setenv(name.c_str(), value.c_str(), 1);
	if (std::FILE *out = std::freopen(log.c_str(), "w", stderr)) ::dup2(::fileno(out), STDOUT_FILENO);
	std::vector<char *> argv;
	for (const std::string &arg : args)
		argv.push_back(const_cast<char *>(arg.c_str()));
	argv.push_back(nullptr);
	::execv(argv[0], argv.data());
	std::perror("exec");
	std::_Exit(127);
}

// The exit code, or nothing when the program still ran after `limit`. `processor`, when
// given, gets the processor time the program used (user and system).
std::optional<int> WaitFor(pid_t pid, Clock::duration limit, double *processor = nullptr)
{
	const auto end = Clock::now() + limit;
	for (;;) {
		int status = 0;
		rusage usage {};
		const pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
		if (done == pid) {
			if (processor != nullptr)
				*processor = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
				    + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
			return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
		}
		if (done < 0 || Clock::now() >= end) return std::nullopt;
		std::this_thread::sleep_for(5ms);
	}
}

void Stop(pid_t pid)
{
	::kill(pid, SIGTERM);
	if (!WaitFor(pid, 5s)) {
		::kill(pid, SIGKILL);
		WaitFor(pid, 5s);
	}
}

void ShowLog(const fs::path &log)
{
	if (const std::optional<std::string> text = ReadWholeFile(log))
		std::fprintf(stderr, "---- %s\n%s\n", log.filename().c_str(), text->c_str());
}

using Options = std::map<std::string, std::string>;

std::string Maker(const Options &opts)
{
	if (const auto it = opts.find("--run-maker"); it != opts.end() && ::access(it->second.c_str(), X_OK) == 0)
		return it->second;
	return opts.at("--maker");
}

std::vector<std::string> MakerArgs(const Options &opts, const fs::path &folder, const std::string &variant)
{
	std::vector<std::string> args { Maker(opts), folder.string() };
	if (!variant.empty()) {
		args.push_back("--variant");
		args.push_back(variant);
	}
	return args;
}

// The run's folders: made by its fixture, named for the CTest process running it.
fs::path RunSamples(const fs::path &root) { return root / ("run-" + orvel::road::RunKey(::getppid())); }

// Removes the folders of runs that have ended, but the newest finished one: the game
// folders of the last run's cases still point into it.
void PruneSamples(const fs::path &root)
{
	std::error_code error;
	std::vector<fs::directory_entry> ended;
	for (const fs::directory_entry &entry : fs::directory_iterator(root, error)) {
		const std::string name = entry.path().filename().string();
		const std::size_t dash = name.find('-');
		if (dash == std::string::npos || orvel::road::RunAlive(std::string_view(name).substr(dash + 1))) continue;
		if (name.starts_with("run-"))
			ended.push_back(entry);
		else
			fs::remove_all(entry.path(), error); // a fixture that did not finish
	}
	std::sort(ended.begin(), ended.end(), [](const fs::directory_entry &a, const fs::directory_entry &b) {
		return a.last_write_time() > b.last_write_time();
	});
	for (std::size_t i = 1; i < ended.size(); ++i)
		fs::remove_all(ended[i].path(), error);
}

int MakeSamples(const Options &opts)
{
	const auto started = Clock::now();
	const fs::path root = opts.at("--samples");
	const std::string key = orvel::road::RunKey(::getppid());
	if (key.empty()) {
		std::fprintf(stderr, "road: no key for the test run\n");
		return 2;
	}
	std::error_code error;
	fs::create_directories(root, error);
	PruneSamples(root);
	const fs::path making = root / ("making-" + key);
	fs::remove_all(making, error);
	fs::create_directories(making / "variants", error);

	// The base and every variant at once: each is one process, the machine has the cores.
	struct Job {
		std::string variant;
		fs::path folder, log;
		pid_t pid = -1;
	};
	std::vector<Job> jobs { { {}, making / "base", making / "maker.log" } };
	for (const std::string &variant : orvel::road::DeclaredVariants(opts.at("--cases")))
		jobs.push_back({ variant, making / "variants" / variant, making / ("maker-" + variant + ".log") });
	for (Job &job : jobs)
		job.pid = Start(MakerArgs(opts, job.folder, job.variant), {}, job.log);
	int failed = 0;
	for (const Job &job : jobs) {
		const std::optional<int> code = WaitFor(job.pid, MakerLimit);
		if (!code) Stop(job.pid);
		if (code.value_or(-1) == 0) continue;
		++failed;
		const std::string what = job.variant.empty() ? "" : " of variant " + job.variant;
		std::fprintf(stderr, "road: the sample game folder%s was not made\n", what.c_str());
		ShowLog(job.log);
	}
	if (failed > 0) return 1;

	for (const Job &job : jobs) {
		if (job.variant.empty()) continue;
		std::vector<std::string> missing;
		std::string why;
		if (!orvel::road::ReduceToChanges(making / "base", job.folder, missing, why)) {
			std::fprintf(stderr, "road: variant %s: %s\n", job.variant.c_str(), why.c_str());
			return 1;
		}
		std::string list;
		for (const std::string &name : missing)
			list += name + "\n";
		WriteFile(making / "variants" / (job.variant + ".missing"), list);
	}
	const fs::path done = root / ("run-" + key);
	fs::remove_all(done, error);
	fs::rename(making, done, error);
	if (error) {
		std::fprintf(stderr, "road: cannot name %s: %s\n", done.c_str(), error.message().c_str());
		return 1;
	}
	std::printf("road: sample game folder and %zu variant(s) in %s, by %s, in %.1f s\n", jobs.size() - 1,
	    done.c_str(), Maker(opts).c_str(), Seconds(Clock::now() - started));
	return 0;
}

// A fresh folder for one run of a case, named "<case>.<pid>.<random>" so a later run can
// tell which runs have ended.
std::optional<fs::path> MakeRunFolder(const fs::path &runs, const std::string &name)
{
	std::error_code error;
	fs::create_directories(runs, error);
	std::string pattern = (runs / (name + "." + std::to_string(::getpid()) + ".XXXXXX")).string();
	if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
	return fs::path(pattern);
}

// The client's own runtime folder (its instance channel, through which a starting updater
// closes the other instances), so cases running side by side never reach each other's
// clients. Under the test's temporary folder with a short name, so the channel's socket
// name fits; removed at the end, and one a killed run left by the next case.
class RuntimeFolder {
public:
	RuntimeFolder()
	{
		std::error_code error;
		const fs::path root = fs::temp_directory_path(error);
		for (const fs::directory_entry &entry : fs::directory_iterator(root, error)) {
			// "road-PID-XXXXXX", as made below.
			const std::string name = entry.path().filename().string();
			const std::size_t dash = name.find('-', 5);
			if (!name.starts_with("road-") || dash == std::string::npos || dash == 5 || name.size() != dash + 7)
				continue;
			const std::string pid = name.substr(5, dash - 5);
			if (pid.find_first_not_of("0123456789") == std::string::npos && !fs::exists("/proc/" + pid))
				fs::remove_all(entry.path(), error);
		}
		std::string pattern = (root / ("road-" + std::to_string(::getpid()) + "-XXXXXX")).string();
		if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
	}
	~RuntimeFolder()
	{
		std::error_code error;
		if (!path_.empty()) fs::remove_all(path_, error);
	}
	RuntimeFolder(const RuntimeFolder &) = delete;
	RuntimeFolder &operator=(const RuntimeFolder &) = delete;
	const fs::path &Path() const { return path_; }

private:
	fs::path path_;
};

// Points `work` at this run's folder and removes the folders of this case's ended runs.
// Under a lock per case, so two runs that end together leave one whole result.
void Publish(const fs::path &work, const fs::path &run, const std::string &name)
{
	const fs::path runs = run.parent_path();
	const int lock = ::open((runs / (name + ".lock")).c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
	if (lock >= 0) ::flock(lock, LOCK_EX);
	std::error_code error;
	const fs::path staged = work.string() + ".new";
	fs::remove(staged, error);
	fs::create_symlink(run.lexically_relative(work.parent_path()), staged, error);
	if (fs::is_directory(fs::symlink_status(work, error))) fs::remove_all(work, error); // a folder of the old layout
	fs::rename(staged, work, error);
	for (const fs::directory_entry &entry : fs::directory_iterator(runs, error)) {
		const std::string folder = entry.path().filename().string();
		const std::size_t last = folder.rfind('.');
		const std::size_t pidAt = last == std::string::npos ? last : folder.rfind('.', last - 1);
		if (pidAt == std::string::npos || folder.substr(0, pidAt) != name || entry.path() == run || !entry.is_directory())
			continue;
		const std::string pid = folder.substr(pidAt + 1, last - pidAt - 1);
		if (!fs::exists("/proc/" + pid)) fs::remove_all(entry.path(), error);
	}
	if (lock >= 0) ::close(lock);
}

std::vector<std::string> WriteShots(const fs::path &caseDir, const fs::path &dumps, const fs::path &shots)
{
	std::string why;
	const auto list = orvel::road::ParseShots(ReadWholeFile(caseDir / "shots.txt").value_or(""), why);
	if (!list) return { "shots.txt " + why };
	std::vector<std::string> failures;
	std::error_code error;
	fs::create_directories(shots, error);
	for (const orvel::road::Shot &shot : *list) {
		const std::optional<std::string> png
		    = orvel::road::PngFromBmp(ReadWholeFile(dumps / (shot.dump + ".bmp")).value_or(""));
		if (!png || !WriteFile(shots / shot.file, *png)) failures.push_back("shot " + shot.dump + ": not written");
	}
	return failures;
}

int RunCase(const Options &opts)
{
	const auto started = Clock::now();
	const fs::path caseDir = opts.at("--case");
	const fs::path work = opts.at("--work");
	const std::string name = caseDir.filename().string();
	const std::optional<std::string> caseText = ReadWholeFile(caseDir / "case.txt");
	if (!caseText) {
		std::fprintf(stderr, "road: %s has no case.txt\n", caseDir.c_str());
		return 2;
	}
	std::map<std::string, std::string> entries = orvel::road::ReadCaseEntries(*caseText);
	const std::optional<fs::path> made = MakeRunFolder(work.parent_path() / "runs", name);
	if (!made) {
		std::fprintf(stderr, "road: no run folder beside %s\n", work.c_str());
		return 2;
	}
	const fs::path run = *made;
	// Whatever happens, the README's place shows this run's folder afterwards.
	struct PublishAtEnd {
		const fs::path &work, &run;
		const std::string &name;
		~PublishAtEnd() { Publish(work, run, name); }
	} publish { work, run, name };
	std::error_code error;
	fs::create_directories(run / "dumps");
	const fs::path game = run / "game";

	// The run's shared folders when its fixture made them, else a folder of its own.
	const std::string variant = entries["variant"];
	orvel::road::CaseGameFolder shared;
	const fs::path samples = opts.count("--samples") ? RunSamples(opts.at("--samples")) : fs::path();
	if (!samples.empty() && fs::is_directory(samples / "base")) {
		std::string why;
		bool placed = shared.Make(samples / "base", game, why);
		if (placed && !variant.empty()) {
			const fs::path changes = samples / "variants" / variant;
			std::vector<std::string> missing;
			// The lines are views into the text: it must outlive the loop.
			const std::string missingList = ReadWholeFile(changes.string() + ".missing").value_or("");
			for (const std::string_view line : orvel::base::SplitTextLines(missingList))
				missing.emplace_back(line);
			placed = fs::is_directory(changes) ? shared.Overlay(changes, missing, why)
			                                   : (why = "the variant " + variant + " was not made", false);
		}
		if (!placed) {
			std::fprintf(stderr, "road: %s\n", why.c_str());
			return 1;
		}
	} else {
		const pid_t maker = Start(MakerArgs(opts, game, variant), {}, run / "maker.log");
		if (WaitFor(maker, MakerLimit).value_or(-1) != 0) {
			std::fprintf(stderr, "road: the sample game folder was not made\n");
			ShowLog(run / "maker.log");
			return 1;
		}
	}
	if (std::string why; !orvel::road::SettleFolders(game, why)) {
		std::fprintf(stderr, "road: %s\n", why.c_str());
		return 1;
	}
	const auto folderReady = Clock::now();

	const fs::path portFile = run / "port";
	// The client waits on the server's settled report before each frame, so a case meets
	// each answer at the same frame on a loaded machine as on an idle one.
	const fs::path syncFile = run / "server-settled";
	std::vector<std::string> serverArgs { opts.at("--server"), "--port", "0", "--port-file", portFile.string(),
		"--scenario", entries["scenario"].empty() ? "sample" : entries["scenario"], "--record",
		(run / "server.txt").string(), "--sent", (run / "sent.txt").string(), "--game", game.string(), "--sync-file",
		syncFile.string() };
	if (!entries["entry-map"].empty()) {
		serverArgs.push_back("--entry-map");
		serverArgs.push_back(entries["entry-map"]);
	}
	const pid_t server = Start(serverArgs, {}, run / "server.log");
	std::optional<std::string> port;
	for (auto end = Clock::now() + 60s; !port && Clock::now() < end;) {
		port = ReadWholeFile(portFile);
		if (!port) {
			if (WaitFor(server, 0s)) break; // it ended
			std::this_thread::sleep_for(2ms);
		}
	}
	if (!port) {
		std::fprintf(stderr, "road: the sample server did not start\n");
		Stop(server);
		ShowLog(run / "server.log");
		return 1;
	}
	while (!port->empty() && (port->back() == '\n' || port->back() == '\r'))
		port->pop_back();
	const auto serverReady = Clock::now();

	std::vector<std::string> client { opts.at("--client"), "--script", (caseDir / "script.txt").string(), "--dump-dir",
		(run / "dumps").string() };
	if (!entries["frames"].empty()) {
		client.push_back("--frames");
		client.push_back(entries["frames"]);
	}
	const RuntimeFolder runtime;
	std::map<std::string, std::string> clientEnv { { "ORVEL_GAME_DIR", game.string() }, { "ORVEL_GAME_PORT", *port },
		{ "ORVEL_SERVER_SYNC", syncFile.string() }, { "SDL_VIDEODRIVER", "dummy" }, { "SDL_AUDIODRIVER", "dummy" } };
	if (!runtime.Path().empty()) clientEnv["XDG_RUNTIME_DIR"] = runtime.Path().string();
	const pid_t player = Start(client, clientEnv, run / "client.log");
	double clientProcessor = 0;
	std::optional<int> code = WaitFor(player, 300s, &clientProcessor);
	if (!code) Stop(player);
	// "restart SCRIPT": once the first run ended well the client starts again on the same
	// game folder against the same server, playing the second script into the same dumps.
	if (code == 0 && !entries["restart"].empty()) {
		client[2] = (caseDir / entries["restart"]).string();
		const pid_t again = Start(client, clientEnv, run / "client-restart.log");
		code = WaitFor(again, 300s, &clientProcessor);
		if (!code) Stop(again);
	}
	const auto clientDone = Clock::now();
	Stop(server);
	const auto serverDone = Clock::now();

	// "exit N": the case expects the client to end with code N (a start that cannot go on).
	const int expectedCode = entries["exit"].empty() ? 0 : std::atoi(entries["exit"].c_str());
	std::vector<std::string> failures;
	if (!code)
		failures.push_back("the client did not end within 300 s");
	else if (*code != expectedCode)
		failures.push_back("the client ended with code " + std::to_string(*code));
	for (const std::string &file : shared.ChangedShared())
		failures.push_back("the client wrote " + file
		    + " through the shared sample folder: road_runner must copy such files into the case's own folder");
	// The buttons whose caption is drawn into their picture are checked by that caption, as
	// the player reads them on screen; the dumps on disk stay as the client wrote them.
	const std::map<std::string, std::string> captions
	    = orvel::road::ReadCaptionList(ReadWholeFile(game / "sample-captions.txt").value_or(""));
	for (const fs::directory_entry &entry : fs::directory_iterator(caseDir / "expect", error)) {
		// The client's log is expect/client.log: any NAME.txt may be a dump's name.
		const bool clientLog = entry.path().filename() == "client.log";
		if (entry.path().extension() != ".txt" && !clientLog) continue;
		const std::string dump = clientLog ? "client.log" : entry.path().stem().string();
		// The server's record and the client's log are checked as written; the dumps with
		// their pictures' captions and no message box they do not name.
		const bool record = dump == "server" || clientLog;
		const fs::path actualPath = dump == "server" ? run / "server.txt"
		    : clientLog                              ? run / "client.log"
		                                             : run / "dumps" / (dump + ".txt");
		std::optional<std::string> actual = ReadWholeFile(actualPath);
		if (!actual) {
			failures.push_back(dump + ": no " + actualPath.string());
			continue;
		}
		if (clientLog) *actual += ReadWholeFile(run / "client-restart.log").value_or("");
		std::string expected = ReadWholeFile(entry.path()).value_or("");
		if (!record) expected = orvel::road::BarUnexpectedMessageBoxes(expected);
		const std::string read = record ? *actual : orvel::road::AddPictureCaptions(*actual, captions);
		for (const std::string &failure : orvel::road::CheckLines(expected, read))
			failures.push_back(dump + ": " + failure);
	}
	if (const std::optional<std::string> pixels = ReadWholeFile(caseDir / "pixels.txt")) {
		std::string why;
		const auto checks = orvel::road::ParsePixelChecks(*pixels, why);
		if (!checks) failures.push_back("pixels.txt " + why);
		std::map<std::string, std::string> pictures; // each read once, however many checks it has
		for (const orvel::road::PixelCheck &check : checks.value_or(std::vector<orvel::road::PixelCheck> {})) {
			auto [bmp, fresh] = pictures.try_emplace(check.dump);
			if (fresh) bmp->second = ReadWholeFile(run / "dumps" / (check.dump + ".bmp")).value_or("");
			for (const std::string &failure : orvel::road::CheckPixel(check, bmp->second))
				failures.push_back("pixels.txt line " + std::to_string(check.line) + ": " + failure);
		}
	}
	char times[200];
	std::snprintf(times, sizeof times,
	    "folder %.2f s, server %.2f s, client %.2f s (processor %.2f s), server's end %.2f s, all %.2f s",
	    Seconds(folderReady - started), Seconds(serverReady - folderReady), Seconds(clientDone - serverReady),
	    clientProcessor, Seconds(serverDone - clientDone), Seconds(Clock::now() - started));
	WriteFile(run / "times.txt", std::string(times) + "\n");
	if (failures.empty() && opts.count("--shots")) failures = WriteShots(caseDir, run / "dumps", opts.at("--shots"));
	if (failures.empty()) {
		std::printf("road: %s passed (%s; dumps in %s)\n", name.c_str(), times, (work / "dumps").c_str());
		return 0;
	}
	for (const std::string &failure : failures)
		std::fprintf(stderr, "road: %s\n", failure.c_str());
	ShowLog(run / "client.log");
	if (fs::exists(run / "client-restart.log")) ShowLog(run / "client-restart.log");
	std::fprintf(stderr, "road: %s failed (dumps in %s)\n", name.c_str(), (work / "dumps").c_str());
	return 1;
}

} // namespace

int main(int argc, char **argv)
{
	Options opts;
	for (int i = 1; i + 1 < argc; i += 2)
		opts[argv[i]] = argv[i + 1];
	const bool fixture = !opts.count("--case");
	for (const char *need : fixture ? std::vector<const char *> { "--samples", "--cases", "--maker" }
	                                : std::vector<const char *> { "--client", "--server", "--maker", "--work" }) {
		if (!opts.count(need)) {
			std::fprintf(stderr,
			    "usage: road_runner --samples ROOT --cases DIR --maker M [--run-maker M2]\n"
			    "       road_runner --client C --server S --maker M [--run-maker M2] [--samples ROOT] --case DIR "
			    "--work DIR\n");
			return 2;
		}
	}
	return fixture ? MakeSamples(opts) : RunCase(opts);
}

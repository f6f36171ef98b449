// Runs one road test: makes the sample game folder, starts the sample server on a free
// loopback port with the case's scenario, runs the real client headless with the case's
// script, then checks the client's dumps and the server's record against the case.
//   road_runner --client ORVEL --server SAMPLE_SERVER --maker MAKE_SAMPLE_GAME --case DIR --work DIR
// A case folder holds case.txt ("scenario NAME", optional "frames N" and "variant NAME"), script.txt,
// expect/NAME.txt for dumps (expect/server.txt for the server's record) and optionally
// pixels.txt. The work folder keeps the game folder, dumps/ and server.txt afterwards.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "RoadCheck.h"
#include "base/TextLines.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::optional<std::string> ReadFile(const fs::path &path)
{
	std::ifstream file(path, std::ios::binary);
	if (!file) return std::nullopt;
	return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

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

// The exit code, or nothing when the program still ran after `limit`.
std::optional<int> WaitFor(pid_t pid, std::chrono::steady_clock::duration limit)
{
	const auto end = std::chrono::steady_clock::now() + limit;
	for (;;) {
		int status = 0;
		const pid_t done = ::waitpid(pid, &status, WNOHANG);
		if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
		if (done < 0 || std::chrono::steady_clock::now() >= end) return std::nullopt;
		std::this_thread::sleep_for(10ms);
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

std::map<std::string, std::string> ReadCase(std::string_view text)
{
	std::map<std::string, std::string> entries;
	for (const std::string_view line : orvel::base::SplitTextLines(text)) {
		const std::size_t space = line.find(' ');
		if (!line.empty() && line.front() != '#' && space != std::string_view::npos)
			entries[std::string(line.substr(0, space))] = std::string(line.substr(space + 1));
	}
	return entries;
}

void ShowLog(const fs::path &log)
{
	if (const std::optional<std::string> text = ReadFile(log))
		std::fprintf(stderr, "---- %s\n%s\n", log.filename().c_str(), text->c_str());
}

} // namespace

int main(int argc, char **argv)
{
	std::map<std::string, std::string> opts;
	for (int i = 1; i + 1 < argc; i += 2)
		opts[argv[i]] = argv[i + 1];
	for (const char *need : { "--client", "--server", "--maker", "--case", "--work" }) {
		if (!opts.count(need)) {
			std::fprintf(stderr, "usage: road_runner --client C --server S --maker M --case DIR --work DIR\n");
			return 2;
		}
	}
	const fs::path caseDir = opts["--case"];
	const fs::path work = opts["--work"];
	const std::optional<std::string> caseText = ReadFile(caseDir / "case.txt");
	if (!caseText) {
		std::fprintf(stderr, "road: %s has no case.txt\n", caseDir.c_str());
		return 2;
	}
	std::map<std::string, std::string> entries = ReadCase(*caseText);
	std::error_code error;
	fs::remove_all(work, error);
	fs::create_directories(work / "dumps");
	const fs::path game = work / "game";

	// "variant NAME" makes a damaged copy of the sample folder (make_sample_game --variant).
	std::vector<std::string> makerArgs { opts["--maker"], game.string() };
	if (!entries["variant"].empty()) {
		makerArgs.push_back("--variant");
		makerArgs.push_back(entries["variant"]);
	}
	const pid_t maker = Start(makerArgs, {}, work / "maker.log");
	// Generous limits: a sanitizer build on a loaded machine runs many times slower.
	if (WaitFor(maker, 180s).value_or(-1) != 0) {
		std::fprintf(stderr, "road: the sample game folder was not made\n");
		ShowLog(work / "maker.log");
		return 1;
	}

	const fs::path portFile = work / "port";
	const pid_t server = Start({ opts["--server"], "--port", "0", "--port-file", portFile.string(), "--scenario",
	                               entries["scenario"].empty() ? "sample" : entries["scenario"], "--record",
	                               (work / "server.txt").string(), "--game", game.string() },
	    {}, work / "server.log");
	std::optional<std::string> port;
	for (auto end = std::chrono::steady_clock::now() + 60s; !port && std::chrono::steady_clock::now() < end;) {
		port = ReadFile(portFile);
		if (!port) {
			if (WaitFor(server, 0s)) break; // it ended
			std::this_thread::sleep_for(10ms);
		}
	}
	if (!port) {
		std::fprintf(stderr, "road: the sample server did not start\n");
		Stop(server);
		ShowLog(work / "server.log");
		return 1;
	}
	while (!port->empty() && (port->back() == '\n' || port->back() == '\r'))
		port->pop_back();

	std::vector<std::string> client { opts["--client"], "--script", (caseDir / "script.txt").string(), "--dump-dir",
		(work / "dumps").string() };
	if (!entries["frames"].empty()) {
		client.push_back("--frames");
		client.push_back(entries["frames"]);
	}
	const pid_t run = Start(client,
	    { { "ORVEL_GAME_DIR", game.string() }, { "ORVEL_GAME_PORT", *port }, { "SDL_VIDEODRIVER", "dummy" },
	        { "SDL_AUDIODRIVER", "dummy" } },
	    work / "client.log");
	const std::optional<int> code = WaitFor(run, 300s);
	if (!code) Stop(run);
	Stop(server);

	std::vector<std::string> failures;
	if (!code)
		failures.push_back("the client did not end within 300 s");
	else if (*code != 0)
		failures.push_back("the client ended with code " + std::to_string(*code));
	for (const fs::directory_entry &entry : fs::directory_iterator(caseDir / "expect", error)) {
		if (entry.path().extension() != ".txt") continue;
		const std::string name = entry.path().stem().string();
		const fs::path actualPath = name == "server" ? work / "server.txt" : work / "dumps" / (name + ".txt");
		const std::optional<std::string> actual = ReadFile(actualPath);
		if (!actual) {
			failures.push_back(name + ": no " + actualPath.string());
			continue;
		}
		std::string expected = ReadFile(entry.path()).value_or("");
		if (name != "server") expected = orvel::road::BarUnexpectedMessageBoxes(expected);
		for (const std::string &failure : orvel::road::CheckLines(expected, *actual))
			failures.push_back(name + ": " + failure);
	}
	if (const std::optional<std::string> pixels = ReadFile(caseDir / "pixels.txt")) {
		std::string why;
		const auto checks = orvel::road::ParsePixelChecks(*pixels, why);
		if (!checks) failures.push_back("pixels.txt " + why);
		for (const orvel::road::PixelCheck &check : checks.value_or(std::vector<orvel::road::PixelCheck> {})) {
			const std::optional<std::string> bmp = ReadFile(work / "dumps" / (check.dump + ".bmp"));
			for (const std::string &failure : orvel::road::CheckPixel(check, bmp.value_or("")))
				failures.push_back("pixels.txt line " + std::to_string(check.line) + ": " + failure);
		}
	}
	if (failures.empty()) {
		std::printf("road: %s passed (dumps in %s)\n", caseDir.filename().c_str(), (work / "dumps").c_str());
		return 0;
	}
	for (const std::string &failure : failures)
		std::fprintf(stderr, "road: %s\n", failure.c_str());
	ShowLog(work / "client.log");
	std::fprintf(stderr, "road: %s failed (dumps in %s)\n", caseDir.filename().c_str(), (work / "dumps").c_str());
	return 1;
}

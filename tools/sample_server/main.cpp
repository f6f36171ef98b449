// Sample game server for local runs and road tests: the scripted server on a loopback
// port with a named scenario; ends on SIGTERM or SIGINT.
//   sample_server [--port N] [--game FOLDER] [--scenario NAME] [--entry-map N] [--port-file FILE] [--record FILE]
//                 [--sent FILE] [--sync-file FILE]
// The port defaults to ORVEL_GAME_PORT, else 6414 (the client's game port); 0 takes a free
// one, written to the port file once the server listens. The record file gets one line
// per received body: "kind/sub length hex"; the sent file the same per body sent; the sync
// file what the server has taken in once it has answered it (see SettledReport).
#include <array>
#include <cerrno>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioIngame.h"

namespace {

constexpr int DefaultGamePort = 6414;

// The stop signal may land on any thread; its handler only writes to this pipe.
int stopPipe[2] = { -1, -1 };

void OnStopSignal(int)
{
	char byte = 1;
	[[maybe_unused]] auto ignored = ::write(stopPipe[1], &byte, 1);
}

bool ParsePort(std::string_view text, int &port)
{
	try {
		std::size_t used = 0;
		int value = std::stoi(std::string(text), &used);
		if (used != text.size() || value < 0 || value > 65535) return false;
		port = value;
		return true;
	} catch (const std::exception &) {
		return false;
	}
}

std::string RecordLine(std::string_view body)
{
	static constexpr char Hex[] = "0123456789abcdef";
	std::string line = std::to_string(body.empty() ? -1 : static_cast<unsigned char>(body[0])) + "/"
	    + std::to_string(body.size() > 1 ? static_cast<unsigned char>(body[1]) : -1) + " " + std::to_string(body.size())
	    + " ";
	for (const char c : body) {
		line += Hex[static_cast<unsigned char>(c) >> 4];
		line += Hex[static_cast<unsigned char>(c) & 15];
	}
	return line + "\n";
}

// Opens a record file when one is named; false (with the reason told) when it cannot be written.
bool OpenLog(std::ofstream &log, const std::string &file)
{
	if (file.empty()) return true;
	log.open(file, std::ios::binary | std::ios::trunc);
	if (log) return true;
	std::fprintf(stderr, "sample_server: cannot write %s\n", file.c_str());
	return false;
}

bool WriteWhole(const std::string &path, const std::string &text)
{
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	file << text;
	return static_cast<bool>(file);
}

std::string DescribeBody(std::string_view body)
{
	std::string text = "kind " + std::to_string(body.empty() ? -1 : static_cast<unsigned char>(body[0]));
	if (body.size() > 1) text += ", sub-code " + std::to_string(static_cast<unsigned char>(body[1]));
	return text + ", " + std::to_string(body.size()) + " bytes";
}

// The settled report a scripted client keeps in step with ("CONNECTIONS BYTES"): the sum
// over both listeners, each as it last reported settled, so a client that moved to the
// interserver waits on what that one took in too. Replaced whole each time, so a reader
// never sees half a line.
class SettledReport {
public:
	explicit SettledReport(std::string file) : file_(std::move(file)), temp_(file_ + ".new") {}
	void Note(std::size_t listener, int connections, std::uint64_t bytes)
	{
		std::lock_guard lock(mutex_);
		parts_[listener] = { static_cast<std::uint64_t>(connections), bytes };
		{
			std::ofstream out(temp_, std::ios::binary | std::ios::trunc);
			out << parts_[0].first + parts_[1].first << ' ' << parts_[0].second + parts_[1].second << '\n';
		}
		std::rename(temp_.c_str(), file_.c_str());
	}

private:
	std::string file_, temp_;
	std::mutex mutex_;
	std::array<std::pair<std::uint64_t, std::uint64_t>, 2> parts_ {};
};

} // namespace

int main(int argc, char **argv)
{
	int port = DefaultGamePort;
	if (const char *env = std::getenv("ORVEL_GAME_PORT"); env != nullptr && !ParsePort(env, port)) {
		std::fprintf(stderr, "sample_server: ORVEL_GAME_PORT is not a port\n");
		return 2;
	}
	orvel::sample::SampleServerConfig config;
	std::string scenario = "sample";
	std::string portFile;
	std::string recordFile;
	std::string syncFile;
	std::string sentFile;
	for (int i = 1; i < argc; ++i) {
		std::string_view arg = argv[i];
		if (arg == "--port" && i + 1 < argc) {
			if (!ParsePort(argv[++i], port)) {
				std::fprintf(stderr, "sample_server: bad port %s\n", argv[i]);
				return 2;
			}
		} else if (arg == "--game" && i + 1 < argc) {
			config.gameFolder = argv[++i];
		} else if (arg == "--scenario" && i + 1 < argc) {
			scenario = argv[++i];
		} else if (arg == "--entry-map" && i + 1 < argc) {
			int map = 0;
			if (!ParsePort(argv[++i], map)) {
				std::fprintf(stderr, "sample_server: bad map number %s\n", argv[i]);
				return 2;
			}
			orvel::sample::SampleEntryMap = static_cast<std::uint16_t>(map);
		} else if (arg == "--port-file" && i + 1 < argc) {
			portFile = argv[++i];
		} else if (arg == "--record" && i + 1 < argc) {
			recordFile = argv[++i];
		} else if (arg == "--sync-file" && i + 1 < argc) {
			syncFile = argv[++i];
		} else if (arg == "--sent" && i + 1 < argc) {
			sentFile = argv[++i];
		} else {
			std::fprintf(stderr,
			    "usage: sample_server [--port N] [--game FOLDER] [--scenario NAME] [--entry-map N] [--port-file FILE] [--record "
			    "FILE] [--sent FILE] [--sync-file FILE]\n");
			return 2;
		}
	}

	if (::pipe(stopPipe) != 0) {
		std::perror("sample_server: pipe");
		return 1;
	}
	struct sigaction action { };
	action.sa_handler = OnStopSignal;
	sigemptyset(&action.sa_mask);
	sigaction(SIGTERM, &action, nullptr);
	sigaction(SIGINT, &action, nullptr);

	orvel::scripted::ScriptedServer::Options options;
	options.port = static_cast<std::uint16_t>(port);
	SettledReport settled(syncFile); // outlives both servers, whose threads report to it
	orvel::scripted::ScriptedServer server(options);
	std::ofstream record, sent;
	if (!OpenLog(record, recordFile) || !OpenLog(sent, sentFile)) return 1;
	std::mutex recordMutex;
	if (sent.is_open()) {
		server.SetSentObserver([&](std::string_view body) {
			std::lock_guard lock(recordMutex);
			sent << RecordLine(body) << std::flush;
		});
	}
	server.SetBodyObserver([&](std::string_view body) {
		std::fprintf(stderr, "sample_server: received %s\n", DescribeBody(body).c_str());
		if (record.is_open()) {
			std::lock_guard lock(recordMutex);
			record << RecordLine(body) << std::flush;
		}
	});
	if (!syncFile.empty())
		server.SetSettledObserver([&settled](int connections, std::uint64_t bytes) { settled.Note(0, connections, bytes); });
	if (!orvel::sample::InstallScenario(server, scenario, config)) {
		std::string names;
		for (const std::string_view name : orvel::sample::ScenarioNames())
			names += " " + std::string(name);
		std::fprintf(stderr, "sample_server: no scenario %s; there are:%s\n", scenario.c_str(), names.c_str());
		return 2;
	}
	if (!server.Start()) {
		std::fprintf(stderr, "sample_server: cannot listen on port %d: %s\n", port, server.ErrorText().c_str());
		return 1;
	}
	std::fprintf(stderr, "sample_server: listening on 127.0.0.1:%u (%s)\n", server.Port(), scenario.c_str());
	// The interserver listens on a second loopback address at the same port; its bodies are
	// recorded with the address first.
	options.port = server.Port();
	options.loopback = 2;
	orvel::scripted::ScriptedServer interserver(options);
	if (orvel::sample::InstallInterserverListener(scenario, interserver, config)) {
		if (!syncFile.empty())
			interserver.SetSettledObserver(
			    [&settled](int connections, std::uint64_t bytes) { settled.Note(1, connections, bytes); });
		interserver.SetBodyObserver([&](std::string_view body) {
			std::fprintf(stderr, "sample_server: 127.0.0.2 received %s\n", DescribeBody(body).c_str());
			if (record.is_open()) {
				std::lock_guard lock(recordMutex);
				record << "@127.0.0.2 " << RecordLine(body) << std::flush;
			}
		});
		if (!interserver.Start()) {
			std::fprintf(stderr, "sample_server: cannot listen on 127.0.0.2: %s\n", interserver.ErrorText().c_str());
			server.Stop();
			return 1;
		}
	}
	// Written once listening, under another name first, so a reader never sees half a number.
	if (!portFile.empty()
	    && (!WriteWhole(portFile + ".part", std::to_string(server.Port()) + "\n")
	        || std::rename((portFile + ".part").c_str(), portFile.c_str()) != 0)) {
		std::fprintf(stderr, "sample_server: cannot write %s\n", portFile.c_str());
		server.Stop();
		return 1;
	}

	char byte = 0;
	while (::read(stopPipe[0], &byte, 1) < 0 && errno == EINTR) { }
	interserver.Stop();
	server.Stop();
	std::fprintf(stderr, "sample_server: stopped\n");
	return 0;
}

// Sample game server for local runs: the scripted server on a fixed loopback port
// with the sample script; ends on SIGTERM or SIGINT.
//   sample_server [--port N] [--game FOLDER]
// The port defaults to ORVEL_GAME_PORT, else 6414 (the client's game port).
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

#include "SampleScript.h"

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
		if (used != text.size() || value < 1 || value > 65535)
			return false;
		port = value;
		return true;
	} catch (const std::exception &) {
		return false;
	}
}

std::string DescribeBody(std::string_view body)
{
	std::string text = "kind " + std::to_string(body.empty() ? -1 : static_cast<unsigned char>(body[0]));
	if (body.size() > 1)
		text += ", sub-code " + std::to_string(static_cast<unsigned char>(body[1]));
	return text + ", " + std::to_string(body.size()) + " bytes";
}

} // namespace

int main(int argc, char **argv)
{
	int port = DefaultGamePort;
	if (const char *env = std::getenv("ORVEL_GAME_PORT"); env != nullptr && !ParsePort(env, port)) {
		std::fprintf(stderr, "sample_server: ORVEL_GAME_PORT is not a port\n");
		return 2;
	}
	orvel::sample::SampleServerConfig config;
	for (int i = 1; i < argc; ++i) {
		std::string_view arg = argv[i];
		if (arg == "--port" && i + 1 < argc) {
			if (!ParsePort(argv[++i], port)) {
				std::fprintf(stderr, "sample_server: bad port %s\n", argv[i]);
				return 2;
			}
		} else if (arg == "--game" && i + 1 < argc) {
			config.gameFolder = argv[++i];
		} else {
			std::fprintf(stderr, "usage: sample_server [--port N] [--game FOLDER]\n");
			return 2;
		}
	}

	if (::pipe(stopPipe) != 0) {
		std::perror("sample_server: pipe");
		return 1;
	}
	struct sigaction action {};
	action.sa_handler = OnStopSignal;
	sigemptyset(&action.sa_mask);
	sigaction(SIGTERM, &action, nullptr);
	sigaction(SIGINT, &action, nullptr);

	orvel::scripted::ScriptedServer::Options options;
	options.port = static_cast<std::uint16_t>(port);
	orvel::scripted::ScriptedServer server(options);
	server.SetBodyObserver([](std::string_view body) {
		std::fprintf(stderr, "sample_server: received %s\n", DescribeBody(body).c_str());
	});
	orvel::sample::InstallSampleScript(server, config);
	if (!server.Start()) {
		std::fprintf(stderr, "sample_server: cannot listen on port %d: %s\n", port, server.ErrorText().c_str());
		return 1;
	}
	std::fprintf(stderr, "sample_server: listening on 127.0.0.1:%u\n", server.Port());

	char byte = 0;
	while (::read(stopPipe[0], &byte, 1) < 0 && errno == EINTR) {
	}
	server.Stop();
	std::fprintf(stderr, "sample_server: stopped\n");
	return 0;
}

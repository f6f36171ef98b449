// The minigames of the sample server: a chat line "game N [W B5 B6]" starts minigame N
// (57/1), "again N [W B5 B6]" starts it twice in a row, "half" sends the half-price notice
// (88/73), "games" the minigame menu (23/254), every result the client sends (57/1) is
// answered with the end (57/2) ("slow end" lets the next game's first two results go
// unanswered), and the shoot-bird
// game's start request (57/13 operation 2) with the fifteen birds' paths.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SampleScript.h"
#include "ScenarioChat.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kMinigameKind = 57, kMinigameChatKind = 2;

std::string MinigameBody(std::uint8_t sub, std::string_view rest)
{
	std::string b { static_cast<char>(kMinigameKind), static_cast<char>(sub) };
	return b + std::string(rest);
}

// The numbers of a line, as many as it holds; false at the first word that is not one.
bool MinigameNumbers(std::string_view text, std::vector<unsigned> &numbers)
{
	while (!text.empty()) {
		while (!text.empty() && text.front() == ' ')
			text.remove_prefix(1);
		if (text.empty()) break;
		unsigned value = 0;
		const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
		if (error != std::errc {} || (end != text.data() + text.size() && *end != ' ')) return false;
		numbers.push_back(value);
		text.remove_prefix(static_cast<std::size_t>(end - text.data()));
	}
	return true;
}

} // namespace

std::optional<std::vector<std::string>> MinigameChatAnswer(std::string_view body)
{
	const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
	// "half" turns the minigames' half-price event on.
	if (line == "half") return std::vector<std::string> { std::string { static_cast<char>(88), static_cast<char>(73), '\1' } };
	// "games" gives the player the whack-a-mole's mark flag (24/5, flag 22) and offers the
	// minigame menu (23/254).
	if (line == "games")
		return std::vector<std::string> { std::string { 24, 5, 22, 0, 1 }, std::string { 23, static_cast<char>(254) } };
	if (line.substr(0, 6) == "again ") {
		auto once = MinigameChatAnswer(std::string(body.substr(0, 2)) + "game " + std::string(line.substr(6)));
		if (once) once->push_back(once->front());
		return once;
	}
	if (line.substr(0, 5) != "game ") return std::nullopt;
	std::vector<unsigned> n;
	if (!MinigameNumbers(line.substr(5), n) || n.empty() || n.size() > 4) return std::nullopt;
	n.resize(4, 0);
	std::string rest { static_cast<char>(n[0]), static_cast<char>(n[1] & 0xFF), static_cast<char>(n[1] >> 8 & 0xFF),
		static_cast<char>(n[2]), static_cast<char>(n[3]) };
	return std::vector<std::string> { MinigameBody(1, rest) };
}

void InstallMinigameAnswers(scripted::ScriptedServer &server)
{
	server.Answer(scripted::KindSub(kMinigameKind, 1), { MinigameBody(2, "") });
	server.Respond(scripted::KindSub(kMinigameKind, 13), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3 || body[2] != 2) return {};
		std::string paths(1, '\2');
		for (int bird = 1; bird <= 15; ++bird)
			paths.push_back(static_cast<char>(bird * 10));
		return { MinigameBody(13, paths) };
	});
}

void InstallMinigameScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	// "slow end": the next game's end answers only its third result, so the results the
	// client repeats until the end can be seen.
	auto unanswered = std::make_shared<int>(0);
	server.Respond(scripted::Kind(kMinigameChatKind), [unanswered](std::string_view body) {
		if (body.substr(std::min<std::size_t>(2, body.size())) == "slow end") *unanswered = 2;
		if (auto answer = MinigameChatAnswer(body)) return *answer;
		return SampleChatEcho(body);
	});
	InstallMinigameAnswers(server);
	server.Respond(scripted::KindSub(kMinigameKind, 1), [unanswered](std::string_view) -> std::vector<std::string> {
		if (*unanswered > 0) {
			--*unanswered;
			return {};
		}
		return { MinigameBody(2, "") };
	});
}

} // namespace orvel::sample

// The "character-delete" scenario: "friends-grouped" (a server of a group), where the
// character window's deletion (35/2: slot, role password, second password) is refused
// with result 2 unless the second password is "second1"; a deletion is answered with
// 35/2 result 1 and the slot, then the character list without that slot's character.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kDeleteKind = 35, kDeleteSub = 2;
constexpr std::string_view kSecondPassword = "second1";

// The text after the length byte at `at`, or nothing past the end of the body.
std::string_view LengthText(std::string_view body, std::size_t &at)
{
	if (at >= body.size()) return {};
	const std::size_t n = static_cast<std::uint8_t>(body[at]);
	if (at + 1 + n > body.size()) return {};
	const std::string_view text = body.substr(at + 1, n);
	at += 1 + n;
	return text;
}

} // namespace

void InstallCharacterDeleteScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallFriendsGroupedScenario(server, config);
	server.Respond(scripted::KindSub(kDeleteKind, kDeleteSub), [](std::string_view body) -> std::vector<std::string> {
		const std::uint8_t slot = body.size() > 2 ? static_cast<std::uint8_t>(body[2]) : 0;
		std::size_t at = 3;
		LengthText(body, at); // the role password
		const std::string_view second = LengthText(body, at);
		const std::string result(1, static_cast<char>(second == kSecondPassword ? 1 : 2));
		std::vector<std::string> answer { SampleBody(kDeleteKind, kDeleteSub, result + static_cast<char>(slot)) };
		// The account's only character was in slot 1: the list comes back empty.
		if (second == kSecondPassword) answer.push_back(SampleBody(SampleLoginKind, 1));
		return answer;
	});
}

} // namespace orvel::sample

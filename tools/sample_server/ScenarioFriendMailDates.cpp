// "friend-mail-dates": "friends", where the chat line "bad-dates" brings friends' mails (14/1)
// dated 1e300 (Cara), NaN (Dell) and in the year 0 (Cara), and one of a morning (Dell).
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

std::string DatedFriendMail(std::uint32_t sender, double sent, std::string_view text)
{
	std::string mail { 14, 1 };
	detail::PutU32(mail, sender);
	char bytes[8];
	std::memcpy(bytes, &sent, sizeof bytes);
	mail.append(bytes, sizeof bytes);
	mail += text;
	return mail;
}

} // namespace

void InstallFriendMailDatesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallFriendsScenario(server, config);
	// The newest rule answers: "bad-dates" here, every other line as in "friends".
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) {
		if (body.substr(std::min<std::size_t>(2, body.size())) == "bad-dates")
			return std::vector<std::string> { DatedFriendMail(5, 1e300, "Far future"),
				DatedFriendMail(6, std::numeric_limits<double>::quiet_NaN(), "No day"),
				DatedFriendMail(5, -693594.5, "Year zero"), DatedFriendMail(6, 46389.0 + 8.5 / 24.0, "Morning") };
		return FriendsChatAnswer(body).value_or(std::vector<std::string> {});
	});
}

} // namespace orvel::sample

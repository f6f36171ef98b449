// The "bank-gold" scenario: the first keep-alive in the world sets the purse to 1500 and the
// bank to 800 and opens the bank gold window (29/5). A withdrawal (29/1) moves the gold
// (29/2, 26/1) but is not answered as done; the chat line "done" answers it (29/7). A
// deposit (29/2) moves the gold back (29/1, 26/2) and is answered as done (29/8).
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

std::string BankGoldAmount(std::uint8_t kind, std::uint8_t sub, std::int32_t amount)
{
	std::string body = SampleBody(kind, sub);
	detail::PutU32(body, static_cast<std::uint32_t>(amount));
	return body;
}

std::int32_t RequestedAmount(std::string_view body)
{
	std::int32_t amount = 0;
	if (body.size() >= 6) std::memcpy(&amount, body.data() + 2, sizeof amount);
	return amount;
}

} // namespace

void InstallBankGoldScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	const std::string keepAlive(1, static_cast<char>(201));
	server.Answer(scripted::Kind(201),
	    { keepAlive, BankGoldAmount(26, 4, 1500), BankGoldAmount(29, 4, 800), SampleBody(29, 5) }, 1);
	server.Respond(scripted::KindSub(29, 1), [](std::string_view body) -> std::vector<std::string> {
		const std::int32_t amount = RequestedAmount(body);
		return { BankGoldAmount(29, 2, amount), BankGoldAmount(26, 1, amount) };
	});
	server.Respond(scripted::KindSub(29, 2), [](std::string_view body) -> std::vector<std::string> {
		const std::int32_t amount = RequestedAmount(body);
		return { BankGoldAmount(29, 1, amount), BankGoldAmount(26, 2, amount), SampleBody(29, 8) };
	});
	server.Respond(scripted::Kind(2), [](std::string_view body) -> std::vector<std::string> {
		if (body.substr(std::min<std::size_t>(2, body.size())) != "done") return {};
		return { SampleBody(29, 7) };
	});
}

} // namespace orvel::sample

// "mall": after the first world entry the server pushes the mall's catalogue (75/1) of three
// categories (the straw hat, new, in the first category; five red herbs among the training
// goods; two blue herbs on the showcase), after the status scenario's attributes (5/3), and
// names the straw hat for the saved list (75/14).
// Every 34/1 is answered with the points balance (35/4), 1,000 points at first; the first
// purchase in points (75/1) is taken (75/3, the balance lowered by its price), every later
// one refused as the server is busy (75/5 reason 1). The item information window's quantity
// question (75/12) is answered with 5.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kMallKind = 75;
constexpr std::uint16_t kMallStrawHat = 1003;

struct MallOfferSample {
	std::uint16_t item;
	std::uint8_t pieces;
	std::uint16_t points;
	std::uint8_t badge, category;
	std::uint16_t offer;
};
constexpr MallOfferSample kMallCatalogue[] = {
	{ kMallStrawHat, 1, 100, 1, 1, 11 },
	{ SampleRedHerb, 5, 30, 0, 4, 12 },
	{ SampleBlueHerb, 2, 50, 0, 7, 13 },
};

void MallPut16(std::string &s, std::uint16_t v)
{
	s.push_back(static_cast<char>(v & 0xFF));
	s.push_back(static_cast<char>(v >> 8));
}

void MallPut32(std::string &s, std::int32_t v)
{
	for (int i = 0; i < 4; ++i)
		s.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

std::string MallHead(std::uint8_t kind, std::uint8_t sub) { return { static_cast<char>(kind), static_cast<char>(sub) }; }

// 75/1: the record count, then 17-byte records (item, pieces, points price, percent, badge,
// category, bonus and gold prices, offer number, stock, the buy-two mark).
std::string MallCatalogueBody()
{
	std::string b = MallHead(kMallKind, 1);
	MallPut16(b, static_cast<std::uint16_t>(std::size(kMallCatalogue)));
	for (const MallOfferSample &o : kMallCatalogue) {
		MallPut16(b, o.item);
		b.push_back(static_cast<char>(o.pieces));
		MallPut16(b, o.points);
		b.push_back(100);
		b.push_back(static_cast<char>(o.badge));
		b.push_back(static_cast<char>(o.category));
		MallPut16(b, 0);
		MallPut16(b, 0);
		MallPut16(b, o.offer);
		MallPut16(b, 0);
		b.push_back(0);
	}
	return b;
}

// 75/14: category, item, offer number, pieces.
std::string MallSavedOfferBody(const MallOfferSample &o)
{
	std::string b = MallHead(kMallKind, 14);
	b.push_back(static_cast<char>(o.category));
	MallPut16(b, o.item);
	MallPut16(b, o.offer);
	b.push_back(static_cast<char>(o.pieces));
	return b;
}

struct MallAccount {
	std::mutex lock;
	std::int32_t points = 1000;
	int entries = 0;
	int purchases = 0;
};

// The balance on every 34/1, the game page's answer and the purchases of the account.
void InstallMallShop(scripted::ScriptedServer &server, const std::shared_ptr<MallAccount> &account)
{
	server.Respond(scripted::KindSub(34, 1), [account](std::string_view) -> std::vector<std::string> {
		const std::lock_guard<std::mutex> hold(account->lock);
		std::string b = MallHead(35, 4);
		MallPut32(b, account->points);
		MallPut32(b, 0);
		return { b };
	});
	server.Respond(scripted::KindSub(kMallKind, 12), [](std::string_view) -> std::vector<std::string> {
		std::string b = MallHead(kMallKind, 12);
		MallPut32(b, 5);
		return { b };
	});
	// 75/1: the entry count, then item, category, quantity and offer number per entry.
	server.Respond(scripted::KindSub(kMallKind, 1), [account](std::string_view body) -> std::vector<std::string> {
		const std::lock_guard<std::mutex> hold(account->lock);
		if (account->purchases++ > 0 || body.size() < 9) return { MallHead(kMallKind, 5) + std::string(1, '\x01') };
		const auto byte = [&body](std::size_t i) { return static_cast<std::uint8_t>(body[i]); };
		const std::uint16_t item = static_cast<std::uint16_t>(byte(3) | byte(4) << 8);
		const std::uint8_t quantity = byte(6);
		std::int32_t spent = 0;
		std::uint8_t pieces = 0;
		for (const MallOfferSample &o : kMallCatalogue)
			if (o.item == item) spent = o.points * quantity, pieces = static_cast<std::uint8_t>(o.pieces * quantity);
		account->points -= spent;
		std::string b = MallHead(kMallKind, 3);
		MallPut32(b, account->points);
		MallPut32(b, spent);
		MallPut16(b, item);
		b.push_back(static_cast<char>(pieces));
		return { b };
	});
}

} // namespace

void InstallMallScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallMallScenarioWith(server, config, {});
}

void InstallMallScenarioWith(
    scripted::ScriptedServer &server, const SampleServerConfig &, std::vector<std::string> afterEntry)
{
	auto account = std::make_shared<MallAccount>();
	InstallKeepAlive(server);
	InstallSignIn(server, false, [account, afterEntry]() -> std::vector<std::string> {
		const std::lock_guard<std::mutex> hold(account->lock);
		// The attributes fill the status card beside the dressing model.
		std::vector<std::string> bodies { SampleBagBody(), SampleAttributesBody(), MallCatalogueBody() };
		// The saved offer is named once; a later entry finds it in the player's file.
		if (account->entries++ == 0) bodies.push_back(MallSavedOfferBody(kMallCatalogue[0]));
		bodies.insert(bodies.end(), afterEntry.begin(), afterEntry.end());
		return bodies;
	});
	InstallMallShop(server, account);
}

void InstallMallAnswers(scripted::ScriptedServer &server) { InstallMallShop(server, std::make_shared<MallAccount>()); }

std::optional<std::vector<std::string>> MallChatAnswer(std::string_view body)
{
	if (body.substr(std::min<std::size_t>(2, body.size())) != "mall") return std::nullopt;
	return std::vector<std::string> { MallCatalogueBody() };
}

} // namespace orvel::sample

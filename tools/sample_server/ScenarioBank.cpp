// The item bank's scenario.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kBankGoldKind = 26;
constexpr std::uint8_t kBankOpenKind = 29;
constexpr std::int32_t kBankStartGold = 1000;

struct BankBagItem {
	std::uint8_t slot;
	std::uint16_t id;
	std::uint8_t count;
};
constexpr BankBagItem kBankBag[] { { 2, SampleRedHerb, 5 }, { 7, SampleWoodSword, 1 }, { 15, SampleBlueHerb, 3 } };

void BankI32(std::string &s, std::int32_t v)
{
	for (int i = 0; i < 4; ++i)
		s.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i) & 0xFF));
}

std::string BankBagBody()
{
	std::string body = items_detail::Head(SampleItemKind, 5);
	for (const BankBagItem &item : kBankBag) {
		body.push_back(static_cast<char>(item.slot));
		items_detail::PutU16(body, item.id);
		body.push_back(static_cast<char>(item.count));
		body.append(29, '\0');
	}
	return body;
}

std::string BankGoldBody(std::uint8_t sub, std::int32_t amount)
{
	std::string body = items_detail::Head(kBankGoldKind, sub);
	BankI32(body, amount);
	return body;
}

// 23/18: gold lying beside the player.
std::string GroundGoldBody(std::int32_t amount)
{
	std::string body = items_detail::Head(SampleItemKind, 18);
	BankI32(body, amount);
	items_detail::PutU16(body, SamplePlayerX + 40);
	items_detail::PutU16(body, SamplePlayerY);
	return body;
}

// 30/2: one item stored in the bank (id, count, the instance fields).
std::string BankStoredBody(const BankBagItem &item)
{
	std::string body = items_detail::Head(SampleBankKind, 2);
	items_detail::PutU16(body, item.id);
	body.push_back(static_cast<char>(item.count));
	body.append(25, '\0');
	return body;
}

// 80/21: the extra store's list, more entries than its window shows at once: two Blue
// Herbs on top, then ten Wood Swords.
std::string ExtraStoreListBody()
{
	constexpr std::uint8_t kExtraStoreKind = 80;
	constexpr int kEntries = 12;
	std::string body = items_detail::Head(kExtraStoreKind, 21);
	body.push_back(static_cast<char>(kEntries));
	for (int entry = 1; entry <= kEntries; ++entry) {
		body.push_back(static_cast<char>(entry));
		items_detail::PutU16(body, entry <= 2 ? SampleBlueHerb : SampleWoodSword);
		body.push_back(1);
	}
	return body;
}

} // namespace

void InstallBankAnswers(scripted::ScriptedServer &server, bool endDeposits)
{
	// A gold drop: the gold on the ground and out of the bag, then the bank's NPC talk
	// opens the item bank with its list.
	server.Respond(scripted::KindSub(SampleItemKind, 16), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 6) return {};
		std::int32_t amount = 0;
		for (int i = 0; i < 4; ++i)
			amount |= static_cast<std::int32_t>(static_cast<std::uint8_t>(body[2 + i])) << (8 * i);
		return { GroundGoldBody(amount), BankGoldBody(2, amount), items_detail::Head(kBankOpenKind, 6),
			SampleBankBody() };
	});
	// A deposit: each named bag slot leaves the bag and lands in the bank; 30/7 ends it.
	server.Respond(scripted::KindSub(SampleBankKind, 2), [endDeposits](std::string_view body) -> std::vector<std::string> {
		std::vector<std::string> answers;
		for (std::size_t i = 2; i < body.size(); ++i) {
			const auto slot = static_cast<std::uint8_t>(body[i]);
			for (const BankBagItem &item : kBankBag) {
				if (item.slot != slot) continue;
				std::string taken = items_detail::Head(SampleItemKind, 9);
				taken.push_back(static_cast<char>(slot));
				taken.push_back(static_cast<char>(item.count));
				answers.push_back(taken);
				answers.push_back(BankStoredBody(item));
			}
		}
		if (endDeposits) answers.push_back(items_detail::Head(SampleBankKind, 7));
		return answers;
	});
}

namespace {

void InstallBank(scripted::ScriptedServer &server, bool endDeposits)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		return std::vector<std::string> { BankBagBody(), SampleServerTimeBody(), BankGoldBody(4, kBankStartGold),
			SampleAttributesBody(), SampleOnlineTimeBody(), ExtraStoreListBody() };
	});
	InstallBankAnswers(server, endDeposits);
}

} // namespace

void InstallBankScenario(scripted::ScriptedServer &server, const SampleServerConfig &) { InstallBank(server, true); }

void InstallBankHeldScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallBank(server, false);
}

} // namespace orvel::sample

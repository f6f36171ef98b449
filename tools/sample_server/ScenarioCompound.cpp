// "compound": after the world entry the bag holds an alchemy book (slot 1), a moon dust
// (slot 2) and a sun petal (slot 3). A compound request (23/14) takes both materials: the
// bag comes back with the book and an elixir in the main material's cell (23/5), and the
// result (23/13) sends the elixir flying into that cell.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "data/SampleTables.h"

namespace orvel::sample {

namespace {

std::vector<std::string> CompoundAfterEntry()
{
	return { SampleBagBody({ { 1, SampleAlchemyBook, 1 }, { 2, SampleMoonDust, 1 }, { 3, SampleSunPetal, 1 } }),
		SampleServerTimeBody() };
}

// 23/13 of one entry: the item flies into the cell.
std::string CompoundResult(std::uint16_t item, std::uint8_t cell)
{
	std::string body { static_cast<char>(SampleItemKind), 13 };
	body.push_back(static_cast<char>(item & 0xFF));
	body.push_back(static_cast<char>(item >> 8));
	body.push_back(0);
	body.push_back(static_cast<char>(cell));
	return body;
}

} // namespace

void InstallCompoundScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, CompoundAfterEntry);
	// 23/14: skill flag, count, additive flag and slot, book slot, then the main material's slot.
	server.Respond(scripted::KindSub(SampleItemKind, 14), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 9) return {};
		const auto main = static_cast<std::uint8_t>(body[7]);
		return { SampleBagBody({ { 1, SampleAlchemyBook, 1 }, { main, SampleElixir, 1 } }),
			CompoundResult(SampleElixir, main) };
	});
}

} // namespace orvel::sample

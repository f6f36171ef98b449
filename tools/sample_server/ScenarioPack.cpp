// "pack": a pack of two rows (23/136 with 11) holding a Long Bench two cells wide in its
// first cell (68/4), shown by the server (68/9); a move inside it (68/2) is only recorded.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kPackKind = 68;

std::vector<std::string> PackAfterEntry()
{
	using items_detail::PutU16;
	// The pack's 32-byte record: cell, item id, count, then the instance fields.
	std::string contents = SampleBody(kPackKind, 4, std::string(1, 1));
	PutU16(contents, SampleLongBench);
	contents += std::string(1, 1) + std::string(28, '\0');
	return { SampleBagBody(), SampleBody(SampleItemKind, 136, std::string { 11, 2 }), contents,
		SampleBody(kPackKind, 9) };
}

} // namespace

void InstallPackScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, PackAfterEntry);
	InstallItemAnswers(server);
}

} // namespace orvel::sample

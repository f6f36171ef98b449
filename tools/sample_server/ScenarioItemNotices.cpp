// "item-notices": the Pony is kept at the inn (31/6, record 1) wearing the rental hat in
// its second worn entry. The chat line "wear" makes the server say that the hat wore out
// there (23/140 with 2, place 8: Extra the inn record, Index the worn entry, no new item);
// "again" says it once more, now of an empty entry, followed by a furniture piece's notice.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kInnKind = 31, kInnRecord = 1, kHatEntry = 2;
constexpr std::uint16_t kPony = 10005;

// 31/6 with one record: the Pony, level 35, named, the hat in its second worn entry.
std::string InnRecordsBody()
{
	std::string b { static_cast<char>(kInnKind), 6, static_cast<char>(kInnRecord) };
	detail::PutU16(b, kPony);
	detail::PutU32(b, 1000);
	b.push_back(35);
	b.append(27, '\0');
	const std::string name = "Pony";
	b.push_back(static_cast<char>(name.size()));
	b += name;
	b.append(30, '\0'); // the skills
	for (std::uint8_t entry = 1; entry <= 6; ++entry)
		detail::PutU16(b, entry == kHatEntry ? SampleRentalHat : 0);
	b.append(24, '\0'); // the equipment
	b.append(9, '\0'); // potential, cage, altered look, the five bytes
	return b;
}

// 23/140 with 2: an item of a place wore out.
std::string WoreOut(std::uint8_t where, std::uint8_t index, std::uint8_t extra, std::uint16_t itemId = 0)
{
	std::string b { static_cast<char>(SampleItemKind), static_cast<char>(140), 2, static_cast<char>(where),
		static_cast<char>(index), static_cast<char>(extra) };
	detail::PutU16(b, 0);
	if (itemId != 0) detail::PutU16(b, itemId);
	return b;
}

std::vector<std::string> ItemNoticesAfterEntry() { return { SampleBagBody(), SampleServerTimeBody(), InnRecordsBody() }; }

} // namespace

void InstallItemNoticesScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, ItemNoticesAfterEntry);
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		const std::string_view line = body.substr(2);
		constexpr std::uint8_t kInnPartner = 8, kFurniture = 6;
		if (line == "wear") return { WoreOut(kInnPartner, kHatEntry, kInnRecord) };
		if (line == "again")
			return { WoreOut(kInnPartner, kHatEntry, kInnRecord), WoreOut(kFurniture, 0, 0, SampleFurnitureCrate) };
		return {};
	});
}

} // namespace orvel::sample

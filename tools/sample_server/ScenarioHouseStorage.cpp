// The storage pieces of the sample house and their answers.
#include "ScenarioHouseStorage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleScript.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "ScenarioHouseObjects.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kStorageGuard = 10001, kStorageHandCart = 2201;
constexpr std::uint16_t kStoragePlayerX = 560, kStoragePlayerY = 540;

struct StorageBagSlot {
	std::uint8_t slot;
	std::uint16_t item;
	std::uint8_t count;
};
// The put and park answers look their stacks up here. The table is constant, so a slot yields the
// same stack however often it is put away or parked.
constexpr StorageBagSlot kStorageBag[] = { { 1, SampleWoodSword, 1 }, { 2, SampleBlueHerb, 10 },
	{ 3, kStorageHandCart, 1 } };

// A slot that is not in the table gives a zeroed entry, so the answer built from it carries item 0
// and count 0 instead of failing.
StorageBagSlot StorageBagAt(std::uint8_t slot)
{
	for (const StorageBagSlot &s : kStorageBag)
		if (s.slot == slot) return s;
	return {};
}

// Reads two bytes with the low one first, so 2C 01 gives 300. A body that ends before the second
// byte reads as 0. The casts to unsigned char keep bytes from 80 up from being sign-extended into
// the result.
std::uint16_t StorageU16(std::string_view body, std::size_t at)
{
	if (body.size() < at + 2) return 0;
	return static_cast<std::uint16_t>(static_cast<unsigned char>(body[at]) | static_cast<unsigned char>(body[at + 1]) << 8);
}

std::vector<std::string> HouseStorageAfterEntry()
{
	std::vector<std::string> bodies = HouseAfterEntry(false, 1,
	    { { SampleBookcase, 34, 41 }, { SampleComputer, 30, 42 }, { SampleDoorPlate, 32, 42 }, { SampleBed, 40, 42 },
	        { SampleTeleporter, 42, 42 } });
	// The own character stands by the top wall, within reach of the storage pieces.
	SamplePlayerRecord self = SampleOwnCharacter();
	self.map = 63501;
	self.x = kStoragePlayerX;
	self.y = kStoragePlayerY;
	// This overwrites whatever body comes first, so HouseAfterEntry has to keep the own
	// character's record at the front.
	bodies.front() = PlayerRecordBody(SampleOwnRecordKind, self);
	// These stacks repeat kStorageBag and must change together with it, or a put would answer with
	// an item the bag does not show.
	bodies.push_back(SampleBagBody({ { 1, SampleWoodSword, 1 }, { 2, SampleBlueHerb, 10 }, { 3, kStorageHandCart, 1 } }));
	bodies.push_back(PartnerJoins(kStorageGuard));
	bodies.push_back(PartnerLivesBody(1, 3));
	// Entry 2 of the queue: herb tea on the oven, waiting.
	std::string list(1, '\2');
	detail::PutU16(list, SampleHerbTea);
	detail::PutU16(list, SampleOven);
	detail::PutU32(list, 0);
	list.push_back(1);
	bodies.push_back(SampleBody(64, 1, list));
	return bodies;
}

// A parking place record: the vehicle, its place, its two values.
std::string ParkPlace(std::uint16_t item, std::uint8_t place)
{
	std::string r;
	detail::PutU32(r, item);
	r.push_back(static_cast<char>(place));
	detail::PutU32(r, 100);
	detail::PutU16(r, 7);
	return r;
}

} // namespace

// The handlers added here capture nothing and remember nothing: each answer comes from the request
// and constants alone, so a take succeeds even without an earlier put.
void InstallHouseStorageScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseScenarioWith(server, config, false);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) { return HouseStorageAfterEntry(); });
	// 62/41: the bag slot's stack lies in the cupboard's slot as record 1.
	server.Respond(scripted::KindSub(62, 41), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 6) return {};
		const StorageBagSlot from = StorageBagAt(static_cast<std::uint8_t>(body[4]));
		std::string rest(body.substr(2, 2));
		rest.push_back(body[5]);
		// The record number is fixed, so a second put comes back as record 1 too, whatever slot it
		// names.
		rest.push_back(1);
		std::string item(1, '\0');
		detail::PutU16(item, from.item);
		item.push_back(static_cast<char>(from.count));
		// The item's data is padded to 50 bytes: a zero, the 16-bit item, the count, then zeros.
		item.resize(50, '\0');
		return { SampleBody(62, 41, rest + item) };
	});
	server.Respond(scripted::KindSub(62, 42), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 5) return {};
		return { SampleBody(62, 42, std::string(body.substr(2, 3)) + std::string(1, '\1')) };
	});
	// The door plate: the own text set or cleared.
	server.Respond(scripted::KindSub(62, 46), [](std::string_view body) -> std::vector<std::string> {
		std::string entry;
		detail::PutU32(entry, static_cast<std::uint32_t>(SampleOwnCharacter().id));
		// Skips the kind and sub-code. The min keeps substr from throwing on a shorter body, which
		// then counts as an empty text with length 0.
		const std::string_view text = body.substr(std::min<std::size_t>(2, body.size()));
		entry.push_back(static_cast<char>(text.size()));
		entry += text;
		return { SampleBody(62, 46, entry) };
	});
	server.Respond(scripted::KindSub(62, 45), [](std::string_view) -> std::vector<std::string> {
		std::string id;
		detail::PutU32(id, static_cast<std::uint32_t>(SampleOwnCharacter().id));
		return { SampleBody(62, 45, id) };
	});
	server.Respond(scripted::Kind(2), [](std::string_view body) -> std::vector<std::string> {
		// The whole rest of the chat line has to match; any other line gets no answer.
		if (body.substr(std::min<std::size_t>(2, body.size())) != "park") return {};
		return { SampleBody(23, 157, std::string(1, '\1')) };
	});
	// 23/92: the vehicle stands in the place asked for; the other three are empty.
	server.Respond(scripted::KindSub(SampleItemKind, 92), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 6) return {};
		const StorageBagSlot from = StorageBagAt(static_cast<std::uint8_t>(body[4]));
		std::string places;
		for (std::uint8_t p = 1; p <= 4; ++p)
			places += ParkPlace(p == static_cast<std::uint8_t>(body[5]) ? from.item : 0, p);
		std::string result(1, '\1');
		detail::PutU32(result, from.item);
		return { SampleBody(23, 153, places), SampleBody(23, 155, result) };
	});
	server.Respond(scripted::KindSub(SampleItemKind, 93), [](std::string_view body) -> std::vector<std::string> {
		// Only the low byte of the 16-bit place is kept, and a body too short to hold it frees
		// place 0.
		const auto place = static_cast<std::uint8_t>(StorageU16(body, 2));
		return { SampleBody(23, 154, ParkPlace(0, place)) };
	});
	server.Answer(scripted::KindSub(65, 12), { SampleBody(23, 158, std::string(1, '\1')) });
	// 64/2: the Guard in partner slot 1 is assigned, starts the entry and finishes it.
	server.Respond(scripted::KindSub(64, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 5) return {};
		const char entry = body[4];
		std::string partner(1, body[7]);
		partner += std::string(body.substr(8, 4));
		return { SampleBody(64, 10, partner), SampleBody(64, 2, std::string(1, entry)),
			SampleBody(64, 4, std::string(1, entry)) };
	});
}

} // namespace orvel::sample

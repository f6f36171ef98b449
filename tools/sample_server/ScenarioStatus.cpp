// The status window's scenario.
#include "ScenarioStatus.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleTables.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kStatusAttributesKind = 5;
constexpr std::uint8_t kStatusPointsKind = 8;

// The attributes the scenario keeps and sends again after an allocation.
struct StatusAttributes {
	std::uint16_t hp = 1234, maxHp = 5000, sp = 300, maxSp = 400;
	std::uint16_t str = 12, con = 11, intel = 10, wis = 9, agi = 8;
	std::uint16_t freePoints = 3;
	// The client takes the level its experience reaches: 3,300 reaches 10 (3,225) on the
	// sample curve, short of 11 (4,576).
	std::uint8_t level = 10;
	std::int32_t experience = 3300;
	std::uint8_t rank = 0;
	std::uint16_t power = 0;
	std::int32_t rankValue = 0;
};

void StatusU8(std::string &s, int v) { s.push_back(static_cast<char>(v & 0xFF)); }
void StatusU16(std::string &s, int v)
{
	StatusU8(s, v);
	StatusU8(s, v >> 8);
}
void StatusI32(std::string &s, std::int32_t v)
{
	for (int i = 0; i < 4; ++i)
		StatusU8(s, static_cast<int>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// 5/3, the local player's attribute record with its learned skills (key, grade).
std::string StatusAttributesBody(const StatusAttributes &a, const std::vector<SampleLearnedSkill> &learned = {})
{
	std::string b { static_cast<char>(kStatusAttributesKind), 3 };
	StatusU8(b, 0);
	StatusU16(b, a.hp);
	StatusU16(b, a.sp);
	for (int v : { a.str, a.con, a.intel, a.wis, a.agi })
		StatusU16(b, v);
	StatusU8(b, a.level);
	StatusI32(b, a.experience);
	StatusU16(b, a.freePoints);
	StatusU16(b, 0);
	StatusU16(b, a.maxHp);
	StatusU16(b, a.maxSp);
	for (int i = 0; i < 6; ++i)
		StatusI32(b, 20 + i);
	StatusU8(b, 0);
	StatusU8(b, a.rank);
	StatusU16(b, a.power);
	StatusU8(b, 1); // lives
	StatusI32(b, a.rankValue);
	StatusI32(b, 0); // guild
	StatusU16(b, static_cast<int>(learned.size()));
	for (const SampleLearnedSkill &skill : learned) {
		StatusU16(b, skill.key);
		StatusU8(b, skill.grade);
		StatusI32(b, 0); // experience
	}
	b.append(16, '\0');
	return b;
}

// 8/1: the player's career (attribute 31), the berserker, quietly.
std::string StatusCareerBody()
{
	std::string b { static_cast<char>(kStatusPointsKind), 1, 31, 1 };
	StatusI32(b, 7);
	StatusI32(b, 0);
	StatusU8(b, 1);
	return b;
}

// 23/5 with the scenario's bag.
std::string StatusBagBody()
{
	std::string body { static_cast<char>(SampleItemKind), 5 };
	const struct {
		std::uint8_t slot;
		std::uint16_t id;
		std::uint8_t count;
	} bag[] = { { 1, SampleRedHerb, 30 }, { 2, SampleRedHerb, 30 }, { 3, SampleWoodSword, 1 },
		{ 4, SampleBattleCharm, 1 } };
	for (const auto &item : bag) {
		StatusU8(body, item.slot);
		StatusU16(body, item.id);
		StatusU8(body, item.count);
		body.append(29, '\0');
	}
	return body;
}

// The code of each stat in 8/1 and its field.
std::uint16_t *StatusStat(StatusAttributes &a, std::uint8_t code)
{
	switch (code) {
	case 28:
		return &a.str;
	case 29:
		return &a.con;
	case 27:
		return &a.intel;
	case 33:
		return &a.wis;
	case 30:
		return &a.agi;
	default:
		return nullptr;
	}
}

// Putting on a bag item: the worn reply with that slot and no slot for what is taken off,
// which the client puts where the bag has room.
void RespondToPuttingOn(scripted::ScriptedServer &server)
{
	server.Respond(scripted::KindSub(SampleItemKind, 11), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 3) return {};
		return { std::string { static_cast<char>(SampleItemKind), 17, body[2], 0, 0 } };
	});
}

} // namespace

std::string SampleAttributesBody() { return StatusAttributesBody(StatusAttributes {}); }

std::string SampleFreshAttributesBody(std::uint16_t hp, std::uint16_t sp)
{
	StatusAttributes a;
	a.hp = a.maxHp = hp;
	a.sp = a.maxSp = sp;
	a.freePoints = 0;
	a.level = 1;
	a.experience = 0;
	return StatusAttributesBody(a);
}

std::string SampleOnlineTimeBody() { return SampleBody(25, 44, std::string(1, '\2')); }

std::string SampleAttributesBody(std::uint16_t freePoints, const std::vector<SampleLearnedSkill> &learned)
{
	StatusAttributes a;
	a.freePoints = freePoints;
	return StatusAttributesBody(a, learned);
}

void InstallStatusScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	auto attributes = std::make_shared<StatusAttributes>();
	InstallKeepAlive(server);
	InstallSignIn(server, false, [attributes] {
		// A sergeant with a charged power bar.
		*attributes = StatusAttributes {};
		attributes->rank = 5;
		attributes->rankValue = 4200;
		attributes->power = 150;
		// The free points rise from none to three by an attribute message (8/1, code 38) before
		// the record repeats them: the main bar's status button blinks.
		std::string raised { 8, 1, 38, 1 };
		StatusI32(raised, attributes->freePoints);
		StatusI32(raised, 0);
		StatusU8(raised, 1);
		// The boost levels (23/119 mode 2): DEF up at level 1, its 4-bit field 4.
		std::string boosts { static_cast<char>(SampleItemKind), 119, 2 };
		StatusI32(boosts, 1 << 12);
		StatusU8(boosts, 0);
		return std::vector<std::string> { raised, StatusBagBody(), SampleServerTimeBody(),
			StatusAttributesBody(*attributes), StatusCareerBody(), boosts };
	});
	// The chat lines "sp 70000" and "sp 500" set the SP by an attribute message (8/1, code
	// 26): past the 16-bit field and past the maximum of 400.
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		const std::string_view line = body.substr(std::min<std::size_t>(2, body.size()));
		if (line != "sp 70000" && line != "sp 500") return {};
		std::string sp { 8, 1, 26, 1 };
		StatusI32(sp, line == "sp 70000" ? 70000 : 500);
		StatusI32(sp, 0);
		StatusU8(sp, 1);
		return { sp };
	});
	// A move is carried out as asked: the same fields come back.
	server.Respond(scripted::KindSub(SampleItemKind, 10), [](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 5) return {};
		return { std::string(body.substr(0, 5)) };
	});
	RespondToPuttingOn(server);
	// An allocation: 0, a count, then code and points (32-bit) each.
	server.Respond(scripted::KindSub(kStatusPointsKind, 1), [attributes](std::string_view body) {
		const std::size_t count = body.size() > 3 ? static_cast<std::uint8_t>(body[3]) : 0;
		for (std::size_t i = 0; i < count && 4 + 5 * i + 5 <= body.size(); ++i) {
			const auto code = static_cast<std::uint8_t>(body[4 + 5 * i]);
			const auto points = static_cast<std::uint8_t>(body[5 + 5 * i]);
			std::uint16_t *stat = StatusStat(*attributes, code);
			if (stat == nullptr || points > attributes->freePoints) continue;
			*stat = static_cast<std::uint16_t>(*stat + points);
			attributes->freePoints = static_cast<std::uint16_t>(attributes->freePoints - points);
		}
		return std::vector<std::string> { StatusAttributesBody(*attributes) };
	});
}

void InstallSetEffectScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		return std::vector<std::string> { SampleBagBody({ { 1, 24206, 1 }, { 2, 10065, 1 }, { 3, 21242, 1 } }),
			SampleServerTimeBody(), StatusAttributesBody(StatusAttributes {}) };
	});
	RespondToPuttingOn(server);
}

} // namespace orvel::sample

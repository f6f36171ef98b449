// "travel": the bag holds a one-point GPS item (34006); after the entry the server records
// the harbour as point 1 (74/1) and answers the GPS teleport (74/2) with the player's own
// id. The chat line "instance" brings 85/2 code 0 (a room was made); the room list (85/1)
// holds two meadow rooms, a room's details (85/4) name its creator, the join (85/5) is
// taken (85/3 code 0, 85/5 mode 1), the start (85/7) starts the instance (85/5 mode 3) and
// the entry (85/9) moves the player into the instance map 63001 with 30 minutes left (85/9)
// and a slime to beat (85/10 mode 3); the chat line "beat" ticks the slime off and "done"
// completes the instance (85/2 code 4).
// "teleport-list": the same GPS item, and after the entry the server's teleport destination
// list (88/12) of six places; the chat line "free" opens the travel windows from the server.
// "instance-goals": the same room list and join, the joined room with five objectives and a
// boss (85/10 modes 3 and 4).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kGpsKind = 74;
constexpr std::uint8_t kRouteListKind = 88;
constexpr std::uint16_t kGpsItem = 34006;
constexpr std::uint16_t kTravelRoomMap = 63001, kSecondRoomMap = 63002;
constexpr std::uint16_t kSlime = 10003; // the sample's NPC table

std::string &U16(std::string &s, std::uint16_t v)
{
	s.push_back(static_cast<char>(v & 0xFF));
	s.push_back(static_cast<char>(v >> 8));
	return s;
}

std::string &I32(std::string &s, std::int32_t v)
{
	for (int i = 0; i < 4; ++i)
		s.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
	return s;
}

std::string &Str8(std::string &s, std::string_view text)
{
	s.push_back(static_cast<char>(text.size()));
	s.append(text);
	return s;
}

std::string Bytes(std::uint8_t kind, std::uint8_t sub, std::initializer_list<int> rest)
{
	std::string b = Head(kind, sub);
	for (const int v : rest)
		b.push_back(static_cast<char>(v));
	return b;
}

// 74/1: the harbour's cell (20, 15) recorded in slot 1.
std::string PointRecorded()
{
	std::string b = Head(kGpsKind, 1);
	U16(b, 10001);
	U16(b, 20);
	U16(b, 15);
	b.push_back(1);
	return b;
}

// 85/1: one page of two rooms.
std::string RoomList()
{
	std::string b = Bytes(kRoomKind, 1, { 1, 1, 2 });
	U16(b, kTravelRoomMap);
	Str8(b, "Echo");
	Str8(b, "Wolves first");
	b.push_back(1);
	U16(b, kSecondRoomMap);
	Str8(b, "Ally");
	Str8(b, "Slow and steady");
	b.push_back(2);
	return b;
}

// 85/4: the first room and its creator.
std::string RoomDetail()
{
	std::string b = Head(kRoomKind, 4);
	U16(b, kTravelRoomMap);
	b.push_back(1);
	Str8(b, "Echo");
	I32(b, 2);
	return b;
}

// 85/5 mode 1: in the first room, not started, two members, created by Echo.
std::string TravelInRoom()
{
	std::string b = Bytes(kRoomKind, 5, { 1, 1 });
	U16(b, kTravelRoomMap);
	b.push_back(2);
	Str8(b, "Echo");
	I32(b, 2);
	return b;
}

std::vector<std::string> Entered()
{
	std::string minutes = Bytes(kRoomKind, 9, { 1 });
	I32(minutes, 30);
	std::string goal = Bytes(kRoomKind, 10, { 3, 1, 1 });
	U16(goal, kSlime);
	return { SampleMapChangeBody(kTravelRoomMap, 400, 300), minutes, goal };
}

std::string TravelBag() { return SampleBagBody({ { 1, SampleWoodSword, 1 }, { 2, SampleRedHerb, 5 }, { 3, kGpsItem, 1 } }); }

std::vector<std::string> TravelAfterEntry() { return { TravelBag(), PointRecorded() }; }

// 88/12 as the teleport destination list: six places, so two pages; the harbour names its
// level, the third is the player's home (Big5 "住宅").
std::string DestinationList()
{
	const std::pair<std::string_view, std::uint16_t> places[] = { { "Harbour Lv10", 3 }, { "Meadow", 4 },
		{ "\xA6\xED\xA6\x76", 5 }, { "Snow Field", 6 }, { "Old Cave", 7 }, { "Tower", 8 } };
	std::string b = Head(kRouteListKind, 12);
	U16(b, static_cast<std::uint16_t>(std::size(places)));
	for (const auto &[name, id] : places) {
		Str8(b, name);
		I32(b, 0); // not read
		U16(b, id);
	}
	return b;
}

} // namespace

void InstallTeleportListScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		return std::vector<std::string> { SampleBagBody({ { 1, SampleWoodSword, 1 }, { 3, kGpsItem, 1 } }), DestinationList() };
	});
	InstallItemAnswers(server);
	// The chat line "free": the server opens the travel windows itself (104/5).
	server.Respond(scripted::Kind(kChatKind), [](std::string_view body) -> std::vector<std::string> {
		const std::string_view text = body.substr(std::min<std::size_t>(2, body.size()));
		if (text.find("free") != std::string_view::npos) return { Head(104, 5) };
		return {};
	});
}

void InstallInstanceGoalsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, TravelAfterEntry);
	InstallItemAnswers(server);
	server.Respond(scripted::Kind(kChatKind), [](std::string_view body) -> std::vector<std::string> {
		const std::string_view text = body.substr(std::min<std::size_t>(2, body.size()));
		if (text.find("instance") != std::string_view::npos) return { Bytes(kRoomKind, 2, { 0 }) };
		return {};
	});
	server.Answer(scripted::KindSub(kRoomKind, 1), { RoomList() });
	server.Answer(scripted::KindSub(kRoomKind, 4), { RoomDetail() });
	// The join is taken; the room has five objectives of three slimes each and a boss.
	std::vector<std::string> joined { Bytes(kRoomKind, 3, { 0 }), TravelInRoom() };
	for (int slot = 1; slot <= 5; ++slot) {
		std::string goal = Bytes(kRoomKind, 10, { 3, slot, 3 });
		joined.push_back(U16(goal, kSlime));
	}
	std::string boss = Bytes(kRoomKind, 10, { 4 });
	joined.push_back(U16(boss, kSlime));
	server.Answer(scripted::KindSub(kRoomKind, 5), joined);
}

void InstallTravelScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, TravelAfterEntry);
	InstallItemAnswers(server);
	std::string own = Head(kGpsKind, 2);
	I32(own, SampleOwnCharacter().id);
	server.Answer(scripted::KindSub(kGpsKind, 2), { own });
	// The chat lines: the newest rule answers first, so "beat" comes after "instance".
	std::string beaten = Bytes(kRoomKind, 10, { 1, 1, 1 });
	Str8(beaten, "Sample");
	server.Respond(scripted::Kind(kChatKind), [beaten](std::string_view body) -> std::vector<std::string> {
		const std::string_view text = body.substr(std::min<std::size_t>(2, body.size()));
		if (text.find("instance") != std::string_view::npos) return { Bytes(kRoomKind, 2, { 0 }) };
		if (text.find("beat") != std::string_view::npos) return { beaten };
		// "done": the instance is complete and its room clears in ten minutes (85/2 code 4).
		if (text.find("done") != std::string_view::npos) return { Bytes(kRoomKind, 2, { 4 }) };
		return {};
	});
	server.Answer(scripted::KindSub(kRoomKind, 1), { RoomList() });
	server.Answer(scripted::KindSub(kRoomKind, 4), { RoomDetail() });
	server.Answer(scripted::KindSub(kRoomKind, 5), { Bytes(kRoomKind, 3, { 0 }), TravelInRoom() });
	server.Answer(scripted::KindSub(kRoomKind, 7), { Bytes(kRoomKind, 5, { 3 }) });
	server.Answer(scripted::KindSub(kRoomKind, 9), Entered());
}

// "travel-point-once": the GPS item in the bag at every entry, the recorded point (74/1) with
// the first entry only.
void InstallTravelPointOnceScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	auto entries = std::make_shared<int>(0);
	InstallSignIn(server, false, [entries] {
		if ((*entries)++ == 0) return TravelAfterEntry();
		return std::vector<std::string> { TravelBag() };
	});
	InstallItemAnswers(server);
}

} // namespace orvel::sample

// The route seeds: the live route table read through a dispatcher the client's start-up
// fills, and bodies built for each of its pairs.
#include "RouteSeeds.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

#include "net/NoticeBox.h"
#include "net/RecvFixture.h"
#include "net/ReceiveRegistry.h"
#include "sample_server/SamplePlayers.h"
#include "support/ByteString.h"
#include "shell/ReceiveRoutes.h"
#include "wiring/Startup.h"

namespace orvel::fuzz {
namespace {

struct Layout {
	int kind;
	int sub;
	const char *fields;
};

constexpr Layout kLayouts[] = {
#include "RouteLayouts.inc"
};

// Values the handlers look up: the sample's own character (1) and the duel's rival (2), the
// sample sword, the harbour map.
constexpr std::int32_t kOwnId = 1;
constexpr std::int32_t kOtherId = 2;
constexpr std::uint16_t kItem = sample::SampleSwordItem;
constexpr std::uint16_t kMap = sample::SampleWorldMap;
// Long enough for the fixed lengths most handlers check; the lists of long records get
// whole ones from kRecordLists.
constexpr std::size_t kZeroBlock = 96;
constexpr std::size_t kValueBlock = 64;
// Pairs of a world seed: a few of one kind, so the seed count stays in the hundreds.
constexpr std::size_t kPairsPerSeed = 6;
constexpr RouteKey kServerMove { 103, 1 };

// Kinds whose bodies may take the client out of the world (the disconnect notice, the
// sign-in answers, the server move): one pair per seed, so the rest of a seed still runs.
bool LeavesWorld(int kind) { return kind == 0 || kind == 1 || kind == 46 || kind == 63; }

// The lists of fixed records a handler reads only whole: the fields before the count, the
// count's width (b, w, or 0 for records to the end of the body), the record's length and
// its leading fields (zeros after them).
struct RecordList {
	int kind;
	int sub;
	const char *head;
	char count;
	std::size_t recordBytes;
	const char *record;
};

constexpr RecordList kRecordLists[] = {
	{ 39, 32, "", 0, 293, "ib" }, // guild emblems: id, version, the emblem's 288 bytes
	{ 39, 35, "", 0, 293, "ib" },
	{ 36, 9, "bb", 'w', 72, "" }, // a rank list: server, mode, then its entries
	{ 39, 68, "", 'b', 49, "i" }, // the guild tab's battle entries
};

// Kinds the battle owns: the battle (11), its attacks, fighters, turns and states (50 to 53),
// the special floor's things with the battle clock (81), the battle dialogue (86); and kind
// 5, whose after-hook refills the battle skill window.
bool BattleKind(int kind) { return kind == 5 || kind == 11 || (kind >= 50 && kind <= 53) || kind == 81 || kind == 86; }

std::string Head(const RouteKey &key)
{
	std::string b(1, static_cast<char>(key.first));
	if (key.second >= 0) b.push_back(static_cast<char>(key.second));
	return b;
}

std::string Padded(std::string b, std::size_t length)
{
	if (b.size() < length) b.resize(length, '\0');
	return b;
}

// A layout's fields at plausible values.
void PutFields(std::string &b, std::string_view fields)
{
	bool firstId = true;
	for (const char field : fields) {
		switch (field) {
		case 'b': b.push_back('\1'); break;
		case 'w': b += test::Le16(kItem); break;
		case 'i':
			b += test::Le32(static_cast<std::uint32_t>(firstId ? kOwnId : kOtherId));
			firstId = false;
			break;
		case 'd': {
			const double one = 1.0;
			char bytes[sizeof one];
			std::memcpy(bytes, &one, sizeof one);
			b.append(bytes, sizeof one);
			break;
		}
		case 's':
			b.push_back('\3');
			b += "Ann";
			break;
		case 't': b += "Ann"; break;
		default: break;
		}
	}
}

std::string LayoutBody(const RouteKey &key, std::string_view fields)
{
	std::string b = Head(key);
	PutFields(b, fields);
	return b;
}

// A list's bodies with one and with two whole records.
std::vector<std::string> RecordListBodies(const RecordList &list)
{
	std::vector<std::string> bodies;
	for (int count = 1; count <= 2; ++count) {
		std::string b = Head({ list.kind, list.sub });
		PutFields(b, list.head);
		if (list.count == 'b') b.push_back(static_cast<char>(count));
		if (list.count == 'w') b += test::Le16(static_cast<std::uint16_t>(count));
		for (int n = 0; n < count; ++n) {
			std::string record;
			PutFields(record, list.record);
			b += Padded(std::move(record), list.recordBytes);
		}
		bodies.push_back(std::move(b));
	}
	return bodies;
}

// The fields most handlers begin with, at the sample's values: an id, an item, two small
// numbers, another id, a map; zeros after them.
std::string ValueBlock(const RouteKey &key)
{
	std::string b = Head(key);
	b += test::Le32(static_cast<std::uint32_t>(kOwnId));
	b += test::Le16(kItem);
	b.push_back('\1');
	b.push_back('\1');
	b += test::Le32(static_cast<std::uint32_t>(kOtherId));
	b += test::Le16(kMap);
	return Padded(std::move(b), kValueBlock);
}

// The bodies of the kinds without a sub-code the sample has whole: another player's
// record, the own character onto the harbour, the own record.
std::vector<std::string> WholeRecordBodies(int kind)
{
	if (kind == 3 || kind == 4) {
		sample::SamplePlayerRecord other;
		other.id = kind == 4 ? 7 : kOwnId;
		other.name = kind == 4 ? "Rook" : "Sample";
		other.x = 420;
		return { sample::PlayerRecordBody(static_cast<std::uint8_t>(kind), other) };
	}
	if (kind == 12) return { sample::SampleMapChangeBody(kMap, 420, 300) };
	return {};
}

// The numbered rows of the catalogue of received messages, by kind.
std::map<int, std::set<int>> CatalogueSubs()
{
	std::map<int, std::set<int>> out;
	std::ifstream in(ROUTE_CATALOGUE_FILE);
	for (std::string line; std::getline(in, line);) {
		if (line.empty() || line[0] == '#' || line.rfind("ignored", 0) == 0) continue;
		std::istringstream fields(line);
		std::string kind, sub;
		if (!std::getline(fields, kind, '\t') || !std::getline(fields, sub, '\t')) continue;
		if (kind.empty() || sub.empty() || kind.find_first_not_of("0123456789") != std::string::npos
		    || sub.find_first_not_of("0123456789") != std::string::npos)
			continue;
		out[std::stoi(kind)].insert(std::stoi(sub));
	}
	return out;
}

class NoNotices final : public net::NoticeBox {
public:
	void ShowText(std::string_view, int) override { }
};

bool Acts(const net::ReceiveRegistry::Slot *slot)
{
	return slot != nullptr && (slot->handler || !slot->before.empty() || !slot->after.empty());
}

} // namespace

struct StartupRoutes::Parts {
	net::testing::FakeConnectionState state;
	NoNotices notices;
	net::ReceiveDispatcher dispatcher;
};

StartupRoutes::StartupRoutes()
    : parts_(std::make_unique<Parts>())
{
	RegisterReceiveRoutes(parts_->dispatcher, { .state = parts_->state, .notice = parts_->notices, .serverInfo = {} });
	wiring::Startup().RegisterRoutes(parts_->dispatcher);
}

StartupRoutes::~StartupRoutes() = default;

bool StartupRoutes::WholeActs(int kind) const
{
	return Acts(&parts_->dispatcher.Registry().KindSlot(static_cast<std::uint8_t>(kind)));
}

bool StartupRoutes::SubActs(int kind, int sub) const
{
	return Acts(parts_->dispatcher.Registry().SubSlot(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(sub)));
}

std::vector<SelectorCase> StartupRoutes::SelectorCases() const
{
	std::vector<SelectorCase> out;
	for (int kind = 0; kind <= net::kLastRecvKind; ++kind) {
		if (!net::KindHasSubCode(static_cast<std::uint8_t>(kind))) continue;
		for (int sub = 0; sub <= 255; ++sub) {
			const auto cases = parts_->dispatcher.Registry().ByteCasesOf(
			    static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(sub));
			for (const std::uint8_t value : cases.values)
				out.push_back({ { kind, sub }, cases.offset, value });
		}
	}
	return out;
}

std::set<RouteKey> InstalledRouteKeys()
{
	const StartupRoutes routes;

	std::map<int, std::set<int>> named = CatalogueSubs();
	for (const Layout &layout : kLayouts)
		named[layout.kind].insert(layout.sub);

	std::set<RouteKey> keys;
	for (int kind = 0; kind <= net::kLastRecvKind; ++kind) {
		const bool whole = routes.WholeActs(kind);
		if (!net::KindHasSubCode(static_cast<std::uint8_t>(kind))) {
			if (whole) keys.emplace(kind, -1);
			continue;
		}
		const auto own = [&](int sub) { return routes.SubActs(kind, sub); };
		for (int sub = 0; sub <= 255; ++sub)
			if (own(sub)) keys.emplace(kind, sub);
		if (!whole) continue;
		// The whole kind's handler gets the sub-codes without a handler of their own.
		int representatives = 0;
		for (const int sub : named[kind])
			if (!own(sub)) keys.emplace(kind, sub), ++representatives;
		for (int sub = 0; sub <= 255 && representatives < 3; ++sub)
			if (!own(sub) && keys.emplace(kind, sub).second) ++representatives;
	}
	return keys;
}

// With the battle's kinds, the world pairs with a battle path of their own: the partner
// kind (19, the next fighter's command), the NPC states (22/4), the emote (32/1) and the
// broken equipment and robot part (23/35, 23/212, which mark the fighter broken).
bool BattleRoute(const RouteKey &key)
{
	return BattleKind(key.first) || key.first == 19 || key == RouteKey { 22, 4 } || key == RouteKey { 32, 1 }
	    || key == RouteKey { 23, 35 } || key == RouteKey { 23, 212 };
}

RouteKey BodyRoute(const std::string &body)
{
	if (body.empty()) return { -1, -1 };
	const auto kind = static_cast<std::uint8_t>(body[0]);
	if (!net::KindHasSubCode(kind)) return { kind, -1 };
	return { kind, body.size() > 1 ? static_cast<std::uint8_t>(body[1]) : -1 };
}

std::vector<RouteSeed> RouteSeeds(const std::vector<std::string> &known)
{
	std::map<RouteKey, const std::string *> sent;
	for (const std::string &body : known)
		sent.emplace(BodyRoute(body), &body);
	std::map<RouteKey, std::string_view> layouts;
	for (const Layout &layout : kLayouts)
		layouts.emplace(RouteKey { layout.kind, layout.sub }, layout.fields);
	std::map<RouteKey, const RecordList *> lists;
	for (const RecordList &list : kRecordLists)
		lists.emplace(RouteKey { list.kind, list.sub }, &list);
	// A body of each case of a shared pair: the value block with the case's selector.
	std::map<RouteKey, std::vector<std::string>> caseBodies;
	for (const SelectorCase &c : StartupRoutes().SelectorCases()) {
		std::string b = ValueBlock(c.key);
		if (c.offset < b.size()) b[c.offset] = static_cast<char>(c.value);
		caseBodies[c.key].push_back(std::move(b));
	}

	const auto bodiesOf = [&](const RouteKey &key) {
		// The server move with way 0 only: ways 1 and 2 leave for another server, as the
		// home return does.
		if (key == kServerMove) return std::vector<std::string> { Padded(Head(key), kZeroBlock) };
		std::vector<std::string> bodies = WholeRecordBodies(key.second < 0 ? key.first : -1);
		if (const auto it = sent.find(key); it != sent.end() && it->second->size() <= 0xFFFF)
			bodies.push_back(*it->second);
		if (const auto it = layouts.find(key); it != layouts.end()) bodies.push_back(LayoutBody(key, it->second));
		if (const auto it = lists.find(key); it != lists.end())
			for (std::string &body : RecordListBodies(*it->second))
				bodies.push_back(std::move(body));
		if (const auto it = caseBodies.find(key); it != caseBodies.end())
			bodies.insert(bodies.end(), it->second.begin(), it->second.end());
		bodies.push_back(ValueBlock(key));
		bodies.push_back(Padded(Head(key), kZeroBlock));
		// A second value of the selector byte some pairs share between subsystems.
		bodies.push_back(Padded(Head(key) + '\2', kValueBlock));
		return bodies;
	};

	std::vector<RouteSeed> seeds;
	const auto name = [](const RouteKey &key, const char *prefix) {
		char text[32];
		std::snprintf(text, sizeof text, "%s-%03d-%s%d", prefix, key.first, key.second < 0 ? "x" : "", std::max(key.second, 0));
		return std::string(text);
	};
	RouteSeed open;
	std::size_t pairs = 0;
	const auto close = [&] {
		if (!open.bodies.empty()) seeds.push_back(std::move(open));
		open = {};
		pairs = 0;
	};
	for (const RouteKey &key : InstalledRouteKeys()) {
		if (std::find(std::begin(kUnseededRoutes), std::end(kUnseededRoutes), key) != std::end(kUnseededRoutes)) continue;
		std::vector<std::string> bodies = bodiesOf(key);
		// Each battle pair alone: a body that ends the battle leaves the battle target's
		// fixture and cuts the input there.
		if (BattleRoute(key)) {
			seeds.push_back({ name(key, "route"), std::move(bodies), true });
			continue;
		}
		const bool alone = LeavesWorld(key.first);
		if (!open.bodies.empty()
		    && (alone || pairs == kPairsPerSeed || BodyRoute(open.bodies.back()).first != key.first
		        || open.bodies.size() + bodies.size() > kRouteSeedBodies))
			close();
		if (open.bodies.empty()) open.name = name(key, "route");
		for (std::string &body : bodies)
			open.bodies.push_back(std::move(body));
		++pairs;
		if (alone) close();
	}
	close();
	return seeds;
}

} // namespace orvel::fuzz

// The catalogue of received messages against the running client's route table: every kind
// and sub-code the server sends has a handler or a hook the client installs at start-up, or
// is one of the few rows left alone on purpose, each with its reason. A route that goes, or
// a catalogue row that gains no route, fails here.
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "net/NoticeBox.h"
#include "net/RecvFixture.h"
#include "shell/ReceiveRoutes.h"
#include "wiring/Startup.h"

namespace orvel {
namespace {

// A catalogue row: the sub-code is a number, "-" (a handler of the whole kind) or "other"
// (the sub-codes without a handler of their own).
struct CatalogueRow {
	int line = 0;
	int kind = 0;
	std::string sub;
	std::string meaning;
};

struct Catalogue {
	std::vector<CatalogueRow> rows;
	std::map<std::pair<int, std::string>, std::string> ignored; // (kind, sub) -> reason
	std::vector<std::string> faults;
};

std::vector<std::string> SplitTabs(const std::string &line)
{
	std::vector<std::string> out;
	std::string field;
	std::istringstream in(line);
	while (std::getline(in, field, '\t'))
		out.push_back(field);
	return out;
}

bool ValidSub(const std::string &sub)
{
	if (sub == "-" || sub == "other") return true;
	if (sub.empty() || sub.size() > 3 || sub.find_first_not_of("0123456789") != std::string::npos) return false;
	return std::stoi(sub) <= 255;
}

bool ValidKind(const std::string &kind)
{
	return !kind.empty() && kind.size() <= 3 && kind.find_first_not_of("0123456789") == std::string::npos
	    && std::stoi(kind) <= 255;
}

// Rows are "KIND<tab>SUB<tab>MEANING"; a row left alone is "ignored<tab>KIND<tab>SUB<tab>REASON".
Catalogue ReadCatalogue(const std::string &path)
{
	Catalogue c;
	std::ifstream in(path);
	if (!in) {
		c.faults.push_back("cannot read " + path);
		return c;
	}
	std::string line;
	for (int number = 1; std::getline(in, line); ++number) {
		if (line.empty() || line[0] == '#') continue;
		std::vector<std::string> f = SplitTabs(line);
		const bool ignoredRow = !f.empty() && f[0] == "ignored";
		if (ignoredRow) f.erase(f.begin());
		if (f.size() != 3 || !ValidKind(f[0]) || !ValidSub(f[1]) || f[2].empty()) {
			c.faults.push_back("line " + std::to_string(number) + " is no row: " + line);
			continue;
		}
		const std::pair<int, std::string> key { std::stoi(f[0]), f[1] };
		if (ignoredRow) {
			if (!c.ignored.emplace(key, f[2]).second) c.faults.push_back("ignored twice: " + line);
		} else {
			c.rows.push_back({ number, key.first, key.second, f[2] });
		}
	}
	return c;
}

std::string RowName(int kind, const std::string &sub) { return std::to_string(kind) + "/" + sub; }

class QuietNotices final : public net::NoticeBox {
public:
	void ShowText(std::string_view, int) override { }
};

class RouteCatalogueTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		RegisterReceiveRoutes(dispatcher, { .state = state, .notice = notices, .serverInfo = {} });
		wiring::Startup().RegisterRoutes(dispatcher);
		catalogue = ReadCatalogue(ROUTE_CATALOGUE_FILE);
	}
	static bool Acts(const net::ReceiveRegistry::Slot *slot)
	{
		return slot != nullptr && (slot->handler || !slot->before.empty() || !slot->after.empty());
	}
	bool WholeKindActs(int kind) { return Acts(&Registry().KindSlot(static_cast<std::uint8_t>(kind))); }
	bool SubActs(int kind, int sub)
	{
		return Acts(Registry().SubSlot(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(sub)));
	}
	// Whether the client does anything with a row's bodies.
	bool Routed(const CatalogueRow &row)
	{
		if (row.sub == "-" || row.sub == "other") return WholeKindActs(row.kind);
		return SubActs(row.kind, std::stoi(row.sub)) || (WholeKindsRow(row.kind) && WholeKindActs(row.kind));
	}
	// A kind whose catalogue gives a handler to all its sub-codes, or to the rest of them.
	bool WholeKindsRow(int kind) const
	{
		for (const CatalogueRow &row : catalogue.rows)
			if (row.kind == kind && (row.sub == "-" || row.sub == "other")) return true;
		return false;
	}
	net::ReceiveRegistry &Registry() { return dispatcher.Registry(); }

	net::testing::FakeConnectionState state;
	QuietNotices notices;
	net::ReceiveDispatcher dispatcher;
	Catalogue catalogue;
};

TEST_F(RouteCatalogueTest, TheCatalogueReadsWhole)
{
	EXPECT_EQ(catalogue.faults, std::vector<std::string> {});
	EXPECT_GT(catalogue.rows.size(), 1000u);
	std::set<std::pair<int, std::string>> seen;
	for (const CatalogueRow &row : catalogue.rows)
		EXPECT_TRUE(seen.emplace(row.kind, row.sub).second) << "line " << row.line << ": " << RowName(row.kind, row.sub) << " twice";
	for (const auto &[key, reason] : catalogue.ignored)
		EXPECT_TRUE(seen.count(key) != 0) << RowName(key.first, key.second) << " is ignored but no row of the catalogue";
}

TEST_F(RouteCatalogueTest, EveryRowIsRoutedOrIgnoredWithItsReason)
{
	for (const CatalogueRow &row : catalogue.rows) {
		const bool routed = Routed(row);
		const bool ignored = catalogue.ignored.count({ row.kind, row.sub }) != 0;
		EXPECT_TRUE(routed || ignored) << "line " << row.line << ": " << RowName(row.kind, row.sub) << " (" << row.meaning
		                               << ") has no route";
		// An ignored row that gained a route leaves the list, so the list stays true.
		EXPECT_FALSE(routed && ignored) << RowName(row.kind, row.sub) << " is routed now: it is no longer ignored";
	}
}

// Every route the client installs is a row of the catalogue, so it stays the one list.
TEST_F(RouteCatalogueTest, EveryRouteIsARowOfTheCatalogue)
{
	std::set<std::pair<int, std::string>> rows;
	for (const CatalogueRow &row : catalogue.rows)
		rows.emplace(row.kind, row.sub);
	for (int kind = 0; kind <= 255; ++kind) {
		if (WholeKindActs(kind))
			EXPECT_TRUE(rows.count({ kind, "-" }) != 0 || rows.count({ kind, "other" }) != 0)
			    << "the whole kind " << kind << " is routed but no row of the catalogue";
		if (!Registry().HasSubSlots(static_cast<std::uint8_t>(kind))) continue;
		for (int sub = 0; sub <= 255; ++sub)
			if (SubActs(kind, sub))
				EXPECT_TRUE(rows.count({ kind, std::to_string(sub) }) != 0)
				    << RowName(kind, std::to_string(sub)) << " is routed but no row of the catalogue";
	}
}

} // namespace
} // namespace orvel

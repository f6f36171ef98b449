// The server status stream: 3-byte records split anywhere across reads, the table they
// fill and the refresh of the shown group's rows.
#include "shell/StatusConnection.h"

#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "login/Jarvo_SelectServer.h"
#include "scripted_server/ScriptedServer.h"
#include "support/ByteString.h"

namespace orvel {
namespace {

using test::Hex;

// The server window's rows: group 1 lists two servers, group 2 (shown) three.
std::vector<std::pair<int, std::uint8_t>> ShownRows(const login::TJarvo_SelectServer &window)
{
	std::vector<std::pair<int, std::uint8_t>> rows;
	for (std::size_t i = 0; i < window.Status.size(); ++i)
		rows.emplace_back(static_cast<int>(i) + 1, window.Status[i]);
	return rows;
}

class StatusTest : public ::testing::Test {
protected:
	StatusTest()
	{
		StatusConnection::ClearTables();
		// Group 2's three rows are list rows 2, 3 and 4 and show servers 7, 1000 and 9999.
		ServerRowMap[2] = 7;
		ServerRowMap[3] = 1000;
		ServerRowMap[4] = 9999;
		window.Ini.groups.resize(2);
		window.Ini.groups[0].names = { "a", "b" };
		window.Ini.groups[1].names = { "c", "d", "e" };
		window.Status.assign(3, 0);
		window.ChosenGroup = 2;
	}
	login::TJarvo_SelectServer window;
	StatusConnection status;
};

TEST_F(StatusTest, RecordsSplitAcrossReadsAreStoredWhole)
{
	// Servers 7 (state 3), 1000 (state 4), then 9999 (state 2) cut after 1 byte.
	status.ClientSocket3Read(Hex("07 00 03 E8 03 04 0F"));
	EXPECT_EQ(ServerStateTable[7], 3);
	EXPECT_EQ(ServerStateTable[1000], 4);
	EXPECT_EQ(status.StatusPending, Hex("0F"));
	status.ClientSocket3Read(Hex("27 02"));
	EXPECT_EQ(ServerStateTable[9999], 2);
	EXPECT_TRUE(status.StatusPending.empty());
	EXPECT_EQ(ShownRows(window), (std::vector<std::pair<int, std::uint8_t>> { { 1, 3 }, { 2, 4 }, { 3, 2 } }));
}

TEST_F(StatusTest, ServerNumbersPastTheTableAreConsumedAndIgnored)
{
	status.ClientSocket3Read(Hex("10 27 05 08 00 01")); // 10000, then server 8
	EXPECT_EQ(ServerStateTable[8], 1);
	EXPECT_TRUE(status.StatusPending.empty());
	for (std::size_t i = 0; i < ServerStateTable.size(); ++i) {
		if (i != 8) {
			ASSERT_EQ(ServerStateTable[i], 0) << i;
		}
	}
}

TEST_F(StatusTest, NoShownGroupRefreshesNothing)
{
	window.ChosenGroup = 0;
	status.ClientSocket3Read(Hex("07 00 03"));
	EXPECT_EQ(ShownRows(window), (std::vector<std::pair<int, std::uint8_t>> { { 1, 0 }, { 2, 0 }, { 3, 0 } }));
	EXPECT_EQ(ServerStateTable[7], 3);
}

TEST_F(StatusTest, StreamFromAServerInPieces)
{
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	server.SetWriteChunk(2); // every write in pieces of at most two bytes
	status.Socket().Open("127.0.0.1", server.Port());
	ASSERT_TRUE(test::PumpUntil([&] { status.Socket().Poll(); }, [&] { return server.ClientConnected(); }));
	server.SendWire(Hex("07 00 01 E8 03 02 0F 27 04"));
	ASSERT_TRUE(test::PumpUntil([&] { status.Socket().Poll(); }, [&] { return ServerStateTable[9999] == 4; }));
	EXPECT_EQ(ServerStateTable[7], 1);
	EXPECT_EQ(ServerStateTable[1000], 2);
	EXPECT_TRUE(status.StatusPending.empty());
}

TEST(LocalAddressTest, AddressIsDottedOrEmpty)
{
	const std::string ip = GetIP();
	if (!ip.empty()) {
		EXPECT_EQ(std::count(ip.begin(), ip.end(), '.'), 3) << ip;
	}
}

} // namespace
} // namespace orvel

// The protocol object's receive entry and map-change step: bodies reach the
// registered handlers through TFConnect, and the map change runs every registered
// reset before it reports the scene to the server.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

class ProtocolObjectReceive : public testing::SendTest { };

TEST_F(ProtocolObjectReceive, ReceiveMessageRoutesThroughTheRegistry)
{
	std::vector<int> seen;
	connect.Receiver().Registry().Register(2, 2, [&seen](BodyReader &body) { seen.push_back(body.ReadI32()); });
	const std::string rest = Hex("02 2A 00 00 00") + "hi";
	EXPECT_EQ(connect.ReceiveMessage(2, rest), DispatchResult::Handled);
	EXPECT_EQ(connect.ReceiveMessage(2, Hex("03")), DispatchResult::Unhandled);
	EXPECT_EQ(seen, std::vector<int> { 42 });
}

TEST_F(ProtocolObjectReceive, MapChangeRunsTheResetsBeforeReportingTheScene)
{
	std::vector<std::size_t> sentWhenRun;
	connect.Receiver().AddMapChangeStep([&] { sentWhenRun.push_back(sink.bodies.size()); });
	connect.Receiver().AddMapChangeStep([&] { sentWhenRun.push_back(sink.bodies.size()); });
	connect.AfterMapChange();
	EXPECT_EQ(sentWhenRun, (std::vector<std::size_t> { 0, 0 }));
	ASSERT_FALSE(sink.bodies.empty());
	EXPECT_EQ(test::ToHex(sink.bodies.back()), "0C 01"); // the scene is set up: last
}

} // namespace
} // namespace orvel::net

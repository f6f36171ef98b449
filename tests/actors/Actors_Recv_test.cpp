// The characters' received messages: 1/32, 6/2, 88/73 and the scene-ready hook of kind 5.
#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Actors_Recv.h"
#include "actors/Fivra_RidePet.h"
#include "actors/ActionEventFlags.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"

namespace orvel::test {
namespace {

// Feeds message bodies to a dispatcher that has the characters' routes registered, then checks the
// flags, player fields and chat lines they change. SetUp registers the routes after the base has
// made the world and the player, and TearDown clears the global pointers before the base frees its
// objects.
class ActorRoutesTest : public ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		RegisterActorRoutes(receiver.Registry());
		SpecActionSet = &flags;
	}
	void TearDown() override
	{
		SpecActionSet = nullptr;
		// The reload test points this at a table local to its body, so it must not stay set for
		// later tests.
		RidePetTable = nullptr;
		ActorsTest::TearDown();
	}
	net::DispatchResult Receive(std::uint8_t kind, std::string body) { return receiver.ReceiveMessage(kind, body); }

	net::ReceiveDispatcher receiver;
	TSpecActionSet flags;
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
};

TEST_F(ActorRoutesTest, HalfPriceGamesFlag)
{
	struct Step {
		char state;
		std::uint8_t flag;
		std::size_t chatLines;
	};
	// A repeated state adds a chat line though the flag stays the same; state 7 changes neither.
	const Step steps[] = { { 1, 1, 1 }, { 1, 1, 2 }, { 2, 0, 3 }, { 2, 0, 4 }, { 7, 0, 4 } };
	for (const Step &s : steps) {
		Receive(88, std::string { 73, s.state });
		EXPECT_EQ(flags.Flags[2], s.flag) << int(s.state);
		EXPECT_EQ(world.chat.size(), s.chatLines) << int(s.state);
	}
	EXPECT_EQ(world.chat[0], HalfPriceGamesOnText);
	EXPECT_EQ(world.chat[2], HalfPriceGamesOffText);
	// A body cut short changes nothing.
	Receive(88, std::string { 73 });
	EXPECT_EQ(flags.Flags[2], 0);
}

TEST_F(ActorRoutesTest, StopWalkingAndReload)
{
	Receive(6, std::string { 2, 9 });
	EXPECT_EQ(Player->StopCode, 9);
	Fivra_TRidePet table;
	RidePetTable = &table;
	EXPECT_TRUE(table.Adjusts().empty());
	// Written after the empty check, so the entries below can only come from the 1/32 message.
	dir.Write("Data/AdjustRidePetPos.txt", "npccount=1\nnpcpic=3000\n");
	Receive(1, std::string { 32 });
	// One counted entry gives size 2, with its record at index 1.
	ASSERT_EQ(table.Adjusts().size(), 2u);
	EXPECT_EQ(table.Adjusts()[1].Picture, 3000);
}

TEST_F(ActorRoutesTest, SceneReadyOnKindFive)
{
	EXPECT_EQ(HumManage->SceneReady, 0);
	Receive(5, std::string { 99 });
	EXPECT_EQ(HumManage->SceneReady, 1);
}

} // namespace
} // namespace orvel::test

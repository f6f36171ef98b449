// The local player's timed effects on the fake clock: the teleport cast sending its
// request after phase one, a scene change in phase one going on without a request, the
// navigation cast's request kinds, the smoke extended per use, and the burst's lights.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WalkingTestKit.h"
#include "net/Kestu_Connect_Send_Tools.h"
#include "world/Kestu_Light.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel::test {
namespace {

// The tools family with the player's transport item matching the window's kind.
class CastToolsState final : public net::ToolsSendState {
public:
	std::int32_t GmTarget() override { return 0; }
	std::int32_t PlayerId() override { return 0; }
	std::int32_t GmRecordIndex() override { return 0; }
	net::GmRecord GmRecordAt(std::int32_t) override { return {}; }
	std::string MonitorText() override { return {}; }
	std::string DebugMenuText() override { return {}; }
	std::string BuildingTestText() override { return {}; }
	std::int32_t TransportItemNo() override { return 48013; }
	std::uint8_t RequiredTransportKind() override { return 1; }
	std::uint8_t PlayerRequestByte() override { return 0; }
	std::string PartyText() override { return {}; }
	std::string PartyOrderText() override { return {}; }
	std::string ReviewText() override { return {}; }
	std::string SummonText() override { return {}; }
};

class CastingTest : public WalkingTest {
protected:
	void SetUp() override
	{
		WalkingTest::SetUp();
		connect.Sources().tools = &tools;
	}
	// Steps the player's effects every 30 ms up to the time since the cast began.
	void RunTo(std::uint32_t sinceStart)
	{
		while (clock.TickCount() < 1000 + sinceStart) {
			clock.Advance(30);
			Player->StepOwnEffects();
		}
	}
	int SentCount(const std::string &what) const
	{
		const std::vector<std::string> sent = Sent();
		return static_cast<int>(std::count(sent.begin(), sent.end(), what));
	}
	CastToolsState tools;
};

TEST_F(CastingTest, ATeleportSendsItsRequestOnceAfterPhaseOne)
{
	Player->StartTransmitEffect();
	EXPECT_EQ(Player->Teleport.Light->PicName, "S10108");
	RunTo(1400);
	EXPECT_EQ(SentCount("69/12"), 0);
	RunTo(1530);
	EXPECT_EQ(SentCount("69/12"), 1);
	EXPECT_EQ(walking.TeleportPhaseTwo(), 1);
	EXPECT_EQ(Player->Teleport.Light->PicName, "S10123");
	RunTo(5950);
	EXPECT_EQ(Player->Teleport.Running, 1);
	EXPECT_EQ(Player->Teleport.Casting, 0); // past 4,800 ms
	RunTo(6030);
	EXPECT_EQ(Player->Teleport.Running, 0);
	EXPECT_EQ(walking.TeleportPhaseTwo(), 0);
	EXPECT_EQ(SentCount("69/12"), 1);
}

TEST_F(CastingTest, ASceneChangeInPhaseOneGoesOnInPhaseTwoWithoutARequest)
{
	Player->StartTransmitEffect();
	RunTo(1000); // casting from 900 ms on
	Receive(12, std::string());
	EXPECT_EQ(walking.TeleportPhaseTwo(), 1);
	RunTo(6030);
	EXPECT_EQ(SentCount("69/12"), 0);
	EXPECT_EQ(Player->Teleport.Running, 0);
}

TEST_F(CastingTest, ACastEndedTooEarlyIsNotContinuedByTheSceneChange)
{
	Player->StartTransmitEffect();
	RunTo(500);
	Receive(12, std::string());
	EXPECT_EQ(walking.TeleportPhaseTwo(), 0);
}

TEST_F(CastingTest, TheNavigationGoesOnInPhaseTwoFromItsFirstStart)
{
	Player->StartGpsEffect(0, 1);
	EXPECT_EQ(walking.GpsRequestKind(), 1);
	RunTo(1530);
	EXPECT_EQ(walking.GpsPhaseTwo(), 1);
	EXPECT_EQ(walking.GpsRequestKind(), 0);
	EXPECT_EQ(Player->Gps.Start, 1000u);
	RunTo(6030);
	EXPECT_EQ(Player->Gps.Running, 0);
}

TEST_F(CastingTest, ASecondSmokeExtendsTheFirstWithoutRestartingIt)
{
	Player->StartDefendSmoke();
	TDefendSmoke *smoke = Player->DefendSmoke.get();
	smoke->CurrentFrame = 4;
	clock.Advance(30000);
	Player->StartDefendSmoke();
	EXPECT_EQ(Player->DefendSmoke.get(), smoke);
	EXPECT_EQ(smoke->CurrentFrame, 4);
	EXPECT_EQ(Player->SmokeDuration, 120000u);
	clock.SetTick(1000 + 119990);
	Player->StepOwnEffects();
	EXPECT_EQ(Player->SmokeState, 1);
	clock.SetTick(1000 + 120000);
	Player->StepOwnEffects();
	EXPECT_EQ(Player->SmokeState, 0);
	EXPECT_EQ(Player->DefendSmoke, nullptr);
}

TEST_F(CastingTest, BurstsRiseWithOneOrTwoLightsAndALongRiseEndsWithoutLanding)
{
	struct Case {
		std::uint8_t kind, variant;
		bool secondLight;
		const char *landing;
		std::int32_t offset;
	} cases[] = {
		{ 4, 0, false, "S40020", 0 },
		{ 1, 2, true, "S40002", 0 },
		{ 3, 0, true, "S40010", 100 },
		{ 2, 0, true, "S40001", 100 },
	};
	for (const Case &c : cases) {
		Player->BurstLights = {};
		Player->StartBurstEffect(c.kind, c.variant);
		EXPECT_EQ(Player->BurstLights[1]->Active != 0, c.secondLight) << int(c.kind);
		EXPECT_EQ(Player->BurstLights[2]->PicName, c.landing) << int(c.kind);
		EXPECT_EQ(Player->BurstLanding, c.offset) << int(c.kind);
	}
	// Kind 4 rises with a looping light: past 2,800 ms it ends at once.
	Player->BurstLights = {};
	Player->StartBurstEffect(4, 0);
	clock.Advance(2801);
	Player->StepBurstEffect();
	EXPECT_EQ(Player->BurstFlag, 0);
	EXPECT_EQ(Player->BurstLights[2]->Active, 0);
}

// A utensil in use ends (23/56) once the player's feet leave its rectangle, or when the piece
// is no longer placed; inside it the use goes on.
TEST_F(CastingTest, AUtensilInUseEndsWhenThePlayerLeavesItsRectangle)
{
	PlacedUtensil piece;
	piece.Found = true;
	piece.Left = 100;
	piece.Top = 200;
	piece.Width = 60;
	piece.Height = 40;
	struct Case {
		std::uint16_t placedNo;
		std::int32_t x, y;
		bool ends;
	} cases[] = {
		{ 7, 100, 200, false },
		{ 7, 159, 239, false },
		{ 7, 160, 220, true },
		{ 7, 130, 199, true },
		{ 7, 130, 240, true },
		{ 8, 130, 220, true },
	};
	for (const Case &c : cases) {
		world.placed = { c.placedNo, piece };
		Player->UsingUtensil = 1;
		Player->UsedUtensilNo = 7;
		Player->ScreenX = c.x;
		Player->ScreenY = c.y;
		sink.bodies.clear();
		Player->StepOwnEffects();
		EXPECT_EQ(SentCount("23/56"), c.ends ? 1 : 0) << c.x << "," << c.y;
		EXPECT_EQ(Player->UsingUtensil, c.ends ? 0 : 1) << c.x << "," << c.y;
		EXPECT_EQ(Player->UsedUtensilNo, c.ends ? 0 : 7) << c.x << "," << c.y;
	}
	// Without a use nothing is left.
	Player->ScreenX = 0;
	sink.bodies.clear();
	Player->StepOwnEffects();
	EXPECT_EQ(SentCount("23/56"), 0);
}

} // namespace
} // namespace orvel::test

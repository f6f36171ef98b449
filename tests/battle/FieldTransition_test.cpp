// The battle field's music choice by event record and its screen transition callback.
#include <memory>

#include <gtest/gtest.h>

#include "FakeFieldHost.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "platform/Clock.h"

namespace orvel {
namespace {

using test::FakeFieldHost;

class FieldLifeTest : public ::testing::Test {
protected:
	void SetUp() override { platform::SetClock(&clock); }
	void TearDown() override { platform::SetClock(nullptr); }
	platform::FakeClock clock;
	FakeFieldHost host;
};

TEST_F(FieldLifeTest, AnEventRecordChoosesTheMusic)
{
	host.musicRecords = { { 4, 2 }, { 5, 1 }, { 6, 9 } };
	struct {
		std::uint8_t selector;
		const char *file;
		std::uint8_t playerMusic;
	} const cases[] = {
		{ 4, "Sound\\BGM0003.wav", 2 },
		{ 5, "Sound\\BGM0014.wav", 1 },
		{ 6, "Sound\\BGM0014.wav", 0 }, // another byte keeps the default
		{ 7, "Sound\\BGM0014.wav", 0 }, // no record
	};
	for (const auto &c : cases) {
		host.playerBattleMusic = 0;
		TFightField field(host, 0, false, false, c.selector);
		EXPECT_EQ(field.MusicFile, c.file) << int(c.selector);
		EXPECT_EQ(host.playerBattleMusic, c.playerMusic) << int(c.selector);
	}
	host.musicOn = false;
	EXPECT_EQ(TFightField(host, 0, false, false, 4).MusicFile, "");
}

TEST_F(FieldLifeTest, TheTransitionEndSetsUpTheBattleInterfaceOnce)
{
	auto field = std::make_unique<TFightField>(host, 0, false, false, 0);
	ASSERT_TRUE(host.transitionDone);
	host.transitionDone();
	host.battleState = 4;
	host.transitionDone();
	EXPECT_EQ(host.battleInterfaces, (std::vector<bool> { false, true }));
	field.reset();
	EXPECT_FALSE(host.transitionDone);
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

class FieldCameraTest : public FieldLifeTest {
protected:
	void SetUp() override
	{
		FieldLifeTest::SetUp();
		// The command test asks the local player who the fighters belong to.
		player_ = std::make_unique<TPlayer>();
		player_->Id = static_cast<std::uint32_t>(host.playerId);
		Player = player_.get();
		field = std::make_unique<TFightField>(host, 0, false, false, 0);
		for (auto &c : field->Cells.Cells)
			c.Kind = 1;
	}
	void TearDown() override
	{
		field.reset();
		Player = nullptr;
		player_.reset();
		FieldLifeTest::TearDown();
	}
	std::unique_ptr<TPlayer> player_;
	TFightHum &Put(std::int32_t slot, GridCell at, std::uint8_t kind)
	{
		TFightHum &f = field->Fighter(slot);
		f.Active = 1;
		f.Kind = kind;
		f.Id = kind == 1 ? host.playerId : 900 + slot;
		f.Side = 3; // no side offset
		f.Hp = 5;
		field->EnterCell(slot, at.X, at.Y);
		f.PosX = field->Cells.At(at.X, at.Y).CenterX;
		f.PosY = field->Cells.At(at.X, at.Y).CenterY;
		return f;
	}
	std::unique_ptr<TFightField> field;
};

TEST_F(FieldCameraTest, FocusOnAPointBringsItToTheMiddle)
{
	EXPECT_TRUE(field->FocusCameraOnPoint({ 900, 700 }, 0));
	EXPECT_EQ(field->ScrollX, 500);
	EXPECT_EQ(field->ScrollY, 400);
	// Already in the middle: nothing changes.
	EXPECT_FALSE(field->FocusCameraOnPoint({ 900, 700 }, 0));
	// Not while a camera mode runs or the player only watches.
	field->CameraMode = 1;
	EXPECT_FALSE(field->FocusCameraOnPoint({ 100, 100 }, 0));
	field->CameraMode = 0;
	host.battleState = 4;
	EXPECT_FALSE(field->FocusCameraOnPoint({ 100, 100 }, 0));
	EXPECT_EQ(field->ScrollX, 500);
}

TEST_F(FieldCameraTest, TheFocusStaysOnAFighterAlreadyFocused)
{
	Put(1, { 5, 10 }, 7);
	field->FocusSlot = 1;
	EXPECT_FALSE(field->FocusCameraOnPoint({ 1500, 900 }, 1));
	EXPECT_EQ(field->ScrollX, 0);
	// A partner is always looked at.
	field->Fighter(1).Kind = 4;
	EXPECT_TRUE(field->FocusCameraOnPoint({ 1500, 900 }, 1));
}

TEST_F(FieldCameraTest, TheViewFollowsAWalkingFighterNearTheMiddle)
{
	TFightHum &me = Put(1, { 4, 12 }, 1);
	field->ActingSlot = 1;
	field->ScrollX = me.PosX - 400;
	field->ScrollY = me.PosY - 300;
	const std::int32_t x = field->ScrollX, y = field->ScrollY;
	field->FollowWalkingFighter(-8, 4, 6); // right and down
	EXPECT_EQ(field->ScrollX, x + 8);
	EXPECT_EQ(field->ScrollY, y + 4);
	// Far from the middle the view stays.
	field->ScrollX -= 300;
	field->FollowWalkingFighter(8, 4, 6);
	EXPECT_EQ(field->ScrollX, x + 8 - 300);
	// Someone else's fighter, or the player's one that has its command, is not followed.
	field->ScrollX += 300;
	me.Commanded = 1;
	field->FollowWalkingFighter(8, 4, 6);
	EXPECT_EQ(field->ScrollX, x + 8);
	me.Commanded = 0;
	me.Kind = 7;
	field->FollowWalkingFighter(8, 4, 6);
	EXPECT_EQ(field->ScrollX, x + 8);
}

} // namespace
} // namespace orvel

// Thrown objects: the thrower's turn by the target's zone (150 and 100 pixel edges), a
// thrower off the map or walking, blocked and malformed throws, the pose coming back, and
// the hit reaction with its busy characters and cries.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Human.h"
#include "net/BodyReader.h"
#include "rules/ThrownObjects.h"

namespace orvel {
namespace {

// Drives the throw handling through a fake world that answers look-ups from plain fields and
// records launches and sounds. Each test starts with two standing characters: slot 0 is the local
// one and slot 1 another. Throw() packs a message body and hands it to RevThrowObject, which may
// turn the thrower and launch the object. UpdateHitReaction is then called for a slot, either to
// end a throwing pose or to start and end a hit.
struct Launch {
	std::uint8_t kind;
	std::int32_t fromX, fromY, toX, toY;
};

class FakeThrowWorld final : public ThrowWorld {
public:
	bool ThrowsBlocked() const override { return blocked; }
	// The view offset ties map and screen together: map 400, 300 shows at screen 300, 250, the
	// position SetUp gives both characters.
	std::int32_t ViewLeft() const override { return 100; }
	std::int32_t ViewTop() const override { return 50; }
	THuman *Character(std::int32_t slot) override
	{
		// The vector holds characters by slot and owns them; a slot outside it answers null, just
		// as an unknown id answers -1 below.
		return slot >= 0 && slot < static_cast<std::int32_t>(characters.size()) ? characters[slot].get() : nullptr;
	}
	std::int32_t SlotOfId(std::uint32_t id) const override
	{
		for (std::size_t i = 0; i < characters.size(); ++i)
			if (characters[i] && characters[i]->Id == id) return static_cast<std::int32_t>(i);
		return -1;
	}
	void LaunchObject(std::uint8_t kind, std::int32_t fromX, std::int32_t fromY, std::int32_t toX,
	    std::int32_t toY) override
	{
		launches.push_back({ kind, fromX, fromY, toX, toY });
	}
	// The position is ignored, so one field puts an object over whichever character is updated.
	std::uint8_t ObjectKindAt(std::int32_t, std::int32_t) const override { return objectKind; }
	bool InBattle(const THuman &character) const override { return character.FightState != 0; }
	// Ids 100 to 500 form the kind that is exempt from hits; the fixture's 7001 and 7002 lie
	// outside it.
	std::uint8_t IdKind(std::uint32_t id) const override { return id >= 100 && id <= 500 ? 105 : 1; }
	// Returns the highest value allowed, which makes random choices repeatable.
	int Random(int below) override { return below - 1; }
	void PlaySound(std::string_view file) override { sounds.emplace_back(file); }

	bool blocked = false;
	std::uint8_t objectKind = 0;
	std::vector<std::unique_ptr<THuman>> characters;
	std::vector<Launch> launches;
	std::vector<std::string> sounds;
};

class ThrownObjectsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		for (std::uint32_t id : { 7001u, 7002u }) {
			auto h = std::make_unique<THuman>(0);
			h->Id = id;
			h->BodyType = 1;
			h->Motion = 12; // standing, facing down
			// Map position and walk target must be equal, since a difference between them is what
			// marks a character as walking.
			h->MapX = h->WalkTargetX = 400;
			h->MapY = h->WalkTargetY = 300;
			h->ScreenX = 300;
			h->ScreenY = 250;
			h->Standing = 1;
			world.characters.push_back(std::move(h));
		}
	}
	THuman &Local() { return *world.characters[0]; }
	THuman &Other() { return *world.characters[1]; }
	// Target given on screen; the body carries map pixels.
	void Throw(std::uint32_t id, std::int32_t screenX, std::int32_t screenY, int kind = 1, std::size_t cut = 0)
	{
		const int x = screenX + 100, y = screenY + 50;
		// Ten bytes in all: 249, the kind, the id in four bytes, then X and Y in two bytes each,
		// low byte first.
		std::string body { static_cast<char>(249), static_cast<char>(kind) };
		for (int i = 0; i < 4; ++i)
			body.push_back(static_cast<char>((id >> (8 * i)) & 0xFF));
		for (int v : { x & 0xFF, x >> 8, y & 0xFF, y >> 8 })
			body.push_back(static_cast<char>(v));
		// Cutting from the end leaves the last coordinate incomplete, which makes the body
		// malformed.
		body.resize(body.size() - cut);
		net::BodyReader reader(23, body, 2);
		throws.RevThrowObject(reader);
	}
	FakeThrowWorld world;
	// Must stay below world: throws is built on it, and members are destroyed in reverse order, so
	// the world outlives it.
	THumManageThrows throws { world };
};

TEST_F(ThrownObjectsTest, TheThrowerFacesTheTargetsZone)
{
	struct Case {
		std::int32_t dx, dy;
		bool local;
		std::uint8_t motion, saved;
	};
	// The throwing motion is 34 for targets at or left of the thrower and 35 to the right. The
	// saved pose is 8 plus a facing: beyond 150 across and 100 down a corner applies, so -151, 101
	// saves 11, while 150, 100 still counts as the middle row and saves 14. For a target right on
	// the thrower the slots differ: 10 for slot 0, 14 for slot 1.
	const Case cases[] = {
		{ -151, -101, false, 34, 9 }, { -151, 0, false, 34, 10 }, { -151, 101, false, 34, 11 },
		{ 0, -101, false, 34, 8 }, { 0, 101, false, 34, 12 }, { 151, -101, false, 35, 15 },
		{ 151, 0, false, 35, 14 }, { 151, 101, false, 35, 13 }, { 150, 100, false, 35, 14 },
		{ 0, 0, false, 34, 14 }, { 0, 0, true, 34, 10 }, { 1, 0, true, 35, 14 }, { -150, -100, true, 34, 10 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << (c.local ? " local" : ""));
		THuman &h = c.local ? Local() : Other();
		// The previous case left this character in mid-throw, so it is put back to standing. Frame
		// 5 makes the later check for 0 meaningful.
		h.Motion = 12;
		h.ReactState = 0;
		h.FrameNo = 5;
		Throw(h.Id, h.ScreenX + c.dx, h.ScreenY + c.dy);
		EXPECT_EQ(h.Motion, c.motion);
		EXPECT_EQ(h.EndMotion, c.motion);
		EXPECT_EQ(h.Direction, c.motion == 34 ? 2 : 6);
		EXPECT_EQ(h.ReactState, 2);
		EXPECT_EQ(h.FrameNo, 0);
		EXPECT_EQ(h.SavedMotionGroup, 8);
		EXPECT_EQ(h.SavedMotion, c.saved);
		EXPECT_EQ(h.SavedRestMotion, c.saved);
	}
}

TEST_F(ThrownObjectsTest, TheObjectFliesFromTheThrowerAndSounds)
{
	// Leftovers of an earlier hit, which the throw has to clear.
	Other().HitKind = 2;
	Other().HitX = 9;
	Throw(7002, 500, 200, 3);
	ASSERT_EQ(world.launches.size(), 1u);
	const Launch &l = world.launches[0];
	EXPECT_EQ(l.kind, 3);
	// Launch coordinates are on screen: the body carried 600, 250 for the target, and the view
	// offset brings it back to 500, 200.
	EXPECT_EQ(l.fromX, 300);
	EXPECT_EQ(l.fromY, 250);
	EXPECT_EQ(l.toX, 500);
	EXPECT_EQ(l.toY, 200);
	EXPECT_EQ(world.sounds, std::vector<std::string> { "sound\\SEB0037.wav" });
	EXPECT_EQ(Other().HitKind, 0);
	EXPECT_EQ(Other().HitX, 0);
}

TEST_F(ThrownObjectsTest, AWalkingThrowerIsNotTurnedButTheObjectFlies)
{
	// A walk target 20 pixels off makes the thrower count as walking.
	Other().WalkTargetX += 20;
	Throw(7002, 0, 0, 2);
	EXPECT_EQ(Other().Motion, 12);
	EXPECT_EQ(Other().ReactState, 0);
	EXPECT_EQ(world.launches.size(), 1u);
	EXPECT_EQ(world.sounds, std::vector<std::string> { "sound\\wav1608.wav" });
}

TEST_F(ThrownObjectsTest, ThrowsThatChangeNothing)
{
	struct Case {
		const char *what;
		std::uint32_t id;
		int kind;
		std::size_t cut;
		bool blocked;
		std::uint8_t group;
	};
	const Case cases[] = {
		{ "thrower not on the map", 9999, 1, 0, false, 8 },
		{ "in a battle or a minigame", 7002, 1, 0, true, 8 },
		{ "kind 0", 7002, 0, 0, false, 8 },
		{ "kind 4", 7002, 4, 0, false, 8 },
		{ "short body", 7002, 1, 1, false, 8 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		world.blocked = c.blocked;
		Throw(c.id, 0, 0, c.kind, c.cut);
		EXPECT_TRUE(world.launches.empty());
		EXPECT_TRUE(world.sounds.empty());
		EXPECT_EQ(Other().ReactState, 0);
	}
	// Seated or walking groups throw without turning.
	world.blocked = false;
	// The group's first motion number is replaced by its second, so the test covers poses inside a
	// group and not just its start.
	for (std::uint8_t group : { 0, 18, 66 }) {
		Other().Motion = static_cast<std::uint8_t>(group + 1);
		Throw(7002, 0, 0);
		EXPECT_EQ(Other().ReactState, 0) << int(group);
	}
	// One launch for each of the three groups; the refused throws before them added none.
	EXPECT_EQ(world.launches.size(), 3u);
}

TEST_F(ThrownObjectsTest, TheStandingPoseComesBackAtTheThrowsThirdFrame)
{
	// The target is 300 pixels left and 150 below, so the pose saved for later is 11, down and to
	// the left.
	Throw(7002, 0, 400);
	// Frames are set by hand: at frame 2 the throw still runs, and frame 3 ends it and clears the
	// saved pose.
	Other().FrameNo = 2;
	throws.UpdateHitReaction(1);
	EXPECT_EQ(Other().ReactState, 2);
	Other().FrameNo = 3;
	throws.UpdateHitReaction(1);
	EXPECT_EQ(Other().ReactState, 0);
	EXPECT_EQ(Other().Motion, 11);
	EXPECT_EQ(Other().EndMotion, 11);
	EXPECT_EQ(Other().ActionCode, 8);
	EXPECT_EQ(Other().SavedMotion, 0);
}

TEST_F(ThrownObjectsTest, ACharacterUnderAnObjectIsHitAndCries)
{
	struct Case {
		std::uint8_t kind, body;
		std::uint8_t variant;
		std::int32_t hitX;
		std::vector<std::string> sounds;
	};
	// The stored hit kind is one less than the object's. The three cases run on the same
	// character, so each new object replaces the hit before it. Body type 11 is hit without a cry.
	const Case cases[] = {
		{ 1, 1, 0, 0, { "sound\\SEB0173.wav" } },
		{ 2, 2, 4, 400, { "sound\\SEB0221.wav" } },
		{ 3, 11, 4, 400, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(int(c.kind));
		world.sounds.clear();
		world.objectKind = c.kind;
		Other().BodyType = c.body;
		throws.UpdateHitReaction(1);
		EXPECT_EQ(Other().ActionCode, 30);
		EXPECT_EQ(Other().HitKind, c.kind - 1);
		EXPECT_EQ(Other().HitVariant, c.variant);
		EXPECT_EQ(Other().HitX, c.hitX);
		EXPECT_EQ(Other().EndMotion, Other().Motion);
		EXPECT_EQ(Other().ReactState, 0); // a standing character keeps the hit motion
		EXPECT_EQ(world.sounds, c.sounds);
	}
}

TEST_F(ThrownObjectsTest, AWalkingCharacterWalksOnOnceClear)
{
	THuman &h = Other();
	h.WalkTargetX += 40;
	h.ActionCode = 0;
	h.Motion = 5;
	h.EndMotion = 6;
	// A walking character is held in state 1 with its motion put aside, and gets it back once no
	// object is over it. Unlike a throw, this does not wait for a frame.
	world.objectKind = 1;
	throws.UpdateHitReaction(1);
	EXPECT_EQ(h.ReactState, 1);
	EXPECT_EQ(h.ActionCode, 30);
	world.objectKind = 0;
	throws.UpdateHitReaction(1);
	EXPECT_EQ(h.ReactState, 0);
	EXPECT_EQ(h.Motion, 5);
	EXPECT_EQ(h.EndMotion, 6);
	EXPECT_EQ(h.ActionCode, 0);
}

TEST_F(ThrownObjectsTest, BusyCharactersAreNotHit)
{
	struct Case {
		const char *what;
		// Lambdas without captures convert to this plain function pointer, so each case can carry
		// its own change to the character.
		void (*make)(THuman &);
	};
	const Case cases[] = {
		{ "fishing", [](THuman &h) { h.Fishing = 1; } },
		{ "gathering", [](THuman &h) { h.Collecting = 1; } },
		{ "on furniture", [](THuman &h) { h.UtensilInUse = 12; } },
		{ "at the piano", [](THuman &h) { h.PlayingPiano = 1; } },
		{ "in a battle", [](THuman &h) { h.FightState = 1; } },
		{ "driving", [](THuman &h) { h.VehicleItem = 36001; } },
		{ "riding a partner", [](THuman &h) { h.Mounted = 1; } },
		{ "a game master's figure", [](THuman &h) { h.Id = 300; } },
	};
	world.objectKind = 1;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		auto h = std::make_unique<THuman>(0);
		h->Id = 7100;
		// Starts at 8 so that an unchanged code proves the hit, which would set 30, never began.
		h->ActionCode = 8;
		h->BodyType = 1;
		c.make(*h);
		// Ownership moves to the world and h is null from here on, so the checks go through slot
		// 2. The pop at the end of the loop frees that slot for the next case.
		world.characters.push_back(std::move(h));
		world.sounds.clear();
		throws.UpdateHitReaction(2);
		EXPECT_EQ(world.characters[2]->ActionCode, 8);
		EXPECT_TRUE(world.sounds.empty());
		world.characters.pop_back();
	}
}

} // namespace
} // namespace orvel

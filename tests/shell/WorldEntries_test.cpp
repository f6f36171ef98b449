// The shell's table of what the later subsystems provide, filled at start-up: every entry
// has an owner's function once the client's wiring is attached and none after it is
// detached, an entry asked for while unset fails as an interface with nothing installed
// does, and the owners' answers follow the state they keep.
#include <functional>
#include <stdexcept>
#include <string>

#include "items/Kestu_UtensilManage.h"
#include "shell/UtensilShell.h"
#include "WorldTestSupport.h"
#include "actors/Kestu_Player.h"
#include "base/Installed.h"
#include "features/trade/MoneyCommon.h"
#include "items/windows/Tuskel_BtnForm.h"
#include "actors/Kestu_HumManage.h"
#include "shell/CharacterStart.h"

namespace orvel {
namespace {

template <typename Entry, typename NameOf> void ExpectEveryEntry(bool installed, Entry count, NameOf name)
{
	for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
		EXPECT_EQ(World().Has(static_cast<Entry>(i)), installed) << name(static_cast<Entry>(i));
}

void ExpectWholeTable(bool installed)
{
	ExpectEveryEntry(installed, WorldStep::Count, WorldStepName);
	ExpectEveryEntry(installed, WorldValue::Count, WorldValueName);
	ExpectEveryEntry(installed, WorldCall::Count, WorldCallName);
}

class WorldEntriesTest : public test::WorldWindowTest {
protected:
	~WorldEntriesTest() override { World().Clear(); }
};

TEST_F(WorldEntriesTest, EveryEntryHasAnOwnerWhileTheWiringIsAttached)
{
	World().Clear();
	CreateBare();
	ExpectWholeTable(true);
	form.reset();
	ExpectWholeTable(false);
}

TEST(WorldLinksTest, AnEntryAskedForWhileUnsetFails)
{
	base::ThrowWhenNothingInstalled(true);
	const WorldLinks links;
	const struct {
		const char *id;
		std::function<void()> ask;
	} cases[] = {
		{ "step", [&links] { links.Run(WorldStep::WorldPlayerPass); } },
		{ "value", [&links] { (void)links.Get(WorldValue::PlayerWalkBlocked); } },
		{ "call", [&links] { (void)links.Call(WorldCall::MarkCharacter, ArgText("Diamond", 1)); } },
	};
	for (const auto &c : cases) {
		EXPECT_THROW(c.ask(), std::logic_error) << c.id;
		EXPECT_THROW(c.ask(), std::logic_error) << c.id << ", asked again";
	}
	base::ThrowWhenNothingInstalled(false);
}

TEST_F(WorldEntriesTest, ValuesFollowTheStateTheirOwnersKeep)
{
	CreateBare();
	const struct {
		const char *id;
		std::function<void(std::int32_t)> set;
		WorldValue value;
	} cases[] = {
		// Set by the server's level offer (20/58 selector 1) and cleared by its end.
		{ "level offer open", [](std::int32_t v) { PlayerMoney().LevelOfferOpen = static_cast<std::uint8_t>(v); },
		    WorldValue::PlayerWalkBlocked },
		{ "crafting worker", [](std::int32_t v) { Utensils().Player().CraftWorkerKind = v; }, WorldValue::PlayerCraftJob },
		// Set by the story-scene player while a scene runs.
		{ "story scene", [](std::int32_t v) { LocalPlayer().InStoryScene = static_cast<std::uint8_t>(v); },
		    WorldValue::PlayerStoryFlags },
	};
	for (const auto &c : cases) {
		c.set(0);
		EXPECT_EQ(World().Get(c.value), 0) << c.id;
		c.set(1);
		EXPECT_EQ(World().Get(c.value), 1) << c.id;
		c.set(0);
	}
}

TEST_F(WorldEntriesTest, EntryStepsResetThePlayersOwnState)
{
	CreateBare();
	TPlayer &player = LocalPlayer();
	player.PetCodes[1] = 7;
	player.PetCodes[9] = 8;
	player.WorkState = 1;
	player.WorkPartner = 3;
	player.ActionLock = 1;
	World().Run(WorldStep::ResetPlayerValueTable);
	World().Run(WorldStep::ResetPlayerWorkState);
	World().Run(WorldStep::ResetPlayerActionState);
	EXPECT_EQ(player.PetCodes[1], 444444444);
	EXPECT_EQ(player.PetCodes[9], 444444444);
	EXPECT_EQ(player.PetCodes[0], 0); // kind 0 is no pet kind
	EXPECT_EQ(player.WorkState, 0);
	EXPECT_EQ(player.WorkPartner, 0);
	EXPECT_EQ(player.ActionLock, 0);
}

// The developer panel's area marking: map NPCs by slot 1..100, other players by 1000 + their
// slot; an empty slot or a number between the two ranges marks nobody.
TEST_F(WorldEntriesTest, TheAreaMarkingMarksTheCharacterItNames)
{
	CreateBare();
	TMapNpc &npc = MapNpc.Make(7);
	npc.Id = 19001;
	TPlayers &other = Players.Make(12, 4321);
	const struct {
		const char *id;
		std::int32_t value;
		const THuman *marked;
	} cases[] = {
		{ "map NPC 7", 7, &npc },
		{ "other player in slot 12", 1012, &other },
		{ "an empty NPC slot", 8, nullptr },
		{ "between the two ranges", 500, nullptr },
		{ "an empty player slot", 1013, nullptr },
	};
	for (const auto &c : cases) {
		npc.Marked = other.Marked = 0;
		EXPECT_EQ(World().Call(WorldCall::MarkCharacter, ArgText("Diamond", c.value)), c.marked != nullptr) << c.id;
		for (const THuman *h : { static_cast<const THuman *>(&npc), static_cast<const THuman *>(&other) }) {
			EXPECT_EQ(h->Marked, h == c.marked ? 1 : 0) << c.id;
			if (h == c.marked) EXPECT_EQ(h->MarkerPicture, "Diamond") << c.id;
		}
	}
	MapNpc.Free(7);
	Players.Free(12);
}

// A press elsewhere closes the item strip opened at the pointer, unless the pointer is on
// one of its buttons (its release then acts); a press that no window took closes it always.
TEST_F(WorldEntriesTest, APressClosesTheItemStripUnlessOnItsButton)
{
	CreateBare();
	TTuskel_BtnForm strip;
	Tuskel_BtnForm = &strip;
	const struct {
		const char *id;
		WorldStep step;
		std::uint8_t shareButtonState;
		bool staysShown;
	} cases[] = {
		{ "taken, pointer on a button", WorldStep::HideBarsUnlessPointed, 2, true },
		{ "taken, pointer elsewhere", WorldStep::HideBarsUnlessPointed, 0, false },
		{ "taken, a button lit but not pressed", WorldStep::HideBarsUnlessPointed, 1, false },
		{ "not taken, pointer on a button", WorldStep::HideBarsAndPlayerMenu, 2, false },
	};
	for (const auto &c : cases) {
		strip.Visible = true;
		strip.ShareButton->State = c.shareButtonState;
		World().Run(c.step);
		EXPECT_EQ(strip.Visible, c.staysShown) << c.id;
	}
	Tuskel_BtnForm = nullptr;
}

} // namespace
} // namespace orvel

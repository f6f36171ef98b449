// The local player's and the character manager's entries of the shell's table.
//
// Searched for each state below: the character Parts (model, records, manager and targets,
// motion and walking, walking by pointer, special event flags, partner slots, stalls,
// furniture use, drawing, motions and actions, walk requests, state messages), the player
// rule Parts (timed effects, crafting progress, level-up and state checks) and every message
// the client receives for the player. A state named only among what the shell reads, with
// nothing that sets it, answers its clear value and says so beside it.
#include "wiring/actors/WorldEntries.h"

#include <cstddef>
#include <cstdint>

#include "actors/Kestu_Player.h"
#include "shell/CharacterStart.h"
#include "shell/WorldLinks.h"

namespace orvel::wiring::actors {

namespace {

constexpr std::int32_t kUnsetPetCode = 444444444;

// No message or Part sets it: named only as a gate of the shell's walking and input.
constexpr WorldValue kNeverSet[] = {
	WorldValue::PlayerBusy, // "the busy flag" of the mouse walk's gate
	WorldValue::PlayerActionState, // 2 blocks walking; the item rules only test it for 0 and 4
	WorldValue::PlayerStoryFlags, // the two story flags of the minimap rule
	WorldValue::PlayerMoveLock, // the movement locks; the walk message's own block is the
	WorldValue::PlayerMoveLock2, // send family's and is tested there
	WorldValue::PlayerCraftPose, // set by no furniture use or crafting message
	WorldValue::PlayerCareerChange, // the career window changes careers by request, keeping none
	WorldValue::PlayerStoryLock, // the Escape key's story lock
};

// Entry steps whose flags no Part names: the shell's own list counts them ("three flags",
// "six further flags") without saying which; the per-visit flags the Parts do name are
// cleared by the player's own reset (ResetState) and the feature resets around these steps.
constexpr WorldStep kUnnamedFlags[] = {
	WorldStep::ClearItemGridsForEntry, // "two counters of the local player"
	WorldStep::ClearPlayerFlagsBeforeNotice,
	WorldStep::ClearPlayerFlagsAfterNotice,
	WorldStep::ResetPlayerStateBlock,
	WorldStep::ResetAfterSceneStored, // the main button bar has no pop-up; the manager's table is cleared by the entry
	WorldStep::ClearPlayerFlagsAtEntryEnd,
	// The character manager's world-player and sleep passes: its Parts give it a draw list,
	// a scene pass and a late pass, which the frame runs, and nothing for either of these.
	WorldStep::WorldPlayerPass,
	WorldStep::CharacterSleepStep,
	// No battle-entered flag is kept: the battle's own state (FightState) ends with the battle.
	WorldStep::ClearBattleEntered,
};

void ResetPlayerWorkState()
{
	TPlayer &player = LocalPlayer();
	player.WorkState = 0;
	player.WorkPartner = 0;
}

// The pet look codes by kind 1..9 start unset for every character.
void ResetPlayerValueTable()
{
	TPlayer &player = LocalPlayer();
	for (std::size_t kind = 1; kind <= 9; ++kind)
		player.PetCodes[kind] = kUnsetPetCode;
}

// A new character starts with no one-shot action playing.
void ResetPlayerActionState() { LocalPlayer().ActionLock = 0; }

} // namespace

void InstallPlayerWorldEntries(bool on)
{
	WorldLinks &world = World();
	if (!on) {
		for (const WorldValue value : kNeverSet)
			world.Set(value, nullptr);
		for (const WorldStep step : kUnnamedFlags)
			world.Set(step, nullptr);
		for (const WorldStep step :
		    { WorldStep::ResetPlayerWorkState, WorldStep::ResetPlayerValueTable, WorldStep::ResetPlayerActionState })
			world.Set(step, nullptr);
		world.Set(WorldValue::PlayerCraftJob, nullptr);
		world.Set(WorldCall::MarkCharacter, nullptr);
		return;
	}
	for (const WorldValue value : kNeverSet)
		world.SetConstant(value, 0);
	for (const WorldStep step : kUnnamedFlags)
		world.Set(step, [] { });
	world.Set(WorldStep::ResetPlayerWorkState, ResetPlayerWorkState);
	world.Set(WorldStep::ResetPlayerValueTable, ResetPlayerValueTable);
	world.Set(WorldStep::ResetPlayerActionState, ResetPlayerActionState);
	world.Set(WorldValue::PlayerCraftJob, [](std::int32_t) { return LocalPlayer().CraftSlot; });
	// No character keeps a marker picture or flag (its drawing Parts draw none), so the
	// developer panel's marking lists the characters and marks none.
	world.Set(WorldCall::MarkCharacter, [](const WorldArgs &) { return false; });
}

} // namespace orvel::wiring::actors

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
#include <string>

#include "actors/Kestu_Player.h"
#include "shell/CharacterStart.h"
#include "shell/WorldLinks.h"
#include "items/Kestu_UtensilManage.h"
#include "shell/UtensilShell.h"

namespace orvel::wiring::actors {

namespace {

constexpr std::int32_t kUnsetPetCode = 444444444;

// No message or Part sets it: named only as a gate of the shell's walking and input.
constexpr WorldValue kNeverSet[] = {
	WorldValue::PlayerBusy, // "the busy flag" of the mouse walk's gate
	// The action state whose 2 blocks walking and the event step: the frame's list names it
	// beside the battle byte (FightState), so it is not that one; the item and partner rules
	// only test it for 0 and 4, and nothing sets it.
	WorldValue::PlayerActionState,
	// The two movement locks: the walk message's block (MoveBlocked, "while set, kind 6 sends
	// nothing") is the send family's own and is set by no Part either.
	WorldValue::PlayerMoveLock,
	WorldValue::PlayerMoveLock2,
	// The player's crafting pose: the crafting poses (motions 47 to 53 at action 46) are the
	// working partner's, kept on the partner, not the player.
	WorldValue::PlayerCraftPose,
	// The career-change state: the career window sends its change at once and keeps no
	// pending change; its being shown is the blocking-window rule's.
	WorldValue::PlayerCareerChange,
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

// The developer panel's area marking: a map NPC (1..100) or another player (1000 + its slot
// 1..1500) gets the marker picture and its flag.
bool MarkCharacter(const WorldArgs &args)
{
	THuman *character = nullptr;
	if (args.Value >= 1 && args.Value <= 100)
		character = MapNpcAt(args.Value);
	else if (args.Value >= 1001 && args.Value <= 2500)
		character = OtherPlayerAt(args.Value - 1000);
	if (character == nullptr) return false;
	character->MarkerPicture = std::string(args.Text);
	character->Marked = 1;
	return true;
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
		world.Set(WorldValue::PlayerStoryFlags, nullptr);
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
	// The crafting job is who works the machine: 0 the player itself, so walking off stops it.
	world.Set(WorldValue::PlayerCraftJob, [](std::int32_t) { return Utensils().Player().CraftWorkerKind; });
	// Of the two story flags, the story-scene player's (set while a scene runs); no Part
	// names the second.
	world.Set(WorldValue::PlayerStoryFlags, [](std::int32_t) { return LocalPlayer().InStoryScene != 0 ? 1 : 0; });
	world.Set(WorldCall::MarkCharacter, MarkCharacter);
}

} // namespace orvel::wiring::actors

// The entries of the shell's table of what the other subsystems provide (client shell): each
// list names one entry a line with what it stands for. Steps take no arguments; values
// answer a number (flags 0 or 1; "(index)" entries are numbered tables, "(x|y<<16)" packs
// a cell into the index); calls read the WorldArgs fields named and answer whether the
// target took the event.
#pragma once

// clang-format off
#define ORVEL_WORLD_STEPS(X) \
	/* ---- Entering the world. */ \
	X(ClearItemGridsForEntry)      /* two player counters */ \
	X(ResetPlayerWorkState)        /* the local player's work state */ \
	X(ResetPlayerActionState)      /* the local player's action state */ \
	X(ClearPlayerFlagsBeforeNotice)/* three flags of the local player */ \
	X(ClearPlayerFlagsAfterNotice) /* six further flags of the local player */ \
	X(ResetPlayerValueTable)       /* entries 1 to 9 := 444,444,444 and three further values */ \
	X(ResetPlayerStateBlock)       /* a state block and a flag of the local player */ \
	X(ResetAfterSceneStored)       /* a player flag, the main button bar's pop-up, the character manager's flag and table */ \
	X(ClearPlayerFlagsAtEntryEnd)  /* two flags of the local player */ \
	X(RefreshSocialGuildPage)      /* the social window's guild page shown and refreshed */ \
	X(ResetBattleOrganAndTownWindows)/* the automatic village window */ \
	/* ---- The return to login. */ \
	X(ClearFlagsAfterReturn)       /* story, special-action flags */ \
	/* ---- The window groups. */ \
	X(HideMainButtonPopup)         /* the pop-up menu of TZello_MainBtnForm hidden (the bar stays) */ \
	/* ---- The in-game pass. */ \
	X(WorldPlayerPass)             /* THumManage's world-player pass */ \
	X(CharacterSleepStep)          /* THumManage's sleep step */ \
	X(ClearBattleEntered)          /* the local player's battle-entered flag */ \
	X(NpcIdleTalkStep)             /* the NPC idle-talk step */ \
	X(InterfaceHideStep)           /* the main interface's hide step */ \
	/* ---- Main window input. */ \
	X(HideBarsUnlessPointed)       /* life-skill and item-card bars, unless pointed at */ \
	X(HideBarsAndPlayerMenu)       /* the life-skill and item-card bars */

#define ORVEL_WORLD_VALUES(X) \
	/* ---- The local player (characters on the map, player rules). */ \
	X(PlayerBusy)                  /* its busy flag */ \
	X(PlayerActionState)           /* its action state (2 blocks mouse walking and the event step) */ \
	X(PlayerWalkBlocked)           /* one of its four walk-blocking flags */ \
	X(PlayerStoryFlags)            /* one of its two story flags */ \
	X(PlayerMoveLock)              /* its movement lock */ \
	X(PlayerMoveLock2)             /* its second movement lock */ \
	X(PlayerCraftJob)              /* its crafting job */ \
	X(PlayerCraftPose)             /* its crafting pose */ \
	X(PlayerCareerChange)          /* its career-change state */ \
	X(PlayerStoryLock)             /* its story lock */ \
	/* ---- The map and the battle field. */ \
	/* ---- Windows, scenes and managers. */ \
	X(IdleTalkOn)                  /* the NPC idle-talk switch */ \

#define ORVEL_WORLD_CALLS(X) \
	/* ---- Calls. */ \
	X(MarkCharacter)               /* Text, Value: slot Value (NPC 1..100, other player 1000 + slot) gets the marker picture */ \

// clang-format on

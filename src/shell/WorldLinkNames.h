// The entries of the shell's table of what later subsystems provide (client shell): each
// list names one entry a line with what it stands for. Steps take no arguments; values
// answer a number (flags 0 or 1; "(index)" entries are numbered tables, "(x|y<<16)" packs
// a cell into the index); calls read the WorldArgs fields named and answer whether the
// target took the event.
#pragma once

// clang-format off
#define ORVEL_WORLD_STEPS(X) \
	/* ---- Entering the world. */ \
	X(BuildArchitectureManager)    /* a new TArchitectureMng (grid 100, 50, 1800, 2950); the event entry flag again */ \
	X(ResetVillageManagers)        /* world village manager, city structures, roads, air units */ \
	X(ClearItemGridsForEntry)      /* two player counters */ \
	X(ResetPlayerWorkState)        /* the local player's work state */ \
	X(ResetEquipPartsAndSocialPages)/* equipment parts shown, the guild's social pages, player action */ \
	X(ClearPlayerFlagsBeforeNotice)/* three flags of the local player */ \
	X(ClearPlayerFlagsAfterNotice) /* six further flags of the local player */ \
	X(ResetPlayerValueTable)       /* entries 1 to 9 := 444,444,444 and three further values */ \
	X(ResetPlayerStateBlock)       /* a state block, the lottery's flags */ \
	X(ResetAfterSceneStored)       /* a player flag, the main button bar's pop-up, a manager table */ \
	X(ResetSocialPage)             /* another social window page */ \
	X(ClearPlayerFlagsAtEntryEnd)  /* two flags of the local player */ \
	X(RefreshSocialGuildPage)      /* the social window's guild page shown and refreshed */ \
	X(ResetBattleOrganAndTownWindows)/* village search */ \
	/* ---- The return to login. */ \
	X(ClearFlagsAfterReturn)       /* story, special-action flags */ \
	/* ---- The window groups. */ \
	X(HideMainButtonPopup)         /* the pop-up menu of TZello_MainBtnForm hidden (the bar stays) */ \
	/* ---- The in-game pass. */ \
	X(CastleEditorDraw)            /* TCastleEdit's drawing */ \
	X(WorldPlayerPass)             /* THumManage's world-player pass */ \
	X(GuideBookStep)               /* TfirstBookForm's step */ \
	X(CharacterSleepStep)          /* THumManage's sleep step */ \
	X(ClearBattleEntered)          /* the local player's battle-entered flag */ \
	X(NpcIdleTalkStep)             /* the NPC idle-talk step */ \
	X(CastleEditLatePass)          /* the character manager's castle-editor late pass */ \
	X(WorldPlayerLatePass)         /* the character manager's world-player late pass */ \
	X(SocialWindowStep)            /* TJarvo_EmotiomForm's step */ \
	X(InterfaceHideStep)           /* the main interface's hide step */ \
	/* ---- Main window input. */ \
	X(HideBarsUnlessPointed)       /* life-skill and item-card bars, unless pointed at */ \
	X(HideBarsAndPlayerMenu)       /* the life-skill and item-card bars */ \
	X(SocialEmoteDrop)             /* the social window's emote drag ends */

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
	X(CityAllowsWalking)           /* the city allows walking */ \
	X(CastleAllowsWalking)         /* the castle editor allows walking */ \
	X(CityPlacementMode)           /* TStructManage's mode 0..7 */ \
	X(CityPlacementSubMode)        /* its sub-mode */ \
	X(BuildingCellInGrid)          /* (x|y<<16) the cell lies in the local player's village building grid */ \
	X(BuildingCellPixelX)          /* (x|y<<16) its pixel point */ \
	X(BuildingCellPixelY)          /* (x|y<<16) */ \
	/* ---- Windows, scenes and managers. */ \
	X(IdleTalkOn)                  /* the NPC idle-talk switch */ \
	X(SocialStepFlag)              /* TJarvo_EmotiomForm's step flag */ \
	X(WindowClosingBlocked)        /* the main window's window-closing block */

#define ORVEL_WORLD_CALLS(X) \
	/* ---- Calls. */ \
	X(SelectPartnerSlot)           /* Value: the partner's slot selected in the item window */ \
	X(CityLeftPress)               /* Shift, X, Y: TStructManage.LeftPress; true when mode 0 took it */ \
	X(CityRightPress)              /* X, Y: TStructManage.RightPress; true when taken */ \
	X(CityConfirmPlacement)        /* Shift, X, Y: TStructManage.ConfirmPlacement */ \
	X(CityClickMode)               /* Value: the click of mode 2 to 7 (2, 4 roads; 3, 5, 6, 7 structures) */ \
	X(CityCancelPlacement)         /* TStructManage.CancelPlacement */ \
	X(WaymarkMapClick)             /* X, Y: TWaymarkForm.MapClick */ \
	X(WaymarkMouseMove)            /* Shift, X, Y: the waymark window's mouse move */ \
	X(CastleEditMouseDown)         /* Button, Shift, X, Y: TCastleEdit.MouseDown */ \
	X(CastleEditMouseUp)           /* Button, Shift, X, Y */ \
	X(CastleEditMouseMove)         /* Shift, X, Y */ \
	X(MoveArchitecturePlacement)   /* X, Y: TArchitectureMng.MovePlacement to a map point */ \
	X(CompoundMake)                /* Value: the compounding window's make routine for an item number */ \
	X(MarkCharacter)               /* Text, Value: slot Value (NPC 1..100, other player 1000 + slot) gets the marker picture */ \

// clang-format on

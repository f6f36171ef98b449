// The game data tables as the program's globals (data tables subsystem): each holds one
// table object from its creation at start-up until teardown (null before and after).
#pragma once

#include "data/EventTextTable.h"
#include "data/TFBuilding.h"
#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "data/TFMark.h"
#include "data/TFNpc.h"
#include "data/TFRobot.h"
#include "data/TFSceneData.h"
#include "data/TFSkill.h"
#include "data/TFSkillMenu.h"
#include "data/TFTalk.h"
#include "data/TFightEnterInfo.h"
#include "data/TFightSceInfo.h"
#include "data/TFixedActionMgr.h"
#include "data/TFormula.h"

namespace orvel {

class SceneLoadHooks;
class TablePictures;
class TablePlayer;
class TableCalculator;

extern TFTalk *FTalk;
extern TFItem *FItem;
extern TFSkillMenu *FSkillMenu;
extern TFBuilding *FBuilding;
extern TFRobot *FRobot;
extern TFNpc *FNpc;
extern TFMark *FMark;
extern TFormula *Formula;
extern TFSkill *FSkill;
extern TFSceneData *FSceneData;
extern TFCompound2 *FCompound2;
extern TFightSceInfo *FightSceInfo;
extern TFightEnterInfo *FightEnterInfo;
extern TFixedActionMgr *FixedActionMgr;

// Creates and reads the tables in start-up order (talk, item, skill menu, building, robot,
// NPC, mark, formula, skill, scene, compounding, battle chips, battle entries). A table
// whose file is missing stays empty; the log says which.
void CreateDataTables(SceneLoadHooks *sceneHooks);
// Hands the tables the picture cache, the local player and the calculator once those
// exist; any may be null.
void LinkDataTables(const TablePictures *pictures, const TablePlayer *player, const TableCalculator *calculator);
// The fixed actions, created at the last start-up step.
void CreateFixedActionMgr();
// Frees the battle tables, then the others, and the fixed actions last.
void FreeDataTables();

} // namespace orvel

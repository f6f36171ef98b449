// The game data tables as the program's globals (data tables subsystem).
#include "data/DataTables.h"

#include <memory>

namespace orvel {

// Creates, loads, links and frees the game data tables, which the rest of the program reaches
// through plain global pointers. Ownership stays with one hidden set of unique_ptr members, and
// the globals only mirror it. CreateDataTables comes first, LinkDataTables then supplies the
// pictures, player and calculator, and FreeDataTables resets every pointer to null. The fixed
// action manager is created by its own call but freed with the rest.
TFTalk *FTalk = nullptr;
TFItem *FItem = nullptr;
TFSkillMenu *FSkillMenu = nullptr;
TFBuilding *FBuilding = nullptr;
TFRobot *FRobot = nullptr;
TFNpc *FNpc = nullptr;
TFMark *FMark = nullptr;
TFormula *Formula = nullptr;
TFSkill *FSkill = nullptr;
TFSceneData *FSceneData = nullptr;
TFCompound2 *FCompound2 = nullptr;
TFightSceInfo *FightSceInfo = nullptr;
TFightEnterInfo *FightEnterInfo = nullptr;
TFixedActionMgr *FixedActionMgr = nullptr;

namespace {

// The owners behind the global pointers.
struct DataTableOwners {
	std::unique_ptr<TFTalk> talk;
	std::unique_ptr<TFItem> item;
	std::unique_ptr<TFSkillMenu> skillMenu;
	std::unique_ptr<TFBuilding> building;
	std::unique_ptr<TFRobot> robot;
	std::unique_ptr<TFNpc> npc;
	std::unique_ptr<TFMark> mark;
	std::unique_ptr<TFormula> formula;
	std::unique_ptr<TFSkill> skill;
	std::unique_ptr<TFSceneData> scene;
	std::unique_ptr<TFCompound2> compound;
	std::unique_ptr<TFightSceInfo> chips;
	std::unique_ptr<TFightEnterInfo> entries;
	std::unique_ptr<TFixedActionMgr> fixedActions;
};

DataTableOwners &DataTableStore()
{
	// Built on first use, so it does not depend on the initialisation order of other globals.
	static DataTableOwners owners;
	return owners;
}

template <class T> T *DataTableMake(std::unique_ptr<T> &owner)
{
	// Calling this again destroys the previous table, so pointers kept to the old one become
	// invalid.
	owner = std::make_unique<T>();
	return owner.get();
}

template <class T> void DataTableFree(std::unique_ptr<T> &owner, T *&global)
{
	// The global is cleared first, so code run by the table's destructor finds null there, not a
	// table half destroyed.
	global = nullptr;
	owner.reset();
}

} // namespace

void CreateDataTables(SceneLoadHooks *sceneHooks)
{
	DataTableOwners &o = DataTableStore();
	FTalk = DataTableMake(o.talk);
	FTalk->ReadFile();
	FItem = DataTableMake(o.item);
	FItem->ReadFile();
	FSkillMenu = DataTableMake(o.skillMenu);
	FSkillMenu->Reload();
	FBuilding = DataTableMake(o.building);
	FBuilding->ReadFile();
	FRobot = DataTableMake(o.robot);
	FRobot->ReadFile();
	FNpc = DataTableMake(o.npc);
	FNpc->ReadFile();
	FMark = DataTableMake(o.mark);
	FMark->ReadFile();
	Formula = DataTableMake(o.formula);
	Formula->ReadFile();
	FSkill = DataTableMake(o.skill);
	FSkill->ReadFile();
	FSceneData = DataTableMake(o.scene);
	FSceneData->ReadFile(sceneHooks);
	FCompound2 = DataTableMake(o.compound);
	FCompound2->ReadFile();
	FightSceInfo = DataTableMake(o.chips);
	FightSceInfo->LoadChipFile();
	FightEnterInfo = DataTableMake(o.entries);
	FightEnterInfo->LoadEnterFile();
	// This waits until FRobot exists. Pictures and player stay null until LinkDataTables, which
	// must be called again after the tables are recreated.
	FItem->SetLinks(nullptr, nullptr, FRobot);
}

void LinkDataTables(const TablePictures *pictures, const TablePlayer *player, const TableCalculator *calculator)
{
	// A table not yet created is skipped, and its links are not kept for later.
	if (FItem) FItem->SetLinks(pictures, player, FRobot);
	if (FSkill) FSkill->SetCalculator(calculator);
	if (FBuilding) FBuilding->SetCalculator(calculator);
}

void CreateFixedActionMgr()
{
	FixedActionMgr = DataTableMake(DataTableStore().fixedActions);
	FixedActionMgr->Create();
}

void FreeDataTables()
{
	// Resetting an empty owner does nothing, so this also works after a partial creation or a
	// second call.
	DataTableOwners &o = DataTableStore();
	DataTableFree(o.chips, FightSceInfo);
	DataTableFree(o.entries, FightEnterInfo);
	DataTableFree(o.talk, FTalk);
	DataTableFree(o.item, FItem);
	DataTableFree(o.building, FBuilding);
	DataTableFree(o.robot, FRobot);
	DataTableFree(o.npc, FNpc);
	DataTableFree(o.mark, FMark);
	DataTableFree(o.formula, Formula);
	DataTableFree(o.skill, FSkill);
	DataTableFree(o.scene, FSceneData);
	DataTableFree(o.compound, FCompound2);
	DataTableFree(o.skillMenu, FSkillMenu);
	DataTableFree(o.fixedActions, FixedActionMgr);
}

} // namespace orvel

// Small fighter routines: the look of monster NPC fighters as they join and the tests
// the command, turn and war code ask of one fighter.

#include "actors/NpcLookClasses.h"
#include "actors/TEquip.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "world/MapHost.h"

namespace orvel {

namespace {

void PutLookSet(TFightHum &F, std::uint16_t LinkedNpc)
{
	if (FNpc == nullptr || FItem == nullptr) return;
	const std::uint8_t set = FNpc->GetNpcByte136(LinkedNpc);
	for (const std::uint16_t item : NpcLookClassItems(set)) {
		if (item == 0) continue;
		const std::uint8_t kind = FItem->GetItemKind(item);
		if (kind < 1 || kind > 6) continue;
		F.LookSlotAt(kind).ItemId = item;
	}
}

} // namespace

void SetupNpcFighterLook(TFightHum &F)
{
	F.PictureCode = 0;
	if (F.Kind == 1 || F.Kind == 2 || F.Kind == 4 || F.Kind == 24 || IsSpecialNpcFighter(F) || FNpc == nullptr) return;
	const auto id = static_cast<std::uint16_t>(F.Id);
	const rNpcRec &npc = FNpc->GetNpcRecord(id);
	const std::uint16_t linked = F.LinkedNpcId;
	const std::uint16_t linkedPic = linked != 0 ? FNpc->GetNpcRecord(linked).HeadPic : 0;
	switch (FNpc->GetNpcDword132(id)) {
	case 0:
		if (npc.HeadPic != 0) {
			F.PictureCode = npc.HeadPic;
			const bool ownSide = FightField != nullptr && F.Side == FightField->Fighter(1).Side;
			F.FigureMode = ownSide || FNpc->IsNpcType2(id) ? 1 : 2;
		}
		break;
	case 1:
	case 3:
		F.PictureCode = linkedPic != 0 ? linkedPic : static_cast<std::uint16_t>(8065 + WorldRandom(20));
		PutLookSet(F, linked);
		F.FigureMode = 2;
		break;
	case 2:
		F.PictureCode = npc.HeadPic;
		F.FigureMode = 2;
		break;
	case 4:
	case 5:
		F.PictureCode = linkedPic != 0 ? linkedPic : 8053;
		PutLookSet(F, linked);
		F.FigureMode = 2;
		break;
	default: break;
	}
}

} // namespace orvel

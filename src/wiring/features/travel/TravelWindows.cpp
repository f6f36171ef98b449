// The travel windows' classes: the three minimap frames and the two stage windows by their
// instance in the creation list, and the one-instance windows with their globals.
#include "wiring/features/travel/TravelWindows.h"

#include <memory>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/travel/Elko_Menu.h"
#include "features/travel/Elko_Tools.h"
#include "features/travel/Elko_Vehicles.h"
#include "features/travel/Faspo_StageForm.h"
#include "features/travel/Fivra_MiniMapForm.h"
#include "features/travel/Fivra_PetStatusForm.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "features/travel/TGodFeatherForm.h"
#include "features/travel/TMagicMap.h"
#include "features/travel/TNewGpsForm.h"
#include "features/travel/TWaymarkForm.h"
#include "features/travel/TfirstBookForm.h"
#include "features/travel/TRuvo_SceneExpForm.h"
#include "features/travel/TRuvo_SpaForm.h"
#include "features/travel/TSightSeeForm.h"
#include "features/travel/Wenki_LookForGroupForm.h"
#include "features/travel/Yorva_Menu.h"
#include "shell/WindowCreation.h"
#include "ui/WindowRegistry.h"

namespace orvel {

// Ties the name of each travel window's class to a way of making it, so that windows can be
// created by name and then reached through their globals. Classes with one instance name their
// global directly, while the two classes with several instances pick theirs by the instance number
// in a set-up step. The pet orders at the end work through one of these globals, PetStatusForm,
// and do nothing while it or the player is null. OrderRiddenPetOff is the special case of
// OrderPartnerPet for the slot in the player's RideMode.
void RegisterTravelWindowClasses()
{
	// Three frames share this class, so no single global can be named here. The factory only makes
	// a frame, and the set-up below decides which global points to it.
	RegisterWindowClass("TJarvo_MapFrame", [] { return std::make_unique<TJarvo_MapFrame>(); });
	// The creation list makes the scene's, the battle's and the village's frame in that order.
	SetWindowSetUp("TJarvo_MapFrame", [](TJarvo_GrBasic &window, int instance) {
		// A window of another class makes the cast null, and the three globals then keep their
		// values.
		auto *frame = dynamic_cast<TJarvo_MapFrame *>(&window);
		if (frame == nullptr) return;
		(instance == 1 ? MainMapFrame : instance == 2 ? BattleMapFrame : VillageMapFrame) = frame;
	});
	// Two windows share this class. Instance 1 goes to Faspo_StageInfoForm and any other number to
	// Faspo_StageForm, so a third entry in the creation list would take over the stage window's
	// global.
	RegisterWindowClass("TFaspo_StageForm", [] { return std::make_unique<TFaspo_StageForm>(); });
	// The battle information window comes first, the stage window last.
	SetWindowSetUp("TFaspo_StageForm", [](TJarvo_GrBasic &window, int instance) {
		auto *form = dynamic_cast<TFaspo_StageForm *>(&window);
		if (form != nullptr) (instance == 1 ? Faspo_StageInfoForm : Faspo_StageForm) = form;
	});
	RegisterWindowClassFor("Fivra_TMiniMapForm", MiniMapForm);
	RegisterWindowClassFor("Fivra_TMiniMapForm_World", MiniMapForm_World);
	RegisterWindowClassFor("TFaspo_Stage_Info_BattleSubForm", Faspo_Stage_Info_BattleSubForm);
	RegisterWindowClassFor("TFaspo_Stage_MissionSubForm", Faspo_Stage_MissionSubForm);
	RegisterWindowClassFor("TFaspo_MenuForm", Faspo_MenuForm);
	RegisterWindowClassFor("TFaspo_HelpModeForm", Faspo_HelpModeForm);
	RegisterWindowClassFor("TFaspo_LoadingForm", Faspo_LoadingForm);
	RegisterWindowClassFor("TWenki_LookForGroupForm", Wenki_LookForGroupForm);
	RegisterWindowClassFor("TWenki_LFGMsgForm", Wenki_LFGMsgForm);
	RegisterWindowClassFor("TDupMisForm", DupMisForm);
	RegisterWindowClassFor("TDupDetailForm", DupDetailForm);
	RegisterWindowClassFor("TEnterDupMsgForm", EnterDupMsgForm);
	RegisterWindowClassFor("TCreateDupMisForm", CreateDupMisForm);
	RegisterWindowClassFor("TGPSForm", GPSForm);
	RegisterWindowClassFor("TGPS2Form", GPS2Form);
	RegisterWindowClassFor("TGlobaForm", GlobaForm);
	RegisterWindowClassFor("TElko_TransmiForm", Elko_TransmiForm);
	RegisterWindowClassFor("TUseCarCaseForm", UseCarCaseForm);
	RegisterWindowClassFor("TElko_Compute", Elko_Compute);
	RegisterWindowClassFor("TElko_TestForm1", Elko_TestForm1);
	RegisterWindowClassFor("TSendtoNpcForm", SendtoNpcForm);
	RegisterWindowClassFor("TMagicMap", MagicMap);
	RegisterWindowClassFor("TGodFeatherForm", GodFeatherForm);
	RegisterWindowClassFor("TNewGpsForm", NewGpsForm);
	RegisterWindowClassFor("TWaymarkForm", WaymarkForm);
	RegisterWindowClassFor("TfirstBookForm", firstBookForm);
	RegisterWindowClassFor("TSceBookForm", SceBookForm);
	RegisterWindowClassFor("TEnterMsgForm", EnterMsgForm);
	RegisterWindowClassFor("TRuvo_SpaForm", Ruvo_SpaForm);
	RegisterWindowClassFor("Fivra_PetStatusForm", PetStatusForm);
	RegisterWindowClassFor("TSightSeeForm", SightSeeForm);
	RegisterWindowClassFor("TRuvo_SceneExpForm", Ruvo_SceneExpForm);
	RegisterWindowClassFor("Fivra_TTrafficMenu", TrafficMenu);
}

// SetPetOrder is given only the order, so the window must be pointed at the partner first through
// Slot and PetIndex. A partner in slot 3 with PartnerNo 7 sets PetIndex to 7, while an empty slot
// 3, or slot 12, sets it to 0 and the order is still passed on.
void OrderPartnerPet(std::uint8_t slot, std::int32_t order)
{
	if (PetStatusForm == nullptr || Player == nullptr) return;
	PetStatusForm->Slot = slot;
	// An empty slot has no number (and must not throw from a message handler).
	const TFollowNpc *partner = slot <= 10 ? Player->PartnerSlot[slot].get() : nullptr;
	PetStatusForm->PetIndex = partner != nullptr ? partner->PartnerNo : 0;
	PetStatusForm->SetPetOrder(order);
}

void OrderRiddenPetOff()
{
	// The player is checked here as well because RideMode is read before OrderPartnerPet makes its
	// own check.
	if (Player != nullptr) OrderPartnerPet(Player->RideMode, 0);
}

} // namespace orvel

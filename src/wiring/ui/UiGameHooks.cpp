// The shell's answers to the widget framework.
#include "wiring/ui/UiGameHooks.h"

#include <algorithm>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "features/battleorg/TTimeEffectStatusForm.h"
#include "features/trade/Cirva_UtensilStallForm.h"
#include "features/travel/Yorva_Menu.h"
#include "hud/CharacterWindows.h"
#include "hud/ChatShell.h"
#include "hud/IngameWindows.h"
#include "hud/PlayerMenus.h"
#include "items/Kestu_GdThing.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "rules/NumberDrawing.h"
#include "shell/HouseObjectsShell.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"
#include "wiring/features/skills/SkillsHost.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {

namespace {

class ShellUiHooks final : public UiGameHooks {
public:
	TForm1 *form = nullptr;

	bool InGame() const override { return FCtrl != nullptr && FCtrl->InGame != 0; }
	bool HoldToWalk() const override { return form != nullptr && form->WalkCursorFlag != 0; }
	bool TakeSwallowedRelease() override { return TakeSwallowClick(); }
	void StartListDrag(const ListDragStart &drag) override { StartItemListDrag(drag); }
	std::string StatPercentText(std::int32_t kind, std::int32_t percent) const override
	{
		return PercentOfAttrText(kind, percent);
	}
	bool WorldReady() const override { return HumManage != nullptr && HumManage->SceneReady != 0; }
	// The character figures of the equipment and the status windows.
	bool PointerOverShownFigure() const override
	{
		const TJarvo_StatusInfoForm *status = IngameWindows().StatusInfoForm;
		return (Jarvo_EquipForm2 != nullptr && Jarvo_EquipForm2->Visible && Jarvo_EquipForm2->FigureHovered)
		    || (status != nullptr && status->Visible && status->FigurePointed);
	}
	bool EquipPreviewHeld() const override
	{
		return Jarvo_EquipForm2 != nullptr && Jarvo_EquipForm2->Visible && Jarvo_EquipForm2->PreviewHeld;
	}
	std::uint16_t PlayerMapNumber() const override { return Player != nullptr ? Player->MapNo : 0; }
	// The separate chat window's windows are those of its own window handler.
	bool IsChatHostedWindow(const TJarvo_GrBasic *window) const override
	{
		const auto *component = dynamic_cast<const TJarvo_Component *>(window);
		return component != nullptr && ChatUIHandler() != nullptr && component->Handler == ChatUIHandler();
	}
	bool IsChatInputPanel(const TJarvo_GrBasic *element) const override { return IsSecondChatInputBar(element); }
	// The utensil stall window's icon of the chosen utensil draws no hint.
	bool HintSuppressed(const TJarvo_GrBasic &element) const override
	{
		return Cirva_UtensilStallForm != nullptr && &element == Cirva_UtensilStallForm->CurrentImage;
	}
	// The battle manager's mark that the pointer rests on the interface, kept every frame.
	void SetPointerOverInterface(bool over) override
	{
		if (FightManage != nullptr) FightManage->PointerOnWindow = over ? 1 : 0;
	}
	bool PopInfoVisible() const override { return PopInfoForm != nullptr && PopInfoForm->Visible; }
	TPoint PopInfoPosition() const override
	{
		return PopInfoForm != nullptr ? TPoint { PopInfoForm->Left, PopInfoForm->Top } : TPoint {};
	}
	void HidePopInfo() override
	{
		if (PopInfoForm != nullptr) PopInfoForm->Hide();
	}
	// The skill pop-up only turns invisible: its lines stay for the next frame.
	void HideSkillInfo() override
	{
		if (SkillInfoForm != nullptr && SkillInfoForm->Visible) SkillInfoForm->SetVisible(false);
	}
	// A recipe tree's highlighted line describes its product beside the list.
	void ShowTreeLineInfo(TZello_TreeList &list) override
	{
		if (PopInfoForm != nullptr) PopInfoForm->ShowRecipeInfo(list, FCompound2);
	}
	void HoverFrameDone(TJarvo_GrBasic *under) override
	{
		PopupHoverDone(under);
		SkillInfoHover(under);
		CityBuildingInfoHover(under);
		if (DupMisForm != nullptr && dynamic_cast<const TDupOrderList *>(under) == nullptr)
			DupMisForm->RoomList->ClearHover();
	}
	// Every press closes the player menu unless it is on one of the menus' buttons or on a
	// timed-effect icon of kind 27.
	void BeforePress(TJarvo_HInputDevice &router) override
	{
		HidePlayerMenuUnlessHovered(IsEffectIconOfKind27(router.FStopObject));
	}
	// A right press on an item lying on the map is the ground's: the main window goes on to
	// the map press.
	void AfterRightPress(TJarvo_HInputDevice &router, std::uint8_t, std::int32_t, std::int32_t) override
	{
		if (dynamic_cast<const TGdThing *>(router.FFocusedObject) != nullptr) Items().Ground().GroundClicked = true;
	}
	// A right press or release on a house pillar acts only while the pillar manager's
	// placing state is set (the press then goes to the manager, a release at state 2 ends
	// the placement). Nothing sets that state: the world entry clears it and no message,
	// window, key or press of the pillar editing (items/Kestu_PillarManage.h, the main
	// window's house presses) gives it a value, so the release has no step of its own and
	// the press above does nothing for a pillar.
	void AfterRightRelease(TJarvo_HInputDevice &, std::uint8_t, std::int32_t, std::int32_t) override { }

private:
	static bool IsEffectIconOfKind27(const TJarvo_GrBasic *element)
	{
		if (TimeEffectStatusForm == nullptr || element == nullptr || element->Tag != 27) return false;
		const auto &icons = TimeEffectStatusForm->Icons;
		return std::find(icons.begin(), icons.end(), element) != icons.end();
	}
};

ShellUiHooks gShellUiHooks;

} // namespace

void InstallShellUiHooks(TForm1 *form)
{
	gShellUiHooks.form = form;
	SetUiHooks(form != nullptr ? &gShellUiHooks : nullptr);
}

} // namespace orvel

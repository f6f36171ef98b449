// The window groups and the question box rule.
#include "shell/WindowGroups.h"
#include "features/housing/HousingFrame.h"

#include <span>
#include <string_view>

#include "features/crafting/ReferToMaterial.h"
#include "features/travel/Fivra_StarSystem.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "shell/AutoPlayShell.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellRoute.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "tools/Brelo_Question.h"
#include "ui/Jarvo_UI_Base.h"

namespace orvel {

namespace {

enum class GroupOp : std::uint8_t {
	Hide, // the window's hide operation
	HideUnlessBusy, // the same, unless the player walks a route or runs auto-play
	CloseNoteBook, // the notebook's own close operation
	HideMainButtonPopup, // the main button bar's pop-up menu (the bar itself stays)
	CloseReferToMaterial, // the material reference window's close, when it is visible
	ClosePiano, // a piano being played stops and its window closes
	Part, // the items of a list several groups share, in its order
};

struct GroupItem {
	GroupOp Op;
	std::string_view ClassName {}; // the first window of the class
	std::span<const GroupItem> Items {}; // a shared list's
};

constexpr GroupItem Part(std::span<const GroupItem> items) { return { GroupOp::Part, {}, items }; }

// The shop, its cart and the black list.
constexpr GroupItem kShopWindows[] = {
	{ GroupOp::Hide, "TMorla_BlackNameListForm" },
	{ GroupOp::Hide, "TMorla_ShoppingForm" },
	{ GroupOp::Hide, "TMorla_ShoppingCarForm" },
};

// The mall dialogue, the magnet, the park, the vehicle repair, the ice box and the stall case.
constexpr GroupItem kDockWindows[] = {
	{ GroupOp::Hide, "TMorla_TalkMsgFormPlus_1" },
	{ GroupOp::Hide, "TMorla_MagnetForm" },
	{ GroupOp::Hide, "TParkForm" },
	{ GroupOp::Hide, "TMorla_FixTrafficForm" },
	{ GroupOp::Hide, "TMorla_IceBoxForm" },
	{ GroupOp::Hide, "TMorla_StallCaseForm" },
};

// The material reference and the tools that copy and restore.
constexpr GroupItem kToolWindows[] = {
	{ GroupOp::CloseReferToMaterial, {} },
	{ GroupOp::Hide, "TMorla_SewingKitForm" },
	{ GroupOp::Hide, "TCopyForm" },
	{ GroupOp::Hide, "TRestoreForm" },
};

// The hot-key editor, the photo and first books, the beer maker and the oven.
constexpr GroupItem kHomeWindows[] = {
	{ GroupOp::Hide, "TStructChg_HotKey" },
	{ GroupOp::Hide, "TPotoBookForm" },
	{ GroupOp::Hide, "TfirstBookForm" },
	{ GroupOp::Hide, "TBeerForm" },
	{ GroupOp::Hide, "TOvenForm" },
};

// The experience exchanges.
constexpr GroupItem kExchangeWindows[] = {
	{ GroupOp::Hide, "TExchangeExpForm" },
	{ GroupOp::Hide, "TRedExchangeExpForm" },
};

// The marriage windows and the spa.
constexpr GroupItem kMarryWindows[] = {
	{ GroupOp::Hide, "TMarryDivorce" },
	{ GroupOp::Hide, "TMarryApplication" },
	{ GroupOp::Hide, "TMarryCard" },
	{ GroupOp::Hide, "TRuvo_SpaForm" },
};

// 73 hides
constexpr GroupItem kGroupGame[] = {
	{ GroupOp::Hide, "TYorva_RepairForm" },
	{ GroupOp::Hide, "TUlvo_plierForm" },
	{ GroupOp::Hide, "TGPSForm" },
	{ GroupOp::Hide, "TGPS2Form" },
	{ GroupOp::Hide, "TJarvo_EquipForm2" },
	{ GroupOp::Hide, "TZello_SkillForm" },
	{ GroupOp::Hide, "TZello_CompoundForm" },
	{ GroupOp::Hide, "Fivra_PetStatusForm" },
	{ GroupOp::Hide, "TBattlePetStatusForm" },
	{ GroupOp::Hide, "TBattleHelpStatusForm" },
	{ GroupOp::Hide, "TJarvo_EmotiomForm" },
	{ GroupOp::Hide, "TJarvo_SendMailForm" },
	{ GroupOp::Hide, "TJarvo_ReadMailForm" },
	{ GroupOp::Hide, "TFurMailBoxForm" },
	{ GroupOp::Hide, "TReadFurMailBoxForm" },
	{ GroupOp::Hide, "TJarvo_SystemForm" },
	{ GroupOp::Hide, "TGormi_OnLineTip" },
	{ GroupOp::Hide, "TCirva_MsgSkinsForm" },
	{ GroupOp::Hide, "TJarvo_ChangePassWordForm" },
	{ GroupOp::Hide, "TGormi_Charge" },
	{ GroupOp::Hide, "TJarvo_ReFillForm" },
	{ GroupOp::Hide, "TCirva_channelForm" },
	{ GroupOp::Hide, "TCirva_HuminfoForm" },
	{ GroupOp::Hide, "TZello_RetainFurForm" },
	{ GroupOp::HideMainButtonPopup, {} },
	{ GroupOp::Hide, "THobra_MoneyMenu" },
	{ GroupOp::Hide, "THobra_ThrowMoenyMenu" },
	{ GroupOp::Hide, "TZello_ItemStallForm" },
	{ GroupOp::Hide, "THobra_BuyVenderMenu" },
	{ GroupOp::Hide, "TCirva_UtensilStallForm" },
	{ GroupOp::Hide, "TCirva_BuyUtensilForm" },
	{ GroupOp::Hide, "TCirva_PetStallForm" },
	{ GroupOp::Hide, "TCirva_BuyPetSallForm" },
	{ GroupOp::Hide, "TZello_MiniThingGridForm" },
	{ GroupOp::Hide, "TZello_TradeItemForm" },
	{ GroupOp::Hide, "TZello_TradeUtensilForm" },
	{ GroupOp::Hide, "TZello_MakeThingForm" },
	{ GroupOp::Hide, "TZello_MakeThingInfoForm" },
	{ GroupOp::Hide, "TZello_BuyItemStallForm" },
	{ GroupOp::CloseNoteBook, {} },
	{ GroupOp::Hide, "TGormi_TaskView" },
	Part(kShopWindows),
	Part(kDockWindows),
	Part(kToolWindows),
	{ GroupOp::Hide, "TExchange" },
	{ GroupOp::Hide, "TMusicCenter" },
	Part(kHomeWindows),
	{ GroupOp::Hide, "TObtItemForm" },
	{ GroupOp::Hide, "TwasherForm" },
	{ GroupOp::Hide, "TBalanceForm" },
	{ GroupOp::Hide, "TMailSaveBoxForm" },
	Part(kExchangeWindows),
	{ GroupOp::Hide, "TWenki_TeamForm" },
	{ GroupOp::Hide, "TJarvo_MapFrame" },
	Part(kMarryWindows),
	{ GroupOp::Hide, "TReSetForm" },
	{ GroupOp::Hide, "TRuvo_BodyOffForm" },
};

// 22 hides
constexpr GroupItem kGroupFight[] = {
	{ GroupOp::CloseNoteBook, {} },
	{ GroupOp::HideUnlessBusy, "TMorla_ShoppingForm" },
	{ GroupOp::HideUnlessBusy, "TMorla_ShoppingCarForm" },
	Part(kDockWindows),
	{ GroupOp::CloseReferToMaterial, {} },
	{ GroupOp::Hide, "TExchange" },
	Part(kHomeWindows),
	{ GroupOp::Hide, "TwasherForm" },
	Part(kExchangeWindows),
	Part(kMarryWindows),
	{ GroupOp::Hide, "TRuvo_BodyOffForm" },
};

// 56 hides
constexpr GroupItem kGroupScene[] = {
	{ GroupOp::Hide, "TZello_RetainFurForm" },
	{ GroupOp::Hide, "Fivra_NoteBook" },
	{ GroupOp::Hide, "TCirva_BankItemForm" },
	{ GroupOp::Hide, "TCirva_VendingmachineForm" },
	{ GroupOp::Hide, "TCirva_SellEggMachineForm" },
	{ GroupOp::Hide, "TCirva_BuyEggMachineForm" },
	{ GroupOp::Hide, "TCirva_UseBedForm" },
	{ GroupOp::Hide, "TCirva_UseCupboardForm" },
	{ GroupOp::Hide, "TCirva_UseBookCaseForm" },
	{ GroupOp::Hide, "TCirva_UseBookDeskForm" },
	{ GroupOp::Hide, "TUseCarCaseForm" },
	{ GroupOp::Hide, "TUseApronForm" },
	{ GroupOp::Hide, "Cirva_ComputerForm" },
	{ GroupOp::Hide, "TFishBoxForm" },
	{ GroupOp::Hide, "TFishAnnotate" },
	{ GroupOp::Hide, "TPianoForm" },
	{ GroupOp::Hide, "Cirva_doorplateInPutForm" },
	{ GroupOp::Hide, "TZello_GarageForm" },
	{ GroupOp::Hide, "TZello_InnForm" },
	{ GroupOp::Hide, "TZello_MiniThingGridForm" },
	Part(kShopWindows),
	{ GroupOp::Hide, "TFNPC_MakeForm" },
	{ GroupOp::Hide, "TGlobaForm" },
	Part(kDockWindows),
	{ GroupOp::Hide, "TSendNoticeForm" },
	{ GroupOp::Hide, "TReadNoticeForm" },
	{ GroupOp::Hide, "TNoticeBoardForm" },
	{ GroupOp::Hide, "TExchange" },
	{ GroupOp::Hide, "TBeerForm" },
	{ GroupOp::Hide, "TOvenForm" },
	{ GroupOp::ClosePiano, {} },
	Part(kToolWindows),
	{ GroupOp::Hide, "TMusicCenter" },
	Part(kHomeWindows),
	{ GroupOp::Hide, "TwasherForm" },
	{ GroupOp::Hide, "TBalanceForm" },
	Part(kExchangeWindows),
	Part(kMarryWindows),
	{ GroupOp::Hide, "TReSetForm" },
	{ GroupOp::Hide, "TRuvo_BodyOffForm" },
};

// 3 hides
constexpr GroupItem kGroupTalk[] = {
	{ GroupOp::Hide, "TMorla_ShoppingForm" },
	{ GroupOp::Hide, "TMorla_ShoppingCarForm" },
	{ GroupOp::Hide, "TMailSaveBoxForm" },
};

void GroupHide(std::span<const GroupItem> items)
{
	for (const GroupItem &item : items) {
		switch (item.Op) {
		case GroupOp::Hide:
			if (TJarvo_GrBasic *window = Windows().FindClass(item.ClassName)) window->Hide();
			break;
		case GroupOp::HideUnlessBusy:
			if (PlayerWalksRoute() || AutoPlayRunning()) break;
			if (TJarvo_GrBasic *window = Windows().FindClass(item.ClassName)) window->Hide();
			break;
		case GroupOp::CloseNoteBook:
			if (NoteBook != nullptr) NoteBook->CloseClick();
			break;
		case GroupOp::HideMainButtonPopup:
			World().Run(WorldStep::HideMainButtonPopup);
			break;
		case GroupOp::CloseReferToMaterial:
			if (ReferToMaterial != nullptr && ReferToMaterial->Visible) ReferToMaterial->CancelClick();
			break;
		case GroupOp::ClosePiano:
			if (LocalPlayer().PlayingPiano != 0) {
				LocalPlayer().PlayingPiano = 0;
				ClosePianoWindow();
			}
			break;
		case GroupOp::Part:
			GroupHide(item.Items);
			break;
		}
	}
}

TJarvo_GrBasic *GroupQuestionBox() { return Windows().FindClass("TBrelo_Question"); }

} // namespace

void TAllFormManager::HideQuestionBox()
{
	TJarvo_GrBasic *box = GroupQuestionBox();
	if (box != nullptr && box->Visible && PlayerQuestionMode != 0) {
		QuestionBoxHidden = 1;
		box->SetVisible(false);
	}
}

void TAllFormManager::HideGameWindows()
{
	HideQuestionBox();
	GroupHide(kGroupGame);
}

void TAllFormManager::HideFightWindows()
{
	HideQuestionBox();
	GroupHide(kGroupFight);
}

void TAllFormManager::HideSceneWindows() { GroupHide(kGroupScene); }

void TAllFormManager::HideTalkWindows()
{
	GroupHide(kGroupTalk);
	HideQuestionBox();
}

void TAllFormManager::RestoreQuestionBox()
{
	TJarvo_GrBasic *box = GroupQuestionBox();
	if (box != nullptr && !box->Visible && PlayerQuestionMode != 0) {
		QuestionBoxHidden = 0;
		box->SetVisible(true);
	}
}

void TAllFormManager::HideBattleWindows()
{
	HideTalkWindows();
	TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm;
	if (bar != nullptr && bar->Visible) {
		bar->Hide();
		BarWindowHidden = 1;
	}
}

void TAllFormManager::RestoreBarWindow()
{
	TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm;
	if (BarWindowHidden == 0 || bar == nullptr || bar->Visible) return;
	BarWindowHidden = 0;
	bar->Show();
}

TAllFormManager *AllFormManager()
{
	return Form1 != nullptr ? Form1->Managers().FindAs<TAllFormManager>("TAllFormManager") : nullptr;
}

} // namespace orvel

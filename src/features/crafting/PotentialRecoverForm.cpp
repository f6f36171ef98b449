// The potential recovery window.
#include "features/crafting/PotentialRecoverForm.h"

#include "data/TFItem.h"
#include "features/crafting/CraftingHost.h"
#include "features/crafting/CraftingWindows.h"
#include "items/Kestu_Thing.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "rules/SmallFunctions.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the partners one at a time with their stats and potential loss, and spends a held tool to
// reset the potential of the chosen one. OpenWithTool locks the tool's cell, Draw reloads the
// partner at PartnerIndex, and ConfirmClick stores the partner's slot before asking. SendReset
// runs on the answer, repeats the checks and sends the request. The tool's cell stays locked until
// SendReset, Hide or another OpenWithTool releases it.
TPotentialRecoverForm *PotentialRecoverForm = nullptr;

namespace {

constexpr std::int32_t kPotRecoverWidth = 232, kPotRecoverHeight = 293;
// The potential material, numbered with the partner's potential level.
constexpr std::uint16_t kPotRecoverMaterial = 34213;

// Slot 0 means no partner, so the host isn't asked and a default partner comes back. ConfirmClick
// and LoadPartner test Known before they use the result.
CraftPartner PartnerInSlot(int slot)
{
	const CraftingHost *host = CraftingHostOf();
	return slot != 0 ? host->Partner(slot) : CraftPartner {};
}

// The window counts partners from 0 and the host from 1, so index 0 asks for number 1. Draw takes
// a result of 0 as no partner and leaves out the figure.
int SlotOfPartnerIndex(int index)
{
	const CraftingHost *host = CraftingHostOf();
	return host->PartnerSlotByNo(index + 1);
}

int PartnerTotal()
{
	const CraftingHost *host = CraftingHostOf();
	return host->PartnerCount();
}

} // namespace

TPotentialRecoverForm::TPotentialRecoverForm()
{
	ClassText = "TPotentialRecoverForm";
	Setup("", (ScreenWidth - kPotRecoverWidth) / 2, (ScreenHeight - kPotRecoverHeight) / 2, kPotRecoverWidth,
	    kPotRecoverHeight);
	Visible = false;
	Dockable = false;
	PixelHitTest = false;
	ConfirmButton = CraftButton(this, "Btn_confirm", 75, 211, 88, 25);
	ConfirmButton->OnMouseUp = [this] { ConfirmClick(); };
	CloseButton = CraftButton(this, "Btn_Close_2", (kPotRecoverWidth - 88) / 2 + 13, 264, 88, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	SmallCloseButton = CraftButton(this, "Btn_Close_S_1", 209, 24, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { Hide(); };
	PrevButton = CraftButton(this, "btn_PrevOne", 33, 249, 67, 25);
	PrevButton->Hint = "Previous";
	PrevButton->HasHint = true;
	PrevButton->OnMouseUp = [this] { PrevClick(); };
	NextButton = CraftButton(this, "btn_NextOne", 138, 249, 67, 25);
	NextButton->Hint = "Next";
	NextButton->HasHint = true;
	NextButton->OnMouseUp = [this] { NextClick(); };
	ElementIcon = new TZello_ElementIconPanel(this);
	ElementIcon->Setup(std::uint8_t { 0 }, 22, 49, 25, 25, std::string_view {}, std::int8_t { 0 }, false);
	MaterialIcon = HeldItemIcon(this, 30, 180, 32);
	MaterialIcon->ClassText = "THobra_EquipImage";
	PotentialRecoverForm = this;
}

TPotentialRecoverForm::~TPotentialRecoverForm()
{
	if (PotentialRecoverForm == this) PotentialRecoverForm = nullptr;
}

void TPotentialRecoverForm::OpenWithTool(int Slot, int Index)
{
	BroughtToFront = false;
	if (!IsBagSlot(Slot)) return;
	// Must come before ToolSlot changes, because ReleaseTool unlocks the cell ToolSlot names. The
	// other way round, the old tool's cell would stay locked.
	ReleaseTool();
	ToolSlot = Slot;
	ToolId = BagThing(Slot).ItemId;
	SetSlotLock(Slot, lock::PotentialRecover);
	Top = CraftingHostOf()->EquipWindow().Top;
	PartnerIndex = Index;
	// The constructor sets the form up without a picture; it gets one here, together with the top
	// edge taken from the equipment window. Left stays where it was.
	Setup("Form_PotentialRecover_1", Left, Top, kPotRecoverWidth, kPotRecoverHeight);
	Show();
}

void TPotentialRecoverForm::ReleaseTool()
{
	// The cell may have gone to another window since; only this window's code is cleared.
	ReleaseSlotLock(ToolSlot, lock::PotentialRecover);
}

void TPotentialRecoverForm::Hide()
{
	ReleaseTool();
	TJarvo_Form::Hide();
}

// Wraps round at the start: with 3 partners, index 0 goes to 2. NextClick does the reverse and
// goes from 2 to 0.
void TPotentialRecoverForm::PrevClick() { PartnerIndex = PartnerIndex - 1 < 0 ? PartnerTotal() - 1 : PartnerIndex - 1; }

void TPotentialRecoverForm::NextClick() { PartnerIndex = PartnerIndex + 1 > PartnerTotal() - 1 ? 0 : PartnerIndex + 1; }

void TPotentialRecoverForm::LoadPartner(int Index)
{
	const CraftPartner partner = PartnerInSlot(SlotOfPartnerIndex(Index));
	// An unknown partner leaves the values of the last one on show.
	if (!partner.Known) return;
	Stats = partner.Stats;
	ShownName = partner.Name;
	ShownLevel = partner.Level;
	// Draw uses this value as an index into kPotentialLoss, so it is held to 10 at most.
	ShownPotential = partner.Potential > 10 ? 10 : partner.Potential;
	ShownElement = partner.Element;
}

void TPotentialRecoverForm::ShowMaterial(std::uint8_t Count)
{
	ClearItemIcon(*MaterialIcon);
	MaterialIcon->ItemId = kPotRecoverMaterial;
	MaterialIcon->Count = Count;
	const TFItem *items = CraftItems();
	if (items != nullptr && items->IndexOfId(kPotRecoverMaterial) != 0) {
		MaterialIcon->PicIndex = items->GetItemPicIndex(kPotRecoverMaterial);
		MaterialIcon->Hint = items->GetItemName(kPotRecoverMaterial);
		MaterialIcon->HasHint = true;
	}
}

void TPotentialRecoverForm::Draw()
{
	TJarvo_Form::Draw();
	// Reloading at each drawing lets Prev and Next change only the index, and a change in the
	// partner's stats shows up without a further call.
	LoadPartner(PartnerIndex);
	const TPoint at = GetScreenPos();
	ItemWindowHost *items = CraftWindowHost();
	ShownCharacter shown;
	if (items != nullptr && items->Character(PartnerIndex + 1, shown)) {
		items->DrawRankIcon(shown.Rank, shown.RankValue, at.X + 50, at.Y + 55);
		items->DrawLevelAt(shown.Level, at.X + 202, at.Y + 53);
	}
	const std::size_t nameBytes = ShownName.size();
	// Starts a shorter name further right, by its length in bytes and not in characters: 4 bytes
	// start at 132, 8 bytes at 121, and lengths not listed at 110.
	const std::int32_t nameX = nameBytes == 4 ? 132 : nameBytes == 6 ? 126 : nameBytes == 8 ? 121 : 110;
	UiTextBox(at.X + nameX, at.Y + 54, 0, 0xFFFFFF, 0, 180, 18, ShownName);
	ElementIcon->Setup(ShownElement, -1, -1, -1, -1, std::string_view {}, std::int8_t { 0 }, false);
	if (const int slot = SlotOfPartnerIndex(PartnerIndex); slot != 0) CraftingHostOf()->DrawPartnerFigure(slot, at.X, at.Y);
	for (std::size_t k = 0; k < Stats.size(); ++k) {
		// Rows are 14 pixels apart, so the third stat (k = 2) is drawn 130 below the window's top.
		const std::int32_t y = at.Y + 102 + 14 * static_cast<std::int32_t>(k);
		UiTextBox(at.X + 50, y, 0, 0xFFFFFF, 0, 100, 16, std::to_string(Stats[k]));
		// A partner without potential has no loss to show, so the second column stays empty.
		if (ShownPotential != 0)
			UiTextBox(at.X + 76, y, 0, 255, 0, 100, 16, "-" + std::to_string(kPotentialLoss[ShownPotential]));
	}
	ShowMaterial(ShownPotential);
	if (const std::int32_t frame = UiPicIndex("Icon_ImageFrame"); frame >= 0) UiDrawPic(frame, at.X + 28, at.Y + 180);
}

void TPotentialRecoverForm::ConfirmClick()
{
	if (CraftPlayerInBattle()) return CraftNotice("Unavailable in battle", 1000);
	const TFItem *items = CraftItems();
	if (FindBagSlot(kPotentialResetTool) == 0 || items == nullptr || items->IndexOfId(kPotentialResetTool) == 0) return;
	const int slot = SlotOfPartnerIndex(PartnerIndex);
	const CraftPartner partner = PartnerInSlot(slot);
	if (!partner.Known) return;
	if (partner.Potential == 0) return CraftNotice("Potential is 0, cant restore", 2000);
	if (partner.InCage) return CraftNotice("Can't use. Pet is in a cage.", 2000);
	ItemWindowHost *h = CraftWindowHost();
	if (h == nullptr) return;
	// Keeps the slot the question is about, since Prev and Next change PartnerIndex and the answer
	// comes later through a callback.
	PendingPartner = slot;
	const std::string question = CutBig5Bytes(CutBig5Bytes("Want to " + partner.Name, 25) + " reset potential?", 41);
	h->AskInSecondBox(question, [this] { SendReset(); }, [this] { DialogCancelled(); });
}

void TPotentialRecoverForm::SendReset()
{
	// Nothing is pending once a reset has been sent, so a repeated answer stops here.
	if (PendingPartner == 0) return;
	if (CraftPlayerInBattle()) return CraftNotice("Unavailable in battle", 1000);
	// The checks of ConfirmClick are made again because a battle, the potential or the cage may
	// have changed while the question was open.
	const CraftPartner partner = PartnerInSlot(PendingPartner);
	if (partner.Potential == 0) return CraftNotice("Potential is 0, cant restore", 2000);
	if (partner.InCage) return CraftNotice("Can't use. Pet is in cage.", 2000);
	if (!NeedsFreeBagSlot()) return;
	CraftSend(23, 163);
	CraftSound("sound\\wav0152.wav");
	// The tool and the pending partner are cleared after the send, because PendingRequest is built
	// from ToolSlot and PendingPartner. Hide releases the tool a second time, which leaves a cell
	// with another window's lock code alone.
	ReleaseTool();
	PendingPartner = 0;
	Hide();
}

TPotentialRecoverForm::Request TPotentialRecoverForm::PendingRequest() const
{
	return { static_cast<std::uint16_t>(ToolId), static_cast<std::uint8_t>(PendingPartner),
		static_cast<std::uint8_t>(ToolSlot) };
}

std::string TPotentialRecoverForm::Describe() const
{
	return "potential recover tool " + std::to_string(ToolSlot) + " partner " + std::to_string(PartnerIndex + 1)
	    + " potential " + std::to_string(ShownPotential);
}

} // namespace orvel

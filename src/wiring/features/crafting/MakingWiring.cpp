// The making windows' answers from the house (wiring): the player's place and state, the
// furniture and utensil managers, the timed-effect bar and the crafter choice window, and
// the crafter choice's answers: the player's partners and figure and the formula window.
#include "wiring/features/crafting/MakingWiring.h"

#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/battleorg/TTimeEffectStatusForm.h"
#include "features/crafting/MakeThingForm.h"
#include "features/crafting/MakingHost.h"
#include "features/housing/Cirva_ComputerForm.h"
#include "features/housing/FNPC_MakeForm.h"
#include "features/party/PartyCommon.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Zello_Furniture.h"
#include "items/Gd_Utensil.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "rules/MapNumberRules.h"
#include "shell/CharacterStart.h"
#include "shell/UtensilShell.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/village/VillageWiring.h"
#include "wiring/login/RoleSpriteDrawer.h"

namespace orvel {

namespace {

// Answers the making windows from the live house, utensil and partner state, and carries their
// choices back to the utensil manager and the partner formula window. Two file-level hosts do
// this, one for making and one for choosing the crafter; InstallMakingHost sets or clears both
// together, and the second asks the first for the workbench piece. They share the current machine
// through MachineIndex in the utensil manager: OpenMakingTree sets it, and WorkUtensil turns it
// into the record behind WorkItem and WorkPiece, or null when it is 0 or above kSlots.
const TGdUtensil *WorkUtensil()
{
	const TUtensilManage &u = Utensils();
	if (u.MachineIndex == 0 || u.MachineIndex > TUtensilManage::kSlots) return nullptr;
	return &u.Utensil(u.MachineIndex);
}

// This host has no fields of its own: each answer is read from the managers at the call, so there
// is nothing to refresh when the house changes.
class ShellMakingHost final : public MakingHost {
public:
	bool InWorkableHouse() const override
	{
		const TPlayer &p = LocalPlayer();
		return IsHouseMap(p.MapNo) && IsOrdinaryHouseArea(p.HouseArea);
	}
	int FindPiece(std::uint16_t itemId, bool playerArea, bool placedOnly) const override
	{
		// HasFurniture is asked before Furniture() throughout this class, and a house without
		// furniture answers 0, the same as a piece not found. When the search is not tied to the
		// player's area, 255 is passed in place of the area.
		if (!Utensils().HasFurniture()) return 0;
		return Utensils().Furniture().FindFurnitureById(itemId, playerArea ? LocalPlayer().HouseArea : 255, placedOnly);
	}
	bool PieceNear(int piece, std::uint16_t itemId, int range) const override
	{
		return Utensils().HasFurniture() && Utensils().Furniture().FindMatchingFurniture(piece, itemId, 0, range, 0) != 0;
	}
	int PieceCount() const override { return Utensils().HasFurniture() ? Utensils().Furniture().Count() : 0; }
	MakingPiece Piece(int index) const override
	{
		// Pieces count from 1, so 0 and numbers above kPieces give an empty piece instead of
		// reading a record.
		if (!Utensils().HasFurniture() || index < 1 || index > TZello_FurnitureMng::kPieces) return {};
		const rPlacedFurnitureRec &r = Utensils().Furniture().Record(index);
		// ContentsEmpty starts as true and a single filled child clears it: if only child 4 is
		// set, the piece counts as not empty.
		MakingPiece piece { r.ItemId(), r.OnGrid(), PieceStacked(index), true };
		for (int k = 1; k <= 10; ++k)
			if (r.Child(k) != 0) piece.ContentsEmpty = false;
		return piece;
	}
	bool PieceStacked(int piece) const override
	{
		return Utensils().HasFurniture() && piece >= 1 && piece <= TZello_FurnitureMng::kPieces
		    && Utensils().Furniture().HasStackedItems(piece);
	}

	MakingEntry CraftEntry(int entry) const override
	{
		// Entries are numbered 1 to 5 and used as the index without subtracting one, so entry 5
		// reads CraftEntries[5] and element 0 is never returned.
		if (entry < 1 || entry > 5) return {};
		const rCraftEntry &e = Utensils().CraftEntries[static_cast<std::size_t>(entry)];
		return { e.Running != 0, e.ProductId, e.MachineItemId };
	}
	int FreeCraftEntry() const override { return Utensils().FindFreeCraftEntry(); }
	bool CraftDialogueBusy() const override { return Utensils().PendingConfirm != 0; }
	// This only notes the number in the utensil manager; nothing is sent from here.
	void ChooseCraftEntry(int entry) override { Utensils().RequestNumber = static_cast<std::uint16_t>(entry); }
	std::uint16_t WorkItem() const override
	{
		const TGdUtensil *u = WorkUtensil();
		return u != nullptr ? static_cast<std::uint16_t>(u->ItemId) : 0;
	}
	int WorkPiece() const override
	{
		const TGdUtensil *u = WorkUtensil();
		return u != nullptr ? u->FurnitureNo : 0;
	}
	void AskResume(std::string_view text) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (box == nullptr) return;
		// The first answer resumes the work, the second does nothing and the third goes on to ask
		// about aborting. The callbacks look up Utensils() when they run, so they hold no pointer
		// that could go stale while the dialogue is open.
		box->ShowMessage3(
		    text, false, [] { Utensils().ResumeCraft(); }, [] {}, [] { Utensils().AskAbortCraft(); });
		SetTalkButtonPicture(box->CloseButton, "btn_Abort_1");
	}

	// The mask the house's 62/53 sets, which the timed-effect bar shows too.
	std::uint8_t SpeedUpMask() const override { return Utensils().Player().HouseEffectFlags; }
	bool SpeedUpShown(int entry) const override
	{
		return TimeEffectStatusForm != nullptr && TimeEffectStatusForm->IsHourglassBitSet(static_cast<std::uint8_t>(entry));
	}
	bool InBath() const override { return LocalPlayer().InBath != 0; }
	bool MakingPending() const override { return Utensils().Player().CraftRequestPending != 0; }
	void ClearCraftPartner() override { Utensils().Player().CraftWorkerKind = 0; }
	void ScanHouseKinds() override
	{
		// HouseScan[1] decides whether a scan is needed: the house is walked through only while it
		// is 0, so repeated calls do not repeat the work.
		if (Utensils().Player().HouseScan[1] == 0) Utensils().House().ScanHouseThingKinds();
	}
	MakingTool FindTool(std::uint16_t itemId) const override
	{
		// The orvel:: prefix reaches the free function; the plain name would find this method
		// itself.
		const ToolPlace place = orvel::FindTool(HousingWindows(), itemId);
		return { place.Source, place.Slot };
	}
	void SetToolPlace(const MakingTool &tool) override
	{
		// Source and slot describe one place together, so they are always written as a pair; a new
		// slot with an old source would name a different tool.
		Utensils().CraftToolSource = tool.Kind;
		Utensils().CraftToolSlot = tool.Slot;
	}

	void PartnerFormulaChosen(std::uint16_t formula) override
	{
		if (FNPC_MakeForm != nullptr) FNPC_MakeForm->Formula = formula;
	}
	bool PartnerWindowShown() const override { return FNPC_MakeForm != nullptr && FNPC_MakeForm->Visible; }
	void ShowPartnerWindow() override
	{
		if (FNPC_MakeForm != nullptr) FNPC_MakeForm->Show();
	}
	void HidePartnerWindow() override
	{
		if (FNPC_MakeForm != nullptr && FNPC_MakeForm->Visible) FNPC_MakeForm->Hide();
	}
	// The formula window asks only for the player himself (row 0).
	void PartnerStartMaking(int row) override
	{
		if (FNPC_MakeForm != nullptr) FNPC_MakeForm->SelectRow(row);
	}
};

ShellMakingHost gMakingHost;

class ShellCrafterChoiceHost final : public CrafterChoiceHost {
public:
	std::vector<CrafterPartner> Partners() const override
	{
		std::vector<CrafterPartner> partners;
		const TPlayer &player = LocalPlayer();
		// Partner numbers without a partner are skipped, so a position in the list is not a
		// partner number. With only numbers 1 and 3 filled the list has two elements, and the
		// second carries the slot of number 3 in its Slot field.
		for (int n = 1; n <= 10; ++n) {
			const std::uint8_t slot = PartnerSlotOfNo(n);
			const TFollowNpc *p = slot != 0 ? PartnerInSlot(slot) : nullptr;
			if (p == nullptr) continue;
			CrafterPartner c;
			c.Slot = slot;
			c.Id = p->Id;
			const std::uint16_t npc = PartnerNpc(*p);
			// Known must be worked out first, since it guards the NPC table lookups for Listed and
			// Mercenary. A partner with an unknown NPC stays in the list with both of these false.
			c.Known = NpcKnown(npc);
			c.Listed = c.Known && FNpc->GetNpcRecord(npc).Byte89 == 0;
			c.Name = p->Name;
			c.Hired = p->HireKind == 1;
			// The test against 0 keeps "no active partner" from matching a partner whose id is 0.
			c.InBattleMode = player.ActivePartnerId != 0 && p->Id == player.ActivePartnerId;
			c.Ridden = player.OnRidePet != 0 && player.RiddenPartnerSlot() == slot;
			c.Mercenary = c.Known && FNpc->GetMercenaryCode(npc) != 0;
			c.Caged = p->Caged != 0;
			c.Lives = PartnerLives(*p);
			partners.push_back(std::move(c));
		}
		return partners;
	}
	std::string PlayerName() const override { return LocalPlayer().Name; }
	// The player's copy stands on foot: no vehicle, no riding pet.
	void DrawPlayerFigure(std::int32_t x, std::int32_t y) override
	{
		// The riding fields are cleared after the copy, on this host's own figure, so the live
		// player keeps riding.
		figure_.CopyLookFrom(LocalPlayer());
		figure_.OnRidePet = 0;
		figure_.RidingFlag = 0;
		DrawHeadModelAt(figure_, x, y, 4641, 5641);
	}
	bool CheckMaterials() override
	{
		// The flags are the reverse of those in CraftingRefreshMaterials. Without the material
		// window the answer is false, the same as for a failed check.
		return Zello_MakeThingInfoForm != nullptr && Zello_MakeThingInfoForm->CheckMaterials(true, false);
	}
	void PrepareMakeRequest(std::uint16_t piece, std::uint16_t formula) override
	{
		if (Zello_MakeThingInfoForm != nullptr) Zello_MakeThingInfoForm->PrepareRequest(piece, formula);
	}
	void HideMakingWindows() override
	{
		if (Zello_MakeThingInfoForm != nullptr) Zello_MakeThingInfoForm->Hide();
		if (Zello_MakeThingForm != nullptr) Zello_MakeThingForm->Hide();
	}
	// Only pieces placed in the player's own area count; 0 means there is none.
	int WorkbenchPiece(std::uint16_t item) const override { return gMakingHost.FindPiece(item, true, true); }

private:
	THuman figure_ { -2 };
};

ShellCrafterChoiceHost gCrafterChoiceHost;

} // namespace

void InstallMakingHost(bool on)
{
	SetMakingHost(on ? &gMakingHost : nullptr);
	SetCrafterChoiceHost(on ? &gCrafterChoiceHost : nullptr);
}

void OpenMakingTree(std::uint16_t piece)
{
	// Piece numbers run from 1 to kPieces; the test comes before any change, so a refused call
	// leaves the current machine as it was.
	if (Zello_MakeThingForm == nullptr || !Utensils().HasFurniture() || piece == 0
	    || piece > TZello_FurnitureMng::kPieces)
		return;
	TUtensilManage &u = Utensils();
	// The machine is chosen before the window opens, so that WorkItem and WorkPiece already answer
	// for it. If IndexOfId finds nothing, MachineIndex keeps its earlier value and the window
	// still opens for the piece's item.
	if (const std::uint16_t slot = u.IndexOfId(piece); slot != 0) u.MachineIndex = slot;
	Zello_MakeThingForm->OpenFor(u.Furniture().Record(piece).ItemId());
}

void CraftingRefreshMaterials()
{
	// A hidden window is left alone, so callers can use this after any change of materials without
	// testing first.
	if (Zello_MakeThingInfoForm != nullptr && Zello_MakeThingInfoForm->Visible)
		Zello_MakeThingInfoForm->CheckMaterials(false, true);
}

std::string CraftingMakeRequest()
{
	return Zello_MakeThingInfoForm != nullptr ? Zello_MakeThingInfoForm->Request : std::string {};
}

net::MakeRequest CraftingMakeFields()
{
	if (Zello_MakeThingInfoForm == nullptr) return {};
	// The quantity travels as decimal text, so 12 becomes "12"; without the window the fields are
	// the default ones.
	return { Zello_MakeThingInfoForm->BuyFormula, std::to_string(Zello_MakeThingInfoForm->BuyQuantity) };
}

} // namespace orvel

// The crafter choice window: its rows, the partner checks and the three ways a choice goes
// on (the computer's sequence, a suspended entry handed over, a new craft).
#include "features/housing/FNPC_MakeForm.h"

#include <algorithm>

#include "base/Installed.h"
#include "data/DataTables.h"
#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "features/housing/Cirva_ComputerForm.h"
#include "features/housing/HousingHost.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "items/Gd_Utensil.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "text/Big5Cut.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"

namespace orvel {

// Turns a chosen list row into a crafter, the player himself or a partner, and starts the work
// with him. Refresh lays out the rows, Paint refills RowIds each time it runs, and StartCraft
// reads the partner's id from RowIds by row number. SelectRow goes straight to StartCraft, or
// first through a question whose yes arrives in ConfirmedCraft. Formula and ComputerMode steer the
// outcome and must be set before a row is chosen.
TFNPC_MakeForm *FNPC_MakeForm = nullptr;

namespace {

base::Installed<CrafterChoiceHost> gCrafterHost { "CrafterChoiceHost" };
CrafterChoiceHost &CrafterWindowHost() { return gCrafterHost.Get(); }

constexpr int kCrafterNoticeMs = 2000;
// "後，原始材料的#R強化值、鑲嵌寶石等都會一併消失/#R" and "請問是否確定?" in Big5.
constexpr const char *kWipeWarning = "\xAB\xE1\xA1\x41\xAD\xEC\xA9\x6C\xA7\xF7\xAE\xC6\xAA\xBA#R"
                                     "\xB1\x6A\xA4\xC6\xAD\xC8\xA1\x42\xC6\x5E\xB4\x4F\xC4\x5F\xA5\xDB\xB5\xA5"
                                     "\xB3\xA3\xB7\x7C\xA4\x40\xA8\xD6\xAE\xF8\xA5\xA2/#R";
constexpr const char *kSureQuestion = "\xBD\xD0\xB0\xDD\xAC\x4F\xA7\x5F\xBD\x54\xA9\x77?";

const rCompound2Rec *FormulaRecord(std::int32_t formula)
{
	// Formula numbers run from 1 to RecordCount; anything else, or a missing table, gives nullptr,
	// which the callers treat as product 0.
	if (FCompound2 == nullptr || formula <= 0 || formula > FCompound2->RecordCount()) return nullptr;
	return &FCompound2->RecordAt(formula);
}

} // namespace

void SetCrafterChoiceHost(CrafterChoiceHost *host) { gCrafterHost.Set(host); }
CrafterChoiceHost *CrafterChoice() { return &gCrafterHost.Get(); }

bool CraftWipesMaterials(std::uint16_t product)
{
	// Product 0, which SelectRow passes when there is no recipe, answers false and so raises no
	// question.
	return product == 11041 || product == 11062 || product == 14051 || product == 14071;
}

TFNPC_MakeForm::TFNPC_MakeForm(TJarvo_GrBasic *AParent)
    : TPartnerPickForm(AParent)
{
	ClassText = "TFNPC_MakeForm";
	PartnerList->OnClick = [this](std::int32_t row) { SelectRow(row); };
	// The first window built becomes the global one; a later instance leaves it, and the
	// destructor clears it only for its own window.
	if (FNPC_MakeForm == nullptr) FNPC_MakeForm = this;
}

TFNPC_MakeForm::~TFNPC_MakeForm()
{
	if (FNPC_MakeForm == this) FNPC_MakeForm = nullptr;
}

std::vector<CrafterPartner> TFNPC_MakeForm::Listed(const std::vector<CrafterPartner> &partners)
{
	std::vector<CrafterPartner> listed;
	for (const CrafterPartner &p : partners)
		if (p.Known && p.Listed) listed.push_back(p);
	return listed;
}

void TFNPC_MakeForm::Show()
{
	// The base shows the window first, because Refresh may hide it again at once when there is no
	// partner to choose.
	TPartnerPickForm::Show();
	Refresh();
}

void TFNPC_MakeForm::Refresh()
{
	for (TZello_MiniPetInfo *p : Panels)
		p->Visible = false;
	PartnerList->Clear();
	// Row 0 is the player, so the n-th listed partner stands on row n.
	PartnerList->AddRecordItem(" ", {}, "0");
	int count = 0;
	for (const CrafterPartner &p : CrafterWindowHost().Partners()) {
		// A partner the NPC table lacks ends the list there.
		if (!p.Known) break;
		if (!p.Listed || count >= 10) continue;
		++count;
		// The count is raised before this, so the panels used are 1 to 10.
		Panels[static_cast<std::size_t>(count)]->SlotNo = static_cast<std::uint8_t>(p.Slot);
		PartnerList->AddRecordItem(" ", {}, "0");
	}
	if (count != 0) return;
	// Nobody to choose: the player makes it himself.
	Hide();
	// Row 0 has no partner id, since Paint fills RowIds from index 1, so the crafter becomes 0,
	// the player.
	SelectRow(0);
}

void TFNPC_MakeForm::PaintPlayerRow()
{
	// The first row panel only lends its position to the player's figure and name; it is hidden
	// afterwards so that no partner shows through.
	const TPoint at = Rows[1]->GetScreenPos();
	CrafterWindowHost().DrawPlayerFigure(at.X + 17, at.Y - 5);
	UiTextBox(at.X + NameOffset.X, at.Y + NameOffset.Y, 0, 0, 0, 100, 16, CrafterWindowHost().PlayerName());
	Rows[1]->Visible = false;
}

void TFNPC_MakeForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TPartnerPickForm::Paint(Input);
	std::size_t row = 1;
	const std::int32_t top = PartnerList->TopIndex;
	// Scrolled to the top, the player takes the first visible row and the partners start on the
	// second; otherwise they start on the first.
	if (top == 0) {
		PaintPlayerRow();
		row = 2;
	}
	// All partner rows are hidden first, so rows left over after the loop don't keep a partner
	// from the last frame.
	for (std::size_t r = row; r <= 6; ++r)
		Rows[r]->Visible = false;
	RowIds = {};
	const std::vector<CrafterPartner> listed = Listed(CrafterWindowHost().Partners());
	for (std::size_t n = 1; n <= listed.size() && n < RowIds.size(); ++n) {
		const CrafterPartner &p = listed[n - 1];
		// Stored before the visibility test, so partners scrolled out of view keep their id too.
		RowIds[n] = p.Id;
		// With top at 3, partners 1 and 2 are skipped and partners 3 to 8 fill rows 1 to 6; with
		// top at 0, partners 1 to 5 fill rows 2 to 6.
		if (static_cast<std::int32_t>(n) < top || row > 6) continue;
		const TPoint at = Rows[row]->GetScreenPos();
		UiTextBox(at.X + NameOffset.X, at.Y + NameOffset.Y, 0, 0, p.Hired ? 0xFFFFFF : 255, 100, 16, p.Name);
		Rows[row]->SourceKind = 0;
		Rows[row]->SlotNo = static_cast<std::uint8_t>(p.Slot);
		Rows[row]->Visible = true;
		++row;
	}
}

void TFNPC_MakeForm::SelectRow(std::int32_t Row)
{
	// Kept because the answer to the question arrives later, when Row is gone.
	PendingRow = Row;
	const rCompound2Rec *recipe = FormulaRecord(Formula);
	const std::uint16_t product = recipe != nullptr ? recipe->MainId : 0;
	// The computer's sequence and products that wipe nothing go on without a question.
	if (ComputerMode != 0 || !CraftWipesMaterials(product)) return StartCraft(Row);
	HousingContext &c = HousingWindows();
	if (c.Host == nullptr || c.Items == nullptr) return;
	// Of the limit of 18, "Craft " uses 6, which leaves 12 for the product's name.
	const std::string named = CutBig5("Craft " + c.Items->GetItemName(product), 18);
	c.Host->Ask(named + kWipeWarning + "\r" + kSureQuestion, [this] { ConfirmedCraft(); }, [this] { Hide(); });
}

void TFNPC_MakeForm::ConfirmedCraft()
{
	StartCraft(PendingRow);
	PendingRow = 0;
}

void TFNPC_MakeForm::StartCraft(std::int32_t Row)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready()) return;
	TUtensilManage &u = *c.Utensils;
	HousePlayerState &player = u.Player();
	// Row 0 and rows outside RowIds give 0, the player, who skips the partner checks.
	const std::uint32_t crafter = Row >= 0 && Row < static_cast<std::int32_t>(RowIds.size()) ? RowIds[static_cast<std::size_t>(Row)] : 0;
	std::int32_t slot = 0;
	if (crafter != 0) {
		// Fetched anew, because a partner's state may have changed since the row was painted or
		// the question was asked.
		const std::vector<CrafterPartner> partners = CrafterWindowHost().Partners();
		const auto it = std::find_if(
		    partners.begin(), partners.end(), [&](const CrafterPartner &p) { return p.Id == crafter; });
		if (it != partners.end()) {
			const CrafterPartner &p = *it;
			slot = p.Slot;
			// The first check that fails gives its notice and returns, with the window left open
			// for another choice.
			if (p.InBattleMode) return c.Host->Notice("Partner is in battle mode!", kCrafterNoticeMs);
			if (p.Ridden) return c.Host->Notice("In riding mode!", kCrafterNoticeMs);
			if (p.Mercenary) return c.Host->Notice("Mercenary can't do", kCrafterNoticeMs);
			if (p.Lives == 0) return c.Host->Notice("Partner's Life is zero!", kCrafterNoticeMs);
			if (p.Caged) return c.Host->Notice("Pet is in cage", kCrafterNoticeMs);
		}
	}
	if (ComputerMode != 0) {
		// ComputerMode is used up here, while the player's ComputerQueueOn stays set, so later
		// calls take the computer's path as well.
		player.ComputerQueueOn = 1;
		ComputerMode = 0;
	}
	if (player.ComputerQueueOn != 0) {
		Hide();
		if (ComputerForm != nullptr) ComputerForm->SendNextCraft(slot, static_cast<std::int32_t>(crafter));
		return;
	}
	const rCompound2Rec *recipe = FormulaRecord(Formula);
	const std::uint16_t product = recipe != nullptr ? recipe->MainId : 0;
	// A suspended entry of the product goes on with the chosen crafter.
	for (int k = 1; k <= 5 && product != 0; ++k) {
		rCraftEntry &e = u.CraftEntries[static_cast<std::size_t>(k)];
		// Only an entry that is not running can be taken up again; the first match from 1 to 5 is
		// used, and a product of 0 skips the loop.
		if (e.ProductId == 0 || e.Running != 0 || e.ProductId != product) continue;
		if (player.HouseScan[1] == 0) u.House().ScanHouseThingKinds();
		if (player.CraftRequestPending != 0) return c.Host->Notice("Only 1 item a time!", kCrafterNoticeMs);
		// Without a valid machine index the entry keeps the machine item it already had.
		if (u.MachineIndex >= 1 && u.MachineIndex <= TUtensilManage::kSlots)
			e.MachineItemId = u.Utensil(u.MachineIndex).ItemId;
		// The entry's number and the worker are stored before Send, which is passed only the
		// codes.
		u.RequestNumber = static_cast<std::uint16_t>(k);
		player.CraftWorkerKind = slot;
		player.CraftWorkerId = static_cast<std::int32_t>(crafter);
		c.Host->Send(64, 2, 0);
		return Hide();
	}
	// From here on a new craft is opened; resuming an entry has returned above and isn't held up
	// by the bath.
	if (c.Host->CraftFacts().InBath) return c.Host->Notice("Can't craft in bath", kCrafterNoticeMs);
	if (player.CraftRequestPending != 0) return c.Host->Notice("Only 1 item a time!", kCrafterNoticeMs);
	if (!OnOrdinaryHouseFloor(c)) {
		Hide();
		return CrafterWindowHost().HideMakingWindows();
	}
	if (recipe == nullptr) return;
	if (u.FindFreeCraftEntry() == 0) return c.Host->Notice("Max 5 craft tasks simultaneously", 3000);
	if (!CrafterWindowHost().CheckMaterials()) return;
	// An index of 0 means the item table lacks the product, so its record is not read.
	if (c.Items->IndexOfId(product) == 0) return;
	const rItemRec &item = c.Items->GetItemRecord(product);
	// Refused only when all the conditions hold; a bag kind, the MakeFlags bit, sub-kind 152 or
	// 153, or a furniture picture is each enough to pass.
	if (c.Items->GetBagKind(product) == 0 && (item.MakeFlags & 4) == 0 && item.SubKind != 152 && item.SubKind != 153
	    && item.FurniturePic == 0)
		return c.Host->Notice("No picture", kCrafterNoticeMs);
	const int workbench = CrafterWindowHost().WorkbenchPiece(recipe->SecondId);
	if (workbench <= 0) return;
	CrafterWindowHost().PrepareMakeRequest(static_cast<std::uint16_t>(workbench), static_cast<std::uint16_t>(Formula));
	player.CraftWorkerKind = slot;
	player.CraftWorkerId = static_cast<std::int32_t>(crafter);
	// Set before the request goes out, so a second choice meets the "Only 1 item a time!" check
	// above; nothing in this method clears it.
	player.CraftRequestPending = 1;
	c.Host->Send(64, 1, 0);
	// A recipe with no minutes leaves the window open for the next choice.
	if (recipe->Minutes > 0) Hide();
	if (player.HouseScan[1] == 0) u.House().ScanHouseThingKinds();
}

} // namespace orvel

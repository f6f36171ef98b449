// The crafter choice window `TFNPC_MakeForm`: who makes a house craft, the player or one of
// his partners. The making windows and the home computer open it; a click on a row runs
// the partner checks and starts the craft (64/1), hands a suspended entry to the crafter
// (64/2) or gives the crafter to the computer's sequence.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/party/Wenki_SummonFNpcForm.h"

namespace orvel {

// One of the player's partners, by partner number, as the choice tests it.
struct CrafterPartner {
	std::int32_t Slot = 0; // 1..10
	std::uint32_t Id = 0; // its NPC id, which the requests carry
	bool Known = false; // the NPC table holds the id
	bool Listed = false; // its NPC record lets it craft (byte 89 is 0)
	std::string Name;
	bool Hired = true; // an ordinary hired partner: its name's second colour white, else red
	bool InBattleMode = false; // fights beside the player
	bool Ridden = false; // the player rides it
	bool Mercenary = false;
	bool Caged = false;
	std::int32_t Lives = 0;
};

// What the window needs beyond the housing windows' context: the player's partners and
// figure, and the formula window's material check and request.
class CrafterChoiceHost {
public:
	virtual ~CrafterChoiceHost() = default;
	// The partners of numbers 1..10 that have a slot, in number order.
	virtual std::vector<CrafterPartner> Partners() const = 0;
	virtual std::string PlayerName() const = 0;
	virtual void DrawPlayerFigure(std::int32_t x, std::int32_t y) = 0;
	// The formula window's check before a request; it shows its own refusals.
	virtual bool CheckMaterials() = 0;
	// The formula window's request text for the workbench piece and formula.
	virtual void PrepareMakeRequest(std::uint16_t piece, std::uint16_t formula) = 0;
	// The formula and tree windows hidden.
	virtual void HideMakingWindows() = 0;
	// The first placed piece of the item in the player's house area, 0 none.
	virtual int WorkbenchPiece(std::uint16_t item) const = 0;
};

void SetCrafterChoiceHost(CrafterChoiceHost *host);
CrafterChoiceHost *CrafterChoice();

// Products whose making wipes the materials' forging and gems: asked first.
bool CraftWipesMaterials(std::uint16_t product);

class TFNPC_MakeForm : public TPartnerPickForm {
public:
	explicit TFNPC_MakeForm(TJarvo_GrBasic *AParent = nullptr);
	~TFNPC_MakeForm() override;

	void Show() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// The rows again: the player first, then each listed partner.
	void Refresh();
	// The list's click (0 the player's row).
	void SelectRow(std::int32_t Row);
	void StartCraft(std::int32_t Row);
	void ConfirmedCraft();

	std::array<std::uint32_t, 11> RowIds {}; // the crafter of each list row; row 0 the player
	std::int32_t Formula = 0; // the chosen recipe's index, set by the formula tree
	std::uint8_t ComputerMode = 0; // the home computer opened the window
	std::int32_t PendingRow = 0;

private:
	// The partners the rows list, in order: known to the NPC table and allowed to craft.
	static std::vector<CrafterPartner> Listed(const std::vector<CrafterPartner> &partners);
	void PaintPlayerRow();
};

extern TFNPC_MakeForm *FNPC_MakeForm;

} // namespace orvel

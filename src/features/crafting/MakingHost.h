// What the making windows ask of the house and the player (item services): where the player
// stands, the placed furniture, the utensil manager's craft entries, the crafting speed-ups,
// where a tool lies and the partner making window. The shell answers from the utensil and
// furniture managers and the player; tests use a fake.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvel {

// A craft entry 1..5 of the utensil manager: running (else suspended) and what it makes.
struct MakingEntry {
	bool Running = false;
	std::uint16_t ProductId = 0; // 0: free
	std::uint16_t UpgradeId = 0; // the item the entry upgrades
};

// A placed piece 1..130 of the furniture manager as the material count sees it.
struct MakingPiece {
	std::uint16_t ItemId = 0;
	bool Loose = false; // on the grid: in no container and not fixed
	bool Stacked = false; // something stands on it
	bool ContentsEmpty = true; // its utensil's ten content places hold nothing
};

// Where a formula's tool lies: 1 bag or extra bag, 2 bank, 3 bookcase, 4 book desk; 0 none.
struct MakingTool {
	std::uint8_t Kind = 0;
	std::uint8_t Slot = 0; // 1-based
};

class MakingHost {
public:
	virtual ~MakingHost() = default;
	// On a house map in an ordinary house area.
	virtual bool InWorkableHouse() const = 0;
	// The first placed piece of an item (1..130), 0 none: in the player's house area or on any
	// layout, placed (not stored) or not.
	virtual int FindPiece(std::uint16_t itemId, bool playerArea, bool placedOnly) const = 0;
	// A piece of the item stands on the piece's layout within range cells of it.
	virtual bool PieceNear(int piece, std::uint16_t itemId, int range) const = 0;
	virtual int PieceCount() const = 0;
	virtual MakingPiece Piece(int index) const = 0;
	virtual bool PieceStacked(int piece) const = 0;

	virtual MakingEntry CraftEntry(int entry) const = 0;
	virtual int FreeCraftEntry() const = 0;
	// A dialogue about a craft entry is open.
	virtual bool CraftDialogueBusy() const = 0;
	virtual void ChooseCraftEntry(int entry) = 0;
	// The utensil the player works at: its item and its piece.
	virtual std::uint16_t WorkItem() const = 0;
	virtual int WorkPiece() const = 0;
	// The resume question of a suspended entry; the utensil manager answers its three buttons.
	virtual void AskResume(std::string_view text) = 0;

	// Bit n-1 for craft entry n, value 32 for the hourglass.
	virtual std::uint8_t SpeedUpMask() const = 0;
	// The timed-effect bar shows the speed-up of craft entry 1..5.
	virtual bool SpeedUpShown(int entry) const = 0;
	virtual bool InBath() const = 0;
	virtual bool MakingPending() const = 0;
	virtual void ClearCraftPartner() = 0;
	// Builds the house-function mask unless it is built.
	virtual void ScanHouseKinds() = 0;
	virtual MakingTool FindTool(std::uint16_t itemId) const = 0;
	// The tool place the next making request carries.
	virtual void SetToolPlace(const MakingTool &tool) = 0;

	// The partner making window.
	virtual void PartnerFormulaChosen(std::uint16_t formula) = 0;
	virtual bool PartnerWindowShown() const = 0;
	virtual void ShowPartnerWindow() = 0;
	virtual void HidePartnerWindow() = 0;
	virtual void PartnerStartMaking(int partnerNo) = 0;
};

void SetMakingHost(MakingHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
MakingHost *MakingHostOf();

} // namespace orvel

// The home computer (housing and furniture): `Cirva_ComputerForm` lists the house's five
// crafting entries with their times, takes an order number for each and runs them one
// after another with a hired partner (64/2 each, 64/3 to stop); the crafter choice
// (FNPC_MakeForm.h) starts such a sequence.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

struct HousingContext;

// What the computer shows of one crafting entry.
struct ComputerRow {
	bool Shown = false;
	std::int32_t RemainingMinutes = 0; // negative once the time is over
	std::int32_t BarWidth = 0; // of 47 pixels
	std::string Hint; // the machines of the product's recipes, for a blocked entry
};

class Cirva_ComputerForm : public TJarvo_FixedForm {
public:
	Cirva_ComputerForm();
	~Cirva_ComputerForm() override;

	void Draw() override;
	// The per-frame upkeep of the rows and editors, without drawing.
	void Refresh();
	void ConfirmOrder();
	void ResetSlots();
	// The five order texts back to "0" and the busy byte clear.
	void ClearSlots();
	void SendNextCraft(std::int32_t partnerSlot, std::int32_t partnerId);
	// The manager's reply that ended an entry while the sequence runs.
	void EntryEnded(std::uint8_t entry);
	// The queue's remaining time of the last refresh, never below 0.
	std::int32_t TotalMinutes() const { return total_ < 0 ? 0 : total_; }

	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr, *OkButton = nullptr,
	                   *StopButton = nullptr;
	std::array<TJarvo_Editor *, 6> OrderEditors {}; // 1..5
	std::array<ComputerRow, 6> Rows {};
	std::uint8_t PartnerCalled = 0;

private:
	// The pointer lies on entry's product name of length characters.
	bool NameHovered(const HousingContext &c, int entry, std::int32_t length) const;
	std::int32_t total_ = 0;
};

extern Cirva_ComputerForm *ComputerForm;

// Where a crafting tool lies: 1 the bag, 2 the bank, 3 the bookcase, 4 the book desk, with
// its slot; {0, 0} when it is nowhere.
struct ToolPlace {
	std::uint8_t Source = 0, Slot = 0;
};
ToolPlace FindTool(const HousingContext &c, std::uint16_t tool);

} // namespace orvel

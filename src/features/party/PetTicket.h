// The pet adoption ticket (party, partners and pets): a ticket item offers its two or
// three pets in the dialogue box and sends the choice (94/19); 104/16 names a refusal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TPetTicket final : public TJarvo_FixedForm {
public:
	explicit TPetTicket(TJarvo_GrBasic *AParent = nullptr);

	std::string Body; // the ticket's bag slot, then the chosen pet 1..3

	// True when the item is a ticket and its choice is shown (the item use ends there).
	bool UseTicket(std::int32_t ItemId, std::uint8_t BagSlot);
	void SendAdopt(std::int32_t Index);
	void CloseChoice() { }
	void RevAdoptResult(std::string_view Payload);
};

extern TPetTicket *PetTicket;

} // namespace orvel

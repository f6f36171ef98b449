// The pet status pop-up (instances, travel and navigation): three orders for a partner
// of the party window (rest, follow, ride), written into the party window's order bytes
// before its partner action runs; and the mount menu, a dialogue box nothing fills.
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

class TJarvo_FixedButton;

class Fivra_PetStatusForm : public TJarvo_Form {
public:
	explicit Fivra_PetStatusForm(TJarvo_GrBasic *AParent = nullptr);
	~Fivra_PetStatusForm() override;

	std::uint8_t PetIndex = 0; // the player's partner index 0..10
	std::uint8_t Slot = 0; // the party window's slot 0..10
	std::array<TJarvo_FixedButton *, 4> OrderButtons {}; // 1..3

	void SetPetOrder(std::int32_t Order);
	void Draw() override;
	// Where it stands beside the party window's row of Slot.
	static std::int32_t TopBeside(std::int32_t teamTop, std::uint8_t slot);
};

class Fivra_TTrafficMenu : public TJarvo_TalkMsgFormPlus {
public:
	explicit Fivra_TTrafficMenu(TJarvo_GrBasic *AParent = nullptr);
	~Fivra_TTrafficMenu() override;
};

extern Fivra_PetStatusForm *PetStatusForm;
extern Fivra_TTrafficMenu *TrafficMenu;

} // namespace orvel

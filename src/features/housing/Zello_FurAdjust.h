// The furniture adjust window (housing and furniture): `TZello_FurAdjust`, a small window
// of buttons for arranging the own house: turn or take back the selected piece, switch
// between furniture and decoration editing, switch the grid overlay, and the pillar
// editor's test buttons. It opens only from the developer panel; the piece menu of a
// placed piece calls its Rotate and Gather. It also prepares floor 5 when the house loads.
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TZello_FurAdjust : public TJarvo_Form {
public:
	TZello_FurAdjust();
	~TZello_FurAdjust() override;

	// Turns the selected piece: 62/3 with the other turn, when the move check passes.
	void Rotate();
	// Takes the selected piece back into the bag: 62/2 when nothing refuses.
	void Gather();
	void ToggleDecorMode();
	void StepCounter();
	void ToggleGrid();
	// Floor 5 after a house load: only the front room is furnishable, on its own background.
	void SetupMobileFloor();
	// The pillar manager's data reader fed a test text (49 characters, or the one of code 2).
	void SendPillarTest(bool second);
	// The player's house floor sent again (65/5).
	void ReloadFloor();

	TJarvo_FixedButton *CloseButton = nullptr, *RotateButton = nullptr, *GatherButton = nullptr;
	TJarvo_FixedButton *GridButton = nullptr, *ModeButton = nullptr, *CounterButton = nullptr;
	TJarvo_FixedButton *SendDataButton = nullptr, *SecondTestButton = nullptr, *ReloadButton = nullptr;
	std::array<TJarvo_FixedButton *, 4> PillarModeButtons {};

private:
	// The piece acted on: the utensil last right-clicked; 0 when it holds no piece.
	int SelectedPiece() const;
	// Outside the house's ordinary floors nothing happens; a visitor is told so.
	bool OwnHouseReady() const;
	// The only door of its wall, taken from the room it does not lead into.
	bool LastPassageFromOtherSide(int piece) const;
};

extern TZello_FurAdjust *Zello_FurAdjust;

} // namespace orvel

// The teleport piece (housing and furniture): `TTransmitFurForm` lists fifteen fixed
// destinations for the owner sitting on the piece; a choice plays the departure on the
// piece and then asks the server (62/65); the move to the new map plays the arrival on the
// player. The server allows a teleport a day or not (62/64).
#pragma once

#include <cstdint>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

inline constexpr std::uint16_t kTeleportPiece = 39477;

class TTransmitFurForm : public TJarvo_FixedForm {
public:
	TTransmitFurForm();
	~TTransmitFurForm() override;

	void Show() override;
	void Draw() override;
	// The player sat down on the piece; away from its seat the limit notice shows again.
	void Opening(bool offSeat);
	bool IsAtTeleport() const;
	void ChooseDestination(std::int32_t index);
	// Every frame, shown or not: the departure and the arrival.
	void StepEffect();
	// The local player entered a map.
	void Arrived();

	TJarvo_SelectText *List = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;
	TJarvo_FixedButton *CloseSmall = nullptr, *Close = nullptr, *Up = nullptr, *Down = nullptr;
	std::int32_t TeleportTarget = 0;
	std::uint8_t TeleportAllowed = 0;
	std::uint8_t LimitNoticePending = 1;
	std::uint8_t TeleportPhase = 0;
	TMAlphaLight Effect;
	std::int32_t TitlePic = -1;

private:
	void SendRequest();
	void LeavePiece();
};

extern TTransmitFurForm *TransmitFurForm;

} // namespace orvel

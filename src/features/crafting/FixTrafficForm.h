// The vehicle repair window `TMorla_FixTrafficForm` (item services): opened by the server
// (23/81 case 0), it repairs one vehicle of the bag for points (23/95); the replies give
// the new wear or the refusal. The vehicle's cell carries lock 7 while it lies there.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;

namespace net {
class BodyReader;
}

// The points a repair costs by vehicle kind 0..18; 0 for kinds not repaired here.
int VehicleRepairPrice(std::uint8_t kind);

class TMorla_FixTrafficForm : public TJarvo_FixedForm {
public:
	TMorla_FixTrafficForm();
	~TMorla_FixTrafficForm() override;

	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr, *OkButton = nullptr;
	THobra_EquipImage *VehicleIcon = nullptr;
	std::uint8_t VehicleSlot = 0;
	bool Busy = false;
	std::string PriceText;

	void Show() override;
	void Hide() override;
	void Draw() override;
	// A bag item dropped on the vehicle place.
	void PlaceVehicle(int Slot);
	void RemoveVehicle();
	void OkClick();
	void SendRepair();
	void ClearAll();
	// Entering the world: nothing waits any more.
	void ResetForEntry();
	void RevRepairResult(net::BodyReader &body);
	std::string Describe() const;

private:
	// The checks OK and the request share; false after a refusal.
	bool VehicleStillRepairable(bool requesting);
};

extern TMorla_FixTrafficForm *Morla_FixTrafficForm;

} // namespace orvel

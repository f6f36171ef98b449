// The mill window `TMillForm` and the sally window `TSimulateForm` of the player's city:
// the mill restocks its farms (92/43) at the cost of building 140 each, up to 50 farms; the
// sally sends 1 to 6 soldiers out of the city (92/38).
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

class TMillForm : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t MaxFarms = 50;

	TMillForm();
	~TMillForm() override;

	TJarvo_Editor *CountEdit = nullptr;
	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr, *DownButton = nullptr, *UpButton = nullptr,
	                   *MaxButton = nullptr;
	// The mill's position in the city (1..100), set by whoever opens the window.
	std::uint8_t Slot = 0;
	std::int32_t GoldCost = 0, OreCost = 0, Farms = 0;

	void Open();
	void CloseForm();
	void OkClick();
	void UpClick();
	void DownClick();
	void MaxClick();
	// The costs of the count and the mill's whole farms, as the frame draws them.
	void UpdateCosts();
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;

private:
	std::int32_t Count() const;
	// The mill's farm count (the record's 32-bit floating value).
	double FarmCount() const;
	bool CanPay(std::int32_t N) const;
};

class TSimulateForm : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t MaxSoldiers = 6;

	TSimulateForm();
	~TSimulateForm() override;

	TJarvo_Editor *CountEdit = nullptr;
	TJarvo_FixedButton *SallyButton = nullptr, *CancelButton = nullptr, *DownButton = nullptr, *UpButton = nullptr;

	void Show() override;
	void SallyClick();
	void UpClick();
	void DownClick();
	// An empty or out-of-range count corrected, as each frame does.
	void CorrectCount();
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
};

extern TMillForm *MillForm;
extern TSimulateForm *SimulateForm;

} // namespace orvel

// The riding-pet EXP transfer (party, partners and pets): moves EXP from a pet (the donor)
// to the partner the equipment window shows (the receiver), once per receiver, in steps
// of 10,000 EXP on a slider; the receiver gains 90 % and the donor keeps level 30's total
// (94/20, answered by 104/17).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;
class TJarvo_ScrollButton;

class TRidePetEXPChang final : public TJarvo_FixedForm {
public:
	static constexpr std::int64_t ExpCap = 2073053607;
	static constexpr std::int32_t ExpStep = 10000;

	explicit TRidePetEXPChang(TJarvo_GrBasic *AParent = nullptr);
	~TRidePetEXPChang() override;

	std::unique_ptr<THuman> Preview;
	TJarvo_ScrollButton *Slider = nullptr;
	std::uint8_t DonorSlot = 0;
	std::uint8_t ReceiverSlot = 0; // set by the equipment window before it shows this one
	std::string Body; // the request body after the sub-code, only while it is sent

	void Show() override;
	void Draw() override;
	void PickDefaultDonor();
	void PrevDonor();
	void NextDonor();
	void AddClick();
	void DecClick();
	void MaxClick();
	void CheckAndConvert();
	void SendConvert();
	void CancelConvert() { }
	// 104/17: result 1 marks the receiver's conversion used and closes the window.
	void RevConvertResult(std::string_view Payload);
	// The slider maximum for the donor and receiver now; applied by Draw every frame.
	std::int32_t SliderMaximum() const;
	void ApplySliderMaximum();
	// A slot other than the receiver's holding a pet whose NPC record byte 89 is 1 or 8.
	bool IsDonor(int slot) const;

private:
	void TakeDonor(std::uint8_t slot);
};

extern TRidePetEXPChang *RidePetEXPChang;

} // namespace orvel

// The potential recovery window `TPotentialRecoverForm` (item services): a reset tool of the
// bag (lock 24) returns one partner's potential to 0 (23/163). It shows one partner at a
// time with its five attribute values and what each loses, and the potential materials of
// its level; Previous and Next step through the partners.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;
class TZello_ElementIconPanel;

// What each attribute loses by potential level 0..10.
inline constexpr std::array<std::int32_t, 11> kPotentialLoss { 0, 1, 2, 3, 4, 5, 6, 7, 10, 15, 23 };
inline constexpr std::uint16_t kPotentialResetTool = 34389;

class TPotentialRecoverForm : public TJarvo_Form {
public:
	TPotentialRecoverForm();
	~TPotentialRecoverForm() override;

	TJarvo_FixedButton *ConfirmButton = nullptr, *CloseButton = nullptr, *SmallCloseButton = nullptr;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;
	THobra_EquipImage *MaterialIcon = nullptr;
	TZello_ElementIconPanel *ElementIcon = nullptr;
	std::int32_t ToolSlot = 0;
	std::int32_t ToolId = 0;
	bool BroughtToFront = false;
	std::int32_t PartnerIndex = 0;
	std::array<std::int32_t, 5> Stats {};
	std::int32_t PendingPartner = 0;
	// The shown partner's name and potential level as the last frame read them.
	std::string ShownName;
	std::uint8_t ShownLevel = 0, ShownPotential = 0, ShownElement = 0;

	void Draw() override;
	void Hide() override;
	// The reset tool used from the bag, shown on partner number PartnerIndex + 1.
	void OpenWithTool(int Slot, int PartnerIndex);
	void ConfirmClick();
	void SendReset();
	void DialogCancelled() { }
	void PrevClick();
	void NextClick();
	void LoadPartner(int Index);
	struct Request {
		std::uint16_t ToolId = 0;
		std::uint8_t PartnerSlot = 0;
		std::uint8_t ToolSlot = 0;
	};
	// What 23/163 carries while it is being sent.
	Request PendingRequest() const;
	std::string Describe() const;

private:
	void ReleaseTool();
	void ShowMaterial(std::uint8_t Count);
};

extern TPotentialRecoverForm *PotentialRecoverForm;

} // namespace orvel

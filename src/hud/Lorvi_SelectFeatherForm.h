// The prepaid top-up window TJarvo_ReFillForm, as far as its reward choice needs it (card
// number and card password editors, the reward choice byte), and the reward choice window
// TLorvi_SelectFeatherForm (main interface and chat): the player picks one of four
// feathers or one of two reward items, and OK sends the top-up request 35/3. The card
// texts go to the server only; they are never written anywhere else.
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_ReFillForm : public TJarvo_Form {
public:
	explicit TJarvo_ReFillForm(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_ReFillForm() override;

	TJarvo_Editor *NumberEditor = nullptr;
	TJarvo_Editor *PasswordEditor = nullptr;
	std::uint8_t RewardChoice = 0; // 0 none, 1 to 4 a feather, 1 or 2 a reward
	// The state byte the prize wheel clears when it opens; nothing else reads it.
	std::uint8_t WheelState = 0;

	// The return to login leaves no card number, password or choice behind.
	void Reset();
};

class TLorvi_SelectFeatherForm : public TJarvo_Form {
public:
	explicit TLorvi_SelectFeatherForm(TJarvo_GrBasic *AParent = nullptr);

	static constexpr std::uint16_t kRewardItems[2] = { 24029, 23028 };
	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr, *CloseButton = nullptr;
	std::int32_t FeatherTitlePic = -1, TreasureTitlePic = -1;
	std::array<std::int32_t, 4> FeatherPics {};
	std::array<std::int32_t, 2> RewardPics { -1, -1 };
	std::array<TJarvo_FixedButton *, 4> ElementButtons {};
	std::array<TJarvo_Component *, 2> RewardWidgets {};
	std::uint8_t Mode = 0; // 1 feathers, 2 rewards, 0 neither

	void Hide() override;
	void Draw() override;
	void ElementClick(std::int32_t Tag);
	void RewardClick(std::int32_t Tag);
	void OkClick();
	void CancelClick() { Hide(); }
};

// The top-up window, when the window loader made it.
TJarvo_ReFillForm *RefillForm();

} // namespace orvel

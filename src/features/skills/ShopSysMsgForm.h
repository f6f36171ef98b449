// The notice strip `TShopSysMsgForm` (global `ShopSysMsgForm`): a one-line band near the
// top of the game surface in which server broadcasts scroll, an overlay that never takes
// the pointer. Built here with its starting state; the queueing, scrolling and drawing of
// its lines belong to the money services, which extend this class.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TShopSysMsgForm : public TJarvo_Form {
public:
	TShopSysMsgForm();
	~TShopSysMsgForm() override;

	std::string PendingText; // the pieces of an announcement received so far
	std::vector<std::string> Messages; // waiting to scroll, oldest first
	std::int32_t CharWidth = 8; // one single-byte character of the 16-pixel font
	std::string DisplayText; // the line scrolling now
	std::int32_t ScrollPos = 0;
	std::int32_t DisplayLength = 0;
	std::uint32_t LastStepTime = 0;
	std::uint32_t StepInterval = 40;
};

extern TShopSysMsgForm *ShopSysMsgForm;

} // namespace orvel

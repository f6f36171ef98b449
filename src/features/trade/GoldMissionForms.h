// The developer's gold and mission tag windows (trade, stalls, auctions and money):
// `TGoldForm` asks the server to add or take gold (26/1, 26/2) and `TMissionForm` sets or
// deletes a mission tag (24/1, 24/2); the debug panel toggles both, and the quest log
// writes its tag number and value into the mission tag window's boxes.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Button;
class TJarvo_Editor;

class TGoldForm : public TJarvo_Form {
public:
	TGoldForm();
	~TGoldForm() override;

	TJarvo_Editor *AmountEditor = nullptr;
	TJarvo_Button *ReduceButton = nullptr, *IncreaseButton = nullptr;
	std::int32_t Amount = 0; // read by the send builder for 26/1 and 26/2

	void IncreaseClick();
	void ReduceClick();
	// A whole decimal number from 1 to 9,999,999, else 0.
	static std::int32_t ReadAmount(std::string_view text);
};

class TMissionForm : public TJarvo_Form {
public:
	TMissionForm();
	~TMissionForm() override;

	TJarvo_Editor *TagEditor = nullptr, *ValueEditor = nullptr;
	TJarvo_Button *DeleteButton = nullptr, *AddButton = nullptr;

	void AddClick();
	void DeleteClick();
};

extern TGoldForm *GoldForm;
extern TMissionForm *MissionForm;

} // namespace orvel

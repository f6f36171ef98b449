// The developer windows of the travel unit (instances, travel and navigation): the
// calculator, the developer panel of window buttons, and the send-to-NPC list that asks the
// server to place the player below a map NPC. They decide only what the client offers: the
// server allows or refuses what they send.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/travel/Elko_Menu.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

class TJarvo_Editor;

class TElko_Compute : public TJarvo_Form {
public:
	explicit TElko_Compute(TJarvo_GrBasic *AParent = nullptr);
	~TElko_Compute() override;
	CalcState Calc;
	TJarvo_Editor *Display = nullptr; // shows the calculator's display
};

class TElko_TestForm1 : public TJarvo_Form {
public:
	explicit TElko_TestForm1(TJarvo_GrBasic *AParent = nullptr);
	~TElko_TestForm1() override;
	// The developer gate: the own character id under the id rules with action 51 or 105.
	static bool Allows(std::uint8_t action);
	void Show() override;
	void TransferClick();
};

class TSendtoNpcForm : public TJarvo_Form {
public:
	struct Row {
		std::string text;
		std::int32_t x = 0, y = 0; // where the row sends the player, before the 30 below
	};
	static constexpr std::size_t kMaxRows = 100;
	explicit TSendtoNpcForm(TJarvo_GrBasic *AParent = nullptr);
	~TSendtoNpcForm() override;
	TJarvo_SelectText *List = nullptr;
	std::vector<Row> Rows;
	std::uint16_t FilledMap = 0;
	std::int32_t PageCount = 0, CurrentPage = 1;
	void Show() override;
	void Draw() override;
	void FillNpcList();
	void SendToNpcDblClick(std::int32_t Line);
	void PrevPageClick();
	void NextPageClick();
	std::string PageText() const;

private:
	std::int32_t PageSize() const;
};

extern TElko_Compute *Elko_Compute;
extern TElko_TestForm1 *Elko_TestForm1;
extern TSendtoNpcForm *SendtoNpcForm;

} // namespace orvel

// The fight test panel (developer tools): a small window that ends the running battle
// with a chosen outcome. It also holds the battle outcome byte that every 11/0, 11/1 and
// 23/106 carries and the bag slot of a battle item waiting for the player's answer, with
// the OK and Cancel handlers of those questions, so it exists whenever a battle runs,
// shown or not.
#pragma once

#include <cstdint>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Button;
class TJarvo_FixedButton;
class TJarvo_Memo;

// The outcomes the byte reports.
inline constexpr std::uint8_t kResultNone = 0, kResultWin = 1, kResultLose = 2, kResultRun = 3;

class TFightForm1 : public TJarvo_Form {
public:
	TFightForm1();
	~TFightForm1() override;

	std::uint8_t ResultStatus = kResultNone;
	std::int32_t PanelWidth = 220;
	std::int32_t PanelHeight = 133;
	std::int32_t MinButtonRight = 50;
	std::int32_t MinButtonTop = 25;
	TJarvo_Button *WinButton = nullptr, *LoseButton = nullptr, *RunButton = nullptr, *SitButton = nullptr,
	              *ViewEndButton = nullptr;
	TJarvo_FixedButton *MinButton = nullptr;
	TJarvo_Memo *StatusMemo = nullptr;
	std::uint8_t PendingItemSlot = 0;
	bool Minimized = false;
	bool SitFlag = true;

	void WinClick();
	void LoseClick();
	void RunClick();
	void ViewEndClick();
	void SitClick();
	void ToggleMinimized();
	// The victory-medal question's OK, the battle-item question's OK, and the Cancel of both.
	void ConfirmVictoryMedal();
	void UsePendingItem();
	void ClearPendingItem();

private:
	// Opens a new round with every running skill action but slot 0's finished, records the
	// outcome and sends it.
	void EndBattle(std::uint8_t status, std::uint8_t kind, std::uint8_t sub);
};

extern TFightForm1 *FightForm1;

// The outcome byte and the pending slot as the rest of the client reads and writes them; with
// no panel they read 0 and writes go nowhere.
std::uint8_t BattleResultStatus();
void SetBattleResultStatus(std::uint8_t status);
std::uint8_t PendingBattleItemSlot();
void SetPendingBattleItemSlot(std::uint8_t slot);

} // namespace orvel

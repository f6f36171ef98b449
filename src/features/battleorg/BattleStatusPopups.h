// The partner and ally status pop-ups of the battle organisation window (battle
// organisation; globals `BattlePetStatusForm`, `BattleHelpStatusForm`): rest, main pet
// and fight for a partner row, rest and fight for an ally row.
#pragma once

#include <cstdint>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class BattleOrgHost;
class TBattleOrganForm;

class TBattlePetStatusForm : public TJarvo_Form {
public:
	TBattlePetStatusForm();
	~TBattlePetStatusForm() override;
	void Bind(TBattleOrganForm *organ, BattleOrgHost *host)
	{
		organ_ = organ;
		host_ = host;
	}

	std::uint16_t Slot = 0; // the partner slot and number acted on
	std::uint16_t Row = 0;

	// Choice 1 rest, 2 main pet, 3 fight, for the partner of Row.
	void Choose(std::int32_t choice);
	void Draw() override;
	void Hide() override;

private:
	TBattleOrganForm *organ_ = nullptr;
	BattleOrgHost *host_ = nullptr;
};

class TBattleHelpStatusForm : public TJarvo_Form {
public:
	TBattleHelpStatusForm();
	~TBattleHelpStatusForm() override;
	void Bind(TBattleOrganForm *organ) { organ_ = organ; }

	std::uint16_t Row = 0; // the ally 1..10

	// Choice 1 rest, 2 fight.
	void Choose(std::int32_t choice);
	void Draw() override;
	void Hide() override;

private:
	TBattleOrganForm *organ_ = nullptr;
};

extern TBattlePetStatusForm *BattlePetStatusForm;
extern TBattleHelpStatusForm *BattleHelpStatusForm;

} // namespace orvel

// Extra training (party, partners and pets): an extra-training item (34551, 34552) used
// from the bag opens the extra chooser `TRuvo_PetChoseForm2`, a twin of the training
// chooser listing the partners that may train; a pick opens `TRuvo_exTrainForm` for that
// partner, whose train button uses the item on it for real. The window watches the
// partner's EXP and level and shows each gain at once. `TRuvo_exTrainHelp` explains it.
#pragma once

#include <cstdint>

#include "features/party/Wenki_SummonFNpcForm.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THobra_EquipImage;
class TJarvo_FixedButton;
class TFollowNpc;

// A partner that may do extra training: active, known to the NPC table, NPC record byte
// 105 set and one of the fixed list B.
bool ExtraTrainable(const TFollowNpc &p);

class TRuvo_PetChoseForm2 final : public TPartnerPickForm {
public:
	explicit TRuvo_PetChoseForm2(TJarvo_GrBasic *AParent = nullptr);

	void Show() override;
	void Hide() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void FillList();
	void PickRow(std::int32_t Row);
	void HelpClick();
};

class TRuvo_exTrainForm final : public TJarvo_Form {
public:
	static constexpr std::uint16_t kItemA = 34551, kItemB = 34552;
	static constexpr std::uint16_t kSkill = 14048;

	explicit TRuvo_exTrainForm(TJarvo_GrBasic *AParent = nullptr);

	std::uint8_t PetSlot = 0;
	TJarvo_FixedButton *TrainButton = nullptr;
	THobra_EquipImage *DrinkIcon = nullptr;
	THobra_EquipImage *ItemIcon = nullptr;
	std::int32_t PetLevel = 0;
	std::int32_t PetExp = 0;

	void Show() override;
	void Draw() override;
	void CloseClick();
	void TrainClick();
	void DrinkClick();
	// The bonus of skill 14048 the attributes show: the player's level in it capped at the
	// skill's highest; STR gets it whole, the other four half.
	static std::int32_t SkillBonus();
	// The partner's extra trainings of the day and its own fatigue.
	static std::uint8_t DayCount(const TFollowNpc &p);
	static std::uint8_t OwnFatigue(const TFollowNpc &p);

private:
	TFollowNpc *Pet() const;
};

class TRuvo_exTrainHelp final : public TJarvo_FixedForm {
public:
	explicit TRuvo_exTrainHelp(TJarvo_GrBasic *AParent = nullptr);
};

extern TRuvo_PetChoseForm2 *Ruvo_PetChoseForm2;
extern TRuvo_exTrainForm *Ruvo_exTrainForm;
extern TRuvo_exTrainHelp *Ruvo_exTrainHelp;

} // namespace orvel

// Pet training (party, partners and pets): the chooser `TRuvo_PetChoseForm`, which the
// server opens with 23/248 and which lists the trainable pets, and the full-screen training
// window `TRuvo_PetClsMenu`, in which a run of three courses is planned, sent (23/138) and,
// after the server's results (23/243), played for 12 seconds, raising the shown course
// levels and fatigue in each step's second half.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/party/Wenki_SummonFNpcForm.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;
class TFollowNpc;
class THobra_EquipImage;
class TJarvo_FixedButton;
class TJarvo_panel;
class TMLight;

// The six courses: course c (1..6) is pet stat field c + 6.
struct PetCourse {
	const char *name;
	int attribute; // 0 STR, 1 CON, 2 INT, 3 WIS, 4 AGI
};
inline constexpr std::array<PetCourse, 7> kPetCourses { { { "", 0 }, { "Military", 0 }, { "Shoot", 4 },
	{ "Fight", 1 }, { "Fencing", 0 }, { "Theo", 3 }, { "Magic", 2 } } };

// The pet's five attributes (STR, CON, INT, WIS, AGI) as the character holds them.
std::array<std::int32_t, 5> PetAttributes(const THuman &pet);
// The level flag of the EXP formulas: the rebirth byte that follows the level.
std::int32_t PetRebirthOf(const THuman &pet);

class TRuvo_PetClsMenu final : public TJarvo_Form {
public:
	static constexpr std::uint16_t kDrinkA = 34270, kDrinkB = 34292;

	explicit TRuvo_PetClsMenu(TJarvo_GrBasic *AParent = nullptr);
	~TRuvo_PetClsMenu() override;

	std::uint8_t PetSlot = 0;
	TJarvo_FixedButton *ConfirmButton = nullptr, *CancelButton = nullptr, *ExitButton = nullptr;
	std::array<std::int32_t, 36> PlanCells {}; // the picture of each plan cell 1..35, -1 empty
	std::array<std::uint8_t, 4> StepCourse {};
	std::array<std::uint8_t, 4> StepResult {};
	std::unique_ptr<TMLight> CourseLight, KindLight;
	TJarvo_panel *ConfirmPanel = nullptr;
	TJarvo_panel *BoardPanel = nullptr;
	std::array<TJarvo_FixedButton *, 7> CourseButtons {};
	std::int32_t ChosenCount = 0;
	bool Running = false;
	bool StepApplied = false;
	double StartTick = 0;
	// The shown course levels 1..6 (stat fields 7..12), fatigue and hate.
	std::array<std::uint8_t, 7> CourseLevels {};
	std::uint8_t Fatigue = 0, Hate = 0;
	std::int32_t PetLevel = 0, PetExp = 0, PetRebirth = 0, ShownExp = 0;
	std::array<std::int32_t, 5> PetStats {};
	std::string PendingMessage;
	THobra_EquipImage *DrinkIcon = nullptr;
	std::unique_ptr<THuman> Preview; // the pet's name and NPC id while the window shows

	void Show() override;
	void Hide() override;
	void Draw() override;
	void ResetPlan();
	void CourseClick(std::int32_t c);
	void ConfirmClick();
	void CancelClick();
	void CloseClick();
	void DrinkClick();
	// 23/243: the results of the three steps.
	void HandleTrainingResult(std::string_view Payload);
	// The request 23/138's fields: the pet's NPC id and the three courses.
	std::uint16_t PetNpc() const;
	// The EXP bar's fill, at most 1, and the percentage drawn beside it.
	double ExpRatio() const;
	std::int32_t ExpPercent() const;

private:
	void DrawStepEffects(int k);
	void ShowStepResult(int k);
	void DrawPetStatus();
	void DrawPetDetails();
	TFollowNpc *Pet() const;
	int playedStep_ = 0; // the step the last frame played
};

class TRuvo_PetChoseForm final : public TPartnerPickForm {
public:
	explicit TRuvo_PetChoseForm(TJarvo_GrBasic *AParent = nullptr);

	TJarvo_FixedButton *HelpSmallCloseButton = nullptr, *HelpCloseButton = nullptr;
	std::int32_t HelpPicture = -1;
	bool HelpShown = false;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseMove(ShiftState, std::int32_t, std::int32_t) override { }
	void FillList();
	void PickRow(std::int32_t Row);
	void ToggleHelp();
	// The partner's NPC id is one of the six training pets.
	static bool IsTrainablePet(std::uint32_t npc);
};

// A partner the training chooser lists: a trainable pet whose NPC record byte 89 is 0.
bool ListedForTraining(const TFollowNpc &p);

extern TRuvo_PetClsMenu *Ruvo_PetClsMenu;
extern TRuvo_PetChoseForm *Ruvo_PetChoseForm;

} // namespace orvel

// The job change window `TCareerForm` (skills and careers; global `CareerForm`): the
// player's figure among four job models dressed in their job suits; a chosen model's job
// is asked for (79/1), or, in switch mode opened by the transfer mirror, switched to
// (79/2). The server answers 79/2 and 79/3.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "actors/Kestu_Human.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

inline constexpr std::uint16_t kTransferMirrorItem = 34018;

// The job suit of a job 0..10 (7..10 have one, 0 for the others).
std::uint16_t JobSuitOfJob(std::uint8_t Job);
// "Berserk", "Warrior", "Wizard", "Envoy" for jobs 7..10, empty otherwise.
std::string_view CareerJobName(std::uint8_t Job);
// The question of the normal mode's OK: the level after the change is the level mod 120
// plus 1.
std::string CareerChangeQuestion(std::uint8_t Job, std::uint8_t Level);
std::string CareerSwitchQuestion(std::uint8_t CurrentJob, std::uint8_t Job);

// A character model shown in a window, with the job it shows.
class TShowModel : public THuman {
public:
	TShowModel();
	std::uint8_t Job = 0;

	// Never mounted, and the look items undyed.
	void CopyFrom(const THuman &Source) override;
	void PutOnLookItem(std::uint16_t ItemId);
	void SetHoverPose();
	void SetSelectedPose();
	void DrawNamePlate() const;
	std::string_view JobDescription() const;
	std::string_view JobBonusText() const;
};

class TCareerForm : public TJarvo_Form {
public:
	TCareerForm();
	~TCareerForm() override;

	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr, *CloseButton = nullptr;
	std::array<TRect, 5> Cells {}; // 1..4, window coordinates
	std::unique_ptr<THuman> PlayerFigure;
	std::array<std::unique_ptr<TShowModel>, 5> Models {}; // 1..4
	std::unique_ptr<TShowModel> SavedLookModel;
	std::uint8_t ChosenJob = 0;
	std::uint8_t SelectedCell = 0;
	std::uint8_t HoverCell = 0;
	std::uint8_t SuitSlot = 0;
	std::uint8_t MirrorSlot = 0;
	std::uint8_t SwitchMode = 0;
	std::array<std::int32_t, 5> BackPics { -1, -1, -1, -1, -1 };
	std::array<std::int32_t, 5> SelectedBackPics { -1, -1, -1, -1, -1 };
	std::array<TPoint, 5> CellOrigins {};

	void Draw() override;
	void Show() override;
	void Hide() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void RightMouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	void ClearSelection();
	void SetSwitchMode(std::uint8_t Value) { SwitchMode = Value; }
	void SetupModels(std::uint8_t Mode);
	// The cell 1..4 that holds the screen point, 0 none.
	std::uint8_t CellAt(std::int32_t X, std::int32_t Y) const;
	void ClickCell(std::uint8_t Cell);
	void OkClick();
	void SendJobChange();
	void SendJobSwitch();
	// 79/2 and 79/3 (the body after the kind byte).
	void ApplyResult(std::string_view Payload);
	void SwitchResult(std::string_view Payload);
	// The state dump's lines: the middle figure and each model's body, figure number and look digits.
	void Describe(std::string &Out) const;
	// Every model standing, pose hold off.
	void ResetModelPoses();

private:
	void DrawContents();
	void DrawJobTexts(const TShowModel *Model);
};

// Holds a figure's drawn motion: pose hold on, the motion held, the end frame 4 past the
// frame it stands on.
void HoldPose(THuman &Figure);

extern TCareerForm *CareerForm;

// TPlayer.ShowCareerForm: the selection cleared, the figures built, the mode set, shown.
void ShowCareerForm(std::uint8_t SwitchMode);

} // namespace orvel

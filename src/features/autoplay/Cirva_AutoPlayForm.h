// The auto-play tool window `TCirva_AutoPlayForm` (auto-play): the options, thresholds,
// limits, slot range, discard and experience slots, timed logout and reconnection box of
// automatic play; its OK starts auto-play (23/78 tells the server), Stop ends it. It
// also reads and writes the two profile files and resumes auto-play after an automatic
// reconnection.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "actors/AutoPlaySet.h"
#include "features/autoplay/AutoPlayKeys.h"
#include "features/autoplay/AutoPlayProfiles.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {

// The 24 bytes of 23/78 after the kind and sub-code, from the player's fields.
std::string BuildAutoPlaySettingsBody(const AutoPlayState &s, bool autoReconnect, std::uint8_t logoutMode);

class TCirva_AutoPlayForm : public TJarvo_FixedForm {
public:
	TCirva_AutoPlayForm();

	static constexpr std::uint16_t ProfileVersion = OptionsProfileVersion;
	static constexpr std::uint16_t BattleProfileVersion = orvel::BattleProfileVersion;

	TJarvo_FixedButton *BtnCloseSmall = nullptr, *BtnClose = nullptr, *BtnStop = nullptr, *BtnOK = nullptr;
	TJarvo_FixedButton *BtnFlySave = nullptr, *BtnReadFile = nullptr, *BtnSaveFile = nullptr;
	std::array<bool, 12> CheckState {}; // [1..11]
	std::array<TJarvo_FixedButton *, 12> CheckButtons {};
	std::array<TJarvo_Editor *, 8> ValueEditors {}; // [1..7]
	std::array<TPerScrollBar *, 5> PercentBars {}; // [1..4]
	std::array<std::int32_t, 6> DiscardItemIds {}; // [1..5]
	std::array<TMorla_ItemUnit *, 6> DiscardSlots {};
	std::array<std::int32_t, 3> ExpItemIds {}; // [1..2]
	std::array<TMorla_ItemUnit *, 3> ExpSlots {};
	std::string Body; // 23/78's fields while Start builds them
	std::array<TJarvo_Editor *, 3> SlotRangeEditors {}; // [1..2]
	TJarvo_FixedButton *BtnPlusSet = nullptr;
	bool UpgradeNotice = false;
	TJarvo_FixedButton *BtnAutoReconnect = nullptr;
	std::uint8_t RestoreSlot = 0;
	std::uint8_t LogoutMode = 0; // 1 log out, 0 the saved point
	TJarvo_FixedButton *BtnModeSavedPoint = nullptr, *BtnModeLogout = nullptr;
	// 5/18's mode byte while it is sent: 6 fighting automatically, 7 not.
	std::uint8_t PlayMode = 7;

	// ---- The window.
	void Show() override;
	void Draw() override;
	void CheckClick(std::int32_t Index);
	void LogoutModeClick();
	void SavedPointModeClick();
	// The player's options, the item slots and the logout mode back to their defaults.
	void ResetSettings();
	void PlusSetClick();
	// Shows the box of option Index by its working state.
	void ShowCheck(std::int32_t Index);

	// ---- The item slots.
	void SetDiscardItem(std::int32_t Slot, std::uint16_t ItemId);
	void SetExpItem(std::int32_t Slot, std::uint16_t ItemId);
	void ClearDiscardItem(std::int32_t Slot);
	void ClearExpItem(std::int32_t Slot);

	// ---- Starting and stopping.
	void Start();
	void StopAutoPlay();
	// 23/79 from the server: stopped without an answer.
	void StopByServer();
	void ClearAutoWalk();
	// 23/78's answer: result byte 1 is "Adjust success".
	void SettingsAnswer(std::uint8_t Result);

	// ---- Timed logout and reconnection.
	void AutoReconnectClick();
	void ChooseAutoReconnect();
	void ChooseTimedLogout();
	void CancelChoice() { }
	// The first 5/4 after the world entry: auto-play again after a reconnection, or the
	// walking option cleared after a normal login.
	void ResumeAfterReconnect();

	// ---- The profile files.
	std::string ProfileNumber(std::uint32_t Id) const;
	void SaveProfile(bool Report);
	void SaveBattleProfile();
	void LoadProfile(bool Manual, bool Report);
	void LoadRemoteProfile(bool Manual, bool Report);
	// 35/2: the options profile of a deleted character (Kind 1: the id, 2: id + 4,500,000).
	void DeleteProfile(std::int32_t Number, std::uint8_t Kind);

private:
	bool modeListOpen_ = false;
	// The options profile of the window's working copy, and back.
	OptionsProfile WorkingProfile() const;
	void ApplyProfile(const OptionsProfile &profile);
	void CopyWorkingToPlayer();
	void SetLocked(bool locked);
};

extern TCirva_AutoPlayForm *Cirva_AutoPlayForm;

// The local player's auto-play fields (nullptr before the player object exists).
AutoPlayState *LocalAutoPlay();

// A battle's result counted for a stop option while auto-play runs: 1 the experience
// stop (option 5), 2 the exploit stop (option 6); another number counts nothing.
void CountAutoPlayStop(AutoPlayState &s, int which);
// The take-off steps of a run, armed again when a fighter leaves the field.
void ClearAutoPlaySteps(AutoPlayState &s);

} // namespace orvel

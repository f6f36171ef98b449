// The rename window `TChangeRoleName` (skills and careers; global `ChangeRoleName`): the
// server opens it after a rename card's use (23/179); the new name typed, checked and
// confirmed goes to the server (10/3), which accepts or refuses it (10/4).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "actors/Kestu_Human.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

// The longest name in bytes (a Big5 character counts two).
inline constexpr std::int32_t kRoleNameMaxBytes = 10;

class TChangeRoleName : public TJarvo_Form {
public:
	TChangeRoleName();
	~TChangeRoleName() override;

	std::unique_ptr<THuman> Figure;
	std::unique_ptr<THuman> Portrait;
	TPoint ScreenOrigin {};
	TJarvo_SelectText *RulesList = nullptr;
	TJarvo_Memo *NameMemo = nullptr;
	TJarvo_Editor *NameEditor = nullptr;
	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr;
	std::int32_t ItemSlot = 0; // the bag slot of the rename card in use

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Hide() override;

	void OkClick();
	void CancelClick();
	void SendRename();
	// The local checks of a name; the refusal's text, empty when the name may go.
	std::string RefusalOf(std::string_view Name) const;
	// 10/4 (the body after the kind byte).
	void RenameResult(std::string_view Payload);
};

extern TChangeRoleName *ChangeRoleName;

// The notice "Name changed".
void ShowNameChanged();
// TThingManage.RenameCardAnswer: 1 shows the rename window, 2 says the name changed.
void RenameCardAnswer(std::uint8_t Result);

} // namespace orvel

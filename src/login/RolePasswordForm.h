// The role password and second password window TZello_InputPwAndDarkPw (login): four
// masked fields, each password typed twice, checked locally; the opener (the creation
// window or the character window's deletion) installs OK and builds its request.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {
class TJarvo_Editor;
class TJarvo_FixedButton;
} // namespace orvel

namespace orvel::login {

// The first failing rule: 0 accepted, else 1..5, with its notice (empty for 0).
struct RolePasswordCheck {
	int code = 0;
	std::string_view notice;
	int ms = 0;
};
RolePasswordCheck CheckRolePasswords(
    std::string_view role, std::string_view roleAgain, std::string_view second, std::string_view secondAgain);

class TZello_InputPwAndDarkPw : public TJarvo_FixedForm {
public:
	TZello_InputPwAndDarkPw();
	~TZello_InputPwAndDarkPw() override;

	void Show() override;
	void Hide() override;
	void Draw() override;

	// 1 creation, 2 the character window's deletion.
	void SetMode(std::uint8_t Mode);
	// Mode 2 with the deletion's OK and cancel, then shown.
	void ShowForDeletion(TNotifyEvent onOk, TNotifyEvent onCancel);
	// 0 when the four fields are acceptable; with notices the first failure is shown.
	int Validate(bool showNotices);
	void NextField();
	void ClearFields();
	std::string_view RolePassword() const;
	std::string_view SecondPassword() const;

	std::array<TJarvo_Editor *, 4> Fields {};
	TJarvo_FixedButton *OkButton = nullptr;
	TJarvo_FixedButton *BackButton = nullptr;
	std::int32_t Background = -1;
	std::uint8_t CurrentField = 0;
};

extern TZello_InputPwAndDarkPw *Zello_InputPwAndDarkPw;

} // namespace orvel::login

// The change-password window TJarvo_ChangePassWordForm (login): the role password and the
// delete password changed at once from the game, checked here, confirmed in the dialogue
// box and sent with 35/1; the server's answer shows a notice and, on success, keeps the
// new role password for the reconnection record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {
class TJarvo_Editor;
}

namespace orvel::login {

// The first local refusal of six box texts (1 old role, 2 and 3 the new one twice, 4 old
// delete, 5 and 6 the new one twice); an empty text when all six are empty (nothing
// happens), nothing when they pass.
std::optional<std::string_view> ChangePasswordRefusal(const std::array<std::string, 7> &boxes);
// The notice of an answer's result; empty for results that show nothing.
std::string_view ChangePasswordResultText(std::uint8_t result);

class TJarvo_ChangePassWordForm : public TJarvo_FixedForm {
public:
	TJarvo_ChangePassWordForm();
	~TJarvo_ChangePassWordForm() override;

	TJarvo_Editor *SpareBox = nullptr;
	std::array<TJarvo_Editor *, 7> Boxes {}; // 1..6
	std::uint8_t FocusIndex = 1;

	void Show() override;
	void Submit();
	void FocusBox(std::uint8_t index);
	// The four texts 35/1 carries: boxes 1, 2, 4 and 5.
	std::array<std::string, 4> RequestTexts() const;
	std::string NewRolePassword() const;

private:
	std::array<std::string, 7> Texts() const;
};

extern TJarvo_ChangePassWordForm *Jarvo_ChangePassWordForm;

// Answer 35/1 with the body after its kind byte.
void ReceivePasswordChange(std::string_view payload);
// The record rewritten with a new password (its rows, account and slot kept).
void UpdateConnectPassword(std::int32_t id, std::string_view newPassword);

} // namespace orvel::login

// The face selection window TBrelo_FaceSel (login): seven face portraits and a name. The
// client makes it like the other login windows, but nothing opens it; its confirmation
// asks for 9/0, which carries no body and so sends nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {
class TJarvo_Editor;
class TJarvo_Button;
} // namespace orvel

namespace orvel::login {

inline constexpr std::uint8_t FaceCount = 7;

class TBrelo_FaceSel : public TJarvo_Form {
public:
	TBrelo_FaceSel();
	~TBrelo_FaceSel() override;

	void Draw() override;

	void OkClick();
	void CancelClick();
	// One face back (0 becomes 7) or on (8 becomes 1).
	void PrevFace();
	void NextFace();

	std::uint8_t FaceNumber = 1;
	TJarvo_Editor *NameBox = nullptr;
	std::array<TJarvo_Editor *, FaceCount> SpareBoxes {}; // made and shown; nothing reads them
	std::string ChosenName;
	std::int32_t ChosenFace = 0;
};

extern TBrelo_FaceSel *FaceSelForm;

} // namespace orvel::login

// The piano (housing and furniture): `TPianoForm`, a keyboard of seven white keys. A
// player seated at the piano plays a note with a click or one of the keys A S D F G H J;
// the note sounds at once and goes to the server (62/57), which passes it to the others
// in the house (23/161).
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TPianoForm : public TJarvo_FixedForm {
public:
	TPianoForm();
	~TPianoForm() override;

	void Draw() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// A key code of the main window while the window shows.
	void PlayKey(std::uint16_t key);
	// Note 1..7 on the effect channel; any other value plays nothing.
	void PlayNote(int note);
	// The map's music again, no key held, the window hidden.
	void ClosePiano();

	// The note under a point relative to the window: 1..7, 0 between, on a black key or
	// outside the key rows.
	static int NoteAt(std::int32_t x, std::int32_t y);
	// The note of a key code, 0 for keys that play nothing.
	static int NoteOfKey(std::uint16_t key);

	TJarvo_FixedButton *CloseButton = nullptr;
	std::uint8_t PianoNote = 0;
	std::uint8_t KeyHeld = 0;
	std::array<std::int32_t, 8> KeyPics {}; // notes 1..7

private:
	void Sound(int note);
};

extern TPianoForm *PianoForm;

} // namespace orvel

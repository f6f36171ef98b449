// The piano window: the keyboard's hit areas, the seven letter keys and the notes sent.
#include "features/housing/TPianoForm.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/housing/HousingFrame.h"
#include "features/housing/HousingHost.h"
#include "ui/UiServices.h"

namespace orvel {

// Turns clicks and letter keys into notes 1..7. Both ways end in `Sound`, which records the note,
// plays it and sends it. `KeyHeld` is shared by mouse and keyboard: it lights the pressed key in
// `Draw` and blocks further letter keys until a release clears it. The free functions at the end
// pass the key events on and do nothing while no window exists.
TPianoForm *PianoForm = nullptr;

namespace {

constexpr const char *kPianoKeyPictures[] = { "Piano_do", "Piano_re", "Piano_mi", "Piano_fa", "Piano_sol", "Piano_la",
	"Piano_ci" };
constexpr std::int32_t kPianoKeyPicX[] = { 9, 52, 95, 137, 180, 223, 266 };
// The black keys cover the upper rows between the white ones.
struct PianoSpan {
	std::int32_t from, to;
};
// Both ends of a span belong to the black key, in pixels from the window's left edge.
constexpr PianoSpan kPianoBlackKeys[] = { { 36, 64 }, { 77, 105 }, { 165, 193 }, { 206, 234 }, { 247, 277 } };
constexpr std::uint16_t kPianoLetters[] = { 'A', 'S', 'D', 'F', 'G', 'H', 'J' };
// Without the picture the window keeps the keyboard's own size.
constexpr std::int32_t kPianoWidth = 317, kPianoHeight = 200;

} // namespace

TPianoForm::TPianoForm()
{
	ClassText = "TPianoForm";
	std::int32_t pic = UiPicIndex("Piano");
	const std::int32_t w = pic >= 0 && UiPicWidth(pic) > 0 ? UiPicWidth(pic) : kPianoWidth;
	const std::int32_t h = pic >= 0 && UiPicHeight(pic) > 0 ? UiPicHeight(pic) : kPianoHeight;
	Setup("Piano", (ScreenWidth - w) / 2, (ScreenHeight - h) / 2, w, h);
	KeepHouseWindowEdges(*this);
	PixelHitTest = false;
	Visible = false;
	// Placed from the right edge, so the button follows the width of the picture.
	CloseButton = HousingButton(this, "Btn_Close_S_1", w - 8, 5, 18, 18);
	CloseButton->OnMouseUp = [this] { ClosePiano(); };
	// -1 means not looked up yet. The array's own zeros would pass for a valid picture index in
	// `Draw`.
	KeyPics.fill(-1);
}

TPianoForm::~TPianoForm()
{
	if (PianoForm == this) PianoForm = nullptr;
}

int TPianoForm::NoteAt(std::int32_t x, std::int32_t y)
{
	if (x < 0 || y < 0) return 0;
	// Black keys are tested first because they lie over the white ones: (50, 100) gives 0, while
	// (50, 150), below them, gives note 1.
	if (y <= 118)
		for (const PianoSpan &s : kPianoBlackKeys)
			if (x >= s.from && x <= s.to) return 0;
	if (y < 4 || y > 193) return 0;
	for (int k = 1; k <= 7; ++k) {
		// White keys are 43 wide and leave no gap: key 1 covers x 8 to 50, key 2 starts at 51 and
		// key 7 ends at 308.
		const std::int32_t left = 8 + 43 * (k - 1);
		if (x >= left && x <= left + 42) return k;
	}
	return 0;
}

int TPianoForm::NoteOfKey(std::uint16_t key)
{
	for (int k = 0; k < 7; ++k)
		if (kPianoLetters[k] == key) return k + 1;
	return 0;
}

void TPianoForm::PlayNote(int note)
{
	HousingContext &c = HousingWindows();
	if (note < 1 || note > 7 || c.Host == nullptr) return;
	// Note 1 plays WAV9904 and note 7 plays WAV9910.
	c.Host->PlaySound("sound\\WAV" + std::to_string(9903 + note) + ".wav");
}

void TPianoForm::Sound(int note)
{
	// Set before sending, and read by `Draw` to choose the lit key. `PlayNote` alone neither sets
	// it nor sends anything.
	PianoNote = static_cast<std::uint8_t>(note);
	PlayNote(note);
	if (HousingHost *h = HousingWindows().Host) h->Send(62, 57, 0);
}

void TPianoForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseDown(Shift, X, Y);
	// Clicks make notes only while the player is playing the piano.
	if (Player == nullptr || Player->PlayingPiano == 0) return;
	KeyHeld = 1;
	// Cleared first, so a press between the keys or on a black one lights nothing, although
	// `KeyHeld` is set.
	PianoNote = 0;
	const TPoint at = GetScreenPos();
	const int note = NoteAt(X - at.X, Y - at.Y);
	if (note != 0) Sound(note);
}

void TPianoForm::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseUp(Shift, X, Y);
	KeyHeld = 0;
}

void TPianoForm::PlayKey(std::uint16_t key)
{
	// Holding a key does not repeat: the next note waits for a key-up.
	if (KeyHeld != 0 || key < 65 || key > 83) return;
	const int note = NoteOfKey(key);
	if (note == 0) return;
	KeyHeld = 1;
	Sound(note);
}

void TPianoForm::ClosePiano()
{
	if (HousingHost *h = HousingWindows().Host) h->PlaySceneMusic();
	// Without this, a key still down at closing could leave the letter keys blocked when the
	// window opens again.
	KeyHeld = 0;
	Hide();
}

void TPianoForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// A key is lit just while it is held and a real note was struck.
	if (KeyHeld == 0 || PianoNote < 1 || PianoNote > 7) return;
	std::int32_t &pic = KeyPics[PianoNote];
	// The picture index is looked up on the first press of that key and then kept.
	if (pic < 0) pic = UiPicIndex(kPianoKeyPictures[PianoNote - 1]);
	const TPoint at = GetScreenPos();
	if (pic >= 0) UiDrawPic(pic, at.X + kPianoKeyPicX[PianoNote - 1], at.Y);
}

void PianoKeyDown(std::uint16_t key)
{
	if (PianoForm != nullptr) PianoForm->PlayKey(key);
}

void PianoKeyReleased()
{
	if (PianoForm != nullptr) PianoForm->KeyHeld = 0;
}

void ClosePianoWindow()
{
	if (PianoForm != nullptr) PianoForm->ClosePiano();
}

} // namespace orvel

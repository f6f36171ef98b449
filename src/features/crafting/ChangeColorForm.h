// The dye window `TCirva_ChangeColorForm` (item services): a dye item recolours the hair,
// skin or eyes of the player (23/38) or of a pet (23/150); two preview copies follow the
// three levels 0..9 chosen with the arrows, and OK sends them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;
class TJarvo_FixedButton;

// What the dye window needs of the characters.
class DyeHost {
public:
	virtual ~DyeHost() = default;
	// The player (0) or the partner in slot 1..10; nullptr for none.
	virtual const THuman *Character(int holder) const = 0;
	virtual bool IsPet(int slot) const = 0;
	virtual std::uint8_t PlayerBodyType() const = 0;
	// The window figure of a character (its standing frame of the drawn motion's facing) at
	// the screen position given.
	virtual void DrawWindowFigure(THuman &figure, std::int32_t x, std::int32_t y) = 0;
};
void SetDyeHost(DyeHost *host);

namespace dye {
// The first look digit of a part (1 hair, 2 skin, 3 eyes); -1 outside.
int FirstDigit(int mode);
// The next pet slot after `from` (forward) or before it, cyclic over 1..10, `from` last;
// 0 when no slot holds a pet.
int NextPet(const DyeHost &host, int from, bool forward);
} // namespace dye

class TCirva_ChangeColorForm : public TJarvo_FixedForm {
public:
	TCirva_ChangeColorForm();
	~TCirva_ChangeColorForm() override;

	std::unique_ptr<THuman> PreviewLeft, PreviewRight;
	bool PetMode = false;
	bool Raised = false;
	std::int32_t PetIndex = 0;
	TJarvo_FixedButton *PrevPetButton = nullptr, *NextPetButton = nullptr;
	std::array<std::int32_t, 4> BarPics { -1, -1, -1, -1 };
	std::int32_t Mode = 0;
	std::int32_t Slot = 0;
	std::array<std::int32_t, 4> Initial {}, Value {}; // 1..3
	std::array<TJarvo_FixedButton *, 4> DownButtons {}, UpButtons {};
	std::int32_t ModeIconPic = -1;
	TJarvo_FixedButton *RestoreButton = nullptr, *OkButton = nullptr, *CloseButton = nullptr,
	                   *CloseSmallButton = nullptr;
	// 1 while OK's request is built (the send builder reads the window then).
	std::uint8_t Sending = 0;

	void ToggleVisible();
	void Show() override;
	void Hide() override { TJarvo_FixedForm::Hide(); }
	void Draw() override;
	void LoadLevels();
	void LevelDown(int Tag);
	void LevelUp(int Tag);
	void RestoreLevels();
	void ConfirmDye();
	void PrevPet() { ChangePet(false); }
	void NextPet() { ChangePet(true); }
	// The player's body type written into both previews (the player's look message).
	void FollowBodyType();
	std::string Describe() const;

private:
	void CopyInto(const THuman &who);
	void SetDigit(int i, std::int32_t value);
	void ChangePet(bool forward);
};

extern TCirva_ChangeColorForm *Cirva_ChangeColorForm;

} // namespace orvel

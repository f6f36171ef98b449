// The character head window `TWenki_BattleHeadForm` (battle interface; global
// `Wenki_BattleHeadForm`): a drawing service, not a window of its own. Its users place it,
// give it a character and call UpdateHead from their own drawing: a framed box with a
// background, the character's portrait in motion 35 and the name under it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "actors/LookDigits.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;

class TWenki_BattleHeadForm : public TJarvo_FixedForm {
public:
	TWenki_BattleHeadForm();
	~TWenki_BattleHeadForm() override;

	std::int32_t PicNo = 0;
	std::unique_ptr<THuman> Preview;
	std::string Name;
	std::uint8_t UseSpriteSet = 0;
	std::int32_t FrameKind = 1;
	LookDigits Looks = NeutralLookDigits();

	// Sets the character shown; false, keeping the previous one, for a picture number
	// that is not positive. True when its portrait frame was read, which sizes the box.
	bool SetCharacter(
	    std::int32_t picNo, std::int32_t frameKind, std::string name, const LookDigits &looks, bool useSpriteSet);
	// Draws the box, portrait and name at the window's place; Dim veils the portrait.
	void UpdateHead(bool dim);
	void DrawBorder();
	// The frame kind drawn: below 2 is 1, 3 or more other than 4 and 5 is 3.
	static std::int32_t NormalisedFrameKind(std::int32_t kind);
};

// The program's one head window (nullptr before the window loader made it).
extern TWenki_BattleHeadForm *Wenki_BattleHeadForm;

} // namespace orvel

// The character creation window TZello_CreateCharacter (login): the server opens it
// (1/3) for an empty slot; five pages of sex and look, name (checked by the server with
// 9/2 and 9/3), stat points, element and colours, then the passwords, and 9/1 (9/3 on a
// test account) with every choice. Leaving page 1 backwards sends 63/3.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/HeldPicIndex.h"
#include "net/Kestu_Connect_Send_Character.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {
class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_panel;
class TJarvo_SelectText;
class TJarvo_HInputDevice;
class TZello_ElementIconPanel;
} // namespace orvel

namespace orvel::login {

class TPulvi_RoleImage;
struct RoleFigure;

inline constexpr std::size_t CreationStatCount = 5;
inline constexpr std::size_t ColourDigitCount = 45;

// The figure the creation builds (the choices 9/1 reads back).
struct CreationFigure {
	std::uint8_t bodyType = 3;
	std::uint8_t lookStyle = 0;
	std::uint16_t lookWord = 0;
	std::uint8_t facing = 11;
	std::uint8_t element = 3;
	std::array<std::uint16_t, 7> equipment {}; // entries 1..6
	std::array<std::int32_t, 3> sliders { 4, 4, 4 };
	std::array<std::uint8_t, ColourDigitCount> digits {};
};

// The two colour numbers of the 45 digits: digits 0..8, and 9, 10, 11, 39..44, each
// read as a nine-digit decimal number with its first digit most significant.
std::array<std::int32_t, 2> ColourNumbers(const std::array<std::uint8_t, ColourDigitCount> &digits);
// The triple a colour target (1..4) changes: 1, 13, 2, 3.
int ColourTriple(std::uint8_t target);
// The creation name's local checks; empty when it passes, else the notice.
std::string_view CheckCreationName(std::string_view name);
// What the preview draws of a creation figure: its body, head and the pictures of its
// equipment entries 1..6 for its body type (1000: none), and entry 2's class byte.
RoleFigure CreationPreviewFigure(const CreationFigure &figure);

class TZello_CreateCharacter : public TJarvo_FixedForm {
public:
	TZello_CreateCharacter();
	~TZello_CreateCharacter() override;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;

	// 1/3: the two data bytes after the sub-code.
	void OpenCreation(std::string_view payload);
	void GoPage(bool Forward);
	void PageButtonClick(std::int32_t Tag);
	void ChooseMale();
	void ChooseFemale();
	void PrevLook();
	void NextLook();
	void StatArrowClick(std::int32_t Tag);
	void ChooseElement(std::int32_t Element);
	void ColourArrowClick(std::int32_t Tag);
	void ColourTargetClick(std::uint8_t Target);
	void ResetColours();
	// 9/3: 0 accepted, 1 in use, 2 illegal; other values are ignored.
	void NameCheckAnswer(std::uint8_t Result);
	void PasswordsConfirmed();
	void PasswordsBack();
	void ZabriPasswordConfirmed();
	void ZabriPasswordBack();
	void ResetChoices();
	// The record 9/1 and 9/3 carry.
	net::CreationRecord Creation() const;
	std::string Name() const;

	std::uint8_t Page = 0;
	std::uint8_t SkipPasswords = 0;
	std::uint8_t ZabriAccount = 0;
	std::uint8_t Sex = 1;
	std::uint8_t Look = 1;
	std::uint8_t MaleLook = 1;
	std::uint8_t FemaleLook = 6;
	std::uint8_t NameAccepted = 0;
	std::uint8_t WaitingForName = 0;
	std::uint8_t StatPool = 5;
	std::array<std::uint8_t, CreationStatCount + 1> Stats {}; // 1..5
	std::uint8_t ColourTarget = 1;
	std::array<std::int32_t, 2> ColourNumber {};
	std::uint8_t Personality = 0;
	CreationFigure Figure;
	CreationFigure SecondFigure;
	bool SecondFigureShown = false;
	bool DoorsDone = false;
	std::uint32_t DoorStart = 0;
	std::int32_t DoorOffset = 0;
	bool DoorSoundPlayed = false;
	std::uint8_t IntroFrame = 0;
	bool IntroDone = false;
	std::uint32_t IntroTime = 0;

	TJarvo_Editor *NameEditor = nullptr;
	std::array<TJarvo_FixedButton *, 7> PageButtons {}; // tags 1..6
	std::array<TJarvo_FixedButton *, 11> StatArrows {}; // tags 1..10
	std::array<TJarvo_FixedButton *, 7> ColourArrows {}; // tags 1..6
	std::array<TJarvo_Component *, 5> ColourTargets {}; // 1..4
	std::array<TJarvo_panel *, 2> Patrons {};
	TJarvo_panel *MaleMarker = nullptr;
	TJarvo_panel *FemaleMarker = nullptr;
	// The portraits of looks 1..5 of each sex; page 1 shows the current look's, dimmed for
	// the sex not chosen.
	std::array<TJarvo_Component *, 6> MalePortraits {}, FemalePortraits {};
	// The figure being built (pages 2 to 5) and its dressed copy (page 5), and the element.
	TPulvi_RoleImage *Preview = nullptr;
	TPulvi_RoleImage *SecondPreview = nullptr;
	TZello_ElementIconPanel *ElementIcon = nullptr;
	// The preview's blink: 1 for 50 ms every 6 to 8 seconds.
	std::uint8_t BlinkState = 0;
	std::uint32_t BlinkTime = 0;
	std::uint32_t BlinkInterval = 6000;
	void UpdateFrame();
	TJarvo_SelectText *TextA = nullptr;
	TJarvo_SelectText *TextB = nullptr;
	TPoint Pointer; // the pointer of the last paint, for the stat rows' hints

private:
	void HidePageWidgets();
	void ShowPageWidgets(bool visible);
	void ShowPreview(std::int32_t x, std::int32_t y);
	void RefreshPortraits(bool shown);
	void DressFigure();
	void EnterPage(std::uint8_t page, std::uint8_t from);
	void Finish(std::uint8_t sub);
	void StoreSliders();
	void SetTextLines(TJarvo_SelectText &list, std::initializer_list<std::string_view> lines);

	// The pages' pictures, drawn every frame.
	struct Pictures {
		HeldPicIndex doorLeft { "CreateLeft" }, doorRight { "CreateRight" }, intro { "CreateCharAnime_02" };
		std::array<HeldPicIndex, 5> pages { HeldPicIndex { "Form_CreateRole_1" }, HeldPicIndex { "Form_CreateRole_2" },
			HeldPicIndex { "Form_CreateRole_3" }, HeldPicIndex { "Form_CreateRole_4" },
			HeldPicIndex { "Form_CreateRole_5" } };
		HeldPicIndex logo { "Icon_LoginLogo_1" }, contentIcon { "Icon_CreateRole_1" };
		HeldPicIndex poolDigits { "Num_Yellow3_1" }, statDigits { "Num_White3_2" }, colourTarget { "Panel25" };
		std::array<HeldPicIndex, 3> colourBars { HeldPicIndex { "Color_R" }, HeldPicIndex { "Color_G" },
			HeldPicIndex { "Color_B" } };
	} pics_;
};

extern TZello_CreateCharacter *Zello_CreateCharacter;

} // namespace orvel::login

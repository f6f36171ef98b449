// Small tool windows of the main interface: the battle method choice TRuvo_MethodBtn with
// its per-character file, the module launcher TNiska_Menu, the share question
// TShareWinMsgForm with its help window THelpForm, the moral window TJarvo_MoralForm and
// its polygon, and the volume window TPulvi_sound_vol_Form with "volsave.dat".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

// "user\" + character id + "MethodBtn": the layout, 14 positions and the option, 114 bytes.
std::string MethodFileName(std::int32_t characterId);
std::string MethodFileBytes(
    std::uint8_t layout, const std::array<std::pair<std::int32_t, std::int32_t>, 14> &positions, bool option);

class TRuvo_MethodBtn : public TJarvo_FixedForm {
public:
	explicit TRuvo_MethodBtn(TJarvo_GrBasic *AParent = nullptr);
	~TRuvo_MethodBtn() override;

	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr, *OkButton = nullptr;
	std::array<TJarvo_FixedButton *, 3> ChoiceButtons {}; // tags 1 and 2
	TJarvo_FixedButton *OptionButton = nullptr;
	bool Choice = true;
	bool Option = false;
	bool SavedOption = false;

	void Show() override;
	void Draw() override;
	void Toggle();
	void ChoiceClick(std::int32_t Tag);
	void Apply();

private:
	void RefreshPictures();
};

class TNiska_Menu : public TJarvo_Form {
public:
	explicit TNiska_Menu(TJarvo_GrBasic *AParent = nullptr);
	~TNiska_Menu() override;
	TJarvo_FixedButton *CloseButton = nullptr, *ScaleButton = nullptr, *StoreButton = nullptr, *MercButton = nullptr;
	void Toggle();
	void ScaleClick();
	void StoreClick();
	void MercClick();
};

class TShareWinMsgForm : public TJarvo_TalkMsgFormPlus {
public:
	explicit TShareWinMsgForm(TJarvo_GrBasic *AParent = nullptr);
	~TShareWinMsgForm() override;
	// The help button: the close handler runs, the question stays.
	void HelpClick();

protected:
	// The box's Close button is the help button, also after each show.
	std::string_view ClosePictureName() const override { return "Btn_Help_1"; }
};

class THelpForm : public TJarvo_Form {
public:
	explicit THelpForm(TJarvo_GrBasic *AParent = nullptr);
	~THelpForm() override;
};

// The cells of a filled polygon, one span per row: y, first x, last x (inclusive).
struct PolygonSpan {
	std::int32_t y = 0, x0 = 0, x1 = 0;
	bool operator==(const PolygonSpan &) const = default;
};
std::vector<PolygonSpan> PolygonSpans(const std::vector<TPoint> &corners);
// Fills the polygon on an RGB565 surface, clipped to it.
void FillPolygon16(const UiSurface &surface, const std::vector<TPoint> &corners, std::uint16_t colour);

class TJarvo_MoralForm : public TJarvo_FixedForm {
public:
	explicit TJarvo_MoralForm(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_MoralForm() override;
	std::array<std::int32_t, 5> Numbers {};
	std::array<TPoint, 5> Corners {};
	std::int32_t IconPicture = -1;
	std::int32_t Scale = 5000;
	void Draw() override;
	void Toggle();
};

// The volume window's levels: 10 at start, never restored.
inline std::int32_t MusicLevel = 10;
inline std::int32_t SoundLevel = 10;
// Level to the sound device's volume: 200 a step from -2000, level 0 -4000.
std::int32_t VolumeWindowVolume(std::int32_t level);
// The music the volume window starts again by the player's state and area; empty for none.
std::string VolumeWindowMusic(bool stateSet, std::uint8_t area);

class TPulvi_sound_vol_Form : public TJarvo_Form {
public:
	explicit TPulvi_sound_vol_Form(TJarvo_GrBasic *AParent = nullptr);
	~TPulvi_sound_vol_Form() override;
	std::uint8_t MusicChanged = 0;
	std::uint8_t SoundChanged = 0;
	void Draw() override;
	// Tag 1 music down, 2 music up, 3 effects down, 4 effects up, 5 music switch, 6 effects
	// switch, 7 close.
	void ButtonClick(std::int32_t Tag);

private:
	bool SaveLevels();
};

} // namespace orvel

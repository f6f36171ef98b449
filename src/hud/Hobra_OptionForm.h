// The options window THobra_OptionForm (main interface and chat): chat colour pickers, the
// chat background picker, music and sound switches with volume bars, a sound mode button
// and five switch buttons. Nothing in the game shows it, so its switches keep their
// starting values; the sound player reads MusicOn and SoundOn.
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_ScrollButton;

class THobra_OptionForm : public TJarvo_Form {
public:
	explicit THobra_OptionForm(TJarvo_GrBasic *AParent = nullptr);
	~THobra_OptionForm() override;

	TJarvo_FixedButton *BtnCloseSmall = nullptr, *BtnClose = nullptr;
	std::int32_t TitleIconPic = -1;
	std::array<std::int32_t, 12> OptionIcons {};
	std::array<TJarvo_FixedButton *, 5> SwitchBtns {};
	std::array<bool, 6> SwitchOn { true, true, true, true, true, true };
	std::array<std::int32_t, 7> SystemIcons {};
	bool MusicOn = true;
	bool SoundOn = true;
	std::array<TJarvo_ScrollButton *, 2> VolumeBars {};
	std::array<TJarvo_FixedButton *, 4> VolumeBtns {};
	std::array<TJarvo_FixedButton *, 2> OnOffBtns {};
	std::int32_t VolumeBarOffIcon = -1;
	TJarvo_FixedButton *SoundModeBtn = nullptr;
	std::uint8_t SoundMode = 1;
	std::int32_t SoundModeIcon = -1;
	std::uint8_t InfoDisplayA = 1, InfoDisplayB = 1;
	std::array<std::array<TJarvo_FixedButton *, 2>, 7> ColorArrows {};
	TJarvo_panel *ColorPanel = nullptr, *BackPanel = nullptr;
	std::uint8_t HoverRow = 255;

	void Show() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void SwitchClick(std::int32_t Tag);
	void VolumeStep(std::int32_t Tag);
	void ColorNext(std::int32_t Row);
	void ColorPrev(std::int32_t Row);
	void OnOffClick(std::int32_t Tag);
	void SoundModeClick();
	// The volumes in hundredths of a decibel, applied while the sound device is there.
	void ApplyVolumes();

private:
	void StepColour(std::int32_t Row, int by);
};

} // namespace orvel

// The scene light and wave tuning window TForm7 (developer tools): a desktop form whose
// edits write, at once, into the running battle field's heat-wave weather and its light:
// the wave's spacing, depth, speed, brightness and offset, the ground and cover
// transparencies, and the light's picture set, frame count, first frame and interval.
// Without a battle it changes nothing. Nothing in the game shows it: a key shows and hides
// it for developer ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Forms.h"
#include "tools/ToolsDialog.h"

namespace orvel {

struct TunedWeather;

class TForm7 {
	// First: the controls below are made on it.
	platform::DesktopForm form_;
	ToolsDialog dialog_;

public:
	TForm7();
	TForm7(const TForm7 &) = delete;
	TForm7 &operator=(const TForm7 &) = delete;

	platform::DesktopForm &Form() { return form_; }
	const platform::DesktopForm &Form() const { return form_; }
	// The conversion error of a text that is no whole number.
	ToolsDialog &Dialog() { return dialog_; }
	void ToggleShown();

	platform::FormCheckBox &HightLightCheckBox, &ShowWaveLightChkBox, &ShowWaveGroundCheckBox;
	platform::FormEdit &LightNameEdit, &ShowXEdit, &ShowYEdit, &WaveHeightEdit, &WaveDeepEdit, &HeatAlphaEdit,
	    &HeatWaveSpeedEdit, &LightNumsEdit, &LightStartEdit, &LightGapTimeEdit;
	platform::FormUpDown &LightNameUpDown;
	platform::FormEdit &GroundAlphaEdit, &CoverAlphaEdit;
	// The frames found for the light picture set named in LightNameEdit (0 to 40).
	std::uint8_t LightFrameCount = 0;

	void LightNameEditChange();
	void LightNameUpDownClick(bool up);
	void LightNumsEditChange(platform::FormEdit &Sender);
	void WaveHeightEditChange(platform::FormEdit &Sender);
	void GroundAlphaEditChange(platform::FormEdit &Sender);
	void appear() { form_.Close(); }

private:
	void Build();
	// Writes an edit's text without running its handlers (the handlers' own write-backs).
	void Put(platform::FormEdit &edit, std::string text);
	// The text as a whole number; a text that is none shows the conversion error.
	std::optional<std::int32_t> Number(std::string_view text);
	void NameChanged(bool mayReset);

	bool writing_ = false;
};

extern TForm7 *Form7;

} // namespace orvel

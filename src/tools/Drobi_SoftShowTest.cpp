// The scene light and wave tuning window.
#include "tools/Drobi_SoftShowTest.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <utility>

#include "tools/TestPanelsHost.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

// Runs a small desktop form whose boxes tune the current battle's weather and its wave light. Each
// edit handler asks the host for the weather anew, does nothing without one, then checks and
// limits the typed number and stores it. Corrected texts go back through Put, which raises
// writing_ so that their change events do not run the handlers again. The name box and its arrows
// choose the light's picture series: NameChanged counts its frames and restarts the light.
TForm7 *Form7 = nullptr;

namespace {

constexpr const char *kTuningDefaultLight = "S10778";
// Stays below 255, so a limited brightness fits the light's 8-bit Level.
constexpr std::int32_t kTuningMaxAlpha = 250;
constexpr std::int32_t kTuningMaxByte = 255;
// The light's start takes a 16-bit interval.
constexpr std::int32_t kTuningMaxInterval = 65535;
constexpr int kTuningMaxFrames = 40;
constexpr int kTuningNameSteps = 10000;
// Both ends are allowed and have five digits, the width LightNameUpDownClick cuts from the name.
constexpr std::int32_t kTuningLowestLight = 10002, kTuningHighestLight = 60001;
constexpr std::array<std::string_view, 9> kTuningDirections { "", "U", "RU", "R", "RD", "D", "LD", "L", "LU" };

// The tag tells a shared handler which value the box holds. It is unique only within one handler's
// boxes: WaveHeightEdit, LightNumsEdit and GroundAlphaEdit all have tag 1.
platform::FormEdit &TuningEdit(platform::DesktopForm &form, const char *name, platform::FormRect at, const char *text,
    std::int32_t tag)
{
	auto &e = form.Add<platform::FormEdit>(name);
	e.SetBounds(at);
	e.SetText(text);
	e.SetTag(tag);
	return e;
}

// Checks characters, not form: "1-2" passes with allowMinus and is refused later by Number. Empty
// text passes too, so callers deal with it first.
bool TuningIs(std::string_view text, bool allowMinus)
{
	return std::all_of(text.begin(), text.end(), [allowMinus](char c) { return (c >= '0' && c <= '9') || (allowMinus && c == '-'); });
}

bool TuningSameName(std::string_view a, std::string_view b)
{
	return a.size() == b.size()
	    && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
		       return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
	       });
}

std::string TuningFrameName(std::string_view name, int frame)
{
	char digits[8];
	// Pads to two digits: frame 1 of S10778 is S1077801, frame 12 is S1077812.
	std::snprintf(digits, sizeof digits, "%2.2d", frame);
	return std::string(name) + digits;
}

} // namespace

// The boxes get their starting texts before Build connects the events, so the defaults run no
// handler.
TForm7::TForm7()
    : form_("Form7", "Form_Drobi_測試用")
    , dialog_("Form7Dialog")
    , HightLightCheckBox(form_.Add<platform::FormCheckBox>("HightLightCheckBox"))
    , ShowWaveLightChkBox(form_.Add<platform::FormCheckBox>("ShowWaveLightChkBox"))
    , ShowWaveGroundCheckBox(form_.Add<platform::FormCheckBox>("ShowWaveGroundCheckBox"))
    , LightNameEdit(TuningEdit(form_, "LightNameEdit", { 56, 35, 65, 21 }, kTuningDefaultLight, 0))
    , ShowXEdit(TuningEdit(form_, "ShowXEdit", { 192, 34, 25, 21 }, "0", 3))
    , ShowYEdit(TuningEdit(form_, "ShowYEdit", { 216, 34, 25, 21 }, "0", 4))
    , WaveHeightEdit(TuningEdit(form_, "WaveHeightEdit", { 143, 82, 32, 21 }, "80", 1))
    , WaveDeepEdit(TuningEdit(form_, "WaveDeepEdit", { 206, 82, 33, 21 }, "20", 2))
    , HeatAlphaEdit(TuningEdit(form_, "HeatAlphaEdit", { 144, 110, 31, 21 }, "8", 5))
    , HeatWaveSpeedEdit(TuningEdit(form_, "HeatWaveSpeedEdit", { 208, 110, 31, 21 }, "1", 6))
    , LightNumsEdit(TuningEdit(form_, "LightNumsEdit", { 71, 65, 31, 21 }, "1", 1))
    , LightStartEdit(TuningEdit(form_, "LightStartEdit", { 71, 89, 31, 21 }, "1", 2))
    , LightGapTimeEdit(TuningEdit(form_, "LightGapTimeEdit", { 71, 113, 31, 21 }, "70", 3))
    , LightNameUpDown(form_.Add<platform::FormUpDown>("LightNameUpDown"))
    , GroundAlphaEdit(TuningEdit(form_, "GroundAlphaEdit", { 120, 142, 31, 21 }, "40", 1))
    , CoverAlphaEdit(TuningEdit(form_, "CoverAlphaEdit", { 208, 142, 31, 21 }, "10", 2))
{
	Build();
}

void TForm7::Build()
{
	form_.SetBounds({ 806, -1, 262, 193 });
	const auto label = [this](const char *name, int left, int top, const char *caption) {
		auto &l = form_.Add<platform::FormLabel>(name);
		l.SetBounds({ left, top, 0, 0 });
		l.SetCaption(caption);
	};
	label("WaveHeight", 117, 86, "波距");
	label("WaveDeep", 182, 85, "深度");
	label("Label1", 17, 40, "光影圖");
	label("Label2", 141, 37, "偏移(X,Y)");
	label("Label3", 118, 114, "亮度");
	label("Label4", 181, 114, "扭速");
	label("Label5", 21, 69, "光影總數");
	label("Label6", 21, 93, "起始張數");
	label("Label7", 21, 117, "間隔時間");
	// The three check boxes are read by nothing.
	HightLightCheckBox.SetBounds({ 6, 165, 97, 17 });
	HightLightCheckBox.SetCaption("高亮(吃效能)");
	HightLightCheckBox.SetEnabled(false);
	ShowWaveLightChkBox.SetBounds({ 6, 12, 251, 17 });
	ShowWaveLightChkBox.SetCaption("扭動圖(光影總數=起始張數則固定秀單張)");
	ShowWaveLightChkBox.SetChecked(true);
	ShowWaveGroundCheckBox.SetBounds({ 6, 144, 107, 17 });
	ShowWaveGroundCheckBox.SetCaption("秀扭動地板殘影");
	ShowWaveGroundCheckBox.SetChecked(true);
	LightNameUpDown.SetBounds({ 120, 34, 16, 24 });
	LightNameUpDown.SetRange(0, 100);
	LightNameUpDown.SetPosition(0);
	LightNameUpDown.SetWrap(false);
	for (platform::FormEdit *e : { &HeatAlphaEdit, &GroundAlphaEdit, &CoverAlphaEdit }) e->SetHint("最大有效值250");

	// Wires a box to a shared handler. With onClick, clicking the box applies its present text
	// again, even unchanged.
	const auto handle = [this](platform::FormEdit &edit, void (TForm7::*handler)(platform::FormEdit &), bool onClick) {
		edit.OnChange = [this, handler](platform::FormControl &c) {
			if (!writing_) (this->*handler)(static_cast<platform::FormEdit &>(c));
		};
		if (onClick) edit.OnClick = edit.OnChange;
	};
	for (platform::FormEdit *e : { &ShowXEdit, &ShowYEdit, &WaveHeightEdit, &WaveDeepEdit, &HeatAlphaEdit, &HeatWaveSpeedEdit })
		handle(*e, &TForm7::WaveHeightEditChange, true);
	for (platform::FormEdit *e : { &LightNumsEdit, &LightStartEdit, &LightGapTimeEdit })
		handle(*e, &TForm7::LightNumsEditChange, true);
	handle(GroundAlphaEdit, &TForm7::GroundAlphaEditChange, false);
	handle(CoverAlphaEdit, &TForm7::GroundAlphaEditChange, true);
	LightNameEdit.OnChange = [this](platform::FormControl &) {
		if (!writing_) LightNameEditChange();
	};
	LightNameEdit.OnClick = LightNameEdit.OnChange;
	LightNameUpDown.OnArrow = [this](platform::FormUpDown &, bool up) { LightNameUpDownClick(up); };
}

void TForm7::ToggleShown()
{
	if (form_.Visible())
		form_.Hide();
	else
		form_.Show();
}

void TForm7::Put(platform::FormEdit &edit, std::string text)
{
	// The former value is put back instead of false, so a Put inside another Put would not lift
	// the guard early.
	const bool was = std::exchange(writing_, true);
	edit.SetText(std::move(text));
	writing_ = was;
}

// The whole text must be one decimal number that fits 32 bits; a plus sign, blanks, trailing
// characters or 3000000000 bring up the message and give nullopt.
std::optional<std::int32_t> TForm7::Number(std::string_view text)
{
	std::int32_t n = 0;
	const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
	if (text.empty() || ec != std::errc {} || end != text.data() + text.size()) {
		dialog_.Tell("'" + std::string(text) + "' is not a valid integer value");
		return std::nullopt;
	}
	return n;
}

void TForm7::WaveHeightEditChange(platform::FormEdit &Sender)
{
	TestPanelsHost *h = TestPanels();
	std::optional<TunedWeather> w = h->BattleWeather();
	if (!w) return;
	const std::int32_t tag = Sender.Tag();
	// Chosen before the text is read, because a refused text is replaced by this stored value.
	std::int32_t *field = nullptr;
	switch (tag) {
	case 1: field = &w->WaveSpacing; break;
	case 2: field = &w->WaveDepth; break;
	case 3: field = &w->OffsetX; break;
	case 4: field = &w->OffsetY; break;
	case 5: field = &w->HeatBrightness; break;
	case 6: field = &w->TwistSpeed; break;
	default: return;
	}
	// An emptied box shows 0 but stores nothing yet.
	if (Sender.Text().empty()) return Put(Sender, "0");
	// With 20 stored, "8a" turns back into "20". A lone "-" passes here and is reported by Number.
	if (!TuningIs(Sender.Text(), true)) Put(Sender, std::to_string(*field));
	std::optional<std::int32_t> n = Number(Sender.Text());
	if (!n) return;
	// Only the two offsets may be negative; for the others -5 becomes 0.
	if (tag != 3 && tag != 4) *n = std::max(*n, 0);
	if (tag == 5) *n = std::min(*n, kTuningMaxAlpha);
	*field = *n;
	Put(Sender, std::to_string(*n));
	// The light has its own fields for these values, so both places get the number; without a
	// light the weather's alone is set.
	if (TMAlphaLight *light = w->WaveLight) {
		switch (tag) {
		case 1: light->WaveHalfPeriod = *n; break;
		case 2: light->WaveAmplitude = *n; break;
		case 3: light->PosX = *n; break;
		case 4: light->PosY = *n; break;
		case 5: light->Level = static_cast<std::uint8_t>(*n); break;
		default: light->WaveStep = *n; break;
		}
	}
}

void TForm7::GroundAlphaEditChange(platform::FormEdit &Sender)
{
	TestPanelsHost *h = TestPanels();
	std::optional<TunedWeather> w = h->BattleWeather();
	if (!w) return;
	if (Sender.Text().empty()) return Put(Sender, "0");
	const std::optional<std::int32_t> read = Number(Sender.Text());
	if (!read) return;
	// -5 becomes 0 and 300 becomes 250; the box is rewritten only when the limit changed the
	// number.
	const std::int32_t n = std::clamp(*read, 0, kTuningMaxAlpha);
	if (n != *read) Put(Sender, std::to_string(n));
	if (Sender.Tag() == 1) w->GroundAlpha = n;
	if (Sender.Tag() == 2) w->CoverAlpha = n;
}

void TForm7::LightNumsEditChange(platform::FormEdit &Sender)
{
	TestPanelsHost *h = TestPanels();
	std::optional<TunedWeather> w = h->BattleWeather();
	if (!w || w->WaveLight == nullptr) return;
	TMAlphaLight &light = *w->WaveLight;
	const std::int32_t tag = Sender.Tag();
	if (tag < 1 || tag > 3) return;
	if (Sender.Text().empty()) return Put(Sender, "0");
	// Minus signs are refused here, so the number cannot be negative and an upper limit is enough.
	// A refused text gives way to the light's own value.
	if (!TuningIs(Sender.Text(), false))
		Put(Sender, std::to_string(tag == 1 ? light.FrameCount : tag == 2 ? light.CurrentFrame : light.Interval));
	std::optional<std::int32_t> n = Number(Sender.Text());
	if (!n) return;
	*n = std::min(*n, tag == 3 ? kTuningMaxInterval : kTuningMaxByte);
	if (tag == 1) light.FrameCount = static_cast<std::uint8_t>(*n);
	if (tag == 2) light.CurrentFrame = static_cast<std::uint8_t>(*n);
	if (tag == 3) light.Interval = *n;
	Put(Sender, std::to_string(*n));
	// Starting again also clears the light's offsets; the weather's stay.
	const std::string code = light.Code;
	light.Start(code, light.FrameCount, light.CurrentFrame, static_cast<std::uint16_t>(light.Interval));
}

void TForm7::LightNameEditChange() { NameChanged(true); }

// Without pictures for the default name the reset happens once, not forever.
void TForm7::NameChanged(bool mayReset)
{
	TestPanelsHost *h = TestPanels();
	std::optional<TunedWeather> w = h->BattleWeather();
	if (!w) return;
	const std::string name = LightNameEdit.Text();
	// S and five digits make six characters, so nothing happens while a shorter name is being
	// typed.
	if (name.size() < 6) return;
	LightFrameCount = 0;
	for (int frame = 1; frame <= kTuningMaxFrames; ++frame) {
		// Counting stops at the first gap: with frames 01, 02 and 04 present the count is 2.
		if (h->PicIndex(TuningFrameName(name, frame)) < 1) break;
		++LightFrameCount;
	}
	if (LightFrameCount == 0) {
		if (!mayReset) return;
		// Put keeps the change event quiet, so the default name is checked by a direct call, with
		// mayReset false to end the recursion.
		Put(LightNameEdit, kTuningDefaultLight);
		return NameChanged(false);
	}
	TMAlphaLight *light = w->WaveLight;
	if (light == nullptr || TuningSameName(name, light->Code)) return;
	Put(LightNumsEdit, std::to_string(LightFrameCount));
	// Called directly because Put runs no handler. This call and the next restart the light under
	// its old name; the last Start gives it the new one.
	LightNumsEditChange(LightNumsEdit);
	Put(LightStartEdit, "1");
	LightNumsEditChange(LightStartEdit);
	light->Start(name, light->FrameCount, light->CurrentFrame, static_cast<std::uint16_t>(light->Interval));
}

void TForm7::LightNameUpDownClick(bool up)
{
	TestPanelsHost *h = TestPanels();
	if (!h->BattleWeather()) return;
	const std::string &name = LightNameEdit.Text();
	// Takes the five characters after the first: S10778RU gives 10778. A name shorter than two
	// characters becomes empty text, which Number reports.
	const std::optional<std::int32_t> read = Number(name.size() > 1 ? std::string_view(name).substr(1, 5) : std::string_view {});
	if (!read) return;
	std::int32_t n = *read;
	// Bounds the search across gaps to 10000 numbers with nine suffixes each, 90000 lookups. If
	// none matches, the box keeps its name.
	for (int step = 0; step < kTuningNameSteps; ++step) {
		// Moves on before looking, so the current number's other directions are not offered: up
		// from S10778 starts at S10779, its plain name first.
		n += up ? 1 : -1;
		if (n < kTuningLowestLight || n > kTuningHighestLight) return;
		const std::string base = "S" + std::to_string(n);
		for (std::string_view direction : kTuningDirections) {
			const std::string candidate = base + std::string(direction);
			if (h->PicIndex(candidate + "01") > 0) {
				Put(LightNameEdit, candidate);
				return LightNameEditChange();
			}
		}
	}
}

} // namespace orvel

// The status bar TJarvo_MainStatus (main interface): the player's name, level, element,
// career, rank, HP, SP, gold and the team-heal bottle button in the top left corner. A
// carrier of zero size that draws in screen pixels; in battle it slides out over 500 ms
// and the battle command bar takes its place, and slides back in after the battle.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "gfx/HeldPicIndex.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/WindowReplay.h"

namespace orvel {

// The slide's offset after Elapsed ms of a slide over Distance pixels; true once it ended.
struct SlideStep {
	std::int32_t offset = 0;
	bool ended = false;
};
SlideStep SlideInStep(std::uint32_t elapsedMs, std::int32_t width, std::int32_t restX);
SlideStep SlideOutStep(std::uint32_t elapsedMs, std::int32_t width, std::int32_t restX);
// The career's picture and hint, empty for codes outside 7..10.
std::pair<std::string_view, std::string_view> CareerIcon(std::uint8_t career);

class TJarvo_MainStatus : public TJarvo_FixedForm {
public:
	explicit TJarvo_MainStatus(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_MainStatus() override;

	bool Shown = true;
	std::int32_t BackPic = -1;
	TPoint RestPos { 2, 10 };
	TPoint Offset { 2, 10 };
	std::uint32_t SlideStart = 0; // tick count; 0 when none runs
	TZello_ElementIconPanel *ElementPanel = nullptr;
	// The picture of the vehicle the player drives (a cache index, -1 none).
	std::int32_t VehicleIcon = -1;
	std::uint8_t SlideState = 0; // 0 idle, 1 in, 2 out, 3 out and the battle bar shown
	std::uint8_t FightMode = 0;
	std::array<TRect, 5> HintRects {};
	bool GuildPostFlag = false;
	std::uint8_t InBattle = 0;
	TJarvo_FixedButton *BottleButton = nullptr;
	TJarvo_panel *LockIcon = nullptr;
	bool LockIconSetUp = false; // the icon has been set up for a lock state
	TJarvo_panel *CareerPanel = nullptr;
	std::uint32_t BlinkIntervalMs = 6000, BlinkStart = 0;
	bool Blinking = false;
	TPoint Pointer; // the pointer of the running paint, for the hover texts

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void SetFightMode(std::uint8_t Mode);
	void SetGuildPostFlag(bool Value) { GuildPostFlag = Value; }
	void SetShown(bool Value);
	void SetSlideState(std::uint8_t State);
	void ResetForWorld() { SetFightMode(0); }
	void ReleaseBattleBar();
	void BeginGuildInvitePick();
	// The security-lock icon, refreshed every frame after the bar is drawn, and its click.
	void UpdateLockIcon();
	void LockIconClick();
	// The bottle button's click: heals the team from the bottles outside a battle.
	void HealTeamWithBottles();
	// The hover text of the bars for the pointer, empty when it is over neither.
	std::string BarHint(TPoint pointer) const;

private:
	void UpdateSlide();
	// The status drawn before the portrait and after it; the portrait is drawn every frame.
	void DrawStatus();
	void DrawStatusAfterPortrait();
	void DrawPortrait();
	void UpdateBarRects();
	void DrawBarHint();
	void AddPaintInputs(PaintInputs &in) const;
	// The bars' fills the hover boxes are measured on, placed every frame.
	HeldPicIndex hpFill_ { "Main_Hp" }, spFill_ { "Main_Sp" };
	// The element panel's picture name, made again only when the element changes.
	std::string elementPic_;
	std::int32_t elementPicOf_ = -1;
	TPoint Anchor() const { return { Left + Offset.X, Top + Offset.Y + 5 }; }
	WindowReplay replay_;
};

} // namespace orvel

// The timed-effect status bar `TTimeEffectStatusForm` (global `TimeEffectStatusForm`): a
// borderless window along the bottom of the game screen with one icon per timed effect or
// special place of the local player, rebuilt every frame and laid out from the right, the
// "forbidden" marks of paused effects, the icons' click actions, and the context buttons
// of battles, spectating and house work.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "features/battleorg/TimeEffectHost.h"
#include "rules/TimedEffects.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

inline constexpr std::size_t kEffectIcons = 19; // slots 0..18; slot 0 never holds an effect
inline constexpr std::size_t kEffects = 35;

// One effect icon or context button: its picture drawn whole from the top left.
class TEffectIcon : public TJarvo_Component {
public:
	using TJarvo_Component::TJarvo_Component;
	bool HoverHighlight = false;
	void Draw() override;
	bool PtIn(std::int32_t X, std::int32_t Y) override;
	const std::type_info *IdleWhileHiddenClass() const override { return &typeid(TEffectIcon); }
};

class TTimeEffectStatusForm : public TJarvo_FixedForm, public RuleEffectBar {
public:
	TTimeEffectStatusForm();
	~TTimeEffectStatusForm() override;
	void SetHost(TimeEffectHost *host, AutoPlayControl *autoPlay)
	{
		host_ = host;
		autoPlay_ = autoPlay;
	}

	std::array<TEffectIcon *, kEffectIcons> Icons {};
	std::array<std::uint8_t, kEffects + 1> EffectShown {};
	std::int32_t BonusExpPicture = -1;
	std::uint8_t BonusExpMark = 0, PersonalExpMark = 0;
	std::uint8_t ShowBattleGrid = 0;
	std::int32_t ForbidPicture = -1;
	TEffectIcon *BtnExitGuest = nullptr, *BtnJoinFight = nullptr, *BtnBattle3 = nullptr, *BtnBattle15 = nullptr,
	            *BtnBattle16 = nullptr, *BtnBattle18 = nullptr, *BtnBattle17 = nullptr, *BtnBattle19 = nullptr,
	            *BtnBattle20 = nullptr, *BtnFastFinish = nullptr;

	// The run-away button's own picture; the command bar gives it its other picture once
	// the commanding fighter has acted.
	static constexpr std::string_view kRunAwayPicture = "Btn_Battle_3_1";
	void SetRunAwayPicture(const std::string &name);

	void AddEffect(int n);
	void RemoveEffect(int n);
	// Entering the world: every icon freed and every context button hidden; the marks of
	// the freed icons cleared.
	void ResetEffects();
	void SetBonusExpPicture(std::uint8_t kind);
	static std::uint16_t BonusExpItemOfKind(std::uint8_t kind);
	void Paint(TJarvo_HInputDevice &Input) override;
	// The bar works out its effects every frame in the game, shown or not.
	bool PaintsWhileHidden() const override { return true; }
	// The effect pass and the layout of one frame (the paint's work without drawing).
	void UpdateEffects();
	void LayoutExitButtons();
	void DrawEffectOverlays();
	void IconMouseUp(std::int32_t tag);
	void IconRightMouseDown(std::int32_t tag);
	bool IsHourglassBitSet(std::uint8_t n) const;
	void ShowHourglassInfo();
	// The icon of an effect, or null when the effect holds none.
	TEffectIcon *IconOf(int effect) const;

	// The player-state handlers' view of the bar.
	std::uint16_t ExpPotionItem(std::uint8_t value) const override { return BonusExpItemOfKind(value); }
	void SetExpPotion(std::uint8_t value) override { SetBonusExpPicture(value); }
	void ShowExpPotionPicture() override;
	void SetIconHint(int iconNo, std::string_view hint) override;

private:
	TimeEffectHost *host_ = nullptr;
	AutoPlayControl *autoPlay_ = nullptr;
	TimeEffectFacts facts_ {};
	std::int32_t pic(const char *name);
	void EffectPass();
	void LayoutIcons();
	bool Holds(int n) const;
	std::string PausedText(std::uint8_t paused) const;
};

extern TTimeEffectStatusForm *TimeEffectStatusForm;

} // namespace orvel

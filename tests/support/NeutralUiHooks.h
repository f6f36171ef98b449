// Neutral answers of the widget framework's game hooks for test fakes: what an empty game
// answers. A fake derives from it and overrides what its test asks; it also answers (and
// a silent click player plays) while a test installs none.
#pragma once

#include <string>

#include "ui/UiServices.h"

namespace orvel::test {

class NeutralUiHooks : public UiGameHooks {
public:
	bool InGame() const override { return false; }
	bool WorldReady() const override { return true; }
	bool HoldToWalk() const override { return false; }
	bool PointerOverShownFigure() const override { return false; }
	std::uint16_t PlayerMapNumber() const override { return 0; }
	bool TakeSwallowedRelease() override { return false; }
	std::string StatPercentText(std::int32_t kind, std::int32_t percent) const override
	{
		return (void)kind, (void)percent, std::string {};
	}
	void StartListDrag(const ListDragStart &drag) override { (void)drag; }
	bool IsChatHostedWindow(const TJarvo_GrBasic *window) const override { return (void)window, false; }
	bool IsChatInputPanel(const TJarvo_GrBasic *element) const override { return (void)element, false; }
	bool HintSuppressed(const TJarvo_GrBasic &element) const override { return (void)element, false; }
	void SetPointerOverInterface(bool over) override { (void)over; }
	bool PopInfoVisible() const override { return false; }
	TPoint PopInfoPosition() const override { return {}; }
	void HidePopInfo() override { }
	bool EquipPreviewHeld() const override { return false; }
	void HideSkillInfo() override { }
	void ShowTreeLineInfo(TZello_TreeList &list) override { (void)list; }
	void HoverFrameDone(TJarvo_GrBasic *under) override { (void)under; }
	void BeforePress(TJarvo_HInputDevice &router) override { (void)router; }
	void AfterRightPress(TJarvo_HInputDevice &router, std::uint8_t shift, std::int32_t x, std::int32_t y) override
	{
		(void)router, (void)shift, (void)x, (void)y;
	}
	void AfterRightRelease(TJarvo_HInputDevice &router, std::uint8_t shift, std::int32_t x, std::int32_t y) override
	{
		(void)router, (void)shift, (void)x, (void)y;
	}
};

inline NeutralUiHooks &TheNeutralUiHooks()
{
	static NeutralUiHooks neutral;
	return neutral;
}
inline const bool kNeutralUiHooksInstalled = (SetUiHooksFallback(&TheNeutralUiHooks()),
    SetUiSoundPlayerFallback([](std::string_view, std::uint32_t) { }), true);

} // namespace orvel::test

// The shell's links to the player state and game rules.
#include "shell/ShellRules.h"

#include <memory>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "net/NoticeBox.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "rules/CharacterRules.h"
#include "rules/MapNumberRules.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"
#include "rules/TCalculator.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/ShellRoute.h"
#include "shell/ShellHooks.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Handler.h"

namespace orvel {

namespace {

// Connects the game rules to the running client. InstallRulesLinks fills the shared links with the
// static notice and window adapters below and with callbacks into the main window, and the rules
// reach the shell through them. The calculator is separate: its factory builds an object that
// publishes the calculator while it lives. The two questions at the end read the local player and
// answer false without one.
class ShellRuleNotice final : public net::NoticeBox {
public:
	TForm1 *form = nullptr;
	void ShowText(std::string_view text, int durationMs) override
	{
		if (form) form->Hooks().ShowNotice(text, durationMs);
	}
};

// Windows by class through the window directory: a subsystem's own class or the plain
// window standing in for it. The busy flags, the partner trade slot and the trade lock
// belong to windows not built yet; their stand-ins answer as idle windows do.
class ShellRuleWindows final : public RuleWindows {
public:
	bool Exists(std::string_view cls) const override { return Windows().FindClass(cls) != nullptr; }
	bool Shown(std::string_view cls) const override
	{
		// Looked up afresh on each call, so no window pointer is kept here; a class without a
		// window counts as not shown.
		const TJarvo_GrBasic *w = Windows().FindClass(cls);
		return w && w->Visible;
	}
	void Show(std::string_view cls) override
	{
		if (TJarvo_GrBasic *w = Windows().FindClass(cls)) w->Show();
	}
	void Hide(std::string_view cls) override
	{
		if (TJarvo_GrBasic *w = Windows().FindClass(cls)) w->Hide();
	}
	bool Busy(std::string_view) const override { return false; }
	int PartnerTradeSlot() const override { return 0; }
	bool TradeLockEnabled() const override { return false; }
	void HideAll() override
	{
		if (TJarvo_UIHandler *handler = MainUIHandler()) handler->HideAll();
	}
	void ClearDragItem() override { ClearDragItemForEntry(); }
};

class CalculatorObject final : public ManagerObject {
public:
	CalculatorObject()
	    : calculator_(Formula ? Formula->Record() : rFormulaRec {})
	{
		Calculator = &calculator_;
		LinkDataTables(nullptr, nullptr, Calculator);
	}
	~CalculatorObject() override
	{
		// Cleared only while it still points to this object's member, so a calculator published by
		// someone else keeps its place.
		if (Calculator == &calculator_) Calculator = nullptr;
		LinkDataTables(nullptr, nullptr, nullptr);
	}

private:
	TCalculator calculator_;
};

ShellRuleNotice gRuleNotice;
ShellRuleWindows gRuleWindows;

} // namespace

void InstallRulesLinks(TForm1 *form)
{
	RulesLinks &links = Links();
	if (!form) {
		// Empties every link, including those this function does not fill itself. The callbacks
		// below hold the bare form pointer, so this call has to come before the form is destroyed.
		links = {};
		gRuleNotice.form = nullptr;
		InstallRouteWorld(false);
		return;
	}
	gRuleNotice.form = form;
	links.notice = &gRuleNotice;
	links.windows = &gRuleWindows;
	InstallRouteWorld(true);
	// Reads the form at each call, so later changes of the mode are seen.
	links.memoryMode = [form] { return static_cast<int>(form->MemoryMode); };
	links.zoomCounter = [form] { return static_cast<int>(form->ZoomStep); };
	links.after = [form](std::uint32_t ms, std::function<void()> work) {
		form->GetPlatform().GetLoop().PostDelayed(ms, std::move(work));
	};
}

void RegisterCalculatorFactory()
{
	SetManagerFactory("TCalculator", [] { return std::make_unique<CalculatorObject>(); });
}

bool LocalPlayerOnSkyMap()
{
	return Player != nullptr && IsSkyMap(Player->MapNo, false, false);
}

bool LocalPlayerRobotOrFlying()
{
	// Asks the linked player, not the global Player, so the answer is also false once the links
	// are cleared.
	const RulePlayer *player = Links().player;
	return player && IsRobotOrFlying(*player);
}

} // namespace orvel

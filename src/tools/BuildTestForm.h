// The village build test panel TBuildTestForm (developer tools): a grid of push buttons,
// each entering the player's city, calling one operation of the city, the strategic map
// or the village panels, sending one test request of kind 92, or running a local test (a
// scene-route search, a town log line, the server's build-city prompt). While shown it
// draws how many tasks the city's work queue holds. Nothing in the game opens it: a key
// shows and hides it for developer ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/ToolsDialog.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

// The scene the route test searches to: the field's number, or 10142 when the field
// (blanks and control characters trimmed) is empty or holds no whole number. Nothing for
// a number that names no scene (outside 0..65535).
std::optional<std::uint16_t> BuildTestRouteTarget(std::string_view field);
// One route step as the test's message box shows it: "scene,doorX,doorY".
std::string BuildTestRouteLine(std::uint16_t scene, std::int32_t doorX, std::int32_t doorY);

class TBuildTestForm : public TJarvo_Form {
public:
	explicit TBuildTestForm(TJarvo_GrBasic *AParent = nullptr);
	~TBuildTestForm() override;

	TJarvo_FixedButton *CloseButton = nullptr;
	TJarvo_Button *ToCityButton = nullptr, *CloseCityButton = nullptr, *NextButton = nullptr;
	TJarvo_Editor *FirstEdit = nullptr;
	TJarvo_Button *MapButton = nullptr, *AddResButton = nullptr, *AddButton = nullptr, *DisasterButton = nullptr,
	              *ManageButton = nullptr, *DelRoadButton = nullptr, *TestingButton = nullptr, *TestButton = nullptr,
	              *ShowButton = nullptr, *CompleteButton = nullptr, *UpgradeButton = nullptr;
	TJarvo_Editor *RouteTargetEdit = nullptr;
	TJarvo_Button *SendButton = nullptr, *TakeoverButton = nullptr;
	TJarvo_Editor *ThirdEdit = nullptr;
	TJarvo_Button *FiretestButton = nullptr, *TestBenButton = nullptr, *GrdTestButton = nullptr, *IllTestButton = nullptr,
	              *RiotButton = nullptr, *TestCoolButton = nullptr, *TaxesButton = nullptr;

	void Draw() override;

	// The route test's message boxes, one after another: each OK shows the next.
	ToolsDialog &RouteDialog() { return routeDialog_; }
	// The lines still to show after the one showing.
	const std::vector<std::string> &RouteLinesLeft() const { return routeLeft_; }

	// The button handlers.
	void ToCityClick();
	void MapClick();
	void CloseClick();
	void NextClick();
	void DelRoadClick();
	void TestingClick();
	void TestClick();
	void ShowClick();
	void ManageClick();
	void TaxesClick();
	void DisasterClick();
	void SendClick();
	void TakeoverClick();

private:
	TJarvo_Button *Push(std::string_view caption, std::int32_t left, std::int32_t top, TNotifyEvent click);
	TJarvo_Editor *Field(std::int32_t left, std::int32_t top, std::string_view text);
	void NextRouteLine();

	ToolsDialog routeDialog_ { "BuildTestFormDialog" };
	std::vector<std::string> routeLeft_;
};

extern TBuildTestForm *BuildTestForm;

} // namespace orvel

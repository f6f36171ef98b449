// The village build test panel.
#include "tools/BuildTestForm.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "gfx/Kilpa_Chinese.h"
#include "tools/TestPanelParts.h"
#include "tools/TestPanelsHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Builds a grid of push buttons and text fields and turns their clicks into calls on the host that
// TestPanels() returns. Plain test requests go through BuildTestSend, the other buttons through
// click handlers. The route test is the one that keeps state: SendClick fills routeLeft_ with text
// lines and NextRouteLine shows them one by one, called again by each OK. The first form built
// takes the global pointer and gives it up when destroyed.
TBuildTestForm *BuildTestForm = nullptr;

namespace {

constexpr std::uint16_t kBuildTestDefaultScene = 10142;
// The route test's window shows at most this many steps.
constexpr std::size_t kBuildTestRouteSteps = 100;
// Scene numbers have five digits.
constexpr std::int32_t kBuildTestFieldLength = 5;
constexpr std::int32_t kBuildTestNoticeMs = 1000;
// The Big5 word "increase" of the tax line.
constexpr std::string_view kBuildTestIncrease = "\xBC\x57\xA5\x5B";

void BuildTestSend(std::uint8_t sub)
{
	TestPanels()->Send(92, sub, 0);
}

} // namespace

// Bad input parts in two here: text that is no whole number falls back to the default scene, while
// a number outside 16 bits gives nullopt, which SendClick reports as a failure. So "12a" gives
// 10142, "70000" and "-1" give nullopt, and " +104 " gives 104.
std::optional<std::uint16_t> BuildTestRouteTarget(std::string_view field)
{
	while (!field.empty() && static_cast<unsigned char>(field.front()) <= ' ') field.remove_prefix(1);
	while (!field.empty() && static_cast<unsigned char>(field.back()) <= ' ') field.remove_suffix(1);
	if (field.empty()) return kBuildTestDefaultScene;
	std::string_view digits = field;
	// std::from_chars takes a minus but no plus sign, so one leading plus is dropped first; a lone
	// "+" leaves no digits and ends at the default scene.
	if (digits.front() == '+') digits.remove_prefix(1);
	// Wider than the 16-bit result, so that 70000 can be refused by range below instead of
	// wrapping to 4464.
	std::int64_t n = 0;
	const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
	// The end check refuses trailing characters. A number too long even for 64 bits sets ec and so
	// also gives the default scene.
	if (digits.empty() || ec != std::errc {} || end != digits.data() + digits.size()) return kBuildTestDefaultScene;
	if (n < 0 || n > 0xFFFF) return std::nullopt;
	return static_cast<std::uint16_t>(n);
}

std::string BuildTestRouteLine(std::uint16_t scene, std::int32_t doorX, std::int32_t doorY)
{
	return std::to_string(scene) + "," + std::to_string(doorX) + "," + std::to_string(doorY);
}

TBuildTestForm::TBuildTestForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TBuildTestForm";
	TestPanelFrame(*this, "form_module_2", 230, 30, 320, 220, 395, 219, false);
	CloseButton = TestPanelCloseButton(*this, Width - 23, 23);
	// The grid starts at 25, 60 and steps 56 across and 20 down; the text fields and Complete
	// stand between its columns.
	ToCityButton = Push("To City", 25, 60, [this] { ToCityClick(); });
	CloseCityButton = Push("Close", 137, 60, [this] { CloseClick(); });
	NextButton = Push("Next", 25, 80, [this] { NextClick(); });
	FirstEdit = Field(85, 80, "104");
	MapButton = Push("Map", 81, 60, [this] { MapClick(); });
	AddResButton = Push("Add Res", 193, 60, [] { BuildTestSend(202); });
	AddButton = Push("add ", 249, 60, [] { BuildTestSend(203); });
	DisasterButton = Push("Disaster", 249, 140, [this] { DisasterClick(); });
	ManageButton = Push("Manage", 25, 120, [this] { ManageClick(); });
	DelRoadButton = Push("Del road", 25, 100, [this] { DelRoadClick(); });
	TestingButton = Push("testing", 81, 100, [this] { TestingClick(); });
	TestButton = Push("test", 137, 100, [this] { TestClick(); });
	ShowButton = Push("Show", 193, 100, [this] { ShowClick(); });
	CompleteButton = Push("Complete", 160, 80, [] { BuildTestSend(205); });
	UpgradeButton = Push("Upgrade", 249, 180, [] { BuildTestSend(213); });
	// The starting text counts as a number, so an untouched Send searches to scene 1 and not to
	// the default scene.
	RouteTargetEdit = Field(85, 160, "1");
	SendButton = Push("Send", 25, 160, [this] { SendClick(); });
	TakeoverButton = Push("Takeover", 25, 180, [this] { TakeoverClick(); });
	ThirdEdit = Field(155, 160, "0");
	FiretestButton = Push("Firetest", 25, 140, [] { BuildTestSend(206); });
	TestBenButton = Push("test ben", 81, 140, [] { BuildTestSend(207); });
	GrdTestButton = Push("Grd test", 137, 140, [] { BuildTestSend(208); });
	IllTestButton = Push("Ill test", 81, 180, [] { BuildTestSend(210); });
	RiotButton = Push("riot", 137, 180, [] { BuildTestSend(211); });
	TestCoolButton = Push("test cool", 193, 180, [] { BuildTestSend(212); });
	TaxesButton = Push("Taxes", 193, 140, [this] { TaxesClick(); });
	// The first and the route-target fields take five characters (scene numbers such as
	// 10142); the third none.
	FirstEdit->SetMaxLength(kBuildTestFieldLength);
	RouteTargetEdit->SetMaxLength(kBuildTestFieldLength);
	if (BuildTestForm == nullptr) BuildTestForm = this;
}

TBuildTestForm::~TBuildTestForm()
{
	// A later form that never took the pointer must not clear the first one's.
	if (BuildTestForm == this) BuildTestForm = nullptr;
}

TJarvo_Button *TBuildTestForm::Push(std::string_view caption, std::int32_t left, std::int32_t top, TNotifyEvent click)
{
	return TestPanelPush(*this, caption, left, top, std::move(click));
}

TJarvo_Editor *TBuildTestForm::Field(std::int32_t left, std::int32_t top, std::string_view text)
{
	return TestPanelField(*this, left, top, 70, 20, 50, 20, text);
}

void TBuildTestForm::Draw()
{
	// The base draws first so that the task count lies on top of the form.
	TJarvo_Form::Draw();
	TestPanelsHost *h = TestPanels();
	const TPoint at = GetScreenPos();
	TKilpa_Chinese::DrawTextBox(at.X + 50, at.Y + 200, 0, 0xFFFFFF, 0, 256, 18,
	    std::to_string(h->QueuedCityTasks()));
}

void TBuildTestForm::ToCityClick()
{
	TestPanels()->EnterCityNow();
}

void TBuildTestForm::MapClick()
{
	TestPanels()->ShowWindow(TestPanelWindow::MissionReview);
}

// The send builder makes kind 89 only for 200 and 201: nothing goes out.
void TBuildTestForm::CloseClick()
{
	TestPanels()->Send(89, 2, 0);
}

void TBuildTestForm::NextClick()
{
	TestPanelsHost *h = TestPanels();
	// Layout 0 becomes 1, and any other value goes back to 0.
	h->ArrangeMainButtons(h->MainButtonLayout() == 0 ? 1 : 0);
}

void TBuildTestForm::DelRoadClick()
{
	TestPanels()->EndCityPlacement(2);
}

void TBuildTestForm::TestingClick()
{
	TestPanelsHost *h = TestPanels();
	// Without a level 2 fort the click does nothing and shows no notice.
	if (h->FortAtLevel2()) h->ApplyGuildWar();
}

void TBuildTestForm::TestClick()
{
	TestPanels()->SendCityTest();
}

void TBuildTestForm::ShowClick()
{
	ShowButton->SetCaption(TestPanels()->FlipShowCharacters() ? "Show" : "Hide");
}

void TBuildTestForm::ManageClick()
{
	TestPanels()->FlipStrategicManagement();
}

void TBuildTestForm::TaxesClick()
{
	TestPanels()->AddTownMessage(std::string("Received tax").append(kBuildTestIncrease) + "1gold");
}

void TBuildTestForm::DisasterClick()
{
	TestPanels()->StartCityTornado(46, 46, 46, 32);
}

void TBuildTestForm::SendClick()
{
	TestPanelsHost *h = TestPanels();
	const std::optional<std::uint16_t> target = BuildTestRouteTarget(RouteTargetEdit->Text);
	// A refused target and a search without result both end as an empty optional, so one check
	// covers both. A route with no steps counts as found and goes straight to "Pass".
	const std::optional<std::vector<TestRouteStep>> route
	    = target ? h->FindSceneRoute(h->PlayerMap(), *target) : std::nullopt;
	if (!route) return h->Notice("Failed", kBuildTestNoticeMs);
	// One box after another while the frames go on; the last OK shows "Pass".
	routeLeft_.clear();
	// Steps past the hundredth are dropped: a route of 130 steps gives 100 boxes and then "Pass".
	for (std::size_t i = 0; i < route->size() && i < kBuildTestRouteSteps; ++i) {
		const TestRouteStep &step = (*route)[i];
		routeLeft_.push_back(BuildTestRouteLine(step.Scene, step.DoorX, step.DoorY));
	}
	NextRouteLine();
}

void TBuildTestForm::NextRouteLine()
{
	if (routeLeft_.empty()) {
		TestPanels()->Notice("Pass", kBuildTestNoticeMs);
		return;
	}
	// The line leaves the queue before the box opens, so that the OK callback finds just the lines
	// after it. With two lines queued, the first OK shows the second and the second OK shows
	// "Pass".
	const std::string line = std::move(routeLeft_.front());
	routeLeft_.erase(routeLeft_.begin());
	routeDialog_.Tell(line, [this] { NextRouteLine(); });
}

void TBuildTestForm::TakeoverClick()
{
	TestPanels()->PromptBuildCity(23, 13);
}

} // namespace orvel

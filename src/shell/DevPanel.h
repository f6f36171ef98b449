// The developer panel (client shell): a desktop window of buttons, edits, up-downs and
// check boxes that test transitions, colours, lights, items, scenes and protocol traffic
// on the running client and switch debug drawing on and off, with two small floating
// panels (the party status tree and the jump to a map position). It opens only from the
// game's test window, on a map whose rules allow it (action 50), and starts hidden.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Forms.h"

namespace orvel {

class TForm1;

// The panel's option boxes that the drawing reads every frame.
enum class DevBox { SmallMap, NoDrawJma, ShowRobot, EightyPercent, ShowCarpet, UseSoft, FightMap };
inline constexpr std::size_t DevBoxCount = 7;

class TDevPanel {
public:
	explicit TDevPanel(TForm1 &Form);

	platform::DesktopForm &Panel() { return tab_; }
	platform::DesktopForm &PartyPanel() { return panel1_; }
	platform::DesktopForm &JumpPanel() { return panel4_; }
	// A control of the main panel by name (nullptr when there is none).
	platform::FormControl *Control(std::string_view Name) const { return tab_.FindControl(Name); }
	bool Checked(std::string_view CheckBoxName) const;
	// The same for a box the drawing reads every frame, without the look-up by name.
	bool Checked(DevBox Box) const { return boxes_[static_cast<std::size_t>(Box)]->Checked(); }
	// The first three scroll bars' positions as a colour tint, the first in the low byte.
	std::uint32_t ScrollTint() const;

	// The test window's "test" button: on a map that allows action 50 it shows or hides the
	// panel and switches the first two debug switches with it.
	void TestButton();
	// Marks every map NPC and other player inside the 400 by 400 ellipse around (X, Y).
	void MarkArea(std::int32_t X, std::int32_t Y);
	const std::vector<std::int32_t> &MarkedSlots() const { return marked_; }
	bool StarButtonsOpen() const { return starOpen_; }
	bool Marking() const { return marking_; }

private:
	void Build();
	void BuildTransitionButtons();
	void BuildSwitchButtons();
	void BuildValueControls();
	void BuildJumpPanel();
	platform::FormButton &Button(std::string name, std::string caption, std::function<void()> click);
	void PartyReport();
	void JumpClick();
	void LimitedEdit(std::string_view editName, std::string_view value);

	TForm1 &form_;
	platform::DesktopForm tab_ { "TabControl2" };
	platform::DesktopForm panel1_ { "Panel1" };
	platform::DesktopForm panel4_ { "Panel4" };
	int statusCounter_ = 0;
	bool starOpen_ = false; // the star buttons' flag
	bool replacing_ = false; // a limited edit is being put back to "10"
	bool marking_ = false;
	std::vector<std::int32_t> marked_; // NPC slots 1..100, other players 1001..2500
	// Held from the build: a form's controls live as long as the form.
	std::array<const platform::FormCheckBox *, DevBoxCount> boxes_ {};
	std::array<const platform::FormUpDown *, 3> tintBars_ {};
};

namespace dev_detail {
inline TDevPanel *panel = nullptr;
}
// The one panel, made with the main window's first use of it; nullptr before.
inline TDevPanel *DevPanel() { return dev_detail::panel; }
TDevPanel &MakeDevPanel(TForm1 &Form);
void FreeDevPanel();

} // namespace orvel

// The developer windows: a small test window with three buttons and the debug window it
// opens, whose buttons open test windows, switch cursor modes, try team actions and send
// test requests; its story player is also reached by Ctrl+F8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TKestu_TestForm1 : public TJarvo_Form {
public:
	explicit TKestu_TestForm1(TJarvo_GrBasic *AParent = nullptr);
	~TKestu_TestForm1() override;

	TJarvo_Button *TestButton = nullptr, *DebugButton = nullptr, *LookAtButton = nullptr;

	void TestClick();
	void DebugClick();
	void LookAtClick();
};

class TKestu_DebugMenu : public TJarvo_Form {
public:
	explicit TKestu_DebugMenu(TJarvo_GrBasic *AParent = nullptr);
	~TKestu_DebugMenu() override;

	std::vector<TJarvo_Button *> Buttons;
	TJarvo_Editor *Editor = nullptr;
	TJarvo_FixedButton *CloseIcon = nullptr, *SkinIcon = nullptr;
	TJarvo_Button *LeaveButton = nullptr, *DissolveButton = nullptr;
	std::uint8_t Element = 0;
	std::string Body1, Body2; // what 8/2 and 67/1 carry after their kind and sub-code
	std::int32_t TestValue = 0, SkillNo = 0;

	// The button with this caption (the first of two alike), nullptr when none.
	TJarvo_Button *Button(std::string_view caption, int nth = 1) const;
	void PlayStory();

private:
	TJarvo_Button *Add(std::string_view caption, std::int32_t left, std::int32_t top, TNotifyEvent click);
	void BuildButtons();
	void SendExpGained();
	void SendAddBlood();
	void SkillPlusOne();
};

} // namespace orvel

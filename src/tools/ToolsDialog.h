// The desktop tools' questions and messages (game-master tools): a small desktop form of
// its own, shown beside the window that asks, so that the frame goes on while it waits.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Forms.h"

namespace orvel {

class ToolsDialog {
public:
	// The form's name, for scripts: "<owner>Dialog".
	explicit ToolsDialog(std::string name);
	// A question with Yes and No: Yes runs the action; No or closing does nothing.
	void Ask(std::string_view text, std::function<void()> yes);
	// The same question where only No declines: closing the box runs the action too.
	void AskUnlessNo(std::string_view text, std::function<void()> action);
	// A message with OK; OK or closing the box runs `done` (when given).
	void Tell(std::string_view text, std::function<void()> done = {});
	const platform::DesktopForm &Form() const { return form_; }
	platform::DesktopForm &Form() { return form_; }
	const std::string &Text() const { return text_.Caption(); }
	bool Asking() const { return form_.Visible() && yes_.Visible(); }
	void PressYes() { yes_.PressClick(); }
	void PressNo() { no_.PressClick(); }
	void PressOk() { ok_.PressClick(); }

private:
	platform::DesktopForm form_;
	platform::FormLabel &text_;
	platform::FormButton &yes_;
	platform::FormButton &no_;
	platform::FormButton &ok_;
	std::function<void()> action_;
	std::function<void()> told_;
	bool closingAnswers_ = false;
};

} // namespace orvel

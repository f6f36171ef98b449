// The desktop tools' modeless questions and messages.
#include "tools/ToolsDialog.h"

#include <utility>

namespace orvel {

// One form serves as both question and message box: Ask and Tell fill the same label, choose which
// buttons show, store the caller's callback and return without waiting for an answer. The click
// and close handlers later run or drop that callback. A question's callback waits in action_ and a
// message's in told_; each opening sets one and clears the other, so a second call replaces
// whatever was still pending.
ToolsDialog::ToolsDialog(std::string name)
    : form_(name, "Confirm")
    , text_(form_.Add<platform::FormLabel>("Text"))
    , yes_(form_.Add<platform::FormButton>("Yes"))
    , no_(form_.Add<platform::FormButton>("No"))
    , ok_(form_.Add<platform::FormButton>("OK"))
{
	form_.SetBounds({ 300, 250, 320, 150 });
	text_.SetBounds({ 12, 12, 296, 80 });
	yes_.SetCaption("Yes");
	yes_.SetBounds({ 70, 100, 75, 25 });
	no_.SetCaption("No");
	no_.SetBounds({ 175, 100, 75, 25 });
	ok_.SetCaption("OK");
	ok_.SetBounds({ 122, 100, 75, 25 });
	yes_.OnClick = [this](platform::FormControl &) {
		// Moved out and cleared before it runs, so the action may itself call Ask or Tell here
		// without its new callback being wiped afterwards.
		std::function<void()> action = std::move(action_);
		action_ = nullptr;
		form_.Hide();
		if (action) action();
	};
	const auto dismiss = [this](platform::FormControl &) {
		action_ = nullptr;
		form_.Hide();
	};
	no_.OnClick = dismiss;
	ok_.OnClick = [this](platform::FormControl &) {
		std::function<void()> done = std::move(told_);
		told_ = nullptr;
		form_.Hide();
		if (done) done();
	};
	// Closing a message box reads it as OK does; closing a question answers nothing, so its
	// action drops unless only No declines it.
	form_.OnClose = [this](platform::DesktopForm &) {
		std::function<void()> action = std::move(action_);
		std::function<void()> done = std::move(told_);
		action_ = nullptr;
		told_ = nullptr;
		if (closingAnswers_ && action) action();
		if (done) done();
	};
}

void ToolsDialog::Ask(std::string_view text, std::function<void()> yes)
{
	text_.SetCaption(std::string(text));
	yes_.SetVisible(true);
	no_.SetVisible(true);
	ok_.SetVisible(false);
	action_ = std::move(yes);
	told_ = nullptr;
	closingAnswers_ = false;
	form_.Show();
}

void ToolsDialog::AskUnlessNo(std::string_view text, std::function<void()> action)
{
	Ask(text, std::move(action));
	// Has to follow Ask, which resets the flag to false.
	closingAnswers_ = true;
}

void ToolsDialog::Tell(std::string_view text, std::function<void()> done)
{
	text_.SetCaption(std::string(text));
	yes_.SetVisible(false);
	no_.SetVisible(false);
	ok_.SetVisible(true);
	action_ = nullptr;
	told_ = std::move(done);
	closingAnswers_ = false;
	form_.Show();
}

} // namespace orvel

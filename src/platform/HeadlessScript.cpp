// Scripted headless runs (platform layer).
#include "platform/HeadlessScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/Log.h"
#include "base/TextLines.h"
#include "platform/Forms.h"
#include "platform/Headless.h"
#include "platform/Keys.h"

namespace orvel::platform {

namespace {

std::string Lower(std::string_view text)
{
	std::string out(text);
	for (char &c : out)
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	return out;
}

std::string_view Trim(std::string_view text)
{
	while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
		text.remove_prefix(1);
	while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
		text.remove_suffix(1);
	return text;
}

// Cuts the next blank-separated word off `rest`.
std::string_view NextWord(std::string_view &rest)
{
	rest = Trim(rest);
	const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
	const std::string_view word = rest.substr(0, end);
	rest = Trim(rest.substr(end));
	return word;
}

template <class Int> std::optional<Int> NumberOf(std::string_view text)
{
	Int value {};
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
	return value;
}

struct NamedKey {
	std::string_view name;
	std::uint16_t vk;
};

constexpr std::array NamedKeys {
	NamedKey { "enter", VK_RETURN },
	NamedKey { "return", VK_RETURN },
	NamedKey { "escape", VK_ESCAPE },
	NamedKey { "esc", VK_ESCAPE },
	NamedKey { "space", VK_SPACE },
	NamedKey { "tab", VK_TAB },
	NamedKey { "backspace", VK_BACK },
	NamedKey { "up", VK_UP },
	NamedKey { "down", VK_DOWN },
	NamedKey { "left", VK_LEFT },
	NamedKey { "right", VK_RIGHT },
	NamedKey { "home", VK_HOME },
	NamedKey { "end", VK_END },
	NamedKey { "pageup", VK_PRIOR },
	NamedKey { "pagedown", VK_NEXT },
	NamedKey { "insert", VK_INSERT },
	NamedKey { "delete", VK_DELETE },
	NamedKey { "printscreen", VK_SNAPSHOT },
	NamedKey { "alt", VK_MENU },
	NamedKey { "ctrl", VK_CONTROL },
	NamedKey { "shift", VK_SHIFT },
};

std::optional<std::uint16_t> KeyOf(std::string_view name)
{
	if (name.size() == 1) {
		const char c = name[0];
		if (c >= 'a' && c <= 'z') return static_cast<std::uint16_t>(VK_A + (c - 'a'));
		if (c >= '0' && c <= '9') return static_cast<std::uint16_t>(VK_0 + (c - '0'));
	}
	if (name.size() >= 2 && name[0] == 'f') {
		if (const auto n = NumberOf<int>(name.substr(1)); n && *n >= 1 && *n <= 24)
			return static_cast<std::uint16_t>(VK_F1 + *n - 1);
	}
	for (const NamedKey &key : NamedKeys)
		if (key.name == name) return key.vk;
	return std::nullopt;
}

bool IsModifier(std::uint16_t vk) { return vk == VK_MENU || vk == VK_CONTROL || vk == VK_SHIFT; }

std::optional<MouseButton> ButtonOf(std::string_view name)
{
	if (name == "left") return MouseButton::Left;
	if (name == "right") return MouseButton::Right;
	if (name == "middle") return MouseButton::Middle;
	return std::nullopt;
}

std::optional<Point> PointOf(std::string_view &rest)
{
	const auto x = NumberOf<int>(NextWord(rest));
	const auto y = NumberOf<int>(NextWord(rest));
	if (!x || !y) return std::nullopt;
	return Point { *x, *y };
}

std::string ParseFormLine(std::string_view rest, FormStep &step);

// Parses the action part of a frame step; an error text when it is refused.
std::string ParseAction(std::string_view rest, ScriptStep &step)
{
	const std::string verb = Lower(NextWord(rest));
	const auto needPoint = [&]() -> std::string {
		const std::optional<Point> at = PointOf(rest);
		if (!at) return verb + " needs X Y";
		step.at = *at;
		if (const std::string_view where = NextWord(rest); where == "chat")
			step.window = WindowId::Chat;
		else if (!where.empty())
			return verb + " X Y may end only in chat";
		return {};
	};
	const auto needButtonPoint = [&](ScriptAction action) -> std::string {
		step.action = action;
		const std::optional<MouseButton> button = ButtonOf(Lower(NextWord(rest)));
		if (!button) return verb + " needs a button (left, right, middle)";
		step.button = *button;
		return needPoint();
	};
	const auto needKey = [&](ScriptAction action) -> std::string {
		step.action = action;
		const std::optional<ScriptKey> key = ParseKeyCombo(Lower(NextWord(rest)));
		if (!key) return verb + " needs a known key";
		step.key = *key;
		return {};
	};
	if (verb == "move") {
		step.action = ScriptAction::Move;
		return needPoint();
	}
	if (verb == "press") return needButtonPoint(ScriptAction::Press);
	if (verb == "release") return needButtonPoint(ScriptAction::Release);
	if (verb == "click") return needButtonPoint(ScriptAction::Click);
	if (verb == "double") return needButtonPoint(ScriptAction::DoubleClick);
	if (verb == "wheel") {
		step.action = ScriptAction::Wheel;
		const auto notches = NumberOf<int>(NextWord(rest));
		if (!notches) return "wheel needs a number of notches";
		step.notches = *notches;
		return needPoint();
	}
	if (verb == "key") return needKey(ScriptAction::KeyTap);
	if (verb == "keydown") return needKey(ScriptAction::KeyDown);
	if (verb == "keyup") return needKey(ScriptAction::KeyUp);
	if (verb == "type" || verb == "wait" || verb == "dump") {
		step.action = verb == "type" ? ScriptAction::Type : verb == "wait" ? ScriptAction::Wait : ScriptAction::Dump;
		step.text = std::string(rest);
		rest = {};
		if (step.text.empty()) return verb + " needs a text";
		if (step.action == ScriptAction::Dump
		    && step.text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") != std::string::npos)
			return "a dump name has only lower-case letters, digits, - and _";
		return {};
	}
	if (verb == "quit") {
		step.action = ScriptAction::Quit;
		return {};
	}
	if (verb == "show") {
		step.action = ScriptAction::ShowWindow;
		step.text = std::string(NextWord(rest));
		if (step.text.empty()) return "show needs a window name";
		return {};
	}
	if (verb == "chat-window") {
		step.action = ScriptAction::ChatFocus;
		const std::string how = Lower(NextWord(rest));
		if (how != "focus" && how != "blur") return "chat-window needs focus or blur";
		step.notches = how == "focus" ? 1 : 0;
		return {};
	}
	if (verb == "form") {
		step.action = ScriptAction::Form;
		step.form.line = step.line;
		return ParseFormLine(rest, step.form);
	}
	return "unknown action \"" + verb + "\"";
}

std::string ParseFormLine(std::string_view rest, FormStep &step)
{
	step.form = std::string(NextWord(rest));
	const std::string verb = Lower(NextWord(rest));
	if (step.form.empty()) return "form needs a form name";
	if (verb == "dump") {
		step.action = FormAction::Dump;
		step.text = std::string(NextWord(rest));
		return step.text.empty() ? "form dump needs a name" : "";
	}
	if (verb == "click" || verb == "type") {
		step.action = verb == "click" ? FormAction::Click : FormAction::Type;
		step.control = std::string(NextWord(rest));
		step.text = std::string(rest);
		rest = {};
		return step.control.empty() ? "form " + verb + " needs a control name" : "";
	}
	if (verb == "up" || verb == "down") {
		step.action = verb == "up" ? FormAction::Up : FormAction::Down;
		step.control = std::string(NextWord(rest));
		return step.control.empty() ? "form " + verb + " needs a control name" : "";
	}
	if (verb == "close") {
		step.action = FormAction::Close;
		return {};
	}
	return "unknown form action \"" + verb + "\"";
}

std::string_view KindName(ControlKind kind)
{
	switch (kind) {
	case ControlKind::Label:
		return "label";
	case ControlKind::Edit:
		return "edit";
	case ControlKind::Memo:
		return "memo";
	case ControlKind::Button:
		return "button";
	case ControlKind::CheckBox:
		return "checkbox";
	case ControlKind::RadioButton:
		return "radio";
	case ControlKind::ComboBox:
		return "combo";
	case ControlKind::StringGrid:
		return "grid";
	case ControlKind::TreeView:
		return "tree";
	case ControlKind::PageControl:
		return "pages";
	case ControlKind::TabSheet:
		return "tab";
	case ControlKind::GroupBox:
		return "group";
	case ControlKind::UpDown:
		return "updown";
	case ControlKind::WebView:
		return "web";
	}
	return "control";
}

// One line of text for a dump: line breaks shown as \n, at most 200 bytes.
std::string OneLine(std::string_view text)
{
	std::string out;
	for (const char c : text.substr(0, 200)) {
		if (c == '\n')
			out += "\\n";
		else if (c != '\r')
			out += c;
	}
	if (text.size() > 200) out += "...";
	return out;
}

void DescribeControl(const FormControl &control, int depth, std::string &out)
{
	out.append(static_cast<std::size_t>(depth) * 2, ' ');
	out += std::string(KindName(control.Kind())) + " " + control.Name() + " \"" + OneLine(control.Caption()) + "\"";
	if (control.Kind() == ControlKind::Edit)
		out += " text \"" + OneLine(static_cast<const FormEdit &>(control).Text()) + "\"";
	if (control.Kind() == ControlKind::Memo)
		out += " text \"" + OneLine(static_cast<const FormMemo &>(control).Text()) + "\"";
	if (control.Kind() == ControlKind::CheckBox)
		out += static_cast<const FormCheckBox &>(control).Checked() ? " checked" : " unchecked";
	if (control.Kind() == ControlKind::UpDown) {
		const auto &updown = static_cast<const FormUpDown &>(control);
		out += " at " + std::to_string(updown.Position()) + " of " + std::to_string(updown.Min()) + ".."
		    + std::to_string(updown.Max());
	}
	if (control.Kind() == ControlKind::PageControl)
		out += " page " + std::to_string(static_cast<const FormPageControl &>(control).ActivePageIndex());
	if (control.Kind() == ControlKind::StringGrid)
		out += " rows " + std::to_string(static_cast<const FormStringGrid &>(control).RowCount());
	if (control.Kind() == ControlKind::WebView)
		out += " address \"" + OneLine(static_cast<const FormWebView &>(control).Address()) + "\"";
	out += control.Visible() ? " visible" : " hidden";
	out += control.Enabled() ? "" : " disabled";
	out += '\n';
	if (control.Kind() == ControlKind::StringGrid) {
		const auto &grid = static_cast<const FormStringGrid &>(control);
		// The rows that hold any text.
		for (int row = 0; row < grid.RowCount(); ++row) {
			bool text = false;
			for (int col = 0; col < grid.ColCount() && !text; ++col)
				text = !grid.Cell(col, row).empty();
			if (!text) continue;
			out.append(static_cast<std::size_t>(depth + 1) * 2, ' ');
			out += "row " + std::to_string(row) + ":";
			for (int col = 0; col < grid.ColCount(); ++col)
				out += " \"" + OneLine(grid.Cell(col, row)) + "\"";
			out += '\n';
		}
	}
	for (const FormControl *child : control.Children())
		DescribeControl(*child, depth + 1, out);
}

bool WriteTextFile(const std::filesystem::path &path, std::string_view text)
{
	std::error_code error;
	std::filesystem::create_directories(path.parent_path(), error);
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	file.write(text.data(), static_cast<std::streamsize>(text.size()));
	return static_cast<bool>(file);
}

// Plays one step on a shown form; an error text when it cannot.
std::string PlayFormStep(DesktopForm &form, const FormStep &step, const std::filesystem::path &dumpDir)
{
	const std::string where = "line " + std::to_string(step.line) + ": ";
	switch (step.action) {
	case FormAction::Dump:
		if (!WriteTextFile(dumpDir / (step.text + ".txt"), DescribeForm(form)))
			return where + "cannot write the dump " + step.text;
		return {};
	case FormAction::Close:
		form.PressCloseButton();
		return {};
	case FormAction::Click:
	case FormAction::Type:
	case FormAction::Up:
	case FormAction::Down:
		break;
	}
	FormControl *control = form.FindControl(step.control);
	if (control == nullptr) return where + form.Name() + " has no control " + step.control;
	// A grid is clicked at a cell ("click NAME col row"); a tab sheet's click picks its page.
	if (step.action == FormAction::Click && control->Kind() == ControlKind::StringGrid) {
		std::string_view cell = step.text;
		const auto col = NumberOf<int>(NextWord(cell));
		const auto row = NumberOf<int>(NextWord(cell));
		if (!col || !row) return where + step.control + " needs a column and a row";
		static_cast<FormStringGrid *>(control)->PressCell(*col, *row);
	} else if (step.action == FormAction::Click && control->Kind() == ControlKind::TabSheet
	    && control->Parent() != nullptr && control->Parent()->Kind() == ControlKind::PageControl) {
		static_cast<FormPageControl *>(control->Parent())->SelectPage(static_cast<FormTabSheet *>(control)->PageIndex());
	} else if (step.action == FormAction::Click)
		control->PressClick();
	else if (step.action == FormAction::Type && control->Kind() == ControlKind::Edit)
		static_cast<FormEdit *>(control)->TypeText(step.text);
	else if (step.action == FormAction::Type && control->Kind() == ControlKind::Memo)
		static_cast<FormMemo *>(control)->TypeText(step.text);
	else if (step.action == FormAction::Type)
		return where + step.control + " takes no typing";
	else if (control->Kind() == ControlKind::UpDown)
		static_cast<FormUpDown *>(control)->PressArrow(step.action == FormAction::Up);
	else
		return where + step.control + " has no arrows";
	return {};
}

// Plays the steps of one modal run of a form.
void PlayFormSteps(DesktopForm &form, const std::vector<FormStep> &steps, const std::filesystem::path &dumpDir,
    const std::function<void(const std::string &)> &failed)
{
	for (const FormStep &step : steps) {
		if (form.Name() != step.form) {
			failed("line " + std::to_string(step.line) + ": expected form " + step.form + ", shown " + form.Name());
			form.Close();
			return;
		}
		if (const std::string error = PlayFormStep(form, step, dumpDir); !error.empty()) failed(error);
		if (form.Result() != ModalResult::None || !form.Visible()) return;
	}
}

} // namespace

std::optional<ScriptKey> ParseKeyCombo(std::string_view combo)
{
	ScriptKey key;
	std::string_view rest = combo;
	while (!rest.empty()) {
		const std::size_t plus = rest.find('+', 1);
		const std::string name = Lower(rest.substr(0, plus));
		if (plus + 1 == rest.size()) return std::nullopt; // "alt+" names no key
		rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 1);
		const std::optional<std::uint16_t> vk = KeyOf(name);
		if (!vk) return std::nullopt;
		if (rest.empty()) {
			key.key = *vk;
		} else {
			if (!IsModifier(*vk)) return std::nullopt;
			key.modifiers.push_back(*vk);
		}
	}
	if (key.key == 0) return std::nullopt;
	return key;
}

namespace {

constexpr int MaxIncludeDepth = 8;

ScriptParse ParseScriptText(std::string_view text, const ScriptIncludeReader &include, int depth)
{
	ScriptParse parse;
	int lineNumber = 0;
	for (std::string_view line : base::SplitTextLines(text)) {
		++lineNumber;
		if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
		line = Trim(line);
		if (line.empty()) continue;
		const std::string where = "line " + std::to_string(lineNumber) + ": ";
		std::string_view rest = line;
		const std::string_view when = NextWord(rest);
		std::string error;
		if (Lower(when) == "include") {
			const std::string_view path = Trim(rest);
			std::optional<std::string> included;
			if (path.empty())
				error = "include needs a path";
			else if (depth >= MaxIncludeDepth)
				error = "includes nest too deep";
			else if (!include || !(included = include(path)))
				error = "cannot read the included script " + std::string(path);
			else {
				ScriptParse inner = ParseScriptText(*included, include, depth + 1);
				if (!inner.error.empty())
					error = std::string(path) + " " + inner.error;
				else {
					for (ScriptStep &step : inner.script.steps)
						parse.script.steps.push_back(std::move(step));
					for (FormStep &step : inner.script.forms)
						parse.script.forms.push_back(std::move(step));
				}
			}
		} else if (Lower(when) == "form") {
			FormStep step;
			step.line = lineNumber;
			error = ParseFormLine(rest, step);
			parse.script.forms.push_back(std::move(step));
		} else {
			ScriptStep step;
			step.line = lineNumber;
			if (Lower(when) == "loading") {
				step.atLoading = true;
			} else {
				step.relative = when.starts_with('+');
				const auto frame = NumberOf<std::uint32_t>(step.relative ? when.substr(1) : when);
				if (!frame)
					error = "a step starts with a frame, +N or loading";
				else
					step.frame = *frame;
			}
			if (error.empty()) error = ParseAction(rest, step);
			parse.script.steps.push_back(std::move(step));
		}
		if (!error.empty()) {
			parse.error = where + error;
			parse.script = {};
			return parse;
		}
	}
	return parse;
}

} // namespace

ScriptParse ParseHeadlessScript(std::string_view text, const ScriptIncludeReader &include)
{
	return ParseScriptText(text, include, 0);
}

std::string DescribeForm(const DesktopForm &form)
{
	const FormRect &bounds = form.Bounds();
	std::string out = "form " + form.Name() + " \"" + OneLine(form.Caption()) + "\" " + std::to_string(bounds.left)
	    + "," + std::to_string(bounds.top) + " " + std::to_string(bounds.width) + "x" + std::to_string(bounds.height)
	    + (form.FixedSize() ? " fixed" : "") + (form.Visible() ? " visible" : " hidden") + "\n";
	for (const FormControl *control : form.TopControls())
		DescribeControl(*control, 1, out);
	return out;
}

void QueueFormSteps(const std::vector<FormStep> &steps, const std::filesystem::path &dumpDir,
    std::function<void(const std::string &)> failed)
{
	auto report = std::make_shared<std::function<void(const std::string &)>>(std::move(failed));
	for (std::size_t i = 0; i < steps.size();) {
		std::size_t j = i;
		while (j < steps.size() && steps[j].form == steps[i].form)
			++j;
		std::vector<FormStep> run(
		    steps.begin() + static_cast<std::ptrdiff_t>(i), steps.begin() + static_cast<std::ptrdiff_t>(j));
		QueueHeadlessModalScript(
		    [run = std::move(run), dumpDir, report](DesktopForm &form) { PlayFormSteps(form, run, dumpDir, *report); });
		i = j;
	}
}

ScriptPlayer::Host::Host(std::function<std::string()> describeState, std::function<std::uint32_t()> framesRun,
    std::function<bool()> loadingShown, std::function<void()> dumped, std::function<bool(std::string_view)> showWindow)
    : describeState_(std::move(describeState))
    , framesRun_(std::move(framesRun))
    , loadingShown_(std::move(loadingShown))
    , dumped_(std::move(dumped))
    , showWindow_(std::move(showWindow))
{
	const char *empty = !describeState_ ? "describeState"
	    : !framesRun_                   ? "framesRun"
	    : !loadingShown_                ? "loadingShown"
	    : !dumped_                      ? "dumped"
	    : !showWindow_                  ? "showWindow"
	                                    : nullptr;
	if (empty != nullptr) throw std::invalid_argument(std::string("ScriptPlayer::Host: ") + empty + " is empty");
}

ScriptPlayer::ScriptPlayer(
    HeadlessPlatform &platform, std::vector<ScriptStep> steps, std::filesystem::path dumpDir, Host host)
    : platform_(platform)
    , steps_(std::move(steps))
    , dumpDir_(std::move(dumpDir))
    , host_(std::move(host))
{
}

bool ScriptPlayer::Due(const ScriptStep &step) const
{
	if (step.atLoading) return host_.LoadingShown();
	// Nothing before the first frame: what the state shows until then (the loader's end,
	// on its own thread) is not in step with the frames.
	if (host_.FramesRun() == 0) return false;
	const std::uint32_t at = step.relative ? lastFrame_ + step.frame : step.frame;
	return host_.FramesRun() >= at;
}

bool ScriptPlayer::Step()
{
	while (!Finished() && failure_.empty()) {
		const ScriptStep &step = steps_[next_];
		if (!waitSince_ && !Due(step)) break;
		if (step.action == ScriptAction::Wait) {
			if (!WaitDone(step)) break;
		} else {
			Play(step);
		}
		lastFrame_ = host_.FramesRun();
		++next_;
	}
	return !Finished() && failure_.empty();
}

bool ScriptPlayer::WaitDone(const ScriptStep &step)
{
	const std::uint32_t now = host_.FramesRun();
	if (!waitSince_) waitSince_ = now;
	const std::string state = host_.DescribeState();
	if (state.find(step.text) != std::string::npos) {
		waitSince_.reset();
		return true;
	}
	if (now - *waitSince_ >= WaitFrames) {
		failure_ = "line " + std::to_string(step.line) + ": waited " + std::to_string(WaitFrames) + " frames for \""
		    + step.text + "\"";
		Dump("wait-failed");
	}
	return false;
}

void ScriptPlayer::Play(const ScriptStep &step)
{
	switch (step.action) {
	case ScriptAction::Move:
		platform_.MoveMouse(step.at, step.window);
		break;
	case ScriptAction::Press:
		platform_.PressMouse(step.button, step.at, 1, step.window);
		break;
	case ScriptAction::Release:
		platform_.ReleaseMouse(step.button, step.at, step.window);
		break;
	case ScriptAction::Click:
		platform_.ClickMouse(step.button, step.at, 1, step.window);
		break;
	case ScriptAction::DoubleClick:
		platform_.ClickMouse(step.button, step.at, 1, step.window);
		platform_.ClickMouse(step.button, step.at, 2, step.window);
		break;
	case ScriptAction::Wheel:
		platform_.TurnWheel(step.notches, step.at, step.window);
		break;
	case ScriptAction::KeyDown:
	case ScriptAction::KeyTap:
		for (const std::uint16_t modifier : step.key.modifiers)
			platform_.PressKey(modifier);
		if (step.action == ScriptAction::KeyDown) {
			platform_.PressKey(step.key.key);
			break;
		}
		platform_.TapKey(step.key.key);
		for (auto it = step.key.modifiers.rbegin(); it != step.key.modifiers.rend(); ++it)
			platform_.ReleaseKey(*it);
		break;
	case ScriptAction::KeyUp:
		platform_.ReleaseKey(step.key.key);
		for (auto it = step.key.modifiers.rbegin(); it != step.key.modifiers.rend(); ++it)
			platform_.ReleaseKey(*it);
		break;
	case ScriptAction::Type:
		platform_.TypeText(step.text);
		break;
	case ScriptAction::Dump:
		Dump(step.text);
		break;
	case ScriptAction::Wait:
		break;
	case ScriptAction::Quit:
		quit_ = true;
		break;
	case ScriptAction::ChatFocus:
		platform_.Chat().SetActive(step.notches != 0);
		break;
	case ScriptAction::ShowWindow:
		if (!host_.ShowWindow(step.text)) failure_ = "line " + std::to_string(step.line) + ": no window " + step.text;
		break;
	case ScriptAction::Form:
		if (DesktopForm *form = FindShownHeadlessForm(step.form.form))
			failure_ = PlayFormStep(*form, step.form, dumpDir_);
		else
			failure_ = "line " + std::to_string(step.line) + ": form " + step.form.form + " is not shown";
		break;
	}
}

void ScriptPlayer::Dump(const std::string &name)
{
	const std::string state = "frame " + std::to_string(host_.FramesRun()) + "\n" + host_.DescribeState();
	host_.Dumped();
	if (!WriteTextFile(dumpDir_ / (name + ".txt"), state)) {
		failure_ = "cannot write the dump " + name;
		return;
	}
	const FrameStore &frames = platform_.Screen().Frames();
	if (frames.HasFrame() && !frames.SaveBmp(dumpDir_ / (name + ".bmp")))
		failure_ = "cannot write the picture of " + name;
	// The separate chat window's own picture, while it is shown.
	const FrameStore &chat = platform_.Chat().Frames();
	if (platform_.Chat().IsVisible() && chat.HasFrame() && !chat.SaveBmp(dumpDir_ / (name + "-chat.bmp")))
		failure_ = "cannot write the chat window's picture of " + name;
}

} // namespace orvel::platform

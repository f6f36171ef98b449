// The forms presenter over SDL windows and Dear ImGui: windows, input, frames and
// modal runs (SDL back end).
#include "platform/sdl/FormsSdl.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/FormsSdlImGui.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/Loop.h"

namespace orvel::platform::sdl {

namespace {

constexpr std::uint32_t FormFrameMs = 33;
// New characters arriving in bursts (a chat log) rebuild the font at most this often.
constexpr std::uint32_t FormFontRebuildMs = 250;
// Frames drawn for an input or a change, the first included.
constexpr int FormSettleFrames = 3;
// A modal run with nothing to draw waits for the next event, but no longer than this: a
// quit signal caught on another thread reaches SDL's queue without waking the wait.
constexpr std::uint32_t FormIdleWaitMs = 5000;

const char *FormClipboardText(void *)
{
	static std::string text;
	char *copy = SDL_GetClipboardText();
	text = copy != nullptr ? copy : "";
	SDL_free(copy);
	return text.c_str();
}

void SetFormClipboardText(void *, const char *text) { SDL_SetClipboardText(text); }

ImGuiContext *NewFormContext()
{
	ImGuiContext *context = ImGui::CreateContext();
	ImGui::SetCurrentContext(context);
	ImGuiIO &io = ImGui::GetIO();
	io.IniFilename = nullptr; // forms keep no settings files
	io.LogFilename = nullptr;
	io.GetClipboardTextFn = FormClipboardText;
	io.SetClipboardTextFn = SetFormClipboardText;
	const std::pair<ImGuiKey_, SDL_Scancode> keys[] = {
		{ ImGuiKey_Tab, SDL_SCANCODE_TAB },
		{ ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT },
		{ ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT },
		{ ImGuiKey_UpArrow, SDL_SCANCODE_UP },
		{ ImGuiKey_DownArrow, SDL_SCANCODE_DOWN },
		{ ImGuiKey_PageUp, SDL_SCANCODE_PAGEUP },
		{ ImGuiKey_PageDown, SDL_SCANCODE_PAGEDOWN },
		{ ImGuiKey_Home, SDL_SCANCODE_HOME },
		{ ImGuiKey_End, SDL_SCANCODE_END },
		{ ImGuiKey_Insert, SDL_SCANCODE_INSERT },
		{ ImGuiKey_Delete, SDL_SCANCODE_DELETE },
		{ ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE },
		{ ImGuiKey_Space, SDL_SCANCODE_SPACE },
		{ ImGuiKey_Enter, SDL_SCANCODE_RETURN },
		{ ImGuiKey_Escape, SDL_SCANCODE_ESCAPE },
		{ ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER },
		{ ImGuiKey_A, SDL_SCANCODE_A },
		{ ImGuiKey_C, SDL_SCANCODE_C },
		{ ImGuiKey_V, SDL_SCANCODE_V },
		{ ImGuiKey_X, SDL_SCANCODE_X },
		{ ImGuiKey_Y, SDL_SCANCODE_Y },
		{ ImGuiKey_Z, SDL_SCANCODE_Z },
	};
	for (auto [key, scancode] : keys)
		io.KeyMap[key] = scancode;
	io.ConfigInputTextCursorBlink = false; // a blinking caret would need frames all the time
	ImGui::StyleColorsLight();
	ImGuiStyle &style = ImGui::GetStyle();
	style.FrameBorderSize = 1.0f;
	style.WindowRounding = 0.0f;
	style.FrameRounding = 0.0f;
	return context;
}

ShiftState FormShiftState(std::uint16_t mods)
{
	ShiftState shift = 0;
	if ((mods & KMOD_SHIFT) != 0) shift |= ssShift;
	if ((mods & KMOD_CTRL) != 0) shift |= ssCtrl;
	if ((mods & KMOD_ALT) != 0) shift |= ssAlt;
	return shift;
}

std::uint32_t FormEventWindowId(const SDL_Event &event)
{
	switch (event.type) {
	case SDL_WINDOWEVENT:
		return event.window.windowID;
	case SDL_KEYDOWN:
	case SDL_KEYUP:
		return event.key.windowID;
	case SDL_TEXTINPUT:
		return event.text.windowID;
	case SDL_MOUSEMOTION:
		return event.motion.windowID;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
		return event.button.windowID;
	case SDL_MOUSEWHEEL:
		return event.wheel.windowID;
	default:
		return 0;
	}
}

int FormMouseButton(std::uint8_t sdlButton)
{
	switch (sdlButton) {
	case SDL_BUTTON_LEFT:
		return 0;
	case SDL_BUTTON_RIGHT:
		return 1;
	case SDL_BUTTON_MIDDLE:
		return 2;
	default:
		return -1;
	}
}

bool FormInputHeld(const FormWindow &w)
{
	return std::any_of(std::begin(w.mouseDown), std::end(w.mouseDown), [](bool down) { return down; })
	    || std::any_of(std::begin(w.keysDown), std::end(w.keysDown), [](bool down) { return down; });
}

// How long until the window needs a frame: at once after a change, while input waits or
// is held (Dear ImGui repeats held keys) and while it settles; once the font is due to
// take new glyphs; never while it shows what it should.
std::optional<std::uint32_t> FormFrameDueIn(const FormWindow &w, std::uint32_t now)
{
	if (w.destroyed || w.window == nullptr || w.form == nullptr || !w.form->Visible()) return std::nullopt;
	if (w.drawnFrames == 0 || w.form->Revision() != w.drawnRevision || !w.input.empty() || w.settleFrames > 0
	    || FormInputHeld(w))
		return 0;
	if (w.missingGlyphs.empty()) return std::nullopt;
	const std::uint32_t since = TicksSince(now, w.fontBuiltAt);
	return since >= FormFontRebuildMs ? 0 : FormFontRebuildMs - since;
}

// Feeds queued input to ImGui for one frame. A press and its release never land in the
// same frame, or ImGui would not see the click; the release waits for the next frame.
void ApplyFormInput(FormWindow &w)
{
	ImGuiIO &io = ImGui::GetIO();
	bool pressedNow[3] = {};
	std::bitset<SDL_NUM_SCANCODES> keyPressedNow;
	const bool typing = io.WantTextInput;
	while (!w.input.empty()) {
		const FormInput in = w.input.front();
		if (in.type == FormInput::Type::Up && pressedNow[in.button]) break;
		if (in.type == FormInput::Type::KeyUp && keyPressedNow.test(static_cast<std::size_t>(in.scancode))) break;
		w.input.pop_front();
		switch (in.type) {
		case FormInput::Type::Move:
			io.MousePos = ImVec2(static_cast<float>(in.x), static_cast<float>(in.y));
			break;
		case FormInput::Type::Down:
			io.MousePos = ImVec2(static_cast<float>(in.x), static_cast<float>(in.y));
			w.mouseDown[in.button] = true;
			pressedNow[in.button] = true;
			break;
		case FormInput::Type::Up:
			w.mouseDown[in.button] = false;
			break;
		case FormInput::Type::Wheel:
			io.MouseWheel += static_cast<float>(in.y);
			break;
		case FormInput::Type::Text:
			io.AddInputCharactersUTF8(in.text.c_str());
			break;
		case FormInput::Type::KeyDown:
		case FormInput::Type::KeyUp: {
			const bool down = in.type == FormInput::Type::KeyDown;
			w.keysDown[in.scancode] = down;
			if (down) keyPressedNow.set(static_cast<std::size_t>(in.scancode));
			// Keys also go to the control last used, unless they were typing into a box.
			if (w.focus != nullptr && !typing) {
				const VkCodes vk = VkFromSdlKey(in.keycode, in.scancode, (in.mods & KMOD_NUM) != 0);
				const FormKey key { vk.event, FormShiftState(in.mods) };
				FormControl *focus = w.focus;
				if (vk.event != 0)
					w.actions.push_back(
					    [focus, key, down] { down ? focus->PressKeyDown(key) : focus->PressKeyUp(key); });
			}
			break;
		}
		}
	}
	for (int b = 0; b < 3; ++b)
		io.MouseDown[b] = w.mouseDown[b];
	for (int k = 0; k < SDL_NUM_SCANCODES && k < static_cast<int>(IM_ARRAYSIZE(io.KeysDown)); ++k)
		io.KeysDown[k] = w.keysDown[k];
	const SDL_Keymod mods = SDL_GetModState();
	io.KeyCtrl = (mods & KMOD_CTRL) != 0;
	io.KeyShift = (mods & KMOD_SHIFT) != 0;
	io.KeyAlt = (mods & KMOD_ALT) != 0;
	io.KeySuper = (mods & KMOD_GUI) != 0;
}

} // namespace

SdlFormPresenter::SdlFormPresenter(MainLoop *loop)
    : loop_(loop)
{
	// Closing the last form window is the form's business, not a request to quit.
	SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
	hook_ = AddSdlEventHook([this](const void *event) { return HandleEvent(event); });
	if (loop_ != nullptr)
		poller_ = loop_->AddPoller([this] {
			const std::uint32_t now = TickCount();
			if (TicksSince(now, lastDrawTick_) < FormFrameMs) return;
			lastDrawTick_ = now;
			DrawAll();
		}, [this] { return NextFrameIn(TickCount()).has_value(); });
}

SdlFormPresenter::~SdlFormPresenter()
{
	if (loop_ != nullptr) loop_->RemovePoller(poller_);
	RemoveSdlEventHook(hook_);
	for (auto &[form, window] : windows_)
		Close(*window);
	windows_.clear();
	DropDestroyed();
}

FormWindow *SdlFormPresenter::WindowOf(const DesktopForm &form) const
{
	const auto it = windows_.find(&form);
	return it == windows_.end() ? nullptr : it->second.get();
}

FormWindow *SdlFormPresenter::Open(DesktopForm &form)
{
	auto window = std::make_unique<FormWindow>();
	window->form = &form;
	const FormRect &b = form.Bounds();
	Uint32 flags = SDL_WINDOW_HIDDEN;
	if (!form.FixedSize()) flags |= SDL_WINDOW_RESIZABLE;
	if (form.StayOnTop()) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
	// A window placed off the desktop's top-left corner comes back onto it.
	window->window = SDL_CreateWindow(form.Caption().c_str(), std::max(b.left, 0), std::max(b.top, 0),
	    std::max(b.width, 1), std::max(b.height, 1), flags);
	if (window->window == nullptr) {
		base::LogWarn("form " + form.Name() + " has no window: " + SDL_GetError());
		return nullptr;
	}
	// The forms follow the main window's choice: without graphics hardware an accelerated
	// renderer is a software rasteriser with its own threads and some 100 MB of its own.
	// The software renderer draws into the window's surface, which SDL backs with an
	// accelerated renderer of its own unless told not to.
	const bool accelerated = ChosenPresentPath() == PresentPath::Accelerated;
	if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
	window->renderer = SDL_CreateRenderer(window->window, -1, accelerated ? 0 : SDL_RENDERER_SOFTWARE);
	if (window->renderer == nullptr)
		window->renderer = SDL_CreateRenderer(window->window, -1, accelerated ? SDL_RENDERER_SOFTWARE : 0);
	if (window->renderer == nullptr) {
		base::LogWarn("form " + form.Name() + " has no renderer: " + SDL_GetError());
		SDL_DestroyWindow(window->window);
		return nullptr;
	}
	ImGuiContext *previous = ImGui::GetCurrentContext();
	window->context = NewFormContext();
	window->title = form.Caption();
	BuildFormFont(*window);
	window->fontBuiltAt = TickCount();
	ImGui::SetCurrentContext(previous);
	SDL_ShowWindow(window->window);
	FormWindow *opened = window.get();
	windows_[&form] = std::move(window);
	return opened;
}

void SdlFormPresenter::Close(FormWindow &window)
{
	if (window.context != nullptr) {
		ImGui::DestroyContext(window.context);
		window.context = nullptr;
	}
	if (window.fontTexture != nullptr) SDL_DestroyTexture(window.fontTexture);
	if (window.renderer != nullptr) SDL_DestroyRenderer(window.renderer);
	if (window.window != nullptr) SDL_DestroyWindow(window.window);
	window.fontTexture = nullptr;
	window.renderer = nullptr;
	window.window = nullptr;
}

void SdlFormPresenter::FormShown(DesktopForm &form)
{
	if (FormWindow *window = WindowOf(form)) {
		SDL_ShowWindow(window->window);
		SDL_RaiseWindow(window->window);
		return;
	}
	Open(form);
}

void SdlFormPresenter::FormHidden(DesktopForm &form)
{
	if (FormWindow *window = WindowOf(form)) SDL_HideWindow(window->window);
}

void SdlFormPresenter::FormDestroyed(DesktopForm &form)
{
	const auto it = windows_.find(&form);
	if (it == windows_.end()) return;
	// The window may be in the middle of a frame or of its actions; it is closed once
	// nothing runs on it. Its slot is freed now, as another form may get the address.
	it->second->destroyed = true;
	it->second->form = nullptr;
	SDL_HideWindow(it->second->window);
	graveyard_.push_back(std::move(it->second));
	windows_.erase(it);
	if (drawDepth_ == 0) DropDestroyed();
}

void SdlFormPresenter::DropDestroyed()
{
	for (auto &window : graveyard_)
		if (!window->inFrame) Close(*window);
	std::erase_if(graveyard_, [](const std::unique_ptr<FormWindow> &w) { return w->window == nullptr; });
}

bool SdlFormPresenter::HandleEvent(const void *sdlEvent)
{
	const SDL_Event &event = *static_cast<const SDL_Event *>(sdlEvent);
	const std::uint32_t id = FormEventWindowId(event);
	if (id == 0) return false;
	SDL_Window *target = SDL_GetWindowFromID(id);
	FormWindow *window = nullptr;
	for (auto &[form, w] : windows_)
		if (w->window == target) window = w.get();
	if (window == nullptr) return false;
	window->settleFrames = FormSettleFrames; // exposed, resized, entered, or input below
	FormInput in;
	switch (event.type) {
	case SDL_WINDOWEVENT:
		if (event.window.event == SDL_WINDOWEVENT_CLOSE)
			window->form->PressCloseButton();
		else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
			window->form->ResizedTo(event.window.data1, event.window.data2);
		return true;
	case SDL_MOUSEMOTION:
		in = FormInput::Mouse(FormInput::Type::Move, event.motion.x, event.motion.y);
		break;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
		in.type = event.type == SDL_MOUSEBUTTONDOWN ? FormInput::Type::Down : FormInput::Type::Up;
		in.x = event.button.x;
		in.y = event.button.y;
		in.button = FormMouseButton(event.button.button);
		if (in.button < 0) return true;
		break;
	case SDL_MOUSEWHEEL:
		in.type = FormInput::Type::Wheel;
		in.y = event.wheel.y;
		break;
	case SDL_TEXTINPUT:
		in.type = FormInput::Type::Text;
		in.text = event.text.text;
		break;
	case SDL_KEYDOWN:
	case SDL_KEYUP:
		in.type = event.type == SDL_KEYDOWN ? FormInput::Type::KeyDown : FormInput::Type::KeyUp;
		in.scancode = event.key.keysym.scancode;
		in.keycode = event.key.keysym.sym;
		in.mods = event.key.keysym.mod;
		break;
	default:
		return true;
	}
	window->input.push_back(std::move(in));
	return true;
}

void SdlFormPresenter::DrawFrame(FormWindow &w)
{
	if (w.inFrame || w.destroyed || w.window == nullptr) return;
	w.inFrame = true;
	if (w.drawnFrames == 0 || w.form->Revision() != w.drawnRevision || !w.input.empty())
		w.settleFrames = FormSettleFrames;
	w.drawnRevision = w.form->Revision();
	ImGuiContext *previous = ImGui::GetCurrentContext();
	ImGui::SetCurrentContext(w.context);
	const std::uint32_t now = TickCount();
	if (!w.missingGlyphs.empty() && TicksSince(now, w.fontBuiltAt) >= FormFontRebuildMs) {
		BuildFormFont(w);
		w.fontBuiltAt = now;
	}
	ImGuiIO &io = ImGui::GetIO();
	int width = 0;
	int height = 0;
	if (SDL_GetRendererOutputSize(w.renderer, &width, &height) != 0 || width <= 0)
		SDL_GetWindowSize(w.window, &width, &height);
	io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
	const std::uint32_t elapsed = w.drawnFrames == 0 ? FormFrameMs : TicksSince(now, w.lastFrameTick);
	io.DeltaTime = static_cast<float>(std::max<std::uint32_t>(elapsed, 1)) / 1000.0f;
	w.lastFrameTick = now;
	// ImGui finds what lies under the pointer among the last frame's items, so input
	// waits until the form has been drawn once.
	if (w.drawnFrames > 0) ApplyFormInput(w);
	if (w.title != w.form->Caption()) {
		w.title = w.form->Caption();
		SDL_SetWindowTitle(w.window, w.title.c_str());
	}

	ImGui::NewFrame();
	DrawFormControls(w);
	ImGui::Render();
	SDL_SetRenderDrawColor(w.renderer, 240, 240, 240, 255);
	SDL_RenderClear(w.renderer);
	RenderFormDrawData(w.renderer, ImGui::GetDrawData());
	if (w.capture) {
		w.captured.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
		if (SDL_RenderReadPixels(w.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, w.captured.data(), width * 4) != 0)
			w.captured.clear();
		w.capturedWidth = width;
		w.capturedHeight = height;
		w.capture = false;
	}
	SDL_RenderPresent(w.renderer);
	++w.drawnFrames;
	if (w.settleFrames > 0) --w.settleFrames;
	ImGui::SetCurrentContext(previous);
	w.inFrame = false;
	RunActions(w);
}

void SdlFormPresenter::RunActions(FormWindow &window)
{
	std::vector<std::function<void()>> actions = std::move(window.actions);
	window.actions.clear();
	for (auto &action : actions) {
		if (window.destroyed) return;
		action();
	}
}

std::optional<std::uint32_t> SdlFormPresenter::NextFrameIn(std::uint32_t now) const
{
	std::optional<std::uint32_t> next;
	for (const auto &[form, window] : windows_)
		if (const std::optional<std::uint32_t> due = FormFrameDueIn(*window, now))
			next = std::min(next.value_or(*due), *due);
	return next;
}

void SdlFormPresenter::DrawAll()
{
	++drawDepth_;
	const std::uint32_t now = TickCount();
	std::vector<FormWindow *> shown;
	for (auto &[form, window] : windows_)
		if (FormFrameDueIn(*window, now) == 0u) shown.push_back(window.get());
	for (FormWindow *window : shown)
		DrawFrame(*window); // a window destroyed by an earlier one's action is skipped
	--drawDepth_;
	if (drawDepth_ == 0) DropDestroyed();
}

void SdlFormPresenter::RunModal(DesktopForm &form)
{
	if (WindowOf(form) == nullptr) {
		base::LogWarn("form " + form.Name() + " could not be shown; closed");
		form.Close();
		return;
	}
	while (form.Result() == ModalResult::None && form.Visible()) {
		// Frames about FormFrameMs apart while a window needs them; else the next event.
		const std::optional<std::uint32_t> due = NextFrameIn(TickCount());
		const std::uint32_t wait = !due ? FormIdleWaitMs : *due == 0 ? FormFrameMs : std::min(*due, FormIdleWaitMs);
		SDL_Event event;
		if (SDL_WaitEventTimeout(&event, static_cast<int>(wait)) != 0) {
			do {
				if (HandleEvent(&event)) continue;
				if (event.type == SDL_QUIT)
					form.Close(); // the session ends: the form closes as by any other means
				else
					RunSdlEventHooks(&event);
			} while (SDL_PollEvent(&event) != 0);
		}
		DrawAll();
	}
}

void SdlFormPresenter::ClickAt(DesktopForm &form, int x, int y)
{
	FormWindow *window = WindowOf(form);
	if (window == nullptr) return;
	window->input.push_back(FormInput::Mouse(FormInput::Type::Move, x, y));
	window->input.push_back(FormInput::Mouse(FormInput::Type::Down, x, y));
	window->input.push_back(FormInput::Mouse(FormInput::Type::Up, x, y));
}

void SdlFormPresenter::TypeInto(DesktopForm &form, std::string_view utf8)
{
	if (FormWindow *window = WindowOf(form)) {
		FormInput in;
		in.type = FormInput::Type::Text;
		in.text = std::string(utf8);
		window->input.push_back(std::move(in));
	}
}

std::vector<std::uint32_t> SdlFormPresenter::ReadPixels(DesktopForm &form, int &width, int &height)
{
	width = 0;
	height = 0;
	FormWindow *window = WindowOf(form);
	if (window == nullptr || !form.Visible()) return {};
	window->capture = true;
	DrawFrame(*window);
	width = window->capturedWidth;
	height = window->capturedHeight;
	return std::move(window->captured);
}

bool SdlFormPresenter::HasWindow(const DesktopForm &form) const { return WindowOf(form) != nullptr; }

std::uint32_t SdlFormPresenter::FramesDrawn(const DesktopForm &form) const
{
	const FormWindow *window = WindowOf(form);
	return window != nullptr ? window->drawnFrames : 0;
}

} // namespace orvel::platform::sdl

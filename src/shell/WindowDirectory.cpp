// The directory of in-game windows and the input routers and window handlers.
#include "shell/WindowDirectory.h"

#include <array>
#include <cstdlib>
#include <string>

#include "base/Log.h"
#include "gfx/Kilpa_Chinese.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/TextCodec.h"
#include "shell/Kestu_Game.h"
#include "shell/Screenshot.h"
#include "shell/StartupWiring.h"
#include "shell/WindowCreation.h"
#include "shell/WindowGroups.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_TalkHost.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

class InputDeviceObject final : public ManagerObject {
public:
	TJarvo_HInputDevice Device;
};

class UIHandlerObject final : public ManagerObject {
public:
	explicit UIHandlerObject(TJarvo_HInputDevice *device)
	    : Handler(device)
	{
	}
	TJarvo_UIHandler Handler;
};

TJarvo_HInputDevice *dirMainDevice = nullptr;
TJarvo_UIHandler *dirMainHandler = nullptr;
TJarvo_HInputDevice *dirChatDevice = nullptr;
TJarvo_UIHandler *dirChatHandler = nullptr;

TJarvo_HInputDevice *DirMakeDevice(ManagerSet &managers, std::string_view global)
{
	auto device = std::make_unique<InputDeviceObject>();
	TJarvo_HInputDevice *made = &device->Device;
	managers.Adopt(global, std::move(device));
	return made;
}

#ifndef NDEBUG
// The globals the tactics-bag manager makes beside the creation list.
constexpr std::array<std::string_view, 7> kManagerMadeGlobals { "Ruvo_TacticsBag0", "Ruvo_TacticsBag1",
	"Ruvo_TacticsBag2", "Ruvo_TacticsBag3", "Ruvo_TacticsBag4", "Ruvo_TacticsBag5", "Ruvo_TacticsBag6" };

struct KnownNames {
	base::NameTable<bool> globals;
	base::NameTable<bool> classes;
	KnownNames()
	{
		for (const WindowCreationEntry &e : WindowCreationList) {
			if (!globals.Contains(e.GlobalName)) globals.Add(e.GlobalName, true);
			if (!classes.Contains(e.ClassName)) classes.Add(e.ClassName, true);
		}
		for (std::string_view g : kManagerMadeGlobals)
			globals.Add(g, true);
	}
};

const KnownNames &Known()
{
	static const KnownNames known;
	return known;
}

[[noreturn]] void ReportUnknownName(const char *what, std::string_view name)
{
	const std::string text = std::string("no window has the ") + what + " \"" + std::string(name) + "\"";
	base::LogError(text);
	std::abort();
}
#endif

TJarvo_UIHandler *DirMakeHandler(ManagerSet &managers, std::string_view global, TJarvo_HInputDevice *device)
{
	auto handler = std::make_unique<UIHandlerObject>(device);
	TJarvo_UIHandler *made = &handler->Handler;
	managers.Adopt(global, std::move(handler));
	return made;
}

} // namespace

void WindowDirectory::Add(WindowDirectoryEntry entry)
{
	if (!addedNames_.Contains(entry.GlobalName)) addedNames_.Add(entry.GlobalName, true);
	if (!addedClasses_.Contains(entry.ClassName)) addedClasses_.Add(entry.ClassName, true);
	byName_.Add(entry.GlobalName, entries_.size());
	if (std::vector<std::size_t> *instances = byClass_.Find(entry.ClassName))
		instances->push_back(entries_.size());
	else
		byClass_.Add(entry.ClassName, { entries_.size() });
	entries_.push_back(std::move(entry));
	++generation_;
}

void WindowDirectory::CheckKnownName([[maybe_unused]] std::string_view globalName) const
{
#ifndef NDEBUG
	if (!Known().globals.Contains(globalName) && !addedNames_.Contains(globalName))
		ReportUnknownName("global", globalName);
#endif
}

void WindowDirectory::CheckKnownClass([[maybe_unused]] std::string_view className) const
{
#ifndef NDEBUG
	if (!Known().classes.Contains(className) && !addedClasses_.Contains(className))
		ReportUnknownName("class", className);
#endif
}

const WindowDirectoryEntry *WindowDirectory::Entry(std::string_view globalName) const
{
	const std::size_t *found = byName_.Find(globalName);
	if (found == nullptr) CheckKnownName(globalName);
	return found != nullptr ? &entries_[*found] : nullptr;
}

TJarvo_GrBasic *WindowDirectory::Find(std::string_view globalName) const
{
	const WindowDirectoryEntry *entry = Entry(globalName);
	return entry != nullptr ? entry->Window : nullptr;
}

TJarvo_GrBasic *WindowDirectory::FindClass(std::string_view className, int instance) const
{
	const std::vector<std::size_t> *found = byClass_.Find(className);
	if (found == nullptr) CheckKnownClass(className);
	if (found == nullptr || instance < 1 || static_cast<std::size_t>(instance) > found->size()) return nullptr;
	return entries_[(*found)[static_cast<std::size_t>(instance) - 1]].Window;
}

bool WindowDirectory::Visible(std::string_view globalName) const
{
	const TJarvo_GrBasic *window = Find(globalName);
	return window != nullptr && window->Visible;
}

void WindowDirectory::Show(std::string_view globalName) const
{
	if (TJarvo_GrBasic *window = Find(globalName)) window->Show();
}

void WindowDirectory::Hide(std::string_view globalName) const
{
	if (TJarvo_GrBasic *window = Find(globalName)) window->Hide();
}

void WindowDirectory::SetVisibleFlag(std::string_view globalName, bool visible) const
{
	if (TJarvo_GrBasic *window = Find(globalName)) window->SetVisible(visible);
}

WindowDirectory &Windows()
{
	static WindowDirectory directory;
	return directory;
}

TJarvo_GrBasic *WindowRef::Get() const
{
	const WindowDirectory &directory = Windows();
	if (generation_ != directory.Generation()) {
		window_ = directory.Find(name_);
		generation_ = directory.Generation();
	}
	return window_;
}

bool WindowRef::Visible() const
{
	const TJarvo_GrBasic *window = Get();
	return window != nullptr && window->Visible;
}

TJarvo_HInputDevice *MainInputDevice() { return dirMainDevice; }
TJarvo_UIHandler *MainUIHandler() { return dirMainHandler; }
TJarvo_HInputDevice *ChatInputDevice() { return dirChatDevice; }
TJarvo_UIHandler *ChatUIHandler() { return dirChatHandler; }

void MakeMainUi(TForm1 &form, ManagerSet &managers)
{
	dirMainDevice = DirMakeDevice(managers, "TJarvo_HInputDevice");
	dirMainHandler = DirMakeHandler(managers, "TJarvo_UIHandler", dirMainDevice);
	dirMainHandler->MouseInfo = form.MouseInfo.get();
	SetMainSurface({ form.BackBuffer.data(), ScreenWidth, ScreenHeight });
	// The shell's own objects of the later creation steps.
	SetManagerFactory("TAllFormManager", [] { return std::make_unique<TAllFormManager>(); });
	SetManagerFactory("TLorvi_CheckBmp", [] { return std::make_unique<TLorvi_CheckBmp>(); });
	if (const StartupWiring *wiring = form.Options().wiring)
		for (const auto &step : wiring->attach)
			step(form, managers);
	// A simplified-Chinese desktop types GB2312; the editors turn each typed pair into Big5.
	const bool typedGb = IsSimplifiedChineseLocale();
	platform::SetDesktopTypesGb(typedGb);
	SetTypedTextIsGb(typedGb);
	// The main window's input reaches its handlers once the loader has made it ready.
	form.GetPlatform().GetInput().SetHandler(
	    [&form](const platform::InputEvent &event) { form.HandleInputEvent(event); });
}

void MakeChatInputDevice(ManagerSet &managers, std::string_view global)
{
	dirChatDevice = DirMakeDevice(managers, global);
}

void MakeChatUIHandler(ManagerSet &managers, std::string_view global)
{
	dirChatHandler = DirMakeHandler(managers, global, dirChatDevice);
}

void ForgetUi(TForm1 &form)
{
	form.GetPlatform().GetInput().SetHandler(nullptr);
	platform::SetDesktopTypesGb(false);
	SetTypedTextIsGb(false);
	if (const StartupWiring *wiring = form.Options().wiring)
		for (const auto &step : wiring->detach)
			step(form);
	Windows().Clear();
	dirMainDevice = nullptr;
	dirMainHandler = nullptr;
	dirChatDevice = nullptr;
	dirChatHandler = nullptr;
	SetMainSurface({});
}

} // namespace orvel

// The registry of window classes (window and widget subsystem).
#include "ui/WindowRegistry.h"

#include <algorithm>
#include <map>

#include "ui/Jarvo_UI_Handler.h"

namespace orvel {

namespace {

// The map is built on the first call, so registering from another file's static initialiser works
// in whatever order those run. The std::less<> comparator lets find take a string_view without
// building a string.
std::map<std::string, TWindowFactory, std::less<>> &WindowFactories()
{
	static std::map<std::string, TWindowFactory, std::less<>> factories;
	return factories;
}

} // namespace

TJarvo_StandInForm::TJarvo_StandInForm(std::string_view AClassName)
    : StandInFor(AClassName)
{
}

void RegisterWindowClass(std::string_view ClassName, TWindowFactory Factory)
{
	// An empty factory does not unregister: the earlier one stays in place.
	if (ClassName.empty() || !Factory) return;
	WindowFactories()[std::string(ClassName)] = std::move(Factory);
}

void UnregisterWindowClass(std::string_view ClassName)
{
	auto &factories = WindowFactories();
	// An unknown name changes nothing.
	if (auto it = factories.find(ClassName); it != factories.end()) factories.erase(it);
}

bool IsWindowClassRegistered(std::string_view ClassName)
{
	return WindowFactories().find(ClassName) != WindowFactories().end();
}

std::vector<std::string> RegisteredWindowClasses()
{
	std::vector<std::string> names;
	// The names are copies in the map's sorted order, not in order of registration.
	for (const auto &entry : WindowFactories())
		names.push_back(entry.first);
	return names;
}

std::unique_ptr<TJarvo_Component> MakeWindowOfClass(std::string_view ClassName)
{
	auto &factories = WindowFactories();
	if (auto it = factories.find(ClassName); it != factories.end()) {
		// The copy also keeps the callable alive if the factory replaces or unregisters its own
		// class while running.
		const TWindowFactory factory = it->second; // a factory may register further classes
		if (auto window = factory()) return window;
	}
	return std::make_unique<TJarvo_StandInForm>(ClassName);
}

TJarvo_Component *CreateWindowOfClass(std::string_view ClassName, TJarvo_UIHandler &Owner)
{
	// After release the caller must not delete the window through the returned pointer.
	TJarvo_Component *window = MakeWindowOfClass(ClassName).release();
	Owner.AddWindow(window);
	return window;
}

} // namespace orvel

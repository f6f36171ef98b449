// The registry of in-game window classes (window and widget subsystem): each subsystem
// registers a factory under its window class's name at start-up, and the shell's window
// creation makes windows by name. A class nobody has registered yet is stood in for by a
// plain movable window, so the program runs while its classes are still being built.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// Makes a new, hidden, parentless top window.
using TWindowFactory = std::function<std::unique_ptr<TJarvo_Component>()>;

// The plain window made for a class that has no factory; it remembers the name asked for.
class TJarvo_StandInForm : public TJarvo_Form {
public:
	explicit TJarvo_StandInForm(std::string_view AClassName);
	std::string StandInFor;
};

// Registers (or replaces) the factory of a class; an empty name or factory is ignored.
void RegisterWindowClass(std::string_view ClassName, TWindowFactory Factory);
// A class of one window, whose factory also keeps the window made in Global.
template <class T> void RegisterWindowClassFor(std::string_view ClassName, T *&Global)
{
	RegisterWindowClass(ClassName, [&Global] {
		auto window = std::make_unique<T>();
		Global = window.get();
		return window;
	});
}
void UnregisterWindowClass(std::string_view ClassName);
bool IsWindowClassRegistered(std::string_view ClassName);
std::vector<std::string> RegisteredWindowClasses();

// A new window of the class, or a stand-in when the class is unknown (or its factory made
// nothing). Never nullptr.
std::unique_ptr<TJarvo_Component> MakeWindowOfClass(std::string_view ClassName);
// The same, registered with Owner (which then owns it); the window stays hidden.
TJarvo_Component *CreateWindowOfClass(std::string_view ClassName, TJarvo_UIHandler &Owner);

} // namespace orvel

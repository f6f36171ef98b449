// The pop-up and garage windows' registrations.
#include "items/windows/PopupWindowsStart.h"

#include <memory>

#include "items/windows/Jarvo_PopInfoForm.h"
#include "items/windows/Zello_GarageForm.h"
#include "ui/WindowRegistry.h"

namespace orvel {

// Registers one factory per window class name. When a factory runs, it builds the window, notes
// its raw pointer in that window's global and returns the owning pointer, so the global never owns
// the window and must be set before the return gives ownership away.
void RegisterPopupWindowClasses()
{
	RegisterWindowClass("TJarvo_PopInfoForm", [] {
		auto window = std::make_unique<TJarvo_PopInfoForm>();
		PopInfoForm = window.get();
		return window;
	});
	RegisterWindowClass("TJarvo_SkillInfoForm", [] {
		auto window = std::make_unique<TJarvo_SkillInfoForm>();
		SkillInfoForm = window.get();
		return window;
	});
	RegisterWindowClass("TZello_GarageForm", [] {
		auto window = std::make_unique<TZello_GarageForm>();
		Zello_GarageForm = window.get();
		return window;
	});
	RegisterWindowClass("TZello_ThingGrid25Form", [] {
		auto window = std::make_unique<TZello_ThingGrid25Form>();
		Zello_ThingGrid25Form = window.get();
		return window;
	});
}

} // namespace orvel

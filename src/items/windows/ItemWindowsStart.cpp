// The item windows' registrations.
#include "items/windows/ItemWindowsStart.h"

#include <memory>

#include "items/windows/Hobra_ThrowThingNumMenu.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Tuskel_BtnForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/WindowRegistry.h"

namespace orvel {

// Ties each window class name to a factory that builds the window on demand, and gives message
// 23/50 a handler that reads nothing. Three of the factories also store the new window's address
// in a global, which does not own it: ownership leaves with the returned unique_ptr.
void RegisterItemWindowClasses()
{
	RegisterWindowClass("TJarvo_EquipForm2", [] {
		auto window = std::make_unique<TJarvo_EquipForm2>();
		// Taken before the return, because the local unique_ptr gives up the window there.
		Jarvo_EquipForm2 = window.get();
		return window;
	});
	RegisterWindowClass("THobra_ThrowThingNumMenu", [] {
		auto window = std::make_unique<THobra_ThrowThingNumMenu>();
		Hobra_ThrowThingNumMenu = window.get();
		return window;
	});
	RegisterWindowClass("TTuskel_BtnForm", [] {
		auto window = std::make_unique<TTuskel_BtnForm>();
		Tuskel_BtnForm = window.get();
		return window;
	});
	RegisterWindowClass("TLorvi_PopHumanInfoForm", [] { return std::make_unique<TLorvi_PopHumanInfoForm>(); });
}

void RegisterItemWindowRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(23, 50, [](net::BodyReader &) {});
}

} // namespace orvel

// The seam between the shell and the composition root (src/wiring): the steps that install
// every subsystem's glue at the main window's creation steps. The shell runs each list in
// order at its step and never names the glue itself; main.cpp hands the lists over through
// the program start; a window made without them installs no subsystem's glue.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace orvel::net {
class ReceiveDispatcher;
class TFConnect;
} // namespace orvel::net

namespace orvel {

class ManagerSet;
class TForm1;

struct StartupWiring {
	// e4, before the sound starts: the views the interface asks of the main window. Each
	// handle lives until the teardown, the last made going first.
	std::vector<std::function<std::shared_ptr<void>(TForm1 &)>> worlds;
	// e5, once the main window's input handler exists: the hosts and the managers'
	// factories; undone, in the same order, when the windows are forgotten.
	std::vector<std::function<void(TForm1 &, ManagerSet &)>> attach;
	std::vector<std::function<void(TForm1 &)>> detach;
	// e9: the received routes, after the shell's own. Hooks of one kind run in the order
	// they were added, so the order of this list is behaviour.
	std::vector<std::function<void(net::ReceiveDispatcher &)>> routes;
	// e9, after the routes: the send states and the hosts over the connection; undone at
	// the teardown before the connection goes.
	std::vector<std::function<void(TForm1 &, net::TFConnect &)>> connect;
	std::vector<std::function<void()>> disconnect;
	// Before the creation list is made, after the shell's stand-ins: the window classes. A
	// class registered twice keeps the later factory.
	std::vector<std::function<void()>> windowClasses;

	void RegisterRoutes(net::ReceiveDispatcher &receiver) const
	{
		for (const auto &step : routes)
			step(receiver);
	}
};

} // namespace orvel

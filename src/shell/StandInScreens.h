// The first screen until the login subsystem lands (client shell): a plain stand-in of
// the server choice that lists the servers of "SERVER.INI" on the back buffer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/ShellHooks.h"

namespace orvel {

// The server names of a "SERVER.INI" text ("name*address" lines), in order.
std::vector<std::string> ServerNamesOf(std::string_view serverIni);

class StandInScreens : public ShellHooks {
public:
	void ShowFirstScreen() override;
	void WindowsPaint() override;

	const std::vector<std::string> &Servers() const { return servers_; }
	bool ServerChoiceShown() const { return shown_; }

private:
	std::vector<std::string> servers_;
	bool shown_ = false;
};

} // namespace orvel

// The notice box as the protocol code sees it (server protocol): the few refusals
// the message builder decides itself, and the reply to a server move, are shown
// there. The notice window of the widget framework implements it.
#pragma once

#include <string_view>

namespace orvel::net {

class NoticeBox {
public:
	virtual ~NoticeBox() = default;
	// Shows text in the notice box for durationMs milliseconds.
	virtual void ShowText(std::string_view text, int durationMs) = 0;
};

} // namespace orvel::net

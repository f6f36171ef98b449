// Errors raised by the protocol codec and the message builder (server protocol).
// A RangeError is a value outside a checked range or index: inside the builder it
// leaves before the body is queued, so nothing is sent; on the receive side the
// dispatcher's catch-all takes it. A ConvertError is a text that should hold a
// number but does not (an editor read as an integer).
#pragma once

#include <stdexcept>
#include <string>

namespace orvel::net {

class RangeError : public std::out_of_range {
public:
	explicit RangeError(const std::string &what)
	    : std::out_of_range(what)
	{
	}
};

class ConvertError : public std::invalid_argument {
public:
	explicit ConvertError(const std::string &what)
	    : std::invalid_argument(what)
	{
	}
};

} // namespace orvel::net

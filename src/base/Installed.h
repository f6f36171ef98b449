// The one installed implementation of a host or world interface, and the fallback that
// answers while none is installed. The client installs its own at start-up and sets no
// fallback, so a call with nothing installed is a wiring fault and throws; tests set a
// neutral fallback.
#pragma once

#include <stdexcept>
#include <string>

namespace orvel::base {

template <class Interface> class Installed {
public:
	explicit constexpr Installed(const char *name)
	    : name_(name)
	{
	}
	Interface &Get() const
	{
		if (current_ != nullptr) return *current_;
		if (fallback_ != nullptr) return *fallback_;
		throw std::logic_error(std::string("nothing installed: ") + name_);
	}
	void Set(Interface *current) { current_ = current; }
	void SetFallback(Interface *fallback) { fallback_ = fallback; }

private:
	const char *name_;
	Interface *current_ = nullptr;
	Interface *fallback_ = nullptr;
};

} // namespace orvel::base

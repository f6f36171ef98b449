// The one installed implementation of a host or world interface, and the fallback that
// answers while none is installed. The client installs its own at start-up and sets no
// fallback; tests set a neutral fallback where they want one.
#pragma once

#include <string>

namespace orvel::base {

// A call through an interface with nothing installed is a wiring fault, never an empty
// answer. The test build stops on it at once; the run build logs one line per interface
// and throws, so the guarded step that asked is dropped and the client goes on.
[[noreturn]] void ReportNothingInstalled(const char *name, bool &reported);

// A harness that drives the receive handlers without the client's wiring (the receive fuzz
// target) takes the run build's rule in the test build too: the dispatcher then drops the
// body that reached an interface nothing installed.
void ThrowWhenNothingInstalled(bool on);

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
		ReportNothingInstalled(name_, reported_);
	}
	bool IsSet() const { return current_ != nullptr || fallback_ != nullptr; }
	void Set(Interface *current) { current_ = current; }
	void SetFallback(Interface *fallback) { fallback_ = fallback; }

private:
	const char *name_;
	Interface *current_ = nullptr;
	Interface *fallback_ = nullptr;
	mutable bool reported_ = false;
};

} // namespace orvel::base

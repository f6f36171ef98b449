// The shown flag of an element (window and widget subsystem). It reads and assigns as a
// bool; on a top window it also counts every real change on its window handler, so the
// handler's passes pass over hidden windows without reading them until a flag changes,
// and on a child on its parent, whose paint passes over hidden children the same way.
#pragma once

#include <cstdint>

namespace orvel {

class TVisibleFlag {
public:
	explicit TVisibleFlag(bool Value) : value_(Value) { }
	// A copy is a plain value: it counts nowhere.
	TVisibleFlag(const TVisibleFlag &Other) : value_(Other.value_) { }
	TVisibleFlag &operator=(const TVisibleFlag &Other) { return *this = Other.value_; }
	TVisibleFlag &operator=(bool Value)
	{
		if (Value != value_) {
			value_ = Value;
			if (changes_ != nullptr) ++*changes_;
			if (parentChanges_ != nullptr) ++*parentChanges_;
		}
		return *this;
	}
	operator bool() const { return value_; }

	// The counter that every change moves on; nullptr counts nowhere.
	void CountChangesOn(std::uint32_t *Changes) { changes_ = Changes; }
	// The parent's counter, the same way.
	void CountParentChangesOn(std::uint32_t *Changes) { parentChanges_ = Changes; }

private:
	bool value_;
	std::uint32_t *changes_ = nullptr;
	std::uint32_t *parentChanges_ = nullptr;
};

} // namespace orvel

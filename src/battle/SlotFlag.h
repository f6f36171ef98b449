// A flag of the field's fighters and structures whose every change is counted, so the field
// can keep which of its slots have it set and read the objects again only after a change,
// instead of touching all 101 fighters or 201 structures (a cache miss each) in each of a
// frame's loops.
#pragma once

#include <cstdint>

namespace orvel {

class SlotFlag {
public:
	SlotFlag() noexcept { ++changes_; }
	SlotFlag(const SlotFlag &Other) noexcept : value_(Other.value_) { ++changes_; }
	// A fighter object made or freed may be a slot's new or old one: both count.
	~SlotFlag() { ++changes_; }
	SlotFlag &operator=(const SlotFlag &Other) noexcept { return *this = Other.value_; }
	SlotFlag &operator=(std::uint8_t Value) noexcept
	{
		if (Value != value_) {
			value_ = Value;
			++changes_;
		}
		return *this;
	}
	operator std::uint8_t() const noexcept { return value_; }

	// Moves on with every change of any flag of this kind, anywhere.
	static std::uint64_t Changes() noexcept { return changes_; }

private:
	std::uint8_t value_ = 0;
	static inline std::uint64_t changes_ = 0;
};

} // namespace orvel

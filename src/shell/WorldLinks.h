// What the shell's game-side routines need of the subsystems that land after it (client
// shell): the in-game pass, the input routing, keyboard walking, entering and leaving
// the world, the automatic item use and the ambience. Each need is one named entry of a
// table: a step (an action without arguments), a value (a number, a flag as 0 or 1, or an
// entry of a numbered table) or a call (an action with pointer, key or value arguments
// that may answer "taken"). The subsystem that owns an entry installs its function at
// start-up, so each subsystem fills its own entries without a class shared by all. An
// entry asked for before anything filled it is a wiring fault, reported as an interface
// with nothing installed is (base/Installed.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Keys.h"
#include "shell/WorldLinkNames.h"

namespace orvel {

enum class WorldStep : std::uint16_t {
#define ORVEL_WORLD_ENUM(name) name,
	ORVEL_WORLD_STEPS(ORVEL_WORLD_ENUM) Count
};

enum class WorldValue : std::uint16_t { ORVEL_WORLD_VALUES(ORVEL_WORLD_ENUM) Count };

enum class WorldCall : std::uint16_t {
	ORVEL_WORLD_CALLS(ORVEL_WORLD_ENUM) Count
#undef ORVEL_WORLD_ENUM
};

// The arguments of a call; each entry's comment says which fields it reads.
struct WorldArgs {
	std::uint8_t Button = 0; // 0 left, 1 right, 2 middle
	platform::ShiftState Shift = 0;
	std::int32_t X = 0;
	std::int32_t Y = 0;
	std::uint16_t Key = 0;
	std::int32_t Value = 0;
	std::string_view Text;
};

inline WorldArgs ArgValue(std::int32_t value)
{
	WorldArgs args;
	args.Value = value;
	return args;
}
inline WorldArgs ArgPoint(std::int32_t x, std::int32_t y, std::int32_t value = 0)
{
	WorldArgs args;
	args.X = x;
	args.Y = y;
	args.Value = value;
	return args;
}
inline WorldArgs ArgPointer(std::uint8_t button, platform::ShiftState shift, std::int32_t x, std::int32_t y)
{
	WorldArgs args;
	args.Button = button;
	args.Shift = shift;
	args.X = x;
	args.Y = y;
	return args;
}
inline WorldArgs ArgKey(std::uint16_t key, platform::ShiftState shift = 0)
{
	WorldArgs args;
	args.Key = key;
	args.Shift = shift;
	return args;
}
inline WorldArgs ArgText(std::string_view text, std::int32_t value = 0)
{
	WorldArgs args;
	args.Text = text;
	args.Value = value;
	return args;
}

std::string_view WorldStepName(WorldStep step);
std::string_view WorldValueName(WorldValue value);
std::string_view WorldCallName(WorldCall call);

class WorldLinks {
public:
	using StepFunction = std::function<void()>;
	using ValueFunction = std::function<std::int32_t(std::int32_t index)>;
	using CallFunction = std::function<bool(const WorldArgs &args)>;

	// Installs (or, with an empty function, removes) the function of an entry.
	void Set(WorldStep step, StepFunction function);
	void Set(WorldValue value, ValueFunction function);
	void Set(WorldCall call, CallFunction function);
	// A value that always answers the same.
	void SetConstant(WorldValue value, std::int32_t answer);
	// Every entry back to nothing (each then fails when asked for).
	void Clear();

	// Whether an entry has a function (the start-up check that every entry has an owner).
	bool Has(WorldStep step) const { return static_cast<bool>(steps_[static_cast<std::size_t>(step)]); }
	bool Has(WorldValue value) const { return static_cast<bool>(values_[static_cast<std::size_t>(value)]); }
	bool Has(WorldCall call) const { return static_cast<bool>(calls_[static_cast<std::size_t>(call)]); }

	void Run(WorldStep step) const;
	std::int32_t Get(WorldValue value, std::int32_t index = 0) const;
	bool Is(WorldValue value, std::int32_t index = 0) const { return Get(value, index) != 0; }
	bool Call(WorldCall call, const WorldArgs &args = {}) const;

	// Runs every step, value and call through one observer before its function (tests
	// record the order with it); nullptr removes it.
	using Observer = std::function<void(std::string_view name)>;
	void SetObserver(Observer observer) { observer_ = std::move(observer); }

private:
	std::array<StepFunction, static_cast<std::size_t>(WorldStep::Count)> steps_;
	std::array<ValueFunction, static_cast<std::size_t>(WorldValue::Count)> values_;
	std::array<CallFunction, static_cast<std::size_t>(WorldCall::Count)> calls_;
	Observer observer_;
	// One log line per entry asked for while unset.
	mutable std::array<bool, static_cast<std::size_t>(WorldStep::Count)> stepReported_ {};
	mutable std::array<bool, static_cast<std::size_t>(WorldValue::Count)> valueReported_ {};
	mutable std::array<bool, static_cast<std::size_t>(WorldCall::Count)> callReported_ {};
};

// The program's one table (main thread only).
WorldLinks &World();

} // namespace orvel

// The table of what the shell's game-side routines need of the other subsystems.
#include "shell/WorldLinks.h"

#include "base/Installed.h"

namespace orvel {

namespace {

// Keeps three tables of replaceable functions, for steps, values and calls, each indexed by its
// enum. The name arrays expand from the same lists as the enums, so a name and its function share
// one index. Set fills a slot, and Run, Get and Call look it up, reporting an empty one by name.
#define ORVEL_WORLD_NAME(name) #name,
constexpr std::string_view kWorldStepNames[] = { ORVEL_WORLD_STEPS(ORVEL_WORLD_NAME) };
constexpr std::string_view kWorldValueNames[] = { ORVEL_WORLD_VALUES(ORVEL_WORLD_NAME) };
constexpr std::string_view kWorldCallNames[] = { ORVEL_WORLD_CALLS(ORVEL_WORLD_NAME) };
#undef ORVEL_WORLD_NAME

// An entry added to a list grows both sides; this stops the build if a name array and its enum
// differ in length.
static_assert(std::size(kWorldStepNames) == static_cast<std::size_t>(WorldStep::Count));
static_assert(std::size(kWorldValueNames) == static_cast<std::size_t>(WorldValue::Count));
static_assert(std::size(kWorldCallNames) == static_cast<std::size_t>(WorldCall::Count));

template <typename E> constexpr std::size_t WorldIndex(E e) { return static_cast<std::size_t>(e); }

} // namespace

// Count is the array length and not an entry, so it must not be passed here.
std::string_view WorldStepName(WorldStep step) { return kWorldStepNames[WorldIndex(step)]; }
std::string_view WorldValueName(WorldValue value) { return kWorldValueNames[WorldIndex(value)]; }
std::string_view WorldCallName(WorldCall call) { return kWorldCallNames[WorldIndex(call)]; }

void WorldLinks::Set(WorldStep step, StepFunction function) { steps_[WorldIndex(step)] = std::move(function); }
void WorldLinks::Set(WorldValue value, ValueFunction function) { values_[WorldIndex(value)] = std::move(function); }
void WorldLinks::Set(WorldCall call, CallFunction function) { calls_[WorldIndex(call)] = std::move(function); }

void WorldLinks::SetConstant(WorldValue value, std::int32_t answer)
{
	// The index is ignored: every entry of a numbered table gives the same answer.
	Set(value, [answer](std::int32_t) { return answer; });
}

void WorldLinks::Clear()
{
	for (StepFunction &f : steps_)
		f = nullptr;
	for (ValueFunction &f : values_)
		f = nullptr;
	for (CallFunction &f : calls_)
		f = nullptr;
	// The observer goes as well and must be set again after a Clear; the reported flags keep their
	// state.
	observer_ = nullptr;
}

void WorldLinks::Run(WorldStep step) const
{
	const std::size_t i = WorldIndex(step);
	// Told before the slot is checked, so a step with no function is still recorded.
	if (observer_) observer_(WorldStepName(step));
	// A copy: a step may install or remove entries.
	const StepFunction f = steps_[i];
	// data() can serve as a C string because each name views a whole string literal.
	if (!f) base::ReportNothingInstalled(kWorldStepNames[i].data(), stepReported_[i]);
	f();
}

std::int32_t WorldLinks::Get(WorldValue value, std::int32_t index) const
{
	const std::size_t i = WorldIndex(value);
	const ValueFunction &f = values_[i];
	if (!f) base::ReportNothingInstalled(kWorldValueNames[i].data(), valueReported_[i]);
	return f(index);
}

bool WorldLinks::Call(WorldCall call, const WorldArgs &args) const
{
	const std::size_t i = WorldIndex(call);
	if (observer_) observer_(WorldCallName(call));
	// Copied as in Run, so the function stays alive if it replaces its own entry while running.
	const CallFunction f = calls_[i];
	if (!f) base::ReportNothingInstalled(kWorldCallNames[i].data(), callReported_[i]);
	return f(args);
}

WorldLinks &World()
{
	static WorldLinks links;
	return links;
}

} // namespace orvel

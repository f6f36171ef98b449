// Long-lived managers of the subsystems that the main window's creation makes (client
// shell). Each creation step makes its objects by class name through a small factory;
// until a subsystem registers its own factory, a plain named object stands in, so the
// steps keep their order and every global has its object.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/NameTable.h"

namespace orvel {

class ManagerObject {
public:
	virtual ~ManagerObject() = default;
};

class StandInManager final : public ManagerObject {
public:
	explicit StandInManager(std::string className) : ClassName(std::move(className)) {}
	std::string ClassName;
};

// An object of a subsystem made by a creation step and kept in its global while it lives.
template <class T> class GlobalObject final : public ManagerObject {
public:
	explicit GlobalObject(T *&global)
	    : global_(global)
	{
		global_ = value_.get();
	}
	~GlobalObject() override
	{
		if (global_ == value_.get()) global_ = nullptr;
	}
	GlobalObject(const GlobalObject &) = delete;
	GlobalObject &operator=(const GlobalObject &) = delete;

private:
	T *&global_;
	std::unique_ptr<T> value_ = std::make_unique<T>();
};

using ManagerFactory = std::function<std::unique_ptr<ManagerObject>()>;

// A subsystem's start-up registration of the factory of one class name; an empty
// factory restores the stand-in.
void SetManagerFactory(std::string_view className, ManagerFactory factory);
void ClearManagerFactories();
bool HasManagerFactory(std::string_view className);
std::unique_ptr<ManagerObject> MakeManager(std::string_view className);

// The objects made so far, in creation order, each under its global's name.
class ManagerSet {
public:
	ManagerSet();
	~ManagerSet() { FreeAll(); }
	ManagerSet(const ManagerSet &) = delete;
	ManagerSet &operator=(const ManagerSet &) = delete;

	// Makes the object of className into the global of that name (or globalName).
	ManagerObject &Create(std::string_view className, std::string_view globalName = {});
	// Keeps an object made by other means under the global's name.
	void Adopt(std::string_view globalName, std::unique_ptr<ManagerObject> object);
	// nullptr when the global holds nothing.
	ManagerObject *Find(std::string_view globalName) const;
	template <typename T> T *FindAs(std::string_view globalName) const
	{
		return dynamic_cast<T *>(Find(globalName));
	}
	// Frees the objects in the reverse of their creation order.
	void FreeAll();
	std::vector<std::string> Names() const;
	std::size_t Count() const;
	// Moves on each object made, adopted or freed, to a number no set had before: an answer
	// kept with it holds while it is unchanged.
	std::uint64_t Generation() const { return generation_.load(std::memory_order_acquire); }

private:
	// The loading thread makes the in-game windows' managers while the main thread's
	// frames look globals up.
	mutable std::mutex mutex_;
	std::vector<std::pair<std::string, std::unique_ptr<ManagerObject>>> objects_;
	// The place of each name's first object; frames look globals up every tick. A place
	// past the end or of another name is stale (freed) and mended when the name comes back.
	base::NameTable<std::size_t> firstOf_;
	std::atomic<std::uint64_t> generation_;
	void Keep(std::string name, std::unique_ptr<ManagerObject> object);
};

} // namespace orvel

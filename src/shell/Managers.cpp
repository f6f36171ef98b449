// The manager factories and the set of made managers.
#include "shell/Managers.h"

#include <atomic>
#include <cstdint>
#include <map>

namespace orvel {

namespace {

// Makes manager objects by class name and keeps them, in creation order, under global names.
// Factories live in one program-wide table, built on first use so that registration works even
// during static initialisation; a class without a factory gets a StandInManager. A ManagerSet owns
// its objects in a list guarded by a mutex, with a name table beside it for quick lookup. Adding
// or freeing an object also moves the set's generation number.
std::map<std::string, ManagerFactory, std::less<>> &ManagerFactories()
{
	static std::map<std::string, ManagerFactory, std::less<>> factories;
	return factories;
}

std::uint64_t NextManagerGeneration()
{
	// One counter serves all sets, so a new set cannot repeat a number that an older one gave out.
	// The first number is 1.
	static std::atomic<std::uint64_t> last { 0 };
	return ++last;
}

} // namespace

ManagerSet::ManagerSet()
    : generation_(NextManagerGeneration())
{
}

void SetManagerFactory(std::string_view className, ManagerFactory factory)
{
	auto &factories = ManagerFactories();
	if (factory)
		factories[std::string(className)] = std::move(factory);
	else if (auto it = factories.find(className); it != factories.end())
		factories.erase(it);
}

void ClearManagerFactories() { ManagerFactories().clear(); }

bool HasManagerFactory(std::string_view className) { return ManagerFactories().contains(className); }

std::unique_ptr<ManagerObject> MakeManager(std::string_view className)
{
	const auto &factories = ManagerFactories();
	if (auto it = factories.find(className); it != factories.end())
		return it->second();
	return std::make_unique<StandInManager>(std::string(className));
}

ManagerObject &ManagerSet::Create(std::string_view className, std::string_view globalName)
{
	// Made before the lock is taken: a factory may look up other globals in this set, and
	// std::mutex cannot be locked twice by one thread. The factory must return an object, since
	// the next line dereferences it.
	std::unique_ptr<ManagerObject> object = MakeManager(className);
	ManagerObject &made = *object;
	std::lock_guard lock(mutex_);
	Keep(std::string(globalName.empty() ? className : globalName), std::move(object));
	return made;
}

void ManagerSet::Adopt(std::string_view globalName, std::unique_ptr<ManagerObject> object)
{
	std::lock_guard lock(mutex_);
	Keep(std::string(globalName), std::move(object));
}

void ManagerSet::Keep(std::string name, std::unique_ptr<ManagerObject> object)
{
	// The caller must hold mutex_.
	const std::size_t place = objects_.size();
	if (std::size_t *first = firstOf_.Find(name)) {
		// A live first object keeps its place: with "A" at 0, adding "A" again at 2 still finds 0.
		// A stale place is moved to the new object.
		if (*first >= place || objects_[*first].first != name) *first = place;
	} else {
		firstOf_.Add(name, place);
	}
	objects_.emplace_back(std::move(name), std::move(object));
	// Stored after the list has changed, so a reader that sees the new number also finds the new
	// object.
	generation_.store(NextManagerGeneration(), std::memory_order_release);
}

ManagerObject *ManagerSet::Find(std::string_view globalName) const
{
	std::lock_guard lock(mutex_);
	const std::size_t *first = firstOf_.Find(globalName);
	if (first == nullptr || *first >= objects_.size() || objects_[*first].first != globalName) return nullptr;
	// The set still owns the object; the pointer is good only until FreeAll reaches it.
	return objects_[*first].second.get();
}

void ManagerSet::FreeAll()
{
	// Each object is freed outside the lock: a destructor may look another global up.
	for (;;) {
		// Declared outside the locked block, so the object is destroyed after the lock is released
		// and is already out of the list by then. An object added by a destructor is freed in a
		// later pass.
		std::unique_ptr<ManagerObject> last;
		{
			std::lock_guard lock(mutex_);
			if (objects_.empty()) {
				firstOf_.Clear();
				return;
			}
			last = std::move(objects_.back().second);
			objects_.pop_back();
			generation_.store(NextManagerGeneration(), std::memory_order_release);
		}
	}
}

std::vector<std::string> ManagerSet::Names() const
{
	std::lock_guard lock(mutex_);
	std::vector<std::string> names;
	for (const auto &entry : objects_)
		names.push_back(entry.first);
	return names;
}

std::size_t ManagerSet::Count() const
{
	std::lock_guard lock(mutex_);
	return objects_.size();
}

} // namespace orvel

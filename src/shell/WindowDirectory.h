// The in-game windows and objects the start-up loader creates, found by the name of their
// global (client shell): the main window's and the separate chat window's input routers
// and window handlers, and every window of the creation list with its class and owning
// subsystem. The shell's routines show, hide and test windows through it, whether a
// window is its subsystem's own class or the plain window standing in for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/NameTable.h"
#include "shell/Managers.h"
#include "ui/UiFwd.h"

namespace orvel {

class TForm1;

struct WindowDirectoryEntry {
	std::string GlobalName;
	std::string ClassName;
	std::uint8_t Owner = 0; // the owning subsystem's number
	TJarvo_GrBasic *Window = nullptr; // a window, or nullptr for an object that is not one
	ManagerObject *Object = nullptr; // an object that is not a window
	bool StandIn = false; // a plain window standing in for its class
};

class WindowDirectory {
public:
	void Add(WindowDirectoryEntry entry);
	// nullptr when the global is empty (never created, or a window of short memory).
	TJarvo_GrBasic *Find(std::string_view globalName) const;
	const WindowDirectoryEntry *Entry(std::string_view globalName) const;
	// Instance N (from 1) of a class.
	TJarvo_GrBasic *FindClass(std::string_view className, int instance = 1) const;
	// The window's visible flag; false for an empty global.
	bool Visible(std::string_view globalName) const;
	// The window's show and hide operations; nothing for an empty global.
	void Show(std::string_view globalName) const;
	void Hide(std::string_view globalName) const;
	// The visible flag alone, without the show or hide operation.
	void SetVisibleFlag(std::string_view globalName, bool visible) const;
	const std::vector<WindowDirectoryEntry> &Entries() const { return entries_; }
	void Clear()
	{
		entries_.clear();
		byName_.Clear();
		byClass_.Clear();
		++generation_;
	}
	// Moves on each change of the entries; never 0.
	std::uint64_t Generation() const { return generation_; }

private:
	// A name that no window of the creation list, no window a manager makes and no entry
	// ever added has is a typo: the test build stops on it, the run build finds nothing.
	void CheckKnownName(std::string_view globalName) const;
	void CheckKnownClass(std::string_view className) const;

	std::vector<WindowDirectoryEntry> entries_;
	// The first entry of each global name; the frame asks for windows by name every tick.
	base::NameTable<std::size_t> byName_;
	// The entries of each class name in order; figures ask for a window by class each frame.
	base::NameTable<std::vector<std::size_t>> byClass_;
	// Every global and class name ever added, kept through Clear.
	base::NameTable<bool> addedNames_;
	base::NameTable<bool> addedClasses_;
	std::uint64_t generation_ = 1;
};

// A window of the program's directory by its global's name, looked up once and kept until
// the directory changes (a window added, or all forgotten), for the names the frame asks
// every tick.
class WindowRef {
public:
	explicit constexpr WindowRef(std::string_view globalName)
	    : name_(globalName)
	{
	}
	// nullptr when the global is empty.
	TJarvo_GrBasic *Get() const;
	// The window's visible flag; false for an empty global.
	bool Visible() const;

private:
	std::string_view name_;
	mutable std::uint64_t generation_ = 0;
	mutable TJarvo_GrBasic *window_ = nullptr;
};

// The program's one directory; written by the loader, read on the main thread after it.
WindowDirectory &Windows();

// The input routers and window handlers: the main window's come from its creation, the
// separate chat window's from the loader. nullptr until made.
TJarvo_HInputDevice *MainInputDevice();
TJarvo_UIHandler *MainUIHandler();
TJarvo_HInputDevice *ChatInputDevice();
TJarvo_UIHandler *ChatUIHandler();

// Makes the main router and handler into the main window's objects (under the globals
// "TJarvo_HInputDevice" and "TJarvo_UIHandler") and points the widget framework at the
// main window's back buffer.
void MakeMainUi(TForm1 &form, ManagerSet &managers);
// The separate chat window's router and then its handler on that router (the loader's
// entries 431 and 432).
void MakeChatInputDevice(ManagerSet &managers, std::string_view global);
void MakeChatUIHandler(ManagerSet &managers, std::string_view global);
// Forgets the routers, handlers and windows (their objects are freed with the main
// window's) and stops the main window's input.
void ForgetUi(TForm1 &form);

} // namespace orvel

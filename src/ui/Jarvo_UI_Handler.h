// The window handler TJarvo_UIHandler (window and widget subsystem): the registered top
// windows in z-order with the active and the modal window, hiding the interface, the
// common text colour, the per-frame update and paint passes with the hover work (hint,
// information pop-ups, battle flag, cursor kind) and closing the top window on Escape.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/GfxTypes.h"
#include "ui/UiFwd.h"

namespace orvel {

class TJarvo_UIHandler {
public:
	explicit TJarvo_UIHandler(TJarvo_HInputDevice *AInputDevice);
	~TJarvo_UIHandler(); // frees every registered window
	TJarvo_UIHandler(const TJarvo_UIHandler &) = delete;
	TJarvo_UIHandler &operator=(const TJarvo_UIHandler &) = delete;

	// Index 0 is drawn first (bottom); the last entry is the top window. Changed only
	// through the operations below, which the passes' plan follows.
	std::vector<TJarvo_Component *> Windows;
	std::int32_t Count = 0;
	TJarvo_Component *ModalWindow = nullptr;
	TJarvo_Component *ActiveWindow = nullptr;
	bool HideUI = false;
	TJarvo_HInputDevice *InputDevice = nullptr;
	bool AutoFocus = false;
	TColor FontColor = 0;
	// The pointer state whose cursor kinds the hover work sets (the main handler's).
	TMouseInfo *MouseInfo = nullptr;

	// Registers a top window on top of the others and takes ownership of it; it does not
	// become active. A window registered already is left where it is.
	void AddWindow(TJarvo_Component *Window);
	// Unregisters a window and hands its ownership back to the caller; the router's
	// references to it and its handler links are cleared. False when it was not registered.
	bool RemoveWindow(TJarvo_Component *Window);
	void SetActiveWindow(TJarvo_Component *Window, bool Active);
	void SetModal(bool Value, TJarvo_Component *Window);
	void SetWindowIndex(TJarvo_Component *Window, std::int32_t Index);
	void SetHideUI(bool Value) { HideUI = Value; }
	// Every registered window invisible, without Hide and without events.
	void HideAll();
	void SetFontColor(TColor Color);
	void SetAutoFocus(bool Value);
	// Per frame: the Update of every shown window that has one, bottom to top.
	void Update();
	// Per frame: the paint passes and the hover work.
	void Paint();
	// Per frame, the separate chat window's handler: paint passes and the hint only.
	void PaintSimple();
	// Escape: hides the highest visible window that Escape may close.
	void CloseTopWindow();
	// The window CloseTopWindow would hide; nullptr when none qualifies or the stopper is found.
	TJarvo_Component *EscapeTarget() const;
	void FreeAllWindows();

	// The windows Escape passes over (the button bars, the hot-key bar, the chat box, the
	// waymark window) and the one that stops it when it is the window found (the minimap).
	// They belong to other subsystems, so the key handler names them; nullptr entries are
	// windows that do not exist.
	void SetEscapeExceptions(std::vector<const TJarvo_GrBasic *> PassedOver, const TJarvo_GrBasic *Stopper);

	bool IsRegistered(const TJarvo_Component *Window) const;
	TJarvo_Component *TopWindow() const { return Windows.empty() ? nullptr : Windows.back(); }
	// Drops a window being destroyed from every list, without freeing it.
	void ForgetWindow(const TJarvo_Component *Window);

private:
	// What the passes need of each window, read from the windows once per change of a
	// shown flag or of the window order, so a still frame reads no hidden window.
	struct PassEntry {
		bool FrameUpdate = false;
		bool OnTop = false;
		bool Shown = false;
		bool IdleHidden = false; // hidden, and its paint does nothing then
		bool Settled = false; // painted once since it was last found hidden
	};
	bool PlanHolds() const;
	// The window indexes each pass visits while the plan holds: the shown windows with an
	// update, and the windows of each paint pass that are not idle and settled.
	void DropSettled();
	void PaintFrom(std::size_t From, bool OnTop);
	void UpdateFrom(std::size_t From);
	bool PlanHoldsInPass() const { return planShownChanges_ == shownChanges_ && planOrderChanges_ == orderChanges_; }
	void MakePlan();
	void OrderChanged() { ++orderChanges_; }
	void Watch(TJarvo_Component *Window, bool On);
	std::int32_t IndexOf(const TJarvo_Component *Window) const;
	void HoverWork();
	void SetHoverCursor(TJarvo_GrBasic *under);

	std::vector<const TJarvo_GrBasic *> escapePassedOver_;
	const TJarvo_GrBasic *escapeStopper_ = nullptr;

	std::uint32_t shownChanges_ = 0; // moved on by the registered windows' shown flags
	std::uint32_t orderChanges_ = 0;
	std::vector<PassEntry> plan_;
	std::vector<std::size_t> updatePass_, paintPass_, topPass_;
	std::uint32_t planShownChanges_ = 0, planOrderChanges_ = 0;
	bool planMade_ = false;
};

} // namespace orvel

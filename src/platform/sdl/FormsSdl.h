// Desktop forms on screen: one desktop window per shown form, drawn with Dear ImGui
// (SDL back end). SDL's video must be running while the presenter lives.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Forms.h"
#include "platform/MainLoop.h"

namespace orvel::platform::sdl {

struct FormWindow;

class SdlFormPresenter final : public FormPresenter {
public:
	// Sees SDL's events through the platform's event hook. With a loop, shown forms are
	// drawn from one of its pollers, at most about 30 times a second; without, the owner
	// calls DrawAll(). Modal runs have their own event loop either way. A form is drawn
	// again only after a change, its window's input or events, so a still form costs
	// nothing.
	explicit SdlFormPresenter(MainLoop *loop = nullptr);
	~SdlFormPresenter() override;
	SdlFormPresenter(const SdlFormPresenter &) = delete;
	SdlFormPresenter &operator=(const SdlFormPresenter &) = delete;

	void FormShown(DesktopForm &form) override;
	void FormHidden(DesktopForm &form) override;
	void RunModal(DesktopForm &form) override;
	void FormDestroyed(DesktopForm &form) override;

	// Draws every shown form that has changed or has input to take, and runs the actions
	// its user took.
	void DrawAll();

	// --- Test side: the user's input on a shown form's window, used by the frames that
	// follow just as input from the desktop is.
	void ClickAt(DesktopForm &form, int x, int y);
	void TypeInto(DesktopForm &form, std::string_view utf8);
	// The form window's pixels as 0xAARRGGBB after its last frame; empty when not shown.
	std::vector<std::uint32_t> ReadPixels(DesktopForm &form, int &width, int &height);
	// Whether the form has a desktop window now, and how many frames it has had.
	bool HasWindow(const DesktopForm &form) const;
	std::uint32_t FramesDrawn(const DesktopForm &form) const;

private:
	FormWindow *WindowOf(const DesktopForm &form) const;
	FormWindow *Open(DesktopForm &form);
	void Close(FormWindow &window);
	bool HandleEvent(const void *sdlEvent);
	void DrawFrame(FormWindow &window);
	// Milliseconds until a shown form needs a frame; nullopt when none does.
	std::optional<std::uint32_t> NextFrameIn(std::uint32_t now) const;
	void RunActions(FormWindow &window);
	void DropDestroyed();

	std::map<const DesktopForm *, std::unique_ptr<FormWindow>> windows_;
	// Windows of destroyed forms, closed once no frame or action runs on them.
	std::vector<std::unique_ptr<FormWindow>> graveyard_;
	MainLoop *loop_;
	MainLoop::PollerId poller_ = 0;
	std::uint32_t hook_ = 0;
	std::uint32_t lastDrawTick_ = 0;
	int drawDepth_ = 0;
};

} // namespace orvel::platform::sdl

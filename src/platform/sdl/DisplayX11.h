// Small parts of a window surface sent to an X window without a round trip (SDL back
// end, X11 only).
#pragma once

#include <SDL.h>

#include <memory>
#include <span>

namespace orvel::platform::sdl {

// SDL's update of a window surface waits for the X server (its shared-memory image may
// not change while the server reads it). Parts small enough to travel in the request
// itself need no wait: the pixels are copied into it as it is made. Through xcb where it
// can (nothing is read back, so the loop's next wait need not look at the connection),
// else through Xlib. Where the server has the shared-memory extension, bigger parts go
// through a segment of this program's own, whose reading the next frame awaits.
class X11SurfaceParts {
public:
	// Nothing where the window is not an X11 one or libX11 lacks what this needs.
	static std::unique_ptr<X11SurfaceParts> For(SDL_Window *window);
	~X11SurfaceParts();
	X11SurfaceParts(const X11SurfaceParts &) = delete;
	X11SurfaceParts &operator=(const X11SurfaceParts &) = delete;

	// Whether parts of this many pixels are cheaper sent than shared.
	static bool Worth(long pixels);
	// Sends the rectangles of the window's surface to the window; false (nothing sent)
	// when the surface is not in a form this can send.
	bool Send(SDL_Surface *surface, std::span<const SDL_Rect> parts);
	// Whether the server takes parts through shared memory (the MIT-SHM extension over
	// xcb): then parts too big for Send go through SendShared, without SDL's wait.
	bool Shares() const;
	// As Send, through a shared segment; false (nothing sent) when it cannot be had, and
	// Shares() then says whether to try again.
	bool SendShared(SDL_Surface *surface, std::span<const SDL_Rect> parts);

private:
	struct Lib;
	X11SurfaceParts() = default;
	std::unique_ptr<Lib> lib_;
};

} // namespace orvel::platform::sdl

// SDL windows that show the game's 16-bit pictures (SDL back end).
#include "platform/sdl/Display.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/Log.h"
#include "platform/AppState.h"
#include "platform/sdl/Loop.h"

namespace orvel::platform::sdl {

namespace {

// Shows RGB565 pictures in SDL windows through a host that both the game display and the chat
// window wrap. A picture either goes into the window surface, where changed parts can be sent
// alone, or into a streaming texture that a renderer draws whole. The host keeps a copy of the
// last picture to tell what has changed, and a stale flag says that the window may not show that
// copy, which sends the next picture out whole. While minimised or hidden, the wrappers drop
// pictures and set that flag, so the window catches up later. Pictures have no effect until a
// window has been created.
void LogSdlFailure(const char *what) { base::LogError(std::string(what) + ": " + SDL_GetError()); }

Size OutputSizeOf(SDL_Renderer *renderer)
{
	int w = 0, h = 0;
	if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return {};
	return { w, h };
}

// The picture's sides must not be zero. Each axis is tested alone: 1600x1200 for an 800x600
// picture leaves no remainder, while 1000x750 leaves 200 across and fails.
bool WholeScale(Rect dst, Size picture)
{
	return dst.width % picture.width == 0 && dst.height % picture.height == 0;
}

// Where a picture rectangle lands in a window area `dst` showing the whole picture.
SDL_Rect ScaledRect(const Rect &r, Rect dst, Size picture)
{
	// Both edges are scaled and the size is taken from their difference, so neighbouring parts
	// meet without a gap. With an 800 wide picture shown 1600 wide from x 20, a part at 10 that is
	// 5 wide runs from 40 to 50.
	const int left = dst.x + r.x * dst.width / picture.width;
	const int top = dst.y + r.y * dst.height / picture.height;
	const int right = dst.x + (r.x + r.width) * dst.width / picture.width;
	const int bottom = dst.y + (r.y + r.height) * dst.height / picture.height;
	return { left, top, right - left, bottom - top };
}

} // namespace

// The environment is read on the first call and the answer kept, so a later change has no effect.
// An unset variable or any other value gives the surface path.
PresentPath ChosenPresentPath()
{
	static const PresentPath path = [] {
		const char *setting = std::getenv("ORVEL_RENDERER");
		return setting != nullptr && std::strcmp(setting, "accelerated") == 0 ? PresentPath::Accelerated
		                                                                       : PresentPath::Surface;
	}();
	return path;
}

// --- SdlWindowHost ----------------------------------------------------------------------

bool SdlWindowHost::Create(const std::string &title, Rect bounds, std::uint32_t flags, PresentPath path)
{
	// Creating again on a live host starts clean: the old window, its stored picture and what was
	// found out about it all go first.
	Destroy();
	window_ = SDL_CreateWindow(title.c_str(), bounds.x, bounds.y, bounds.width, bounds.height, flags);
	if (window_ == nullptr) {
		LogSdlFailure("SDL_CreateWindow");
		return false;
	}
	path_ = path;
	// Left to itself SDL backs a window surface with an accelerated renderer's texture,
	// which without graphics hardware is the software rasteriser again.
	if (path_ == PresentPath::Surface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
	if (path_ == PresentPath::Accelerated) {
		renderer_ = SDL_CreateRenderer(window_, -1, 0);
		// The first attempt leaves the choice of renderer to SDL; the software one is asked for by
		// name when that fails.
		if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
		if (renderer_ == nullptr) {
			LogSdlFailure("SDL_CreateRenderer");
			// Takes the window down too, so a failed call leaves a host without a window, not one
			// that cannot draw.
			Destroy();
			return false;
		}
	}
	id_ = SDL_GetWindowID(window_);
	NoteSdlWindow(window_);
	return true;
}

void SdlWindowHost::Destroy()
{
	// Order matters: the texture belongs to the renderer and the renderer to the window, so they
	// go in that order. The part sender was made for this window and goes before it as well.
	DropTexture();
	sentParts_.reset();
	// Lets the next window make its own attempt at a part sender.
	sentPartsTried_ = false;
	convert_.reset();
	convertTried_ = 0;
	if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
	if (window_ != nullptr) SDL_DestroyWindow(window_);
	renderer_ = nullptr;
	window_ = nullptr;
	id_ = 0;
}

Size SdlWindowHost::WindowSize() const
{
	if (window_ == nullptr) return {};
	int w = 0, h = 0;
	SDL_GetWindowSize(window_, &w, &h);
	return { w, h };
}

// Forgets the stored picture along with the SDL objects and sets the stale flag, so nothing is
// later compared with a picture that is no longer there.
void SdlWindowHost::DropTexture()
{
	if (texture_ != nullptr) SDL_DestroyTexture(texture_);
	texture_ = nullptr;
	if (stage_ != nullptr) SDL_FreeSurface(stage_);
	stage_ = nullptr;
	textureSize_ = {};
	shown_.Clear();
	updated_.clear();
	stale_ = true;
}

// On the surface path the picture is compared with the stored copy and the differing parts are
// drawn; on the texture path it is uploaded whole unless it matches. With knownSame the caller
// vouches for the pixels, so the comparison is skipped, but a stale window or a changed size still
// causes a draw.
void SdlWindowHost::Show(
    const std::uint16_t *pixels, int width, int height, int pitchBytes, bool letterbox, bool knownSame)
{
	// The pitch counts bytes at two per pixel: 800 pixels need at least 1600. An odd pitch is
	// refused because rows are stepped through in 16-bit units. Refused input leaves the window
	// and the stored copy alone.
	if (window_ == nullptr || pixels == nullptr || width <= 0 || height <= 0 || pitchBytes < width * 2
	    || pitchBytes % 2 != 0)
		return;
	if (path_ == PresentPath::Surface) {
		// An unchanged picture returns early below, and the list must then say that nothing was
		// updated.
		updated_.clear();
		if (stale_ || letterbox != letterbox_) {
			shown_.Store(pixels, width, height, pitchBytes);
			letterbox_ = letterbox;
			DrawSurface({});
			return;
		}
		const FrameView onScreen = shown_.View();
		if (knownSame && onScreen.width == width && onScreen.height == height) return;
		// Must run before Store, which overwrites the copy that the new pixels are compared with.
		const std::vector<Rect> changed = shown_.ChangedRects(pixels, width, height, pitchBytes);
		// This return is needed because DrawSurface takes an empty list to mean the whole picture.
		if (changed.empty()) return;
		const bool sameSize = onScreen.width == width && onScreen.height == height;
		shown_.Store(pixels, width, height, pitchBytes);
		if (!sameSize) stale_ = true; // the picture moved in the window: all of it again
		DrawSurface(stale_ ? std::vector<Rect> {} : changed);
		return;
	}
	if (!stale_ && letterbox == letterbox_) {
		const FrameView onScreen = shown_.View();
		if (knownSame ? onScreen.width == width && onScreen.height == height
		              : shown_.Matches(pixels, width, height, pitchBytes))
			return;
	}
	// A texture's size is fixed, so a new picture size needs a new one. If that fails, the stale
	// flag set by DropTexture makes the next call try again.
	if (texture_ == nullptr || textureSize_ != Size { width, height }) {
		DropTexture();
		texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
		if (texture_ == nullptr) {
			LogSdlFailure("SDL_CreateTexture");
			return;
		}
		textureSize_ = { width, height };
	}
	if (SDL_UpdateTexture(texture_, nullptr, pixels, pitchBytes) != 0) {
		stale_ = true; // what the screen shows is not known now
		return;
	}
	// Stored after the upload has succeeded, so the copy matches what the texture holds.
	shown_.Store(pixels, width, height, pitchBytes);
	letterbox_ = letterbox;
	Draw();
}

// Takes the caller's word for which parts changed and so saves the comparison. StoreParts stands
// last in the condition because it writes to the stored copy, which must not happen when an
// earlier test already calls for Show.
void SdlWindowHost::ShowChanged(
    const std::uint16_t *pixels, int width, int height, int pitchBytes, bool letterbox, std::span<const Rect> changed)
{
	// Only the window surface takes parts; a texture is uploaded whole all the same.
	if (path_ != PresentPath::Surface || window_ == nullptr || stale_ || letterbox != letterbox_ || pixels == nullptr
	    || pitchBytes % 2 != 0 || !shown_.StoreParts(pixels, width, height, pitchBytes, changed)) {
		Show(pixels, width, height, pitchBytes, letterbox);
		return;
	}
	// Stops here because DrawSurface would read an empty list as a full redraw.
	if (changed.empty()) {
		updated_.clear();
		return;
	}
	DrawSurface(std::vector<Rect>(changed.begin(), changed.end()));
}

// Repaints without a new picture, from the stored copy or from the texture. The flag is set first,
// so if there is nothing to draw yet, the next picture still goes out whole.
void SdlWindowHost::Redraw()
{
	stale_ = true;
	if (path_ == PresentPath::Surface) {
		if (window_ != nullptr && shown_.HasFrame()) DrawSurface({});
		return;
	}
	if (renderer_ != nullptr && texture_ != nullptr) Draw();
}

// An empty list means the whole picture plus the black around it. Parts are first tried through
// direct conversion, then through SDL's blits, or through smoothing at uneven scales. Every way
// out sets the stale flag to tell whether the window now shows the stored picture, and updated_
// collects the window areas that were sent.
void SdlWindowHost::DrawSurface(const std::vector<Rect> &changed)
{
	updated_.clear();
	// Asked for on each draw and not kept, since SDL replaces the surface when the window changes
	// size.
	SDL_Surface *target = SDL_GetWindowSurface(window_);
	const FrameView picture = shown_.View();
	if (target == nullptr || picture.pixels == nullptr) {
		stale_ = true;
		if (target == nullptr) {
			// A window system without window surfaces: SDL's renderer from now on.
			LogSdlFailure("SDL_GetWindowSurface");
			renderer_ = SDL_CreateRenderer(window_, -1, 0);
			if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
			// With no renderer either, the path stays as it was and the window stays stale, so the
			// next picture tries all of this again.
			if (renderer_ == nullptr) return;
			path_ = PresentPath::Accelerated;
			if (picture.pixels != nullptr) {
				// The view points into shown_, which is cleared next, so the pixels are copied out
				// first. They are passed on as packed rows: a width of 800 gives a pitch of 1600.
				// Show now takes the texture path and does not come back here.
				const std::vector<std::uint16_t> again(picture.pixels, picture.pixels + picture.width * picture.height);
				shown_.Clear();
				Show(again.data(), picture.width, picture.height, picture.width * 2, letterbox_);
			}
		}
		return;
	}
	const Size size { picture.width, picture.height };
	const Size output { target->w, target->h };
	// Without letterboxing the picture sits at the top left, one window pixel for each of its own,
	// and a smaller window cuts it off.
	const Rect dst = letterbox_ ? ComputeLetterbox(output, size) : Rect { 0, 0, size.width, size.height };
	if (dst.width <= 0 || dst.height <= 0) {
		stale_ = true;
		return;
	}
	const bool whole = changed.empty();
	const SDL_Rect outputRect { 0, 0, output.width, output.height };
	const bool oneToOne = dst.width == size.width && dst.height == size.height;
	// The usual frame: its parts converted straight from the picture, no SDL surface made.
	if (!whole && oneToOne && SendConverted(*target, picture, dst, changed)) {
		stale_ = false;
		return;
	}
	// SDL reads the picture only; it wants a writable pointer all the same.
	SDL_Surface *source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint16_t *>(picture.pixels), size.width,
	    size.height, 16, picture.pitchBytes, SDL_PIXELFORMAT_RGB565);
	if (source == nullptr) {
		LogSdlFailure("SDL_CreateRGBSurfaceWithFormatFrom");
		stale_ = true;
		return;
	}
	// Blackens the bars around the picture. Drawing parts skips this, as it would wipe the
	// unchanged rest of the picture.
	if (whole) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
	const std::vector<Rect> all { Rect { 0, 0, size.width, size.height } };
	const std::vector<Rect> &parts = whole ? all : changed;
	// At these scales each picture pixel fills a block of its own, so a part scaled alone looks
	// the same as it would within the whole.
	if (oneToOne || WholeScale(dst, size)) {
		// Whole-number scales stay sharp: each changed part converted (and scaled) on its own.
		for (const Rect &r : parts) {
			SDL_Rect from { r.x, r.y, r.width, r.height };
			SDL_Rect to = ScaledRect(r, dst, size);
			const int failed = oneToOne ? SDL_BlitSurface(source, &from, target, &to)
			                            : SDL_BlitScaled(source, &from, target, &to);
			if (failed != 0) LogSdlFailure("SDL_BlitSurface");
			// SDL's blits may write the clipped rectangle back into `to`, so it is worked out
			// afresh before being cut to the window.
			to = ScaledRect(r, dst, size);
			SDL_Rect shown {};
			if (SDL_IntersectRect(&to, &outputRect, &shown) == SDL_TRUE) updated_.push_back(shown);
		}
	} else {
		// Other scales are smoothed, which needs the picture in the window's format; the
		// scaling then runs over the whole of it.
		bool fresh = false;
		// The converted picture is kept between frames, so usually just the changed parts are
		// converted again. A new surface has no content yet, and `fresh` makes the loop below fill
		// all of it.
		if (stage_ == nullptr || stage_->w != size.width || stage_->h != size.height
		    || stage_->format->format != target->format->format) {
			if (stage_ != nullptr) SDL_FreeSurface(stage_);
			stage_ = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, target->format->format);
			if (stage_ == nullptr) LogSdlFailure("SDL_CreateRGBSurfaceWithFormat");
			fresh = true;
		}
		// SDL_SoftStretchLinear works on 32-bit pixels; other window formats use the plain scaling
		// further down.
		if (stage_ != nullptr && target->format->BytesPerPixel == 4) {
			for (const Rect &r : fresh ? all : parts) {
				SDL_Rect from { r.x, r.y, r.width, r.height };
				SDL_Rect to = from;
				SDL_BlitSurface(source, &from, stage_, &to);
			}
		}
		SDL_Rect to { dst.x, dst.y, dst.width, dst.height };
		const bool smooth = stage_ != nullptr && target->format->BytesPerPixel == 4
		    && SDL_SoftStretchLinear(stage_, nullptr, target, &to) == 0;
		// Plain scaling straight from the 16-bit picture, used when there is no stage, the format
		// does not suit or smoothing failed.
		if (!smooth) {
			to = { dst.x, dst.y, dst.width, dst.height };
			SDL_BlitScaled(source, nullptr, target, &to);
		}
		// The blit may have altered `to`, so it is set again. The whole picture area is listed as
		// updated even for one changed part, because all of it was scaled anew.
		to = { dst.x, dst.y, dst.width, dst.height };
		SDL_Rect shown {};
		if (SDL_IntersectRect(&to, &outputRect, &shown) == SDL_TRUE) updated_.push_back(shown);
	}
	// The surface borrowed the stored picture's pixels, so freeing it leaves them in place.
	SDL_FreeSurface(source);
	if (!whole && SendParts(target)) {
		stale_ = false;
		return;
	}
	const int failed = whole ? SDL_UpdateWindowSurface(window_)
	                         : SDL_UpdateWindowSurfaceRects(window_, updated_.data(), static_cast<int>(updated_.size()));
	// A full draw also touched the bars, so the list names the entire window.
	if (whole) updated_ = { outputRect };
	if (failed != 0) {
		LogSdlFailure("SDL_UpdateWindowSurface");
		stale_ = true;
		return;
	}
	stale_ = false;
}

// Looks for a part sender once per window and remembers a null answer too, so a window without one
// does not repeat the attempt on every frame. The host keeps ownership.
X11SurfaceParts *SdlWindowHost::SentParts()
{
	if (!sentPartsTried_) {
		sentPartsTried_ = true;
		sentParts_ = X11SurfaceParts::For(window_);
	}
	return sentParts_.get();
}

// Works for pictures shown one to one. A false return leaves updated_ empty, and DrawSurface goes
// on with SDL's blits.
bool SdlWindowHost::SendConverted(SDL_Surface &target, const FrameView &picture, Rect dst, std::span<const Rect> changed)
{
	if (SentParts() == nullptr || picture.pitchBytes % 2 != 0) return false;
	const std::uint32_t format = target.format->format;
	if (convert_ == nullptr || convert_->Format() != format) {
		// No converter was found for this format before, so the search is not repeated for every
		// frame.
		if (convertTried_ == format) return false; // SDL's blit it is, for this format
		convertTried_ = format;
		convert_ = Rgb565To32::For(format);
		if (convert_ == nullptr) return false;
	}
	// The parts as the window shows them, cut at its edges.
	const SDL_Rect outputRect { 0, 0, target.w, target.h };
	sentPicture_.clear();
	for (const Rect &r : changed) {
		const SDL_Rect to { dst.x + r.x, dst.y + r.y, r.width, r.height };
		SDL_Rect shown {};
		if (SDL_IntersectRect(&to, &outputRect, &shown) != SDL_TRUE) continue;
		// Moves the cut part back into picture coordinates. With dst.x at 20, a part at 10 lands
		// at 30 in the window and returns to 10. Both lists grow together, so equal positions
		// describe the same part.
		sentPicture_.push_back({ shown.x - dst.x, shown.y - dst.y, shown.w, shown.h });
		updated_.push_back(shown);
	}
	// The pitch is passed in pixels here: 1600 bytes become 800.
	if (sentParts_->SendConverted(target, picture.pixels, picture.pitchBytes / 2, { dst.x, dst.y }, sentPicture_, *convert_))
		return true;
	// The blits that follow fill the list themselves; entries left here would be sent twice.
	updated_.clear();
	return false;
}

// Chooses the way to send by total area: parts of 100x50 and 20x10 count 5200 pixels, and overlaps
// count twice. Below the worthwhile size, shared sending is the one way left; otherwise false
// hands the parts to SDL's own update.
bool SdlWindowHost::SendParts(SDL_Surface *target)
{
	if (SentParts() == nullptr) return false;
	long pixels = 0;
	for (const SDL_Rect &r : updated_)
		pixels += static_cast<long>(r.w) * r.h;
	if (X11SurfaceParts::Worth(pixels)) return sentParts_->Send(target, updated_);
	return sentParts_->Shares() && sentParts_->SendShared(target, updated_);
}

void SdlWindowHost::Draw()
{
	SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
	// A renderer's back buffer is not dependable after it has been presented, so every draw clears
	// it and paints the full picture.
	SDL_RenderClear(renderer_);
	if (texture_ != nullptr) {
		const Size output = OutputSizeOf(renderer_);
		Rect dst;
		if (letterbox_) {
			dst = ComputeLetterbox(output, textureSize_);
		} else {
			// One window point per pixel; the output may have more pixels than points.
			const Size points = WindowSize();
			// An 800 wide texture in a window of 800 points with 1600 output pixels is drawn 1600
			// wide. A window size of zero would divide by zero, so the texture's own size is used
			// then.
			dst.width = points.width > 0 ? textureSize_.width * output.width / points.width : textureSize_.width;
			dst.height = points.height > 0 ? textureSize_.height * output.height / points.height : textureSize_.height;
		}
		// Whole-number scales stay sharp; others are smoothed.
		const bool whole = dst.width % textureSize_.width == 0 && dst.height % textureSize_.height == 0;
		SDL_SetTextureScaleMode(texture_, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
		const SDL_Rect target { dst.x, dst.y, dst.width, dst.height };
		SDL_RenderCopy(renderer_, texture_, nullptr, &target);
	}
	SDL_RenderPresent(renderer_);
	stale_ = texture_ == nullptr;
}

// --- SdlDisplay -------------------------------------------------------------------------

Rect SdlDisplay::UsableDesktop() const
{
	// SDL gives a negative index when it cannot tell the display; the first display is used then,
	// as it is before a window exists.
	const int index = host_.Exists() ? std::max(SDL_GetWindowDisplayIndex(host_.Window()), 0) : 0;
	SDL_Rect r;
	// FitWindow reads this empty rectangle as an unknown desktop and leaves the size alone.
	if (SDL_GetDisplayUsableBounds(index, &r) != 0) return { 0, 0, 0, 0 };
	return { r.x, r.y, r.w, r.h };
}

// Shrinks but does not enlarge: 800x600 on a usable area of 1920x1040 comes back unchanged. The
// letterbox box is taken when either side is too large.
Size SdlDisplay::FitWindow(Size screen) const
{
	const Rect usable = UsableDesktop();
	if (usable.width <= 0 || usable.height <= 0 || (screen.width <= usable.width && screen.height <= usable.height))
		return screen;
	const Rect box = ComputeLetterbox({ usable.width, usable.height }, screen);
	return { box.width, box.height };
}

bool SdlDisplay::Open(const DisplayOptions &options)
{
	title_ = options.title;
	mode_ = options.mode;
	screen_ = options.screenSize;
	// A second call keeps the window and its host, and applies the new title, mode and size to it.
	if (host_.Exists()) {
		SDL_SetWindowTitle(host_.Window(), title_.c_str());
		ApplyWindowMode();
		return true;
	}
	const Rect usable = UsableDesktop();
	const Size size = FitWindow(screen_);
	std::uint32_t flags = SDL_WINDOW_RESIZABLE;
	if (mode_ == ScreenMode::FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
	// At the desktop's top-left, where the chat window's placement expects it.
	if (!host_.Create(title_, { usable.x, usable.y, size.width, size.height }, flags)) return false;
	// A quarter of the picture: 800x600 allows 200x150. A side under 4 would divide to 0, so it is
	// raised to 1.
	SDL_SetWindowMinimumSize(host_.Window(), std::max(screen_.width / 4, 1), std::max(screen_.height / 4, 1));
	ApplyWindowMode();
	// The starting state is read from the window itself; later changes arrive through
	// HandleWindowEvent.
	const std::uint32_t state = SDL_GetWindowFlags(host_.Window());
	active_ = (state & SDL_WINDOW_INPUT_FOCUS) != 0;
	minimised_ = (state & SDL_WINDOW_MINIMIZED) != 0;
	SetAppMinimised(minimised_);
	host_.Redraw();
	return true;
}

void SdlDisplay::ApplyWindowMode()
{
	SDL_Window *window = host_.Window();
	if (window == nullptr) return;
	if (mode_ == ScreenMode::FullScreen) {
		SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
		return;
	}
	// Full screen is left first, since the frame and size set below belong to the windowed state.
	SDL_SetWindowFullscreen(window, 0);
	// A desktop exactly the size of the picture leaves no room for a frame.
	const Size desktop = GetDesktopSize();
	SDL_SetWindowBordered(window, desktop == screen_ ? SDL_FALSE : SDL_TRUE);
	const Size size = FitWindow(screen_);
	SDL_SetWindowSize(window, size.width, size.height);
}

void SdlDisplay::Present(const std::uint16_t *pixels, int width, int height, int pitchBytes)
{
	ShowPicture(pixels, width, height, pitchBytes, false);
}

void SdlDisplay::PresentUnchanged(const std::uint16_t *pixels, int width, int height, int pitchBytes)
{
	ShowPicture(pixels, width, height, pitchBytes, true);
}

// While minimised the picture is dropped, not stored, so the stale flag is what brings the window
// up to date with the first picture after it is restored.
void SdlDisplay::PresentChanged(
    const std::uint16_t *pixels, int width, int height, int pitchBytes, std::span<const Rect> changed)
{
	if (!host_.Exists()) return;
	if (minimised_) {
		host_.MarkStale();
		return;
	}
	host_.ShowChanged(pixels, width, height, pitchBytes, true, changed);
}

void SdlDisplay::ShowPicture(const std::uint16_t *pixels, int width, int height, int pitchBytes, bool knownSame)
{
	if (!host_.Exists()) return;
	if (minimised_) {
		host_.MarkStale();
		return;
	}
	host_.Show(pixels, width, height, pitchBytes, true, knownSame);
}

void SdlDisplay::SetScreenMode(ScreenMode mode)
{
	mode_ = mode;
	ApplyWindowMode();
}

void SdlDisplay::SetScreenSize(Size size)
{
	// An empty size is ignored, because screen_ is also what fits the window and maps pointer
	// positions.
	if (size.width <= 0 || size.height <= 0) return;
	screen_ = size;
	if (host_.Exists()) {
		SDL_SetWindowMinimumSize(host_.Window(), std::max(screen_.width / 4, 1), std::max(screen_.height / 4, 1));
		ApplyWindowMode();
	}
}

void SdlDisplay::SetTitle(std::string_view utf8Title)
{
	title_ = utf8Title;
	if (host_.Exists()) SDL_SetWindowTitle(host_.Window(), title_.c_str());
}

Rect SdlDisplay::GetWindowBounds() const
{
	if (!host_.Exists()) return {};
	int x = 0, y = 0;
	SDL_GetWindowPosition(host_.Window(), &x, &y);
	const Size s = host_.WindowSize();
	return { x, y, s.width, s.height };
}

Size SdlDisplay::GetDesktopSize() const
{
	const int index = host_.Exists() ? std::max(SDL_GetWindowDisplayIndex(host_.Window()), 0) : 0;
	SDL_DisplayMode mode;
	if (SDL_GetDesktopDisplayMode(index, &mode) != 0) return {};
	return { mode.w, mode.h };
}

// The far edges are outside: a box at x 100 that is 800 wide takes 100 to 899. A position on the
// bars is still mapped, so callers that care must look at `inside`.
Point SdlDisplay::ToScreen(int windowX, int windowY, bool *inside) const
{
	const Size window = host_.WindowSize();
	const Rect box = ComputeLetterbox(window, screen_);
	if (inside != nullptr)
		*inside = windowX >= box.x && windowY >= box.y && windowX < box.x + box.width && windowY < box.y + box.height;
	return AreaToPicture({ windowX, windowY }, window, screen_);
}

// True means that the user asked to close; the window is left open and the decision is the
// caller's.
bool SdlDisplay::HandleWindowEvent(const SDL_WindowEvent &event)
{
	switch (event.event) {
	case SDL_WINDOWEVENT_CLOSE:
		return true;
	case SDL_WINDOWEVENT_MINIMIZED:
		minimised_ = true;
		SetAppMinimised(true);
		break;
	case SDL_WINDOWEVENT_RESTORED:
	// A minimised window can come back maximised, so this event ends the minimised state too.
	case SDL_WINDOWEVENT_MAXIMIZED:
		minimised_ = false;
		SetAppMinimised(false);
		host_.Redraw();
		break;
	case SDL_WINDOWEVENT_EXPOSED:
	case SDL_WINDOWEVENT_SIZE_CHANGED:
		if (!minimised_) host_.Redraw();
		break;
	case SDL_WINDOWEVENT_FOCUS_GAINED:
		active_ = true;
		break;
	case SDL_WINDOWEVENT_FOCUS_LOST:
		active_ = false;
		break;
	default:
		break;
	}
	return false;
}

// --- SdlChatWindow ----------------------------------------------------------------------

void SdlChatWindow::Show()
{
	if (!host_.Exists()) {
		const Size s = ClampSize({ bounds_.width, bounds_.height }, min_, max_);
		// Created hidden, so the size limits are in place before the window appears. If creation
		// fails, it is not marked visible and the next call tries again.
		if (!host_.Create(
		        title_, { bounds_.x, bounds_.y, s.width, s.height }, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN))
			return;
		ApplyLimits();
	}
	SDL_ShowWindow(host_.Window());
	SDL_RaiseWindow(host_.Window());
	visible_ = true;
	host_.Redraw();
}

// Keeps the window for the next Show. The active flag is cleared at once, without waiting for a
// focus event.
void SdlChatWindow::Hide()
{
	if (host_.Exists()) SDL_HideWindow(host_.Window());
	visible_ = false;
	active_ = false;
}

// The size is held to the limits, the position is taken as given. Without a window the bounds are
// kept for Show to use.
void SdlChatWindow::SetBounds(Rect clientArea)
{
	const Size s = ClampSize({ clientArea.width, clientArea.height }, min_, max_);
	bounds_ = { clientArea.x, clientArea.y, s.width, s.height };
	if (host_.Exists()) {
		SDL_SetWindowPosition(host_.Window(), bounds_.x, bounds_.y);
		SDL_SetWindowSize(host_.Window(), bounds_.width, bounds_.height);
	}
}

Rect SdlChatWindow::GetBounds() const
{
	if (!host_.Exists()) return bounds_;
	int x = 0, y = 0;
	SDL_GetWindowPosition(host_.Window(), &x, &y);
	const Size s = host_.WindowSize();
	return { x, y, s.width, s.height };
}

void SdlChatWindow::SetSizeLimits(Size minimum, Size maximum)
{
	min_ = minimum;
	max_ = maximum;
	ApplyLimits();
	// Puts the current bounds through the new limits, so a window that is now too small or too
	// large changes size at once.
	SetBounds(GetBounds());
}

void SdlChatWindow::ApplyLimits()
{
	if (!host_.Exists()) return;
	if (min_.width > 0 || min_.height > 0)
		SDL_SetWindowMinimumSize(host_.Window(), std::max(min_.width, 1), std::max(min_.height, 1));
	if (max_.width > 0 || max_.height > 0)
		SDL_SetWindowMaximumSize(
		    host_.Window(), max_.width > 0 ? max_.width : 16384, max_.height > 0 ? max_.height : 16384);
}

void SdlChatWindow::SetTitle(std::string_view utf8Title)
{
	title_ = utf8Title;
	if (host_.Exists()) SDL_SetWindowTitle(host_.Window(), title_.c_str());
}

// A picture that cannot be seen is dropped and the host marked stale, so the first one after the
// window is visible again is drawn whole.
void SdlChatWindow::Present(const std::uint16_t *pixels, int width, int height, int pitchBytes)
{
	if (visible_ && !IsAppMinimised())
		host_.Show(pixels, width, height, pitchBytes, false);
	else
		host_.MarkStale();
}

void SdlChatWindow::PresentChanged(
    const std::uint16_t *pixels, int width, int height, int pitchBytes, std::span<const Rect> changed)
{
	if (visible_ && !IsAppMinimised())
		host_.ShowChanged(pixels, width, height, pitchBytes, false, changed);
	else
		host_.MarkStale();
}

// The position is held to the window while `inside` reports on the original: in a window 300 wide,
// x 350 gives 299 and false. The inner max keeps the clamp range valid when there is no window and
// the size is zero.
Point SdlChatWindow::ToSurface(int windowX, int windowY, bool *inside) const
{
	const Size s = host_.WindowSize();
	if (inside != nullptr) *inside = windowX >= 0 && windowY >= 0 && windowX < s.width && windowY < s.height;
	return { std::clamp(windowX, 0, std::max(s.width - 1, 0)), std::clamp(windowY, 0, std::max(s.height - 1, 0)) };
}

void SdlChatWindow::HandleWindowEvent(const SDL_WindowEvent &event)
{
	switch (event.event) {
	case SDL_WINDOWEVENT_CLOSE:
		// An installed handler takes over closing entirely, so the window stays up unless the
		// handler hides it.
		if (onClose_)
			onClose_();
		else
			Hide();
		break;
	case SDL_WINDOWEVENT_SIZE_CHANGED: {
		Rect b = GetBounds();
		// Not every window manager keeps to the size limits: snap back into them.
		const Size clamped = ClampSize({ b.width, b.height }, min_, max_);
		if (clamped != Size { b.width, b.height }) {
			SDL_SetWindowSize(host_.Window(), clamped.width, clamped.height);
			b.width = clamped.width;
			b.height = clamped.height;
		}
		// Stored before the handler runs, so it sees bounds that agree with the size it is given.
		// With a minimum width of 200, a window dragged to 150 is reported as 200.
		bounds_ = b;
		host_.Redraw();
		if (onResize_) onResize_({ b.width, b.height });
		break;
	}
	case SDL_WINDOWEVENT_EXPOSED:
		host_.Redraw();
		break;
	case SDL_WINDOWEVENT_MOVED:
		bounds_ = GetBounds();
		break;
	case SDL_WINDOWEVENT_FOCUS_GAINED:
		active_ = true;
		break;
	case SDL_WINDOWEVENT_FOCUS_LOST:
		active_ = false;
		break;
	default:
		break;
	}
}

} // namespace orvel::platform::sdl

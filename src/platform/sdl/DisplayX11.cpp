// Window surface parts sent to an X window in the request (SDL back end, X11 only).
#include "platform/sdl/DisplayX11.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/sdl/Loop.h"

#if defined(SDL_VIDEO_DRIVER_X11) && defined(__linux__)
#include <sys/ipc.h>
#include <sys/shm.h>
#define ORVEL_X11_SHARED_PARTS 1
#endif

// Last, as Xlib's macros (None, Bool, Status...) would meet the other headers.
#include <SDL_syswm.h>

namespace orvel::platform::sdl {

std::unique_ptr<Rgb565To32> Rgb565To32::For(std::uint32_t sdlFormat)
{
	if (SDL_BYTESPERPIXEL(sdlFormat) != 4) return nullptr;
	// Every value once: row high byte, column low byte.
	SDL_Surface *from = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 16, SDL_PIXELFORMAT_RGB565);
	SDL_Surface *to = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, sdlFormat);
	std::unique_ptr<Rgb565To32> table;
	if (from != nullptr && to != nullptr) {
		for (int y = 0; y < 256; ++y) {
			auto *row = reinterpret_cast<std::uint16_t *>(static_cast<std::uint8_t *>(from->pixels) + y * from->pitch);
			for (int x = 0; x < 256; ++x)
				row[x] = static_cast<std::uint16_t>(y << 8 | x);
		}
		if (SDL_BlitSurface(from, nullptr, to, nullptr) == 0) {
			const auto at = [to](int v) {
				return reinterpret_cast<const std::uint32_t *>(static_cast<const std::uint8_t *>(to->pixels)
				    + (v >> 8) * to->pitch)[v & 0xFF];
			};
			table.reset(new Rgb565To32);
			table->format_ = sdlFormat;
			for (int b = 0; b < 256; ++b) {
				table->high_[static_cast<std::size_t>(b)] = at(b << 8);
				table->low_[static_cast<std::size_t>(b)] = at(b) - at(0);
			}
			table->alpha_ = at(0) & 0xFF000000u;
			table->ruled_ = true;
			for (int v = 0; v < 65536 && table != nullptr; ++v) {
				const auto one = static_cast<std::uint16_t>(v);
				if (table->At(one) != at(v)) table.reset();
				else if (table->Ruled(one) != at(v)) table->ruled_ = false;
			}
		}
	}
	if (to != nullptr) SDL_FreeSurface(to);
	if (from != nullptr) SDL_FreeSurface(from);
	return table;
}

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Beyond this the copy into the request costs more than the shared image's wait.
constexpr long kSentPartsMaxPixels = 32 * 1024;
// Below this the request's copy costs about what the segment's way does.
constexpr long kSharedMinPixels = 4 * 1024;

// The shared ring: two window surfaces, so that a frame's parts (never more than one) find
// a stretch the server is done with while the last ones may still be read.
std::size_t RingBytes(const SDL_Surface &surface)
{
	// Whole 16-byte blocks: every stretch starts on one.
	return 2 * static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h) / 16 * 16;
}

} // namespace

// libX11 as SDL loaded it, and the image header over the window surface's pixels.
struct X11SurfaceParts::Lib {
	using GetWindowAttributes = Status (*)(::Display *, ::Window, XWindowAttributes *);
	using CreateGC = GC (*)(::Display *, Drawable, unsigned long, XGCValues *);
	using FreeGC = int (*)(::Display *, GC);
	using CreateImage
	    = XImage *(*)(::Display *, Visual *, unsigned int, int, int, char *, unsigned int, unsigned int, int, int);
	using PutImage = int (*)(::Display *, Drawable, GC, XImage *, int, int, int, int, unsigned int, unsigned int);
	using Flush = int (*)(::Display *);
	using ConnectionOf = void *(*)(::Display *);
	using ContextOf = GContext (*)(GC);
	using ByteOrderOf = int (*)(::Display *);
	struct Cookie {
		unsigned int sequence;
	};
	using XcbPutImage = Cookie (*)(void *, std::uint8_t, std::uint32_t, std::uint32_t, std::uint16_t, std::uint16_t,
	    std::int16_t, std::int16_t, std::uint8_t, std::uint8_t, std::uint32_t, const std::uint8_t *);
	using XcbFlush = int (*)(void *);
	using NextRequest = unsigned long (*)(::Display *);
	using XcbGenerateId = std::uint32_t (*)(void *);
	using XcbRequestCheck = void *(*)(void *, Cookie);
	using XcbAsk = Cookie (*)(void *);
	using XcbReply = void *(*)(void *, Cookie, void **);
	using XcbShmAttach = Cookie (*)(void *, std::uint32_t, std::uint32_t, std::uint8_t);
	using XcbShmDetach = Cookie (*)(void *, std::uint32_t);
	using XcbShmPutImage = Cookie (*)(void *, std::uint32_t, std::uint32_t, std::uint16_t, std::uint16_t,
	    std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t, std::int16_t, std::int16_t, std::uint8_t,
	    std::uint8_t, std::uint8_t, std::uint32_t, std::uint32_t);
	using XcbPollReply = int (*)(void *, unsigned int, void **, void **);

	~Lib()
	{
		DropShared();
		if (shmLibrary != nullptr) SDL_UnloadObject(shmLibrary);
		DropImage();
		if (gc != nullptr) freeGC(display, gc);
		for (void *l : { xcbLibrary, xlibXcbLibrary, library })
			if (l != nullptr) SDL_UnloadObject(l);
	}
	// Straight to xcb where the server takes the window surface's bytes as they are:
	// Xlib's flush reads the connection twice after it writes, xcb's only writes.
	void LoadXcb()
	{
		xlibXcbLibrary = SDL_LoadObject("libX11-xcb.so.1");
		xcbLibrary = SDL_LoadObject("libxcb.so.1");
		if (xlibXcbLibrary == nullptr || xcbLibrary == nullptr) return;
		const auto connectionOf
		    = reinterpret_cast<ConnectionOf>(SDL_LoadFunction(xlibXcbLibrary, "XGetXCBConnection"));
		const auto contextOf = reinterpret_cast<ContextOf>(SDL_LoadFunction(library, "XGContextFromGC"));
		const auto byteOrderOf = reinterpret_cast<ByteOrderOf>(SDL_LoadFunction(library, "XImageByteOrder"));
		xcbPutImage = reinterpret_cast<XcbPutImage>(SDL_LoadFunction(xcbLibrary, "xcb_put_image"));
		xcbFlush = reinterpret_cast<XcbFlush>(SDL_LoadFunction(xcbLibrary, "xcb_flush"));
		nextRequest = reinterpret_cast<NextRequest>(SDL_LoadFunction(library, "XNextRequest"));
		if (connectionOf == nullptr || contextOf == nullptr || byteOrderOf == nullptr || xcbPutImage == nullptr
		    || xcbFlush == nullptr || nextRequest == nullptr)
			return;
		const int hostOrder = SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst;
		if (byteOrderOf(display) != hostOrder) return; // Xlib's put swaps the bytes
		xcb = connectionOf(display);
		gcId = contextOf(gc);
	}
	// One part through xcb: its rows one after the other, as the request carries them.
	void PutXcb(const SDL_Surface &surface, const SDL_Rect &r)
	{
		const std::size_t rowBytes = static_cast<std::size_t>(r.w) * 4;
		rows.resize(rowBytes * static_cast<std::size_t>(r.h));
		const auto *from = static_cast<const std::uint8_t *>(surface.pixels) + static_cast<std::size_t>(r.y) * surface.pitch
		    + static_cast<std::size_t>(r.x) * 4;
		for (int y = 0; y < r.h; ++y)
			std::memcpy(rows.data() + static_cast<std::size_t>(y) * rowBytes,
			    from + static_cast<std::size_t>(y) * surface.pitch, rowBytes);
		xcbPutImage(xcb, ZPixmap, static_cast<std::uint32_t>(window), static_cast<std::uint32_t>(gcId),
		    static_cast<std::uint16_t>(r.w), static_cast<std::uint16_t>(r.h), static_cast<std::int16_t>(r.x),
		    static_cast<std::int16_t>(r.y), 0, static_cast<std::uint8_t>(depth), static_cast<std::uint32_t>(rows.size()),
		    rows.data());
	}
	// The shared-memory extension through xcb, where the server has it: a part is then
	// converted once into a segment the server reads, and nothing waits for the server.
	// The segment is a ring: each frame's parts take the next free stretch, and a question
	// sent now and then (every quarter of the ring) tells, once answered, that the server
	// has read everything sent before it. A frame that finds no stretch the server is done
	// with sends its parts the other way. Answers come seldom, so they seldom wake the loop.
	void LoadShm()
	{
#if defined(ORVEL_X11_SHARED_PARTS)
		if (xcb == nullptr) return;
		shmLibrary = SDL_LoadObject("libxcb-shm.so.0");
		if (shmLibrary == nullptr) return;
		const auto load = [&](auto &fn, void *from, const char *name) {
			fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(from, name));
			return fn != nullptr;
		};
		XcbAsk queryVersion = nullptr;
		XcbReply queryVersionReply = nullptr;
		if (!load(generateId, xcbLibrary, "xcb_generate_id") || !load(requestCheck, xcbLibrary, "xcb_request_check")
		    || !load(askFocus, xcbLibrary, "xcb_get_input_focus")
		    || !load(focusReply, xcbLibrary, "xcb_get_input_focus_reply")
		    || !load(queryVersion, shmLibrary, "xcb_shm_query_version")
		    || !load(queryVersionReply, shmLibrary, "xcb_shm_query_version_reply")
		    || !load(pollReply, xcbLibrary, "xcb_poll_for_reply")
		    || !load(shmAttach, shmLibrary, "xcb_shm_attach_checked") || !load(shmDetach, shmLibrary, "xcb_shm_detach")
		    || !load(shmPutImage, shmLibrary, "xcb_shm_put_image")
		    || !load(shmPutImageChecked, shmLibrary, "xcb_shm_put_image_checked"))
			return;
		// A server without the extension answers nothing.
		void *version = queryVersionReply(xcb, queryVersion(xcb), nullptr);
		if (version == nullptr) return;
		std::free(version);
		shmUsable = true;
#endif
	}
	// A segment of `bytes`, attached by the server; false (and the extension no longer
	// tried) where the server cannot attach it, as a remote one cannot.
	bool MakeShared(std::size_t bytes)
	{
#if defined(ORVEL_X11_SHARED_PARTS)
		DropShared();
		// Readable and writable by this user only.
		const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
		if (id < 0) {
			shmUsable = false;
			return false;
		}
		void *at = shmat(id, nullptr, 0);
		if (at == reinterpret_cast<void *>(-1)) {
			shmctl(id, IPC_RMID, nullptr);
			shmUsable = false;
			return false;
		}
		const std::uint32_t seg = generateId(xcb);
		void *error = requestCheck(xcb, shmAttach(xcb, seg, static_cast<std::uint32_t>(id), 1));
		// Gone once both sides let go of it, whatever ends this program.
		shmctl(id, IPC_RMID, nullptr);
		if (error != nullptr) {
			std::free(error);
			shmdt(at);
			shmUsable = false;
			return false;
		}
		shared = static_cast<std::uint8_t *>(at);
		sharedBytes = bytes;
		segment = seg;
		ringWritten = ringRead = ringAsked = 0;
		return true;
#else
		static_cast<void>(bytes);
		return false;
#endif
	}
	// A question after everything sent from the ring so far.
	void AskAfterParts()
	{
		questions.push_back({ askFocus(xcb), ringWritten });
		ringAsked = ringWritten;
	}
	// Takes the answers there are (all of them, waiting, when `wait`): what was sent before
	// each is read.
	void TakeAnswers(bool wait)
	{
		while (!questions.empty()) {
			const Question &q = questions.front();
			if (wait) {
				std::free(focusReply(xcb, q.answer, nullptr));
			} else {
				void *reply = nullptr;
				void *error = nullptr;
				if (pollReply(xcb, q.answer.sequence, &reply, &error) == 0) return;
				std::free(reply);
				std::free(error);
			}
			ringRead = q.upTo;
			questions.pop_front();
		}
	}
	void DropShared()
	{
#if defined(ORVEL_X11_SHARED_PARTS)
		if (shared == nullptr) return;
		TakeAnswers(true);
		shmDetach(xcb, segment);
		xcbFlush(xcb);
		shmdt(shared);
		shared = nullptr;
		sharedBytes = 0;
		segment = 0;
#endif
	}
	// A segment of `bytes`, made or made again; false when it cannot be had.
	bool SegmentOf(std::size_t bytes)
	{
		return (shared != nullptr && sharedBytes == bytes) || MakeShared(bytes);
	}
	// Stretches start on 16-byte blocks, which the ring is made of.
	static std::size_t Blocks(std::size_t n) { return (n + 15) / 16 * 16; }
	// The next n bytes of the ring in one stretch that the server is done with, as an
	// offset; nothing when the server has not read far enough yet (a slow or stuck one is
	// not waited for).
	std::optional<std::size_t> TakeStretch(std::size_t n)
	{
		n = Blocks(n);
		const std::size_t at = static_cast<std::size_t>(ringWritten % sharedBytes);
		const std::size_t skip = at + n > sharedBytes ? sharedBytes - at : 0; // to the ring's start
		const auto fits = [&] { return ringWritten + skip + n - ringRead <= sharedBytes; };
		if (!fits()) TakeAnswers(false);
		if (!fits()) return std::nullopt;
		ringWritten += skip;
		const auto offset = static_cast<std::size_t>(ringWritten % sharedBytes);
		ringWritten += n;
		return offset;
	}
	// The ring's first `n` bytes, once the server has read everything sent from it.
	bool TakeRingStart(std::size_t n)
	{
		n = Blocks(n);
		if (n > sharedBytes) return false;
		if (ringAsked != ringWritten) AskAfterParts();
		TakeAnswers(false);
		if (!questions.empty()) return false;
		ringWritten += (sharedBytes - ringWritten % sharedBytes) % sharedBytes + n;
		return true;
	}
	// One image of the segment, from `offset` on (rows of totalWidth pixels), its part at
	// src drawn at dst. The first put is checked: a server that refuses this form never
	// gets another, and the old ways take over.
	bool PutShared(std::uint16_t totalWidth, std::uint16_t totalHeight, const SDL_Rect &src, std::int16_t dstX,
	    std::int16_t dstY, std::uint32_t offset)
	{
		const auto put = sharedChecked ? shmPutImage : shmPutImageChecked;
		const Cookie sent = put(xcb, static_cast<std::uint32_t>(window), static_cast<std::uint32_t>(gcId), totalWidth,
		    totalHeight, static_cast<std::uint16_t>(src.x), static_cast<std::uint16_t>(src.y),
		    static_cast<std::uint16_t>(src.w), static_cast<std::uint16_t>(src.h), dstX, dstY,
		    static_cast<std::uint8_t>(depth), ZPixmap, 0, segment, offset);
		if (sharedChecked) return true;
		sharedChecked = true;
		if (void *error = requestCheck(xcb, sent)) {
			std::free(error);
			DropShared();
			shmUsable = false;
			return false;
		}
		return true;
	}
	// After a frame's parts: a question once a quarter of the ring was sent since the last.
	// True when one was asked.
	bool SharedSent(bool askNow)
	{
		const bool ask = askNow || ringWritten - ringAsked >= sharedBytes / 4;
		if (ask) AskAfterParts();
		xcbFlush(xcb);
		return ask;
	}
	// The parts through the segment, laid out as the surface (the whole ring); false when
	// it cannot be had.
	bool SendShared(const SDL_Surface &surface, std::span<const SDL_Rect> parts, std::size_t bytes)
	{
		if (surface.pitch % 4 != 0 || surface.pitch / 4 > 0xFFFF || surface.h > 0xFFFF) return false;
		const std::size_t laidOut = static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h);
		if (!SegmentOf(bytes) || !TakeRingStart(laidOut)) return false;
		const auto *from = static_cast<const std::uint8_t *>(surface.pixels);
		for (const SDL_Rect &r : parts) {
			const std::size_t rowBytes = static_cast<std::size_t>(r.w) * 4;
			for (int y = r.y; y < r.y + r.h; ++y) {
				const std::size_t at = static_cast<std::size_t>(y) * surface.pitch + static_cast<std::size_t>(r.x) * 4;
				std::memcpy(shared + at, from + at, rowBytes);
			}
			if (!PutShared(static_cast<std::uint16_t>(surface.pitch / 4), static_cast<std::uint16_t>(surface.h), r,
			        static_cast<std::int16_t>(r.x), static_cast<std::int16_t>(r.y), 0))
				return false;
		}
		SharedSent(true);
		return true;
	}
	// Parts of a 16-bit picture converted into the ring one after the other, each an
	// image of its own.
	bool SendConvertedShared(const std::uint16_t *pixels, std::size_t pitchPixels, Point at,
	    std::span<const Rect> parts, std::size_t bytes, const Rgb565To32 &convert)
	{
		if (!SegmentOf(bytes)) return false;
		const unsigned long before = nextRequest(display);
		// Rows of whole 16-byte blocks, each starting on one.
		const auto rowPixels = [](const Rect &r) { return (static_cast<std::size_t>(r.width) + 3) / 4 * 4; };
		std::size_t need = 0;
		for (const Rect &r : parts)
			need += rowPixels(r) * static_cast<std::size_t>(r.height) * 4;
		const std::optional<std::size_t> stretch = TakeStretch(need);
		if (!stretch) return false;
		std::size_t offset = *stretch;
		for (const Rect &r : parts) {
			auto *to = reinterpret_cast<std::uint32_t *>(shared + offset);
			const std::size_t row = rowPixels(r);
			for (int y = 0; y < r.height; ++y)
				convert.RowStreamed(to + static_cast<std::size_t>(y) * row,
				    pixels + static_cast<std::size_t>(r.y + y) * pitchPixels + static_cast<std::size_t>(r.x), r.width);
			Rgb565To32::StreamedDone();
			const SDL_Rect whole { 0, 0, r.width, r.height };
			if (!PutShared(static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(r.height), whole,
			        static_cast<std::int16_t>(at.x + r.x), static_cast<std::int16_t>(at.y + r.y),
			        static_cast<std::uint32_t>(offset)))
				return false;
			offset += row * static_cast<std::size_t>(r.height) * 4;
		}
		// Only puts went out: the loop's wait need not read the connection for them. A
		// question's answer it had better read then, or the answer would end the wait.
		if (!SharedSent(false)) NoteDisplayRequestsFlushed(before, nextRequest(display));
		return true;
	}
	// The same parts in the requests themselves, converted into them as they are made.
	void SendConvertedInRequests(
	    const std::uint16_t *pixels, std::size_t pitchPixels, Point at, std::span<const Rect> parts, const Rgb565To32 &convert)
	{
		const unsigned long before = nextRequest(display);
		for (const Rect &r : parts) {
			const std::size_t rowPixels = static_cast<std::size_t>(r.width);
			rows.resize(rowPixels * static_cast<std::size_t>(r.height) * 4);
			auto *to = reinterpret_cast<std::uint32_t *>(rows.data());
			for (int y = 0; y < r.height; ++y)
				convert.Row(to + static_cast<std::size_t>(y) * rowPixels,
				    pixels + static_cast<std::size_t>(r.y + y) * pitchPixels + static_cast<std::size_t>(r.x), r.width);
			xcbPutImage(xcb, ZPixmap, static_cast<std::uint32_t>(window), static_cast<std::uint32_t>(gcId),
			    static_cast<std::uint16_t>(r.width), static_cast<std::uint16_t>(r.height),
			    static_cast<std::int16_t>(at.x + r.x), static_cast<std::int16_t>(at.y + r.y), 0,
			    static_cast<std::uint8_t>(depth), static_cast<std::uint32_t>(rows.size()), rows.data());
		}
		xcbFlush(xcb);
		// Nothing to read came of them: the loop's wait need not look for it.
		NoteDisplayRequestsFlushed(before, nextRequest(display));
	}
	void DropImage()
	{
		if (image == nullptr) return;
		image->data = nullptr; // the pixels are SDL's
		image->f.destroy_image(image);
		image = nullptr;
	}

	void *library = nullptr;
	GetWindowAttributes getWindowAttributes = nullptr;
	CreateGC createGC = nullptr;
	FreeGC freeGC = nullptr;
	CreateImage createImage = nullptr;
	PutImage putImage = nullptr;
	Flush flush = nullptr;
	void *xlibXcbLibrary = nullptr;
	void *xcbLibrary = nullptr;
	XcbPutImage xcbPutImage = nullptr;
	XcbFlush xcbFlush = nullptr;
	NextRequest nextRequest = nullptr;
	void *shmLibrary = nullptr;
	XcbGenerateId generateId = nullptr;
	XcbRequestCheck requestCheck = nullptr;
	XcbAsk askFocus = nullptr;
	XcbReply focusReply = nullptr;
	XcbShmAttach shmAttach = nullptr;
	XcbShmDetach shmDetach = nullptr;
	XcbShmPutImage shmPutImage = nullptr;
	XcbShmPutImage shmPutImageChecked = nullptr;
	XcbPollReply pollReply = nullptr;
	bool shmUsable = false;
	bool sharedChecked = false; // the first put went through
	std::uint8_t *shared = nullptr; // the segment, as this program sees it
	std::size_t sharedBytes = 0;
	std::uint32_t segment = 0; // as the server knows it
	struct Question {
		Cookie answer;
		std::uint64_t upTo; // the ring's bytes sent before it
	};
	std::deque<Question> questions; // asked and not answered yet, oldest first
	std::uint64_t ringWritten = 0; // bytes of the ring taken, ever
	std::uint64_t ringRead = 0; // of them, those the server has read
	std::uint64_t ringAsked = 0; // of them, those a question was asked after
	void *xcb = nullptr; // the display's xcb connection; nothing: Xlib sends
	GContext gcId = 0;
	std::vector<std::uint8_t> rows; // a part's rows, kept to spare an allocation per part
	::Display *display = nullptr;
	::Window window = 0;
	Visual *visual = nullptr;
	int depth = 0;
	GC gc = nullptr;
	XImage *image = nullptr;
	const void *imagePixels = nullptr; // what the image header was made over
	int imageWidth = 0;
	int imageHeight = 0;
	int imagePitch = 0;
};

std::unique_ptr<X11SurfaceParts> X11SurfaceParts::For(SDL_Window *window)
{
	SDL_SysWMinfo info;
	SDL_VERSION(&info.version);
	if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11
	    || info.info.x11.display == nullptr)
		return nullptr;
	auto lib = std::make_unique<Lib>();
	lib->library = SDL_LoadObject("libX11.so.6");
	if (lib->library == nullptr) return nullptr;
	const auto load = [&](auto &fn, const char *name) {
		fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(lib->library, name));
		return fn != nullptr;
	};
	if (!load(lib->getWindowAttributes, "XGetWindowAttributes") || !load(lib->createGC, "XCreateGC")
	    || !load(lib->freeGC, "XFreeGC") || !load(lib->createImage, "XCreateImage")
	    || !load(lib->putImage, "XPutImage") || !load(lib->flush, "XFlush"))
		return nullptr;
	lib->display = info.info.x11.display;
	lib->window = info.info.x11.window;
	// The window's own visual and depth, as SDL's surface image has them.
	XWindowAttributes attributes {};
	if (lib->getWindowAttributes(lib->display, lib->window, &attributes) == 0 || attributes.visual == nullptr)
		return nullptr;
	lib->visual = attributes.visual;
	lib->depth = attributes.depth;
	lib->gc = lib->createGC(lib->display, lib->window, 0, nullptr);
	if (lib->gc == nullptr) return nullptr;
	lib->LoadXcb();
	lib->LoadShm();
	std::unique_ptr<X11SurfaceParts> parts(new X11SurfaceParts);
	parts->lib_ = std::move(lib);
	return parts;
}

X11SurfaceParts::~X11SurfaceParts() = default;

bool X11SurfaceParts::Worth(long pixels) { return pixels <= kSentPartsMaxPixels; }

bool X11SurfaceParts::Shares() const { return lib_->shmUsable; }

bool X11SurfaceParts::SendShared(SDL_Surface *surface, std::span<const SDL_Rect> parts)
{
	Lib &x = *lib_;
	if (!x.shmUsable || surface == nullptr || surface->pixels == nullptr || surface->format->BytesPerPixel != 4)
		return false;
	for (const SDL_Rect &r : parts)
		if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > surface->w || r.y + r.h > surface->h)
			return false;
	return x.SendShared(*surface, parts, RingBytes(*surface));
}

bool X11SurfaceParts::SendConverted(const SDL_Surface &surface, const std::uint16_t *pixels, int pitchPixels, Point at,
    std::span<const Rect> parts, const Rgb565To32 &convert)
{
	Lib &x = *lib_;
	// Straight to xcb only: Xlib's put would want an image of the window's format.
	if (x.xcb == nullptr || pixels == nullptr || pitchPixels <= 0 || surface.format->BytesPerPixel != 4) return false;
	long pixelCount = 0;
	for (const Rect &r : parts) {
		if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.x + r.width > pitchPixels || r.width > 0xFFF0
		    || r.height > 0xFFFF || at.x + r.x < 0 || at.y + r.y < 0 || at.x + r.x + r.width > 0x7FFF
		    || at.y + r.y + r.height > 0x7FFF)
			return false;
		pixelCount += static_cast<long>(r.width) * r.height;
	}
	const auto pitch = static_cast<std::size_t>(pitchPixels);
	if (x.shmUsable && pixelCount >= kSharedMinPixels
	    && x.SendConvertedShared(pixels, pitch, at, parts, RingBytes(surface), convert))
		return true;
	if (pixelCount > kSentPartsMaxPixels) return false;
	x.SendConvertedInRequests(pixels, pitch, at, parts, convert);
	return true;
}

bool X11SurfaceParts::Send(SDL_Surface *surface, std::span<const SDL_Rect> parts)
{
	Lib &x = *lib_;
	if (surface == nullptr || surface->pixels == nullptr || surface->format->BytesPerPixel != 4) return false;
	if (x.image == nullptr || x.imagePixels != surface->pixels || x.imageWidth != surface->w
	    || x.imageHeight != surface->h || x.imagePitch != surface->pitch) {
		// A new surface (the window was resized): a new header over its pixels.
		x.DropImage();
		x.image = x.createImage(x.display, x.visual, static_cast<unsigned>(x.depth), ZPixmap, 0,
		    static_cast<char *>(surface->pixels), static_cast<unsigned>(surface->w), static_cast<unsigned>(surface->h),
		    32, surface->pitch);
		if (x.image == nullptr) return false;
		x.image->byte_order = SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst;
		x.imagePixels = surface->pixels;
		x.imageWidth = surface->w;
		x.imageHeight = surface->h;
		x.imagePitch = surface->pitch;
	}
	if (x.image->bits_per_pixel != 32 || x.image->bytes_per_line != surface->pitch) return false;
	const unsigned long before = x.xcb != nullptr ? x.nextRequest(x.display) : 0;
	for (const SDL_Rect &r : parts) {
		if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > surface->w || r.y + r.h > surface->h) continue;
		if (x.xcb != nullptr) {
			x.PutXcb(*surface, r);
			continue;
		}
		x.putImage(x.display, x.window, x.gc, x.image, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
		    static_cast<unsigned>(r.h));
	}
	if (x.xcb != nullptr) {
		x.xcbFlush(x.xcb);
		// Nothing to read came of them: the loop's wait need not look for it.
		NoteDisplayRequestsFlushed(before, x.nextRequest(x.display));
	} else {
		x.flush(x.display);
	}
	return true;
}

#else

struct X11SurfaceParts::Lib { };

std::unique_ptr<X11SurfaceParts> X11SurfaceParts::For(SDL_Window *) { return nullptr; }

X11SurfaceParts::~X11SurfaceParts() = default;

bool X11SurfaceParts::Worth(long) { return false; }

bool X11SurfaceParts::Shares() const { return false; }

bool X11SurfaceParts::SendShared(SDL_Surface *, std::span<const SDL_Rect>) { return false; }

bool X11SurfaceParts::Send(SDL_Surface *, std::span<const SDL_Rect>) { return false; }

bool X11SurfaceParts::SendConverted(
    const SDL_Surface &, const std::uint16_t *, int, Point, std::span<const Rect>, const Rgb565To32 &)
{
	return false;
}

#endif

} // namespace orvel::platform::sdl

// The JPEG decoder object of the picture cache (pictures subsystem).
#include "gfx/Kilpa_jil.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
// The warning codes; after jpeglib.h, which it builds on.
#include <jerror.h>

#include "base/Log.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace orvel {

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back
// to the call that set jump. Only plain C data lives between the two. Outside the unnamed
// namespace because the decoder session, a class of the header, holds one.
struct JilErrorMgr {
	jpeg_error_mgr pub;
	std::jmp_buf jump;
	int code;
	bool endedEarly; // libjpeg warned that the data ends early and filled the rest grey
	char message[JMSG_LENGTH_MAX];
};

namespace {

void JilErrorExit(j_common_ptr cinfo)
{
	auto *err = reinterpret_cast<JilErrorMgr *>(cinfo->err);
	err->code = cinfo->err->msg_code;
	(*cinfo->err->format_message)(cinfo, err->message);
	std::longjmp(err->jump, 1);
}

void JilQuietMessage(j_common_ptr) { }

void JilNoteWarning(j_common_ptr cinfo, int level)
{
	if (level >= 0 || cinfo->err->msg_code != JWRN_JPEG_EOF) return;
	auto *err = reinterpret_cast<JilErrorMgr *>(cinfo->err);
	err->endedEarly = true;
	err->code = cinfo->err->msg_code;
	(*cinfo->err->format_message)(cinfo, err->message);
}

void JilInitError(jpeg_decompress_struct &cinfo, JilErrorMgr &err)
{
	cinfo.err = jpeg_std_error(&err.pub);
	err.pub.error_exit = JilErrorExit;
	err.pub.output_message = JilQuietMessage;
	err.pub.emit_message = JilNoteWarning;
	err.code = 0;
	err.endedEarly = false;
	err.message[0] = '\0';
}

struct JilHeader {
	int width;
	int height;
	int channels;
};

// Creates the decompressor on data and reads its header; may jump to the caller's
// error point.
void JilOpen(jpeg_decompress_struct &cinfo, const std::string &data)
{
	jpeg_create_decompress(&cinfo);
	jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.data()), static_cast<unsigned long>(data.size()));
	jpeg_read_header(&cinfo, TRUE);
}

bool JilReadHeader(const std::string &data, JilHeader &header, JilErrorMgr &err)
{
	jpeg_decompress_struct cinfo;
	JilInitError(cinfo, err);
	if (setjmp(err.jump)) {
		jpeg_destroy_decompress(&cinfo);
		return false;
	}
	JilOpen(cinfo, data);
	header.width = static_cast<int>(cinfo.image_width);
	header.height = static_cast<int>(cinfo.image_height);
	header.channels = cinfo.num_components;
	jpeg_destroy_decompress(&cinfo);
	return true;
}

} // namespace

std::vector<TRect> JpgStripPlan(const TRect &rect)
{
	const std::int64_t area = std::int64_t { rect.Width() } * rect.Height();
	const int halvings = area > 8388608 ? 4 : area > 2097152 ? 2 : 0;
	std::vector<TRect> strips;
	TRect rest = rect;
	for (int i = 0; i < halvings; ++i) {
		TRect strip = rest;
		strip.Bottom = rest.Bottom - rest.Height() / 2;
		rest.Top = strip.Bottom;
		strips.push_back(strip);
	}
	strips.push_back(rest);
	return strips;
}

struct TIJL_JpgToBmp::Session {
	jpeg_decompress_struct cinfo {};
	JilErrorMgr err {};
	bool created = false;
	std::int32_t left = 0, right = 0; // the columns it was opened for
	std::size_t skip = 0; // pixels from the crop's first column to left
	std::int32_t nextRow = 0;
	JSAMPARRAY row = nullptr;

	~Session()
	{
		if (created) jpeg_destroy_decompress(&cinfo);
	}
};

namespace {

// The library hands rows out as blue, green, red and a filler byte: four bytes a pixel
// keep the conversion to RGB565 in whole 32-bit lanes.
constexpr int kJilOutBytes = 4;
constexpr JDIMENSION kJilRowOffset = kJilOutBytes;

// The lanes of one vector width: pixels as 32-bit lanes, the same as bytes, and the
// RGB565 results.
template <int Bytes> struct JilLanes;
template <> struct JilLanes<16> {
	typedef std::uint32_t Px __attribute__((vector_size(16)));
	typedef std::uint8_t Channels __attribute__((vector_size(16)));
	typedef std::uint16_t Out __attribute__((vector_size(8)));
};
template <> struct JilLanes<32> {
	typedef std::uint32_t Px __attribute__((vector_size(32)));
	typedef std::uint8_t Channels __attribute__((vector_size(32)));
	typedef std::uint16_t Out __attribute__((vector_size(16)));
};

// One row of the library's pixels to RGB565, the tint added to every pixel whose
// channels, or-ed together, are 4 or more: whole vectors, then the last pixels one by one.
template <int Bytes, bool Tinted>
[[gnu::always_inline]] inline void JilRowTo565Lanes(
    const std::uint8_t *src, std::uint16_t *out, std::int32_t w, std::uint32_t tint)
{
	using Px = typename JilLanes<Bytes>::Px;
	using Channels = typename JilLanes<Bytes>::Channels;
	using Out = typename JilLanes<Bytes>::Out;
	constexpr int lanes = Bytes / 4;
	// In a little-endian lane blue is the low byte and red the third, as in 0x00RRGGBB.
	const Px tintLanes = Px {} + (tint & 0xFFFFFFu);
	std::int32_t x = 0;
	for (; x + lanes <= w; x += lanes) {
		Px p;
		std::memcpy(&p, src + std::size_t(x) * kJilOutBytes, sizeof p);
		if constexpr (Tinted) {
			// Channels or-ed together 4 or more: some channel has a bit above its lowest two.
			const Px lit = (Px)((p & 0x00FCFCFCu) != 0);
			const Channels before = (Channels)p;
			Channels sum = before + (Channels)(tintLanes & lit);
			sum |= (Channels)(sum < before); // a sum that wrapped stops at 255
			p = (Px)sum;
		}
		const Px packed = ((p >> 8) & 0xF800u) | ((p >> 5) & 0x07E0u) | ((p >> 3) & 0x001Fu);
		const Out o = __builtin_convertvector(packed, Out);
		std::memcpy(out + x, &o, sizeof o);
	}
	for (; x < w; ++x) {
		const std::uint8_t *px = src + std::size_t(x) * kJilOutBytes;
		std::uint8_t b = px[0], g = px[1], r = px[2];
		if (Tinted && (r | g | b) >= 4) AddPictureTint(r, g, b, tint);
		out[x] = Rgb888To565(r, g, b);
	}
}

template <int Bytes>
[[gnu::always_inline]] inline void JilRowTo565Body(
    const std::uint8_t *src, std::uint16_t *out, std::int32_t w, std::uint32_t tint)
{
	if (tint == 0)
		JilRowTo565Lanes<Bytes, false>(src, out, w, tint);
	else
		JilRowTo565Lanes<Bytes, true>(src, out, w, tint);
}

#if defined(__x86_64__) || defined(__i386__)
// The AVX2 builtins' wide vectors stay inside this function.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
__attribute__((target("avx2"))) void JilRowTo565Avx2(
    const std::uint8_t *src, std::uint16_t *out, std::int32_t w, std::uint32_t tint)
{
	JilRowTo565Body<32>(src, out, w, tint);
}
#pragma GCC diagnostic pop
#endif

void JilRowTo565(const std::uint8_t *src, std::uint16_t *out, std::int32_t w, std::uint32_t tint)
{
#if defined(__x86_64__) || defined(__i386__)
	static const bool avx2 = __builtin_cpu_supports("avx2");
	if (avx2) {
		JilRowTo565Avx2(src, out, w, tint);
		return;
	}
#endif
	JilRowTo565Body<16>(src, out, w, tint);
}

} // namespace

TIJL_JpgToBmp::TIJL_JpgToBmp() = default;
TIJL_JpgToBmp::~TIJL_JpgToBmp() = default;

bool TIJL_JpgToBmp::OpenSession(std::int32_t left, std::int32_t w)
{
	session_ = std::make_unique<Session>();
	Session &s = *session_;
	JilInitError(s.cinfo, s.err);
	if (setjmp(s.err.jump)) return false;
	s.created = true;
	JilOpen(s.cinfo, data_);
	s.cinfo.out_color_space = JCS_EXT_BGRX;
	jpeg_start_decompress(&s.cinfo);
	// The crop is widened by one block column on each side: colour samples are smoothed
	// across their neighbours, so the region's edge pixels then equal a whole decode.
	const int margin = s.cinfo.max_h_samp_factor * DCTSIZE;
	const int cropLeft = left > margin ? left - margin : 0;
	const int cropRight = std::min(left + w + margin, static_cast<int>(s.cinfo.output_width));
	JDIMENSION xOffset = static_cast<JDIMENSION>(cropLeft);
	JDIMENSION cropWidth = static_cast<JDIMENSION>(cropRight - cropLeft);
	jpeg_crop_scanline(&s.cinfo, &xOffset, &cropWidth);
	s.skip = static_cast<std::size_t>(left) - xOffset;
	s.left = left;
	s.right = left + w;
	// The library stores a row to an aligned buffer past the cache (non-temporal stores), and
	// each row is read again at once: a row start off the vector alignment keeps it cached.
	s.row = (*s.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&s.cinfo), JPOOL_IMAGE,
	    s.cinfo.output_width * static_cast<JDIMENSION>(s.cinfo.output_components) + kJilRowOffset, 1);
	s.row[0] += kJilRowOffset;
	return true;
}

bool TIJL_JpgToBmp::ReadSession(std::int32_t left, std::int32_t top, std::int32_t h, const RowSink &sink)
{
	Session &s = *session_;
	if (setjmp(s.err.jump)) return false;
	if (top > s.nextRow) jpeg_skip_scanlines(&s.cinfo, static_cast<JDIMENSION>(top - s.nextRow));
	s.nextRow = top;
	const std::size_t from = (s.skip + static_cast<std::size_t>(left - s.left)) * kJilOutBytes;
	for (int r = 0; r < h; ++r) {
		if (jpeg_read_scanlines(&s.cinfo, s.row, 1) != 1) break;
		sink(r, s.row[0] + from);
		++s.nextRow;
	}
	// Grey filler where the file was cut is no picture.
	return !s.err.endedEarly;
}

bool TIJL_JpgToBmp::DecodeRows(const TRect &rect, const PlacedRowSink &sink)
{
	const int left = std::max(rect.Left, 0), top = std::max(rect.Top, 0);
	const int right = std::min(rect.Right, width_), bottom = std::min(rect.Bottom, height_);
	if (right <= left || bottom <= top) return false;
	const int w = right - left, x0 = left - rect.Left, y0 = top - rect.Top;
	const RowSink placed = [&](std::int32_t r, const std::uint8_t *px) { sink(y0 + r, x0, w, px); };
	if (!(GoesOnFor(rect) || OpenSession(left, w)) || !ReadSession(left, top, bottom - top, placed)) {
		// The library's text for its code, as the player is shown it.
		const std::string error = session_->err.message[0] != '\0'
		    ? std::string(session_->err.message) + "(" + std::to_string(session_->err.code) + ")"
		    : ErrorText(session_->err.code);
		platform::ShowMessage(error, {}, platform::MessageKind::Error);
		session_.reset();
		ready_ = false;
		return false;
	}
	if (session_->nextRow >= height_) session_.reset();
	return true;
}

bool TIJL_JpgToBmp::LoadFromFile(std::string_view fileName)
{
	session_.reset(); // it reads the bytes about to be replaced
	ready_ = false;
	fileName_ = std::string(fileName);
	data_ = platform::TryReadGameFile(fileName).value_or(std::string());
	return ReadParameters();
}

bool TIJL_JpgToBmp::LoadFromStream(std::string_view bytes)
{
	session_.reset();
	ready_ = false;
	fileName_.clear();
	data_ = std::string(bytes);
	return ReadParameters();
}

bool TIJL_JpgToBmp::ReadParameters()
{
	JilErrorMgr err;
	JilHeader header {};
	if (data_.empty() || !JilReadHeader(data_, header, err) || header.channels == 4 || header.width <= 0
	    || header.height <= 0 || header.width > JpgMaxSide || header.height > JpgMaxSide)
		return false;
	width_ = header.width;
	height_ = header.height;
	channels_ = header.channels;
	ready_ = true;
	return true;
}

bool TIJL_JpgToBmp::DecodeRectBgr(std::span<std::uint8_t> buffer, const TRect &rect)
{
	if (!ready_ || rect.Width() <= 0 || rect.Height() <= 0) return false;
	const std::size_t rowSize = static_cast<std::size_t>(BgrRowSize(rect.Width()));
	if (buffer.size() < rowSize * static_cast<std::size_t>(rect.Height())) return false;
	std::fill(
	    buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(rowSize * rect.Height()), std::uint8_t { 0 });
	return DecodeRows(rect, [&](std::int32_t y, std::int32_t x0, std::int32_t w, const std::uint8_t *px) {
		std::uint8_t *out = buffer.data() + std::size_t(y) * rowSize + std::size_t(x0) * 3;
		for (std::int32_t x = 0; x < w; ++x, px += kJilOutBytes, out += 3)
			std::memcpy(out, px, 3);
	});
}

bool TIJL_JpgToBmp::GoesOnFor(const TRect &rect) const
{
	const int left = std::max(rect.Left, 0), top = std::max(rect.Top, 0), right = std::min(rect.Right, width_);
	return session_ && top >= session_->nextRow && left >= session_->left && right <= session_->right;
}

bool TIJL_JpgToBmp::DecodeInto16(std::uint16_t *dest, const TRect &rect, std::uint32_t tint)
{
	const std::int32_t w = rect.Width(), h = rect.Height();
	const std::size_t pixels = std::size_t(w) * h;
	// Only a rectangle reaching past the picture has pixels no row fills.
	if (rect.Left < 0 || rect.Top < 0 || rect.Right > width_ || rect.Bottom > height_)
		std::fill(dest, dest + pixels, std::uint16_t { 0 });
	const bool decoded
	    = DecodeRows(rect, [&](std::int32_t y, std::int32_t x0, std::int32_t rowW, const std::uint8_t *px) {
		      JilRowTo565(px, dest + std::size_t(y) * w + x0, rowW, tint);
	      });
	// Nothing of a failed decode is kept: its rows read as black.
	if (!decoded) std::fill(dest, dest + pixels, std::uint16_t { 0 });
	return decoded;
}

bool TIJL_JpgToBmp::DecodeRectTo16(std::span<std::uint16_t> dest, const TRect &rect, std::uint32_t tint)
{
	if (!ready_ || rect.Width() <= 0 || rect.Height() <= 0) return false;
	if (dest.size() < std::size_t(rect.Width()) * rect.Height()) return false;
	return DecodeInto16(dest.data(), rect, tint);
}

bool TIJL_JpgToBmp::DecodeRectRows16(const TRect &rect, std::uint32_t tint, const Row16Sink &sink)
{
	if (!ready_ || rect.Width() <= 0 || rect.Height() <= 0) return false;
	std::vector<std::uint16_t> row(static_cast<std::size_t>(rect.Width()), 0);
	return DecodeRows(rect, [&](std::int32_t y, std::int32_t x0, std::int32_t w, const std::uint8_t *px) {
		JilRowTo565(px, row.data() + x0, w, tint);
		sink(y, row.data());
	});
}

PixelBlock TIJL_JpgToBmp::DecodeRect(const TRect &rect, std::uint32_t tint)
{
	if (!ready_ || rect.Width() <= 0 || rect.Height() <= 0) return {};
	const std::int32_t w = rect.Width();
	PixelBlock pixels = MakePixelBlock(w, rect.Height());
	for (const TRect &strip : JpgStripPlan(rect)) {
		if (strip.Height() <= 0) continue;
		if (!DecodeInto16(pixels.data() + std::size_t(strip.Top - rect.Top) * w, strip, tint)) break;
	}
	return pixels;
}

std::string TIJL_JpgToBmp::ErrorText(int code)
{
	jpeg_error_mgr mgr;
	jpeg_std_error(&mgr);
	std::string text = "unknown error";
	if (code >= 0 && code <= mgr.last_jpeg_message && mgr.jpeg_message_table[code] != nullptr)
		text = mgr.jpeg_message_table[code];
	return text + "(" + std::to_string(code) + ")";
}

} // namespace orvel

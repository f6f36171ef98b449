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
	s.cinfo.out_color_space = JCS_EXT_BGR;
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
	s.row = (*s.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&s.cinfo), JPOOL_IMAGE,
	    s.cinfo.output_width * static_cast<JDIMENSION>(s.cinfo.output_components), 1);
	return true;
}

bool TIJL_JpgToBmp::ReadSession(
    std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h, std::uint8_t *out, std::size_t rowSize)
{
	Session &s = *session_;
	if (setjmp(s.err.jump)) return false;
	if (top > s.nextRow) jpeg_skip_scanlines(&s.cinfo, static_cast<JDIMENSION>(top - s.nextRow));
	s.nextRow = top;
	const std::size_t from = (s.skip + static_cast<std::size_t>(left - s.left)) * 3;
	for (int r = 0; r < h; ++r) {
		if (jpeg_read_scanlines(&s.cinfo, s.row, 1) != 1) break;
		std::memcpy(out + std::size_t(r) * rowSize, s.row[0] + from, std::size_t(w) * 3);
		++s.nextRow;
	}
	// Grey filler where the file was cut is no picture.
	return !s.err.endedEarly;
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
	const int left = std::max(rect.Left, 0), top = std::max(rect.Top, 0);
	const int right = std::min(rect.Right, width_), bottom = std::min(rect.Bottom, height_);
	std::fill(
	    buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(rowSize * rect.Height()), std::uint8_t { 0 });
	if (right <= left || bottom <= top) return false;
	std::uint8_t *out = buffer.data() + std::size_t(top - rect.Top) * rowSize + std::size_t(left - rect.Left) * 3;
	const int w = right - left;
	if (!(GoesOnFor(rect) || OpenSession(left, w)) || !ReadSession(left, top, w, bottom - top, out, rowSize)) {
		base::LogError("JPEG decode failed: " + std::string(session_->err.message) + "("
		    + std::to_string(session_->err.code) + ")");
		session_.reset();
		ready_ = false;
		return false;
	}
	if (session_->nextRow >= height_) session_.reset();
	return true;
}

bool TIJL_JpgToBmp::GoesOnFor(const TRect &rect) const
{
	const int left = std::max(rect.Left, 0), top = std::max(rect.Top, 0), right = std::min(rect.Right, width_);
	return session_ && top >= session_->nextRow && left >= session_->left && right <= session_->right;
}

void TIJL_JpgToBmp::ConvertBgrTo16(const std::uint8_t *bgr, std::int32_t rowSize, std::uint16_t *dest, std::int32_t w,
    std::int32_t h, std::uint32_t tint) const
{
	for (std::int32_t y = 0; y < h; ++y) {
		const std::uint8_t *src = bgr + std::size_t(y) * rowSize;
		std::uint16_t *out = dest + std::size_t(y) * w;
		for (std::int32_t x = 0; x < w; ++x, src += 3) {
			std::uint8_t b = src[0], g = src[1], r = src[2];
			if ((r | g | b) >= 4) AddPictureTint(r, g, b, tint);
			out[x] = Rgb888To565(r, g, b);
		}
	}
}

bool TIJL_JpgToBmp::DecodeRectTo16(
    std::span<std::uint16_t> dest, const TRect &rect, std::uint32_t tint, std::span<std::uint8_t> scratch)
{
	if (!ready_ || rect.Width() <= 0 || rect.Height() <= 0) return false;
	const std::int32_t w = rect.Width(), h = rect.Height();
	if (dest.size() < std::size_t(w) * h) return false;
	const std::size_t need = std::size_t(BgrRowSize(w)) * h;
	std::vector<std::uint8_t> temporary;
	if (scratch.size() < need) {
		temporary.resize(need);
		scratch = temporary;
	}
	if (!DecodeRectBgr(scratch, rect)) return false;
	ConvertBgrTo16(scratch.data(), BgrRowSize(w), dest.data(), w, h, tint);
	return true;
}

PixelBlock TIJL_JpgToBmp::DecodeRect(const TRect &rect, std::uint32_t tint)
{
	if (!ready_ || rect.Width() <= 0 || rect.Height() <= 0) return {};
	const std::int32_t w = rect.Width();
	PixelBlock pixels = MakePixelBlock(w, rect.Height());
	std::vector<std::uint8_t> scratch;
	for (const TRect &strip : JpgStripPlan(rect)) {
		if (strip.Height() <= 0) continue;
		scratch.resize(std::size_t(BgrRowSize(w)) * strip.Height());
		if (!DecodeRectBgr(scratch, strip)) break;
		ConvertBgrTo16(scratch.data(), BgrRowSize(w), pixels.data() + std::size_t(strip.Top - rect.Top) * w, w,
		    strip.Height(), tint);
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

// JPEG writer over libjpeg's compressor with an in-memory destination.
#include "support/FixtureJpeg.h"

#include <cassert>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace orvel::test {

namespace {

// Repacks the pixels into interleaved rows and has libjpeg compress them into memory. A fatal
// libjpeg error reaches the exit callback, which jumps back into JpegFile, where the compressor is
// released and the error becomes an exception.
struct JpegFixtureError {
	// Must stay the first member: libjpeg hands back a pointer to it, which the callback casts to
	// the whole struct.
	jpeg_error_mgr base;
	std::jmp_buf jump;
};

// libjpeg requires that this handler not return to it.
[[noreturn]] void JpegFixtureErrorExit(j_common_ptr info)
{
	std::longjmp(reinterpret_cast<JpegFixtureError *>(info->err)->jump, 1);
}

} // namespace

std::string JpegFile(int width, int height, std::span<const Rgb> pixels, JpegOptions options)
{
	assert(pixels.size() == static_cast<std::size_t>(width) * height);
	const int channels = options.grey ? 1 : 3;
	std::vector<unsigned char> rows(static_cast<std::size_t>(width) * height * channels);
	for (std::size_t i = 0; i < pixels.size(); ++i) {
		if (options.grey) {
			rows[i] = pixels[i].g;
		} else {
			rows[i * 3] = pixels[i].r;
			rows[i * 3 + 1] = pixels[i].g;
			rows[i * 3 + 2] = pixels[i].b;
		}
	}

	jpeg_compress_struct info {};
	JpegFixtureError error {};
	// The error manager is set before jpeg_create_compress because creation itself can report an
	// error.
	info.err = jpeg_std_error(&error.base);
	error.base.error_exit = JpegFixtureErrorExit;
	unsigned char *out = nullptr;
	unsigned long outSize = 0;
	if (setjmp(error.jump) != 0) {
		jpeg_destroy_compress(&info);
		std::free(out);
		throw std::runtime_error("libjpeg could not write the fixture");
	}
	jpeg_create_compress(&info);
	jpeg_mem_dest(&info, &out, &outSize);
	info.image_width = static_cast<JDIMENSION>(width);
	info.image_height = static_cast<JDIMENSION>(height);
	info.input_components = channels;
	info.in_color_space = options.grey ? JCS_GRAYSCALE : JCS_RGB;
	// The defaults depend on the input colour space, so that is set first; the quality comes
	// after, or the defaults would overwrite it.
	jpeg_set_defaults(&info);
	jpeg_set_quality(&info, options.quality, TRUE);
	jpeg_start_compress(&info, TRUE);
	while (info.next_scanline < info.image_height) {
		JSAMPROW row = &rows[static_cast<std::size_t>(info.next_scanline) * width * channels];
		jpeg_write_scanlines(&info, &row, 1);
	}
	jpeg_finish_compress(&info);
	// The buffer and its size are final only after jpeg_finish_compress. Destroying the compressor
	// does not release the buffer, so it is freed separately.
	std::string file(reinterpret_cast<const char *>(out), outSize);
	jpeg_destroy_compress(&info);
	std::free(out);
	return file;
}

std::string LoginPictureFile()
{
	const std::vector<Rgb> grey(16, Rgb { 90, 90, 90 });
	return JpegFile(4, 4, grey);
}

} // namespace orvel::test

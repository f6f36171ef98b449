// Bitmap files: a picture archive's or a folder's bitmap, sized from its first bytes,
// decoded and converted to the cache's pixels, whole and at a size the input picks (the
// cache may hold a smaller copy), and converted straight from the file as the cache does.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "base/ByteReader.h"
#include "gfx/BmpDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const std::uint8_t tint = input.Byte();
	const std::int32_t destWidth = input.Byte() % 80, destHeight = input.Byte() % 80;
	const std::string_view file = input.Rest();
	const auto headSize = orvel::ReadBmpSize(orvel::base::AsBytes(file.substr(0, orvel::BmpHeadBytes)));
	const auto image = orvel::LoadBmpImage(orvel::base::AsBytes(file));
	if (!image) {
		if (orvel::Bmp565Source::Open(orvel::base::AsBytes(file))) __builtin_trap();
		return 0;
	}
	// The cache registers a bitmap read off the main thread with the size of its first
	// bytes: every bitmap that decodes must have that size.
	if (!headSize || headSize->Width != image->Width || headSize->Height != image->Height) __builtin_trap();
	std::vector<std::uint16_t> pixels(std::size_t(destWidth) * destHeight);
	orvel::ConvertBmpTo565(*image, pixels, destWidth, destHeight, tint * 0x010101u, tint & 1);
	// The cache converts straight from the file: the same pixels, refused where the decode is.
	const auto straight = orvel::Bmp565Source::Open(orvel::base::AsBytes(file));
	if (!straight || straight->Width() != image->Width || straight->Height() != image->Height) __builtin_trap();
	std::vector<std::uint16_t> again(pixels.size(), 0x5555);
	straight->ConvertTo(again, destWidth, destHeight, tint * 0x010101u, tint & 1);
	if (again != pixels) __builtin_trap();
	if (std::int64_t { image->Width } * image->Height <= 1 << 20) {
		std::vector<std::uint16_t> whole(std::size_t(image->Width) * image->Height);
		orvel::ConvertBmpTo565(*image, whole, image->Width, image->Height, 0, false);
	}
	return 0;
}

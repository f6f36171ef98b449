// 24-bit bitmap writer for 16-bit pictures (platform layer).
#include "platform/DisplayBmp.h"

#include <fstream>

#include "base/ByteWriter.h"

namespace orvel::platform {

std::string EncodeBmp24(const FrameView &frame)
{
	if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0 || frame.pitchBytes < frame.width * 2
	    || frame.pitchBytes % 2 != 0)
		return {};
	const std::uint32_t rowBytes = (static_cast<std::uint32_t>(frame.width) * 3 + 3) & ~3u;
	const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(frame.height);
	constexpr std::uint32_t headerBytes = 14 + 40;

	base::ByteWriter out;
	out.U8('B').U8('M').U32(headerBytes + imageBytes).U16(0).U16(0).U32(headerBytes);
	out.U32(40).I32(frame.width).I32(frame.height).U16(1).U16(24).U32(0).U32(imageBytes);
	out.I32(2835).I32(2835).U32(0).U32(0); // 72 dpi, no palette

	const std::size_t pitchPixels = static_cast<std::size_t>(frame.pitchBytes) / 2;
	std::string row(rowBytes, '\0');
	std::string image;
	image.reserve(imageBytes);
	for (int y = frame.height - 1; y >= 0; --y) {
		const std::uint16_t *src = frame.pixels + static_cast<std::size_t>(y) * pitchPixels;
		// Through a plain pointer: the road runs save a screenful at every dump, and the
		// unoptimised builds pay a call for each indexed write.
		char *d = row.data();
		for (int x = 0; x < frame.width; ++x, d += 3) {
			const Rgb888 c = ExpandRgb565(src[x]);
			d[0] = static_cast<char>(c.b);
			d[1] = static_cast<char>(c.g);
			d[2] = static_cast<char>(c.r);
		}
		image += row;
	}
	out.Bytes(image);
	return out.Take();
}

bool WriteBmpFile(const std::filesystem::path &path, const FrameView &frame)
{
	const std::string bytes = EncodeBmp24(frame);
	if (bytes.empty())
		return false;
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	if (!file)
		return false;
	file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
	return static_cast<bool>(file);
}

} // namespace orvel::platform

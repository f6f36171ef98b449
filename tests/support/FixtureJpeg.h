// Writes JPEG files for tests through libjpeg: colour (3 channels) or grey (1 channel).
#pragma once

#include <span>
#include <string>

#include "support/FixtureBmp.h"

namespace orvel::test {

struct JpegOptions {
	int quality = 95;
	bool grey = false; // one channel, from the green component of each pixel
};

// Pixels top row first; throws std::runtime_error when libjpeg refuses.
std::string JpegFile(int width, int height, std::span<const Rgb> pixels, JpegOptions options = {});

// A small grey picture for the login background's file "pic/LogPic1.jpg", which the main
// window's creation reads.
std::string LoginPictureFile();

} // namespace orvel::test

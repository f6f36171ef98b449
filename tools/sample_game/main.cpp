// Makes the sample game folder the client can start on.
//   make_sample_game FOLDER [--address HOST] [--unifont PATH] [--caption-font PATH] [--variant NAME]
// Variants: "bad-motion-record" adds a skill motion record whose count runs past its body;
// "no-motion-file" leaves the skill motion file out.
#include <cstdio>
#include <string_view>

#include "SampleGame.h"

int main(int argc, char **argv)
{
	if (argc < 2) {
		std::fprintf(stderr, "usage: make_sample_game FOLDER [--address HOST] [--unifont PATH] [--caption-font PATH] [--variant NAME]\n");
		return 2;
	}
	orvel::sample::SampleGameOptions options;
	for (int i = 2; i < argc; ++i) {
		std::string_view arg = argv[i];
		if (arg == "--address" && i + 1 < argc) {
			options.serverAddress = argv[++i];
		} else if (arg == "--unifont" && i + 1 < argc) {
			options.unifontHex = argv[++i];
		} else if (arg == "--caption-font" && i + 1 < argc) {
			options.captionFont = argv[++i];
		} else if (arg == "--variant" && i + 1 < argc) {
			options.variant = argv[++i];
		} else {
			std::fprintf(stderr, "make_sample_game: unknown argument %s\n", argv[i]);
			return 2;
		}
	}
	std::string error;
	if (!orvel::sample::MakeSampleGame(argv[1], options, error)) {
		std::fprintf(stderr, "make_sample_game: %s\n", error.c_str());
		return 1;
	}
	return 0;
}

// The stall-name file as the pet and utensil stalls save their titles: a title allowed is
// stored in its own line of a file of three lines; a missing or malformed file becomes the
// three default lines, a refused title included, and the title is then not stored.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace orvel::test {

// `save` types the title and saves it for player 77; `line` is the stall's line, 1..3.
inline void ExpectStallTitleSaves(const TempDir &dir, int line, const std::function<void(std::string_view)> &save)
{
	const std::string file = "User/VN77VenderName.txt";
	const std::string defaults = "Private Shop\r\nPrivate Shop\r\nPrivate Shop\r\n";
	const std::string kept = "Mine\r\nPets\r\nHome\r\n";
	std::array<std::string, 3> lines { "Mine", "Pets", "Home" };
	lines[static_cast<std::size_t>(line - 1)] = "Herbs";
	const std::string stored = lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n";
	struct Case {
		const char *name;
		std::optional<std::string> before;
		const char *title;
		std::string after;
	};
	const Case cases[] {
		{ "three lines, allowed", kept, "Herbs", stored },
		{ "three lines, refused", kept, "bad", kept },
		{ "two lines, refused", std::string("Mine\r\nPets\r\n"), "bad", defaults },
		{ "missing, refused", std::nullopt, "bad", defaults },
		{ "four lines, allowed", std::string("a\r\nb\r\nc\r\nd\r\n"), "Herbs", defaults },
	};
	for (const Case &c : cases) {
		std::filesystem::remove(dir.Path() / file);
		if (c.before) dir.Write(file, *c.before);
		LogCapture log; // a malformed file's damage line
		save(c.title);
		EXPECT_EQ(dir.Read(file), c.after) << c.name;
	}
}

} // namespace orvel::test

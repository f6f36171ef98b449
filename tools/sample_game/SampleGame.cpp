// Sample folder writing, the step runner and the settings and font steps.
#include "SampleGame.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "SampleFonts.h"
#include "support/FixtureBmp.h"
#include "support/FixtureSettings.h"

namespace orvel::sample {

namespace {

// Fills the sample folder by running the SampleSteps in table order on one SampleFolder, and holds
// the picture writer and the settings, server list and font steps. The folder keeps a record for
// each written name: a hash of the bytes, the step, and whether the file was read since. Write
// uses it to note a file replaced with other contents unread, and MakeSampleGame fails at the end
// if there are such notes. A step that changes an earlier file must therefore Read it first.
std::filesystem::path SamplePath(const std::filesystem::path &root, std::string_view name)
{
	std::string relative(name);
	// Where only the slash separates folders, a backslash would become part of the file name.
	for (char &c : relative)
		if (c == '\\')
			c = '/';
	return root / relative;
}

// The key the client finds a file by: separators and ASCII letters folded.
std::string FoldedName(std::string_view name)
{
	// Only a key for the records: "sound\SEB0066.WAV" and "sound/seb0066.wav" share one, while the
	// path on disk keeps the case it was given.
	std::string key(name);
	for (char &c : key) {
		if (c == '/') c = '\\';
		if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
	}
	return key;
}

} // namespace

// Needs an existing file. The record is left alone, so its hash still stands for the bytes last
// passed to Write.
bool SampleFolder::Extend(std::string_view name, std::uintmax_t size)
{
	const std::filesystem::path path = SamplePath(root_, name);
	std::error_code ec;
	std::filesystem::resize_file(path, size, ec);
	if (ec) {
		error_ = "cannot lengthen " + path.string() + ": " + ec.message();
		return false;
	}
	return true;
}

std::string SampleFolder::Read(std::string_view name) const
{
	// Marks the record as read, which allows the next Write to change the contents.
	if (auto it = written_.find(FoldedName(name)); it != written_.end()) it->second.readSince = true;
	std::ifstream in(SamplePath(root_, name), std::ios::binary);
	// A file that can't be opened gives an empty string and sets no error, so callers must check
	// what they get.
	return { std::istreambuf_iterator<char>(in), {} };
}

bool SampleFolder::Write(std::string_view name, std::string_view bytes)
{
	const std::filesystem::path path = SamplePath(root_, name);
	std::error_code ec;
	// A failure here isn't tested on its own: the open below then fails too and is reported from
	// the stream.
	std::filesystem::create_directories(path.parent_path(), ec);
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
	if (!out) {
		error_ = "cannot write " + path.string();
		return false;
	}
	const std::size_t hash = std::hash<std::string_view> {}(bytes);
	auto [it, first] = written_.try_emplace(FoldedName(name), Written { hash, false, step_ });
	if (!first) {
		// Writing the same bytes again is no conflict. Other bytes over an unread file are noted
		// with both steps, yet the write still succeeds, so one run can gather every conflict.
		if (!it->second.readSince && it->second.hash != hash)
			overwritten_.push_back(std::string(name) + " (" + it->second.step + ", then " + step_ + ")");
		// Clearing the read mark means that each later change needs a Read of its own.
		it->second = { hash, false, step_ };
	}
	return true;
}

bool WriteSolidSkinPictures(SampleFolder &folder, std::span<const SolidSkinPicture> pictures)
{
	for (const SolidSkinPicture &pic : pictures) {
		const std::string name = "menu\\skins\\default\\" + pic.name + ".bmp";
		std::vector<test::Rgb> pixels = test::SolidPixels(pic.width, pic.height, pic.colour);
		// Columns from drawnWidth on turn pure green: with a width of 100 and a drawnWidth of 60,
		// these are 60..99. Zero leaves the picture whole.
		if (pic.drawnWidth > 0)
			for (int y = 0; y < pic.height; ++y)
				for (int x = pic.drawnWidth; x < pic.width; ++x)
					pixels[static_cast<std::size_t>(y) * pic.width + x] = test::Rgb { 0, 255, 0 };
		if (!folder.Write(name, test::BmpFile24(pic.width, pic.height, pixels))) return false;
	}
	return true;
}

bool WriteLaunchSettings(SampleFolder &folder, const SampleGameOptions &options)
{
	// A window rather than full screen, traditional texts, full memory (short in its variant).
	const char *memory = options.variant == "short-memory" ? "ShortMemory" : "FullMemory";
	return folder.Write("Sinfo.txt", test::SinfoFile({ true, false, memory }));
}

bool WriteServerList(SampleFolder &folder, const SampleGameOptions &options)
{
	const test::ServerIniGroup groups[] = {
		{ 1, "Local", 'G', 1, { { "Sample server", options.serverAddress } } },
		// The interserver's group: its one address is where the moves between servers go.
		{ 95, "Interserver", 0, 95, { { "Interserver", options.interserverAddress } } },
	};
	return folder.Write("SERVER.INI", test::ServerIniFile(groups));
}

bool WriteFonts(SampleFolder &folder, const SampleGameOptions &options)
{
	std::ifstream in(options.unifontHex, std::ios::binary);
	if (!in) {
		folder.Fail("cannot read " + options.unifontHex.string() + " (Debian package unifont)");
		return false;
	}
	std::stringstream text;
	text << in.rdbuf();
	// Parsed once and shared by all the font files.
	const GlyphMap glyphs = ParseUnifontHex(text.str());
	const Big5Mapper big5 = SystemBig5Mapper();
	for (const FontFileSpec &spec : SampleFontFiles)
		if (!folder.Write(std::string("Font\\") + spec.name, BuildFontFile(spec, glyphs, big5)))
			return false;
	return true;
}

bool MakeSampleGame(const std::filesystem::path &root, const SampleGameOptions &options, std::string &error)
{
	// One folder serves the whole run, so that conflicts between different steps are seen.
	SampleFolder folder(root);
	for (const SampleStep &step : SampleSteps) {
		folder.BeginStep(step.name);
		if (!step.run(folder, options)) {
			error = std::string(step.name) + ": " + folder.Error();
			return false;
		}
	}
	// Checked only after the last step, to report all the conflicts together; the files stay on
	// disk even when this fails.
	if (!folder.Overwritten().empty()) {
		std::string names;
		for (const std::string &name : folder.Overwritten())
			names += (names.empty() ? "" : "; ") + name;
		error = "files written again with other contents, over what an earlier write left: " + names;
		return false;
	}
	return true;
}

} // namespace orvel::sample

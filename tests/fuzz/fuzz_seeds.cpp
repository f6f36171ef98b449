// Writes the seeds of every fuzz target with the fixture writers: small well-formed
// files of each family, in the input layout each target reads (FuzzSupport.h).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzWorld.h"
#include "RouteSeeds.h"
#include "SampleTables.h"
#include "data/TFightSceInfo.h"
#include "features/party/ForageFile.h"
#include "features/skills/SkillMemoryFile.h"
#include "sound/OggClip.h"
#include "sound/Tembra_Ogg.h"
#include "support/FixtureArchive.h"
#include "support/FixtureBmp.h"
#include "support/FixtureEveFile.h"
#include "support/FixtureFont.h"
#include "support/FixtureJpeg.h"
#include "support/FixturePixelRuns.h"
#include "support/FixtureSkillLines.h"
#include "support/FixtureSkillMotion.h"
#include "support/FixtureSettings.h"
#include "support/FixtureSound.h"
#include "support/FixtureSprite.h"
#include "support/FixtureStyFile.h"
#include "support/FixtureTables.h"
#include "ui/AniFixture.h"

namespace orvel::fuzz {
namespace {

// Gives every seed a place under the folder that main takes from its one argument, set before the
// first seed function runs because Seed joins each path to it. Each seed function builds its bytes
// in memory with the fixture writers, puts in front the selector and length bytes that its target
// reads first, and hands the result to Seed, which writes Root/target/name. World bodies take a
// longer way through SeedWorldBodies, which may cut them into several inputs. The seed functions
// share no state but this path, so their order in main is free.
std::filesystem::path Root;

// Truncation lets a new run replace the seeds of the last one, but also lets a second seed of the
// same target and name replace the first, so names must differ within a target. Nothing is
// deleted: a renamed seed leaves its old file behind.
void Seed(std::string_view target, std::string_view name, std::string_view bytes)
{
	const std::filesystem::path folder = Root / target;
	// An ofstream does not create folders, so the target's folder has to exist before the file is
	// opened; a folder that is already there is left as it is.
	std::filesystem::create_directories(folder);
	std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
	out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Pixels run row by row, width * height of them, as the picture writers are given them. The casts
// wrap past 255: at x = 29 the first channel is 261, stored as 5, so wide pictures repeat in
// bands.
std::vector<test::Rgb> Gradient(int width, int height)
{
	std::vector<test::Rgb> pixels;
	for (int y = 0; y < height; ++y) {
		for (int x = 0; x < width; ++x)
			pixels.push_back({ static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 13),
			    static_cast<std::uint8_t>((x + y) * 5) });
	}
	return pixels;
}

// The 24 indices cycle 0, 1, 2, and as a row of 6 is a multiple of 3, each row starts at 0 again
// and the picture is vertical stripes. No index reaches 3, which keeps them inside the
// three-colour palette.
std::string SmallBmp8()
{
	const std::vector<test::Rgb> palette { { 0, 0, 0 }, { 255, 0, 0 }, { 0, 255, 0 } };
	std::vector<std::uint8_t> indices(6 * 4);
	for (std::size_t i = 0; i < indices.size(); ++i)
		indices[i] = static_cast<std::uint8_t>(i % 3);
	return test::BmpFile8(6, 4, palette, indices, { .coloursUsed = 3 });
}

void PictureSeeds()
{
	// The three bytes come before the picture in each fuzz_bmp seed; a change to what that target
	// reads first has to be made here for all of them.
	const std::string prefix = SeedByte(3) + SeedByte(5) + SeedByte(4);
	Seed("fuzz_bmp", "8bit", prefix + SmallBmp8());
	const std::vector<std::uint16_t> pixels16(5 * 3, 0xF81F);
	Seed("fuzz_bmp", "16bit", prefix + test::BmpFile16(5, 3, pixels16, { .topDown = true }));
	Seed("fuzz_bmp", "24bit", prefix + test::BmpFile24(7, 5, Gradient(7, 5)));

	const std::string jpegPrefix = SeedByte(9) + SeedByte(1);
	Seed("fuzz_jpeg", "colour", jpegPrefix + test::JpegFile(40, 24, Gradient(40, 24), { .quality = 50 }));
	Seed("fuzz_jpeg", "grey", jpegPrefix + test::JpegFile(16, 8, Gradient(16, 8), { .quality = 50, .grey = true }));
	// Neither 300 nor 9 is a multiple of 8, so the last blocks of each row and column are only
	// partly covered by the picture, unlike the 40 x 24 and 16 x 8 seeds.
	Seed("fuzz_jpeg", "wide", jpegPrefix + test::JpegFile(300, 9, Gradient(300, 9), { .quality = 20 }));

	const std::string jpeg = test::JpegFile(12, 10, Gradient(12, 10), { .quality = 40 });
	const std::string bmp = test::BmpFile24(3, 2, Gradient(3, 2));
	// Choices as fuzz_archive orders its names: .BMg, .JMg, .TMg, .BMeg, .ini, .TMeg.
	Seed("fuzz_archive", "bmp32",
	    SeedByte(0) + test::FixtureArchive(1).Add("a.bmp", bmp).Add("b.bmp", SmallBmp8()).Build());
	Seed("fuzz_archive", "jpg32", SeedByte(1) + test::FixtureArchive(1).Add("a.jpg", jpeg).Build());
	Seed("fuzz_archive", "bmp36",
	    SeedByte(3) + test::FixtureArchive(2).Add("c.bmp", bmp).AddLying("d.bmp", 9, 400).Build());
	Seed("fuzz_archive", "jpg36", SeedByte(4) + test::FixtureArchive(2).Add("e.jpg", jpeg).Build());

	test::FixturePixelRuns runs(32, 48);
	runs.AddUniform(0, 0, 3);
	runs.AddUniform(1, 2, 9);
	// The two numbers in front are four times the size given to the runs above, 128 and 192 for 32
	// x 48, and have to follow it if it changes.
	Seed("fuzz_pixelruns", "two-rows", SeedU16(32 * 4) + SeedU16(48 * 4) + runs.Bytes());
}

void FontSeeds()
{
	std::string fonts;
	// The order counts: the six fonts go in as six parts one after another, the half-width font of
	// each size before the full-width one, ahead of the text.
	for (const auto &[size, full] : { std::pair { 12, false }, std::pair { 12, true }, std::pair { 16, false },
	         std::pair { 16, true }, std::pair { 24, false }, std::pair { 24, true } }) {
		test::FixtureFont font(size, full);
		if (full) {
			// Rows are drawn for just the characters that the two texts below use: these two byte
			// pairs in the full fonts, A and b in the half ones. A new character in a text needs
			// its glyph set here to have a drawn shape.
			font.SetGlyphRows(test::FixtureFont::PairIndex(0xA1, 0x40), { "#..#", ".##.", "#..#" });
			font.SetGlyphRows(test::FixtureFont::PairIndex(0xA1, 0x42), { "####", "f.8." });
		} else {
			font.SetGlyphRows(test::FixtureFont::HalfIndex('A'), { ".#.", "#.#", "###", "#.#" });
			font.SetGlyphRows(test::FixtureFont::HalfIndex('b'), { "#..", "##.", "#.#", "##." });
		}
		fonts += SeedPart(font.Bytes());
	}
	// Seven single bytes and one 16-bit number follow the text. The styled seed spells out its own
	// values in the same layout, so a field added here must be added there too.
	const std::string tail = SeedByte(4) + SeedByte(6) + SeedByte(120) + SeedByte(16) + SeedByte(0) + SeedByte(0)
	    + SeedByte(2) + SeedU16(0x1234);
	// The space after \x42 also ends the escape: A is a hex digit and would otherwise be taken
	// into it.
	Seed("fuzz_font", "plain", fonts + SeedPart("Ab bA\xA1\x40\xA1\x42 A") + tail);
	Seed("fuzz_font", "styled",
	    fonts + SeedPart("\xA1\x40\xA1\x42\xA1\x40 AbAb AbAb") + SeedByte(200) + SeedByte(2) + SeedByte(40)
	        + SeedByte(14) + SeedByte(3) + SeedByte(1) + SeedByte(9) + SeedU16(7));
}

void SoundSeeds()
{
	// The rate and channel count given here are repeated by hand in each writer call below, 11025
	// and 1 for tone, 22050 and 2 for stereo, and must stay in step.
	const std::vector<std::int16_t> tone = test::SineSamples(440, 11025, 300, 1);
	const std::vector<std::int16_t> stereo = test::SineSamples(300, 22050, 200, 2);
	const std::string wavePrefix = SeedU16(40) + SeedByte(10);
	Seed("fuzz_wave", "pcm", wavePrefix + test::PcmWaveFile(1, 11025, tone));
	// Both chunk bodies have an odd length, 7 and 1 bytes, the case in which RIFF calls for a pad
	// byte.
	const std::vector<test::WaveChunk> extra { { "LIST", "INFOabc" }, { "junk", "x", -1, false } };
	Seed("fuzz_wave", "pcm-chunks", wavePrefix + test::PcmWaveFile(2, 22050, stereo, extra));
	Seed("fuzz_wave", "msadpcm", wavePrefix + test::CompressedWaveFile(test::EncodeMsAdpcm(tone, 1, 11025)));
	Seed("fuzz_wave", "imaadpcm", wavePrefix + test::CompressedWaveFile(test::EncodeImaAdpcm(stereo, 2, 22050), false));

	Seed("fuzz_mp3", "silence", SeedU16(500) + test::SilentMp3(6));

	const std::string ogg = test::EncodeOggVorbis(tone, 1, 11025);
	// The second member is the same clip cut after 90 bytes, so the pack's own layout is whole
	// while one clip in it ends early.
	const std::vector<test::PackMember> members { { "hello.ogg", ogg }, { "short.ogg", ogg.substr(0, 90) } };
	Seed("fuzz_voice", "pack",
	    SeedByte(static_cast<std::uint8_t>(VoicePack::Voice)) + SeedU16(50) + test::PackFile(members));
	Seed("fuzz_voice", "bare-clip", SeedByte(0) + SeedU16(10) + ogg);
}

void CursorSeeds()
{
	const std::string red = uitest::CurFile32(4, 4, 1, 2, std::vector<std::uint32_t>(16, 0xFFFF0000));
	// The pixel list must hold width * height values, here 6. Their top bytes take 0x80, 0, 0xFF
	// and 0x10, where the first cursor has 0xFF throughout.
	const std::string half = uitest::CurFile32(3, 2, 0, 0, { 0x80FFFFFF, 0, 0xFF00FF00, 0xFF0000FF, 0x10101010, 0 });
	Seed("fuzz_cursor", "image", SeedByte(3) + SeedByte(5) + SeedU16(100) + red);
	uitest::AniSpec spec;
	spec.frames = { red, half };
	spec.rates = { 6, 12 };
	Seed("fuzz_cursor", "animated", SeedByte(250) + SeedByte(2) + SeedU16(30) + uitest::AniFile(spec));
	// The spec is reused, so its two frames carry over while the rates are dropped. The sequence
	// plays 1, 0, 1: three steps over two frames, which is why steps is set to the length of the
	// sequence and each entry stays below 2.
	spec.rates.clear();
	spec.sequence = { 1, 0, 1 };
	spec.steps = 3;
	spec.flags = 3;
	Seed("fuzz_cursor", "sequence", SeedByte(1) + SeedByte(1) + SeedU16(7) + uitest::AniFile(spec));
}

// The first byte is a table's position in SampleTableFiles, and the position one past the last
// sample stands for the event texts. The cast to one byte bounds the list at 255 samples.
void TableSeeds()
{
	const std::vector<SampleTableFile> samples = SampleTableFiles();
	for (std::size_t i = 0; i < samples.size(); ++i) {
		std::string name = samples[i].name;
		for (char &c : name) {
			// Turns a game path such as Data\Chip.dat into the single file name Data_Chip_dat,
			// since a backslash would split the path on Windows.
			if (c == '\\' || c == '.') c = '_';
		}
		Seed("fuzz_tables", name, SeedByte(static_cast<std::uint8_t>(i)) + SeedU16(1001) + samples[i].bytes);
	}
	// The chip table is looked up by name so that its selector follows any reordering of the
	// samples. The 16-bit number in the seed is 5, the same as SceneNo, so the lookup asks for a
	// scene that the file holds.
	for (std::size_t i = 0; i < samples.size(); ++i) {
		if (samples[i].name != "Data\\Chip.dat") continue;
		rFightSceInfo chip;
		chip.SceneNo = 5;
		chip.GroundMode = 2;
		chip.Cells.resize(3);
		chip.Cells[1].X = 1;
		chip.Objects.resize(2);
		Seed("fuzz_tables", "chips",
		    SeedByte(static_cast<std::uint8_t>(i)) + SeedU16(5) + test::ChipFileBytes({ chip }));
	}
	// Both records share the number 7, which is also the number in front of the seed, so one
	// lookup has two texts to find.
	const std::vector<rEventTextRec> events { { 7, 1, "Doors open" }, { 7, 2, "Doors close" } };
	Seed("fuzz_tables", "event-texts",
	    SeedByte(static_cast<std::uint8_t>(samples.size())) + SeedU16(7) + test::EventTextBytes(events));
}

void TextSeeds()
{
	test::ServerIniGroup group;
	group.number = 1;
	group.name = "East";
	group.colour = 'G';
	group.code = 12;
	group.servers = { { "One", "127.0.0.1" }, { "Two", "game.example" } };
	const std::vector<test::ServerIniGroup> groups { group };
	// fuzz_settings takes this part before the text for each choice, though only choice 0 uses it;
	// a seed without it would lose the start of its text.
	const std::string arg = SeedPart("2");
	Seed("fuzz_settings", "sinfo", SeedByte(0) + arg + test::SinfoFile({ .window = false, .memory = "HalfMemory" }));
	Seed("fuzz_settings", "login-set", SeedByte(1) + arg + test::AmbrelLoginSetFile("1"));
	const std::vector<std::string> music { "title", "1,town.mp3", "2,field.mp3" };
	Seed("fuzz_settings", "music", SeedByte(2) + arg + test::TextLines(music));
	Seed("fuzz_settings", "server-ini", SeedByte(3) + arg + test::ServerIniFile(groups));
	Seed("fuzz_settings", "word-lists",
	    SeedByte(4) + arg
	        + "; "
	          "words\r\n[Reserved]\r\nGM\r\n[Banned]\r\nbad\r\n[BannedExempt]\r\n\xA4\x6B\r\n[Harmless]\r\nbadge\r\n");

	// The number in front is a character that the text also contains: A4 40 here, B0 A1 in the
	// next seed, and U+4E00 in the UTF-8 one, where it is written E4 B8 80. The last character of
	// that text lies above U+FFFF.
	Seed("fuzz_text", "big5", SeedU16(0xA440) + "Abc \xA4\x40\xA4\x41\xA5\x5A\xF9\xFE\xC6\xA1 x");
	Seed("fuzz_text", "gb", SeedU16(0xB0A1) + "\xB0\xA1\xC4\xE3\xBA\xC3 ok");
	Seed("fuzz_text", "utf8", SeedU16(0x4E00) + "\xE4\xB8\x80\xE4\xBA\x8C plain \xF0\x9F\x98\x80");
	Seed("fuzz_text", "html",
	    SeedU16(1)
	        + "<html><head><title>T</title><style>p{}</style></head><body><p>One &amp; two&#65;&nbsp;</p>"
	          "<br/><script>x</script>\xA4\x40</body></html>");

	Seed("fuzz_markup", "marks", SeedPart("Ann") + SeedPart("Lions") + "#Rbig/#R #bb/#b #N/#N #G/#G one#E/#Etwo");
	// The second part is empty on purpose but must still be written, or the marked text would be
	// read in its place.
	Seed("fuzz_markup", "sound", SeedPart("Bo") + SeedPart("") + "#SSEB0011hey/#S #B#Rx/#R/#B! #F1:)/#F1");

	// Zeros before and between the items give the reader empty places, and 65535 is the largest
	// 16-bit value.
	Seed("fuzz_forage", "items", EncodeForageFile({ 0, 30101, 0, 65535 }));

	Seed("fuzz_forum", "topics",
	    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
	    "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><GetOrvelForumTopicResponse "
	    "xmlns=\"http://www.orvel-online.example/ws/\"><GetOrvelForumTopicResult><string>a</string><string>b</string>"
	    "</GetOrvelForumTopicResult></GetOrvelForumTopicResponse></soap:Body></soap:Envelope>");
}

void SpriteSeeds()
{
	// Byte 0: bit 0 keeps frame blocks in slots; then the index as a part, the archive rest.
	test::FixtureSpriteSet set;
	// Action 0 stays empty, and action 1 fills strips 0 and 2 with a gap at 1, so the index has to
	// describe missing actions and strips as well as filled ones.
	set.Actions.resize(3);
	set.Actions[1].Palette.Set(1, 200, 40, 40).Set(2, 0, 255, 0).Set(3, 0, 0, 0);
	set.Actions[1].Strips[0].push_back(test::FixtureFrame::Solid(5, 3, 1));
	set.Actions[1].Strips[2].push_back(test::FixtureFrame::Solid(8, 4, 3));
	test::FixtureFrame blank = test::FixtureFrame::Solid(4, 4, 2);
	// The frame keeps its 4 x 4 size but is marked as having no picture.
	blank.HasPicture = 0;
	set.Actions[2].Strips[12].push_back(blank);
	Seed("fuzz_sprites", "whole", SeedByte(0) + SeedPart(test::JxaFileBytes(set)) + test::JmaFileBytes(set));
	// 5 has bit 0 set, so this is the same set read with slots. Index and archive come from one
	// set in both seeds, because the one describes the other.
	Seed("fuzz_sprites", "slots", SeedByte(5) + SeedPart(test::JxaFileBytes(set)) + test::JmaFileBytes(set));
}

void ReceiveSeeds()
{
	// Byte 0 even: one body of the kind in byte 1.
	Seed("fuzz_receive", "server-info", std::string("\x00\x01\x09\x00\x10\x27\x01Home", 11));
	// The explicit length is needed in these seeds: a string built from the literal alone would
	// stop at the first zero byte and be empty here.
	Seed("fuzz_receive", "keep-alive", std::string("\x00\xC9", 2));
	Seed("fuzz_receive", "notice", std::string("\x00\x00\x03\x05Bye now", 10));
	Seed("fuzz_receive", "server-move", std::string("\x00\x2E\x01\x00\x02Go", 7));
}

// The battle target's fixture is the battle-enter scenario's duel: only its bodies and the
// battle road runs' (battle-...) stay in a battle; another scenario's may end the duel.
bool BattleRun(std::string_view name) { return name.rfind("battle-", 0) == 0; }

// Seeds the world target (and the battle's when `battle`) with the bodies in order: NAME
// when one input holds them, else NAME-0, NAME-1 and on.
void SeedWorldBodies(const std::string &name, const std::vector<std::string> &bodies, bool battle)
{
	const std::vector<std::string> inputs = WorldInputs(bodies);
	for (std::size_t n = 0; n < inputs.size(); ++n) {
		// When a scenario grows from one input to two, its seed NAME becomes NAME-0 and NAME-1,
		// and the old NAME file stays in a folder that is reused.
		const std::string partName = inputs.size() == 1 ? name : name + "-" + std::to_string(n);
		Seed("fuzz_world", partName, inputs[n]);
		if (battle) Seed("fuzz_world_battle", partName, inputs[n]);
	}
}

// The in-world targets start from what the sample server sends: each scenario's bodies
// in the order its rules hold them.
// Then a few bodies of every kind and sub-code the client routes, the scenarios' own
// among them; the battle's pairs go to the battle target too.
void WorldSeeds()
{
	// Collects the bodies of all scenarios in order; RouteSeeds takes them, so it can run only
	// after the loop is done.
	std::vector<std::string> sent;
	for (const ScenarioBodies &scenario : SampleScenarioBodies()) {
		sent.insert(sent.end(), scenario.bodies.begin(), scenario.bodies.end());
		SeedWorldBodies(scenario.scenario, scenario.bodies, scenario.scenario == "battle-enter");
	}
	for (const RouteSeed &seed : RouteSeeds(sent))
		SeedWorldBodies(seed.name, seed.bodies, seed.battle);
}

// A body of a road run's sent.txt line ("kind/sub length hex"); nothing for a line of the
// interserver ("@127.0.0.2 ...") or one that does not parse.
std::optional<std::string> SentBody(std::string_view line)
{
	if (line.empty() || line.front() == '@') return std::nullopt;
	// Cutting at the last space skips the kind and the length, and the length is not compared with
	// the digits. A line "1/2 3 0A0B0C" gives the three bytes 0A, 0B and 0C.
	const std::size_t hexAt = line.rfind(' ');
	if (hexAt == std::string_view::npos) return std::nullopt;
	const std::string_view hex = line.substr(hexAt + 1);
	// Two digits make a byte, so an odd count drops the line. The file is read as binary, so a
	// carriage return left at the end of a line would count as a digit here: lines must end in a
	// bare line feed.
	if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
	std::string body;
	for (std::size_t i = 0; i < hex.size(); i += 2) {
		unsigned value = 0;
		if (std::sscanf(std::string(hex.substr(i, 2)).c_str(), "%2x", &value) != 1) return std::nullopt;
		body.push_back(static_cast<char>(value));
	}
	return body;
}

// What the sample server sent in each road case's last run (FUZZ_ROAD_RUNS, the road
// tests' folder of the test build), cut into inputs of the bodies an input holds: the
// answers the scenarios' responders build as the client asks reach kinds and sub-codes
// the fixed answers never do.
void RoadSeeds()
{
	const char *runs = std::getenv("FUZZ_ROAD_RUNS");
	std::error_code error;
	// Road seeds are optional: with the variable unset or not naming a folder, the program goes on
	// without them and still ends with success. The error_code overload keeps a bad path from
	// throwing.
	if (runs == nullptr || !std::filesystem::is_directory(runs, error)) return;
	for (const auto &entry : std::filesystem::directory_iterator(runs, error)) {
		std::ifstream in(entry.path() / "sent.txt", std::ios::binary);
		// A run folder without a sent.txt, or a stray file beside the folders, is passed over.
		if (!in) continue;
		std::vector<std::string> bodies;
		for (std::string line; std::getline(in, line);)
			if (std::optional<std::string> body = SentBody(line)) bodies.push_back(std::move(*body));
		const std::string run = entry.path().filename().string();
		// BattleRun gets the bare folder name; with "road-" in front, the test for "battle-" at
		// the start would never match.
		SeedWorldBodies("road-" + run, bodies, BattleRun(run));
	}
}

void SkillMotionSeeds()
{
	const std::vector<test::MotionFileEntry> entries = test::SampleMotionEntries();
	Seed("fuzz_skillmotion", "sample", SeedU16(2) + test::SkillMotionFileBytes(entries));
	Seed("fuzz_skillmotion", "one", SeedU16(1) + test::SkillMotionFileBytes({ entries[0] }));
}

void SkillMemorySeeds()
{
	SkillMemoryTable table {};
	// The zero between the two skills leaves a gap inside the record, and using records 0 and 9
	// leaves empty records between them.
	table[0] = { 12009, { 21001, 0, 21002, 0, 0 } };
	table[9] = { 12011, { 10001, 0, 0, 0, 0 } };
	Seed("fuzz_skillmemory", "two", EncodeSkillMemory(table));
	Seed("fuzz_skillmemory", "short", EncodeSkillMemory(table).substr(0, 20));
}

void GiftCardSeeds()
{
	// A file of one card with two options, then a catalogue that drops it and names 601,
	// and that card's data.
	const auto bytes = [](std::initializer_list<int> values) {
		std::string s;
		for (const int v : values) s += static_cast<char>(v);
		return s;
	};
	// Numbers are low byte first: 0x58, 2 is 600 and 0xD1, 7 is 2001. After the option count 2
	// come two options of three bytes, 2001 with 5 and 2002 with 3.
	const std::string file = bytes({ 1, 0, 0x58, 2, 1, 2, 0xD1, 7, 5, 0xD2, 7, 3 });
	const std::string catalogue = bytes({ 1, 1, 0, 0x59, 2, 1 });
	const std::string data = bytes({ 2, 1, 0, 0x59, 2, 1, 1, 0xD1, 7, 9 });
	// The length goes in a single byte, so a body may hold at most 255 bytes; the catalogue has 6
	// and the data 10.
	const auto led = [](const std::string &body) { return std::string(1, static_cast<char>(body.size())) + body; };
	Seed("fuzz_giftcards", "update", SeedU16(static_cast<std::uint16_t>(file.size())) + file + led(catalogue) + led(data));
	// The lengths match the shortened bytes, so the input layout holds while the contents break
	// off: 7 bytes of the file and 8 of the data each end after the first byte of an option's
	// number. No catalogue comes between them.
	Seed("fuzz_giftcards", "cut", SeedU16(7) + file.substr(0, 7) + led(data.substr(0, 8)));
}

void SkillLineSeeds()
{
	using test::SkMenuLineRecord;
	Seed("fuzz_skilllines", "runs",
	    SkMenuLineRecord(2, 3, 100, 40, 1, 1, 1) + SkMenuLineRecord(0, 0, 0, 0) + SkMenuLineRecord(3, 2, 100, 40, 1, 1, 2)
	        + SkMenuLineRecord(4, 1, 100, 40, 1, 1, 5));
	// Four loose bytes follow one whole record. fuzz_skilllines traps if the line count exceeds
	// the size divided by the record size, so they must not be counted as a line.
	Seed("fuzz_skilllines", "tail", SkMenuLineRecord(1, 1, 0, 0) + "tail");
}

void StoryFileSeeds()
{
	// Byte 0: 0 a scene event file, 1 a cut-scene file, 2 the cut-scene pack.
	test::NpcSpec npc;
	npc.PathCount = 2;
	npc.NodeSlots = { 3 };
	const std::string eve = test::EveRecord(2, "e", { { { .Class = 1, .GroupSize = 1 }, { { .Class = 1, .A = 6 }, { .Class = 4, .A = 1 } } } });
	Seed("fuzz_storyfiles", "scene", SeedByte(0)
	        + test::EveFileWriter()
	              .Section(0, 1, test::NpcRecord(npc))
	              .Section(2, 1, test::MineRecord(3, 2, 2))
	              .Section(4, 1, eve)
	              .Section(7, 1, test::InteractRecord(1, 1, { { 70, 1, 1 } }))
	              .Build());
	const std::string cut = test::CgFileWriter()
	                            .Lump(1, 100, 100, 140, 120, { 2 })
	                            .HeadEves({ 2 })
	                            .Eve(eve)
	                            .Interact(test::InteractRecord(4, 1, { { 70, 1, 1 }, { 71, 1, 3 } }))
	                            .Build();
	Seed("fuzz_storyfiles", "cut", SeedByte(1) + cut);
	// The bytes of the cut seed serve again as a pack member, next to a second member of a single
	// byte.
	Seed("fuzz_storyfiles", "pack", SeedByte(2) + test::CgPackFile({ { 12003, cut }, { 5, "x" } }));
}

// Byte 0: 0 the event pack (a scene with an NPC, a mine and a question, and the empty
// stand-in scene), 1 a story movie with an actor, a picture, a background and talk.
void SceneEventSeeds()
{
	test::NpcSpec npc;
	npc.PathCount = 2;
	npc.NodeSlots = { 3 };
	const std::string scene = test::EveFileWriter()
	                              .Section(0, 1, test::NpcRecord(npc))
	                              .Section(2, 1, test::MineRecord(3, 2, 2))
	                              .Section(4, 1, test::EveRecord(1, "e", {}, 3))
	                              .Section(7, 1, test::InteractRecord(1, 1, { { 70, 1, 1 }, { 71, 1, 3 } }))
	                              .Build();
	const std::string empty = test::EveFileWriter().Build();
	std::string pack;
	// Writes the low byte first, so 36 becomes 24 00 00 00 in hex.
	const auto u32 = [&pack](std::uint32_t v) {
		for (int i = 0; i < 4; ++i)
			pack.push_back(static_cast<char>(v >> (8 * i)));
	};
	u32(0);
	u32(0);
	u32(2);
	// The header is three 32-bit numbers, 12 bytes, and each of the two entries takes 2 + 2 + 4 +
	// 4 = 12 bytes, so the first scene starts at 36. A third scene would need the count above,
	// this sum and the list below changed together.
	const std::uint32_t first = 12 + 24;
	for (const auto &[number, at, length] : { std::tuple { 12003u, first, empty.size() },
	         std::tuple { 10005u, first + static_cast<std::uint32_t>(empty.size()), scene.size() } }) {
		pack.push_back(static_cast<char>(number & 0xFF));
		pack.push_back(static_cast<char>(number >> 8));
		pack.append(2, '\0');
		u32(at);
		u32(static_cast<std::uint32_t>(length));
	}
	// The scenes must lie in the order the offsets were worked out: the empty one at 36, the other
	// right behind it. Offsets count from the start of the pack, not from the selector byte, which
	// fuzz_sceneevents takes off before opening; it traps on an entry that reaches past the end.
	pack += empty + scene + std::string(2, '\0');
	Seed("fuzz_sceneevents", "pack", SeedByte(0) + pack);
	// The target starts the movie itself and takes four steps, so this seed exercises only what
	// those steps reach.
	test::StyMovie movie;
	movie.Actors.push_back({ 10001, 0, 4, 0, { {}, { 100, 100 }, { 200, 100 } } });
	movie.Pictures.push_back({ "S10061", 1, 2016, 255, 1, 4, 100, 2, 0, { {}, { 50, 50 } } });
	movie.Ground = true;
	movie.GroundName = "JRPMap10001";
	movie.Keys = { { 400, 300 }, { 500, 300 } };
	movie.Waits = { 0, 10, 10 };
	movie.Effects = { { 1, 1, 2, 0 }, { 2, 0, 0, 1 }, { 0, 3, 0, 1001 } };
	movie.Talks = { {}, { 65535, 10001, 1, 10 } };
	Seed("fuzz_sceneevents", "movie", SeedByte(1) + test::StyFile(movie));
}

} // namespace
} // namespace orvel::fuzz

int main(int argc, char **argv)
{
	// A wrong argument count ends with 2 before anything is written, since without a folder the
	// seeds would have no root.
	if (argc != 2) {
		std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
		return 2;
	}
	orvel::fuzz::Root = argv[1];
	orvel::fuzz::PictureSeeds();
	orvel::fuzz::FontSeeds();
	orvel::fuzz::SoundSeeds();
	orvel::fuzz::CursorSeeds();
	orvel::fuzz::TableSeeds();
	orvel::fuzz::TextSeeds();
	orvel::fuzz::ReceiveSeeds();
	orvel::fuzz::SpriteSeeds();
	orvel::fuzz::SkillMotionSeeds();
	orvel::fuzz::SkillMemorySeeds();
	orvel::fuzz::SkillLineSeeds();
	orvel::fuzz::GiftCardSeeds();
	orvel::fuzz::StoryFileSeeds();
	orvel::fuzz::SceneEventSeeds();
	orvel::fuzz::WorldSeeds();
	orvel::fuzz::RoadSeeds();
	return 0;
}

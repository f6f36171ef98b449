// The sample's scene events and story movie: the event pack "Data\Eve.Emg" with the glade's
// scene (10005: a talking NPC with a route, a door with its light and a question), the snowfield's
// (10002: a grocer whose store opens on a click), the meadow's and the hall's (one quiet
// NPC each), the house's, its floor map's and the city's (empty) and the empty stand-in
// scene 12003 every other map falls back to, the story movie "sty\9001.sty" and the glade's
// own map seen through a movie with the Guard (once more at double size) and the player
// standing in it, "sty\9002.sty", and again with a partner's line, "sty\9003.sty"; the
// story scene 9101's background and its pick area over the glade
// ("data\CgEve.dat"; the variant "story-door" adds one leading into the glade's gate); the
// variant "events-approach" gives the glade a second NPC whose event fires on approach.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SampleGame.h"
#include "SampleTables.h"
#include "base/ByteWriter.h"
#include "support/FixtureEveFile.h"
#include "support/FixtureJpeg.h"
#include "support/FixtureStyFile.h"

namespace orvel::sample {

namespace {

// One route of a scene NPC: its number, presence and points 0..count, 92 bytes.
std::string SceneNpcRoute(std::uint8_t number, const std::vector<std::pair<std::int32_t, std::int32_t>> &points)
{
	base::ByteWriter out;
	out.U8(number).U8(1).U8(0).U8(static_cast<std::uint8_t>(points.size() - 1));
	for (std::size_t p = 0; p <= 10; ++p)
		out.I32(p < points.size() ? points[p].first : 0).I32(p < points.size() ? points[p].second : 0);
	return out.Take();
}

// A scene NPC of NPC record `npc` standing at (x, y) in scene slot `slot`, naming the
// scene's events, with the event routes given; the file's label is the record's name.
std::string SceneNpcRecord(std::string_view name, std::uint16_t npc, std::int32_t x, std::int32_t y,
    const std::vector<std::uint8_t> &events, const std::vector<std::string> &routes = {}, std::uint16_t slot = 1)
{
	base::ByteWriter out;
	out.U16(slot).Bytes(test::VenderHead(name, x, y, events));
	out.U32(npc).U8(5).U8(0).U16(0).U8(1).U8(1).U8(0);
	out.U8(2).U8(1).I32(0).I32(0).U16(10).U8(0).U8(static_cast<std::uint8_t>(routes.size()));
	for (const std::string &route : routes)
		out.Bytes(route);
	out.U16(0).U16(255).U32(0);
	return out.Take();
}

// The elder's route 1 leads east along the glade from (520, 300), turning south to
// (520, 400) and back north-east to its end at (600, 300); route 2, of one point, goes on
// east from (640, 300) to (680, 300).
std::string GladeNpcRecord()
{
	return SceneNpcRecord("Elder", SampleElder, 460, 300, { 1 },
	    { SceneNpcRoute(1, { { 520, 300 }, { 520, 400 }, { 600, 300 } }),
	        SceneNpcRoute(2, { { 640, 300 }, { 680, 300 } }) });
}

// A scene of one NPC with nothing to say: the meadow's warden (far east, out of the
// entry's view) and the hall's steward.
std::string QuietScene(std::string_view name, std::uint16_t npc, std::int32_t x, std::int32_t y)
{
	return test::EveFileWriter().Section(0, 1, SceneNpcRecord(name, npc, x, y, {})).Build();
}

// A door at cells (30, 30) to (31, 31) with the large light 200 pixels left of its corner
// and 190 above, below the player's place on entry.
std::string GladeDoorRecord()
{
	base::ByteWriter out;
	out.U16(1).Bytes(test::VenderHead("Gate", 30, 30, { 2 }));
	out.I32(31).I32(31).U8(3).I32(-200).I32(-190).U16(0);
	return out.Take();
}

// The variant "events-approach" adds a second NPC, the warden, in slot 2 below the
// player's place on entry, whose one event (3) fires when the player comes near.
std::string GladeScene(bool approach)
{
	std::string events = test::EveRecord(1, "talk", {}, 1) + test::EveRecord(2, "gate", {}, 1);
	std::string npcs = GladeNpcRecord();
	if (approach) {
		events += test::EveRecord(3, "greet", {}, 2);
		npcs += SceneNpcRecord("Warden", SampleWarden, 440, 575, { 3 }, {}, 2);
	}
	const std::string question = test::InteractRecord(1, 1, { { 10004, 1, 1 }, { 10005, 1, 3 }, { 10006, 1, 3 } });
	// The battle an event of the glade asks the server for (its first and only entry).
	base::ByteWriter battle;
	battle.U16(1).Bytes(test::VenderHead("battle", 0, 0)).U8(1).U16(0).U8(0).U8(0).I32(0).U8(0).U16(0);
	return test::EveFileWriter()
	    .Section(0, approach ? 2 : 1, npcs)
	    .Section(1, 1, GladeDoorRecord())
	    .Section(4, approach ? 3 : 2, events)
	    .Section(7, 1, question)
	    .Section(8, 1, battle.Take())
	    .Build();
}

// The snowfield's grocer: a click on him opens his goods store with the two herbs.
std::string SnowfieldScene()
{
	const std::string store = test::InteractRecord(1, 3, { { 2001, 2, 3 }, { 2002, 2, 3 } });
	return test::EveFileWriter()
	    .Section(0, 1, SceneNpcRecord("Grocer", SampleGrocer, 580, 240, { 1 }))
	    .Section(4, 1, test::EveRecord(1, "shop", {}, 1))
	    .Section(7, 1, store)
	    .Build();
}

std::string EventPack(const std::vector<std::pair<std::uint16_t, std::string>> &scenes)
{
	base::ByteWriter out;
	out.U32(0).U32(0).U32(static_cast<std::uint32_t>(scenes.size()));
	std::int32_t at = 12 + 12 * static_cast<std::int32_t>(scenes.size());
	for (const auto &[number, bytes] : scenes) {
		out.U16(number).U16(0).I32(at).I32(static_cast<std::int32_t>(bytes.size()));
		at += static_cast<std::int32_t>(bytes.size());
	}
	for (const auto &scene : scenes)
		out.Bytes(scene.second);
	out.U16(0); // no event texts
	return out.Take();
}

// One standing facing down at (x, 450) of the glade's map in steps 1 and 2 of its movie.
test::StyActor GladeMovieStander(std::int32_t kind, std::int32_t x)
{
	test::StyPoint stand { x, 450 };
	stand.Motion = 0;
	stand.FixedFacing = 4;
	return { kind, 0, 4, 0, { stand, stand, stand } };
}

// The same drawn in the movie's double-size pass (display 5).
test::StyActor GladeMovieGiant(std::int32_t kind, std::int32_t x)
{
	test::StyActor actor = GladeMovieStander(kind, x);
	for (test::StyPoint &p : actor.Points)
		p.Display = 5;
	return actor;
}

// Three steps of about a second in all, over a picture (the dark blue "StoryGlade") or over
// a scene's map ("Map10005", whose movie hands the scene and its music back when it ends).
// A grey movie opens with fade 8, the grey weather tint, which its steps (fade 6) keep. The
// main actor, always the player's own figure, stands at (550, 450).
std::string ThreeStepMovie(
    const char *ground, bool grey = false, const std::vector<test::StyActor> &actors = {}, bool mainActor = false)
{
	test::StyMovie movie;
	movie.Ground = true;
	movie.GroundName = ground;
	movie.Waits = { 300, 300, 300 };
	if (grey)
		movie.Effects = { { 8 }, { 6 }, { 6 } };
	else
		movie.Effects = { {}, {}, {} };
	movie.Actors = actors;
	movie.MainActor = mainActor;
	if (mainActor) movie.Main = GladeMovieStander(10001, 550);
	return test::StyFile(movie);
}

// The glade seen through a movie whose first step ends with a line that partner number 1
// (speaker 99905) says: "The glade keeps a story."
std::string PartnerTalkMovie()
{
	test::StyMovie movie;
	movie.Ground = true;
	movie.GroundName = "Map10005";
	movie.Waits = { 300, 300, 300 };
	movie.Effects = { {}, {}, {} };
	movie.Talks = { {}, { 99905, 10003, 0, 300 } };
	return test::StyFile(movie);
}

// The story scene 9101's background: dusk over the glade with a lit well, the pick area
// of "data\CgEve.dat" (picture pixels 560, 300 to 680, 400).
std::vector<test::Rgb> StoryWellPicture()
{
	constexpr int W = 832, H = 640;
	std::vector<test::Rgb> pixels(W * H, test::Rgb { 72, 40, 96 });
	for (int y = 300; y < 400; ++y)
		for (int x = 560; x < 680; ++x)
			pixels[static_cast<std::size_t>(y) * W + x] = test::Rgb { 200, 170, 90 };
	return pixels;
}

// One block of pick areas: on the glade (10005), group 1, the marker beside the well, the
// map NPC in slot 1 (the Elder) as the target, one area over the well with message value 7.
constexpr std::string_view kStoryPickAreas = "10005\r\n1\r\n700\r\n300\r\n0\r\n1\r\n1\r\n"
                                             "560\r\n300\r\n120\r\n100\r\n7\r\n";
// The variant "story-door" adds group 2: the marker at the picture's left, the glade's gate
// (door 1) as the target, one area west of the well with message value 9.
constexpr std::string_view kStoryDoorPickAreas = "10005\r\n2\r\n150\r\n300\r\n1\r\n1\r\n1\r\n"
                                                 "200\r\n300\r\n120\r\n100\r\n9\r\n";

} // namespace

bool WriteEvents(SampleFolder &folder, const SampleGameOptions &options)
{
	const std::string empty = test::EveFileWriter().Build();
	// The house's, its floor map's and the city's scenes are empty; the meadow (the instances'
	// base) and the hall (the strongholds') have one NPC each.
	const std::vector<std::pair<std::uint16_t, std::string>> scenes { { 12003, empty }, { 10002, SnowfieldScene() },
		{ 10005, GladeScene(options.variant == "events-approach") }, { 10000, empty }, { 10081, empty }, { 10500, empty },
		{ 10003, QuietScene("Warden", SampleWarden, 2300, 400) }, { 11197, QuietScene("Steward", SampleSteward, 700, 400) } };
	if (!folder.Write("Data\\Eve.Emg", EventPack(scenes))) return false;
	const std::vector<test::Rgb> blue(832 * 640, test::Rgb { 24, 40, 120 });
	if (!folder.Write("pic\\StoryGlade.jpg", test::JpegFile(832, 640, blue))) return false;
	if (!folder.Write("pic\\bgp9101.jpg", test::JpegFile(832, 640, StoryWellPicture()))
	    || !folder.Write("data\\CgEve.dat",
	        std::string(kStoryPickAreas) + std::string(options.variant == "story-door" ? kStoryDoorPickAreas : "")))
		return false;
	return folder.Write("sty\\9001.sty", ThreeStepMovie("StoryGlade", true))
	    && folder.Write("sty\\9002.sty",
	        ThreeStepMovie("Map10005", false, { GladeMovieStander(10001, 250), GladeMovieGiant(10001, 400) }, true))
	    && folder.Write("sty\\9003.sty", PartnerTalkMovie());
}

} // namespace orvel::sample

// Fixture writer of story movie files.
#include "support/FixtureStyFile.h"

#include "base/ByteWriter.h"

namespace orvel::test {

namespace {

// Builds a story movie file in memory as one front-to-back pass over a StyMovie. The header comes
// first and carries the counts, then the main actor, the other actors, pictures, ground keys, step
// data, talk lines and tail follow in the order written here. ActorPoint and Actor append to the
// writer StyFile owns, and only Take at the end hands the bytes over.
void ActorPoint(base::ByteWriter &out, const StyPoint &p)
{
	out.I32(p.FixedFacing).I32(p.X).I32(p.Y).U8(0).I32(p.SpeedClass).I32(p.Motion).I32(0).I32(p.Frame).I32(p.Display);
	out.I32(p.Sound).U8(0).I32(0).U8(0).U8(0).U8(0);
}

void Actor(base::ByteWriter &out, const StyActor &a)
{
	// The last point's index is written, not the count: one point gives 0, three give 2.
	out.I32(a.Kind).I32(a.StartStep).I32(static_cast<std::int32_t>(a.Points.size()) - 1).I32(a.Facing);
	for (const StyPoint &p : a.Points)
		ActorPoint(out, p);
}

} // namespace

std::string StyFile(const StyMovie &m)
{
	base::ByteWriter out;
	// Three waits make 2 steps; a single wait makes 0, and then the wait and effect records are
	// both left out below.
	const auto steps = static_cast<std::int32_t>(m.Waits.size()) - 1;
	out.U8(m.FileKind).I32(m.MainActor ? 1 : 0).I32(static_cast<std::int32_t>(m.Actors.size()));
	out.I32(static_cast<std::int32_t>(m.Pictures.size())).I32(m.Ground ? 1 : 0);
	// One talk writes 0 just as none does, which matches the records below being written only from
	// two talks on.
	out.I32(m.Talks.empty() ? 0 : static_cast<std::int32_t>(m.Talks.size()) - 1).I32(steps);
	if (m.MainActor) Actor(out, m.Main);
	for (const StyActor &a : m.Actors) {
		Actor(out, a);
		out.I32(a.DepthBias);
	}
	for (const StyPicture &p : m.Pictures) {
		out.FixedShortString(p.Name, 18);
		out.I32(p.StartStep).I32(static_cast<std::int32_t>(p.Points.size()) - 1).I32(p.ColourKey).I32(p.Alpha);
		out.I32(p.FirstFrame).I32(p.LastFrame).I32(p.FrameInterval).I32(p.LoopCount);
		for (const StyPoint &pt : p.Points) {
			out.I32(pt.X).I32(pt.Y).U8(0).I32(pt.SpeedClass).I32(pt.Frame).I32(pt.Sound).U8(0).I32(0);
			out.U16(0).U8(0).U8(0).U8(0).U8(0).U8(0);
		}
		out.I32(p.DepthBias);
	}
	if (m.Ground) {
		out.FixedShortString(m.GroundName, 14);
		out.I32(m.GroundStart).I32(static_cast<std::int32_t>(m.Keys.size()) - 1);
		for (const StyPoint &k : m.Keys) {
			out.I32(k.X).I32(k.Y).U8(0).I32(k.SpeedClass);
			for (int i = 0; i < 5; ++i)
				out.I32(0);
		}
	}
	if (steps > 0) {
		for (std::int32_t w : m.Waits)
			out.I32(w);
		for (std::size_t s = 0; s < m.Waits.size(); ++s) {
			// A step past the end of Effects gets a default effect, so each wait still has its
			// record.
			const StyEffect e = s < m.Effects.size() ? m.Effects[s] : StyEffect {};
			out.U8(e.Fade).U8(e.ShakeA).U8(e.ShakeB).I32(e.Music).U8(0).U8(0).U8(0).U8(0);
		}
	}
	if (m.Talks.size() > 1)
		for (const StyTalk &t : m.Talks)
			out.I32(t.Speaker).I32(t.TalkId).I32(t.Step).I32(t.DurationMs);
	out.I32(0).I32(0);
	for (const std::string &name : m.KeyGrounds)
		out.FixedShortString(name, 14);
	if (!m.Outfits.empty())
		for (std::size_t a = 0; a < m.Actors.size(); ++a)
			for (std::size_t w = 0; w < 12; ++w) {
				// Each actor gets twelve words once any outfit is given; with one outfit row and
				// two actors, the second actor's words are all 0.
				const bool given = a < m.Outfits.size() && w < m.Outfits[a].size();
				out.U16(static_cast<std::uint16_t>(given ? m.Outfits[a][w] : 0));
			}
	return out.Take();
}

} // namespace orvel::test

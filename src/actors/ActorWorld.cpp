// The installed map view and main-window answers of the characters (characters subsystem).
#include "actors/ActorWorld.h"

#include <array>
#include <random>
#include <vector>

#include "base/Installed.h"
#include "gfx/Blit16.h"
#include "gfx/FrameJournal.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

namespace {

base::Installed<ActorWorld> InstalledActorWorld { "ActorWorld" };
thread_local std::uint64_t VolatileUses = 0;

} // namespace

std::int32_t ActorWorld::RandomBelow(std::int32_t n) const
{
	++VolatileUses;
	static std::minstd_rand engine { 20261217 };
	return n > 0 ? static_cast<std::int32_t>(engine() % static_cast<std::uint32_t>(n)) : 0;
}

void ActorWorld::DrawFigureLight(TMLight &light, std::int32_t x, std::int32_t y)
{
	++VolatileUses;
	light.Draw(x, y);
}

std::uint64_t FigureVolatileUses() { return VolatileUses; }

void ActorWorld::DrawSprite(SpriteBlit &blit)
{
	const SurfaceView buffer = BackBuffer();
	if (buffer.Bits == nullptr || blit.Pixels == nullptr || blit.Colours == nullptr) return;
	// Keyed by the frame rows it is made from, the mirroring and the colours: a figure
	// that did not change lets a still frame skip. The colours are keyed by their table's
	// identity where it has one, else where they lie; only a draw held to run later
	// copies them.
	const bool keyed = !blit.FrameRows.empty();
	const std::array<std::uint16_t, 256> &colours = *blit.Colours;
	const auto makeRun = [&] {
		return [buffer, blit, colours] {
			static std::vector<std::uint8_t> mirrored;
			SpriteBlit again = blit;
			again.Colours = &colours;
			again.Pixels = blit.FrameRows.data();
			if (blit.FlipRows || blit.FlipColumns) {
				MirrorFrameRows(blit.FrameRows, static_cast<std::size_t>(std::max(blit.SrcPitch, 0)), blit.FlipRows,
				    blit.FlipColumns, mirrored);
				again.Pixels = mirrored.data();
			}
			const JournalInnerDraws inner;
			PaletteStretchBlt16(buffer.Width, buffer.Height, buffer.Bits, again.Pixels, again.Colours->data(),
			    buffer.Pitch, again.SrcPitch, again.Dest, again.Src, again.Mode, again.Colour, true, again.SrcHeight);
		};
	};
	const auto take = [&](const auto &...colourKey) {
		return JournalTake(JournalOp::Figure,
		    TheFrameJournal().Bounds(buffer.Bits, buffer.Pitch / 2,
		        JournalRect::Spanned(blit.Dest.Left, blit.Dest.Top, blit.Dest.Right, blit.Dest.Bottom)),
		    buffer.Bits, blit.FrameRows.data(), true, makeRun, buffer.Width, buffer.Height, buffer.Pitch, blit.Dest,
		    blit.Src, blit.FrameRows.data(), blit.FrameRows.size(), blit.SrcPitch, blit.SrcHeight, blit.FrameWidth,
		    blit.FlipRows, blit.FlipColumns, blit.Mode, blit.Colour, blit.ColoursIdentity, colourKey...);
	};
	if (keyed && (blit.ColoursIdentity != 0 ? take() : take(colours))) return;
	const JournalInnerDraws inner(keyed && TheFrameJournal().Intercepts()); // a keyed draw, whether held or not
	PaletteStretchBlt16(buffer.Width, buffer.Height, buffer.Bits, blit.Pixels, colours.data(), buffer.Pitch,
	    blit.SrcPitch, blit.Dest, blit.Src, blit.Mode, blit.Colour, true, blit.SrcHeight);
}

ActorWorld &ActorsWorld() { return InstalledActorWorld.Get(); }

void SetActorWorld(ActorWorld *world) { InstalledActorWorld.Set(world); }
void SetActorWorldFallback(ActorWorld *world) { InstalledActorWorld.SetFallback(world); }

} // namespace orvel

// The installed map view and main-window answers of the characters (characters subsystem).
#include "actors/ActorWorld.h"

#include <random>

#include "base/Installed.h"
#include "gfx/Blit16.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

namespace {

base::Installed<ActorWorld> InstalledActorWorld { "ActorWorld" };

} // namespace

std::int32_t ActorWorld::RandomBelow(std::int32_t n) const
{
	static std::minstd_rand engine { 20261217 };
	return n > 0 ? static_cast<std::int32_t>(engine() % static_cast<std::uint32_t>(n)) : 0;
}

void ActorWorld::DrawFigureLight(TMLight &light, std::int32_t x, std::int32_t y) { light.Draw(x, y); }

void ActorWorld::DrawSprite(SpriteBlit &blit)
{
	const SurfaceView buffer = BackBuffer();
	if (buffer.Bits == nullptr || blit.Pixels == nullptr || blit.Colours == nullptr) return;
	PaletteStretchBlt16(buffer.Width, buffer.Height, buffer.Bits, blit.Pixels, blit.Colours, buffer.Pitch,
	    blit.SrcPitch, blit.Dest, blit.Src, blit.Mode, blit.Colour, true, blit.SrcHeight);
}

ActorWorld &ActorsWorld() { return InstalledActorWorld.Get(); }

void SetActorWorld(ActorWorld *world) { InstalledActorWorld.Set(world); }
void SetActorWorldFallback(ActorWorld *world) { InstalledActorWorld.SetFallback(world); }

} // namespace orvel

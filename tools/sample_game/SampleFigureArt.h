// The drawn figures of the sample sprites: a person, a head-and-shoulders bust, a monster
// and a pony, each standing on the figures' canvas so that names and HP bars, placed over
// the foot point, sit just above their heads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/FixtureBmp.h"
#include "support/FixtureSprite.h"

namespace orvel::sample {

// A 64 by 120 canvas whose foot point lies 32 pixels above its bottom (y 88): a name
// floats 90 pixels over the feet, just above the 80-pixel figures.
inline constexpr std::uint16_t FigureCanvasWidth = 64, FigureCanvasHeight = 120;
inline constexpr std::uint16_t FigureFootY = FigureCanvasHeight - 32;
// Where the person stands on it: its head lies on 22..41 by 9..28, its body on 23..40 by
// 32..59, its legs below to the feet.
inline constexpr std::uint16_t FigureLeft = 18, FigureTop = 8;
inline constexpr std::uint32_t FigureWidth = 28, FigureHeight = 80;

// The palette entries the figures are drawn in; FigureColour is the figure's own colour
// (a person's clothes, a monster's hide, a pony's coat).
inline constexpr std::uint8_t FigureColour = 20, FigureSkin = 22, FigureTrousers = 23, FigureShoes = 24,
                              FigureEyes = 25, FigureShade = 26, FigureBall = 27;

// The motions an action holds: walking and standing 0..15 (eight facings each), the
// two-facing action motions 16..31 (the even one facing left) with the fallen pair at 26
// and 27, and the minigames' and battles' poses past them (the throws' wind-ups 34 to 36 up
// to their frame 5, the walks of 64 and 65, a knock-back at 84): every code a strip holds,
// six frames each.
// The throws and jumps 34..37 are one set (a base of 34 turns into 34..37 by facing), the
// even ones facing left. Motion 35 is also where the head window takes its portrait from:
// its first frame.
inline constexpr std::size_t FirstActionMotion = 16, ActionMotionEnd = 32, LieMotion = 26,
                             FirstThrowMotion = 34, ThrowMotionEnd = 38, PortraitMotion = 35, PoseMotionEnd = 88,
                             PoseFrames = 6;

// Sets the figures' entries of a palette, with `colour` as the figure's own.
void SetFigurePalette(test::FixturePalette &palette, test::Rgb colour);

test::FixtureFrame PersonFigureFrame();
// The person in a helmet and belt, and in a cap and shop apron.
test::FixtureFrame GuardFigureFrame();
test::FixtureFrame MerchantFigureFrame();
// The person's head and shoulders (its top 40 rows) on the foot point: the portraits' head
// models.
test::FixtureFrame BustFigureFrame();
// A horned beast with claws, as tall as a person, in the figure's colour.
test::FixtureFrame MonsterFigureFrame();
// A pony on four legs, 48 by 34 over the foot point.
test::FixtureFrame PonyFigureFrame();
// A standing figure fallen on its back, as long as the canvas allows, lying on the foot
// point: its head to the left, or to the right when `headRight`.
test::FixtureFrame LyingFigureFrame(const test::FixtureFrame &standing, bool headRight);
// A standing figure winding up a throw: a snowball held up over its front (its right), on
// a raised arm where the figure has one there.
test::FixtureFrame WindUpFigureFrame(const test::FixtureFrame &standing);
// A frame turned to face the other way on its canvas.
test::FixtureFrame MirroredFrame(const test::FixtureFrame &frame);

// The strip of a pose motion (32 and up), PoseFrames frames or more: the figure winding up
// in the throws, turned to the left in the even ones (standing in the portrait's first
// frame), standing in the others.
std::vector<test::FixtureFrame> PoseStrip(std::size_t motion, const test::FixtureFrame &standing, std::size_t frames);

// An action of `standing` in the figure's `colour` holding every motion: `frames` frames in
// each walking and standing facing and action motion, an upright figure fallen in the lying pair,
// winding up in the throws and standing in the other poses.
test::FixtureAction EveryMotionAction(test::Rgb colour, const test::FixtureFrame &standing, std::size_t frames);

} // namespace orvel::sample

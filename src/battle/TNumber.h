// Floating numbers (battle fighters and actions): an amount or a short word that waits an
// optional hold time, glides in a straight line from a start point to an end point and is
// drawn with a digit font or as a big word; a fighter's list of them; and the turn
// countdown drawn with the same fonts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// How numbers reach the back buffer: the digit fonts and big words of the picture layer.
// Every number is drawn with its layout applied.
class NumberPainter {
public:
	virtual ~NumberPainter() = default;
	virtual void DrawNumber(std::int32_t X, std::int32_t Y, std::int32_t Value, std::uint8_t Style, std::uint8_t Layout)
	    = 0;
	virtual void DrawNumberText(
	    std::int32_t X, std::int32_t Y, std::int32_t Value, std::string_view FontName, std::uint8_t Layout)
	    = 0;
	virtual void DrawBigWord(std::int32_t X, std::int32_t Y, std::string_view Text, std::uint8_t Style, float Scale) = 0;
};

// The picture layer's own fonts.
NumberPainter &FontNumberPainter();

struct NumberPoint {
	std::int32_t X = 0, Y = 0;
	bool operator==(const NumberPoint &) const = default;
};

class TNumber {
public:
	explicit TNumber(NumberPainter &Painter = FontNumberPainter());

	void Start(std::string_view NewText, std::uint8_t Kind, std::uint8_t Style, double NewSpeed, NumberPoint From,
	    NumberPoint To, NumberPoint Base);
	// One frame: the hold runs out, or the number takes the base point and glides a step.
	void Update(NumberPoint Base);
	void Draw() const;

	// The amount Text holds when it is a decimal number.
	bool HasAmount(std::int32_t &Amount) const;

	std::uint32_t DistX = 0, DistY = 0;
	std::int32_t CurX = 0, CurY = 0;
	std::int32_t EndX = 0, EndY = 0;
	std::int32_t BaseX = 0, BaseY = 0;
	std::int32_t StartX = 0, StartY = 0;
	std::string Text;
	double Speed = 0.24; // pixels per millisecond
	double LastTime = 0; // tick count of the last step
	std::uint16_t Hold = 0; // ms to wait before moving and drawing
	std::uint8_t Arrived = 0;
	std::uint16_t Dist = 0;
	std::uint8_t NumberKind = 0; // 3: full size; others shrink as they travel
	std::uint8_t FontStyle = 0;
	std::int32_t Tag = 0; // numbers of one blow share it

private:
	void Glide();

	NumberPainter *painter_;
};

// A fighter's floating numbers, oldest first.
using NumberList = std::vector<std::unique_ptr<TNumber>>;

// Appends a started number with its tag (the callers pass its start height). When the
// newest number of the list has the same tag, the new one waits that one's hold + 200 ms,
// so the numbers of one blow appear one after the other.
TNumber &AddNumber(NumberList &List, std::unique_ptr<TNumber> Number, std::int32_t Tag);
// Steps every number with the base point, last to first, and drops those that arrived.
void UpdateNumbers(NumberList &List, NumberPoint Base);
void DrawNumbers(const NumberList &List);

// The turn countdown: while Countdown is not -1, its seconds in "Num_YellowRed10_4" at
// natural size, 10 pixels left of and 200 above the centre of a ScreenW x ScreenH surface.
void DrawTurnCountdown(std::int32_t Countdown, std::int32_t ScreenW, std::int32_t ScreenH,
    NumberPainter &Painter = FontNumberPainter());

} // namespace orvel

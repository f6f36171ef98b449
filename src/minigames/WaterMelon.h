// The Quiz Zone overlay TWaterMelonGame (minigames): the server's quiz event on map 10095,
// where players answer by where they stand. The window shows each question in the quiz
// dialogue box with a six-second countdown, the lives, the board of leading players, the
// right answer and the winners; it sends nothing but the leave request.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace net {
class BodyReader;
}

class TWaterMelonGame : public TJarvo_FixedForm {
public:
	TWaterMelonGame();

	static constexpr std::uint16_t kZoneMap = 10095;
	static constexpr int kBoardNames = 15;

	std::int32_t LifeAction = -1;
	double QuestionStart = 0; // tick count; 0 no countdown
	std::int32_t TickMark = 2;
	std::int32_t Lives = 3;
	std::string Question;
	std::array<std::string, 5> Options {}; // 1..4
	std::array<std::string, kBoardNames + 1> Names {}; // 1..15
	std::int32_t NameCount = 0;
	std::int32_t TopPic = -1;
	std::int32_t Countdown = -1; // the number last given to the box

	void Reset();
	void Draw() override;
	void ReceiveMessage(net::BodyReader &body);
	void SendLeave();
	void Open();
	void Close();
	std::string Describe() const;

	// The box's lines: the two answer rows padded into columns and centred in 56
	// characters, and the question centred the same way.
	static std::string AnswerRow(std::string_view first, std::string_view firstLabel, std::string_view second,
	    std::string_view secondLabel);
	static std::string Indent(std::string_view firstRow);
	static std::string QuestionLine(std::string_view question);

	static constexpr int kLifeFigure = 500;

private:
	void ShowQuestion();
};

extern TWaterMelonGame *WaterMelonGame;

} // namespace orvel

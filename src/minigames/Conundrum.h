// The Quiz Time window TConundrumGame (minigames): the server's quiz event on map 10079.
// The server opens and closes the window, sends each question with its four answers, the
// right answer and the lives left, the ranking and the winners; the player clicks one
// answer per question and the window sends it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Button;

namespace net {
class BodyReader;
}

class TConundrumGame : public TJarvo_Form {
public:
	TConundrumGame();

	static constexpr std::uint16_t kQuizMap = 10079;
	static constexpr int kBoardNames = 15;

	TJarvo_Button *ExitButton = nullptr;
	std::int32_t BackPic = -1;
	std::int32_t SecondBarPic = -1, OPic = -1, XPic = -1, MissPic = -1, CorrectPic = -1, WrongPic = -1,
	             TimerBarPic = -1;
	std::int32_t LifeAction = 0;
	std::int32_t GotItPic = -1, LostPic = -1, SelectPic = -1;
	std::uint8_t FaceFrame = 0; // the face figure's expression 0..4
	double QuestionStart = 0; // tick count; 0 no timer
	bool Eliminated = false, ResultSound = false, ResultShown = false, RankPhase = false, NotInList = false,
	     ListReceived = false, LifeGained = false;
	double ResultStart = 0;
	double FacePause = 0; // seconds
	double FaceSince = 0, BlinkSince = 0, DotsSince = 0;
	std::uint8_t DotsStep = 0;
	std::int32_t TickMark = 2;
	std::string Question;
	std::array<std::string, 5> Options {}; // 1..4
	std::string PrevQuestion;
	std::array<std::string, 5> PrevOptions {};
	std::array<std::string, kBoardNames + 1> Names {}; // 1..15
	std::int32_t NameCount = 0;
	std::uint8_t Lives = 6;
	bool QuestionShown = false;
	std::uint8_t Chosen = 0, Correct = 0, Result = 0, Hovered = 0;
	std::uint16_t QuestionNo = 0;

	void Reset();
	void Show() override;
	void Draw() override;
	void ReceiveMessage(net::BodyReader &body);
	// The answer row 1..4 under the point (Hovered), 0 for none.
	void AnswerAt(std::int32_t X, std::int32_t Y);
	void AnswerClick(std::int32_t X, std::int32_t Y);
	void SendLeave();
	void Open();
	void Close();
	std::string Describe() const;

	// The figure slots of the host's player figures.
	static constexpr int kStandFigure = 400, kFaceFigure = 401, kLifeFigure = 402;

private:
	void MoveToPrevious();
	void DrawQuestionArea(double now);
	void DrawResultMark(double now);
	void DrawFace(double now);
};

extern TConundrumGame *ConundrumGame;

// The Quiz Time window is shown: the shell's input and key routines and the hosts that
// keep the map still ask this.
bool QuizWindowShown();
// The main window's mouse-up on the drawing surface while the quiz window is shown.
void QuizMouseUp(std::int32_t X, std::int32_t Y);

} // namespace orvel

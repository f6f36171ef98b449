// The lucky-star lottery (trade, stalls, auctions and money): a bet of gold on one of the
// twelve signs at a grade of 1 to 7, drawn by the server. The entry window offers joining
// and the rules, the bet window takes sign and grade, and an icon beside the minimap shows
// the running bet, whose details can change or withdraw it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// The one window of each class, kept by its constructor and cleared by its destructor.
class TOrvelLuckyStarInfo;
class TOrvelLuckyStarRule;
class TOrvelLuckyStarBet;
class TOrvelLuckyStarBetInfo;
extern TOrvelLuckyStarInfo *OrvelLuckyStarInfo;
extern TOrvelLuckyStarRule *OrvelLuckyStarRule;
extern TOrvelLuckyStarBet *OrvelLuckyStarBet;
extern TOrvelLuckyStarBetInfo *OrvelLuckyStarBetInfo;

class TJarvo_FixedButton;

namespace net {
class BodyReader;
}

inline constexpr int kZodiacSigns = 12;
inline constexpr int kLuckyGrades = 7;

// The sign's name; empty for 0 or a number outside 1..12.
std::string_view ZodiacName(int sign);
// How many grades a player of the total level may choose.
int LuckyGradesFor(std::int32_t totalLevel);

class TOrvelLuckyStarInfo : public TJarvo_FixedForm {
public:
	explicit TOrvelLuckyStarInfo(TJarvo_GrBasic *AParent = nullptr);
	~TOrvelLuckyStarInfo() override
	{
		if (OrvelLuckyStarInfo == this) OrvelLuckyStarInfo = nullptr;
	}

	std::uint8_t CalendarReturned = 0;

	void JoinClick();
	void RuleClick();
	void CloseClick();
};

class TOrvelLuckyStarRule : public TJarvo_FixedForm {
public:
	explicit TOrvelLuckyStarRule(TJarvo_GrBasic *AParent = nullptr);
	~TOrvelLuckyStarRule() override
	{
		if (OrvelLuckyStarRule == this) OrvelLuckyStarRule = nullptr;
	}
};

class TOrvelLuckyStarBet : public TJarvo_FixedForm {
public:
	explicit TOrvelLuckyStarBet(TJarvo_GrBasic *AParent = nullptr);
	~TOrvelLuckyStarBet() override
	{
		if (OrvelLuckyStarBet == this) OrvelLuckyStarBet = nullptr;
	}

	std::uint8_t ChosenSign = 0;
	std::uint8_t ChosenGrade = 0;
	std::uint8_t DrawHour = 255;
	std::uint8_t DrawMinute = 255;
	std::array<std::int32_t, kLuckyGrades + 1> GradeGreyPics {};
	std::array<TJarvo_FixedButton *, kZodiacSigns + 1> SignButtons {};
	std::array<TJarvo_FixedButton *, kLuckyGrades + 1> GradeButtons {};

	void Show() override;
	void Draw() override;
	void SignClick(std::int32_t Sign);
	void GradeClick(std::int32_t Grade);
	void OkClick();
	void CloseClick();
	void ChangeClick();
	void ChangeConfirmed() { Show(); }
	void RepealClick();
	void RepealConfirmed();
	void RevBetState(net::BodyReader &Body); // 102/1
	void RevBetAccepted(net::BodyReader &Body); // 102/2
	void RevBetCanceled(); // 102/3
	void RevBetRefused(net::BodyReader &Body); // 102/5

private:
	bool StoreBet(net::BodyReader &Body);
};

class TOrvelLuckyStarBetInfo : public TJarvo_FixedForm {
public:
	explicit TOrvelLuckyStarBetInfo(TJarvo_GrBasic *AParent = nullptr);
	~TOrvelLuckyStarBetInfo() override
	{
		if (OrvelLuckyStarBetInfo == this) OrvelLuckyStarBetInfo = nullptr;
	}

	std::int32_t SignPic = -1;
	std::int32_t ChangeBetPic = -1;
	std::int32_t RepealBetPic = -1;

	void Paint(TJarvo_HInputDevice &Input) override;
	bool PaintsWhileHidden() const override { return true; }
	void Draw() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void RequestBetInfo();
	void RevBetInfo(net::BodyReader &Body); // 102/4
	bool PointerInSquare() const;
};

// Kind 102 by its sub-code.
void ReceiveLuckyStar(net::BodyReader &Body);

} // namespace orvel

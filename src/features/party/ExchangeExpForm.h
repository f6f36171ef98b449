// The EXP share card conversion windows (party, partners and pets): a partner's EXP above
// level 30's total becomes cards of 12,000 EXP (100/2, or 100/3 for the red window's item),
// the player's skill EXP cards of 50,000 (100/1). Each asks once per opening.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_ScrollButton;

// The card count controls both windows share: a slider whose position is the count, the
// digits field beside it and the minus, plus and "Max" buttons.
class ShareCardCounter {
public:
	TJarvo_ScrollButton *Slider = nullptr;
	TJarvo_Editor *CountEditor = nullptr;

	void Build(TJarvo_FixedForm *form, std::function<std::int32_t()> cards);
	std::int32_t Count() const;
	std::int64_t Typed() const; // the editor's number
	void Reset();
	void SetCount(std::int32_t count);
	// Every frame: the slider's range from the cards, the editor and slider kept together.
	void Sync(std::int32_t cards);

private:
	std::function<std::int32_t()> cards_;
};

class TExchangeExpForm : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t ExpPerPartnerCard = 12000;

	explicit TExchangeExpForm(TJarvo_GrBasic *AParent = nullptr);

	ShareCardCounter Counter;
	std::uint8_t PartnerNo = 0; // partner slot 1..10 whose EXP is converted
	std::uint8_t Confirmed = 0;

	virtual std::uint16_t ExpItem() const { return 34500; }
	virtual std::uint8_t RequestSub() const { return 2; }

	void Show() override;
	void Draw() override;
	void ResetCount() { Counter.Reset(); }
	void CloseClick();
	void OpenFor(std::uint8_t ItemSlot, std::uint8_t PartnerIndex);
	void OkClick();
	void RedOkClick() { OkClick(); }
	void ConfirmConvert();
	void IgnoreAnswer() { }
	bool HasExpItem() const;
	std::int32_t Cards() const;
	// 88/37: the byte after the sub-code 1 tells that a trade is running.
	static void TradeRefusal(std::string_view Payload);

private:
	void SendRequest();
};

class TRedExchangeExpForm final : public TExchangeExpForm {
public:
	explicit TRedExchangeExpForm(TJarvo_GrBasic *AParent = nullptr);
	std::uint16_t ExpItem() const override { return 34558; }
	std::uint8_t RequestSub() const override { return 3; }
};

class TRuvo_ToShareForm final : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t ExpPerSkillCard = 50000;

	explicit TRuvo_ToShareForm(TJarvo_GrBasic *AParent = nullptr);

	ShareCardCounter Counter;
	std::uint8_t Confirmed = 0;

	void Open();
	void Draw() override;
	void OkClick();
	void ConfirmConvert();
	void IgnoreAnswer() { }
	std::int32_t Cards() const;
};

extern TExchangeExpForm *ExchangeExpForm;
extern TRedExchangeExpForm *RedExchangeExpForm;
extern TRuvo_ToShareForm *Ruvo_ToShareForm;

} // namespace orvel

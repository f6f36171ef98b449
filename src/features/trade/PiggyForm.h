// The piggy bank and the purse (trade, stalls, auctions and money): twin windows that put
// carried silver into a store and take it out. The piggy bank and the tiger bank are
// house furniture whose amount is one number per player; the purse is a bag item holding
// silver in its value word. Both only check and send; the server moves the silver.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// The one window of each class, kept by its constructor and cleared by its destructor.
class TPiggyForm;
class TPurseForm;
extern TPiggyForm *PiggyForm;
extern TPurseForm *PurseForm;

class TJarvo_Editor;
class TJarvo_ScrollButton;

namespace net {
class BodyReader;
}

// The bag slots a withdrawal of the amount needs: the loose coins, then stacks of fifty
// 50-silver items.
int SilverSlotsNeeded(std::int64_t amount);

// What the two windows share: the amount fields, the bars and the buttons beside them.
class TMoneyBoxForm : public TJarvo_FixedForm {
public:
	explicit TMoneyBoxForm(TJarvo_GrBasic *AParent, std::string_view picture);

	TJarvo_Editor *StoredField = nullptr; // read-only
	TJarvo_Editor *CarriedField = nullptr; // read-only
	TJarvo_Editor *TakeOutField = nullptr;
	TJarvo_Editor *PutInField = nullptr;
	TJarvo_ScrollButton *TakeOutBar = nullptr;
	TJarvo_ScrollButton *PutInBar = nullptr;
	std::string Command; // the tail of the next request
	std::int32_t BoxIcon = -1;
	std::int32_t SilverIcon = -1;

	void Draw() override;
	virtual std::int64_t Stored() const = 0;
	void RefreshAmounts();
	void AddStored() { Step(TakeOutBar, TakeOutField, 1); }
	void DecStored() { Step(TakeOutBar, TakeOutField, -1); }
	void AddCarried() { Step(PutInBar, PutInField, 1); }
	void DecCarried() { Step(PutInBar, PutInField, -1); }
	std::int64_t TakeOutAmount() const;
	std::int64_t PutInAmount() const;
	virtual void DepositClick() = 0;
	virtual void WithdrawClick() = 0;

protected:
	void BuildCommand(std::uint8_t operation, std::uint8_t box, std::int64_t amount);
	std::int32_t IconLeft = 35;

private:
	void Step(TJarvo_ScrollButton *bar, TJarvo_Editor *field, int by);
	void Follow(TJarvo_ScrollButton *bar, TJarvo_Editor *field, std::int64_t available);
};

class TPiggyForm : public TMoneyBoxForm {
public:
	explicit TPiggyForm(TJarvo_GrBasic *AParent = nullptr);
	~TPiggyForm() override
	{
		if (PiggyForm == this) PiggyForm = nullptr;
	}

	std::uint8_t Mode = 0; // 1 piggy bank, 2 tiger bank
	std::uint8_t UtensilNo = 0;

	void Show() override;
	std::int64_t Stored() const override;
	void DepositClick() override;
	void WithdrawClick() override;
	// 23/240: the piggy amount at bytes 3..6.
	static void ReceiveSavings(net::BodyReader &Body);
};

class TPurseForm : public TMoneyBoxForm {
public:
	explicit TPurseForm(TJarvo_GrBasic *AParent = nullptr);
	~TPurseForm() override
	{
		if (PurseForm == this) PurseForm = nullptr;
	}

	std::uint8_t Slot = 0; // the bag slot of the purse used
	std::uint8_t RaisedOnce = 0;

	void Show() override;
	std::int64_t Stored() const override;
	void DepositClick() override;
	void WithdrawClick() override;
};

} // namespace orvel

// The security lock (trade, stalls, auctions and money): the settings window
// `TExchangeLockForm` with its four check boxes over the nine lock kinds, the windows that
// change and remove the code, and the two that set a first code and open the lock until
// the next login. The code lives on the server: the windows check only its form, send it
// and act on the server's verdict (35/5). The lock state is the player's (SavelockSet,
// SavelockOpen, SavelockFlags in `TPlayerBoosts`).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// The one window of each class, kept by its constructor and cleared by its destructor.
class TExchangeLockForm;
class TExchangeLockChangForm;
class TExchangeLockCancelForm;
class TDrobi_SaveTradePassSetForm;
class TDrobi_SaveTradeUnLockForm;
extern TExchangeLockForm *ExchangeLockForm;
extern TExchangeLockChangForm *ExchangeLockChangForm;
extern TExchangeLockCancelForm *ExchangeLockCancelForm;
extern TDrobi_SaveTradePassSetForm *Drobi_SaveTradePassSetForm;
extern TDrobi_SaveTradeUnLockForm *Drobi_SaveTradeUnLockForm;

class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_panel;

namespace net {
class BodyReader;
}

inline constexpr std::size_t kLockKinds = 9;
inline constexpr std::size_t kLockBoxes = 4;

class TExchangeLockForm : public TJarvo_FixedForm {
public:
	explicit TExchangeLockForm(TJarvo_GrBasic *AParent = nullptr);
	~TExchangeLockForm() override
	{
		if (ExchangeLockForm == this) ExchangeLockForm = nullptr;
	}

	std::uint8_t Available = 0; // the server offers the lock (104/14 selector 3)
	std::array<std::uint8_t, kLockBoxes + 1> CheckState {}; // boxes 1..4
	std::array<std::uint8_t, kLockKinds + 1> Settings {}; // kinds 1..9
	std::string SettingsText; // the tail of the next 94/16 body
	std::uint8_t ShownOpen = 0;

	std::array<TJarvo_FixedButton *, kLockBoxes + 1> Boxes {};
	TJarvo_panel *LockIcon = nullptr;
	TJarvo_FixedButton *SetCodeButton = nullptr, *UnlockButton = nullptr, *ChangeButton = nullptr,
	                   *RemoveButton = nullptr;
	TJarvo_panel *UnlockGrey = nullptr, *ChangeGrey = nullptr, *RemoveGrey = nullptr;

	void Show() override;
	void Draw() override;
	void RefreshButtons();
	void UpdateLockIcon();
	void CheckClick(std::int32_t Tag);
	// 1: boxes to kinds (before saving); 2: kinds to boxes (after receiving).
	void SyncChecks(int Mode);
	bool Unchanged() const;
	void SaveClick();
	void CloseClick();
	void SetCodeClick();
	void UnlockClick();
	void ChangeClick();
	void RemoveClick();
	void ReceiveSettings(net::BodyReader &Body); // 104/13
	void ReceiveNotice(net::BodyReader &Body); // 104/14
	// The ticks and settings cleared, the boxes unticked (world entry, removal).
	void ClearTicks();

private:
	void ShowBox(std::size_t box);
};

class TExchangeLockChangForm : public TJarvo_FixedForm {
public:
	explicit TExchangeLockChangForm(TJarvo_GrBasic *AParent = nullptr);
	~TExchangeLockChangForm() override
	{
		if (ExchangeLockChangForm == this) ExchangeLockChangForm = nullptr;
	}

	std::array<TJarvo_Editor *, 4> Fields {}; // 1 current, 2 new, 3 repeated
	std::uint8_t CurrentField = 0;

	void Show() override;
	void Draw() override;
	void OkClick();
	void NextField();
	void FieldClick(std::int32_t Tag);
	void ReceiveResult(net::BodyReader &Body); // 35/5 selector 3
};

class TExchangeLockCancelForm : public TJarvo_FixedForm {
public:
	explicit TExchangeLockCancelForm(TJarvo_GrBasic *AParent = nullptr);
	~TExchangeLockCancelForm() override
	{
		if (ExchangeLockCancelForm == this) ExchangeLockCancelForm = nullptr;
	}

	TJarvo_Editor *CodeField = nullptr;

	void Show() override;
	void Draw() override;
	void OkClick();
	void ConfirmRemove();
	void CancelRemove();
	void ReceiveResult(net::BodyReader &Body); // 35/5 selector 4
};

class TDrobi_SaveTradePassSetForm : public TJarvo_FixedForm {
public:
	explicit TDrobi_SaveTradePassSetForm(TJarvo_GrBasic *AParent = nullptr);
	~TDrobi_SaveTradePassSetForm() override
	{
		if (Drobi_SaveTradePassSetForm == this) Drobi_SaveTradePassSetForm = nullptr;
	}

	std::array<TJarvo_Editor *, 3> Fields {}; // 1 new code, 2 repeated
	std::uint8_t CurrentField = 0;

	void Show() override;
	void Hide() override;
	void FieldClick(std::int32_t Tag);
	void NextField();
	void EnterKey();
	void OkClick();
	void ReceiveResult(net::BodyReader &Body); // 35/5 selector 1
};

class TDrobi_SaveTradeUnLockForm : public TJarvo_FixedForm {
public:
	explicit TDrobi_SaveTradeUnLockForm(TJarvo_GrBasic *AParent = nullptr);
	~TDrobi_SaveTradeUnLockForm() override
	{
		if (Drobi_SaveTradeUnLockForm == this) Drobi_SaveTradeUnLockForm = nullptr;
	}

	TJarvo_Editor *CodeField = nullptr;

	void Show() override;
	void Hide() override;
	void OkClick();
	void ReceiveResult(net::BodyReader &Body); // 35/5 selector 2
};

// The lock is offered and the settings window exists (the rule's gate).
bool SecurityLockAvailable();
// 35/5 by its selector (body byte 2); other selectors are left alone.
void ReceiveSecurityCodeResult(net::BodyReader &Body);
// The main status bar's lock icon: the notice while open, else the unlock window toggled.
void SecurityLockIconClick();

} // namespace orvel

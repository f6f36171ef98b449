// The inn rest windows (trade, stalls, auctions and money): `TINNAskForm` holds the
// offered price and the accept and decline answers of the question the server's offer
// (31/2) asks; `TINNAnsForm` shows the inn's answers (31/1) and runs the rest (31/10): the
// screen fades out, a sleeping tune plays for five seconds from the fade's start, the
// screen fades back in and the previous music returns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TJarvo_Memo;
class TJarvo_panel;

namespace net {
class BodyReader;
}

// What the inn windows ask of the rest of the game; the wiring answers it, tests fake it
// (the clock among it).
class InnHost {
public:
	virtual ~InnHost() = default;
	virtual std::uint32_t NowMs() const = 0;
	virtual void Notice(std::string_view text, int ms) = 0;
	// The inn's dialogue box: a question with OK and Cancel, or a text with one click.
	virtual void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) = 0;
	virtual void Tell(std::string_view text, std::function<void()> click) = 0;
	virtual std::int32_t Gold() const = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub) = 0;
	virtual void HoldEvents() = 0;
	// A screen transition; done runs when it has finished (empty: nothing to run).
	virtual void StartTransition(std::uint8_t kind, std::function<void()> done) = 0;
	virtual void ClearTransitionDone() = 0;
	virtual bool MusicOn() const = 0;
	virtual std::string PlayingMusic() const = 0;
	virtual void StopMusic() = 0;
	virtual void PlayMusic(std::string_view file) = 0;
	// The connection control's hold byte (6 pauses the received messages).
	virtual void SetReceiveHold(std::uint8_t value) = 0;
	virtual bool EventInProgress() const = 0;
	virtual int TeamRole() const = 0; // 0 none, 1 leader, 2 member
};

void SetInnHost(InnHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
InnHost *Inn();

class TINNAskForm : public TJarvo_Form {
public:
	TINNAskForm();
	~TINNAskForm() override;

	TJarvo_Memo *TextMemo = nullptr;
	TJarvo_FixedButton *YesButton = nullptr, *NoButton = nullptr, *CloseSmallButton = nullptr;
	TJarvo_panel *InnerPanel = nullptr;
	std::int32_t IconPicture = -1;
	std::int32_t Price = 0;

	void RevOffer(net::BodyReader &body); // 31/2
	void AskYesClick();
	void AskNoClick();
	void Show() override;
	void Draw() override;
};

class TINNAnsForm : public TJarvo_Form {
public:
	static constexpr std::uint32_t kMusicDelayMs = 100;
	static constexpr std::uint16_t kRestSeconds = 5;
	// RestState: 0 idle or waiting, 1 start requested, 2 fade-out finished, 3 wake up.
	enum : std::uint8_t { kIdle = 0, kStart = 1, kFadedOut = 2, kWakeUp = 3 };

	TINNAnsForm();
	~TINNAnsForm() override;

	TJarvo_Memo *TextMemo = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	TJarvo_panel *InnerPanel = nullptr;
	std::int32_t IconPicture = -1;
	std::uint8_t RestState = kIdle;
	std::uint8_t Resting = 0;
	std::uint16_t RestSeconds = 0;
	std::uint32_t RestStart = 0;
	std::string SavedMusic;

	void RevResult(net::BodyReader &body); // 31/1
	void RevRestStart(); // 31/10
	void AnsCloseClick();
	void RestStep();
	bool ElapsedMs(std::uint32_t start, std::uint32_t ms) const;
	void Draw() override;

private:
	// A music change waits 100 ms on the main loop's clock: the file to play when due.
	std::uint32_t musicDue_ = 0;
	bool musicPending_ = false;
	std::string musicNext_;
	void RunPendingMusic();
};

extern TINNAskForm *INNAskForm;
extern TINNAnsForm *INNAnsForm;

// "Rest first", the price in six places and "Gold": the ask window's own text at any price.
std::string InnPriceText(std::int32_t price);
// The offer's question: "Free accommodati" at price 0, else the price text.
std::string InnOfferText(std::int32_t price);

} // namespace orvel

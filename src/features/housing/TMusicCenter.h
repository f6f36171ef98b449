// The music centre (housing and furniture): `TMusicCenter` lists the two preset tunes and
// the long wave files of the sound folder. The owner's choice goes to the server (62/61),
// which answers everybody in the house (62/59); the choice is kept in User\<id>MC.Txt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// A framed window (nine-slice picture), kept on the screen as framed windows are.
class TMusicCenter : public TJarvo_Form {
public:
	TMusicCenter();
	~TMusicCenter() override;

	void Show() override;
	void Draw() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void DblClick() override;

	// The sound folder read again: its wave files that may be listed.
	void Scan();
	void SyncPage();
	void PlayClick();
	void StopClick();
	void NextClick();
	void PrevClick();
	void PageUpClick();
	void PageDownClick();
	// Sends the choice when it changes the house's music.
	void Apply();
	// The first entry 1..Count equal to the name without regard to case, 0 when none.
	std::int32_t IndexOfName(std::string_view name) const;
	// The text of entry n; empty past the list.
	const std::string &Entry(std::int32_t n) const;
	// Entries 1..Count, the list the server's answers are matched against.
	std::vector<std::string> Tracks() const;
	// The server's answer made that entry the house's music (0: none).
	void Answered(std::int32_t entry);
	// The row 1..10 under a screen point, 0 for none.
	std::int32_t RowAt(std::int32_t x, std::int32_t y) const;

	std::vector<std::string> Entries; // 0 always empty; one empty entry past the last
	std::uint16_t Count = 0;
	std::vector<std::string> Files;
	std::uint8_t HoverRow = 0;
	std::int32_t Page = 0;
	std::int32_t Selected = 0;
	std::uint8_t Waiting = 0;
	double LastAction = -1e18; // ms
	double LastScan = 0;
	std::uint8_t SceneMusicArmed = 0;
	TJarvo_FixedButton *CloseSmall = nullptr, *Close = nullptr, *PageUp = nullptr, *PageDown = nullptr,
	                   *PlayingMark = nullptr, *Play = nullptr, *Stop = nullptr, *Next = nullptr, *Prev = nullptr;

private:
	// Play, Stop, Next, Prev and the double click: one action a 1,500 ms, none while waiting.
	bool GateOpens();
	double NowMs() const;
};

extern TMusicCenter *MusicCenter;

} // namespace orvel

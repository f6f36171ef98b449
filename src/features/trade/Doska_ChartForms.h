// The ranking window `TDoska_ChartOrderForm` (a read-only list the server fills with 36/8:
// rank, figure, name and level) and the announcement window `TDoska_AnnounceForm` (one
// text the server sets with 36/2 and shows with 36/1), beside the message board.
#pragma once

#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TDoska_RoleImgList;
class TJarvo_FixedButton;
class TJarvo_Memo;
class TJarvo_ScrollButton;

namespace net {
class BodyReader;
}

class TDoska_ChartOrderForm : public TJarvo_Form {
public:
	TDoska_ChartOrderForm();
	~TDoska_ChartOrderForm() override;

	TDoska_RoleImgList *RankList = nullptr;
	TJarvo_ScrollButton *RankScrollBar = nullptr;
	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;

	void RevAllChartOrder(net::BodyReader &body); // 36/8
	void Show() override;
	void CloseClick() { Hide(); }
	void SetFontColor(TColor Color) override;
	void Draw() override;
	// The digit style of the rank drawn in visible row i: 5 for rank 1, else 4.
	static std::uint8_t RankStyle(std::int32_t rank) { return rank == 1 ? 5 : 4; }
};

class TDoska_AnnounceForm : public TJarvo_Form {
public:
	TDoska_AnnounceForm();
	~TDoska_AnnounceForm() override;

	TJarvo_panel *TextPanel = nullptr;
	TJarvo_Memo *TextMemo = nullptr;
	TJarvo_ScrollButton *TextScrollBar = nullptr;
	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	std::string AnnounceText;

	void Show() override;
	void ShowAnnounceText();
	void RevAnnounceText(net::BodyReader &body); // 36/2
	void CloseClick();
};

extern TDoska_ChartOrderForm *Doska_ChartOrderForm;
extern TDoska_AnnounceForm *Doska_AnnounceForm;

} // namespace orvel

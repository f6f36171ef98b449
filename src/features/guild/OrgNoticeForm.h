// The guild's notice board (guilds, armies and sieges): `TOrgNoticeForm` holds the page of
// the player's guild notices; it is never shown as a window of its own: the social window's
// guild notice page draws its rows and carries its buttons. `TOrgSendNoticeForm` writes a
// notice (82/7) and `TOrgReadNoticeForm` shows one, offering delete (82/10) to its author
// and the leader's places and a guild mail reply to the others.
#pragma once

#include <array>
#include <cstdint>

#include "features/social/NoticeBoardForm.h"

namespace orvel {

namespace net {
class ReceiveRegistry;
}

class TOrgNoticeForm : public TNoticeBoardForm {
public:
	static constexpr std::size_t kMemberSlots = 7; // rows 0..6
	static constexpr std::int32_t kGuildRows = 6;
	static constexpr std::uint8_t kGuildLastPage = 16;

	TOrgNoticeForm();
	~TOrgNoticeForm() override;

	// Entry i: the guild member slot whose id is row record i's author, 0 none.
	std::array<std::uint8_t, kMemberSlots> MemberSlots {};

	void ClearMemberSlots() { MemberSlots.fill(0); }
	// The guild board is never drawn and never takes a click.
	void Draw() override { }
	bool PtIn(std::int32_t, std::int32_t) override { return false; }
	void RowAtPointer(std::int32_t, std::int32_t) override { }

	// The page at a screen point (the social window's position less 15 on both axes).
	void DrawPage(std::int32_t X, std::int32_t Y);
	void Refresh();
	void PrevPage();
	void NextPage();
	void AskToWrite();
	void ResetPages();
	void MapAuthors();
	void FillPage(net::BodyReader &Body) override; // 82/12
	void ReadRows(net::BodyReader &Body); // 82/11
	void ReadPageHead(net::BodyReader &Body); // 82/14
	void EmptyPage(net::BodyReader &Body); // 82/13
	void ShowErased(net::BodyReader &Body); // 82/15

protected:
	TReadNoticeForm *Reader() const override;
};

class TOrgSendNoticeForm : public TSendNoticeForm {
public:
	TOrgSendNoticeForm();
	~TOrgSendNoticeForm() override;
};

class TOrgReadNoticeForm : public TReadNoticeForm {
public:
	TOrgReadNoticeForm();
	~TOrgReadNoticeForm() override;

	void Show() override;
	void ShowNotice() override;
};

extern TOrgNoticeForm *OrgNoticeForm;
extern TOrgSendNoticeForm *OrgSendNoticeForm;
extern TOrgReadNoticeForm *OrgReadNoticeForm;

// The guild board's received messages of kind 82 (sub-codes 11 to 16).
void RegisterOrgNoticeReceive(net::ReceiveRegistry &Registry);

} // namespace orvel

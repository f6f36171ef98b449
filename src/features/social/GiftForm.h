// The Cupid gift window `TGiftForm` (friends, mail and social): the server opens it, the
// player names a receiver of the other sex from the friends and guild members or by
// typing, and OK sends 94/27; the server's answers arrive as further actions of 104/23.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_SelectText;

namespace net {
class BodyReader;
}

// A friend or guild member as the candidate list reads it.
struct GiftCandidate {
	std::string name;
	std::uint8_t sex = 0;
	std::int32_t id = 0;
};

// A player of the world list found by name.
struct GiftReceiver {
	std::int32_t id = 0;
	std::uint8_t level = 0;
	std::uint8_t rebirths = 0;
	std::uint8_t sex = 0;
};

class GiftHost {
public:
	virtual ~GiftHost() = default;
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	virtual void ChatSystemLine(std::string_view text) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual std::vector<GiftCandidate> Friends() const = 0;
	virtual std::vector<GiftCandidate> GuildMembers() const = 0;
	virtual std::int32_t PlayerId() const = 0;
	virtual std::string PlayerName() const = 0;
	virtual std::uint8_t PlayerSex() const = 0;
	virtual std::optional<GiftReceiver> WorldPlayer(std::string_view name) const = 0;
	virtual std::string WorldName(std::int32_t id) const = 0;
	// The player's flag of a mark (through the mark's flag number).
	virtual bool MarkOwned(std::uint16_t mark) const = 0;
	// The first map NPC of a number loses its head sign.
	virtual void ClearNpcSign(std::uint16_t npc) = 0;
};

void SetGiftHost(GiftHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
GiftHost *GetGiftHost();

class TGiftForm : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t kLinesPerPage = 7;

	explicit TGiftForm(TJarvo_GrBasic *AParent = nullptr);
	~TGiftForm() override;

	TJarvo_Editor *ReceiverEdit = nullptr;
	TJarvo_SelectText *CandidateList = nullptr;
	TJarvo_FixedButton *GuildBox = nullptr, *FriendBox = nullptr;
	TJarvo_FixedButton *OkButton = nullptr, *CloseButton = nullptr, *SmallCloseButton = nullptr;
	std::uint8_t ListGuild = 1, ListFriends = 1;
	std::int32_t ReceiverId = 0;
	std::string RequestBody; // read by the send builder of 94/27
	std::uint8_t Page = 1, PageCount = 1;
	std::uint8_t GiftKind = 0;

	void Show() override;
	void Draw() override;
	void FillCandidateList();
	void SendGift();
	void PrevPage();
	void NextPage();
	void ToggleGuildList();
	void ToggleFriendList();
	void ChooseTarget(std::int32_t Line);
	void HandleGiftAnswer(net::BodyReader &Body); // 104/23
};

extern TGiftForm *GiftForm;

} // namespace orvel

// The house mailbox's view of the running client: the saved mail box, the chat bars, the
// maids among the partners, the name sources and the talk rights; its received messages
// (14/16 by selector) and the log of a deleted character (35/2).
#include "wiring/features/housing/HousingHost.h"

#include <random>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "features/guild/Hobra_Organ.h"
#include "features/housing/FurMailHost.h"
#include "features/housing/HousingHost.h"
#include "features/housing/TFurMailForms.h"
#include "features/party/TeamManage.h"
#include "features/social/FriendTable.h"
#include "features/social/Jarvo_ReadMailForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/MailSaveBox.h"
#include "features/social/SocialHost.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/Wenki_InputBar.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "net/CharacterDeletion.h"
#include "rules/ItemSetRules.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Game.h"
#include "wiring/login/RoleSpriteDrawer.h"

namespace orvel::wiring::housing {

namespace {

// Serves the house mailbox windows from the client's globals and routes the server's messages to
// them. ClientFurMailHost forwards saved-letter work to MailBox, finds maids through FNpc and the
// player's partner slots, and gathers names from team, friends and guild. RegisterFurMailRoutes
// splits 14/16 by selector between two mailbox windows and hooks the character deletion message,
// so that the deleted character's mail log is removed too.
constexpr std::uint8_t kMailboxKind = 14, kMailboxSub = 16;
constexpr std::int32_t kSecondCharacterIds = 4500000;

class ClientFurMailHost final : public FurMailHost {
public:
	void FileLetter(std::int32_t senderId, std::string_view name, std::string_view text, double time) override
	{
		if (MailBox != nullptr) MailBox->AddLogMessage(senderId, name, text, time, 0);
	}
	// A caller also gets 0 while there is no saved box, so 0 has to be treated as no entry to
	// show.
	std::int32_t SavedLastIndex() const override { return MailBox != nullptr ? MailBox->LastIndex() : 0; }
	void ShowSavedEntry(std::int32_t index) override
	{
		if (MailBox != nullptr) MailBox->OpenMessage(index);
	}
	void DeleteSavedEntry(std::int32_t index) override
	{
		if (MailBox != nullptr) MailBox->DeleteMessage(index, true);
	}
	std::int32_t SavedUnread() const override { return MailBox != nullptr ? MailBox->UnreadCount : 0; }
	void ShowSavedBox() override
	{
		if (MailBox != nullptr) MailBox->Show();
	}
	void LoadLetterLog() override
	{
		if (MailBox != nullptr) MailBox->ImportMessageLogs(3);
	}
	void SetMailWindowsPlace(std::int32_t left, std::int32_t top) override
	{
		if (MailBox == nullptr) return;
		MailBox->SetReaderLeft(left);
		MailBox->SetReaderTop(top);
	}
	void HideFriendReaders() override
	{
		// Both readers share one type, so one loop covers them, and a reader that is already
		// closed is not hidden again.
		for (TJarvo_ReadMailForm *reader : { Jarvo_ReadMailForm, Jarvo_ReadArmyMailForm })
			if (reader != nullptr && reader->Visible) reader->Hide();
	}
	void SetMailBlink(bool on) override
	{
		if (SocialHost *h = GetSocialHost()) h->SetMailNoticeBlink(on);
	}
	std::string MaidName(std::uint16_t npcId) const override
	{
		// Id 0 stands for no maid and gives an empty name without a lookup.
		return FNpc != nullptr && npcId != 0 ? FNpc->MaidNameOfId(npcId) : std::string {};
	}
	std::uint16_t MaidIdOfName(std::string_view name) const override
	{
		return FNpc != nullptr ? FNpc->MaidIdOfName(name) : 0;
	}
	std::uint16_t MaidOfKind(int kind) const override { return NpcIdOfPetKind(kind); }
	void DrawMaidFigure(std::uint16_t npcId, std::int32_t x, std::int32_t y, bool blinking) override
	{
		// The figure is borrowed, not made here, so the NPC and the map code are written anew
		// before each draw.
		THuman *figure = SpareFigure(1);
		if (figure == nullptr || FNpc == nullptr || FNpc->IndexOfId(npcId) == 0) return;
		figure->SetNpc(npcId);
		figure->MapObjectCode = -2;
		// The colours are written after SetNpc so that it cannot overwrite them. Slots run from 1
		// to 10, and the size test stops earlier on a shorter array. If no partner has this id,
		// the colours stay as they stand after SetNpc.
		if (Player != nullptr)
			for (std::size_t slot = 1; slot <= 10 && slot < Player->PartnerSlot.size(); ++slot)
				if (const auto &partner = Player->PartnerSlot[slot]; partner && partner->Id == npcId) {
					figure->PartColour1 = partner->PartColour1;
					figure->PartColour2 = partner->PartColour2;
				}
		DrawRoleImageFrame(*figure, x, y, figure->FacedMotion(0), blinking ? 1 : 0);
	}
	std::string PartnerNameOf(std::uint16_t npcId) const override
	{
		std::string name;
		if (Player == nullptr || npcId == 0) return name;
		// The loop does not stop at a match: if two slots held the same id, the name from the
		// later slot would be returned.
		for (std::size_t slot = 1; slot <= 10 && slot < Player->PartnerSlot.size(); ++slot)
			if (const auto &partner = Player->PartnerSlot[slot]; partner && partner->Id == npcId) name = partner->Name;
		return name;
	}
	bool InGame() const override { return FCtrl != nullptr && FCtrl->InGame != 0; }
	// Without the send-mail window there is no ban flag to read, and talking is allowed.
	bool MayTalk() const override { return Jarvo_SendMailForm == nullptr || Jarvo_SendMailForm->ChatBanned == 0; }
	std::vector<std::string> TeamNames() const override { return TeamMemberNames(); }
	std::vector<std::string> FriendNames() const override { return FriendNameList(); }
	std::vector<std::string> ArmyNames() const override
	{
		std::vector<std::string> names;
		const std::uint32_t self = Player != nullptr ? Player->Id : 0;
		// Rows start at 1 and are bounded by both the member count and the array: a count of 50
		// over an array of 40 entries ends at row 39.
		for (std::int32_t k = 1; k <= GuildMemberCount && k < static_cast<std::int32_t>(GuildMembers.size()); ++k) {
			const rGuildMemberRec &m = GuildMembers[static_cast<std::size_t>(k)];
			// Leaves out empty rows and the local player. Without a player self is 0, which
			// excludes nothing more, since rows with id 0 are already out.
			if (m.Id != 0 && static_cast<std::uint32_t>(m.Id) != self) names.push_back(m.Name);
		}
		return names;
	}
	void SetEmoteTarget(int target) override
	{
		// Both bars get the same target, so an emote goes to the right place whichever bar is in
		// use.
		if (TJarvo_InputBar *bar = MainInputBar()) bar->EmojiTarget = target;
		if (TWenki_InputBar *bar = SecondInputBar()) bar->EmojiTarget = target;
	}
	int Random(int below) override
	{
		// The distribution needs an upper bound of at least 0, so a limit of 0 or less returns
		// early. A limit of 6 yields 0 to 5.
		if (below <= 0) return 0;
		return std::uniform_int_distribution<int>(0, below - 1)(random_);
	}

private:
	// Seeded once when the static host is built; later calls continue the same sequence.
	std::mt19937 random_ { std::random_device {}() };
};

ClientFurMailHost gClientFurMailHost;

} // namespace

FurMailHost &ClientFurMail() { return gClientFurMailHost; }

void RegisterFurMailRoutes(net::ReceiveRegistry &registry)
{
	// Three selector values share 14/16: 1 brings the result of a sending, 2 a new letter and 3
	// the opening of the mailbox. Each handler drops its message while its window does not exist.
	registry.RegisterByteCase(kMailboxKind, kMailboxSub, 2, 1, [](net::BodyReader &b) {
		if (FurMailBoxForm != nullptr) FurMailBoxForm->HandleSendResult(b.U8(3));
	});
	registry.RegisterByteCase(kMailboxKind, kMailboxSub, 2, 2, [](net::BodyReader &b) {
		if (ReadFurMailBoxForm != nullptr) ReadFurMailBoxForm->HandleNewMail(b.Payload());
	});
	registry.RegisterByteCase(kMailboxKind, kMailboxSub, 2, 3, [](net::BodyReader &) {
		if (FurMailBoxForm != nullptr) FurMailBoxForm->HandleOpen();
	});
	// A deleted character's mailbox log goes with it (the account's first character id).
	registry.AddHook(net::kCharacterDeletionKind, net::kCharacterDeletionSub, net::HookStage::After,
	    [](net::BodyReader &body) {
		    const std::optional<std::uint8_t> slot = net::DeletedCharacterSlot(body);
		    // The log is identified by account, slot and server, so without a slot or a player id
		    // nothing is deleted.
		    if (!slot || Player == nullptr || Player->Id == 0) return;
		    auto account = static_cast<std::int32_t>(Player->Id);
		    // Brings a second character's id back to the account's first: 4500123 becomes 123. The
		    // test is strict, so 4500000 itself stays unchanged and the result is never 0.
		    if (account > kSecondCharacterIds) account -= kSecondCharacterIds;
		    DeleteMailLog(account, *slot, CurrentServerNumber, CurrentServerFlag != 0);
	    });
}

} // namespace orvel::wiring::housing

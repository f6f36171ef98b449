// The marriage, wedding, divorce and couple windows' answers from the rest of the game.
#include "features/social/MarriageHost.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/ByteWriter.h"
#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSceneData.h"
#include "features/guild/Hobra_Organ.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/social/FriendTable.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "hud/HudWindows.h"
#include "hud/StatusValues.h"
#include "hud/TalkMsgForm.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Items.h"
#include "platform/Files.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TalkVariants.h"
#include "wiring/features/social/SocialWiring.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "wiring/actors/WorldPlayerNames.h"

namespace orvel {

namespace {

// Lets the marriage, wedding, divorce and couple windows act on the rest of the game: they read
// and set the player's state, send messages, move bag items, make figures speak and open the
// social and mail windows. Most calls go straight to a global object and do nothing, or give an
// empty answer, when it is null. The host itself keeps three things between calls: the officiant's
// figure, the figure now speaking and the bag slot of a divorce item in use. That slot is stored
// by UseBagItem and handed out once by TakeMarriageDivorceSlot.
constexpr std::uint8_t kItemKind = 23;

// The instance block of a bag item: the item id, the count, then the instance fields.
TItemInstance InstanceOfBlock(std::string_view block)
{
	// Bytes beyond the end read as 0, so a short block is accepted and leaves its later fields at
	// zero.
	const auto byte = [block](std::size_t i) { return i < block.size() ? static_cast<std::uint8_t>(block[i]) : 0; };
	// Low byte first: 0x34 followed by 0x12 gives 0x1234.
	const auto word = [&byte](std::size_t i) { return static_cast<std::uint16_t>(byte(i) | (byte(i + 1) << 8)); };
	TItemInstance f;
	f.Damage = byte(3);
	f.AttrA = byte(4);
	f.ForgeLevel = byte(5);
	// Four bytes as two words, low word first: 01 00 02 00 gives 0x00020001, or 131073. The high
	// word is made unsigned before the shift so that a set top bit can't overflow a signed int.
	f.AttrB = static_cast<std::int32_t>(word(6) | (static_cast<std::uint32_t>(word(8)) << 16));
	f.AttrC = word(10);
	f.SocketItemId = word(12);
	f.PlusLevel = byte(22);
	f.AttrD = byte(23);
	f.ModelItemId = word(24);
	f.ContentItemId = word(26);
	f.AttrE = byte(28);
	f.AttrF = byte(29);
	return f;
}

class ShellMarriageHost final : public MarriageHost {
public:
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void ChatLine(std::string_view text) override
	{
		if (TTalkMsgForm *box = HudWindows().TalkMsgForm) box->AddMessage(0, text, static_cast<std::uint8_t>(ChatChannel::Notice));
	}
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		// Without the dialogue box nothing is asked and neither callback runs, so a caller can't
		// count on getting an answer.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void AnswerWindowWait(std::uint8_t result) override
	{
		if (EventManage == nullptr) return;
		// Both fields are set together, so an event that finds the wait answered also finds its
		// result.
		EventManage->WindowAnswered = 1;
		EventManage->WindowResult = result;
	}
	void MarkWindowWaitAnswered() override
	{
		if (EventManage == nullptr) return;
		// WindowResult keeps its earlier value here, unlike in AnswerWindowWait; the events are
		// then held.
		EventManage->WindowAnswered = 1;
		EventManage->HoldEvents();
	}
	void After(std::uint32_t ms, std::function<void()> work) override
	{
		// The work runs later, from the main loop, so whatever it captures must still be valid by
		// then. Without the main window it is dropped.
		if (Form1 != nullptr) Form1->GetPlatform().GetLoop().PostDelayed(ms, std::move(work));
	}

	THuman *Self() override { return Player; }
	std::int32_t SpouseId() const override { return Player != nullptr ? Player->MarryToken : 0; }
	void SetSpouseId(std::int32_t id) override
	{
		if (Player != nullptr) Player->MarryToken = id;
	}
	void SetWeddingHall(bool on) override
	{
		if (Player != nullptr) Player->CeremonyFlag = on ? 1 : 0;
	}
	void SetWeddingInProgress(bool on) override
	{
		if (Player != nullptr) Player->WeddingInProgress = on ? 1 : 0;
	}
	void SetGold(std::int32_t gold) override
	{
		if (Player != nullptr) Player->Gold = gold;
	}
	std::uint16_t MapNo() const override { return Player != nullptr ? Player->MapNo : 0; }
	std::uint8_t ActionState() const override { return Player != nullptr ? Player->ActionLock : 0; }
	std::uint8_t SkillLevel(std::uint16_t skill) const override
	{
		if (Player == nullptr) return 0;
		const std::uint16_t no = Player->SkillNoIfLearned(skill);
		// A skill number of 0 means not learned. The size test keeps the index inside the list,
		// and the level is the entry's first element.
		return no != 0 && no < Player->LearnedSkills.size() ? Player->LearnedSkills[no][0] : 0;
	}
	std::uint32_t GuildId() const override { return Player != nullptr ? Player->GuildId : 0; }
	void StartAction(std::uint8_t action) override
	{
		if (Player != nullptr) Player->StartAction(action, 255);
	}

	THuman *MapPlayer(std::int32_t id) override
	{
		// Ids of 0 and below are stopped before the cast, which would turn -1 into 4294967295.
		if (HumManage == nullptr || id <= 0) return nullptr;
		return Players.At(HumManage->IndexOfId(static_cast<std::uint32_t>(id)));
	}
	std::string WorldName(std::int32_t id) const override
	{
		return WHumManage != nullptr ? WHumManage->NameOfId(id) : std::string {};
	}
	std::optional<std::int32_t> WorldIdOf(std::string_view name) const override
	{
		const TWorldPlayer *p = WorldPlayerNamed(name);
		if (p == nullptr) return std::nullopt;
		return p->Id;
	}

	const rItemRec &Item(std::uint16_t id) const override
	{
		// The result is a reference, so the fallback record has to outlive the call; a static one
		// does.
		static const rItemRec blank;
		return FItem != nullptr ? FItem->GetItemRecord(id) : blank;
	}
	std::string SceneName(std::uint16_t map) const override
	{
		return FSceneData != nullptr ? FSceneData->GetSceneRecord(map).Name : std::string {};
	}
	std::string SceneMusic(std::uint16_t map) const override
	{
		return FSceneData != nullptr ? FSceneData->GetSceneRecord(map).Music : std::string {};
	}
	std::uint16_t BagItem(std::uint8_t slot) const override { return Items().Lists().Bag(slot).ItemId; }
	std::uint16_t BagCount(std::uint8_t slot) const override { return Items().Lists().Bag(slot).Count; }
	void RemoveBagCount(std::uint8_t slot, std::uint16_t count) override { Items().Lists().DecBagItem(slot, count); }
	void AddBagBlock(std::string_view block) override
	{
		// Two id bytes and the count byte are the least a block needs; anything shorter adds
		// nothing.
		if (block.size() < 3) return;
		const auto id = static_cast<std::uint16_t>(static_cast<std::uint8_t>(block[0]) | (static_cast<std::uint8_t>(block[1]) << 8));
		// A count byte of 0 still adds one item. The whole block is passed on because
		// InstanceOfBlock counts its offsets from the id.
		Items().Lists().AddBagItem(id, std::max(1, static_cast<int>(static_cast<std::uint8_t>(block[2]))), InstanceOfBlock(block), 0);
	}
	void SetBagLock(std::uint8_t slot, std::uint8_t code) override { Items().Lists().SlotState(slot).LockCode = code; }
	void UseBagItem(std::uint8_t slot) override
	{
		// The slot is put by before sending, since Send is given only 0 as its parameter. Using
		// another item before the slot is taken overwrites it.
		pendingDivorceSlot_ = slot;
		Send(kItemKind, static_cast<std::uint8_t>(net::ItemSub::DivorceItem), 0);
	}
	bool MusicFileExists(std::string_view name) const override
	{
		return platform::GameFileExists("Sound\\" + std::string(name) + ".wav");
	}
	// The qualifier picks the free function; the plain name would find this member instead.
	void PlayMusic(std::string_view name) override { orvel::PlayMusic("sound\\" + std::string(name) + ".wav", false); }

	void Speak(const THuman &speaker, bool officiant, std::string_view text, std::int32_t ms) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().Story;
		if (box == nullptr) return;
		auto figure = std::make_unique<TCharacterTalkFigure>();
		if (officiant) {
			// The officiant's figure is made at the first such speech and reused afterwards. Its
			// NPC look is set again each time, as the next speaker may be a different NPC.
			if (!officiant_) officiant_ = std::make_unique<THuman>(-2);
			officiant_->SetNpc(speaker.Id);
			figure->Take(*officiant_);
		} else {
			figure->Take(speaker);
		}
		// The box gets a bare pointer, so the figure is kept in a member: a local one would be
		// gone when this call returns. It lasts until the next speech replaces it.
		speaker_ = std::move(figure);
		box->SetSpeaker(speaker_.get(), true, true);
		// Only a story box of this type has speaker slots; for another type the cast gives null
		// and the step is skipped.
		if (auto *story = dynamic_cast<TAvgMsgForm *>(box)) story->SetSpeakerSlot(1, *speaker_);
		box->ShowText(text, ms, false, false);
	}
	void SetMapMotion(std::int32_t id, std::uint8_t motion) override
	{
		if (THuman *p = MapPlayer(id)) p->Motion = motion;
	}
	void DrawFigure(THuman &figure, std::int32_t x, std::int32_t y) override { DrawRoleImageAt(figure, x, y); }
	void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y) override
	{
		// The drawing takes a byte, so the level is clamped first: 300 is drawn as 255, where a
		// bare cast would make it 44.
		hud::MainStatusValues().DrawLevelAt(static_cast<std::uint8_t>(std::clamp(level, 0, 255)), { x, y }, false);
	}

	void SocialShowFriendList() override
	{
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->ShowFriendList();
	}
	void SocialOpenPage(std::uint8_t page, std::int32_t left, std::int32_t top) override
	{
		TJarvo_EmotiomForm *social = Jarvo_EmotiomForm;
		if (social == nullptr) return;
		social->Left = left;
		social->Top = top;
		social->Show();
		// The page is chosen after Show, so the window is already open at the given place. Any
		// number other than 0, 1 and 5 ends on the friend tab.
		switch (page) {
		case 0: social->ShowFriendList(); break;
		case 1: social->OpenEmotePage(); break;
		case 5:
			// The card is left for the guild page: the marriage page, which would hand the
			// window back to the card, is left with it.
			social->SocialPage = 5;
			social->OpenGuildPage();
			break;
		default: social->OpenFriendTab(); break;
		}
	}
	bool SocialOnMarriagePage() const override { return Jarvo_EmotiomForm != nullptr && Jarvo_EmotiomForm->SocialPage == 4; }
	void SocialHideMarrySubButton() override
	{
		if (Jarvo_EmotiomForm != nullptr && Jarvo_EmotiomForm->MarrySubButton != nullptr)
			Jarvo_EmotiomForm->MarrySubButton->Visible = false;
	}
	void OpenSpouseMail(std::int32_t id, std::string_view name) override
	{
		TJarvo_SendMailForm *mail = Jarvo_SendMailForm;
		if (mail == nullptr) return;
		// Mode, target and name are filled in before Show, so the window opens already addressed
		// to the spouse.
		mail->Mode = TJarvo_SendMailForm::kModeByName;
		mail->TargetId = id;
		mail->RecipientName = std::string(name);
		mail->Show();
	}

	std::vector<IdName> GuildMembers() const override
	{
		std::vector<IdName> out;
		for (std::int32_t row = 1; row <= GuildMemberCount && row <= kGuildRows; ++row) {
			// As the method shares the table's name, the namespace is needed to reach the table.
			// Rows start at 1 and stop at kGuildRows even if the member count is larger.
			const rGuildMemberRec &m = orvel::GuildMembers[static_cast<std::size_t>(row)];
			out.emplace_back(m.Id, m.Name);
		}
		return out;
	}
	std::vector<IdName> Friends() const override
	{
		std::vector<IdName> out;
		for (std::int32_t i = 1; i <= FriendCount && i <= kMaxFriends; ++i)
			out.emplace_back(FriendTable[static_cast<std::size_t>(i)].PlayerId, FriendTable[static_cast<std::size_t>(i)].Name);
		return out;
	}
	bool IsGuildMember(std::int32_t id) const override
	{
		// FindMember answers 0 for an id that is not in the guild, which is why rows are counted
		// from 1.
		return Hobra_OrganManage != nullptr && Hobra_OrganManage->FindMember(id) != 0;
	}
	bool IsFriend(std::int32_t id) const override { return FindFriend(id) != 0; }
	void SendInvitationMail(bool guild, std::int32_t id, std::string_view text) override
	{
		// Send has no room for a recipient or a text, so both are left in the mail window's fields
		// first, with the id also written as a four-byte prefix.
		if (Jarvo_SendMailForm != nullptr) {
			Jarvo_SendMailForm->TargetId = id;
			Jarvo_SendMailForm->Prefix = base::ByteWriter().I32(id).Take();
			Jarvo_SendMailForm->SentText = std::string(text);
		}
		// A guild invitation goes as 39/4, one to a friend as 14/1.
		Send(guild ? 39 : 14, guild ? 4 : 1, 0);
	}

	// The divorce item's bag slot for 23/176, taken once.
	std::int32_t TakeDivorceSlot() { return std::exchange(pendingDivorceSlot_, 0); }

private:
	std::unique_ptr<THuman> officiant_;
	std::unique_ptr<TCharacterTalkFigure> speaker_;
	// Zero means no slot is waiting; taking the slot puts it back to zero, so a second take gives
	// 0.
	std::int32_t pendingDivorceSlot_ = 0;
};

ShellMarriageHost gShellMarriageHost;

} // namespace

MarriageHost &ShellMarriageHostInstance() { return gShellMarriageHost; }
// This goes to the concrete instance because TakeDivorceSlot is not part of the MarriageHost
// interface.
std::int32_t TakeMarriageDivorceSlot() { return gShellMarriageHost.TakeDivorceSlot(); }

} // namespace orvel

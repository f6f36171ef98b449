// The social windows' classes and received routes.
#include "wiring/features/social/SocialWiring.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/guild/AllianceInfoForm.h"
#include "features/guild/ContributiveInfoForm.h"
#include "features/guild/OrgNoticeForm.h"
#include "features/social/BlackNameListForm.h"
#include "features/social/BlockMsgList.h"
#include "features/social/Brelo_ICQList.h"
#include "features/social/Cirva_AuthorityForms.h"
#include "features/social/EmotionForm.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/MailSaveBox.h"
#include "hud/Lorvi_ChannelForm.h"
#include "shell/FrameEffects.h"
#include "shell/Kestu_Game.h"
#include "ui/Gormi_Cursor.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "net/CharacterDeletion.h"
#include "rules/PlayerSmallHandlers.h"
#include "shell/WindowCreation.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// Makes the social and guild windows known by class name, wires their buttons to the cursor and to
// other windows, and passes received messages on to them. The global window pointers are the
// shared state: registration names them, ForgetSocialWindows sets them to null, and the handlers
// look at them only when a message or click arrives. A message whose window does not exist is
// therefore dropped, not kept for later. Register gives a message its handler here, while AddHook
// with the After stage adds follow-up work to a message that these windows share with other code.
constexpr std::uint8_t kSocialRecvKind = 14;
constexpr std::uint8_t kFriendPresenceSub = 9, kBlacklistReplySub = 13, kRejectedSub = 14, kNotFoundSub = 17;
constexpr std::int32_t kSecondBlockIds = 4500000;
constexpr std::uint8_t kGuildTabRecvKind = 39, kMemberStatesSub = 61, kBattleEntriesSub = 68;
constexpr std::uint8_t kCastleWarRecvKind = 70, kBattleEntriesGoneSub = 7, kBattleRefreshSub = 17;
constexpr std::uint8_t kStrongholdEnteredSub = 65, kStrongholdLeftSub = 66;
constexpr std::uint8_t kAllianceRecvKind = 43, kStrongholdUpdateSub = 8, kStrongholdLevelSub = 9, kEmblemStripSub = 10;
constexpr std::int32_t kAllyPickCursor = 2;
constexpr std::uint8_t kAllyPickAction = 21, kGuildInviteCursor = 18;
constexpr std::uint8_t kOwnRecordKind = 3;
constexpr std::uint8_t kRankingRecvKind = 84, kPrivateRanksSub = 3;
constexpr std::uint8_t kWorldAttrRecvKind = 8, kWorldAttrSub = 3, kLevelAttrCode = 35;
constexpr std::uint8_t kPlayerStateRecvKind = 5, kPlayerJobSub = 23;

} // namespace

void RegisterSocialClasses()
{
	// The class-name string is the key: SetWindowSetUp below uses the same spelling to find the
	// window it prepares, so a changed string has to change in both calls.
	RegisterWindowClassFor("TJarvo_EmotiomForm", Jarvo_EmotiomForm);
	RegisterWindowClassFor("TEmotionForm", EmotionForm);
	RegisterWindowClassFor("TMailSaveBoxForm", MailBox);
	RegisterWindowClassFor("TMorla_BlackNameListForm", Morla_BlackNameListForm);
	RegisterWindowClassFor("TJarvo_BlockMsgList", Jarvo_BlockMsgList);
	RegisterWindowClassFor("TCirva_setauthorityForm", Cirva_setauthorityForm);
	RegisterWindowClassFor("TCirva_MYauthorityForm", Cirva_MYauthorityForm);
	RegisterWindowClassFor("TOrgSendNoticeForm", OrgSendNoticeForm);
	RegisterWindowClassFor("TAllianceInfoForm", AllianceInfoForm);
	RegisterWindowClassFor("TContributiveInfoForm", ContributiveInfoForm);
	// The invite button: the next click on a player is a guild invitation.
	SetWindowSetUp("TJarvo_EmotiomForm", [](TJarvo_GrBasic &window, int) {
		// The set-up step is handed the base window type, so the cast picks out the real one; a
		// window of another type is left as it is.
		if (auto *social = dynamic_cast<TJarvo_EmotiomForm *>(&window))
			social->StartInvitePick = [] {
				if (Form1 == nullptr) return;
				// Guild invitation and alliance pick both end with cursor kind 2, so the cursor
				// kind alone does not tell them apart. Here the value 18 given to SetupMouse makes
				// the difference.
				Form1->SetupMouse(kGuildInviteCursor);
				if (Form1->MouseInfo) Form1->MouseInfo->SetCursorKind(kAllyPickCursor);
			};
	});
	// The alliance button: the next click on a character invites its guild.
	SetWindowSetUp("TAllianceInfoForm", [](TJarvo_GrBasic &window, int) {
		if (auto *alliance = dynamic_cast<TAllianceInfoForm *>(&window))
			alliance->StartAllyPick = [] {
				if (Form1 != nullptr && Form1->MouseInfo) Form1->MouseInfo->SetCursorKind(kAllyPickCursor);
				// Action 21 marks the coming click as the alliance pick, since cursor kind 2 is
				// shared with the guild invitation. It is a global of its own and is set whether
				// or not a cursor exists.
				MouseMode = kAllyPickAction;
			};
	});
	RegisterWindowClassFor("TOrgReadNoticeForm", OrgReadNoticeForm);
	// The channel window's block-list button shows and hides the block list.
	SetWindowSetUp("TLorvi_ChannelForm", [](TJarvo_GrBasic &window, int) {
		if (auto *channels = dynamic_cast<TLorvi_ChannelForm *>(&window))
			channels->OnToggleBlockList = [] {
				// The block list is looked up at the click, not at set-up, so the two windows may
				// be created in either order.
				if (Jarvo_BlockMsgList != nullptr) Jarvo_BlockMsgList->ToggleVisible();
			};
	});
}

void ForgetSocialWindows()
{
	// Only the pointers are cleared; nothing is deleted here. The list matches the windows in
	// RegisterSocialClasses, and a class added there needs its pointer added here, or the routes
	// would go on using a window that is gone.
	Jarvo_EmotiomForm = nullptr;
	EmotionForm = nullptr;
	MailBox = nullptr;
	Morla_BlackNameListForm = nullptr;
	Jarvo_BlockMsgList = nullptr;
	Cirva_setauthorityForm = nullptr;
	Cirva_MYauthorityForm = nullptr;
	OrgSendNoticeForm = nullptr;
	AllianceInfoForm = nullptr;
	ContributiveInfoForm = nullptr;
	OrgReadNoticeForm = nullptr;
	// The blocked ids are not reached through a window pointer, so they need a clearing of their
	// own.
	ClearBlockIds();
}

void RegisterSocialReceive(net::ReceiveRegistry &registry)
{
	registry.Register(kSocialRecvKind, kFriendPresenceSub, [](net::BodyReader &body) {
		// The friend and blacklist replies are handed over without the payload's first byte, while
		// the guild tab's handlers below take the whole payload. A handler moved between the two
		// groups would read one byte off.
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->ReceiveFriendPresence(body.Payload().substr(1));
	});
	registry.Register(kSocialRecvKind, kBlacklistReplySub, [](net::BodyReader &body) {
		if (Morla_BlackNameListForm != nullptr) Morla_BlackNameListForm->HandleReply(body.Payload().substr(1));
	});
	registry.Register(kSocialRecvKind, kRejectedSub, [](net::BodyReader &body) {
		if (Morla_BlackNameListForm != nullptr) Morla_BlackNameListForm->ShowRejected(body.U8(2));
	});
	registry.Register(kSocialRecvKind, kNotFoundSub, [](net::BodyReader &) {
		if (Morla_BlackNameListForm != nullptr) Morla_BlackNameListForm->NotFound();
	});
	// The guild tab: members' online states, the battle page's entries and their end.
	registry.Register(kGuildTabRecvKind, kMemberStatesSub, [](net::BodyReader &body) {
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->ReceiveMemberStates(body.Payload());
	});
	registry.Register(kGuildTabRecvKind, kBattleEntriesSub, [](net::BodyReader &body) {
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->ReceiveBattleEntries(body.Payload());
	});
	// 84/3: the player's places in the rankings.
	registry.Register(kRankingRecvKind, kPrivateRanksSub, [](net::BodyReader &body) {
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->ReceivePrivateRanks(body.Payload());
	});
	// 70/17: the open battle page shows itself again.
	registry.Register(kCastleWarRecvKind, kBattleRefreshSub, [](net::BodyReader &) {
		// Only a mark is set, so several refreshes that arrive before the window looks at it count
		// as one.
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->BattleRefreshPending = 1;
	});
	registry.Register(kCastleWarRecvKind, kBattleEntriesGoneSub, [](net::BodyReader &) {
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->ClearBattleEntries();
	});
	RegisterOrgNoticeReceive(registry);
	// A player's level (attribute 35 of 8/3) and job (5/23) go into the guild member list and
	// the friend list too.
	registry.AddHook(kWorldAttrRecvKind, kWorldAttrSub, net::HookStage::After, [](net::BodyReader &body) {
		// The length is tested first, so byte 6 is not read from a short body. Bytes 2 to 5 hold
		// the id and byte 6 the attribute code, with the value read last; a body of 11 bytes is
		// dropped, as is any attribute other than 35.
		if (body.Length() < 12 || body.U8(6) != kLevelAttrCode) return;
		const std::int32_t level = WorldAttrValue(body);
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->SetMemberLevel(body.I32(2), level);
		if (Brelo_ICQList != nullptr) Brelo_ICQList->SetFriendLevel(body.I32(2), level);
	});
	registry.AddHook(kPlayerStateRecvKind, kPlayerJobSub, net::HookStage::After, [](net::BodyReader &body) {
		// Seven bytes are the least that hold the id in bytes 2 to 5 and the job in byte 6.
		if (body.Length() < 7) return;
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->SetMemberJob(body.I32(2), body.U8(6));
		if (Brelo_ICQList != nullptr) Brelo_ICQList->SetFriendJob(body.I32(2), body.U8(6));
	});
	// The alliance window's stronghold table and the player's stay in a stronghold.
	const auto alliance = [&registry](std::uint8_t kind, std::uint8_t sub,
	                          void (TAllianceInfoForm::*handler)(net::BodyReader &)) {
		// The stored handler copies the member pointer because it outlives this function; the
		// registry is captured by reference only in the outer helper, which is used during
		// registration alone. The window is looked up on arrival, so the routes can be registered
		// before it exists.
		registry.Register(kind, sub, [handler](net::BodyReader &body) {
			if (AllianceInfoForm != nullptr) (AllianceInfoForm->*handler)(body);
		});
	};
	// 43/10: the painter's strip is built again (the body carries nothing it reads).
	registry.Register(kAllianceRecvKind, kEmblemStripSub, [](net::BodyReader &) {
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->LoadGuildIconFiles();
	});
	alliance(kAllianceRecvKind, kStrongholdUpdateSub, &TAllianceInfoForm::UpdateStronghold);
	alliance(kAllianceRecvKind, kStrongholdLevelSub, &TAllianceInfoForm::SetStrongholdLevel);
	// Entering and leaving share one method, and the route adds nothing to say which it was, so
	// the method has only the body to tell them apart.
	alliance(kGuildTabRecvKind, kStrongholdEnteredSub, &TAllianceInfoForm::StrongholdStateMsg);
	alliance(kGuildTabRecvKind, kStrongholdLeftSub, &TAllianceInfoForm::StrongholdStateMsg);
	// The own character record: the profile fields after the name fill the profile.
	registry.AddHook(kOwnRecordKind, net::HookStage::After, [](net::BodyReader &body) {
		if (Jarvo_EmotiomForm == nullptr) return;
		if (const auto profile = ReadOwnProfile(body)) {
			// The record is stored before LoadProfile, which takes no argument and so works from
			// what the window holds. If no profile can be read from the body, the earlier one
			// stays.
			Jarvo_EmotiomForm->OwnProfile = *profile;
			Jarvo_EmotiomForm->LoadProfile();
		}
	});
	// A deleted character's saved mail goes with it; the account's first id is the
	// character id less the second block's offset.
	registry.AddHook(net::kCharacterDeletionKind, net::kCharacterDeletionSub, net::HookStage::After,
	    [](net::BodyReader &body) {
		    const std::optional<std::uint8_t> slot = net::DeletedCharacterSlot(body);
		    // The slot is tested before it is used below. A player id of 0 gives no base to work
		    // from, so no mail is deleted then.
		    if (!slot || MailBox == nullptr || Player == nullptr || Player->Id == 0) return;
		    auto base = static_cast<std::int32_t>(Player->Id);
		    // An id of 4500012 becomes 12, while 12 stays 12. The comparison is strict, so 4500000
		    // itself is left unchanged rather than turned into 0.
		    if (base > kSecondBlockIds) base -= kSecondBlockIds;
		    MailBox->DeleteSavedMail(base, *slot);
	    });
}

} // namespace orvel

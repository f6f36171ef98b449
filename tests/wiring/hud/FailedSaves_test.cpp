// Saves the running client makes on a full disk: each keeps the file it had, logs its name and
// tells the player in the program-wide notice box.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/autoplay/AutoPlayGoHomeSaveForm.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/crafting/GiftExchangeCardForm.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ArmyForm.h"
#include "actors/Kestu_Player.h"
#include "features/trade/Ruvo_AuctionManage.h"
#include "features/travel/TravelHost.h"
#include "features/village/Yorva_StrategicMap.h"
#include "hud/Cirva_SettingForms.h"
#include "hud/IngameWindows.h"
#include "hud/IngameWorld.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/OptionsFile.h"
#include "hud/ToolWindows.h"
#include "login/Jarvo_SelectServer.h"
#include "login/LoginState.h"
#include "login/ReconnectRecord.h"
#include "net/BodyReader.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "rules/ChatLog.h"
#include "rules/NumberDrawing.h"
#include "shell/AutoPlayShell.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FullDiskSave.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class FailedSaveTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		// The volume window saves only once the sound is up.
		static platform::SilentAudioDevice device; // outlives every window the test makes
		audio = &device;
		Create(&loader);
	}
	static std::vector<std::string> Noticed()
	{
		std::vector<std::string> texts;
		if (const auto *box = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice))
			for (std::uint8_t i = 1; i <= box->QueueCount; ++i)
				texts.push_back(box->Queue[i].Text);
		return texts;
	}
	static void ClearNotices()
	{
		if (auto *box = dynamic_cast<TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice)) box->ClearQueue();
	}

	TStartupLoader loader;
};

TEST_F(FailedSaveTest, EachRefusedSaveTellsThePlayerAndKeepsTheOldFile)
{
	ASSERT_NE(Player, nullptr);
	// A character the chat log writes for.
	Player->Id = 5;
	Player->Name = "Tester";
	const std::int32_t id = Ingame().Player().Id;
	platform::MakeGameFolder("user");
	ASSERT_NE(IngameWindows().MethodBtn, nullptr);
	ASSERT_NE(IngameWindows().SystemForm, nullptr);
	ASSERT_NE(IngameWindows().MsgSkinsForm, nullptr);
	ASSERT_NE(IngameWindows().VolumeForm, nullptr);
	ASSERT_NE(TalkBoxes().MainDialogue, nullptr);
	ASSERT_NE(Hobra_OrganManage, nullptr);
	ASSERT_NE(Jarvo_ArmyForm, nullptr);
	ASSERT_NE(VillageStrategicMap, nullptr);
	ASSERT_NE(login::Jarvo_SelectServer, nullptr);
	ASSERT_NE(AutoPlayGoHomeSaveForm, nullptr);
	ASSERT_NE(GiftExchangeCardForm, nullptr);
	ASSERT_NE(AuctionManage, nullptr);
	Hobra_OrganManage->GuildList.push_back({});
	Hobra_OrganManage->GuildList.back().GuildId = 7;
	struct Case {
		std::string file;
		std::function<void()> save;
		bool remade = false; // written only when missing
		bool told = true;
	};
	AutoPlayGoHomeSaveForm->SetLogOwner(static_cast<std::uint32_t>(id));
	AutoPlayGoHomeSaveForm->Messages = { "Went home" };
	const Case cases[] = {
		{ OptionsFileName(id), [] {
			 IngameWindows().SystemForm->Show();
			 IngameWindows().SystemForm->Hide();
		 } },
		{ login::ReconnectRecordName(id), [id] {
			 login::SystemForm().AutoReconnect = true;
			 login::SystemForm().SavedAccount = "OR1001";
			 login::SystemForm().SavedPassword = "sample";
			 login::SystemForm().SavedCharacterSlot = 1;
			 login::SaveConnectFile(id);
		 } },
		{ MethodFileName(id), [] {
			 IngameWindows().MethodBtn->ChoiceClick(2);
			 IngameWindows().MethodBtn->Apply();
		 } },
		{ MsgSkinFileName(id), [] {
			 TCirva_MsgSkinsForm *skins = IngameWindows().MsgSkinsForm;
			 skins->Show();
			 skins->CheckClick(Ingame().DialogueSkin() == 1 ? 2 : 1);
			 skins->Confirm();
		 } },
		// The skin file made again when it is missing.
		{ MsgSkinFileName(id), [] { TalkBoxes().MainDialogue->LoadMsgSkin(); }, true },
		// Hidden at the choice and, frames later, again at the welcome, as on the way in: told once.
		{ "user\\save.dat", [] {
			 login::Jarvo_SelectServer->Show();
			 login::Jarvo_SelectServer->Hide();
			 platform::FlushGameFileSaves();
			 platform::ReportFailedSaves();
			 login::Jarvo_SelectServer->Hide();
		 } },
		{ "volsave.dat", [] { IngameWindows().VolumeForm->ButtonClick(3); } },
		{ Hobra_OrganManage->EmblemCacheName(), [] { Hobra_OrganManage->SaveEmblemCache(); } },
		{ "user\\MySample.ens", [] { Jarvo_ArmyForm->SaveEmblemFile(); } },
		{ "user\\Map\\block.dat", [] { VillageStrategicMap->SaveBlockGrid("user\\Map\\block.dat"); } },
		// 104/21 from its sub-code: one name.
		{ "PhoneLockList.Txt", [] { TTuskel_TestForm::SavePhoneLockList(std::string("\x15\x01\x03" "Ann", 6)); } },
		{ "user\\SaveAutoPlayMsg\\" + std::to_string(id) + ".txt", [] { AutoPlaySaveMessages(); } },
		// 23/108 mode 2: card 500, version 1, one option.
		{ std::string(kGiftCardFile), [] {
			 const std::string keep("\x6c\x02\x01\x00\xf4\x01\x01\x01\x07\x00\x03", 11);
			 net::BodyReader body(23, keep);
			 GiftExchangeCardForm->RevGiftCard(body);
		 } },
		{ "User\\" + AuctionManage->LogFileName(), [] { AuctionManage->AppendLogLine("Sold a blade", true); } },
		// An append: the collected lines wait for the next write.
		{ TChatLog::ChatLogFileName(Player->Name, DateStampText()), [] {
			 PlayerChatLog().ChatLogOn = 1; // the system window's settings set it
			 PlayerChatLog().AddLine("Hello");
			 PlayerChatLog().SaveChatLog();
		 } },
		// The small map's cache is drawn again when lost: logged only.
		{ "user\\Map\\1.map", [] { (void)Travel()->WriteUserMapFile("1.map", "cache"); }, false, false },
	};
	// With room each save tells nothing; each file is then there to be kept.
	for (const Case &c : cases) {
		ClearNotices();
		c.save();
		platform::FlushGameFileSaves();
		platform::ReportFailedSaves();
		EXPECT_TRUE(platform::GameFileExists(c.file)) << c.file;
		const std::vector<std::string> told = Noticed();
		EXPECT_EQ(std::count(told.begin(), told.end(), std::string(kSaveFailedText)), 0) << c.file;
	}
	for (const Case &c : cases) {
		if (c.remade) (void)platform::DeleteGameFile(c.file);
		ClearNotices();
		test::ExpectFullDiskTold(c.file, c.save);
		EXPECT_EQ(Noticed(), c.told ? std::vector<std::string> { std::string(kSaveFailedText) } : std::vector<std::string> {})
		    << c.file;
	}
	PlayerChatLog() = {};
}

} // namespace
} // namespace orvel

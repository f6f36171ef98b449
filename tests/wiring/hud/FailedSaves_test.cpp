// Saves the running client makes on a full disk: each keeps the file it had, logs its name and
// tells the player in the program-wide notice box.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ArmyForm.h"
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
#include "platform/Audio.h"
#include "platform/Files.h"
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
	Hobra_OrganManage->GuildList.push_back({});
	Hobra_OrganManage->GuildList.back().GuildId = 7;
	struct Case {
		std::string file;
		std::function<void()> save;
		bool remade = false; // written only when missing
	};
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
		{ "user\\save.dat", [] { login::Jarvo_SelectServer->Hide(); } },
		{ "volsave.dat", [] { IngameWindows().VolumeForm->ButtonClick(3); } },
		{ Hobra_OrganManage->EmblemCacheName(), [] { Hobra_OrganManage->SaveEmblemCache(); } },
		{ "user\\MySample.ens", [] { Jarvo_ArmyForm->SaveEmblemFile(); } },
		{ "user\\Map\\block.dat", [] { VillageStrategicMap->SaveBlockGrid("user\\Map\\block.dat"); } },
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
		EXPECT_EQ(Noticed(), std::vector<std::string> { std::string(kSaveFailedText) }) << c.file;
	}
}

} // namespace
} // namespace orvel

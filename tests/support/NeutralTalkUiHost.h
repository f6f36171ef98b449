// Neutral answers of TalkUiHost for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "ui/Jarvo_UI_TalkHost.h"

namespace orvel::test {

// A figure without a picture: it copies the speaker's fields, is 1 x 0 and draws nothing.
class NeutralTalkFigure : public TTalkFigure {
public:
	void CopyFrom(const TTalkSpeaker &Source, bool /*SecondCopy*/) override { TTalkSpeaker::operator=(Source); }
	std::int32_t FrameWidth() const override { return 1; }
	std::int32_t FrameHeight() const override { return 0; }
	void DrawFigure() override { }
	void DrawRoleImage() override { }
	void DrawRolePortrait() override { }
};

class NeutralTalkUiHost : public TalkUiHost {
public:
	std::uint8_t ControlState() const override { return 0; }
	bool InGame() const override { return false; }
	std::int32_t LocalPlayerId() const override { return 0; }
	std::string LocalPlayerName() const override { return {}; }
	bool PlayerOnSkyMap() const override { return false; }
	bool PlayerUsesFullFrame() const override { return false; }
	std::string CastleOwnerGuild() const override { return {}; }
	bool IsChatBarEditor(const TJarvo_GrBasic & /*editor*/) const override { return false; }
	bool IsSecondChatInputBar(const TJarvo_GrBasic * /*window*/) const override { return false; }
	bool FullWidthTalk() const override { return false; }
	void ClearFullWidthTalk() override { }
	bool SmallFrameActorPresent() const override { return false; }
	bool StoryPlayerBusy() const override { return false; }
	std::uint8_t StoryFadeLevel() const override { return 255; }
	TPoint StorySpeakerOffset() const override { return {}; }
	void SetStorySpeakerPoint(std::int32_t /*x*/, std::int32_t /*y*/, bool /*defaultPoint*/) override { }
	void SetStorySpeakingActor(std::int32_t /*id*/, std::uint8_t /*kind*/, std::uint8_t /*face*/) override { }
	bool MinigameRunning() const override { return false; }
	void SetMainBarsVisible(bool /*visible*/) override { }
	void SetTimedEffectBarVisible(bool /*visible*/) override { }
	void SetMapFrameVisible(bool /*visible*/) override { }
	std::unique_ptr<TTalkFigure> NewFigure() override { return std::make_unique<NeutralTalkFigure>(); }
	TNpcTalkInfo NpcInfo(std::int32_t /*id*/) const override { return {}; }
	bool ShowsSpecialForm(const TTalkFigure & /*figure*/) const override { return false; }
	void FaceToPose(std::int32_t /*face*/, std::uint8_t & /*pose*/, std::uint8_t & /*eyes*/) const override { }
	void CodeToPair(std::int32_t /*code*/, std::uint8_t & /*pose*/, std::uint8_t & /*eyes*/) const override { }
	void StopAllVoices() override { }
	bool IsVoiceInPacks(std::string_view /*name*/) const override { return false; }
	void PlayVoice(std::string_view /*name*/) override { }
};

inline NeutralTalkUiHost &TheNeutralTalkUiHost()
{
	static NeutralTalkUiHost neutral;
	return neutral;
}
inline const bool kNeutralTalkUiHostInstalled = (SetTalkUiHostFallback(&TheNeutralTalkUiHost()), true);

} // namespace orvel::test

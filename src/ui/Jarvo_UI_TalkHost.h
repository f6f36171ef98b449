// What the text boxes, message panels and dialogue boxes ask of the game around them
// (window and widget subsystem): the connection state, the local player, the cut-scene
// and story-scene players, the main interface windows they hide, the NPC table, the
// voice clips, and the character figure a dialogue box shows beside its text. The shell
// derives from TalkUiHost and installs its object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "ui/UiFwd.h"
#include "ui/UiServices.h"

namespace orvel {

// A speaker as a caller hands it to a dialogue box: the fields the box copies into its
// own figure. A caller with a character on the map hands the game's figure instead (a
// speaker too), whose character the box's figure then copies as well.
class TTalkSpeaker {
public:
	TTalkSpeaker() = default;
	TTalkSpeaker(const TTalkSpeaker &) = default;
	TTalkSpeaker &operator=(const TTalkSpeaker &) = default;
	virtual ~TTalkSpeaker() = default;

	std::int32_t Id = 0; // 0: no speaker
	std::uint16_t AltId = 0; // the id used for the portraits of kind-1 and kind-2 figures
	std::uint8_t BodyType = 0; // 0 for NPC figures, 250 for a special kind
	std::uint8_t Kind = 0; // 1 and 2 player-like figures, 3 story actors
	std::uint8_t Look = 0;
	std::string Name;
	std::int32_t MapX = 0, MapY = 0; // a figure at 0, 0 is not drawn
	std::int32_t MapObjectCode = 0;
	std::int32_t DrawX = 0, DrawY = 0;
	std::uint8_t Pose = 0;
	std::uint8_t Eyes = 0;
	std::uint16_t FormNo = 0; // number of the figure's current form
};

// The figure a dialogue box shows beside its text: the speaker it copied and its
// drawing. The host makes it (NewFigure); the game's figure type draws a character.
class TTalkFigure : public TTalkSpeaker {
public:
	// Copies a speaker into this figure: the ordinary copy, or the second copy (used
	// for portraits of player-like figures and for body type 250).
	virtual void CopyFrom(const TTalkSpeaker &Source, bool SecondCopy) = 0;
	// Size of the current sprite frame.
	virtual std::int32_t FrameWidth() const = 0;
	virtual std::int32_t FrameHeight() const = 0;
	// The standing figure at DrawX, DrawY, fully opaque.
	virtual void DrawFigure() = 0;
	// The figure as a portrait (NPCs by their record's picture).
	virtual void DrawRoleImage() = 0;
	// The portrait picture chosen by body type (the local player in the full-width frame).
	virtual void DrawRolePortrait() = 0;
};

// The fields of an NPC record that the dialogue box reads.
struct TNpcTalkInfo {
	bool Found = false;
	bool RaisedFigure = false; // draw the figure higher
	bool TallFigure = false; // the box grows by 68 pixels
	std::uint16_t TypeNo = 0;
	std::int16_t PortraitNo = 0; // 0 or less: no portrait
};

class TalkUiHost {
public:
	virtual ~TalkUiHost() = default;

	// ---- Connection and local player.
	// The connection control's state byte; 1, 3 and 4 are the action-locked states.
	virtual std::uint8_t ControlState() const = 0;
	virtual bool InGame() const = 0;
	virtual std::int32_t LocalPlayerId() const = 0;
	virtual std::string LocalPlayerName() const = 0;
	// The player's state byte that raises the message panels' lowest top to 40.
	virtual bool PlayerOnSkyMap() const = 0;
	// The player's state byte is 2 and its blocking flag is clear: the player speaks in
	// the full-width frame.
	virtual bool PlayerUsesFullFrame() const = 0;
	// The guild that owns the castle; empty when none.
	virtual std::string CastleOwnerGuild() const = 0;

	// ---- Text entry.
	// The element is the text editor of one of the two chat input bars.
	virtual bool IsChatBarEditor(const TJarvo_GrBasic & /*editor*/) const = 0;
	// The window is the separate chat window's input bar.
	virtual bool IsSecondChatInputBar(const TJarvo_GrBasic * /*window*/) const = 0;

	// ---- Cut-scene player and story-scene player.
	// The full-width-talk flag of a running cut-scene.
	virtual bool FullWidthTalk() const = 0;
	virtual void ClearFullWidthTalk() = 0;
	// One of the cut-scene's actors speaks in the small frame (ids 99,901 to 99,904).
	virtual bool SmallFrameActorPresent() const = 0;
	// The story-scene player's flag; while set the story and choice boxes leave the main
	// interface alone.
	virtual bool StoryPlayerBusy() const = 0;
	virtual std::uint8_t StoryFadeLevel() const = 0;
	virtual TPoint StorySpeakerOffset() const = 0;
	virtual void SetStorySpeakerPoint(std::int32_t /*x*/, std::int32_t /*y*/, bool /*defaultPoint*/) = 0;
	virtual void SetStorySpeakingActor(std::int32_t /*id*/, std::uint8_t /*kind*/, std::uint8_t /*face*/) = 0;
	virtual bool MinigameRunning() const = 0;

	// ---- Main interface windows the story and choice boxes hide and bring back.
	// The main button bar, the chat box and the chat input bar.
	virtual void SetMainBarsVisible(bool /*visible*/) = 0;
	virtual void SetTimedEffectBarVisible(bool /*visible*/) = 0;
	virtual void SetMapFrameVisible(bool /*visible*/) = 0;

	// ---- Characters and the NPC table.
	// A new figure for a box to show its speakers with; never null.
	virtual std::unique_ptr<TTalkFigure> NewFigure() = 0;
	virtual TNpcTalkInfo NpcInfo(std::int32_t /*id*/) const = 0;
	// The figure shows its special form (its current form is the one its special-form
	// code selects).
	virtual bool ShowsSpecialForm(const TTalkFigure & /*figure*/) const = 0;
	// Pose and eyes of a portrait's face number, and of the second face layer; numbers
	// without a mapping leave both unchanged.
	virtual void FaceToPose(std::int32_t /*face*/, std::uint8_t & /*pose*/, std::uint8_t & /*eyes*/) const = 0;
	virtual void CodeToPair(std::int32_t /*code*/, std::uint8_t & /*pose*/, std::uint8_t & /*eyes*/) const = 0;

	// ---- Voice clips (by name, such as "1234.ogg").
	virtual void StopAllVoices() = 0;
	virtual bool IsVoiceInPacks(std::string_view /*name*/) const = 0;
	virtual void PlayVoice(std::string_view /*name*/) = 0;
};

// Calls an event handler when it is set; through a copy, so that the handler may replace
// or clear the event it was called through.
template <class Event, class... Args> void FireEvent(const Event &event, Args &&...args)
{
	if (!event) return;
	Event call(event);
	call(std::forward<Args>(args)...);
}

// The host in use: the one installed, else the fallback.
TalkUiHost &TalkHost();
void SetTalkUiHost(TalkUiHost *host);
// What answers while none is installed (tests set a neutral one).
void SetTalkUiHostFallback(TalkUiHost *fallback);
// The host's new figure for a box; a host that gives none fails as an unset host does.
std::unique_ptr<TTalkFigure> NewTalkFigure();

// Typed and pasted text arrives as Big5 from the platform layer. A layer that delivers
// the system's GB2312 bytes instead turns this on, and the text boxes then convert each
// typed two-byte character from GB2312 to Big5.
bool TypedTextIsGb();
void SetTypedTextIsGb(bool value);

} // namespace orvel

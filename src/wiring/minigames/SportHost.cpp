// The minigames' host over the main window: the clock and the main loop, the picture cache
// and the fonts, the sound player, the window directory, the connection, the notice box,
// the cursor, the local player, the map and the scene table.
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "data/DataTables.h"
#include "features/housing/TChangeBody.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "gfx/DigitFonts.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/Jarvo_InputBar.h"
#include "actors/ActionEventFlags.h"
#include "minigames/Fivra_MiniGame.h"
#include "minigames/TSportManage.h"
#include "minigames/SportHost.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "rules/CharacterRules.h"
#include "shell/Kestu_Game.h"
#include "shell/WindowDirectory.h"
#include "shell/WindowGroups.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/UiServices.h"
#include "wiring/minigames/MinigameWiring.h"
#include "world/Kestu_Light.h"
#include "world/Kestu_Light_Effects.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "world/Kestu_Map.h"

namespace orvel::wiring::minigames {

namespace {

// Lets the minigames run against the main window without touching its parts: their calls for
// pictures, sound, windows, network, pointer and player data are passed on to the form or to
// global managers. Games name their actors by slot number, and the host keeps the figures,
// vehicles and lights behind those numbers. An actor is built on first use or by a start call,
// changed and drawn through later calls, and released by ForgetFigure, ForgetActors or the host's
// end. Calls that find the picture cache or a manager missing do nothing or return a neutral
// value.
TRect SportToRect(const SportRect &r) { return { r.Left, r.Top, r.Right, r.Bottom }; }

class ShellSportHost final : public SportHost {
public:
	// The generator is seeded once, here, from the tick count, so Random gives a different
	// sequence from run to run.
	explicit ShellSportHost(TForm1 &form)
	    : form_(form)
	    , random_(platform::TickCount())
	{
	}

	double Now() const override { return platform::TickCount(); }
	// The work is handed to the main loop and no handle is kept, so a queued call cannot be
	// withdrawn through this host. What it captures must still be valid when the delay ends.
	void After(std::uint32_t ms, std::function<void()> work) override
	{
		form_.GetPlatform().GetLoop().PostDelayed(ms, std::move(work));
	}
	// Gives 0 to n - 1, so Random(6) yields 0 to 5. Zero, negative numbers and 1 give 0 at once,
	// which also keeps an upper bound below 0 away from the distribution, where it is not allowed.
	int Random(int n) override { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

	// Without a cache the result is -1. The size and draw methods below ignore negative indexes,
	// so a game may pass this result on without testing it.
	std::int32_t FindPic(std::string_view name) override { return form_.PicCache ? form_.PicCache->GetPicIndex(name) : -1; }
	void LoadPicFile(std::string_view name) override
	{
		if (form_.PicCache) form_.PicCache->LoadPicFile(AppPath + "pic\\", name, 0, true);
	}
	void LoadPicFromArchives(std::string_view name) override
	{
		if (form_.PicCache) form_.PicCache->LoadPicFromArchives(name, 0, 0, true);
	}
	std::int32_t PicWidth(std::int32_t index) override
	{
		return form_.PicCache && index >= 0 ? form_.PicCache->GetPicWidth(index) : 0;
	}
	std::int32_t PicHeight(std::int32_t index) override
	{
		return form_.PicCache && index >= 0 ? form_.PicCache->GetPicHeight(index) : 0;
	}
	void DrawPicRect(std::int32_t index, std::int32_t x, std::int32_t y, const SportRect &src, bool toBuffer) override
	{
		if (!form_.PicCache || index < 0) return;
		if (toBuffer)
			form_.PicCache->DrawPicRectToBuffer(index, x, y, SportToRect(src), nullptr);
		else
			form_.PicCache->DrawPicRect(index, x, y, SportToRect(src), true, 0);
	}
	void DrawPic(std::int32_t index, std::int32_t x, std::int32_t y) override
	{
		if (form_.PicCache && index >= 0) form_.PicCache->DrawPicToBuffer(index, x, y, nullptr);
	}
	void DrawPicPartAdd(
	    std::int32_t index, std::int32_t x, std::int32_t y, const SportRect &src, std::uint8_t level) override
	{
		if (form_.PicCache && index >= 0) form_.PicCache->DrawPicPartAdd(index, x, y, SportToRect(src), level);
	}
	void DrawNumber(std::int32_t x, std::int32_t y, std::int32_t value, std::string_view font, std::uint8_t layout) override
	{
		DrawNumberText(x, y, value, font, layout, true, true);
	}
	void DrawBigWord(std::int32_t x, std::int32_t y, std::string_view text, std::int32_t stepX) override
	{
		orvel::DrawBigWord(x, y, text, 0, 1.0f, stepX, 0, true, true);
	}

	void StretchPic(std::int32_t index, const SportRect &dest) override
	{
		if (form_.PicCache && index >= 0) form_.PicCache->StretchWholePicToBuffer(index, SportToRect(dest), nullptr);
	}
	std::int32_t FindJpgPic(std::string_view name) override
	{
		return form_.PicCache ? form_.PicCache->FindJpgPic(name) : -1;
	}
	void LoadJpgFromArchives(std::string_view name) override
	{
		if (form_.PicCache) form_.PicCache->LoadPicFromArchives(name, 1, 0, true);
	}
	void LoadJpgFile(std::string_view name) override
	{
		if (form_.PicCache) form_.PicCache->LoadJpgPic(AppPath + "pic\\", name);
	}
	void LoadWhiteSkinJpgFile(std::string_view name) override
	{
		if (form_.PicCache) form_.PicCache->LoadJpgPic(AppPath + "Menu\\Skins\\White\\", name);
	}
	void DrawJpgPic(std::int32_t index, std::int32_t x, std::int32_t y) override
	{
		if (form_.PicCache && index >= 0) form_.PicCache->DrawJpgPic(index, x, y, 0);
	}

	// The slot's figure persists, so its place, motion, scale and costume are written anew on each
	// call before drawing. The result tells whether the pointer is over the figure after the draw.
	bool DrawFigure(int slot, const SportFigure &figure) override
	{
		THuman *human = FigureFor(slot, figure);
		human->MapX = figure.MapX;
		human->MapY = figure.MapY;
		human->ScreenX = figure.X;
		human->ScreenY = figure.Y;
		// A walk target equal to the figure's own cell keeps it from walking; the game moves it by
		// passing new screen coordinates.
		human->WalkTargetX = figure.MapX;
		human->WalkTargetY = figure.MapY;
		human->Motion = figure.Motion;
		human->DrawScaleX = human->DrawScaleY = figure.Scale;
		human->MinigameFigureMode = figure.Costume;
		// 255 leaves the frame to the figure's own animation; another value, such as 4, pins it to
		// that frame.
		if (figure.HeldFrame != 255) human->FrameNo = figure.HeldFrame;
		// When SkillPose is false these three fields are left alone, so they keep what an earlier
		// draw or the copied character put there. Ending a skill motion takes a call with
		// SkillPose set and Animated false.
		if (figure.SkillPose) {
			human->SkillMotionOn = figure.Animated ? 1 : 0;
			human->SkillMotion = figure.BaseMotion;
			human->MotionDataNo = figure.FrameRange;
		}
		Fivra_TTrafficTool *vehicle = VehicleFor(slot, figure, *human);
		// The draw order makes the layers: vehicle body, then rider, then the vehicle's front part
		// over the rider, if it has one.
		if (vehicle != nullptr) vehicle->DrawBody();
		human->DrawFigure(1, 1, 0, 255);
		// The held frame is written again because drawing may advance it; FigureFrame then reports
		// the held value too.
		if (figure.HeldFrame != 255) human->FrameNo = figure.HeldFrame;
		if (vehicle != nullptr && vehicle->HasFrontLayer()) vehicle->DrawFront();
		return human->PointerOver != 0;
	}
	void DrawRoleSprite(int slot, const SportFigure &figure, std::int32_t x, std::int32_t y,
	    const std::array<std::int32_t, 4> &firstByBody, std::uint8_t motion, std::uint8_t frame) override
	{
		// The figure's own body: a transformed player's copy made in the human body draws as it.
		THuman *human = FigureFor(slot, figure);
		const std::uint8_t body = human->BodyType;
		// Bodies 1 to 4 select entries 0 to 3 of the array, and the look byte is added as an
		// offset: body 3 with look byte 2 uses firstByBody[2] + 2. Other bodies draw nothing,
		// including the 0 that FigureFor gives a figure made from a picture number.
		if (body < 1 || body > 4) return;
		human->Motion = motion;
		DrawBodySetFrame(*human, firstByBody[body - 1u] + human->NpcLookByte, x, y, motion, frame);
	}
	SportSize FigureFrameSize(int slot, const SportFigure &figure) override
	{
		// This builds the figure if the slot is empty, so a size can be asked for before the first
		// draw. The slot then keeps the figure described by this call.
		const THuman *human = FigureFor(slot, figure);
		return { Scene().FrameWidth(*human), Scene().NpcFrame(*human).FrameHeight };
	}
	std::string FigureName(int slot) override
	{
		// Looked up with find, since indexing the map would add an empty entry that later code
		// would dereference.
		const auto it = figures_.find(slot);
		return it != figures_.end() ? it->second->Name : std::string {};
	}
	std::string NpcName(std::uint32_t id) override
	{
		// The NPC table takes 16-bit ids. Without the upper limit the cast below would wrap a
		// larger id onto another NPC, 65537 becoming 1.
		if (FNpc == nullptr || id == 0 || id > 0xFFFF) return {};
		const auto npc = static_cast<std::uint16_t>(id);
		return FNpc->IndexOfId(npc) != 0 ? FNpc->GetNpcName(npc) : std::string {};
	}
	void DrawNameHint(std::int32_t x, std::int32_t y, std::string_view text) override
	{
		DrawTextHintBoxEx(x, y, text, static_cast<std::int32_t>(text.size()), 8, 0xFF0000, 0xF98B3D, 0xFFFFFF);
	}
	void FillRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::uint32_t colour) override
	{
		UiFillRect(MainSurface(), x, y, w, h, colour);
	}
	void DrawLight(int slot, std::string_view code, std::uint8_t frames, std::uint8_t first, std::uint16_t interval,
	    std::int32_t x, std::int32_t y) override
	{
		std::unique_ptr<TMLight> &light = lights_[slot];
		// Code, frame count, first frame and interval count only when the slot has no light yet;
		// later calls just draw the running one. A slot is switched to another light through
		// StartLight.
		if (!light) {
			light = std::make_unique<TMLight>();
			light->Start(code, frames, first, interval);
		}
		light->Draw(x, y);
	}
	void StartLight(
	    int slot, std::string_view code, std::uint8_t frames, std::uint8_t first, std::uint16_t interval) override
	{
		std::unique_ptr<TMLight> &light = lights_[slot];
		if (!light) light = std::make_unique<TMLight>();
		// Start runs on every call, so a light already in the slot begins again with the new
		// values.
		light->Start(code, frames, first, interval);
	}
	void RewindLight(int slot) override
	{
		if (auto it = lights_.find(slot); it != lights_.end()) it->second->CurrentFrame = 0;
	}
	void SetLightFrame(int slot, std::uint8_t frame) override
	{
		if (auto it = lights_.find(slot); it != lights_.end()) it->second->CurrentFrame = frame;
	}
	bool LightFinished(int slot) override
	{
		const auto it = lights_.find(slot);
		// A slot without a light counts as finished, so a game waiting for the end of one that was
		// never started does not wait forever.
		return it == lights_.end() || it->second->IsFinished();
	}
	void ForgetFigure(int slot) override
	{
		// The vehicle goes first because it holds a plain pointer to the figure as its owner.
		// Lights with the same slot number are kept, as they live in maps of their own.
		vehicles_.erase(slot);
		figures_.erase(slot);
	}
	void ForgetActors() override
	{
		// Vehicles are dropped before the figures they point to, as in ForgetFigure; here all
		// lights go as well.
		vehicles_.clear();
		figures_.clear();
		lights_.clear();
		picLights_.clear();
	}
	SportFigureFrame FigureFrame(int slot) override
	{
		const auto it = figures_.find(slot);
		if (it == figures_.end()) return {};
		return { it->second->FrameNo, it->second->FrameCount };
	}
	void SetFigureFrame(int slot, std::uint8_t frame) override
	{
		if (auto it = figures_.find(slot); it != figures_.end()) it->second->FrameNo = frame;
	}
	void StartPicLight(int slot, std::int32_t pic, std::int32_t interval, std::uint8_t first, std::uint8_t last,
	    std::uint8_t rows, std::int32_t x, std::int32_t y, std::uint8_t level) override
	{
		std::unique_ptr<TLight> &light = picLights_[slot];
		// A new light replaces the one in the slot even if that is still running. StartSkillLight
		// fills the same map, so both kinds share one set of slot numbers.
		light = std::make_unique<TLight>();
		light->StartByPicIndex(pic, interval, first, last, rows, 2, x, y, level, false, 0, 0, 0, 0.36);
	}
	void StartSkillLight(int slot, std::string_view name, std::int32_t interval, std::uint8_t first,
	    std::uint8_t last, std::uint8_t rows, std::int32_t x, std::int32_t y, std::uint8_t level, std::int32_t targetX,
	    std::int32_t targetY, double speed) override
	{
		std::unique_ptr<TLight> &light = picLights_[slot];
		light = std::make_unique<TLight>();
		light->StartSkillLight(name, interval, first, last, rows, 2, x, y, level, false, 0, targetX, targetY, speed);
	}
	bool DrawPicLight(int slot) override
	{
		const auto it = picLights_.find(slot);
		// True means there is nothing more to show, and a slot that is missing or inactive says so
		// without drawing. For an active light the answer is the opposite of what Draw returns.
		if (it == picLights_.end() || it->second->Active == 0) return true;
		return !it->second->Draw(true);
	}
	void DrawPicAlpha(
	    std::int32_t index, std::int32_t x, std::int32_t y, std::uint16_t alpha, const SportRect &src) override
	{
		if (!form_.PicCache || index < 0) return;
		// The level is one byte, so larger values are held at 255; a bare cast would turn 300 into
		// 44 and make the picture suddenly faint.
		const auto level = static_cast<std::uint8_t>(alpha > 255 ? 255 : alpha);
		// A source rectangle whose right and bottom are both 0 stands for the whole picture.
		if (src.Right == 0 && src.Bottom == 0)
			form_.PicCache->DrawPicAlpha(index, x, y, level);
		else
			form_.PicCache->DrawPicRectAlpha(index, x, y, level, SportToRect(src));
	}

	void PlayMusic(std::string_view file) override { orvel::PlayMusic(AppPath + std::string(file), false); }
	void StopMusic() override { orvel::StopMusic(); }
	void PlaySound(std::string_view file) override { PlaySoundEffect(AppPath + std::string(file)); }
	void StopEffects() override { StopEffectChannel(0); }

	bool WindowExists(std::string_view global) const override { return Windows().Find(global) != nullptr; }
	bool WindowVisible(std::string_view global) const override { return Windows().Visible(global); }
	void ShowWindow(std::string_view global) override { Windows().Show(global); }
	void HideWindow(std::string_view global) override { Windows().Hide(global); }
	void PrepareStartWindow(std::uint8_t number) override
	{
		if (Fivra_GameStartForm != nullptr) Fivra_GameStartForm->Layout(number);
	}
	void PrepareExplainWindow(std::uint8_t game) override
	{
		if (Fivra_GameExplain == nullptr) return;
		Fivra_GameExplain->GameNo = game;
		Fivra_GameExplain->SetExitButton();
	}
	void HideGameWindows() override
	{
		if (TAllFormManager *forms = AllFormManager()) forms->HideGameWindows();
	}
	std::uint8_t HalfPriceFlags() const override
	{
		if (SpecActionSet == nullptr) return 0;
		// The mall switches 6, 9, 10 and 11.
		const auto &f = SpecActionSet->Flags;
		// Each switch sits four places lower in Flags than its number, so switch 6 is f[2] and
		// switch 11 is f[7]. Every one that is set adds its own bit, so several half prices can be
		// reported together.
		return static_cast<std::uint8_t>((f[2] != 0 ? kHalfPriceMiniGames : 0) | (f[5] != 0 ? kHalfPriceWheel : 0)
		    | (f[6] != 0 ? kHalfPriceEggMachine : 0) | (f[7] != 0 ? kHalfPriceNewEggMachine : 0));
	}

	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void SetCursorKind(std::uint8_t kind) override
	{
		if (form_.MouseInfo) form_.MouseInfo->SetCursorKind(kind);
	}
	void ClearChatInput() override
	{
		if (TJarvo_InputBar *bar = MainInputBar(); bar != nullptr && bar->Editor != nullptr) bar->Editor->SetText("");
	}

	std::int32_t PointerX() const override { return form_.MouseInfo ? form_.MouseInfo->X : 0; }
	std::int32_t PointerY() const override { return form_.MouseInfo ? form_.MouseInfo->Y : 0; }

	bool ShortMemory() const override { return form_.MemoryMode == 2; }
	bool MapMinimapFlag() const override { return SceneMap() != nullptr && SceneMap()->OptionalBlock == 1; }
	bool PlayerSceneClassOne() const override
	{
		return Player != nullptr && FSceneData != nullptr && FSceneData->GetSceneClass(Player->MapNo) == 1;
	}
	bool PlayerExists() const override { return Player != nullptr; }
	std::uint32_t PlayerId() const override { return Player != nullptr ? Player->Id : 0; }
	SportTeam PlayerTeam() const override
	{
		SportTeam team;
		// A TeamState of 0 gives a team with InTeam false and no members, the same answer as when
		// there is no player.
		if (Player == nullptr || Player->TeamState == 0) return team;
		team.InTeam = true;
		// At most three members are read, whatever the count says: a count of 5 still gives three
		// ids.
		const std::size_t count = Player->TeamMemberCount < 3 ? Player->TeamMemberCount : 3;
		for (std::size_t i = 0; i < count; ++i)
			team.Members.push_back(Player->TeamMember[i].Id);
		return team;
	}
	SportSceneLayers SceneLayers(std::uint16_t sceneId) const override
	{
		SportSceneLayers layers;
		// Index 0 marks a scene missing from the table; the caller then gets empty layers rather
		// than some other record's pictures.
		if (FSceneData == nullptr || FSceneData->IndexOfId(sceneId) == 0) return layers;
		const rSceneRec &record = FSceneData->GetSceneRecord(sceneId);
		layers.Pics = record.BackPics;
		layers.LayerY = record.LayerY;
		return layers;
	}
	std::uint8_t PlayerBodyType() const override { return Player != nullptr ? Player->BodyType : 0; }
	bool PlayerBgm0040Music() const override
	{
		return Player != nullptr && Player->ChristmasFlag != 0 && IsBgm0040Map(Player->MapNo);
	}
	std::string SceneMusicName() const override
	{
		return Player != nullptr && FSceneData != nullptr ? FSceneData->GetSceneRecord(Player->MapNo).Music : "";
	}
	bool ShopStartedGame() const override
	{
		return Morla_ShoppingForm != nullptr && Morla_ShoppingForm->StartedFromShop != 0;
	}
	void ShowShop() override { Windows().Show("Morla_ShoppingForm"); }
	void HoldEvents() override
	{
		if (EventManage != nullptr) EventManage->HoldEvents();
	}
	void TickRoyaleCountdown() override
	{
		if (Player != nullptr) Player->TickRoyaleCountdown();
	}
	void DrawPlayerCountdown() override
	{
		if (Player != nullptr) Player->DrawCountdown();
	}

private:
	// The figure of a slot, made on its first use.
	THuman *FigureFor(int slot, const SportFigure &figure)
	{
		std::unique_ptr<THuman> &human = figures_[slot];
		// The description is read only while the slot is empty. A later call with another NPC,
		// look or copied id gets the old figure back until ForgetFigure or ForgetActors clears the
		// slot.
		if (!human) {
			human = std::make_unique<THuman>(figure.CopyOfPlayer ? 0 : -1);
			// The first source that applies wins: a character to copy, then an NPC number, then a
			// bare picture number. A copy id that finds nobody stops the search, so such a figure
			// does not turn into an NPC.
			if (const THuman *source = CopySource(figure)) {
				human->CopyFrom(*source);
				if (figure.UndoTransform && human->TransformNpcId != 0) RestoreSportBody(*human);
				// The transformed body is read from the source, because the line above may already
				// have put the copy back into its own body.
				if (figure.TransformBody && source->TransformNpcId != 0) human->BodyType = source->TransformBodyType;
			} else if (figure.CopyOfId != 0) {
				// A team member not on the map keeps the plain figure.
			} else if (figure.Npc != 0) {
				human->SetNpc(figure.Npc);
			} else {
				human->Id = figure.CharacterId;
				human->FigureNo = figure.Picture;
				human->Kind = 0;
				human->BodyType = 0;
			}
			// The loop stops at the shorter of the two lists and passes over slots that hold no
			// look object. Each remaining slot is emptied before it takes its new item id.
			if (figure.ClearLooks)
				for (std::size_t i = 0; i < human->LookSlot.size() && i < figure.Looks.size(); ++i)
					if (human->LookSlot[i]) {
						human->LookSlot[i]->Clear();
						human->LookSlot[i]->ItemId = figure.Looks[i];
					}
			// This comes after the looks are replaced, so a given hand item wins over Looks[3].
			if (figure.HandItem != 0 && human->LookSlot[3]) human->LookSlot[3]->ItemId = figure.HandItem;
			// The whole of LookHead is copied without a length check, so PartColour2 must be at
			// least as long.
			if (figure.OwnLookHead) std::copy(figure.LookHead.begin(), figure.LookHead.end(), human->PartColour2.begin());
		}
		return human.get();
	}

	// The player a figure copies: the local one, or another on the map found by id.
	static const THuman *CopySource(const SportFigure &figure)
	{
		// Null when the local player does not exist yet; FigureFor then goes on to its other
		// sources.
		if (figure.CopyOfPlayer) return Player;
		if (figure.CopyOfId == 0) return nullptr;
		// The local player is compared first, so its id is answered without searching the map's
		// characters.
		if (Player != nullptr && Player->Id == figure.CopyOfId) return Player;
		if (HumManage == nullptr) return nullptr;
		const std::int32_t slot = HumManage->IndexOfId(figure.CopyOfId);
		// Index 0 is the answer for an id that is not on the map, so it must not be used as a
		// place in Players.
		return slot != 0 ? Players.At(slot) : nullptr;
	}

	// The vehicle a figure rides, made on its first use; it draws from its rider.
	Fivra_TTrafficTool *VehicleFor(int slot, const SportFigure &figure, THuman &rider)
	{
		// Item 0 means the figure is on foot. A vehicle already built for the slot stays stored
		// and is used again when the item is no longer 0.
		if (figure.VehicleItem == 0) return nullptr;
		std::unique_ptr<Fivra_TTrafficTool> &vehicle = vehicles_[slot];
		if (!vehicle) {
			vehicle = std::make_unique<Fivra_TTrafficTool>(-1);
			vehicle->SetVehicle(-1, static_cast<std::int32_t>(figure.VehicleItem));
			// The rider is only pointed to, not owned. The pointer stays good because FigureFor
			// never replaces a figure while its slot is filled.
			vehicle->VehicleOwner = &rider;
		}
		return vehicle.get();
	}

	TForm1 &form_;
	std::mt19937 random_;
	std::map<int, std::unique_ptr<THuman>> figures_;
	// Declared after figures_ on purpose to keep: members are destroyed in reverse order, so
	// vehicles go before the riders they point to.
	std::map<int, std::unique_ptr<Fivra_TTrafficTool>> vehicles_;
	// Lights started by code live here and lights started by picture or skill name in picLights_,
	// so the same number can be used in both at once.
	std::map<int, std::unique_ptr<TMLight>> lights_;
	std::map<int, std::unique_ptr<TLight>> picLights_;
};

std::unique_ptr<ShellSportHost> gSportHost;

} // namespace

void RestoreSportBody(THuman &copy)
{
	// Without the ChangeBody manager the copy simply keeps its transformed body.
	if (ChangeBody != nullptr) ChangeBody->RestoreBody(copy, false);
}

void InstallSportHost(TForm1 *form)
{
	// The games lose the pointer before the old host and its actors are destroyed. Installing
	// again therefore starts with empty slots, and a null form only takes the host down.
	SetSportHost(nullptr);
	gSportHost.reset();
	if (form == nullptr) return;
	gSportHost = std::make_unique<ShellSportHost>(*form);
	SetSportHost(gSportHost.get());
}

} // namespace orvel::wiring::minigames

// The battle presentation in the running client.
#include "shell/ShellBattlePresent.h"

#include <memory>
#include <string_view>

#include "battle/BattlePresentStart.h"
#include "battle/Fivra_MotionSkill.h"
#include "battle/PresentationPorts.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "sound/Pulvi_sound.h"

namespace orvel {

namespace {

// Gives the battle presentation its motion store, pictures, sounds and timer.
// InstallBattlePresentation registers a factory for the store and fills the shared
// PresentServices; a null form undoes both. The picture adapter passes its calls to the form's
// picture cache, choosing the bitmap, JPEG or TGA call by Kind where one is given. Without a
// cache, lookups give -1, sizes 0, and drawing does nothing. The store publishes itself in
// Fivra_MotionSkill while it lives, which is where LoadedMotionRecords reads its count.
constexpr std::string_view kSkillMotionFile = "Data\\SkillData.MBTM";

// The store as the manager set keeps it; the global points into it while it lives.
class MotionSkillObject final : public ManagerObject {
public:
	MotionSkillObject()
	{
		// Parsing runs only on loaded data. The global is set even when loading fails, so a
		// non-null Fivra_MotionSkill does not prove that there are motions.
		if (store.LoadSkillMotionData(kSkillMotionFile)) store.ParseMotions();
		Fivra_MotionSkill = &store;
	}
	~MotionSkillObject() override
	{
		// Clears the global only if it still points here; if a newer store has taken it over,
		// destroying the old one must not cut that one off.
		if (Fivra_MotionSkill == &store) Fivra_MotionSkill = nullptr;
	}
	Fivra_TMotionSkill store;
};

class ShellPresentPics final : public PresentPics {
public:
	explicit ShellPresentPics(TForm1 *form)
	    : form_(form)
	{
	}
	std::int32_t Find(std::string_view name, Kind kind) override
	{
		TJarvo_CachePicDB *c = Cache();
		if (c == nullptr) return -1;
		if (kind == Kind::Jpeg) return c->FindJpgPic(name);
		if (kind == Kind::Tga) return c->FindTgaPic(name);
		return c->GetPicIndex(name);
	}
	std::int32_t Load(std::string_view name, Kind kind) override
	{
		TJarvo_CachePicDB *c = Cache();
		if (c == nullptr) return -1;
		c->LoadPicFromArchives(name, static_cast<std::uint8_t>(kind), 0, true);
		// The load's own result is not used: the picture is looked up again, and the index found
		// is the answer.
		return Find(name, kind);
	}
	void Release(std::int32_t index, Kind kind) override
	{
		TJarvo_CachePicDB *c = Cache();
		// A failed Find or Load gives -1, which may be passed here without a test by the caller.
		if (c == nullptr || index < 0) return;
		if (kind == Kind::Bitmap) c->UnloadPic(index);
		if (kind == Kind::Jpeg) c->RemoveJpgPic(index);
	}
	std::int32_t Width(std::int32_t index, Kind kind) override
	{
		TJarvo_CachePicDB *c = Cache();
		if (c == nullptr) return 0;
		if (kind == Kind::Jpeg) return c->GetJpgPicWidth(index);
		if (kind == Kind::Tga) return c->GetTgaWidth(index);
		return c->GetPicWidth(index);
	}
	std::int32_t Height(std::int32_t index, Kind kind) override
	{
		TJarvo_CachePicDB *c = Cache();
		if (c == nullptr) return 0;
		if (kind == Kind::Jpeg) return c->GetJpgPicHeight(index);
		if (kind == Kind::Tga) return c->GetTgaHeight(index);
		return c->GetPicHeight(index);
	}
	std::uint16_t TopLeftPixel(std::int32_t index) override
	{
		TJarvo_CachePicDB *c = Cache();
		return c != nullptr ? c->GetPixel(index, 0, 0) : 0;
	}
	void DrawKeyed(std::int32_t index, std::int32_t x, std::int32_t y) override
	{
		if (TJarvo_CachePicDB *c = Cache()) c->DrawPic(index, x, y, true, 0);
	}
	void DrawJpeg(std::int32_t index, std::int32_t x, std::int32_t y) override
	{
		if (TJarvo_CachePicDB *c = Cache()) c->DrawJpgPic(index, x, y, 0);
	}
	void DrawAdditiveScaled(std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src, std::uint16_t percent,
	    std::uint8_t level) override
	{
		if (TJarvo_CachePicDB *c = Cache()) c->DrawPicScaledAdd(index, x, y, src, level, percent);
	}
	void DrawKeyedScaled(
	    std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src, std::uint16_t percent) override
	{
		if (TJarvo_CachePicDB *c = Cache()) c->DrawPicScaled(index, x, y, src, percent);
	}
	void DrawJpegScaled(
	    std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src, std::uint16_t percent) override
	{
		if (TJarvo_CachePicDB *c = Cache()) c->DrawJpgPicScaled(index, x, y, src, percent);
	}
	void DrawTga(std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src) override
	{
		if (TJarvo_CachePicDB *c = Cache()) c->DrawTgaPic(index, x, y, src, 255);
	}

private:
	// The cache is fetched from the form on each call and not kept, so a cache the form creates or
	// replaces later is picked up. The form itself must outlive this object.
	TJarvo_CachePicDB *Cache() const { return form_ != nullptr ? form_->PicCache.get() : nullptr; }
	TForm1 *form_;
};

class ShellPresentSounds final : public PresentSounds {
public:
	bool Ready() const override { return SoundModuleHost() != nullptr; }
	void PlaySoundEffect(std::string_view name) override { orvel::PlaySoundEffect(name); }
	void PlayMusic(std::string_view name) override { orvel::PlayMusic(name, false); }
};

std::unique_ptr<ShellPresentPics> gPresentPics;
ShellPresentSounds gPresentSounds;

} // namespace

void InstallBattlePresentation(TForm1 *form)
{
	PresentServices &services = Presentation();
	if (form == nullptr) {
		// The services are emptied before the picture adapter is destroyed, so services.pics does
		// not point at a dead object.
		services = {};
		gPresentPics.reset();
		SetManagerFactory("Fivra_TMotionSkill", {});
		return;
	}
	// The factory only describes how to make the store; the data file is read when the factory is
	// called and the object is built.
	SetManagerFactory("Fivra_TMotionSkill", [] { return std::make_unique<MotionSkillObject>(); });
	gPresentPics = std::make_unique<ShellPresentPics>(form);
	services.pics = gPresentPics.get();
	services.sounds = &gPresentSounds;
	// The callback keeps the bare form pointer. Installing with a null form removes the callback,
	// which has to happen before the form goes away.
	services.after = [form](std::uint32_t ms, std::function<void()> work) {
		form->GetPlatform().GetLoop().PostDelayed(ms, std::move(work));
	};
}

void RegisterBattlePresentationClasses() { RegisterBattlePresentationWindows(); }

std::int32_t LoadedMotionRecords() { return Fivra_MotionSkill != nullptr ? Fivra_MotionSkill->LoadedCount() : 0; }

} // namespace orvel

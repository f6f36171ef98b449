// The picture cache (pictures subsystem): the 2,500 surface slots, their byte budget,
// the ageing and release passes, and the release of one or all pictures.
//
// Surfaces are kept in software (there is no video memory), but the bookkeeping is kept
// whole: a picture that holds a surface is never released by the pixel budget.
#include "gfx/Kilpa_texmgr.h"

namespace orvel {

void TJarvo_CachePicDB::SetSurfaceBudget(const PicDrawControl *Control, std::int32_t MinBytes)
{
	SurfaceLimit = MinBytes;
	std::optional<std::int64_t> freeBytes = Control != nullptr ? Control->FreeSurfaceMemory() : std::nullopt;
	if (!freeBytes || MinBytes >= *freeBytes) return;
	const std::int64_t mib = *freeBytes / 1048576;
	if (mib >= 17)
		SurfaceLimit = 8388608;
	else if (mib >= 13)
		SurfaceLimit = 6291456;
	else if (mib >= 9)
		SurfaceLimit = 4194304;
	else if (mib >= 5)
		SurfaceLimit = 2097152;
	else if (mib >= 3)
		SurfaceLimit = static_cast<std::int32_t>((*freeBytes / 1024) * 512);
	if (SurfaceLimit < MinBytes) SurfaceLimit = MinBytes;
}

std::int32_t TJarvo_CachePicDB::GetSurfaceSlot(std::int32_t Index)
{
	if (!ValidIndex(Index)) return NoSurfaceSlot;
	TJarvo_BmpMem &entry = Entry(Index);
	std::int32_t s = entry.SurfaceSlot;
	if (s < 0 || s >= SurfaceSlotCount || Slots[static_cast<std::size_t>(s)].PicIndex != Index) {
		if (SurfaceBytes + PixelBytesOf(entry.Width, entry.Height) > SurfaceLimit)
			FreeUnusedSurfaces(); // the surface is made whatever this frees
		s = -1;
		for (std::int32_t i = 0; i < SlotCount; ++i) {
			if (Slots[static_cast<std::size_t>(i)].PicIndex == -1) {
				s = i;
				break;
			}
		}
		if (s == -1) {
			if (SlotCount >= SurfaceSlotCount) return NoSurfaceSlot;
			s = SlotCount++;
		}
		entry.SurfaceSlot = s;
		TSurfaceSlot &slot = Slots[static_cast<std::size_t>(s)];
		slot.Surface.reset();
		slot.PicIndex = Index;
		slot.Life = 2;
	}
	TSurfaceSlot &slot = Slots[static_cast<std::size_t>(s)];
	slot.Life = slot.Life <= 0 ? 2 : slot.Life + 1;
	return s;
}

void TJarvo_CachePicDB::AgeSurfaces()
{
	for (std::int32_t s = 0; s < SlotCount; ++s) {
		TSurfaceSlot &slot = Slots[static_cast<std::size_t>(s)];
		if (slot.Life > -1) --slot.Life;
	}
}

void TJarvo_CachePicDB::FreeSlotSurface(std::int32_t Slot)
{
	TSurfaceSlot &slot = Slots[static_cast<std::size_t>(Slot)];
	if (slot.Surface) {
		SurfaceBytes -= PixelBytesOf(slot.Surface->Width(), slot.Surface->Height());
		slot.Surface.reset();
	}
	slot.PicIndex = -1;
}

void TJarvo_CachePicDB::FreeUnusedSurfaces()
{
	for (std::int32_t s = 0; s < SlotCount; ++s) {
		TSurfaceSlot &slot = Slots[static_cast<std::size_t>(s)];
		if (!slot.Surface || slot.Life >= 1) continue;
		if (ValidIndex(slot.PicIndex) && Entry(slot.PicIndex).SurfaceSlot == s) Entry(slot.PicIndex).SurfaceSlot = -1;
		FreeSlotSurface(s);
	}
}

void TJarvo_CachePicDB::UnloadPic(std::int32_t Index)
{
	// FreePicData frees the picture's surface together with its pixels.
	FreePicData(Index);
}

void TJarvo_CachePicDB::FreeAllPics()
{
	for (std::int32_t i = 0; i < EntryCount(); ++i)
		FreePicData(i);
	Entries.clear();
	NameList.Clear();
	++pic_detail::namesRevision;
}

SoftSurface *TJarvo_CachePicDB::SurfaceFor(std::int32_t Index, std::uint32_t ColorKey)
{
	const std::int32_t s = GetSurfaceSlot(Index);
	if (s >= SurfaceSlotCount) return nullptr;
	TSurfaceSlot &slot = Slots[static_cast<std::size_t>(s)];
	if (!slot.Surface) {
		const TJarvo_BmpMem &entry = Entry(Index);
		auto surface = std::make_unique<SoftSurface>(entry.Width, entry.Height);
		surface->SetColorKey(static_cast<std::uint16_t>(ColorKey));
		CopyPicToSurface(Index, surface->Bits(), 0, 0, surface->Width(), surface->Height(), surface->Pitch(), false);
		SurfaceBytes += PixelBytesOf(surface->Width(), surface->Height());
		slot.Surface = std::move(surface);
	}
	return slot.Surface.get();
}

} // namespace orvel

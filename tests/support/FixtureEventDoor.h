// A scene door of the event catalogue: a square at (left, top) naming the catalogue's event
// slot 1, so that it starts an event when walked into or clicked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "features/sceneevents/Doska_EventManage.h"

namespace orvel::test {

inline void AddEventDoor(TEventCatalogue &scene, std::int32_t left, std::int32_t top, std::int32_t size)
{
	auto door = std::make_unique<TDoor>();
	door->Left = left;
	door->Top = top;
	door->Width = door->Height = size;
	door->EventNos[1] = 1;
	door->EventCount = 1;
	scene.Doors[static_cast<std::size_t>(++scene.DoorCount)] = std::move(door);
}

} // namespace orvel::test

// The pointer the sprite composer tests the figures against: the main window's, or while a
// figure is drawn on the chat window, the pointer inside that window.
#pragma once

#include <cstdint>

namespace orvel {

class ScopedFigurePointer {
public:
	ScopedFigurePointer(std::int32_t x, std::int32_t y);
	~ScopedFigurePointer();
	ScopedFigurePointer(const ScopedFigurePointer &) = delete;
	ScopedFigurePointer &operator=(const ScopedFigurePointer &) = delete;

private:
	bool kept_;
	std::int32_t keptX_, keptY_;
};

} // namespace orvel

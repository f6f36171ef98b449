// The star sky's host, its manager factory and its two windows' classes.
#pragma once

namespace orvel {

void InstallStarSky(bool on);
void RegisterStarSkyWindowClasses();

} // namespace orvel

// Gives the core its services on Windows.
#pragma once

namespace velmora {

// Fills g_platform. Any thread may call it, any number of times.
void InstallWindowsPlatform();

}  // namespace velmora

#pragma once

#include <filesystem>

/// The operating system, as far as it is not the window.
namespace Platform {

/// Hands the waiting events to the input and to `Application`. A closed window, SIGINT and SIGTERM ask it to quit.
void PumpEvents();

/// Where this user's saved games belong, made if need be. A `FatalError` if there is no such place.
std::filesystem::path UserDataDirectory(const char* gameName);

}  // namespace Platform

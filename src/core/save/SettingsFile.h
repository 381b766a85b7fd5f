#pragma once

#include <filesystem>

#include "core/save/SaveFiles.h"

/// Opens the settings store on its file in the save folder, guarding what the file holds: a file that is not a
/// settings document is set aside as damaged and the store starts from nothing; a file that can't be opened is
/// left alone and the store lives in memory until the game starts again, so nothing the player saved is written over.
FileState OpenSettingsFile(const std::filesystem::path& file);

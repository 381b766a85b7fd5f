/*
 * Builds the path afresh on each call from the current platform's data home.
 */
#include "core/save/SaveFolder.h"

#include "engine/platform/Platform.h"

std::filesystem::path SaveFolder() {
    return engine::Platform::Current().DataHome() / "Brenvo Studio" / "VastrineVexilEdition";
}

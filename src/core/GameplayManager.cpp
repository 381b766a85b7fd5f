#include "core/GameplayManager.h"

#include "engine/platform/Platform.h"

bool GameplayManager::IsMobile() { return engine::Platform::Current().mobileLayout; }

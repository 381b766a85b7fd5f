/*
 * Searches the scene root first, then the other roots, for a "Plugins" node, either the root
 * itself or one found below it, and stops at the first.
 */
#include "core/services/PlatformStubs.h"

#include <vector>

#include "engine/scene/World.h"

void PlatformManager::AddSteamManager() {
    auto& world = engine::World::Current();
    std::vector<engine::Node*> roots = world.Roots();
    roots.insert(roots.begin(), &world.SceneRoot());
    for (engine::Node* root : roots) {
        engine::Node* plugins = root->Name() == "Plugins" ? root : root->FindChild("Plugins");
        if (plugins && !plugins->Get<SteamManager>()) plugins->Add<SteamManager>();
        if (plugins) return;
    }
}

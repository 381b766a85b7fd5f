/*
 * Keeps object builders in one map by name; a handle looks its builder up there by `Path`, holds
 * it, and runs it to build under a parent.
 */
#include "core/ResourceReferenceTemplate.h"

#include <map>
#include <memory>

#include "engine/scene/Node.h"

namespace {
std::map<std::string, std::shared_ptr<ObjectTemplate>>& Registry() {
    static std::map<std::string, std::shared_ptr<ObjectTemplate>> registry;
    return registry;
}
} // namespace

void ObjectTemplates::Register(const std::string& name, ObjectTemplate build) {
    // A handle that already holds the earlier builder keeps it; a replacement reaches only handles
    // that load afterwards.
    Registry()[name] = std::make_shared<ObjectTemplate>(std::move(build));
}

bool ObjectTemplates::Contains(const std::string& name) { return Registry().contains(name); }

void ResourceReferenceTemplate::LoadAsset() const {
    auto found = Registry().find(Path);
    _reference = found == Registry().end() ? nullptr : found->second;
}

engine::Node* ResourceReferenceTemplate::Instantiate(engine::Node& parent) const {
    auto build = Reference();
    if (!build || !*build) return nullptr;
    return &(*build)(parent);
}

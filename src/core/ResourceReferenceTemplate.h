#pragma once

#include <functional>
#include <string>

#include "core/ResourceReference.h"

namespace engine {
class Node;
}

/// An object template: builds a fresh subtree of its kind under a parent and returns its root. The game registers
/// each template by name when it starts, as a function that lays the objects out in code.
using ObjectTemplate = std::function<engine::Node&(engine::Node& parent)>;

/// The templates by name.
namespace ObjectTemplates {
/// A later registration under the same name replaces the earlier one.
void Register(const std::string& name, ObjectTemplate build);
[[nodiscard]] bool Contains(const std::string& name);
} // namespace ObjectTemplates

/// A handle on an object template, named by its `Path`. A name that no template answers leaves the handle empty.
class ResourceReferenceTemplate : public ResourceReference<ObjectTemplate> {
public:
    using ResourceReference::ResourceReference;

    void LoadAsset() const override;
    /// Builds a new copy of the template under `parent`; none when the handle names no template.
    engine::Node* Instantiate(engine::Node& parent) const;
};

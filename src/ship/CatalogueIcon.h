#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Image;
class Shape;
class Text;
} // namespace engine
class ResourceReferenceSprite;
struct Resource;
struct Technology;

/// The picture of a resource or a technology wherever one shows: the cargo, a list of costs, a title, the scan of a
/// body. While a picture is missing it shows a plain mark that still reads: a resource's chemical symbol in a
/// hexagon, a technology's initials in a frame. Dimming it (a cost that is not held) fades the whole mark.
class CatalogueIcon final : public engine::Component {
public:
    engine::Ref<engine::Image> Picture;
    engine::Ref<engine::Shape> Frame;
    engine::Ref<engine::Text> Mark;

    void ShowResource(const Resource& resource, const ResourceReferenceSprite& sprite);
    void ShowTechnology(const Technology& technology, const std::string& name);
    /// Full white, or white at 0.4 alpha.
    void SetDimmed(bool dimmed);

    /// The symbol that stands for a resource: "fe" reads "Fe", "h2" reads "H".
    [[nodiscard]] static std::string Symbol(const Resource& resource);
    /// The initials of a technology's name: "Gravitational Lens" reads "GL", "Drill" reads "DR".
    [[nodiscard]] static std::string Initials(const std::string& name);

    /// A square icon of `size` under `parent`.
    static CatalogueIcon& Build(engine::Node& parent, const std::string& name, float size);
    /// The icon that fills `box`, made on the first call; `markSize` is the type size of the fallback's mark, for a
    /// box whose size follows its surroundings.
    static CatalogueIcon& Fill(engine::Node& box, float markSize);

private:
    void Show(const ResourceReferenceSprite& sprite, const std::string& mark, bool hexagon);
};

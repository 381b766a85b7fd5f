#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Image;
class Text;
} // namespace engine
struct Sprite;

/// One line of the result screen: an icon with an optional count on it and a warning mark, what happened, and
/// what it happened to. Built under the screen's list by `Build`, which gives it its parts.
class AdventureResultValueBar final : public engine::Component {
public:
    /// A new line at the end of `panel`.
    static AdventureResultValueBar& Build(engine::Node& panel);

    /// `resultIcon` none hides the icon; `resultQuantity` -1 shows no count.
    void Init(const std::string& resultText, const std::string& resultValue, std::shared_ptr<Sprite> resultIcon,
              int resultQuantity, bool showWarning);
    /// Takes the line off the screen for good.
    void Destroy();

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _warningIcon;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _value;
};

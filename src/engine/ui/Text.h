#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// A block of text in its box, with colour tags (see ParseMarkup). It wraps to the box's width, aligns in the
/// box, and tells whether it fits there. As a layout source it asks for the width of its longest line (no more
/// than `maxWidth`, when set) and for the height of its lines at a given width, so rows, columns and fitters grow
/// its box with its words; GrowWithText does the same for a text that stands alone. The colour of the words is
/// the style's; the graphic's colour and tint multiply it. A text does not catch the pointer unless asked to.
class Text final : public Graphic, public LayoutSource {
public:
    Text();
    explicit Text(std::string markup, const TextStyle& style = {});

    [[nodiscard]] const std::string& Get() const { return markup_; }
    [[nodiscard]] const TextStyle& Style() const { return style_; }
    Text& Set(std::string markup);
    Text& SetStyle(const TextStyle& style);
    Text& SetFont(std::string font);
    Text& SetSize(float size);
    Text& SetColor(Color color);
    Text& SetAlign(HAlign align, VAlign valign = VAlign::Top);
    Text& SetWrap(bool wrap);
    Text& SetMaxLines(int lines);
    /// Caps the width that the text asks for, so long prose wraps: 0 for none.
    Text& SetMaxWidth(float width);
    /// Sizes the box to the text on the chosen axes, with a ContentSizeFitter.
    Text& GrowWithText(bool width, bool height);

    /// The text laid out in its box now.
    [[nodiscard]] const TextBlock& Block();
    /// Every line shown, every character drawable, and the lines inside the box.
    [[nodiscard]] bool Fits();
    /// Where the lines are, in canvas units.
    [[nodiscard]] Rect Extent();

    SizeHint WidthHint() override;
    SizeHint HeightHint(float width) override;
    void Draw(DrawContext& context) override;

private:
    void Changed();

    std::string markup_;
    TextStyle style_;
    float maxWidth_ = 0;

    // Layouts kept until the text or its style changes: in the box, unbounded (for the width hint), and at the
    // last width asked for a height.
    uint64_t version_ = 1, blockVersion_ = 0, measureVersion_ = 0, heightVersion_ = 0;
    glm::vec2 blockBox_{-1};
    TextBlock block_;
    float measuredWidth_ = 0;
    float heightWidth_ = -1, height_ = 0;
};

} // namespace engine

/*
 * Lays out marked-up text and caches the results: the block for the current box, the unbounded
 * width and the height at a given width. Every cache remembers the version_ it was made from, so a
 * setter only raises that counter and the work waits until a result is asked for. Setters that can
 * change the text's size go through Changed, which also notifies the layout. Draw shifts the
 * cached commands to the box's position and applies colour.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/ContentSizeFitter.h"

namespace engine {

Text::Text() { raycastTarget = false; }

Text::Text(std::string markup, const TextStyle& style) : markup_(std::move(markup)), style_(style) {
    raycastTarget = false;
}

void Text::Changed() {
    ++version_;
    layout::Changed();
}

Text& Text::Set(std::string markup) {
    if (markup == markup_) return *this;
    markup_ = std::move(markup);
    Changed();
    return *this;
}

Text& Text::SetStyle(const TextStyle& style) {
    style_ = style;
    Changed();
    return *this;
}

Text& Text::SetFont(std::string font) {
    style_.font = std::move(font);
    Changed();
    return *this;
}

Text& Text::SetSize(float size) {
    style_.size = size;
    Changed();
    return *this;
}

Text& Text::SetColor(Color color) {
    style_.color = color;
    ++version_; // the commands carry the colour; no box changes
    return *this;
}

Text& Text::SetAlign(HAlign align, VAlign valign) {
    style_.align = align;
    style_.valign = valign;
    // Alignment is part of the laid-out block, so the version must rise, but the layout is not
    // notified.
    ++version_;
    return *this;
}

Text& Text::SetWrap(bool wrap) {
    style_.wrap = wrap;
    Changed();
    return *this;
}

Text& Text::SetMaxLines(int lines) {
    style_.maxLines = lines;
    Changed();
    return *this;
}

Text& Text::SetMaxWidth(float width) {
    maxWidth_ = width;
    Changed();
    return *this;
}

Text& Text::GrowWithText(bool width, bool height) {
    using Fit = ContentSizeFitter::Fit;
    const ContentSizeFitter::Options options{width ? Fit::Preferred : Fit::None, height ? Fit::Preferred : Fit::None};
    // An existing fitter is reused with both axes overwritten, so an axis passed as false goes
    // back to Fit::None.
    if (auto* fitter = GetNode().Get<ContentSizeFitter>())
        fitter->Set(options);
    else
        GetNode().Add<ContentSizeFitter>(options);
    layout::Changed();
    return *this;
}

const TextBlock& Text::Block() {
    const Rect box = GetRect();
    const glm::vec2 size{box.w, box.h};
    // Only the size is compared, because the commands are relative to the box: a text that merely
    // moves keeps its block. The returned reference is to the cache itself, whose content the next
    // rebuild replaces.
    if (blockVersion_ != version_ || size != blockBox_) {
        block_ = LayOutText(markup_, style_, size);
        blockVersion_ = version_;
        blockBox_ = size;
    }
    return block_;
}

bool Text::Fits() {
    const Rect box = GetRect();
    return Block().Fits({box.w, box.h});
}

Rect Text::Extent() {
    const Rect box = GetRect();
    const Rect e = Block().extent;
    return {box.x + e.x, box.y + e.y, e.w, e.h};
}

SizeHint Text::WidthHint() {
    if (measureVersion_ != version_) {
        measuredWidth_ = LayOutText(markup_, style_, {kUnboundedWidth, kUnboundedWidth}).extent.w;
        measureVersion_ = version_;
    }
    // The cap applies after the cached measurement, and 0 means no cap: text 500 wide with a
    // maximum of 300 prefers 300. With wrapping on, the first value of the hint is 0, since lines
    // can break.
    const float preferred = maxWidth_ > 0 ? std::min(measuredWidth_, maxWidth_) : measuredWidth_;
    return {style_.wrap ? 0 : preferred, preferred, 0};
}

SizeHint Text::HeightHint(float width) {
    // Wrapping makes the height depend on the width, so the cache holds for one width at a time
    // and asking for another lays the text out again.
    if (heightVersion_ != version_ || width != heightWidth_) {
        height_ = LayOutText(markup_, style_, {width, kUnboundedWidth}).extent.h;
        heightVersion_ = version_;
        heightWidth_ = width;
    }
    return {height_, height_, 0};
}

void Text::Draw(DrawContext& context) {
    const Rect box = GetRect();
    for (const TextCommand& line : Block().commands) {
        // Works on a copy, because shifting the cached command would add the box's position again
        // at each draw.
        TextCommand command = line;
        command.origin += glm::vec2(box.x, box.y);
        command.color = Shown(context, command.color * color);
        if (command.color.a > 0) context.layer.commands.emplace_back(std::move(command));
    }
}

} // namespace engine

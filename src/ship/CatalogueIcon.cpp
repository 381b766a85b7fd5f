/*
 * Shows a catalogue entry as its picture, or as letters in a drawn frame when there is no texture
 * to show. `Fill` makes the three layers once per box; `ShowResource` and `ShowTechnology` then
 * work out the letters and hand them to `Show`, which switches between picture and mark. Dimming
 * changes only the layers' own colours, which `Show` leaves alone, so it outlasts a change of
 * content.
 */
#include "ship/CatalogueIcon.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "core/catalogue/Technology.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"

using namespace engine;

namespace {
// Corners lie 60 degrees apart, starting at 30, so a point sits at the top and bottom. The first
// is at about (0.90, 0.75), the second at (0.5, 1); the width is a little under the full box.
std::vector<ShapePoint> Hexagon() {
    std::vector<ShapePoint> points;
    for (int i = 0; i < 6; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265F / 3 + 3.14159265F / 6;
        points.push_back({{0.5F + 0.46F * std::cos(angle), 0.5F + 0.5F * std::sin(angle)}, {}});
    }
    return points;
}
} // namespace

std::string CatalogueIcon::Symbol(const Resource& resource) {
    switch (resource.Type) {
    // The four that are not elements have a mark of their own.
    case ResourceType::Vexil:
        return "Vx";
    case ResourceType::Human:
        return "Hm";
    case ResourceType::Alien:
        return "Al";
    case ResourceType::Cocoon:
        return "Cn";
    default:
        break;
    }
    // Only letters are kept and only the first is raised, the others keeping their case. An
    // abbreviation without letters gives an empty mark. The casts matter because the `cctype`
    // functions are undefined for negative `char` values.
    std::string symbol;
    for (char c : resource.abbreviation)
        if (std::isalpha(static_cast<unsigned char>(c))) symbol += c;
    if (!symbol.empty()) symbol[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(symbol[0])));
    return symbol;
}

std::string CatalogueIcon::Initials(const std::string& name) {
    // The list starts with one empty word so that `back()` is valid from the first character on. A
    // separator opens a new word only after a non-empty one, so runs of separators add nothing,
    // and at most one empty word is left at the end to drop.
    std::vector<std::string> words(1);
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            words.back() += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    if (words.empty()) return "";
    // A lone word gives its first two characters, or one if it has no more.
    if (words.size() == 1) return words.front().substr(0, 2);
    std::string initials;
    // At most three words count: "X-Ray Beam Mk 2" splits into X, RAY, BEAM, MK and 2, and reads
    // "XRB".
    for (size_t i = 0; i < words.size() && i < 3; ++i) initials += words[i].front();
    return initials;
}

void CatalogueIcon::ShowResource(const Resource& resource, const ResourceReferenceSprite& sprite) {
    Show(sprite, Symbol(resource), true);
}

void CatalogueIcon::ShowTechnology(const Technology& technology, const std::string& name) {
    Show(technology.Icon, Initials(name), false);
}

void CatalogueIcon::Show(const ResourceReferenceSprite& sprite, const std::string& mark, bool hexagon) {
    // A handle with no path names no picture: asking for it would only report a missing file.
    const auto picture = sprite.Path.empty() ? nullptr : sprite.Reference();
    const bool drawn = picture && picture->Texture;
    if (auto* image = Picture.Get()) {
        image->GetNode().SetActive(drawn);
        if (drawn) {
            image->texture = picture->Texture;
            image->uv = picture->Uv;
        }
    }
    if (auto* frame = Frame.Get()) {
        frame->GetNode().SetActive(!drawn);
        // The shape is emptied first because an icon can be shown again with other content, and
        // the outlines would otherwise pile up.
        frame->Clear();
        if (hexagon) {
            frame->AddPolygon(Hexagon(), theme::PanelEdge);
        } else {
            const uint8_t corners = TopLeftCorner | BottomRightCorner;
            frame->AddCutRect(8, corners, theme::PanelFill);
            frame->AddCutRectEdge(8, corners, theme::EdgeWidth, theme::ControlEdge);
        }
    }
    if (auto* text = Mark.Get()) {
        text->GetNode().SetActive(!drawn);
        text->Set(mark);
    }
}

void CatalogueIcon::SetDimmed(bool dimmed) {
    const float alpha = dimmed ? 0.4F : 1;
    // All three layers are changed, hidden ones too, so picture and mark match whichever is shown
    // next.
    for (Graphic* graphic :
         {static_cast<Graphic*>(Picture.Get()), static_cast<Graphic*>(Frame.Get()), static_cast<Graphic*>(Mark.Get())})
        if (graphic) graphic->color = graphic->color.WithAlpha(alpha);
}

CatalogueIcon& CatalogueIcon::Build(Node& parent, const std::string& name, float size) {
    auto& rect = ui::Child(parent, name);
    rect.SetSize({size, size});
    // The mark takes 36% of the side, so 18 for an icon of 50, but never less than `SmallSize`.
    return Fill(rect.GetNode(), std::max(theme::SmallSize, size * 0.36F));
}

CatalogueIcon& CatalogueIcon::Fill(Node& box, float markSize) {
    // A box that already has its icon gets only the new mark size; its layers and content stay.
    if (auto* icon = box.Get<CatalogueIcon>()) {
        if (auto* mark = icon->Mark.Get()) mark->SetSize(markSize);
        return *icon;
    }
    auto& icon = box.Add<CatalogueIcon>();
    auto& frame = ui::Child(box, "Frame");
    frame.Stretch();
    icon.Frame = frame.Add<Shape>();
    icon.Frame->raycastTarget = false;
    auto& mark = kit::Caption(box, "Mark", "", markSize, kit::Face::Title);
    mark.Box().Stretch();
    mark.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
    icon.Mark = mark;
    auto& picture = ui::Child(box, "Picture");
    picture.Stretch();
    icon.Picture = picture.Add<Image>();
    icon.Picture->preserveAspect = true;
    icon.Picture->raycastTarget = false;
    // The picture stays hidden until `Show` has a texture for it.
    picture.GetNode().SetActive(false);
    return icon;
}

/*
 * Builds a panel with a ship's name and three rows of bars, then fills it for a given ship. Build
 * makes the nodes and keeps references to the title and the shapes; InitSpecs replaces the text
 * and redraws the shapes, so it can run again for another ship. Rows are matched by index alone,
 * so the order of the names in Build and of the specs in InitSpecs must stay the same.
 */
#include "ship/screen/SpecPanel.h"

#include <algorithm>
#include <cctype>

#include "core/EnumNames.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/RenderingReference.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "ship/SpaceShip.h"
#include "ship/Specs.h"

using namespace engine;

SpecPanel& SpecPanel::Build(Node& parent, const std::string& name) {
    auto& rect = kit::PanelBox(parent, name);
    auto& panel = rect.Add<SpecPanel>();
    auto& title = kit::Caption(rect.GetNode(), "ShipName", "", theme::HeadingSize, kit::Face::Title);
    title.Box().SetAnchors({0, 0}, {1, 0}).SetPivot({0, 0}).SetOffsets({32, 26}, {-32, 66});
    auto style = title.Style();
    style.capitals = true;
    style.wrap = false;
    title.SetStyle(style);
    panel.Name = title;
    const char* keys[] = {"shipPower", "shipEcosystem", "shipResistance"};
    const char* names[] = {"Power", "Ecosystem", "Resistance"};
    for (size_t row = 0; row < 3; ++row) {
        // Rows start at 84, 128 and 172. A label is 34 high and its bars 20, so the 7 above and
        // below centre them on it.
        const float y = 84 + 44 * static_cast<float>(row);
        auto& label = kit::Label(rect.GetNode(), names[row], keys[row], theme::ReadingSize);
        label.Box().SetAnchors({0, 0}, {0, 0}).SetPivot({0, 0}).SetOffsets({32, y}, {200, y + 34});
        label.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
        auto& bars = ui::Child(rect.GetNode(), std::string(names[row]) + "Bars");
        bars.SetAnchors({0, 0}, {1, 0}).SetPivot({0, 0}).SetOffsets({200, y + 7}, {-32, y + 27});
        auto& shape = bars.Add<Shape>();
        shape.raycastTarget = false;
        panel.Bars[row] = shape;
    }
    return panel;
}

void SpecPanel::InitSpecs(const SpaceShip& ship, bool hideInfos) {
    std::string name = NameOf(ship.Type);
    std::string key = name;
    // The unsigned char matters: std::toupper is undefined for negative values other than EOF.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (LanguageDictionary::Instance) name = LanguageDictionary::Instance->GetInterfaceDesc(key);
    if (Name) Name->Set(name);
    const Specs specs = hideInfos ? Specs{} : Specs::Of(ship);
    const auto& look = RenderingReference::Look();
    const Specs::Row rows[] = {specs.Power, specs.Ecosystem, specs.Resistance};
    for (size_t row = 0; row < 3; ++row) {
        Shape* shape = Bars[row].Get();
        if (!shape) continue;
        // AddPolygon adds to what the shape holds, so the last ship's segments go first.
        shape->Clear();
        // Ten slanted segments across the box, a little space between them.
        for (int i = 0; i < 10; ++i) {
            // Counted from 1 to compare with the values: Base 4 and Boosted 6 light 1 to 4, then 5
            // and 6 as warning, and leave 7 to 10 unlit.
            const int bar = i + 1;
            const Color color = bar <= rows[row].Base      ? look.ColorNoProblem
                                : bar <= rows[row].Boosted ? look.ColorWarning
                                                           : look.ColorDeactivate;
            const float a = static_cast<float>(i) / 10, b = a + 0.082F;
            shape->AddPolygon({{{a, 0}, {4, 0}}, {{b, 0}, {4, 0}}, {{b, 1}, {0, 0}}, {{a, 1}, {0, 0}}}, color);
        }
    }
}

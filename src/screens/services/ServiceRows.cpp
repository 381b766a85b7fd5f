/*
 * Builds the rows of the achievement and score lists as child nodes of the container the caller
 * passes in. The functions keep no state and only add, so a caller that refills a list has to
 * empty it first.
 */
#include "screens/services/ServiceRows.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"

using namespace engine;

namespace service_rows {

namespace {
// The mark starts 6 from the left and is 14 wide, so it ends at 20; text starting at 34 clears it
// by 14. Changing one of these means checking the other.
constexpr float kMark = 14;
constexpr float kTextLeft = 34;
constexpr float kScoreRow = 44;
} // namespace

void AchievementRow(Node& rows, const std::string& name, const std::string& title, const std::string& line,
                    bool earned) {
    auto& row = ui::Child(rows, name);
    row.Add<Column>(Column::Options{.spacing = 2, .padding = {kTextLeft, 8, 8, 8}});
    // The mark stands outside the column's flow, level with the name.
    auto& mark = ui::Child(row.GetNode(), "Mark");
    mark.Add<LayoutElement>(LayoutElement::Values{.ignoreLayout = true});
    mark.Pin(Anchor::TopLeft, {6, 16}, {kMark, kMark});
    auto& fill = mark.Add<Image>(earned ? theme::Amber : theme::PanelEdge);
    fill.raycastTarget = false;
    auto& heading = kit::Caption(row.GetNode(), "Title", title, earned ? 24 : theme::ReadingSize, kit::Face::Title,
                                 earned ? theme::Ink : theme::QuietInk);
    heading.SetWrap(true);
    // An empty line adds no caption, so the column gets no blank entry with its own spacing.
    if (earned && !line.empty())
        kit::Caption(row.GetNode(), "Line", line, theme::SmallSize, kit::Face::Reading, theme::QuietInk).SetWrap(true);
}

// The rank names the node as well as being shown: 3 gives "Score3" and "3.", so ranks should
// differ within one list.
void ScoreRow(Node& rows, int rank, const std::string& points, const std::string& day) {
    auto& row = ui::Child(rows, "Score" + std::to_string(rank));
    row.Add<LayoutElement>(LayoutElement::Values{.preferredHeight = kScoreRow});
    const Color ink = rank == 1 ? theme::Amber : theme::Ink;
    auto& place = kit::Caption(row.GetNode(), "Rank", std::to_string(rank) + ".", theme::ReadingSize, kit::Face::Title,
                               theme::QuietInk);
    place.Box().Pin(Anchor::Left, {0, 0}, {44, kScoreRow});
    place.SetAlign(HAlign::Right, VAlign::Middle).SetWrap(false);
    auto& value = kit::Caption(row.GetNode(), "Points", points, 26, kit::Face::Title, ink);
    // Rank fills 0 to 44 and points 60 to 220, while the day takes the last 130 on the right. A
    // row narrower than 350 would let points and day overlap.
    value.Box().Pin(Anchor::Left, {60, 0}, {160, kScoreRow});
    value.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
    auto& date = kit::Caption(row.GetNode(), "Day", day, theme::SmallSize, kit::Face::Reading, theme::QuietInk);
    date.Box().Pin(Anchor::Right, {0, 0}, {130, kScoreRow});
    date.SetAlign(HAlign::Right, VAlign::Middle).SetWrap(false);
}

void NoScoreRow(Node& rows, const std::string& words) {
    auto& row = ui::Child(rows, "NoScore");
    // The text is stretched over the row, so the height has to come from the row itself.
    row.Add<LayoutElement>(LayoutElement::Values{.preferredHeight = 60});
    auto& text = kit::Caption(row.GetNode(), "Words", words, theme::ReadingSize, kit::Face::Reading, theme::QuietInk);
    text.Box().Stretch();
    text.SetAlign(HAlign::Left, VAlign::Middle);
}

} // namespace service_rows

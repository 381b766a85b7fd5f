/*
 * Turns a fixed table of works into a scrolling popup. BuildPopup sets up the title, the scroll
 * window and the closing button, and passes each entry of Sections to AddSection, which appends a
 * heading and one text per work to the list. The table alone decides what is shown and in which
 * order, so a new work needs a new row and no change to the layout.
 */
#include "frontend/menu/PopupCredits.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"

using namespace engine;

namespace credits {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<Section>& Sections() {
    // Kept beside the build's own list of packages: a library that joins the game joins this list.
    static const std::vector<Section> sections = {
        {"creditsMadeBy", {{"Brenvo Studio", "design, code, pictures, music and sound", "all rights reserved"}}},
        {"creditsLibraries",
         {{"SDL2, SDL2_ttf, SDL2_image", "window, input, text and pictures", "zlib licence"},
          {"FreeType, HarfBuzz", "the faces behind SDL2_ttf", "FreeType licence; MIT licence"},
          {"OpenGL ES and EGL (Mesa, libglvnd)", "drawing", "MIT licence"},
          {"OpenAL Soft", "sound", "GNU LGPL 2 or later"},
          {"Ogg Vorbis (libogg, libvorbis)", "music and effects", "BSD 3-clause licence"},
          {"FFmpeg (libavformat, libavcodec, libswscale, libswresample, libavutil)", "the intro film",
           "GNU LGPL 2.1 or later"},
          {"libcurl", "the news", "curl licence"},
          {"OpenSSL", "the saves' cipher, secure connections", "Apache licence 2.0"},
          {"pugixml", "the saves", "MIT licence"},
          {"JSON for Modern C++ (nlohmann)", "data, texts and settings", "MIT licence"},
          {"{fmt}", "formatting", "MIT licence"},
          {"OpenGL Mathematics (GLM)", "vectors and matrices", "MIT licence"},
          {"PCG random number generation", "the galaxy's dice", "Apache licence 2.0 or MIT licence"},
          {"CLI11", "the command line", "BSD 3-clause licence"},
          {"cpp-httplib", "the news server of the tests", "MIT licence"},
          {"GoogleTest, Google Benchmark", "tests and measurements", "BSD 3-clause licence; Apache licence 2.0"},
          {"librsvg", "the pictures, drawn from their SVG at build time", "GNU LGPL 2.1 or later"}}},
        {"creditsFonts",
         {{"Jura", "titles, buttons and numbers", "SIL Open Font Licence 1.1"},
          {"Inter", "reading", "SIL Open Font Licence 1.1"},
          {"WenQuanYi Micro Hei", "Chinese", "Apache licence 2.0 or GNU GPL 3 with the font exception"}}},
    };
    return sections;
}

namespace {

// The scroll window takes what the title and the button leave: 820 less two margins of 40 is 740
// wide, and 700 less 90 above and 120 below is 490 high.
constexpr glm::vec2 kSize{820, 700};
constexpr float kMargin = 40;

// The heading goes in before its works because the column stacks children in the order they are
// added. The index serves only to keep node names apart: the third work of the second section is
// "Work 1.2".
void AddSection(Node& list, const Section& section, size_t index) {
    auto& heading = kit::Label(list, "Section " + std::to_string(index), section.TitleKey, theme::ReadingSize,
                               kit::Face::Title, theme::Amber);
    // Changes a copy of the style and sets it back, so the size, face and colour given above are
    // kept.
    auto style = heading.Style();
    style.capitals = true;
    heading.SetStyle(style);
    heading.SetAlign(HAlign::Left, VAlign::Top);
    for (size_t i = 0; i < section.Works.size(); ++i) {
        const Work& work = section.Works[i];
        // The name in full ink, what it does and its licence quieter, on as many lines as the width needs.
        const std::string line = work.Name + "<color=#9AA5BF>  " + work.Use + "\n" + work.Licence + "</color>";
        // For libcurl this reads "libcurl  the news" with "curl licence" on the line below; the
        // colour tag opens after the name and closes after the licence, so both share the quieter
        // tone.
        auto& entry =
            kit::Caption(list, "Work " + std::to_string(index) + "." + std::to_string(i), line, theme::ReadingSize);
        entry.SetAlign(HAlign::Left, VAlign::Top);
    }
}

} // namespace

Popup& BuildPopup(Node& canvas) {
    auto& popup = kit::AddPopup<Popup>(canvas, "PopupCredits", kSize);
    // Relies on kit::AddPopup having made a child called "Panel"; the result is used without a
    // check.
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = kit::Label(panel, "Title", "credits", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {kMargin, 32}, {kSize.x - 2 * kMargin, 40});

    auto& window = ui::Child(panel, "Scroll");
    window.Stretch({kMargin, 90, kMargin, 120});
    // The scroll area belongs to the window, which keeps its size, while the list is a child that
    // moves inside it.
    auto& scroll = window.Add<ScrollArea>();
    auto& list = ui::Child(window.GetNode(), "List");
    // Room on the right: glyphs drawn at a small window's pixel size come out a little wider than measured.
    list.Add<Column>(Column::Options{.spacing = 12, .padding = {0, 4, 24, 16}});
    // Sizes the list to its entries, so it can grow taller than the window and be scrolled.
    list.Add<ContentSizeFitter>();
    const auto& sections = Sections();
    for (size_t i = 0; i < sections.size(); ++i) AddSection(list.GetNode(), sections[i], i);
    popup.ScrollBar = scroll;

    auto& close = kit::PrimaryButton(panel, "Hide", "ok", HANDLER(popup, Hide));
    // Stands in the 120 units that the scroll window leaves free at the foot.
    RectOf(close.GetNode()).Pin(Anchor::Bottom, {0, -30}, {240, theme::ButtonHeight});
    // Closing is the only answer here, so the same button serves both escape and validate.
    popup.EscapeButton = close;
    popup.ValidateButton = close;
    return popup;
}

} // namespace credits

// The title screen's look: the backdrop, a gas giant turning on the right with its small moon, the Nomad
// drifting past, the name in spaced capitals, and the column of buttons.

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Planet.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/PopupChooseShip.h"
#include "frontend/menu/PopupCredits.h"
#include "frontend/menu/PopupNewGame.h"
#include "frontend/menu/TitleScenery.h"
#include "frontend/news/PlovnikNewsWindow.h"
#include "screens/FadeToBlack.h"
#include "screens/device/Adapters.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Popups.h"
#include "screens/kit/Theme.h"
#include "screens/options/PopupOptions.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/popup/PopupManager.h"

using namespace engine;

namespace {

void Backdrop(Node& screen) {
    auto& rect = ui::Child(screen, "Backdrop");
    rect.Stretch();
    auto& image = rect.Add<Image>(Texture::Load("Texture/Backdrops/Title.png"));
    image.color = Color{1, 1, 1, 1};
    // The scenery is only looked at: with raycasts off, its images never take a press meant for a
    // button.
    image.raycastTarget = false;
}

void Scenery(Node& screen) {
    // Placed from the right edge, so a wider window shows more space on the left, never a cut planet.
    auto& giant = ui::Child(screen, "GasGiant");
    // The positive x pushes the giant out past the right edge, while the negative x of the moon
    // and the ship moves them inwards from it.
    giant.Pin(Anchor::Right, {160, 160}, {820, 820});
    auto& planet = giant.Add<Planet>();
    planet.surface = Texture::Load("Texture/Planets/GasGiantTitle.png");
    planet.turnSpeed = 0.018F;
    planet.atmosphere = Color::Hex("#FFC98A").WithAlpha(0.55F);
    planet.lightDirection = {-0.75F, 0.55F, 0.45F};
    planet.raycastTarget = false;

    auto& moonRect = ui::Child(screen, "Moon");
    moonRect.Pin(Anchor::Right, {-720, 220}, {78, 78});
    auto& moon = moonRect.Add<Planet>();
    moon.surface = Texture::Load("Texture/Planets/RockyMoonTitle.png");
    moon.turnSpeed = 0.05F;
    // The same direction as the giant's. Change both together, or the two bodies look lit by
    // different suns.
    moon.lightDirection = {-0.75F, 0.55F, 0.45F};
    moon.raycastTarget = false;

    auto& glint = ui::Child(screen, "Glint");
    glint.Pin(Anchor::TopRight, {-110, 70}, {56, 56});
    glint.Add<Image>(Texture::Load("Texture/Fx/StarSparkle.png")).raycastTarget = false;
    glint.Add<Twinkle>();

    // Thrust and hull both stretch over this rect, so moving or resizing it carries the two images
    // together.
    auto& ship = ui::Child(screen, "Nomad");
    ship.Pin(Anchor::TopRight, {-360, 90}, {460, 230});
    auto& thrustRect = ui::Child(ship.GetNode(), "Thrust");
    thrustRect.Stretch();
    auto& thrust = thrustRect.Add<Image>(Texture::Load("Texture/Ships/NomadThrust.png"));
    thrust.preserveAspect = true;
    // Additive blending adds the flame's colours to what lies behind it, so its dark parts vanish
    // and its bright parts glow.
    thrust.blend = Blend::Additive;
    thrust.raycastTarget = false;
    auto& hullRect = ui::Child(ship.GetNode(), "Hull");
    hullRect.Stretch();
    auto& hull = hullRect.Add<Image>(Texture::Load("Texture/Ships/Nomad.png"));
    hull.preserveAspect = true;
    hull.raycastTarget = false;
    ship.Add<DriftingShip>().thrust = thrust;

    // TitleComposition gets the four movable pieces by reference. A piece added to the scenery
    // takes no part in it until it is handed over here too.
    auto& composition = screen.Add<TitleComposition>();
    composition.giant = giant;
    composition.moon = moonRect;
    composition.ship = ship;
    composition.glint = glint;
}

// One word of the name, its letters spaced as on a poster.
void SpacedWord(Node& parent, const std::string& name, const std::string& word, Color color) {
    auto& row = ui::Child(parent, name);
    row.Add<Row>(Row::Options{.spacing = 14});
    // Works byte by byte, so the word must be plain ASCII: an accented letter takes two bytes in
    // UTF-8 and would become two broken captions. Each letter also serves as the name of its own
    // node.
    for (char letter : word) {
        auto& text =
            kit::Caption(row.GetNode(), std::string(1, letter), std::string(1, letter), 84, kit::Face::Title, color);
        text.SetWrap(false).GrowWithText(true, true);
    }
}

void Title(Node& screen) {
    auto& block = ui::Child(screen, "Title");
    block.Pin(Anchor::TopLeft, {96, 70}, {600, 240});
    SpacedWord(block.GetNode(), "Vastrine", "VASTRINE", theme::Ink);
    SpacedWord(block.GetNode(), "Vexil", "VEXIL", theme::Amber);
    // The negative spacing draws the second word 8 units up towards the first, closing the empty
    // space that large type leaves above and below its letters.
    block.Add<Column>(Column::Options{.spacing = -8});
    auto& rule = ui::Child(screen, "Rule");
    // Measured down from the top, the rule at 282 lies within the title block's nominal height,
    // which ends at 70 + 240 = 310, and leaves 41 units before the buttons at 326.
    rule.Pin(Anchor::TopLeft, {100, 282}, {150, 3});
    rule.Add<Image>(theme::Amber).raycastTarget = false;
}

void Buttons(Node& screen, MainMenu& menu) {
    auto& column = ui::Child(screen, "Buttons");
    // The height is five buttons and the four gaps between them. Adding a button means raising
    // both counts, and the 16 must stay equal to the column's spacing.
    column.Pin(Anchor::TopLeft, {100, 326}, {340, 5 * theme::ButtonHeight + 4 * 16});
    column.Add<Column>(Column::Options{.spacing = 16});
    Node& buttons = column.GetNode();
    menu.ui.ContinueButtonPC = kit::PrimaryButton(buttons, "ContinueGame", "continue", HANDLER(menu, ContinueGame));
    // This layout has one Continue button under both names, so code that sets the two in turn
    // simply sets it twice.
    menu.ui.ContinueButtonMobile = menu.ui.ContinueButtonPC;
    // Offered only once the menu has found a saved run, never for a frame before.
    menu.ui.ContinueButtonPC->SetInteractable(false);
    kit::Button(buttons, "NewGame", "newGame", HANDLER(menu, NewGame));
    kit::Button(buttons, "QuickGame", "quickGame", HANDLER(menu, QuickGame));
    kit::Button(buttons, "ShowOptions", "options", HANDLER(menu, ShowOptions));
    kit::Button(buttons, "QuitGame", "quit", HANDLER(menu, QuitGame));
    // Stays empty until the menu's first frame writes the version into it.
    menu.ui.BuildNumber =
        kit::Caption(screen, "BuildNumber", "", theme::SmallSize, kit::Face::Reading, theme::QuietInk);
    menu.ui.BuildNumber->Box().Pin(Anchor::BottomLeft, {100, -36}, {300, 28});
}

// The smaller doors, in the bottom right corner away from the main column: the language row at the foot, the
// credits above it, and above those the outside pages that this build has, quiet and narrow.
void Extras(Node& screen, MainMenu& menu) {
    // Offsets are counted from the bottom right corner, so negative values lead left and up into
    // the window.
    constexpr float kSmall = 56, kGap = 8, kRight = -40, kBottom = -28;
    auto& languages = ui::Child(screen, "Languages");
    // Six buttons of 64 and five gaps of 6 make 414 units. The same sum is repeated in kRowWidth
    // below and must change with it.
    languages.Pin(Anchor::BottomRight, {kRight, kBottom}, {6 * 64 + 5 * 6, kSmall});
    languages.Add<Row>(Row::Options{.spacing = 6, .fillMain = true});
    // These names, the keys and the handlers below run in step with kLanguages in
    // MainMenuExtras.cpp: index 2 is Russian in all four. Reordering one alone would give a button
    // the wrong label, action or mark.
    const char* setters[] = {"SetFrenchLanguage", "SetEnglishLanguage", "SetRussianLanguage",
                             "SetGermanLanguage", "SetSpanishLanguage", "SetPortugueseLanguage"};
    const char* keys[] = {"languageFr", "languageEn", "languageRu", "languageDe", "languageEs", "languagePt"};
    void (MainMenu::*handlers[])() = {&MainMenu::SetFrenchLanguage,  &MainMenu::SetEnglishLanguage,
                                      &MainMenu::SetRussianLanguage, &MainMenu::SetGermanLanguage,
                                      &MainMenu::SetSpanishLanguage, &MainMenu::SetPortugueseLanguage};
    for (size_t i = 0; i < 6; ++i) {
        // Copied out of the array because the action runs long after this function has returned,
        // when `handlers` no longer exists. The menu can be held by reference, as it is the
        // component the action is bound to.
        auto handler = handlers[i];
        auto& button = kit::Button(languages.GetNode(), setters[i], keys[i],
                                   Action<>(menu, [&menu, handler] { (menu.*handler)(); }));
        RectOf(button.GetNode()).SetSize({64, kSmall});
        if (auto* label = button.GetNode().FindChild("Label")) RectOf(*label).Stretch({2, 0, 2, 0});
        menu.LanguageButtons[i] = button;
    }

    // Above the languages, sharing their width: the game service's lists, and the credits beside them.
    constexpr float kRowWidth = 6 * 64 + 5 * 6, kListsWidth = 248;
    auto& credits = kit::Button(screen, "ShowCredits", "credits", HANDLER(menu, ShowCredits));
    // The credits take what the lists leave of the row: 414 - 248 - 8 = 158 units, at a height of
    // -28 - 56 - 8 = -92, one gap above the languages.
    RectOf(credits.GetNode())
        .Pin(Anchor::BottomRight, {kRight, kBottom - kSmall - kGap}, {kRowWidth - kListsWidth - kGap, kSmall});
    auto& lists =
        kit::Button(screen, "ShowAndroidLeaderboard", "achievementsButton", HANDLER(menu, ShowAndroidLeaderboard));
    // The right edge falls at -40 - 414 + 248 = -206, 8 units left of the credits, whose left edge
    // is at -198. The left edge is then at -454, in line with the language row's.
    RectOf(lists.GetNode())
        .Pin(Anchor::BottomRight, {kRight - kRowWidth + kListsWidth, kBottom - kSmall - kGap}, {kListsWidth, kSmall});

    // Grows upwards from above the credits; a link without a page takes no room.
    auto& links = ui::Child(screen, "Links");
    // Starts at -28 - 2 * 64 = -156, one gap above the credits' top at -148. The height of 0 is
    // only a start, as the fitter sets it from the buttons shown.
    links.Pin(Anchor::BottomRight, {kRight, kBottom - 2 * (kSmall + kGap)}, {240, 0});
    links.Add<Column>(Column::Options{.spacing = kGap});
    links.Add<ContentSizeFitter>();
    for (size_t i = 0; i < outside::kLinks.size(); ++i) {
        // A copy for each pass, captured by value, so each button keeps its own link after the
        // loop ends.
        const outside::Link link = outside::kLinks[i];
        auto& button = kit::Button(links.GetNode(), outside::HandlerName(link), outside::LabelKey(link),
                                   Action<>(menu, [&menu, link] { menu.Open(link); }));
        RectOf(button.GetNode()).SetSize({240, kSmall});
        // Hidden until RefreshExtras, called on the menu's first frame, finds a page for the link,
        // so a button that leads nowhere does not flash up.
        button.GetNode().SetActive(false);
        menu.LinkButtons[i] = button;
    }
}

} // namespace

MainMenu& MainMenu::Build(Node& canvas) {
    auto& screen = ui::Child(canvas, "MainMenu");
    screen.Stretch();
    // Before the menu, so that it is published when the menu picks the pages of its links.
    screen.Add<BundleIdentificator>();
    // Added before the visible parts, because the buttons bind their actions to this component and
    // store themselves in its `ui` and arrays.
    auto& menu = screen.Add<MainMenu>();
    Backdrop(screen.GetNode());
    Scenery(screen.GetNode());
    Title(screen.GetNode());
    Buttons(screen.GetNode(), menu);
    Extras(screen.GetNode(), menu);
    menu.ui.PopupNews = PlovnikNewsWindow::Build(screen.GetNode());

    // A PopupManager must already be found from the canvas upwards. The backdrop is built after
    // the screen and before the popups, and the fade comes last: where later children are drawn
    // over earlier ones, this dims the menu but not the popup, and the fade covers everything.
    canvas.GetInParents<PopupManager>()->ModalPanelPopup = kit::ModalBackdrop(canvas);
    // The popup is given NewGameConfirm to call back, which either opens the ship choice or starts
    // the run on the Nomad.
    menu.ui.PopupNewGame = PopupNewGame::Build(canvas, HANDLER(menu, NewGameConfirm));
    menu.ui.PopupConfirmAction = kit::ConfirmPopup(canvas);
    menu.ui.PopupChooseShip = PopupChooseShip::Build(canvas);
    menu.ui.PopupCredits = credits::BuildPopup(canvas);
    menu.ui.GameSaveHasBeenCleared = kit::MessagePopup(canvas, "GameSaveHasBeenCleared", {});
    menu.ui.PopupOptions = PopupOptions::Build(canvas, HANDLER(menu, HideOptions));
    menu.ui.FadeToBlack = FadeToBlack::Build(canvas);
    return menu;
}

/*
 * Finds the page behind each of the menu's outside links in a table fixed at build time, with a
 * row for each link and a column for each store. StoreOf chooses the column from the platform and
 * the store identifier, and Addresses::Of reads the cell. HandlerName and LabelKey supply the node
 * name and label key of a link's button.
 */
#include "frontend/menu/OutsideLinks.h"

#include "screens/device/Adapters.h"

namespace outside {

const std::string& Addresses::Of(Link link, Store store) const {
    // The enum values serve directly as indexes, so the order of Link and Store must match the
    // rows and columns filled in by FromBuild.
    return pages[static_cast<size_t>(link)][static_cast<size_t>(store)];
}

Addresses Addresses::FromBuild() {
    Addresses addresses;
    // Desktop, alternative store, other phone builds. The social pages are the same in every build.
    addresses.pages = {{
        {VV_SOCIAL_PAGE, VV_SOCIAL_PAGE, VV_SOCIAL_PAGE},
        {VV_MAKER_MICROBLOG, VV_MAKER_MICROBLOG, VV_MAKER_MICROBLOG},
        {VV_RATE_DESKTOP, VV_RATE_ALT_STORE, VV_RATE_ANDROID},
        {VV_OUTSIDE_PAGE, VV_FORUM_SITE, VV_FORUM_SITE},
        {VV_MAKER_SITE, VV_MORE_GAMES_ALT_STORE, VV_MORE_GAMES_ANDROID},
        {VV_SOUNDTRACK_DESKTOP, VV_SOUNDTRACK_ALT_STORE, VV_SOUNDTRACK_ANDROID},
    }};
    return addresses;
}

// A desktop build never looks at the identifier. On mobile, one containing "underground" gives
// AlternativeAndroid, and an empty one gives Android. The search is case-sensitive.
Store StoreOf(bool mobile, std::string_view storeIdentifier) {
    if (!mobile) return Store::Desktop;
    const bool alternative = storeIdentifier.find("amazon") != std::string_view::npos ||
                             storeIdentifier.find("underground") != std::string_view::npos;
    return alternative ? Store::AlternativeAndroid : Store::Android;
}

std::string StoreIdentifier() {
    // The scene's carrier of the store build's identifier; none, and the build is no store's in particular.
    const auto* carrier = BundleIdentificator::Instance.Get();
    return carrier ? carrier->bundleIdentifier : std::string();
}

std::string HandlerName(Link link) {
    switch (link) {
    case Link::Facebook:
        return "ShowFacebook";
    case Link::Twitter:
        return "ShowTwitter";
    case Link::RateTheGame:
        return "RateTheGame";
    case Link::Forum:
        return "ShowForum";
    case Link::MoreGames:
        return "ShowMoreGames";
    case Link::Soundtrack:
        return "ShowSoundtrack";
    }
    // Reached only by a value that matches none of the cases.
    return {};
}

std::string LabelKey(Link link) {
    switch (link) {
    case Link::Facebook:
        return "linkGamePage";
    case Link::Twitter:
        return "linkMakerNews";
    case Link::RateTheGame:
        return "rateTheGame";
    case Link::Forum:
        return "forum";
    case Link::MoreGames:
        return "moreGames";
    case Link::Soundtrack:
        return "soundtrack";
    }
    return {};
}

} // namespace outside

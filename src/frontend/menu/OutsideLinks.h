#pragma once

#include <array>
#include <string>
#include <string_view>

/// The pages outside the game that the menu links to. Each address is a setting of the build, and which one a
/// link opens depends on the build: the desktop one, a phone build for the alternative Android store, or any
/// other phone build. An empty address means the build has no such page, and its button is not shown.
namespace outside {

enum class Link { Facebook, Twitter, RateTheGame, Forum, MoreGames, Soundtrack };
inline constexpr std::array kLinks = {Link::Facebook, Link::Twitter,   Link::RateTheGame,
                                      Link::Forum,    Link::MoreGames, Link::Soundtrack};

enum class Store { Desktop, AlternativeAndroid, Android };

/// For each link, its address in each build, by `Store`.
struct Addresses {
    std::array<std::array<std::string, 3>, kLinks.size()> pages;

    [[nodiscard]] const std::string& Of(Link link, Store store) const;
    /// The addresses this build was configured with.
    [[nodiscard]] static Addresses FromBuild();
};

/// A phone build whose store identifier names the alternative store counts as that store's build.
[[nodiscard]] Store StoreOf(bool mobile, std::string_view storeIdentifier);

/// The store build's identifier, as the scene's BundleIdentificator carries it; empty without one.
[[nodiscard]] std::string StoreIdentifier();

/// The name of the menu's button and handler for the link: "ShowForum", "RateTheGame".
[[nodiscard]] std::string HandlerName(Link link);
/// The interface text of its button.
[[nodiscard]] std::string LabelKey(Link link);

} // namespace outside

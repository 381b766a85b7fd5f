/*
 * Checks, without the technology fixture, the small rules by which an icon or an upgrade gets its
 * text: the symbol or initials that stand in for a picture, the box that holds both, and the key
 * naming what an upgrade changes. Symbol, Initials and UpgradeKindKey are called on plain values,
 * while the box needs a World to hang its nodes in.
 */
#include <gtest/gtest.h>

#include "core/catalogue/Resource.h"
#include "core/catalogue/Technology.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "ship/CatalogueIcon.h"
#include "ship/technology/TechnologyRules.h"

TEST(CatalogueIcon, AMissingPictureLeavesAMarkThatReads) {
    struct Case {
        ResourceType type;
        const char* abbreviation;
        const char* symbol;
    };
    // The symbol is not simply the abbreviation with a capital: "h2" and "o2" lose their digit,
    // and "vexil" and "cocoon" give "Vx" and "Cn" where their first two letters would give "Ve"
    // and "Co".
    for (const auto& c : std::vector<Case>{{ResourceType::Iron, "fe", "Fe"},
                                           {ResourceType::Hydrogen, "h2", "H"},
                                           {ResourceType::Oxygen, "o2", "O"},
                                           {ResourceType::Tungsten, "w", "W"},
                                           {ResourceType::Vexil, "vexil", "Vx"},
                                           {ResourceType::Cocoon, "cocoon", "Cn"}}) {
        Resource resource;
        resource.Type = c.type;
        resource.abbreviation = c.abbreviation;
        EXPECT_EQ(CatalogueIcon::Symbol(resource), c.symbol) << c.abbreviation;
    }
    struct Name {
        const char* name;
        const char* initials;
    };
    // Several words give one capital each, and a hyphen or a double space counts as a single
    // break, hence "VFP". A word alone gives its first two letters, "DR", and an empty name gives
    // an empty mark.
    for (const auto& c : std::vector<Name>{{"Gravitational Lens", "GL"},
                                           {"Drill", "DR"},
                                           {"Thermal Resonance Generator", "TRG"},
                                           {"Void-Fluctuation  Projector", "VFP"},
                                           {"", ""}})
        EXPECT_EQ(CatalogueIcon::Initials(c.name), c.initials) << c.name;
}

// The cargo, the costs and the scan all draw into a box through the same icon: filled once, whatever the number of
// redraws, and falling back on the mark when the picture's file is missing or none is named.
TEST(CatalogueIcon, FillsABoxOnceAndFallsBackOnTheMark) {
    engine::World world;
    auto& box = engine::ui::Child(world.SceneRoot(), "Box");
    auto& icon = CatalogueIcon::Fill(box.GetNode(), 20);
    // The second call must hand back the very same icon, found again in the box, and only bring
    // its size from 20 to 30.
    EXPECT_EQ(&CatalogueIcon::Fill(box.GetNode(), 30), &icon);
    EXPECT_EQ(box.GetNode().Children().size(), 3U) << "a second fill adds nothing";
    // The three parts are read through pointers from here on, so the test stops if one is missing.
    ASSERT_TRUE(icon.Mark && icon.Frame && icon.Picture);
    EXPECT_EQ(icon.Mark->Style().size, 30) << "the mark takes the latest size";
    world.FlushPending();

    Resource iron;
    iron.Type = ResourceType::Iron;
    iron.abbreviation = "fe";
    Resource gold;
    gold.Type = ResourceType::Gold;
    gold.abbreviation = "au";
    gold.Icon = ResourceReferenceSprite("Texture/Icons/Resources/NoSuchSheet", "Gold");
    // Iron names no picture and gold names a sheet that does not exist; both must end with the
    // picture off and the frame and mark on, as "Fe" does for iron.
    for (const Resource* resource : {&iron, &gold}) {
        icon.ShowResource(*resource, resource->Icon);
        EXPECT_FALSE(icon.Picture->GetNode().ActiveSelf()) << resource->abbreviation;
        EXPECT_TRUE(icon.Frame->GetNode().ActiveSelf()) << resource->abbreviation;
        EXPECT_TRUE(icon.Mark->GetNode().ActiveSelf()) << resource->abbreviation;
        EXPECT_EQ(icon.Mark->Get(), CatalogueIcon::Symbol(*resource));
    }
}

TEST(TechnologyRules, TheUpgradeKindIsTheFirstThatChanges) {
    struct Case {
        float tcc, trv, res;
        const char* key;
    };
    // Tcc is looked at first, then Trv, then Res, and zero means unchanged. The first case sets
    // all three and still gives "upgradePower"; with all at zero the key is empty.
    for (const auto& c : std::vector<Case>{{0.9F, 0.8F, 1.2F, "upgradePower"},
                                           {0, 0.8F, 1.2F, "upgradeEcosystem"},
                                           {0, 0, 1.2F, "upgradeResistance"},
                                           {0, 0, 0, ""}}) {
        Technology technology;
        technology.Tcc = c.tcc;
        technology.Trv = c.trv;
        technology.Res = c.res;
        EXPECT_EQ(technology_rules::UpgradeKindKey(technology), c.key) << c.tcc << " " << c.trv << " " << c.res;
    }
}

#include <gtest/gtest.h>

#include "core/catalogue/Resource.h"
#include "core/catalogue/Technology.h"
#include "ship/technology/CatalogueIcon.h"
#include "ship/technology/TechnologyRules.h"

TEST(CatalogueIcon, AMissingPictureLeavesAMarkThatReads) {
    struct Case {
        ResourceType type;
        const char* abbreviation;
        const char* symbol;
    };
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
    for (const auto& c : std::vector<Name>{{"Gravitational Lens", "GL"},
                                           {"Drill", "DR"},
                                           {"Thermal Resonance Generator", "TRG"},
                                           {"Void-Fluctuation  Projector", "VFP"},
                                           {"", ""}})
        EXPECT_EQ(CatalogueIcon::Initials(c.name), c.initials) << c.name;
}

TEST(TechnologyRules, TheUpgradeKindIsTheFirstThatChanges) {
    struct Case {
        float tcc, trv, res;
        const char* key;
    };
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

/*
 * Checks the XML form of a saved run: the order of elements and attributes, which optional values
 * are left out, how numbers are rounded, and what comes back on reading. Most tests write the
 * record built by Sample() with WriteRunDocument and look at the resulting nodes, some by their
 * position, so its bodies and their order are shared by several tests. Ship records are also
 * written and read on their own, because the player's ship and a derelict use the same element
 * with different flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/RunDocument.h"
#include "core/save/SaveFormatError.h"

namespace {

// Attributes come in document order, so comparing the returned list checks the order as well as
// the names.
std::vector<std::string> AttributeNames(const UXmlNode& node) {
    std::vector<std::string> names;
    for (pugi::xml_attribute attribute : node.Node.attributes()) names.emplace_back(attribute.name());
    return names;
}

std::vector<std::string> ChildNames(const UXmlNode& node) {
    std::vector<std::string> names;
    for (const UXmlNode& child : node.Children()) names.push_back(child.Name());
    return names;
}

// Life is switched on here, so a test can show both a body that has it turned off and a kind of
// body for which it isn't written.
BodyRecord Planet(SpatialObjectType type) {
    BodyRecord body;
    body.Type = type;
    body.InitialRotation = {-90, 12.5F};
    body.IndexRendering = 1;
    body.Size = 0.75F;
    body.CanEncounterLife = true;
    return body;
}

/// A record with one star of every kind of body whose writing has a rule of its own.
RunRecord Sample() {
    RunRecord record;
    // Has more decimals than the document keeps, so the rounding becomes visible.
    record.Player.TelescopeRange = 1234.56789F;
    record.Player.CurrentStarPosition = {10.46F, -57.94F, 0};
    // Left empty on purpose: the element must still be written, just without children.
    record.Player.ListKnownWords = {};
    StarRecord& star = record.Stars.emplace_back();
    star.Index = 4;
    star.Type = SolarSystemType::BlackHole;
    // The order of the bodies matters, because the tests pick them by index: stock at 0, spent
    // garden at 1, gas planet at 2, legacy station at 3, derelict at 4.
    star.Bodies.emplace_back().Stock = {{ResourceType::Hydrogen, 3}};
    BodyRecord spent = Planet(SpatialObjectType::GardenPlanet);
    // With life switched off, the diplomacy value set next has no meaning any more and must not
    // reach the document.
    spent.CanEncounterLife = false;
    spent.DiplomacyType = 3;
    star.Bodies.push_back(spent);
    BodyRecord gas = Planet(SpatialObjectType::GasPlanet);
    // Zero is a real ring here and not a sign for none, so it has to be written.
    gas.RingId = 0;
    gas.AlienId = 2; // only gardens carry a race
    star.Bodies.push_back(gas);
    BodyRecord legacy;
    legacy.Type = SpatialObjectType::SpaceStationLegacy;
    star.Bodies.push_back(legacy);
    BodyRecord derelict;
    derelict.Type = SpatialObjectType::AbandonedSpaceShip;
    // IsUserGenerated stays unset, so the same element shows flags that are written and one that
    // is left out.
    derelict.Derelict.IsUsed = derelict.Derelict.IsViewed = true;
    star.Bodies.push_back(derelict);
    record.Ship.Slots = {
        {.Index = 2, .What = SlotRecord::Kind::Technology, .Technology = TechnologyType::Drill, .IsWorking = false}};
    return record;
}

TEST(RunDocument, ElementsAndAttributesComeInTheGamesOrder) {
    const UXmlDocument document = WriteRunDocument(Sample());
    EXPECT_EQ(ChildNames(document.Root()), (std::vector<std::string>{"Player", "Stars", "SpaceShip"}));
    const UXmlNode player = document.ChildByName("Player");
    // The whole list is compared, so a new attribute in the writer also needs its entry here, at
    // the same position. Names are matched letter by letter, including unusual ones such as
    // "LastEmbyoId" and "IsBreaked" further down.
    EXPECT_EQ(AttributeNames(player), (std::vector<std::string>{"Seed",
                                                                "Version",
                                                                "GameSaveVersion",
                                                                "EasyGame",
                                                                "Cemetery",
                                                                "IndexCurrentStar",
                                                                "TelescopeRange",
                                                                "SpaceFolderRange",
                                                                "InterplanetaryRange",
                                                                "DrillCapacity",
                                                                "CurrentStarPosition",
                                                                "LastChanceUsed",
                                                                "CountVisitedStars",
                                                                "CountSpaceShipUsed",
                                                                "CountSpaceShipViewed",
                                                                "CountStarsDestroyed",
                                                                "CountPlanetsTerraformed",
                                                                "CountWormholeJumps",
                                                                "CountRockyPlanetsGenerated",
                                                                "IsFirstContactBlueViewed",
                                                                "IsShowCitadelOrangeViewed",
                                                                "IsNightBeaconGreenViewed",
                                                                "IsLegacyRedViewed",
                                                                "IsSOSYellowViewed",
                                                                "IsCitadelVisited",
                                                                "CurrentAlienRaceBannedFromEscortMission",
                                                                "EscortMissionsDone"}));
    EXPECT_EQ(ChildNames(player),
              (std::vector<std::string>{"ListLearnTechnologies", "AlienRacesIdDiscovered", "AlienRacesInCitadel",
                                        "ListKnownTechnologies", "ListKnownWords", "ListUnknownArtifacts",
                                        "LastEmbyoId", "EscortObjectiveKeys", "EscortObjectiveValues"}));
    const UXmlNode star = document.Root().ChildByPath("Stars/Star");
    EXPECT_EQ(AttributeNames(star),
              (std::vector<std::string>{"Index", "StarSize", "StarType", "IsVisited", "IsExplored"}));
    EXPECT_EQ(star.Attribute("StarType"), "8") << "the star type is written by number";
    EXPECT_EQ(AttributeNames(document.Root().ChildByPath("SpaceShip/Technology")),
              (std::vector<std::string>{"IndexSlot", "IsBreaked", "Type"}));
}

TEST(RunDocument, OptionalValuesAreWrittenOnlyWhenTheyMeanSomething) {
    const UXmlDocument document = WriteRunDocument(Sample());
    const auto bodies = document.Root().ChildByPath("Stars/Star").Children();
    // Stops the test if a body is missing, since the lines below index into the list.
    ASSERT_EQ(bodies.size(), 5U);
    // A spent garden keeps neither its encounter nor its aliens' mood.
    EXPECT_EQ(AttributeNames(bodies[1]),
              (std::vector<std::string>{"Type", "InitialRotation", "IndexRendering", "Size"}));
    // Angles are written with one decimal even when they are whole, so -90 becomes "-90.0".
    EXPECT_EQ(bodies[1].Attribute("InitialRotation"), "(-90.0, 12.5)");
    // RingId is there although it is 0, while AlienId is missing although the record holds 2. The
    // encounter flag that Planet() switched on isn't written for a gas planet either.
    EXPECT_EQ(AttributeNames(bodies[2]),
              (std::vector<std::string>{"Type", "InitialRotation", "IndexRendering", "RingId", "Size"}));
    EXPECT_EQ(bodies[2].Attribute("RingId"), "0");
    EXPECT_EQ(bodies[3].Attribute("TypeJauge"), "0");
    // A derelict's flags sit on the SpaceShip element inside its body, not on the body itself.
    const UXmlNode derelict = bodies[4].ChildByName("SpaceShip");
    EXPECT_EQ(derelict.Attribute("IsUsed"), "1");
    EXPECT_EQ(derelict.Attribute("IsViewed"), "1");
    EXPECT_FALSE(derelict.HasAttribute("IsUserGenerated"));
    // The player's own ship uses the same element name directly under the root. It carries none of
    // the derelict flags, and no embryo either, as the sample doesn't set one.
    const UXmlNode ship = document.Root().ChildByPath("/Root/SpaceShip");
    for (const char* absent : {"IsUsed", "IsViewed", "IsUserGenerated", "EmbryoId"})
        EXPECT_FALSE(ship.HasAttribute(absent)) << absent;
    EXPECT_TRUE(document.Root().ChildByPath("/Root/Player/ListKnownWords").Children().empty());
}

TEST(RunDocument, NumbersAreRoundedAsTheRecordKeepsThem) {
    const UXmlDocument document = WriteRunDocument(Sample());
    const UXmlNode player = document.ChildByName("Player");
    // Ranges keep three decimals, so 1234.56789 becomes 1234.568. Positions keep one per
    // component: 10.46 becomes 10.5, -57.94 becomes -57.9 and 0 becomes "0.0".
    EXPECT_EQ(player.Attribute("TelescopeRange"), "1234.568");
    EXPECT_EQ(player.Attribute("CurrentStarPosition"), "(10.5, -57.9, 0.0)");
    // Reading can't bring back the digits lost in writing, so a record read back equals the
    // rounded values and not the ones in Sample().
    const RunRecord back = ReadRunDocument(document);
    EXPECT_EQ(back.Player.TelescopeRange, 1234.568F);
    EXPECT_EQ(back.Player.CurrentStarPosition, glm::vec3(10.5F, -57.9F, 0));
}

TEST(RunDocument, TheShipRecordComesBackWithItsFlags) {
    ShipRecord ship;
    ship.Type = SpaceShipType::Arche;
    // A negative amount must come back unchanged, without being raised to zero.
    ship.Fuel = -2;
    ship.AliveEmbryoId = "e.ebr";
    // One slot of each kind used here, given out of index order. The ship is compared as a whole
    // below, so the fields that belong to one kind, such as Tons and AlienId, have to survive too.
    ship.Slots = {
        {.Index = 5, .What = SlotRecord::Kind::Broken},
        {.Index = 1, .What = SlotRecord::Kind::Resource, .Resource = ResourceType::Alien, .Tons = 1, .AlienId = 7},
        {.Index = 0, .What = SlotRecord::Kind::Technology, .Technology = TechnologyType::Ansible}};
    // The first entry spells out its type so that the bare braces after it can be converted to the
    // same one. The three values are IsUsed, IsViewed and IsUserGenerated, in the order
    // SaveGameSpaceship takes them.
    for (const auto& flags : {std::vector<std::optional<bool>>{std::nullopt, std::nullopt, std::nullopt},
                              {true, false, true},
                              {false, true, std::nullopt}}) {
        UXmlDocument document;
        SaveGameSpaceship(ship, flags[0], flags[1], flags[2], document.AddChild("SpaceShip"));
        // The element added above is the only one in this document, so it is also the root.
        const DerelictRecord back = ReadShipRecord(document.Root());
        EXPECT_EQ(back.Ship, ship);
        // After reading, a flag that wasn't given can't be told from one given as false: both come
        // back as false.
        EXPECT_EQ(back.IsUsed, flags[0].value_or(false));
        EXPECT_EQ(back.IsViewed, flags[1].value_or(false));
        EXPECT_EQ(back.IsUserGenerated, flags[2].value_or(false));
    }
}

TEST(RunDocument, APartialReadNeedsNoShip) {
    UXmlDocument document = WriteRunDocument(Sample());
    // Only the ship is taken out, so the two reads below differ in nothing but the second
    // argument: with false the missing element is accepted, with true the same document is
    // refused.
    document.Root().Node.remove_child("SpaceShip");
    EXPECT_NO_THROW((void)ReadRunDocument(document, false));
    EXPECT_THROW((void)ReadRunDocument(document, true), SaveFormatError);
}

} // namespace

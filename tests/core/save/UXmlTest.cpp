/*
 * Exercises the XML wrapper in memory: looking up nodes, refusing bad input, and writing a
 * document that can be read back. A lookup that finds nothing returns an empty node, on which
 * further lookups are allowed but reading or changing throws SaveFormatError. Callers can
 * therefore chain paths and test once at the end with IsEmpty. The sample record has two Player
 * elements, so lookups must show which one they choose.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/save/SaveFormatError.h"
#include "core/save/UXml.h"

namespace {
const char* kRecord = "<Root><Player Seed=\"7\"><ListKnownWords><Node Value=\"a\"/><Node Value=\"b\"/></ListKnownWords>"
                      "</Player><Stars><Star Index=\"3\"><Player Seed=\"9\"/></Star></Stars></Root>";
}

TEST(UXml, PathsFromAnyNodeAndNamesInDocumentOrder) {
    UXmlDocument document{std::string(kRecord)};
    // A path without a leading slash starts at the children of the node it is asked on.
    const UXmlNode star = document.Root().ChildByPath("Stars/Star");
    ASSERT_FALSE(star.IsEmpty());
    EXPECT_EQ(star.Attribute("Index"), "3");
    // An absolute path is resolved from the document whatever node it is asked on.
    const UXmlNode words = star.ChildByPath("/Root/Player/ListKnownWords");
    ASSERT_FALSE(words.IsEmpty());
    ASSERT_EQ(words.Children().size(), 2U);
    EXPECT_EQ(words.Children()[1].Attribute("Value"), "b");
    // The document's lookup by name takes the first in document order, at any depth.
    EXPECT_EQ(document.ChildByName("Player").Attribute("Seed"), "7");
    EXPECT_EQ(document.ChildByName("Star").Name(), "Star");
    EXPECT_TRUE(document.ChildByName("Nothing").IsEmpty());
    EXPECT_TRUE(document.Root().ChildByPath("/Root/Player/ListLearnTechnologies").IsEmpty());
    EXPECT_EQ(document.Root().ChildByName("Player").Attribute("Seed"), "7");
}

TEST(UXml, EmptyNodesAbsentAttributesAndBadTextsAreFailures) {
    UXmlDocument document{std::string(kRecord)};
    UXmlNode nothing = document.Root().ChildByPath("Missing");
    ASSERT_TRUE(nothing.IsEmpty());
    EXPECT_TRUE(nothing.ChildByPath("Anything").IsEmpty());
    EXPECT_THROW((void)nothing.Name(), SaveFormatError);
    EXPECT_THROW((void)nothing.Children(), SaveFormatError);
    EXPECT_THROW((void)nothing.Attribute("Value"), SaveFormatError);
    EXPECT_THROW(nothing.AddChild("Node"), SaveFormatError);
    // Reading an absent attribute throws, so optional ones need HasAttribute first.
    EXPECT_THROW((void)document.Root().Attribute("Seed"), SaveFormatError);
    EXPECT_FALSE(document.Root().HasAttribute("Seed"));
    // A path that is not valid syntax throws, whereas a valid path without a match gives an empty
    // node.
    EXPECT_THROW((void)document.Root().ChildByPath("///["), SaveFormatError);
    // The last text is a declaration alone: without a document element there is no document.
    for (const char* text : {"", "   ", "<Root>", "<Root></Other>", "not xml", "<?xml version=\"1.0\"?>"})
        EXPECT_THROW(UXmlDocument{std::string(text)}, SaveFormatError) << text;
    std::istringstream cut("<Root><Player Seed=\"1\"/>");
    EXPECT_THROW(UXmlDocument{cut}, SaveFormatError);
}

TEST(UXml, WritesCompactTextWithoutDeclarationAndReadsItBack) {
    UXmlDocument document;
    UXmlNode root = document.AddChild("Root");
    UXmlNode player = root.AddChild("Player");
    player.SetAttribute("Seed", "1");
    player.SetAttribute("Version", "x & \"y\" <z>");
    player.SetAttribute("Seed", "2"); // replaces, keeps its place
    root.AddChild("Stars");
    // The ">" stays as it is, since XML requires only "<", "&" and the enclosing quote to be
    // escaped in an attribute value.
    EXPECT_EQ(document.SaveToString(),
              "<Root><Player Seed=\"2\" Version=\"x &amp; &quot;y&quot; &lt;z>\"/><Stars/></Root>");
    std::ostringstream stream;
    document.Save(stream);
    EXPECT_EQ(stream.str().rfind("<Root>", 0), 0U) << "no declaration before the document element";

    std::istringstream in("ignored<Root/>");
    in.seekg(7); // parsing starts at the stream's position
    UXmlDocument again(in);
    EXPECT_EQ(again.Root().Name(), "Root");
    // Loading replaces the earlier content: the bare Root read from the stream is gone, and the
    // new one has two children.
    again.LoadFromString(stream.str());
    EXPECT_EQ(again.ChildByName("Player").Attribute("Version"), "x & \"y\" <z>");
    EXPECT_EQ(again.Root().Children().size(), 2U);
}

#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include <pugixml.hpp>

// The two small wrappers through which every saved document is written and read. They add nothing to the XML
// library but the lookups the save readers use, and they throw SaveFormatError where the library would hand
// back an empty answer that a reader must not go on with.

/// One element of a document, or nothing when a path lookup found none: only `IsEmpty` may be asked of an empty
/// node, every other use throws. A node lives as long as its document.
class UXmlNode {
public:
    UXmlNode() = default;
    explicit UXmlNode(pugi::xml_node node) : Node(node) {}

    [[nodiscard]] bool IsEmpty() const { return !Node; }
    [[nodiscard]] std::string Name() const;
    /// The first node an XML path query matches from here; an absolute path starts at the document whatever node
    /// it is asked on. An empty node when nothing matches.
    [[nodiscard]] UXmlNode ChildByPath(const std::string& path) const;
    [[nodiscard]] UXmlNode ChildByName(const std::string& name) const { return ChildByPath(name); }
    UXmlNode AddChild(const std::string& name);
    /// The child elements, in document order.
    [[nodiscard]] std::vector<UXmlNode> Children() const;
    /// The attribute's value; an absent attribute throws.
    [[nodiscard]] std::string Attribute(const std::string& name) const;
    [[nodiscard]] bool HasAttribute(const std::string& name) const;
    void SetAttribute(const std::string& name, const std::string& value);

    pugi::xml_node Node;

private:
    void RequireNode() const;
};

/// A whole document. Parsing a text that is not one well-formed document with an element throws.
class UXmlDocument {
public:
    UXmlDocument() = default;
    /// Parses the stream from its current position to its end.
    explicit UXmlDocument(std::istream& stream);
    explicit UXmlDocument(const std::string& text) { LoadFromString(text); }

    /// Appends an element to the document; the first call makes the document element.
    UXmlNode AddChild(const std::string& name);
    /// The first element of that name anywhere in the document, in document order; empty when there is none.
    [[nodiscard]] UXmlNode ChildByName(const std::string& name) const;
    /// The document element; empty for an empty document.
    [[nodiscard]] UXmlNode Root() const;
    /// Compact text: no line breaks or indentation between elements, no declaration.
    [[nodiscard]] std::string SaveToString() const;
    void LoadFromString(const std::string& text);
    /// UTF-8 text without a declaration.
    void Save(std::ostream& stream) const;

    pugi::xml_document doc;
};

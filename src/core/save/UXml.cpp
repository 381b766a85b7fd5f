/*
 * Wraps pugixml so that a failed lookup or parse surfaces as SaveFormatError. Lookups hand back a
 * UXmlNode that may be empty, and RequireNode makes the next real use of an empty one throw.
 * UXmlDocument owns the tree, and its nodes are only handles into it.
 */
#include "core/save/UXml.h"

#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "core/save/SaveFormatError.h"

void UXmlNode::RequireNode() const {
    if (!Node) throw SaveFormatError("a lookup in a saved document found nothing");
}

std::string UXmlNode::Name() const {
    RequireNode();
    return Node.name();
}

UXmlNode UXmlNode::ChildByPath(const std::string& path) const {
    // An empty node answers with another empty one, so lookups can be chained and tested once at
    // the end with IsEmpty.
    if (!Node) return {};
    try {
        // A path that matches an attribute also gives an empty node, since `node()` is null for
        // it.
        return UXmlNode(Node.select_node(path.c_str()).node());
    } catch (const pugi::xpath_exception& error) {
        throw SaveFormatError(fmt::format("bad path '{}': {}", path, error.what()));
    }
}

UXmlNode UXmlNode::AddChild(const std::string& name) {
    RequireNode();
    return UXmlNode(Node.append_child(name.c_str()));
}

std::vector<UXmlNode> UXmlNode::Children() const {
    RequireNode();
    std::vector<UXmlNode> children;
    // Text between elements is a child too in pugixml, hence the filter on the type.
    for (pugi::xml_node child : Node.children())
        if (child.type() == pugi::node_element) children.emplace_back(child);
    return children;
}

std::string UXmlNode::Attribute(const std::string& name) const {
    RequireNode();
    const pugi::xml_attribute attribute = Node.attribute(name.c_str());
    // An attribute that is present but empty passes and returns ""; only an absent one throws.
    if (!attribute) throw SaveFormatError(fmt::format("<{}> has no attribute {}", Node.name(), name));
    return attribute.value();
}

bool UXmlNode::HasAttribute(const std::string& name) const {
    RequireNode();
    return static_cast<bool>(Node.attribute(name.c_str()));
}

void UXmlNode::SetAttribute(const std::string& name, const std::string& value) {
    RequireNode();
    pugi::xml_attribute attribute = Node.attribute(name.c_str());
    // Appending only when the lookup failed keeps a repeated call from writing the same attribute
    // twice.
    if (!attribute) attribute = Node.append_attribute(name.c_str());
    attribute.set_value(value.c_str());
}

UXmlDocument::UXmlDocument(std::istream& stream) {
    LoadFromString(std::string(std::istreambuf_iterator<char>(stream), {}));
}

UXmlNode UXmlDocument::AddChild(const std::string& name) { return UXmlNode(doc.append_child(name.c_str())); }

UXmlNode UXmlDocument::ChildByName(const std::string& name) const {
    // Searches the whole tree depth first, the document element included, whereas ChildByName of a
    // node is a path step that reaches only its direct children.
    return UXmlNode(doc.find_node(
        [&name](pugi::xml_node node) { return node.type() == pugi::node_element && name == node.name(); }));
}

UXmlNode UXmlDocument::Root() const { return UXmlNode(doc.document_element()); }

std::string UXmlDocument::SaveToString() const {
    std::ostringstream text;
    doc.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

void UXmlDocument::LoadFromString(const std::string& text) {
    // `load_buffer` copies the bytes, so `text` need not outlive the call. It also reports an
    // error when the text has no element at all, as with an empty file.
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // pugixml keeps what it parsed before the fault; the reset makes sure that no partial tree
        // stays behind.
        doc.reset();
        throw SaveFormatError(fmt::format("not an XML document: {} at byte {}", result.description(), result.offset));
    }
}

void UXmlDocument::Save(std::ostream& stream) const {
    doc.save(stream, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
}

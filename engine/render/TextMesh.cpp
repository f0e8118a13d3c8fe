/*
 * Keeps a list of the living labels, which each one joins on construction and leaves on
 * destruction, and tells the type registry the names under which a label's settings can be read
 * and written.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/InstanceList.h"

namespace sky {

TextMesh::TextMesh() {
    InstanceList<TextMesh>::add(this);
}
TextMesh::~TextMesh() {
    InstanceList<TextMesh>::remove(this);
}
std::span<TextMesh* const> TextMesh::all() {
    return InstanceList<TextMesh>::all();
}

void TextMesh::registerType() {
    // `enabled` goes through its getter and setter because the flag is private; the rest bind
    // straight to public members.
    TypeRegistry::add<TextMesh>("TextMesh")
        .property("enabled", &TextMesh::enabled, &TextMesh::setEnabled)
        .field("text", &TextMesh::text)
        .field("font", &TextMesh::font)
        .field("fontSize", &TextMesh::fontSize)
        .field("characterSize", &TextMesh::characterSize)
        .field("color", &TextMesh::color)
        .field("anchor", &TextMesh::anchor);
}

}  // namespace sky

#include "engine/ui/Text.h"

#include "engine/core/TypeRegistry.h"

namespace sky {

// Dark grey reads on the light panels labels usually sit on.
Text::Text() {
    color = Color{0.196f, 0.196f, 0.196f, 1};
}

void Text::registerType() {
    TypeInfo& type = TypeRegistry::add<Text>("Text");
    addGraphicFields(type);
    type.field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment);
}

}  // namespace sky

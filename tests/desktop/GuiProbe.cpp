/*
 * Publishes the fixture's fields so that a scene can set them, then on each GUI call draws the box
 * before the label, so the text lies on top where the two overlap.
 */
#include "tests/desktop/GuiProbe.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Gui.h"

namespace sky {

void GuiProbe::registerType() {
    TypeRegistry::add<GuiProbe>("GuiProbe")
        .field("box", &GuiProbe::box)
        .field("boxColor", &GuiProbe::boxColor)
        .field("degrees", &GuiProbe::degrees)
        .field("labelRect", &GuiProbe::labelRect)
        .field("label", &GuiProbe::label)
        .field("fontSize", &GuiProbe::fontSize);
}

void GuiProbe::onGui(Gui& gui) {
    // Exactly 0 takes the unrotated call, so both drawing paths can be exercised.
    if (degrees != 0)
        gui.drawTextureWithRotation(box, "", degrees, box.center(), boxColor);
    else
        gui.drawTexture(box, "", boxColor);
    if (!label.empty()) gui.label(labelRect, label, Color{1, 1, 1, 1}, fontSize);
}

}  // namespace sky

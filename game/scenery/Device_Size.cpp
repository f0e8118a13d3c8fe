/*
 * Computes two scaled figures once at start from the reported pixel counts and densities, keeps
 * them in static fields and writes them to a label. Without metrics it logs an error and leaves
 * the statics alone. The figures are stored before the label is looked up, so a missing label
 * costs only the display.
 */
#include "game/scenery/Device_Size.h"

#include <array>
#include <charconv>

#include "engine/platform/AndroidBridge.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace sky {
namespace {

/// A float in its usual short form: up to 7 significant digits, no trailing zeros ("754.38").
std::string floatText(float v) {
    std::array<char, 32> buf{};
    // to_chars ignores the locale, so the decimal mark is a point everywhere, and it writes no
    // terminating zero, so the string is cut at the end pointer.
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general, 7);
    return ec == std::errc() ? std::string(buf.data(), end) : std::string("?");
}

}  // namespace

void Device_Size::registerType() {
    TypeRegistry::add<Device_Size>("Device_Size")
        .staticField("ScreenHeightInInches", &Device_Size::ScreenHeightInInches)
        .staticField("ScreenWidthInInches", &Device_Size::ScreenWidthInInches);
}

std::string Device_Size::labelText(float height, float width) {
    return "Height: " + floatText(height) + "\nWidth: " + floatText(width);
}

void Device_Size::start() {
    const std::optional<DisplayMetrics> metrics = AndroidBridge::current().displayMetrics();
    if (!metrics) {
        Log::error("DEVICE: " + gameObject().path() + ": the platform reports no display metrics");
        return;
    }
    // Every step rounds to float, as the figures are defined.
    const float height = float(metrics->heightPixels) / metrics->ydpi * 2.54f * 49.5f;
    // 1080 pixels at 400 per inch give 2.7 × 2.54 × 27.2, about 186.54. The factors apply from
    // left to right, and regrouping them could change the last digits.
    const float width = float(metrics->widthPixels) / metrics->xdpi * 2.54f * 27.2f;
    ScreenHeightInInches = height;
    ScreenWidthInInches = width;

    GameObject* label = GameObject::find("test");
    // Text is preferred and TextMesh is tried only without it. An object with neither ends at the
    // same error as no object at all.
    if (label) {
        if (Text* text = label->getComponent<Text>()) {
            text->text = labelText(height, width);
            return;
        }
        if (TextMesh* mesh = label->getComponent<TextMesh>()) {
            mesh->text = labelText(height, width);
            return;
        }
    }
    Log::error("DEVICE: " + gameObject().path() +
               ": no label on an object named \"test\" to show the screen size");
}

}  // namespace sky

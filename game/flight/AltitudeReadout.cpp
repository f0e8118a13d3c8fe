/*
 * Writes the flown aircraft's height on a label, never below zero and padded to three digits,
 * touching the text only when the rounded metre changes.
 */
#include "game/flight/AltitudeReadout.h"

#include <fmt/format.h>

#include <cmath>

#include "game/flight/HeliController.h"

namespace sky {

void AltitudeReadout::registerType() {
    TypeRegistry::add<AltitudeReadout>("AltitudeReadout").field("text", &AltitudeReadout::text);
}

void AltitudeReadout::update() {
    Text* label = text.get();
    const HeliController* flown = HeliController::instance.get();
    if (!label || !flown) return;
    const int metres = int(std::lround(std::max(flown->heightVal, 0.0f)));
    // shown_ starts at the lowest int, so the first height gets through.
    if (metres == shown_) return;
    shown_ = metres;
    char buffer[16];
    const auto end = fmt::format_to_n(buffer, sizeof buffer, "{:03d}", metres).out;
    label->text.assign(buffer, std::size_t(end - buffer));
}

}  // namespace sky

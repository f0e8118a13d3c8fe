#include "game/flight/Fuel_count_down.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/Text.h"

namespace sky {

void Fuel_count_down::registerType() {
    TypeRegistry::add<Fuel_count_down>("Fuel_count_down")
        .field("fuel_counter_bg", &Fuel_count_down::fuel_counter_bg)
        .field("count_down_text", &Fuel_count_down::count_down_text)
        .field("count_down_time", &Fuel_count_down::count_down_time)
        .method("counter", &Fuel_count_down::counter);
}

void Fuel_count_down::start() {
    count_down_time = kStartTime;
}

void Fuel_count_down::update() {
    counter();
}

void Fuel_count_down::counter() {
    count_down_time -= Time::deltaTime();
    if (count_down_text) {
        // Whole seconds, halves rounded away from zero: "3" until 2.5 s are left.
        char digits[16];
        const auto end = fmt::format_to_n(digits, sizeof digits, "{:.0f}", std::round(count_down_time));
        count_down_text->text.assign(digits, end.out);
    }
    if (count_down_time < kHideBelow) {
        if (fuel_counter_bg) fuel_counter_bg->setActive(false);
        // Ready for the next time the panel is shown.
        count_down_time = kStartTime;
    }
}

}  // namespace sky

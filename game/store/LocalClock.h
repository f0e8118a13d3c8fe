#pragma once
// Local wall-clock time for the timed life bonus, at one-second resolution, and its stored text.
// The text has one fixed form, "MM/dd/yyyy HH:mm:ss", whatever the device language, so a stamp
// written under one culture always reads back under another. Tests pin the clock with setFixed.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sky {

using LocalTime = std::chrono::local_seconds;

class LocalClock {
  public:
    /// The device's local date-time, or the pinned one.
    static LocalTime now();
    /// Pins the clock (tests); nullopt returns to the device clock.
    static void setFixed(std::optional<LocalTime> moment);

    /// "12/22/2026 22:52:41".
    static std::string format(LocalTime moment);
    /// The inverse of format; nullopt for any other text, including impossible dates and times.
    static std::optional<LocalTime> parse(std::string_view text);
};

}  // namespace sky

/*
 * Converts between the wall clock, a whole-second `LocalTime` and its fixed-width text. `now` and
 * `parse` both build their result through `compose`, so a stamp read back compares directly with
 * the current time. A moment pinned with `setFixed` replaces the device clock in `now`; the text
 * functions do not look at it.
 */
#include "game/store/LocalClock.h"

#include <fmt/format.h>

#include <ctime>

namespace sky {

namespace {

// Process-wide: a pinned moment lasts until `setFixed` receives nullopt.
std::optional<LocalTime> fixedMoment;

using namespace std::chrono;

// std::chrono::seconds is spelled out: sky::seconds, the coroutine wait, hides it where both are seen.
LocalTime compose(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + std::chrono::seconds{s};
}

// Digits at [from, from + count) of `text` as a number; -1 when any of them is not a digit.
int digitsAt(std::string_view text, std::size_t from, std::size_t count) {
    // No bounds check: the caller ensures that the range lies inside `text`.
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

LocalTime LocalClock::now() {
    if (fixedMoment) return *fixedMoment;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // `tm` counts years from 1900 and months from 0, so 126 and 11 mean December 2026.
    return compose(local.tm_year + 1900, unsigned(local.tm_mon + 1), unsigned(local.tm_mday), local.tm_hour,
                   local.tm_min, local.tm_sec);
}

void LocalClock::setFixed(std::optional<LocalTime> moment) {
    fixedMoment = moment;
}

std::string LocalClock::format(LocalTime moment) {
    // `floor` goes to the earlier midnight even before 1970, so the time of day is not negative.
    const local_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<std::chrono::seconds> time{moment - day};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::optional<LocalTime> LocalClock::parse(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const int mo = digitsAt(text, 0, 2), d = digitsAt(text, 3, 2), y = digitsAt(text, 6, 4);
    const int h = digitsAt(text, 11, 2), mi = digitsAt(text, 14, 2), s = digitsAt(text, 17, 2);
    if (mo < 0 || d < 0 || y < 0 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    // Without this check 02/30/2026 would roll over to March 2.
    if (!year_month_day{year{y} / month{unsigned(mo)} / day{unsigned(d)}}.ok()) return std::nullopt;
    if (h > 23 || mi > 59 || s > 59) return std::nullopt;
    return compose(y, unsigned(mo), unsigned(d), h, mi, s);
}

}  // namespace sky

#pragma once
// The engine log: a normal and an error channel. Every line is printed with its
// channel prefix ("INFO: ", "ERROR: ") and kept in memory so tests can read it. Control characters
// in the text (NUL, newline, escape, ...) are kept and printed as escapes ("\0" as "\x00", newline as
// "\n"), so every message stays one whole line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

enum class LogChannel { Info, Error };

/// Text from files and players made one printable line: NUL bytes (which would end a printed line
/// early), newlines and terminal controls become escapes ("\x00", "\n").
std::string escapeControls(std::string_view text);

struct LogLine {
    LogChannel channel;
    std::string text;
};

class Log {
  public:
    static void info(std::string_view text);
    static void error(std::string_view text);

    /// Lines kept since the last clear, oldest first (at most `kMaxKept`; older ones are dropped).
    static const std::vector<LogLine>& lines();
    static void clear();
    /// True when any kept line of that channel (or of either, when not given) contains `part`.
    static bool contains(std::string_view part);
    static bool containsError(std::string_view part);
    static std::size_t errorCount();

    /// Printing can be silenced (tests, benchmarks); lines are kept either way.
    static void setPrinting(bool on);

    static constexpr std::size_t kMaxKept = 4096;
};

}  // namespace sky

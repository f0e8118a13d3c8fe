/*
 * Keeps log lines in one in-memory list and prints them as they arrive. info and error both go
 * through write, which trims the list, stores the escaped text and then prints that stored text
 * unless printing is off. The query functions scan the same list, so they see escaped text and
 * only the lines still kept.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace sky {
namespace {

// Built on first use, so code running during static initialisation can log too.
std::vector<LogLine>& kept() {
    static std::vector<LogLine> lines;
    return lines;
}

bool printing = true;

// The unsigned parameter keeps UTF-8 bytes of 0x80 and above out of the control range; as negative
// chars they would pass the first test.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

}  // namespace

std::string escapeControls(std::string_view text) {
    std::size_t controls = 0;
    for (const char c : text) controls += isControl(static_cast<unsigned char>(c));
    if (controls == 0) return std::string(text);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // The longest escape turns one byte into four, so three extra bytes per control character is
    // enough.
    out.reserve(text.size() + controls * 3);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (!isControl(u)) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += "\\x";
            // High digit first: byte 0x1b becomes "\x1b".
            out += kHex[u >> 4];
            out += kHex[u & 0xf];
        }
    }
    return out;
}

namespace {

void write(LogChannel channel, std::string_view text) {
    auto& lines = kept();
    // Drops the oldest 2048 lines at once when 4096 are held, so the cost of shifting the vector
    // is not paid on every later line.
    if (lines.size() >= Log::kMaxKept) lines.erase(lines.begin(), lines.begin() + Log::kMaxKept / 2);
    lines.push_back({channel, escapeControls(text)});
    text = lines.back().text;
    if (!printing) return;
    FILE* out = channel == LogChannel::Error ? stderr : stdout;
    std::fprintf(out, "%s%.*s\n", channel == LogChannel::Error ? "ERROR: " : "INFO: ", int(text.size()),
                 text.data());
    std::fflush(out);
}

}  // namespace

void Log::info(std::string_view text) {
    write(LogChannel::Info, text);
}
void Log::error(std::string_view text) {
    write(LogChannel::Error, text);
}
const std::vector<LogLine>& Log::lines() {
    return kept();
}
void Log::clear() {
    kept().clear();
}
void Log::setPrinting(bool on) {
    printing = on;
}

bool Log::contains(std::string_view part) {
    for (const auto& line : kept())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

bool Log::containsError(std::string_view part) {
    for (const auto& line : kept())
        if (line.channel == LogChannel::Error && line.text.find(part) != std::string::npos) return true;
    return false;
}

// Counts kept lines only, so the result can fall when write trims the list.
std::size_t Log::errorCount() {
    std::size_t n = 0;
    for (const auto& line : kept()) n += line.channel == LogChannel::Error;
    return n;
}

}  // namespace sky

/*
 * Turns a JSON expectation into one of three kinds, exact, approximate or range, and tests actual
 * values against it. parse picks the kind and fills the fields that go with it; matches and
 * describe then read only those fields. A spec is usable only when parse returned true, because
 * some checks run after fields of the output have been written.
 */
#include "app/ValueSpec.h"

#include <fmt/format.h>

#include <cmath>

namespace sky {
namespace {

// The type is tested first because get<double> throws on text.
bool isFiniteNumber(const Json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

bool sameNumber(const Json& expected, const Json& actual) {
    if (expected.is_number_integer() && actual.is_number_integer()) {
        // Mixed signedness needs care: read as unsigned, -1 would equal 18446744073709551615. A
        // negative side therefore never matches here, while a signed 3 still equals an unsigned 3.
        if (expected.is_number_unsigned() || actual.is_number_unsigned()) {
            const bool eNeg = !expected.is_number_unsigned() && expected.get<std::int64_t>() < 0;
            const bool aNeg = !actual.is_number_unsigned() && actual.get<std::int64_t>() < 0;
            return !eNeg && !aNeg && expected.get<std::uint64_t>() == actual.get<std::uint64_t>();
        }
        return expected.get<std::int64_t>() == actual.get<std::int64_t>();
    }
    // Reached when at least one side is not an integer, so 3 matches 3.0. Float precision also
    // makes 16777217 match 16777216.0.
    return float(expected.get<double>()) == float(actual.get<double>());
}

// A vector written as a list of numbers: [x, y, z].
bool isNumberList(const Json& j) {
    // An empty list is refused, so parse reports [] as an unsupported value.
    if (!j.is_array() || j.empty()) return false;
    for (const Json& item : j)
        if (!isFiniteNumber(item)) return false;
    return true;
}

// Lengths must agree: [1, 2] does not match [1, 2, 0]. Expected items must already be numbers, as
// parse ensures for lists; only the actual ones are checked here.
bool sameNumbers(const Json& expected, const Json& actual) {
    if (!actual.is_array() || actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (!actual[i].is_number() || !sameNumber(expected[i], actual[i])) return false;
    return true;
}

// Six significant digits, for messages only: 1234567 reads 1.23457e+06, while matching uses the
// full value.
std::string number(double v) {
    return fmt::format("{:g}", v);
}

}  // namespace

// Stores the value as given, without the checks parse makes.
ValueSpec ValueSpec::exactly(Json value) {
    ValueSpec spec;
    spec.exact_ = std::move(value);
    return spec;
}

bool ValueSpec::parse(const Json& j, ValueSpec& out, std::string& error) {
    // Resets a reused spec, so no bounds or kind from an earlier parse remain.
    out = ValueSpec();
    if (j.is_null() || j.is_boolean() || j.is_string() || isFiniteNumber(j) || isNumberList(j)) {
        out.exact_ = j;
        return true;
    }
    if (!j.is_object()) {
        error =
            "expected a number, text, bool, a list of numbers, {\"approx\": x, \"tol\": t} or {\"min\": a, "
            "\"max\": b}";
        return false;
    }
    // Keys are checked before their combination, so a misspelt key is named instead of being
    // reported as a missing one.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key != "approx" && key != "tol" && key != "min" && key != "max") {
            error = "unknown key \"" + key + "\" in a value (approx/tol or min/max)";
            return false;
        }
        if (!isFiniteNumber(*it)) {
            error = "\"" + key + "\" must be a number";
            return false;
        }
    }
    // Either key alone selects the form, so a lone "tol" gets the message that both are needed.
    const bool approx = j.contains("approx") || j.contains("tol");
    const bool range = j.contains("min") || j.contains("max");
    if (approx && range) {
        error = "a value is either {\"approx\", \"tol\"} or {\"min\", \"max\"}, not both";
        return false;
    }
    if (approx) {
        if (!j.contains("approx") || !j.contains("tol")) {
            error = "{\"approx\": x, \"tol\": t} needs both keys";
            return false;
        }
        out.kind_ = Kind::Approx;
        out.target_ = j["approx"].get<double>();
        out.tol_ = j["tol"].get<double>();
        if (out.tol_ < 0) {
            error = "\"tol\" must not be negative";
            return false;
        }
        return true;
    }
    if (!range) {
        error = "an empty object is not a value";
        return false;
    }
    out.kind_ = Kind::Range;
    out.hasMin_ = j.contains("min");
    out.hasMax_ = j.contains("max");
    if (out.hasMin_) out.min_ = j["min"].get<double>();
    if (out.hasMax_) out.max_ = j["max"].get<double>();
    // Equal bounds are allowed and accept that single value.
    if (out.hasMin_ && out.hasMax_ && out.min_ > out.max_) {
        error = "\"min\" is greater than \"max\"";
        return false;
    }
    return true;
}

bool ValueSpec::matches(const Json& actual) const {
    switch (kind_) {
        case Kind::Exact:
            if (exact_.is_number()) return actual.is_number() && sameNumber(exact_, actual);
            if (exact_.is_array()) return sameNumbers(exact_, actual);
            // Text, bool and null use JSON equality, where different types are unequal: true does
            // not match 1.
            return exact_ == actual;
        case Kind::Approx:
            // Both ends count: 2.5 with a tolerance of 0.25 accepts 2.25 and 2.75. The comparison
            // is in double, so unlike an exact value, 0.1 with tolerance 0 does not match a
            // widened 0.1f.
            return isFiniteNumber(actual) && std::abs(actual.get<double>() - target_) <= tol_;
        case Kind::Range: {
            // Null or text fails the range here, before get<double> could throw.
            if (!isFiniteNumber(actual)) return false;
            const double v = actual.get<double>();
            return (!hasMin_ || v >= min_) && (!hasMax_ || v <= max_);
        }
    }
    return false;
}

std::string ValueSpec::describe() const {
    switch (kind_) {
        case Kind::Exact:
            return exact_.dump();
        case Kind::Approx:
            return "within " + number(tol_) + " of " + number(target_);
        case Kind::Range:
            if (!hasMax_) return "at least " + number(min_);
            if (!hasMin_) return "at most " + number(max_);
            return "in [" + number(min_) + ", " + number(max_) + "]";
    }
    return {};
}

}  // namespace sky

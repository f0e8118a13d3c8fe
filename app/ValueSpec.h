#pragma once
// A VALUE of a scenario condition: an exact number, text, bool, null or list of numbers (a vector),
// {"approx": x, "tol": t}, or {"min": a, "max": b} (either bound may be left out).
#include <string>

#include "engine/core/FieldCodec.h"

namespace sky {

class ValueSpec {
  public:
    /// Reads a VALUE; false with the reason in `error`.
    static bool parse(const Json& j, ValueSpec& out, std::string& error);
    static ValueSpec exactly(Json value);

    /// Exact numbers compare as integers when both are whole, else at float precision (the game's
    /// own), so 0.1 matches a float field holding 0.1f; a list compares item by item. null matches null (an
    /// absent reference or key).
    bool matches(const Json& actual) const;
    /// The expectation in words, for failure details ("3", "within 0.01 of 2.5", "in [1, 2]").
    std::string describe() const;

  private:
    enum class Kind { Exact, Approx, Range };
    Kind kind_ = Kind::Exact;
    Json exact_;
    double target_ = 0, tol_ = 0;
    bool hasMin_ = false, hasMax_ = false;
    double min_ = 0, max_ = 0;
};

}  // namespace sky

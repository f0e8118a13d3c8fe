/*
 * Checks how an expected value written as JSON is parsed, compared with an actual value and put
 * into words. One table pairs well-formed specs with values that must or must not match, and a
 * second lists specs the parser must refuse together with a piece of the reason. Both feed
 * parameterised tests, which always parse first, since matching and describing work on the spec
 * that parse fills in. A last test pins the wording of the descriptions.
 */
#include <gtest/gtest.h>

#include "app/ValueSpec.h"

namespace sky {
namespace {

struct MatchCase {
    // JSON text, not a value: the test parses it, so text specs carry their own inner quotes.
    const char* spec;
    Json actual;
    bool matches;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failures then name the spec and value readably.
void PrintTo(const MatchCase& c, std::ostream* out) {
    *out << c.spec << " vs " << c.actual.dump();
}

class ValueSpecMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ValueSpecMatch, ComparesAsWritten) {
    const MatchCase& c = GetParam();
    ValueSpec spec;
    std::string error;
    // Asserted, because a spec that failed to parse has nothing meaningful to match.
    ASSERT_TRUE(ValueSpec::parse(Json::parse(c.spec), spec, error)) << error;
    EXPECT_EQ(spec.matches(c.actual), c.matches) << c.spec << " vs " << c.actual.dump();
}

// Two rows mark the limits of number matching. 0.1f widened to double is about 0.1000000015, not
// 0.1, yet must match at float precision. 16777217 is 2 to the 24th plus 1, which a float rounds
// to 16777216, so comparing integers as floats would wrongly match that row.
INSTANTIATE_TEST_SUITE_P(
    Forms, ValueSpecMatch,
    ::testing::Values(
        // Exact numbers: whole numbers as integers, others at float precision.
        MatchCase{"3", Json(3), true}, MatchCase{"3", Json(4), false}, MatchCase{"3", Json(3.0f), true},
        MatchCase{"0.1", Json(double(0.1f)), true},  // a float field holding 0.1f
        MatchCase{"0.1", Json(0.11), false}, MatchCase{"-2", Json(-2), true},
        MatchCase{"16777217", Json(16777216), false},  // integers compare exactly, beyond float precision
        MatchCase{"3", Json("3"), false}, MatchCase{"1", Json(true), false},
        // Text and bool are exact and do not convert.
        MatchCase{"\"Ada\"", Json("Ada"), true}, MatchCase{"\"Ada\"", Json("ada"), false},
        MatchCase{"true", Json(true), true}, MatchCase{"true", Json(1), false},
        MatchCase{"false", Json(false), true},
        // A vector field reads as a list of floats.
        MatchCase{"[0.25, -0.1, 3]", Json::array({0.25, double(-0.1f), 3.0}), true},
        MatchCase{"[0.25, -0.1, 3]", Json::array({0.25, -0.11, 3.0}), false},
        MatchCase{"[0.25, -0.1, 3]", Json::array({0.25, double(-0.1f)}), false},
        MatchCase{"[1, 2]", Json(1), false}, MatchCase{"[1, 2]", Json::array({1, "2"}), false},
        // null: an absent key or reference.
        MatchCase{"null", Json(), true}, MatchCase{"null", Json(0), false},
        // approx: inclusive tolerance, numbers only.
        MatchCase{R"({"approx": 2.5, "tol": 0.1})", Json(2.59), true},
        MatchCase{R"({"approx": 2.5, "tol": 0.1})", Json(2.41), true},
        MatchCase{R"({"approx": 2.5, "tol": 0.1})", Json(2.7), false},
        MatchCase{R"({"approx": 2.5, "tol": 0})", Json(2.5), true},
        MatchCase{R"({"approx": 2.5, "tol": 1})", Json("2.5"), false},
        // min/max: inclusive; either bound may be left out.
        MatchCase{R"({"min": 1, "max": 2})", Json(1), true},
        MatchCase{R"({"min": 1, "max": 2})", Json(2), true},
        MatchCase{R"({"min": 1, "max": 2})", Json(2.0001), false},
        MatchCase{R"({"min": 1, "max": 2})", Json(0.5), false}, MatchCase{R"({"min": 10})", Json(1e9), true},
        MatchCase{R"({"min": 10})", Json(9), false}, MatchCase{R"({"max": 0})", Json(-5), true},
        MatchCase{R"({"min": 0})", Json(nullptr), false}, MatchCase{R"({"min": 0})", Json(true), false}));

struct BadCase {
    const char* spec;
    // Only a fragment of the message, so the rest of the wording can change without breaking the
    // row.
    const char* messagePart;
};

void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.spec;
}

class ValueSpecBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(ValueSpecBad, IsRefusedWithAReason) {
    ValueSpec spec;
    std::string error;
    // Both halves count: parse must return false, and it must also fill in the reason.
    EXPECT_FALSE(ValueSpec::parse(Json::parse(GetParam().spec), spec, error));
    EXPECT_NE(error.find(GetParam().messagePart), std::string::npos) << error;
}

// A lone approx and a lone tol share one message, since each needs the other. Bounds in the wrong
// order, such as min 3 with max 1, are refused at parsing instead of becoming a range that nothing
// matches.
INSTANTIATE_TEST_SUITE_P(
    Forms, ValueSpecBad,
    ::testing::Values(BadCase{"[1, \"2\"]", "expected a number"}, BadCase{"[]", "expected a number"},
                      BadCase{"{}", "empty object"}, BadCase{R"({"approx": 1})", "needs both"},
                      BadCase{R"({"tol": 1})", "needs both"},
                      BadCase{R"({"approx": 1, "tol": -1})", "negative"},
                      BadCase{R"({"approx": "1", "tol": 1})", "\"approx\" must be a number"},
                      BadCase{R"({"min": 3, "max": 1})", "greater"},
                      BadCase{R"({"min": 1, "approx": 1, "tol": 1})", "not both"},
                      BadCase{R"({"between": [1, 2]})", "unknown key \"between\""}));

TEST(ValueSpecDescribe, SaysWhatWasExpected) {
    const auto described = [](const char* text) {
        ValueSpec spec;
        std::string error;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns a
        // string.
        EXPECT_TRUE(ValueSpec::parse(Json::parse(text), spec, error));
        return spec.describe();
    };
    EXPECT_EQ(described("3"), "3");
    EXPECT_EQ(described("\"Ada\""), "\"Ada\"");
    EXPECT_EQ(described(R"({"approx": 2.5, "tol": 0.1})"), "within 0.1 of 2.5");
    // The square brackets agree with the matching rules, where both bounds are inclusive; a single
    // bound gets wording of its own.
    EXPECT_EQ(described(R"({"min": 1, "max": 2})"), "in [1, 2]");
    EXPECT_EQ(described(R"({"min": 1})"), "at least 1");
}

}  // namespace
}  // namespace sky

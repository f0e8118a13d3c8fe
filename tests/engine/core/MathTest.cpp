// Angle conventions and the smoothing helpers: every flight behaviour steers through these.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Core.h"

namespace sky {
namespace {

::testing::AssertionResult near(const Vec3& got, const Vec3& want, float tol = 1e-4f) {
    if (glm::length(got - want) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << "), want ("
                                         << want.x << ", " << want.y << ", " << want.z << ")";
}

/// Same rotation: compares where the three axes go, so q and −q are equal.
::testing::AssertionResult sameRotation(const Quat& got, const Quat& want, float tol = 1e-4f) {
    for (const Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
        auto r = near(got * axis, want * axis, tol);
        if (!r) return r << " for axis (" << axis.x << ", " << axis.y << ", " << axis.z << ")";
    }
    return ::testing::AssertionSuccess();
}

// Each single-axis angle moves the nose or the wing the way a pilot expects.
struct AxisCase {
    const char* what;
    Vec3 euler;
    Vec3 forward;  // where +z ends up
    Vec3 right;    // where +x ends up
};

TEST(AngleConvention, SingleAxisAnglesMoveNoseAndWing) {
    const float s = std::sin(glm::radians(30.0f)), c = std::cos(glm::radians(30.0f));
    const AxisCase cases[] = {
        {"+x lowers the nose", {30, 0, 0}, {0, -s, c}, {1, 0, 0}},
        {"-x raises the nose", {-30, 0, 0}, {0, s, c}, {1, 0, 0}},
        {"+y turns the nose right", {0, 30, 0}, {s, 0, c}, {c, 0, -s}},
        {"+z raises the right wing", {0, 0, 30}, {0, 0, 1}, {c, s, 0}},
        {"+x 90 points the nose down", {90, 0, 0}, {0, -1, 0}, {1, 0, 0}},
        {"+y 90 points the nose along +x", {0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const Quat q = quatFromEuler(k.euler);
        EXPECT_TRUE(near(forwardOf(q), k.forward));
        EXPECT_TRUE(near(rightOf(q), k.right));
        EXPECT_TRUE(near(upOf(q), glm::cross(k.forward, k.right)));
    }
}

TEST(AngleConvention, AppliesRollThenPitchThenHeading) {
    const Vec3 triples[] = {{30, 45, 60}, {-20, 170, 80}, {75, -100, -35}, {10, 370, 200}};
    for (const Vec3& e : triples) {
        SCOPED_TRACE(::testing::Message() << "euler " << e.x << " " << e.y << " " << e.z);
        const Quat roll = quatFromEuler({0, 0, e.z});
        const Quat pitch = quatFromEuler({e.x, 0, 0});
        const Quat heading = quatFromEuler({0, e.y, 0});
        const Quat q = quatFromEuler(e);
        EXPECT_TRUE(sameRotation(q, heading * pitch * roll));
        // Guards the comparison above: another order gives another rotation for these angles.
        EXPECT_FALSE(sameRotation(q, roll * pitch * heading, 1e-2f));
    }
    // Worked by hand: bank 90 (right wing up), then turn right 90. Heading last keeps the wing up
    // and swings the nose to +x; with roll last the nose would stay level but the wing would point at -z.
    const Quat q = quatFromEuler({0, 90, 90});
    EXPECT_TRUE(near(forwardOf(q), {1, 0, 0}));
    EXPECT_TRUE(near(rightOf(q), {0, 1, 0}));
}

// Reading angles back: an equivalent triple, each angle in [0, 360).
struct EulerCase {
    Vec3 in;
    Vec3 want;  // exact triple expected; NaN x: only the rotation is compared
};

constexpr float kAny = std::numeric_limits<float>::quiet_NaN();

const EulerCase kEulerCases[] = {
    {{10, 20, 30}, {10, 20, 30}},
    {{0, 0, 0}, {0, 0, 0}},
    {{-10, -20, -30}, {350, 340, 330}},
    {{360, 360, 360}, {0, 0, 0}},
    {{370, 725, -370}, {10, 5, 350}},
    {{-45, 181, 359.5f}, {315, 181, 359.5f}},
    {{120, 0, 0}, {60, 180, 180}},  // past vertical: same attitude reached the other way round
    {{-120, 30, 10}, {300, 210, 190}},
    {{89, 30, 20}, {89, 30, 20}},
    {{89.5f, 30, 20}, {89.5f, 30, 20}},
    {{89.9f, 30, 20}, {89.9f, 30, 20}},
    {{-89.5f, 30, 20}, {270.5f, 30, 20}},
    {{90, 30, 20}, {kAny, 0, 0}},  // straight down: roll reads 0, the rest goes into heading
    {{-90, 30, 20}, {kAny, 0, 0}},
    {{90, 0, 0}, {90, 0, 0}},
    {{-90, 0, 0}, {270, 0, 0}},
};

TEST(EulerFromQuat, GivesAnEquivalentTripleInRange) {
    for (const auto& k : kEulerCases) {
        SCOPED_TRACE(::testing::Message() << "euler " << k.in.x << " " << k.in.y << " " << k.in.z);
        const Quat q = quatFromEuler(k.in);
        const Vec3 back = eulerFromQuat(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        EXPECT_TRUE(sameRotation(quatFromEuler(back), q, 1e-3f));
        if (std::isnan(k.want.x)) {
            EXPECT_NEAR(back.z, 0.0f, 1e-3f);
        } else {
            EXPECT_TRUE(near(back, k.want, 2e-2f));
        }
    }
}

TEST(EulerFromQuat, NeverReadsExactly360) {
    // Tiny negative angles round to 360 in float; the reading must wrap them to 0.
    for (float tiny : {-1e-5f, -1e-7f, 359.99999f}) {
        const Vec3 back = eulerFromQuat(quatFromEuler({tiny, tiny, tiny}));
        for (int i = 0; i < 3; ++i) EXPECT_LT(back[i], 360.0f) << tiny;
    }
}

TEST(TransformEuler, LocalAnglesReadBackInRangeAndKeepTheAttitude) {
    GameObject* go = GameObject::create("Plane");
    Transform& t = go->transform();
    for (const auto& k : kEulerCases) {
        SCOPED_TRACE(::testing::Message() << "euler " << k.in.x << " " << k.in.y << " " << k.in.z);
        t.setLocalEulerAngles(k.in);
        const Vec3 read = t.localEulerAngles();
        if (!std::isnan(k.want.x)) {
            EXPECT_TRUE(near(read, k.want, 2e-2f));
        }
        // Writing back what was read must not move the aircraft.
        const Vec3 forward = t.forward(), up = t.up();
        t.setLocalEulerAngles(read);
        EXPECT_TRUE(near(t.forward(), forward, 1e-3f));
        EXPECT_TRUE(near(t.up(), up, 1e-3f));
    }
    Runtime::startApplication();
}

TEST(TransformEuler, WorldAnglesAddTheParentsHeading) {
    GameObject* parent = GameObject::create("Carrier");
    GameObject* child = GameObject::create("Plane");
    child->transform().setParent(&parent->transform(), false);
    parent->transform().setLocalEulerAngles({0, 90, 0});
    child->transform().setLocalEulerAngles({10, 20, 0});
    EXPECT_TRUE(near(child->transform().eulerAngles(), {10, 110, 0}, 1e-2f));
    child->transform().setEulerAngles({0, 0, 0});
    EXPECT_TRUE(near(child->transform().localEulerAngles(), {0, 270, 0}, 1e-2f));
    Runtime::startApplication();
}

struct ScalarCase {
    float a, b, t, want;
};

TEST(Lerp, ClampsTheFraction) {
    const ScalarCase cases[] = {
        {0, 10, 0.5f, 5},     {0, 10, 0, 0},        {0, 10, 1, 10},  {0, 10, -1, 0},     {0, 10, 2, 10},
        {10, 0, 0.25f, 7.5f}, {-5, 5, 0.75f, 2.5f}, {3, 3, 0.7f, 3}, {-2, -4, 0.5f, -3},
    };
    for (const auto& k : cases)
        EXPECT_FLOAT_EQ(lerp(k.a, k.b, k.t), k.want) << k.a << " " << k.b << " " << k.t;
}

TEST(Wrap180, BringsAnglesIntoMinus180To180) {
    const struct {
        float in, want;
    } cases[] = {
        {-540, 180}, {-360, 0}, {-180, 180}, {-181, 179},    {-1, -1},
        {0, 0},      {1, 1},    {179, 179},  {180, 180},     {181, -179},
        {359, -1},   {360, 0},  {540, 180},  {720.5f, 0.5f}, {900, 180},
        {-719, 1},   {90, 90},  {270, -90},  {-1e-6f, 0},    {1e6f, 280 - 360},
    };
    for (const auto& k : cases) EXPECT_NEAR(wrap180(k.in), k.want, 1e-3f) << "wrap180(" << k.in << ")";
}

struct AngleCase {
    float a, b, t, want;
    const char* why;
};

TEST(LerpAngle, TakesTheShortWayAndIsNotWrapped) {
    const AngleCase cases[] = {
        {350, 10, 0.5f, 360, "across 0/360 upwards, not back through 180"},
        {10, 350, 0.5f, 0, "across 0/360 downwards"},
        {10, 350, 1, -10, "the result is not brought back into [0, 360)"},
        {350, 10, 1, 370, "nor above 360"},
        {0, 90, 0.5f, 45, "plain"},
        {0, 90, -0.5f, 0, "fraction clamped below 0"},
        {0, 90, 1.5f, 90, "fraction clamped above 1"},
        {170, -170, 0.5f, 180, "across 180"},
        {0, 180, 0.5f, 90, "a half turn goes up: wrap180(180) is 180"},
        {0, -180, 0.5f, 90, "so does wrap180(-180)"},
        {720, 10, 1, 730, "start outside the range"},
        {-30, 30, 0.25f, -15, "negative start"},
    };
    for (const auto& k : cases)
        EXPECT_NEAR(lerpAngle(k.a, k.b, k.t), k.want, 1e-3f)
            << "lerpAngle(" << k.a << ", " << k.b << ", " << k.t << "): " << k.why;
}

}  // namespace
}  // namespace sky

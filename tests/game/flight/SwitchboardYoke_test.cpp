// The cockpit yoke: slide and roll settle in proportion to the steering vector, from the pose it had at
// start; axes too short to have a direction move nothing.
#include <glm/gtc/quaternion.hpp>

#include "tests/game/flight/PadTestSupport.h"

namespace sky::padtest {
namespace {

float degreesBetween(const Quat& a, const Quat& b) {
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

class SwitchboardYoke : public FlightSceneTest {
  protected:
    Yoke* yoke = nullptr;
    const Vec3 rest{0.2f, 1, 0.5f};
    const Vec3 restEuler{10, 0, 0};

    void SetUp() override {
        FlightSceneTest::SetUp();
        GameObject* column = GameObject::create("Yoke");
        column->transform().setParent(&GameObject::create("Cockpit")->transform(), false);
        column->transform().setLocalPosition(rest);
        column->transform().setLocalEulerAngles(restEuler);
        yoke = column->addComponent<Yoke>();
    }

    /// Holds the steering vector, as the pad would leave it, for 20 seconds.
    void steer(Vec2 input) {
        for (int i = 0; i < 20 * 60; ++i) {
            Aircraft_Handle::position = input;
            frames(1);
        }
    }
};

struct YokeCase {
    const char* name;
    Vec2 input;
    float slide;
    float roll;
};

const YokeCase kYokeCases[] = {
    {"full_right_and_nose_down", {1, 1}, 0.3f, -30},
    {"full_left_and_nose_up", {-1, -1}, -0.3f, 30},
    {"half_right", {0.5f, 0}, 0, -15},
    {"centred", {0, 0}, 0, 0},
};

class SwitchboardYokeSettles : public SwitchboardYoke, public ::testing::WithParamInterface<YokeCase> {};

TEST_P(SwitchboardYokeSettles, AlongTheUnitPitchAxisAndAboutItsOwnRollAxis) {
    const YokeCase& c = GetParam();
    steer(c.input);
    const Transform& t = yoke->transform();
    // The default pitch axis (0, 0.3, 0) counts as a direction only.
    EXPECT_NEAR(t.localPosition().x, rest.x, 1e-4);
    EXPECT_NEAR(t.localPosition().y, rest.y + c.slide, 1e-3);
    EXPECT_NEAR(t.localPosition().z, rest.z, 1e-4);
    EXPECT_NEAR(yoke->roll, c.roll, 1e-2);
    const Quat expected = quatFromEuler(restEuler) * glm::angleAxis(glm::radians(c.roll), Vec3(0, 0, 1));
    EXPECT_LT(degreesBetween(t.localRotation(), expected), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SwitchboardYokeSettles, ::testing::ValuesIn(kYokeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchboardYoke, FollowsTheInputAtTheRateOfTheFrameTime) {
    Aircraft_Handle::position = {1, 0};
    frames(1);  // start takes the rest pose; the first step moves by a sixtieth of the way
    EXPECT_NEAR(yoke->roll, -30.0f / 60, 1e-4);
    frames(1);
    EXPECT_NEAR(yoke->roll, -30.0f / 60 - (30 - 30.0f / 60) / 60, 1e-4);
}

TEST_F(SwitchboardYoke, AxesWithoutLengthMoveNothing) {
    yoke->PitchAxis = {0, 0, 0.000001f};
    yoke->RollAxis = {0, 0, 0};
    // Large enough that the roll passes half a turn.
    steer({30, 8});
    const Transform& t = yoke->transform();
    EXPECT_TRUE(isFinite(t.localRotation()));
    EXPECT_LT(degreesBetween(t.localRotation(), quatFromEuler(restEuler)), 0.01f);
    EXPECT_NEAR(glm::distance(t.localPosition(), rest), 0, 1e-6);
    EXPECT_LT(yoke->roll, -180);
}

}  // namespace
}  // namespace sky::padtest

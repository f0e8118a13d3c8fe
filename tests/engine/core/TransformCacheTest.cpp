// The world pose a transform keeps between reads must follow every change above it: a stale cache
// puts a collider, a camera or a mesh where the object was, not where it is.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace sky {
namespace {

// Three transforms in a line, root over mid over leaf, and other as a separate root to move things
// under.
struct Chain {
    Transform *root, *mid, *leaf, *other;
};

// The world pose worked out from the local values alone, walking the parents.
glm::mat4 walkedMatrix(const Transform& t) {
    // Read from right to left: a point is scaled, then turned, then moved. Another order would
    // give another pose as soon as the scale is uneven or the position is not zero.
    const glm::mat4 local = glm::translate(glm::mat4(1), t.localPosition()) *
                            glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1), t.localScale());
    // The parent's matrix goes on the left, so the local step is applied first. The recursion ends
    // at a transform without a parent.
    return t.parent() ? walkedMatrix(*t.parent()) * local : local;
}
// Multiplies rotations only, leaving scale out, because a matrix with uneven scale above a turned
// child no longer holds a pure rotation.
Quat walkedRotation(const Transform& t) {
    return t.parent() ? walkedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
// Multiplied component by component, ignoring the turns between levels; with scales of 1 on root
// and leaf, a mid scale of (2, 1, 3) reads as (2, 1, 3) on the leaf.
Vec3 walkedScale(const Transform& t) {
    return t.parent() ? walkedScale(*t.parent()) * t.localScale() : t.localScale();
}

::testing::AssertionResult matchesWalk(const Transform& t) {
    // Each accessor is compared separately with the walk, so a failure names the reading that went
    // wrong. The object's name is added to tell the levels apart.
    const glm::mat4 want = walkedMatrix(t), got = t.localToWorldMatrix();
    for (int c = 0; c < 4; ++c)
        if (glm::length(want[c] - got[c]) > 1e-3f)
            return ::testing::AssertionFailure() << t.gameObject().name() << " matrix column " << c;
    // The fourth column of the matrix is the world position.
    if (glm::length(t.position() - Vec3(want[3])) > 1e-3f)
        return ::testing::AssertionFailure() << t.gameObject().name() << " position";
    const Quat q = walkedRotation(t);
    // q and −q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle between the two, so 1e-5 allows about half a degree.
    if (std::abs(glm::dot(q, t.rotation())) < 1 - 1e-5f)
        return ::testing::AssertionFailure() << t.gameObject().name() << " rotation";
    if (glm::length(t.lossyScale() - walkedScale(t)) > 1e-4f)
        return ::testing::AssertionFailure() << t.gameObject().name() << " scale";
    // Three different components, so swapped axes cannot cancel out; the w of 1 below brings the
    // translation in.
    const Vec3 local{0.5f, -2, 3};
    if (glm::length(t.transformPoint(local) - Vec3(want * glm::vec4(local, 1))) > 1e-3f)
        return ::testing::AssertionFailure() << t.gameObject().name() << " transformPoint";
    return ::testing::AssertionSuccess();
}

// One edit to the chain, with a label that serves both as failure text and as the test's name.
struct Change {
    const char* what;
    std::function<void(Chain&)> apply;
};

class TransformCache : public ::testing::TestWithParam<Change> {
  protected:
    // TearDown runs even when an ASSERT has ended the body early.
    void TearDown() override { Runtime::startApplication(); }
};

TEST_P(TransformCache, EveryChangeAboveReachesTheWorldPose) {
    Runtime::startApplication();
    // The object names reappear in the failure messages of matchesWalk.
    Chain c{&GameObject::create("Root")->transform(), &GameObject::create("Mid")->transform(),
            &GameObject::create("Leaf")->transform(), &GameObject::create("Other")->transform()};
    c.mid->setParent(c.root, false);
    c.leaf->setParent(c.mid, false);
    c.root->setLocalPosition({10, 0, -4});
    c.root->setLocalEulerAngles({0, 30, 0});
    c.mid->setLocalPosition({0, 2, 5});
    // Uneven on purpose of the numbers below: the leaf's local (1, 1, 1) becomes (2, 1, 3) in
    // mid's axes. Mid itself stands at about (12.5, 2, 0.33) in the world, from (0, 2, 5) turned
    // by 30 degrees and added to (10, 0, -4).
    c.mid->setLocalScale({2, 1, 3});
    c.leaf->setLocalPosition({1, 1, 1});
    c.leaf->setLocalEulerAngles({15, 0, 40});
    c.other->setLocalPosition({-7, 3, 0});
    c.other->setLocalEulerAngles({0, -60, 10});
    // Read everything first, so each change meets a kept pose rather than a fresh one.
    for (Transform* t : {c.root, c.mid, c.leaf, c.other}) ASSERT_TRUE(matchesWalk(*t));
    // What a reader would have kept from before the change: the pose and the stamp that came with
    // it.
    struct Seen {
        glm::mat4 matrix;
        std::uint64_t stamp;
    };
    std::vector<Seen> seen;
    // The order here must match the order array below, since the two are paired by index.
    for (Transform* t : {c.root, c.mid, c.leaf, c.other})
        seen.push_back({t->localToWorldMatrix(), t->poseStamp()});
    GetParam().apply(c);
    // The leaf is read first, while nothing above it has been read since the change. Starting at
    // the root could refresh the parents and hide a leaf that fails to notice by itself.
    for (Transform* t : {c.leaf, c.mid, c.root, c.other}) EXPECT_TRUE(matchesWalk(*t)) << GetParam().what;
    // A reader that kept the stamp with the pose must see the stamp change whenever the pose did.
    const Transform* order[] = {c.root, c.mid, c.leaf, c.other};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Only one direction is required: a changed pose needs a new stamp. A transform whose
        // matrix is exactly as before, as other is in many cases, is skipped whatever its stamp
        // does.
        if (order[i]->localToWorldMatrix() == seen[i].matrix) continue;
        EXPECT_NE(order[i]->poseStamp(), seen[i].stamp)
            << GetParam().what << ": " << order[i]->gameObject().name();
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, TransformCache,
                         ::testing::Values(Change{"root local position",
                                                  [](Chain& c) {
                                                      // The change is two levels above the leaf. Mid
                                                      // should end up at about (2.5, 52, 4.33).
                                                      c.root->setLocalPosition({0, 50, 0});
                                                  }},
                                           Change{"root local rotation",
                                                  [](Chain& c) {
                                                      c.root->setLocalRotation(quatFromEuler({0, 0, 90}));
                                                  }},
                                           Change{"root local angles",
                                                  [](Chain& c) {
                                                      c.root->setLocalEulerAngles({20, 0, 0});
                                                  }},
                                           Change{"mid local scale",
                                                  [](Chain& c) {
                                                      // Mid's own position stays put, but the leaf's
                                                      // offset in mid's axes goes from (2, 1, 3) to (1, 5,
                                                      // 1).
                                                      c.mid->setLocalScale({1, 5, 1});
                                                  }},
                                           Change{"mid world position",
                                                  [](Chain& c) {
                                                      // A world position has to be turned into a local one
                                                      // through the root's pose. The walk checks the
                                                      // result against the stored local values, not
                                                      // against the requested point.
                                                      c.mid->setPosition({3, 3, 3});
                                                  }},
                                           Change{"mid world rotation",
                                                  [](Chain& c) {
                                                      c.mid->setRotation(quatFromEuler({0, 45, 0}));
                                                  }},
                                           Change{"mid world angles",
                                                  [](Chain& c) {
                                                      c.mid->setEulerAngles({0, 0, 10});
                                                  }},
                                           Change{"root translated",
                                                  [](Chain& c) {
                                                      c.root->translate({0, 0, 8});
                                                  }},
                                           Change{"root translated in world axes",
                                                  [](Chain& c) {
                                                      c.root->translate({1, 0, 0}, Space::World);
                                                  }},
                                           Change{"root turned about itself",
                                                  [](Chain& c) {
                                                      c.root->rotate({0, 90, 0});
                                                  }},
                                           Change{"mid turned about the world",
                                                  [](Chain& c) {
                                                      c.mid->rotate({10, 0, 0}, Space::World);
                                                  }},
                                           Change{"root turned about a point",
                                                  [](Chain& c) {
                                                      // The root stands away from the axis at (10, 0, -4),
                                                      // so its position changes along with its rotation.
                                                      c.root->rotateAround({0, 0, 0}, {0, 1, 0}, 35);
                                                  }},
                                           Change{"mid looking at a point",
                                                  [](Chain& c) {
                                                      c.mid->lookAt({100, 20, 0});
                                                  }},
                                           Change{"leaf moved under the other root, keeping its pose",
                                                  [](Chain& c) { c.leaf->setParent(c.other, true); }},
                                           Change{"leaf moved under the other root, keeping its local values",
                                                  [](Chain& c) { c.leaf->setParent(c.other, false); }},
                                           Change{"mid taken off its parent",
                                                  [](Chain& c) { c.mid->setParent(nullptr, false); }},
                                           Change{"root put under the other, then the other moved",
                                                  [](Chain& c) {
                                                      // The leaf now hangs three levels below other.
                                                      // Reading it here makes it keep a pose from the new
                                                      // chain, so the next move of other must travel the
                                                      // whole way down to it.
                                                      c.root->setParent(c.other, false);
                                                      (void)c.leaf->position();
                                                      c.other->setLocalPosition({0, -9, 9});
                                                  }},
                                           Change{"only the middle read between two changes of the root",
                                                  [](Chain& c) {
                                                      // After the read of mid, mid has caught up with the
                                                      // first change while the leaf has not. The second
                                                      // change must reach both, although they start from
                                                      // different states.
                                                      c.root->setLocalPosition({1, 2, 3});
                                                      (void)c.mid->position();
                                                      c.root->setLocalScale({0.5f, 0.5f, 0.5f});
                                                  }}),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so spaces and commas are replaced; labels must still differ
                             // afterwards.
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace sky

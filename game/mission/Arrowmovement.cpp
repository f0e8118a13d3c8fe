/*
 * Puts the arrows on the start point, then waits for the delayed Arrowss call to set check, which
 * lets update slide the second arrow one unit per frame.
 */
#include "game/mission/Arrowmovement.h"

#include <glm/geometric.hpp>

namespace sky {

namespace {
// Compared with a squared distance, so it stands for a gap below 0.00001 units and needs no square
// root.
constexpr float kSameSpot = 1e-10f;
}  // namespace

void Arrowmovement::registerType() {
    TypeRegistry::add<Arrowmovement>("Arrowmovement")
        .field("Arrows", &Arrowmovement::Arrows)
        .field("trnsfrm", &Arrowmovement::trnsfrm)
        .field("trnsfrmend", &Arrowmovement::trnsfrmend)
        .field("a", &Arrowmovement::a)
        .field("check", &Arrowmovement::check)
        .method("Arrowss", &Arrowmovement::Arrowss);
}

void Arrowmovement::start() {
    const Transform* from = trnsfrm.get();
    for (const Ref<GameObject>& arrow : Arrows) {
        if (GameObject* o = arrow.get(); o && from) o->transform().setPosition(from->position());
        invoke("Arrowss", kSlideDelay);
    }
}

void Arrowmovement::Arrowss() {
    check = true;
}

void Arrowmovement::update() {
    // Item 1 is the one that moves, so a list of fewer than two arrows does nothing.
    if (!check || Arrows.size() < 2) return;
    GameObject* arrow = Arrows[1].get();
    const Transform* from = trnsfrm.get();
    const Transform* to = trnsfrmend.get();
    if (!arrow || !from || !to) return;
    const Vec3 gap = arrow->transform().position() - to->position();
    // With a start at x = 0 and an end at x = 5 on an unrotated arrow, five frames bring it onto
    // the end point, and the sixth finds the match here.
    if (glm::dot(gap, gap) < kSameSpot) {
        arrow->transform().setPosition(from->position());
        check = false;
    }
    arrow->transform().translate({1, 0, 0});
    ++a;
}

}  // namespace sky

#include "game/mission/FlightRecorder.h"

#include <algorithm>

#include "game/flight/HeliController.h"
#include "game/mission/GameManager_AP.h"

namespace sky {

namespace {
constexpr int kFewestSamples = 16;
}

void FlightRecorder::registerType() {
    TypeRegistry::add<FlightRecorder>("FlightRecorder")
        .field("route", &FlightRecorder::route)
        .field("aircraft", &FlightRecorder::aircraft)
        .field("samplePeriod", &FlightRecorder::samplePeriod)
        .field("maxSamples", &FlightRecorder::maxSamples);
}

void FlightRecorder::start() {
    maxSamples = std::max(maxSamples, kFewestSamples);
    // All the memory the flight will take, so the frames that record allocate nothing.
    track_.reserve(std::size_t(maxSamples));
    period_ = std::max(samplePeriod, 0.01f);
    sinceSample_ = period_;  // the first frame of flight is the first sample
}

void FlightRecorder::update() {
    if (outcome_ != Outcome::Flying) return;
    if (!routeCaptured_) captureRoute();
    noteTakenItems();
    const Transform* flown = aircraft.get();
    if (!flown)
        if (const HeliController* chosen = HeliController::instance.get()) flown = &chosen->transform();
    if (!flown) return;
    const Vec3 position = flown->position();
    if (GameManager_AP::isComplete || GameManager_AP::isFailed) {
        sample(position);  // where it ended
        outcome_ = GameManager_AP::isComplete ? Outcome::Complete : Outcome::Failed;
        return;
    }
    sinceSample_ += Time::deltaTime();
    if (sinceSample_ < period_) return;
    sinceSample_ = 0;
    sample(position);
}

void FlightRecorder::captureRoute() {
    const Follow_Checkpoints* chain = route ? route.get() : Follow_Checkpoints::Chk_instance.get();
    if (!chain) return;
    routeCaptured_ = true;
    marks_.reserve(chain->checkpoints.size());
    for (const Ref<GameObject>& item : chain->checkpoints) {
        if (!item) continue;
        const Vec3 p = item->transform().position();
        marks_.push_back({{p.x, p.z}, item, false});
    }
}

void FlightRecorder::noteTakenItems() {
    // A collected item is removed from the scene; one that is still there at the end was missed.
    for (RouteMark& mark : marks_)
        if (!mark.taken && !mark.item) mark.taken = true;
}

void FlightRecorder::sample(const Vec3& position) {
    if (track_.size() >= std::size_t(maxSamples)) halve();
    track_.push_back({position.x, position.z});
}

void FlightRecorder::halve() {
    // Keeps the first sample and every second one after it; the newest is always appended next.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < track_.size(); i += 2) track_[kept++] = track_[i];
    track_.resize(kept);
    period_ *= 2;
}

}  // namespace sky

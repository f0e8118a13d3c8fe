/*
 * Walks the scene's objects once and sorts what it meets into one PilotSurvey: the first object
 * for each single role, and full lists of prompts and triggers. The bindings of an object's
 * components are first gathered into flags, and only then is the object entered in the results.
 * Prompts are parked per method during the walk and joined at the end, because their order goes by
 * method first and by scene second.
 */
#include "app/PilotSurvey.h"

#include <array>
#include <iterator>
#include <string_view>

#include "app/PilotPrompts.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/mission/ButtonTrigger.h"
#include "game/mission/SingleCalled.h"

namespace sky {
namespace {

constexpr std::size_t kPromptMethods = std::size(PilotPrompts::kMethods);

bool names(const std::vector<Binding>& bindings, std::string_view method) {
    for (const Binding& b : bindings)
        if (b.method == method) return true;
    return false;
}

}  // namespace

PilotSurvey PilotSurvey::of(const char* holdMethod, const char* boostMethod) {
    PilotSurvey survey;
    std::array<std::vector<GameObject*>, kPromptMethods> bound;
    std::vector<GameObject*> tagged;
    std::vector<SingleCalled*> modes;
    for (const auto& entry : Runtime::objects()) {
        GameObject& object = *entry;
        if (!survey.mode) {
            object.getComponents(modes);
            if (!modes.empty()) survey.mode = &object;
        }
        // The same list is passed for every object, so the result relies on getComponents adding
        // to it.
        object.getComponents(survey.triggers);
        // Kept per object, so two buttons bound to one method enter their object once under it,
        // while an object bound to two methods is listed under both.
        std::array<bool, kPromptMethods> boundHere{};
        bool holds = false, boosts = false;
        for (const auto& c : object.components()) {
            Component* component = c.get();
            if (object.destroyRequested() || component->destroyRequested()) continue;
            if (const Button* button = GameObject::as<Button>(*component)) {
                boosts = boosts || names(button->onClick, boostMethod);
                for (std::size_t i = 0; i < kPromptMethods; ++i)
                    boundHere[i] = boundHere[i] || names(button->onClick, PilotPrompts::kMethods[i]);
            } else if (const EventTrigger* trigger = GameObject::as<EventTrigger>(*component)) {
                holds = holds || names(trigger->pointerDown, holdMethod);
            }
        }
        if (holds && !survey.hold) survey.hold = &object;
        if (boosts && !survey.boost) survey.boost = &object;
        for (std::size_t i = 0; i < kPromptMethods; ++i)
            if (boundHere[i]) bound[i].push_back(&object);
        if (object.tag() == PilotPrompts::kTag) tagged.push_back(&object);
    }
    for (const auto& list : bound) survey.prompts.insert(survey.prompts.end(), list.begin(), list.end());
    survey.prompts.insert(survey.prompts.end(), tagged.begin(), tagged.end());
    return survey;
}

}  // namespace sky

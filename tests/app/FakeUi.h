/*
 * Answers questions about widgets from tables that a test fills in, or with fixed values.
 * Questions about an object are looked up by its path and logged in asked; questions about a
 * method are not logged. boundButton() and pointerDownWidget() share byPath(), which turns the
 * stored path into an object. A key missing from a table gives a failed result with a reason,
 * never a default value.
 */
#pragma once
// A UI driver with fixed answers that remembers what it was asked, standing in for the UI module.
#include <map>
#include <string>
#include <vector>

#include "app/UiDriver.h"
#include "engine/core/GameObject.h"

namespace sky {

class FakeUi : public UiDriver {
  public:
    std::map<std::string, glm::vec2> centres;         // by object path; others are "not shown"
    std::map<std::string, std::string> boundButtons;  // method -> object path
    std::map<std::string, std::string> pointerDowns;  // method -> object path
    std::map<std::string, std::string> texts;         // by object path
    UiSliderDrag drag{{100, 50}, {300, 50}};
    std::vector<std::string> asked;
    // Null after a call without an argument. The argument belongs to the caller, so read its value
    // from lastArgCopy once the call is over.
    const Arg* lastArg = nullptr;
    Arg lastArgCopy;

    UiResult<Vec2> centreOf(const GameObject& widget) override {
        asked.push_back("centre " + widget.path());
        auto it = centres.find(widget.path());
        if (it == centres.end()) return UiResult<Vec2>::fail(widget.path() + " is not shown");
        return UiResult<Vec2>::of(it->second);
    }
    UiResult<const GameObject*> boundButton(std::string_view method, const Arg* arg) override {
        lastArg = arg;
        // A null argument leaves the previous copy in place, so look at lastArg before relying on
        // the copy.
        if (arg) lastArgCopy = *arg;
        return byPath(boundButtons, method);
    }
    UiResult<const GameObject*> pointerDownWidget(std::string_view method) override {
        return byPath(pointerDowns, method);
    }
    UiResult<UiSliderDrag> sliderDrag(const GameObject& slider, float value) override {
        // std::to_string writes six decimals, so a value of 0.5 is logged as "0.500000".
        asked.push_back("drag " + slider.path() + " " + std::to_string(value));
        return UiResult<UiSliderDrag>::of(drag);
    }
    UiResult<std::string> text(const GameObject& object) override {
        asked.push_back("text " + object.path());
        auto it = texts.find(object.path());
        if (it == texts.end()) return UiResult<std::string>::fail(object.path() + " has no Text");
        return UiResult<std::string>::of(it->second);
    }
    UiResult<bool> interactable(const GameObject& widget) override {
        asked.push_back("interactable " + widget.path());
        return UiResult<bool>::of(true);
    }
    UiResult<bool> interactableBound(std::string_view method) override {
        // "go" is the one method known here and in shownBound(), with opposite answers.
        return method == "go" ? UiResult<bool>::of(false)
                              : UiResult<bool>::fail("no widget bound to " + std::string(method));
    }
    UiResult<bool> shownBound(std::string_view method) override {
        return method == "go" ? UiResult<bool>::of(true)
                              : UiResult<bool>::fail("no widget bound to " + std::string(method));
    }

  private:
    UiResult<const GameObject*> byPath(const std::map<std::string, std::string>& table,
                                       std::string_view method) {
        auto it = table.find(std::string(method));
        if (it == table.end())
            return UiResult<const GameObject*>::fail("no shown widget bound to " + std::string(method));
        // Resolved when asked, not when the table is filled, so a test can fill the table before
        // it loads the scene.
        return UiResult<const GameObject*>::of(GameObject::find(it->second));
    }
};

}  // namespace sky

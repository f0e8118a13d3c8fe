/*
 * Provides the setup, the recording components and the builders that the UI tests share. SetUp
 * starts a fresh application and puts a scripted touch device, the input service and the UI event
 * system into the frame; a gesture helper changes the device and then runs a frame, in which the
 * input is handled. UiCallProbe writes down the calls that bindings make and UiGestureProbe the
 * pointer events its object gets, so a test compares what was recorded. The builders place widgets
 * by plain rects, and the JSON helpers set fields and describe calls the way a scene file does.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Ui.h"

namespace sky {

/// What bindings call: records each call as text ("hit", "take 3", "value 0.5", "flag true", "say up").
class UiCallProbe : public Behaviour {
  public:
    // Bindings find methods by these strings, so they must match the method names that the tests
    // pass to call().
    static void registerType() {
        TypeRegistry::add<UiCallProbe>("UiCallProbe")
            .method("hit", &UiCallProbe::hit)
            .method("take", &UiCallProbe::take)
            .method("value", &UiCallProbe::value)
            .method("flag", &UiCallProbe::flag)
            .method("say", &UiCallProbe::say)
            .method("fail", &UiCallProbe::fail);
    }
    void hit() { calls.push_back("hit"); }
    void take(int n) { calls.push_back("take " + std::to_string(n)); }
    void value(float v) { calls.push_back("value " + fmtFloat(v)); }
    void flag(bool b) { calls.push_back(b ? "flag true" : "flag false"); }
    void say(std::string s) { calls.push_back("say " + s); }
    // Records nothing; it throws so that a test can see what becomes of an exception from a bound
    // method.
    void fail() { throw std::runtime_error("probe failed on purpose"); }

    // Grows until the test clears it, so repeated calls show up as repeated entries.
    std::vector<std::string> calls;

  private:
    // %g drops trailing zeros, so 0.5 is recorded as "0.5" and 1 as "1", where std::to_string
    // would give "0.500000" and "1.000000".
    static std::string fmtFloat(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", double(v));
        return buf;
    }
};

/// Receives every pointer event of its object and keeps them in order.
class UiGestureProbe : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
  public:
    static void registerType() { TypeRegistry::add<UiGestureProbe>("UiGestureProbe"); }

    // Holds its own copy of the data, so an entry still shows the state at the time of its event
    // after later ones have arrived.
    struct Event {
        std::string kind;
        PointerEventData data;
    };
    std::vector<Event> events;

    void onPointerDown(const PointerEventData& e) override { events.push_back({"down", e}); }
    void onPointerUp(const PointerEventData& e) override { events.push_back({"up", e}); }
    void onPointerClick(const PointerEventData& e) override { events.push_back({"click", e}); }
    void onPointerEnter(const PointerEventData& e) override { events.push_back({"enter", e}); }
    void onPointerExit(const PointerEventData& e) override { events.push_back({"exit", e}); }
    void onBeginDrag(const PointerEventData& e) override { events.push_back({"beginDrag", e}); }
    void onDrag(const PointerEventData& e) override { events.push_back({"drag", e}); }
    void onEndDrag(const PointerEventData& e) override { events.push_back({"endDrag", e}); }

    /// The kinds in order, space-separated.
    std::string kinds(bool withHover = false) const {
        std::string out;
        for (const Event& e : events) {
            // Hover events are left out unless asked for: enter, down, up, click and exit give
            // "down up click". A test of presses or drags then does not depend on when the pointer
            // came or went.
            if (!withHover && (e.kind == "enter" || e.kind == "exit")) continue;
            out += (out.empty() ? "" : " ") + e.kind;
        }
        return out;
    }
};

// A fresh application with the UI classes registered, touch input from a scripted device, the UI
// event system in the frame, and a 1280×720 screen. Frames are 1/60 s.
class UiTest : public ::testing::Test {
  protected:
    // The application is started first, and types and services are added to the fresh one. The
    // input source is in place before either service joins the frame.
    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        registerUiTypes();
        UiCallProbe::registerType();
        UiGestureProbe::registerType();
        UiScreen::setSize(1280, 720);
        Input::setSource(&device);
        Runtime::addService(&inputService);
        Runtime::addService(&UiEventSystem::instance());
    }
    // inputService is a member and dies with the fixture, so the runtime must let go of it here.
    // UiEventSystem is a single shared instance that outlives the test and is taken out as well,
    // so that the next SetUp does not add it twice.
    void TearDown() override {
        Runtime::removeService(&UiEventSystem::instance());
        Runtime::removeService(&inputService);
        Runtime::startApplication();
    }

    static void frame() { Runtime::frame(1.0f / 60.0f); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // Gestures, one frame per step.
    void press(Vec2 at, int finger = 0) {
        // The device changes before the frame runs, so that this frame already sees the touch.
        device.press(finger, at);
        frame();
    }
    void moveTo(Vec2 at, int finger = 0) {
        device.move(finger, at);
        frame();
    }
    void release(int finger = 0) {
        device.release(finger);
        frame();
    }
    // Press and release fall into two separate frames, so a tap takes 2/60 s.
    void tap(Vec2 at, int finger = 0) {
        press(at, finger);
        release(finger);
    }

    /// A canvas whose units are pixels on the 1280×720 screen.
    static Canvas* makeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        GameObject* go = GameObject::create(name);
        go->addComponent<RectTransform>();
        auto* canvas = go->addComponent<Canvas>();
        // The reference equals the screen size that SetUp sets; a test that resizes the screen can
        // no longer take canvas units for pixels.
        canvas->referenceResolution = {1280, 720};
        canvas->sortOrder = sortOrder;
        return canvas;
    }
    /// An object at `rect` in its parent's units, measured from the parent's bottom-left corner.
    static GameObject* makeWidget(const std::string& name, Component& parent, UiRect rect) {
        GameObject* go = GameObject::create(name);
        go->transform().setParent(&parent.transform(), false);
        auto* rt = go->addComponent<RectTransform>();
        // With anchors and pivot all at the bottom-left, anchoredPosition is the corner and
        // sizeDelta the size: {100, 50, 400, 200} becomes position (100, 50) and size (400, 200).
        // A test that changes the anchors later has to set the other two again.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = rect.min();
        rt->sizeDelta = rect.size();
        return go;
    }
    static Image* makeImage(const std::string& name, Component& parent, UiRect rect) {
        return makeWidget(name, parent, rect)->addComponent<Image>();
    }
    template <class T>
    static T* makeOn(const std::string& name, Component& parent, UiRect rect) {
        // The image is added first, so a control such as a button finds a graphic on its own
        // object.
        Image* image = makeImage(name, parent, rect);
        return image->gameObject().addComponent<T>();
    }

    /// Any live object by name, shown or not.
    static GameObject* named(const std::string& name) {
        // Names need not be unique; the first match in the runtime's order is returned, so tests
        // that look objects up give them different names.
        for (const auto& o : Runtime::objects())
            if (o->name() == name) return o.get();
        return nullptr;
    }

    /// Sets a registered field from JSON as a scene file would, references resolved by object name.
    static std::string setField(Component& c, const std::string& field, const Json& value) {
        // Returns an empty string on success and the error text otherwise. Decoding comes first
        // and may leave references pending; these are then looked up by object name, and the first
        // error ends the work, with earlier references already assigned. An unknown name reaches
        // assign() as a null pointer.
        const FieldInfo* f = c.type()->findField(field);
        if (!f) return "no field " + field;
        DecodeContext ctx;
        ctx.where = c.type()->name() + "." + field;
        std::string err = f->decode(c, value, ctx);
        if (!err.empty()) return err;
        for (const auto& pending : ctx.pending) {
            err = pending.assign(named(pending.path), pending.componentType);
            if (!err.empty()) return err;
        }
        return {};
    }

    /// {"target": {"ref": target}, "component": "UiCallProbe", "method": method, "arg": arg}.
    static Json call(const std::string& target, const std::string& method, const Json& arg = nullptr) {
        Json j = {{"target", {{"ref", target}}}, {"component", "UiCallProbe"}, {"method", method}};
        // A null arg means that the key is left out, so a call with an explicit null argument
        // cannot be built here.
        if (!arg.is_null()) j["arg"] = arg;
        return j;
    }
    static Json setActive(const std::string& target, bool on) {
        return {{"target", {{"ref", target}}}, {"method", "SetActive"}, {"arg", on}};
    }

    // A new fixture object is made for each test, so no finger stays down from one test to the
    // next.
    ScriptedInput device;
    InputService inputService;
};

}  // namespace sky

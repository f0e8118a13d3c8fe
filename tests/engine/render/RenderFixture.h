#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Render.h"

namespace sky {

// A fresh application with the render classes registered; frames of 1/60 s.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        registerRenderTypes();
    }
    void TearDown() override { Runtime::startApplication(); }

    static void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Runtime::frame(dt);
    }
    static void seconds(float s, float dt = 1.0f / 60.0f) { frames(int(std::lround(s / dt)), dt); }

    template <class T>
    static T* make(const std::string& name, const Vec3& position = {0, 0, 0}, const Vec3& euler = {0, 0, 0}) {
        GameObject* go = GameObject::create(name);
        go->transform().setPosition(position);
        go->transform().setEulerAngles(euler);
        return go->addComponent<T>();
    }

    /// Sets a registered field of a component from JSON, as a scene file would; the error text.
    static std::string decodeField(Component& c, const std::string& field, const Json& value,
                                   const std::string& contentRoot = {}) {
        const FieldInfo* f = c.type()->findField(field);
        if (!f) return "no field " + field;
        DecodeContext ctx;
        ctx.contentRoot = contentRoot;
        return f->decode(c, value, ctx);
    }
};

}  // namespace sky

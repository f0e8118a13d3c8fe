/*
 * Calls methods by name on an object's behaviours, looking each name up in the behaviour's
 * TypeInfo. sendMessage handles one object and broadcastMessage repeats it down the tree, parent
 * before children; both return the number of calls made.
 */
#include "engine/core/Messages.h"

#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace sky {

int sendMessage(GameObject& target, std::string_view method, const Arg& arg) {
    int calls = 0;
    // A receiver may add components; index so the walk stays valid.
    for (std::size_t i = 0; i < target.components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(target.components()[i].get());
        if (!b || b->destroyRequested() || !b->type()) continue;
        const MethodInfo* m = b->type()->findMethod(method);
        if (!m) continue;
        // A method declared without an argument is called whatever was sent. A mismatch logs an
        // error and is not counted.
        if (m->arg != ArgKind::None && !argFits(arg.kind, m->arg)) {
            Log::error("CORE: message " + std::string(method) + " to " + target.path() + ": " +
                       b->type()->name() + " takes " + argKindName(m->arg) + ", given " +
                       argKindName(arg.kind));
            continue;
        }
        try {
            m->call(*b, arg);
        } catch (const std::exception& e) {
            Log::error("CORE: message " + std::string(method) + " to " + target.path() +
                       " threw: " + e.what());
        } catch (...) {
            Log::error("CORE: message " + std::string(method) + " to " + target.path() + " threw");
        }
        // Reached after a throw as well, so a receiver that threw still counts and later ones
        // still get the message.
        ++calls;
    }
    return calls;
}

int broadcastMessage(GameObject& target, std::string_view method, const Arg& arg) {
    int calls = sendMessage(target, method, arg);
    for (std::size_t i = 0; i < target.transform().childCount(); ++i) {
        GameObject& child = target.transform().child(i)->gameObject();
        // An inactive child cuts off its whole subtree. The starting target's own flag is not
        // checked.
        if (child.activeSelf() && !child.destroyRequested()) calls += broadcastMessage(child, method, arg);
    }
    return calls;
}

}  // namespace sky

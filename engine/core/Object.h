#pragma once
// Base of everything a handle can point at (game objects and components), and the handle itself.
//
// Every live Object owns a slot in one table; a slot's generation grows when its object dies, so a
// handle taken before the death reads as absent afterwards, even when the slot is reused.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace sky {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const ObjectId&) const = default;
};

class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId objectId() const { return id_; }
    /// Looks up a live object by id; nullptr once it has been destroyed.
    static Object* find(ObjectId id) {
        // Inline: every handle read goes through here.
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    /// Number of live objects (tests and benchmarks).
    static std::uint32_t liveCount();

  protected:
    Object();

  private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Slot 0 is never given out and never matches (it stays at generation 1 and ids of slot 0 carry
    // 0), so a zero id is always absent. Empty until the first object: constant-initialised, so
    // objects made during static initialisation find it ready.
    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> freeSlots_;
    static inline std::uint32_t live_ = 0;
    ObjectId id_;
};

/// Thrown by a handle dereferenced while absent; the hook guard at the frame's edge turns it into one
/// error line ("... threw: absent Ref<Slider> dereferenced") and the frame goes on.
class AbsentReference : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

/// Throws AbsentReference naming the class (`typeid(T)`) without its namespace.
[[noreturn]] void throwAbsentReference(const std::type_info& type);

/// A handle to an Object of type T: absent (`!ref`) once the object is destroyed. `->` and `*` on an
/// absent handle throw AbsentReference in every build; test with `if (ref)` or `get()` first.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->objectId() : ObjectId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return static_cast<T*>(Object::find(id_)); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) throwAbsentReference(typeid(T));
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

  private:
    ObjectId id_;
};

}  // namespace sky

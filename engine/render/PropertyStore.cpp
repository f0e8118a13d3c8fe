/*
 * Keeps values in a flat array searched linearly by id, with count_ marking how many leading
 * entries are live. Setters go through slot(), which finds or appends an entry; getters go through
 * find() and check the entry's kind. Entries past count_ are spare storage.
 */
#include "engine/render/PropertyStore.h"

namespace sky {

PropertyValue& PropertyStore::slot(PropertyId id) {
    for (std::size_t i = 0; i < count_; ++i)
        if (values_[i].id == id) return values_[i];
    if (count_ == values_.size()) values_.emplace_back();
    PropertyValue& v = values_[count_++];
    // A reused entry may still hold a value from before clear(), so it is reset.
    v = PropertyValue{};
    v.id = id;
    return v;
}

void PropertyStore::setColor(PropertyId id, const Color& c) {
    PropertyValue& v = slot(id);
    v.isColor = true;
    v.color = c;
}

void PropertyStore::setFloat(PropertyId id, float value) {
    PropertyValue& v = slot(id);
    v.isColor = false;
    v.value = value;
}

const PropertyValue* PropertyStore::find(PropertyId id) const {
    for (std::size_t i = 0; i < count_; ++i)
        if (values_[i].id == id) return &values_[i];
    return nullptr;
}

Color PropertyStore::getColor(PropertyId id) const {
    const PropertyValue* v = find(id);
    return v && v->isColor ? v->color : Color{0, 0, 0, 0};
}

float PropertyStore::getFloat(PropertyId id) const {
    const PropertyValue* v = find(id);
    return v && !v->isColor ? v->value : 0.0f;
}

void PropertyStore::copyFrom(const PropertyStore& other) {
    if (this == &other) return;
    // Only ever grows: copying 2 values into 5 slots leaves 3 spare.
    if (values_.size() < other.count_) values_.resize(other.count_);
    for (std::size_t i = 0; i < other.count_; ++i) values_[i] = other.values_[i];
    count_ = other.count_;
}

}  // namespace sky

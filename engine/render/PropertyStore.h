#pragma once
// Named colour and float values, the store behind a material and behind a renderer's override
// block. Values are kept in the order they were first set; storage is kept when the store is
// cleared, so a store refilled every frame allocates nothing.
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/PropertyNames.h"

namespace sky {

class PropertyStore {
  public:
    void setColor(std::string_view name, const Color& c) { setColor(PropertyNames::id(name), c); }
    void setFloat(std::string_view name, float v) { setFloat(PropertyNames::id(name), v); }
    void setColor(PropertyId id, const Color& c);
    void setFloat(PropertyId id, float v);

    /// The value set under that name, or zero when none (or one of the other kind) was set.
    Color getColor(std::string_view name) const { return getColor(PropertyNames::id(name)); }
    float getFloat(std::string_view name) const { return getFloat(PropertyNames::id(name)); }
    Color getColor(PropertyId id) const;
    float getFloat(PropertyId id) const;
    bool hasProperty(std::string_view name) const { return find(PropertyNames::id(name)) != nullptr; }

    const PropertyValue* find(PropertyId id) const;
    std::span<const PropertyValue> values() const { return {values_.data(), count_}; }
    bool isEmpty() const { return count_ == 0; }
    void clear() { count_ = 0; }

    /// Copies another store's values, reusing this store's storage.
    void copyFrom(const PropertyStore& other);

  private:
    PropertyValue& slot(PropertyId id);

    std::vector<PropertyValue> values_;  // the first count_ are in use
    std::size_t count_ = 0;
};

}  // namespace sky

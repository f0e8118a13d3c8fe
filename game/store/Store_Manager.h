#pragma once
// The classic store. This declaration carries its class-wide fields.
#include "engine/core/Core.h"

namespace sky {

class Store_Manager : public Behaviour {
public:
    /// Aircraft shown in the classic store, 0 to 6; not stored.
    static inline int plane_number = 0;
    static inline int healthBundle1_amount = 40000;
    static inline int healthBundle2_amount = 100000;
    static inline Ref<Store_Manager> instance;
};

}  // namespace sky

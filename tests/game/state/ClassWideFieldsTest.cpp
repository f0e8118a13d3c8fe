// Every class-wide field that behaviours share: reachable by its qualified name, starting with its
// program-start value, and back at that value after every application start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/GameTypes.h"
#include "game/ads/AdManager.h"
#include "game/audio/MyAudioSettings.h"
#include "game/audio/PlaySound.h"
#include "game/flight/Aircraft_Handle.h"
#include "game/flight/BlastExplosion.h"
#include "game/flight/FuelHandling.h"
#include "game/flight/HeliController.h"
#include "game/flight/collisionDetect.h"
#include "game/flight/plane_activator.h"
#include "game/flight/rayCast.h"
#include "game/menus/Loadings.h"
#include "game/menus/MainMenuManager_AP.h"
#include "game/menus/Menu_Manager.h"
#include "game/menus/sliderMgr.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/SharedStateTypes.h"
#include "game/store/Store_Manager.h"

namespace sky::test {
namespace {

/// Who registers the class's class-wide fields: the shared-state registrations, or the class's own
/// registerType (called from registerGameTypes()).
enum class Registrar { Here, Owner };

// One row of the table. Values are held as JSON so that flags, numbers, lists and references fit
// the same row type and can be compared with what the registry returns.
struct SharedField {
    std::string qualified;
    Json atStart;
    Json changed;                // for references: null, `pointAtLive` changes them
    std::function<Json()> read;  // the C++ variable itself, not through the registry
    // Empty for plain values; the restore test uses that to tell the two kinds of row apart.
    std::function<void()> pointAtLive;
    Registrar registrar;
};

/// A live behaviour of class C on an inactive object, so none of its hooks run.
template <class C>
C* liveUnawoken(const char* className) {
    GameObject* object = GameObject::create(std::string("Holder of ") + className);
    // Comes before the component is added, since adding it to an active object would already run
    // its hooks. The runtime keeps the object, so nothing here deletes it.
    object->setActive(false);
    return object->addComponent<C>();
}

// clang-format off
#define VALUE_FIELD(Class, name, start, other, who) \
    SharedField{#Class "." #name, Json(start), Json(other), [] { return encodeValue(Class::name); }, {}, who}
// The preprocessor builds the qualified name: HeliController and instance give
// "HeliController.instance". Both JSON values are null, as the change is made by the last lambda,
// which points the variable itself at a new behaviour.
#define REFERENCE_FIELD(Class, name, who) \
    SharedField{#Class "." #name, Json(nullptr), Json(nullptr), [] { return encodeValue(Class::name); }, \
                [] { Class::name = Ref<Class>(liveUnawoken<Class>(#Class)); }, who}
// clang-format on

const std::vector<SharedField>& sharedFields() {
    using R = Registrar;
    // Built on the first call and kept for the whole run; the lambdas read the variables when they
    // are called, not as the table is built. The healthBundle1_amount row, for example, expects
    // 40000 at start and is changed to 1. The second value of a row must differ from the first, or
    // the restore test could pass without anything being restored.
    static const std::vector<SharedField> table = {
        VALUE_FIELD(HeliController, islanded_Success, true, false, R::Owner),
        VALUE_FIELD(HeliController, isPlane_hitted, false, true, R::Owner),
        VALUE_FIELD(HeliController, isGravity, false, true, R::Owner),
        REFERENCE_FIELD(HeliController, instance, R::Owner),
        VALUE_FIELD(Aircraft_Handle, position, Json::array({0.0, 0.0}), Json::array({0.5, -1.0}), R::Owner),
        VALUE_FIELD(Aircraft_Handle, tilt, false, true, R::Owner),
        REFERENCE_FIELD(plane_activator, instance, R::Owner),
        VALUE_FIELD(plane_activator, is_missionTimeOver, false, true, R::Owner),
        VALUE_FIELD(rayCast, isWater, false, true, R::Owner),
        VALUE_FIELD(collisionDetect, isWaterDetected, false, true, R::Owner),
        VALUE_FIELD(collisionDetect, environment_collision, false, true, R::Owner),
        VALUE_FIELD(BlastExplosion, blast, false, true, R::Owner),
        // Class-wide fields the flight classes keep to themselves reset with the run too: a pad list
        // gathered in an earlier run would otherwise never be gathered again.
        VALUE_FIELD(Aircraft_Handle, enumeratedJoysticks, false, true, R::Owner),
        VALUE_FIELD(Aircraft_Handle, tapTimeDelta, 0.1f, 0.5f, R::Owner),
        VALUE_FIELD(Aircraft_Handle, wheelMove, false, true, R::Owner),
        VALUE_FIELD(rayCast, isLandDistance, false, true, R::Owner),
        VALUE_FIELD(FuelHandling, sprites, Json::array(), Json::array({"hud/fuel_1.png"}), R::Owner),
        VALUE_FIELD(FuelHandling, sp, 0, 3, R::Owner),

        VALUE_FIELD(GameManager_AP, isPause, false, true, R::Here),
        VALUE_FIELD(GameManager_AP, isComplete, false, true, R::Here),
        VALUE_FIELD(GameManager_AP, isFailed, false, true, R::Here),
        VALUE_FIELD(GameManager_AP, end_fuel_once, false, true, R::Here),
        VALUE_FIELD(GameManager_AP, isLevel_Continue, false, true, R::Here),
        VALUE_FIELD(GameManager_AP, IsHelipnl, false, true, R::Here),
        VALUE_FIELD(GameManager_AP, current_Level_unlocked, 1, 4, R::Here),
        VALUE_FIELD(GameManager_AP, sprite_obj_count, 0, 7, R::Here),
        REFERENCE_FIELD(GameManager_AP, instance, R::Here),

        VALUE_FIELD(MainMenuManager_AP, plane_number, 0, 3, R::Here),
        VALUE_FIELD(Store_Manager, plane_number, 0, 5, R::Here),
        VALUE_FIELD(Store_Manager, healthBundle1_amount, 40000, 1, R::Here),
        VALUE_FIELD(Store_Manager, healthBundle2_amount, 100000, 2, R::Here),
        REFERENCE_FIELD(Store_Manager, instance, R::Here),
        VALUE_FIELD(Menu_Manager, isPlay, false, true, R::Here),
        VALUE_FIELD(Loadings, Alert, false, true, R::Here),
        VALUE_FIELD(sliderMgr, levelIndex, 1, 6, R::Here),
        VALUE_FIELD(MyAudioSettings, background, 1, 0, R::Here),
        VALUE_FIELD(MyAudioSettings, soundEffects, 1, 2, R::Here),
        REFERENCE_FIELD(PlaySound, instance, R::Here),
        REFERENCE_FIELD(AdManager, instance, R::Here),
    };
    return table;
}

#undef VALUE_FIELD
#undef REFERENCE_FIELD

// Each test runs once per Registrar, so a failure shows which group of registrations it belongs
// to.
class ClassWideFieldsTest : public ::testing::TestWithParam<Registrar> {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Runtime::startApplication();
        registerGameTypes();
    }
    // Starting the application again puts the changed fields back and drops the behaviours made
    // here, so other tests in the same process begin from the start values.
    void TearDown() override { Runtime::startApplication(); }

    /// The fields of this parameter's registrar; one that is not registered fails.
    std::vector<const SharedField*> reachable() {
        std::vector<const SharedField*> out;
        for (const SharedField& f : sharedFields()) {
            if (f.registrar != GetParam()) continue;
            // A missing field is reported without ending the test and is left out of the list, so
            // the others are still checked and callers may use findStatic() without a null check.
            if (!TypeRegistry::findStatic(f.qualified)) {
                ADD_FAILURE() << f.qualified << " is not registered as a class-wide field";
                continue;
            }
            // Points into the static table, so the pointers outlive this call.
            out.push_back(&f);
        }
        return out;
    }
};

TEST_P(ClassWideFieldsTest, EveryFieldStartsWithItsProgramStartValue) {
    for (const SharedField* f : reachable()) {
        SCOPED_TRACE(f->qualified);
        // Asked both through the registry and from the C++ variable: a registration bound to some
        // other variable could pass the first check alone.
        EXPECT_EQ(TypeRegistry::findStatic(f->qualified)->get(), f->atStart);
        EXPECT_EQ(f->read(), f->atStart);
    }
}

TEST_P(ClassWideFieldsTest, ApplicationStartRestoresEveryChangedField) {
    // The list is fetched once, so an unregistered field is reported once although two loops use
    // it.
    const std::vector<const SharedField*> fields = reachable();
    for (const SharedField* f : fields) {
        SCOPED_TRACE(f->qualified);
        const StaticFieldInfo* info = TypeRegistry::findStatic(f->qualified);
        // The two kinds are checked in opposite directions: a reference is changed in C++ and seen
        // through the registry, a value is changed through the registry and seen in C++. set()
        // returns an error text, empty on success.
        if (f->pointAtLive) {
            f->pointAtLive();
            EXPECT_FALSE(info->get().is_null()) << "the reference should name its live behaviour";
        } else {
            EXPECT_EQ(info->set(f->changed), "");
            EXPECT_EQ(f->read(), f->changed) << "the registered name reaches another variable";
        }
    }
    // Registering again mid-run must not take the changed values as the program-start ones.
    registerGameTypes();
    Runtime::startApplication();
    for (const SharedField* f : fields) {
        SCOPED_TRACE(f->qualified);
        EXPECT_EQ(TypeRegistry::findStatic(f->qualified)->get(), f->atStart);
        EXPECT_EQ(f->read(), f->atStart);
    }
}

// With no prefix before the comma the tests are called, for example,
// ClassWideFieldsTest.ApplicationStartRestoresEveryChangedField/Flight. The suffixes must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ClassWideFieldsTest, ::testing::Values(Registrar::Here, Registrar::Owner),
                         [](const auto& info) {
                             return info.param == Registrar::Here ? std::string("SharedStateAndAudio")
                                                                  : std::string("Flight");
                         });

}  // namespace
}  // namespace sky::test

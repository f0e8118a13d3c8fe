// Messages by name to an object's behaviours, and down its tree.
#include "tests/engine/core/CoreFixture.h"

namespace sky::test {
namespace {

// Notes each delivered call together with its argument as the method received it, so a conversion
// shows in the text: an int 3 sent to damage is noted as "damage 3.000000", because std::to_string
// prints a float with six decimals.
class Receiver : public Behaviour {
  public:
    std::vector<std::string> got;
    void hit() { got.push_back("hit"); }
    void damage(float amount) { got.push_back("damage " + std::to_string(amount)); }
    void count(int n) { got.push_back("count " + std::to_string(n)); }
    void say(const std::string& text) { got.push_back("say " + text); }
    void flag(bool on) { got.push_back(on ? "flag on" : "flag off"); }
};

/// A behaviour without any of the receiver's methods.
class Deaf : public Behaviour {};

// Runs before each test, so the guard makes repeats do nothing. Receiver alone is tested because
// both types are added together. The strings bound here are the names the tests send.
void registerReceivers() {
    if (TypeRegistry::has<Receiver>()) return;
    TypeRegistry::add<Receiver>("Receiver")
        .method("hit", &Receiver::hit)
        .method("damage", &Receiver::damage)
        .method("count", &Receiver::count)
        .method("say", &Receiver::say)
        .method("flag", &Receiver::flag);
    TypeRegistry::add<Deaf>("Deaf");
}

class MessageTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        registerReceivers();
    }
    static Receiver* receiverOn(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::create(name);
        if (parent) go->transform().setParent(&parent->transform(), false);
        return go->addComponent<Receiver>();
    }
};

using Got = std::vector<std::string>;

TEST_F(MessageTest, SendReachesEveryBehaviourOfTheObjectEnabledOrNot) {
    Receiver* a = receiverOn("A");
    GameObject& go = a->gameObject();
    go.addComponent<Deaf>();
    auto* b = go.addComponent<Receiver>();
    // The second receiver on the same object is switched off before sending, to show that the
    // enabled flag plays no part in delivery.
    b->setEnabled(false);
    Receiver* child = receiverOn("Child", &go);

    // The result counts receivers, not behaviours: a and the disabled b make 2, while Deaf on the
    // same object adds nothing and causes no error line.
    EXPECT_EQ(sendMessage(go, "hit"), 2);
    EXPECT_EQ(a->got, Got{"hit"});
    EXPECT_EQ(b->got, Got{"hit"});
    EXPECT_TRUE(child->got.empty());  // send does not go down the tree
    EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(MessageTest, BroadcastGoesDownActiveChildrenOnly) {
    Receiver* root = receiverOn("Root");
    Receiver* a = receiverOn("A", &root->gameObject());
    Receiver* a1 = receiverOn("A1", &a->gameObject());
    Receiver* a1x = receiverOn("A1x", &a1->gameObject());
    Receiver* off = receiverOn("Off", &root->gameObject());
    Receiver* underOff = receiverOn("UnderOff", &off->gameObject());
    // Only Off itself is deactivated. UnderOff keeps its own setting and is still passed over,
    // because its parent is inactive.
    off->gameObject().setActive(false);
    Receiver* disabled = receiverOn("Disabled", &root->gameObject());
    disabled->setEnabled(false);

    // Seven receivers exist and two sit in the inactive branch, which leaves root, a, a1, a1x and
    // the disabled one.
    EXPECT_EQ(broadcastMessage(root->gameObject(), "count", Arg::ofInt(4)), 5);
    for (Receiver* r : {root, a, a1, a1x, disabled})
        EXPECT_EQ(r->got, Got{"count 4"}) << r->gameObject().name();
    EXPECT_TRUE(off->got.empty());
    EXPECT_TRUE(underOff->got.empty());  // a whole inactive branch is skipped
}

struct ArgCase {
    const char* method;
    Arg arg;
    bool delivered;
    const char* got;  // what the receiver noted, when delivered
};

TEST_F(MessageTest, ArgumentKindsMustFitIntsWidenToFloats) {
    // The one conversion accepted is int to float. Float to int, bool to float, int to bool and
    // text to bool are refused, and so is a missing argument where the method takes one.
    const ArgCase cases[] = {
        {"damage", Arg::ofFloat(2.5f), true, "damage 2.500000"},
        {"damage", Arg::ofInt(3), true, "damage 3.000000"},
        {"damage", Arg::none(), false, ""},
        {"damage", Arg::ofBool(true), false, ""},
        {"count", Arg::ofInt(7), true, "count 7"},
        {"count", Arg::ofFloat(2.5f), false, ""},
        {"say", Arg::ofText("hi"), true, "say hi"},
        {"say", Arg::ofInt(1), false, ""},
        {"flag", Arg::ofBool(true), true, "flag on"},
        {"flag", Arg::ofInt(1), false, ""},
        {"flag", Arg::ofText("true"), false, ""},
        {"hit", Arg::none(), true, "hit"},
        {"hit", Arg::ofInt(5), true, "hit"},  // a method without a parameter ignores the argument
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.method << " with " << argKindName(k.arg.kind));
        // The same rule holds for a message and for a direct call by name.
        for (bool direct : {false, true}) {
            // Each pass starts from a new application and an empty log, so the error count below
            // belongs to this one delivery.
            Runtime::startApplication();
            Log::clear();
            Receiver* r = receiverOn("R");
            // callMethod answers with a bool and sendMessage with a count. There is a single
            // receiver, so comparing the count with 1 gives both the same meaning.
            const bool ran =
                direct ? r->callMethod(k.method, k.arg) : sendMessage(r->gameObject(), k.method, k.arg) == 1;
            EXPECT_EQ(ran, k.delivered) << (direct ? "callMethod" : "sendMessage");
            EXPECT_EQ(r->got, k.delivered ? Got{k.got} : Got{});
            // A refused argument leaves exactly one error line, and that line names the method.
            EXPECT_EQ(Log::errorCount(), k.delivered ? 0u : 1u);
            if (!k.delivered) {
                EXPECT_TRUE(Log::containsError(k.method));
            }
        }
    }
}

// A name that no behaviour knows is an ordinary outcome for a message: the result is 0 and nothing
// is logged, unlike an argument of the wrong kind. The tree holds an object without behaviours and
// a Deaf one, so both ways of not listening are met.
TEST_F(MessageTest, NoReceiverIsNoError) {
    Receiver* root = receiverOn("Root");
    GameObject::create("Bare")->transform().setParent(&root->transform(), false);
    root->gameObject().addComponent<Deaf>();
    EXPECT_EQ(sendMessage(root->gameObject(), "nobodyListens"), 0);
    EXPECT_EQ(broadcastMessage(root->gameObject(), "nobodyListens", Arg::ofText("x")), 0);
    EXPECT_EQ(sendMessage(*GameObject::create("Empty"), "hit"), 0);
    EXPECT_EQ(Log::errorCount(), 0u);
}

}  // namespace
}  // namespace sky::test

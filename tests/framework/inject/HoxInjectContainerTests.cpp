/*
 * Checks the injection container: registering types as singletons or transients, with or without a
 * key, resolving them, and filling the members that a type lists in DescribeInjections. The small
 * structs ahead of the tests each stand for a case, such as cyclic needs, a base at an offset or a
 * missing type. Refusals arrive as HoxInjectError, and most are compared by their text through
 * ErrorOf. The last test covers the global injector, which a bootstrapper component sets up and
 * configures.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/inject/HoxAbstractBootstrapper.h"
#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectContainer.h"
#include "framework/inject/HoxInjectError.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

using namespace Hoxmire;

namespace {

struct Service {
    int id = 0;
};
struct Other {};

// A keyed registration needs its own implementation type (type data is kept per implementation).
struct IColour {
    virtual ~IColour() = default;
    virtual std::string Name() = 0;
};
struct Plain : IColour {
    std::string Name() override { return "plain"; }
};
struct Blue : IColour {
    std::string Name() override { return "blue"; }
};

// Fields: unkeyed, keyed; one property. The property records whether the fields were already set
// when it ran (fields come first).
struct Client {
    IColour* plain = nullptr;
    IColour* keyed = nullptr;
    Other* other = nullptr;
    bool fieldsSetBeforeProperty = false;
    void SetOther(Other* o) {
        other = o;
        // Stays false if either field is still null when the property runs.
        fieldsSetBeforeProperty = plain != nullptr && keyed != nullptr;
    }
    static void DescribeInjections(InjectTable<Client>& t) {
        t.Property<Other>(&Client::SetOther);  // listed first, still runs after the fields
        t.Field<IColour>(&Client::plain).Field<IColour>(&Client::keyed, "blue");
    }
};

// Transient vs singleton: every build gets a fresh serial.
int g_serial = 0;
struct Counted {
    // The initialiser runs for each object built, so two builds differ in serial and not just in
    // address.
    int serial = ++g_serial;
};

// Two on-demand singletons that need each other.
struct Egg;
struct Chicken {
    Egg* egg = nullptr;
    static void DescribeInjections(InjectTable<Chicken>& t) { t.Field<Egg>(&Chicken::egg); }
};
struct Egg {
    Chicken* chicken = nullptr;
    static void DescribeInjections(InjectTable<Egg>& t) { t.Field<Chicken>(&Egg::chicken); }
};

// Two transients that need new instances of each other: no end.
struct Pong;
struct Ping {
    Pong* pong = nullptr;
    static void DescribeInjections(InjectTable<Ping>& t) { t.Field<Pong>(&Ping::pong); }
};
struct Pong {
    Ping* ping = nullptr;
    static void DescribeInjections(InjectTable<Pong>& t) { t.Field<Ping>(&Pong::ping); }
};

// Multiple inheritance: the second base sits at an offset inside the implementation.
struct IFirst {
    virtual ~IFirst() = default;
    virtual int First() = 0;
};
struct ISecond {
    virtual ~ISecond() = default;
    virtual int Second() = 0;
};
struct Both : IFirst, ISecond {
    int First() override { return 1; }
    int Second() override { return 2; }
};

// The registered type is listed ahead of the unregistered one, so a test can see how far injection
// got before it stopped.
struct NeedsMissing {
    Service* first = nullptr;
    Other* missing = nullptr;
    static void DescribeInjections(InjectTable<NeedsMissing>& t) {
        t.Field<Service>(&NeedsMissing::first).Field<Other>(&NeedsMissing::missing);
    }
};

class Widget : public Engine::Component {};

struct WidgetUser {
    // A handle instead of a raw pointer: it reads as null after the widget is destroyed, where a
    // pointer would dangle.
    Engine::Handle<Widget> widget;
    static void DescribeInjections(InjectTable<WidgetUser>& t) { t.Field<Widget>(&WidgetUser::widget); }
};

// Exceptions of other types pass through and fail the test. The text for "no error" matches none
// of the expected messages, so a call that succeeds by mistake is noticed.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const HoxInjectError& e) {
        return e.what();
    }
    return "<no error>";
}

class Injection : public ::testing::Test {
protected:
    HoxInjectContainer container;
};

TEST_F(Injection, ResolvesItselfAsServiceLocator) {
    // Nothing was registered by the test, so a new container already knows itself under this
    // interface. The cast gives the address of the interface part, which may differ from that of
    // the container.
    EXPECT_EQ(container.Resolve<IServiceLocator>(), static_cast<IServiceLocator*>(&container));
}

TEST_F(Injection, KeyedAndUnkeyedMembersTakeTheirOwnRegistrationFieldsFirst) {
    // Registered by address, so the container hands out this very object. The object is destroyed
    // before the container, which is a member of the fixture.
    Other other;
    container.RegisterSingleton<IColour, Plain>();
    container.RegisterSingleton<IColour, Blue>("blue");
    container.RegisterSingleton<Other>(&other);
    Client client;
    // Inject returns the object it was given.
    EXPECT_EQ(container.Inject(&client), &client);
    ASSERT_NE(client.plain, nullptr);
    ASSERT_NE(client.keyed, nullptr);
    EXPECT_EQ(client.plain->Name(), "plain");
    EXPECT_EQ(client.keyed->Name(), "blue");
    EXPECT_EQ(client.other, &other);
    EXPECT_TRUE(client.fieldsSetBeforeProperty);
}

TEST_F(Injection, ErrorTextsNameTheTypeAndKey) {
    EXPECT_EQ(ErrorOf([&] { container.Resolve<Service>(); }), "The type `Service` is not registered.");
    Service s;
    container.RegisterSingleton<Service>(&s);
    // Service is registered now, but not under "red". This is a different error from an unknown
    // type, and it spells the type with its namespace.
    EXPECT_EQ(
        ErrorOf([&] { container.Resolve<Service>("red"); }),
        "There is no implementation registered with the key `red` for the type `(anonymous namespace)::Service`.");
}

TEST_F(Injection, UnregisteredMemberStopsInjectionAtThatMember) {
    Service s;
    container.RegisterSingleton<Service>(&s);
    NeedsMissing object;
    EXPECT_EQ(ErrorOf([&] { container.Inject(&object); }), "The type `Other` is not registered.");
    EXPECT_EQ(object.first, &s);  // members before it are set
    EXPECT_EQ(object.missing, nullptr);
}

TEST_F(Injection, TransientBuildsEachTimeSingletonOnceAndInjectingRegistersTransient) {
    container.Register<Counted>();
    Counted* t1 = container.Resolve<Counted>();
    Counted* t2 = container.Resolve<Counted>();
    EXPECT_NE(t1, t2);
    EXPECT_NE(t1->serial, t2->serial);

    // A separate container, because the fixture's one already holds Counted as a transient and
    // would refuse a second registration of the type.
    HoxInjectContainer other;
    other.RegisterSingleton<Counted>();
    EXPECT_EQ(other.Resolve<Counted>(), other.Resolve<Counted>());

    HoxInjectContainer fresh;
    Service s;
    fresh.Inject(&s);  // Service becomes a transient of itself
    Service* built = fresh.Resolve<Service>();
    // The transient is a newly built object, not the one that was passed to Inject.
    EXPECT_NE(built, &s);
    EXPECT_NE(fresh.Resolve<Service>(), built);
}

TEST_F(Injection, OnDemandSingletonsThatNeedEachOtherBothResolve) {
    container.RegisterSingleton<Chicken>();
    container.RegisterSingleton<Egg>();
    // Building Chicken asks for Egg, which asks for Chicken again. This ends only if the second
    // request gets the Chicken still being filled, so a singleton has to be stored before its
    // members are injected.
    Chicken* chicken = container.Resolve<Chicken>();
    ASSERT_NE(chicken, nullptr);
    ASSERT_NE(chicken->egg, nullptr);
    EXPECT_EQ(chicken->egg->chicken, chicken);
    // The Egg made along the way is the singleton itself, not a copy made for Chicken.
    EXPECT_EQ(container.Resolve<Egg>(), chicken->egg);
}

TEST_F(Injection, TransientsThatNeedEachOtherAreRefusedWithTheChain) {
    container.Register<Ping>();
    container.Register<Pong>();
    // Storing the object early can't help here, since each request for a transient needs a new
    // one: Ping needs a new Pong, which needs a new Ping, and so on.
    const std::string error = ErrorOf([&] { container.Resolve<Ping>(); });
    EXPECT_NE(error.find("Circular injection"), std::string::npos) << error;
    // The chain ends with the type it began with, which shows where the circle closes.
    EXPECT_NE(error.find("Ping -> Pong -> Ping"), std::string::npos) << error;
}

TEST_F(Injection, InterfaceResolvesToTheAdjustedBasePointer) {
    container.RegisterSingleton<IFirst, Both>();
    // The string is just a key; the refusal comes from the implementation type. The extra
    // parentheses keep the comma between the template arguments from splitting the macro's
    // arguments.
    EXPECT_THROW((container.Register<ISecond, Both>("transient")), HoxInjectError);  // Both has its data already
    IFirst* first = container.Resolve<IFirst>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->First(), 1);

    // A second container is needed because the first has already taken Both as an implementation.
    HoxInjectContainer second;
    second.RegisterSingleton<ISecond, Both>();
    ISecond* s = second.Resolve<ISecond>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Second(), 2);
    // The static cast keeps the address of the ISecond part, while dynamic_cast to void* gives the
    // start of the whole object. If they were equal, the test would not show that the pointer is
    // adjusted.
    EXPECT_NE(static_cast<void*>(s), dynamic_cast<void*>(s));  // really at an offset
}

// Each refused registration leaves the container exactly as before.
TEST_F(Injection, FailedRegistrationChangesNothing) {
    Service a{1};
    Service b{2};
    container.RegisterSingleton<Service>(&a);

    // Same requested type and key: refused before the implementation's data is touched.
    EXPECT_EQ(ErrorOf([&] { container.RegisterSingleton<Service>(&b); }), "Register type is failed!");
    EXPECT_EQ(container.Resolve<Service>(), &a);

    // New key, but the implementation type is registered: refused before the key is stored.
    EXPECT_EQ(ErrorOf([&] { container.RegisterSingleton<Service>(&b, "k"); }), "Register type is failed!");
    // Service is still registered without a key, so the error is about the key and not about the
    // type.
    EXPECT_EQ(ErrorOf([&] { container.Resolve<Service>("k"); }),
              "There is no implementation registered with the key `k` for the type `(anonymous namespace)::Service`.");
}

TEST_F(Injection, NullInstanceIsRefusedAndNothingIsRegistered) {
    try {
        // The cast gives the null the type of an instance pointer.
        container.RegisterSingleton<Service>(static_cast<Service*>(nullptr));
        FAIL() << "a null instance was accepted";
    } catch (const HoxInjectError& e) {
        // The outer text is the same as for a duplicate registration; the cause is told by the
        // inner one.
        EXPECT_STREQ(e.what(), "Register type is failed!");
        EXPECT_NE(e.Inner().find("null"), std::string::npos);
    }
    EXPECT_EQ(ErrorOf([&] { container.Resolve<Service>(); }), "The type `Service` is not registered.");
}

TEST_F(Injection, SceneComponentStaysTheScenesAndResolvesNullOnceDestroyed) {
    // Local to the test, so the scene and its widget are gone before the fixture's container is
    // destroyed.
    Engine::Runtime runtime;
    auto* object = Engine::SceneObject::Create("W");
    auto* widget = object->AddComponent<Widget>();
    container.RegisterSingleton<Widget>(widget);
    WidgetUser user;
    container.Inject(&user);
    EXPECT_EQ(user.widget.Get(), widget);
    Engine::Destroy(object);
    // The registration outlives the widget: resolving gives null and does not throw "not
    // registered".
    EXPECT_EQ(container.Resolve<Widget>(), nullptr);
    EXPECT_EQ(user.widget.Get(), nullptr);
}

TEST_F(Injection, UnRegisterRemovesKeyMapAndTypeData) {
    Service s;
    container.RegisterSingleton<Service>(&s);
    container.UnRegister<Service>();
    EXPECT_EQ(ErrorOf([&] { container.Resolve<Service>(); }), "The type `Service` is not registered.");
    // Registering again would be refused if either the key entry or the implementation's data had
    // been left behind.
    container.RegisterSingleton<Service>(&s);  // accepted again
    EXPECT_EQ(container.Resolve<Service>(), &s);
}

class Boot : public HoxAbstractBootstrapper {
public:
    IInjectContainer* configured = nullptr;
    void Configure(IInjectContainer& c) override {
        configured = &c;
        // Registers the component itself, so injected objects get the one in the scene and no new
        // one is built.
        c.RegisterSingleton<Boot>(this);
    }
};

TEST(HoxInjectTests, BootstrapperMakesTheGlobalInjectorAndConfiguresIt) {
    Engine::Runtime runtime;
    // Configure has already run when AddComponent returns, as the next check relies on.
    auto* boot = Engine::SceneObject::Create("Boot")->AddComponent<Boot>();
    ASSERT_NE(boot->configured, nullptr);
    EXPECT_EQ(HoxInject::Container(), boot->configured);
    struct UsesBoot {
        Boot* boot = nullptr;
        static void DescribeInjections(InjectTable<UsesBoot>& t) { t.Field<Boot>(&UsesBoot::boot); }
    } user;
    HoxInject::Inject(&user);
    EXPECT_EQ(user.boot, boot);
    // The injector is global, so it is reset before the container's owner goes away with the
    // runtime. Injecting without one throws a null reference error, not a HoxInjectError.
    HoxInject::SetInjector(nullptr);
    EXPECT_EQ(HoxInject::Container(), nullptr);
    EXPECT_THROW(HoxInject::Inject(&user), Engine::NullReferenceError);
}

}  // namespace

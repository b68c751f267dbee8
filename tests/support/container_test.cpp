/*
 * Checks how a container picks, builds, shares and destroys objects by the constructors of their
 * classes. A test registers small classes in a builder, builds a container, sometimes nested in
 * another, and resolves a type, whose constructor parameters are filled in the same way. Greeters
 * show by their text which registration was used, and Writers note their creation and destruction
 * in a Journal to show the order.
 */
#include "support/container.h"
#include "support/non_lazy.h"

#include <gmock/gmock.h>
#include <string>

namespace Zel {
namespace {

using testing::ElementsAre;

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

struct ICounter {
    virtual ~ICounter() = default;
    virtual int Next() = 0;
};

// IGreeter is the second base, so a pointer to it usually differs from the object's own address,
// and the container has to convert properly between roles.
struct Hello : ICounter, IGreeter {
    std::string Greet() const override { return "hello"; }
    int Next() override { return ++count; }
    int count = 0;
};

struct Hi : IGreeter {
    std::string Greet() const override { return "hi"; }
};

// Takes the interface it also offers, so it can wrap another greeter or, as the only one
// registered, ask for itself.
struct Loud : IGreeter {
    explicit Loud(std::shared_ptr<IGreeter> inner) : inner(std::move(inner)) {}
    std::string Greet() const override { return inner->Greet() + "!"; }
    std::shared_ptr<IGreeter> inner;
};

struct Journal {
    std::vector<std::string> lines;
};

// Each letter makes a separate type, which can be registered and resolved on its own.
template <char Name>
struct Writer {
    explicit Writer(std::shared_ptr<Journal> journal) : journal(std::move(journal)) { Write('+'); }
    ~Writer() { Write('-'); }
    // The braces build a string of two characters, such as +a.
    void Write(char sign) { journal->lines.push_back({sign, Name}); }
    std::shared_ptr<Journal> journal;
};

TEST(Container, ASingleInstanceIsOneObjectUnderAllItsRoles)
{
    ContainerBuilder builder;
    builder.registerType<Hello>().as<IGreeter>().as<ICounter>().asSelf().singleInstance();
    const auto container = builder.build();

    container->resolve<ICounter>()->Next();

    EXPECT_EQ(container->resolve<Hello>()->count, 1);
    EXPECT_EQ(container->resolve<IGreeter>()->Greet(), "hello");
}

TEST(Container, TheLastRegistrationWinsAndAllComeInOrder)
{
    struct Choir {
        // A vector parameter receives all registrations of the interface, where a single pointer
        // gets the last.
        explicit Choir(const std::vector<std::shared_ptr<IGreeter>>& voices)
        {
            for (const auto& voice : voices) {
                song += voice->Greet() + " ";
            }
        }
        std::string song;
    };
    ContainerBuilder builder;
    builder.registerType<Hello>().as<IGreeter>();
    builder.registerInstance(std::make_shared<Hi>()).as<IGreeter>();
    const auto parent = builder.build();
    // The first build emptied the builder, so only Loud goes into the nested container. Its inner
    // greeter is set to Hello, because the last IGreeter there is Loud itself.
    builder.registerType<Loud>().as<IGreeter>().with<IGreeter, Hello>();
    const auto nested = builder.build(parent);

    EXPECT_EQ(parent->resolve<IGreeter>()->Greet(), "hi");
    EXPECT_EQ(nested->resolve<IGreeter>()->Greet(), "hello!");
    EXPECT_EQ(nested->resolve<Choir>()->song, "hello hi hello! ");
}

TEST(Container, BuildsUnregisteredClassesAndNothingElse)
{
    struct NeedsANumber {
        explicit NeedsANumber(int) {}
    };
    const auto container = ContainerBuilder().build();

    // An unregistered class is built anew at each request. Loud gets null for the interface that
    // has no registration, while a bare interface or a class that needs an int cannot be built and
    // gives null.
    EXPECT_NE(container->resolve<Hello>(), container->resolve<Hello>());
    EXPECT_EQ(container->resolve<Loud>()->inner, nullptr);
    EXPECT_EQ(container->resolve<IGreeter>(), nullptr);
    EXPECT_EQ(container->resolve<NeedsANumber>(), nullptr);
}

TEST(Container, ANestedRegistrationNeverLeaksIntoAParentsSingleInstance)
{
    for (const bool isSingle : {true, false}) {
        ContainerBuilder builder;
        builder.registerType<Hello>().as<IGreeter>();
        auto loud = builder.registerType<Loud>();
        if (isSingle) {
            loud.singleInstance();
        }
        const auto parent = builder.build();
        builder.registerType<Hi>().as<IGreeter>();

        // A single Loud belongs to the parent and is built from the parent's Hello. Otherwise it
        // is built for the container that was asked, where Hi is the last greeter.
        EXPECT_EQ(builder.build(parent)->resolve<Loud>()->Greet(), isSingle ? "hello!" : "hi!");
    }
}

TEST(Container, BuildsFromLeftToRightAndDestroysNewestFirst)
{
    struct Owner {
        // The order b, c, a differs from the registration order a, b, c, to show that the
        // constructor decides. The parameters also cover a reference, a value and a pointer to
        // const.
        Owner(const std::shared_ptr<Writer<'b'>>&, std::shared_ptr<Writer<'c'>>, std::shared_ptr<const Writer<'a'>>) {}
    };
    const auto journal = std::make_shared<Journal>();
    ContainerBuilder builder;
    builder.registerInstance(journal);
    builder.registerType<Writer<'a'>>().singleInstance();
    builder.registerType<Writer<'b'>>().singleInstance();
    builder.registerType<Writer<'c'>>().singleInstance();

    // The container and the owner are temporaries, so they are gone, and their writers with them,
    // before the journal is read.
    builder.build()->resolve<Owner>();

    EXPECT_THAT(journal->lines, ElementsAre("+b", "+c", "+a", "-a", "-c", "-b"));
}

TEST(Container, EagerComponentsAreCreatedOnceInRegistrationOrder)
{
    const auto journal = std::make_shared<Journal>();
    ContainerBuilder builder;
    builder.registerInstance(journal);
    Composition::RegisterNonLazy<Writer<'b'>>(builder);
    Composition::RegisterNonLazy<Writer<'a'>>(builder);
    const auto container = builder.build();

    Composition::CreateNonLazyComponents(*container);
    // The nested container reaches the same components, which already exist, so nothing is written
    // twice.
    Composition::CreateNonLazyComponents(*ContainerBuilder().build(container));

    EXPECT_THAT(journal->lines, ElementsAre("+b", "+a"));
}

TEST(Container, AServiceMayKeepANestedContainerWithoutKeepingItsOwnAlive)
{
    struct Service {
        // A shared pointer to the owner would close a ring: the container holds its single
        // Service, which holds inner, which would hold the container, and none would be freed.
        explicit Service(std::weak_ptr<Container> owner) : inner(ContainerBuilder().buildOwnedBy(std::move(owner))) {}
        std::shared_ptr<Container> inner;
    };
    ContainerBuilder builder;
    builder.registerType<Hi>().as<IGreeter>();
    builder.registerType<Service>().singleInstance();
    auto container = builder.build();
    const std::weak_ptr<Container> watched = container;
    const auto service = container->resolve<Service>();
    EXPECT_NE(service->inner->resolve<IGreeter>(), nullptr);

    container.reset();

    EXPECT_TRUE(watched.expired());
    // The service is still held here, so inner outlives its owner; it then finds no greeter and
    // gives null.
    EXPECT_EQ(service->inner->resolve<IGreeter>(), nullptr);
}

// Declared ahead because the two classes name each other; a shared_ptr parameter needs no complete
// type.
struct Chicken;
struct Egg {
    explicit Egg(std::shared_ptr<Chicken>) {}
};
struct Chicken {
    explicit Chicken(std::shared_ptr<Egg>) {}
};

TEST(ContainerDeathTest, ACycleStopsWithTheChainOfTypes)
{
    ContainerBuilder builder;
    builder.registerType<Loud>().as<IGreeter>().singleInstance();
    const auto container = builder.build();

    // A death check runs its statement in a child process, so the container can be used again
    // below. The chain ends with the type that closes the ring, and the second ring needs no
    // registration.
    EXPECT_DEATH(container->resolve<IGreeter>(), "Dependency cycle: .*Loud -> .*Loud\n");
    EXPECT_DEATH(container->resolve<Egg>(), "Dependency cycle: .*Egg -> .*Chicken -> .*Egg\n");
}

} // namespace
} // namespace Zel

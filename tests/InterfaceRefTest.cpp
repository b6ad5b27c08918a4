/*
 * Checks the reference-counting handle InterfaceRef and the ClassFactory that creates objects by
 * class id. Two small classes serve as subjects: one implements both test interfaces, the other
 * only the first, so a query between the interfaces can succeed or fail. The handle tests read the
 * object's count and a global tally of live objects to show that no reference is lost or left
 * over. The factory tests register creator functions under test ids, and their fixture takes them
 * out again because registrations outlast a single test.
 */
#include <gtest/gtest.h>
#include <functional>
#include "qorcore/classref/ClassFactory.h"
#include "qorcore/classref/InterfaceRef.h"

using namespace qorcore::classref;

namespace {

// The virtual base gives an object that implements both interfaces a single Unknown, so calls
// through either one reach it without ambiguity.
class IAlpha : public virtual Unknown {
public:
    static constexpr GUID kIID = MakeGUID(0x11111111, 0x1111, 0x1111, 0x1111111111111111ull);
    virtual int Alpha() const = 0;
};
class IBeta : public virtual Unknown {
public:
    static constexpr GUID kIID = MakeGUID(0x22222222, 0x2222, 0x2222, 0x2222222222222222ull);
};

// Counts living Both objects only; AlphaOnly leaves it alone. Tests expect it back at 0 once their
// handles are gone.
int gLive = 0;
class Both : public RefCounted<IAlpha, IBeta> {
public:
    Both() { ++gLive; }
    ~Both() override { --gLive; }
    int Alpha() const override { return 7; }
};
class AlphaOnly : public RefCounted<IAlpha> {
public:
    int Alpha() const override { return 1; }
};

// One conversion rule per row: what happens to the count, the source and the result.
struct ConversionCase {
    const char* rule;
    // Takes the source by reference, so that a row can move from it and the loop can then look at
    // what is left in it.
    std::function<InterfaceRef<IBeta>(InterfaceRef<IAlpha>&)> convert;
    std::uint32_t countAfter;  // of the object, while source and result both live
    bool sourceKept;
    bool resultEmpty;
};

}  // namespace

TEST(InterfaceRef, ConversionsQueryByInterfaceAndCountExactly) {
    const ConversionCase cases[] = {
        {"query from an lvalue adds a reference", [](InterfaceRef<IAlpha>& a) { return InterfaceRef<IBeta>(a); }, 2,
         true, false},
        {"query from an rvalue moves the reference", [](InterfaceRef<IAlpha>& a) { return InterfaceRef<IBeta>(std::move(a)); },
         1, false, false},
        {"assignment from an rvalue moves too",
         [](InterfaceRef<IAlpha>& a) {
             InterfaceRef<IBeta> b;
             b = std::move(a);
             return b;
         },
         1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        InterfaceRef<IAlpha> a(new Both());
        // Kept because the two moving rows empty a. The pointer stays valid there, as b then holds
        // the only reference: count 1, against 2 when the lvalue row leaves both handles filled.
        IAlpha* raw = a.Get();
        InterfaceRef<IBeta> b = c.convert(a);
        EXPECT_EQ(raw->RefCount(), c.countAfter);
        EXPECT_EQ(static_cast<bool>(a), c.sourceKept);
        EXPECT_EQ(b.IsNull(), c.resultEmpty);
        EXPECT_EQ(b.Identity(), raw->Identity());
    }
    EXPECT_EQ(gLive, 0);
}

TEST(InterfaceRef, AFailedQueryIsEmptyAndLeavesTheSourceAlone) {
    InterfaceRef<IAlpha> a(new AlphaOnly());
    InterfaceRef<IBeta> fromLvalue(a);
    // AlphaOnly has no IBeta, so the query fails and the move must not take the reference: a stays
    // filled with count 1, which also shows that neither failed query left a reference behind.
    InterfaceRef<IBeta> fromRvalue(std::move(a));
    EXPECT_TRUE(fromLvalue.IsNull());
    EXPECT_TRUE(fromRvalue.IsNull());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->RefCount(), 1u);
    // Both operators throw on an empty handle, so AddRef is never reached through a null pointer.
    EXPECT_THROW(fromRvalue->AddRef(), NullInterfaceException);
    EXPECT_THROW(*fromLvalue, NullInterfaceException);
}

TEST(InterfaceRef, IdentityComparesObjectsAndTwoEmptiesAreEqual) {
    InterfaceRef<IAlpha> a(new Both());
    InterfaceRef<IBeta> sameObject(a);
    InterfaceRef<IAlpha> other(new Both());
    InterfaceRef<IAlpha> empty1;
    InterfaceRef<IBeta> empty2;
    // The handles have different interface types, so equality has to go by the object and not by
    // the type of pointer held.
    EXPECT_TRUE(a == sameObject);
    EXPECT_FALSE(a == other);
    EXPECT_TRUE(empty1 == empty2);
    EXPECT_FALSE(a == empty1);
    EXPECT_TRUE(IsSameObject(empty1, empty2));
}

TEST(InterfaceRef, TheLastReleaseDeletesTheObject) {
    {
        auto a = MakeRef<Both>();
        InterfaceRef<IAlpha> copy = a;
        EXPECT_EQ(a->RefCount(), 2u);
        // Drops the count from 2 to 1 without deleting; the end of the block releases the last
        // reference, and only then may gLive be 0.
        copy = nullptr;
        EXPECT_EQ(a->RefCount(), 1u);
        EXPECT_EQ(gLive, 1);
    }
    EXPECT_EQ(gLive, 0);
}

namespace {
const GUID kTestClass = MakeGUID(0x33333333, 0x3333, 0x3333, 0x3333333333333333ull);
const GUID kEmptyClass = MakeGUID(0x44444444, 0x4444, 0x4444, 0x4444444444444444ull);
const GUID kThrowingClass = MakeGUID(0x55555555, 0x5555, 0x5555, 0x5555555555555555ull);
// Never registered successfully: the one attempt passes a null creator and is refused.
const GUID kUnknownClass = MakeGUID(0x66666666, 0x6666, 0x6666, 0x6666666666666666ull);
// The temporary handle gives up its reference on return, so the caller's handle ends up with the
// only one.
void MakeBoth(InterfaceRef<Unknown>& out) { out = InterfaceRef<IAlpha>(new Both()); }
void MakeNothing(InterfaceRef<Unknown>& out) { out = nullptr; }
void MakeAlphaOnly(InterfaceRef<Unknown>& out) { out = InterfaceRef<IAlpha>(new AlphaOnly()); }
void Throw(InterfaceRef<Unknown>&) { throw std::runtime_error("construction failed"); }

struct ClassFactoryTest : ::testing::Test {
    // Runs after each test, whichever ids it registered. An entry left behind would make a later
    // registration of the same id return false, and removal needs the creator that was registered.
    void TearDown() override {
        ClassFactory::UnregisterClass(kTestClass, &MakeBoth);
        ClassFactory::UnregisterClass(kEmptyClass, &MakeNothing);
        ClassFactory::UnregisterClass(kThrowingClass, &Throw);
    }
};
}  // namespace

TEST_F(ClassFactoryTest, CreatesByClassIdWithOneReference) {
    ASSERT_TRUE(ClassFactory::RegisterClassW(kTestClass, L"kTestClass", L"Both", &MakeBoth));
    auto object = ClassFactory::Create(kTestClass);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->RefCount(), 1u);
    auto alpha = ClassFactory::CreateAs<IAlpha>(kTestClass);
    EXPECT_EQ(alpha->Alpha(), 7);
    EXPECT_EQ(alpha->RefCount(), 1u);
}

TEST_F(ClassFactoryTest, RefusesWhatItCannotCreate) {
    ASSERT_TRUE(ClassFactory::RegisterClassW(kEmptyClass, L"kEmptyClass", L"Nothing", &MakeNothing));
    ASSERT_TRUE(ClassFactory::RegisterClassW(kThrowingClass, L"kThrowingClass", L"Throwing", &Throw));
    // Caught by hand because the message is checked too, which EXPECT_THROW cannot do.
    try {
        ClassFactory::Create(kUnknownClass);
        FAIL() << "an unknown class id was created";
    } catch (const InterfaceNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The requested interface has not been registered.");
    }
    // A creator that runs but yields an empty handle is reported like an unknown id, while an
    // exception thrown by a creator reaches the caller.
    EXPECT_THROW(ClassFactory::Create(kEmptyClass), InterfaceNotFoundException);
    EXPECT_THROW(ClassFactory::Create(kThrowingClass), std::runtime_error);
}

TEST_F(ClassFactoryTest, KeepsTheFirstRegistrationOfAnId) {
    ASSERT_TRUE(ClassFactory::RegisterClassW(kTestClass, L"kTestClass", L"Both", &MakeBoth));
    EXPECT_FALSE(ClassFactory::RegisterClassW(kTestClass, L"kTestClass", L"AlphaOnly", &MakeAlphaOnly));
    EXPECT_FALSE(ClassFactory::RegisterClassW(kUnknownClass, L"kUnknownClass", L"None", nullptr));
    EXPECT_FALSE(ClassFactory::UnregisterClass(kTestClass, &MakeAlphaOnly));  // only its own creator
    // The answer 7 comes from Both; AlphaOnly would give 1. So neither the second registration nor
    // the refused removal touched the first entry.
    EXPECT_EQ(ClassFactory::CreateAs<IAlpha>(kTestClass)->Alpha(), 7);
}

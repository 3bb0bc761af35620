/*
 * Checks the array helpers on vectors of pointers: adding, removing, popping, searching, random
 * picks, shuffling and swapping. Three fixture items provide distinct addresses, so the expected
 * arrays compare which object sits where, not its value. The random generator is seeded before
 * each test, which makes the picks and shuffles repeatable.
 */
#include "template/ArrayEx.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using Kestrune::ArrayEx;

struct Item {
    int value = 0;
};

class ArrayExTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::SeedGlobal(1234); }
    Item a{1}, b{2}, c{3};
};

TEST_F(ArrayExTest, LengthChangesBuildANewArrayInTheCallersVariable) {
    std::vector<Item*> array;
    ArrayEx::Add(array, &a);
    ASSERT_EQ(array, (std::vector<Item*>{&a}));
    ArrayEx::Add(array, &b);
    ArrayEx::Add(array, &c);
    EXPECT_EQ(array, (std::vector<Item*>{&a, &b, &c}));
    ArrayEx::RemoveAt(array, 1);
    EXPECT_EQ(array, (std::vector<Item*>{&a, &c}));
    ArrayEx::RemoveAt(array, 5);  // nothing there to remove
    EXPECT_EQ(array.size(), 2u);

    std::vector<Item*> abc{&a, &b, &c};
    EXPECT_EQ(ArrayEx::PopFirst(abc), &a);
    EXPECT_EQ(abc, (std::vector<Item*>{&b, &c}));
    // The pops empty the array from both ends: b and c are left, then b alone, then nothing.
    EXPECT_EQ(ArrayEx::PopLast(abc), &c);
    EXPECT_EQ(ArrayEx::PopFirst(abc), &b);
    EXPECT_TRUE(abc.empty());
    // An empty array or an index outside it gives null and changes nothing.
    EXPECT_EQ(ArrayEx::PopFirst(abc), nullptr);
    EXPECT_EQ(ArrayEx::PopRandom(abc), nullptr);
    std::vector<Item*> one{&a};
    // With one element the valid index is 0, so -1 and 1 lie just outside it on either side.
    EXPECT_EQ(ArrayEx::Pop(one, -1), nullptr);
    EXPECT_EQ(ArrayEx::Pop(one, 1), nullptr);
    EXPECT_EQ(one.size(), 1u);
    EXPECT_EQ(ArrayEx::First(std::vector<Item*>{}), nullptr);
    EXPECT_EQ(ArrayEx::Last(std::vector<Item*>{&a, &b}), &b);
}

TEST_F(ArrayExTest, ContainsComparesIdentityNotValue) {
    auto shared = std::make_shared<Item>(Item{1});
    // Holds the same value 1 in a different object, so a comparison by value would wrongly find
    // it.
    auto equal = std::make_shared<Item>(Item{1});
    std::vector<std::shared_ptr<Item>> array{shared};
    EXPECT_TRUE(ArrayEx::Contains(array, shared));
    EXPECT_FALSE(ArrayEx::Contains(array, equal));
}

TEST_F(ArrayExTest, RandomPicksReachEveryElementIncludingTheLast) {
    std::vector<Item*> one{&a};
    EXPECT_EQ(ArrayEx::GetRandom(one), &a);
    std::vector<Item*> two{&a, &b};
    std::set<Item*> seen;
    // In 200 draws from two elements both must turn up; a range that left out the last index would
    // return only the first.
    for (int i = 0; i < 200; ++i) seen.insert(ArrayEx::GetRandom(two));
    EXPECT_EQ(seen, (std::set<Item*>{&a, &b}));
    std::vector<Item*> abc{&a, &b, &c};
    Item* popped = ArrayEx::PopRandom(abc);
    EXPECT_EQ(abc.size(), 2u);
    // The popped element must be the one that left the array, not merely some element.
    EXPECT_FALSE(ArrayEx::Contains(abc, popped));
}

TEST_F(ArrayExTest, ShuffleMovesEveryElementAndSwapIgnoresBadIndices) {
    for (int round = 0; round < 50; ++round) {
        std::vector<Item*> two{&a, &b};
        ArrayEx::Shuffle(two);
        // No element may keep its place, so two elements have a single possible result: the swap.
        EXPECT_EQ(two, (std::vector<Item*>{&b, &a}));
        std::vector<Item*> abc{&a, &b, &c};
        ArrayEx::Shuffle(abc);
        // Three elements can meet this rule in two ways, both rotations; repeated rounds give a
        // stray fixed element a chance to show.
        EXPECT_TRUE(abc[0] != &a && abc[1] != &b && abc[2] != &c);
    }
    std::vector<Item*> abc{&a, &b, &c};
    ArrayEx::Swap(abc, 1, 1);
    // Index 3 is one past the end of three elements; this swap and the one with -1 must leave the
    // order alone.
    ArrayEx::Swap(abc, 0, 3);
    ArrayEx::Swap(abc, -1, 0);
    EXPECT_EQ(abc, (std::vector<Item*>{&a, &b, &c}));
    ArrayEx::Swap(abc, 0, 2);
    EXPECT_EQ(abc, (std::vector<Item*>{&c, &b, &a}));
}

}  // namespace

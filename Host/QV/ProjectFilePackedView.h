#pragma once
// A value kept packed (CBOR), read where it lies. One pass over its bytes lays out a table of
// its nodes; a Value answers what the reader asks of a JSON value (its kind, members, elements
// and scalars) from that table, so that reading an item of a track builds no JSON value.
// Members are found as a JSON value finds them: an object whose keys repeat is not taken.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>

namespace QV::projectfile {

class PackedView {
public:
    class Value;

    // Lays out the value the bytes hold; the bytes must outlive the view. False for forms the
    // view does not take (tags, half floats, strings in parts, repeated keys, ...), which are
    // read as JSON values instead.
    bool Read(const std::uint8_t* data, std::size_t size);
    Value Root() const;

private:
    enum class Kind : std::uint8_t { kNull, kFalse, kTrue, kInteger, kUnsigned, kFloat, kString, kArray, kObject };
    struct Node {
        Kind kind = Kind::kNull;
        // Whether the keys of an object rise (as the members of a JSON value are ordered).
        bool ordered = true;
        // The node after this one's elements or members.
        std::uint32_t next = 0;
        // Elements or members of a container.
        std::uint32_t count = 0;
        // Of a member: its key in the bytes.
        std::uint32_t keyAt = 0, keyLength = 0;
        // The bytes of the whole value; of a string, its text.
        std::uint32_t begin = 0, end = 0;
        std::uint32_t textAt = 0, textLength = 0;
        union {
            std::int64_t integer;
            std::uint64_t whole = 0;
            double number;
        };
    };
    friend class Value;
    bool Head(std::uint8_t major, std::uint8_t low, std::uint64_t& n);
    bool Unique(std::size_t object);

    struct Open {
        std::uint32_t node;
        std::uint64_t left;  // ~0: up to a break
        std::uint32_t lastMember;
    };
    std::vector<Node> mNodes;
    std::vector<Open> mOpen;
    std::vector<std::string_view> mKeys;  // for Unique
    const std::uint8_t* mData = nullptr;
    const std::uint8_t* mAt = nullptr;
    const std::uint8_t* mEnd = nullptr;
};

// A node of a PackedView, or none (a member that is not there). It stands in for both the JSON
// value and the pointer to one that the reader's accessors give, so one reading serves both.
class PackedView::Value {
public:
    Value() = default;
    Value(const PackedView* view, std::uint32_t index) : mView(view), mIndex(index) {}

    explicit operator bool() const { return mView != nullptr; }
    const Value& operator*() const { return *this; }
    const Value* operator->() const { return this; }

    bool is_null() const { return Is(Kind::kNull); }
    bool is_boolean() const { return Is(Kind::kFalse) || Is(Kind::kTrue); }
    bool is_number() const { return is_number_integer() || Is(Kind::kFloat); }
    bool is_number_integer() const { return Is(Kind::kInteger) || Is(Kind::kUnsigned); }
    bool is_number_unsigned() const { return Is(Kind::kUnsigned); }
    bool is_number_float() const { return Is(Kind::kFloat); }
    bool is_string() const { return Is(Kind::kString); }
    bool is_array() const { return Is(Kind::kArray); }
    bool is_object() const { return Is(Kind::kObject); }

    // Of a container; 0 for a scalar.
    std::size_t size() const { return is_array() || is_object() ? N().count : 0; }
    bool empty() const { return size() == 0; }
    // An element of a list, or a member of an object in its order; none past the end.
    Value operator[](std::size_t i) const;
    // The member of an object named key; none when there is none.
    Value Find(std::string_view key) const;
    // The key of a member.
    std::string_view Key() const;
    // Whether an object's members come in the order of their keys.
    bool Ordered() const { return N().ordered; }

    bool Bool() const { return Is(Kind::kTrue); }
    std::int64_t Integer() const { return Is(Kind::kUnsigned) ? static_cast<std::int64_t>(N().whole) : N().integer; }
    std::uint64_t Unsigned() const { return Is(Kind::kInteger) ? static_cast<std::uint64_t>(N().integer) : N().whole; }
    // Of any number.
    double Number() const;
    std::string_view Text() const;
    // The packed bytes of the value.
    std::string_view Bytes() const;
    // The value as a JSON value (for what is kept as read and for messages).
    nlohmann::json Json() const;

    class Iterator {
    public:
        Iterator(const PackedView* view, std::uint32_t index, std::size_t left) : mView(view), mIndex(index), mLeft(left) {}
        Value operator*() const { return Value(mView, mIndex); }
        Iterator& operator++() {
            mIndex = mView->mNodes[mIndex].next;
            --mLeft;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return mLeft != other.mLeft; }
        std::string_view key() const { return Value(mView, mIndex).Key(); }
        Value value() const { return Value(mView, mIndex); }

    private:
        const PackedView* mView;
        std::uint32_t mIndex;
        std::size_t mLeft;
    };
    Iterator begin() const { return Iterator(mView, mIndex + 1, size()); }
    Iterator end() const { return Iterator(mView, mIndex + 1, 0); }

private:
    const Node& N() const { return mView->mNodes[mIndex]; }
    bool Is(Kind kind) const { return mView && N().kind == kind; }

    const PackedView* mView = nullptr;
    std::uint32_t mIndex = 0;
};

inline PackedView::Value PackedView::Root() const { return mNodes.empty() ? Value() : Value(this, 0); }

}  // namespace QV::projectfile

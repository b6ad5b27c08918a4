#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include "HostExport.h"

namespace qorcore::messaging {

using MessageID = std::uint64_t;

// A 64-bit hash of a message type's name. Every name hashed is remembered, and two distinct
// names that hash alike raise std::logic_error, so ids of distinct types always differ.
HOST_API MessageID HashMessageTypeNameToMessageID(std::string_view typeName);
// The readable (demangled) name of a type.
HOST_API std::string ReadableTypeName(const std::type_info& type);

// A typed message. Receivers dispatch by id alone.
class HOST_API Message {
public:
    virtual ~Message();
    virtual MessageID GetMessageID() const noexcept = 0;
    // A copy, for posting.
    virtual std::unique_ptr<Message> Clone() const = 0;
    virtual std::string TypeName() const = 0;
};

// The base of concrete messages: class FooMessage : public MessageImpl<FooMessage> { ... };
// Its id is computed once from the type's name.
template <class Derived>
class MessageImpl : public Message {
public:
    static MessageID ID() {
        static const MessageID id = HashMessageTypeNameToMessageID(ReadableTypeName(typeid(Derived)));
        return id;
    }
    MessageID GetMessageID() const noexcept override { return ID(); }
    std::unique_ptr<Message> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    std::string TypeName() const override { return ReadableTypeName(typeid(Derived)); }
};

// The message as M when it is one, else null.
template <class M>
const M* MessageCast(const Message& m) noexcept {
    return m.GetMessageID() == M::ID() ? static_cast<const M*>(&m) : nullptr;
}

}  // namespace qorcore::messaging

#pragma once
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace stylora {

// Which member operation a subscriber registered, kept only to be compared.
// Member-function pointers of different classes have different types, so the
// pointer is stored by value and compared only with one of its own type.
class OperationId {
public:
    template <typename Op>
        requires std::is_member_function_pointer_v<Op>
    explicit OperationId(Op op) : type_(&typeid(Op)), equal_(&Equal<Op>) {
        static_assert(sizeof(Op) <= sizeof(storage_), "member-function pointer larger than expected");
        std::memcpy(storage_, &op, sizeof(Op));
    }

    bool operator==(const OperationId& other) const {
        return *type_ == *other.type_ && equal_(storage_, other.storage_);
    }

private:
    template <typename Op>
    static bool Equal(const unsigned char* a, const unsigned char* b) {
        Op x;
        Op y;
        std::memcpy(&x, a, sizeof(Op));
        std::memcpy(&y, b, sizeof(Op));
        return x == y;
    }

    const std::type_info* type_;
    bool (*equal_)(const unsigned char*, const unsigned char*);
    alignas(void*) unsigned char storage_[2 * sizeof(void*)] = {};
};

}  // namespace stylora
